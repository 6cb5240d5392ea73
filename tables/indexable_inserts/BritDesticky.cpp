#include "tables/indexable_inserts/BritDesticky.h"

#include "libs/outside/insertcodes/insertcodes.h"
#include "tables/ZaznamyTabulky.h"

#include <vector>

namespace BritDesticky {

const TDesticky Desticky;

namespace {

// --- Tolerance classes -------------------------------------------------------------------------

// Where a tolerance comes from: a fixed value or a size-dependent table.
enum class TZdroj {
    Pevna,
    d1,
    d2,
    d3,
    m2,
    m3,
};

struct TTolerance
{
    TZdroj Zdroj;
    double Hodnota = 0; // mm, for a fixed value
};

constexpr TTolerance Pevna(double Hodnota)
{
    return { TZdroj::Pevna, Hodnota };
}

struct TTrida
{
    char16_t Znak;
    TTolerance d, s, m;
};

const TTrida Tridy[] = {
    { u'A', Pevna(0.025), Pevna(0.025), Pevna(0.005) },
    { u'F', Pevna(0.013), Pevna(0.025), Pevna(0.005) },
    { u'C', Pevna(0.025), Pevna(0.025), Pevna(0.013) },
    { u'H', Pevna(0.013), Pevna(0.025), Pevna(0.013) },
    { u'E', Pevna(0.025), Pevna(0.025), Pevna(0.025) },
    { u'G', Pevna(0.025), Pevna(0.13), Pevna(0.025) },
    { u'J', { TZdroj::d1 }, Pevna(0.025), Pevna(0.005) },
    { u'K', { TZdroj::d1 }, Pevna(0.025), Pevna(0.013) },
    { u'L', { TZdroj::d1 }, Pevna(0.025), Pevna(0.025) },
    { u'M', { TZdroj::d2 }, Pevna(0.13), { TZdroj::m2 } },
    { u'N', { TZdroj::d2 }, Pevna(0.025), { TZdroj::m2 } },
    { u'U', { TZdroj::d3 }, Pevna(0.13), { TZdroj::m3 } },
};

// One cell of the size-dependent tables: the value for the listed shapes and inscribed-circle
// diameters (matched exactly).
struct TBunka
{
    TZdroj Tabulka;
    const char16_t *Tvary;
    std::vector<double> Prumery;
    double Hodnota;
};

constexpr const char16_t *Bezne = u"CEHMOPRSTW";
// The diameter groups of the tables' columns, mm.
const std::vector<double> Prumery1 = { 6.35, 7, 8, 9.525, 10 };
const std::vector<double> Prumery2 = { 12, 12.7 };
const std::vector<double> Prumery3 = { 15.875, 16, 17, 19.05 };
const std::vector<double> Prumery4 = { 25.4 };
const std::vector<double> Kosoctverce1 = { 6.35, 9.525 };
const std::vector<double> Kosoctverce2 = { 12.7 };
const std::vector<double> Kosoctverce3 = { 15.875, 19.05 };

const TBunka Velikosti[] = {
    { TZdroj::d1, Bezne, Prumery1, 0.05 },
    { TZdroj::d1, Bezne, Prumery2, 0.08 },
    { TZdroj::d1, Bezne, Prumery3, 0.1 },
    { TZdroj::d1, Bezne, Prumery4, 0.13 },
    { TZdroj::d2, Bezne, Prumery1, 0.05 },
    { TZdroj::d2, Bezne, Prumery2, 0.08 },
    { TZdroj::d2, Bezne, Prumery3, 0.1 },
    { TZdroj::d2, Bezne, Prumery4, 0.13 },
    { TZdroj::d2, u"DV", Kosoctverce1, 0.05 },
    { TZdroj::d2, u"DV", Kosoctverce2, 0.08 },
    { TZdroj::d2, u"DV", Kosoctverce3, 0.1 },
    { TZdroj::d3, Bezne, Prumery1, 0.08 },
    { TZdroj::d3, Bezne, Prumery2, 0.13 },
    { TZdroj::d3, Bezne, Prumery3, 0.18 },
    { TZdroj::d3, Bezne, Prumery4, 0.25 },
    { TZdroj::m2, Bezne, Prumery1, 0.08 },
    { TZdroj::m2, Bezne, Prumery2, 0.13 },
    { TZdroj::m2, Bezne, Prumery3, 0.15 },
    { TZdroj::m2, Bezne, Prumery4, 0.18 },
    { TZdroj::m2, u"D", Kosoctverce1, 0.11 },
    { TZdroj::m2, u"D", Kosoctverce2, 0.15 },
    { TZdroj::m2, u"D", Kosoctverce3, 0.18 },
    { TZdroj::m2, u"V", Kosoctverce1, 0.18 },
    { TZdroj::m2, u"V", Kosoctverce2, 0.15 },
    { TZdroj::m2, u"V", Kosoctverce3, 0.18 },
    { TZdroj::m3, Bezne, Prumery1, 0.13 },
    { TZdroj::m3, Bezne, Prumery2, 0.2 },
    { TZdroj::m3, Bezne, Prumery3, 0.27 },
    { TZdroj::m3, Bezne, Prumery4, 0.38 },
};

bool MaTvar(const char16_t *Tvary, QChar Tvar)
{
    for (const char16_t *t = Tvary; *t; ++t)
        if (*t == Tvar.unicode())
            return true;
    return false;
}

double Tolerance(const TTolerance &Tolerance, QChar Tvar, double Prumer)
{
    if (Tolerance.Zdroj == TZdroj::Pevna)
        return Tolerance.Hodnota;
    for (const TBunka &bunka : Velikosti)
        if (bunka.Tabulka == Tolerance.Zdroj && MaTvar(bunka.Tvary, Tvar))
            for (const double prumer : bunka.Prumery)
                if (prumer == Prumer)
                    return bunka.Hodnota;
    return 0;
}

// --- Inscribed circle ----------------------------------------------------------------------------

struct TKod
{
    int Kod;
    double Prumer; // mm
};

struct TKruzniceTvaru
{
    const char16_t *Tvary;
    std::vector<TKod> Kody;
};

// ISO: the edge-length code of each shape; the round insert's code is its diameter.
const TKruzniceTvaru KruzniceIso[] = {
    { u"C",
        { { 5, 5.56 }, { 6, 6.35 }, { 9, 9.525 }, { 12, 12.7 }, { 16, 15.875 }, { 19, 19.05 },
            { 25, 25.4 } } },
    { u"D", { { 6, 6 }, { 7, 6.35 }, { 11, 9.525 }, { 15, 12.7 } } },
    { u"S", { { 9, 9.525 }, { 12, 12.7 }, { 15, 15.875 }, { 19, 19.05 }, { 25, 25.4 } } },
    { u"T",
        { { 6, 3.97 }, { 9, 5.56 }, { 11, 6.35 }, { 16, 9.525 }, { 22, 12.7 }, { 27, 15.875 },
            { 33, 19.05 } } },
    { u"V", { { 11, 6.35 }, { 13, 7.94 }, { 16, 9.525 }, { 22, 12.7 } } },
    { u"W", { { 2, 3.97 }, { 3, 5.56 }, { 4, 6.35 }, { 6, 9.525 }, { 8, 12.7 } } },
};
constexpr char16_t KruhovaIso = u'R';

// ANSI: the size in eighths of an inch.
const TKruzniceTvaru KruzniceAnsi[] = {
    { u"CDEMRSTV",
        { { 2, 6.35 }, { 3, 9.525 }, { 4, 12.7 }, { 5, 15.875 }, { 6, 19.05 }, { 8, 25.4 }, { 10, 31.75 } } },
};

template<std::size_t N> double Kruznice(const TKruzniceTvaru (&Tabulka)[N], QChar Tvar, int Kod)
{
    for (const TKruzniceTvaru &radek : Tabulka)
        if (MaTvar(radek.Tvary, Tvar))
            for (const TKod &kod : radek.Kody)
                if (kod.Kod == Kod)
                    return kod.Prumer;
    return 0;
}

// --- Thickness, radius, wiper angles ------------------------------------------------------------

struct TRozmer
{
    const char *Kod;
    double Hodnota; // mm
};

const std::vector<TRozmer> TloustkyIso
    = { { "01", 1.59 }, { "T1", 1.98 }, { "02", 2.38 }, { "03", 3.18 }, { "T3", 3.97 }, { "04", 4.76 },
          { "05", 5.56 }, { "06", 6.35 }, { "07", 7.94 }, { "09", 9.52 }, { "10", 10 }, { "12", 12 } };
const std::vector<TRozmer> TloustkyAnsi
    = { { "2", 3.18 }, { "3", 4.76 }, { "4", 6.35 }, { "5", 7.94 }, { "6", 9.52 } };
const std::vector<TRozmer> RadiusyIso = { { "M0", 0 }, { "00", 0 }, { "02", 0.2 }, { "04", 0.4 },
    { "08", 0.8 }, { "12", 1.2 }, { "16", 1.6 }, { "24", 2.4 }, { "32", 3.2 } };
const std::vector<TRozmer> RadiusyAnsi
    = { { "0", 0 }, { "1", 0.4 }, { "2", 0.8 }, { "3", 1.2 }, { "4", 1.6 }, { "6", 2.4 }, { "8", 3.2 } };

double Rozmer(
    int IndexZnaceni, const std::vector<TRozmer> &Iso, const std::vector<TRozmer> &Ansi, const QString &Kod)
{
    if (IndexZnaceni != znIso && IndexZnaceni != znAnsi)
        return 0;
    for (const TRozmer &rozmer : IndexZnaceni == znIso ? Iso : Ansi)
        if (Kod == QLatin1String(rozmer.Kod))
            return rozmer.Hodnota;
    return 0;
}

struct TUhel
{
    char16_t Znak;
    const char *Uhel; // UTF-8
};

const std::vector<TUhel> UhlyNastaveni = { { u'A', "45°" }, { u'D', "60°" }, { u'E', "75°" }, { u'F', "85°" },
    { u'P', "90°" }, { u'Z', "Speciální" } };
const std::vector<TUhel> UhlyFazetky
    = { { u'A', "3°" }, { u'B', "5°" }, { u'C', "7°" }, { u'D', "15°" }, { u'E', "20°" }, { u'F', "25°" },
          { u'G', "30°" }, { u'N', "0°" }, { u'P', "11°" }, { u'Z', "Speciální" } };

QString TextUhlu(const std::vector<TUhel> &Tabulka, QChar Znak)
{
    for (const TUhel &uhel : Tabulka)
        if (uhel.Znak == Znak.unicode())
            return QString::fromUtf8(uhel.Uhel);
    return QStringLiteral("?");
}

// --- Library records -----------------------------------------------------------------------------

// Record Index of an export's list, or nothing when the list is shorter.
template<typename TNastav> void Zaznam(void (*Export)(QStringList &), int Index, TNastav Nastav)
{
    const QStringList zaznamy = tabulky::Zaznamy(Export);
    if (Index >= 0 && Index < zaznamy.size())
        Nastav(tabulky::TPoleZaznamu(zaznamy[Index]), Index == zaznamy.size() - 1);
}

} // namespace

void TDesticky::VyberTvaru(
    QString &ZnakTvaru, QString &UhelSpicky, QString &PopisTvaru, QString &Skupina, int Index) const
{
    Zaznam(TvarDesticky, Index, [&](const tabulky::TPoleZaznamu &pole, bool) {
        ZnakTvaru = pole[0];
        UhelSpicky = pole[1];
        PopisTvaru = pole.Polozka(2);
        Skupina = pole.Polozka(3);
    });
}

void TDesticky::VyberUhluHrbetu(QString &ZnakUhlu, QString &Uhel, int Index) const
{
    Zaznam(UhelHrbetu, Index, [&](const tabulky::TPoleZaznamu &pole, bool Posledni) {
        ZnakUhlu = pole[0];
        Uhel = Posledni ? pole.Polozka(1) : pole[1];
    });
}

void TDesticky::VyberTolerance(QChar ZnakTolerance, double &TolKruznice, double &TolTloustky, double &TolM,
    QChar ZnakTvaru, double VepsanyPrumer) const
{
    for (const TTrida &trida : Tridy)
        if (trida.Znak == ZnakTolerance.unicode()) {
            TolKruznice = Tolerance(trida.d, ZnakTvaru, VepsanyPrumer);
            TolTloustky = Tolerance(trida.s, ZnakTvaru, VepsanyPrumer);
            TolM = Tolerance(trida.m, ZnakTvaru, VepsanyPrumer);
            return;
        }
}

void TDesticky::VyberProvedeni(QString &ZnakProvedeni, QString &PopisProvedeni, int Index) const
{
    Zaznam(Provedeni, Index, [&](const tabulky::TPoleZaznamu &pole, bool) {
        ZnakProvedeni = pole[0];
        PopisProvedeni = pole.Polozka(1);
    });
}

double TDesticky::VyberVepsaneKruznice(int IndexZnaceni, QChar ZnakTvaru, int DelkaHrany) const
{
    if (IndexZnaceni == znIso)
        return ZnakTvaru == QChar(KruhovaIso) ? DelkaHrany : Kruznice(KruzniceIso, ZnakTvaru, DelkaHrany);
    if (IndexZnaceni == znAnsi)
        return Kruznice(KruzniceAnsi, ZnakTvaru, DelkaHrany);
    return 0;
}

void TDesticky::VyberTloustky(int IndexZnaceni, const QString &ZnakTloustky, double &TloustkaDesticky) const
{
    TloustkaDesticky = Rozmer(IndexZnaceni, TloustkyIso, TloustkyAnsi, ZnakTloustky);
}

void TDesticky::VyberRadiusu(int IndexZnaceni, const QString &ZnakRadiusu, double &RadiusDesticky) const
{
    RadiusDesticky = Rozmer(IndexZnaceni, RadiusyIso, RadiusyAnsi, ZnakRadiusu);
}

void TDesticky::VyberUhluNastaveni(QChar ZnakUhlu, QString &Uhel) const
{
    Uhel = TextUhlu(UhlyNastaveni, ZnakUhlu);
}

void TDesticky::VyberUhluFazetky(QChar ZnakUhlu, QString &Uhel) const
{
    Uhel = TextUhlu(UhlyFazetky, ZnakUhlu);
}

void TDesticky::VyberRezneHrany(QString &ZnakRezneHrany, QString &PopisRezneHrany, int Index) const
{
    Zaznam(ReznaHrana, Index, [&](const tabulky::TPoleZaznamu &pole, bool) {
        ZnakRezneHrany = pole[0];
        PopisRezneHrany = pole.Polozka(1);
    });
}

void TDesticky::VyberSmeruPosuvu(QString &ZnakPosuvu, QString &PopisPosuvu, int Index) const
{
    Zaznam(SmerPosuvu, Index, [&](const tabulky::TPoleZaznamu &pole, bool) {
        ZnakPosuvu = pole[0];
        PopisPosuvu = pole.Polozka(1);
    });
}

} // namespace BritDesticky
