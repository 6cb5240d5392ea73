#pragma once

#include "frame/PlatnyVysledek.h"
#include "frame/Znaceni.h"
#include "frame/convar.h"

#include <QList>
#include <QtGlobal>

#include <functional>

class QObject;
class QWidget;
namespace platform::exports {
struct Document;
}
class TListRezneRychlosti;
enum class TVelicinaRR : quint8;
class TListOdebranyMaterial;
enum class TVelicinaOM : quint8;
class TListHmotnostTrisek;
enum class TVelicinaHT : quint8;
class TListPrurezTrisky;
enum class TVelicinaPT : quint8;
class TListTloustkaTrisky;
enum class TVelicinaTT : quint8;
class TListCasObrabeni;
enum class TVelicinaCO : quint8;
class TListJakostPovrchu;
enum class TVelicinaJP : quint8;
class TListReznaSila;
class TListVykon;
enum class TVelicinaVY : quint8;

// Page logic of the machining calculations (A01 to A16): one class and one page object per
// calculation. After the sheet's handler computed a result through the model, the page object
// marks the fields (Obarveni + quantity), tells which result buttons are computable (Vypocty +
// quantity) and fills the standard report (Nahled).
namespace Obrabeni {

// What every machining page object shares: the valid-result flag the preview and print
// commands test, the marking of one field and the emptying of the standard report.
class TObrabeni
{
public:
    TObrabeni() = default;
    virtual ~TObrabeni() = default;
    TObrabeni(const TObrabeni &) = delete;
    TObrabeni &operator=(const TObrabeni &) = delete;

    // True while the page shows a result that was computed, so preview and print may run.
    TPlatnyVysledek SpravnyVysledek;

    // Marks Objekt (a numeric edit, spin edit or combo box) with colour Barva: see
    // znaceni::ObarveniPole.
    void ObarveniPole(QObject *Objekt, quint8 Obarvovat, convar::TColor Barva) const;
    // Empties the content band and the two pictures of the standard report layout.
    void VycistitReport() const;
};

// The angles of the pages' geometry: the open range, in degrees, an angle can take there, and the
// words (key of section "Obecne") that refuse any other angle.
struct TRozsahUhlu
{
    double Od;
    double Do;
    const char *Klic;

