#include "frame/convar.h"
#include "machining/surface_quality/JakostPovrchu.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using JakostPovrchu::TJakostPovrchu;
using JakostPovrchu::TPolozkaSeznamu;

namespace {

using M = TJakostPovrchu;
using Metoda = pripravek::TMetoda<M>;
using Pole = pripravek::TPole<M>;
using TSeznam = JakostPovrchu::TNactenySeznam;
using platform::ListFile::Status;

// Inputs of one example: nose radius, diameter, side step, feeds, teeth and Rmax.
struct TVstupy
{
    double r = 0, D = 0, a = 0, f = 0, fz = 0, z = 0, Rmax = 0;

    TJakostPovrchu Model() const
    {
        TJakostPovrchu m;
        m.Polomer = r;
        m.Prumer = D;
        m.Presazeni = a;
        m.PosuvNaOtacku = f;
        m.PosuvNaZub = fz;
        m.PocetZubu = z;
        m.VyskaRmax = Rmax;
        return m;
    }
};

constexpr double RmaxSousledne = 0.25653254768447054; // fz 0.1, D 10, z 4, climb milling
constexpr double RmaxNesousledne = 0.2437918904869261; // the same, conventional milling

void Zapsat(const QString &Cesta, const QByteArray &Obsah)
{
    QDir().mkpath(QFileInfo(Cesta).path());
    QFile soubor(Cesta);
    QVERIFY(soubor.open(QIODevice::WriteOnly));
    soubor.write(Obsah);
}

} // namespace

Q_DECLARE_METATYPE(Metoda)
Q_DECLARE_METATYPE(Pole)
Q_DECLARE_METATYPE(TVstupy)

class tst_JakostPovrchu : public QObject
{
    Q_OBJECT

private:
    QString FSlozkaDat;

private Q_SLOTS:
    void init()
    {
        pripravek::ZacitModel();
        convar::FormatCisel = QLocale(QLocale::Czech, QLocale::CzechRepublic);
        FSlozkaDat = convar::SlozkaDat;
    }
    void cleanup()
    {
        testsupport::modals().verifyAllUsed();
        convar::SlozkaDat = FSlozkaDat;
    }

