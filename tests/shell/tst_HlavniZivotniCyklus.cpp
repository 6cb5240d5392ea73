#include "frame/DataModul.h"
#include "frame/HlavniRozhrani.h"
#include "frame/JazykXML.h"
#include "frame/OAplikaciF.h"
#include "frame/VyberF.h"
#include "frame/convar.h"
#include "platform/Exception.h"
#include "platform/RegistryStore.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/StatusBar.h"
#include "platform/widgets/TabSheet.h"
#include "shell/HlavniF.h"
#include "tests/shell/OknoTestu.h"
#include "tests/support/TestSupport.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QTest>

using oknotestu::TRegistrace;

namespace {

const QString HlavniKlic = QStringLiteral("Software\\Kwerta\\Pelvantor 8");

void ZapsatRegistr(const QString &klic, const QString &nazev, const QVariant &hodnota)
{
    platform::RegistryStore reg;
    reg.openKey(klic, true);
    if (hodnota.typeId() == QMetaType::QString)
        reg.writeString(nazev, hodnota.toString());
    else
        reg.writeInteger(nazev, hodnota.toUInt());
    reg.closeKey();
}

// Makes a temporary folder the current (data) folder while it lives, with lng/pelvant.xml
// holding `jazyk` unless it is empty.
class TDocasnaData
{
public:
    explicit TDocasnaData(const QByteArray &jazyk)
    {
        if (!jazyk.isEmpty()) {
            QDir(FSlozka.path()).mkpath(QStringLiteral("lng"));
            QFile soubor(FSlozka.filePath(QStringLiteral("lng/pelvant.xml")));
            soubor.open(QIODevice::WriteOnly);
            soubor.write(jazyk);
        }
        QDir::setCurrent(FSlozka.path());
    }
    ~TDocasnaData() { QDir::setCurrent(testsupport::sourceDataDir()); }

private:
    QTemporaryDir FSlozka;
};

} // namespace

