// The ellipse sheet: its rows, priority lists and hints as tables, and its named handlers.
#include "mathematics/ellipse/ElipsaL.h"

#include "frame/DataModul.h"
#include "frame/JazykXML.h"
#include "frame/KontextNapovedy.h"
#include "frame/RegistrListu.h"

// Describes the ellipse sheet as data and leaves the common work to the base TZakladElipsy. The
// constructor hands the base the tables of Popis(), the model and the page object, then binds the
// named handlers with Propojit. A press of a result button goes from its click handler through
// Stisk to Vypocitat, which returns the number of the variant used. Only the perimeter's handler
// reads that number, to show the sign "≈" and its warning; the other click handlers ignore it, and
// most of the remaining handlers just forward to the base.
PELVANT_LIST(TListElipsa, TOblast::Matematika, 8, "tsElipsa");

namespace {

using V = TVelicinaElipsa;
using J = TJednotkaPole;
using M = Elipsa::TElipsa;
using P = Matematika::TElipsa;
using L = TListElipsa;
using obrazec::Metoda;
using namespace elipsa;

// Used by the table and by the sign "≈", so the label made here carries the same help context as
// the rest of the sheet.
constexpr int Kontext = 1416;
const QColor Namornicka(0x00, 0x00, 0x80), Zelena(0x00, 0x80, 0x00);

// Builds the tables on the first call and returns the same object ever after, so the reference
// given to the base stays valid as long as the sheet exists.
const obrazec::TPopisObrazce<V, M, P> &Popis()
{
    // The designated initializers have to keep the order in which TPopisObrazce declares its
    // fields, or the code does not compile. The variant numbers in Poradi are a contract with
    // other places: Znaceni() in Matematika_Elipsa.cpp is keyed by them, and bbElipsaObvodClick
    // tests for 1. The input sets are repeated as well: D from { a } or from { d, S } stands in
    // Poradi, Napovedy, Znaceni() and Podminky(), so a change to one must be made in all four.
    static const obrazec::TPopisObrazce<V, M, P> popis {
        .Akce = "aElipsa",
        .Kod = "C09",
        .Kontext = Kontext,
        .Zkratka = "Elipsa",
        .Hlaseni = "lblHlaseniElipsa",
        .Obrazek = "imgElipsy",
        .Obrazky = { QStringLiteral("elipsa") },
        .Ikona = "imgElipsa",
        .IkonaSoubor = ":/mathematics/ellipse/art/elipsa.svg",
        // The axes navy, the semi-axes green, perimeter and area plain.
        .Radky = {
            { D,
                { "bbElipsaOsaHlavni", "Hlavní osa (D)", "jvceElipsaOsaHlavni", "sbElipsaOsaHlavni", "mm",
                    J::Milimetr },
                Namornicka },
            { d,
                { "bbElipsaOsaVedlejsi", "Vedlejší osa (d)", "jvceElipsaOsaVedlejsi", "sbElipsaOsaVedlejsi",
                    "mm", J::Milimetr },
                Namornicka },
            { a,
                { "bbElipsaPoloosaHlavni", "H. poloosa (a)", "jvceElipsaPoloosaHlavni",
                    "sbElipsaPoloosaHlavni", "mm", J::Milimetr },
                Zelena },
            { b,
                { "bbElipsaPoloosaVedlejsi", "V. poloosa (b)", "jvceElipsaPoloosaVedlejsi",
                    "sbElipsaPoloosaVedlejsi", "mm", J::Milimetr },
                Zelena },
            { O, { "bbElipsaObvod", "Obvod", "jvceElipsaObvod", "sbElipsaObvod", "mm", J::Milimetr } },
            { S,
                { "bbElipsaObsah", "Obsah", "jvceElipsaObsah", "sbElipsaObsah", "mm²",
                    J::MilimetrCtverecny } },
        },
        .Vazby = {
            { D, &M::OsaHlavni, Metoda(&M::VypocetOsaHlavni), &P::ObarveniOsaHlavni, &P::VypoctyOsaHlavni },
            { d, &M::OsaVedlejsi, Metoda(&M::VypocetOsaVedlejsi), &P::ObarveniOsaVedlejsi,
                &P::VypoctyOsaVedlejsi },
            { a, &M::PoloosaHlavni, Metoda(&M::VypocetPoloosaHlavni), &P::ObarveniPoloosaHlavni,
                &P::VypoctyPoloosaHlavni },
            { b, &M::PoloosaVedlejsi, Metoda(&M::VypocetPoloosaVedlejsi), &P::ObarveniPoloosaVedlejsi,
                &P::VypoctyPoloosaVedlejsi },
            { O, &M::Obvod, Metoda(&M::VypocetObvod), &P::ObarveniObvod, &P::VypoctyObvod },
            { S, &M::Obsah, Metoda(&M::VypocetObsah), &P::ObarveniObsah, &P::VypoctyObsah },
        },
        // Each button's variant 1, else variant 2.
        .Poradi = {
            { D, Vzdy, 1, { a } },
            { D, Vzdy, 2, { d, S } },
            { d, Vzdy, 1, { b } },
            { d, Vzdy, 2, { D, S } },
            { a, Vzdy, 1, { D } },
            { a, Vzdy, 2, { b, S } },
            { b, Vzdy, 1, { d } },
            { b, Vzdy, 2, { a, S } },
            { O, Vzdy, 1, { D, d } },
            { O, Vzdy, 2, { a, b } },
            { S, Vzdy, 1, { D, d } },
            { S, Vzdy, 2, { a, b } },
        },
        .Napovedy = {
            { D, Vzdy, { { a }, { d, S } } },
            { d, Vzdy, { { b }, { D, S } } },
            { a, Vzdy, { { D }, { b, S } } },
            { b, Vzdy, { { d }, { a, S } } },
            { O, Vzdy, { { D, d }, { a, b } } },
            { S, Vzdy, { { D, d }, { a, b } } },
        },
        // Any two axes or semi-axes above zero form an ellipse.
        .Neexistuje = { "rsNENIELIPSA" },
    };
    // A reference to the static object, not a copy.
    return popis;
}

} // namespace

