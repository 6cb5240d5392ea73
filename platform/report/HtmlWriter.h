#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;

namespace report {

class Report;

// The report as one UTF-8 HTML page with a CSS2 style sheet: every page a white sheet of A4
// size, every part absolutely positioned at its design place, pictures embedded as PNG data.
class HtmlWriter
{
public:
    bool write(const Report &report, QIODevice &out, QString *error = nullptr) const;
    QByteArray document(const Report &report) const;
};

} // namespace report