    // True when Uhel lies inside the range, its ends excluded.
    constexpr bool Obsahuje(double Uhel) const { return Uhel > Od && Uhel < Do; }
};
// A cone's full angle at its apex (a drill's point, a taper) and half of it, the slope of its
// surface against its axis.
inline constexpr TRozsahUhlu UhelSpicky = { 0, 180, "rsUHELSPICKY" };
inline constexpr TRozsahUhlu UhelKuzelu = { 0, 180, "rsUHELKUZELU" };
inline constexpr TRozsahUhlu UhelSklonu = { 0, 90, "rsUHELSKLONU" };
// The setting angle of a cutting edge, whose sine makes the chip's thickness of the feed.
inline constexpr TRozsahUhlu UhelNastaveni = { 0, 180, "rsUHELNASTAVENI" };

// True when Uhel lies inside Rozsah, its ends excluded; otherwise the information box with the
// range's words, and false.
bool UhelPlati(double Uhel, const TRozsahUhlu &Rozsah);

// An angle among the fields of the model M of a page, and its range.
template<typename M> struct TUhelModelu
{
    double M::*Pole;
    TRozsahUhlu Rozsah;
};

// Before a press of the result field Pole computes from the model fields Vstupy: true when every
// angle of Uhly among them lies in its range; otherwise the first that does not is refused
// (UhelPlati), Pole is emptied, as a fresh page leaves it, and the press computes nothing.
template<typename M>
bool VstupyPlati(
    QWidget *Pole, const M &Model, const QList<double M::*> &Vstupy, const QList<TUhelModelu<M>> &Uhly)
{
    for (const TUhelModelu<M> &u : Uhly) {
        if (Vstupy.contains(u.Pole) && !UhelPlati(Model.*u.Pole, u.Rozsah)) {
            znaceni::Vyprazdnit(Pole);
            return false;
        }
    }
    return true;
}

// The results of the angle's field Pole are held to Rozsah (varianty::Meze): a press writes no
// other angle and says why.
inline void MezeUhlu(QWidget *Pole, const TRozsahUhlu &Rozsah)
{
    varianty::Meze(Pole, Rozsah.Od, Rozsah.Do, Rozsah.Klic);
}
// Before a press writes the result Vysledek of model M into Pole: an angle of Uhly is held to its
// range there (MezeUhlu).
template<typename M> void MezeVysledku(QWidget *Pole, double M::*Vysledek, const QList<TUhelModelu<M>> &Uhly)
{
    for (const TUhelModelu<M> &u : Uhly) {
        if (u.Pole == Vysledek)
            MezeUhlu(Pole, u.Rozsah);
    }
}

// Cutting speeds of turning, milling and drilling (A01), on the sheet TListRezneRychlosti.
class TRezneRychlosti : public TObrabeni
{
public:
    // Marks the fields of the active sub-page after the quantity was computed with variant
    // CisloVypoctu, and sets SpravnyVysledek.
    void ObarveniPrumer(quint16 CisloVypoctu);
    void ObarveniReznaRychlost(quint16 CisloVypoctu);
    void ObarveniOtacky(quint16 CisloVypoctu);
    void ObarveniPocetZubu(quint16 CisloVypoctu);
    void ObarveniPosuvNaZub(quint16 CisloVypoctu);
    void ObarveniPosuvNaOtacku(quint16 CisloVypoctu);
    void ObarveniPosuvZaMinutu(quint16 CisloVypoctu);

    // Underlines the quantity's result button on the active sub-page while one of its input
    // combinations is filled; the teeth and feed per tooth act on the milling sub-page only.
    void VypoctyPrumer() const;
    void VypoctyReznaRychlost() const;
    void VypoctyOtacky() const;
    void VypoctyPocetZubu() const;
    void VypoctyPosuvNaZub() const;
    void VypoctyPosuvNaOtacku() const;
    void VypoctyPosuvZaMinutu() const;

    // Fills the standard report with the active sub-page and previews or prints it.
    void Nahled() const;

    // The sheet the page object works on; nullptr while the main window has none.
    static TListRezneRychlosti *List();

private:
    void Oznacit(TVelicinaRR Velicina, quint16 CisloVypoctu);
    void Podtrhnout(TVelicinaRR Velicina) const;
};

// Removed material of turning, milling and drilling (A02), on the sheet TListOdebranyMaterial.
class TOdebranyMaterial : public TObrabeni
{
public:
    // Marks the fields of the active sub-page after the quantity was computed with variant
    // CisloVypoctu, and sets SpravnyVysledek; a sub-page without the quantity is left alone.
    // Underlines the quantity's result button on the active sub-page while one of its input
    // combinations is filled.
    void ObarveniReznaRychlost(quint16 CisloVypoctu);
    void VypoctyReznaRychlost() const;
    void ObarveniHloubkaRezu(quint16 CisloVypoctu);
    void VypoctyHloubkaRezu() const;
    void ObarveniPosuvNaOtacku(quint16 CisloVypoctu);
    void VypoctyPosuvNaOtacku() const;
    void ObarveniObjem(quint16 CisloVypoctu);
    void VypoctyObjem() const;
    void ObarveniSirkaRezu(quint16 CisloVypoctu);
    void VypoctySirkaRezu() const;
    void ObarveniPosuvZaMinutu(quint16 CisloVypoctu);
    void VypoctyPosuvZaMinutu() const;
    void ObarveniPrumerVrtaku(quint16 CisloVypoctu);
    void VypoctyPrumerVrtaku() const;

    // Fills the standard report with the active sub-page and previews or prints it.
    void Nahled() const;