class tst_HlavniZivotniCyklus : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { oknotestu::CistyStart(); }
    void cleanup()
    {
        testsupport::modals().verifyAllUsed();
        delete FormVyber;
        FormVyber = nullptr;
        delete FormOAplikaci;
        FormOAplikaci = nullptr;
    }

    void chybiJazykovySoubor()
    {
        TDocasnaData data({});
        convar::PosledniPrikaz = QStringLiteral("C01");
        auto okno = oknotestu::NoveOkno();
        testsupport::modals().expectBox();
        okno->show();
        const auto boxy = testsupport::modals().takeBoxes();
        QCOMPARE(boxy.size(), 1);
        QCOMPARE(boxy[0].text,
            QStringLiteral("Chybí jazykový soubor s texty. Aplikace bude ukončena!\r"
                           "Language file with texts is missing. The application will be closed!"));
        QCOMPARE(boxy[0].title, QString());
        QCOMPARE(boxy[0].style, platform::mb::IconError);
        // The remaining steps ran untranslated, and the window closes once the loop runs.
        QCOMPARE(okno->pcModuly()->activePageIndex(), 2);
        QVERIFY(!JazykXML.Dokument());
        QVERIFY(okno->isVisible());
        QTRY_VERIFY(!okno->isVisible());
        QVERIFY(QFile::exists(platform::RegistryStore::defaultFilePath()));
    }

    void chybnyJazykovySoubor()
    {
        TDocasnaData data("<Jazyk><Obecne>");
        auto okno = oknotestu::NoveOkno();
        testsupport::modals().expectBox();
        okno->show();
        const auto boxy = testsupport::modals().takeBoxes();
        QCOMPARE(boxy.size(), 1);
        QVERIFY2(boxy[0].text.startsWith(QStringLiteral(" 0801001:\r")), qPrintable(boxy[0].text));
        QVERIFY(boxy[0].text.size() > 12);
        QVERIFY(!JazykXML.Dokument());
        QCoreApplication::processEvents();
        QVERIFY(okno->isVisible());
    }

    void prekladOkenANabidek()
    {
        TDocasnaData data(R"(<?xml version="1.0" encoding="UTF-8"?>
<Jazyk>
  <Obecne><rsCHYBA>Err</rsCHYBA><rsVAROVANI>Warn</rsVAROVANI><rsINFORMACE>Info</rsINFORMACE></Obecne>
  <FormHlavni>
    <FormHlavni>Main</FormHlavni>
    <Nabidka3>&amp;Machining</Nabidka3>
    <Nabidka301>Speeds</Nabidka301>
    <tsObrabeni>Machining</tsObrabeni>
    <aRezneRychlosti>Cutting speeds</aRezneRychlosti>
    <aRezneRychlosti-H>Speed and diameter</aRezneRychlosti-H>
  </FormHlavni>
  <FormOAplikaci><FormOAplikaci>About</FormOAplikaci></FormOAplikaci>
</Jazyk>)");
        FormOAplikaci = new TFormOAplikaci();
        auto okno = oknotestu::NoveOkno();
        okno->show();
        QCOMPARE(okno->ActionMainMenuBar1()->actions().at(2)->menu()->title(), QStringLiteral("&Machining"));
        // A top menu without a text in the file takes the empty text, as the file says.
        QCOMPARE(okno->ActionMainMenuBar1()->actions().at(0)->menu()->title(), QString());
        QCOMPARE(
            okno->PolozkaBocniListy(QStringLiteral("aRezneRychlosti"))->text(), QStringLiteral("Speeds"));
        QCOMPARE(okno->Akce(QStringLiteral("aRezneRychlosti"))->text(), QStringLiteral("Cutting speeds"));
        QCOMPARE(okno->PolozkaBocniListy(QStringLiteral("aRezneRychlosti"))->statusTip(),
            QStringLiteral("Speed and diameter"));
        QCOMPARE(okno->List(QStringLiteral("tsObrabeni"))->caption(), QStringLiteral("Machining"));
        QCOMPARE(okno->windowTitle(), QStringLiteral("Pelvantor 8"));
        QCOMPARE(convar::rsCHYBA, QStringLiteral("Err"));
        QCOMPARE(convar::rsINFORMACE, QStringLiteral("Info"));
        QCOMPARE(convar::rsPOTVRZENI, QString());
        QCOMPARE(FormOAplikaci->windowTitle(), QStringLiteral("About"));
    }

    void formatyCiselPoZobrazeni_data()
    {
        QTest::addColumn<bool>("vsechna");
        QTest::addColumn<bool>("nuly");
        QTest::addColumn<int>("mist");
        QTest::addColumn<bool>("kalkulacka");
        QTest::addColumn<int>("bezneMist");
        QTest::addColumn<QString>("bezneMaska");
        QTest::addColumn<QString>("maskaG");
        QTest::addColumn<QString>("maskaT");
        QTest::addColumn<QString>("maska1");
        QTest::newRow("defaults") << false << false << 3 << false << 3 << ",0.###"
                                  << ",0.#####"
                                  << ",0.####"
                                  << ",0.#";
        QTest::newRow("all decimal places keep the mask") << true << false << 3 << false << 15 << ",0.###"
                                                          << ",0.#####"
                                                          << ",0.####"
                                                          << ",0.#";
        QTest::newRow("six places with trailing zeros and calculator")
            << false << true << 6 << true << 6 << ",0.000000"
            << ",0.00000"
            << ",0.0000"
            << ",0.0";
    }

    void formatyCiselPoZobrazeni()
    {
        QFETCH(bool, vsechna);
        QFETCH(bool, nuly);
        QFETCH(int, mist);
        QFETCH(bool, kalkulacka);
        QFETCH(int, bezneMist);
        QFETCH(QString, bezneMaska);
        QFETCH(QString, maskaG);
        QFETCH(QString, maskaT);
        QFETCH(QString, maska1);
        TRegistrace cislice(
            TOblast::Prevody, 4, QStringLiteral("tsCislice"), { QStringLiteral("jvceCiPalce") });
        TRegistrace zakladni(TOblast::Presnost, 0, QStringLiteral("tsZakladniUchylky"),
            { QStringLiteral("jvceZakUchylTolerance"), QStringLiteral("jvceZakUchylToleranceM") });
        TRegistrace jednotky(TOblast::Prevody, 2, QStringLiteral("tsJednotky"),
            { QStringLiteral("-3:jvceJeVystup"), QStringLiteral("!jvceJeVystupZaokr") });
        convar::VsechnaDesetinnaMista = vsechna;
        convar::KoncoveNuly = nuly;
        convar::DesetinnychMist = static_cast<quint8>(mist);
        convar::Kalkulacka = kalkulacka;
        auto okno = oknotestu::NoveOkno();
        const auto pole = [&](const char *nazev) {
            return okno->findChild<platform::NumericEdit *>(QLatin1String(nazev));
        };
        // The units sheet is built before the first show, the basic deviations only after it:
        // both get the formats the show applies.
        okno->List(QStringLiteral("tsJednotky"));
        QVERIFY(!pole("jvceZakUchylTolerance"));
        platform::NumericEdit *vystup = pole("jvceJeVystup");
        vystup->setDecimalPlaces(7);
        vystup->setDisplayFormat(QStringLiteral(",0.0000000"));
        okno->show();
        okno->List(QStringLiteral("tsZakladniUchylky"));

        for (const char *nazev : { "jvceCislicePrimo", "jvceCisliceSkupina", "jvceCislicePodlist1" }) {
            QCOMPARE(pole(nazev)->decimalPlaces(), bezneMist);
            QCOMPARE(pole(nazev)->displayFormat(), bezneMaska);
            QCOMPARE(pole(nazev)->showButton(), kalkulacka);
        }
        QCOMPARE(pole("jvceCiPalce")->decimalPlaces(), 5);
        QCOMPARE(pole("jvceCiPalce")->displayFormat(), maskaG);
        QCOMPARE(pole("jvceZakUchylTolerance")->decimalPlaces(), 4);
        QCOMPARE(pole("jvceZakUchylTolerance")->displayFormat(), maskaT);
        QCOMPARE(pole("jvceZakUchylToleranceM")->decimalPlaces(), 1);
        QCOMPARE(pole("jvceZakUchylToleranceM")->displayFormat(), maska1);
        // Tag -3 keeps its design format but follows the calculator setting.
        QCOMPARE(vystup->decimalPlaces(), 7);
        QCOMPARE(vystup->displayFormat(), QStringLiteral(",0.0000000"));
        QCOMPARE(vystup->showButton(), kalkulacka);
        // A read-only field never gets the calculator.
        QCOMPARE(pole("jvceJeVystupZaokr")->showButton(), false);
        QCOMPARE(pole("jvceJeVystupZaokr")->decimalPlaces(), bezneMist);
        QCOMPARE(convar::DesetinnyFormat, bezneMaska);
    }

    void obnovaPosledniPrikazuPriZobrazeni()
    {
        ZapsatRegistr(
            HlavniKlic + QStringLiteral("\\Pozice"), QStringLiteral("PosledniPrikaz"), QStringLiteral("C08"));
        auto okno = oknotestu::NoveOkno();
        QCOMPARE(okno->pcModuly()->activePageIndex(), 3);
        okno->show();
        QCOMPARE(okno->pcModuly()->activePageIndex(), 2);
        QCOMPARE(okno->Vypocty(TOblast::Matematika)->activePage()->objectName(), QStringLiteral("tsKruh"));
    }

    void rychlyVyberOteviraZvolenyVypocet()
    {
        ZapsatRegistr(HlavniKlic, QStringLiteral("Poprve860"), 1);
        ZapsatRegistr(HlavniKlic, QStringLiteral("VyberPolozek"), 1);
        ZapsatRegistr(
            HlavniKlic + QStringLiteral("\\Pozice"), QStringLiteral("PosledniPrikaz"), QStringLiteral("A01"));
        FormVyber = new TFormVyber();
        auto okno = oknotestu::NoveOkno();
        int oblastPriVyberu = -1;
        testsupport::modals().expectDialog([&](QDialog &dialog) {
            if (&dialog != FormVyber)
                return int(QDialog::Rejected);
            oblastPriVyberu = okno->pcModuly()->activePageIndex();
            convar::PosledniPrikaz = QStringLiteral("C13");
            return int(QDialog::Accepted);
        });
        okno->show();
        QCOMPARE(oblastPriVyberu, 0);
        QCOMPARE(okno->Vypocty(TOblast::Matematika)->activePage()->objectName(), QStringLiteral("tsKoule"));
        QCOMPARE(okno->pcModuly()->activePageIndex(), 2);
    }

    void rychlyVyberBezOkna()
    {
        convar::VyberPolozek = true;
        auto okno = oknotestu::NoveOkno();
        okno->show(); // no quick-selection window was created: nothing is shown
        QVERIFY(okno->isVisible());
    }

    void chybaKrokuHlasiKodAPokracuje()
    {
        QObject vlastnik;
        hlavni::RegistrovatOtevreni(QStringLiteral("aKruh"), &vlastnik,
            [](QObject *) { throw platform::Exception(QStringLiteral("no circle")); });
        ZapsatRegistr(HlavniKlic, QStringLiteral("Poprve860"), 1);
        ZapsatRegistr(HlavniKlic, QStringLiteral("VyberPolozek"), 1);
        ZapsatRegistr(
            HlavniKlic + QStringLiteral("\\Pozice"), QStringLiteral("PosledniPrikaz"), QStringLiteral("C08"));
        FormVyber = new TFormVyber();
        auto okno = oknotestu::NoveOkno();
        testsupport::modals().expectBox();
        testsupport::modals().expectDialog([](QDialog &) { return int(QDialog::Rejected); });
        testsupport::modals().expectBox();
        okno->show();
        const auto boxy = testsupport::modals().takeBoxes();
        QCOMPARE(boxy.size(), 2);
        QCOMPARE(boxy[0].text, QStringLiteral("Chyba 0801004:\rno circle"));
        QCOMPARE(boxy[0].title, QStringLiteral("Chyba"));
        QCOMPARE(boxy[1].text, QStringLiteral("Chyba 0801006:\rno circle"));
    }

    void zavreniUkladaZmeneneSeznamyPredNastavenim()
    {
        auto okno = oknotestu::NoveOkno();
        QObject vlastnik;
        QStringList ulozeno;
        bool prvniUlozen = false;
        bool tretiUlozen = false;
        bool registrPredSeznamy = false;
        const auto seznam = [&](const QString &nazev, bool *flag) {
            return hlavni::TSeznam { nazev, [flag] { return *flag; },
                [&, nazev, flag] {
                    registrPredSeznamy |= QFile::exists(platform::RegistryStore::defaultFilePath());
                    ulozeno << nazev;
                    *flag = true;
                } };
        };
        bool druhyUlozen = true;
        hlavni::RegistrovatSeznam(&vlastnik, seznam(QStringLiteral("konstanty.xml"), &prvniUlozen));
        hlavni::RegistrovatSeznam(&vlastnik, seznam(QStringLiteral("odpory.xml"), &druhyUlozen));
        {
            QObject zaniklyVlastnik;
            bool zanikly = false;
            hlavni::RegistrovatSeznam(&zaniklyVlastnik, seznam(QStringLiteral("gone.xml"), &zanikly));
        }
        hlavni::RegistrovatSeznam(&vlastnik, seznam(QStringLiteral("rychlostis.xml"), &tretiUlozen));
        convar::PosledniPrikaz = QStringLiteral("D04");
        okno->close();
        QCOMPARE(
            ulozeno, (QStringList { QStringLiteral("konstanty.xml"), QStringLiteral("rychlostis.xml") }));
        QVERIFY(!registrPredSeznamy);
        platform::RegistryStore reg;
        QVERIFY(reg.openKey(HlavniKlic + QStringLiteral("\\Pozice"), false));
        QCOMPARE(reg.readString(QStringLiteral("PosledniPrikaz")), QStringLiteral("D04"));
    }

    void stavovyRadek()
    {
        auto okno = oknotestu::NoveOkno();
        QVERIFY(oknotestu::ZobrazitAktivni(*okno));
        QStatusTipEvent tip(QStringLiteral("Řezná rychlost"));
        QCoreApplication::sendEvent(okno.get(), &tip);
        QCOMPARE(okno->JvStatusBar1()->panelText(platform::StatusBar::HintPanel),
            QStringLiteral("Řezná rychlost"));
        // The idle pass keeps the panels current.
        okno->JvStatusBar1()->setPanelText(platform::StatusBar::HintPanel, QString());
        QTRY_COMPARE(okno->JvStatusBar1()->panelText(platform::StatusBar::HintPanel),
            QStringLiteral("Řezná rychlost"));
        if (!QDir(QStringLiteral("/sys/class/leds")).entryList({ QStringLiteral("*::numlock") }).isEmpty())
            QSKIP("the system publishes the Num Lock LED");
        const bool pred = !okno->JvStatusBar1()->panelText(platform::StatusBar::NumLockPanel).isEmpty();
        QTest::keyClick(okno->windowHandle(), Qt::Key_NumLock);
        QTRY_COMPARE(okno->JvStatusBar1()->panelText(platform::StatusBar::NumLockPanel).isEmpty(), pred);
    }
};

PELVANT_TEST(tst_HlavniZivotniCyklus)
#include "tst_HlavniZivotniCyklus.moc"
