// The regular polygon sheet: its rows, priority lists and hints as tables, its named handlers
// and the side count shown rounded.
#include "mathematics/polygon/PravidelnyMnohouhelnikL.h"

#include "frame/KontextNapovedy.h"
#include "frame/RegistrListu.h"

#include <cmath>
#include <numbers>

PELVANT_LIST(TListPravidelnyMnohouhelnik, TOblast::Matematika, 6, "tsPravidelnyMnohouhelnik");

namespace {

using V = TVelicinaPravmn;
using J = TJednotkaPole;
using M = PravidelnyMnohouhelnik::TPravidelnyMnohouhelnik;
using P = Matematika::TPravidelnyMnohouhelnik;
using L = TListPravidelnyMnohouhelnik;
using obrazec::Metoda;
using namespace mnohouhelnik;

constexpr int Kontext = 1412;
const QColor Namornicka(0x00, 0x00, 0x80), Zelena(0x00, 0x80, 0x00), Fialova(0x80, 0x00, 0x80);

// Whether a side count, shown as a whole number (a half to the even neighbour), is three at least.
bool TriStrany(double Pocet)
{
    return std::nearbyint(Pocet) >= 3;
}

const obrazec::TPopisObrazce<V, M, P> &Popis()
{
    static const obrazec::TPopisObrazce<V, M, P> popis {
        .Akce = "aPravidelnyMnohouhelnik",
        .Kod = "C07",
        .Kontext = Kontext,
        .Zkratka = "Pravmn",
        .Hlaseni = "lblHlaseniPravidelnyMnohouhelnik",
        .Obrazek = "imgPravidelneMnohouhelniky",
        .Obrazky = { QStringLiteral("pravidelnymnohouhelnik") },
        .Ikona = "imgPravidelnyMnohouhelnik",
        .IkonaSoubor = ":/mathematics/polygon/art/pravidelnymnohouhelnik.svg",
        // a navy, n in the window's black text without a bar, the radii green, the angles purple,
        // perimeter and area plain.
        .Radky = {
            { a, { "bbPravmnStrA", "Strana (a)", "jvcePravmnStrA", "sbPravmnStrA", "mm", J::Milimetr },
                Namornicka },
            { n, { "bbPravmnPocetStran", "Počet stran", "jvsePravmnPocetStran", nullptr, nullptr } },
            { R, { "bbPravmnPolomRv", "Poloměr (R)", "jvcePravmnPolomRv", "sbPravmnPolomRv", "mm", J::Milimetr },
                Zelena },
            { r, { "bbPravmnPolomRm", "Poloměr (r)", "jvcePravmnPolomRm", "sbPravmnPolomRm", "mm", J::Milimetr },
                Zelena },
            { alfa, { "bbPravmnUhelA", "Úhel (α)", "jvcePravmnUhelA", "sbPravmnUhelA", "°", J::Stupen },
                Fialova },
            { omega, { "bbPravmnUhelW", "Úhel (ω)", "jvcePravmnUhelW", "sbPravmnUhelW", "°", J::Stupen },
                Fialova },
            { O, { "bbPravmnObvod", "Obvod", "jvcePravmnObvod", "sbPravmnObvod", "mm", J::Milimetr } },
            { S, { "bbPravmnObsah", "Obsah", "jvcePravmnObsah", "sbPravmnObsah", "mm²", J::MilimetrCtverecny } },
        },
        .Vazby = {
            { a, &M::StranaA, Metoda(&M::VypocetStranaA), &P::ObarveniStranaA, &P::VypoctyStranaA },
            { n, &M::PocetStran, Metoda(&M::VypocetPocetStran), &P::ObarveniPocetStran, &P::VypoctyPocetStran },
            { R, &M::PolomerO, Metoda(&M::VypocetPolomerO), &P::ObarveniPolomerO, &P::VypoctyPolomerO },
            { r, &M::PolomerV, Metoda(&M::VypocetPolomerV), &P::ObarveniPolomerV, &P::VypoctyPolomerV },
            { alfa, &M::UhelA, Metoda(&M::VypocetUhelA), &P::ObarveniUhelA, &P::VypoctyUhelA },
            { omega, &M::UhelW, Metoda(&M::VypocetUhelW), &P::ObarveniUhelW, &P::VypoctyUhelW },
            { O, &M::Obvod, Metoda(&M::VypocetObvod), &P::ObarveniObvod, &P::VypoctyObvod },
            { S, &M::Obsah, Metoda(&M::VypocetObsah), &P::ObarveniObsah, &P::VypoctyObsah },
        },
        // Each button's variants in order of priority; n is given above 2 only.
        .Poradi = {
            { a, Jediny, 1, { n, R } },
            { a, Jediny, 2, { n, r } },
            { a, Jediny, 3, { n, O } },
            { a, Jediny, 4, { n, S } },
            { a, Jediny, 5, { R, r } },

            { n, Jediny, 1, { alfa } },
            { n, Jediny, 2, { omega } },
            { n, Jediny, 3, { R, r } },
            { n, Jediny, 4, { a, R } },
            { n, Jediny, 5, { a, r } },
            { n, Jediny, 6, { a, O } },

            { R, Jediny, 1, { a, n } },
            { R, Jediny, 2, { a, r } },
            { R, Jediny, 3, { n, r } },
            { R, Jediny, 4, { n, S } },

            { r, Jediny, 1, { a, n } },
            { r, Jediny, 2, { a, R } },
            { r, Jediny, 3, { n, R } },
            { r, Jediny, 4, { n, S } },

            { alfa, Jediny, 1, { n } },
            { alfa, Jediny, 2, { omega } },

            { omega, Jediny, 1, { n } },
            { omega, Jediny, 2, { alfa } },

            { O, Jediny, 1, { a, n } },

            { S, Jediny, 1, { a, n } },
            { S, Jediny, 2, { n, R } },
            { S, Jediny, 3, { n, r } },
        },
        .Napovedy = {
            { a, Jediny, { { n, R }, { n, r }, { n, O }, { n, S }, { R, r } } },
            { n, Jediny, { { alfa }, { omega }, { R, r }, { a, R }, { a, r }, { a, O } } },
            { R, Jediny, { { a, n }, { a, r }, { n, r }, { n, S } } },
            { r, Jediny, { { a, n }, { a, R }, { n, R }, { n, S } } },
            { alfa, Jediny, { { n }, { omega } } },
            { omega, Jediny, { { n }, { alfa } } },
            { O, Jediny, { { a, n } } },
            { S, Jediny, { { a, n }, { n, R }, { n, r } } },
        },
        .Neexistuje = { "rsNENIMNOHOUHELNIK" },
        // Three sides at least, as the count shows (a half to the even neighbour), and so a central
        // angle and an interior angle that give them; the inscribed radius below the circumscribed
        // one, a side shorter than the circumscribed diameter.
        .Existence = {
            { Jediny, { n }, [](const M &m) { return TriStrany(m.PocetStran); }, "rsPODMTRISTRANY" },
            { Jediny, { alfa }, [](const M &m) { return TriStrany(360 / m.UhelA); }, "rsPODMTRISTRANY" },
            { Jediny, { omega }, [](const M &m) { return TriStrany(360 / (180 - m.UhelW)); }, "rsPODMTRISTRANY" },
            { Jediny, { r, R }, [](const M &m) { return m.PolomerV < m.PolomerO; }, "rsPODMVEPSANAOPSANA" },
            { Jediny, { a, R }, [](const M &m) { return m.StranaA < m.PolomerO * 2; }, "rsPODMSTRANAOPSANA" },
        },
        .Uhly = { { alfa, 180 }, { omega, 180 } },
        // Without the side count, the radii and the angles fix it: a whole count of three sides
        // at least (a/2 = √(R² − r²) gives the radii of a side and the other radius).
        .Shoda = {
            { Jediny, { R, r }, [](const M &m) { return std::numbers::pi / std::acos(m.PolomerV / m.PolomerO); },
                "rsPODMCELYPOCETSTRAN", n, true },
            { Jediny, { alfa, omega }, [](const M &m) { return 360 / m.UhelA; }, "rsPODMCELYPOCETSTRAN", n, true },
        },
    };
    return popis;
}

} // namespace