    // The sheet the page object works on; nullptr while the main window has none.
    static TListOdebranyMaterial *List();

private:
    void Oznacit(TVelicinaOM Velicina, quint16 CisloVypoctu);
    void Podtrhnout(TVelicinaOM Velicina) const;
};

// Chip mass of longitudinal turning and facing (A03), on the sheet TListHmotnostTrisek.
class THmotnostTrisek : public TObrabeni
{
public:
    // Marks the fields after the quantity was computed with variant CisloVypoctu (the variant
    // tells the kind of turning), and sets SpravnyVysledek. Underlines the quantity's result
    // button while the inputs of one of its variants, of either kind, are filled: also a
    // button that the chosen kind disables.
    void ObarveniVnejsiPrumer(quint16 CisloVypoctu);
    void VypoctyVnejsiPrumer() const;
    void ObarveniVnitrniPrumer(quint16 CisloVypoctu);
    void VypoctyVnitrniPrumer() const;
    void ObarveniDelka(quint16 CisloVypoctu);
    void VypoctyDelka() const;
    void ObarveniHloubkaRezu(quint16 CisloVypoctu);
    void VypoctyHloubkaRezu() const;
    void ObarveniHustota(quint16 CisloVypoctu);
    void VypoctyHustota() const;
    void ObarveniHmotnostTrisek(quint16 CisloVypoctu);
    void VypoctyHmotnostTrisek() const;

    // Fills the standard report (kind of turning, dimensions, material, density, mass) and
    // previews or prints it.
    void Nahled() const;

    // The sheet the page object works on; nullptr while the main window has none.
    static TListHmotnostTrisek *List();

private:
    void Oznacit(TVelicinaHT Velicina, quint16 CisloVypoctu);
    void Podtrhnout(TVelicinaHT Velicina) const;
};

// Chip cross-section of turning, milling and drilling (A04), on the sheet TListPrurezTrisky.
class TPrurezTrisky : public TObrabeni
{
public:
    // Marks the fields of the active sub-page after the quantity was computed with variant
    // CisloVypoctu (the variant alone tells solid from pre-drilled), and sets SpravnyVysledek.
    // Underlines the quantity's result button while its inputs are filled, in the active
    // sub-page's situation (on drilling, the hole type's); a button without inputs there is
    // left as it is.
    void ObarveniPrumerNastroje(quint16 CisloVypoctu);
    void VypoctyPrumerNastroje() const;
    void ObarveniPredvrtanyPrumer(quint16 CisloVypoctu);
    void VypoctyPredvrtanyPrumer() const;
    void ObarveniHloubkaRezu(quint16 CisloVypoctu);
    void VypoctyHloubkaRezu() const;
    void ObarveniSirkaRezu(quint16 CisloVypoctu);
    void VypoctySirkaRezu() const;
    void ObarveniPosuvNaOtacku(quint16 CisloVypoctu);
    void VypoctyPosuvNaOtacku() const;
    void ObarveniPosuvNaZub(quint16 CisloVypoctu);
    void VypoctyPosuvNaZub() const;
    void ObarveniPrurezTrisky(quint16 CisloVypoctu);
    void VypoctyPrurezTrisky() const;

    // Fills the standard report with the active sub-page and previews or prints it.
    void Nahled() const;

    // The sheet the page object works on; nullptr while the main window has none.
    static TListPrurezTrisky *List();

private:
    void Oznacit(TVelicinaPT Velicina, quint16 CisloVypoctu);
    void Podtrhnout(TVelicinaPT Velicina) const;
};

// Maximum and mean chip thickness (A05), on the sheet TListTloustkaTrisky.
class TTloustkaTrisky : public TObrabeni
{
public:
    // Marks the fields after the quantity was computed with variant CisloVypoctu: the inputs
    // only while the variant's sub-page is active, the result on the active sub-page; sets
    // SpravnyVysledek.
    void ObarveniUhelSpicky(quint16 CisloVypoctu);
    void ObarveniUhelNastaveni(quint16 CisloVypoctu);
    void ObarveniPosuvNaOtacku(quint16 CisloVypoctu);
    void ObarveniPosuvNaZub(quint16 CisloVypoctu);
    void ObarveniPrumerFrezy(quint16 CisloVypoctu);
    void ObarveniHloubkaRezu(quint16 CisloVypoctu);
    void ObarveniSirkaRezu(quint16 CisloVypoctu);
    void ObarveniMaximalniTloustka(quint16 CisloVypoctu);
    void ObarveniStredniTloustka(quint16 CisloVypoctu);

