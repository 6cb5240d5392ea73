#include "frame/JazykXML.h"
#include "frame/convar.h"
#include "platform/ListFile.h"
#include "tests/app/RizeneOkno.h"
#include "tests/app/StartFixture.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QScopeGuard>
#include <QTest>

#include <algorithm>

namespace {

// The names of the constants a list file holds, in order of name; null when it cannot be read.
QStringList Nazvy(const QString &Soubor)
{
    QList<platform::ListRow> radky;
    if (platform::ListFile::read(Soubor, radky) != platform::ListFile::Status::Loaded)
        return {};
    QStringList nazvy;
    for (const platform::ListRow &radek : std::as_const(radky))
        nazvy << radek.text(u"Nazev");
    nazvy.sort();
    return nazvy;
}

QStringList S(QStringList Nazvy, const QString &Dalsi)
{
    Nazvy << Dalsi;
    Nazvy.sort();
    return Nazvy;
}

} // namespace

// Two windows of the program at once, each a process of its own, on one user's lists.
class tst_DveOkna : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each window adds a row to the constants (E07) and is closed, the first first. The second
    // window's save does not drop the list the first one saved: that version stays in a copy
    // beside the list, which a box names, and the list holds what the second window showed. Both
    // end with 0, and the first shows no box. Also when the user had no list of his own yet and
    // both windows showed the program's own.
    void ulozeniDruhehoOknaNeztratiPrvni_data()
    {
        QTest::addColumn<bool>("vlastniSeznam");
        QTest::newRow("the user's list of 3 rows") << true;
        QTest::newRow("the program's own list") << false;
    }
    void ulozeniDruhehoOknaNeztratiPrvni()
    {
        QFETCH(bool, vlastniSeznam);
        const QString seznam = convar::SlozkaDatAplikace() + QLatin1Char('/') + convar::NazevAplikace
            + QStringLiteral("/konstanty.xml");
        const QString kopie = seznam + QStringLiteral(".other");
        const auto uklid = qScopeGuard([&] {
            startfixture::removeSettingsAndList();
            QFile::remove(seznam);
            QFile::remove(kopie);
        });
        startfixture::openAtStart(QStringLiteral("E07"));
        if (vlastniSeznam) {
            QList<platform::ListRow> radky;
            for (const char *nazev : { "Alfa", "Beta", "Gama" })
                radky.append({ { QStringLiteral("Nazev"), QLatin1String(nazev) },
                    { QStringLiteral("Hodnota"), QStringLiteral("2") },
                    { QStringLiteral("HodnotaD"), QStringLiteral("5") },
                    { QStringLiteral("Jednotka"), QStringLiteral("kg") } });
            QVERIFY(platform::ListFile::save(seznam, radky).saved());
        }
        const QStringList puvodni = Nazvy(
            vlastniSeznam ? seznam : testsupport::sourceDataDir() + QStringLiteral("/lng/konstanty.xml"));
        QVERIFY(!puvodni.isEmpty());
        const QString pocet = QString::number(puvodni.size());
        const QString pridano = QString::number(puvodni.size() + 1);

        TOkno prvni;
        QTRY_COMPARE_WITH_TIMEOUT(prvni.Radky(QStringLiteral("ready ")), QStringList { pocet }, Chvile);
        prvni.Prikaz(QStringLiteral("add Radek instance 1"));
        QTRY_COMPARE_WITH_TIMEOUT(prvni.Radky(QStringLiteral("added ")), QStringList { pridano }, Chvile);
        TOkno druhe;
        QTRY_COMPARE_WITH_TIMEOUT(druhe.Radky(QStringLiteral("ready ")), QStringList { pocet }, Chvile);
        druhe.Prikaz(QStringLiteral("add Radek instance 2"));
        QTRY_COMPARE_WITH_TIMEOUT(druhe.Radky(QStringLiteral("added ")), QStringList { pridano }, Chvile);

        prvni.Prikaz(QStringLiteral("close"));
        QTRY_VERIFY_WITH_TIMEOUT(prvni.Skoncil(), Chvile);
        QCOMPARE(prvni.Kod(), 0);
        QCOMPARE(prvni.Radky(QStringLiteral("end ")), QStringList { QStringLiteral("0") });
        QCOMPARE(prvni.Radky(QStringLiteral("box ")), QStringList());
        const QStringList prvniUlozilo = S(puvodni, QStringLiteral("Radek instance 1"));
        QCOMPARE(Nazvy(seznam), prvniUlozilo);

        druhe.Prikaz(QStringLiteral("close"));
        QTRY_VERIFY_WITH_TIMEOUT(druhe.Skoncil(), Chvile);
        QCOMPARE(druhe.Kod(), 0);
        TJazykXML jazyk;
        QVERIFY(jazyk.Nacist(QStringLiteral("lng/pelvant.xml")));
        const QString text = jazyk.Retezec(QStringLiteral("Obecne"), QStringLiteral("rsKOPIEJINEVERZE"));
        QVERIFY(!text.isEmpty());
        QCOMPARE(druhe.Radky(QStringLiteral("box ")), QStringList { text + QLatin1Char(' ') + kopie });
        QCOMPARE(Nazvy(seznam), S(puvodni, QStringLiteral("Radek instance 2")));
        QCOMPARE(Nazvy(kopie), prvniUlozilo);
    }
};

PELVANT_TEST(tst_DveOkna)
#include "tst_DveOkna.moc"
