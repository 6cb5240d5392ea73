#include "frame/ChranenyVypocet.h"

#include "frame/Hlaseni.h"
#include "frame/JazykXML.h"
#include "frame/convar.h"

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

void ZobrazitChybu(const platform::Exception &Chyba)
{
    if (TBezHlaseni::Zapnuto())
        return;
    const QString text = JazykXML.Obecne("rsVYJIMKA") + QLatin1Char('\r') + VelkaPismenaAz(convar::rsCHYBA)
        + QStringLiteral(": ") + TextChyby(Chyba.message()) + QLatin1Char('.');
    Hlaseni.Dialog(tdChyba, text, convar::rsCHYBA, 0);
}

} // namespace modely
