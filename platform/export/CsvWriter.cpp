#include "platform/export/CsvWriter.h"

namespace platform::exports {

void CsvWriter::writeLines(const Document &document, const LineSink &sink) const
{
    const QChar separator = QLatin1Char(';');
    sink(document.title);
    for (const Field &field : document.fields) {
        QString line = field.label + separator + field.valueText();
        if (field.unit)
            line += separator + field.trimmedUnit();
        sink(line);
    }
    if (!document.tableTitle.isEmpty())
        sink(document.tableTitle);
    const Table &table = document.table;
    sink(table.columns.join(separator));
    for (qsizetype row = 0; row < table.rowCount(); ++row) {
        QStringList texts = table.rowTexts(row);
        if (!texts.isEmpty())
            texts.first().prepend(document.csv.rowCaptionPrefix);
        sink(texts.join(separator));
    }
}

} // namespace platform::exports
