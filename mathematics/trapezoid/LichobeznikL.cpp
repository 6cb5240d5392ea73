// The trapezoid sheet: its rows, priority lists and hints as tables, and its named handlers.
#include "mathematics/trapezoid/LichobeznikL.h"

#include "frame/RegistrListu.h"

#include <cmath>

// The sheet name is the same string the constructor passes to its base, so a rename has to change
// both.
PELVANT_LIST(TListLichobeznik, TOblast::Matematika, 5, "tsLichobeznik");

namespace {

using V = TVelicinaLicho;
using J = TJednotkaPole;
using M = Lichobeznik::TLichobeznik;
using P = Matematika::TLichobeznik;
using L = TListLichobeznik;
using obrazec::Metoda;
using namespace lichobeznik;

// Given as red, green and blue, each either 0 or 128. Quantities of one kind share a colour, so a
// change here recolours the whole group of rows.
const QColor Namornicka(0x00, 0x00, 0x80), Olivova(0x80, 0x80, 0x00), Modrozelena(0x00, 0x80, 0x80);
const QColor Kastanova(0x80, 0x00, 0x00), Nachova(0x80, 0x00, 0x80);

// Describes the whole sheet as data keyed by quantity. A new quantity needs a row in Radky, Vazby,
// Poradi and Napovedy, and an entry among the constructor's buttons. The variant numbers in Poradi
// are the case numbers of the model's Vypocet methods, so both sides must be renumbered together;
// a number the model lacks makes its method return false and write nothing. Napovedy repeats the
// input sets of Poradi in the same order, and nothing in the code ties the two, so a changed set
// has to be edited twice.
const obrazec::TPopisObrazce<V, M, P> &Popis()
{
    // Built on the first call and kept, so the reference outlives the sheet. Order in Poradi
    // decides the formula: with a = 6, c = 4, h and the area filled, m takes variant 1, (6 + 4) /
    // 2 = 5, and ignores the other two. The Existence comparisons are strict because equality
    // leaves a side of length zero: b = 5, c = 4, d = 5 and perimeter 14 would give a = 0, while
    // perimeter 20 gives 6. Likewise a = 6 and h = 4 need an area above 12, since exactly 12 would
    // make c zero.
    static const obrazec::TPopisObrazce<V, M, P> popis {
        .Akce = "aLichobeznik",
        .Kod = "C06",
        .Kontext = 1410,
        .Zkratka = "Licho",
        .Hlaseni = "lblHlaseniLichobeznik",
        .Obrazek = "imgLichobezniky",
        .Obrazky = { QStringLiteral("lichobeznik") },
        .Ikona = "imgLichobeznik",
        .IkonaSoubor = ":/mathematics/trapezoid/art/lichobeznik.svg",
        // Sides navy, the midline olive, the height teal, the diagonals maroon, the angles
        // purple, perimeter and area plain.
        .Radky = {
            { a, { "bbLichoStrA", "Strana (a)", "jvceLichoStrA", "sbLichoStrA", "mm", J::Milimetr }, Namornicka },
            { b, { "bbLichoStrB", "Strana (b)", "jvceLichoStrB", "sbLichoStrB", "mm", J::Milimetr }, Namornicka },
            { c, { "bbLichoStrC", "Strana (c)", "jvceLichoStrC", "sbLichoStrC", "mm", J::Milimetr }, Namornicka },
            { d, { "bbLichoStrD", "Strana (d)", "jvceLichoStrD", "sbLichoStrD", "mm", J::Milimetr }, Namornicka },
            { m, { "bbLichoPricka", "Příčka (m)", "jvceLichoPricka", "sbLichoPricka", "mm", J::Milimetr },
                Olivova },
            { h, { "bbLichoVyska", "Výška (h)", "jvceLichoVyska", "sbLichoVyska", "mm", J::Milimetr },
                Modrozelena },
            { p,
                { "bbLichoUhloprickaP", "Úhlopříčka (p)", "jvceLichoUhloprickaP", "sbLichoUhloprickaP", "mm",
                    J::Milimetr },
                Kastanova },
            { q,
                { "bbLichoUhloprickaQ", "Úhlopříčka (q)", "jvceLichoUhloprickaQ", "sbLichoUhloprickaQ", "mm",
                    J::Milimetr },
                Kastanova },
            { alfa, { "bbLichoUhelA", "Úhel (α)", "jvceLichoUhelA", "sbLichoUhelA", "°", J::Stupen }, Nachova },
            { beta, { "bbLichoUhelB", "Úhel (β)", "jvceLichoUhelB", "sbLichoUhelB", "°", J::Stupen }, Nachova },
            { O, { "bbLichoObvod", "Obvod", "jvceLichoObvod", "sbLichoObvod", "mm", J::Milimetr } },
            { S, { "bbLichoObsah", "Obsah", "jvceLichoObsah", "sbLichoObsah", "mm²", J::MilimetrCtverecny } },
        },
        .Vazby = {
            { a, &M::StranaA, Metoda(&M::VypocetStranaA), &P::ObarveniStranaA, &P::VypoctyStranaA },
            { b, &M::StranaB, Metoda(&M::VypocetStranaB), &P::ObarveniStranaB, &P::VypoctyStranaB },
            { c, &M::StranaC, Metoda(&M::VypocetStranaC), &P::ObarveniStranaC, &P::VypoctyStranaC },
            { d, &M::StranaD, Metoda(&M::VypocetStranaD), &P::ObarveniStranaD, &P::VypoctyStranaD },
            { m, &M::Pricka, Metoda(&M::VypocetPricka), &P::ObarveniPricka, &P::VypoctyPricka },
            { h, &M::Vyska, Metoda(&M::VypocetVyska), &P::ObarveniVyska, &P::VypoctyVyska },
            { p, &M::UhloprickaP, Metoda(&M::VypocetUhloprickaP), &P::ObarveniUhloprickaP,
                &P::VypoctyUhloprickaP },
            { q, &M::UhloprickaQ, Metoda(&M::VypocetUhloprickaQ), &P::ObarveniUhloprickaQ,
                &P::VypoctyUhloprickaQ },
            { alfa, &M::UhelA, Metoda(&M::VypocetUhelA), &P::ObarveniUhelA, &P::VypoctyUhelA },
            { beta, &M::UhelB, Metoda(&M::VypocetUhelB), &P::ObarveniUhelB, &P::VypoctyUhelB },
            { O, &M::Obvod, Metoda(&M::VypocetObvod), &P::ObarveniObvod, &P::VypoctyObvod },
            { S, &M::Obsah, Metoda(&M::VypocetObsah), &P::ObarveniObsah, &P::VypoctyObsah },
        },
        // Each button's lines in priority order: the first whose fields are all filled wins.
        .Poradi = {
            { a, Vzdy, 1, { b, c, d, O } },
            { a, Vzdy, 2, { c, h, S } },
            { a, Vzdy, 3, { c, m } },

            { b, Vzdy, 1, { a, c, d, O } },
            { b, Vzdy, 2, { h, beta } },
            { b, Vzdy, 3, { m, beta, S } },

            { c, Vzdy, 1, { a, b, d, O } },
            { c, Vzdy, 2, { a, h, S } },
            { c, Vzdy, 3, { a, m } },

            { d, Vzdy, 1, { a, b, c, O } },
            { d, Vzdy, 2, { h, alfa } },
            { d, Vzdy, 3, { m, alfa, S } },

            { m, Vzdy, 1, { a, c } },
            { m, Vzdy, 2, { h, S } },
            { m, Vzdy, 3, { b, beta, S } },
            { m, Vzdy, 4, { d, alfa, S } },

            { h, Vzdy, 1, { d, alfa } },
            { h, Vzdy, 2, { b, beta } },
            { h, Vzdy, 3, { m, S } },
            { h, Vzdy, 4, { a, c, S } },

            { p, Vzdy, 1, { a, b, beta } },

            { q, Vzdy, 1, { a, d, alfa } },

            { alfa, Vzdy, 1, { d, h } },
            { alfa, Vzdy, 2, { d, m, S } },
            { alfa, Vzdy, 3, { a, d, q } },

            { beta, Vzdy, 1, { b, h } },
            { beta, Vzdy, 2, { b, m, S } },
            { beta, Vzdy, 3, { a, b, p } },

            { O, Vzdy, 1, { a, b, c, d } },

            { S, Vzdy, 1, { m, h } },
            { S, Vzdy, 2, { a, c, h } },
            { S, Vzdy, 3, { d, m, alfa } },
            { S, Vzdy, 4, { b, m, beta } },
        },
        .Napovedy = {
            { a, Vzdy, { { b, c, d, O }, { c, h, S }, { c, m } } },
            { b, Vzdy, { { a, c, d, O }, { h, beta }, { m, beta, S } } },
            { c, Vzdy, { { a, b, d, O }, { a, h, S }, { a, m } } },
            { d, Vzdy, { { a, b, c, O }, { h, alfa }, { m, alfa, S } } },
            { m, Vzdy, { { a, c }, { h, S }, { b, beta, S }, { d, alfa, S } } },
            { h, Vzdy, { { d, alfa }, { b, beta }, { m, S }, { a, c, S } } },
            { p, Vzdy, { { a, b, beta } } },
            { q, Vzdy, { { a, d, alfa } } },
            { alfa, Vzdy, { { d, h }, { d, m, S }, { a, d, q } } },
            { beta, Vzdy, { { b, h }, { b, m, S }, { a, b, p } } },
            { O, Vzdy, { { a, b, c, d } } },
            { S, Vzdy, { { m, h }, { a, c, h }, { d, m, alfa }, { b, m, beta } } },
        },
        .Neexistuje = { "rsNENILICHOBEZNIK" },
        // A side is shorter than the perimeter less the other three; a base shorter than twice the
        // midline; the area above half a base times the height; a diagonal closes a triangle with
        // its two sides.
        .Existence = {
            { Vzdy, { O, b, c, d }, [](const M &x) { return x.Obvod > x.StranaB + x.StranaC + x.StranaD; },
                "rsPODMOBVODTRISTRANY" },
            { Vzdy, { O, a, c, d }, [](const M &x) { return x.Obvod > x.StranaA + x.StranaC + x.StranaD; },
                "rsPODMOBVODTRISTRANY" },
            { Vzdy, { O, a, b, d }, [](const M &x) { return x.Obvod > x.StranaA + x.StranaB + x.StranaD; },
                "rsPODMOBVODTRISTRANY" },
            { Vzdy, { O, a, b, c }, [](const M &x) { return x.Obvod > x.StranaA + x.StranaB + x.StranaC; },
                "rsPODMOBVODTRISTRANY" },
            { Vzdy, { m, a }, [](const M &x) { return x.StranaA < x.Pricka * 2; }, "rsPODMPRICKAZAKLADNA" },
            { Vzdy, { m, c }, [](const M &x) { return x.StranaC < x.Pricka * 2; }, "rsPODMPRICKAZAKLADNA" },
            { Vzdy, { S, h, a }, [](const M &x) { return x.Obsah > x.StranaA * x.Vyska / 2; }, "rsPODMOBSAHZAKLADNA" },
            { Vzdy, { S, h, c }, [](const M &x) { return x.Obsah > x.StranaC * x.Vyska / 2; }, "rsPODMOBSAHZAKLADNA" },
            { Vzdy, { p, a, b }, [](const M &x) { return obrazec::UzaviraTrojuhelnik(x.UhloprickaP, x.StranaA, x.StranaB); },
                "rsPODMUHLOPRICKATROJUHELNIK" },
            { Vzdy, { q, a, d }, [](const M &x) { return obrazec::UzaviraTrojuhelnik(x.UhloprickaQ, x.StranaA, x.StranaD); },
                "rsPODMUHLOPRICKATROJUHELNIK" },
        },
        .Uhly = { { alfa, 180 }, { beta, 180 } },
        // The four sides close a trapezoid: the bases differ by less than the legs together and
        // by more than the legs differ, which for equal bases (a parallelogram) makes the legs
        // equal. What a right angle reaches: the height at most a leg, the area at most a leg
        // times the midline.
        .Shoda = {
            { Vzdy, { a, b, c, d },
                [](const M &x) {
                    // The absolute value makes it irrelevant which base is longer. Sliding one leg
                    // along the bases until it meets the other leaves a triangle of the two legs
                    // and this difference, and the limits below are that triangle's.
                    const double zakladny = std::abs(x.StranaA - x.StranaC);
                    // The first argument is the value that must not go above the second, so the
                    // lower limit is written with the difference in second place. Bases 8 and 4
                    // differ by 4: legs 5 and 3 fit, as 2 is below 4 and 4 below 8, while legs 1
                    // and 2 fail the second term, as 4 is above 3. Adding the terms lets one
                    // number cover both limits; for legs that aren't negative, at most one of them
                    // can be broken.
                    return obrazec::Presah(std::abs(x.StranaB - x.StranaD), zakladny)
                        + obrazec::Presah(zakladny, x.StranaB + x.StranaD);
                },
                "rsPODMCTYRISTRANY" },
            { Vzdy, { h, b }, [](const M &x) { return obrazec::Presah(x.Vyska, x.StranaB); }, "rsPODMVYSKARAMENO" },
            { Vzdy, { h, d }, [](const M &x) { return obrazec::Presah(x.Vyska, x.StranaD); }, "rsPODMVYSKARAMENO" },
            { Vzdy, { S, m, b }, [](const M &x) { return obrazec::Presah(x.Obsah, x.StranaB * x.Pricka); },
                "rsPODMOBSAHRAMENO" },
            { Vzdy, { S, m, d }, [](const M &x) { return obrazec::Presah(x.Obsah, x.StranaD * x.Pricka); },
                "rsPODMOBSAHRAMENO" },
        },
    };
    return popis;
}

} // namespace

