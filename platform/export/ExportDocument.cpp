#include "platform/export/ExportDocument.h"

#include "platform/NumberText.h"

namespace platform::exports {

QString Field::valueText() const
{
    return formatGeneral(value);
}

QString Field::trimmedUnit() const
{
    return unit ? unit->trimmed() : QString();
}

QString Field::valueWithUnit() const
{
    return unit ? valueText() + QLatin1Char(' ') + trimmedUnit() : valueText();
}

QString Table::cell(qsizetype row, qsizetype column) const
{
    if (row < 0 || row >= rows.size())
        return {};
    return rows[row].value(column);
}

QStringList Table::rowTexts(qsizetype row) const
{
    QStringList texts;
    texts.reserve(columns.size());
    for (qsizetype column = 0; column < columns.size(); ++column)
        texts << cell(row, column);
    return texts;
}

XmlNode XmlNode::leaf(const QString &name, const QString &text, int indent)
{
    XmlNode node;
    node.name = name;
    node.text = text;
    node.isLeaf = true;
    node.indent = indent;
    return node;
}

XmlNode XmlNode::element(const QString &name, const QList<XmlNode> &children, int indent)
{
    XmlNode node;
    node.name = name;
    node.children = children;
    node.indent = indent;
    return node;
}

QList<XmlNode> XmlNode::rows(const Table &table, const QString &rowName, const QStringList &columnNames)
{
    QList<XmlNode> nodes;
    for (qsizetype row = 0; row < table.rows.size(); ++row) {
        QList<XmlNode> cells;
        for (qsizetype column = 0; column < columnNames.size(); ++column)
            if (!columnNames[column].isEmpty())
                cells << leaf(columnNames[column], table.cell(row, column));
        nodes << element(rowName, cells);
    }
    return nodes;
}

int HtmlLayout::headerWidth(qsizetype column) const
{
    return headerWidths.value(column, 100);
}

int HtmlLayout::itemWidth(qsizetype column) const
{
    return column < itemWidths.size() ? itemWidths[column] : headerWidth(column);
}

} // namespace platform::exports
