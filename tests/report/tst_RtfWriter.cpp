/*
 * Checks the RTF that RtfWriter produces, both the escaping of single strings and whole documents
 * written from a filled sample report. The output is searched as raw bytes, with two
 * brace-counting helpers to check nesting and to cut out the header or footer. Each document test
 * builds its own sample and changes it before writing, so the tests share no report.
 */
#include "ReportFixture.h"
#include "platform/report/RtfWriter.h"
#include "tests/support/TestSupport.h"

#include <QRegularExpression>
#include <QTest>

using namespace report;
using reporttest::Sample;

namespace {

// Group depth stays positive and returns to zero; escaped braces do not count.
bool balanced(const QByteArray &rtf)
{
    int depth = 0;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        const char c = rtf[i];
        if (c == '\\') {
            ++i;
        } else if (c == '{') {
            ++depth;
        } else if (c == '}') {
            // Without this early exit "}{" would pass, since its depth also ends at zero.
            if (--depth < 0)
                return false;
        }
    }
    return depth == 0;
}

// The text of the group that starts with `word` ("{\header" ...).
QByteArray group(const QByteArray &rtf, const QByteArray &word)
{
    // Matches by prefix and takes the first hit, so a longer control word beginning with `word`
    // would match too.
    const qsizetype start = rtf.indexOf("{" + word);
    if (start < 0)
        return {};
    int depth = 0;
    for (qsizetype i = start; i < rtf.size(); ++i) {
        if (rtf[i] == '\\')
            ++i;
        else if (rtf[i] == '{')
            ++depth;
        else if (rtf[i] == '}' && --depth == 0)
            return rtf.mid(start, i - start + 1);
    }
    // A missing or unclosed group gives an empty array, which makes the callers' contains() checks
    // fail.
    return {};
}

} // namespace

class tst_RtfWriter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void escapesText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("rtf");
        QTest::newRow("backslash") << "C:\\data" << QByteArray("C:\\\\data");
        QTest::newRow("braces") << "{x}" << QByteArray("\\{x\\}");
        QTest::newRow("czech letters in the code page")
            << "Průměr Řez" << QByteArray("Pr\\'f9m\\'ecr \\'d8ez");
        QTest::newRow("micro and degree in the code page") << "µm 45°" << QByteArray("\\'b5m 45\\'b0");
        QTest::newRow("euro sign in the code page") << "€" << QByteArray("\\'80");
        QTest::newRow("greek letter outside the code page") << "α" << QByteArray("\\u945?");
        QTest::newRow("approximately sign") << "≈ 4" << QByteArray("\\u8776? 4");
        QTest::newRow("unit above 32767 is negative") << "ﬁ" << QByteArray("\\u-1279?");
        // U+1D6FC is the surrogate pair D835 DEFC, written as 55349 - 65536 and 57084 - 65536.
        QTest::newRow("character beyond 16 bits as two units")
            << QString::fromUtf8("\xF0\x9D\x9B\xBC") << QByteArray("\\u-10187?\\u-8452?");
        // The space after \tab ends the control word and is not part of the text.
        QTest::newRow("tab") << "a\tb" << QByteArray("a\\tab b");
        QTest::newRow("other control characters dropped") << "a\nb\r" << QByteArray("ab");
    }

    void escapesText()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, rtf);
        QCOMPARE(RtfWriter::escape(text), rtf);
    }

    void documentCarriesTheFilledReport()
    {
        Sample s = reporttest::filledSample();
        s.title->setCaption(QStringLiteral("Tabulka {A} \\ B"));
        const QByteArray rtf = RtfWriter().document(*s.report);
        QVERIFY(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1250"));
        QVERIFY(balanced(rtf));
        // Sizes are in twips, 1440 to the inch, so this is about 210 by 297 mm.
        QVERIFY(rtf.contains("\\paperw11910\\paperh16845"));

        const QByteArray header = group(rtf, "\\header");
        QVERIFY(header.contains("Pelvantor 8"));
        QVERIFY(header.contains("Tabulka \\{A\\} \\\\ B"));
        QVERIFY(header.contains("\\brdrb")); // the rule under the header
        QVERIFY(header.contains("\\tqr")); // the title hangs on the right edge
        const QByteArray footer = group(rtf, "\\footer");
        QVERIFY(footer.contains("Vytvo\\'f8eno programem Pelvantor 8"));
        QVERIFY(footer.contains("\\brdrt"));

        // the first row: text, symbol centred, value bold and right-aligned, unit
        const qsizetype row = rtf.indexOf("Pr\\'f9m\\'ecr obrobku");
        QVERIFY(row > 0);
        // The newline in the end marker keeps \par from matching the start of \pard.
        const QByteArray paragraph = rtf.mid(
            rtf.lastIndexOf("\\pard", row), rtf.indexOf("\\par\n", row) - rtf.lastIndexOf("\\pard", row));
        QVERIFY(paragraph.contains("\\tqc"));
        QVERIFY(paragraph.contains("\\tqr\\tx"));
        QVERIFY(paragraph.contains("(\\u945?)"));
        // The colour index is left open, so reordering the colour table does not break the test.
        QVERIFY(QString::fromLatin1(paragraph).contains(
            QRegularExpression(QStringLiteral("\\\\b\\\\cf\\d+ 125,5}"))));
        QVERIFY(QString::fromLatin1(rtf).contains(
            QRegularExpression(QStringLiteral("\\\\strike\\\\cf\\d+ 30}"))));
        QVERIFY(!paragraph.contains("\\pagebb"));
        // the picture as a PNG shape on the page
        QCOMPARE(rtf.count("\\pngblip"), 1);
        QVERIFY(rtf.contains("\\shpbxpage"));
    }

    void pagesBreakBeforeTheirFirstParagraph()
    {
        Sample s = reporttest::filledSample();
        QStringList lines;
        for (int i = 0; i < 130; ++i)
            lines << QStringLiteral("%1").arg(i);
        s.memo->setLines(lines);
        const QByteArray rtf = RtfWriter().document(*s.report);
        QCOMPARE(s.report->pageCount(), 3);
        // Three pages need two breaks; the first page starts without one.
        QCOMPARE(rtf.count("\\pagebb"), 2);
        // RTF repeats a header group on every page, so it is written once.
        QCOMPARE(group(rtf, "\\header").count("Pelvantor 8"), 1);
        QVERIFY(rtf.contains("\\fmodern\\fcharset238 Courier New;"));
        QVERIFY(rtf.contains(" 129}\\par"));
    }
};

PELVANT_TEST(tst_RtfWriter)
#include "tst_RtfWriter.moc"
