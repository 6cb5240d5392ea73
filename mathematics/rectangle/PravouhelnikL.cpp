// The square and rectangle sheet: its rows, priority lists and hints as tables, and its named
// handlers.
#include "mathematics/rectangle/PravouhelnikL.h"

#include "frame/RegistrListu.h"

// The name given here is the one the constructor below passes to its base.
PELVANT_LIST(TListPravouhelnik, TOblast::Matematika, 3, "tsPravouhelnik");

namespace {

using V = TVelicinaPravouh;
using J = TJednotkaPole;
using M = Pravouhelnik::TPravouhelnik;
using P = Matematika::TPravouhelnik;
using L = TListPravouhelnik;
using obrazec::Metoda;
using namespace pravouhelnik;

// The table in Popis reads these colours, so its first call has to come after the globals of this
// file are initialised.
const QColor Namornicka(0x00, 0x00, 0x80), Kastanova(0x80, 0x00, 0x00), Zelena(0x00, 0x80, 0x00);

// Describes the sheet as data. Vazby ties each quantity to its model field, its formula method and
// two methods of the page object; Poradi lists the variant numbers for that formula method with
// the inputs they need. A number and its inputs must agree with the switch in the model: { a,
// Obdelnik, 7, { b, u } } stands for the case that reads the other side and the diagonal. The
// compiler can't check this. The position in the list sets the priority, not the number, which is
// why u has 11 and 12 before 2 and 3.
const obrazec::TPopisObrazce<V, M, P> &Popis()
{
    // The designated initialisers must keep the order in which the members are declared. Obrazky,
    // Typy and Neexistuje hold the square first and the rectangle second, matching prtCtverec = 0
    // and prtObdelnik = 1, so a new shape has to be added at the same position in each. The
    // Existence conditions are strict: u = 5 with a = 5 fails, because the other side would be
    // √(25 - 25) = 0, and u = 5 with a = 6 fails where the formula would give NaN.
    static const obrazec::TPopisObrazce<V, M, P> popis {
        .Akce = "aPravouhelnik",
        .Kod = "C04",
        .Kontext = 1406,
        .Zkratka = "Pravouh",
        .Hlaseni = "lblHlaseniPravouhelnik",
        .Obrazek = "imgPravouhelniky",
        .Obrazky = { QStringLiteral("ctverec"), QStringLiteral("obdelnik") },
        .Ikona = "imgPravouhelnik",
        .IkonaSoubor = ":/mathematics/rectangle/art/pravouhelnik.svg",
        .Volba = "rgpPravouhelnik",
        .TitulekVolby = "Typ pravoúhelníku",
        .Typy = { QStringLiteral("Čtverec"), QStringLiteral("Obdélník") },
        // Sides navy, the diagonal maroon, the radii green, perimeter and area plain.
        .Radky = {
            { a, { "bbPravouhStrA", "Strana (a)", "jvcePravouhStrA", "sbPravouhStrA", "mm", J::Milimetr },
                Namornicka },
            { b, { "bbPravouhStrB", "Strana (b)", "jvcePravouhStrB", "sbPravouhStrB", "mm", J::Milimetr },
                Namornicka },
            { u,
                { "bbPravouhUhlopricka", "Úhlopříčka (u)", "jvcePravouhUhlopricka", "sbPravouhUhlopricka",
                    "mm", J::Milimetr },
                Kastanova },
            { R,
                { "bbPravouhPolomRv", "Poloměr (R)", "jvcePravouhPolomRv", "sbPravouhPolomRv", "mm",
                    J::Milimetr },
                Zelena },
            { r,
                { "bbPravouhPolomRm", "Poloměr (r)", "jvcePravouhPolomRm", "sbPravouhPolomRm", "mm",
                    J::Milimetr },
                Zelena },
            { O, { "bbPravouhObvod", "Obvod", "jvcePravouhObvod", "sbPravouhObvod", "mm", J::Milimetr } },
            { S,
                { "bbPravouhObsah", "Obsah", "jvcePravouhObsah", "sbPravouhObsah", "mm²",
                    J::MilimetrCtverecny } },
        },
        .Vazby = {
            { a, &M::StranaA, Metoda(&M::VypocetStranaA), &P::ObarveniStranaA, &P::VypoctyStranaA },
            { b, &M::StranaB, Metoda(&M::VypocetStranaB), &P::ObarveniStranaB, &P::VypoctyStranaB },
            { u, &M::Uhlopricka, Metoda(&M::VypocetUhlopricka), &P::ObarveniUhlopricka, &P::VypoctyUhlopricka },
            { R, &M::PolomerO, Metoda(&M::VypocetPolomerO), &P::ObarveniPolomerO, &P::VypoctyPolomerO },
            { r, &M::PolomerV, Metoda(&M::VypocetPolomerV), &P::ObarveniPolomerV, &P::VypoctyPolomerV },
            { O, &M::Obvod, Metoda(&M::VypocetObvod), &P::ObarveniObvod, &P::VypoctyObvod },
            { S, &M::Obsah, Metoda(&M::VypocetObsah), &P::ObarveniObsah, &P::VypoctyObsah },
        },
        // Each button's list for the square, then for the rectangle.
        .Poradi = {
            { a, Ctverec, 1, { b } },
            { a, Ctverec, 2, { u } },
            { a, Ctverec, 3, { R } },
            { a, Ctverec, 4, { r } },
            { a, Ctverec, 5, { O } },
            { a, Ctverec, 6, { S } },
            { a, Obdelnik, 7, { b, u } },
            { a, Obdelnik, 8, { b, R } },
            { a, Obdelnik, 9, { b, O } },
            { a, Obdelnik, 10, { b, S } },

            { b, Ctverec, 1, { a } },
            { b, Ctverec, 2, { u } },
            { b, Ctverec, 3, { R } },
            { b, Ctverec, 4, { r } },
            { b, Ctverec, 5, { O } },
            { b, Ctverec, 6, { S } },
            { b, Obdelnik, 7, { a, u } },
            { b, Obdelnik, 8, { a, R } },
            { b, Obdelnik, 9, { a, O } },
            { b, Obdelnik, 10, { a, S } },

            { u, Ctverec, 11, { a } },
            { u, Ctverec, 12, { b } },
            { u, Ctverec, 2, { r } },
            { u, Ctverec, 3, { S } },
            { u, Obdelnik, 5, { a, b } },

            { R, Ctverec, 11, { a } },
            { R, Ctverec, 12, { b } },
            { R, Obdelnik, 3, { a, b } },

            { r, Ctverec, 11, { a } },
            { r, Ctverec, 12, { b } },
            { r, Ctverec, 2, { u } },

            { O, Ctverec, 11, { a } },
            { O, Ctverec, 12, { b } },
            { O, Obdelnik, 2, { a, b } },

            { S, Ctverec, 11, { a } },
            { S, Ctverec, 12, { b } },
            { S, Ctverec, 2, { u } },
            { S, Obdelnik, 3, { a, b } },
        },
        // Last, for both shapes, while the field still reads 0.
        .Posledni = {
            { u, Oba, 4, { R } },
            { R, Oba, 2, { u } },
        },
        .Napovedy = {
            { a, Ctverec, { { b }, { u }, { R }, { r }, { O }, { S } } },
            { a, Obdelnik, { { b, u }, { b, R }, { b, O }, { b, S } } },
            { b, Ctverec, { { a }, { u }, { R }, { r }, { O }, { S } } },
            { b, Obdelnik, { { a, u }, { a, R }, { a, O }, { a, S } } },
            { u, Ctverec, { { a }, { b }, { R }, { r }, { S } } },
            { u, Obdelnik, { { a, b }, { R } } },
            { R, Ctverec, { { a }, { b }, { u } } },
            { R, Obdelnik, { { a, b }, { u } } },
            { r, Ctverec, { { a }, { b }, { u } } },
            { O, Ctverec, { { a }, { b } } },
            { O, Obdelnik, { { a, b } } },
            { S, Ctverec, { { a }, { b }, { u } } },
            { S, Obdelnik, { { a, b } } },
        },
        // r is the square's alone: enabled, and reset by the change handler, only there.
        .Povoleni = { { r, Ctverec } },
        .NulovatJen = { { r, Ctverec } },
        .Neexistuje = { "rsNENICTVEREC", "rsNENIOBDELNIK" },
        // A square is any one value above zero; a rectangle's side is shorter than its diagonal
        // (the circumscribed diameter) and than half its perimeter.
        .Existence = {
            { Obdelnik, { u, a }, [](const M &m) { return m.Uhlopricka > m.StranaA; }, "rsPODMUHLOPRICKASTRANA" },
            { Obdelnik, { u, b }, [](const M &m) { return m.Uhlopricka > m.StranaB; }, "rsPODMUHLOPRICKASTRANA" },
            { Obdelnik, { R, a }, [](const M &m) { return m.PolomerO * 2 > m.StranaA; }, "rsPODMOPSANASTRANA" },
            { Obdelnik, { R, b }, [](const M &m) { return m.PolomerO * 2 > m.StranaB; }, "rsPODMOPSANASTRANA" },
            { Obdelnik, { O, a }, [](const M &m) { return m.Obvod > m.StranaA * 2; }, "rsPODMOBVODSTRANA" },
            { Obdelnik, { O, b }, [](const M &m) { return m.Obvod > m.StranaB * 2; }, "rsPODMOBVODSTRANA" },
        },
    };
    // The table is a local static, built at the first call and kept until the program ends, so the
    // reference stays valid for as long as a sheet may use it.
    return popis;
}

} // namespace

