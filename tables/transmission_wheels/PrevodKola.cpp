#include "tables/transmission_wheels/PrevodKola.h"

#include "frame/ChranenyVypocet.h"
#include "frame/Matika.h"
#include "frame/convar.h"
#include "platform/CheckedFloat.h"
#include "platform/NumberText.h"

#include <climits>
#include <cmath>
#include <limits>

namespace PrevodKola {

// Created in this order.
TPrevodovaKola PrevodovaKola;
TSvarovane Svarovane;
TValeckove Valeckove;
TOzubeneKolo OzubeneKolo;
TCelniPrime CelniPrime;
TCelniSikme CelniSikme;

namespace {

constexpr double Pi = 3.141592653589793;

// One formula: the field is written only when the formula raised no floating-point error. An
// angle or a quotient that a later function takes is a step of its own, so the error reported is
// the first one made (a division by zero, not the invalid sine of its infinite result).
template<typename Vzorec> void Krok(double &Pole, Vzorec &&vzorec)
{
    Pole = platform::checkedFloat(std::forward<Vzorec>(vzorec));
}

// A formula whose result is rounded to a whole number, halves to the even neighbour; a result
// beyond the 32-bit range is an overflow.
template<typename Vzorec> void KrokCely(int &Pole, Vzorec &&vzorec)
{
    const double hodnota = std::nearbyint(platform::checkedFloat(std::forward<Vzorec>(vzorec)));
    if (!(hodnota >= INT_MIN && hodnota <= INT_MAX))
        throw platform::OverflowError();
    Pole = static_cast<int>(hodnota);
}

QString Cislo(double Hodnota)
{
    return platform::formatFixed(Hodnota, convar::DesetinnychMist, convar::FormatCisel);
}

void RozmerySvarovanych(TSvarovane &k)
{
    const double d = k.TloustkaRetezu;
    const double t = k.Roztec;
    const double b = k.SirkaClanku;
    const int z = k.PocetZubu;
    double fi = 0;
    Krok(fi, [&] { return 90.0 / z; });
    Krok(k.RoztecnaKruznice,
        [&] { return std::sqrt(std::pow(t / Matika.SinDeg(fi), 2) + std::pow(d / Matika.CosDeg(fi), 2)); });
    Krok(k.HlavovaKruznice, [&] { return k.RoztecnaKruznice + 1.5 * d; });
    Krok(k.LuzkoOdStredu, [&] {
        return (t * (Matika.CosDeg(fi) / Matika.SinDeg(fi)) - d * Matika.TanDeg(fi)) * 0.5 - d * 0.5;
    });
    Krok(k.PatniPrumer, [&] { return 2 * k.LuzkoOdStredu - b; });
    Krok(k.StredOblouku, [&] { return t + 2 * d - b; });
    Krok(k.VuleLuzka, [&] { return 0.1 * d; });
    Krok(k.SirkaDrazky, [&] { return 1.25 * d; });
    Krok(k.SirkaVence, [&] { return b + 1.2 * d; });
    Krok(k.PolomerOblouku, [&] { return (b - d) * 0.5 + k.VuleLuzka; });
    Krok(k.PatniPolomer, [&] { return 0.5 * d; });
    Krok(k.HlavovyPolomer, [&] { return k.RoztecnaKruznice * Pi / (2 * z) - (1.5 * d + 2 * k.VuleLuzka); });
}

void RozmeryValeckovych(TValeckove &k)
{
    const double d1 = k.PrumerValecku;
    const double p = k.Roztec;
    const int z = k.PocetZubu;
    double uhel = 0;
    Krok(uhel, [&] { return 180.0 / z; });
    Krok(k.RoztecnaKruznice, [&] { return p / Matika.SinDeg(uhel); });
    Krok(k.PolomerDna, [&] { return 0.505 * d1; });
    Krok(k.PatniKruznice, [&] { return k.RoztecnaKruznice - 2 * k.PolomerDna; });
    Krok(k.HlavovaKruznice, [&] { return k.RoztecnaKruznice + (z > 16 ? 0.6 : 0.5) * d1; });
    Krok(k.StredPolomeru, [&] { return 0.02 * p; });
    Krok(k.DnoPrechod, [&] { return 0.18 * d1; });
    Krok(k.PolomerPrechodu, [&] { return 1.3 * d1; });
    Krok(k.PolomerZaobleni, [&] { return 1.5 * d1; });
    double dolni = 0, horni = 0;
    Krok(dolni, [&] { return 0.1 * d1; });
    Krok(horni, [&] { return 0.15 * d1; });
    k.HodnotaZaobleni = Cislo(dolni) + QStringLiteral(" - ") + Cislo(horni);
    Krok(k.SirkaZubu, [&] { return (p <= 12.7 ? 0.93 : 0.95) * k.SirkaClanku; });
}

// The rows both kinds of gear share from the tip clearance on.
void PatniKruznice(TOzubeneKolo &k)
{
    const double m = k.Modul;
    Krok(k.HlavovaKruzHnaci, [&] { return k.RoztecnaKruzHnaci + 2 * m; });
    Krok(k.HlavovaKruzHnana, [&] { return k.RoztecnaKruzHnana + 2 * m; });
    Krok(k.PatniKruzHnaci, [&] { return k.RoztecnaKruzHnaci - 2 * m * (k.HlavovaVule / m + 1); });
    Krok(k.PatniKruzHnana, [&] { return k.RoztecnaKruzHnana - 2 * m * (k.HlavovaVule / m + 1); });
}

// εa from the tip and base circles, the centre distance, the (transverse) pressure angle and
// the (transverse) base pitch.
double SoucinitelZaberu(const TOzubeneKolo &k, double Uhel)
{
    return (std::sqrt(k.HlavovaKruzHnaci * k.HlavovaKruzHnaci - k.ZakladniKruzHnaci * k.ZakladniKruzHnaci)
               + std::sqrt(
                   k.HlavovaKruzHnana * k.HlavovaKruzHnana - k.ZakladniKruzHnana * k.ZakladniKruzHnana)
               - 2 * k.VzdalenostOs * Matika.SinDeg(Uhel))
        / (2 * k.ZakladniRoztecZubu);
}

void RozmeryPrimych(TCelniPrime &k)
{
    const double m = k.Modul;
    const double z1 = k.HnaciZuby;
    const double z2 = k.HnaneZuby;
    const double alfa = k.UhelZaberu;
    Krok(k.PrevodoveCislo, [&] { return z2 / z1; });
    Krok(k.HlavovaVule, [&] { return 0.25 * m; });
    k.VyslednaRoztecZubu();
    Krok(k.ZakladniRoztecZubu, [&] { return k.RoztecZubu * Matika.CosDeg(alfa); });
    Krok(k.TloustkaZubu, [&] { return m / 2 * Pi; });
    Krok(k.VyskaZubu, [&] { return 2.25 * m; });
    Krok(k.VyskaPatyZubu, [&] { return 1.25 * m; });
    Krok(k.RoztecnaKruzHnaci, [&] { return m * z1; });
    Krok(k.RoztecnaKruzHnana, [&] { return m * z2; });
    Krok(k.ObvodRozKruzHnaci, [&] { return z1 * k.RoztecZubu; });
    Krok(k.ObvodRozKruzHnane, [&] { return z2 * k.RoztecZubu; });
    Krok(k.ZakladniKruzHnaci, [&] { return k.RoztecnaKruzHnaci * Matika.CosDeg(alfa); });
    Krok(k.ZakladniKruzHnana, [&] { return k.RoztecnaKruzHnana * Matika.CosDeg(alfa); });
    PatniKruznice(k);
    Krok(k.VzdalenostOs, [&] { return (k.RoztecnaKruzHnaci + k.RoztecnaKruzHnana) / 2; });
    Krok(k.SoucinitelZaberu, [&] { return SoucinitelZaberu(k, alfa); });
}

void RozmerySikmych(TCelniSikme &k)
{
    const double m = k.Modul;
    const double z1 = k.HnaciZuby;
    const double z2 = k.HnaneZuby;
    const double alfa = k.UhelZaberu;
    const double beta = k.UhelSklonu;
    Krok(k.UhelSklonuNaValci, [&] { return Matika.ArcSinDeg(Matika.SinDeg(beta) * Matika.CosDeg(alfa)); });
    Krok(k.CelniUhel, [&] { return Matika.ArcTanDeg(Matika.TanDeg(alfa) / Matika.CosDeg(beta)); });
    Krok(k.PrevodoveCislo, [&] { return z2 / z1; });
    Krok(k.HlavovaVule, [&] { return 0.25 * m; });
    Krok(k.CelniModul, [&] { return m / Matika.CosDeg(beta); });
    Krok(k.RoztecZubu, [&] { return m * Pi; });
    Krok(k.CelniRoztec, [&] { return k.CelniModul * Pi; });
    Krok(k.ZakladniRoztecZubu, [&] { return k.CelniRoztec * Matika.CosDeg(k.CelniUhel); });
    Krok(k.TloustkaZubu, [&] { return k.CelniRoztec / 2; });
    Krok(k.NormalovaTloustka, [&] { return k.RoztecZubu / 2; });
    Krok(k.VyskaZubu, [&] { return 2.25 * m; });
    Krok(k.VyskaPatyZubu, [&] { return 1.25 * m; });
    Krok(k.RoztecnaKruzHnaci, [&] { return m * z1 / Matika.CosDeg(beta); });
    Krok(k.RoztecnaKruzHnana, [&] { return m * z2 / Matika.CosDeg(beta); });
    Krok(k.ZakladniKruzHnaci, [&] { return k.RoztecnaKruzHnaci * Matika.CosDeg(k.CelniUhel); });
    Krok(k.ZakladniKruzHnana, [&] { return k.RoztecnaKruzHnana * Matika.CosDeg(k.CelniUhel); });
    PatniKruznice(k);
    if (Matika.TanDeg(beta) == 0) {
        // Straight teeth (β = 0) run along the axis: a helix of no finite lead.
        k.StoupSroubHnaci = std::numeric_limits<double>::infinity();
        k.StoupSroubHnane = std::numeric_limits<double>::infinity();
    } else {
        Krok(k.StoupSroubHnaci, [&] { return k.RoztecnaKruzHnaci * Pi / Matika.TanDeg(beta); });
        Krok(k.StoupSroubHnane, [&] { return k.RoztecnaKruzHnana * Pi / Matika.TanDeg(beta); });
    }
    Krok(k.VzdalenostOs, [&] { return (k.RoztecnaKruzHnaci + k.RoztecnaKruzHnana) / 2; });
    Krok(k.SoucinitelZaberu, [&] { return SoucinitelZaberu(k, k.CelniUhel); });
}

} // namespace

void TOzubeneKolo::VypocetModulu()
{
    Krok(Modul, [this] { return RoztecZubu / Pi; });
}

void TOzubeneKolo::VyslednaRoztecZubu()
{
    Krok(RoztecZubu, [this] { return Modul * Pi; });
}

void TOzubeneKolo::VypocetHnanychZubu()
{
    double pomer = 0;
    Krok(pomer, [this] { return (double(HnaciOtacky) / 60) / (double(HnaneOtacky) / 60); });
    KrokCely(HnaneZuby, [&] { return double(HnaciZuby) * pomer; });
}

void TOzubeneKolo::VypocetHnanychOtacek()
{
    KrokCely(HnaneOtacky, [this] { return double(HnaciZuby * HnaciOtacky) / double(HnaneZuby); });
}

void TCelniSikme::VypocetUhluSklonu()
{
    double kosinus = 0;
    Krok(kosinus, [this] { return (HnaciZuby + HnaneZuby) * Modul / (VzdalenostOs * 2); });
    // A centre distance below that of straight teeth, (z1 + z2) × m / 2, leaves no helix.
    Krok(UhelSklonu, [&] { return Matika.ArcCosDeg(modely::NejviceRovno(kosinus, 1, "rsOSYBLIZ")); });
}

void TPrevodovaKola::VysledneRozmery(TDruhPrevodovychKol DruhKola) const
{
    switch (DruhKola) {
    case TDruhPrevodovychKol::SvarenyRetez:
        RozmerySvarovanych(Svarovane);
        break;
    case TDruhPrevodovychKol::ValeckovyRetez:
        RozmeryValeckovych(Valeckove);
        break;
    case TDruhPrevodovychKol::OzubeneCelniPrime:
        RozmeryPrimych(CelniPrime);
        break;
    case TDruhPrevodovychKol::OzubeneCelniSikme:
        RozmerySikmych(CelniSikme);
        break;
    }
}

} // namespace PrevodKola