// The base constructor has finished before this body runs, so its accessors can already be called
// here.
TListElipsa::TListElipsa()
    : TZakladElipsy("tsElipsa", "Elipsa", Popis(), Elipsa::Model, Matematika::StrankaElipsa)
{
    // These four members only give names to what the base accessors return; no widget is created
    // for them here.
    imgElipsy = Obrazek();
    lblElipsaVyplnit = Vyplnit();
    lblHlaseniElipsa = Hlaseni();
    imgElipsa = Ikona();
    // The sign is this sheet's own addition, attached to the perimeter field. It must exist before
    // any result button can be pressed, because Stisk hides it without testing the pointer.
    lblElipsaZaokrouhleni = PopisekZaokrouhleni(this, QStringLiteral("lblElipsaZaokrouhleni"), Pole(O));
    napoveda::NastavitKontext(lblElipsaZaokrouhleni, Kontext);
    PridatZnak(O, lblElipsaZaokrouhleni);
    // Enter is listed beside MouseMove because a widget without mouse tracking receives MouseMove
    // only while a mouse button is held.
    PriUdalosti(
        lblElipsaZaokrouhleni, { QEvent::MouseMove, QEvent::Enter }, [this] { lblVarovaniMouseMove(); });
    // Several of these handlers are private; their addresses can be taken here because this is a
    // member of the class. Volba stays null as the ellipse has no shapes to choose from.
    Propojit<L>({
        .Otevreni = &L::aElipsaExecute,
        .Zmena = &L::ElipsaChange,
        .Prevzeti = &L::PredatHodnotyElipsa,
        .Volba = nullptr,
        .Obrazek = &L::imgElipsyDblClick,
        .Zobrazeni = &L::ZobrazitCoVyplnitElipsa,
        .Skryti = &L::SkrytCoVyplnitElipsa,
        .Opusteni = nullptr,
        .Tlacitka = {
            { 0, D, &L::bbElipsaOsaHlavniClick, &L::bbElipsaOsaHlavniMouseMove },
            { 0, d, &L::bbElipsaOsaVedlejsiClick, &L::bbElipsaOsaVedlejsiMouseMove },
            { 0, a, &L::bbElipsaPoloosaHlavniClick, &L::bbElipsaPoloosaHlavniMouseMove },
            { 0, b, &L::bbElipsaPoloosaVedlejsiClick, &L::bbElipsaPoloosaVedlejsiMouseMove },
            { 0, O, &L::bbElipsaObvodClick, &L::bbElipsaObvodMouseMove },
            { 0, S, &L::bbElipsaObsahClick, &L::bbElipsaObsahMouseMove },
        },
    });
}

