#include "machining/cutting_speeds/RezRychlosti.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/TestSupport.h"

#include <QTest>

using RezRychlosti::TRezneRychlosti;

namespace {

using Metoda = pripravek::TMetoda<TRezneRychlosti>;
using Pole = pripravek::TPole<TRezneRychlosti>;

} // namespace

Q_DECLARE_METATYPE(Metoda)
Q_DECLARE_METATYPE(Pole)

class tst_RezRychlosti : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { pripravek::ZacitModel(); }

    // Each formula from its inputs, evaluated in the written order of operations.
    void vzorce_data()
    {
        QTest::addColumn<TDisciplina>("disciplina");
        QTest::addColumn<Metoda>("metoda");
        QTest::addColumn<quint16>("varianta");
        QTest::addColumn<Pole>("vysledek");
        QTest::addColumn<double>("ocekavano");
        using M = TRezneRychlosti;
        QTest::newRow("turning diameter from vc 100, n 1000")
            << odSoustruzeni << Metoda(&M::VypocetPrumer) << quint16(1) << Pole(&M::Prumer)
            << 31.83098861837907;
        QTest::newRow("cutting speed from D 50, n 800")
            << odSoustruzeni << Metoda(&M::VypocetReznaRychlost) << quint16(1) << Pole(&M::ReznaRychlost)
            << 125.66370614359172;
        QTest::newRow("milling feed per minute, variant 2: fz 0.1, n 1000, z 4")
            << odFrezovani << Metoda(&M::VypocetPosuvZaMinutu) << quint16(2) << Pole(&M::PosuvZaMinutu)
            << 400.0;
        QTest::newRow("milling teeth from vf 500, fz 0.12, n 1000 (a real number)")
            << odFrezovani << Metoda(&M::VypocetPocetZubu) << quint16(1) << Pole(&M::PocetZubu)
            << 4.166666666666667;
        QTest::newRow("drilling spindle speed from the feeds, variant 2")
            << odVrtani << Metoda(&M::VypocetOtacky) << quint16(2) << Pole(&M::Otacky) << 2500.0;
        QTest::newRow("milling spindle speed from vf, fz and z, variant 3")
            << odFrezovani << Metoda(&M::VypocetOtacky) << quint16(3) << Pole(&M::Otacky)
            << 1041.6666666666667;
        QTest::newRow("milling feed per revolution from fz and z, variant 2")
            << odFrezovani << Metoda(&M::VypocetPosuvNaOtacku) << quint16(2) << Pole(&M::PosuvNaOtacku)
            << 0.48;
        QTest::newRow("milling feed per tooth from vf, n and z")
            << odFrezovani << Metoda(&M::VypocetPosuvNaZub) << quint16(1) << Pole(&M::PosuvNaZub) << 0.125;
    }
    void vzorce()
    {
        QFETCH(TDisciplina, disciplina);
        QFETCH(Metoda, metoda);
        QFETCH(quint16, varianta);
        QFETCH(Pole, vysledek);
        QFETCH(double, ocekavano);
        TRezneRychlosti m;
        m.Prumer = 50;
        m.ReznaRychlost = 100;
        m.Otacky = 800;
        m.PocetZubu = 4;
        m.PosuvNaZub = 0.12;
        m.PosuvNaOtacku = 0.2;
        m.PosuvZaMinutu = 500;
        if (vysledek == &TRezneRychlosti::Prumer || vysledek == &TRezneRychlosti::PosuvZaMinutu
            || vysledek == &TRezneRychlosti::PocetZubu || vysledek == &TRezneRychlosti::PosuvNaZub)
            m.Otacky = 1000;
        if (vysledek == &TRezneRychlosti::PosuvZaMinutu)
            m.PosuvNaZub = 0.1;
        QVERIFY((m.*metoda)(disciplina, varianta));
        PRESNE(m.*vysledek, ocekavano);
    }

    // A variant the method does not serve for the discipline writes nothing.
    void neobslouzeneVarianty_data()
    {
        using M = TRezneRychlosti;
        pripravek::SloupceNeobslouzenych<M>();
        QTest::newRow("drilling spindle speed, variant 3")
            << odVrtani << Metoda(&M::VypocetOtacky) << quint16(3) << Pole(&M::Otacky);
        QTest::newRow("turning feed per revolution, variant 2")
            << odSoustruzeni << Metoda(&M::VypocetPosuvNaOtacku) << quint16(2) << Pole(&M::PosuvNaOtacku);
        QTest::newRow("turning teeth")
            << odSoustruzeni << Metoda(&M::VypocetPocetZubu) << quint16(1) << Pole(&M::PocetZubu);
        QTest::newRow("drilling feed per tooth")
            << odVrtani << Metoda(&M::VypocetPosuvNaZub) << quint16(1) << Pole(&M::PosuvNaZub);
        QTest::newRow("diameter, variant 0")
            << odSoustruzeni << Metoda(&M::VypocetPrumer) << quint16(0) << Pole(&M::Prumer);
        QTest::newRow("turning feed per minute, variant 2")
            << odSoustruzeni << Metoda(&M::VypocetPosuvZaMinutu) << quint16(2) << Pole(&M::PosuvZaMinutu);
    }
    void neobslouzeneVarianty()
    {
        using M = TRezneRychlosti;
        pripravek::Neobslouzena(
            pripravek::Model<M>({ &M::Prumer, &M::ReznaRychlost, &M::Otacky, &M::PocetZubu, &M::PosuvNaZub,
                                    &M::PosuvNaOtacku, &M::PosuvZaMinutu },
                7));
    }

    // Division by zero, overflow and 0/0 show the model's box and keep the field.
    void chybaVypoctu_data()
    {
        QTest::addColumn<double>("otacky");
        QTest::addColumn<double>("rychlost");
        QTest::addColumn<QString>("zprava");
        QTest::newRow("division by zero")
            << 0.0 << 100.0 << QStringLiteral("Floating point division by zero");
        QTest::newRow("invalid operation 0/0")
            << 0.0 << 0.0 << QStringLiteral("Invalid floating point operation");
        QTest::newRow("overflow") << 1e-300 << 1e300 << QStringLiteral("Floating point overflow");
    }
    void chybaVypoctu()
    {
        QFETCH(double, otacky);
        QFETCH(double, rychlost);
        QFETCH(QString, zprava);
        TRezneRychlosti m;
        m.Prumer = 12.5;
        m.Otacky = otacky;
        m.ReznaRychlost = rychlost;
        const platform::MessageBoxRequest box = pripravek::Chyba(
            m, &TRezneRychlosti::VypocetPrumer, odSoustruzeni, 1, &TRezneRychlosti::Prumer);
        // No language document: "rsVYJIMKA" reads empty; the rest is built by the model.
        QCOMPARE(box.text, QStringLiteral("\rCHYBA: ") + zprava + QLatin1Char('.'));
    }
};

PELVANT_TEST(tst_RezRychlosti)
#include "tst_RezRychlosti.moc"
