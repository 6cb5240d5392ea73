#include "platform/export/TxtWriter.h"

#include "platform/export/LinePattern.h"

namespace platform::exports {

QString TxtWriter::tableLine(const QString &pattern, const QStringList &texts)
{
    return pattern.isEmpty() ? texts.join(QLatin1Char(' ')) : formatPattern(pattern, texts);
}

void TxtWriter::writeLines(const Document &document, const LineSink &sink) const
{
    sink(document.title + document.txt.titleSuffix);
    for (const Field &field : document.fields) {
        QString line = field.label + QStringLiteral(": ")
            + (field.shownText.isEmpty() ? field.valueText() : field.shownText);
        if (field.unit)
            line += QLatin1Char(' ') + field.trimmedUnit();
        sink(line);
    }
    sink(QString());
    if (!document.tableTitle.isEmpty())
        sink(document.tableTitle);
    const Table &table = document.table;
    sink(tableLine(document.txt.rowPattern, table.columns));
    for (qsizetype row = 0; row < table.rowCount(); ++row)
        sink(tableLine(document.txt.rowPattern, table.rowTexts(row)));
}

} // namespace platform::exports
