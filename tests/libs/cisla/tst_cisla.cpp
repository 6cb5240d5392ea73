#include "libs/outside/cisla/cisla.h"
#include "tests/support/TestSupport.h"

#include <QTest>
#include <QThread>

namespace {

QString Prevod(const QString &cislo, int zaklad, int cilovyZaklad)
{
    return QString::fromUtf16(
        RadixBaseStr(reinterpret_cast<const char16_t *>(cislo.utf16()), zaklad, cilovyZaklad));
}

int Arabske(const QString &rimske)
{
    return RomanToArabic(reinterpret_cast<const char16_t *>(rimske.utf16()));
}

QString Rimske(std::uint32_t cislo)
{
    return QString::fromUtf16(ArabicToRoman(cislo));
}

} // namespace

class tst_cisla : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void radix_data();
    void radix();
    void radixNullText();
    void romanToArabic_data();
    void romanToArabic();
    void romanToArabicNull();
    void romanRoundTrip();
    void arabicToRoman_data();
    void arabicToRoman();
    void textsStayUntilTheSameExportRunsAgain();
    void eachThreadHasItsOwnText();
};

void tst_cisla::radix_data()
{
    QTest::addColumn<QString>("cislo");
    QTest::addColumn<int>("zaklad");
    QTest::addColumn<int>("cilovyZaklad");
    QTest::addColumn<QString>("vysledek");

    QTest::newRow("255 to binary") << "255" << 10 << 2 << "11111111";
    QTest::newRow("255 to hex") << "255" << 10 << 16 << "FF";
    QTest::newRow("255 to base 36") << "255" << 10 << 36 << "73";
    QTest::newRow("lower-case hex") << "ff" << 16 << 10 << "255";
    QTest::newRow("mixed-case base 36") << "zZ" << 36 << 10 << "1295";
    QTest::newRow("negative binary") << "-1010" << 2 << 10 << "-10";
    QTest::newRow("same base kept") << "777" << 8 << 8 << "777";
    QTest::newRow("leading zeros dropped") << "000101" << 2 << 10 << "5";
    QTest::newRow("zero") << "0" << 10 << 2 << "0";
    QTest::newRow("minus zero has no sign") << "-0" << 10 << 16 << "0";
    QTest::newRow("largest magnitude") << "18446744073709551615" << 10 << 16 << "FFFFFFFFFFFFFFFF";
    QTest::newRow("largest magnitude negative") << "-FFFFFFFFFFFFFFFF" << 16 << 10 << "-18446744073709551615";
    QTest::newRow("largest in binary") << QString(64, QLatin1Char('1')) << 2 << 36 << "3W5E11264SGSF";
    QTest::newRow("2^64 overflows") << "18446744073709551616" << 10 << 16 << "?";
    QTest::newRow("2^64 in hex overflows") << "10000000000000000" << 16 << 10 << "?";
    QTest::newRow("digit outside base") << "19" << 8 << 10 << "?";
    QTest::newRow("letter outside base") << "G" << 16 << 10 << "?";
    QTest::newRow("empty") << "" << 10 << 2 << "";
    QTest::newRow("bare minus") << "-" << 10 << 2 << "?";
    QTest::newRow("leading blank") << " 12" << 10 << 2 << "?";
    QTest::newRow("trailing blank") << "12 " << 10 << 2 << "?";
    QTest::newRow("plus sign") << "+12" << 10 << 2 << "?";
    QTest::newRow("inner minus") << "1-2" << 10 << 2 << "?";
    QTest::newRow("fraction") << "1.5" << 10 << 2 << "?";
    QTest::newRow("non-ASCII digit") << QStringLiteral("\u0661") << 10 << 2 << "?";
    QTest::newRow("base 1") << "1" << 1 << 10 << "?";
    QTest::newRow("base 37") << "1" << 37 << 10 << "?";
    QTest::newRow("target base 1") << "1" << 10 << 1 << "?";
    QTest::newRow("target base 37") << "1" << 10 << 37 << "?";
    QTest::newRow("negative base") << "1" << -10 << 10 << "?";
}

void tst_cisla::radix()
{
    QFETCH(QString, cislo);
    QFETCH(int, zaklad);
    QFETCH(int, cilovyZaklad);
    QFETCH(QString, vysledek);
    QCOMPARE(Prevod(cislo, zaklad, cilovyZaklad), vysledek);
}

void tst_cisla::radixNullText()
{
    QCOMPARE(QString::fromUtf16(RadixBaseStr(nullptr, 10, 2)), QString());
}

