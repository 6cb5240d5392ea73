// The cylinder sheet: its rows, priority lists, hints and enable table as tables, and its named
// handlers.
#include "mathematics/cylinder/ValecL.h"

#include "frame/RegistrListu.h"

#include <numbers>

// The string "tsValec" is also passed to the base by the constructor below, so keep the two the
// same when renaming the sheet.
PELVANT_LIST(TListValec, TOblast::Matematika, 11, "tsValec");

namespace {

using J = TJednotkaPole;
using M = Valec::TValec;
using P = Matematika::TValec;
using L = TListValec;
using obrazec::Metoda;
using namespace valec;

// An outer size and its inner counterpart share one colour. The rows of Sp, V and S name none and
// are left with the default of the row's type.
const QColor Namornicka(0x00, 0x00, 0x80), Zelena(0x00, 0x80, 0x00), Modrozelena(0x00, 0x80, 0x80),
    Oranzova(0xFF, 0x80, 0x00);
// Only the existence conditions below use it; the formulas themselves run in the model's methods.
// For instance, a hollow cylinder with D = 10 and h = 2 must have V below π · 100 / 4 · 2 ≈
// 157.08, the volume of the solid one.
constexpr double Pi = std::numbers::pi;

// Gives the base class the data that makes a general figure sheet into the cylinder's. The number
// in a .Poradi or .Posledni row is the CisloVypoctu of the model method bound in .Vazby, and the
// braces after it name the fields that variant reads, so the two have to agree with the model. A
// new variant needs its branch in the model, its row in .Poradi at the right priority and its set
// of inputs in .Napovedy; nothing here derives one from another.
const obrazec::TPopisObrazce<TVelicinaValec, M, P> &Popis()
{
    // Static, so the table is built once, on the first call, and the reference returned stays
    // valid until the program ends; a plain local would leave it dangling. The designated
    // initialisers must follow the order in which the members are declared. The conditions in
    // .Existence capture nothing and read only the model they are given. Their comparisons are
    // strict, so a limiting case such as d = D does not pass, and neither does a NaN.
    static const obrazec::TPopisObrazce<TVelicinaValec, M, P> popis {
        .Akce = "aValec",
        .Kod = "C12",
        .Kontext = 1420,
        .Zkratka = "Valec",
        .Hlaseni = "lblHlaseniValec",
        .Obrazek = "imgValce",
        .Obrazky = { QStringLiteral("valec_plny"), QStringLiteral("valec_duty") },
        .Ikona = "imgValec",
        .IkonaSoubor = ":/mathematics/cylinder/art/valec.svg",
        .Volba = "rgpValec",
        .TitulekVolby = "Typ válce",
        .Typy = { QStringLiteral("Plný"), QStringLiteral("Dutý") },
        // Diameters navy, radii green, the height teal, the thickness orange; areas and volume plain.
        .Radky = {
            { D, { "bbValecPrumer", "Průměr (D)", "jvceValecPrumer", "sbValecPrumer", "mm", J::Milimetr },
                Namornicka },
            { d,
                { "bbValecPrumerVnitrni", "Průměr (d)", "jvceValecPrumerVnitrni", "sbValecPrumerVnitrni", "mm",
                    J::Milimetr },
                Namornicka },
            { R, { "bbValecPolomer", "Poloměr (R)", "jvceValecPolomer", "sbValecPolomer", "mm", J::Milimetr },
                Zelena },
            { r,
                { "bbValecPolomerVnitrni", "Poloměr (r)", "jvceValecPolomerVnitrni", "sbValecPolomerVnitrni",
                    "mm", J::Milimetr },
                Zelena },
            { h, { "bbValecVyska", "Výška (h)", "jvceValecVyska", "sbValecVyska", "mm", J::Milimetr },
                Modrozelena },
            { t,
                { "bbValecTloustka", "Tloušťka (t)", "jvceValecTloustka", "sbValecTloustka", "mm",
                    J::Milimetr },
                Oranzova },
            { Sp,
                { "bbValecObsahPlaste", "Obsah pláště", "jvceValecObsahPlaste", "sbValecObsahPlaste", "mm²",
                    J::MilimetrCtverecny } },
            { V, { "bbValecObjem", "Objem", "jvceValecObjem", "sbValecObjem", "mm³", J::MilimetrKrychlovy } },
            { S,
                { "bbValecObsahPovrchu", "Obsah povrchu", "jvceValecObsahPovrchu", "sbValecObsahPovrchu",
                    "mm²", J::MilimetrCtverecny } },
        },
        .Vazby = {
            { D, &M::Prumer, Metoda(&M::VypocetPrumer), &P::ObarveniPrumer, &P::VypoctyPrumer },
            { d, &M::PrumerVnitrni, Metoda(&M::VypocetPrumerVnitrni), &P::ObarveniPrumerVnitrni,
                &P::VypoctyPrumerVnitrni },
            { R, &M::Polomer, Metoda(&M::VypocetPolomer), &P::ObarveniPolomer, &P::VypoctyPolomer },
            { r, &M::PolomerVnitrni, Metoda(&M::VypocetPolomerVnitrni), &P::ObarveniPolomerVnitrni,
                &P::VypoctyPolomerVnitrni },
            { h, &M::Vyska, Metoda(&M::VypocetVyska), &P::ObarveniVyska, &P::VypoctyVyska },
            { t, &M::Tloustka, Metoda(&M::VypocetTloustka), &P::ObarveniTloustka, &P::VypoctyTloustka },
            { Sp, &M::ObsahPlaste, Metoda(&M::VypocetObsahPlaste), &P::ObarveniObsahPlaste,
                &P::VypoctyObsahPlaste },
            { V, &M::Objem, Metoda(&M::VypocetObjem), &P::ObarveniObjem, &P::VypoctyObjem },
            { S, &M::ObsahPovrchu, Metoda(&M::VypocetObsahPovrchu), &P::ObarveniObsahPovrchu,
                &P::VypoctyObsahPovrchu },
        },
        // Each button's list for the solid, then for the hollow cylinder.
        .Poradi = {
            { D, Plny, 2, { h, V } },
            { D, Plny, 3, { h, Sp } },
            { D, Duty, 4, { d, t } },
            { D, Duty, 5, { d, h, V } },
            { D, Duty, 6, { d, h, Sp } },
            { D, Duty, 7, { r, t } },
            { D, Duty, 8, { r, h, V } },
            { D, Duty, 9, { r, h, Sp } },
            { D, Duty, 10, { h, t, V } },

            { d, Duty, 1, { r } },
            { d, Duty, 2, { D, t } },
            { d, Duty, 3, { D, h, V } },
            { d, Duty, 4, { D, h, Sp } },
            { d, Duty, 5, { R, t } },
            { d, Duty, 6, { R, h, V } },
            { d, Duty, 7, { R, h, Sp } },
            { d, Duty, 8, { h, t, V } },

            { R, Plny, 2, { h, V } },
            { R, Plny, 3, { h, Sp } },
            { R, Duty, 4, { d, t } },
            { R, Duty, 5, { d, h, V } },
            { R, Duty, 6, { d, h, Sp } },
            { R, Duty, 7, { r, t } },
            { R, Duty, 8, { r, h, V } },
            { R, Duty, 9, { r, h, Sp } },
            { R, Duty, 10, { h, t, V } },

            { r, Duty, 1, { d } },
            { r, Duty, 2, { D, t } },
            { r, Duty, 3, { D, h, V } },
            { r, Duty, 4, { D, h, Sp } },
            { r, Duty, 5, { R, t } },
            { r, Duty, 6, { R, h, V } },
            { r, Duty, 7, { R, h, Sp } },
            { r, Duty, 8, { h, t, V } },

            { h, Plny, 1, { D, V } },
            { h, Plny, 2, { D, Sp } },
            { h, Plny, 3, { D, S } },
            { h, Plny, 4, { R, V } },
            { h, Plny, 5, { R, Sp } },
            { h, Plny, 6, { R, S } },
            { h, Duty, 7, { D, d, V } },
            { h, Duty, 8, { D, d, Sp } },
            { h, Duty, 9, { D, d, S } },
            { h, Duty, 10, { D, t, V } },
            { h, Duty, 11, { d, t, V } },
            { h, Duty, 12, { R, r, V } },
            { h, Duty, 13, { R, r, Sp } },
            { h, Duty, 14, { R, r, S } },
            { h, Duty, 15, { R, t, V } },
            { h, Duty, 16, { r, t, V } },

            { t, Duty, 1, { D, d } },
            { t, Duty, 2, { R, r } },

            { Sp, Plny, 1, { D, h } },
            { Sp, Plny, 2, { R, h } },
            { Sp, Duty, 3, { D, d, h } },
            { Sp, Duty, 4, { R, r, h } },

            { V, Plny, 1, { D, h } },
            { V, Plny, 2, { R, h } },
            { V, Duty, 3, { D, d, h } },
            { V, Duty, 4, { D, h, t } },
            { V, Duty, 5, { d, h, t } },
            { V, Duty, 6, { R, r, h } },
            { V, Duty, 7, { R, h, t } },
            { V, Duty, 8, { r, h, t } },

            { S, Plny, 1, { D, h } },
            { S, Plny, 2, { R, h } },
            { S, Duty, 3, { D, d, h } },
            { S, Duty, 4, { R, r, h } },
        },
        // Last, whatever the shape, while the field still reads 0: the outer diameter from the
        // outer radius and back.
        .Posledni = {
            { D, Kazdy, 1, { R } },
            { R, Kazdy, 1, { D } },
        },
        // The hints name the other size of D and R first, though the press tries it last.
        .Napovedy = {
            { D, Plny, { { R }, { h, V }, { h, Sp } } },
            { D, Duty, { { R }, { d, t }, { d, h, V }, { d, h, Sp }, { r, t }, { r, h, V }, { r, h, Sp }, { h, t, V } } },
            { d, Duty, { { r }, { D, t }, { D, h, V }, { D, h, Sp }, { R, t }, { R, h, V }, { R, h, Sp }, { h, t, V } } },
            { R, Plny, { { D }, { h, V }, { h, Sp } } },
            { R, Duty, { { D }, { d, t }, { d, h, V }, { d, h, Sp }, { r, t }, { r, h, V }, { r, h, Sp }, { h, t, V } } },
            { r, Duty, { { d }, { D, t }, { D, h, V }, { D, h, Sp }, { R, t }, { R, h, V }, { R, h, Sp }, { h, t, V } } },
            { h, Plny, { { D, V }, { D, Sp }, { D, S }, { R, V }, { R, Sp }, { R, S } } },
            { h, Duty, { { D, d, V }, { D, d, Sp }, { D, d, S }, { D, t, V }, { d, t, V }, { R, r, V }, { R, r, Sp }, { R, r, S }, { R, t, V }, { r, t, V } } },
            { t, Duty, { { D, d }, { R, r } } },
            { Sp, Plny, { { D, h }, { R, h } } },
            { Sp, Duty, { { D, d, h }, { R, r, h } } },
            { V, Plny, { { D, h }, { R, h } } },
            { V, Duty, { { D, d, h }, { D, h, t }, { d, h, t }, { R, r, h }, { R, h, t }, { r, h, t } } },
            { S, Plny, { { D, h }, { R, h } } },
            { S, Duty, { { D, d, h }, { R, r, h } } },
        },
        // d, r and t belong to the hollow cylinder: their rows (button, field and unit) are
        // enabled only there. The change handler resets every field on both shapes.
        .Povoleni = { { d, Duty }, { r, Duty }, { t, Duty } },
        .Neexistuje = { "rsNENIPLNYVALEC", "rsNENIDUTYVALEC" },
        // The surface is larger than the two bases; the hollow cylinder's bore and its wall lie
        // inside the outer circle, and its volume is below the solid one's.
        .Existence = {
            { Plny, { S, D }, [](const M &m) { return m.ObsahPovrchu > Pi * m.Prumer * m.Prumer / 2; },
                "rsPODMPOVRCHVALCE" },
            { Plny, { S, R }, [](const M &m) { return m.ObsahPovrchu > 2 * Pi * m.Polomer * m.Polomer; },
                "rsPODMPOVRCHVALCE" },
            { Duty, { d, D }, [](const M &m) { return m.PrumerVnitrni < m.Prumer; }, "rsPODMVNITRNIPRUMER" },
            { Duty, { d, R }, [](const M &m) { return m.PrumerVnitrni < m.Polomer * 2; }, "rsPODMVNITRNIPRUMER" },
            { Duty, { r, R }, [](const M &m) { return m.PolomerVnitrni < m.Polomer; }, "rsPODMVNITRNIPOLOMER" },
            { Duty, { r, D }, [](const M &m) { return m.PolomerVnitrni * 2 < m.Prumer; }, "rsPODMVNITRNIPOLOMER" },
            { Duty, { t, D }, [](const M &m) { return m.Tloustka * 2 < m.Prumer; }, "rsPODMTLOUSTKASTENY" },
            { Duty, { t, R }, [](const M &m) { return m.Tloustka < m.Polomer; }, "rsPODMTLOUSTKASTENY" },
            { Duty, { S, D, d },
                [](const M &m) {
                    // The right side is the area of the two annular ends. For D = 10 and d = 6 it
                    // is π (100 − 36) / 2 ≈ 100.53, and S has to exceed it because the lateral
                    // areas come on top; a cylinder of zero height would only equal it.
                    return m.ObsahPovrchu > Pi * (m.Prumer * m.Prumer - m.PrumerVnitrni * m.PrumerVnitrni) / 2;
                },
                "rsPODMPOVRCHVALCE" },
            { Duty, { S, R, r },
                [](const M &m) {
                    // The same limit written in radii: R = 5 and r = 3 give 2π (25 − 9) ≈ 100.53,
                    // as the diameters 10 and 6 do above.
                    return m.ObsahPovrchu > 2 * Pi * (m.Polomer * m.Polomer - m.PolomerVnitrni * m.PolomerVnitrni);
                },
                "rsPODMPOVRCHVALCE" },
            { Duty, { V, D, h }, [](const M &m) { return m.Objem < Pi * m.Prumer * m.Prumer / 4 * m.Vyska; },
                "rsPODMOBJEMVALCE" },
            { Duty, { V, R, h }, [](const M &m) { return m.Objem < Pi * m.Polomer * m.Polomer * m.Vyska; },
                "rsPODMOBJEMVALCE" },
        },
    };
    return popis;
}

} // namespace

