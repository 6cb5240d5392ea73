#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The content that a page hands to the export writers, one model for all six formats. A page
// fills it from its controls at the moment of the export; each writer lays it out in its own
// format. The parts, in the order the formats write them:
//   title       the sheet's caption (the heading of every format)
//   fields      input and result rows: label, number, unit
//   tableTitle  the caption above the table (empty: none)
//   table       the list: column captions and rows of texts as the list shows them
// plus the few layout choices in which the pages differ (line patterns, suffixes, widths, the
// XML element tree).
namespace platform::exports {

// One value row of a page: "Průměr: 100 mm".
struct Field
{
    QString label;
    double value = 0.0;
    // The field's text as the page shows it; the plain text writes it in place of the number
    // (a spin edit's count with digit grouping). Empty: the number in the general format.
    QString shownText;
    // The unit caption as the control shows it, trailing spaces included; none: no unit part.
    std::optional<QString> unit;

    // The number in the general format of the user's locale (no grouping, up to 15 digits).
    QString valueText() const;
    // The unit with leading and trailing spaces removed ("" when there is none).
    QString trimmedUnit() const;
    // The value, and " " + trimmed unit when there is a unit: "100 mm".
    QString valueWithUnit() const;
};

// A list view's content. A row may hold fewer texts than there are columns (a list item with
// missing sub-items); the missing cells read as empty texts.
struct Table
{
    QStringList columns;
    QList<QStringList> rows;
    // Rows made when a writer reaches them, in place of `rows`, for lists too long to copy
    // (millions of rows): their count and the texts of row i.
    qsizetype sourceCount = 0;
    std::function<QStringList(qsizetype)> source;
    // Columns (by index) whose texts a spreadsheet keeps as texts even where they read as
    // numbers: numerals in another base ("11111111", "1E5") are no decimal numbers.
    QList<qsizetype> textColumns;

    qsizetype rowCount() const;
    QString cell(qsizetype row, qsizetype column) const;
    // The texts of a row, one per column.
    QStringList rowTexts(qsizetype row) const;
};

// One element of the XML content: a leaf with a text, or an element with children.
struct XmlNode
{
    QString name;
    QString text;
    QList<XmlNode> children;
    // A leaf is written on one line with its text; an element opens and closes on lines of
    // their own around its children, also when it has none.
    bool isLeaf = false;
    // Spaces before the element's tags; -1: two per level, the root's level being 0.
    int indent = -1;
    // Stands for the rows of the document's table, written when the writer reaches it: one
    // element `name` per row on this node's level, holding one leaf per column named by
    // `columnNames` (a column without a name is left out).
    bool isTableRows = false;
    QStringList columnNames;

    static XmlNode leaf(const QString &name, const QString &text, int indent = -1);
    static XmlNode element(const QString &name, const QList<XmlNode> &children, int indent = -1);
    static XmlNode tableRows(const QString &rowName, const QStringList &columnNames);
};

struct TxtLayout
{
    QString titleSuffix = QStringLiteral(" - ");
    // Pattern of the header and of every row, such as "%4s  %-6s   %13s"; empty: the texts
    // separated by single spaces.
    QString rowPattern;
};

struct CsvLayout
{
    // Written before the first cell of every table row (not the header): "'" keeps a
    // spreadsheet from reading a fraction such as "1/8" as a date.
    QString rowCaptionPrefix;
};

struct HtmlLayout
{
    // Cell widths per column; a column without one is 100 wide. Rows use the header widths
    // unless their own are given.
    QList<int> headerWidths;
    QList<int> itemWidths;

    int headerWidth(qsizetype column) const;
    int itemWidth(qsizetype column) const;
};

struct DocxLayout
{
    QString titleSuffix = QStringLiteral("-");
    QString tableTitleSuffix = QStringLiteral(":");
    QString rowPattern; // as TxtLayout::rowPattern
    QString fontName = QStringLiteral("Courier New");
    bool landscape = false;
};

struct Document
{
    QString title;
    // The worksheet's name in a spreadsheet (made fit by xlsxSheetName); empty: the title.
    QString sheetName;
    QList<Field> fields;
    QString tableTitle;
    Table table;

    TxtLayout txt;
    CsvLayout csv;
    HtmlLayout html;
    DocxLayout docx;
    // The XML content below the file's declaration and comment.
    XmlNode xml;
};

} // namespace platform::exports
