#include "platform/export/TxtWriter.h"

#include "platform/export/LinePattern.h"

namespace platform::exports {

QString TxtWriter::tableLine(const QString &pattern, const QStringList &texts)
{
    return pattern.isEmpty() ? texts.join(QLatin1Char(' ')) : formatPattern(pattern, texts);
}

QStringList TxtWriter::lines(const Document &document) const
{
    QStringList out;
    out << document.title + document.txt.titleSuffix;
    for (const Field &field : document.fields) {
        QString line = field.label + QStringLiteral(": ")
            + (field.shownText.isEmpty() ? field.valueText() : field.shownText);
        if (field.unit)
            line += QLatin1Char(' ') + field.trimmedUnit();
        out << line;
    }
    out << QString();
    if (!document.tableTitle.isEmpty())
        out << document.tableTitle;
    const Table &table = document.table;
    out << tableLine(document.txt.rowPattern, table.columns);
    for (qsizetype row = 0; row < table.rows.size(); ++row)
        out << tableLine(document.txt.rowPattern, table.rowTexts(row));
    return out;
}

} // namespace platform::exports
