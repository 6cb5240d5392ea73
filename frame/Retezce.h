#pragma once

#include <QString>
#include <QStringList>

// A table record: one line of ";"-separated fields, no quoting (TZaznamTabulky).
class TRetezce
{
public:
    // Returns the text before the first Oddelovac and removes it and the separator from Retezec;
    // without a separator the whole rest, leaving Retezec empty.
    QString Parse(QChar Oddelovac, QString &Retezec) const;
    // The sub-items a list row gets from a record: fields taken with Parse while the rest is not
    // empty, so "x;;y" gives x, "", y and "x;y;" gives x, y.
    QStringList PolozkyZaznamu(QString TextyPolozky) const;
};

extern TRetezce Retezce;