    // Underline the quantity's result button while one of its input sets is filled, in the
    // situations (sub-page, insert and cutter type) the method names; in any other situation
    // the button is left as it is.
    void VypoctyUhelSpicky() const;
    void VypoctyUhelNastaveni() const;
    void VypoctyPosuvNaOtacku() const;
    void VypoctyPosuvNaZub() const;
    void VypoctyPrumerFrezy() const;
    void VypoctyHloubkaRezu() const;
    void VypoctySirkaRezu() const;
    void VypoctyMaximalniTloustka() const;
    void VypoctyStredniTloustka() const;

    // Fills the standard report with the active sub-page and previews or prints it.
    void Nahled() const;

    // The sheet the page object works on; nullptr while the main window has none.
    static TListTloustkaTrisky *List();

private:
    void Oznacit(TVelicinaTT Velicina, quint16 CisloVypoctu);
    void Podtrhnout(TVelicinaTT Velicina) const;
};

// Machining time of turning, milling and drilling (A06), on the sheet TListCasObrabeni.
class TCasObrabeni : public TObrabeni
{
public:
    // Marks the fields of the active sub-page after the quantity was computed with variant
    // CisloVypoctu, and sets SpravnyVysledek. The variant and the active sub-page find the
    // inputs, not the kind of operation; the result field is the quantity's on the active
    // sub-page. Underlines the quantity's result button while the inputs of one of its
    // variants for the kind chosen on the active sub-page are filled; a quantity the kind
    // cannot compute leaves the button as it is.
    void ObarveniPrumerVelky(quint16 CisloVypoctu);
    void VypoctyPrumerVelky() const;
    void ObarveniPrumerMaly(quint16 CisloVypoctu);
    void VypoctyPrumerMaly() const;
    void ObarveniPrumerFrezy(quint16 CisloVypoctu);
    void VypoctyPrumerFrezy() const;
    void ObarveniDelka(quint16 CisloVypoctu);
    void VypoctyDelka() const;
    void ObarveniHloubkaRezu(quint16 CisloVypoctu);
    void VypoctyHloubkaRezu() const;
    void ObarveniBezpecnaVzdalenost(quint16 CisloVypoctu);
    void VypoctyBezpecnaVzdalenost() const;
    void ObarveniReznaRychlost(quint16 CisloVypoctu);
    void VypoctyReznaRychlost() const;
    void ObarveniOtacky(quint16 CisloVypoctu);
    void VypoctyOtacky() const;
    void ObarveniPosuvNaOtacku(quint16 CisloVypoctu);
    void VypoctyPosuvNaOtacku() const;
    void ObarveniPosuvZaMinutu(quint16 CisloVypoctu);
    void VypoctyPosuvZaMinutu() const;
    void ObarveniPocetZaberu(quint16 CisloVypoctu);
    void VypoctyPocetZaberu() const;
    void ObarveniCasObrabeni(quint16 CisloVypoctu);
    void VypoctyCasObrabeni() const;

    // Fills the standard report with the active sub-page (its kind, quantities and the time in
    // hours and seconds) and previews or prints it.
    void Nahled() const;

