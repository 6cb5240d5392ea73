#include "frame/grafy/OsaGrafu.h"
#include "tests/support/TestSupport.h"

#include <QCategoryAxis>
#include <QChart>
#include <QLocale>
#include <QTest>

// The charts' value axes: grid labels at exact multiples of the step, in the program's number
// format, following the range as the user zooms or scrolls.
class tst_OsaGrafu : public QObject
{
    Q_OBJECT

private:
    static QStringList Popisky(QValueAxis *Osa)
    {
        return qobject_cast<QCategoryAxis *>(Osa)->categoriesLabels();
    }

private Q_SLOTS:
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void labelsAreExactMultiples_data()
    {
        QTest::addColumn<double>("od");
        QTest::addColumn<double>("do_");
        QTest::addColumn<double>("krok");
        QTest::addColumn<QStringList>("popisky");
        // Adding 0.2 up from -0.6 would give 5.55e-17 for the zero line.
        QTest::newRow("zero after three steps")
            << -0.65 << 0.45 << 0.2 << QStringList { "-0,6", "-0,4", "-0,2", "0", "0,2", "0,4" };
        QTest::newRow("deviations in mm")
            << -0.0312 << 0.0251 << 0.01 << QStringList { "-0,03", "-0,02", "-0,01", "0", "0,01", "0,02" };
        QTest::newRow("range starting on a line")
            << 0.0 << 180.0 << 60.0 << QStringList { "0", "60", "120", "180" };
        QTest::newRow("step far too small") << 0.0 << 1.0 << 1e-6 << QStringList {};
    }

    void labelsAreExactMultiples()
    {
        QFETCH(double, od);
        QFETCH(double, do_);
        QFETCH(double, krok);
        QFETCH(QStringList, popisky);
        QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
        QChart graf;
        QValueAxis *osa = grafy::OsaHodnot(&graf);
        osa->setRange(od, do_);
        grafy::Znacky(osa, krok);
        QCOMPARE(Popisky(osa), popisky);
    }

    void rangeChangeRelabels()
    {
        QChart graf;
        QValueAxis *osa = grafy::OsaHodnot(&graf);
        grafy::Znacky(osa, 1);
        osa->setRange(-2.5, 2.5);
        QCOMPARE(Popisky(osa), QStringList({ "-2", "-1", "0", "1", "2" }));
        osa->setRange(10, 12);
        QCOMPARE(Popisky(osa), QStringList({ "10", "11", "12" }));
    }
};

PELVANT_TEST(tst_OsaGrafu)
#include "tst_OsaGrafu.moc"
