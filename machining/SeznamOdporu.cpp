/*
 * Stores the user's resistance rows as text and translates that text between its file form, its
 * number and its displayed form. Rows pass between file and list without conversion; Precist finds
 * the number in a kept text, and Zobrazeny builds on it for display.
 */
#include "machining/SeznamOdporu.h"

#include "platform/ListFile.h"

#include <QLocale>

namespace {

const QString Material = QStringLiteral("Material");
const QString Odpor = QStringLiteral("Odpor");

} // namespace

namespace odpor {

QString TextSouboru(double Odpor)
{
    // One place makes the mask "0.#", so 1800.26 becomes "1800.3" and a whole number gets no
    // separator.
    return platform::formatFloat(
        QStringLiteral("0.") + QString(DesetinnaMista, QLatin1Char('#')), Odpor, QLocale::c());
}

std::optional<platform::DisplayedNumber> Precist(const QString &Text)
{
    const QLocale jazyky[] = { QLocale(), QLocale(QLocale::Czech, QLocale::Czechia),
        QLocale(QLocale::English, QLocale::UnitedStates) };
    std::optional<platform::DisplayedNumber> prvni;
    for (const QLocale &jazyk : jazyky) {
        const std::optional<platform::DisplayedNumber> cteni = platform::readDisplayedNumber(Text, jazyk);
        if (cteni && cteni->decimals <= DesetinnaMista)
            return cteni;
        // Remembers the earliest successful reading as the fallback, should no language give few
        // enough places.
        if (!prvni)
            prvni = cteni;
    }
    return prvni;
}

QString Zobrazeny(const QString &Text)
{
    const std::optional<platform::DisplayedNumber> cislo = Precist(Text);
    if (!cislo)
        return Text;
    QString maska = QStringLiteral(",0");
    // The mask gets one "#" for each place read: two places give ",0.##", so the second is not
    // rounded away.
    if (cislo->decimals > 0)
        maska += QLatin1Char('.') + QString(cislo->decimals, QLatin1Char('#'));
    return platform::formatNonZero(maska, cislo->value);
}

} // namespace odpor

TSeznamOdporu::TSeznamOdporu(QObject *parent)
    : TSeznamRadku(QStringLiteral("odpory.xml"), parent)
{ }

TRadekOdporu TSeznamOdporu::RadekZeSouboru(const platform::ListRow &Zaznam) const
{
    return { Zaznam.text(Material), Zaznam.text(Odpor) };
}

platform::ListRow TSeznamOdporu::RadekSouboru(const TRadekOdporu &Radek) const
{
    return { { Material, Radek.Material }, { Odpor, Radek.Odpor } };
}

TSeznamOdporu &SeznamOdporu()
{
    static TSeznamOdporu seznam;
    return seznam;
}
