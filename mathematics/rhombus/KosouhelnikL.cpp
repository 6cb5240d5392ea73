// The rhombus and rhomboid sheet: its rows, priority lists and hints as tables, and its named
// handlers.
#include "mathematics/rhombus/KosouhelnikL.h"

#include "frame/RegistrListu.h"

// Describes one sheet as data and leaves the work to its base class: Popis() gathers rows, model
// bindings, priorities, hints and limits, and the constructor hands them over with the shared
// model and page object. Propojit ties the controls to named handlers, which pass on to base
// methods, naming a quantity where one is needed. That quantity is the key joining the tables; the
// variant number joins a line of Poradi or Posledni to a formula of the model and to a marking
// line of the page. The sheet's name must be the same here, in the constructor and in the page's
// lookup.
PELVANT_LIST(TListKosouhelnik, TOblast::Matematika, 4, "tsKosouhelnik");

namespace {

using V = TVelicinaKosouh;
using J = TJednotkaPole;
using M = Kosouhelnik::TKosouhelnik;
using P = Matematika::TKosouhelnik;
using L = TListKosouhelnik;
using obrazec::Metoda;
using namespace kosouhelnik;

// Row colours for .Radky. The rows of O and S name none and so get the default of their row type.
const QColor Namornicka(0x00, 0x00, 0x80), Modrozelena(0x00, 0x80, 0x80), Kastanova(0x80, 0x00, 0x00),
    Zelena(0x00, 0x80, 0x00), Fialova(0x80, 0x00, 0x80);

// Builds the description on the first call and returns the same object afterwards, so the
// reference stays valid to the end of the program. Designated initializers have to keep the order
// in which the struct declares its fields. The lists of titles, pictures and Neexistuje texts go
// by position, rhombus first and rhomboid second, as TKosoTyp numbers them (0 and 1); reordering
// one list alone would give a shape the other's name or picture.
const obrazec::TPopisObrazce<V, M, P> &Popis()
{
    // A line of .Poradi holds the result, the shape, the variant and that variant's inputs. The
    // numbers name formulas and are no running order; within one result a number stands for one
    // set of inputs, so h from { a, S } is 41 in the rhombus and 5 in the rhomboid. A new or
    // renumbered line also needs the model's method, Znaceni() and Podminky() changed. The
    // .Existence lines for the rhombus compare strictly, as the limit is a flat figure: with a =
    // 10, p = 19 passes and p = 20 fails.
    static const obrazec::TPopisObrazce<V, M, P> popis {
        .Akce = "aKosouhelnik",
        .Kod = "C05",
        .Kontext = 1408,
        .Zkratka = "Kosouh",
        .Hlaseni = "lblHlaseniKosouhelnik",
        .Obrazek = "imgKosouhelniky",
        .Obrazky = { QStringLiteral("kosoctverec"), QStringLiteral("kosodelnik") },
        .Ikona = "imgKosouhelnik",
        .IkonaSoubor = ":/mathematics/rhombus/art/kosouhelnik.svg",
        .Volba = "rgpKosouhelnik",
        .TitulekVolby = "Typ kosoúhelníku",
        .Typy = { QStringLiteral("Kosočtverec"), QStringLiteral("Kosodélník") },
        // Sides navy, the height teal, the diagonals maroon, the radius green, the angles
        // purple, perimeter and area plain. The angles take any value.
        .Radky = {
            { a, { "bbKosouhStrA", "Strana (a)", "jvceKosouhStrA", "sbKosouhStrA", "mm", J::Milimetr },
                Namornicka },
            { b, { "bbKosouhStrB", "Strana (b)", "jvceKosouhStrB", "sbKosouhStrB", "mm", J::Milimetr },
                Namornicka },
            { h, { "bbKosouhVyska", "Výška (h)", "jvceKosouhVyska", "sbKosouhVyska", "mm", J::Milimetr },
                Modrozelena },
            { p,
                { "bbKosouhUhloprickaP", "Úhlopříčka (p)", "jvceKosouhUhloprickaP", "sbKosouhUhloprickaP",
                    "mm", J::Milimetr },
                Kastanova },
            { q,
                { "bbKosouhUhloprickaQ", "Úhlopříčka (q)", "jvceKosouhUhloprickaQ", "sbKosouhUhloprickaQ",
                    "mm", J::Milimetr },
                Kastanova },
            { r,
                { "bbKosouhPolomRm", "Poloměr (r)", "jvceKosouhPolomRm", "sbKosouhPolomRm", "mm",
                    J::Milimetr },
                Zelena },
            { al, { "bbKosouhUhelA", "Úhel (α)", "jvceKosouhUhelA", "sbKosouhUhelA", "°", J::Stupen },
                Fialova },
            { be, { "bbKosouhUhelB", "Úhel (β)", "jvceKosouhUhelB", "sbKosouhUhelB", "°", J::Stupen },
                Fialova },
            { O, { "bbKosouhObvod", "Obvod", "jvceKosouhObvod", "sbKosouhObvod", "mm", J::Milimetr } },
            { S,
                { "bbKosouhObsah", "Obsah", "jvceKosouhObsah", "sbKosouhObsah", "mm²",
                    J::MilimetrCtverecny } },
        },
        .Vazby = {
            { a, &M::StranaA, Metoda(&M::VypocetStranaA), &P::ObarveniStranaA, &P::VypoctyStranaA },
            { b, &M::StranaB, Metoda(&M::VypocetStranaB), &P::ObarveniStranaB, &P::VypoctyStranaB },
            { h, &M::Vyska, Metoda(&M::VypocetVyska), &P::ObarveniVyska, &P::VypoctyVyska },
            { p, &M::UhloprickaP, Metoda(&M::VypocetUhloprickaP), &P::ObarveniUhloprickaP,
                &P::VypoctyUhloprickaP },
            { q, &M::UhloprickaQ, Metoda(&M::VypocetUhloprickaQ), &P::ObarveniUhloprickaQ,
                &P::VypoctyUhloprickaQ },
            { r, &M::PolomerV, Metoda(&M::VypocetPolomerV), &P::ObarveniPolomerV, &P::VypoctyPolomerV },
            { al, &M::UhelA, Metoda(&M::VypocetUhelA), &P::ObarveniUhelA, &P::VypoctyUhelA },
            { be, &M::UhelB, Metoda(&M::VypocetUhelB), &P::ObarveniUhelB, &P::VypoctyUhelB },
            { O, &M::Obvod, Metoda(&M::VypocetObvod), &P::ObarveniObvod, &P::VypoctyObvod },
            { S, &M::Obsah, Metoda(&M::VypocetObsah), &P::ObarveniObsah, &P::VypoctyObsah },
        },
        // Each button's list for the rhombus, then for the rhomboid.
        .Poradi = {
            { a, Kosoctverec, 1, { h, al } },
            { a, Kosoctverec, 2, { h, be } },
            { a, Kosoctverec, 3, { p, al } },
            { a, Kosoctverec, 4, { q, be } },
            { a, Kosoctverec, 5, { q, al } },
            { a, Kosoctverec, 6, { p, be } },
            { a, Kosoctverec, 7, { r, al } },
            { a, Kosoctverec, 8, { r, be } },
            { a, Kosoctverec, 9, { al, S } },
            { a, Kosoctverec, 10, { be, S } },
            { a, Kosoctverec, 11, { O } },
            { a, Kosoctverec, 16, { b } },
            { a, Kosodelnik, 12, { b, O } },
            { a, Kosodelnik, 13, { b, al, S } },
            { a, Kosodelnik, 14, { b, be, S } },

            { b, Kosoctverec, 2, { h, be } },
            { b, Kosoctverec, 3, { p, al } },
            { b, Kosoctverec, 4, { q, be } },
            { b, Kosoctverec, 5, { q, al } },
            { b, Kosoctverec, 6, { p, be } },
            { b, Kosoctverec, 7, { r, al } },
            { b, Kosoctverec, 8, { r, be } },
            { b, Kosoctverec, 9, { al, S } },
            { b, Kosoctverec, 10, { be, S } },
            { b, Kosoctverec, 11, { O } },
            { b, Kosoctverec, 16, { a } },
            { b, Kosodelnik, 12, { a, O } },
            { b, Kosodelnik, 13, { a, al, S } },
            { b, Kosodelnik, 14, { a, be, S } },

            { h, Kosoctverec, 1, { r } },
            { h, Kosoctverec, 21, { a, al } },
            { h, Kosoctverec, 22, { b, al } },
            { h, Kosoctverec, 41, { a, S } },
            { h, Kosoctverec, 42, { b, S } },
            { h, Kosodelnik, 3, { b, al } },
            { h, Kosodelnik, 5, { a, S } },

            { p, Kosoctverec, 11, { a, al } },
            { p, Kosoctverec, 12, { b, al } },
            { p, Kosoctverec, 2, { r, al } },
            { p, Kosoctverec, 3, { r, be } },
            { p, Kosoctverec, 4, { q, S } },
            { p, Kosoctverec, 61, { a, be } },
            { p, Kosoctverec, 62, { b, be } },
            { p, Kosodelnik, 5, { a, b, al } },
            { p, Kosodelnik, 7, { a, b, be } },

            { q, Kosoctverec, 11, { a, be } },
            { q, Kosoctverec, 12, { b, be } },
            { q, Kosoctverec, 2, { r, be } },
            { q, Kosoctverec, 3, { r, al } },
            { q, Kosoctverec, 4, { p, S } },
            { q, Kosoctverec, 61, { a, al } },
            { q, Kosoctverec, 62, { b, al } },
            { q, Kosodelnik, 5, { a, b, be } },
            { q, Kosodelnik, 7, { a, b, al } },

            { r, Kosoctverec, 1, { h } },
            { r, Kosoctverec, 2, { p, al } },
            { r, Kosoctverec, 3, { q, be } },
            { r, Kosoctverec, 4, { p, be } },
            { r, Kosoctverec, 5, { q, al } },
            { r, Kosoctverec, 61, { a, al } },
            { r, Kosoctverec, 62, { b, al } },
            { r, Kosoctverec, 71, { a, be } },
            { r, Kosoctverec, 72, { b, be } },

            { al, Kosoctverec, 21, { a, S } },
            { al, Kosoctverec, 22, { b, S } },
            { al, Kosoctverec, 31, { a, h } },
            { al, Kosoctverec, 4, { p, r } },
            { al, Kosoctverec, 5, { q, r } },
            { al, Kosoctverec, 61, { a, r } },
            { al, Kosoctverec, 62, { b, r } },
            { al, Kosoctverec, 71, { a, p } },
            { al, Kosoctverec, 72, { b, p } },
            { al, Kosoctverec, 81, { a, q } },
            { al, Kosoctverec, 82, { b, q } },
            { al, Kosodelnik, 9, { a, b, S } },
            { al, Kosodelnik, 10, { a, b, p } },
            { al, Kosodelnik, 11, { a, b, q } },

            { be, Kosoctverec, 21, { a, S } },
            { be, Kosoctverec, 22, { b, S } },
            { be, Kosoctverec, 31, { a, h } },
            { be, Kosoctverec, 4, { q, r } },
            { be, Kosoctverec, 5, { p, r } },
            { be, Kosoctverec, 61, { a, r } },
            { be, Kosoctverec, 62, { b, r } },
            { be, Kosoctverec, 71, { a, q } },
            { be, Kosoctverec, 72, { b, q } },
            { be, Kosoctverec, 81, { a, p } },
            { be, Kosoctverec, 82, { b, p } },
            { be, Kosodelnik, 9, { a, b, S } },
            { be, Kosodelnik, 10, { a, b, q } },
            { be, Kosodelnik, 11, { a, b, p } },

            { O, Kosoctverec, 11, { a } },
            { O, Kosoctverec, 12, { b } },
            { O, Kosodelnik, 2, { a, b } },

            { S, Kosoctverec, 11, { a, al } },
            { S, Kosoctverec, 12, { b, al } },
            { S, Kosoctverec, 21, { a, be } },
            { S, Kosoctverec, 22, { b, be } },
            { S, Kosoctverec, 32, { b, h } },
            { S, Kosoctverec, 4, { p, q } },
            { S, Kosodelnik, 5, { a, b, al } },
            { S, Kosodelnik, 6, { a, b, be } },
        },
        // Last, for either shape, while the field still reads 0; one line at most runs.
        .Posledni = {
            { a, Oba, 15, { h, S } },
            { b, Oba, 1, { h, al } },
            { al, Oba, 1, { be } },
            { al, Oba, 32, { b, h } },
            { be, Oba, 1, { al } },
            { be, Oba, 32, { b, h } },
            { S, Oba, 31, { a, h } },
        },
        // In an order of their own, not the priority lists': the rhombus's sides leave out the
        // other side, and the rhomboid's diagonals part their combinations by a bare slash.
        .Napovedy = {
            { a, Kosoctverec,
                { { h, al }, { h, be }, { p, al }, { q, be }, { q, al }, { p, be }, { r, al }, { r, be },
                    { al, S }, { be, S }, { O }, { h, S } } },
            { a, Kosodelnik, { { b, O }, { b, al, S }, { b, be, S }, { h, S } } },
            { b, Kosoctverec,
                { { h, al }, { h, be }, { p, al }, { q, be }, { q, al }, { p, be }, { r, al }, { r, be },
                    { al, S }, { be, S }, { O } } },
            { b, Kosodelnik, { { h, al }, { a, O }, { a, al, S }, { a, be, S } } },
            { h, Kosoctverec, { { r }, { a, al }, { b, al }, { a, S }, { b, S } } },
            { h, Kosodelnik, { { b, al }, { a, S } } },
            { p, Kosoctverec, { { a, al }, { b, al }, { a, be }, { b, be }, { r, al }, { r, be }, { q, S } } },
            { p, Kosodelnik, { { a, b, al }, { a, b, be } }, "/" },
            { q, Kosoctverec, { { a, al }, { b, al }, { a, be }, { b, be }, { r, be }, { r, al }, { p, S } } },
            { q, Kosodelnik, { { a, b, al }, { a, b, be } }, "/" },
            { r, Kosoctverec,
                { { h }, { p, al }, { q, be }, { p, be }, { q, al }, { a, al }, { b, al }, { a, be }, { b, be } } },
            { al, Kosoctverec,
                { { be }, { a, S }, { b, S }, { a, h }, { b, h }, { p, r }, { q, r }, { a, r }, { b, r },
                    { a, p }, { b, p }, { a, q }, { b, q } } },
            { al, Kosodelnik, { { be }, { b, h }, { a, b, S }, { a, b, p }, { a, b, q } } },
            { be, Kosoctverec,
                { { al }, { a, S }, { b, S }, { a, h }, { b, h }, { q, r }, { p, r }, { a, r }, { b, r },
                    { a, q }, { b, q }, { a, p }, { b, p } } },
            { be, Kosodelnik, { { al }, { b, h }, { a, b, S }, { a, b, q }, { a, b, p } } },
            { O, Kosoctverec, { { a }, { b } } },
            { O, Kosodelnik, { { a, b } } },
            { S, Kosoctverec, { { a, al }, { b, al }, { a, be }, { b, be }, { a, h }, { b, h }, { p, q } } },
            { S, Kosodelnik, { { a, h }, { a, b, al }, { a, b, be } } },
        },
        // r is the rhombus's alone: enabled, and reset by the change handler, only there.
        .Povoleni = { { r, Kosoctverec } },
        .NulovatJen = { { r, Kosoctverec } },
        .Neexistuje = { "rsNENIKOSOCTVEREC", "rsNENIKOSODELNIK" },
        // In the rhombus each diagonal is shorter than two sides and longer than the inscribed
        // diameter; in the rhomboid a diagonal closes a triangle with the sides, and a side is
        // shorter than half the perimeter.
        .Existence = {
            { Kosoctverec, { p, a }, [](const M &m) { return m.UhloprickaP < m.StranaA * 2; },
                "rsPODMUHLOPRICKADVESTRANY" },
            { Kosoctverec, { p, b }, [](const M &m) { return m.UhloprickaP < m.StranaB * 2; },
                "rsPODMUHLOPRICKADVESTRANY" },
            { Kosoctverec, { q, a }, [](const M &m) { return m.UhloprickaQ < m.StranaA * 2; },
                "rsPODMUHLOPRICKADVESTRANY" },
            { Kosoctverec, { q, b }, [](const M &m) { return m.UhloprickaQ < m.StranaB * 2; },
                "rsPODMUHLOPRICKADVESTRANY" },
            { Kosoctverec, { p, r }, [](const M &m) { return m.PolomerV * 2 < m.UhloprickaP; },
                "rsPODMVEPSANAUHLOPRICKA" },
            { Kosoctverec, { q, r }, [](const M &m) { return m.PolomerV * 2 < m.UhloprickaQ; },
                "rsPODMVEPSANAUHLOPRICKA" },
            { Kosodelnik, { p, a, b }, [](const M &m) { return obrazec::UzaviraTrojuhelnik(m.UhloprickaP, m.StranaA, m.StranaB); },
                "rsPODMUHLOPRICKATROJUHELNIK" },
            { Kosodelnik, { q, a, b }, [](const M &m) { return obrazec::UzaviraTrojuhelnik(m.UhloprickaQ, m.StranaA, m.StranaB); },
                "rsPODMUHLOPRICKATROJUHELNIK" },
            { Kosodelnik, { O, a }, [](const M &m) { return m.Obvod > m.StranaA * 2; }, "rsPODMOBVODSTRANA" },
            { Kosodelnik, { O, b }, [](const M &m) { return m.Obvod > m.StranaB * 2; }, "rsPODMOBVODSTRANA" },
        },
        .Uhly = { { al, 180 }, { be, 180 } },
        // What a right angle reaches: the height at most the slanted side b; in the rhombus the
        // height and the inscribed diameter at most a side and the area at most a side squared,
        // in the rhomboid the area at most the product of the sides.
        .Shoda = {
            { Oba, { h, b }, [](const M &m) { return obrazec::Presah(m.Vyska, m.StranaB); }, "rsPODMVYSKASTRANA" },
            { Kosoctverec, { h, a }, [](const M &m) { return obrazec::Presah(m.Vyska, m.StranaA); }, "rsPODMVYSKASTRANA" },
            { Kosoctverec, { r, a }, [](const M &m) { return obrazec::Presah(m.PolomerV * 2, m.StranaA); },
                "rsPODMVEPSANASTRANA" },
            { Kosoctverec, { r, b }, [](const M &m) { return obrazec::Presah(m.PolomerV * 2, m.StranaB); },
                "rsPODMVEPSANASTRANA" },
            { Kosoctverec, { S, a }, [](const M &m) { return obrazec::Presah(m.Obsah, m.StranaA * m.StranaA); },
                "rsPODMOBSAHSTRANA" },
            { Kosoctverec, { S, b }, [](const M &m) { return obrazec::Presah(m.Obsah, m.StranaB * m.StranaB); },
                "rsPODMOBSAHSTRANA" },
            { Kosodelnik, { S, a, b }, [](const M &m) { return obrazec::Presah(m.Obsah, m.StranaA * m.StranaB); },
                "rsPODMOBSAHSTRANY" },
        },
    };
    return popis;
}

} // namespace

