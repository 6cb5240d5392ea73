/*
 * Splits records by consuming them: each Parse call cuts the leading field off the caller's
 * string, and PolozkyZaznamu repeats this on its own by-value copy.
 */
#include "frame/Retezce.h"

TRetezce Retezce;

QString TRetezce::Parse(QChar Oddelovac, QString &Retezec) const
{
    const qsizetype p = Retezec.indexOf(Oddelovac);
    if (p < 0) {
        QString vysledek = Retezec;
        Retezec.clear();
        return vysledek;
    }
    QString vysledek = Retezec.left(p);
    Retezec.remove(0, p + 1);
    return vysledek;
}

QStringList TRetezce::PolozkyZaznamu(QString TextyPolozky) const
{
    QStringList polozky;
    while (!TextyPolozky.isEmpty())
        polozky << Parse(QLatin1Char(';'), TextyPolozky);
    return polozky;
}