    // The sheet the page object works on; nullptr while the main window has none.
    static TListCasObrabeni *List();

private:
    void Oznacit(TVelicinaCO Velicina, quint16 CisloVypoctu);
    void Podtrhnout(TVelicinaCO Velicina) const;
};

// Surface quality (A07), on the sheet TListJakostPovrchu: roughness of turning and milling,
// conversions of Rz and Ra with the chart of peaks and valleys, and three reference lists.
class TJakostPovrchu : public TObrabeni
{
public:
    // Marks the fields after the quantity was computed with variant CisloVypoctu while the
    // variant's sub-page is active, and sets SpravnyVysledek. Underlines the quantity's result
    // button while its sub-page is active and the fields of its variant for the chosen milling
    // kind are filled; a kind without a variant leaves the button as it is. The Rmax methods
    // serve turning and milling.
    void ObarveniPolomerSpicky(quint16 CisloVypoctu);
    void VypoctyPolomerSpicky() const;
    void ObarveniPrumerFrezy(quint16 CisloVypoctu);
    void VypoctyPrumerFrezy() const;
    void ObarveniBocniPresazeni(quint16 CisloVypoctu);
    void VypoctyBocniPresazeni() const;
    void ObarveniPosuvNaOtacku(quint16 CisloVypoctu);
    void VypoctyPosuvNaOtacku() const;
    void ObarveniPosuvNaZub(quint16 CisloVypoctu);
    void VypoctyPosuvNaZub() const;
    void ObarveniPocetZubu(quint16 CisloVypoctu);
    void VypoctyPocetZubu() const;
    void ObarveniVyskaRmax(quint16 CisloVypoctu);
    void VypoctyVyskaRmax() const;
    void ObarveniUchylkaRa(quint16 CisloVypoctu);
    void VypoctyUchylkaRa() const;

    // Fills the standard report with the active sub-page and previews or prints it: turning
    // with the page's picture, milling with its kind, the conversions with the chart of peaks
    // and valleys; the lists give only the title.
    void Nahled() const;

    // The sheet the page object works on; nullptr while the main window has none.
    static TListJakostPovrchu *List();

private:
    void Oznacit(TVelicinaJP Velicina, quint16 CisloVypoctu);
    void Podtrhnout(TVelicinaJP Velicina) const;
};

// Taper (A08), on the sheet TListKuzelovitost: the seven quantities of a cone on the
// calculation sub-page, the standard tapers on the overview.
class TKuzelovitost : public TObrabeni
{
public:
    // Set SpravnyVysledek; while the calculation sub-page is shown, mark the inputs of variant
    // CisloVypoctu, the other fields as not used and the result (the list for the taper) as
    // computed. The flag stays when the sub-pages are switched.
    void ObarveniVelkyPrumer(quint16 CisloVypoctu);
    void ObarveniMalyPrumer(quint16 CisloVypoctu);
    void ObarveniDelka(quint16 CisloVypoctu);
    void ObarveniDelkaSklonu(quint16 CisloVypoctu);
    void ObarveniKuzelovitost(quint16 CisloVypoctu);
    void ObarveniUhelKuzelu(quint16 CisloVypoctu);
    void ObarveniUhelSklonu(quint16 CisloVypoctu);
    // While the calculation sub-page is shown, underline the quantity's result button when the
    // fields of one of its variants are filled (the taper's list by any text).
    void VypoctyVelkyPrumer() const;
    void VypoctyMalyPrumer() const;
    void VypoctyDelka() const;
    void VypoctyDelkaSklonu() const;
    void VypoctyKuzelovitost() const;
    void VypoctyUhelKuzelu() const;
    void VypoctyUhelSklonu() const;

