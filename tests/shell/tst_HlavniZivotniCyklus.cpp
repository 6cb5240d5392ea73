/*
 * Drives the program's main window through whole life cycles: start, first show, close and
 * restart. A test first puts the world in a known state, by writing settings, making a language
 * file or registering sheets and lists, and only then calls NoveOkno, because the start reads that
 * state. Boxes and dialogs must be announced to testsupport::modals() before the call that raises
 * them; their texts are collected afterwards with takeBoxes. The convar globals, the settings
 * file, the current folder and the two global forms are shared by the tests, so init and cleanup
 * run around each of them.
 */
#include "frame/DataModul.h"
#include "frame/HlavniRozhrani.h"
#include "frame/JazykXML.h"
#include "frame/OAplikaciF.h"
#include "frame/SouborSeznamu.h"
#include "frame/VyberF.h"
#include "frame/convar.h"
#include "platform/Exception.h"
#include "platform/ListFile.h"
#include "platform/Modal.h"
#include "platform/RegistryStore.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/StatusBar.h"
#include "platform/widgets/TabSheet.h"
#include "shell/HlavniF.h"
#include "shell/PolohaOkna.h"
#include "tests/shell/OknoTestu.h"
#include "tests/support/TestSupport.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QTest>

#include <tuple>

#include <sys/stat.h>

using oknotestu::TRegistrace;

namespace {

// Root key of the settings. The window place and the last command lie one level down, so tests
// append "\\Pozice" for those and use the bare key for the rest.
const QString HlavniKlic = QStringLiteral("Software\\Kwerta\\Pelvantor 8");

// Picks the stored type from the QVariant: a QString is written as a string, anything else as an
// unsigned integer. A number passed as text would therefore be stored as a string.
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

// Returns a marker text when the file cannot be opened. An empty result would compare equal to the
// content expected for the empty settings file, and a missing copy would go unnoticed.
QByteArray Obsah(const QString &soubor)
{
    QFile f(soubor);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<chybi>");
}

// Puts `obsah` in place of the settings file; an invalid QByteArray makes it a FIFO.
void PoskoditNastaveni(const QByteArray &obsah)
{
    const QString soubor = platform::RegistryStore::defaultFilePath();
    // Whatever stands there goes first: mkfifo fails on an existing path, and opening a FIFO left
    // there for writing could block.
    QFile::remove(soubor);
    // A failed QVERIFY in this helper returns only from the helper; the calling test is marked as
    // failed but runs on.
    QVERIFY(QDir().mkpath(QFileInfo(soubor).absolutePath()));
    // isNull, not isEmpty: QByteArray("") is empty but not null and has to produce a regular file
    // of zero bytes, while QByteArray() selects the FIFO.
    if (obsah.isNull()) {
        QCOMPARE(::mkfifo(QFile::encodeName(soubor).constData(), 0600), 0);
        return;
    }
    QFile f(soubor);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(obsah);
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
            // The file object lives only in this block, so its destructor has flushed and closed
            // the file before the folder becomes current.
            QFile soubor(FSlozka.filePath(QStringLiteral("lng/pelvant.xml")));
            soubor.open(QIODevice::WriteOnly);
            soubor.write(jazyk);
        }
        // Done for an empty `jazyk` too: the folder then has no lng subfolder, which is how a test
        // gets a missing language file.
        QDir::setCurrent(FSlozka.path());
    }
    // The destructor body runs before FSlozka is destroyed, so the process has left the folder by
    // the time it is removed. It returns to the source data folder, not to whichever folder was
    // current before.
    ~TDocasnaData() { QDir::setCurrent(testsupport::sourceDataDir()); }

private:
    QTemporaryDir FSlozka;
};

} // namespace

