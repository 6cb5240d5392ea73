#pragma once

#include <QString>

class QIODevice;

namespace report {

class Report;

// The report as an Excel workbook: one worksheet per page, texts in a grid of cells whose
// columns and rows follow the design positions (fonts, styles and alignment kept), pictures
// placed over the cells, A4 print setup without gridlines.
class XlsxWriter
{
public:
    bool write(const Report &report, QIODevice &out, QString *error = nullptr) const;
};

} // namespace report