// The base constructor has finished with the description before the body calls its accessors. The
// page object gets no pointer to this sheet here; its methods find the sheet by name.
TListKosouhelnik::TListKosouhelnik()
    : TZakladKosouhelniku(
        "tsKosouhelnik", "Kosoúhelník", Popis(), Kosouhelnik::Model, Matematika::StrankaKosouhelnik)
{
    // These members take what the base's accessors return. The class gives them no initial value,
    // so nothing may read them earlier.
    rgpKosouhelnik = Volba();
    imgKosouhelniky = Obrazek();
    lblKosouhVyplnit = Vyplnit();
    lblHlaseniKosouhelnik = Hlaseni();
    imgKosouhelnik = Ikona();
    // The handlers are pointers to members of this class, and the private ones can be named
    // because the constructor belongs to it. A button's quantity stands twice, as the key here and
    // as the argument inside its two handlers; the two must agree, or the button would compute or
    // explain another field. Opusteni has no handler on this sheet.
    Propojit<L>({
        .Otevreni = &L::aKosouhelnikExecute,
        .Zmena = &L::KosouhelnikChange,
        .Prevzeti = &L::PrevzitHodnotyKosouh,
        .Volba = &L::rgpKosouhelnikClick,
        .Obrazek = &L::imgKosouhelnikyDblClick,
        .Zobrazeni = &L::ZobrazitCoVyplnitKosouh,
        .Skryti = &L::SkrytCoVyplnitKosouh,
        .Opusteni = nullptr,
        .Tlacitka = {
            { 0, a, &L::bbKosouhStrAClick, &L::bbKosouhStrAMouseMove },
            { 0, b, &L::bbKosouhStrBClick, &L::bbKosouhStrBMouseMove },
            { 0, h, &L::bbKosouhVyskaClick, &L::bbKosouhVyskaMouseMove },
            { 0, p, &L::bbKosouhUhloprickaPClick, &L::bbKosouhUhloprickaPMouseMove },
            { 0, q, &L::bbKosouhUhloprickaQClick, &L::bbKosouhUhloprickaQMouseMove },
            { 0, r, &L::bbKosouhPolomRmClick, &L::bbKosouhPolomRmMouseMove },
            { 0, al, &L::bbKosouhUhelAClick, &L::bbKosouhUhelAMouseMove },
            { 0, be, &L::bbKosouhUhelBClick, &L::bbKosouhUhelBMouseMove },
            { 0, O, &L::bbKosouhObvodClick, &L::bbKosouhObvodMouseMove },
            { 0, S, &L::bbKosouhObsahClick, &L::bbKosouhObsahMouseMove },
        },
    });
}

