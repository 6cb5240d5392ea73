#include "tests/export/ExportFixture.h"

#include <QFile>

#include <zip.h>

#include <cmath>

using namespace platform::exports;

namespace fixture {

Document circle()
{
    const double k = 0.017453292519943295;
    Document d;
    d.title = QStringLiteral("Kružnice");
    d.fields = {
        { QStringLiteral("Počet otvorů"), 8, QStringLiteral("8"), std::nullopt },
        { QStringLiteral("Průměr roztečné kružnice"), 100, {}, QStringLiteral("mm  ") },
        { QStringLiteral("Úhel prvního otvoru"), 22.5, {}, QStringLiteral("°  ") },
        { QStringLiteral("Vzdálenost mezi středy otvorů (l)"), 100 * std::sin(180.0 / 8 * k), {},
            QStringLiteral("mm") },
        { QStringLiteral("Poloměr roztečné kružnice (R)"), 50, {}, QStringLiteral("mm") },
        { QStringLiteral("Úhel mezi otvory (β)"), 45, {}, QStringLiteral("°") },
    };
    d.tableTitle = QStringLiteral("Souřadnice");
    d.table.columns = { QStringLiteral("Č."), QStringLiteral("1. osa"), QStringLiteral("Souřadnice"),
        QStringLiteral("2. osa"), QStringLiteral("Souřadnice") };
    const char *coordinates[8][2] = { { "46,194", "19,134" }, { "19,134", "46,194" }, { "-19,134", "46,194" },
        { "-46,194", "19,134" }, { "-46,194", "-19,134" }, { "-19,134", "-46,194" }, { "19,134", "-46,194" },
        { "46,194", "-19,134" } };
    for (int i = 0; i < 8; ++i)
        d.table.rows << QStringList { QString::number(i + 1) + QLatin1Char('.'), QStringLiteral("X"),
            QString::fromLatin1(coordinates[i][0]), QStringLiteral("Y"),
            QString::fromLatin1(coordinates[i][1]) };

    const QString pattern = QStringLiteral("%4s  %-6s   %13s   %-6s   %13s");
    d.txt.titleSuffix = QStringLiteral("-");
    d.txt.rowPattern = pattern;
    d.docx.rowPattern = pattern;

    const QStringList names { QStringLiteral("pocet"), QStringLiteral("prumer"), QStringLiteral("uhel"),
        QStringLiteral("mezistredy"), QStringLiteral("polomer"), QStringLiteral("meziuhel") };
    QList<XmlNode> children { XmlNode::leaf(QStringLiteral("typ"), d.title) };
    for (qsizetype i = 0; i < d.fields.size(); ++i)
        children << XmlNode::leaf(names[i], d.fields[i].valueWithUnit());
    children << XmlNode::element(QStringLiteral("polozky"),
        { XmlNode::tableRows(QStringLiteral("souradnice"),
            { QStringLiteral("cislo"), QStringLiteral("osa1"), QStringLiteral("souradnice1"),
                QStringLiteral("osa2"), QStringLiteral("souradnice2") }) });
    d.xml = XmlNode::element(QStringLiteral("kruznice"), children);
    return d;
}

QString goldenPath(const QString &name)
{
    return QStringLiteral(PELVANT_SOURCE_DIR "/tests/export/data/") + name;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QMap<QString, QByteArray> unzip(const QByteArray &zip)
{
    QMap<QString, QByteArray> entries;
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *source
        = zip_source_buffer_create(zip.constData(), static_cast<zip_uint64_t>(zip.size()), 0, &error);
    zip_t *archive = source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr;
    if (!archive) {
        if (source)
            zip_source_free(source);
        zip_error_fini(&error);
        return entries;
    }
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat) != 0)
            continue;
        zip_file_t *file = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
        if (!file)
            continue;
        QByteArray data(static_cast<qsizetype>(stat.size), Qt::Uninitialized);
        if (zip_fread(file, data.data(), stat.size) == static_cast<zip_int64_t>(stat.size))
            entries.insert(QString::fromUtf8(stat.name), data);
        zip_fclose(file);
    }
    zip_close(archive);
    zip_error_fini(&error);
    return entries;
}

} // namespace fixture
