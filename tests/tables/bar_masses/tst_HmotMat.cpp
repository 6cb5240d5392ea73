#include "platform/Exception.h"
#include "tables/bar_masses/HmotMat.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/TestSupport.h"

#include <QTest>

using HmotMat::THmotnostiMat;
using Pole = double THmotnostiMat::*;
using Vzorec = void (THmotnostiMat::*)();

Q_DECLARE_METATYPE(Pole)
Q_DECLARE_METATYPE(Vzorec)

namespace {

// One cross-section: its dimension fields, the formulas of mass, of the first dimension and of
// the length.
struct TTvar
{
    QList<Pole> Rozmery;
    Vzorec Hmotnost;
    Vzorec Rozmer;
    Vzorec Delka;
};

const TTvar Kruhova { { &THmotnostiMat::Prumer }, &THmotnostiMat::HmotnostTycKruhova,
    &THmotnostiMat::PrumerTycKruhova, &THmotnostiMat::DelkaTycKruhova };
const TTvar Ctvercova { { &THmotnostiMat::HranaC }, &THmotnostiMat::HmotnostTycCtvercova,
    &THmotnostiMat::HranaTycCtvercova, &THmotnostiMat::DelkaTycCtvercova };
const TTvar Plocha { { &THmotnostiMat::Sirka, &THmotnostiMat::Tloustka }, &THmotnostiMat::HmotnostTycPlocha,
    &THmotnostiMat::SirkaTycPlocha, &THmotnostiMat::DelkaTycPlocha };
const TTvar Sestihranna { { &THmotnostiMat::Vzdalenost }, &THmotnostiMat::HmotnostTycSestihranna,
    &THmotnostiMat::VzdalenostTycSestihranna, &THmotnostiMat::DelkaTycSestihranna };
const TTvar Trojuhelnikova { { &THmotnostiMat::HranaT }, &THmotnostiMat::HmotnostTycTrojuhelnikova,
    &THmotnostiMat::HranaTycTrojuhelnikova, &THmotnostiMat::DelkaTycTrojuhelnikova };

tabulky::TVolani Export(const QStringList &Zaznamy)
{
    return [Zaznamy](QStringList &Seznam) { Seznam = Zaznamy; };
}

} // namespace

// The bar-mass formulas, exact to the last bit for steel (7850 kg/m³) and 1 m: the mass of each
// cross-section, and the dimension and the length computed back from that mass; then the list
// of semi-product kinds made of the library's records.
class tst_HmotMat : public QObject
{
    Q_OBJECT

private:
    static const TTvar &Tvar(int Druh)
    {
        static const TTvar *const Tvary[] = { &Kruhova, &Ctvercova, &Plocha, &Sestihranna, &Trojuhelnikova };
        return *Tvary[Druh];
    }

private Q_SLOTS:
    // The kinds' captions come from the language texts.
    void initTestCase() { pripravek::Start(); }

    void tyc_data()
    {
        QTest::addColumn<int>("druh");
        QTest::addColumn<QList<double>>("rozmery");
        QTest::addColumn<double>("hmotnost");
        QTest::addColumn<double>("rozmer");
        QTest::addColumn<double>("delka");
        QTest::newRow("round d 10") << 0 << QList<double> { 10 } << 0.616537558266997 << 10.0
                                    << 1000.0000000000002;
        QTest::newRow("square a 10") << 1 << QList<double> { 10 } << 0.785 << 10.0 << 1000.0;
        QTest::newRow("flat 20 x 5") << 2 << QList<double> { 20, 5 } << 0.785 << 20.0 << 1000.0;
        QTest::newRow("hexagon s 10") << 3 << QList<double> { 10 } << 0.6798299419707843 << 10.0 << 1000.0;
        QTest::newRow("triangle b 10") << 4 << QList<double> { 10 } << 0.33991497098539214 << 10.0 << 1000.0;
    }
    void tyc()
    {
        QFETCH(int, druh);
        QFETCH(QList<double>, rozmery);
        QFETCH(double, hmotnost);
        QFETCH(double, rozmer);
        QFETCH(double, delka);
        const TTvar &tvar = Tvar(druh);
        THmotnostiMat m;
        m.MernaHmotnost = 7850;
        m.Delka = 1000;
        for (qsizetype i = 0; i < rozmery.size(); ++i)
            m.*tvar.Rozmery[i] = rozmery[i];
        (m.*tvar.Hmotnost)();
        PRESNE(m.Hmotnost, hmotnost);

        // Back from the computed mass: the dimension, then the length.
        THmotnostiMat zpet = m;
        zpet.*tvar.Rozmery[0] = 0;
        (zpet.*tvar.Rozmer)();
        PRESNE(zpet.*tvar.Rozmery[0], rozmer);
        zpet = m;
        zpet.Delka = 0;
        (zpet.*tvar.Delka)();
        PRESNE(zpet.Delka, delka);
        // Every formula writes its one field and nothing else.
        zpet.Delka = m.Delka;
        QCOMPARE(QByteArray::fromRawData(reinterpret_cast<const char *>(&zpet), sizeof zpet),
            QByteArray::fromRawData(reinterpret_cast<const char *>(&m), sizeof m));
    }