void TListKosouhelnik::aKosouhelnikExecute(QObject *)
{
    Otevrit();
}
// The shape decides which table lines apply, so the same filled fields can give different results:
// h with α yields side a in the rhombus, but not in the rhomboid.
void TListKosouhelnik::rgpKosouhelnikClick()
{
    ZmenaTypu();
}
// One handler serves the whole sheet, since a single new value can open formulas for several
// buttons: O filled in the rhombus makes both sides computable.
void TListKosouhelnik::KosouhelnikChange()
{
    Zmena();
}
// The model's methods and the lambdas of .Existence and .Shoda see only the model, so the fields
// have to be taken over before either runs, or they would work with earlier values.
void TListKosouhelnik::PrevzitHodnotyKosouh()
{
    Prevzit();
}
void TListKosouhelnik::ZobrazitCoVyplnitKosouh(const QString &Text)
{
    ZobrazitCoVyplnit(Text);
}
void TListKosouhelnik::SkrytCoVyplnitKosouh()
{
    SkrytCoVyplnit();
}
void TListKosouhelnik::imgKosouhelnikyDblClick()
{
    ZvetsitObrazek();
}

// The height stands on side a, so the area over the height gives a in both shapes: S = 50 and h =
// 5 give 10. With h and an angle a follows only in the rhombus, where it equals b.
void TListKosouhelnik::bbKosouhStrAClick()
{
    Vypocitat(a);
}
// Side b slants between the two sides a, so h = b · sin α holds in both shapes: h = 5 and α = 30
// give b = 10. That pair therefore stands under .Posledni for either shape, and the list of b in
// .Poradi has no variant 1.
void TListKosouhelnik::bbKosouhStrBClick()
{
    Vypocitat(b);
}
// In the rhombus the height equals the inscribed diameter, so r = 5 alone gives h = 10. The
// rhomboid needs b with α, or a with the area.
void TListKosouhelnik::bbKosouhVyskaClick()
{
    Vypocitat(h);
}
// In the rhombus p halves α, so one side and one angle suffice: a = 10 and α = 60 give 2 · 10 ·
// cos 30, about 17.32. The rhomboid needs both sides: a = 5, b = 3 and α = 60 give the root of 25
// + 9 + 15, which is 7.
void TListKosouhelnik::bbKosouhUhloprickaPClick()
{
    Vypocitat(p);
}
// The lines of q repeat those of p number for number, with the angles and the diagonals exchanged:
// variant 11 takes α for p and β for q. Change both lists together.
void TListKosouhelnik::bbKosouhUhloprickaQClick()
{
    Vypocitat(q);
}
// A parallelogram with unequal sides has no inscribed circle, so the lines of r are for the
// rhombus only. Variant 1 needs just the height, of which r is half.
void TListKosouhelnik::bbKosouhPolomRmClick()
{
    Vypocitat(r);
}
// The other angle stands under .Posledni, for both shapes: β = 120 gives α = 60. So does b with h,
// which fix the sine of α in either shape; a with h serves the rhombus alone, where a equals b.
void TListKosouhelnik::bbKosouhUhelAClick()
{
    Vypocitat(al);
}
// Mirrors the lines of α with the diagonals exchanged: variant 71 takes q here and p there, 81 the
// other way round. Lines without a diagonal have the same inputs for both angles, apart from
// variant 1.
void TListKosouhelnik::bbKosouhUhelBClick()
{
    Vypocitat(be);
}
void TListKosouhelnik::bbKosouhObvodClick()
{
    Vypocitat(O);
}
// Side a times the height holds in both shapes, so variant 31 stands under .Posledni: 10 · 5 = 50.
// The rhombus may also use b with h, or half the product of the diagonals: p = 12 and q = 16 give
// 96.
void TListKosouhelnik::bbKosouhObsahClick()
{
    Vypocitat(S);
}

