#pragma once

#include "frame/convar.h"
#include "platform/NumberText.h"
#include "threads/Zavity.h"

#include <QLocale>
#include <QMap>
#include <QStringList>
#include <QTest>

// Helpers of the thread-model tests: fields as text and the decimal-places setting.
namespace zavitytest {

inline const QLocale &anglicky()
{
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

// A length in mm with three decimals, or "-1" for a value that is not defined.
inline QString mm(double hodnota, int mist = 3)
{
    return hodnota == -1.0 ? QStringLiteral("-1") : platform::formatFixed(hodnota, mist, anglicky());
}

// Compares every "Field=value" of `ocekavane` with the field's text in `pole`.
inline void porovnej(const QMap<QString, QString> &pole, const QStringList &ocekavane)
{
    for (const QString &polozka : ocekavane) {
        const qsizetype rovnitko = polozka.indexOf(QLatin1Char('='));
        const QString nazev = polozka.left(rovnitko);
        QVERIFY2(pole.contains(nazev), qPrintable(QStringLiteral("unknown field ") + nazev));
        QCOMPARE(nazev + QLatin1Char('=') + pole.value(nazev), polozka);
    }
}

// Sets the number of decimal places the models use while it lives.
class DesetinnaMista
{
public:
    explicit DesetinnaMista(int mist)
        : m_puvodni(convar::DesetinnychMist)
    {
        convar::DesetinnychMist = static_cast<quint8>(mist);
    }
    ~DesetinnaMista() { convar::DesetinnychMist = m_puvodni; }
    DesetinnaMista(const DesetinnaMista &) = delete;
    DesetinnaMista &operator=(const DesetinnaMista &) = delete;

private:
    quint8 m_puvodni;
};

} // namespace zavitytest
