#include "frame/convar.h"
#include "platform/Exception.h"
#include "precision/en20286.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using en20286::TOblibenaTolerance;
using en20286::TZakladniUchylky;

namespace {

bool Zapsat(const QString &cesta, const QByteArray &obsah)
{
    QFile f(cesta);
    return f.open(QIODevice::WriteOnly) && f.write(obsah) == obsah.size();
}

const QList<TOblibenaTolerance> Nekolik = { { QStringLiteral("H"), QStringLiteral("7") },
    { QStringLiteral("js"), QStringLiteral("01") }, { QStringLiteral("H"), QStringLiteral("7") } };

} // namespace

// The favourite tolerances' file: where it is read from and written to, a first start without
// it, a damaged file and a failed save.
class tst_en20286_oblibene : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir FSlozka;
    QString Uzivatel() const { return convar::SlozkaDat + QStringLiteral("/oblibenetolerance.xml"); }
    QString Pracovni() const { return FSlozka.path() + QStringLiteral("/oblibenetolerance.xml"); }

private Q_SLOTS:
    void init()
    {
        QVERIFY(FSlozka.isValid());
        testsupport::modals().reset();
        convar::rsCHYBA = QStringLiteral("Chyba");
        convar::HlaseniSeznamu.clear();
        convar::SlozkaDat = FSlozka.path() + QStringLiteral("/Pelvantor 8");
        QDir(convar::SlozkaDat).removeRecursively();
        QFile::remove(Pracovni());
        QDir::setCurrent(FSlozka.path());
    }
    void cleanup()
    {
        QDir::setCurrent(testsupport::sourceDataDir());
        testsupport::modals().verifyAllUsed();
    }

    // No file anywhere is a first start: an empty list (rows left from before dropped), saved,
    // no message waiting and no box.
    void prvniSpusteni()
    {
        TZakladniUchylky m;
        m.OznacitZmenu();
        QList<TOblibenaTolerance> seznam = Nekolik;
        m.NactiSeznam(seznam);
        QVERIFY(seznam.isEmpty());
        QVERIFY(m.Ulozeno());
        QVERIFY(convar::HlaseniSeznamu.isEmpty());
        QVERIFY(!QFile::exists(Uzivatel()));
    }

    // One pair gives exactly this file in the user data folder (created), which reads back.
    void ulozeniJednePolozky()
    {
        TZakladniUchylky m;
        m.OznacitZmenu();
        m.Ulozit({ { QStringLiteral("H"), QStringLiteral("7") } });
        QVERIFY(m.Ulozeno());
        QCOMPARE(testsupport::readFile(Uzivatel()),
            QByteArray("<?xml version=\"1.0\" encoding=\"windows-1250\"?>\n<Polozky>\n"
                       "<P0><Pole>H</Pole><Stupen>7</Stupen></P0>\n</Polozky>\n"));

        QList<TOblibenaTolerance> seznam;
        m.OznacitZmenu();
        m.NactiSeznam(seznam);
        QCOMPARE(seznam, QList<TOblibenaTolerance>({ { QStringLiteral("H"), QStringLiteral("7") } }));
        QVERIFY(m.Ulozeno());
    }

    // Rows keep their order, duplicates and case; the elements of a row are found by name and a
    // missing one reads empty.
    void radkySouboru()
    {
        TZakladniUchylky m;
        m.Ulozit(Nekolik);
        QList<TOblibenaTolerance> seznam;
        m.NactiSeznam(seznam);
        QCOMPARE(seznam, Nekolik);

        QVERIFY(Zapsat(Uzivatel(),
            "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\n<Polozky>"
            "<P0><Stupen>6</Stupen><Pole>h</Pole></P0><P1><Pole>ZC</Pole></P1></Polozky>"));
        m.NactiSeznam(seznam);
        QCOMPARE(seznam,
            QList<TOblibenaTolerance>(
                { { QStringLiteral("h"), QStringLiteral("6") }, { QStringLiteral("ZC"), QString() } }));
    }

    // Without a copy in the user data folder the working folder's file is read; the save goes to
    // the user data folder, whose copy is read from then on, and the working copy stays.
    void pracovniSlozka()
    {
        const QByteArray pracovni = "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\n<Polozky>"
                                    "<P0><Pole>g</Pole><Stupen>6</Stupen></P0></Polozky>";
        QVERIFY(Zapsat(Pracovni(), pracovni));
        TZakladniUchylky m;
        QList<TOblibenaTolerance> seznam;
        m.NactiSeznam(seznam);
        QCOMPARE(seznam, QList<TOblibenaTolerance>({ { QStringLiteral("g"), QStringLiteral("6") } }));

        seznam.append({ QStringLiteral("F"), QStringLiteral("8") });
        m.OznacitZmenu();
        m.Ulozit(seznam);
        QCOMPARE(testsupport::readFile(Pracovni()), pracovni);
        QList<TOblibenaTolerance> zpet;
        m.NactiSeznam(zpet);
        QCOMPARE(zpet, seznam);
    }

    // A damaged file: the 0812001 error box with the reason, an empty list that counts as saved
    // (so it is not written over the user's file), and the file left as it was.
    void poskozenySoubor()
    {
        QVERIFY(QDir().mkpath(convar::SlozkaDat));
        const QByteArray poskozeny = "<Polozky><P0><Pole>H</Pole>";
        QVERIFY(Zapsat(Uzivatel(), poskozeny));
        TZakladniUchylky m;
        m.OznacitZmenu();
        QList<TOblibenaTolerance> seznam = Nekolik;
        testsupport::modals().expectBox();
        m.NactiSeznam(seznam);
        const QList<platform::MessageBoxRequest> boxy = testsupport::modals().takeBoxes();
        QCOMPARE(boxy.size(), 1);
        QCOMPARE(boxy[0].title, QStringLiteral("Chyba"));
        QVERIFY(boxy[0].style & platform::mb::IconError);
        QVERIFY2(boxy[0].text.startsWith(QStringLiteral("Chyba 0812001:\r")), qPrintable(boxy[0].text));
        QVERIFY(boxy[0].text.contains(Uzivatel()));
        QVERIFY(seznam.isEmpty());
        QVERIFY(m.Ulozeno());
        QCOMPARE(testsupport::readFile(Uzivatel()), poskozeny);
    }

    // A save that cannot create the folder: it raises with the reason and shows nothing (the
    // dialog asks what to do), the list still unsaved.
    void neuspesneUlozeni()
    {
        QVERIFY(Zapsat(FSlozka.path() + QStringLiteral("/soubor"), "x"));
        convar::SlozkaDat = FSlozka.path() + QStringLiteral("/soubor/Pelvantor 8");
        TZakladniUchylky m;
        m.OznacitZmenu();
        QString duvod;
        try {
            m.Ulozit(Nekolik);
        } catch (const platform::Exception &e) {
            duvod = e.message();
        }
        QCOMPARE(duvod,
            QStringLiteral("složku %1 nelze vytvořit: v cestě stojí soubor tam, kde má být složka")
                .arg(convar::SlozkaDat));
        QVERIFY(testsupport::modals().takeBoxes().isEmpty());
        QVERIFY(!m.Ulozeno());
        QFile::remove(FSlozka.path() + QStringLiteral("/soubor"));
    }
};

PELVANT_TEST(tst_en20286_oblibene)
#include "tst_en20286_oblibene.moc"