TListPravidelnyMnohouhelnik::TListPravidelnyMnohouhelnik()
    : TZakladMnohouhelniku("tsPravidelnyMnohouhelnik", "Pravidelný mnohoúhelník", Popis(),
        PravidelnyMnohouhelnik::Model, Matematika::StrankaPravidelnyMnohouhelnik)
{
    imgPravidelneMnohouhelniky = Obrazek();
    lblPravmnVyplnit = Vyplnit();
    lblHlaseniPravidelnyMnohouhelnik = Hlaseni();
    imgPravidelnyMnohouhelnik = Ikona();
    // The sheet opens on a hexagon.
    RadekVeliciny(n).Spin()->setValue(6);
    lblPravmnPocetStran
        = PopisekZaokrouhleni(this, QStringLiteral("lblPravmnPocetStran"), RadekVeliciny(n).Spin());
    napoveda::NastavitKontext(lblPravmnPocetStran, Kontext);
    obrazec::PridatZnak(RadekVeliciny(n), lblPravmnPocetStran);
    PriUdalosti(lblPravmnPocetStran, { QEvent::MouseMove }, [this] { lblPravmnPocetStranMouseMove(); });
    Propojit<L>({
        .Otevreni = &L::aPravidelnyMnohouhelnikExecute,
        .Zmena = &L::PravidelnyMnohouhelnikChange,
        .Prevzeti = &L::PrevzitHodnotyPravmn,
        .Volba = nullptr,
        .Obrazek = &L::imgPravidelneMnohouhelnikyDblClick,
        .Zobrazeni = &L::ZobrazitCoVyplnitPravmn,
        .Skryti = &L::SkrytCoVyplnitPravmn,
        .Opusteni = nullptr,
        .Tlacitka = {
            { 0, a, &L::bbPravmnStrAClick, &L::bbPravmnStrAMouseMove },
            { 0, n, &L::bbPravmnPocetStranClick, &L::bbPravmnPocetStranMouseMove },
            { 0, R, &L::bbPravmnPolomRvClick, &L::bbPravmnPolomRvMouseMove },
            { 0, r, &L::bbPravmnPolomRmClick, &L::bbPravmnPolomRmMouseMove },
            { 0, alfa, &L::bbPravmnUhelAClick, &L::bbPravmnUhelAMouseMove },
            { 0, omega, &L::bbPravmnUhelWClick, &L::bbPravmnUhelWMouseMove },
            { 0, O, &L::bbPravmnObvodClick, &L::bbPravmnObvodMouseMove },
            { 0, S, &L::bbPravmnObsahClick, &L::bbPravmnObsahMouseMove },
        },
    });
}