    // Each formula in its written order of operations: the last digits are the examples'.
    void vzorce_data()
    {
        QTest::addColumn<TDisciplina>("disciplina");
        QTest::addColumn<Metoda>("metoda");
        QTest::addColumn<quint16>("varianta");
        QTest::addColumn<TVstupy>("vstupy");
        QTest::addColumn<Pole>("vysledek");
        QTest::addColumn<double>("ocekavano");
        const TVstupy obecne { .D = 10, .fz = 0.1, .Rmax = 0.25000000000000006 };
        QTest::newRow("turning Rmax from f 0.2, rε 0.8")
            << odSoustruzeni << Metoda(&M::VypocetVyskaRmax) << quint16(1) << TVstupy { .r = 0.8, .f = 0.2 }
            << Pole(&M::VyskaRmax) << 6.250000000000001;
        QTest::newRow("turning theoretical Ra")
            << odSoustruzeni << Metoda(&M::VypocetUchylkyRa) << quint16(1) << TVstupy { .r = 0.8, .f = 0.2 }
            << Pole(&M::UchylkaRa) << 1.6025641025641026;
        QTest::newRow("turning nose radius from f 0.2, Rmax 6.25")
            << odSoustruzeni << Metoda(&M::VypocetPolomer) << quint16(1) << TVstupy { .f = 0.2, .Rmax = 6.25 }
            << Pole(&M::Polomer) << 0.8000000000000002;
        QTest::newRow("turning feed from rε 0.8, Rmax 6.25")
            << odSoustruzeni << Metoda(&M::VypocetPosuvNaOtacku) << quint16(1)
            << TVstupy { .r = 0.8, .Rmax = 6.25 } << Pole(&M::PosuvNaOtacku) << 0.2;
        QTest::newRow("milling Rmax, general")
            << odFrezovani << Metoda(&M::VypocetVyskaRmax) << quint16(2) << TVstupy { .D = 10, .fz = 0.1 }
            << Pole(&M::VyskaRmax) << 0.25000000000000006;
        QTest::newRow("milling diameter back from that Rmax")
            << odFrezovani << Metoda(&M::VypocetPrumer) << quint16(1) << obecne << Pole(&M::Prumer) << 10.0;
        QTest::newRow("milling feed per tooth back from that Rmax")
            << odFrezovani << Metoda(&M::VypocetPosuvNaZub) << quint16(1) << obecne << Pole(&M::PosuvNaZub)
            << 0.1;
        QTest::newRow("climb milling Rmax")
            << odFrezovani << Metoda(&M::VypocetVyskaRmax) << quint16(3)
            << TVstupy { .D = 10, .fz = 0.1, .z = 4 } << Pole(&M::VyskaRmax) << RmaxSousledne;
        QTest::newRow("conventional milling Rmax")
            << odFrezovani << Metoda(&M::VypocetVyskaRmax) << quint16(4)
            << TVstupy { .D = 10, .fz = 0.1, .z = 4 } << Pole(&M::VyskaRmax) << RmaxNesousledne;
        QTest::newRow("climb milling teeth: not exactly 4")
            << odFrezovani << Metoda(&M::VypocetPocetZubu) << quint16(1)
            << TVstupy { .D = 10, .fz = 0.1, .Rmax = RmaxSousledne } << Pole(&M::PocetZubu)
            << 3.999999999999959;
        QTest::newRow("conventional milling teeth: not exactly 4")
            << odFrezovani << Metoda(&M::VypocetPocetZubu) << quint16(2)
            << TVstupy { .D = 10, .fz = 0.1, .Rmax = RmaxNesousledne } << Pole(&M::PocetZubu)
            << 4.000000000000014;
        QTest::newRow("climb milling diameter")
            << odFrezovani << Metoda(&M::VypocetPrumer) << quint16(2)
            << TVstupy { .fz = 0.1, .z = 4, .Rmax = RmaxSousledne } << Pole(&M::Prumer) << 10.000000000000002;
        QTest::newRow("conventional milling diameter")
            << odFrezovani << Metoda(&M::VypocetPrumer) << quint16(3)
            << TVstupy { .fz = 0.1, .z = 4, .Rmax = RmaxNesousledne } << Pole(&M::Prumer)
            << 10.000000000000002;
        QTest::newRow("ball-end cutter cusp")
            << odFrezovani << Metoda(&M::VypocetVyskaRmax) << quint16(5) << TVstupy { .D = 10, .a = 0.5 }
            << Pole(&M::VyskaRmax) << 6.2539111404555925;
        QTest::newRow("ball-end cutter side step")
            << odFrezovani << Metoda(&M::VypocetBocniPresazeni) << quint16(1)
            << TVstupy { .D = 10, .Rmax = 6.2539111404555925 } << Pole(&M::Presazeni) << 0.5000000000000129;
    }
    void vzorce()
    {
        QFETCH(TDisciplina, disciplina);
        QFETCH(Metoda, metoda);
        QFETCH(quint16, varianta);
        QFETCH(TVstupy, vstupy);
        QFETCH(Pole, vysledek);
        QFETCH(double, ocekavano);
        TJakostPovrchu m = vstupy.Model();
        QVERIFY((m.*metoda)(disciplina, varianta));
        PRESNE(m.*vysledek, ocekavano);
    }

    // Rz = 10^0.645 × Ra^0.97 and back: each conversion undoes the other exactly, and neither
    // touches the other field.
    void prevodRzRa()
    {
        TJakostPovrchu m;
        m.UchylkaRa = 7;
        QVERIFY(m.VypocetVyskaRzA(1));
        PRESNE(m.VyskaRz, 4.4157044735331255);
        PRESNE(m.UchylkaRa, 7.0);
        QVERIFY(m.VypocetUchylkaRa(m.VyskaRz));
        PRESNE(m.UchylkaRa, 1.0);
        QVERIFY(m.VypocetUchylkaRa(10));
        PRESNE(m.UchylkaRa, 2.3226265247660476);
        QVERIFY(m.VypocetVyskaRzA(m.UchylkaRa));
        PRESNE(m.VyskaRz, 10.0);
    }

