#include "libs/binprefix/binprefix.h"
#include "tests/support/TestSupport.h"

#include <QTest>

namespace {

// 2^exponent in decimal, the digits grouped by three with plain spaces; computed on a digit
// string so that it is exact far beyond the range of any machine integer.
QString groupedPowerOfTwo(int exponent)
{
    QByteArray digits("1"); // least significant digit first
    for (int step = 0; step < exponent; ++step) {
        int carry = 0;
        for (char &digit : digits) {
            const int doubled = (digit - '0') * 2 + carry;
            digit = static_cast<char>('0' + doubled % 10);
            carry = doubled / 10;
        }
        if (carry)
            digits.append('1');
    }
    QString text;
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        text.append(QLatin1Char(digits.at(i)));
        if (i > 0 && i % 3 == 0)
            text.append(QLatin1Char(' '));
    }
    return text;
}

QStringList prefixes()
{
    QStringList list;
    PredponyBinarni(list);
    return list;
}

} // namespace

class tst_binprefix : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { testsupport::setLocale(QLocale(QLocale::Czech, QLocale::Czechia)); }

    void records_data();
    void records();
    void valueIsExactPowerOfTwo();
    void namesAreFormedFromTheSiPrefix();
    void replacesFormerRows();
    void sameTextInEveryLocale_data();
    void sameTextInEveryLocale();
};

void tst_binprefix::records_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("record");

    QTest::newRow("kibi") << 0 << "2^10;kibi;Ki;1 024;kilobinary;10^3 (kilo)";
    QTest::newRow("mebi") << 1 << "2^20;mebi;Mi;1 048 576;megabinary;10^6 (mega)";
    QTest::newRow("gibi") << 2 << "2^30;gibi;Gi;1 073 741 824;gigabinary;10^9 (giga)";
    QTest::newRow("tebi") << 3 << "2^40;tebi;Ti;1 099 511 627 776;terabinary;10^12 (tera)";
    QTest::newRow("pebi") << 4 << "2^50;pebi;Pi;1 125 899 906 842 624;petabinary;10^15 (peta)";
    QTest::newRow("exbi") << 5 << "2^60;exbi;Ei;1 152 921 504 606 846 976;exabinary;10^18 (exa)";
    QTest::newRow("zebi") << 6 << "2^70;zebi;Zi;1 180 591 620 717 411 303 424;zettabinary;10^21 (zetta)";
    QTest::newRow("yobi") << 7 << "2^80;yobi;Yi;1 208 925 819 614 629 174 706 176;yottabinary;10^24 (yotta)";
}

void tst_binprefix::records()
{
    QFETCH(int, index);
    QFETCH(QString, record);

    const QStringList list = prefixes();
    QCOMPARE(list.size(), 8);
    QCOMPARE(list.at(index), record);
}

void tst_binprefix::valueIsExactPowerOfTwo()
{
    const QStringList list = prefixes();
    QCOMPARE(list.size(), 8);
    for (int k = 1; k <= 8; ++k) {
        const QStringList fields = list.at(k - 1).split(u';');
        QCOMPARE(fields.size(), 6);
        QCOMPARE(fields.at(0), QStringLiteral("2^%1").arg(10 * k));
        QCOMPARE(fields.at(3), groupedPowerOfTwo(10 * k));
        QVERIFY(fields.at(5).startsWith(QStringLiteral("10^%1 (").arg(3 * k)));
    }
    QCOMPARE(list.last().section(u';', 3, 3).size(), 33);
}

// The name is the first two letters of the SI prefix and "bi", the symbol the SI prefix's capital
// initial and "i", and the origin the SI prefix and "binary".
void tst_binprefix::namesAreFormedFromTheSiPrefix()
{
    const QStringList list = prefixes();
    QCOMPARE(list.size(), 8);
    for (const QString &record : list) {
        const QStringList fields = record.split(u';');
        QCOMPARE(fields.size(), 6);
        const QString si = fields.at(5).section(u'(', 1).chopped(1);
        QCOMPARE(fields.at(1), si.left(2) + QStringLiteral("bi"));
        QCOMPARE(fields.at(2), si.left(1).toUpper() + QStringLiteral("i"));
        QCOMPARE(fields.at(4), si + QStringLiteral("binary"));
    }
}

void tst_binprefix::replacesFormerRows()
{
    QStringList list { QStringLiteral("former;row") };
    PredponyBinarni(list);
    QCOMPARE(list.size(), 8);
    QVERIFY(list.first().startsWith(QStringLiteral("2^10;")));

    const QStringList once = list;
    PredponyBinarni(list);
    QCOMPARE(list, once);
}

void tst_binprefix::sameTextInEveryLocale_data()
{
    QTest::addColumn<QLocale>("locale");

    QTest::newRow("English, comma groups") << QLocale(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("French, narrow no-break space groups") << QLocale(QLocale::French, QLocale::France);
    QTest::newRow("Swiss German, apostrophe groups") << QLocale(QLocale::German, QLocale::Switzerland);
}

// The group separator is a plain space whatever the locale groups with, and all is ASCII.
void tst_binprefix::sameTextInEveryLocale()
{
    QFETCH(QLocale, locale);
    const QStringList czech = prefixes();

    testsupport::setLocale(locale);
    const QStringList list = prefixes();
    QCOMPARE(list, czech);
    for (const QString &record : list) {
        QCOMPARE(record.count(u';'), 5);
        for (const QChar c : record)
            QVERIFY2(c.unicode() >= 0x20 && c.unicode() < 0x7F, qPrintable(record));
    }
}

PELVANT_TEST(tst_binprefix)
#include "tst_binprefix.moc"