bool TListPravidelnyMnohouhelnik::Vyplneno(V Velicina, double Hodnota) const
{
    return Velicina == n ? Hodnota > 2 : TZakladMnohouhelniku::Vyplneno(Velicina, Hodnota);
}

QString TListPravidelnyMnohouhelnik::BezVstupu(V Velicina) const
{
    // A count of one or two sides typed does not count as given: say so, unless it is the count
    // that is pressed for.
    const double pocet = RadekVeliciny(n).Spin()->value();
    if (Velicina == n || pocet <= 0 || Vyplneno(n, pocet))
        return QString();
    return obrazec::Neexistuje("rsNENIMNOHOUHELNIK", obrazec::Podminka("rsPODMPOCETSTRAN"));
}

bool TListPravidelnyMnohouhelnik::Zapsat(V Velicina, double Hodnota)
{
    if (Velicina != n)
        return TZakladMnohouhelniku::Zapsat(Velicina, Hodnota);
    // A count the field holds (the sheet writes no other), rounded as a double.
    platform::SpinEdit *pole = RadekVeliciny(n).Spin();
    const double cele = CelyPocet(Hodnota);
    pole->setValue(cele);
    if (Zaokrouhleno(cele, Hodnota))
        lblPravmnPocetStran->show();
    return Vyplneno(n, pole->value());
}