// The base gets the table, the shared model and the page object, and is constructed before the
// body runs. The body can therefore ask it for its controls and then connect the handlers.
TListPravouhelnik::TListPravouhelnik()
    : TZakladPravouhelniku(
        "tsPravouhelnik", "Pravoúhelník", Popis(), Pravouhelnik::Model, Matematika::StrankaPravouhelnik)
{
    // These members are further names for controls obtained from the base; nothing is created
    // here.
    rgpPravouhelnik = Volba();
    imgPravouhelniky = Obrazek();
    lblPravouhVyplnit = Vyplnit();
    lblHlaseniPravouhelnik = Hlaseni();
    imgPravouhelnik = Ikona();
    // Gives the base this class's handlers as member pointers, so an event passes through a named
    // method here and returns to a base method. In Tlacitka the quantity stands beside its two
    // handlers, and each handler names the quantity again in its own body; the two must agree, or
    // a button would calculate another field than its row shows.
    Propojit<L>({
        .Otevreni = &L::aPravouhelnikExecute,
        .Zmena = &L::PravouhelnikChange,
        .Prevzeti = &L::PrevzitHodnotyPravouh,
        .Volba = &L::rgpPravouhelnikClick,
        .Obrazek = &L::imgPravouhelnikyDblClick,
        .Zobrazeni = &L::ZobrazitCoVyplnitPravouh,
        .Skryti = &L::SkrytCoVyplnitPravouh,
        .Opusteni = &L::tsPravouhelnikHide,
        .Tlacitka = {
            { 0, a, &L::bbPravouhStrAClick, &L::bbPravouhStrAMouseMove },
            { 0, b, &L::bbPravouhStrBClick, &L::bbPravouhStrBMouseMove },
            { 0, u, &L::bbPravouhUhloprickaClick, &L::bbPravouhUhloprickaMouseMove },
            { 0, R, &L::bbPravouhPolomRvClick, &L::bbPravouhPolomRvMouseMove },
            { 0, r, &L::bbPravouhPolomRmClick, &L::bbPravouhPolomRmMouseMove },
            { 0, O, &L::bbPravouhObvodClick, &L::bbPravouhObvodMouseMove },
            { 0, S, &L::bbPravouhObsahClick, &L::bbPravouhObsahMouseMove },
        },
    });
}