    // Rz from five peaks and five valleys, unchecked.
    void vyskaZVystupku_data()
    {
        QTest::addColumn<QList<double>>("hodnoty");
        QTest::addColumn<double>("rz");
        QTest::newRow("peaks 10..14, valleys 1..5")
            << QList<double> { 10, 11, 12, 13, 14, 1, 2, 3, 4, 5 } << 9.0;
        QTest::newRow("all zero") << QList<double>(10, 0.0) << 0.0;
        QTest::newRow("valleys above the peaks")
            << QList<double> { 1, 2, 3, 4, 5, 10, 11, 12, 13, 14 } << -9.0;
    }
    void vyskaZVystupku()
    {
        QFETCH(QList<double>, hodnoty);
        QFETCH(double, rz);
        TJakostPovrchu m;
        QVERIFY(m.VypocetVyskaRzV(hodnoty[0], hodnoty[1], hodnoty[2], hodnoty[3], hodnoty[4], hodnoty[5],
            hodnoty[6], hodnoty[7], hodnoty[8], hodnoty[9]));
        PRESNE(m.VyskaRz, rz);
    }

    // No real solution: the model's box, the field keeps its value.
    void chyba_data()
    {
        QTest::addColumn<Metoda>("metoda");
        QTest::addColumn<TVstupy>("vstupy");
        QTest::addColumn<Pole>("pole");
        QTest::newRow("side step larger than the diameter")
            << Metoda(&M::VypocetVyskaRmax) << TVstupy { .D = 10, .a = 12, .Rmax = 3 } << Pole(&M::VyskaRmax);
        QTest::newRow("height larger than the diameter")
            << Metoda(&M::VypocetBocniPresazeni) << TVstupy { .D = 10, .a = 3, .Rmax = 12000 }
            << Pole(&M::Presazeni);
        QTest::newRow("Rmax 0") << Metoda(&M::VypocetPrumer) << TVstupy { .D = 3, .fz = 0.1 }
                                << Pole(&M::Prumer);
    }
    void chyba()
    {
        QFETCH(Metoda, metoda);
        QFETCH(TVstupy, vstupy);
        QFETCH(Pole, pole);
        TJakostPovrchu m = vstupy.Model();
        pripravek::Chyba(m, metoda, odFrezovani, pole == &M::VyskaRmax ? 5 : 1, pole);
    }

    // The logarithm of a non-positive value is no conversion.
    void prevodChyba()
    {
        TJakostPovrchu m;
        m.VyskaRz = 3;
        testsupport::modals().expectBox();
        QVERIFY(!m.VypocetVyskaRzA(0));
        PRESNE(m.VyskaRz, 3.0);
    }

    // Pairs the table does not list change nothing and show nothing.
    void neobslouzene_data()
    {
        pripravek::SloupceNeobslouzenych<M>();
        QTest::newRow("turning Rmax, variant 2")
            << odSoustruzeni << Metoda(&M::VypocetVyskaRmax) << quint16(2) << Pole(&M::VyskaRmax);
        QTest::newRow("milling Rmax, variant 1")
            << odFrezovani << Metoda(&M::VypocetVyskaRmax) << quint16(1) << Pole(&M::VyskaRmax);
        QTest::newRow("milling diameter, variant 4")
            << odFrezovani << Metoda(&M::VypocetPrumer) << quint16(4) << Pole(&M::Prumer);
        QTest::newRow("drilling Rmax")
            << odVrtani << Metoda(&M::VypocetVyskaRmax) << quint16(1) << Pole(&M::VyskaRmax);
        QTest::newRow("drilling nose radius")
            << odVrtani << Metoda(&M::VypocetPolomer) << quint16(1) << Pole(&M::Polomer);
        QTest::newRow("drilling Ra") << odVrtani << Metoda(&M::VypocetUchylkyRa) << quint16(1)
                                     << Pole(&M::UchylkaRa);
    }
    void neobslouzene() { pripravek::Neobslouzena(TVstupy { 0.8, 10, 0.5, 0.2, 0.1, 4, 5 }.Model()); }