    // Width and thickness swap roles in one expression.
    void plochaSirkaATloustka()
    {
        THmotnostiMat m;
        m.MernaHmotnost = 2700;
        m.Delka = 2500;
        m.Hmotnost = 3.5;
        m.Tloustka = 8;
        m.SirkaTycPlocha();
        const double sirka = m.Sirka;
        m.Sirka = 8;
        m.Tloustka = 0;
        m.TloustkaTycPlocha();
        PRESNE(m.Tloustka, sirka);
        PRESNE(sirka, 3.5 * 1000 / (2500 * (2700.0 / 1000)) * 1000 / 8);
    }

    void polotovary_data()
    {
        QTest::addColumn<QStringList>("zaznamy");
        QTest::addColumn<QStringList>("nazvy");
        QTest::addColumn<QList<int>>("obrazky");
        QTest::newRow("key and picture")
            << QStringList { "TycKruhova;0", "TycPlocha;2" } << QStringList { "Tyč kruhová", "Tyč plochá" }
            << QList<int> { 0, 2 };
        QTest::newRow("third field is ignored")
            << QStringList { "TycCtvercova;1;navic" } << QStringList { "Tyč čtvercová" } << QList<int> { 1 };
        QTest::newRow("no records leave the list empty") << QStringList {} << QStringList {} << QList<int> {};
    }
    void polotovary()
    {
        QFETCH(QStringList, zaznamy);
        QFETCH(QStringList, nazvy);
        QFETCH(QList<int>, obrazky);
        // A kind left from an earlier filling goes.
        QList<HmotMat::TPolotovar> seznam { { QStringLiteral("stary"), 7 } };
        THmotnostiMat::NaplnPolotovary(seznam, Export(zaznamy));
        QStringList n;
        QList<int> o;
        for (const HmotMat::TPolotovar &p : seznam) {
            n << p.Nazev;
            o << p.Obrazek;
        }
        QCOMPARE(n, nazvy);
        QCOMPARE(o, obrazky);
    }

    void polotovaryChybnyZaznam_data()
    {
        QTest::addColumn<QString>("zaznam");
        QTest::addColumn<bool>("kratky");
        QTest::newRow("one field") << "TycPlocha" << true;
        QTest::newRow("picture is no integer") << "TycPlocha;x" << false;
    }
    void polotovaryChybnyZaznam()
    {
        QFETCH(QString, zaznam);
        QFETCH(bool, kratky);
        QList<HmotMat::TPolotovar> seznam;
        const auto vyplnit = [&] {
            THmotnostiMat::NaplnPolotovary(seznam, Export({ "TycKruhova;0", zaznam, "TycCtvercova;1" }));
        };
        if (kratky)
            QVERIFY_THROWS_EXCEPTION(tabulky::EChybiPole, vyplnit());
        else
            QVERIFY_THROWS_EXCEPTION(platform::ConversionError, vyplnit());
        // The kinds before the faulty record stay.
        QCOMPARE(seznam.size(), 1);
        QCOMPARE(seznam[0].Obrazek, 0);
    }
};

PELVANT_TEST(tst_HmotMat)
#include "tst_HmotMat.moc"
