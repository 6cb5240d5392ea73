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

qsizetype Table::rowCount() const
{
    return source ? sourceCount : rows.size();
}

QString Table::cell(qsizetype row, qsizetype column) const
{
    if (row < 0 || row >= rowCount())
        return {};
    return source ? source(row).value(column) : rows[row].value(column);
}

QStringList Table::rowTexts(qsizetype row) const
{
    QStringList texts;
    if (row >= 0 && row < rowCount())
        texts = source ? source(row) : rows[row];
    texts.resize(columns.size());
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

XmlNode XmlNode::tableRows(const QString &rowName, const QStringList &columnNames)
{
    XmlNode node;
    node.name = rowName;
    node.isTableRows = true;
    node.columnNames = columnNames;
    return node;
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
