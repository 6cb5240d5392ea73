// The circle sheet: its rows, priority lists, hints and enable table as tables, and its named
// handlers.
#include "mathematics/circle/KruhL.h"

#include "frame/RegistrListu.h"
#include "platform/widgets/NumericEdit.h"

#include <cmath>
#include <numbers>

// The string is the one the constructor passes to the base class, so a new name has to go into
// both places.
PELVANT_LIST(TListKruh, TOblast::Matematika, 7, "tsKruh");

namespace {

using V = TVelicinaKruh;
using J = TJednotkaPole;
using M = Kruh::TKruh;
using P = Matematika::TKruh;
using L = TListKruh;
using obrazec::Metoda;
using namespace kruh;

// The rows in Popis() pick these by kind of quantity, so the outer and inner value share one:
// changing Namornicka recolours both D and d, and Zelena both R and r, while Fialova reaches the
// angle alone.
const QColor Namornicka(0x00, 0x00, 0x80), Zelena(0x00, 0x80, 0x00), Fialova(0x80, 0x00, 0x80);
// One row each: l, h and t in this order.
const QColor Olivova(0x80, 0x80, 0x00), Modrozelena(0x00, 0x80, 0x80), Kastanova(0x80, 0x00, 0x00);
const QColor Oranzova(0xFF, 0x80, 0x00);
// The same double as the model's own Pi, so a limit such as l < π · D is measured with the
// constant the formulas use.
constexpr double Pi = std::numbers::pi;

// How far the chord Tetiva is from a segment of height Vyska in a circle of diameter Prumer, in
// squares: t² = 4·h·(D − h).
double TetivaUsece(double Tetiva, double Prumer, double Vyska)
{
    // Follows from the crossing of the chord with the diameter through its middle: (t / 2)² = h ·
    // (D − h). For D = 10 and h = 2 a chord of 8 gives 64 − 64 = 0 and one of 9 gives 17; too
    // short a chord gives a negative number. The result is an area, not a length. Heights 2 and 8
    // give the same value, so this test cannot tell a segment from the rest of its circle; the
    // arc's test does.
    return Tetiva * Tetiva - 4 * Vyska * (Prumer - Vyska);
}

// How far the arc Oblouk is from that segment's: the cosine of half the central angle is
// 1 − 2h / D, and the arc is D / 2 times the angle.
double ObloukUsece(double Oblouk, double Prumer, double Vyska)
{
    // The arc cosine runs past a quarter turn, so segments larger than a half circle are covered
    // too: for D = 10 the matching arc is about 9.27 at h = 2, 15.71 at h = 5 and 22.14 at h = 8.
    // A height above the diameter takes the argument below −1 and the result is NaN, as it is when
    // both are 0. Callers that know only the radius pass 2 · R.
    return Oblouk - Prumer * std::acos(1 - 2 * Vyska / Prumer);
}

// The whole sheet as data, which the constructor gives to the base class. A quantity is tied
// together by its identifier: its row in .Radky, its field and methods in .Vazby, its formulas in
// .Poradi and .Posledni, its hints in .Napovedy and its shapes in .Povoleni. A new quantity needs
// an entry wherever it takes part. M and P are two classes both called TKruh: M is the model with
// the fields and formulas, P comes from Matematika and supplies the Obarveni and Vypocty members
// bound beside them.
const obrazec::TPopisObrazce<V, M, P> &Popis()
{
    // The number in a .Poradi line is the variant of the model's method, and the braces have to
    // name the fields that formula reads: { D, Usec, 7, { h, t } } stands for D = t² / (4h) + h.
    // The lists .Obrazky, .Typy and .Neexistuje go by position in the order of Kruh::TKruhTyp:
    // full circle, sector, segment, annulus. Designated initialisers must keep the order in which
    // TPopisObrazce declares its members. The conditions in .Existence appear once with D and once
    // with R, because a formula may use either.
    static const obrazec::TPopisObrazce<V, M, P> popis {
        .Akce = "aKruh",
        .Kod = "C08",
        .Kontext = 1414,
        .Zkratka = "Kruh",
        .Hlaseni = "lblHlaseniKruh",
        .Obrazek = "imgKruhy",
        .Obrazky = { QStringLiteral("kruh"), QStringLiteral("kruhovavysec"), QStringLiteral("kruhovausec"),
            QStringLiteral("mezikruzi") },
        .Ikona = "imgKruh",
        .IkonaSoubor = ":/mathematics/circle/art/kruh.svg",
        .Volba = "rgpKruh",
        .TitulekVolby = "Typ kruhu",
        .Typy = { QStringLiteral("Celý kruh"), QStringLiteral("Kruhová výseč"), QStringLiteral("Kruhová úseč"),
            QStringLiteral("Mezikruží") },
        // Diameters navy, radii green, the angle purple, the arc olive, the height teal, the chord
        // maroon, the width orange; the perimeters and areas plain.
        .Radky = {
            { D, { "bbKruhPrumer", "Průměr (D)", "jvceKruhPrumer", "sbKruhPrumer", "mm", J::Milimetr },
                Namornicka },
            { d,
                { "bbKruhPrumerVnitrni", "Průměr (d)", "jvceKruhPrumerVnitrni", "sbKruhPrumerVnitrni", "mm",
                    J::Milimetr },
                Namornicka },
            { R, { "bbKruhPolomer", "Poloměr (R)", "jvceKruhPolomer", "sbKruhPolomer", "mm", J::Milimetr },
                Zelena },
            { r,
                { "bbKruhPolomerVnitrni", "Poloměr (r)", "jvceKruhPolomerVnitrni", "sbKruhPolomerVnitrni", "mm",
                    J::Milimetr },
                Zelena },
            { alfa, { "bbKruhUhel", "Úhel (α)", "jvceKruhUhel", "sbKruhUhel", "°", J::Stupen }, Fialova },
            { l, { "bbKruhDelka", "Délka (l)", "jvceKruhDelka", "sbKruhDelka", "mm", J::Milimetr }, Olivova },
            { h, { "bbKruhVyska", "Výška (h)", "jvceKruhVyska", "sbKruhVyska", "mm", J::Milimetr }, Modrozelena },
            { t, { "bbKruhTetiva", "Tětiva (t)", "jvceKruhTetiva", "sbKruhTetiva", "mm", J::Milimetr },
                Kastanova },
            { w, { "bbKruhSirka", "Šířka (w)", "jvceKruhSirka", "sbKruhSirka", "mm", J::Milimetr }, Oranzova },
            { Ov,
                { "bbKruhObvodVysece", "Obvod výseče", "jvceKruhObvodVysece", "sbKruhObvodVysece", "mm",
                    J::Milimetr } },
            { Sv,
                { "bbKruhObsahVysece", "Obsah výseče", "jvceKruhObsahVysece", "sbKruhObsahVysece", "mm²",
                    J::MilimetrCtverecny } },
            { O, { "bbKruhObvod", "Obvod", "jvceKruhObvod", "sbKruhObvod", "mm", J::Milimetr } },
            { S, { "bbKruhObsah", "Obsah", "jvceKruhObsah", "sbKruhObsah", "mm²", J::MilimetrCtverecny } },
        },
        .Vazby = {
            { D, &M::Prumer, Metoda(&M::VypocetPrumer), &P::ObarveniPrumer, &P::VypoctyPrumer },
            { d, &M::PrumerVnitrni, Metoda(&M::VypocetPrumerVnitrni), &P::ObarveniPrumerVnitrni,
                &P::VypoctyPrumerVnitrni },
            { R, &M::Polomer, Metoda(&M::VypocetPolomer), &P::ObarveniPolomer, &P::VypoctyPolomer },
            { r, &M::PolomerVnitrni, Metoda(&M::VypocetPolomerVnitrni), &P::ObarveniPolomerVnitrni,
                &P::VypoctyPolomerVnitrni },
            { alfa, &M::Uhel, Metoda(&M::VypocetUhel), &P::ObarveniUhel, &P::VypoctyUhel },
            { l, &M::Delka, Metoda(&M::VypocetDelka), &P::ObarveniDelka, &P::VypoctyDelka },
            { h, &M::Vyska, Metoda(&M::VypocetVyska), &P::ObarveniVyska, &P::VypoctyVyska },
            { t, &M::Tetiva, Metoda(&M::VypocetTetiva), &P::ObarveniTetiva, &P::VypoctyTetiva },
            { w, &M::Sirka, Metoda(&M::VypocetSirka), &P::ObarveniSirka, &P::VypoctySirka },
            { Ov, &M::ObvodVysece, Metoda(&M::VypocetObvodVysece), &P::ObarveniObvodVysece,
                &P::VypoctyObvodVysece },
            { Sv, &M::ObsahVysece, Metoda(&M::VypocetObsahVysece), &P::ObarveniObsahVysece,
                &P::VypoctyObsahVysece },
            { O, &M::Obvod, Metoda(&M::VypocetObvod), &P::ObarveniObvod, &P::VypoctyObvod },
            { S, &M::Obsah, Metoda(&M::VypocetObsah), &P::ObarveniObsah, &P::VypoctyObsah },
        },
        // Each button's list by shape, in test order.
        .Poradi = {
            { D, Cely, 2, { O } },
            { D, Cely, 3, { S } },
            { D, Vysec, 4, { alfa, l } },
            { D, Vysec, 5, { l, O } },
            { D, Vysec, 6, { l, S } },
            { D, Usec, 4, { alfa, l } },
            { D, Usec, 7, { h, t } },
            { D, Usec, 8, { alfa, t } },
            { D, Usec, 9, { alfa, h } },
            { D, Usec, 10, { alfa, S } },
            { D, Mezikruzi, 13, { d, O } },
            { D, Mezikruzi, 14, { r, O } },
            { D, Mezikruzi, 15, { d, w } },
            { D, Mezikruzi, 16, { d, S } },
            { D, Mezikruzi, 17, { d, alfa, Sv } },
            { D, Mezikruzi, 18, { r, w } },
            { D, Mezikruzi, 19, { r, S } },
            { D, Mezikruzi, 20, { r, alfa, Sv } },

            { R, Cely, 2, { O } },
            { R, Cely, 3, { S } },
            { R, Vysec, 4, { alfa, l } },
            { R, Vysec, 5, { l, O } },
            { R, Vysec, 6, { l, S } },
            { R, Usec, 4, { alfa, l } },
            { R, Usec, 7, { h, t } },
            { R, Usec, 8, { alfa, t } },
            { R, Usec, 9, { alfa, h } },
            { R, Usec, 10, { alfa, S } },
            { R, Mezikruzi, 13, { d, O } },
            { R, Mezikruzi, 14, { r, O } },
            { R, Mezikruzi, 15, { d, w } },
            { R, Mezikruzi, 16, { d, S } },
            { R, Mezikruzi, 17, { d, alfa, Sv } },
            { R, Mezikruzi, 18, { r, w } },
            { R, Mezikruzi, 19, { r, S } },
            { R, Mezikruzi, 20, { r, alfa, Sv } },

            { d, Mezikruzi, 1, { r } },
            { d, Mezikruzi, 4, { D, O } },
            { d, Mezikruzi, 5, { R, O } },
            { d, Mezikruzi, 6, { D, w } },
            { d, Mezikruzi, 7, { D, S } },
            { d, Mezikruzi, 8, { D, alfa, Sv } },
            { d, Mezikruzi, 9, { R, w } },
            { d, Mezikruzi, 10, { R, S } },
            { d, Mezikruzi, 11, { R, alfa, Sv } },

            { r, Mezikruzi, 1, { d } },
            { r, Mezikruzi, 4, { D, O } },
            { r, Mezikruzi, 5, { R, O } },
            { r, Mezikruzi, 6, { D, w } },
            { r, Mezikruzi, 7, { D, S } },
            { r, Mezikruzi, 8, { D, alfa, Sv } },
            { r, Mezikruzi, 9, { R, w } },
            { r, Mezikruzi, 10, { R, S } },
            { r, Mezikruzi, 11, { R, alfa, Sv } },

            { alfa, Vysec, 1, { D, l } },
            { alfa, Vysec, 2, { D, O } },
            { alfa, Vysec, 3, { D, S } },
            { alfa, Vysec, 4, { R, l } },
            { alfa, Vysec, 5, { R, O } },
            { alfa, Vysec, 6, { R, S } },
            { alfa, Usec, 1, { D, l } },
            { alfa, Usec, 4, { R, l } },
            { alfa, Usec, 7, { D, t } },
            { alfa, Usec, 8, { D, h } },
            { alfa, Usec, 9, { R, t } },
            { alfa, Usec, 10, { R, h } },
            { alfa, Usec, 11, { h, t } },
            { alfa, Mezikruzi, 12, { D, d, Sv } },
            { alfa, Mezikruzi, 14, { R, r, Sv } },

            { l, Vysec, 1, { D, alfa } },
            { l, Vysec, 2, { D, O } },
            { l, Vysec, 3, { D, S } },
            { l, Vysec, 4, { R, alfa } },
            { l, Vysec, 5, { R, O } },
            { l, Vysec, 6, { R, S } },
            { l, Usec, 1, { D, alfa } },
            { l, Usec, 4, { R, alfa } },
            { l, Usec, 7, { D, h, t, S } },
            { l, Usec, 8, { R, h, t, S } },
            { l, Usec, 9, { t, O } },

            { h, Usec, 1, { D, t } },
            { h, Usec, 2, { D, alfa } },
            { h, Usec, 3, { R, t } },
            { h, Usec, 4, { R, alfa } },
            { h, Usec, 5, { alfa, t } },

            { t, Usec, 1, { D, h } },
            { t, Usec, 2, { D, alfa } },
            { t, Usec, 3, { R, h } },
            { t, Usec, 4, { R, alfa } },
            { t, Usec, 5, { alfa, h } },
            { t, Usec, 6, { l, O } },

            { w, Mezikruzi, 1, { D, d } },
            { w, Mezikruzi, 4, { R, r } },

            { Ov, Mezikruzi, 1, { D, d, alfa } },
            { Ov, Mezikruzi, 2, { R, r, alfa } },

            { Sv, Mezikruzi, 1, { D, d, alfa } },
            { Sv, Mezikruzi, 3, { R, r, alfa } },

            { O, Cely, 1, { D } },
            { O, Cely, 2, { R } },
            { O, Cely, 3, { S } },
            { O, Vysec, 4, { D, l } },
            { O, Vysec, 5, { D, alfa } },
            { O, Vysec, 6, { R, l } },
            { O, Vysec, 7, { R, alfa } },
            { O, Usec, 8, { D, alfa } },
            { O, Usec, 9, { R, alfa } },
            { O, Usec, 10, { l, t } },
            { O, Mezikruzi, 11, { D, d } },
            { O, Mezikruzi, 12, { R, r } },

            { S, Cely, 1, { D } },
            { S, Cely, 2, { R } },
            { S, Cely, 3, { O } },
            { S, Vysec, 4, { D, l } },
            { S, Vysec, 5, { D, alfa } },
            { S, Vysec, 6, { R, l } },
            { S, Vysec, 7, { R, alfa } },
            { S, Usec, 8, { D, alfa } },
            { S, Usec, 9, { D, l, h, t } },
            { S, Usec, 10, { R, alfa } },
            { S, Usec, 11, { R, l, h, t } },
            { S, Mezikruzi, 12, { D, d } },
            { S, Mezikruzi, 14, { R, r } },
        },
        // Last, on every shape, only while the field still reads 0: the diameter from the radius
        // and the radius from the diameter.
        .Posledni = {
            { D, Kazdy, 1, { R } },
            { R, Kazdy, 1, { D } },
        },
        // The combinations of the priority lists in their order; the diameter's and the radius's
        // name the other of the two first.
        .Napovedy = {
            { D, Cely, { { R }, { O }, { S } } },
            { D, Vysec, { { R }, { alfa, l }, { l, O }, { l, S } } },
            { D, Usec, { { R }, { alfa, l }, { h, t }, { alfa, t }, { alfa, h }, { alfa, S } } },
            { D, Mezikruzi,
                { { R }, { d, O }, { r, O }, { d, w }, { d, S }, { d, alfa, Sv }, { r, w }, { r, S },
                    { r, alfa, Sv } } },
            { R, Cely, { { D }, { O }, { S } } },
            { R, Vysec, { { D }, { alfa, l }, { l, O }, { l, S } } },
            { R, Usec, { { D }, { alfa, l }, { h, t }, { alfa, t }, { alfa, h }, { alfa, S } } },
            { R, Mezikruzi,
                { { D }, { d, O }, { r, O }, { d, w }, { d, S }, { d, alfa, Sv }, { r, w }, { r, S },
                    { r, alfa, Sv } } },
            { d, Mezikruzi,
                { { r }, { D, O }, { R, O }, { D, w }, { D, S }, { D, alfa, Sv }, { R, w }, { R, S },
                    { R, alfa, Sv } } },
            { r, Mezikruzi,
                { { d }, { D, O }, { R, O }, { D, w }, { D, S }, { D, alfa, Sv }, { R, w }, { R, S },
                    { R, alfa, Sv } } },
            { alfa, Vysec, { { D, l }, { D, O }, { D, S }, { R, l }, { R, O }, { R, S } } },
            { alfa, Usec, { { D, l }, { R, l }, { D, t }, { D, h }, { R, t }, { R, h }, { h, t } } },
            { alfa, Mezikruzi, { { D, d, Sv }, { R, r, Sv } } },
            { l, Vysec, { { D, alfa }, { D, O }, { D, S }, { R, alfa }, { R, O }, { R, S } } },
            { l, Usec, { { D, alfa }, { R, alfa }, { D, h, t, S }, { R, h, t, S }, { t, O } } },
            { h, Usec, { { D, t }, { D, alfa }, { R, t }, { R, alfa }, { alfa, t } } },
            { t, Usec, { { D, h }, { D, alfa }, { R, h }, { R, alfa }, { alfa, h }, { l, O } } },
            { w, Mezikruzi, { { D, d }, { R, r } } },
            { Ov, Mezikruzi, { { D, d, alfa }, { R, r, alfa } } },
            { Sv, Mezikruzi, { { D, d, alfa }, { R, r, alfa } } },
            { O, Cely, { { D }, { R }, { S } } },
            { O, Vysec, { { D, l }, { D, alfa }, { R, l }, { R, alfa } } },
            { O, Usec, { { D, alfa }, { R, alfa }, { l, t } } },
            { O, Mezikruzi, { { D, d }, { R, r } } },
            { S, Cely, { { D }, { R }, { O } } },
            { S, Vysec, { { D, l }, { D, alfa }, { R, l }, { R, alfa } } },
            { S, Usec, { { D, alfa }, { D, l, h, t }, { R, alfa }, { R, l, h, t } } },
            { S, Mezikruzi, { { D, d }, { R, r } } },
        },
        // The rows (button, field, unit) each shape uses besides D, R, O and S, which stay enabled.
        // The annulus enables l, h and t although none of its formulas uses them.
        .Povoleni = {
            { d, Mezikruzi },
            { r, Mezikruzi },
            { alfa, Vysec | Usec | Mezikruzi },
            { l, Vysec | Usec | Mezikruzi },
            { h, Usec | Mezikruzi },
            { t, Usec | Mezikruzi },
            { w, Mezikruzi },
            { Ov, Mezikruzi },
            { Sv, Mezikruzi },
        },
        .Neexistuje = { "rsNENIKRUH", "rsNENIKRUHOVAVYSEC", "rsNENIKRUHOVAUSEC", "rsNENIMEZIKRUZI" },
        // A whole circle is any one value above zero. The arc of a sector or segment is shorter
        // than the circle, a sector's perimeter longer than its diameter, an area smaller than the
        // whole circle's; a segment's height is below the diameter; the inner circle of an
        // annulus, and its width, are inside the outer one, its perimeter beyond the outer
        // circle's, its sector's area below the outer circle's sector.
        .Existence = {
            { Vysec | Usec, { l, D }, [](const M &m) { return m.Delka < Pi * m.Prumer; }, "rsPODMOBLOUKOBVOD" },
            { Vysec | Usec, { l, R }, [](const M &m) { return m.Delka < 2 * Pi * m.Polomer; }, "rsPODMOBLOUKOBVOD" },
            { Vysec, { O, D }, [](const M &m) { return m.Obvod > m.Prumer; }, "rsPODMOBVODVYSECE" },
            { Vysec, { O, R }, [](const M &m) { return m.Obvod > m.Polomer * 2; }, "rsPODMOBVODVYSECE" },
            { Vysec | Usec | Mezikruzi, { S, D }, [](const M &m) { return m.Obsah < Pi * m.Prumer * m.Prumer / 4; },
                "rsPODMOBSAHKRUH" },
            { Vysec | Usec | Mezikruzi, { S, R }, [](const M &m) { return m.Obsah < Pi * m.Polomer * m.Polomer; },
                "rsPODMOBSAHKRUH" },
            { Usec, { h, D }, [](const M &m) { return m.Vyska < m.Prumer; }, "rsPODMVYSKAUSECE" },
            { Usec, { h, R }, [](const M &m) { return m.Vyska < m.Polomer * 2; }, "rsPODMVYSKAUSECE" },
            { Mezikruzi, { d, D }, [](const M &m) { return m.PrumerVnitrni < m.Prumer; }, "rsPODMVNITRNIPRUMER" },
            { Mezikruzi, { d, R }, [](const M &m) { return m.PrumerVnitrni < m.Polomer * 2; }, "rsPODMVNITRNIPRUMER" },
            { Mezikruzi, { r, R }, [](const M &m) { return m.PolomerVnitrni < m.Polomer; }, "rsPODMVNITRNIPOLOMER" },
            { Mezikruzi, { r, D }, [](const M &m) { return m.PolomerVnitrni * 2 < m.Prumer; }, "rsPODMVNITRNIPOLOMER" },
            { Mezikruzi, { w, D }, [](const M &m) { return m.Sirka * 2 < m.Prumer; }, "rsPODMSIRKAMEZIKRUZI" },
            { Mezikruzi, { w, R }, [](const M &m) { return m.Sirka < m.Polomer; }, "rsPODMSIRKAMEZIKRUZI" },
            { Mezikruzi, { O, D }, [](const M &m) { return m.Obvod > Pi * m.Prumer; }, "rsPODMOBVODMEZIKRUZI" },
            { Mezikruzi, { O, R }, [](const M &m) { return m.Obvod > 2 * Pi * m.Polomer; }, "rsPODMOBVODMEZIKRUZI" },
            { Mezikruzi, { Sv, alfa, D },
                [](const M &m) { return m.ObsahVysece < m.Uhel / 1440 * Pi * m.Prumer * m.Prumer; },
                "rsPODMOBSAHVYSECEMEZIKRUZI" },
            { Mezikruzi, { Sv, alfa, R },
                [](const M &m) { return m.ObsahVysece < m.Uhel / 360 * Pi * m.Polomer * m.Polomer; },
                "rsPODMOBSAHVYSECEMEZIKRUZI" },
        },
        // A segment's chord is at most the diameter, which a half circle's reaches. Its arc is
        // longer than its chord, but by the cube of the angle: a small segment's two lie within the
        // last digit of each other.
        // Where the inputs fix the segment more than once, the ways agree: the circle and the
        // height fix the chord and the arc. They apply to the lines with the chord and the area
        // besides the circle and the height, the only ones whose inputs fix the segment twice.
        .Shoda = {
            { Usec, { t, D }, [](const M &m) { return obrazec::Presah(m.Tetiva, m.Prumer); }, "rsPODMTETIVAPRUMER" },
            { Usec, { t, R }, [](const M &m) { return obrazec::Presah(m.Tetiva, m.Polomer * 2); }, "rsPODMTETIVAPRUMER" },
            { Usec, { l, t }, [](const M &m) { return obrazec::Presah(m.Tetiva, m.Delka); }, "rsPODMOBLOUKTETIVA" },
            { Usec, { D, h, t, l, S }, [](const M &m) { return TetivaUsece(m.Tetiva, m.Prumer, m.Vyska); },
                "rsSHODATETIVAUSECE" },
            { Usec, { R, h, t, l, S },
                [](const M &m) { return TetivaUsece(m.Tetiva, 2 * m.Polomer, m.Vyska); }, "rsSHODATETIVAUSECE" },
            { Usec, { D, h, t, l, S }, [](const M &m) { return ObloukUsece(m.Delka, m.Prumer, m.Vyska); },
                "rsSHODAOBLOUKUSECE" },
            { Usec, { R, h, t, l, S },
                [](const M &m) { return ObloukUsece(m.Delka, 2 * m.Polomer, m.Vyska); }, "rsSHODAOBLOUKUSECE" },
        },
    };
    // The local static is built on the first call and then lives until the program ends, so the
    // reference stays valid for the sheet. As a check on the sector limit of the annulus in
    // .Existence: α = 90 and D = 10 allow less than 90 / 1440 · π · 100 ≈ 19.63, a quarter of the
    // outer circle.
    return popis;
}

} // namespace

