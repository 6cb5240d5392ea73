#include "ReportFixture.h"
#include "tests/support/TestSupport.h"

#include <QPainter>
#include <QPicture>
#include <QPixmap>
#include <QTest>

using namespace report;
using reporttest::Sample;

namespace {

const QByteArray svg
    = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 200 100\" width=\"200\" height=\"100\">"
      "<rect x=\"0\" y=\"0\" width=\"200\" height=\"100\" fill=\"#00ff00\"/></svg>";

// What a chart hands over: a vector picture recorded by painting.
QPicture recordedPicture()
{
    QPicture picture;
    QPainter painter(&picture);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::blue);
    painter.drawRect(QRect(0, 0, 400, 100));
    painter.end();
    return picture;
}

} // namespace

class tst_ReportItems : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void symbolFontShowsGreekLetters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("alpha in parentheses") << "(a)"
                                              << "(α)";
        QTest::newRow("beta") << "(b)"
                              << "(β)";
        QTest::newRow("gamma") << "g"
                               << "γ";
        QTest::newRow("theta and phi") << "qf"
                                       << "θφ";
        QTest::newRow("capital omega and delta") << "WD"
                                                 << "ΩΔ";
        QTest::newRow("digits and signs stay") << "12,5 + 3"
                                               << "12,5 + 3";
    }

    void symbolFontShowsGreekLetters()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(symbolToUnicode(text), shown);
        Sample s = reporttest::sample();
        s.symbol->setCaption(text);
        QCOMPARE(s.symbol->caption(), text);
        QCOMPARE(s.symbol->displayText(), shown);
        s.text1->setCaption(text);
        QCOMPARE(s.text1->displayText(), text);
    }

    void fontStyleComesFromAWidgetFont_data()
    {
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("strikeOut");
        QTest::addColumn<bool>("underline");
        QTest::addColumn<FontStyles>("style");
        QTest::newRow("plain") << false << false << false << FontStyles();
        QTest::newRow("computed value") << true << false << false << FontStyles(FontStyle::Bold);
        QTest::newRow("input not used") << false << true << false << FontStyles(FontStyle::StrikeOut);
        QTest::newRow("computable button") << false << false << true << FontStyles(FontStyle::Underline);
    }

    void fontStyleComesFromAWidgetFont()
    {
        QFETCH(bool, bold);
        QFETCH(bool, strikeOut);
        QFETCH(bool, underline);
        QFETCH(FontStyles, style);
        QFont font;
        font.setBold(bold);
        font.setStrikeOut(strikeOut);
        font.setUnderline(underline);
        Sample s = reporttest::sample();
        s.value1->setFontStyle(font);
        QCOMPARE(s.value1->fontStyle(), style);
    }

    void pictureTakesEveryKindOfPicture_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QSizeF>("natural");
        QTest::newRow("image") << 0 << QSizeF(60, 40);
        QTest::newRow("pixmap") << 1 << QSizeF(60, 40);
        QTest::newRow("recorded chart picture") << 2 << QSizeF(400, 100);
        QTest::newRow("svg drawing") << 3 << QSizeF(200, 100);
    }

    void pictureTakesEveryKindOfPicture()
    {
        QFETCH(int, kind);
        QFETCH(QSizeF, natural);
        Sample s = reporttest::sample();
        Picture *p = s.picture;
        QVERIFY(p->isEmpty());
        switch (kind) {
        case 0:
            p->setImage(reporttest::testImage(QSize(60, 40), Qt::red));
            break;
        case 1:
            p->setPixmap(QPixmap::fromImage(reporttest::testImage(QSize(60, 40), Qt::red)));
            break;
        case 2:
            p->setPicture(recordedPicture());
            break;
        default:
            QVERIFY(p->setSvg(svg));
        }
        QVERIFY(!p->isEmpty());
        QCOMPARE(p->naturalSize(), natural);
        // scaled into the frame with its proportions, centred
        const QRectF frame(0, 0, 300, 300);
        const QRectF target = p->targetRect(frame);
        QVERIFY(qAbs(target.width() - 300) < 1e-9);
        QVERIFY(qAbs(target.height() - 300 * natural.height() / natural.width()) < 1e-9);
        QVERIFY(qAbs(target.center().y() - 150) < 1e-9);
        // and drawn: the middle of the rendered image has the picture's colour
        const QImage image = p->toImage(QSize(120, 60));
        QVERIFY(image.pixelColor(60, 30) != QColor(Qt::white));
    }

    void recordedPictureStaysInItsFrameOnAPrinter()
    {
        // a printer-like device: four times the screen resolution, painted in design pixels
        QImage device(400, 400, QImage::Format_RGB32);
        device.fill(Qt::white);
        device.setDotsPerMeterX(4 * 3780);
        device.setDotsPerMeterY(4 * 3780);
        Sample s = reporttest::sample();
        s.picture->setPicture(recordedPicture());
        {
            QPainter painter(&device);
            painter.scale(4, 4);
            s.picture->paint(painter, QRectF(10, 10, 50, 50), 0, 0);
        }
        // 400 x 100 scaled to 50 x 12.5, centred: design y 28.75 .. 41.25
        QCOMPARE(device.pixelColor(4 * 35, 4 * 35), QColor(Qt::blue));
        QCOMPARE(device.pixelColor(4 * 59, 4 * 35), QColor(Qt::blue));
        QCOMPARE(device.pixelColor(4 * 62, 4 * 35), QColor(Qt::white));
        QCOMPARE(device.pixelColor(4 * 35, 4 * 44), QColor(Qt::white));
    }

    void uncenteredPictureSitsInTheTopLeftCorner()
    {
        Sample s = reporttest::sample();
        auto *corner = s.content->addPicture(QStringLiteral("imgCorner"), QRect(0, 0, 100, 100), false);
        corner->setImage(reporttest::testImage(QSize(50, 25), Qt::red));
        QCOMPARE(corner->targetRect(QRectF(10, 20, 100, 100)), QRectF(10, 20, 100, 50));
    }

    void unreadablePicturesLeaveThePartEmpty()
    {
        Sample s = reporttest::filledSample();
        QVERIFY(!s.picture->setSvg("<svg"));
        QVERIFY(s.picture->isEmpty());
        s.picture->setImage(reporttest::testImage(QSize(60, 40), Qt::red));
        s.picture->setImage(QImage());
        QVERIFY(s.picture->isEmpty());
        s.picture->setPicture(QPicture());
        QVERIFY(s.picture->isEmpty());
    }

    void clearingABandEmptiesItAndRestoresDesignStyles()
    {
        Sample s = reporttest::filledSample();
        auto *heading = s.content->addLabel(QStringLiteral("lblHeading"), QRect(0, 40, 100, 16),
            FontSpec { QStringLiteral("Tahoma"), 13, FontStyle::Bold | FontStyle::Underline, Qt::black });
        heading->setCaption(QStringLiteral("Souřadnice:"));
        heading->setFontStyle(FontStyles());
        s.value1->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        QCOMPARE(s.value1->alignment(), Qt::AlignLeft);
        s.memo->setLines({ QStringLiteral("1"), QStringLiteral("2") },
            { { { QStringLiteral("1"), CellType::Number, 0, 1, Qt::AlignLeft } } });
        s.value1->setCellType(CellType::Text);

        s.content->clear();
        for (const PartState &part : s.report->parts()) {
            if (part.band != QLatin1String("bandContent"))
                continue;
            QVERIFY2(part.text.isEmpty() && part.lines.isEmpty() && part.pictureSize.isEmpty(),
                qPrintable(part.name));
        }
        QCOMPARE(s.value1->fontStyle(), FontStyles());
        QCOMPARE(s.value2->fontStyle(), FontStyles());
        QCOMPARE(heading->fontStyle(), FontStyle::Bold | FontStyle::Underline);
        QCOMPARE(s.value1->alignment(), Qt::AlignRight);
        QCOMPARE(s.value1->cellType(), CellType::Number);
        QCOMPARE(s.text1->cellType(), CellType::Text);
        QVERIFY(s.memo->cells(0).isEmpty());
        // other bands keep what they hold
        QCOMPARE(s.title->caption(), QStringLiteral("Řezné rychlosti (Soustružení )"));
        QCOMPARE(s.info->caption(), QStringLiteral("Vytvořeno programem Pelvantor 8"));
    }

    void partsReportWhatAFilledReportHolds()
    {
        Sample s = reporttest::filledSample();
        s.memo->setLines({ QStringLiteral("   1   10,000"), QStringLiteral("   2   20,000") });
        QHash<QString, PartState> filled;
        for (const PartState &part : s.report->parts(true))
            filled.insert(part.name, part);
        QCOMPARE(filled.keys().size(), 11);
        QCOMPARE(filled.value(QStringLiteral("lblValue_01")),
            (PartState { QStringLiteral("lblValue_01"), QStringLiteral("bandContent"), Item::Kind::Label,
                QStringLiteral("125,5"), FontStyle::Bold, {}, {} }));
        QCOMPARE(filled.value(QStringLiteral("lblValue_02")).style, FontStyles(FontStyle::StrikeOut));
        QCOMPARE(filled.value(QStringLiteral("memList")).lines.size(), 2);
        QCOMPARE(filled.value(QStringLiteral("imgPicture")).pictureSize, QSizeF(60, 40));
        QCOMPARE(filled.value(QStringLiteral("lblProduct")).band, QStringLiteral("bandHeader"));
        QVERIFY(!filled.contains(QStringLiteral("lblBelow")));
        QCOMPARE(s.report->parts().size(), 12);
        QCOMPARE(s.report->title(), QStringLiteral("Řezné rychlosti (Soustružení )"));
        QCOMPARE(s.report->label(QStringLiteral("lblUnit_01")), s.unit1);
        QCOMPARE(s.report->memo(QStringLiteral("lblUnit_01")), nullptr);
    }
};

PELVANT_TEST(tst_ReportItems)
#include "tst_ReportItems.moc"
