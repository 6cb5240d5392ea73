/*
 * Computes the dimensions of a cone in turning from one another: the two diameters, length, slant
 * length, taper ratio C, cone angle and slope angle. A Vypocet method takes the number of a
 * formula variant, reads the input fields of the model and has modely::Vypocitat evaluate the
 * formula for the target field, so the inputs must be filled first. Three helpers hold the
 * differences and roots that the variants share, along with the message keys for impossible
 * dimensions. The rest turns taper designations such as "1:20" or "60°" into a ratio or an angle,
 * and turns the taper table into display rows.
 */
#include "machining/taper/Kuzelovitost.h"

#include "frame/ChranenyVypocet.h"
#include "frame/Prevody.h"
#include "frame/SouborSeznamu.h"
#include "frame/convar.h"
#include "machining/CisloSTeckou.h"
#include "platform/Degrees.h"
#include "platform/NumberInput.h"
#include "platform/NumberText.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace Kuzelovitost {

namespace {

// 360 / π: half an angle in radians to the full angle in degrees
constexpr double PlnyUhel = 114.59155902616465;
constexpr double Stupne = 57.29577951308232; // 180 / π: radians to degrees

const QString Soubor = QStringLiteral("kuzelovitost.xml");

// C of a cone angle in degrees, in the order the designations are read.
double KuzelovitostUhlu(double Uhel)
{
    // Equals 2 · tan(Uhel / 2) apart from rounding: 90° gives 2 · tan 45° = 2, a taper of 1:0.5.
    return 1 / (1 / (2 * platform::tanDegrees(Uhel / 2)));
}

// The rows of the taper table: the user's copy in the user data folder comes first.
platform::ListFile::Status NacistTabulku(QList<platform::ListRow> &Radky, QString &Hlaseni)
{
    const QString uzivatelsky = SlozkaUzivatelskychDat() + QLatin1Char('/') + Soubor;
    // The user's copy replaces the supplied table as a whole; rows are not merged. The test runs
    // at each load, so a copy added later is found by the next one.
    return SouborSeznamu::Nacist(QFileInfo(uzivatelsky).isFile() ? uzivatelsky : Soubor, Radky, Hlaseni);
}

// The designation of a row of the taper table in the user's number format: the table writes a
// ratio's decimals after a comma ("1:19,212"), which English shows as "1:19.212".
QString Oznaceni(const platform::ListRow &Radek)
{
    QString oznaceni = Radek.text(u"Nazev");
    const QString oddelovac = convar::FormatCisel.decimalPoint();
    // Both separators are replaced, so a designation written with a point also comes out in the
    // user's format.
    return oznaceni.replace(QLatin1Char(','), oddelovac).replace(QLatin1Char('.'), oddelovac);
}

// Fixed notation with Desetinna decimals of the value rounded to at most Presnost significant
// digits, in the user's number format ("0,0500000" for 0.05 with 9 and 7).
QString Pevne(double Hodnota, int Presnost, int Desetinna)
{
    const double velikost = std::fabs(Hodnota);
    // Digits before the separator: 12.5 has 2, a value below 1 counts as having 0.
    const int cela = velikost >= 1 ? int(std::floor(std::log10(velikost))) + 1 : 0;
    // With 6 and 4, the value 1234.5 has 4 whole digits, so 2 decimals are left to round to; 0.05
    // would have 6 left and is held to 4.
    const int zaokrouhleno = std::clamp(Presnost - cela, 0, Desetinna);
    QString text = platform::formatFloat(zaokrouhleno > 0
            ? QStringLiteral("0.") + QString(zaokrouhleno, QLatin1Char('0'))
            : QStringLiteral("0"),
        Hodnota, convar::FormatCisel);
    // The format "0" writes no separator, so it is added here before the padding zeros.
    if (zaokrouhleno == 0 && Desetinna > 0)
        text += convar::FormatCisel.decimalPoint();
    // Zeros fill up to Desetinna, so columns keep the same number of decimals: 1234.5 with 6 and 4
    // becomes "1234,5000".
    return text + QString(Desetinna - zaokrouhleno, QLatin1Char('0'));
}

// "α (d° m' s\")": the angle and its degrees, minutes and seconds.
QString UhelSeStupni(double Uhel)
{
    quint16 stupen = 0, minuta = 0;
    double vterina = 0;
    PrevodyUhlu.DesetinyNaStupne(Uhel, stupen, minuta, vterina);
    // With 10 and 8 an angle of 30.5 starts as "30,50000000"; the seconds get at most 4 decimals.
    return Pevne(Uhel, 10, 8) + QStringLiteral(" (") + QString::number(stupen) + QStringLiteral("° ")
        + QString::number(minuta) + QStringLiteral("' ") + Pevne(vterina, 6, 4) + QStringLiteral("\")");
}

} // namespace

