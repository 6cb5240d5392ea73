#include "frame/convar.h"
#include "machining/DeleneCislo.h"
#include "machining/SeznamRychlosti.h"
#include "platform/XmlDocument.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/FullDisk.h"
#include "tests/support/RandomText.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

const QLocale Carka(QLocale::Czech, QLocale::Czechia);
const QLocale Tecka(QLocale::English, QLocale::UnitedStates);

TRadekRychlosti Radek(const char *Popis, const char *Rychlost, const char *Posuv)
{
    return { QString::fromUtf8(Popis), QString::fromUtf8(Rychlost), QString::fromUtf8(Posuv) };
}

} // namespace

class tst_SeznamRychlosti : public QObject
{
    Q_OBJECT

private:
    // Each case starts in a data folder of its own, as a fresh start of the program would: what
    // the program knows of a list file it read or wrote is not carried from one case to the next.
    std::unique_ptr<QTemporaryDir> FSlozka;

    QString Cesta(const char *Soubor) const
    {
        return convar::SlozkaDat + QLatin1Char('/') + QLatin1String(Soubor);
    }

private Q_SLOTS:
    void initTestCase() { pripravek::Start(); }

    void init()
    {
        FSlozka = std::make_unique<QTemporaryDir>();
        QVERIFY(FSlozka->isValid());
        convar::SlozkaDat = FSlozka->path() + QStringLiteral("/Pelvantor 8");
        convar::FormatCisel = Carka;
    }
    void cleanup() { testsupport::modals().verifyAllUsed(); }

    // Saved under a decimal comma, the numbers are split at the comma into two elements; read
    // under a decimal point they join with the point and keep their value.
    void ulozeniAZpetneNacteni()
    {
        TSeznamRychlosti seznam(QStringLiteral("rychlostis.xml"));
        seznam.Pridat(Radek("Šedá litina, SK", "25,000", "0,200"));
        QVERIFY(!seznam.Ulozeno());
        seznam.Ulozit();
        const QByteArray bajty = testsupport::readFile(Cesta("rychlostis.xml"));
        QVERIFY(bajty.startsWith("<?xml version=\"1.0\" encoding=\"windows-1250\"?>"));
        QVERIFY(bajty.contains("\x8a"
                               "ed\xe1 litina")); // "Šedá" in windows-1250
        platform::XmlDocument dokument;
        QVERIFY(dokument.load(Cesta("rychlostis.xml")));
        QCOMPARE(dokument.root().tagName(), QStringLiteral("Polozky"));
        QStringList casti;
        for (const char *prvek : { "RychlostC", "RychlostD", "PosuvC", "PosuvD" })
            casti << dokument.text({ QStringLiteral("P0"), QLatin1String(prvek) });
        QCOMPARE(casti, QStringList({ "25", "000", "0", "200" }));

        convar::FormatCisel = Tecka;
        TSeznamRychlosti jinde(QStringLiteral("rychlostis.xml"));
        QString hlaseni;
        jinde.NactiSeznam(hlaseni);
        QVERIFY(hlaseni.isEmpty());
        QCOMPARE(jinde.Radky(), QList<TRadekRychlosti>({ Radek("Šedá litina, SK", "25.000", "0.200") }));
        QVERIFY(jinde.Ulozeno());
    }