void TListPravidelnyMnohouhelnik::Stisknout(V Velicina)
{
    lblPravmnPocetStran->hide();
    Vypocitat(Velicina);
}

void TListPravidelnyMnohouhelnik::aPravidelnyMnohouhelnikExecute(QObject *)
{
    Otevrit();
}
void TListPravidelnyMnohouhelnik::PravidelnyMnohouhelnikChange()
{
    Zmena();
}
void TListPravidelnyMnohouhelnik::PrevzitHodnotyPravmn()
{
    Prevzit();
}
void TListPravidelnyMnohouhelnik::ZobrazitCoVyplnitPravmn(const QString &Text)
{
    ZobrazitCoVyplnit(Text);
}
void TListPravidelnyMnohouhelnik::SkrytCoVyplnitPravmn()
{
    SkrytCoVyplnit();
}
void TListPravidelnyMnohouhelnik::imgPravidelneMnohouhelnikyDblClick()
{
    ZvetsitObrazek();
}
void TListPravidelnyMnohouhelnik::lblPravmnPocetStranMouseMove()
{
    PresneCislo(lblPravmnPocetStran, PravidelnyMnohouhelnik::Model.PocetStran);
}

void TListPravidelnyMnohouhelnik::bbPravmnStrAClick()
{
    Stisknout(a);
}
void TListPravidelnyMnohouhelnik::bbPravmnPocetStranClick()
{
    Stisknout(n);
}
void TListPravidelnyMnohouhelnik::bbPravmnPolomRvClick()
{
    Stisknout(R);
}
void TListPravidelnyMnohouhelnik::bbPravmnPolomRmClick()
{
    Stisknout(r);
}
void TListPravidelnyMnohouhelnik::bbPravmnUhelAClick()
{
    Stisknout(alfa);
}
void TListPravidelnyMnohouhelnik::bbPravmnUhelWClick()
{
    Stisknout(omega);
}
void TListPravidelnyMnohouhelnik::bbPravmnObvodClick()
{
    Stisknout(O);
}
void TListPravidelnyMnohouhelnik::bbPravmnObsahClick()
{
    Stisknout(S);
}

void TListPravidelnyMnohouhelnik::bbPravmnStrAMouseMove()
{
    UkazatNapovedu(a);
}
void TListPravidelnyMnohouhelnik::bbPravmnPocetStranMouseMove()
{
    UkazatNapovedu(n);
}
void TListPravidelnyMnohouhelnik::bbPravmnPolomRvMouseMove()
{
    UkazatNapovedu(R);
}
void TListPravidelnyMnohouhelnik::bbPravmnPolomRmMouseMove()
{
    UkazatNapovedu(r);
}
void TListPravidelnyMnohouhelnik::bbPravmnUhelAMouseMove()
{
    UkazatNapovedu(alfa);
}
void TListPravidelnyMnohouhelnik::bbPravmnUhelWMouseMove()
{
    UkazatNapovedu(omega);
}
void TListPravidelnyMnohouhelnik::bbPravmnObvodMouseMove()
{
    UkazatNapovedu(O);
}
void TListPravidelnyMnohouhelnik::bbPravmnObsahMouseMove()
{
    UkazatNapovedu(S);
}