// Inside the member functions the plain name Kuzelovitost means the field with the ratio, because
// class scope is searched before the namespace.
TKuzelovitost Kuzelovitost;

// Adds the difference of the diameters, got in six ways, to the small one. Another discipline or
// an unknown number returns false before any field is touched, as in the other Vypocet methods.
bool TKuzelovitost::VypocetPrumerVelky(TDisciplina Disciplina, quint16 CisloVypoctu)
{
    if (Disciplina != odSoustruzeni)
        return false;
    switch (CisloVypoctu) {
    case 1:
        // The ratio is the growth of the diameter per unit of length: 20 + 0.1 · 50 = 25.
        return modely::Vypocitat(PrumerVelky, [this] { return PrumerMaly + Kuzelovitost * Delka; });
    case 2:
        return modely::Vypocitat(PrumerVelky, [this] { return 2 * PrevysSklonu() + PrumerMaly; });
    case 3:
        // The cone angle spans both sides of the axis, so it is halved; the slope angle of variant
        // 4 is already that half.
        return modely::Vypocitat(
            PrumerVelky, [this] { return 2 * Delka * platform::tanDegrees(UhelKuzelu / 2) + PrumerMaly; });
    case 4:
        return modely::Vypocitat(
            PrumerVelky, [this] { return 2 * Delka * platform::tanDegrees(UhelSklonu) + PrumerMaly; });
    case 5:
        // Here the length is measured along the slope, so the sine replaces the tangent.
        return modely::Vypocitat(
            PrumerVelky, [this] { return 2 * Sklon * platform::sinDegrees(UhelKuzelu / 2) + PrumerMaly; });
    case 6:
        return modely::Vypocitat(
            PrumerVelky, [this] { return 2 * Sklon * platform::sinDegrees(UhelSklonu) + PrumerMaly; });
    default:
        return false;
    }
}

// Mirrors VypocetPrumerVelky with the same variant numbers, the difference being subtracted: 25 -
// 0.1 · 50 = 20. A change to one formula belongs in both methods.
bool TKuzelovitost::VypocetPrumerMaly(TDisciplina Disciplina, quint16 CisloVypoctu)
{
    if (Disciplina != odSoustruzeni)
        return false;
    switch (CisloVypoctu) {
    case 1:
        return modely::Vypocitat(PrumerMaly, [this] { return PrumerVelky - Kuzelovitost * Delka; });
    case 2:
        return modely::Vypocitat(PrumerMaly, [this] { return PrumerVelky - 2 * PrevysSklonu(); });
    case 3:
        return modely::Vypocitat(
            PrumerMaly, [this] { return PrumerVelky - 2 * Delka * platform::tanDegrees(UhelKuzelu / 2); });
    case 4:
        return modely::Vypocitat(
            PrumerMaly, [this] { return PrumerVelky - 2 * Delka * platform::tanDegrees(UhelSklonu); });
    case 5:
        return modely::Vypocitat(
            PrumerMaly, [this] { return PrumerVelky - 2 * Sklon * platform::sinDegrees(UhelKuzelu / 2); });
    case 6:
        return modely::Vypocitat(
            PrumerMaly, [this] { return PrumerVelky - 2 * Sklon * platform::sinDegrees(UhelSklonu); });
    default:
        return false;
    }
}