    // What a row shows, number or not, is what it shows after a save and a load: never a
    // separator added, lost or moved.
    void textyRadku_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cela");
        QTest::addColumn<QString>("desetinna");
        QTest::newRow("decimal number")
            << QStringLiteral("25,000") << QStringLiteral("25") << QStringLiteral("000");
        QTest::newRow("whole number") << QStringLiteral("25") << QStringLiteral("25") << QString();
        QTest::newRow("negative") << QStringLiteral("-0,5") << QStringLiteral("-0") << QStringLiteral("5");
        QTest::newRow("separator last") << QStringLiteral("25,") << QStringLiteral("25,") << QString();
        QTest::newRow("separator alone") << QStringLiteral(",") << QStringLiteral(",") << QString();
        QTest::newRow("separator first") << QStringLiteral(",5") << QString() << QStringLiteral("5");
        QTest::newRow("two separators")
            << QStringLiteral("1,2,3") << QStringLiteral("1") << QStringLiteral("2,3");
        QTest::newRow("empty") << QString() << QString() << QString();
        QTest::newRow("NaN") << QStringLiteral("NaN") << QStringLiteral("NaN") << QString();
        QTest::newRow("INF") << QStringLiteral("INF") << QStringLiteral("INF") << QString();
        QTest::newRow("words") << QStringLiteral("asi 20, spíš 30") << QStringLiteral("asi 20")
                               << QStringLiteral(" spíš 30");
    }
    void textyRadku()
    {
        QFETCH(QString, text);
        QFETCH(QString, cela);
        QFETCH(QString, desetinna);
        const auto [c, d] = DeleneCislo::Rozdelit(text, QLatin1Char(','));
        QCOMPARE(c, cela);
        QCOMPARE(d, desetinna);
        QCOMPARE(DeleneCislo::Spojit(c, d, QLatin1Char(',')), text);

        TSeznamRychlosti seznam(QStringLiteral("rychlostif.xml"));
        seznam.Pridat({ QStringLiteral("řádek"), text, text });
        seznam.Ulozit();
        TSeznamRychlosti zpet(QStringLiteral("rychlostif.xml"));
        QString hlaseni;
        zpet.NactiSeznam(hlaseni);
        QCOMPARE(zpet.Radky(), seznam.Radky());
    }

    // Every row element is read, in the order of its number, whatever the gaps (P0, P1, P7, P8);
    // other elements are no rows. A save after an edit keeps them all, numbered anew.
    void radkySMezerami()
    {
        testsupport::writeFile(Cesta("rychlostiv.xml"),
            "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\n<Polozky>\n"
            "<P8><Popis>osmy</Popis><RychlostC>80</RychlostC><RychlostD>5</RychlostD>"
            "<PosuvC>0</PosuvC><PosuvD>8</PosuvD></P8>\n"
            "<P1><Popis>prvni</Popis><RychlostC>10</RychlostC><RychlostD>0</RychlostD>"
            "<PosuvC>0</PosuvC><PosuvD>1</PosuvD></P1>\n<X/>\n"
            "<P7><Popis>sedmy</Popis><RychlostC>70</RychlostC></P7>\n"
            "<P0><Popis>nulty</Popis><RychlostC>1</RychlostC><RychlostD>25</RychlostD>"
            "<PosuvC>0</PosuvC><PosuvD>05</PosuvD></P0>\n</Polozky>\n");
        TSeznamRychlosti seznam(QStringLiteral("rychlostiv.xml"));
        QString hlaseni;
        seznam.NactiSeznam(hlaseni);
        QVERIFY(hlaseni.isEmpty());
        const QList<TRadekRychlosti> radky = { Radek("nulty", "1,25", "0,05"), Radek("prvni", "10,0", "0,1"),
            Radek("sedmy", "70", ""), Radek("osmy", "80,5", "0,8") };
        QCOMPARE(seznam.Radky(), radky);

        // The element that is no row is not written back: the file is kept whole first.
        const QByteArray puvodni = testsupport::readFile(Cesta("rychlostiv.xml"));
        seznam.Pridat(Radek("novy", "5,0", "0,1"));
        testsupport::modals().expectBox();
        UlozitZmeny(seznam);
        QCOMPARE(testsupport::modals().takeBoxes().size(), 1);
        QCOMPARE(testsupport::readFile(Cesta("rychlostiv.xml.original")), puvodni);
        platform::XmlDocument dokument;
        QVERIFY(dokument.load(Cesta("rychlostiv.xml")));
        QStringList popisy;
        for (int i = 0; i < 5; ++i)
            popisy << dokument.text({ QStringLiteral("P%1").arg(i), QStringLiteral("Popis") });
        QCOMPARE(popisy, QStringList({ "nulty", "prvni", "sedmy", "osmy", "novy" }));
        TSeznamRychlosti zpet(QStringLiteral("rychlostiv.xml"));
        zpet.NactiSeznam(hlaseni);
        QCOMPARE(zpet.Radky(), seznam.Radky());
    }

    // The user's file wins over the default in "lng/"; without either the message names the
    // "lng/" path and the rows stay.
    void poradiSlozek()
    {
        TSeznamRychlosti vychozi(QStringLiteral("rychlostis.xml"));
        QString hlaseni;
        vychozi.NactiSeznam(hlaseni);
        QVERIFY(hlaseni.isEmpty());
        QVERIFY(vychozi.Radky().size() >= 5);

        TSeznamRychlosti uzivatel(QStringLiteral("rychlostis.xml"));
        uzivatel.Pridat(Radek("vlastni", "1,0", "1,0"));
        uzivatel.Ulozit();
        vychozi.NactiSeznam(hlaseni);
        QCOMPARE(vychozi.Radky().size(), 1);

        TSeznamRychlosti chybi(QStringLiteral("neexistuje.xml"));
        chybi.Pridat(Radek("zustane", "1,0", "1,0"));
        chybi.setUlozeno(true);
        chybi.NactiSeznam(hlaseni);
        QCOMPARE(hlaseni, pripravek::Obecne("rsNENISOUBOR") + QStringLiteral(" lng/neexistuje.xml"));
        QCOMPARE(chybi.Radky().size(), 1);
    }

    // Changes not yet written are newer than the file and are not read over.
    void neulozeneZmenyZustanou()
    {
        TSeznamRychlosti seznam(QStringLiteral("rychlostis.xml"));
        seznam.Pridat(Radek("nova", "1,0", "1,0"));
        QString hlaseni;
        seznam.NactiSeznam(hlaseni);
        QCOMPARE(seznam.Radky().size(), 1);
        QVERIFY(!seznam.Ulozeno());
    }

    // A user's file the list cannot read: the list is empty and says why; the first save after
    // an edit keeps the file byte for byte as ".unreadable" and says where; a second, different
    // damaged file is kept beside it as ".unreadable.2", and that copy is named in turn.
    void poskozenySoubor_data()
    {
        QTest::addColumn<QByteArray>("obsah");
        // The reason the message gives; none for a file that is not a well-formed list.
        QTest::addColumn<QString>("duvod");
        QTest::newRow("truncated") << QByteArray("<?xml version=\"1.0\" encoding=\"windows-1250\"?>\n"
                                                 "<Polozky><P0><Popis>moje</Popis>")
                                   << QString();
        QTest::newRow("empty") << QByteArray() << QString();
        QTest::newRow("binary") << QByteArray("\x00\x9c\xff\x01PK\x03\x04", 8) << QString();
        QTest::newRow("unknown encoding")
            << QByteArray("<?xml version=\"1.0\" encoding=\"cp-1250\"?><Polozky/>")
            << QStringLiteral("Je zapsán v kódování cp-1250, které program nečte.");
        QTest::newRow("control character") << QByteArray(
            "<?xml version=\"1.0\" encoding=\"windows-1250\"?><Polozky><P0><Popis>a\x01</Popis>"
            "</P0></Polozky>") << QString();
        constexpr int deep = 200000;
        QTest::newRow("nested 200000 deep in a field") << "<Polozky><P0><Popis>"
                + QByteArray("<a>").repeated(deep) + QByteArray("</a>").repeated(deep)
                + "</Popis></P0></Polozky>" << QString();
    }
    void poskozenySoubor()
    {
        QFETCH(QByteArray, obsah);
        QFETCH(QString, duvod);
        const QString cesta = Cesta("rychlostis.xml");
        testsupport::writeFile(cesta, obsah);
        TSeznamRychlosti seznam(QStringLiteral("rychlostis.xml"));
        seznam.Pridat(Radek("stara", "1,0", "1,0"));
        seznam.setUlozeno(true);
        QString hlaseni;
        seznam.NactiSeznam(hlaseni);
        QCOMPARE(hlaseni,
            duvod.isEmpty() ? pripravek::Obecne("rsCHYBNYSOUBOR") + QLatin1Char(' ') + cesta
                            : QStringLiteral("Soubor nelze načíst: %1.\r(%2)").arg(cesta, duvod));
        QVERIFY(seznam.Radky().isEmpty());
        QVERIFY(seznam.Ulozeno());
        QCOMPARE(testsupport::readFile(cesta), obsah);

        seznam.Pridat(Radek("nova", "2,0", "0,2"));
        testsupport::modals().expectBox();
        UlozitZmeny(seznam);
        const auto boxy = testsupport::modals().takeBoxes();
        QCOMPARE(boxy.size(), 1);
        QCOMPARE(boxy[0].text,
            pripravek::Obecne("rsKOPIENECITELNEHO") + QLatin1Char(' ') + cesta
                + QStringLiteral(".unreadable"));
        QCOMPARE(boxy[0].title, convar::rsINFORMACE);
        QVERIFY(seznam.Ulozeno());
        QCOMPARE(testsupport::readFile(cesta + QStringLiteral(".unreadable")), obsah);
        TSeznamRychlosti zpet(QStringLiteral("rychlostis.xml"));
        zpet.NactiSeznam(hlaseni);
        QCOMPARE(zpet.Radky(), QList<TRadekRychlosti>({ Radek("nova", "2,0", "0,2") }));

        testsupport::writeFile(cesta, "<Polozky>");
        zpet.NactiSeznam(hlaseni);
        zpet.Pridat(Radek("dalsi", "3,0", "0,3"));
        testsupport::modals().expectBox();
        UlozitZmeny(zpet);
        QCOMPARE(testsupport::modals().takeBoxes().value(0).text,
            pripravek::Obecne("rsKOPIENECITELNEHO") + QLatin1Char(' ') + cesta
                + QStringLiteral(".unreadable.2"));
        QVERIFY(zpet.Ulozeno());
        QCOMPARE(testsupport::readFile(cesta + QStringLiteral(".unreadable")), obsah);
        QCOMPARE(testsupport::readFile(cesta + QStringLiteral(".unreadable.2")), QByteArray("<Polozky>"));
    }

    // With no copy possible (a full disk), the damaged file is not written over: the save fails
    // with its box, which says why in Czech, and the list stays unsaved.
    void poskozenySouborBezKopie()
    {
        const QString cesta = Cesta("rychlostis.xml");
        testsupport::writeFile(cesta, "<Polozky>");
        TSeznamRychlosti seznam(QStringLiteral("rychlostis.xml"));
        seznam.Pridat(Radek("nova", "2,0", "0,2"));
        testsupport::modals().expectBox();
        {
            testsupport::FullDisk plny(4);
            UlozitZmeny(seznam);
        }
        const auto boxy = testsupport::modals().takeBoxes();
        QCOMPARE(boxy.size(), 1);
        QCOMPARE(boxy[0].text,
            pripravek::Obecne("rsNELZEULOZITSOUBOR")
                + QStringLiteral(": rychlostis.xml.\r(kopii souboru nelze uložit jako %1.unreadable: "
                                 "na disku není pro soubor dost místa.)")
                      .arg(cesta));
        QVERIFY(!seznam.Ulozeno());
        QCOMPARE(testsupport::readFile(cesta), QByteArray("<Polozky>"));
        QVERIFY(!QFile::exists(cesta + QStringLiteral(".unreadable")));
    }

    // Random text in every written element (any Unicode, surrogate pairs and unpaired ones,
    // controls, white space alone, markup, separators) reads back as written, less what no XML
    // file can hold: the C0 controls other than tab, line feed and carriage return, U+FFFE,
    // U+FFFF and unpaired surrogates.
    void nahodnyText()
    {
        QRandomGenerator nahoda(2024);
        TSeznamRychlosti seznam(QStringLiteral("rychlostis.xml"));
        QList<TRadekRychlosti> ocekavane;
        for (int i = 0; i < 400; ++i) {
            TRadekRychlosti radek, zustane;
            radek.Popis = testsupport::randomText(nahoda, 16, zustane.Popis);
            radek.Rychlost = testsupport::randomText(nahoda, 8, zustane.Rychlost);
            radek.Posuv = testsupport::randomText(nahoda, 8, zustane.Posuv);
            seznam.Pridat(radek);
            ocekavane << zustane;
        }
        seznam.Ulozit();
        TSeznamRychlosti zpet(QStringLiteral("rychlostis.xml"));
        QString hlaseni;
        zpet.NactiSeznam(hlaseni);
        QVERIFY2(hlaseni.isEmpty(), qPrintable(hlaseni));
        QCOMPARE(zpet.Radky().size(), ocekavane.size());
        for (int i = 0; i < ocekavane.size(); ++i)
            QVERIFY2(zpet.Radky()[i] == ocekavane[i], qPrintable(QStringLiteral("row %1").arg(i)));
    }

    // The temporary files a killed save left beside the list go with its next successful save;
    // a user's own copy and another list's leftovers stay.
    void zbytkyUlozeni()
    {
        const QStringList soubory
            = { "rychlostis.xml.qWeRtY", "rychlostis.xml.zaloha", "rychlostif.xml.qWeRtY" };
        for (const QString &soubor : soubory)
            testsupport::writeFile(
                convar::SlozkaDat + QLatin1Char('/') + soubor, "<?xml version=\"1.0\"?>\n<Polozky><P0>");
        TSeznamRychlosti seznam(QStringLiteral("rychlostis.xml"));
        seznam.Pridat(Radek("a", "1,0", "1,0"));
        UlozitZmeny(seznam);
        QVERIFY(seznam.Ulozeno());
        QCOMPARE(QDir(convar::SlozkaDat).entryList(QDir::Files, QDir::Name),
            QStringList({ "rychlostif.xml.qWeRtY", "rychlostis.xml", "rychlostis.xml.zaloha" }));
    }

    // A list that cannot be written shows the box with the file name and stays unsaved.
    void neuspesneUlozeni()
    {
        testsupport::writeFile(FSlozka->path() + QStringLiteral("/soubor"), "x");
        convar::SlozkaDat = FSlozka->path() + QStringLiteral("/soubor/Pelvantor 8");
        TSeznamRychlosti seznam(QStringLiteral("rychlostis.xml"));
        seznam.Pridat(Radek("a", "1,0", "1,0"));
        testsupport::modals().expectBox();
        UlozitZmeny(seznam);
        const auto boxy = testsupport::modals().takeBoxes();
        QCOMPARE(boxy.size(), 1);
        QVERIFY(boxy[0].text.startsWith(
            pripravek::Obecne("rsNELZEULOZITSOUBOR") + QStringLiteral(": rychlostis.xml.\r(")));
        QVERIFY(boxy[0].text.endsWith(QStringLiteral(".)")));
        QCOMPARE(boxy[0].title, convar::rsCHYBA);
        QVERIFY(!seznam.Ulozeno());
    }
};

PELVANT_TEST(tst_SeznamRychlosti)
#include "tst_SeznamRychlosti.moc"
