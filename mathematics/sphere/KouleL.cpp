// The sphere sheet: its rows, priority lists, hints and enable table as tables, and its named
// handlers.
#include "mathematics/sphere/KouleL.h"

#include "frame/RegistrListu.h"

#include <numbers>

PELVANT_LIST(TListKoule, TOblast::Matematika, 12, "tsKoule");

namespace {

using Vel = TVelicinaKoule;
using J = TJednotkaPole;
using Mod = Koule::TKoule;
using P = Matematika::TKoule;
using L = TListKoule;
using obrazec::Metoda;
using namespace koule;

const QColor Namornicka(0x00, 0x00, 0x80), Zelena(0x00, 0x80, 0x00), Kastanova(0x80, 0x00, 0x00),
    Modrozelena(0x00, 0x80, 0x80);
constexpr double Pi = std::numbers::pi;

double Kub(double x)
{
    return x * x * x;
}

// How far a cap of height Vyska on a sphere of diameter Prumer is from the base radius Zaklad, in
// squares: a² = h·(D − h). A height not above zero is left to its own check.
double ZakladUsece(double Zaklad, double Prumer, double Vyska)
{
    return Vyska > 0 ? Zaklad * Zaklad - Vyska * (Prumer - Vyska) : 0;
}

// How far a zone's bases lie from the sphere of diameter Prumer, in squares: the lower base's
// plane lies w = (a² − b² − h²) / 2h from the centre towards the upper one, and R² = a² + w². A
// height not above zero is left to its own check.
double KouleVrstvy(const Koule::TKoule &m, double Prumer)
{
    if (!(m.Vyska > 0))
        return 0;
    const double a2 = m.PolomerA * m.PolomerA;
    const double w = (a2 - m.PolomerB * m.PolomerB - m.Vyska * m.Vyska) / (2 * m.Vyska);
    return Prumer * Prumer / 4 - (a2 + w * w);
}

const obrazec::TPopisObrazce<Vel, Mod, P> &Popis()
{
    static const obrazec::TPopisObrazce<Vel, Mod, P> popis {
        .Akce = "aKoule",
        .Kod = "C13",
        .Kontext = 1422,
        .Zkratka = "Koule",
        .Hlaseni = "lblHlaseniKoule",
        .Obrazek = "imgKouleC",
        .Obrazky = { QStringLiteral("koule_cela"), QStringLiteral("kulova_vysec"), QStringLiteral("kulova_usec"),
            QStringLiteral("kulova_vrstva") },
        .Ikona = "imgKoule",
        .IkonaSoubor = ":/mathematics/sphere/art/koule.svg",
        .Volba = "rgpKoule",
        .TitulekVolby = "Typ koule",
        .Typy = { QStringLiteral("Celá koule"), QStringLiteral("Kulová výseč"), QStringLiteral("Kulová úseč"),
            QStringLiteral("Kulová vrstva") },
        // D navy, R green, a and b maroon (one bar), h teal; M, V and S plain.
        .Radky = {
            { D, { "bbKoulePrumer", "Průměr (D)", "jvceKoulePrumer", "sbKoulePrumer", "mm", J::Milimetr },
                Namornicka },
            { R, { "bbKoulePolomer", "Poloměr (R)", "jvceKoulePolomer", "sbKoulePolomer", "mm", J::Milimetr },
                Zelena },
            { a,
                { "bbKoulePolomerA", "Poloměr (a)", "jvceKoulePolomerA", "sbKoulePolomerA", "mm",
                    J::Milimetr },
                Kastanova },
            { b,
                { "bbKoulePolomerB", "Poloměr (b)", "jvceKoulePolomerB", "sbKoulePolomerB", "mm",
                    J::Milimetr },
                Kastanova },
            { h, { "bbKouleVyska", "Výška (h)", "jvceKouleVyska", "sbKouleVyska", "mm", J::Milimetr },
                Modrozelena },
            { M,
                { "bbKouleObsahPlaste", "Obsah pláště", "jvceKouleObsahPlaste", "sbKouleObsahPlaste", "mm²",
                    J::MilimetrCtverecny } },
            { V,
                { "bbKouleObjem", "Objem", "jvceKouleObjem", "sbKouleObjem", "mm³", J::MilimetrKrychlovy } },
            { S,
                { "bbKouleObsahPovrchu", "Obsah povrchu", "jvceKouleObsahPovrchu", "sbKouleObsahPovrchu",
                    "mm²", J::MilimetrCtverecny } },
        },
        .Vazby = {
            { D, &Mod::Prumer, Metoda(&Mod::VypocetPrumer), &P::ObarveniPrumer, &P::VypoctyPrumer },
            { R, &Mod::Polomer, Metoda(&Mod::VypocetPolomer), &P::ObarveniPolomer, &P::VypoctyPolomer },
            { a, &Mod::PolomerA, Metoda(&Mod::VypocetPolomerA), &P::ObarveniPolomerA, &P::VypoctyPolomerA },
            { b, &Mod::PolomerB, Metoda(&Mod::VypocetPolomerB), &P::ObarveniPolomerB, &P::VypoctyPolomerB },
            { h, &Mod::Vyska, Metoda(&Mod::VypocetVyska), &P::ObarveniVyska, &P::VypoctyVyska },
            { M, &Mod::ObsahPlaste, Metoda(&Mod::VypocetObsahPlaste), &P::ObarveniObsahPlaste,
                &P::VypoctyObsahPlaste },
            { V, &Mod::Objem, Metoda(&Mod::VypocetObjem), &P::ObarveniObjem, &P::VypoctyObjem },
            { S, &Mod::ObsahPovrchu, Metoda(&Mod::VypocetObsahPovrchu), &P::ObarveniObsahPovrchu,
                &P::VypoctyObsahPovrchu },
        },
        // Each button's list for the whole sphere, the sector, the cap and the zone. The diameter
        // and the radius try each other first, on every shape.
        .Poradi = {
            { D, Kazdy, 1, { R } },
            { D, Cela, 2, { V } },
            { D, Cela, 3, { S } },
            { D, Vysec, 4, { h, V } },
            { D, Vysec, 5, { a, h } },
            { D, Usec, 5, { a, h } },
            { D, Usec, 6, { h, V } },
            { D, Usec, 7, { h, M } },
            { D, Vrstva, 7, { h, M } },
            { D, Vrstva, 8, { a, b, h } },

            { R, Kazdy, 1, { D } },
            { R, Cela, 2, { V } },
            { R, Cela, 3, { S } },
            { R, Vysec, 4, { h, V } },
            { R, Vysec, 5, { a, h } },
            { R, Usec, 5, { a, h } },
            { R, Usec, 6, { h, V } },
            { R, Usec, 7, { h, M } },
            { R, Vrstva, 7, { h, M } },
            { R, Vrstva, 8, { a, b, h } },

            { a, Vysec, 1, { D, h } },
            { a, Vysec, 2, { R, h } },
            { a, Usec, 1, { D, h } },
            { a, Usec, 2, { R, h } },
            { a, Usec, 3, { h, V } },
            { a, Vrstva, 4, { b, h, V } },
            { a, Vrstva, 5, { D, b, h, S } },
            { a, Vrstva, 6, { R, b, h, S } },

            { b, Vrstva, 1, { a, h, V } },
            { b, Vrstva, 2, { D, a, h, S } },
            { b, Vrstva, 3, { R, a, h, S } },

            { h, Vysec, 1, { D, V } },
            { h, Vysec, 2, { D, a, S } },
            { h, Vysec, 3, { R, V } },
            { h, Vysec, 4, { R, a, S } },
            { h, Usec, 5, { a, S } },
            { h, Usec, 6, { a, M } },
            { h, Usec, 7, { D, M } },
            { h, Usec, 8, { R, M } },
            { h, Vrstva, 7, { D, M } },
            { h, Vrstva, 8, { R, M } },
            { h, Vrstva, 9, { D, a, b, S } },
            { h, Vrstva, 10, { R, a, b, S } },

            { M, Usec, 1, { a, h } },
            { M, Usec, 2, { D, h } },
            { M, Usec, 3, { R, h } },
            { M, Vrstva, 2, { D, h } },
            { M, Vrstva, 3, { R, h } },

            { V, Cela, 1, { D } },
            { V, Cela, 2, { R } },
            { V, Cela, 3, { S } },
            { V, Vysec, 4, { D, h } },
            { V, Vysec, 5, { R, h } },
            { V, Usec, 6, { D, h } },
            { V, Usec, 7, { R, h } },
            { V, Usec, 8, { a, h } },
            { V, Vrstva, 9, { a, b, h } },

            { S, Cela, 1, { D } },
            { S, Cela, 2, { R } },
            { S, Cela, 3, { V } },
            { S, Vysec, 4, { D, a, h } },
            { S, Vysec, 5, { R, a, h } },
            { S, Usec, 6, { D, h } },
            { S, Usec, 7, { R, h } },
            { S, Usec, 8, { a, h } },
            { S, Vrstva, 9, { D, a, b, h } },
            { S, Vrstva, 10, { R, a, b, h } },
        },
        // The hints name the combinations in the order they are tried, the other size first.
        .Napovedy = {
            { D, Cela, { { R }, { V }, { S } } },
            { D, Vysec, { { R }, { h, V }, { a, h } } },
            { D, Usec, { { R }, { a, h }, { h, V }, { h, M } } },
            { D, Vrstva, { { R }, { h, M }, { a, b, h } } },
            { R, Cela, { { D }, { V }, { S } } },
            { R, Vysec, { { D }, { h, V }, { a, h } } },
            { R, Usec, { { D }, { a, h }, { h, V }, { h, M } } },
            { R, Vrstva, { { D }, { h, M }, { a, b, h } } },
            { a, Vysec, { { D, h }, { R, h } } },
            { a, Usec, { { D, h }, { R, h }, { h, V } } },
            { a, Vrstva, { { b, h, V }, { D, b, h, S }, { R, b, h, S } } },
            { b, Vrstva, { { a, h, V }, { D, a, h, S }, { R, a, h, S } } },
            { h, Vysec, { { D, V }, { D, a, S }, { R, V }, { R, a, S } } },
            { h, Usec, { { a, S }, { a, M }, { D, M }, { R, M } } },
            { h, Vrstva, { { D, M }, { R, M }, { D, a, b, S }, { R, a, b, S } } },
            { M, Usec, { { a, h }, { D, h }, { R, h } } },
            { M, Vrstva, { { D, h }, { R, h } } },
            { V, Cela, { { D }, { R }, { S } } },
            { V, Vysec, { { D, h }, { R, h } } },
            { V, Usec, { { D, h }, { R, h }, { a, h } } },
            { V, Vrstva, { { a, b, h } } },
            { S, Cela, { { D }, { R }, { V } } },
            { S, Vysec, { { D, a, h }, { R, a, h } } },
            { S, Usec, { { D, h }, { R, h }, { a, h } } },
            { S, Vrstva, { { D, a, b, h }, { R, a, b, h } } },
        },
        // The rows of a, b, h and M by shape; D, R, V and S are never disabled.
        .Povoleni = {
            { a, Vysec | Usec | Vrstva },
            { b, Vrstva },
            { h, Vysec | Usec | Vrstva },
            { M, Usec | Vrstva },
        },
        .Neexistuje = { "rsNENIKOULE", "rsNENIKULOVAVYSEC", "rsNENIKULOVAUSEC", "rsNENIKULOVAVRSTVA" },
        // A whole sphere is any one value above zero. The height of a cap, a sector's cap or a zone
        // is below the diameter, the volume below the whole sphere's and the curved surface below
        // its surface.
        .Existence = {
            { Vysec | Usec, { h, D }, [](const Mod &m) { return m.Vyska < m.Prumer; }, "rsPODMVYSKAUSECEKOULE" },
            { Vysec | Usec, { h, R }, [](const Mod &m) { return m.Vyska < m.Polomer * 2; }, "rsPODMVYSKAUSECEKOULE" },
            { Vrstva, { h, D }, [](const Mod &m) { return m.Vyska < m.Prumer; }, "rsPODMVYSKAVRSTVY" },
            { Vrstva, { h, R }, [](const Mod &m) { return m.Vyska < m.Polomer * 2; }, "rsPODMVYSKAVRSTVY" },
            { Vysec | Usec | Vrstva, { V, D }, [](const Mod &m) { return m.Objem < Pi * Kub(m.Prumer) / 6; },
                "rsPODMOBJEMKOULE" },
            { Vysec | Usec | Vrstva, { V, R }, [](const Mod &m) { return m.Objem < 4 * Pi * Kub(m.Polomer) / 3; },
                "rsPODMOBJEMKOULE" },
            { Usec | Vrstva, { M, D }, [](const Mod &m) { return m.ObsahPlaste < Pi * m.Prumer * m.Prumer; },
                "rsPODMPLASTKOULE" },
            { Usec | Vrstva, { M, R }, [](const Mod &m) { return m.ObsahPlaste < 4 * Pi * m.Polomer * m.Polomer; },
                "rsPODMPLASTKOULE" },
        },
        // A base radius is at most the sphere's: a base through the centre (a half sphere's cap, a
        // zone from the equator) reaches it.
        // A cap's surface is larger than its base, its whole surface than two bases, but by the
        // square of its height: a low cap's lie within the last digit of its base's.
        // Where the inputs fix the figure more than once, the ways agree. A sector's base radius
        // follows from the sphere and the height (the surface chooses between the two heights a
        // base gives); a zone's sphere follows from its bases and height. Each applies to the
        // lines with the surface, the only ones whose inputs fix the figure twice.
        .Shoda = {
            { Vysec | Usec | Vrstva, { a, D }, [](const Mod &m) { return obrazec::Presah(m.PolomerA * 2, m.Prumer); },
                "rsPODMPOLOMERPODSTAVY" },
            { Vysec | Usec | Vrstva, { a, R }, [](const Mod &m) { return obrazec::Presah(m.PolomerA, m.Polomer); },
                "rsPODMPOLOMERPODSTAVY" },
            { Vrstva, { b, D }, [](const Mod &m) { return obrazec::Presah(m.PolomerB * 2, m.Prumer); },
                "rsPODMPOLOMERPODSTAVY" },
            { Vrstva, { b, R }, [](const Mod &m) { return obrazec::Presah(m.PolomerB, m.Polomer); },
                "rsPODMPOLOMERPODSTAVY" },
            { Usec, { M, a }, [](const Mod &m) { return obrazec::Presah(Pi * m.PolomerA * m.PolomerA, m.ObsahPlaste); },
                "rsPODMPLASTPODSTAVA" },
            { Usec, { S, a },
                [](const Mod &m) { return obrazec::Presah(2 * Pi * m.PolomerA * m.PolomerA, m.ObsahPovrchu); },
                "rsPODMPOVRCHPODSTAVA" },
            { Vysec, { D, a, h, S }, [](const Mod &m) { return ZakladUsece(m.PolomerA, m.Prumer, m.Vyska); },
                "rsSHODAPODSTAVAVYSECE" },
            { Vysec, { R, a, h, S },
                [](const Mod &m) { return ZakladUsece(m.PolomerA, 2 * m.Polomer, m.Vyska); },
                "rsSHODAPODSTAVAVYSECE" },
            { Vrstva, { D, a, b, h, S }, [](const Mod &m) { return KouleVrstvy(m, m.Prumer); },
                "rsSHODAKOULEVRSTVY" },
            { Vrstva, { R, a, b, h, S }, [](const Mod &m) { return KouleVrstvy(m, 2 * m.Polomer); },
                "rsSHODAKOULEVRSTVY" },
        },
    };
    return popis;
}

} // namespace

