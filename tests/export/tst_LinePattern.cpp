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
