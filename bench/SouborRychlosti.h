#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdio>
#include <cstdlib>

// The bytes of a user's list of the cutting speeds, as the program writes it (windows-1250).

// Row Cislo with the description Popis.
inline QByteArray Radek(int Cislo, const QByteArray &Popis)
{
    const QByteArray p = "P" + QByteArray::number(Cislo);
    return "<" + p + "><Popis>" + Popis + "</Popis><RychlostC>120</RychlostC><RychlostD>5</RychlostD>"
        + "<PosuvC>0</PosuvC><PosuvD>25</PosuvD></" + p + ">\n";
}

// The list of Radky.
inline QByteArray Seznam(const QByteArray &Radky)
{
    return "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\n<Polozky>\n" + Radky + "</Polozky>\n";
}

// Writes Obsah as file Soubor, or ends the benchmark.
inline void Zapsat(const QString &Soubor, const QByteArray &Obsah)
{
    QFile::remove(Soubor);
    QFile f(Soubor);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(Obsah) != Obsah.size()) {
        std::fprintf(stderr, "%s cannot be written\n", qPrintable(Soubor));
        std::exit(1);
    }
}
