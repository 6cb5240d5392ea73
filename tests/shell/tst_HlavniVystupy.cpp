/*
 * Tests how the main window passes preview, print and export on to the open page, or refuses them
 * with a message box. One window serves the whole run: initTestCase replaces the sheets with
 * limits and the page outputs by fakes, and cleanupTestCase puts the earlier registrations back. A
 * data row opens a sheet, sets its counts and the page's result flag, triggers the command, and
 * then compares the counters of the fakes, the boxes shown and the switch convar::NahledSestavy.
 * Box texts come from the real language file, which must be loaded before the window is built.
 * Further tests cover the tool bar and the printing of the window's picture.
 */
#include "frame/Hlaseni.h"
#include "frame/JazykXML.h"
#include "frame/VystupyStranek.h"
#include "frame/convar.h"
#include "platform/XmlDocument.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SpinEdit.h"
#include "platform/widgets/TabSheet.h"
#include "shell/HlavniF.h"
#include "shell/Prikazy.h"
#include "tests/shell/OknoTestu.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <map>

using testsupport::modals;

namespace {

// A page object that counts its outputs and remembers the preview-or-print switch it saw.
struct TFalesnaStranka
{
    // The window reads this through a pointer handed out at registration, so a test can change it
    // at any time before it triggers a command.
    bool Vysledek = false;
    int Nahledy = 0;
    int Exporty = 0;
    // A copy of convar::NahledSestavy taken at the moment of the call. Checking the global
    // afterwards would not show whether it was set before the page was asked for its output.
    bool NahledSestavy = false;
};

// The sheets whose limits the dispatch reads, with the controls of their pages.
platform::TabSheet *FalesnyList(const QString &Nazev)
{
    auto *list = new platform::TabSheet;
    // The layout has to exist before the helpers below run, since they add their controls through
    // layout(), which is null on a widget without one.
    new QVBoxLayout(list);
    // Adds a page control with the given number of sub-pages and returns them in index order,
    // named like "pcCislice_0" and "pcCislice_1". Each gets a layout of its own, because spin and
    // seznam place controls through it.
    const auto stranky = [list](const char *pc, int pocet) {
        auto *podlisty = new platform::PageControl(list);
        podlisty->setObjectName(QLatin1String(pc));
        list->layout()->addWidget(podlisty);
        QList<platform::TabSheet *> vysledek;
        for (int i = 0; i < pocet; ++i) {
            vysledek << podlisty->addPage(QStringLiteral("%1_%2").arg(QLatin1String(pc)).arg(i), QString());
            new QVBoxLayout(vysledek.last());
        }
        return vysledek;
    };
    const auto spin = [](QWidget *rodic, const char *nazev) {
        auto *pole = new platform::SpinEdit(rodic);
        pole->setObjectName(QLatin1String(nazev));
        // The range is far wider than the largest count in the table, 1000, so no test value meets
        // the bounds of the control.
        pole->setBounds(0, 100000000);
        rodic->layout()->addWidget(pole);
    };
    const auto seznam = [](QWidget *rodic, const char *nazev) {
        auto *lv = new platform::ListView(rodic);
        lv->setObjectName(QLatin1String(nazev));
        rodic->layout()->addWidget(lv);
    };
    if (Nazev == QLatin1String("tsPravidelneOtvory")) {
        const auto podlisty = stranky("pcPravidelneOtvory", 2);
        spin(podlisty[0], "jvsePravOtvPocetK");
        spin(podlisty[1], "jvsePravOtvPocetP");
    } else if (Nazev == QLatin1String("tsPrvocisla")) {
        spin(list, "jvsePrvocisla");
    } else if (Nazev == QLatin1String("tsCislice")) {
        const auto podlisty = stranky("pcCislice", 2);
        seznam(podlisty[0], "lvCiRimske");
        seznam(podlisty[1], "lvCiZlomky");
    } else if (Nazev == QLatin1String("tsPredvrtaniOtvoru")) {
        stranky("pcPredvrtaniOtvoru", 2);
    }
    return list;
}

const QStringList ListySLimity { QStringLiteral("tsPravidelneOtvory"), QStringLiteral("tsPrvocisla"),
    QStringLiteral("tsCislice"), QStringLiteral("tsPredvrtaniOtvoru") };

// A code whose page has registered no outputs.
const QString BezStranky = QStringLiteral("C03");

} // namespace