void TListElipsa::aElipsaExecute(QObject *)
{
    Otevrit();
}
void TListElipsa::ElipsaChange()
{
    Zmena();
}
void TListElipsa::PredatHodnotyElipsa()
{
    Prevzit();
}
void TListElipsa::ZobrazitCoVyplnitElipsa(const QString &Text)
{
    ZobrazitCoVyplnit(Text);
}
void TListElipsa::SkrytCoVyplnitElipsa()
{
    SkrytCoVyplnit();
}
void TListElipsa::imgElipsyDblClick()
{
    ZvetsitObrazek();
}

// Hides the sign before computing, so that it cannot outlast the result it belonged to. If the
// perimeter came from D and d and is then computed from a and b, the sign goes and stays away; it
// also goes when the computation is refused and 0 comes back.
quint16 TListElipsa::Stisk(V Velicina)
{
    lblElipsaZaokrouhleni->hide();
    return Vypocitat(Velicina);
}

// Does nothing when the data module or its balloon hint does not exist. The balloon is anchored to
// the sign, so bbElipsaObvodClick shows the label before calling this.
void TListElipsa::Varovani()
{
    if (!dm || !dm->jvbhNapoveda)
        return;
    dm->jvbhNapoveda->activateHint(lblElipsaZaokrouhleni, JazykXML.Obecne("rsZAOKROUHLENI"),
        platform::BalloonHint::Icon::Warning, JazykXML.Obecne("rsVAROVANI"), 5000);
}

void TListElipsa::lblVarovaniMouseMove()
{
    // Without the test for a showing balloon, each further mouse move over the sign would start
    // the warning again.
    if (dm && dm->jvbhNapoveda && !dm->jvbhNapoveda->isShowing())
        Varovani();
}

void TListElipsa::bbElipsaOsaHlavniClick()
{
    Stisk(D);
}
void TListElipsa::bbElipsaOsaVedlejsiClick()
{
    Stisk(d);
}
void TListElipsa::bbElipsaPoloosaHlavniClick()
{
    Stisk(a);
}
void TListElipsa::bbElipsaPoloosaVedlejsiClick()
{
    Stisk(b);
}
void TListElipsa::bbElipsaObvodClick()
{
    // Only the perimeter from the axes (variant 1) is the rough one; a refused computation shows
    // nothing.
    if (Stisk(O) == 1) {
        // The 1 tested above is the line { O, Vzdy, 1, { D, d } } of Poradi. From a and b the
        // number is 2 and the sign stays hidden, as Stisk left it.
        lblElipsaZaokrouhleni->show();
        Varovani();
    }
}
void TListElipsa::bbElipsaObsahClick()
{
    Stisk(S);
}

void TListElipsa::bbElipsaOsaHlavniMouseMove()
{
    UkazatNapovedu(D);
}
void TListElipsa::bbElipsaOsaVedlejsiMouseMove()
{
    UkazatNapovedu(d);
}
void TListElipsa::bbElipsaPoloosaHlavniMouseMove()
{
    UkazatNapovedu(a);
}
void TListElipsa::bbElipsaPoloosaVedlejsiMouseMove()
{
    UkazatNapovedu(b);
}
void TListElipsa::bbElipsaObvodMouseMove()
{
    UkazatNapovedu(O);
}
void TListElipsa::bbElipsaObsahMouseMove()
{
    UkazatNapovedu(S);
}
