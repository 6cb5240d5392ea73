#pragma once

#include <QString>

class QIODevice;

namespace report {

class Report;

// The report as a PDF document: the printed pages, A4 portrait, vector text and pictures.
class PdfWriter
{
public:
    bool write(const Report &report, QIODevice &out, QString *error = nullptr) const;
};

} // namespace report