// The base class is constructed first, from the description and the one shared model object, so
// its accessors can be used in the body. Because the sheet works on Kruh::Model itself, the values
// are not private to this object.
TListKruh::TListKruh()
    : TZakladKruhu("tsKruh", "Kruh", Popis(), Kruh::Model, Matematika::StrankaKruh)
{
    // Four of these five members repeat names that Popis() gives as strings (.Volba, .Obrazek,
    // .Hlaseni, .Ikona), so renaming one means changing the other.
    rgpKruh = Volba();
    // One letter apart from imgKruh below: this is the figure, with a picture for each shape in
    // .Obrazky, the other is the sheet's single icon.
    imgKruhy = Obrazek();
    // The only one of the five whose name does not occur in the description.
    lblKruhVyplnit = Vyplnit();
    lblHlaseniKruh = Hlaseni();
    imgKruh = Ikona();
    // The central angle: 0° to 180° (a half circle has 180°); a result beyond is not written.
    RadekVeliciny(alfa).Cislo()->setRange(0, 180);
    // Connects the handlers as pointers to members of this class, which is why each exists even
    // where it only forwards. In .Tlacitka the quantity is stated twice, in the row and again
    // inside the two handlers it names; they have to agree, or a button would compute or explain
    // another quantity. The sheet has no handler for being left, hence the nullptr.
    Propojit<L>({
        .Otevreni = &L::aKruhExecute,
        .Zmena = &L::KruhChange,
        .Prevzeti = &L::PredatHodnotyKruh,
        .Volba = &L::rgpKruhClick,
        .Obrazek = &L::imgKruhyDblClick,
        .Zobrazeni = &L::ZobrazitCoVyplnitKruh,
        .Skryti = &L::SkrytCoVyplnitKruh,
        .Opusteni = nullptr,
        .Tlacitka = {
            { 0, D, &L::bbKruhPrumerClick, &L::bbKruhPrumerMouseMove },
            { 0, d, &L::bbKruhPrumerVnitrniClick, &L::bbKruhPrumerVnitrniMouseMove },
            { 0, R, &L::bbKruhPolomerClick, &L::bbKruhPolomerMouseMove },
            { 0, r, &L::bbKruhPolomerVnitrniClick, &L::bbKruhPolomerVnitrniMouseMove },
            { 0, alfa, &L::bbKruhUhelClick, &L::bbKruhUhelMouseMove },
            { 0, l, &L::bbKruhDelkaClick, &L::bbKruhDelkaMouseMove },
            { 0, h, &L::bbKruhVyskaClick, &L::bbKruhVyskaMouseMove },
            { 0, t, &L::bbKruhTetivaClick, &L::bbKruhTetivaMouseMove },
            { 0, w, &L::bbKruhSirkaClick, &L::bbKruhSirkaMouseMove },
            { 0, Ov, &L::bbKruhObvodVyseceClick, &L::bbKruhObvodVyseceMouseMove },
            { 0, Sv, &L::bbKruhObsahVyseceClick, &L::bbKruhObsahVyseceMouseMove },
            { 0, O, &L::bbKruhObvodClick, &L::bbKruhObvodMouseMove },
            { 0, S, &L::bbKruhObsahClick, &L::bbKruhObsahMouseMove },
        },
    });
}