TListKoule::TListKoule()
    : TZakladKoule("tsKoule", "Koule", Popis(), Koule::Model, Matematika::StrankaKoule)
{
    rgpKoule = Volba();
    imgKouleC = Obrazek();
    lblKouleVyplnit = Vyplnit();
    lblHlaseniKoule = Hlaseni();
    imgKoule = Ikona();
    Propojit<L>({
        .Otevreni = &L::aKouleExecute,
        .Zmena = &L::KouleChange,
        .Prevzeti = &L::PredatHodnotyKoule,
        .Volba = &L::rgpKouleClick,
        .Obrazek = &L::imgKouleCDblClick,
        .Zobrazeni = &L::ZobrazitCoVyplnitKoule,
        .Skryti = &L::SkrytCoVyplnitKoule,
        .Opusteni = nullptr,
        .Tlacitka = {
            { 0, D, &L::bbKoulePrumerClick, &L::bbKoulePrumerMouseMove },
            { 0, R, &L::bbKoulePolomerClick, &L::bbKoulePolomerMouseMove },
            { 0, a, &L::bbKoulePolomerAClick, &L::bbKoulePolomerAMouseMove },
            { 0, b, &L::bbKoulePolomerBClick, &L::bbKoulePolomerBMouseMove },
            { 0, h, &L::bbKouleVyskaClick, &L::bbKouleVyskaMouseMove },
            { 0, M, &L::bbKouleObsahPlasteClick, &L::bbKouleObsahPlasteMouseMove },
            { 0, V, &L::bbKouleObjemClick, &L::bbKouleObjemMouseMove },
            { 0, S, &L::bbKouleObsahPovrchuClick, &L::bbKouleObsahPovrchuMouseMove },
        },
    });
}

