#include "machining/removed_material/OdebMaterial.h"
#include "machining/SeznamRychlosti.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/TestSupport.h"

#include <QTest>

using OdebMaterial::TOdebranyMaterial;

namespace {

using M = TOdebranyMaterial;
using Metoda = pripravek::TMetoda<M>;
using Pole = pripravek::TPole<M>;
using THodnoty = pripravek::THodnoty<M>;

const QList<Pole> VsechnaPole = { &M::ReznaRychlost, &M::SirkaRezu, &M::HloubkaRezu, &M::PrumerVrtaku,
    &M::PosuvNaOtacku, &M::PosuvZaMinutu, &M::Objem };

// Q of a 10 mm drill at vf 100 mm/min, and the cutting speed of n 1000 on it.
constexpr double ObjemVrtani = 7.853981633974483;
constexpr double RychlostVrtani = 31.41592653589793;

} // namespace

Q_DECLARE_METATYPE(Metoda)
Q_DECLARE_METATYPE(Pole)
Q_DECLARE_METATYPE(THodnoty)

class tst_OdebMaterial : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { pripravek::ZacitModel(); }
    void cleanup() { testsupport::modals().verifyAllUsed(); }

    // Each formula from its inputs, evaluated in the written order of operations.
    void vzorce_data()
    {
        QTest::addColumn<TDisciplina>("disciplina");
        QTest::addColumn<Metoda>("metoda");
        QTest::addColumn<quint16>("varianta");
        QTest::addColumn<THodnoty>("vstupy");
        QTest::addColumn<Pole>("vysledek");
        QTest::addColumn<double>("ocekavano");
        QTest::newRow("turning volume from vc 100, ap 2, f 0.2")
            << odSoustruzeni << Metoda(&M::VypocetObjem) << quint16(1)
            << THodnoty { { &M::ReznaRychlost, 100 }, { &M::HloubkaRezu, 2 }, { &M::PosuvNaOtacku, 0.2 } }
            << Pole(&M::Objem) << 40.0;
        QTest::newRow("turning cutting speed from Q 40")
            << odSoustruzeni << Metoda(&M::VypocetReznaRychlost) << quint16(1)
            << THodnoty { { &M::Objem, 40 }, { &M::HloubkaRezu, 2 }, { &M::PosuvNaOtacku, 0.2 } }
            << Pole(&M::ReznaRychlost) << 100.0;
        QTest::newRow("turning depth of cut")
            << odSoustruzeni << Metoda(&M::VypocetHloubkaRezu) << quint16(1)
            << THodnoty { { &M::Objem, 40 }, { &M::ReznaRychlost, 100 }, { &M::PosuvNaOtacku, 0.2 } }
            << Pole(&M::HloubkaRezu) << 2.0;
        QTest::newRow("turning feed")
            << odSoustruzeni << Metoda(&M::VypocetPosuvNaOtacku) << quint16(1)
            << THodnoty { { &M::Objem, 40 }, { &M::ReznaRychlost, 100 }, { &M::HloubkaRezu, 2 } }
            << Pole(&M::PosuvNaOtacku) << 0.2;
        QTest::newRow("milling volume from ap 3, ae 20, vf 500")
            << odFrezovani << Metoda(&M::VypocetObjem) << quint16(2)
            << THodnoty { { &M::HloubkaRezu, 3 }, { &M::SirkaRezu, 20 }, { &M::PosuvZaMinutu, 500 } }
            << Pole(&M::Objem) << 30.0;
        QTest::newRow("milling width of cut")
            << odFrezovani << Metoda(&M::VypocetSirkaRezu) << quint16(1)
            << THodnoty { { &M::Objem, 30 }, { &M::HloubkaRezu, 3 }, { &M::PosuvZaMinutu, 500 } }
            << Pole(&M::SirkaRezu) << 20.0;
        QTest::newRow("milling depth of cut, variant 2")
            << odFrezovani << Metoda(&M::VypocetHloubkaRezu) << quint16(2)
            << THodnoty { { &M::Objem, 30 }, { &M::SirkaRezu, 20 }, { &M::PosuvZaMinutu, 500 } }
            << Pole(&M::HloubkaRezu) << 3.0;
        QTest::newRow("milling feed per minute")
            << odFrezovani << Metoda(&M::VypocetPosuvZaMinutu) << quint16(1)
            << THodnoty { { &M::Objem, 30 }, { &M::SirkaRezu, 20 }, { &M::HloubkaRezu, 3 } }
            << Pole(&M::PosuvZaMinutu) << 500.0;
        QTest::newRow("drilling volume from D 10, vf 100, variant 4")
            << odVrtani << Metoda(&M::VypocetObjem) << quint16(4)
            << THodnoty { { &M::PrumerVrtaku, 10 }, { &M::PosuvZaMinutu, 100 } } << Pole(&M::Objem)
            << ObjemVrtani;
        QTest::newRow("drilling volume from D 10, f 0.1 at n 1000, variant 3")
            << odVrtani << Metoda(&M::VypocetObjem) << quint16(3)
            << THodnoty { { &M::PrumerVrtaku, 10 }, { &M::PosuvNaOtacku, 0.1 },
                   { &M::ReznaRychlost, RychlostVrtani } }
            << Pole(&M::Objem) << ObjemVrtani;
        QTest::newRow("drill diameter from Q and vf")
            << odVrtani << Metoda(&M::VypocetPrumerVrtaku) << quint16(1)
            << THodnoty { { &M::Objem, ObjemVrtani }, { &M::PosuvZaMinutu, 100 } } << Pole(&M::PrumerVrtaku)
            << 10.0;
        // Not simplified to Q × 4000 / (D × f × 1000): the last digit differs from 10π.
        QTest::newRow("drilling cutting speed, variant 2")
            << odVrtani << Metoda(&M::VypocetReznaRychlost) << quint16(2)
            << THodnoty { { &M::Objem, ObjemVrtani }, { &M::PrumerVrtaku, 10 }, { &M::PosuvNaOtacku, 0.1 } }
            << Pole(&M::ReznaRychlost) << 31.415926535897928;
        QTest::newRow("drilling feed per revolution, variant 2")
            << odVrtani << Metoda(&M::VypocetPosuvNaOtacku) << quint16(2)
            << THodnoty { { &M::Objem, ObjemVrtani }, { &M::PrumerVrtaku, 10 },
                   { &M::ReznaRychlost, RychlostVrtani } }
            << Pole(&M::PosuvNaOtacku) << 0.09999999999999999;
        QTest::newRow("drilling feed per minute, variant 2")
            << odVrtani << Metoda(&M::VypocetPosuvZaMinutu) << quint16(2)
            << THodnoty { { &M::Objem, ObjemVrtani }, { &M::PrumerVrtaku, 10 } } << Pole(&M::PosuvZaMinutu)
            << 100.0;
    }
    void vzorce()
    {
        QFETCH(TDisciplina, disciplina);
        QFETCH(Metoda, metoda);
        QFETCH(quint16, varianta);
        QFETCH(THodnoty, vstupy);
        QFETCH(Pole, vysledek);
        QFETCH(double, ocekavano);
        // Fields the formula must not read hold a value that would spoil the result.
        TOdebranyMaterial m = pripravek::Model(VsechnaPole, 777, vstupy);
        QVERIFY((m.*metoda)(disciplina, varianta));
        PRESNE(m.*vysledek, ocekavano);
    }

    // A (discipline, variant) pair the model does not serve writes nothing and shows nothing.
    void neobslouzeneVarianty_data()
    {
        pripravek::SloupceNeobslouzenych<M>();
        QTest::newRow("turning width of cut")
            << odSoustruzeni << Metoda(&M::VypocetSirkaRezu) << quint16(1) << Pole(&M::SirkaRezu);
        QTest::newRow("drilling volume, variant 1")
            << odVrtani << Metoda(&M::VypocetObjem) << quint16(1) << Pole(&M::Objem);
        QTest::newRow("drilling volume, variant 2")
            << odVrtani << Metoda(&M::VypocetObjem) << quint16(2) << Pole(&M::Objem);
        QTest::newRow("milling drill diameter")
            << odFrezovani << Metoda(&M::VypocetPrumerVrtaku) << quint16(1) << Pole(&M::PrumerVrtaku);
        QTest::newRow("milling cutting speed")
            << odFrezovani << Metoda(&M::VypocetReznaRychlost) << quint16(1) << Pole(&M::ReznaRychlost);
        QTest::newRow("turning feed per minute")
            << odSoustruzeni << Metoda(&M::VypocetPosuvZaMinutu) << quint16(1) << Pole(&M::PosuvZaMinutu);
        QTest::newRow("drilling depth of cut")
            << odVrtani << Metoda(&M::VypocetHloubkaRezu) << quint16(1) << Pole(&M::HloubkaRezu);
    }
    void neobslouzeneVarianty() { pripravek::Neobslouzena(pripravek::Model(VsechnaPole, 7)); }

    // A formula that divides by zero or overflows shows the model's box and keeps the field.
    void chybaVypoctu_data()
    {
        QTest::addColumn<TDisciplina>("disciplina");
        QTest::addColumn<Metoda>("metoda");
        QTest::addColumn<quint16>("varianta");
        QTest::addColumn<THodnoty>("vstupy");
        QTest::addColumn<Pole>("pole");
        QTest::newRow("turning cutting speed with depth 0")
            << odSoustruzeni << Metoda(&M::VypocetReznaRychlost) << quint16(1)
            << THodnoty { { &M::Objem, 40 }, { &M::HloubkaRezu, 0 }, { &M::PosuvNaOtacku, 0.2 } }
            << Pole(&M::ReznaRychlost);
        QTest::newRow("milling volume overflowing")
            << odFrezovani << Metoda(&M::VypocetObjem) << quint16(2)
            << THodnoty { { &M::HloubkaRezu, 1e200 }, { &M::SirkaRezu, 1e200 }, { &M::PosuvZaMinutu, 1 } }
            << Pole(&M::Objem);
        QTest::newRow("drill diameter at vf 0")
            << odVrtani << Metoda(&M::VypocetPrumerVrtaku) << quint16(1)
            << THodnoty { { &M::Objem, 5 }, { &M::PosuvZaMinutu, 0 } } << Pole(&M::PrumerVrtaku);
    }
    void chybaVypoctu()
    {
        QFETCH(TDisciplina, disciplina);
        QFETCH(Metoda, metoda);
        QFETCH(quint16, varianta);
        QFETCH(THodnoty, vstupy);
        QFETCH(Pole, pole);
        TOdebranyMaterial m = pripravek::Model({ pole }, 12.5, vstupy);
        pripravek::Chyba(m, metoda, disciplina, varianta, pole);
    }

    // The page's saved flag covers its two lists, turning and drilling, and nothing else.
    void ulozeno()
    {
        TOdebranyMaterial m;
        QVERIFY(m.Ulozeno());
        TSeznamRychlosti &frezovani = SeznamRychlosti(odFrezovani);
        TSeznamRychlosti &vrtani = SeznamRychlosti(odVrtani);
        frezovani.OznacitZmenu();
        QVERIFY(m.Ulozeno());
        frezovani.setUlozeno(true);
        vrtani.OznacitZmenu();
        QVERIFY(!m.Ulozeno());
        vrtani.setUlozeno(true);
        QVERIFY(m.Ulozeno());
    }
};

PELVANT_TEST(tst_OdebMaterial)
#include "tst_OdebMaterial.moc"
