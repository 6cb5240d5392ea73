#include "platform/export/HtmlWriter.h"

#include "platform/export/XmlWriter.h"

namespace platform::exports {

namespace {

QString cellOpener(int width)
{
    return QStringLiteral("<td width=\"%1\" align=\"center\" colspan =\"0\">").arg(width);
}

void writeCell(const LineSink &sink, int width, const QString &text, bool bold)
{
    sink(cellOpener(width));
    if (bold)
        sink(QStringLiteral("<b>"));
    sink(QStringLiteral("<font color=\"#000000\">"));
    sink(XmlWriter::escaped(text));
    sink(QStringLiteral("</font>"));
    if (bold)
        sink(QStringLiteral("</b>"));
    sink(QStringLiteral("</td>"));
}

} // namespace

void HtmlWriter::writeLines(const Document &document, const LineSink &sink) const
{
    // The division opened in the frame stays open, as the program has always written it.
    const QStringList frame {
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
    for (const QString &line : frame)
        sink(line);
    for (const Field &field : document.fields) {
        sink(QStringLiteral("<font color=#000080><b>"));
        sink(XmlWriter::escaped(field.label) + QStringLiteral(": "));
        sink(QStringLiteral("</font></b>"));
        sink(XmlWriter::escaped(field.valueWithUnit()));
        sink(QStringLiteral("<br>"));
    }
    if (!document.fields.isEmpty())
        sink(QStringLiteral("<br>"));

    const Table &table = document.table;
    const HtmlLayout &layout = document.html;
    sink(QStringLiteral("<table border=1 bordercolor=\"#C0C0C0\" cellpadding=\"0\" cellspacing=\"0\">"));
    sink(QStringLiteral("<tr>"));
    for (qsizetype column = 0; column < table.columns.size(); ++column)
        writeCell(sink, layout.headerWidth(column), table.columns[column], true);
    sink(QStringLiteral("</tr>"));
    for (qsizetype row = 0; row < table.rowCount(); ++row) {
        const QStringList texts = table.rowTexts(row);
        sink(QStringLiteral("<tr>"));
        for (qsizetype column = 0; column < table.columns.size(); ++column)
            writeCell(sink, layout.itemWidth(column), texts[column], false);
        sink(QStringLiteral("</tr>"));
    }
    sink(QStringLiteral("</table>"));
    sink(QStringLiteral("</body>"));
    sink(QStringLiteral("</html>"));
}

} // namespace platform::exports
