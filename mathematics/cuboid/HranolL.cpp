// The cube and cuboid sheet: its rows, priority lists and hints as tables, and its named handlers.
#include "mathematics/cuboid/HranolL.h"

#include "frame/RegistrListu.h"

// The name "tsHranol" has to stay the same in three places: here, in the base call of the
// constructor, and in ListStranky() of Matematika_Hranol.cpp, which looks the sheet up by it. When
// that lookup finds nothing, the marking, underlining and report calls of the page do nothing.
PELVANT_LIST(TListHranol, TOblast::Matematika, 10, "tsHranol");

namespace {

using TVel = TVelicinaHranol;
using J = TJednotkaPole;
using M = Hranol::THranol;
using P = Matematika::THranol;
using L = TListHranol;
using obrazec::Metoda;
using namespace hranol;

const QColor Namornicka(0x00, 0x00, 0x80), Kastanova(0x80, 0x00, 0x00);

// Lets the existence tests of the cuboid compare squares, so no root is taken. They are strict
// because equality would leave no third side: with a = 3 and b = 4 the sum is 25, so u = 5 is
// refused (c would be 0), while u = 13 gives 169 and leaves c = 12. The surface tests work alike:
// a = 2 and b = 3 need S above 12, and S = 22 leaves c = 1.
double Ctverec(double x)
{
    return x * x;
}

// The table is a function-local static: it is built once, on the first call, and each caller gets
// a reference to that same object. It is therefore ready whenever a constructor asks for it,
// whatever the order in which static objects are initialised.
const obrazec::TPopisObrazce<TVel, M, P> &Popis()
{
    // The tables are tied by quantity, shape and variant number. A variant in Poradi needs a
    // formula under the same number in the model, a row in Znaceni() and a condition in
    // Podminky(), and its inputs should appear in Napovedy. For a side, 11 and 12 mean the first
    // and the second of the other two sides, not fixed letters: 12 takes c for a and for b, but b
    // for c. The order of the rows is their priority: on a cube with c and V filled in, button a
    // meets variant 12 before variant 3.
    static const obrazec::TPopisObrazce<TVel, M, P> popis {
        .Akce = "aHranol",
        .Kod = "C11",
        .Kontext = 1418,
        .Zkratka = "Hranol",
        .Hlaseni = "lblHlaseniHranol",
        .Obrazek = "imgHranoly",
        .Obrazky = { QStringLiteral("krychle"), QStringLiteral("kvadr") },
        .Ikona = "imgHranol",
        .IkonaSoubor = ":/mathematics/cuboid/art/hranol.svg",
        .Volba = "rgpHranol",
        .TitulekVolby = "Typ hranolu",
        .Typy = { QStringLiteral("Krychle"), QStringLiteral("Kvádr") },
        // Sides navy, the diagonal maroon, volume and surface plain.
        .Radky = {
            { a, { "bbHranolStrA", "Strana (a)", "jvceHranolStrA", "sbHranolStrA", "mm", J::Milimetr },
                Namornicka },
            { b, { "bbHranolStrB", "Strana (b)", "jvceHranolStrB", "sbHranolStrB", "mm", J::Milimetr },
                Namornicka },
            { c, { "bbHranolStrC", "Strana (c)", "jvceHranolStrC", "sbHranolStrC", "mm", J::Milimetr },
                Namornicka },
            { u,
                { "bbHranolUhlopricka", "Úhlopříčka (u)", "jvceHranolUhlopricka", "sbHranolUhlopricka", "mm",
                    J::Milimetr },
                Kastanova },
            { V, { "bbHranolObjem", "Objem", "jvceHranolObjem", "sbHranolObjem", "mm³", J::MilimetrKrychlovy } },
            { S,
                { "bbHranolObsahPovrchu", "Obsah povrchu", "jvceHranolObsahPovrchu", "sbHranolObsahPovrchu",
                    "mm²", J::MilimetrCtverecny } },
        },
        .Vazby = {
            { a, &M::StranaA, Metoda(&M::VypocetStranaA), &P::ObarveniStranaA, &P::VypoctyStranaA },
            { b, &M::StranaB, Metoda(&M::VypocetStranaB), &P::ObarveniStranaB, &P::VypoctyStranaB },
            { c, &M::StranaC, Metoda(&M::VypocetStranaC), &P::ObarveniStranaC, &P::VypoctyStranaC },
            { u, &M::Uhlopricka, Metoda(&M::VypocetUhlopricka), &P::ObarveniUhlopricka, &P::VypoctyUhlopricka },
            { V, &M::Objem, Metoda(&M::VypocetObjem), &P::ObarveniObjem, &P::VypoctyObjem },
            { S, &M::ObsahPovrchu, Metoda(&M::VypocetObsahPovrchu), &P::ObarveniObsahPovrchu,
                &P::VypoctyObsahPovrchu },
        },
        // Each button's list for the cube, then for the cuboid.
        .Poradi = {
            { a, Krychle, 11, { b } },
            { a, Krychle, 12, { c } },
            { a, Krychle, 2, { u } },
            { a, Krychle, 3, { V } },
            { a, Krychle, 4, { S } },
            { a, Kvadr, 5, { b, c, u } },
            { a, Kvadr, 6, { b, c, V } },
            { a, Kvadr, 7, { b, c, S } },

            { b, Krychle, 11, { a } },
            { b, Krychle, 12, { c } },
            { b, Krychle, 2, { u } },
            { b, Krychle, 3, { V } },
            { b, Krychle, 4, { S } },
            { b, Kvadr, 5, { a, c, u } },
            { b, Kvadr, 6, { a, c, V } },
            { b, Kvadr, 7, { a, c, S } },

            { c, Krychle, 11, { a } },
            { c, Krychle, 12, { b } },
            { c, Krychle, 2, { u } },
            { c, Krychle, 3, { V } },
            { c, Krychle, 4, { S } },
            { c, Kvadr, 5, { a, b, u } },
            { c, Kvadr, 6, { a, b, V } },
            { c, Kvadr, 7, { a, b, S } },

            { u, Krychle, 11, { a } },
            { u, Krychle, 12, { b } },
            { u, Krychle, 13, { c } },
            { u, Kvadr, 2, { a, b, c } },

            { V, Krychle, 11, { a } },
            { V, Krychle, 12, { b } },
            { V, Krychle, 13, { c } },
            { V, Kvadr, 2, { a, b, c } },

            { S, Krychle, 11, { a } },
            { S, Krychle, 12, { b } },
            { S, Krychle, 13, { c } },
            { S, Kvadr, 2, { a, b, c } },
        },
        .Napovedy = {
            { a, Krychle, { { b }, { c }, { u }, { V }, { S } } },
            { a, Kvadr, { { b, c, u }, { b, c, V }, { b, c, S } } },
            { b, Krychle, { { a }, { c }, { u }, { V }, { S } } },
            { b, Kvadr, { { a, c, u }, { a, c, V }, { a, c, S } } },
            { c, Krychle, { { a }, { b }, { u }, { V }, { S } } },
            { c, Kvadr, { { a, b, u }, { a, b, V }, { a, b, S } } },
            { u, Krychle, { { a }, { b }, { c } } },
            { u, Kvadr, { { a, b, c } } },
            { V, Krychle, { { a }, { b }, { c } } },
            { V, Kvadr, { { a, b, c } } },
            { S, Krychle, { { a }, { b }, { c } } },
            { S, Kvadr, { { a, b, c } } },
        },
        .Neexistuje = { "rsNENIKRYCHLE", "rsNENIKVADR" },
        // A cube is any one value above zero; a cuboid's space diagonal is longer than the
        // diagonal of any face, its surface larger than twice any face.
        .Existence = {
            { Kvadr, { u, a, b }, [](const M &m) { return Ctverec(m.Uhlopricka) > Ctverec(m.StranaA) + Ctverec(m.StranaB); },
                "rsPODMUHLOPRICKAKVADRU" },
            { Kvadr, { u, a, c }, [](const M &m) { return Ctverec(m.Uhlopricka) > Ctverec(m.StranaA) + Ctverec(m.StranaC); },
                "rsPODMUHLOPRICKAKVADRU" },
            { Kvadr, { u, b, c }, [](const M &m) { return Ctverec(m.Uhlopricka) > Ctverec(m.StranaB) + Ctverec(m.StranaC); },
                "rsPODMUHLOPRICKAKVADRU" },
            { Kvadr, { S, a, b }, [](const M &m) { return m.ObsahPovrchu > m.StranaA * m.StranaB * 2; },
                "rsPODMPOVRCHKVADRU" },
            { Kvadr, { S, a, c }, [](const M &m) { return m.ObsahPovrchu > m.StranaA * m.StranaC * 2; },
                "rsPODMPOVRCHKVADRU" },
            { Kvadr, { S, b, c }, [](const M &m) { return m.ObsahPovrchu > m.StranaB * m.StranaC * 2; },
                "rsPODMPOVRCHKVADRU" },
        },
    };
    return popis;
}

} // namespace