    // Fills the standard report (the seven rows and the picture while the calculation
    // sub-page is shown, else the title alone) and previews or prints it.
    void Nahled() const;
};

// Thread milling (A09), on the sheet "tsFrezovaniZavitu": the offset of the cutter axis and the
// feed per minute of a metric thread.
class TFrezovaniZavitu : public TObrabeni
{
public:
    // Mark the inputs of the variant, the fields it did not use and the result, and set
    // SpravnyVysledek.
    void ObarveniVyoseni(quint16 CisloVypoctu);
    void ObarveniPosuvZaMinutu(quint16 CisloVypoctu);
    // Underline the result button while the size and pitch lists hold a text and the cutter is
    // above zero (the offset), or the size list holds a text and the cutter, speed, teeth and
    // feed per tooth are above zero (the feed per minute).
    void VypoctyVyoseni() const;
    void VypoctyPosuvZaMinutu() const;
    // Fills the standard report (size, pitch, the four inputs, both results, the picture) and
    // previews or prints it.
    void Nahled() const;
};

// Drill point (A10), on the sheet "tsSpickaVrtaku": diameter, point angle and point length.
class TSpickaVrtaku : public TObrabeni
{
public:
    // Mark the two other fields as inputs and the result, and set SpravnyVysledek.
    void ObarveniPrumer(quint16 CisloVypoctu);
    void ObarveniUhel(quint16 CisloVypoctu);
    void ObarveniSpicka(quint16 CisloVypoctu);
    // Underline the result button while the two other fields are filled.
    void VypoctyPrumer() const;
    void VypoctyUhel() const;
    void VypoctySpicka() const;
    // Fills the standard report (the three fields and the picture) and previews or prints it.
    void Nahled() const;
};
// Pre-drilling (A11), on the sheet "tsPredvrtaniOtvoru": the tap-drill lists of the thread kinds
// and the tools of a reamed hole.
class TPredvrtaniOtvoru : public TObrabeni
{
public:
    // Marks the drill, core-drill and reamer fields as computed (also a field that holds 0) and
    // sets SpravnyVysledek.
    void ObarveniVystruzovani();
    // Fills the standard report with the reaming sheet (diameter, tolerance, the tools and the
    // two allowances) and previews or prints it; the tapping sheet gives the title only.
    void Nahled() const;
};
// Regular hole patterns (A12), on the sheet "tsPravidelneOtvory": the centres of holes on a
// pitch circle or along a line, with their own report layout and an export.
class TPravidelneOtvory : public TObrabeni
{
public:
    // The circle was computed: SpravnyVysledek, and its results l, R and β marked as computed
    // (the inputs are not marked).
    void ObarveniSouradniceKruznice();
    // Fills the hole-pattern report layout with the active sub-page (six rows, the list of
    // holes, the drawing) and previews or prints it.
    void Nahled() const;
    // Exports the active sub-page through the shared export dialog, in the file type chosen.
    void ExportDat() const;
    // What the export writes of the active sub-page: its caption, the count as shown, five
    // values with their unit captions, the result button's caption over the list, and the list.
    platform::exports::Document Obsah() const;
};
// Amount of heat (A13), on the sheet "tsMnozstviTepla": force, cutting speed and heat.
class TMnozstviTepla : public TObrabeni
{
public:
    // Marks the fields after the quantity was computed and sets SpravnyVysledek: its two inputs,
    // and the result (the heat with its value per second).
    void ObarveniSila();
    void ObarveniReznaRychlost();
    void ObarveniMnozstviTepla();
    // Underlines the quantity's result button while its two inputs are above zero.
    void VypoctySila() const;
    void VypoctyReznaRychlost() const;
    void VypoctyMnozstviTepla() const;
    // Fills the standard report (force, speed, heat per minute and per second) and previews or
    // prints it.
    void Nahled() const;
};
// Cutting force (A14), on the sheet TListReznaSila: the chip cross-section, the specific
// cutting resistance or the forces from the other two.
class TReznaSila : public TObrabeni
{
public:
    // Mark the two inputs and the result (for the forces all four force fields) and set
    // SpravnyVysledek.
    void ObarveniPrurezTrisky();
    void ObarveniMernyOdpor();
    void ObarveniReznaSila();
    // Underline the result button while both of its inputs are above zero.
    void VypoctyPrurezTrisky() const;
    void VypoctyMernyOdpor() const;
    void VypoctyReznaSila() const;