bool TKuzelovitost::VypocetDelka(TDisciplina Disciplina, quint16 CisloVypoctu)
{
    if (Disciplina != odSoustruzeni)
        return false;
    switch (CisloVypoctu) {
    case 1:
        return modely::Vypocitat(Delka, [this] { return RozdilPrumeru() / Kuzelovitost; });
    case 2:
        return modely::Vypocitat(Delka, [this] {
            // Length, half the difference and slant length form a right triangle: diameters 26 and
            // 20 with slant length 5 give √(25 - 9) = 4. The key names the message for a slant
            // length shorter than half the difference.
            const double polovina = RozdilPrumeru() / 2;
            return modely::Odmocnina(Sklon * Sklon - polovina * polovina, "rsSKLONPODROZDILEM");
        });
    case 3:
        return modely::Vypocitat(
            Delka, [this] { return (RozdilPrumeru() / 2) / platform::tanDegrees(UhelKuzelu / 2); });
    case 4:
        return modely::Vypocitat(
            Delka, [this] { return (RozdilPrumeru() / 2) / platform::tanDegrees(UhelSklonu); });
    default:
        return false;
    }
}

bool TKuzelovitost::VypocetSklon(TDisciplina Disciplina, quint16 CisloVypoctu)
{
    if (Disciplina != odSoustruzeni)
        return false;
    switch (CisloVypoctu) {
    case 1:
        return modely::Vypocitat(Sklon, [this] {
            const double polovina = RozdilPrumeru() / 2;
            // A plain root is enough, since a sum of squares cannot be negative.
            return std::sqrt(Delka * Delka + polovina * polovina);
        });
    case 2:
        return modely::Vypocitat(
            Sklon, [this] { return (RozdilPrumeru() / 2) / platform::sinDegrees(UhelKuzelu / 2); });
    case 3:
        return modely::Vypocitat(
            Sklon, [this] { return (RozdilPrumeru() / 2) / platform::sinDegrees(UhelSklonu); });
    default:
        return false;
    }
}

bool TKuzelovitost::VypocetKuzelovitost(TDisciplina Disciplina, quint16 CisloVypoctu)
{
    if (Disciplina != odSoustruzeni)
        return false;
    switch (CisloVypoctu) {
    case 1:
        return modely::Vypocitat(Kuzelovitost, [this] { return RozdilPrumeru() / Delka; });
    case 2:
        return modely::Vypocitat(Kuzelovitost, [this] { return KuzelovitostUhlu(UhelKuzelu); });
    case 3:
        return modely::Vypocitat(
            Kuzelovitost, [this] { return 1 / (1 / (2 * platform::tanDegrees(UhelSklonu))); });
    default:
        return false;
    }
}

bool TKuzelovitost::VypocetUhelKuzelu(TDisciplina Disciplina, quint16 CisloVypoctu)
{
    if (Disciplina != odSoustruzeni)
        return false;
    switch (CisloVypoctu) {
    case 1:
        // The arc tangent gives half the angle in radians and PlnyUhel both doubles it and turns
        // it into degrees: C = 2 gives atan 1, or 45°, and so 90°.
        return modely::Vypocitat(UhelKuzelu, [this] { return std::atan(Kuzelovitost / 2) * PlnyUhel; });
    case 2:
        return modely::Vypocitat(UhelKuzelu, [this] { return 2 * UhelSklonu; });
    case 3:
        return modely::Vypocitat(
            UhelKuzelu, [this] { return std::atan((RozdilPrumeru() / 2) / Delka) * PlnyUhel; });
    case 4:
        return modely::Vypocitat(UhelKuzelu, [this] { return SklonPlochy() * PlnyUhel; });
    default:
        return false;
    }
}

