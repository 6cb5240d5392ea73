#include "shell/Prikazy.h"

namespace Prikazy {

namespace {

constexpr TOblast O = TOblast::Obrabeni;
constexpr TOblast P = TOblast::Presnost;
constexpr TOblast M = TOblast::Matematika;
constexpr TOblast V = TOblast::Prevody;
constexpr TOblast H = TOblast::Prehledy;

TPrikaz Prikaz(const char *kod, const char *nazev, TOblast oblast, int index, int tag, int obrazek,
    const char *titulek, const char *popis, bool viditelny = true)
{
    return { QString::fromLatin1(kod), QString::fromLatin1(nazev), oblast, index, tag, obrazek, viditelny,
        QString::fromUtf8(titulek), QString::fromUtf8(popis) };
}

} // namespace

const QList<TPrikaz> &Vse()
{
    static const QList<TPrikaz> prikazy = {
        Prikaz("A01", "RezneRychlosti", O, 0, 301, 4, "Řezné rychlosti",
            "Řezná rychlost, otáčky a průměr při soustružení, frézování a vrtání"),
        Prikaz("A02", "OdebranyMaterial", O, 1, 302, 10, "Odebraný materiál",
            "Objem materiálu odebraného za minutu"),
        Prikaz("A03", "HmotnostTrisek", O, 2, 303, 75, "Hmotnost třísek",
            "Hmotnost třísek odebraných za minutu"),
        Prikaz("A04", "PrurezTrisky", O, 3, 304, 76, "Průřez třísky", "Jmenovitý průřez odebírané třísky"),
        Prikaz(
            "A05", "TloustkaTrisky", O, 4, 305, 77, "Tloušťka třísky", "Jmenovitá a střední tloušťka třísky"),
        Prikaz("A06", "CasObrabeni", O, 5, 306, 78, "Čas obrábění",
            "Strojní čas soustružení, frézování a vrtání"),
        Prikaz("A07", "JakostPovrchu", O, 6, 307, 79, "Jakost povrchu",
            "Drsnost obrobeného povrchu a její značení"),
        Prikaz("A08", "Kuzelovitost", O, 7, 308, 80, "Kuželovitost", "Rozměry, kuželovitost a úhly kužele"),
        Prikaz("A09", "FrezovaniZavitu", O, 8, 309, 81, "Frézování závitů",
            "Posuvy a dráha nástroje při frézování závitu"),
        Prikaz("A10", "SpickaVrtaku", O, 9, 310, 82, "Špička vrtáku",
            "Délka špičky vrtáku podle vrcholového úhlu"),
        Prikaz("A11", "PredvrtaniOtvoru", O, 10, 311, 83, "Předvrtání otvorů",
            "Průměry vrtáků pro závity a postup vystružování"),
        Prikaz("A12", "PravidelneOtvory", O, 11, 312, 84, "Pravidelné otvory",
            "Souřadnice otvorů na kružnici a na přímce"),
        Prikaz("A13", "MnozstviTepla", O, 12, 313, 85, "Množství tepla", "Teplo vzniklé při obrábění"),
        Prikaz("A14", "ReznaSila", O, 13, 314, 86, "Řezná síla", "Řezná síla podle měrného řezného odporu"),
        Prikaz("A15", "Vykon", O, 14, 315, 87, "Výkon", "Řezný výkon a příkon stroje"),
        Prikaz("A16", "KrouticiMoment", O, 15, 316, 88, "Kroutící moment", "Kroutící moment na vřetenu"),

        Prikaz("B01", "ZakladniUchylky", P, 0, 401, 67, "Základní úchylky",
            "Mezní úchylky a tolerance rozměrů podle tolerančních polí"),
        Prikaz("B02", "VseobecneUchylky", P, 1, 402, 68, "Všeobecné úchylky",
            "Všeobecné úchylky délkových a úhlových rozměrů"),
        Prikaz("B03", "VseobecneTolerance", P, 2, 403, 69, "Všeobecné tolerance",
            "Všeobecné geometrické tolerance přímosti, rovinnosti a kolmosti"),
        Prikaz("B04", "GeometrickeTolerance", P, 3, 404, 70, "Geometrické tolerance",
            "Hodnoty geometrických tolerancí tvaru a polohy"),
        Prikaz("B05", "UchylkyVykovku", P, 4, 405, 71, "Úchylky výkovků",
            "Mezní úchylky a přídavky zápustkových výkovků"),
        Prikaz("B07", "UchylkyOdlitku", P, 5, 0, 72, "Úchylky odlitků", "Mezní úchylky rozměrů odlitků"),
        Prikaz("B07", "ToleranceOdlitku", P, 6, 407, 72, "Tolerance odlitků",
            "Tolerance rozměrů a přídavky odlitků"),
        Prikaz("B08", "UchylkyZavitu", P, 7, 408, 73, "Úchylky závitů", "Rozměry a mezní úchylky závitů"),
        Prikaz("B09", "UchylkyMerek", P, 8, 409, 74, "Úchylky měrek",
            "Mezní úchylky a tolerance koncových měrek"),

        Prikaz("C01", "Prvocisla", M, 0, 501, 54, "Prvočísla", "Zjistí, zda je zadané číslo prvočíslem"),
        Prikaz("C02", "GoniometrickeFunkce", M, 1, 502, 55, "Goniometrické funkce",
            "Hodnoty a průběh goniometrických funkcí"),
        Prikaz(
            "C03", "Trojuhelnik", M, 2, 503, 56, "Trojúhelník", "Strany, úhly, obvod a obsah trojúhelníku"),
        Prikaz("C04", "Pravouhelnik", M, 3, 504, 57, "Pravoúhelník", "Čtverec a obdélník"),
        Prikaz("C05", "Kosouhelnik", M, 4, 505, 58, "Kosoúhelník", "Kosočtverec a kosodélník"),
        Prikaz(
            "C06", "Lichobeznik", M, 5, 506, 59, "Lichoběžník", "Strany, výška, úhly a obsah lichoběžníku"),
        Prikaz("C07", "PravidelnyMnohouhelnik", M, 6, 507, 60, "Pravidelný mnohoúhelník",
            "Strana, poloměry, obvod a obsah pravidelného mnohoúhelníku"),
        Prikaz("C08", "Kruh", M, 7, 508, 61, "Kruh", "Kruh, kruhová výseč, úseč a mezikruží"),
        Prikaz("C09", "Elipsa", M, 8, 509, 62, "Elipsa", "Poloosy, obvod a obsah elipsy"),
        Prikaz("C10", "MeziBody", M, 9, 510, 63, "Mezi body", "Vzdálenost, úhel a střed mezi dvěma body"),
        Prikaz("C11", "Hranol", M, 10, 511, 64, "Hranol", "Krychle a kvádr"),
        Prikaz("C12", "Valec", M, 11, 512, 65, "Válec", "Plný a dutý válec"),
        Prikaz("C13", "Koule", M, 12, 513, 66, "Koule", "Koule, kulová výseč, úseč a vrstva"),

        Prikaz("D01", "TvrdostMaterialu", V, 0, 601, 32, "Tvrdosti materiálů",
            "Převod tvrdosti a pevnosti mezi stupnicemi"),
        Prikaz("D02", "PorovnaniMaterialu", V, 1, 602, 33, "Porovnání materiálů",
            "Odpovídající označení materiálů podle národních norem"),
        Prikaz("D03", "Jednotky", V, 2, 603, 34, "Jednotky", "Převody fyzikálních jednotek"),
        Prikaz("D04", "CiselneSoustavy", V, 3, 604, 50, "Číselné soustavy",
            "Převod čísla mezi dvojkovou, osmičkovou, desítkovou a šestnáctkovou soustavou"),
        Prikaz("D05", "Cislice", V, 4, 605, 51, "Číslice", "Římské číslice a palcové zlomky"),
        Prikaz("D06", "ZobrazeniUhlu", V, 5, 606, 52, "Zobrazení úhlu",
            "Převod úhlu mezi stupni, minutami, vteřinami a desetinným tvarem"),
        Prikaz("D07", "Souradnice", V, 6, 607, 53, "Souřadnice",
            "Převod mezi polárními a kartézskými souřadnicemi"),

        Prikaz("E01", "PredponyJednotek", H, 0, 701, 14, "Předpony jednotek SI",
            "Předpony násobků a dílů jednotek SI"),
        Prikaz("E02", "JednotkySI", H, 1, 702, 15, "Jednotky SI", "Základní a odvozené jednotky soustavy SI"),
        Prikaz(
            "E03", "BinarniPredpony", H, 2, 703, 16, "Binární předpony", "Binární předpony násobků jednotek"),
        Prikaz("E04", "ReckaAbeceda", H, 3, 704, 17, "Řecká abeceda", "Písmena řecké abecedy a jejich názvy"),
        Prikaz("E05", "AsciiZnaky", H, 4, 705, 18, "ASCII znaky", "Tabulka znaků ASCII a jejich kódů", false),
        Prikaz("E06", "CncKody", H, 5, 706, 19, "CNC kódy", "Adresy a funkce řídicích systémů CNC"),
        Prikaz("E07", "Konstanty", H, 6, 707, 20, "Konstanty", "Fyzikální a matematické konstanty"),
        Prikaz("E08", "FormatyPapiru", H, 7, 708, 25, "Formáty papírů", "Rozměry a hmotnosti formátů papírů"),
        Prikaz("E09", "BritoveDesticky", H, 8, 709, 26, "Břitové destičky",
            "Význam označení vyměnitelných břitových destiček"),
        Prikaz("E14", "ZnackyVelicin", H, 9, 714, 27, "Značky veličin",
            "Značky a jednotky mechanických a elektrotechnických veličin"),
        Prikaz("E10", "NastrojoveMaterialy", H, 10, 710, 28, "Nástrojové materiály",
            "Druhy, označení a použití nástrojových materiálů"),
        Prikaz("E11", "HmotnostiMaterialu", H, 11, 711, 29, "Hmotnosti materiálů",
            "Hmotnost a rozměry tyčí a profilů"),
        Prikaz("E12", "PrevodovaKola", H, 12, 712, 30, "Převodová kola", "Řetězová a ozubená kola"),
        Prikaz("E13", "TechnickeSymboly", H, 13, 713, 31, "Technické symboly",
            "Značky a symboly technických výkresů"),
    };
    return prikazy;
}

const TPrikaz *PodleAkce(const QString &Akce)
{
    for (const TPrikaz &p : Vse()) {
        if (p.Akce() == Akce)
            return &p;
    }
    return nullptr;
}

const TPrikaz *PodleKodu(const QString &Kod)
{
    // The casting deviations share "B07" with the casting tolerances, which the code reopens.
    for (const TPrikaz &p : Vse()) {
        if (p.Kod == Kod && p.Tag != 0)
            return &p;
    }
    return nullptr;
}

const TPrikaz *PodleTagu(int Tag)
{
    if (Tag == 0)
        return nullptr;
    for (const TPrikaz &p : Vse()) {
        if (p.Tag == Tag)
            return &p;
    }
    return nullptr;
}

QList<int> TagyBocniListy(TOblast Oblast)
{
    switch (Oblast) {
    case TOblast::Obrabeni:
        return { 301, 302, 303, 304, 305, 306, 307, 308, 309, 310, 311, 312, 313, 314, 315, 316 };
    case TOblast::Presnost:
        return { 401, 402, 403, 404, 405, 407, 408, 409 };
    case TOblast::Matematika:
        return { 501, 502, 503, 504, 505, 506, 507, 508, 509, 511, 512, 513, 510 };
    case TOblast::Prevody:
        return { 601, 602, 603, 604, 605, 606, 607 };
    case TOblast::Prehledy:
        return { 701, 702, 714, 703, 704, 705, 706, 707, 708, 709, 710, 711, 712, 713 };
    }
    return {};
}

const TOblastInfo &Oblast(TOblast Oblast)
{
    static const TOblastInfo oblasti[PocetOblasti] = {
        { QStringLiteral("Obrabeni"), QStringLiteral("Obrábění"), QStringLiteral("Výpočty pro obrábění"),
            QStringLiteral("applications-engineering-symbolic"), QStringLiteral("aRezneRychlosti") },
        { QStringLiteral("Presnost"), QStringLiteral("Přesnost"), QStringLiteral("Úchylky a tolerance"),
            QStringLiteral("find-location-symbolic"), QStringLiteral("aZakladniUchylky") },
        { QStringLiteral("Matematika"), QStringLiteral("Matematika"), QStringLiteral("Matematické výpočty"),
            QStringLiteral("accessories-calculator-symbolic"), QStringLiteral("aPrvocisla") },
        { QStringLiteral("Prevody"), QStringLiteral("Převody"),
            QStringLiteral("Převody jednotek, čísel a úhlů"),
            QStringLiteral("media-playlist-repeat-symbolic"), QStringLiteral("aTvrdostMaterialu") },
        { QStringLiteral("Prehledy"), QStringLiteral("Přehledy"),
            QStringLiteral("Technické přehledy a tabulky"), QStringLiteral("x-office-spreadsheet-symbolic"),
            QStringLiteral("aPredponyJednotek") },
    };
    return oblasti[static_cast<int>(Oblast)];
}

} // namespace Prikazy
