#include "platform/export/LinePattern.h"
#include "tests/support/TestSupport.h"

#include <QTest>

using namespace platform::exports;

class tst_LinePattern : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void format_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("line");

        QTest::newRow("hole row") << "%6s  %-1s %11s   %-1s %11s"
                                  << QStringList { "1", "X", "10,000", "Y", "0,000" }
                                  << "     1  X      10,000   Y       0,000";
        QTest::newRow("empty text in %-1s is one space")
            << "%6s  %-1s %11s" << QStringList { "1", "", "2" } << "     1              2";
        QTest::newRow("longer text is not cut")
            << "%-4s|%3s" << QStringList { "abcdef", "12345" } << "abcdef|12345";
        QTest::newRow("plain %s") << "%s;%s" << QStringList { "a", "b" } << "a;b";
        QTest::newRow("missing texts are empty") << "%-3s|%2s|%s" << QStringList { "a" } << "a  |  |";
        QTest::newRow("percent sign") << "%%%3s%%" << QStringList { "5" } << "%  5%";
        QTest::newRow("lone percent stays") << "100 % %s" << QStringList { "x" } << "100 % x";
        QTest::newRow("padding counts characters") << "%-8s|" << QStringList { "Průměr" } << "Průměr  |";
    }

    void format()
    {
        QFETCH(QString, pattern);
        QFETCH(QStringList, texts);
        QFETCH(QString, line);
        QCOMPARE(formatPattern(pattern, texts), line);
    }

    // Each specifier's column in a line whose texts fit: where its padded text starts in the
    // formatted line, how wide it is and on which side the text stands.
    void fields_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QStringList>("texts"); // texts that fit their widths

        QTest::newRow("hole row") << "%6s  %-1s %11s   %-1s %11s"
                                  << QStringList { "1.", "X", "46,194", "Y", "-19,134" };
        QTest::newRow("table row") << "%-45s  %17s %13s" << QStringList { "Průměr", "12,000", "12000" };
        QTest::newRow("percent signs count once") << "%%%3s%%|%-2s" << QStringList { "5", "a" };
        QTest::newRow("plain %s is no width") << "%s;%-3s" << QStringList { "", "ab" };
    }

    void fields()
    {
        QFETCH(QString, pattern);
        QFETCH(QStringList, texts);
        const QString line = formatPattern(pattern, texts);
        const QList<PatternField> fields = patternFields(pattern);
        QCOMPARE(fields.size(), texts.size());
        for (qsizetype i = 0; i < fields.size(); ++i) {
            const PatternField &f = fields[i];
            const QString padded
                = f.left ? texts[i].leftJustified(f.width) : texts[i].rightJustified(f.width);
            QCOMPARE(line.mid(f.start, f.width), padded);
        }
        QCOMPARE(fields.last().start + fields.last().width, line.size());
    }

    void escapeTransformsPaddedTextsOnly()
    {
        const auto escape = [](const QString &text) {
            return QString(text).replace(QLatin1Char('{'), QStringLiteral("\\{"));
        };
        QCOMPARE(formatPattern(QStringLiteral("{%-3s}"), { QStringLiteral("{") }, escape),
            QStringLiteral("{\\{  }"));
    }
};

PELVANT_TEST(tst_LinePattern)
#include "tst_LinePattern.moc"
