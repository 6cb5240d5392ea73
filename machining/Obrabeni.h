#pragma once

#include "frame/convar.h"

#include <QtGlobal>

class QObject;
class TListRezneRychlosti;
enum class TVelicinaRR : quint8;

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
    bool SpravnyVysledek = false;

    // Marks Objekt (a numeric edit, spin edit or combo box) with colour Barva: see
    // znaceni::ObarveniPole.
    void ObarveniPole(QObject *Objekt, quint8 Obarvovat, convar::TColor Barva) const;
    // Empties the content band and the two pictures of the standard report layout.
    void VycistitReport() const;
};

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

// The machining calculations that follow: their page objects exist from the start; their
// marking, computability and report methods come with their pages.
class TOdebranyMaterial : public TObrabeni
{
};
class THmotnostTrisek : public TObrabeni
{
};
class TPrurezTrisky : public TObrabeni
{
};
class TTloustkaTrisky : public TObrabeni
{
};
class TCasObrabeni : public TObrabeni
{
};
class TJakostPovrchu : public TObrabeni
{
};
class TKuzelovitost : public TObrabeni
{
};
class TFrezovaniZavitu : public TObrabeni
{
};
class TSpickaVrtaku : public TObrabeni
{
};
class TPredvrtaniOtvoru : public TObrabeni
{
};
class TPravidelneOtvory : public TObrabeni
{
};
class TMnozstviTepla : public TObrabeni
{
};
class TReznaSila : public TObrabeni
{
};
class TVykon : public TObrabeni
{
};
class TKrouticiMoment : public TObrabeni
{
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