// Qt Test runs each private slot as a test, apart from init, cleanup and the slots ending in
// _data. Those supply the rows for the slot of the same name, which then runs once per row, with
// init and cleanup around each row.
class tst_HlavniZivotniCyklus : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { oknotestu::CistyStart(); }
    // Runs after a failed test as well. A box or dialog that was announced but never came fails
    // the test here. The global forms are set to null after deletion because later tests rely on
    // FormVyber being null when they have not made one.
    void cleanup()
    {
        testsupport::modals().verifyAllUsed();
        delete FormVyber;
        FormVyber = nullptr;
        delete FormOAplikaci;
        FormOAplikaci = nullptr;
    }

    // With no language file the start still finishes its other steps, and the close comes later
    // from the event loop. The box text is in two languages because no translation could be
    // loaded.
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
        QCOMPARE(boxy[0].title, QStringLiteral("Chyba")); // built in: the file has none
        QCOMPARE(boxy[0].style, platform::mb::IconError);
        // The remaining steps ran untranslated, and the window closes once the loop runs.
        QCOMPARE(okno->pcModuly()->activePageIndex(), 2);
        QVERIFY(!JazykXML.Dokument());
        // Checked before the event loop gets a turn: the window must survive show() itself.
        // QTRY_VERIFY then spins the loop until the pending close has been carried out.
        QVERIFY(okno->isVisible());
        QTRY_VERIFY(!okno->isVisible());
        // Showing a window does not create the settings file
        // (zrusenimZavreniZustaneOknoBezNastaveni checks that), so its presence means this close
        // also wrote the settings.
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
        // Before the file is read, the program's own Czech words: the title, and why.
        QCOMPARE(boxy[0].text,
            QStringLiteral("Chyba 0801001:\rJazykový soubor lng/pelvant.xml nelze načíst: končí dřív, "
                           "než se uzavřou všechny jeho prvky (řádek 1, sloupec 15)."));
        QCOMPARE(boxy[0].title, QStringLiteral("Chyba"));
        QVERIFY(!JazykXML.Dokument());
        // Gives a queued close the chance to run; without this the visibility check below would
        // pass even if a close were pending.
        QCoreApplication::processEvents();
        QVERIFY(okno->isVisible());
    }

    void prekladOkenANabidek()
    {
        // The file is deliberately incomplete: it has no rsPOTVRZENI and no text for the first top
        // menu, so the checks below can tell an empty text from a built-in one kept.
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
        // Has to exist before the show, since the translation applied there also sets this form's
        // title. cleanup deletes it.
        FormOAplikaci = new TFormOAplikaci();
        auto okno = oknotestu::NoveOkno();
        okno->show();
        // Menu numbers in the file count from 1 and actions() from 0, so Nabidka3 is the action at
        // index 2. The XML entity &amp; arrives as a plain &, the mnemonic mark.
        QCOMPARE(okno->ActionMainMenuBar1()->actions().at(2)->menu()->title(), QStringLiteral("&Machining"));
        // A top menu without a text in the file takes the empty text, as the file says.
        QCOMPARE(okno->ActionMainMenuBar1()->actions().at(0)->menu()->title(), QString());
        // One command takes its words from three elements: the side bar item from Nabidka301, the
        // action from aRezneRychlosti, and the status tip from the same name with -H added.
        QCOMPARE(
            okno->PolozkaBocniListy(QStringLiteral("aRezneRychlosti"))->text(), QStringLiteral("Speeds"));
        QCOMPARE(okno->Akce(QStringLiteral("aRezneRychlosti"))->text(), QStringLiteral("Cutting speeds"));
        QCOMPARE(okno->PolozkaBocniListy(QStringLiteral("aRezneRychlosti"))->statusTip(),
            QStringLiteral("Speed and diameter"));
        QCOMPARE(okno->List(QStringLiteral("tsObrabeni"))->caption(), QStringLiteral("Machining"));
        // The file offers "Main" for the window itself, yet the title stays the program name.
        QCOMPARE(okno->windowTitle(), QStringLiteral("Pelvantor 8"));
        QCOMPARE(convar::rsCHYBA, QStringLiteral("Err"));
        QCOMPARE(convar::rsINFORMACE, QStringLiteral("Info"));
        QCOMPARE(convar::rsPOTVRZENI, QString());
        QCOMPARE(FormOAplikaci->windowTitle(), QStringLiteral("About"));
    }

    // The first four columns are the user's settings, the others the expected results. Without
    // trailing zeros the optional places are written as #, with them as 0, so 3 places give
    // ",0.###" and 6 places with zeros give ",0.000000".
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
        // Showing all places raises the general field precision to 15 but leaves the mask built
        // from the 3 places set.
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

    // Checks that the number formats reach the fields whether their sheet was built before the
    // show or after it, and that fields with a fixed precision, a special tag or the read-only
    // mark are treated differently.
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
        // The registrations come before the window and therefore outlive it. In the field lists
        // the prefix "-3:" gives a field that tag and "!" makes it read-only; the last checks of
        // the test depend on both.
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
        // Searches the window's children by object name and gives null while the sheet holding the
        // field has not been built, which the check on jvceZakUchylTolerance below uses.
        const auto pole = [&](const char *nazev) {
            return okno->findChild<platform::NumericEdit *>(QLatin1String(nazev));
        };
        // The units sheet is built before the first show, the basic deviations only after it:
        // both get the formats the show applies.
        okno->List(QStringLiteral("tsJednotky"));
        QVERIFY(!pole("jvceZakUchylTolerance"));
        platform::NumericEdit *vystup = pole("jvceJeVystup");
        // Seven places occur in no row and no fixed format of this test, so if the show overwrote
        // this field the change could not be missed.
        vystup->setDecimalPlaces(7);
        vystup->setDisplayFormat(QStringLiteral(",0.0000000"));
        okno->show();
        // Asking for the sheet builds it now, after the formats were applied to the sheets that
        // already existed.
        okno->List(QStringLiteral("tsZakladniUchylky"));

        // These fields follow the general setting: in the "all decimal places" row they get 15
        // places together with the mask ",0.###".
        for (const char *nazev : { "jvceCislicePrimo", "jvceCisliceSkupina", "jvceCislicePodlist1" }) {
            QCOMPARE(pole(nazev)->decimalPlaces(), bezneMist);
            QCOMPARE(pole(nazev)->displayFormat(), bezneMaska);
            QCOMPARE(pole(nazev)->showButton(), kalkulacka);
        }
        // From here on the precision is fixed per field, 5, 4 and 1 places, in every row. Only the
        // choice between # and 0 in the mask follows the trailing zeros setting.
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

    // The last command is read at the start but opened only by the show: the page index is still 3
    // before it and becomes 2, with the sheet tsKruh active, once C08 has run.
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

    // The quick selection runs inside show(), after the last command has been restored. The dialog
    // hands its choice back through convar::PosledniPrikaz, and the accepted command is then
    // opened.
    void rychlyVyberOteviraZvolenyVypocet()
    {
        ZapsatRegistr(HlavniKlic, QStringLiteral("Poprve860"), 1);
        ZapsatRegistr(HlavniKlic, QStringLiteral("VyberPolozek"), 1);
        ZapsatRegistr(
            HlavniKlic + QStringLiteral("\\Pozice"), QStringLiteral("PosledniPrikaz"), QStringLiteral("A01"));
        // The program shows the selection only through this global form, so the test has to create
        // it; cleanup deletes it.
        FormVyber = new TFormVyber();
        auto okno = oknotestu::NoveOkno();
        // No page has the index -1, so the check for 0 below also fails if the dialog never
        // appeared.
        int oblastPriVyberu = -1;
        // Runs in place of the user while show() is still in progress. Page 0 seen here proves
        // that A01 was opened before the selection; C13 then moves the window to page 2.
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

    // An exception in one step of the show becomes a box with that step's code, and the following
    // steps still run. Opening C08 fails twice: once when the last command is restored (0801004)
    // and again after the selection dialog (0801006).
    void chybaKrokuHlasiKodAPokracuje()
    {
        // A stand-in sheet, which registers no opening of its own.
        TRegistrace zastupce(TOblast::Matematika, 7, QStringLiteral("tsKruh"));
        QObject vlastnik;
        // Replaces the opening of the circle command with one that throws. The owner is declared
        // before the window, so it lives through both attempts.
        hlavni::RegistrovatOtevreni(QStringLiteral("aKruh"), &vlastnik,
            [](QObject *) { throw platform::Exception(QStringLiteral("no circle")); });
        ZapsatRegistr(HlavniKlic, QStringLiteral("Poprve860"), 1);
        ZapsatRegistr(HlavniKlic, QStringLiteral("VyberPolozek"), 1);
        ZapsatRegistr(
            HlavniKlic + QStringLiteral("\\Pozice"), QStringLiteral("PosledniPrikaz"), QStringLiteral("C08"));
        FormVyber = new TFormVyber();
        auto okno = oknotestu::NoveOkno();
        // The expectations follow the order of the steps: the box for the failed restore, the
        // selection dialog, then the second box. Rejecting the dialog leaves C08 as the command,
        // so the same opening is tried again.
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

    // Lists registered in any order are saved by rank, only those with unsaved changes and
    // living owners, all before the settings are written.
    void zavreniUkladaZmeneneSeznamyPredNastavenim()
    {
        using P = hlavni::TPoradiSeznamu;
        auto okno = oknotestu::NoveOkno();
        QObject vlastnik;
        QStringList ulozeno;
        bool registrPredSeznamy = false;
        // Builds a list whose saved state is the caller's flag. `nazev` and `flag` are parameters
        // and gone when the window calls these functions, so they are captured by value, while the
        // shared results are captured by reference.
        const auto seznam = [&](const QString &nazev, bool *flag) {
            return hlavni::TSeznam { nazev, [flag] { return *flag; },
                [&, nazev, flag] {
                    // |= keeps the finding of an earlier save: if the settings file exists at any
                    // one of them, the test fails.
                    registrPredSeznamy |= QFile::exists(platform::RegistryStore::defaultFilePath());
                    ulozeno << nazev;
                    *flag = true;
                },
                [] { return SouborSeznamu::TObsah(); } };
        };
        // Written in the order of rank, which is also the order expected in the result. The loop
        // below registers the entries backwards, so a close that merely followed registration
        // order would give the reverse.
        const std::pair<P, QString> poradi[] = { { P::Konstanty, "konstanty.xml" },
            { P::ZnackyVelicin, "znacky.xml" }, { P::PorovnaniMaterialu, "materialy.xml" },
            { P::RychlostiSoustruzeni, "rychlostis.xml" }, { P::RychlostiFrezovani, "rychlostif.xml" },
            { P::RychlostiVrtani, "rychlostiv.xml" }, { P::Odpory, "odpory.xml" } };
        bool ulozen[std::size(poradi)] = {};
        ulozen[1] = true; // saved already: not written again
        for (int i = int(std::size(poradi)) - 1; i >= 0; --i)
            hlavni::RegistrovatSeznam(&vlastnik, poradi[i].first, seznam(poradi[i].second, &ulozen[i]));
        {
            // This owner is destroyed at the end of the block, together with the flag its list
            // points to. The close must drop the list instead of calling it, although it has
            // unsaved changes and shares the first rank.
            QObject zaniklyVlastnik;
            bool zanikly = false;
            hlavni::RegistrovatSeznam(
                &zaniklyVlastnik, P::Konstanty, seznam(QStringLiteral("gone.xml"), &zanikly));
        }
        convar::PosledniPrikaz = QStringLiteral("D04");
        okno->close();
        // Seven lists minus znacky.xml, which was saved already, leaves six; gone.xml must not
        // appear either.
        QCOMPARE(ulozeno,
            (QStringList { "konstanty.xml", "materialy.xml", "rychlostis.xml", "rychlostif.xml",
                "rychlostiv.xml", "odpory.xml" }));
        QVERIFY(!registrPredSeznamy);
        platform::RegistryStore reg;
        QVERIFY(reg.openKey(HlavniKlic + QStringLiteral("\\Pozice"), false));
        QCOMPARE(reg.readString(QStringLiteral("PosledniPrikaz")), QStringLiteral("D04"));
    }

    // A list that cannot be saved, and the user keeps the window open: the close stops there, and
    // neither the lists after it nor the settings are written. A read the close request stopped
    // (it came while a list was read) stops no read from then on. The next close, once the list
    // can be saved, writes them all.
    void zrusenimZavreniZustaneOknoBezNastaveni()
    {
        using P = hlavni::TPoradiSeznamu;
        auto okno = oknotestu::NoveOkno();
        okno->show();
        QObject vlastnik;
        // Switches the failure: while it is false, saving konstanty.xml throws; set to true later,
        // it lets the second close succeed with the same registrations.
        bool lzeUlozit = false;
        QStringList ulozeno;
        bool ulozen[2] = {};
        const auto seznam = [&](const QString &nazev, bool *flag) {
            return hlavni::TSeznam { nazev, [flag] { return *flag; },
                [&, nazev, flag] {
                    if (!lzeUlozit && nazev == QLatin1String("konstanty.xml"))
                        throw platform::Exception(QStringLiteral("na disku není pro soubor dost místa"));
                    ulozeno << nazev;
                    *flag = true;
                },
                [nazev] {
                    return SouborSeznamu::TObsah { QStringLiteral("/nikde/") + nazev, {} };
                } };
        };
        // Registered before konstanty.xml but ranked after it, so an untouched odpory.xml shows
        // that the close stopped at the first failure and did not just skip one list.
        hlavni::RegistrovatSeznam(&vlastnik, P::Odpory, seznam(QStringLiteral("odpory.xml"), &ulozen[1]));
        hlavni::RegistrovatSeznam(
            &vlastnik, P::Konstanty, seznam(QStringLiteral("konstanty.xml"), &ulozen[0]));
        const QString nastaveni = platform::RegistryStore::defaultFilePath();
        QVERIFY(!QFile::exists(nastaveni));
        SouborSeznamu::PozadatZavreni(true);
        // A failing QVERIFY returns from the test at once; the guard withdraws the global request
        // even then, so that it cannot reach the tests that follow.
        const auto zadnyPozadavek = qScopeGuard([] { SouborSeznamu::PozadatZavreni(false); });
        testsupport::modals().expectBox(platform::mb::IdCancel);
        // close() returns false when the window refuses it. The Cancel answer arranged above is
        // what makes it refuse.
        QVERIFY(!okno->close());
        const auto boxy = testsupport::modals().takeBoxes();
        QCOMPARE(boxy.size(), 1);
        // Only the beginning is compared, since the box goes on to explain the answers. The
        // exception text has no full stop of its own; the box adds it inside the brackets.
        QVERIFY2(boxy[0].text.startsWith(QStringLiteral(
                     "Nelze uložit soubor: konstanty.xml.\r(na disku není pro soubor dost místa.)\rAno: ")),
            qPrintable(boxy[0].text));
        QVERIFY(okno->isVisible());
        QCOMPARE(ulozeno, QStringList());
        QVERIFY(!QFile::exists(nastaveni));
        // The request made above is not withdrawn by the test before this read. Status Loaded with
        // the same rows therefore shows that the refused close itself ended the request.
        QTemporaryDir slozka;
        const QString soubor = slozka.filePath(QStringLiteral("rychlostis.xml"));
        const QList<platform::ListRow> radky = { { { QStringLiteral("Popis"), QStringLiteral("ocel") } } };
        QVERIFY(platform::ListFile::save(soubor, radky).saved());
        QList<platform::ListRow> nactene;
        QString hlaseni;
        QCOMPARE(SouborSeznamu::Nacist(soubor, nactene, hlaseni), platform::ListFile::Status::Loaded);
        QCOMPARE(nactene, radky);

        // Neither list was marked as saved by the first attempt, so the second close writes both,
        // in order of rank, and then the settings. No box is announced for it.
        lzeUlozit = true;
        convar::PosledniPrikaz = QStringLiteral("C08");
        QVERIFY(okno->close());
        QCOMPARE(ulozeno, (QStringList { "konstanty.xml", "odpory.xml" }));
        platform::RegistryStore reg;
        QVERIFY(reg.openKey(HlavniKlic + QStringLiteral("\\Pozice"), false));
        QCOMPARE(reg.readString(QStringLiteral("PosledniPrikaz")), QStringLiteral("C08"));
    }

    // A settings file that holds no JSON object (or is no regular file) is kept beside itself
    // before the close writes the settings, and the start says so once.
    void poskozenySouborNastaveni_data()
    {
        // The column must keep null and empty apart: the first row is a regular file with no
        // bytes, the last one no regular file at all.
        QTest::addColumn<QByteArray>("obsah"); // null: a FIFO
        QTest::newRow("prázdný") << QByteArray("");
        QTest::newRow("useknutý") << QByteArray(
            "{\"software\\\\kwerta\\\\pelvantor 8\":{\"Poprve860\":{\"dwo");
        QTest::newRow("binární") << QByteArray::fromHex("7f454c4602010100000000");
        QTest::newRow("UTF-16") << QByteArray::fromHex("fffe7b007d00");
        // The brackets are balanced, so only the depth and the array at the top speak against this
        // content; the row after next has the array alone.
        QTest::newRow("vnoření 5000") << QByteArray(5000, '[') + QByteArray(5000, ']');
        QTest::newRow("pole místo objektu") << QByteArray("[]");
        QTest::newRow("FIFO") << QByteArray();
    }

    // Follows one damaged file through start, close and restart: the start reports it and goes on
    // with defaults, the old bytes end up in the copy, and the close leaves a file that the next
    // start can read.
    void poskozenySouborNastaveni()
    {
        QFETCH(QByteArray, obsah);
        PoskoditNastaveni(obsah);
        const QString soubor = platform::RegistryStore::defaultFilePath();
        const QString kopie = soubor + QStringLiteral(".unreadable");
        // The settings are read while the window is being made, so this box comes from NoveOkno
        // and not from a show as in the language file tests.
        testsupport::modals().expectBox();
        auto okno = oknotestu::NoveOkno(); // would hang on the FIFO if it were opened for reading
        const auto boxy = testsupport::modals().takeBoxes();
        QCOMPARE(boxy.size(), 1);
        QCOMPARE(boxy[0].title, QStringLiteral("Chyba"));
        QCOMPARE(boxy[0].style, platform::mb::IconError);
        // The reason in brackets differs between kinds of damage, so only the text around it is
        // compared. The FIFO has one known reason and its whole message is checked. It is also the
        // row where nothing can be copied, which changes the middle sentence.
        const QString zacatek = QStringLiteral("Soubor s nastavením programu nelze přečíst: ") + soubor
            + QStringLiteral(".\r(");
        const QString konec = QStringLiteral(".)\r")
            + (obsah.isNull()
                    ? QStringLiteral("Soubor nebylo možné zkopírovat.")
                    : QStringLiteral("Jeho obsah je uschován v souboru ") + kopie + QLatin1Char('.'))
            + QStringLiteral("\rProgram pokračuje s výchozím nastavením a při ukončení jím soubor přepíše.");
        QVERIFY2(boxy[0].text.startsWith(zacatek) && boxy[0].text.endsWith(konec), qPrintable(boxy[0].text));
        if (obsah.isNull())
            QCOMPARE(boxy[0].text,
                zacatek + QStringLiteral("Na jeho místě je složka nebo zvláštní soubor") + konec);
        QVERIFY(!convar::NastaveniNactena);
        // Even without readable settings the start has to settle on a data folder that exists.
        QVERIFY(QDir(convar::SlozkaDat).exists());

        convar::PosledniPrikaz = QStringLiteral("C08");
        okno->close();
        // A FIFO has no content to keep, so no copy may appear. For the other rows the copy must
        // match byte for byte, even after the close has replaced the settings file.
        if (obsah.isNull())
            QVERIFY(!QFileInfo::exists(kopie));
        else
            QCOMPARE(Obsah(kopie), obsah);
        // The settings written at the close are read at the next start without a word.
        convar::NastavitVychoziHodnoty();
        auto dalsi = oknotestu::NoveOkno();
        QCOMPARE(convar::PosledniPrikaz, QStringLiteral("C08"));
        QVERIFY(convar::NastaveniNactena);
        QVERIFY(testsupport::modals().takeBoxes().isEmpty());
    }

    // Settings damaged again, with other bytes: that version gets a copy of its own, the first
    // copy stays as it was, and the box names the new one.
    void druhePoskozeniMaVlastniKopii()
    {
        // The first copy takes the plain .unreadable name and the second adds .2 to it, so neither
        // overwrites the other.
        const QString kopie = platform::RegistryStore::defaultFilePath() + QStringLiteral(".unreadable");
        PoskoditNastaveni("první");
        testsupport::modals().expectBox();
        // The temporary window is closed and then destroyed at the end of the statement. Its close
        // writes good settings over the damaged ones, which the second PoskoditNastaveni then
        // replaces.
        oknotestu::NoveOkno()->close();
        PoskoditNastaveni("druhé");
        testsupport::modals().expectBox();
        oknotestu::NoveOkno()->close();
        const auto boxy = testsupport::modals().takeBoxes();
        QCOMPARE(boxy.size(), 2);
        QVERIFY2(
            boxy[1].text.contains(QStringLiteral(".)\rJeho obsah je uschován v souboru %1.2.\r").arg(kopie)),
            qPrintable(boxy[1].text));
        QCOMPARE(Obsah(kopie), QByteArray("první"));
        QCOMPARE(Obsah(kopie + QStringLiteral(".2")), QByteArray("druhé"));
    }

    // Another window of the program saved its settings while this one ran: this window's close
    // keeps them where it changed nothing, and writes its own place whole where it moved or was
    // maximised (a maximised window leaves the last normal place as stored).
    void zavreniNechaNastaveniJinehoOkna_data()
    {
        QTest::addColumn<QRect>("poloha"); // the window's new place; null: not moved
        QTest::addColumn<bool>("maximalni");
        QTest::newRow("nic nezměnilo") << QRect() << false;
        // Each of these four numbers differs from both the place read at the start and the one the
        // other window stores, so a value from the wrong source shows up.
        QTest::newRow("přesunuto") << QRect(20, 30, 930, 610) << false;
        QTest::newRow("maximalizováno") << QRect() << true;
    }
    void zavreniNechaNastaveniJinehoOkna()
    {
        QFETCH(QRect, poloha);
        QFETCH(bool, maximalni);
        const QString pozice = HlavniKlic + QStringLiteral("\\Pozice");
        // What this window reads at its start; the second list is what the other window stores
        // later. Only Maximalni is the same in both, so for every other name the result shows
        // whose value was kept.
        const QList<std::tuple<QString, QString, QVariant>> cteno = { { pozice, "Maximalni", 0 },
            { pozice, "Vlevo", 10 }, { pozice, "Nahore", 20 }, { pozice, "Vyska", 600 },
            { pozice, "Sirka", 925 }, { pozice, "PosledniPrikaz", "C08" }, { pozice, "RezneRychlosti", 1 },
            { HlavniKlic, "StylMenu", 1 }, { HlavniKlic, "DobaSkryvaniPolozekMenu", 3000 } };
        const QList<std::tuple<QString, QString, QVariant>> jineOkno = { { pozice, "Maximalni", 0 },
            { pozice, "Vlevo", 300 }, { pozice, "Nahore", 200 }, { pozice, "Vyska", 650 },
            { pozice, "Sirka", 950 }, { pozice, "PosledniPrikaz", "D04" }, { pozice, "RezneRychlosti", 2 },
            { HlavniKlic, "StylMenu", 2 }, { HlavniKlic, "DobaSkryvaniPolozekMenu", 2000 } };
        for (const auto &[klic, nazev, hodnota] : cteno)
            ZapsatRegistr(klic, nazev, hodnota);
        auto okno = oknotestu::NoveOkno();
        // Has to come after NoveOkno: the window then holds the older values in memory while the
        // file already has the newer ones.
        for (const auto &[klic, nazev, hodnota] : jineOkno)
            ZapsatRegistr(klic, nazev, hodnota);
        if (poloha.isValid())
            okno->setGeometry(poloha);
        if (maximalni)
            okno->setWindowState(Qt::WindowMaximized);
        okno->close();

        platform::RegistryStore reg;
        QMap<QString, QVariant> ulozeno;
        for (const auto &[klic, nazev, hodnota] : jineOkno) {
            QVERIFY(reg.openKey(klic, false));
            // The cast to int matches the type of the numbers in the lists, so the two maps
            // compare like with like. Keying by name alone works because no name occurs under both
            // keys.
            ulozeno[nazev] = nazev == QLatin1String("PosledniPrikaz") ? QVariant(reg.readString(nazev))
                                                                      : QVariant(int(reg.readInteger(nazev)));
        }
        QMap<QString, QVariant> ocekavano;
        for (const auto &[klic, nazev, hodnota] : jineOkno)
            ocekavano[nazev] = hodnota;
        if (poloha.isValid()) {
            // Takes the geometry the window really has, since its size limits may change what
            // setGeometry asked for.
            const QRect r = okno->geometry();
            ocekavano[QStringLiteral("Vlevo")] = r.left();
            ocekavano[QStringLiteral("Nahore")] = r.top();
            ocekavano[QStringLiteral("Vyska")] = r.height();
            ocekavano[QStringLiteral("Sirka")] = r.width();
        }
        // Only the flag changes: the left edge, for example, stays at the other window's 300.
        if (maximalni)
            ocekavano[QStringLiteral("Maximalni")] = 1;
        QCOMPARE(ulozeno, ocekavano);
    }

    void polohaNaObrazovkach_data()
    {
        QTest::addColumn<QRect>("ulozena"); // left, top, width, height as saved
        QTest::addColumn<QRect>("poloha"); // null: the designed geometry stays
        // A place that touches a screen and is no larger than it stays as saved, even if it spans
        // two screens: 1500 + 1000 reaches 2500, past the border at 1920.
        QTest::newRow("na první") << QRect(100, 50, 1000, 700) << QRect(100, 50, 1000, 700);
        QTest::newRow("na druhé") << QRect(2000, 100, 1000, 700) << QRect(2000, 100, 1000, 700);
        QTest::newRow("přes obě") << QRect(1500, 100, 1000, 700) << QRect(1500, 100, 1000, 700);
        QTest::newRow("vlevo od všech") << QRect(-5000, 100, 1000, 700) << QRect();
        QTest::newRow("pod všemi") << QRect(100, 1100, 1000, 700) << QRect();
        QTest::newRow("dvě miliardy pixelů") << QRect(2000000000, 2000000000, 1000, 700) << QRect();
        // Only the side that is too long changes: the width 5000 is cut to 1920 and the left edge
        // moves to 0, while top 50 and height 700 stay.
        QTest::newRow("příliš široká") << QRect(100, 50, 5000, 700) << QRect(0, 50, 1920, 700);
        QTest::newRow("příliš vysoká") << QRect(100, -200, 1000, 4000) << QRect(100, 0, 1000, 1080);
        // The window covers 120 pixels of the first screen's width but all 1280 of the second's,
        // so the second is chosen. 1500 x 2000 exceeds it both ways, which gives exactly that
        // screen, 1280 x 1024 at left 1920.
        QTest::newRow("hlavně na druhé") << QRect(1800, 100, 1500, 2000) << QRect(1920, 0, 1280, 1024);
        QTest::newRow("nulová šířka") << QRect(100, 50, 0, 700) << QRect();
        QTest::newRow("záporná výška") << QRect(100, 50, 1000, -1) << QRect();
    }

    void polohaNaObrazovkach()
    {
        QFETCH(QRect, ulozena);
        QFETCH(QRect, poloha);
        // Two screens side by side with their tops level; the second is smaller, so a result also
        // shows which of them was used for fitting.
        const QList<QRect> obrazovky = { QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024) };
        const auto vysledek
            = PolohaNaObrazovce(ulozena.x(), ulozena.y(), ulozena.width(), ulozena.height(), obrazovky);
        // An empty optional means that the saved place is not used; it is turned into the null
        // QRect that the rows hold for this case.
        QCOMPARE(vysledek.value_or(QRect()), poloha);
        // the end of the int range: no overflow, and no screen there
        QVERIFY(!PolohaNaObrazovce(2147483000, 0, 2147483647, 2147483647, obrazovky));
    }

    void ulozenaPolohaOkna_data()
    {
        QTest::addColumn<qint64>("vlevo");
        QTest::addColumn<qint64>("nahore");
        QTest::addColumn<qint64>("sirka");
        QTest::addColumn<qint64>("vyska");
        QTest::addColumn<bool>("navrzena"); // else fitted to the screen
        // The rows depend on the real screen, so that the last two start on it and only their size
        // is at issue.
        const QRect o = QGuiApplication::primaryScreen()->availableGeometry();
        QTest::newRow("dvě miliardy pixelů")
            << qint64(2000000000) << qint64(2000000000) << qint64(1000) << qint64(700) << true;
        QTest::newRow("záporná šířka") << qint64(o.x()) << qint64(o.y()) << qint64(-1) << qint64(700) << true;
        QTest::newRow("dvě miliardy široká")
            << qint64(o.x()) << qint64(o.y()) << qint64(2000000000) << qint64(2000000000) << false;
    }

    // Takes the same rules through the stored settings and a real window start.
    void ulozenaPolohaOkna()
    {
        QFETCH(qint64, vlevo);
        QFETCH(qint64, nahore);
        QFETCH(qint64, sirka);
        QFETCH(qint64, vyska);
        QFETCH(bool, navrzena);
        // The geometry of a window started before any place is stored, the reference for rows
        // whose saved place must be ignored.
        const QRect navrh = oknotestu::NoveOkno()->geometry();
        const QString pozice = HlavniKlic + QStringLiteral("\\Pozice");
        ZapsatRegistr(pozice, QStringLiteral("Maximalni"), 0);
        // Settings hold unsigned 32-bit numbers, so a width of -1 is stored as 4294967295. The
        // start must take it as negative again and reject it, not treat it as a huge width to be
        // cut down.
        ZapsatRegistr(pozice, QStringLiteral("Vlevo"), quint32(vlevo));
        ZapsatRegistr(pozice, QStringLiteral("Nahore"), quint32(nahore));
        ZapsatRegistr(pozice, QStringLiteral("Sirka"), quint32(sirka));
        ZapsatRegistr(pozice, QStringLiteral("Vyska"), quint32(vyska));
        auto okno = oknotestu::NoveOkno();
        const QRect o = QGuiApplication::primaryScreen()->availableGeometry();
        if (navrzena) {
            QCOMPARE(okno->geometry(), navrh);
        } else {
            QCOMPARE(okno->geometry().topLeft(), o.topLeft());
            // On a screen smaller than the window's minimum size the minimum wins, so the expected
            // size is the larger of the two in each direction.
            QCOMPARE(okno->geometry().size(), o.size().expandedTo(okno->minimumSize()));
        }
    }

    // The hint panel must show a status tip at once and get it back by itself after being cleared;
    // the Num Lock panel must change with the key.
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
        // Where such an LED entry exists the rest is skipped. If the folder is missing the list is
        // empty and the key is tested.
        if (!QDir(QStringLiteral("/sys/class/leds")).entryList({ QStringLiteral("*::numlock") }).isEmpty())
            QSKIP("the system publishes the Num Lock LED");
        // Holds whether the panel had text before the key. Text must turn to empty and empty to
        // text, so isEmpty() afterwards has to equal this value.
        const bool pred = !okno->JvStatusBar1()->panelText(platform::StatusBar::NumLockPanel).isEmpty();
        QTest::keyClick(okno->windowHandle(), Qt::Key_NumLock);
        QTRY_COMPARE(okno->JvStatusBar1()->panelText(platform::StatusBar::NumLockPanel).isEmpty(), pred);
    }
};

// The class with Q_OBJECT is defined in a .cpp, so its generated .moc has to be included here,
// after the definition.
PELVANT_TEST(tst_HlavniZivotniCyklus)
#include "tst_HlavniZivotniCyklus.moc"