// The sender is ignored, since the opening doesn't depend on what triggered it.
void TListPravouhelnik::aPravouhelnikExecute(QObject *)
{
    Otevrit();
}
// What changes with the shape comes from the table: Povoleni names r for the square, so r needs no
// special case here.
void TListPravouhelnik::rgpPravouhelnikClick()
{
    ZmenaTypu();
}
// One handler serves every field. The exception for r on the rectangle comes from the NulovatJen
// entry in the table.
void TListPravouhelnik::PravouhelnikChange()
{
    Zmena();
}
// The formulas read the model and not the edit fields, so this transfer has to precede a
// calculation.
void TListPravouhelnik::PrevzitHodnotyPravouh()
{
    Prevzit();
}
// Counterpart of SkrytCoVyplnitPravouh: one shows the hint text, the other removes it.
void TListPravouhelnik::ZobrazitCoVyplnitPravouh(const QString &Text)
{
    ZobrazitCoVyplnit(Text);
}
void TListPravouhelnik::SkrytCoVyplnitPravouh()
{
    SkrytCoVyplnit();
}
// Enlarges the picture; tsPravouhelnikHide is the matching close.
void TListPravouhelnik::imgPravouhelnikyDblClick()
{
    ZvetsitObrazek();
}
void TListPravouhelnik::tsPravouhelnikHide()
{
    ZavritObrazek();
}

