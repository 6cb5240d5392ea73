#include "platform/export/XlsxWriter.h"

#include "platform/NumberText.h"
#include "platform/XlsxLibrary.h"

#include <QFile>
#include <QTemporaryDir>

#include <clocale>
#include <cmath>
#include <string>

namespace platform::exports {

namespace {

using CellSink = std::function<void(const XlsxWriter::Cell &)>;

void addText(const CellSink &cells, int row, int column, const QString &text)
{
    if (!text.isEmpty())
        cells(XlsxWriter::Cell { row, column, false, text, 0.0 });
}

void addNumber(const CellSink &cells, int row, int column, double value)
{
    // A spreadsheet number cannot hold NaN or infinity; the cell shows the field's text instead.
    if (std::isfinite(value))
        cells(XlsxWriter::Cell { row, column, true, QString(), value });
    else
        addText(cells, row, column, formatGeneral(value));
}

// The library writes numbers with the C library's printf, whose decimal separator follows
// LC_NUMERIC, which the application takes from the desktop (a comma in Czech). The workbook
// format wants a point: the C locale holds while a workbook is written.
class CNumericLocale
{
public:
    CNumericLocale()
        : m_previous(std::setlocale(LC_NUMERIC, nullptr))
    {
        std::setlocale(LC_NUMERIC, "C");
    }
    ~CNumericLocale() { std::setlocale(LC_NUMERIC, m_previous.c_str()); }
    CNumericLocale(const CNumericLocale &) = delete;
    CNumericLocale &operator=(const CNumericLocale &) = delete;

private:
    std::string m_previous;
};

QString libraryError(const XlsxLibrary &x, lxw_error error)
{
    return QString::fromUtf8(x.lxw_strerror(error));
}

} // namespace

qint64 XlsxWriter::lastRow(const Document &document)
{
    return 1 + document.fields.size() + (document.fields.isEmpty() ? 0 : 1)
        + (document.tableTitle.isEmpty() ? 0 : 1) + 1 + document.table.rowCount();
}

QList<XlsxWriter::Cell> XlsxWriter::cells(const Document &document)
{
    QList<Cell> out;
    writeCells(document, [&out](const Cell &cell) { out << cell; });
    return out;
}

void XlsxWriter::writeCells(const Document &document, const std::function<void(const Cell &)> &out)
{
    int row = 1;
    addText(out, row++, 1, document.title);
    for (const Field &field : document.fields) {
        addText(out, row, 1, field.label);
        addNumber(out, row, 2, field.value);
        if (field.unit)
            addText(out, row, 3, *field.unit);
        ++row;
    }
    if (!document.fields.isEmpty())
        ++row;
    if (!document.tableTitle.isEmpty())
        addText(out, row++, 1, document.tableTitle);
    const Table &table = document.table;
    for (qsizetype column = 0; column < table.columns.size(); ++column)
        addText(out, row, static_cast<int>(column) + 1, table.columns[column]);
    ++row;
    for (qsizetype item = 0; item < table.rowCount(); ++item, ++row) {
        const QStringList texts = table.rowTexts(item);
        for (qsizetype column = 0; column < table.columns.size(); ++column)
            addText(out, row, static_cast<int>(column) + 1, texts[column]);
    }
}

QByteArray XlsxWriter::render(const Document &document) const
{
    if (lastRow(document) > maxRows)
        throw SaveError(QStringLiteral("The table has more rows than a worksheet holds"));
    // The library writes a file of its own; it goes to a private folder and is then read back,
    // so the target is only ever replaced as a whole.
    QTemporaryDir folder;
    if (!folder.isValid())
        throw SaveError(folder.errorString());
    const QByteArray path = QFile::encodeName(folder.filePath(QStringLiteral("export.xlsx")));
    QByteArray tmpdir = QFile::encodeName(folder.path());
    QString why;
    const XlsxLibrary *library = xlsxLibrary(&why);
    if (!library)
        throw SaveError(why);
    const XlsxLibrary &x = *library;
    const CNumericLocale cNumbers;
    lxw_workbook_options options {};
    options.tmpdir = tmpdir.data();
    lxw_workbook *workbook = x.workbook_new_opt(path.constData(), &options);
    if (!workbook)
        throw SaveError(QStringLiteral("Cannot create the workbook"));
    lxw_worksheet *sheet = x.workbook_add_worksheet(workbook, nullptr);
    lxw_error error = sheet ? LXW_NO_ERROR : LXW_ERROR_MEMORY_MALLOC_FAILED;
    writeCells(document, [&](const Cell &cell) {
        if (error != LXW_NO_ERROR)
            return;
        const auto row = static_cast<lxw_row_t>(cell.row - 1);
        const auto column = static_cast<lxw_col_t>(cell.column - 1);
        error = cell.isNumber
            ? x.worksheet_write_number(sheet, row, column, cell.number, nullptr)
            : x.worksheet_write_string(sheet, row, column, cell.text.toUtf8().constData(), nullptr);
    });
    const lxw_error closed = x.workbook_close(workbook);
    if (error != LXW_NO_ERROR)
        throw SaveError(libraryError(x, error));
    if (closed != LXW_NO_ERROR)
        throw SaveError(libraryError(x, closed));
    QFile file(folder.filePath(QStringLiteral("export.xlsx")));
    if (!file.open(QIODevice::ReadOnly))
        throw SaveError(file.errorString());
    return file.readAll();
}

} // namespace platform::exports
