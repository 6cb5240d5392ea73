#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;

namespace report {

class Report;

// The report as an RTF document in windows-1250: every page's texts as paragraphs with tab
// stops at their design positions, header and footer bands as the document's header and footer,
// pictures and lines as shapes placed on the page.
class RtfWriter
{
public:
    bool write(const Report &report, QIODevice &out, QString *error = nullptr) const;
    QByteArray document(const Report &report) const;

    // Text for an RTF group: "\", "{" and "}" escaped, windows-1250 letters as \'hh, other
    // characters as \uN? (N a signed 16-bit UTF-16 unit), tabs as \tab, other controls dropped.
    static QByteArray escape(const QString &text);
};

} // namespace report
