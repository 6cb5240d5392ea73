#pragma once

#include "platform/export/Writer.h"

namespace platform::exports {

// Spreadsheet (xlsx) with one worksheet named after the content (its sheet name, else its title,
// within what a worksheet's name may hold; "Seznam" when nothing is left): the title in A1, one row
// per field (label, value as a number, unit caption as it is shown), an empty row after the
// fields, the table title, the header and the rows of the table. A text that is a number in the
// user's locale ("0,55", "1 234,5") is written as that number with as many decimals shown as
// the text had, as a spreadsheet takes it when it is typed; other texts ("±0,05", "0,5 (jemná)")
// stay texts. The field values keep the general format; no width or font is set.
class XlsxWriter : public Writer
{
public:
    struct Cell
    {
        int row = 0; // from 1
        int column = 0; // from 1
        bool isNumber = false;
        QString text; // as the document holds it
        double number = 0.0;
        QString format; // of a number read from a text: "0.000", "#,##0.0"; else general
    };

    // The rows a worksheet holds.
    static constexpr int maxRows = 1048576;

    // The filled cells in row order; empty texts are left out.
    static void writeCells(const Document &document, const std::function<void(const Cell &)> &sink);
    static QList<Cell> cells(const Document &document);
    // The number of the last row the document fills.
    static qint64 lastRow(const Document &document);
    // Throws SaveError, writing nothing, when the document has more rows than a worksheet.
    QByteArray render(const Document &document) const override;
};

} // namespace platform::exports
