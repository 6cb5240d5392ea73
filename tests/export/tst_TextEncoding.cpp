#include "platform/export/TextEncoding.h"
#include "tests/support/TestSupport.h"

#include <QStringDecoder>
#include <QTest>

using namespace platform::exports;

class tst_TextEncoding : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void encode_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("plain");
        QTest::addColumn<QByteArray>("markup");

        QTest::newRow("ascii") << "Pelvantor 8" << QByteArray("Pelvantor 8") << QByteArray("Pelvantor 8");
        QTest::newRow("czech letters") << "Žluťoučký kůň" << QByteArray("\x8Elu\x9Dou\xE8k\xFD k\xF9\xF2")
                                       << QByteArray("\x8Elu\x9Dou\xE8k\xFD k\xF9\xF2");
        QTest::newRow("degree and euro")
            << "45 ° 3 €" << QByteArray("45 \xB0 3 \x80") << QByteArray("45 \xB0 3 \x80");
        QTest::newRow("greek beta") << "(β)" << QByteArray("(?)") << QByteArray("(&#946;)");
        QTest::newRow("outside the basic plane")
            << QString::fromUcs4(U"a\U0001D70Bb") << QByteArray("a?b") << QByteArray("a&#120587;b");
    }

    void encode()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, plain);
        QFETCH(QByteArray, markup);
        QCOMPARE(encodeWindows1250(text, Unmappable::QuestionMark), plain);
        QCOMPARE(encodeWindows1250(text, Unmappable::CharacterReference), markup);
    }

    void decodeRoundTripsEveryAssignedByte()
    {
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            if (b != 0x81 && b != 0x83 && b != 0x88 && b != 0x90 && b != 0x98)
                all += static_cast<char>(b);
        const QString text = decodeWindows1250(all);
        QCOMPARE(text.size(), all.size());
        QCOMPARE(encodeWindows1250(text, Unmappable::QuestionMark), all);
        QStringDecoder system("windows-1250");
        if (system.isValid())
            QCOMPARE(text, system.decode(all));
    }
};

PELVANT_TEST(tst_TextEncoding)
#include "tst_TextEncoding.moc"
