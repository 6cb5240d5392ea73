/*
 * Checks how the thread families turn the template lng/zavity.xml into rows of a result list. A
 * test picks the template by setting the current directory, lets Nacti call the model of one
 * family, and reads what arrived in Seznam, a list that records rows and update calls. The
 * delivered template is checked for order and groups, small fixtures for odd entries, and
 * temporary folders for a missing or rewritten file. The current directory and the language
 * document held by JazykXML outlive a test, so every change to them has to be undone.
 */
#include "frame/JazykXML.h"
#include "platform/Exception.h"
#include "platform/XmlDocument.h"
#include "tests/support/TestSupport.h"
#include "threads/Zavity.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Zavity;

namespace {

// The result list as NactiSeznam leaves it, with its update brackets counted.
class Seznam : public TSeznamRadku
{
public:
    // Public so that a test can put in an old row before loading and see whether it survives.
    QList<TRadekSeznamu> radky;
    // Clear leaves both counters alone, so they cover the whole life of the list: 1 and 1 after a
    // load means one bracket, opened and closed.
    int otevreno = 0;
    int zavreno = 0;

    void Clear() override { radky.clear(); }
    void BeginUpdate() override { ++otevreno; }
    void EndUpdate() override { ++zavreno; }
    void Add(const TRadekSeznamu &radek) override { radky.append(radek); }

    // "caption|group" of every row.
    QStringList Texty() const
    {
        // Joining caption and group lets one QCOMPARE cover count, order and both values; a row of
        // group 3 without a caption reads "|3".
        QStringList texty;
        for (const TRadekSeznamu &r : radky)
            texty << r.Caption + QLatin1Char('|') + QString::number(r.GroupID);
        return texty;
    }
};

// Passes one load to the model of the family named in the data row. The caller owns the document
// and the list, so it can preload them and inspect them afterwards. QFAIL leaves only this helper:
// an unknown family is recorded as a failure while the calling test goes on with its list
// unchanged.
void Nacti(const QString &rodina, int typ, platform::XmlDocument &dokument, Seznam &seznam, QString &hlaseni)
{
    // The cast also lets through numbers that are neither nut (0) nor bolt (1); the row "other
    // thread type" passes 2.
    const TTypZavitu t = TTypZavitu(typ);
    if (rodina == QLatin1String("M"))
        ZavitM.NactiSeznam(t, dokument, seznam, hlaseni);
    else if (rodina == QLatin1String("W"))
        ZavitW.NactiSeznam(t, dokument, seznam, hlaseni);
    else if (rodina == QLatin1String("G"))
        ZavitG.NactiSeznam(t, dokument, seznam, hlaseni);
    else if (rodina == QLatin1String("Rx"))
        ZavitRx.NactiSeznam(t, dokument, seznam, hlaseni);
    else if (rodina == QLatin1String("P"))
        ZavitP.NactiSeznam(t, dokument, seznam, hlaseni);
    else if (rodina == QLatin1String("Tr"))
        ZavitTr.NactiSeznam(t, dokument, seznam, hlaseni);
    else if (rodina == QLatin1String("UNx"))
        ZavitUNx.NactiSeznam(t, dokument, seznam, hlaseni);
    else
        QFAIL("unknown family");
}

// "0*7 2*7" as the group of each row: seven rows of group 0, then seven of group 2.
QList<int> Skupiny(const QString &useky)
{
    // Each part is group*count, so "0*1 1*7" gives one 0 followed by seven times 1. A part without
    // a count adds nothing, because toInt gives 0 for text that is no number.
    QList<int> skupiny;
    for (const QString &usek : useky.split(QLatin1Char(' '))) {
        const int skupina = usek.section(QLatin1Char('*'), 0, 0).toInt();
        const int pocet = usek.section(QLatin1Char('*'), 1).toInt();
        for (int i = 0; i < pocet; ++i)
            skupiny << skupina;
    }
    return skupiny;
}

// Built on the source directory and not on the current one, which the tests keep moving.
const QString fixtures = QStringLiteral(PELVANT_SOURCE_DIR "/tests/threads/data");

// Puts a template where a load from `slozka` as current directory finds it. WriteOnly truncates,
// so a second call replaces the first template, and the QFile closes on return, so the bytes are
// on disk before the next load.
void ZapisSablonu(const QString &slozka, const QByteArray &obsah)
{
    QDir(slozka).mkpath(QStringLiteral("lng"));
    QFile soubor(slozka + QStringLiteral("/lng/zavity.xml"));
    QVERIFY(soubor.open(QIODevice::WriteOnly));
    soubor.write(obsah);
}

} // namespace

