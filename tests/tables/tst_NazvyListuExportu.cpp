#include "frame/VystupyStranek.h"
#include "shell/HlavniF.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/SpreadsheetReader.h"
#include "tests/support/TestSupport.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>

// Every page whose list can be exported names the worksheet of its xlsx file after itself, in
// Czech, as a spreadsheet reads it back: the page's name (with the sub-page whose list it is),
// within the 31 characters a worksheet's name holds.
class tst_NazvyListuExportu : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TFormHlavni> FOkno;

private Q_SLOTS:
    void init()
    {
        FOkno = pripravek::Okno();
        QVERIFY(FOkno);
    }

    void cleanup()
    {
        pripravek::Zavrit(FOkno);
        testsupport::setLocale(QLocale(QLocale::Czech, QLocale::Czechia));
    }

    void worksheetIsNamedAfterThePage_data()
    {
        QTest::addColumn<QLocale>("jazyk");
        QTest::addColumn<QString>("akce");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QStringList>("vstupy"); // "control=text"
        QTest::addColumn<QString>("tlacitko");
        QTest::addColumn<QString>("nazev");
        struct TRadek
        {
            const char *Akce, *Kod, *Vstupy, *Tlacitko, *Nazev;
        };
        const TRadek radky[] = {
            { "aPravidelneOtvory", "A12", "jvcePravOtvRoztecnaD=100", "bbPravOtvSouradniceK",
                "Pravidelné otvory (Kružnice)" },
            { "aZakladniUchylky", "B01", "jvceZakUchylJmenovity=40", "bbZakUchylStred", "Základní úchylky" },
            { "aVseobecneUchylky", "B02", "jvceVseUchylkyJmenovity=10", "bbVseUchylTolerance",
                "Všeobecné úchylky" },
            { "aVseobecneTolerance", "B03", "jvceVseTolJmenovity=100", "bbVseTolTolerance",
                "Všeobecné tolerance" },
            { "aGeometrickeTolerance", "B04", "jvceGeoTolJmenovity=100", "bbGeoTolTolerance",
                "Geometrické tolerance" },
            { "aUchylkyVykovku", "B05", "jvcePridVykVyska=50 jvcePridVykKolmo=100", "bbPridVykPridavek",
                "Úchylky výkovků (Přídavky)" },
            { "aToleranceOdlitku", "B07", "jvceTolOdlTolRozmer=100", "bbTolOdlTolerance",
                "Tolerance odlitků (Tolerance)" },
            { "aUchylkyMerek", "B09", "jvceUchylMerDelka=100", "bbUchylMerUchylky", "Úchylky měrek" },
            { "aPrvocisla", "C01", "jvsePrvocisla=50", "btnPrvocisla", "Prvočísla" },
            { "aCiselneSoustavy", "D04", "edtCSPuvodniHodnota=255", "btnCSPrevest", "Číselné soustavy" },
            { "aCislice", "D05", "edtCiRimsky=MCMXC", "btnCiArabsky", "Číslice (Římské číslice)" },
        };
        for (const QLocale &jazyk :
            { QLocale(QLocale::Czech, QLocale::Czechia), QLocale(QLocale::English, QLocale::UnitedStates) })
            for (const TRadek &r : radky)
                QTest::addRow("%s, %s", r.Kod, qPrintable(jazyk.name()))
                    << jazyk << r.Akce << r.Kod << QString::fromUtf8(r.Vstupy).split(QLatin1Char(' '))
                    << r.Tlacitko << QString::fromUtf8(r.Nazev);
    }

    void worksheetIsNamedAfterThePage()
    {
        QFETCH(QLocale, jazyk);
        QFETCH(QString, akce);
        QFETCH(QString, kod);
        QFETCH(QStringList, vstupy);
        QFETCH(QString, tlacitko);
        QFETCH(QString, nazev);
        testsupport::setLocale(jazyk);
        FOkno->Akce(akce)->trigger();
        for (const QString &vstup : std::as_const(vstupy))
            pripravek::Napsat(
                *FOkno, vstup.section(QLatin1Char('='), 0, 0), vstup.section(QLatin1Char('='), 1));
        auto *tlacitko_ = FOkno->findChild<QAbstractButton *>(tlacitko);
        QVERIFY2(tlacitko_ && tlacitko_->isVisible(), qPrintable(tlacitko));
        QTest::mouseClick(tlacitko_, Qt::LeftButton);
        QTRY_VERIFY(VystupyStranek::Najit(kod)->SpravnyVysledek());

        QTemporaryDir slozka;
        const QString soubor = slozka.filePath(QStringLiteral("seznam.xlsx"));
        testsupport::modals().expectDialog([=](QDialog &dialog) {
            auto &soubory = static_cast<QFileDialog &>(dialog);
            auto *typy = soubory.findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
            const int xlsx = 3;
            typy->setCurrentIndex(xlsx);
            Q_EMIT typy->activated(xlsx);
            Q_EMIT typy->textActivated(typy->currentText());
            soubory.selectFile(soubor);
            return static_cast<int>(QDialog::Accepted);
        });
        QCOMPARE(testsupport::onlyBoxText([this] { FOkno->Akce(QStringLiteral("aExport"))->trigger(); }),
            pripravek::Obecne("rsEXPORTOK"));
        const testsupport::ReadWorkbook kniha = testsupport::readWorkbook(soubor);
        QVERIFY2(kniha.error.isEmpty(), qPrintable(kniha.error));
        QCOMPARE(kniha.sheetNames, QStringList { nazev });
        QVERIFY(nazev.size() <= 31);
    }
};

PELVANT_TEST(tst_NazvyListuExportu)
#include "tst_NazvyListuExportu.moc"
