#include "tables/paper_formats/FormatPap.h"
#include "tests/support/TestSupport.h"

#include <QTest>

using FormatPap::TFormatyPapiru;

// The three formulas of a stack of paper sheets, to the last bit: the sheet's area in m2 is the
// product of the sides each divided by 1000, the count rounds half to even.
class tst_FormatPap : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pocetListu_data()
    {
        QTest::addColumn<double>("sirka");
        QTest::addColumn<double>("vyska");
        QTest::addColumn<double>("gramaz");
        QTest::addColumn<double>("hmotnost");
        QTest::addColumn<double>("pred");
        QTest::addColumn<double>("pocet");
        QTest::newRow("A4 80 g, 2494.8 g: 500 within the last digit")
            << 210.0 << 297.0 << 80.0 << 2494.8 << 500.0 << 500.0;
        QTest::newRow("A4 80 g, 2500 g: 501.04")
            << 210.0 << 297.0 << 80.0 << 2500.0 << 501.0421677088344 << 501.0;
        QTest::newRow("1 m2 1 g, 500.5 g: half to even, down")
            << 1000.0 << 1000.0 << 1.0 << 500.5 << 500.5 << 500.0;
        QTest::newRow("1 m2 1 g, 501.5 g: half to even, up")
            << 1000.0 << 1000.0 << 1.0 << 501.5 << 501.5 << 502.0;
        QTest::newRow("beyond any int") << 1.0 << 1.0 << 1.0 << 1e10 << 1e16 << 1e16;
    }

    void pocetListu()
    {
        QFETCH(double, sirka);
        QFETCH(double, vyska);
        QFETCH(double, gramaz);
        QFETCH(double, hmotnost);
        QFETCH(double, pred);
        QFETCH(double, pocet);
        TFormatyPapiru model;
        model.Sirka = sirka;
        model.Vyska = vyska;
        model.Gramaz = gramaz;
        model.Hmotnost = hmotnost;
        model.VyslednyPocetListu();
        QCOMPARE(model.PocetListuPre, pred);
        PRESNE(model.PocetListu, pocet);
    }

    void gramazAHmotnost()
    {
        TFormatyPapiru model;
        model.Sirka = 210;
        model.Vyska = 297;
        model.Gramaz = 80;
        model.PocetListu = 500;
        model.VyslednaHmotnost();
        PRESNE(model.Hmotnost, 2494.7999999999997);
        model.Hmotnost = 2494.8;
        model.VyslednaGramaz();
        PRESNE(model.Gramaz, 80.00000000000001);
    }
};

PELVANT_TEST(tst_FormatPap)
#include "tst_FormatPap.moc"
