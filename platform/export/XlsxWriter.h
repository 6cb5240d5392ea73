#pragma once

#include "platform/export/Writer.h"

namespace platform::exports {

// Spreadsheet (xlsx) with one worksheet: the title in A1, one row per field (label, value as a
// number, unit caption as it is shown), an empty row after the fields, the table title, the
// header and the rows of the table as texts. No cell format or width is set.
class XlsxWriter : public Writer
{
public:
    struct Cell
    {
        int row = 0; // from 1
        int column = 0; // from 1
        bool isNumber = false;
        QString text;
        double number = 0.0;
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