// The base is constructed first, from the table, the model object and the page object, so its
// controls can be fetched in the body. Popis() is evaluated as an argument here, which builds the
// table at this point at the latest.
TListValec::TListValec()
    : TZakladValce("tsValec", "Válec", Popis(), Valec::Model, Matematika::StrankaValec)
{
    // The header gives these five pointers no initial value, so they are unusable until set here.
    // Keep the assignments ahead of Propojit, so that no handler is connected while they are still
    // unset.
    rgpValec = Volba();
    imgValce = Obrazek();
    lblValecVyplnit = Vyplnit();
    lblHlaseniValec = Hlaseni();
    imgValec = Ikona();
    // Ties the sheet's events to the named handlers, which in turn call the general methods of the
    // base: control goes from the control to the handler and back to the base with the quantity
    // filled in. All the click and hover handlers have the same signature, so the compiler does
    // not notice a row that pairs a quantity with another one's handler. No handler is supplied
    // for Opusteni.
    Propojit<L>({
        .Otevreni = &L::aValecExecute,
        .Zmena = &L::ValecChange,
        .Prevzeti = &L::PredatHodnotyValec,
        .Volba = &L::rgpValecClick,
        .Obrazek = &L::imgValceDblClick,
        .Zobrazeni = &L::ZobrazitCoVyplnitValec,
        .Skryti = &L::SkrytCoVyplnitValec,
        .Opusteni = nullptr,
        .Tlacitka = {
            { 0, D, &L::bbValecPrumerClick, &L::bbValecPrumerMouseMove },
            { 0, d, &L::bbValecPrumerVnitrniClick, &L::bbValecPrumerVnitrniMouseMove },
            { 0, R, &L::bbValecPolomerClick, &L::bbValecPolomerMouseMove },
            { 0, r, &L::bbValecPolomerVnitrniClick, &L::bbValecPolomerVnitrniMouseMove },
            { 0, h, &L::bbValecVyskaClick, &L::bbValecVyskaMouseMove },
            { 0, t, &L::bbValecTloustkaClick, &L::bbValecTloustkaMouseMove },
            { 0, Sp, &L::bbValecObsahPlasteClick, &L::bbValecObsahPlasteMouseMove },
            { 0, V, &L::bbValecObjemClick, &L::bbValecObjemMouseMove },
            { 0, S, &L::bbValecObsahPovrchuClick, &L::bbValecObsahPovrchuMouseMove },
        },
    });
}