// In .Napovedy an inner pair of braces is one combination of inputs and the outer list holds the
// alternatives, so { b, O } means both fields together.
void TListKosouhelnik::bbKosouhStrAMouseMove()
{
    UkazatNapovedu(a);
}
void TListKosouhelnik::bbKosouhStrBMouseMove()
{
    UkazatNapovedu(b);
}
void TListKosouhelnik::bbKosouhVyskaMouseMove()
{
    UkazatNapovedu(h);
}
void TListKosouhelnik::bbKosouhUhloprickaPMouseMove()
{
    UkazatNapovedu(p);
}
void TListKosouhelnik::bbKosouhUhloprickaQMouseMove()
{
    UkazatNapovedu(q);
}
// .Napovedy has a line of r for the rhombus only; the rhomboid's row is disabled by .Povoleni.
void TListKosouhelnik::bbKosouhPolomRmMouseMove()
{
    UkazatNapovedu(r);
}
void TListKosouhelnik::bbKosouhUhelAMouseMove()
{
    UkazatNapovedu(al);
}
void TListKosouhelnik::bbKosouhUhelBMouseMove()
{
    UkazatNapovedu(be);
}
// The shapes differ here by their braces: { { a }, { b } } offers either side, { { a, b } } asks
// for both.
void TListKosouhelnik::bbKosouhObvodMouseMove()
{
    UkazatNapovedu(O);
}
// The diagonals are offered for the rhombus only: in the rhomboid they do not meet at a right
// angle, so half their product is not the area.
void TListKosouhelnik::bbKosouhObsahMouseMove()
{
    UkazatNapovedu(S);
}