// The sender is left unnamed because opening does not depend on it.
void TListKruh::aKruhExecute(QObject *)
{
    Otevrit();
}
// Receives no index. Items of the selector stand in the order of Kruh::TKruhTyp, so moving a title
// in .Typy would change the shape it means.
void TListKruh::rgpKruhClick()
{
    ZmenaTypu();
}
// One handler for the whole sheet, not one for each quantity; it has no argument that would say
// which field changed.
void TListKruh::KruhChange()
{
    Zmena();
}
void TListKruh::PredatHodnotyKruh()
{
    Prevzit();
}
// The caller supplies the text, unlike the mouse handlers below, which pass only a quantity.
void TListKruh::ZobrazitCoVyplnitKruh(const QString &Text)
{
    ZobrazitCoVyplnit(Text);
}
void TListKruh::SkrytCoVyplnitKruh()
{
    SkrytCoVyplnit();
}
void TListKruh::imgKruhyDblClick()
{
    ZvetsitObrazek();
}

// On every shape the line from R stands apart in .Posledni. On a full circle the perimeter and the
// area thus take precedence over the radius.
void TListKruh::bbKruhPrumerClick()
{
    Vypocitat(D);
}
// Only the annulus has lines for d. The one from r leads, as it is a mere doubling; after it,
// lines with D and with R alternate by variant number, so their order matters when D and R
// disagree.
void TListKruh::bbKruhPrumerVnitrniClick()
{
    Vypocitat(d);
}
// The list repeats that of D number for number and input for input. A line changed there needs its
// twin here, and the model's two tables have to follow.
void TListKruh::bbKruhPolomerClick()
{
    Vypocitat(R);
}
// Mirrors the list of d, with d itself as the first source. Unlike D and R, this pair is listed
// first and not in .Posledni.
void TListKruh::bbKruhPolomerVnitrniClick()
{
    Vypocitat(r);
}
// For a segment the field's upper limit of 180° matters: D = 10 and h = 8 give 2 · acos(−0.6) ≈
// 253.7°, which lies beyond it.
void TListKruh::bbKruhUhelClick()
{
    Vypocitat(alfa);
}
// The segment's lines with four inputs, { D, h, t, S } and { R, h, t, S }, follow those with the
// angle, which need just two. They are subject to the agreement tests in .Shoda, since the circle
// and the height alone already fix the chord.
void TListKruh::bbKruhDelkaClick()
{
    Vypocitat(l);
}
// Lines exist for the segment only. The last, from alfa and t, is the one that needs neither D nor
// R.
void TListKruh::bbKruhVyskaClick()
{
    Vypocitat(h);
}
// The last two lines do without the circle: alfa with h, and l with O, where the chord is what the
// perimeter has beyond the arc.
void TListKruh::bbKruhTetivaClick()
{
    Vypocitat(t);
}
// The outer and inner value have to be of one kind. D with r is not listed, so D = 10 and r = 3
// serve only once d or R is known as well.
void TListKruh::bbKruhSirkaClick()
{
    Vypocitat(w);
}
// A final result: no line of .Poradi takes Ov as an input.
void TListKruh::bbKruhObvodVyseceClick()
{
    Vypocitat(Ov);
}
// Unlike Ov this value leads back: together with alfa it yields D, R, d or r, and with an outer
// and inner pair it yields alfa.
void TListKruh::bbKruhObsahVyseceClick()
{
    Vypocitat(Sv);
}
// For a sector the arc comes before the angle within each of the D and R pairs, so with D, l and
// alfa all filled the line with l stands first.
void TListKruh::bbKruhObvodClick()
{
    Vypocitat(O);
}
// The annulus uses numbers 12 and 14, and 13 is free; the gap matches the model's table and must
// not be closed on one side only.
void TListKruh::bbKruhObsahClick()
{
    Vypocitat(S);
}

