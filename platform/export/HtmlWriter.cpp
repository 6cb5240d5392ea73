#include "platform/export/HtmlWriter.h"

#include "platform/export/XmlWriter.h"

namespace platform::exports {

namespace {

QString cellOpener(int width)
{
    return QStringLiteral("<td width=\"%1\" align=\"center\" colspan =\"0\">").arg(width);
}

void appendCell(QStringList &out, int width, const QString &text, bool bold)
{
    out << cellOpener(width);
    if (bold)
        out << QStringLiteral("<b>");
    out << QStringLiteral("<font color=\"#000000\">") << XmlWriter::escaped(text)
        << QStringLiteral("</font>");
    if (bold)
        out << QStringLiteral("</b>");
    out << QStringLiteral("</td>");
}

} // namespace

QStringList HtmlWriter::lines(const Document &document) const
{
    // The division opened in the frame stays open, as the program has always written it.
    QStringList out {
        QStringLiteral("<html>"),
        QStringLiteral("<head>"),
        QStringLiteral("<title>Pelvantor 8</title>"),
        QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=Windows-1250\">"),
        QStringLiteral("</head>"),
        QStringLiteral("<body bgcolor=\"#FFFFFF\" text=\"#000000\">"),
        QStringLiteral("<div align=\"left\">"),
        QStringLiteral("<font size=\"+1\" color=#800080><b>"),
        XmlWriter::escaped(document.title),
        QStringLiteral("</font></b><br><br>"),
    };
    for (const Field &field : document.fields) {
        out << QStringLiteral("<font color=#000080><b>")
            << XmlWriter::escaped(field.label) + QStringLiteral(": ") << QStringLiteral("</font></b>")
            << XmlWriter::escaped(field.valueWithUnit()) << QStringLiteral("<br>");
    }
    if (!document.fields.isEmpty())
        out << QStringLiteral("<br>");

    const Table &table = document.table;
    const HtmlLayout &layout = document.html;
    out << QStringLiteral("<table border=1 bordercolor=\"#C0C0C0\" cellpadding=\"0\" cellspacing=\"0\">");
    out << QStringLiteral("<tr>");
    for (qsizetype column = 0; column < table.columns.size(); ++column)
        appendCell(out, layout.headerWidth(column), table.columns[column], true);
    out << QStringLiteral("</tr>");
    for (qsizetype row = 0; row < table.rows.size(); ++row) {
        out << QStringLiteral("<tr>");
        for (qsizetype column = 0; column < table.columns.size(); ++column)
            appendCell(out, layout.itemWidth(column), table.cell(row, column), false);
        out << QStringLiteral("</tr>");
    }
    out << QStringLiteral("</table>") << QStringLiteral("</body>") << QStringLiteral("</html>");
    return out;
}

} // namespace platform::exports