    // Split numbers of the comparison list and indexes of the accuracy list.
    void bunky()
    {
        using JakostPovrchu::CisloPorovnani;
        using JakostPovrchu::HodnotaRady;
        QCOMPARE(CisloPorovnani(QStringLiteral("0"), QStringLiteral("025"), false), QStringLiteral("0,025"));
        QCOMPARE(CisloPorovnani(QStringLiteral("0"), QStringLiteral("0"), false), QStringLiteral("0"));
        QCOMPARE(CisloPorovnani(QStringLiteral("-"), QStringLiteral("5"), true), QStringLiteral("-"));
        QCOMPARE(CisloPorovnani(QStringLiteral("-"), QStringLiteral("5"), false), QStringLiteral("-,5"));
        QCOMPARE(CisloPorovnani(QStringLiteral("12"), QString(), false), QStringLiteral("12,"));
        QCOMPARE(HodnotaRady(QStringLiteral("25")), QStringLiteral("2,5"));
        QCOMPARE(HodnotaRady(QStringLiteral("29")), QStringLiteral("6,3"));
        QCOMPARE(HodnotaRady(QStringLiteral("0")), QStringLiteral("0,008"));
        QCOMPARE(HodnotaRady(QStringLiteral("21")), QStringLiteral("1"));
        QCOMPARE(HodnotaRady(QStringLiteral("47")), QStringLiteral("400"));
        for (const char *spatne : { "48", "-1", "x", "", "2.5", "99999999999" })
            QCOMPARE(HodnotaRady(QLatin1String(spatne)), QStringLiteral("?"));
        convar::FormatCisel = QLocale(QLocale::English, QLocale::UnitedStates);
        QCOMPARE(HodnotaRady(QStringLiteral("9")), QStringLiteral("0.063"));
        QCOMPARE(CisloPorovnani(QStringLiteral("12"), QStringLiteral("5"), false), QStringLiteral("12.5"));
    }

