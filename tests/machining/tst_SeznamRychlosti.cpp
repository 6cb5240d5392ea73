#include "frame/convar.h"
#include "machining/SeznamRychlosti.h"
#include "platform/XmlDocument.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QLocale Carka(QLocale::Czech, QLocale::Czechia);
const QLocale Tecka(QLocale::English, QLocale::UnitedStates);

QByteArray Obsah(const QString &cesta)
{
    QFile f(cesta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Zapsat(const QString &cesta, const QByteArray &obsah)
{
    QFile f(cesta);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(obsah);
}

} // namespace

class tst_SeznamRychlosti : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir FSlozka;

private Q_SLOTS:
    void init()
    {
        QVERIFY(FSlozka.isValid());
        convar::SlozkaDat = FSlozka.path() + QStringLiteral("/Pelvantor 8");
        QDir(convar::SlozkaDat).removeRecursively();
        convar::FormatCisel = Carka;
    }

    // Saved under a decimal comma, the numbers are split at the comma into two elements; read
    // under a decimal point they join with the point and keep their value.
    void ulozeniAZpetneNacteni()
    {
        TSeznamRychlosti seznam(QStringLiteral("rychlostis.xml"));
        seznam.Pridat(
            { QStringLiteral("Šedá litina, SK"), QStringLiteral("25,000"), QStringLiteral("0,200") });
        QVERIFY(!seznam.Ulozeno());
        seznam.Ulozit();
        const QByteArray bajty = Obsah(convar::SlozkaDat + QStringLiteral("/rychlostis.xml"));
        QVERIFY(bajty.startsWith("<?xml version=\"1.0\" encoding=\"windows-1250\"?>"));
        QVERIFY(bajty.contains("\x8a"
                               "ed\xe1 litina")); // "Šedá" in windows-1250
        platform::XmlDocument dokument;
        QVERIFY(dokument.load(convar::SlozkaDat + QStringLiteral("/rychlostis.xml")));
        QCOMPARE(dokument.root().tagName(), QStringLiteral("Polozky"));
        const QStringList cesta = { QStringLiteral("P0") };
        QCOMPARE(dokument.text(cesta + QStringList { QStringLiteral("RychlostC") }), QStringLiteral("25"));
        QCOMPARE(dokument.text(cesta + QStringList { QStringLiteral("RychlostD") }), QStringLiteral("000"));
        QCOMPARE(dokument.text(cesta + QStringList { QStringLiteral("PosuvC") }), QStringLiteral("0"));
        QCOMPARE(dokument.text(cesta + QStringList { QStringLiteral("PosuvD") }), QStringLiteral("200"));

        convar::FormatCisel = Tecka;
        TSeznamRychlosti jinde(QStringLiteral("rychlostis.xml"));
        QString hlaseni;
        jinde.NactiSeznam(dokument, hlaseni);
        QVERIFY(hlaseni.isEmpty());
        QCOMPARE(jinde.Radky(),
            QList<TRadekRychlosti>({ { QStringLiteral("Šedá litina, SK"), QStringLiteral("25.000"),
                QStringLiteral("0.200") } }));
        QVERIFY(jinde.Ulozeno());
    }

    // A number without a separator is a whole number: stored as "25" and "0", read as 25,0.
    void celeCislo()
    {
        TSeznamRychlosti seznam(QStringLiteral("rychlostif.xml"));
        seznam.Pridat({ QStringLiteral("x"), QStringLiteral("25"), QStringLiteral("0,1") });
        seznam.Ulozit();
        seznam.setUlozeno(true);
        platform::XmlDocument dokument;
        QString hlaseni;
        seznam.NactiSeznam(dokument, hlaseni);
        QCOMPARE(seznam.Radky().value(0).Rychlost, QStringLiteral("25,0"));
    }

    // The rows are looked up by name: a root with P0, P1 and X gives three rows, the third empty.
    void radkyPodleJmena()
    {
        QDir().mkpath(convar::SlozkaDat);
        Zapsat(convar::SlozkaDat + QStringLiteral("/rychlostiv.xml"),
            "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\n<Polozky>\n"
            "<P1><Popis>druhy</Popis><RychlostC>20</RychlostC><RychlostD>5</RychlostD>"
            "<PosuvC>0</PosuvC><PosuvD>1</PosuvD></P1>\n"
            "<P0><Popis>prvni</Popis><RychlostC>10</RychlostC><RychlostD>0</RychlostD>"
            "<PosuvC>0</PosuvC><PosuvD>2</PosuvD></P0>\n<X/>\n</Polozky>\n");
        TSeznamRychlosti seznam(QStringLiteral("rychlostiv.xml"));
        platform::XmlDocument dokument;
        QString hlaseni;
        seznam.NactiSeznam(dokument, hlaseni);
        QCOMPARE(seznam.Radky(),
            QList<TRadekRychlosti>(
                { { QStringLiteral("prvni"), QStringLiteral("10,0"), QStringLiteral("0,2") },
                    { QStringLiteral("druhy"), QStringLiteral("20,5"), QStringLiteral("0,1") },
                    { QString(), QStringLiteral(","), QStringLiteral(",") } }));
    }

    // The user's file wins over the default in "lng/"; without either the message names the
    // "lng/" path and the rows stay.
    void poradiSlozek()
    {
        TSeznamRychlosti vychozi(QStringLiteral("rychlostis.xml"));
        platform::XmlDocument dokument;
        QString hlaseni;
        vychozi.NactiSeznam(dokument, hlaseni);
        QVERIFY(hlaseni.isEmpty());
        QVERIFY(vychozi.Radky().size() >= 5);

        TSeznamRychlosti uzivatel(QStringLiteral("rychlostis.xml"));
        uzivatel.Pridat({ QStringLiteral("vlastni"), QStringLiteral("1,0"), QStringLiteral("1,0") });
        uzivatel.Ulozit();
        vychozi.NactiSeznam(dokument, hlaseni);
        QCOMPARE(vychozi.Radky().size(), 1);

        TSeznamRychlosti chybi(QStringLiteral("neexistuje.xml"));
        chybi.Pridat({ QStringLiteral("zustane"), QStringLiteral("1,0"), QStringLiteral("1,0") });
        chybi.setUlozeno(true);
        chybi.NactiSeznam(dokument, hlaseni);
        QCOMPARE(hlaseni, QStringLiteral(" lng/neexistuje.xml"));
        QCOMPARE(chybi.Radky().size(), 1);
    }

    // Changes not yet written are newer than the file and are not read over.
    void neulozeneZmenyZustanou()
    {
        TSeznamRychlosti seznam(QStringLiteral("rychlostis.xml"));
        seznam.Pridat({ QStringLiteral("nova"), QStringLiteral("1,0"), QStringLiteral("1,0") });
        platform::XmlDocument dokument;
        QString hlaseni;
        seznam.NactiSeznam(dokument, hlaseni);
        QCOMPARE(seznam.Radky().size(), 1);
        QVERIFY(!seznam.Ulozeno());
    }

    void poskozenySoubor()
    {
        QDir().mkpath(convar::SlozkaDat);
        Zapsat(convar::SlozkaDat + QStringLiteral("/rychlostis.xml"), "<Polozky><P0>");
        TSeznamRychlosti seznam(QStringLiteral("rychlostis.xml"));
        seznam.Pridat({ QStringLiteral("stara"), QStringLiteral("1,0"), QStringLiteral("1,0") });
        seznam.setUlozeno(true);
        platform::XmlDocument dokument;
        QString hlaseni;
        seznam.NactiSeznam(dokument, hlaseni);
        QVERIFY(hlaseni.endsWith(QStringLiteral("/rychlostis.xml")));
        QVERIFY(seznam.Radky().isEmpty());
    }

    // A list that cannot be written shows the box with the file name and stays unsaved.
    void neuspesneUlozeni()
    {
        Zapsat(FSlozka.path() + QStringLiteral("/soubor"), "x");
        convar::SlozkaDat = FSlozka.path() + QStringLiteral("/soubor/Pelvantor 8");
        convar::rsCHYBA = QStringLiteral("Chyba");
        TSeznamRychlosti seznam(QStringLiteral("rychlostis.xml"));
        seznam.Pridat({ QStringLiteral("a"), QStringLiteral("1,0"), QStringLiteral("1,0") });
        testsupport::modals().expectBox();
        UlozitZmeny(seznam);
        const auto boxy = testsupport::modals().takeBoxes();
        QCOMPARE(boxy.size(), 1);
        QVERIFY(boxy[0].text.startsWith(QStringLiteral(": rychlostis.xml.\r(")));
        QVERIFY(boxy[0].text.endsWith(QStringLiteral(".)")));
        QCOMPARE(boxy[0].title, QStringLiteral("Chyba"));
        QVERIFY(!seznam.Ulozeno());
    }
};

PELVANT_TEST(tst_SeznamRychlosti)
#include "tst_SeznamRychlosti.moc"