class tst_NactiSeznam : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after every data row, also after a failed one. deliveredTemplate sets no directory
    // itself and would read the wrong template if an earlier test's folder stayed current.
    void cleanup() { QDir::setCurrent(testsupport::sourceDataDir()); }

    // The delivered template gives every family the rows, in order and number, that the
    // precision page fills.
    void deliveredTemplate_data()
    {
        QTest::addColumn<QString>("rodina");
        QTest::addColumn<int>("typ");
        QTest::addColumn<QString>("skupiny");
        // Zero-based index of the one row whose caption is compared. It must lie below the sum of
        // the counts in "skupiny": M nut has 7 + 7 + 7 + 4 = 25 rows, so 24 is the last.
        QTest::addColumn<int>("pozice");
        QTest::addColumn<QString>("popisek");
        QTest::newRow("M nut") << "M" << 0 << "0*7 2*7 3*7 8*4" << 24 << "Délka zašroubování";
        QTest::newRow("M bolt") << "M" << 1 << "4*7 5*7 6*7 7*2 8*5" << 27
                                << "Nejmenší poloměr zaoblení dna R";
        // The only delivered list with rows in group 1. A single row of group 0 precedes them, so
        // index 1 is the first row of group 1.
        QTest::newRow("Tr nut") << "Tr" << 0 << "0*1 1*7 2*7 3*7 8*7" << 1 << "Velký průměr D4";
        QTest::newRow("Tr bolt") << "Tr" << 1 << "4*7 5*7 6*7 7*7 8*8" << 28 << "Poloměr zaoblení hřbetu R1";
        QTest::newRow("W nut") << "W" << 0 << "0*6 2*6 3*6 8*4" << 13 << "Tolerance TD1";
        QTest::newRow("W bolt") << "W" << 1 << "4*6 5*6 6*6 8*4" << 21 << "Poloměr zaoblení r";
        QTest::newRow("G nut") << "G" << 0 << "0*5 2*5 3*5 8*5" << 19 << "Normální délka zašroubování";
        QTest::newRow("G bolt") << "G" << 1 << "4*5 5*5 6*5 8*5" << 15 << "Stoupání P";
        QTest::newRow("Rx nut") << "Rx" << 0 << "0*4 2*4 3*4 8*5" << 12
                                << "Tolerance polohy základní roviny ±";
        QTest::newRow("Rx bolt") << "Rx" << 1 << "4*1 5*1 6*1 8*12" << 7 << "Přídavek na montáž";
        QTest::newRow("P nut") << "P" << 0 << "0*3 2*3 3*3 8*4" << 9 << "Stoupání P";
        QTest::newRow("P bolt") << "P" << 1 << "4*3 5*3 6*3 8*4" << 8 << "Dolní mezní rozměr d1 min";
        QTest::newRow("UNx nut") << "UNx" << 0 << "0*4 2*4 3*4 8*3" << 9 << "Tolerance TD1";
        QTest::newRow("UNx bolt") << "UNx" << 1 << "4*4 5*4 6*4 8*3" << 14 << "Základní úchylka es (vůle)";
    }

    void deliveredTemplate()
    {
        QFETCH(QString, rodina);
        QFETCH(int, typ);
        QFETCH(QString, skupiny);
        QFETCH(int, pozice);
        QFETCH(QString, popisek);
        platform::XmlDocument dokument;
        Seznam seznam;
        // The text set beforehand proves that a successful load does not touch the message, not
        // even to empty it.
        QString hlaseni = QStringLiteral("beze změny");
        Nacti(rodina, typ, dokument, seznam, hlaseni);
        QCOMPARE(hlaseni, QStringLiteral("beze změny"));
        QList<int> skutecne;
        for (const TRadekSeznamu &r : seznam.radky) {
            skutecne << r.GroupID;
            QCOMPARE(r.StateIndex, r.GroupID);
            QCOMPARE(r.ImageIndex, -1);
            QCOMPARE(r.SubItems, (QStringList { QString(), QString() }));
            // The report prints captions in a 45-character column.
            QVERIFY2(!r.Caption.isEmpty() && r.Caption.size() <= 45, qPrintable(r.Caption));
        }
        // Has to come before the indexing below: a wrong row count ends the test here, so `pozice`
        // is in range.
        QCOMPARE(skutecne, Skupiny(skupiny));
        QCOMPARE(seznam.radky[pozice].Caption, popisek);
        QCOMPARE(seznam.otevreno, 1);
        QCOMPARE(seznam.zavreno, 1);
        QVERIFY(dokument.isLoaded());
    }

    void fixtureRows_data()
    {
        QTest::addColumn<QString>("rodina");
        QTest::addColumn<int>("typ");
        QTest::addColumn<QStringList>("radky");
        // An entry meant for both types is group 0 in a nut and 4 in a bolt. Entries with no group
        // or an unknown one stay in the list with -1, and so does a row without a caption, here in
        // group 3.
        const QStringList matice { "Oba|0", "Matice VP4|-1", "|3", "Bez skupiny|-1", "Neznámá skupina|-1",
            "Profil|8" };
        const QStringList sroub { "Oba|4", "Šroub MP3|7", "|6", "Bez skupiny|-1", "Neznámá skupina|-1",
            "Profil|8" };
        QTest::newRow("M nut: VP4 has no group") << "M" << 0 << matice;
        QTest::newRow("M bolt: MP3 is group 7") << "M" << 1 << sroub;
        QTest::newRow("Tr nut: VP4 is group 1") << "Tr" << 0
                                                << QStringList { "Oba|0", "Matice VP4|1", "|3",
                                                       "Bez skupiny|-1", "Neznámá skupina|-1", "Profil|8" };
        QTest::newRow("Tr bolt") << "Tr" << 1 << sroub;
        QTest::newRow("W nut") << "W" << 0 << matice;
        QTest::newRow("W bolt: MP3 has no group") << "W" << 1
                                                  << QStringList { "Oba|4", "Šroub MP3|-1", "|6",
                                                         "Bez skupiny|-1", "Neznámá skupina|-1", "Profil|8" };
        // Three children: P0, P1 and the missing P2 are read, P3 never.
        QTest::newRow("G nut, gap in the numbering") << "G" << 0 << QStringList { "První|0", "Druhý|2" };
        // The same numbers are read as for the nut, but "Druhý" appears for the nut alone, which
        // leaves one row.
        QTest::newRow("G bolt, gap in the numbering") << "G" << 1 << QStringList { "První|4" };
        QTest::newRow("P rows in number order") << "P" << 0 << QStringList { "První|0", "Druhý|2" };
        // A family absent from the template is no error: no rows, no message, and the update
        // bracket is still opened and closed.
        QTest::newRow("UNx missing family") << "UNx" << 1 << QStringList {};
        QTest::newRow("other thread type") << "M" << 2 << QStringList {};
    }

    void fixtureRows()
    {
        QFETCH(QString, rodina);
        QFETCH(int, typ);
        QFETCH(QStringList, radky);
        QVERIFY(QDir::setCurrent(fixtures + QStringLiteral("/sablona")));
        platform::XmlDocument dokument;
        Seznam seznam;
        // This old row must vanish in every case, including those that expect an empty list.
        seznam.radky.append(TRadekSeznamu { QStringLiteral("stary"), {}, -1, -1, -1 });
        QString hlaseni;
        Nacti(rodina, typ, dokument, seznam, hlaseni);
        QCOMPARE(seznam.Texty(), radky);
        QCOMPARE(seznam.otevreno, 1);
        QCOMPARE(seznam.zavreno, 1);
        QVERIFY(hlaseni.isEmpty());
    }

    // A missing file is noticed before the list is touched: the old row stays and no update
    // begins. The document, however, must not keep its earlier content.
    void missingTemplate()
    {
        QTemporaryDir prazdna;
        QVERIFY(QDir::setCurrent(prazdna.path()));
        platform::XmlDocument jazyk;
        QVERIFY(jazyk.loadText(QStringLiteral("<Jazyk><Obecne><rsNENISOUBOR>Nelze najít soubor</rsNENISOUBOR>"
                                              "</Obecne></Jazyk>")
                                   .toUtf8()));
        // JazykXML is given a pointer to the local `jazyk`, so the previous document has to be
        // back before this function returns.
        platform::XmlDocument *puvodni = JazykXML.Dokument();
        JazykXML.setDokument(&jazyk);
        platform::XmlDocument dokument;
        QVERIFY(dokument.loadText("<Stary/>"));
        Seznam seznam;
        seznam.radky.append(TRadekSeznamu { QStringLiteral("stary"), {}, -1, -1, 0 });
        QString hlaseni = QStringLiteral("předchozí");
        ZavitTr.NactiSeznam(tztVnejsi, dokument, seznam, hlaseni);
        // Restored ahead of the comparisons, because a failing QCOMPARE returns at once and would
        // leave a dangling pointer behind.
        JazykXML.setDokument(puvodni);
        QCOMPARE(hlaseni, QStringLiteral("Nelze najít soubor lng/zavity.xml"));
        QCOMPARE(seznam.Texty(), QStringList { "stary|0" });
        QCOMPARE(seznam.otevreno, 0);
        QVERIFY(!dokument.isLoaded());
    }

    // A template that cannot be read leaves no rows, and its message names the file.
    void malformedTemplateIsTold()
    {
        // Unlike a missing file, a broken one counts as a started load: the old row is gone, yet
        // the update bracket is closed again.
        QVERIFY(QDir::setCurrent(fixtures + QStringLiteral("/chybna")));
        platform::XmlDocument jazyk;
        QVERIFY(jazyk.loadText(
            QStringLiteral("<Jazyk><Obecne><rsCHYBNYSOUBOR>Nelze načíst soubor</rsCHYBNYSOUBOR>"
                           "</Obecne></Jazyk>")
                .toUtf8()));
        platform::XmlDocument *puvodni = JazykXML.Dokument();
        JazykXML.setDokument(&jazyk);
        platform::XmlDocument dokument;
        Seznam seznam;
        seznam.radky.append(TRadekSeznamu { QStringLiteral("stary"), {}, -1, -1, 0 });
        QString hlaseni;
        ZavitM.NactiSeznam(tztVnitrni, dokument, seznam, hlaseni);
        JazykXML.setDokument(puvodni);
        QCOMPARE(hlaseni, QStringLiteral("Nelze načíst soubor lng/zavity.xml"));
        QVERIFY(seznam.radky.isEmpty());
        QCOMPARE(seznam.otevreno, 1);
        QCOMPARE(seznam.zavreno, 1);
    }

    // The same document and list serve all three loads, so rows kept from an earlier template or
    // type would show up in the texts.
    void templateIsReadAnewEachTime()
    {
        QTemporaryDir slozka;
        QVERIFY(QDir::setCurrent(slozka.path()));
        ZapisSablonu(
            slozka.path(), "<Z><W><P0><Typ>IE</Typ><Rozmer>A</Rozmer><Skupina>VP</Skupina></P0></W></Z>");
        platform::XmlDocument dokument;
        Seznam seznam;
        QString hlaseni;
        ZavitW.NactiSeznam(tztVnitrni, dokument, seznam, hlaseni);
        QCOMPARE(seznam.Texty(), QStringList { "A|0" });
        ZapisSablonu(slozka.path(),
            "<Z><W><P0><Typ>E</Typ><Rozmer>A</Rozmer><Skupina>VP</Skupina></P0>"
            "<P1><Typ>IE</Typ><Rozmer>B</Rozmer><Skupina>SP</Skupina></P1></W></Z>");
        // `dokument` still holds the first template here; only a fresh read of the file can give
        // "B". Entry A is now of type E and drops out for the nut.
        ZavitW.NactiSeznam(tztVnitrni, dokument, seznam, hlaseni);
        QCOMPARE(seznam.Texty(), QStringList { "B|2" });
        // Same file, other type: IE suits nut and bolt, E the bolt only. The group follows the
        // type as well, VP being 0 or 4 and SP 2 or 5.
        ZavitW.NactiSeznam(tztVnejsi, dokument, seznam, hlaseni);
        QCOMPARE(seznam.Texty(), (QStringList { "A|4", "B|5" }));
    }
};

PELVANT_TEST(tst_NactiSeznam)
#include "tst_NactiSeznam.moc"