    // The delivered lists: twelve grades of comparison, thirteen size ranges with a value in
    // every cell, ten marking symbols in their two groups.
    void dodaneSeznamy()
    {
        convar::SlozkaDat = QDir::tempPath() + QStringLiteral("/nic-tu-neni");
        TJakostPovrchu m;
        QString hlaseni;
        const TSeznam porovnani = m.NactiSeznamPorovnani(hlaseni);
        QCOMPARE(porovnani.Stav, Status::Loaded);
        QCOMPARE(porovnani.Polozky.size(), 12);
        QCOMPARE(porovnani.Polozky.at(0).Bunky,
            QStringList({ "0,025", "0,1", "0,1", "0,1", "0,028", "1", "1", "12" }));
        QCOMPARE(porovnani.Polozky.at(11).Bunky.at(0), QStringLiteral("50"));
        const TSeznam presnosti = m.NactiSeznamPresnosti(hlaseni);
        QCOMPARE(presnosti.Stav, Status::Loaded);
        QCOMPARE(presnosti.Polozky.size(), 13);
        QCOMPARE(presnosti.Polozky.at(4).Titulek, QStringLiteral("18 - 30"));
        for (const TPolozkaSeznamu &r : presnosti.Polozky) {
            QCOMPARE(r.Bunky.size(), 8);
            QVERIFY2(!r.Bunky.contains(QStringLiteral("?")), qPrintable(r.Titulek));
        }
        const TSeznam znaceni = m.NactiSeznamZnaceni(hlaseni);
        QCOMPARE(znaceni.Stav, Status::Loaded);
        QCOMPARE(znaceni.Polozky.size(), 10);
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(znaceni.Polozky.at(i).Obrazek, i);
            QCOMPARE(znaceni.Polozky.at(i).Skupina, i < 3 ? 0 : 1);
        }
        QVERIFY(hlaseni.isEmpty());
    }

    // Every row is read, in the order of its number: a gap in the numbers loses nothing and adds
    // no empty row; missing elements read empty; an index that is no number shows "?" and the
    // rest of the row is still read.
    void nacitaniPodleJmen()
    {
        QTemporaryDir slozka;
        convar::SlozkaDat = slozka.path();
        Zapsat(slozka.filePath(QStringLiteral("povrch_presnosti.xml")),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Polozky>"
            "<P0><Rozmer>1 - 3</Rozmer><IT5>0</IT5><IT6>x</IT6><IT7>25</IT7><IT8>48</IT8><IT10>47</IT10></P0>"
            "<P3><Rozmer>6 - 10</Rozmer></P3><P1><Rozmer>3 - 6</Rozmer></P1></Polozky>");
        Zapsat(slozka.filePath(QStringLiteral("povrch_porovnani.xml")),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Polozky><P0><DIN3141>N</DIN3141>"
            "<Rac>3</Rac><Ryc>-</Ryc><Ryd>5</Ryd><Rzc>-</Rzc><Rzd>5</Rzd><Rc>-</Rc></P0></Polozky>");
        TJakostPovrchu m;
        QString hlaseni;
        const TSeznam presnosti = m.NactiSeznamPresnosti(hlaseni);
        QCOMPARE(presnosti.Stav, Status::Loaded);
        QCOMPARE(presnosti.Polozky.size(), 3);
        QCOMPARE(
            presnosti.Polozky.at(0).Bunky, QStringList({ "0,008", "?", "2,5", "?", "?", "400", "?", "?" }));
        QCOMPARE(presnosti.Polozky.at(1).Titulek, QStringLiteral("3 - 6"));
        QCOMPARE(presnosti.Polozky.at(2).Titulek, QStringLiteral("6 - 10"));
        QCOMPARE(presnosti.Polozky.at(2).Bunky, QStringList(8, QStringLiteral("?")));
        const TSeznam porovnani = m.NactiSeznamPorovnani(hlaseni);
        QCOMPARE(porovnani.Stav, Status::Loaded);
        QCOMPARE(porovnani.Polozky.at(0).Titulek, QStringLiteral("N"));
        QCOMPARE(porovnani.Polozky.at(0).Bunky, QStringList({ "3,", "-,5", "-", ",", ",", ",", ",", "-" }));
        QVERIFY(hlaseni.isEmpty());
    }

    // Missing files leave a message naming the file and no rows to show; a file that is not XML
    // its own message and an empty list. The marking list is looked for beside the program only.
    void chybejiciSoubory()
    {
        QTemporaryDir slozka;
        convar::SlozkaDat = slozka.path();
        const QString puvodni = QDir::currentPath();
        QVERIFY(QDir::setCurrent(slozka.path()));
        Zapsat(slozka.filePath(QStringLiteral("jakost_znaceni.xml")),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Polozky><P0><Znacka>a</Znacka></P0></Polozky>");
        Zapsat(slozka.filePath(QStringLiteral("povrch_porovnani.xml")), "<neni xml");
        TJakostPovrchu m;
        QString hlaseni = QStringLiteral("dřívější");
        const TSeznam presnosti = m.NactiSeznamPresnosti(hlaseni);
        const QString poPresnostech = hlaseni;
        const TSeznam znaceni = m.NactiSeznamZnaceni(hlaseni);
        const QString poZnaceni = hlaseni;
        const TSeznam porovnani = m.NactiSeznamPorovnani(hlaseni);
        QVERIFY(QDir::setCurrent(puvodni));
        QCOMPARE(presnosti.Stav, Status::Missing);
        QVERIFY(poPresnostech.endsWith(QStringLiteral(" povrch_presnosti.xml")));
        QCOMPARE(znaceni.Stav, Status::Missing);
        QVERIFY(poZnaceni.endsWith(QStringLiteral(" lng/jakost_znaceni.xml")));
        QCOMPARE(porovnani.Stav, Status::Unreadable);
        QVERIFY(porovnani.Polozky.isEmpty());
        QVERIFY(hlaseni.endsWith(slozka.filePath(QStringLiteral("povrch_porovnani.xml"))));
    }

    // Marking rows: "G" and "N" exactly name the groups, anything else none.
    void skupinyZnaceni()
    {
        QTemporaryDir slozka;
        const QString puvodni = QDir::currentPath();
        Zapsat(slozka.filePath(QStringLiteral("lng/jakost_znaceni.xml")),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Polozky><P0><Typ>N</Typ></P0><P1><Typ>g</Typ></P1>"
            "<P2><Znacka>z</Znacka><Typ>G</Typ></P2></Polozky>");
        QVERIFY(QDir::setCurrent(slozka.path()));
        QString hlaseni;
        const TSeznam znaceni = TJakostPovrchu().NactiSeznamZnaceni(hlaseni);
        QVERIFY(QDir::setCurrent(puvodni));
        QCOMPARE(znaceni.Stav, Status::Loaded);
        QCOMPARE(znaceni.Polozky,
            QList<TPolozkaSeznamu>(
                { { QString(), {}, 1, 0 }, { QString(), {}, -1, 1 }, { QStringLiteral("z"), {}, 0, 2 } }));
    }
};

PELVANT_TEST(tst_JakostPovrchu)
#include "tst_JakostPovrchu.moc"