// Uses the formulas of VypocetUhelKuzelu under the same numbers, but scaled by Stupne, since the
// slope angle is the half itself.
bool TKuzelovitost::VypocetUhelSklonu(TDisciplina Disciplina, quint16 CisloVypoctu)
{
    if (Disciplina != odSoustruzeni)
        return false;
    switch (CisloVypoctu) {
    case 1:
        return modely::Vypocitat(UhelSklonu, [this] { return std::atan(Kuzelovitost / 2) * Stupne; });
    case 2:
        return modely::Vypocitat(UhelSklonu, [this] { return UhelKuzelu / 2; });
    case 3:
        return modely::Vypocitat(
            UhelSklonu, [this] { return std::atan((RozdilPrumeru() / 2) / Delka) * Stupne; });
    case 4:
        return modely::Vypocitat(UhelSklonu, [this] { return SklonPlochy() * Stupne; });
    default:
        return false;
    }
}

double TKuzelovitost::RozdilPrumeru() const
{
    // The lower bound is 0 and not above it, so equal diameters, a plain cylinder, are within the
    // range.
    return modely::NejmeneRovno(PrumerVelky - PrumerMaly, 0, "rsVELKYPODMALYM");
}

double TKuzelovitost::PrevysSklonu() const
{
    // The rise of the slope on one side, half the difference of the diameters: slant length 5 and
    // length 4 give 3. Callers double it.
    return modely::Odmocnina(Sklon * Sklon - Delka * Delka, "rsSKLONPODDELKOU");
}

double TKuzelovitost::SklonPlochy() const
{
    // The slope angle in radians; the callers choose between Stupne for the slope angle and
    // PlnyUhel for the cone angle.
    return modely::ArcSin((RozdilPrumeru() / 2) / Sklon, "rsSKLONPODROZDILEM");
}

double TKuzelovitost::PrepocetKuzelovitosti(const QString &Oznaceni)
{
    // Starts at 0 and is returned whatever modely::Vypocitat reports; its success is not passed on
    // to the caller.
    double vysledek = 0;
    modely::Vypocitat(vysledek, [&Oznaceni] { return Prepocet(Oznaceni); });
    return vysledek;
}

double TKuzelovitost::Prepocet(const QString &Oznaceni)
{
    // The colon is looked for first, so a text with both signs is read as a ratio: "1:20" gives 1
    // / 20 = 0.05.
    const qsizetype dvojtecka = Oznaceni.indexOf(QLatin1Char(':'));
    if (dvojtecka >= 0)
        return CisloSTeckou(Oznaceni.left(dvojtecka)) / CisloSTeckou(Oznaceni.mid(dvojtecka + 1));
    const qsizetype stupen = Oznaceni.indexOf(QChar(0x00B0));
    if (stupen >= 0)
        return KuzelovitostUhlu(CisloSTeckou(Oznaceni.left(stupen)));
    // A text that holds no number (a lone separator) is no taper, as an empty one.
    return platform::noNumberYet(Oznaceni) ? 0.0 : CisloSTeckou(Oznaceni);
}

// Gives a ratio only for a text with a colon or degree sign; a plain number gives nothing,
// although Prepocet would read it.
std::optional<double> TKuzelovitost::PomerOznaceni(const QString &Oznaceni)
{
    if (!Oznaceni.contains(QLatin1Char(':')) && !Oznaceni.contains(QChar(0x00B0)))
        return std::nullopt;
    try {
        const double c = platform::checkedFloat([&Oznaceni] { return Prepocet(Oznaceni); });
        // A quotient that is not finite, as from "1:0", counts as unreadable, like a number that
        // throws.
        return std::isfinite(c) ? std::optional(c) : std::nullopt;
    } catch (const platform::Exception &) {
        return std::nullopt;
    }
}

std::optional<double> TKuzelovitost::UhelOznaceni(const QString &Oznaceni)
{
    const qsizetype stupen = Oznaceni.indexOf(QChar(0x00B0));
    // A colon rules the angle out, in step with Prepocet, where the colon wins.
    if (stupen < 0 || Oznaceni.contains(QLatin1Char(':')))
        return std::nullopt;
    try {
        return CisloSTeckou(Oznaceni.left(stupen));
    } catch (const platform::Exception &) {
        return std::nullopt;
    }
}