// The sheet is given the namespace's Model and the page object StrankaLichobeznik, the same
// objects other code reaches by those names, so values stored through one route are seen by the
// other. The base is constructed before the body runs, which is why the body can already ask it
// for its widgets.
TListLichobeznik::TListLichobeznik()
    : TZakladLichobezniku(
        "tsLichobeznik", "Lichoběžník", Popis(), Lichobeznik::Model, Matematika::StrankaLichobeznik)
{
    // These four members are further names for widgets obtained from the base; the body creates
    // none of its own.
    imgLichobezniky = Obrazek();
    lblLichoVyplnit = Vyplnit();
    lblHlaseniLichobeznik = Hlaseni();
    imgLichobeznik = Ikona();
    // Ties the named handlers to the base's events. Volba is null because there is no shape to
    // select: the rows of Poradi, Napovedy, Existence and Shoda all apply under Vzdy. Each button
    // entry names a quantity and two handlers, and each handler names its quantity again in its
    // own body. The handlers share one signature, so a swapped pair would compile and make a
    // button compute or explain the wrong quantity.
    Propojit<L>({
        .Otevreni = &L::aLichobeznikExecute,
        .Zmena = &L::LichobeznikChange,
        .Prevzeti = &L::PrevzitHodnotyLicho,
        .Volba = nullptr,
        .Obrazek = &L::imgLichobeznikyDblClick,
        .Zobrazeni = &L::ZobrazitCoVyplnitLicho,
        .Skryti = &L::SkrytCoVyplnitLicho,
        .Opusteni = nullptr,
        .Tlacitka = {
            { 0, a, &L::bbLichoStrAClick, &L::bbLichoStrAMouseMove },
            { 0, b, &L::bbLichoStrBClick, &L::bbLichoStrBMouseMove },
            { 0, c, &L::bbLichoStrCClick, &L::bbLichoStrCMouseMove },
            { 0, d, &L::bbLichoStrDClick, &L::bbLichoStrDMouseMove },
            { 0, m, &L::bbLichoPrickaClick, &L::bbLichoPrickaMouseMove },
            { 0, h, &L::bbLichoVyskaClick, &L::bbLichoVyskaMouseMove },
            { 0, p, &L::bbLichoUhloprickaPClick, &L::bbLichoUhloprickaPMouseMove },
            { 0, q, &L::bbLichoUhloprickaQClick, &L::bbLichoUhloprickaQMouseMove },
            { 0, alfa, &L::bbLichoUhelAClick, &L::bbLichoUhelAMouseMove },
            { 0, beta, &L::bbLichoUhelBClick, &L::bbLichoUhelBMouseMove },
            { 0, O, &L::bbLichoObvodClick, &L::bbLichoObvodMouseMove },
            { 0, S, &L::bbLichoObsahClick, &L::bbLichoObsahMouseMove },
        },
    });
}