// Popis() is evaluated before the base is constructed, so it must not use anything of this object.
// The base gets the one shared model and the page object, which the page logic uses too.
TListHranol::TListHranol()
    : TZakladHranolu("tsHranol", "Hranol", Popis(), Hranol::Model, Matematika::StrankaHranol)
{
    // These pointers only name what the base has already prepared. Nothing is created here, so the
    // assignments have to follow the base constructor.
    rgpHranol = Volba();
    imgHranoly = Obrazek();
    lblHranolVyplnit = Vyplnit();
    lblHlaseniHranol = Hlaseni();
    imgHranol = Ikona();
    // Control runs in a loop: the base calls a named handler through these pointers, and the
    // handler calls back into a method of the base. In Tlacitka the quantity and the two handlers
    // of a row must agree, because each handler passes its own fixed quantity and not the one of
    // the row. The private handlers can be listed because their addresses are taken inside the
    // class.
    Propojit<L>({
        .Otevreni = &L::aHranolExecute,
        .Zmena = &L::HranolChange,
        .Prevzeti = &L::PredatHodnotyHranol,
        .Volba = &L::rgpHranolClick,
        .Obrazek = &L::imgHranolyDblClick,
        .Zobrazeni = &L::ZobrazitCoVyplnitHranol,
        .Skryti = &L::SkrytCoVyplnitHranol,
        .Opusteni = nullptr,
        .Tlacitka = {
            { 0, a, &L::bbHranolStrAClick, &L::bbHranolStrAMouseMove },
            { 0, b, &L::bbHranolStrBClick, &L::bbHranolStrBMouseMove },
            { 0, c, &L::bbHranolStrCClick, &L::bbHranolStrCMouseMove },
            { 0, u, &L::bbHranolUhloprickaClick, &L::bbHranolUhloprickaMouseMove },
            { 0, V, &L::bbHranolObjemClick, &L::bbHranolObjemMouseMove },
            { 0, S, &L::bbHranolObsahPovrchuClick, &L::bbHranolObsahPovrchuMouseMove },
        },
    });
}