// Keeps the order of the table, as NactiSeznamPrehledu does, so the same index means the same
// taper in both while they read the same file.
TNazvyKuzelu TKuzelovitost::NactiSeznam(QString &Hlaseni)
{
    QList<platform::ListRow> radky;
    TNazvyKuzelu nazvy;
    nazvy.Stav = NacistTabulku(radky, Hlaseni);
    for (const platform::ListRow &r : radky)
        nazvy.Nazvy.append(Oznaceni(r));
    return nazvy;
}

TPrehledKuzelu TKuzelovitost::NactiSeznamPrehledu(QString &Hlaseni)
{
    QList<platform::ListRow> radky;
    TPrehledKuzelu prehled;
    prehled.Stav = NacistTabulku(radky, Hlaseni);
    prehled.Radky.reserve(radky.size());
    for (const platform::ListRow &r : radky)
        prehled.Radky.append(RadekPrehledu(r));
    return prehled;
}

TRadekPrehledu TKuzelovitost::RadekPrehledu(const platform::ListRow &Polozka)
{
    TRadekPrehledu radek;
    radek.Nazev = Oznaceni(Polozka);
    const QString cela = Polozka.text(u"KuzelC");
    const QString desetinna = Polozka.text(u"KuzelD");
    // The table keeps the second part of the ratio in two columns, "19" and "212". They are joined
    // with the user's separator because the text is read back in that format below.
    const QString pomer = cela + convar::FormatCisel.decimalPoint() + desetinna;

    bool cislo = false;
    const int rada = Polozka.text(u"Rada").toInt(&cislo);
    // Rada counts from 1 and pictures from 0; a text that is no number takes picture 0.
    radek.Obrazek = cislo ? quint8(rada - 1) : 0;

    const qsizetype stupen = radek.Nazev.indexOf(QChar(0x00B0));
    // The sign must have something before it, so rows of group 1 have a text to read as their
    // angle.
    radek.Skupina = stupen >= 1 ? 1 : 0;

    // A ratio that cannot be read shows "?" for C and both angles.
    QString kuzelovitost = QStringLiteral("?");
    // Set in advance, so each failure below can simply leave them.
    radek.UhelKuzelu = radek.UhelSklonu = QStringLiteral("?");
    double C = 0;
    try {
        C = platform::checkedFloat(
            [&pomer] { return 1 / platform::stringToFloat(pomer, convar::FormatCisel); });
        kuzelovitost = Pevne(C, 9, 7);
    } catch (const platform::Exception &) {
        // Keeps the angles from being computed when the ratio failed.
        C = 0;
    }
    if (C > 0) {
        try {
            const double uhel = platform::checkedFloat([&] {
                // A designation by angle shows the angle it names; only the other rows derive
                // theirs from C.
                return radek.Skupina == 1 ? CisloSTeckou(radek.Nazev.left(stupen))
                                          : std::atan(C / 2) * PlnyUhel;
            });
            const QString kuzelu = UhelSeStupni(uhel);
            const QString sklonu = UhelSeStupni(uhel / 2);
            // Stored only after both texts are made, so a failure in the second cannot leave one
            // column filled.
            radek.UhelKuzelu = kuzelu;
            radek.UhelSklonu = sklonu;
        } catch (const platform::Exception &) {
            // An angle that cannot be read leaves both columns at "?".
        }
    }
    // Decimals of "0" are dropped: "20" and "0" give "1:20 (0,0500000)", while "19" and "212" keep
    // "1:19,212".
    radek.Kuzelovitost = QStringLiteral("1:") + (desetinna == QLatin1String("0") ? cela : pomer)
        + QStringLiteral(" (") + kuzelovitost + QLatin1Char(')');
    return radek;
}

} // namespace Kuzelovitost
