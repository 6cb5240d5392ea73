#include "platform/RegistryStore.h"
#include "tests/app/RizeneOkno.h"
#include "tests/app/StartFixture.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QScopeGuard>
#include <QTest>

namespace {

const QString HlavniKlic = QStringLiteral("Software\\Kwerta\\Pelvantor 8");

// A value of the settings file, read as the next start reads it: a number, or a text.
QVariant Ulozeno(const QString &Podklic, const QString &Nazev, bool Text = false)
{
    platform::RegistryStore reg;
    if (reg.readFailure()
        || !reg.openKey(Podklic.isEmpty() ? HlavniKlic : HlavniKlic + QLatin1Char('\\') + Podklic, false)
        || !reg.valueExists(Nazev))
        return {};
    return Text ? QVariant(reg.readString(Nazev)) : QVariant(reg.readInteger(Nazev));
}

// Asks the window to close and waits until it has ended, with 0.
void Zavrit(TOkno &Okno)
{
    Okno.Prikaz(QStringLiteral("close"));
    QTRY_VERIFY_WITH_TIMEOUT(Okno.Skoncil(), Chvile);
    QCOMPARE(Okno.Kod(), 0);
}

} // namespace

// The settings of windows of the program, each a process of its own, on one user's settings: a
// window's close keeps what another saved meanwhile, and tells of a file damaged while it ran.
class tst_NastaveniOken : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { startfixture::removeSettingsAndList(); }

    // Two windows on one settings file: the first sets 6 decimal places in the options, the
    // second ticks the trailing zeros, opens another page or does nothing. Whichever closes
    // first, the file holds both windows' changes and what neither changed, and no box is shown.
    // In a Czech and an English process.
    void zavreniNechaZmenyJinehoOkna_data()
    {
        QTest::addColumn<QString>("druhe"); // its command, or none
        QTest::addColumn<bool>("prvniZaviraPrvni");
        QTest::addColumn<QString>("jazyk");
        const QString nuly = QStringLiteral("options chkKoncovenuly 1");
        const QString kruh = QStringLiteral("action aKruh");
        QTest::newRow("trailing zeros, the first closes first") << nuly << true << "cs_CZ.UTF-8";
        QTest::newRow("trailing zeros, the second closes first") << nuly << false << "cs_CZ.UTF-8";
        QTest::newRow("trailing zeros, English") << nuly << false << "en_US.UTF-8";
        QTest::newRow("another page, the first closes first") << kruh << true << "cs_CZ.UTF-8";
        QTest::newRow("another page, the second closes first") << kruh << false << "en_US.UTF-8";
        QTest::newRow("nothing changed, closes last") << QString() << true << "cs_CZ.UTF-8";
        QTest::newRow("nothing changed, closes first") << QString() << false << "cs_CZ.UTF-8";
    }
    void zavreniNechaZmenyJinehoOkna()
    {
        QFETCH(QString, druhe);
        QFETCH(bool, prvniZaviraPrvni);
        QFETCH(QString, jazyk);
        startfixture::openAtStart(QStringLiteral("E07"));
        TOkno prvni(jazyk), druheOkno(jazyk);
        QTRY_VERIFY_WITH_TIMEOUT(prvni.Rekl(QStringLiteral("ready ")), Chvile);
        QTRY_VERIFY_WITH_TIMEOUT(druheOkno.Rekl(QStringLiteral("ready ")), Chvile);
        prvni.Prikaz(QStringLiteral("options jvseDesetinnaMista 6"));
        QTRY_VERIFY_WITH_TIMEOUT(prvni.Rekl(QStringLiteral("options ")), Chvile);
        if (!druhe.isEmpty()) {
            druheOkno.Prikaz(druhe);
            QTRY_VERIFY_WITH_TIMEOUT(
                druheOkno.Rekl(druhe.startsWith(QLatin1String("options")) ? QStringLiteral("options ")
                                                                          : QStringLiteral("done ")),
                Chvile);
        }
        Zavrit(prvniZaviraPrvni ? prvni : druheOkno);
        Zavrit(prvniZaviraPrvni ? druheOkno : prvni);

        QCOMPARE(prvni.Radky(QStringLiteral("box ")), QStringList());
        QCOMPARE(druheOkno.Radky(QStringLiteral("box ")), QStringList());
        QCOMPARE(Ulozeno({}, QStringLiteral("DesetinnychMist")), QVariant(6u));
        QCOMPARE(Ulozeno({}, QStringLiteral("FormatDesetinnychMist"), true), QVariant(",0.######"));
        QCOMPARE(Ulozeno({}, QStringLiteral("KoncoveNuly")), QVariant(druhe.contains("Koncove") ? 1u : 0u));
        QCOMPARE(Ulozeno(QStringLiteral("Pozice"), QStringLiteral("PosledniPrikaz"), true),
            QVariant(druhe.contains("aKruh") ? "C08" : "E07"));
        QCOMPARE(Ulozeno({}, QStringLiteral("DesetinnychMistG")), QVariant(5u));
    }

    // The settings file overwritten with damaged bytes while the window runs: its close keeps
    // them beside the file and says so in the box the start shows of such a file, and writes the
    // window's settings, which the next start reads without a word.
    void poskozeniZaBehu()
    {
        const QString soubor = platform::RegistryStore::defaultFilePath();
        const QString kopie = soubor + QStringLiteral(".unreadable");
        const auto uklid = qScopeGuard([&] { QFile::remove(kopie); });
        startfixture::openAtStart(QStringLiteral("E07"));
        const QByteArray poskozeny = "{\"software\\\\kwerta\": ?}";
        {
            TOkno okno;
            QTRY_VERIFY_WITH_TIMEOUT(okno.Rekl(QStringLiteral("ready ")), Chvile);
            okno.Prikaz(QStringLiteral("options jvseDesetinnaMista 6"));
            QTRY_VERIFY_WITH_TIMEOUT(okno.Rekl(QStringLiteral("options ")), Chvile);
            testsupport::writeFile(soubor, poskozeny);
            Zavrit(okno);
            QCOMPARE(okno.Radky(QStringLiteral("box ")),
                QStringList {
                    QStringLiteral("Soubor s nastavením programu nelze přečíst: %1.|(Jeho obsah není "
                                   "platný zápis JSON, chyba je na 22. bajtu.)|Jeho obsah je "
                                   "uschován v souboru %2.|Program jej nyní přepíše nastavením, "
                                   "se kterým běžel.")
                        .arg(soubor, kopie) });
        }
        QCOMPARE(testsupport::readFile(kopie), poskozeny);
        QCOMPARE(Ulozeno({}, QStringLiteral("DesetinnychMist")), QVariant(6u));
        QCOMPARE(Ulozeno(QStringLiteral("Pozice"), QStringLiteral("PosledniPrikaz"), true), QVariant("E07"));

        TOkno dalsi;
        QTRY_VERIFY_WITH_TIMEOUT(dalsi.Rekl(QStringLiteral("ready ")), Chvile);
        Zavrit(dalsi);
        QCOMPARE(dalsi.Radky(QStringLiteral("box ")), QStringList());
        QCOMPARE(testsupport::readFile(kopie), poskozeny);
    }
};

PELVANT_TEST(tst_NastaveniOken)
#include "tst_NastaveniOken.moc"
