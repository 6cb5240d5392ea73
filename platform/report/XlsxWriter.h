#pragma once

#include <QLocale>
#include <QString>

class QIODevice;

namespace report {

class Report;

// The report as an Excel workbook of one worksheet named after the report's title
// (platform::xlsxSheetName; "Sestava" when the title leaves nothing). The texts
// sit in a grid of cells whose columns and rows follow the design positions (fonts, styles and
// alignment kept), so a row's caption, symbol, value and unit fill cells of their own, and so do
// the values of a memo line that carries cells. A text the report calls a number (CellType) that
// reads as one in the locale is written as that number, with as many decimals as it shows; every
// other text is written as text. Columns are widened so that a text is not cut by its neighbour; pictures lie
// over the cells; the print setup is A4 without gridlines, one page wide.
class XlsxWriter
{
public:
    explicit XlsxWriter(const QLocale &locale = QLocale())
        : m_locale(locale)
    { }

    // False when the workbook could not be written: error says why, systemError gives its number
    // (platform::XlsxWorkbook::systemError).
    bool write(
        const Report &report, QIODevice &out, QString *error = nullptr, int *systemError = nullptr) const;

private:
    QLocale m_locale;
};

} // namespace report