// The sender has no name because it isn't used; the parameter is there for the handler's
// signature.
void TListLichobeznik::aLichobeznikExecute(QObject *)
{
    Otevrit();
}
// Like the other handlers here, it only forwards to the base. The work common to the sheets stays
// there, and this class adds the names that Propojit binds.
void TListLichobeznik::LichobeznikChange()
{
    Zmena();
}
// Bound as Prevzeti, the step that brings the field values into the model. The formulas read the
// model and not the fields, so it has to come before a calculation.
void TListLichobeznik::PrevzitHodnotyLicho()
{
    Prevzit();
}
// Receives finished text; which input sets it lists is settled by the Napovedy row of the
// quantity.
void TListLichobeznik::ZobrazitCoVyplnitLicho(const QString &Text)
{
    ZobrazitCoVyplnit(Text);
}
void TListLichobeznik::SkrytCoVyplnitLicho()
{
    SkrytCoVyplnit();
}
void TListLichobeznik::imgLichobeznikyDblClick()
{
    ZvetsitObrazek();
}

// Start of a calculation. The quantity selects its lines in Poradi, the first complete one gives
// the variant number, and the Vazby row leads to the model method, here VypocetStranaA. With b, c,
// d and the perimeter filled that is variant 1, even if h and the area are filled too.
void TListLichobeznik::bbLichoStrAClick()
{
    Vypocitat(a);
}
// The height with β comes before the midline, β and area, so the shorter formula is used when both
// sets are complete.
void TListLichobeznik::bbLichoStrBClick()
{
    Vypocitat(b);
}
void TListLichobeznik::bbLichoStrCClick()
{
    Vypocitat(c);
}
void TListLichobeznik::bbLichoStrDClick()
{
    Vypocitat(d);
}
void TListLichobeznik::bbLichoPrickaClick()
{
    Vypocitat(m);
}
// The two sets with a leg and its angle come first, so the area is used only when neither is
// complete.
void TListLichobeznik::bbLichoVyskaClick()
{
    Vypocitat(h);
}
// A single variant: without a, b and β together there is no line to choose.
void TListLichobeznik::bbLichoUhloprickaPClick()
{
    Vypocitat(p);
}
void TListLichobeznik::bbLichoUhloprickaQClick()
{
    Vypocitat(q);
}
// The two arcsine variants come before the one using a, d and q. An obtuse α can therefore result
// only when h is missing, and m or the area too.
void TListLichobeznik::bbLichoUhelAClick()
{
    Vypocitat(alfa);
}
void TListLichobeznik::bbLichoUhelBClick()
{
    Vypocitat(beta);
}
// Needs all four sides; the angles, the height and the midline don't replace any of them.
void TListLichobeznik::bbLichoObvodClick()
{
    Vypocitat(O);
}
// With m = 5 and h = 4 the first line applies and gives 20. The bases are used when m is missing,
// and a leg with its angle when h is.
void TListLichobeznik::bbLichoObsahClick()
{
    Vypocitat(S);
}

