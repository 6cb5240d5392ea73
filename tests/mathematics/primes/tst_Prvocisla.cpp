#include "mathematics/primes/Prvocisla.h"
#include "tests/support/TestSupport.h"

#include <QTest>

#include <cmath>

using Prvocisla::Hledat;

namespace {

// The list as the trial division of odd candidates by the primes found so far gives it: 2 from
// a maximum of 2 on, then each odd candidate up to Max that no stored prime up to the first one
// above trunc(sqrt) + 2 divides.
std::vector<quint32> DelenimZkouskou(qint32 Max)
{
    if (Max < 2)
        return {};
    std::vector<quint32> prvocisla { 2 };
    for (qint32 i = 1; 2 * i + 1 <= Max; ++i) {
        const quint32 kandidat = 2 * quint32(i) + 1;
        const auto r = quint32(std::sqrt(double(kandidat)));
        bool prvocislo = true;
        for (const quint32 p : prvocisla) {
            if (kandidat % p == 0)
                prvocislo = false;
            if (p > r + 2 || !prvocislo)
                break;
        }
        if (prvocislo)
            prvocisla.push_back(kandidat);
    }
    return prvocisla;
}

std::vector<quint32> Seznam(qint32 Max)
{
    const std::atomic<bool> nerusit { false };
    return Hledat(Max, {}, nerusit).value();
}

} // namespace

class tst_Prvocisla : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void verdict_data()
    {
        QTest::addColumn<qint32>("hodnota");
        QTest::addColumn<bool>("prvocislo");
        QTest::newRow("0") << 0 << false;
        QTest::newRow("1") << 1 << false;
        QTest::newRow("2") << 2 << true;
        QTest::newRow("3") << 3 << true;
        QTest::newRow("4") << 4 << false;
        QTest::newRow("9") << 9 << false;
        QTest::newRow("25") << 25 << false;
        QTest::newRow("negative") << -7 << false;
        QTest::newRow("2^31 - 1") << 2147483647 << true;
        QTest::newRow("46341^2 above the largest int root") << 2147395600 << false;
    }

    void verdict()
    {
        QFETCH(qint32, hodnota);
        QFETCH(bool, prvocislo);
        Prvocisla::TPrvocisla model;
        model.Hodnota = hodnota;
        QCOMPARE(model.JePrvocislo(), prvocislo);
    }

    // The sieve against trial division for every small maximum and around the first segment
    // boundaries, where a candidate is the last of one segment or the first of the next.
    void sieveEqualsTrialDivision()
    {
        for (qint32 max = 0; max <= 3000; ++max)
            QVERIFY2(Seznam(max) == DelenimZkouskou(max), qPrintable(QString::number(max)));
        for (qint32 usek = 1; usek <= 3; ++usek) {
            const auto hranice = qint32(2 * usek * Prvocisla::DelkaUseku);
            for (qint32 max = hranice - 4; max <= hranice + 4; ++max)
                QVERIFY2(Seznam(max) == DelenimZkouskou(max), qPrintable(QString::number(max)));
        }
    }

    void listsOfKnownMaxima_data()
    {
        QTest::addColumn<qint32>("max");
        QTest::addColumn<qsizetype>("pocet");
        QTest::addColumn<QList<quint32>>("konec");
        QTest::newRow("0") << 0 << qsizetype(0) << QList<quint32> {};
        QTest::newRow("1") << 1 << qsizetype(0) << QList<quint32> {};
        QTest::newRow("2 lists nothing above") << 2 << qsizetype(1) << QList<quint32> { 2 };
        QTest::newRow("3") << 3 << qsizetype(2) << QList<quint32> { 2, 3 };
        QTest::newRow("10") << 10 << qsizetype(4) << QList<quint32> { 2, 3, 5, 7 };
        QTest::newRow("11") << 11 << qsizetype(5) << QList<quint32> { 3, 5, 7, 11 };
        QTest::newRow("100") << 100 << qsizetype(25) << QList<quint32> { 83, 89, 97 };
        QTest::newRow("2^16 + 1, a prime at an odd maximum")
            << 65537 << qsizetype(6543) << QList<quint32> { 65521, 65537 };
        QTest::newRow("10^7") << 10000000 << qsizetype(664579)
                              << QList<quint32> { 9999971, 9999973, 9999991 };
        QTest::newRow("10^8") << 100000000 << qsizetype(5761455) << QList<quint32> { 99999971, 99999989 };
    }

    void listsOfKnownMaxima()
    {
        QFETCH(qint32, max);
        QFETCH(qsizetype, pocet);
        QFETCH(QList<quint32>, konec);
        const std::vector<quint32> seznam = Seznam(max);
        QCOMPARE(qsizetype(seznam.size()), pocet);
        if (pocet > 0)
            QCOMPARE(seznam.front(), 2u);
        const QList<quint32> posledni(seznam.end() - konec.size(), seznam.end());
        QCOMPARE(posledni, konec);
        QVERIFY(seznam.capacity() >= seznam.size());
        QVERIFY(Prvocisla::HorniOdhadPoctu(Prvocisla::PosledniKandidat(max)) >= seznam.size());
    }

    // Progress comes once per segment with the last candidate done; cancelling ends the search
    // after the segment that saw it, with no list.
    void progressAndCancel()
    {
        QList<quint32> prubeh;
        std::atomic<bool> zrusit { false };
        const auto hotovo = Hledat(
            1000000, [&](quint32 kandidat) { prubeh << kandidat; }, zrusit);
        QVERIFY(hotovo);
        QCOMPARE(prubeh.size(), qsizetype(500000 / Prvocisla::DelkaUseku + 1));
        QVERIFY(std::is_sorted(prubeh.begin(), prubeh.end()));
        QCOMPARE(prubeh.constLast(), 999999u);

        prubeh.clear();
        const auto zruseno = Hledat(
            1000000,
            [&](quint32 kandidat) {
                prubeh << kandidat;
                zrusit = true;
            },
            zrusit);
        QVERIFY(!zruseno);
        QCOMPARE(prubeh.size(), qsizetype(1));
    }
};

PELVANT_TEST(tst_Prvocisla)
#include "tst_Prvocisla.moc"
