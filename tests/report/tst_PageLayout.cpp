#include "ReportFixture.h"
#include "platform/report/PageLayout.h"
#include "platform/report/PageText.h"
#include "tests/support/ReportInk.h"
#include "tests/support/TestSupport.h"

#include <QPainter>
#include <QTest>

using namespace report;
using reporttest::Sample;

namespace {

// Body of a page between the 27-pixel header and the 24-pixel footer of the sample.
constexpr qreal BodyTop = Report::Margin + 27;
constexpr qreal BodyBottom = Report::PageHeight - Report::Margin - 24;

QList<PlacedItem> placementsOf(const Page &page, const Item *item)
{
    QList<PlacedItem> found;
    for (const PlacedItem &placed : page.items)
        if (placed.item == item)
            found << placed;
    return found;
}

QStringList numberedLines(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("%1  %2").arg(i, 4).arg(i * 7.5);
    return lines;
}

} // namespace

class tst_PageLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void headerAndFooterFrameTheContent()
    {
        Sample s = reporttest::filledSample();
        const QList<Page> pages = layoutPages(*s.report);
        QCOMPARE(pages.size(), 1);
        const Page &page = pages.first();
        QCOMPARE(placementsOf(page, s.title).value(0).rect,
            QRectF(Report::Margin + 218, Report::Margin + 4, 500, 18));
        QCOMPARE(placementsOf(page, s.info).value(0).rect.top(), BodyBottom + 6);
        QCOMPARE(
            placementsOf(page, s.text1).value(0).rect.topLeft(), QPointF(Report::Margin + 1, BodyTop + 6));
        // the navy rules along the header's bottom and the footer's top
        QCOMPARE(page.rules.size(), 2);
        QCOMPARE(page.rules[0].line.y1(), BodyTop - 1);
        QCOMPARE(page.rules[1].line.y1(), BodyBottom);
        QCOMPARE(page.rules[0].line.length(), qreal(Report::BandWidth));
    }

    void memoFlowsOverPages_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("pages");
        // The memo starts 60 pixels into the body: 58 lines of 16 pixels fit on the first page,
        // 61 on every further one, below a 6-pixel gap under the header.
        QTest::newRow("empty memo") << 0 << 1;
        QTest::newRow("a few lines") << 10 << 1;
        QTest::newRow("fills the first page, the part below moves on") << 58 << 2;
        QTest::newRow("one line over") << 59 << 2;
        QTest::newRow("the part below fits on the second page") << 58 + 60 << 2;
        QTest::newRow("three pages") << 58 + 61 + 1 << 3;
    }

    void memoFlowsOverPages()
    {
        QFETCH(int, lines);
        QFETCH(int, pages);
        Sample s = reporttest::filledSample();
        s.memo->setLines(numberedLines(lines));
        s.below->setCaption(QStringLiteral("Konec"));

        const QList<Page> laid = layoutPages(*s.report);
        QCOMPARE(laid.size(), pages);
        int next = 0;
        for (const Page &page : laid) {
            QCOMPARE(placementsOf(page, s.title).size(), 1);
            QCOMPARE(placementsOf(page, s.info).size(), 1);
            for (const PlacedItem &piece : placementsOf(page, s.memo)) {
                QCOMPARE(piece.firstLine, next);
                QVERIFY(piece.rect.top() >= BodyTop);
                if (&page != &laid.first())
                    QCOMPARE(piece.rect.top(), BodyTop + 6);
                QVERIFY(piece.rect.bottom() <= BodyBottom);
                QCOMPARE(piece.rect.height(), qreal(piece.lineCount * s.memo->lineHeight()));
                next += piece.lineCount;
            }
        }
        QCOMPARE(next, lines);
        // the label under the memo follows its last line, on the last page
        const QList<PlacedItem> below = placementsOf(laid.last(), s.below);
        QCOMPARE(below.size(), 1);
        const QList<PlacedItem> lastMemo = placementsOf(laid.last(), s.memo);
        if (!lastMemo.isEmpty())
            QCOMPARE(below.first().rect.top(), lastMemo.last().rect.bottom() + 4);
        QVERIFY(below.first().rect.bottom() <= BodyBottom);
    }

    void growingMemoPushesOnlyPartsBelowIt()
    {
        Sample s = reporttest::filledSample();
        s.below->setCaption(QStringLiteral("Konec"));
        s.memo->setLines(numberedLines(3));
        const Page page = layoutPages(*s.report).first();
        // three lines grow the one-line memo by 32 pixels
        QCOMPARE(placementsOf(page, s.below).first().rect.top(), BodyTop + 80 + 32);
        QCOMPARE(placementsOf(page, s.picture).first().rect.top(), BodyTop + 6);
        QCOMPARE(placementsOf(page, s.text2).first().rect.top(), BodyTop + 28);
    }

    // A value too long for the room beside its caption shrinks, then breaks over lines that take
    // the space down to the next row, and beyond it the row grows: the rows below its span move
    // down, the picture beside it stays. The texts the writers take are the fitted ones.
    void longValueMakesRoomBesideItsCaption_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("smaller");
        QTest::addColumn<bool>("rowsMove");
        const auto grouped = [](int groups) {
            QStringList g(groups, QStringLiteral("888"));
            return g.join(QChar(0xA0)) + QStringLiteral(",125");
        };
        QTest::newRow("fits as designed") << grouped(3) << 1 << false << false;
        QTest::newRow("25 digits, smaller font") << grouped(8) << 1 << true << false;
        QTest::newRow("two lines in the row's space") << grouped(14) << 2 << true << false;
        QTest::newRow("four lines, the row grows") << grouped(30) << 4 << true << true;
    }

    void longValueMakesRoomBesideItsCaption()
    {
        QFETCH(QString, value);
        QFETCH(int, lines);
        QFETCH(bool, smaller);
        QFETCH(bool, rowsMove);
        Sample s = reporttest::filledSample();
        s.symbol->setCaption(QString());
        s.value1->setCaption(value);
        const QList<Page> pages = layoutPages(*s.report);
        QCOMPARE(pages.size(), 1);
        const Page &page = pages.first();
        QCOMPARE(testsupport::overlappingLabels(page), QStringList());
        const PlacedItem placed = placementsOf(page, s.value1).value(0);
        QCOMPARE(placed.fitted.has_value(), smaller);
        QCOMPARE(testsupport::printedText(placed).remove(QChar(0xA0)), QString(value).remove(QChar(0xA0)));
        QCOMPARE(placementsOf(page, s.text2).value(0).rect.top() > BodyTop + 28, rowsMove);
        QCOMPARE(placementsOf(page, s.picture).value(0).rect.top(), BodyTop + 6);

        QList<TextPiece> pieces;
        for (const TextRow &row : textRows(itemsOfBand(page, BandType::Summary)))
            for (const TextPiece &piece : row.pieces)
                if (value.contains(piece.text))
                    pieces << piece;
        QCOMPARE(pieces.size(), lines);
        for (const TextPiece &piece : std::as_const(pieces))
            QCOMPARE(piece.font.pixelSize < s.value1->font().pixelSize, smaller);
    }

    void partsSharingATopMoveToTheNextPageTogether()
    {
        Sample s = reporttest::sample();
        auto *last = s.content->addLabel(QStringLiteral("lblLast"), QRect(1, 990, 100, 16), s.text1->font());
        auto *lastValue = s.content->addLabel(
            QStringLiteral("lblLastValue"), QRect(192, 990, 93, 16), s.text1->font(), Qt::AlignRight);
        auto *fits = s.content->addLabel(QStringLiteral("lblFits"), QRect(1, 900, 100, 16), s.text1->font());
        last->setCaption(QStringLiteral("Poslední"));
        lastValue->setCaption(QStringLiteral("12,5"));
        fits->setCaption(QStringLiteral("Vejde se"));
        // an empty part under the page's end needs no page
        s.content->addLabel(QStringLiteral("lblEmpty"), QRect(1, 1000, 100, 16), s.text1->font());
        QCOMPARE(layoutPages(*s.report).size(), 2);
        last->setCaption(QString());
        lastValue->setCaption(QString());
        QCOMPARE(layoutPages(*s.report).size(), 1);
        last->setCaption(QStringLiteral("Poslední"));
        lastValue->setCaption(QStringLiteral("12,5"));
        const QList<Page> pages = layoutPages(*s.report);
        QCOMPARE(pages.size(), 2);
        QCOMPARE(placementsOf(pages[0], fits).size(), 1);
        QCOMPARE(placementsOf(pages[1], last).value(0).rect.top(), BodyTop + 6);
        QCOMPARE(placementsOf(pages[1], lastValue).value(0).rect.top(), BodyTop + 6);
    }

    void sheetIsOneEndlessPage_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<qreal>("footerTop");
        // The lowest filled part: the picture (6 + 215), or the label under 150 memo lines.
        QTest::newRow("footer under the picture, not at the band's end") << 0 << BodyTop + 221 + 6;
        QTest::newRow("long memo in one piece") << 150 << BodyTop + 80 + 149 * 16 + 16 + 6;
    }

    void sheetIsOneEndlessPage()
    {
        QFETCH(int, lines);
        QFETCH(qreal, footerTop);
        Sample s = reporttest::filledSample();
        s.memo->setLines(numberedLines(lines));
        if (lines > 0)
            s.below->setCaption(QStringLiteral("Konec"));
        const Page sheet = layoutSheet(*s.report);
        QCOMPARE(placementsOf(sheet, s.title).size(), 1);
        const QList<PlacedItem> memo = placementsOf(sheet, s.memo);
        QCOMPARE(memo.size(), lines > 0 ? 1 : 0);
        if (lines > 0)
            QCOMPARE(memo.first().rect, QRectF(Report::Margin + 4, BodyTop + 60, 398, lines * 16));
        const QList<PlacedItem> info = placementsOf(sheet, s.info);
        QCOMPARE(info.size(), 1);
        QCOMPARE(info.first().rect.top(), footerTop + 6);
    }

    void paintsPartsWhereTheyAreLaidOut()
    {
        Sample s = reporttest::filledSample();
        QImage page(Report::PageWidth, Report::PageHeight, QImage::Format_RGB32);
        page.fill(Qt::white);
        {
            QPainter painter(&page);
            paintPage(painter, layoutPages(*s.report).first());
        }
        // the 60 x 40 red picture scaled into its 307 x 215 frame, centred: 307 x 204.7
        const QRect frame(Report::Margin + 408, int(BodyTop) + 6, 307, 215);
        QCOMPARE(page.pixelColor(frame.center()), QColor(Qt::red));
        QCOMPARE(page.pixelColor(frame.left() + 2, frame.top() + 8), QColor(Qt::red));
        QCOMPARE(page.pixelColor(frame.left() + 2, frame.top() + 2), QColor(Qt::white));
        QCOMPARE(page.pixelColor(400, int(BodyTop) - 1), QColor(0, 0, 128));
        // some text ink in the value's box, right-aligned against its right edge
        bool ink = false;
        for (int x = Report::Margin + 285 - 12; x < Report::Margin + 285 && !ink; ++x)
            for (int y = int(BodyTop) + 6; y < int(BodyTop) + 22 && !ink; ++y)
                ink = page.pixelColor(x, y) != QColor(Qt::white);
        QVERIFY(ink);
    }
};

PELVANT_TEST(tst_PageLayout)
#include "tst_PageLayout.moc"
