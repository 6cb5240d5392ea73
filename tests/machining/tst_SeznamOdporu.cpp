#include "frame/convar.h"
#include "machining/SeznamOdporu.h"
#include "platform/NumberText.h"
#include "platform/XmlDocument.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

TRadekOdporu Radek(const char *Material, const char *Odpor)
{
    return { QString::fromUtf8(Material), QString::fromUtf8(Odpor) };
}

} // namespace

// The resistance list file: rows kept as they are, where it is read from and written to, and what
// a missing, damaged or unwritable file does.
class tst_SeznamOdporu : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir FSlozka;

    QString Uzivatel() const { return convar::SlozkaDat + QStringLiteral("/odpory.xml"); }

private Q_SLOTS:
    void initTestCase() { pripravek::Start(); }

    void init()
    {
        QVERIFY(FSlozka.isValid());
        convar::SlozkaDat = FSlozka.path() + QStringLiteral("/Pelvantor 8");
        QDir(convar::SlozkaDat).removeRecursively();
        QDir(FSlozka.path() + QStringLiteral("/lng")).removeRecursively();
        QDir::setCurrent(FSlozka.path());
    }
    void cleanup()
    {
        QDir::setCurrent(testsupport::sourceDataDir());
        testsupport::modals().verifyAllUsed();
    }

    // A row is written back whole with the text it was taken in with (an earlier version's
    // grouping and decimal comma included), in windows-1250, and reads back as the same text.
    void ulozeniAZpetneNacteni()
    {
        TSeznamOdporu seznam;
        const QList<TRadekOdporu> radky = { Radek("Ocel 11 373 (S235JR)", "2\u00a0000,5"),
            Radek("Šedá litina", "1 100"), Radek("", ""), Radek("Text <&>", "asi 2000") };
        for (const TRadekOdporu &r : radky)
            seznam.Pridat(r);
        QVERIFY(!seznam.Ulozeno());
        seznam.Ulozit();
        QVERIFY(!seznam.Ulozeno());
        const QByteArray bajty = testsupport::readFile(Uzivatel());
        QVERIFY(bajty.startsWith("<?xml version=\"1.0\" encoding=\"windows-1250\"?>"));
        QVERIFY(bajty.contains("<Odpor>2\xa0"
                               "000,5</Odpor>"));
        QVERIFY(bajty.contains("\x8a"
                               "ed\xe1 litina"));
        platform::XmlDocument dokument;
        QVERIFY(dokument.load(Uzivatel()));
        QCOMPARE(dokument.root().tagName(), QStringLiteral("Polozky"));
        QCOMPARE(
            dokument.text({ QStringLiteral("P3"), QStringLiteral("Material") }), QStringLiteral("Text <&>"));

        TSeznamOdporu zpet;
        QString hlaseni;
        zpet.NactiSeznam(hlaseni);
        QVERIFY(hlaseni.isEmpty());
        QCOMPARE(zpet.Radky(), radky);
        QVERIFY(zpet.Ulozeno());
    }

    // An empty list is an empty root and reads back empty.
    void prazdnySeznam()
    {
        TSeznamOdporu seznam;
        seznam.OznacitZmenu();
        UlozitZmeny(seznam);
        QVERIFY(seznam.Ulozeno());
        platform::XmlDocument dokument;
        QVERIFY(dokument.load(Uzivatel()));
        QCOMPARE(dokument.root().tagName(), QStringLiteral("Polozky"));
        QVERIFY(!dokument.root().hasChildNodes());
        TSeznamOdporu zpet;
        zpet.Pridat(Radek("zmizí", "1"));
        zpet.setUlozeno(true);
        QString hlaseni;
        zpet.NactiSeznam(hlaseni);
        QVERIFY(hlaseni.isEmpty());
        QVERIFY(zpet.Radky().isEmpty());
    }

    // Rows P0, P2, P3: every row is read, in the numbers' order, and a save keeps them all
    // (numbered anew), so a gap never costs the user a row.
    void radkySMezerou()
    {
        testsupport::writeFile(Uzivatel(),
            "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\n<Polozky>"
            "<P3><Material>tri</Material><Odpor>3</Odpor></P3>"
            "<P0><Material>nula</Material><Odpor>0</Odpor></P0>"
            "<P2><Material>dva</Material></P2></Polozky>");
        TSeznamOdporu seznam;
        QString hlaseni;
        seznam.NactiSeznam(hlaseni);
        QVERIFY(hlaseni.isEmpty());
        const QList<TRadekOdporu> radky = { Radek("nula", "0"), Radek("dva", ""), Radek("tri", "3") };
        QCOMPARE(seznam.Radky(), radky);
        seznam.OznacitZmenu();
        UlozitZmeny(seznam);
        TSeznamOdporu zpet;
        zpet.NactiSeznam(hlaseni);
        QCOMPARE(zpet.Radky(), radky);
    }

    // The user's copy wins over lng/ even when empty; the saver never writes lng/; with
    // neither file the message names lng/odpory.xml and the rows stay.
    void poradiSlozek()
    {
        const QString vychozi = FSlozka.path() + QStringLiteral("/lng/odpory.xml");
        const QByteArray obsahVychoziho = "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\n<Polozky>"
                                          "<P0><Material>C45</Material><Odpor>2150</Odpor></P0></Polozky>";
        testsupport::writeFile(vychozi, obsahVychoziho);
        TSeznamOdporu seznam;
        QString hlaseni;
        seznam.NactiSeznam(hlaseni);
        QCOMPARE(seznam.Radky(), QList<TRadekOdporu>({ Radek("C45", "2150") }));

        seznam.Smazat(0);
        UlozitZmeny(seznam);
        seznam.NactiSeznam(hlaseni);
        QVERIFY(seznam.Radky().isEmpty());
        QVERIFY(hlaseni.isEmpty());
        QCOMPARE(testsupport::readFile(vychozi), obsahVychoziho);

        QFile::remove(vychozi);
        QFile::remove(Uzivatel());
        seznam.Pridat(Radek("zůstane", "1"));
        seznam.setUlozeno(true);
        seznam.NactiSeznam(hlaseni);
        QCOMPARE(hlaseni, pripravek::Obecne("rsNENISOUBOR") + QStringLiteral(" lng/odpory.xml"));
        QCOMPARE(seznam.Radky().size(), 1);
    }

    // The list shipped in lng/: 20 to 30 described rows whose resistances read as the same
    // whole number in a decimal-comma and a decimal-point locale.
    void dodanySeznam()
    {
        QDir::setCurrent(testsupport::sourceDataDir());
        TSeznamOdporu seznam;
        QString hlaseni;
        seznam.NactiSeznam(hlaseni);
        QVERIFY2(hlaseni.isEmpty(), qPrintable(hlaseni));
        QVERIFY(seznam.Radky().size() >= 20 && seznam.Radky().size() <= 30);
        for (const TRadekOdporu &r : seznam.Radky()) {
            const auto cs = platform::readDisplayedNumber(r.Odpor, QLocale(QLocale::Czech, QLocale::Czechia));
            const auto en
                = platform::readDisplayedNumber(r.Odpor, QLocale(QLocale::English, QLocale::UnitedStates));
            QVERIFY2(!r.Material.isEmpty() && cs && en && cs->value == en->value && cs->value >= 500
                    && cs->value <= 10000 && cs->decimals == 0 && !cs->grouped,
                qPrintable(r.Material + QLatin1Char('|') + r.Odpor));
        }
    }

    // Unsaved changes are newer than the file and are not read over.
    void neulozeneZmenyZustanou()
    {
        testsupport::writeFile(Uzivatel(), "<?xml version=\"1.0\"?><Polozky/>");
        TSeznamOdporu seznam;
        seznam.Pridat(Radek("nová", "1"));
        QString hlaseni;
        seznam.NactiSeznam(hlaseni);
        QCOMPARE(seznam.Radky().size(), 1);
        QVERIFY(!seznam.Ulozeno());
    }

    // A user's copy that is no XML: the list empties and the message stays pending.
    void poskozenySoubor()
    {
        testsupport::writeFile(Uzivatel(), "<Polozky><P0><Material>moje");
        TSeznamOdporu seznam;
        seznam.Pridat(Radek("stará", "1"));
        seznam.setUlozeno(true);
        QString hlaseni;
        seznam.NactiSeznam(hlaseni);
        QCOMPARE(hlaseni, pripravek::Obecne("rsCHYBNYSOUBOR") + QLatin1Char(' ') + Uzivatel());
        QVERIFY(seznam.Radky().isEmpty());
    }

    // A save that fails names odpory.xml and the reason, and leaves the list unsaved.
    void neuspesneUlozeni()
    {
        testsupport::writeFile(FSlozka.path() + QStringLiteral("/soubor"), "x");
        convar::SlozkaDat = FSlozka.path() + QStringLiteral("/soubor/Pelvantor 8");
        TSeznamOdporu seznam;
        seznam.Pridat(Radek("a", "1"));
        testsupport::modals().expectBox();
        UlozitZmeny(seznam);
        const auto boxy = testsupport::modals().takeBoxes();
        QCOMPARE(boxy.size(), 1);
        QVERIFY2(boxy[0].text.startsWith(
                     pripravek::Obecne("rsNELZEULOZITSOUBOR") + QStringLiteral(": odpory.xml.\r(")),
            qPrintable(boxy[0].text));
        QVERIFY(boxy[0].text.endsWith(QStringLiteral(".)")));
        QCOMPARE(boxy[0].title, convar::rsCHYBA);
        QVERIFY(!seznam.Ulozeno());
    }
};

PELVANT_TEST(tst_SeznamOdporu)
#include "tst_SeznamOdporu.moc"
