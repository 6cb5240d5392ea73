#include "tables/constants/Konst.h"

#include "frame/convar.h"
#include "platform/XmlDocument.h"

namespace Konst {

std::pair<QString, QString> RozdelitHodnotu(const QString &Hodnota, QChar Oddelovac)
{
    if (Hodnota.isEmpty())
        return {};
    const qsizetype i = Hodnota.indexOf(Oddelovac);
    const QString cela = i < 0 ? Hodnota : Hodnota.left(i);
    const QString desetinna = i < 0 ? QString() : Hodnota.mid(i + 1);
    return { cela, desetinna.isEmpty() ? QStringLiteral("0") : desetinna };
}

QString SpojitHodnotu(const QString &Cela, const QString &Desetinna, QChar Oddelovac)
{
    return Desetinna.isEmpty() ? Cela : Cela + Oddelovac + Desetinna;
}

TKonstanty::TKonstanty(QObject *parent)
    : seznamy::TSeznamTrojic(QLatin1String(Konst::Soubor), parent)
{ }

QChar TKonstanty::Oddelovac()
{
    const QString s = convar::FormatCisel.decimalPoint();
    return s.isEmpty() ? QLatin1Char('.') : s.front();
}

seznamy::TRadek TKonstanty::Prevzit(const platform::ListRow &Radek) const
{
    return { Radek.text(u"Nazev"),
        SpojitHodnotu(Radek.text(u"Hodnota"), Radek.text(u"HodnotaD"), Oddelovac()),
        Radek.text(u"Jednotka") };
}

platform::ListRow TKonstanty::RadekSouboru(const seznamy::TRadek &Radek) const
{
    // Split what the file keeps, so the parts join to the same text again.
    const auto [cela, desetinna] = RozdelitHodnotu(platform::XmlDocument::xmlText(Radek.Text1), Oddelovac());
    return { { QStringLiteral("Nazev"), Radek.Nazev }, { QStringLiteral("Hodnota"), cela },
        { QStringLiteral("HodnotaD"), desetinna }, { QStringLiteral("Jednotka"), Radek.Text2 } };
}

QString TKonstanty::Kodovani() const
{
    return QStringLiteral("windows-1250");
}

TKonstanty &Konstanty()
{
    static TKonstanty Seznam;
    return Seznam;
}

} // namespace Konst
