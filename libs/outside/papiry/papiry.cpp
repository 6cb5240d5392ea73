#include "libs/outside/papiry/papiry.h"

#include <QLocale>

#include <iterator>

namespace {

const QString DecimalPoint = QLocale().decimalPoint();

// A format's size as the standard states it: millimetres, and inches for the formats defined
// in inches (nullptr: the inches follow from the millimetres).
struct Format
{
    const char *name;
    const char *widthMm;
    const char *heightMm;
    const char *widthIn = nullptr;
    const char *heightIn = nullptr;
};

struct Series
{
    const char *key;
    QList<Format> formats;
};

const Series AllSeries[] = {
    { "fpISOA",
        { { "A0", "841", "1189" }, { "A1", "594", "841" }, { "A2", "420", "594" }, { "A3", "297", "420" },
            { "A4", "210", "297" }, { "A5", "148", "210" }, { "A6", "105", "148" }, { "A7", "74", "105" },
            { "A8", "52", "74" }, { "A9", "37", "52" }, { "A10", "26", "37" } } },
    { "fpISOB",
        { { "B0", "1000", "1414" }, { "B1", "707", "1000" }, { "B2", "500", "707" }, { "B3", "353", "500" },
            { "B4", "250", "353" }, { "B5", "176", "250" }, { "B6", "125", "176" }, { "B7", "88", "125" },
            { "B8", "62", "88" }, { "B9", "44", "62" }, { "B10", "31", "44" } } },
    { "fpISOC",
        { { "C0", "917", "1297" }, { "C1", "648", "917" }, { "C2", "458", "648" }, { "C3", "324", "458" },
            { "C4", "229", "324" }, { "C5", "162", "229" }, { "C6", "114", "162" }, { "C7", "81", "114" },
            { "C8", "57", "81" }, { "C9", "40", "57" }, { "C10", "28", "40" } } },
    { "fpISOD",
        { { "D0", "771", "1090" }, { "D1", "545", "771" }, { "D2", "385", "545" }, { "D3", "272", "385" },
            { "D4", "192", "272" }, { "D5", "136", "192" }, { "D6", "96", "136" } } },
    { "fpISOE",
        { { "E0", "878", "1242" }, { "E1", "621", "878" }, { "E2", "439", "621" }, { "E3", "310", "439" },
            { "E4", "220", "310" }, { "E5", "155", "220" }, { "E6", "110", "155" } } },
    { "fpISORA",
        { { "RA0", "860", "1220" }, { "RA1", "610", "860" }, { "RA2", "430", "610" }, { "RA3", "305", "430" },
            { "RA4", "215", "305" } } },
    { "fpISOSRA",
        { { "SRA0", "900", "1280" }, { "SRA1", "640", "900" }, { "SRA2", "450", "640" },
            { "SRA3", "320", "450" }, { "SRA4", "225", "320" } } },
    { "fpISOObalky",
        { { "C3", "324", "458" }, { "B4", "250", "353" }, { "C4", "229", "324" }, { "B5", "176", "250" },
            { "C5", "162", "229" }, { "B6/C4", "125", "324" }, { "B6", "125", "176" }, { "C6", "114", "162" },
            { "C6/C5", "114", "229" }, { "DL", "110", "220" }, { "C7/6", "81", "162" },
            { "C7", "81", "114" } } },
    { "fpISOIDKarty",
        { { "ID-1", "85.60", "53.98" }, { "ID-2", "105", "74" }, { "ID-3", "125", "88" },
            { "ID-000", "25", "15" } } },
    { "fpUSANSI",
        { { "Letter", "215.9", "279.4", "8.50", "11.00" }, { "Legal", "215.9", "355.6", "8.50", "14.00" },
            { "Tabloid", "279.4", "431.8", "11.00", "17.00" },
            { "Executive", "184.15", "266.7", "7.25", "10.50" },
            { "ANSI A", "215.9", "279.4", "8.50", "11.00" }, { "ANSI B", "279.4", "431.8", "11.00", "17.00" },
            { "ANSI C", "431.8", "558.8", "17.00", "22.00" },
            { "ANSI D", "558.8", "863.6", "22.00", "34.00" },
            { "ANSI E", "863.6", "1117.6", "34.00", "44.00" } } },
};

QString Localized(const char *number)
{
    return QString::fromLatin1(number).replace(QLatin1Char('.'), DecimalPoint);
}

// Millimetres to inches, two decimals.
QString Inches(const char *millimetres)
{
    return QString::number(QByteArray(millimetres).toDouble() / 25.4, 'f', 2)
        .replace(QLatin1Char('.'), DecimalPoint);
}

} // namespace

void DruhyFormatu(QStringList &Seznam)
{
    Seznam.clear();
    int picture = 0;
    for (const Series &series : AllSeries)
        Seznam.append(QLatin1String(series.key) + QLatin1Char(';') + QString::number(picture++));
}

void FormatyListuPapiru(QStringList &Seznam, quint8 Druh)
{
    Seznam.clear();
    if (std::size_t(Druh) >= std::size(AllSeries))
        return;
    const QLatin1Char separator(';');
    for (const Format &f : AllSeries[Druh].formats) {
        const QString widthIn = f.widthIn ? Localized(f.widthIn) : Inches(f.widthMm);
        const QString heightIn = f.heightIn ? Localized(f.heightIn) : Inches(f.heightMm);
        Seznam.append(QLatin1String(f.name) + separator + Localized(f.widthMm) + separator
            + Localized(f.heightMm) + separator + widthIn + separator + heightIn);
    }
}