// The click handlers pass just the quantity; shape, inputs and variant follow from the table. For
// a square with only u = 10 filled, the fitting entry is { a, Ctverec, 2, { u } }, and variant 2
// gives 10 / √2 = 7.07.
void TListPravouhelnik::bbPravouhStrAClick()
{
    Vypocitat(a);
}
// For a rectangle with a = 3 and u = 5, entry 7 fits and gives b = 4.
void TListPravouhelnik::bbPravouhStrBClick()
{
    Vypocitat(b);
}
// R serves as an input through the Posledni entry, behind the lists in Poradi: R = 2.5 gives u = 5
// for either shape.
void TListPravouhelnik::bbPravouhUhloprickaClick()
{
    Vypocitat(u);
}
// Mind the names: the controls ending in PolomRv belong to R, the model's PolomerO, and not to
// PolomerV.
void TListPravouhelnik::bbPravouhPolomRvClick()
{
    Vypocitat(R);
}
// The controls ending in PolomRm belong to r, the model's PolomerV. The table has no rectangle
// entry for it, and the model refuses that shape as well.
void TListPravouhelnik::bbPravouhPolomRmClick()
{
    Vypocitat(r);
}
// A rectangle needs both sides here. With a and u filled, b has to be calculated first: 3 and 5
// give 4, then the perimeter is 14.
void TListPravouhelnik::bbPravouhObvodClick()
{
    Vypocitat(O);
}
// The diagonal alone is enough for a square, u = 10 giving 50, but not for a rectangle, whose one
// entry asks for a and b.
void TListPravouhelnik::bbPravouhObsahClick()
{
    Vypocitat(S);
}

// The hover handlers show the input sets from Napovedy, which is a list separate from Poradi and
// Posledni. A variant added to those needs its set added there too, or the hint won't mention it.
void TListPravouhelnik::bbPravouhStrAMouseMove()
{
    UkazatNapovedu(a);
}
void TListPravouhelnik::bbPravouhStrBMouseMove()
{
    UkazatNapovedu(b);
}
// R appears in this hint for both shapes although its formula stands in Posledni.
void TListPravouhelnik::bbPravouhUhloprickaMouseMove()
{
    UkazatNapovedu(u);
}
void TListPravouhelnik::bbPravouhPolomRvMouseMove()
{
    UkazatNapovedu(R);
}
// Napovedy has a set for r under the square only.
void TListPravouhelnik::bbPravouhPolomRmMouseMove()
{
    UkazatNapovedu(r);
}
void TListPravouhelnik::bbPravouhObvodMouseMove()
{
    UkazatNapovedu(O);
}
void TListPravouhelnik::bbPravouhObsahMouseMove()
{
    UkazatNapovedu(S);
}
