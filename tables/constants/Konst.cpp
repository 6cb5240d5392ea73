#include "tables/constants/Konst.h"

#include "frame/convar.h"
#include "platform/XmlDocument.h"

namespace Konst {

namespace {

// Files written by earlier versions hold "0" as the decimal part of every value that had none.
// After a whole part in scientific notation ("6E-05") no one typed it: a decimal part after the
// exponent makes no number. After any other whole part it may have been typed ("5,0") and stays.
bool DoplnenaNula(const QString &Cela, const QString &Desetinna)
{
    return Desetinna == u"0" && Cela.contains(QLatin1Char('E'), Qt::CaseInsensitive);
}

} // namespace

std::pair<QString, QString> RozdelitHodnotu(const QString &Hodnota, QChar Oddelovac)
{
    const qsizetype i = Hodnota.indexOf(Oddelovac);
    if (i < 0)
        return { Hodnota, QString() };
    return { Hodnota.left(i), Hodnota.mid(i + 1) };
}

QString SpojitHodnotu(const QString &Cela, const QString &Desetinna, QChar Oddelovac)
{
    return Desetinna.isEmpty() || DoplnenaNula(Cela, Desetinna) ? Cela : Cela + Oddelovac + Desetinna;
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