void TListKoule::aKouleExecute(QObject *)
{
    Otevrit();
}
void TListKoule::rgpKouleClick()
{
    ZmenaTypu();
}
void TListKoule::KouleChange()
{
    Zmena();
}
void TListKoule::PredatHodnotyKoule()
{
    Prevzit();
}
void TListKoule::ZobrazitCoVyplnitKoule(const QString &Text)
{
    ZobrazitCoVyplnit(Text);
}
void TListKoule::SkrytCoVyplnitKoule()
{
    SkrytCoVyplnit();
}
void TListKoule::imgKouleCDblClick()
{
    ZvetsitObrazek();
}

void TListKoule::bbKoulePrumerClick()
{
    Vypocitat(D);
}
void TListKoule::bbKoulePolomerClick()
{
    Vypocitat(R);
}
void TListKoule::bbKoulePolomerAClick()
{
    Vypocitat(a);
}
void TListKoule::bbKoulePolomerBClick()
{
    Vypocitat(b);
}
void TListKoule::bbKouleVyskaClick()
{
    Vypocitat(h);
}
void TListKoule::bbKouleObsahPlasteClick()
{
    Vypocitat(M);
}
void TListKoule::bbKouleObjemClick()
{
    Vypocitat(V);
}
void TListKoule::bbKouleObsahPovrchuClick()
{
    Vypocitat(S);
}

void TListKoule::bbKoulePrumerMouseMove()
{
    UkazatNapovedu(D);
}
void TListKoule::bbKoulePolomerMouseMove()
{
    UkazatNapovedu(R);
}
void TListKoule::bbKoulePolomerAMouseMove()
{
    UkazatNapovedu(a);
}
void TListKoule::bbKoulePolomerBMouseMove()
{
    UkazatNapovedu(b);
}
void TListKoule::bbKouleVyskaMouseMove()
{
    UkazatNapovedu(h);
}
void TListKoule::bbKouleObsahPlasteMouseMove()
{
    UkazatNapovedu(M);
}
void TListKoule::bbKouleObjemMouseMove()
{
    UkazatNapovedu(V);
}
void TListKoule::bbKouleObsahPovrchuMouseMove()
{
    UkazatNapovedu(S);
}