void tst_cisla::romanToArabic_data()
{
    QTest::addColumn<QString>("rimske");
    QTest::addColumn<int>("arabske");

    QTest::newRow("upper case") << "MCMXCIV" << 1994;
    QTest::newRow("lower case") << "mcmxciv" << 1994;
    QTest::newRow("mixed case") << "mCmXcIv" << 1994;
    QTest::newRow("IIII is 4") << "IIII" << 4;
    QTest::newRow("IM subtracts") << "IM" << 999;
    QTest::newRow("rising run") << "IVXLCDM" << 334;
    QTest::newRow("largest canonical") << "MMMCMXCIX" << 3999;
    QTest::newRow("above 3999") << "MMMM" << 4000;
    QTest::newRow("65 M") << QString(65, QLatin1Char('M')) << 65000;
    QTest::newRow("65535 exactly") << QString(65, QLatin1Char('M')) + "DXXXV" << 65535;
    QTest::newRow("66 M saturates") << QString(66, QLatin1Char('M')) << 65535;
    QTest::newRow("very long saturates") << QString(100000, QLatin1Char('M')) << 65535;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("foreign letters") << "AB" << 0;
    QTest::newRow("foreign letter at end") << "XIIA" << 0;
    QTest::newRow("blank inside") << "X I" << 0;
    QTest::newRow("digit") << "X1" << 0;
}

void tst_cisla::romanToArabic()
{
    QFETCH(QString, rimske);
    QFETCH(int, arabske);
    QCOMPARE(Arabske(rimske), arabske);
}

void tst_cisla::romanToArabicNull()
{
    QCOMPARE(int(RomanToArabic(nullptr)), 0);
}

void tst_cisla::romanRoundTrip()
{
    for (std::uint32_t cislo = 1; cislo <= 3999; ++cislo) {
        const QString rimske = Rimske(cislo);
        QVERIFY2(!rimske.isEmpty(), qPrintable(QString::number(cislo)));
        QCOMPARE(Arabske(rimske), int(cislo));
        QCOMPARE(Arabske(rimske.toLower()), int(cislo));
    }
}

void tst_cisla::arabicToRoman_data()
{
    QTest::addColumn<uint>("cislo");
    QTest::addColumn<QString>("rimske");

    QTest::newRow("1") << 1u << "I";
    QTest::newRow("4") << 4u << "IV";
    QTest::newRow("9") << 9u << "IX";
    QTest::newRow("14") << 14u << "XIV";
    QTest::newRow("40") << 40u << "XL";
    QTest::newRow("90") << 90u << "XC";
    QTest::newRow("400") << 400u << "CD";
    QTest::newRow("444") << 444u << "CDXLIV";
    QTest::newRow("900") << 900u << "CM";
    QTest::newRow("1994") << 1994u << "MCMXCIV";
    QTest::newRow("2026") << 2026u << "MMXXVI";
    QTest::newRow("3888 longest") << 3888u << "MMMDCCCLXXXVIII";
    QTest::newRow("3999") << 3999u << "MMMCMXCIX";
    QTest::newRow("0") << 0u << "";
    QTest::newRow("4000") << 4000u << "";
    QTest::newRow("largest unsigned") << 4294967295u << "";
}

void tst_cisla::arabicToRoman()
{
    QFETCH(uint, cislo);
    QFETCH(QString, rimske);
    QCOMPARE(Rimske(cislo), rimske);
}

void tst_cisla::textsStayUntilTheSameExportRunsAgain()
{
    const char16_t *radix = RadixBaseStr(u"255", 10, 16);
    const char16_t *roman = ArabicToRoman(1994);
    QCOMPARE(QString::fromUtf16(radix), QStringLiteral("FF"));
    QCOMPARE(RomanToArabic(u"XII"), std::uint16_t(12));
    QCOMPARE(QString::fromUtf16(radix), QStringLiteral("FF"));
    QCOMPARE(QString::fromUtf16(roman), QStringLiteral("MCMXCIV"));
}

void tst_cisla::eachThreadHasItsOwnText()
{
    const char16_t *radix = RadixBaseStr(u"255", 10, 2);
    const char16_t *roman = ArabicToRoman(8);
    QScopedPointer<QThread> other(QThread::create([] {
        RadixBaseStr(u"Z", 36, 10);
        ArabicToRoman(3999);
    }));
    other->start();
    QVERIFY(other->wait());
    QCOMPARE(QString::fromUtf16(radix), QStringLiteral("11111111"));
    QCOMPARE(QString::fromUtf16(roman), QStringLiteral("VIII"));
}

PELVANT_TEST(tst_cisla)
#include "tst_cisla.moc"
