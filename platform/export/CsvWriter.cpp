#include "platform/export/CsvWriter.h"

namespace platform::exports {

QStringList CsvWriter::lines(const Document &document) const
{
    const QChar separator = QLatin1Char(';');
    QStringList out;
    out << document.title;
    for (const Field &field : document.fields) {
        QString line = field.label + separator + field.valueText();
        if (field.unit)
            line += separator + field.trimmedUnit();
        out << line;
    }
    if (!document.tableTitle.isEmpty())
        out << document.tableTitle;
    const Table &table = document.table;
    out << table.columns.join(separator);
    for (qsizetype row = 0; row < table.rows.size(); ++row) {
        QStringList texts = table.rowTexts(row);
        if (!texts.isEmpty())
            texts.first().prepend(document.csv.rowCaptionPrefix);
        out << texts.join(separator);
    }
    return out;
}

} // namespace platform::exports
