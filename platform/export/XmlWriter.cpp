#include "platform/export/XmlWriter.h"

namespace platform::exports {

namespace {

// Name characters of XML 1.0 (fifth edition).
bool isNameStartChar(char32_t c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':'
        || (c >= 0xC0 && c <= 0xD6) || (c >= 0xD8 && c <= 0xF6) || (c >= 0xF8 && c <= 0x2FF)
        || (c >= 0x370 && c <= 0x37D) || (c >= 0x37F && c <= 0x1FFF) || (c >= 0x200C && c <= 0x200D)
        || (c >= 0x2070 && c <= 0x218F) || (c >= 0x2C00 && c <= 0x2FEF) || (c >= 0x3001 && c <= 0xD7FF)
        || (c >= 0xF900 && c <= 0xFDCF) || (c >= 0xFDF0 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0xEFFFF);
}

bool isNameChar(char32_t c)
{
    return isNameStartChar(c) || c == '-' || c == '.' || (c >= '0' && c <= '9') || c == 0xB7
        || (c >= 0x300 && c <= 0x36F) || (c >= 0x203F && c <= 0x2040);
}

void writeNode(const LineSink &sink, const XmlNode &node, const Table &table, int level)
{
    if (node.isTableRows) {
        for (qsizetype row = 0; row < table.rowCount(); ++row) {
            const QStringList texts = table.rowTexts(row);
            QList<XmlNode> cells;
            for (qsizetype column = 0; column < node.columnNames.size(); ++column)
                if (!node.columnNames[column].isEmpty())
                    cells << XmlNode::leaf(node.columnNames[column], texts.value(column));
            writeNode(sink, XmlNode::element(node.name, cells), table, level);
        }
        return;
    }
    const QString indent(node.indent >= 0 ? node.indent : 2 * level, QLatin1Char(' '));
    const QString name = XmlWriter::validName(node.name);
    if (node.isLeaf) {
        sink(indent + QLatin1Char('<') + name + QLatin1Char('>') + XmlWriter::escaped(node.text)
            + QStringLiteral("</") + name + QLatin1Char('>'));
        return;
    }
    sink(indent + QLatin1Char('<') + name + QLatin1Char('>'));
    for (const XmlNode &child : node.children)
        writeNode(sink, child, table, level + 1);
    sink(indent + QStringLiteral("</") + name + QLatin1Char('>'));
}

} // namespace

QString XmlWriter::escaped(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('&'))
            out += QStringLiteral("&amp;");
        else if (c == QLatin1Char('<'))
            out += QStringLiteral("&lt;");
        else if (c == QLatin1Char('>'))
            out += QStringLiteral("&gt;");
        else
            out += c;
    }
    return out;
}

QString XmlWriter::validName(const QString &name)
{
    // A colon would make the name a namespace prefix; the names here have none.
    QString out;
    const QList<uint> codes = name.toUcs4();
    for (qsizetype i = 0; i < codes.size(); ++i) {
        const char32_t c = codes[i];
        if (i == 0 && !isNameStartChar(c) && isNameChar(c))
            out += QLatin1Char('_');
        if (c != ':' && isNameChar(c))
            out += QString::fromUcs4(&c, 1);
        else
            out += QLatin1Char('_');
    }
    return out.isEmpty() ? QStringLiteral("_") : out;
}

void XmlWriter::writeLines(const Document &document, const LineSink &sink) const
{
    sink(QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1250\"?>"));
    sink(QStringLiteral("<!--Pelvantor 8-->"));
    if (!document.xml.name.isEmpty())
        writeNode(sink, document.xml, document.table, 0);
}

} // namespace platform::exports