// The window and the registries live through all tests of the class. What varies from test to test
// is the fakes' counters, the result flag, the counts on the sheets and the preview switch.
class tst_HlavniVystupy : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The order matters: language file, sheet factories, window, page outputs. The window is built
    // from the factories registered by then, and the page fakes must come after it so that
    // registrations made while building do not replace them.
    void initTestCase()
    {
        oknotestu::CistyStart();
        QVERIFY(m_jazyk.load(testsupport::sourceDataDir() + QStringLiteral("/lng/pelvant.xml")));
        JazykXML.setDokument(&m_jazyk);
        // The box titles are plain global strings, so they are filled from the language file here;
        // the dispatch test compares titles with them.
        convar::rsCHYBA = JazykXML.Retezec(QStringLiteral("Obecne"), QStringLiteral("rsCHYBA"));
        convar::rsINFORMACE = JazykXML.Retezec(QStringLiteral("Obecne"), QStringLiteral("rsINFORMACE"));

        // Fake sheets and page objects; what the pages registered comes back at the end.
        for (const QString &nazev : ListySLimity) {
            // The command table supplies the area and index under which the sheet must be
            // registered. A sheet name missing from the table stops the preparation at the check
            // below.
            const Prikazy::TPrikaz *p = nullptr;
            for (const Prikazy::TPrikaz &prikaz : Prikazy::Vse())
                if (prikaz.List() == nazev)
                    p = &prikaz;
            QVERIFY(p);
            // Saved before the fake replaces it. An empty optional means that nothing was
            // registered, which cleanupTestCase must tell apart from an entry to restore.
            m_puvodniListy[nazev] = RegistrListu::Najit(nazev);
            // The factory holds its own copy of the name, as it is called later, when the loop
            // variable is gone.
            RegistrListu::Registrovat(p->Oblast, p->Index, nazev, [nazev] { return FalesnyList(nazev); });
        }
        // After the window, whose sheets may register their pages when they are built.
        m_okno = oknotestu::NoveOkno();
        for (const Prikazy::TPrikaz &p : Prikazy::Vse()) {
            // Codes can repeat in the table. Without this check a second pass would find the fake
            // already registered and save it as the original, and the real page would never be
            // restored.
            if (m_puvodniStranky.count(p.Kod))
                continue;
            m_puvodniStranky[p.Kod] = VystupyStranek::Najit(p.Kod);
            if (p.Kod == BezStranky) {
                VystupyStranek::Zrusit(p.Kod);
                continue;
            }
            // The callbacks keep a reference to this map entry. Inserting further entries into a
            // std::map does not move existing ones, so the reference stays valid while the loop
            // goes on.
            TFalesnaStranka &s = m_stranky[p.Kod];
            // The three callbacks in order: where the result flag lies, preview or print, and
            // export. Preview and print share one callback and differ just by the switch it
            // copies.
            VystupyStranek::Registrovat(p.Kod,
                { [&s] { return &s.Vysledek; },
                    [&s] {
                        ++s.Nahledy;
                        s.NahledSestavy = convar::NahledSestavy;
                    },
                    [&s] { ++s.Exporty; } });
        }
    }

    void cleanupTestCase()
    {
        // The window goes first, while the fakes and the language document it may still use exist.
        // Then each fake is removed, and an earlier entry is registered again where there was one.
        m_okno.reset();
        for (const auto &[kod, puvodni] : m_puvodniStranky) {
            VystupyStranek::Zrusit(kod);
            if (puvodni)
                VystupyStranek::Registrovat(kod, *puvodni);
        }
        for (const auto &[nazev, puvodni] : m_puvodniListy) {
            RegistrListu::Zrusit(nazev);
            if (puvodni)
                RegistrListu::Registrovat(puvodni->Oblast, puvodni->Index, nazev, puvodni->Tvorba);
        }
        // The document belongs to this object, so the global reader must let go of it before the
        // object is destroyed.
        JazykXML.setDokument(nullptr);
    }

    void init()
    {
        modals().reset();
        // Entries are reset in place. Clearing the map would leave the registered callbacks with
        // references to destroyed objects.
        for (auto &[kod, s] : m_stranky)
            s = TFalesnaStranka();
    }

    void cleanup() { modals().verifyAllUsed(); }

    void dispatch_data()
    {
        QTest::addColumn<QString>("list");
        // A value of -1 means that no sub-page is chosen, as on sheets without a page control.
        QTest::addColumn<int>("podlist"); // of the sheet's page control
        QTest::addColumn<int>("pocet"); // holes, maximum prime or list rows of the active sub-page
        QTest::addColumn<bool>("vysledek");
        QTest::addColumn<QString>("akce");
        QTest::addColumn<QString>("ocekavano"); // "Nahled", "ExportDat" or the key of the box
        // The kind of box expected, or -1 when the page must produce its output and no box may
        // appear.
        QTest::addColumn<int>("typ");

        const QString otvory = QStringLiteral("tsPravidelneOtvory");
        const QString nahled = QStringLiteral("aNahled"), tisk = QStringLiteral("aTisk"),
                      exp = QStringLiteral("aExport");
        const QString N = QStringLiteral("Nahled"), E = QStringLiteral("ExportDat");
        // Up to 50 holes may be previewed or printed and 51 are refused, with the count taken from
        // the active sub-page. Export has no such limit.
        QTest::newRow("50 holes preview") << otvory << 0 << 50 << true << nahled << N << -1;
        QTest::newRow("51 holes preview")
            << otvory << 0 << 51 << true << nahled << "rsMNOHOOTVORUPROTISK" << int(tdChyba);
        QTest::newRow("51 holes on the line print")
            << otvory << 1 << 51 << true << tisk << "rsMNOHOOTVORUPROTISK" << int(tdChyba);
        QTest::newRow("50 holes on the line print") << otvory << 1 << 50 << true << tisk << N << -1;
        // Both reasons to refuse apply here, 60 holes and no result. The expected text is the one
        // about the limit, so that check has to come before the one for the result.
        QTest::newRow("limit before not computed")
            << otvory << 0 << 60 << false << nahled << "rsMNOHOOTVORUPROTISK" << int(tdChyba);
        QTest::newRow("holes not computed")
            << otvory << 0 << 8 << false << tisk << "rsNENIVYPOCITANO" << int(tdChyba);
        QTest::newRow("51 holes export") << otvory << 0 << 51 << true << exp << E << -1;
        QTest::newRow("holes export not computed")
            << otvory << 1 << 8 << false << exp << "rsNENIVYPOCITANO" << int(tdChyba);

        // The same text comes in two kinds: a refused preview is information, a refused print is
        // an error. Export has a text of its own and is refused as an error.
        const QString odlitky = QStringLiteral("tsUchylkyOdlitku");
        QTest::newRow("casting deviations preview")
            << odlitky << -1 << 0 << true << nahled << "rsNENITISK" << int(tdInformace);
        QTest::newRow("casting deviations print")
            << odlitky << -1 << 0 << true << tisk << "rsNENITISK" << int(tdChyba);
        QTest::newRow("casting deviations export")
            << odlitky << -1 << 0 << true << exp << "rsNENIEXPORT" << int(tdChyba);
        QTest::newRow("casting tolerances export")
            << "tsToleranceOdlitku" << -1 << 0 << true << exp << E << -1;
        QTest::newRow("thread deviations export")
            << "tsUchylkyZavitu" << -1 << 0 << true << exp << "rsNENIEXPORT" << int(tdChyba);

        QTest::newRow("cutting speeds export")
            << "tsRezneRychlosti" << -1 << 0 << true << exp << "rsNENIEXPORT" << int(tdChyba);
        QTest::newRow("cutting speeds print") << "tsRezneRychlosti" << -1 << 0 << true << tisk << N << -1;
        QTest::newRow("cutting speeds not computed")
            << "tsRezneRychlosti" << -1 << 0 << false << nahled << "rsNENIVYPOCITANO" << int(tdChyba);

        // Here the sub-page itself decides: output is refused on the first and allowed on the
        // second.
        QTest::newRow("tapping preview")
            << "tsPredvrtaniOtvoru" << 0 << 0 << true << nahled << "rsNENITISK" << int(tdInformace);
        QTest::newRow("reaming print") << "tsPredvrtaniOtvoru" << 1 << 0 << true << tisk << N << -1;

        // This limit lies one lower than it may seem: 99 still passes and 100 is refused, whereas
        // holes and numerals are refused from 51. Export passes even with 1000.
        QTest::newRow("primes 100 preview")
            << "tsPrvocisla" << -1 << 100 << true << nahled << "rsMNOHOPOLOZEKPROTISK" << int(tdChyba);
        QTest::newRow("primes 99 preview") << "tsPrvocisla" << -1 << 99 << true << nahled << N << -1;
        QTest::newRow("primes 100 print")
            << "tsPrvocisla" << -1 << 100 << true << tisk << "rsMNOHOPOLOZEKPROTISK" << int(tdChyba);
        QTest::newRow("primes 99 print") << "tsPrvocisla" << -1 << 99 << true << tisk << N << -1;
        QTest::newRow("primes export") << "tsPrvocisla" << -1 << 1000 << true << exp << E << -1;

        QTest::newRow("51 Roman numerals print")
            << "tsCislice" << 0 << 51 << true << tisk << "rsMNOHOPOLOZEKPROTISK" << int(tdChyba);
        QTest::newRow("51 inch fractions preview")
            << "tsCislice" << 1 << 51 << true << nahled << "rsMNOHOPOLOZEKPROTISK" << int(tdChyba);
        QTest::newRow("50 inch fractions preview") << "tsCislice" << 1 << 50 << true << nahled << N << -1;
        QTest::newRow("51 numerals export") << "tsCislice" << 0 << 51 << true << exp << E << -1;

        QTest::newRow("hardness preview")
            << "tsTvrdostMaterialu" << -1 << 0 << true << nahled << "rsNENITISK" << int(tdInformace);
        QTest::newRow("number systems export") << "tsCiselneSoustavy" << -1 << 0 << true << exp << E << -1;
        QTest::newRow("angle display export")
            << "tsZobrazeniUhlu" << -1 << 0 << true << exp << "rsNENIEXPORT" << int(tdChyba);
        QTest::newRow("paper formats print") << "tsFormatyPapiru" << -1 << 0 << true << tisk << N << -1;
        QTest::newRow("constants print")
            << "tsKonstanty" << -1 << 0 << true << tisk << "rsNENITISK" << int(tdChyba);
        QTest::newRow("sphere preview") << "tsKoule" << -1 << 0 << true << nahled << N << -1;

        QTest::newRow("page without outputs preview")
            << "tsTrojuhelnik" << -1 << 0 << true << nahled << "rsNENITISK" << int(tdInformace);
        QTest::newRow("page without outputs export")
            << "tsTrojuhelnik" << -1 << 0 << true << exp << "rsNENIEXPORT" << int(tdChyba);
    }

    // Each command on each kind of sheet: the page's output, or the one box that refuses it.
    void dispatch()
    {
        QFETCH(QString, list);
        QFETCH(int, podlist);
        QFETCH(int, pocet);
        QFETCH(bool, vysledek);
        QFETCH(QString, akce);
        QFETCH(QString, ocekavano);
        QFETCH(int, typ);

        platform::TabSheet *sheet = m_okno->List(list);
        QVERIFY(sheet);
        sheet->activate();
        if (podlist >= 0) {
            auto *pc = sheet->findChild<platform::PageControl *>();
            QVERIFY(pc);
            pc->setActivePageIndex(podlist);
        }
        // The other sub-page holds a count on the other side of the limit, so that reading the
        // wrong one shows.
        const int jinyPocet = pocet > 50 ? 10 : 60;
        const auto pocty = [&](const QString &k, const QString &p) {
            auto *prvni = sheet->findChild<platform::SpinEdit *>(k);
            auto *druhy = sheet->findChild<platform::SpinEdit *>(p);
            QVERIFY(prvni && druhy);
            prvni->setValue(podlist == 0 ? pocet : jinyPocet);
            druhy->setValue(podlist == 1 ? pocet : jinyPocet);
        };
        // Old rows are cleared first because the window is shared, and rows left by an earlier
        // data row would add to the count.
        const auto radky = [&](const QString &nazev, int n) {
            auto *lv = sheet->findChild<platform::ListView *>(nazev);
            QVERIFY(lv);
            lv->clearItems();
            for (int i = 0; i < n; ++i)
                lv->addItem(QString::number(i + 1));
        };
        if (list == QLatin1String("tsPravidelneOtvory"))
            pocty(QStringLiteral("jvsePravOtvPocetK"), QStringLiteral("jvsePravOtvPocetP"));
        if (list == QLatin1String("tsPrvocisla"))
            sheet->findChild<platform::SpinEdit *>(QStringLiteral("jvsePrvocisla"))->setValue(pocet);
        if (list == QLatin1String("tsCislice")) {
            radky(QStringLiteral("lvCiRimske"), podlist == 0 ? pocet : jinyPocet);
            radky(QStringLiteral("lvCiZlomky"), podlist == 1 ? pocet : jinyPocet);
        }

        QString kod;
        for (const Prikazy::TPrikaz &p : Prikazy::Vse())
            if (p.List() == list)
                kod = p.Kod;
        // The look-up by count keeps operator[] from creating an entry for a code without a fake,
        // such as BezStranky.
        if (m_stranky.count(kod))
            m_stranky[kod].Vysledek = vysledek;
        const bool jeNahled = akce == QLatin1String("aNahled");
        const bool jeTisk = akce == QLatin1String("aTisk");
        // The switch starts at the value the command must change; export leaves it alone.
        convar::NahledSestavy = jeTisk;

        // The box is announced before the command runs, because the command shows it while trigger
        // is still working.
        if (typ >= 0)
            modals().expectBox();
        m_okno->Akce(akce)->trigger();

        const QList<platform::MessageBoxRequest> boxy = modals().takeBoxes();
        // Summed over every fake, so that an output sent to the wrong page is noticed as well as a
        // missing one.
        int nahledy = 0, exporty = 0;
        for (const auto &[k, s] : m_stranky) {
            nahledy += s.Nahledy;
            exporty += s.Exporty;
        }
        // Holds for refused commands too. In the row that prints 51 holes the switch starts true
        // and must end false although no page was called, so it is set before the checks that may
        // refuse.
        QCOMPARE(convar::NahledSestavy, jeNahled);
        if (ocekavano == QLatin1String("Nahled")) {
            QVERIFY(boxy.isEmpty());
            QCOMPARE(m_stranky[kod].Nahledy, 1);
            QCOMPARE(m_stranky[kod].NahledSestavy, jeNahled);
            QCOMPARE(nahledy + exporty, 1);
        } else if (ocekavano == QLatin1String("ExportDat")) {
            QVERIFY(boxy.isEmpty());
            QCOMPARE(m_stranky[kod].Exporty, 1);
            QCOMPARE(nahledy + exporty, 1);
        } else {
            QCOMPARE(nahledy + exporty, 0);
            QCOMPARE(boxy.size(), 1);
            const QString text = JazykXML.Retezec(QStringLiteral("Obecne"), ocekavano);
            // A missing text would read as empty, and comparing empty with empty would pass; this
            // check rules that out.
            QVERIFY(!text.isEmpty());
            QCOMPARE(boxy[0].text, text);
            QCOMPARE(boxy[0].title, typ == tdInformace ? convar::rsINFORMACE : convar::rsCHYBA);
            // The expected style is worked out by the same function that turns a message kind into
            // a dialog style, so the test fixes the kind and not the bare number.
            QCOMPARE(boxy[0].style, THlaseni::StylDialogu(typ, 0));
        }
    }

    // The texts of the export family and of the report footers, which their own tests take
    // from small language documents.
    void outputTextsAreInTheLanguageFile()
    {
        // The key itself is the failure message, so a missing text is named directly.
        for (const char *klic : { "rsEXPORTOK", "rsNELZEULOZITSOUBOR", "rsINFODATA", "rsINFODATABEZVYPOCTU" })
            QVERIFY2(!JazykXML.Retezec(QStringLiteral("Obecne"), QLatin1String(klic)).isEmpty(), klic);
    }

    // The tool-bar buttons run the menu's commands.
    void toolBarRunsPreviewAndPrint()
    {
        m_okno->List(QStringLiteral("tsKoule"))->activate();
        // C13 is the code under which the page of tsKoule is registered. The flag must be true, as
        // a page without a result would be refused.
        m_stranky[QStringLiteral("C13")].Vysledek = true;
        m_okno->Akce(QStringLiteral("aNastrojeNahled"))->trigger();
        QCOMPARE(m_stranky[QStringLiteral("C13")].Nahledy, 1);
        QCOMPARE(m_stranky[QStringLiteral("C13")].NahledSestavy, true);
        m_okno->Akce(QStringLiteral("aNastrojeTisk"))->trigger();
        // The counter reaches 2 because print runs the same callback as preview; the copied
        // switch, now false, tells the two apart.
        QCOMPARE(m_stranky[QStringLiteral("C13")].Nahledy, 2);
        QCOMPARE(m_stranky[QStringLiteral("C13")].NahledSestavy, false);
    }

    // The window's picture goes to the printer chosen in the print dialog, on one page.
    void formPrintPrintsTheWindowPicture()
    {
        QTemporaryDir slozka;
        const QString pdf = slozka.filePath(QStringLiteral("okno.pdf"));
        modals().expectDialog([&](QDialog &dialog) {
            auto *tisk = qobject_cast<QPrintDialog *>(&dialog);
            // Any other dialog is rejected; no file is then written and the test fails when it
            // tries to open it.
            if (!tisk)
                return int(QDialog::Rejected);
            // QPrinter switches to PDF output for a file name ending in ".pdf", so no real printer
            // is needed.
            tisk->printer()->setOutputFileName(pdf);
            return int(QDialog::Accepted);
        });
        m_okno->Akce(QStringLiteral("aTiskFormulare"))->trigger();
        QFile soubor(pdf);
        QVERIFY(soubor.open(QIODevice::ReadOnly));
        const QByteArray obsah = soubor.readAll();
        QVERIFY(obsah.startsWith("%PDF-"));
        QVERIFY(obsah.contains("/Image"));
        // Counts page objects in the raw PDF. The look-ahead skips "/Type /Pages", the node for
        // the page tree, which would otherwise be counted as a second page.
        QCOMPARE(
            QString::fromLatin1(obsah).count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?![a-z])"))),
            1);
        QVERIFY(modals().takeBoxes().isEmpty());

        // Cancelling the dialog must end the command quietly, without a message box.
        modals().expectDialog([](QDialog &) { return int(QDialog::Rejected); });
        m_okno->Akce(QStringLiteral("aTiskFormulare"))->trigger();
        QVERIFY(modals().takeBoxes().isEmpty());
    }

private:
    platform::XmlDocument m_jazyk;
    // Earlier registrations, held by sheet name here and by command code in the next map. An empty
    // optional records that there was none.
    std::map<QString, std::optional<RegistrListu::TZaznam>> m_puvodniListy;
    std::map<QString, std::optional<TVystupStranky>> m_puvodniStranky;
    // Registered callbacks refer to these entries, so none may be removed while the fakes are
    // registered.
    std::map<QString, TFalesnaStranka> m_stranky;
    std::unique_ptr<TFormHlavni> m_okno;
};

PELVANT_TEST(tst_HlavniVystupy)
#include "tst_HlavniVystupy.moc"
