#include "libs/outside/hardconv/hardconv.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>

#include <iterator>

namespace {

// The decimal separator of the user's locale, read once when the library is loaded.
const QString DecimalPoint = QLocale().decimalPoint();

// The table files, by Druh; each names its source in its header.
const char *const Tables[] = {
    ":/hardconv/tables/a1.txt",
};

// A cell of a table file as a record field: "-" (no value) gives "0", "(v)" gives "-v".
QString Field(QString cell)
{
    if (cell == QLatin1String("-"))
        return QStringLiteral("0");
    if (cell.startsWith(QLatin1Char('(')) && cell.endsWith(QLatin1Char(')')))
        cell = QLatin1Char('-') + cell.mid(1, cell.size() - 2);
    return cell.replace(QLatin1Char('.'), DecimalPoint);
}

} // namespace

void Tvrdosti(QStringList &Seznam, unsigned char Druh)
{
    Seznam.clear();
    if (Druh >= std::size(Tables))
        return;
    QFile file(QString::fromLatin1(Tables[Druh]));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    static const QRegularExpression Blanks(QStringLiteral("\\s+"));
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        QStringList fields = line.split(Blanks);
        for (QString &cell : fields)
            cell = Field(cell);
        Seznam.append(fields.join(QLatin1Char(';')));
    }
}
