#include "platform/export/XlsxWriter.h"

#include "platform/Exception.h"
#include "platform/NumberText.h"
#include "platform/XlsxLibrary.h"

#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include <cerrno>
#include <cmath>
#include <optional>

namespace platform::exports {

namespace {

using CellSink = std::function<void(const XlsxWriter::Cell &)>;

// A text that is a number in the locale, as the user sees it, becomes a number shown with the
// same decimals, as a spreadsheet takes such a text typed into a cell; any other text stays text.
void addText(const CellSink &cells, int row, int column, const QString &text, bool readNumbers = true)
{
    if (text.isEmpty())
        return;
    if (const std::optional<DisplayedNumber> number
        = readNumbers ? readDisplayedNumber(text) : std::optional<DisplayedNumber>())
        cells(XlsxWriter::Cell { row, column, true, text, number->value, xlsxNumberFormat(*number) });
    else
        cells(XlsxWriter::Cell { row, column, false, text, 0.0, QString() });
}

void addNumber(const CellSink &cells, int row, int column, double value)
{
    // A spreadsheet number cannot hold NaN or infinity: such a cell stays empty.
    if (std::isfinite(value))
        cells(XlsxWriter::Cell { row, column, true, QString(), value, QString() });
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
            addText(
                out, row, static_cast<int>(column) + 1, texts[column], !table.textColumns.contains(column));
    }
}

QByteArray XlsxWriter::render(const Document &document) const
{
    if (lastRow(document) > maxRows)
        throw SaveError(QStringLiteral("The table has more rows than a worksheet holds"),
            SaveError::Limit::WorksheetRows);
    // The library writes a file of its own; it goes to a private folder and is then read back,
    // so the target is only ever replaced as a whole.
    QTemporaryDir folder;
    if (!folder.isValid())
        throw SaveError(folder.errorString(), platform::systemErrorOf(folder.errorString(), errno));
    const QString path = folder.filePath(QStringLiteral("export.xlsx"));
    XlsxWorkbook workbook(path, folder.path());
    if (!workbook.isValid())
        throw SaveError(workbook.error(), workbook.systemError());
    const XlsxLibrary &x = workbook.library();
    const QString name = xlsxSheetName(
        document.sheetName.isEmpty() ? document.title : document.sheetName, QStringLiteral("Seznam"));
    lxw_worksheet *sheet = x.workbook_add_worksheet(workbook.book(), name.toUtf8().constData());
    lxw_error error = sheet ? LXW_NO_ERROR : LXW_ERROR_MEMORY_MALLOC_FAILED;
    QHash<QString, lxw_format *> formats;
    const auto numberFormat = [&](const QString &code) -> lxw_format * {
        if (code.isEmpty())
            return nullptr;
        lxw_format *&format = formats[code];
        if (!format) {
            format = x.workbook_add_format(workbook.book());
            x.format_set_num_format(format, code.toUtf8().constData());
        }
        return format;
    };
    writeCells(document, [&](const Cell &cell) {
        if (error != LXW_NO_ERROR)
            return;
        const auto row = static_cast<lxw_row_t>(cell.row - 1);
        const auto column = static_cast<lxw_col_t>(cell.column - 1);
        error = cell.isNumber
            ? x.worksheet_write_number(sheet, row, column, cell.number, numberFormat(cell.format))
            : x.worksheet_write_string(sheet, row, column, cell.text.toUtf8().constData(), nullptr);
    });
    if (error != LXW_NO_ERROR)
        throw SaveError(QString::fromUtf8(x.lxw_strerror(error)));
    if (!workbook.close())
        throw SaveError(workbook.error(), workbook.systemError());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw SaveError(file.errorString(), platform::systemErrorOf(file.errorString(), errno));
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw SaveError(file.errorString(), platform::systemErrorOf(file.errorString(), errno));
    return bytes;
}

} // namespace platform::exports