// The sender is left unnamed because nothing here reads it: the sheet opens the same way whatever
// triggered the action.
void TListValec::aValecExecute(QObject *)
{
    Otevrit();
}
// The shape decides which rows of Popis() apply. The height, for example, uses variants 1 to 6 on
// the solid cylinder and 7 to 16 on the hollow one.
void TListValec::rgpValecClick()
{
    ZmenaTypu();
}
// A result worked out from the earlier inputs no longer belongs to the edited fields, so it cannot
// stay valid.
void TListValec::ValecChange()
{
    Zmena();
}
// The formulas and the existence conditions read the model, not the controls, so the typed values
// have to get there before either is evaluated.
void TListValec::PredatHodnotyValec()
{
    Prevzit();
}
// Text goes to the base unchanged; SkrytCoVyplnitValec is the counterpart that takes the hint
// away.
void TListValec::ZobrazitCoVyplnitValec(const QString &Text)
{
    ZobrazitCoVyplnit(Text);
}
void TListValec::SkrytCoVyplnitValec()
{
    SkrytCoVyplnit();
}
void TListValec::imgValceDblClick()
{
    ZvetsitObrazek();
}

// The rows of D are tried in table order, then the one in .Posledni. On the hollow cylinder with d
// and t filled in, the row { D, Duty, 4, { d, t } } leads to VypocetPrumer with variant 4; R alone
// is used only when no row before it fits.
void TListValec::bbValecPrumerClick()
{
    Vypocitat(D);
}
// Unlike D, which takes its own radius last, d has r as its first row, so a filled r wins over
// every other set of inputs.
void TListValec::bbValecPrumerVnitrniClick()
{
    Vypocitat(d);
}
// Mirrors D: the other outer size, here D, comes last.
void TListValec::bbValecPolomerClick()
{
    Vypocitat(R);
}
// Mirrors d: the inner diameter is the first choice. There are rows for the hollow cylinder only.
void TListValec::bbValecPolomerVnitrniClick()
{
    Vypocitat(r);
}
// The height has no single-input formula. With D, V and Sp all filled in on the solid cylinder,
// variant 1 from D and V stands ahead of variant 2 from D and Sp.
void TListValec::bbValecVyskaClick()
{
    Vypocitat(h);
}
// Needs both diameters or both radii: D = 10 and d = 6 give t = 2, as do R = 5 and r = 3. A mixed
// pair such as D and r has no row.
void TListValec::bbValecTloustkaClick()
{
    Vypocitat(t);
}
void TListValec::bbValecObsahPlasteClick()
{
    Vypocitat(Sp);
}
// Every row of V starts from lengths alone; neither Sp nor S serves as an input.
void TListValec::bbValecObjemClick()
{
    Vypocitat(V);
}
// No row takes t. With D = 10, t = 2 and h known, d = 6 has to be obtained first, by its own
// button, before variant 3 can use D, d and h.
void TListValec::bbValecObsahPovrchuClick()
{
    Vypocitat(S);
}