// The hints are a table of their own, not derived from .Poradi. A formula added or removed there
// has to be entered in .Napovedy too.
void TListKruh::bbKruhPrumerMouseMove()
{
    UkazatNapovedu(D);
}
// There is a hint for the annulus only, the one shape on which the row of d is enabled.
void TListKruh::bbKruhPrumerVnitrniMouseMove()
{
    UkazatNapovedu(d);
}
void TListKruh::bbKruhPolomerMouseMove()
{
    UkazatNapovedu(R);
}
void TListKruh::bbKruhPolomerVnitrniMouseMove()
{
    UkazatNapovedu(r);
}
// The full circle has no entry, and its angle row is not enabled either.
void TListKruh::bbKruhUhelMouseMove()
{
    UkazatNapovedu(alfa);
}
// For the sector and the segment only; on the annulus the row is enabled but .Napovedy has no
// combinations for l.
void TListKruh::bbKruhDelkaMouseMove()
{
    UkazatNapovedu(l);
}
// The segment alone has combinations for h, although the row is enabled on the annulus as well.
void TListKruh::bbKruhVyskaMouseMove()
{
    UkazatNapovedu(h);
}
// As with the height, the entry is for the segment alone.
void TListKruh::bbKruhTetivaMouseMove()
{
    UkazatNapovedu(t);
}
void TListKruh::bbKruhSirkaMouseMove()
{
    UkazatNapovedu(w);
}
// Both combinations include alfa, because the perimeter meant is that of the cut sector and not of
// the whole ring, which is O.
void TListKruh::bbKruhObvodVyseceMouseMove()
{
    UkazatNapovedu(Ov);
}
void TListKruh::bbKruhObsahVyseceMouseMove()
{
    UkazatNapovedu(Sv);
}
void TListKruh::bbKruhObvodMouseMove()
{
    UkazatNapovedu(O);
}
// Belongs to the area of the whole shape; the area of the sector cut from an annulus is Sv, with
// its own button and hint.
void TListKruh::bbKruhObsahMouseMove()
{
    UkazatNapovedu(S);
}