// The sender is ignored, so opening works the same from whatever object triggers it.
void TListHranol::aHranolExecute(QObject *)
{
    Otevrit();
}
void TListHranol::rgpHranolClick()
{
    ZmenaTypu();
}
// One handler serves all the fields and is not told which of them changed, so a change of any
// input is treated alike.
void TListHranol::HranolChange()
{
    Zmena();
}
void TListHranol::PredatHodnotyHranol()
{
    Prevzit();
}
void TListHranol::ZobrazitCoVyplnitHranol(const QString &Text)
{
    ZobrazitCoVyplnit(Text);
}
void TListHranol::SkrytCoVyplnitHranol()
{
    SkrytCoVyplnit();
}
void TListHranol::imgHranolyDblClick()
{
    ZvetsitObrazek();
}

// Passes only the quantity; the shape and the variant are not known here and are settled by the
// base from the rows of Poradi. The short names are constants of the namespace hranol, so a class
// member called a, b, c, u, V or S would hide them in these handlers.
void TListHranol::bbHranolStrAClick()
{
    Vypocitat(a);
}
void TListHranol::bbHranolStrBClick()
{
    Vypocitat(b);
}
void TListHranol::bbHranolStrCClick()
{
    Vypocitat(c);
}
void TListHranol::bbHranolUhloprickaClick()
{
    Vypocitat(u);
}
void TListHranol::bbHranolObjemClick()
{
    Vypocitat(V);
}
void TListHranol::bbHranolObsahPovrchuClick()
{
    Vypocitat(S);
}

// Like the click handlers, these name only the quantity. What a hint offers comes from Napovedy by
// shape: for a of a cuboid b, c, u or b, c, V or b, c, S; for a of a cube any single other
// quantity.
void TListHranol::bbHranolStrAMouseMove()
{
    UkazatNapovedu(a);
}
void TListHranol::bbHranolStrBMouseMove()
{
    UkazatNapovedu(b);
}
void TListHranol::bbHranolStrCMouseMove()
{
    UkazatNapovedu(c);
}
void TListHranol::bbHranolUhloprickaMouseMove()
{
    UkazatNapovedu(u);
}
void TListHranol::bbHranolObjemMouseMove()
{
    UkazatNapovedu(V);
}
void TListHranol::bbHranolObsahPovrchuMouseMove()
{
    UkazatNapovedu(S);
}
