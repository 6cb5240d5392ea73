#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace report {
class Report;
}

namespace testsupport {

// A cell as a spreadsheet program reads it.
struct ReadCell
{
    QVariant value; // a double for a number, a QString for a text
    QString numberFormat; // "General", "0.000", ...

    bool isNumber() const { return value.typeId() == QMetaType::Double; }
};

// An xlsx file as a real reader takes it: openpyxl (the Debian package python3-openpyxl, which
// scripts/install-deps installs), run under LC_ALL=cs_CZ.UTF-8.
struct ReadWorkbook
{
    QString error; // why the reader refused the file, or is missing; empty when it read it
    QStringList sheetNames;
    QMap<QString, ReadCell> cells; // of the first worksheet, by reference ("B3"), blank ones left out

    bool isNumber(const QString &ref) const { return cells.value(ref).isNumber(); }
    double number(const QString &ref) const { return cells.value(ref).value.toDouble(); }
    QString text(const QString &ref) const { return cells.value(ref).value.toString(); }
    // The reference of the first text cell holding text, by rows; "" when there is none.
    QString find(const QString &text) const;
    // The references of the filled cells of a row, left to right.
    QStringList row(int number) const;
};

// "B" and 12 of "B12"; the columns of several references.
QString columnOf(const QString &ref);
int rowOf(const QString &ref);
QStringList columnsOf(const QStringList &refs);

ReadWorkbook readWorkbook(const QString &path);
// Several files read by one run of the reader, in order.
QList<ReadWorkbook> readWorkbooks(const QStringList &paths);
// The report saved as xlsx by a user of `locale` ("cs_CZ.UTF-8": the C library's locale and Qt's,
// see UserLocale) and read back; a failed save is the workbook's error.
ReadWorkbook readSavedReport(const report::Report &report, const QByteArray &locale);

} // namespace testsupport
