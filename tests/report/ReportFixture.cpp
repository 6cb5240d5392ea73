#include "ReportFixture.h"

#include <QFile>
#include <QPainter>
#include <QRegularExpression>

#include <zip.h>

namespace reporttest {

using report::BandType;
using report::FontSpec;
using report::FontStyle;

Sample sample()
{
    Sample s;
    s.report = std::make_unique<report::Report>(QStringLiteral("rlrptSample"));
    s.header = s.report->addBand(BandType::Header, QStringLiteral("bandHeader"), 27);
    s.header->setBottomRule(QColor(0, 0, 128));
    s.product = s.header->addLabel(QStringLiteral("lblProduct"), QRect(0, 3, 200, 19),
        FontSpec { QStringLiteral("Arial"), 16, FontStyle::Bold, QColor(0, 0, 128) });
    s.product->setCaption(QStringLiteral("Pelvantor 8"));
    s.title = s.header->addLabel(QStringLiteral("lblTitle"), QRect(218, 4, 500, 18),
        FontSpec { QStringLiteral("Arial"), 15, FontStyle::Bold, Qt::black }, Qt::AlignRight);
    s.report->setTitleLabel(s.title);

    const FontSpec tahoma { QStringLiteral("Tahoma"), 13, {}, Qt::black };
    s.content = s.report->addBand(BandType::Summary, QStringLiteral("bandContent"), 300);
    s.text1 = s.content->addLabel(QStringLiteral("lblText_01"), QRect(1, 6, 71, 16), tahoma);
    s.symbol = s.content->addLabel(QStringLiteral("lblSymbol_01"), QRect(77, 6, 102, 16),
        FontSpec { QStringLiteral("Symbol"), 13, {}, Qt::black }, Qt::AlignHCenter);
    s.value1
        = s.content->addLabel(QStringLiteral("lblValue_01"), QRect(192, 6, 93, 16), tahoma, Qt::AlignRight);
    s.unit1 = s.content->addLabel(QStringLiteral("lblUnit_01"), QRect(291, 6, 96, 16), tahoma);
    s.text2 = s.content->addLabel(QStringLiteral("lblText_02"), QRect(1, 28, 71, 16), tahoma);
    s.value2
        = s.content->addLabel(QStringLiteral("lblValue_02"), QRect(192, 28, 93, 16), tahoma, Qt::AlignRight);
    for (report::Label *value : { s.value1, s.value2 })
        value->setDesignCellType(report::CellType::Number);
    s.picture = s.content->addPicture(QStringLiteral("imgPicture"), QRect(408, 6, 307, 215), true);
    s.memo = s.content->addMemo(QStringLiteral("memList"), QRect(4, 60, 398, 16),
        FontSpec { QStringLiteral("Courier New"), 13, FontStyle::Bold, Qt::black });
    s.below = s.content->addLabel(QStringLiteral("lblBelow"), QRect(4, 80, 200, 16), tahoma);

    s.footer = s.report->addBand(BandType::Footer, QStringLiteral("bandFooter"), 24);
    s.footer->setTopRule(QColor(0, 0, 128));
    s.info = s.footer->addLabel(QStringLiteral("lblInfo"), QRect(0, 6, 718, 15),
        FontSpec { QStringLiteral("Arial"), 11, {}, Qt::black });
    return s;
}

QImage testImage(const QSize &size, const QColor &color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

Sample filledSample()
{
    Sample s = sample();
    s.title->setCaption(QStringLiteral("Řezné rychlosti (Soustružení )"));
    s.text1->setCaption(QStringLiteral("Průměr obrobku"));
    s.value1->setCaption(QStringLiteral("125,5"));
    s.value1->setFontStyle(FontStyle::Bold);
    s.unit1->setCaption(QStringLiteral("mm"));
    s.text2->setCaption(QStringLiteral("Úhel"));
    s.value2->setCaption(QStringLiteral("30"));
    s.value2->setFontStyle(FontStyle::StrikeOut);
    s.symbol->setCaption(QStringLiteral("(a)"));
    s.picture->setImage(testImage(QSize(60, 40), Qt::red));
    s.info->setCaption(QStringLiteral("Vytvořeno programem Pelvantor 8"));
    return s;
}

QMap<QString, QByteArray> unzip(const QString &path)
{
    QMap<QString, QByteArray> entries;
    int error = 0;
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (!archive)
        return entries;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        if (zip_stat_index(archive, zip_uint64_t(i), 0, &stat) != 0)
            continue;
        zip_file_t *file = zip_fopen_index(archive, zip_uint64_t(i), 0);
        if (!file)
            continue;
        QByteArray data(qsizetype(stat.size), Qt::Uninitialized);
        if (zip_fread(file, data.data(), stat.size) == zip_int64_t(stat.size))
            entries.insert(QString::fromUtf8(stat.name), data);
        zip_fclose(file);
    }
    zip_close(archive);
    return entries;
}

int pdfPageCount(const QByteArray &pdf)
{
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    return int(QString::fromLatin1(pdf).count(page));
}

} // namespace reporttest