// Asks for the hint of this quantity and starts no calculation. The sets come from Napovedy, so a
// hint that disagrees with what a click does points to a difference between that table and Poradi.
void TListLichobeznik::bbLichoStrAMouseMove()
{
    UkazatNapovedu(a);
}
void TListLichobeznik::bbLichoStrBMouseMove()
{
    UkazatNapovedu(b);
}
void TListLichobeznik::bbLichoStrCMouseMove()
{
    UkazatNapovedu(c);
}
void TListLichobeznik::bbLichoStrDMouseMove()
{
    UkazatNapovedu(d);
}
// Four sets, listed in the order in which a click tries them.
void TListLichobeznik::bbLichoPrickaMouseMove()
{
    UkazatNapovedu(m);
}
void TListLichobeznik::bbLichoVyskaMouseMove()
{
    UkazatNapovedu(h);
}
// The hint for p has one set, a, b and β; q mirrors it with a, d and α.
void TListLichobeznik::bbLichoUhloprickaPMouseMove()
{
    UkazatNapovedu(p);
}
void TListLichobeznik::bbLichoUhloprickaQMouseMove()
{
    UkazatNapovedu(q);
}
// The third set, a, d and q, is the only one for α that works without the height or the area.
void TListLichobeznik::bbLichoUhelAMouseMove()
{
    UkazatNapovedu(alfa);
}
void TListLichobeznik::bbLichoUhelBMouseMove()
{
    UkazatNapovedu(beta);
}
void TListLichobeznik::bbLichoObvodMouseMove()
{
    UkazatNapovedu(O);
}
// Each of the four sets contains the midline or both bases, since the area is the midline times a
// height, given directly or through a leg and its angle.
void TListLichobeznik::bbLichoObsahMouseMove()
{
    UkazatNapovedu(S);
}