// Hovering only shows the sets of inputs listed in .Napovedy and calculates nothing. For the solid
// cylinder these are R, or h with V, or h with Sp.
void TListValec::bbValecPrumerMouseMove()
{
    UkazatNapovedu(D);
}
// Here the hint follows the order in which a press tries the rows, since r leads both lists.
void TListValec::bbValecPrumerVnitrniMouseMove()
{
    UkazatNapovedu(d);
}
void TListValec::bbValecPolomerMouseMove()
{
    UkazatNapovedu(R);
}
void TListValec::bbValecPolomerVnitrniMouseMove()
{
    UkazatNapovedu(r);
}
void TListValec::bbValecVyskaMouseMove()
{
    UkazatNapovedu(h);
}
// The hint table has a row for t on the hollow cylinder only, matching .Povoleni.
void TListValec::bbValecTloustkaMouseMove()
{
    UkazatNapovedu(t);
}
void TListValec::bbValecObsahPlasteMouseMove()
{
    UkazatNapovedu(Sp);
}
void TListValec::bbValecObjemMouseMove()
{
    UkazatNapovedu(V);
}
// The sets shown are those of .Poradi, so the hint never offers t as an input for S.
void TListValec::bbValecObsahPovrchuMouseMove()
{
    UkazatNapovedu(S);
}