    // Fills the standard report (rows 01 to 07) and previews or prints it.
    void Nahled() const;

    // The sheet the page object works on; nullptr while the main window has none.
    static TListReznaSila *List();
};

// Cutting power of turning, milling and drilling (A15), on the sheet TListVykon.
class TVykon : public TObrabeni
{
public:
    // Marks the fields after the quantity was computed with variant CisloVypoctu, and sets
    // SpravnyVysledek: every other field of the active sub-page as an input while the variant
    // is the sub-page's, then the quantity's field there as computed. Underlines the quantity's
    // result button on the active sub-page while the inputs of its variant are filled.
    void ObarveniHloubkaRezu(quint16 CisloVypoctu);
    void VypoctyHloubkaRezu() const;
    void ObarveniPrumerVrtaku(quint16 CisloVypoctu);
    void VypoctyPrumerVrtaku() const;
    void ObarveniReznaRychlost(quint16 CisloVypoctu);
    void VypoctyReznaRychlost() const;
    void ObarveniSirkaRezu(quint16 CisloVypoctu);
    void VypoctySirkaRezu() const;
    void ObarveniPocetZubu(quint16 CisloVypoctu);
    void VypoctyPocetZubu() const;
    void ObarveniMernyOdpor(quint16 CisloVypoctu);
    void VypoctyMernyOdpor() const;
    void ObarveniPosuvNaOtacku(quint16 CisloVypoctu);
    void VypoctyPosuvNaOtacku() const;
    void ObarveniPosuvZaMinutu(quint16 CisloVypoctu);
    void VypoctyPosuvZaMinutu() const;
    void ObarveniUcinnost(quint16 CisloVypoctu);
    void VypoctyUcinnost() const;
    void ObarveniVykon(quint16 CisloVypoctu);
    void VypoctyVykon() const;

    // Fills the standard report with the active sub-page (the milling angle as its list's
    // text, the teeth "(cca)" while rounded) and previews or prints it.
    void Nahled() const;

    // The sheet the page object works on; nullptr while the main window has none.
    static TListVykon *List();

private:
    void Oznacit(TVelicinaVY Velicina, quint16 CisloVypoctu);
    void Podtrhnout(TVelicinaVY Velicina) const;
};

// Torque (A16), on the sheet "tsKrouticiMoment": diameter, tangential force and torque.
class TKrouticiMoment : public TObrabeni
{
public:
    // Marks the fields after the quantity was computed and sets SpravnyVysledek: its two inputs
    // and the result.
    void ObarveniPrumer();
    void ObarveniSila();
    void ObarveniKrouticiMoment();
    // Underlines the quantity's result button while its two inputs are above zero.
    void VypoctyPrumer() const;
    void VypoctySila() const;
    void VypoctyKrouticiMoment() const;
    // Fills the standard report (diameter, force, torque) and previews or prints it.
    void Nahled() const;
};

// The page objects, created in this order when the program starts (before any window).
extern TRezneRychlosti StrankaRezneRychlosti;
extern TOdebranyMaterial StrankaOdebranyMaterial;
extern THmotnostTrisek StrankaHmotnostTrisek;
extern TPrurezTrisky StrankaPrurezTrisky;
extern TTloustkaTrisky StrankaTloustkaTrisky;
extern TCasObrabeni StrankaCasObrabeni;
extern TJakostPovrchu StrankaJakostPovrchu;
extern TKuzelovitost StrankaKuzelovitost;
extern TFrezovaniZavitu StrankaFrezovaniZavitu;
extern TSpickaVrtaku StrankaSpickaVrtaku;
extern TPredvrtaniOtvoru StrankaPredvrtaniOtvoru;
extern TPravidelneOtvory StrankaPravidelneOtvory;
extern TMnozstviTepla StrankaMnozstviTepla;
extern TReznaSila StrankaReznaSila;
extern TVykon StrankaVykon;
extern TKrouticiMoment StrankaKrouticiMoment;

} // namespace Obrabeni
