#include "frame/ChranenyVypocet.h"

#include "frame/Hlaseni.h"
#include "frame/JazykXML.h"
#include "frame/convar.h"

#include <algorithm>
#include <cmath>

namespace modely {

namespace {

// Only the letters a to z become capitals; accented letters stay as they are.
QString VelkaPismenaAz(const QString &Text)
{
    QString vysledek = Text;
    for (QChar &c : vysledek) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    }
    return vysledek;
}

} // namespace

QString TextChyby(const QString &Zprava)
{
    static const struct
    {
        QStringView Zprava;
        const char *Klic;
    } preklady[] = {
        { platform::DivisionByZeroMessage, "rsDELENINULOU" },
        { platform::OverflowMessage, "rsPRETECENI" },
        { platform::InvalidOperationMessage, "rsNEPLATNAOPERACE" },
    };
    for (const auto &p : preklady) {
        if (Zprava == p.Zprava) {
            const QString text = JazykXML.Obecne(p.Klic);
            return text.isEmpty() ? Zprava : text;
        }
    }
    if (const std::optional<QString> text = platform::notAFloatText(Zprava))
        return TextNeniCislo(*text);
    return Zprava;
}

double Konecne(double Hodnota)
{
    if (std::isnan(Hodnota))
        throw platform::InvalidOperationError();
    if (std::isinf(Hodnota))
        throw platform::OverflowError();
    return Hodnota;
}

QString TextNeniCislo(const QString &Text)
{
    const QString vzor = JazykXML.Obecne("rsNENICISLO");
    const qsizetype misto = vzor.indexOf(QLatin1String("%s"));
    if (misto < 0)
        return platform::notAFloatMessage(Text);
    return vzor.left(misto) + Text + vzor.mid(misto + 2);
}

TMeze::TMeze()
    : FVnejsi(FNejblizsi)
{
    FNejblizsi = this;
}

TMeze::~TMeze()
{
    FNejblizsi = FVnejsi;
}

void Mez(double Okraj, const char *Klic)
{
    if (!TMeze::FNejblizsi) {
        if (!(Okraj >= 0))
            throw platform::Exception(JazykXML.Obecne(Klic));
        return;
    }
    const QByteArray klic(Klic);
    QMap<QByteArray, double> &okraje = TMeze::FNejblizsi->FOkraje;
    const auto it = okraje.find(klic);
    // A margin that is no number is broken beyond any rounding.
    if (it == okraje.end())
        okraje.insert(klic, Okraj);
    else if (!(Okraj >= *it))
        *it = Okraj;
}

double Odmocnina(double Hodnota, const char *Klic)
{
    Mez(Hodnota, Klic);
    return std::sqrt(std::max(Hodnota, 0.0));
}

double ArcSin(double Hodnota, const char *Klic)
{
    Mez(1 - std::abs(Hodnota), Klic);
    return std::asin(std::clamp(Hodnota, -1.0, 1.0));
}

double ArcCos(double Hodnota, const char *Klic)
{
    Mez(1 - std::abs(Hodnota), Klic);
    return std::acos(std::clamp(Hodnota, -1.0, 1.0));
}

double NejmeneRovno(double Hodnota, double Mez_, const char *Klic)
{
    Mez(Hodnota - Mez_, Klic);
    return std::max(Hodnota, Mez_);
}

double NejviceRovno(double Hodnota, double Mez_, const char *Klic)
{
    Mez(Mez_ - Hodnota, Klic);
    return std::min(Hodnota, Mez_);
}

void ZobrazitChybu(const platform::Exception &Chyba)
{
    if (TBezHlaseni::Zapnuto())
        return;
    const QString text = JazykXML.Obecne("rsVYJIMKA") + QLatin1Char('\r') + VelkaPismenaAz(convar::rsCHYBA)
        + QStringLiteral(": ") + TextChyby(Chyba.message()) + QLatin1Char('.');
    Hlaseni.Dialog(tdChyba, text, convar::rsCHYBA, 0);
}

} // namespace modely
