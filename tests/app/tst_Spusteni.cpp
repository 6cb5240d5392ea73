#include "app/Spusteni.h"
#include "frame/DataModul.h"
#include "frame/JazykXML.h"
#include "frame/MoznostiF.h"
#include "frame/NahledF.h"
#include "frame/OAplikaciF.h"
#include "frame/ObrazekF.h"
#include "frame/ReportF.h"
#include "frame/SouborSeznamu.h"
#include "frame/VyberF.h"
#include "frame/convar.h"
#include "machining/KonverzeF.h"
#include "machining/OdporyDataF.h"
#include "machining/OptimalizaceF.h"
#include "machining/RychlostiDataF.h"
#include "machining/SeznamRychlosti.h"
#include "platform/Exception.h"
#include "platform/ListFile.h"
#include "platform/RegistryStore.h"
#include "platform/widgets/ListView.h"
#include "precision/PolovinaF.h"
#include "precision/ToleranceF.h"
#include "shell/HlavniF.h"
#include "tables/BritoveDesticky7F.h"
#include "tables/KonstantyDataF.h"
#include "tables/ModulyF.h"
#include "tables/PorMatDataF.h"
#include "tables/RetezyF.h"
#include "tables/UhelSklonuF.h"
#include "tables/ZnackyVelicinDataF.h"
#include "tests/app/StartFixture.h"
#include "tests/support/FullDisk.h"
#include "tests/support/TestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <optional>
#include <stdexcept>

using startfixture::openCuttingSpeedsWithList;
using startfixture::runToTheEnd;
using startfixture::turningList;

namespace {
std::function<void()> failing(const char *message)
{
    return [message] { throw platform::Exception(QString::fromUtf8(message)); };
}

// The globals of every window, in the order of the creation table.
QStringList createdWindows()
{
    const QList<std::pair<const char *, const QObject *>> windows = { { "FormHlavni", FormHlavni },
        { "ReportForm", ReportForm }, { "FormOAplikaci", FormOAplikaci }, { "FormMoznosti", FormMoznosti },
        { "FormBritoveDesticky7", FormBritoveDesticky7 }, { "dm", dm },
        { "FormZnackyVelicinData", FormZnackyVelicinData }, { "FormRetezy", FormRetezy },
        { "FormModuly", FormModuly }, { "FormUhelSklonu", FormUhelSklonu },
        { "FormPorMatData", FormPorMatData }, { "FormObrazek", FormObrazek },
        { "FormTolerance", FormTolerance }, { "FormPolovina", FormPolovina },
        { "FormRychlostiData", FormRychlostiData }, { "FormKonstantyData", FormKonstantyData },
        { "FormOptimalizace", FormOptimalizace }, { "FormKonverze", FormKonverze },
        { "FormOdporyData", FormOdporyData }, { "FormNahled", FormNahled }, { "FormVyber", FormVyber } };
    QStringList created;
    for (const auto &[name, window] : windows)
        if (window)
            created << QString::fromLatin1(name);
    return created;
}

// Answers every box with OK and keeps what it said; closes every dialog and counts them.
class BoxesAnswered : public platform::ModalResponder
{
public:
    int messageBox(const platform::MessageBoxRequest &request) override
    {
        texts << request.text;
        return platform::mb::IdOk;
    }
    int dialog(QDialog &) override
    {
        ++dialogs;
        return 0;
    }

    QStringList texts;
    int dialogs = 0;
};

// Counts the paint events each message box receives.
class BoxPaints : public QObject
{
public:
    QHash<const QObject *, int> count;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && qobject_cast<QMessageBox *>(watched))
            ++count[watched];
        return false;
    }
};

// What a message box showed when the user answered it.
struct ShownBox
{
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    bool visible = false;
    bool exposed = false;
    bool overMainWindow = false;
    int paints = 0;
    qsizetype colours = 0; // of the box's picture; 1 when blank
};

// Runs `command` in the first event after the main window is shown and the list its first show
// reads is read: it is posted when the window receives its show event, and posted again while a
// list is read (a read that takes longer than a moment ignores the user's input, as a busy
// window does). Posted events keep their order, so it still comes before the events the start
// posts once the first show is over.
class FirstShow : public QObject
{
public:
    explicit FirstShow(std::function<void()> command)
        : m_command(std::move(command))
    {
        qApp->installEventFilter(this);
    }
    ~FirstShow() override { qApp->removeEventFilter(this); }
    bool ran = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched == FormHlavni && !m_posted) {
            m_posted = true;
            post();
        }
        return false;
    }

private:
    void post()
    {
        QTimer::singleShot(0, this, [this] {
            if (SouborSeznamu::NacitaSe()) {
                post();
                return;
            }
            ran = true;
            m_command();
        });
    }

    std::function<void()> m_command;
    bool m_posted = false;
};

qsizetype distinctColours(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return colours.size();
}
} // namespace

class tst_Spusteni : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup()
    {
        Spusteni::ZrusitOkna();
        testsupport::modals().verifyAllUsed();
    }

    void creationCodesInOrder()
    {
        QStringList codes;
        for (const auto &step : Spusteni::KrokyVytvoreni())
            codes << step.Kod;
        QStringList expected;
        for (int i = 1; i <= 19; ++i)
            expected << QStringLiteral("08") + QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'))
                    + QStringLiteral("000");
        expected << QStringLiteral("0821000");
        QCOMPARE(codes, expected);
        QCOMPARE(Spusteni::KrokyVytvoreni().first().Vytvor.size(), 2); // main window and report form
    }

    void eachStepCreatesItsWindows_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("windows");
        const QStringList names = { "FormOAplikaci", "FormMoznosti", "FormBritoveDesticky7", "dm",
            "FormZnackyVelicinData", "FormRetezy", "FormModuly", "FormUhelSklonu", "FormPorMatData",
            "FormObrazek", "FormTolerance", "FormPolovina", "FormRychlostiData", "FormKonstantyData",
            "FormOptimalizace", "FormKonverze", "FormOdporyData", "FormNahled", "FormVyber" };
        QTest::newRow("0801000") << 0 << "0801000" << QStringList { "FormHlavni", "ReportForm" };
        for (int i = 0; i < names.size(); ++i) {
            const QString code = i + 2 < 20
                ? QStringLiteral("08%1").arg(i + 2, 2, 10, QLatin1Char('0')) + QStringLiteral("000")
                : QStringLiteral("0821000");
            QTest::newRow(qPrintable(code)) << i + 1 << code << QStringList { names[i] };
        }
    }

    // Run alone, each step makes exactly the windows of its line of the creation table.
    void eachStepCreatesItsWindows()
    {
        QFETCH(int, step);
        QFETCH(QString, code);
        QFETCH(QStringList, windows);
        const auto steps = Spusteni::KrokyVytvoreni();
        QCOMPARE(steps.size(), 20);
        QCOMPARE(steps[step].Kod, code);
        Spusteni::VytvoritOkna({ steps[step] });
        QCOMPARE(createdWindows(), windows);
    }

    void allWindowsCreated()
    {
        Spusteni::VytvoritOkna(Spusteni::KrokyVytvoreni());
        QVERIFY(FormHlavni && ReportForm && dm && FormVyber);
        QCOMPARE(FormHlavni->windowTitle(), QStringLiteral("Pelvantor 8"));
        QCOMPARE(dm->objectName(), QStringLiteral("dm"));
    }

    void failingStepIsReportedAndStartGoesOn()
    {
        auto steps = Spusteni::KrokyVytvoreni();
        steps[2].Vytvor = { failing("Resource not found") };
        testsupport::modals().expectBox();
        Spusteni::VytvoritOkna(steps);
        const auto boxes = testsupport::modals().takeBoxes();
        QCOMPARE(boxes.size(), 1);
        // The language file is not loaded yet: the built-in error title before the code and on
        // the box.
        QCOMPARE(boxes[0].text, QStringLiteral("Chyba 0803000:\rResource not found"));
        QCOMPARE(boxes[0].title, QStringLiteral("Chyba"));
        QCOMPARE(boxes[0].style, platform::mb::Ok);
        QVERIFY(!FormMoznosti);
        QVERIFY(FormVyber && dm); // later steps still ran
    }

    void failingMainWindowSkipsReportForm()
    {
        auto steps = Spusteni::KrokyVytvoreni();
        steps[0].Vytvor[0] = failing("Main window failed");
        testsupport::modals().expectBox();
        Spusteni::VytvoritOkna(steps);
        const auto boxes = testsupport::modals().takeBoxes();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, QStringLiteral("Chyba 0801000:\rMain window failed"));
        QVERIFY(!FormHlavni);
        QVERIFY(!ReportForm);
        QVERIFY(FormMoznosti);
    }

    void exceptionInTheMessageLoopShowsABoxAndGoesOn_data()
    {
        QTest::addColumn<bool>("platformError");
        QTest::addColumn<QString>("text");
        QTest::newRow("platform error") << true << "Floating point overflow";
        QTest::newRow("standard exception") << false << "vector::_M_range_check";
    }

    void exceptionInTheMessageLoopShowsABoxAndGoesOn()
    {
        QFETCH(bool, platformError);
        QFETCH(QString, text);
        testsupport::modals().expectBox();
        const bool handled = Spusteni::ObslouzitUdalost([&]() -> bool {
            if (platformError)
                throw platform::OverflowError();
            throw std::out_of_range(text.toStdString());
        });
        QVERIFY(!handled);
        const auto boxes = testsupport::modals().takeBoxes();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, text);
        QCOMPARE(boxes[0].title, QStringLiteral("Pelvantor 8"));
        QCOMPARE(boxes[0].style, platform::mb::Ok | platform::mb::IconError);
        QVERIFY(Spusteni::ObslouzitUdalost([] { return true; })); // a normal event passes through
    }

    // Every window but the main window and the report form missing: the main window is shown
    // and closed all the same, skipping what is not there.
    void mainWindowRunsWithTheOtherWindowsMissing()
    {
        auto steps = Spusteni::KrokyVytvoreni();
        for (int i = 1; i < steps.size(); ++i) {
            steps[i].Vytvor = { failing("Resource not found") };
            testsupport::modals().expectBox();
        }
        Spusteni::VytvoritOkna(steps);
        QCOMPARE(testsupport::modals().takeBoxes().size(), 19);
        QCOMPARE(createdWindows(), (QStringList { "FormHlavni", "ReportForm" }));
        FormHlavni->show();
        QVERIFY(QTest::qWaitForWindowExposed(FormHlavni));
        QVERIFY(FormHlavni->close());
        QVERIFY(testsupport::modals().takeBoxes().isEmpty());
    }

    // Before the main window is shown only what its first show uses is created; the other steps
    // keep their order.
    void stepsAfterTheFirstShow_data()
    {
        QTest::addColumn<bool>("vyberPriStartu");
        QTest::newRow("no quick selection at start") << false;
        QTest::newRow("quick selection at start") << true;
    }
    void stepsAfterTheFirstShow()
    {
        QFETCH(bool, vyberPriStartu);
        convar::VyberPolozek = vyberPriStartu;
        const auto konec = qScopeGuard([] { convar::VyberPolozek = false; });
        QList<Spusteni::TKrok> kroky = Spusteni::KrokyVytvoreni();
        kroky.takeFirst();
        QStringList ocekavane;
        for (const Spusteni::TKrok &k : std::as_const(kroky))
            if (k.Kod != QLatin1String("0805000") && (k.Kod != QLatin1String("0821000") || !vyberPriStartu))
                ocekavane << k.Kod;
        QStringList pozdeji;
        for (const Spusteni::TKrok &k : Spusteni::KrokyPoZobrazeni(kroky))
            pozdeji << k.Kod;
        QCOMPARE(pozdeji, ocekavane);
    }

    // The program's start: the main window appears with only the windows its show needs; the
    // others follow once the message loop runs, translated.
    void startShowsTheMainWindowFirst()
    {
        QStringList priZobrazeni;
        QString titulekOAplikaci;
        FirstShow prvniZobrazeni([&] { priZobrazeni = createdWindows(); });
        QTimer hlidac;
        hlidac.setInterval(0);
        connect(&hlidac, &QTimer::timeout, this, [&] {
            if (FormHlavni && FormNahled && FormVyber) {
                titulekOAplikaci = FormOAplikaci->windowTitle();
                FormHlavni->close();
            }
        });
        hlidac.start();
        Spusteni::Spustit(*qApp);
        QCOMPARE(priZobrazeni, (QStringList { "FormHlavni", "ReportForm", "dm" }));
        QCOMPARE(titulekOAplikaci,
            JazykXML.Retezec(QStringLiteral("FormOAplikaci"), QStringLiteral("FormOAplikaci")));
        QVERIFY(!titulekOAplikaci.isEmpty());
        QVERIFY(!FormHlavni); // the start's end destroyed every window
    }

    // A command chosen in the first event after the main window appears, before the windows a
    // user opens later would otherwise be there: the options and the about box through their
    // actions, a row of the cutting-speed list through a click on the list's add button. Each
    // opens its window.
    void commandAtTheFirstShowOpensItsWindow_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("click");
        QTest::addColumn<QString>("window");
        QTest::newRow("options action") << "aMoznosti" << false << "FormMoznosti";
        QTest::newRow("about action") << "aOAplikaci" << false << "FormOAplikaci";
        QTest::newRow("click on the list's add button") << "aRezRychSoPridat" << true << "FormRychlostiData";
    }
    void commandAtTheFirstShowOpensItsWindow()
    {
        QFETCH(QString, action);
        QFETCH(bool, click);
        QFETCH(QString, window);
        const auto cleanUp = qScopeGuard(startfixture::removeSettingsAndList);
        openCuttingSpeedsWithList(3);
        QString opened;
        testsupport::modals().expectDialog([&](QDialog &dialog) {
            opened = dialog.objectName();
            return int(QDialog::Rejected);
        });
        FirstShow firstShow([&] {
            const auto end
                = qScopeGuard([] { QTimer::singleShot(0, FormHlavni, [] { FormHlavni->close(); }); });
            auto *command = FormHlavni->findChild<QAction *>(action);
            QVERIFY(command);
            if (!click) {
                command->trigger();
                return;
            }
            QWidget *button = nullptr;
            for (auto *bar : FormHlavni->findChildren<QToolBar *>())
                if (QWidget *w = bar->widgetForAction(command))
                    button = w;
            QVERIFY(button && button->isVisible());
            QTest::mouseClick(button, Qt::LeftButton);
        });
        QCOMPARE(runToTheEnd(), 0);
        QVERIFY(firstShow.ran);
        QCOMPARE(opened, window);
    }

    // A close request that comes while a long list is read, as the first show opens its page or
    // when the user opens it later, ends the program with that one request, whichever window of
    // the program it reaches: the read stops, none of its rows is taken in, no box is shown and
    // no message waits, and the list's file stays as it was; also when the list is damaged
    // further on (a field of a million characters at its end). Nothing the first show would do
    // after the page (the quick selection) holds the end up.
    void closeWhileAListLoads_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("damaged");
        QTest::addColumn<bool>("atStart");
        QTest::addColumn<bool>("quickSelection"); // shown at start, after the last page
        QTest::newRow("at start, to the main window") << "FormHlavni" << false << true << false;
        QTest::newRow("at start, to the splash") << "FormUvod" << false << true << false;
        QTest::newRow("at start with the quick selection, to the splash")
            << "FormUvod" << false << true << true;
        QTest::newRow("damaged list, at start, to the splash") << "FormUvod" << true << true << false;
        QTest::newRow("opening the page, to the main window") << "FormHlavni" << false << false << false;
        QTest::newRow("damaged list, opening the page") << "FormHlavni" << true << false << false;
    }
    void closeWhileAListLoads()
    {
        QFETCH(QString, window);
        QFETCH(bool, damaged);
        QFETCH(bool, atStart);
        QFETCH(bool, quickSelection);
        const QString list = turningList();
        const auto cleanUp = qScopeGuard([] {
            startfixture::removeSettingsAndList();
            convar::HlaseniSeznamu.clear();
            convar::VyberPolozek = false;
            platform::setModalResponder(&testsupport::modals());
        });
        openCuttingSpeedsWithList(30000);
        if (quickSelection) {
            platform::RegistryStore registry;
            QVERIFY(registry.openKey(QStringLiteral("Software\\Kwerta\\Pelvantor 8"), true));
            registry.writeBool(QStringLiteral("Poprve860"), true);
            registry.writeBool(QStringLiteral("VyberPolozek"), true);
            registry.closeKey();
        }
        if (damaged)
            startfixture::damageTurningListAtItsEnd(1000000);
        if (!atStart)
            startfixture::openAtStart(QStringLiteral("A08"));
        const QByteArray before = testsupport::readFile(list);
        // The program's lists live as long as the process: the rows an earlier start took in.
        const QList<TRadekRychlosti> heldBefore = SeznamRychlosti(odSoustruzeni).Radky();
        BoxesAnswered boxes;
        platform::setModalResponder(&boxes);

        // The user opens the cutting speeds once the window is there, then asks to close while
        // the list is read: the window manager's close request (Alt+F4), once, to the window
        // named.
        bool opened = atStart;
        int requests = 0;
        QTimer user;
        user.setInterval(0);
        connect(&user, &QTimer::timeout, this, [&] {
            if (!opened && FormHlavni && FormHlavni->isVisible() && !QApplication::activeModalWidget()) {
                opened = true;
                // from a click's own event, so that this timer runs on while the page is opened
                QTimer::singleShot(0, FormHlavni,
                    [] { FormHlavni->SpustitAkci(QStringLiteral("aRezneRychlosti"), nullptr); });
                return;
            }
            if (requests > 0 || !SouborSeznamu::NacitaSe())
                return;
            for (QWidget *w : QApplication::topLevelWidgets()) {
                if (w->objectName() == window && w->isVisible()) {
                    ++requests;
                    QCoreApplication::postEvent(w->windowHandle(), new QCloseEvent);
                }
            }
        });
        user.start();
        const int result = runToTheEnd();
        user.stop();
        QCOMPARE(requests, 1);
        QCOMPARE(result, 0);
        QCOMPARE(boxes.texts, QStringList());
        QCOMPARE(boxes.dialogs, 0);
        QCOMPARE(SeznamRychlosti(odSoustruzeni).Radky(), heldBefore);
        QCOMPARE(convar::HlaseniSeznamu, QString());
        QCOMPARE(testsupport::readFile(list), before);
        QVERIFY(!QFile::exists(list + QStringLiteral(".unreadable")));
    }

    // A list the program cannot read (nested 200000 deep in a field), of the page the settings
    // reopen: the start says so once and goes on, the user's close ends it, the file stays as it
    // was, and the next start on the same page does the same. (The taper page leaves its message
    // pending for a later page, or shows it itself.)
    void damagedListOfTheReopenedPage_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("field");
        QTest::newRow("cutting speeds, A01") << "A01"
                                             << "rychlostis.xml" << QByteArray("Popis");
        QTest::newRow("constants, E07") << "E07"
                                        << "konstanty.xml" << QByteArray("Nazev");
        QTest::newRow("taper table, A08") << "A08"
                                          << "kuzelovitost.xml" << QByteArray("Nazev");
    }
    void damagedListOfTheReopenedPage()
    {
        QFETCH(QString, page);
        QFETCH(QString, file);
        QFETCH(QByteArray, field);
        const QString settings = platform::RegistryStore::defaultFilePath();
        const QString list = convar::SlozkaDatAplikace() + QLatin1Char('/') + convar::NazevAplikace
            + QLatin1Char('/') + file;
        const auto cleanUp = qScopeGuard([&] {
            QFile::remove(settings);
            QFile::remove(list);
            convar::HlaseniSeznamu.clear(); // the taper page's, when it is left pending
            platform::setModalResponder(&testsupport::modals());
        });
        platform::RegistryStore registry;
        QVERIFY(registry.openKey(QStringLiteral("Software\\Kwerta\\Pelvantor 8\\Pozice"), true));
        registry.writeString(QStringLiteral("PosledniPrikaz"), page);
        registry.closeKey();
        constexpr int depth = 200000;
        const QByteArray damaged = "<Polozky><P0><" + field + ">" + QByteArray("<a>").repeated(depth)
            + QByteArray("</a>").repeated(depth) + "</" + field + "></P0></Polozky>";
        testsupport::writeFile(list, damaged);

        for (int start = 1; start <= 2; ++start) {
            BoxesAnswered boxes;
            platform::setModalResponder(&boxes);
            convar::NastavitVychoziHodnoty();
            convar::HlaseniSeznamu.clear(); // each start is a process of its own
            // The user closes the window once the start has said so (a close while the list is
            // still read would cancel the read, and its message with it).
            QTimer user;
            user.setInterval(0);
            connect(&user, &QTimer::timeout, this, [&] {
                const bool told = !boxes.texts.isEmpty() || !convar::HlaseniSeznamu.isEmpty();
                if (FormHlavni && FormHlavni->isVisible() && told && !SouborSeznamu::NacitaSe()) {
                    user.stop();
                    QCoreApplication::postEvent(FormHlavni->windowHandle(), new QCloseEvent);
                }
            });
            user.start();
            QCOMPARE(runToTheEnd(), 0);
            const QString message = JazykXML.Obecne("rsCHYBNYSOUBOR") + QLatin1Char(' ') + list;
            QStringList said = boxes.texts;
            if (!convar::HlaseniSeznamu.isEmpty())
                said << convar::HlaseniSeznamu;
            QCOMPARE(said, QStringList { message });
            QCOMPARE(convar::PosledniPrikaz, page);
            QCOMPARE(testsupport::readFile(list), damaged);
            QVERIFY(!QFile::exists(list + QStringLiteral(".unreadable")));
        }
    }

    // The window manager's close request on a full disk: every box of the close is drawn over the
    // main window with its Czech text, and the user answers it with the keys. A changed list that
    // cannot be saved asks first: Esc keeps the window open with the list's rows and writes
    // nothing; at the next request N lets the window close without them. The settings that cannot
    // be written show their box with an OK button, which Enter answers. After the last box the
    // program ends, and the files keep every byte they had.
    void closeOnAFullDiskShowsEachBox_data()
    {
        QTest::addColumn<bool>("listChanged");
        QTest::newRow("settings") << false;
        QTest::newRow("changed list kept, then let go; settings") << true;
    }
    void closeOnAFullDiskShowsEachBox()
    {
        QFETCH(bool, listChanged);
        const QString settings = platform::RegistryStore::defaultFilePath();
        const QString list = turningList();
        const auto cleanUp = qScopeGuard(startfixture::removeSettingsAndList);
        openCuttingSpeedsWithList(3);
        const QByteArray listBefore = testsupport::readFile(list);
        const QByteArray settingsBefore = testsupport::readFile(settings);
        QVERIFY(!settingsBefore.isEmpty());

        // The program's own boxes, answered by key presses instead of the test's responder.
        platform::setModalResponder(nullptr);
        platform::useQtModals();
        const auto responderBack = qScopeGuard([] {
            platform::setMessageBoxImplementation(nullptr);
            platform::setModalResponder(&testsupport::modals());
        });
        BoxPaints paints;
        qApp->installEventFilter(&paints);
        std::optional<testsupport::FullDisk> fullDisk;
        QList<ShownBox> shown;
        const QList<int> keys = listChanged ? QList<int> { Qt::Key_Escape, Qt::Key_N, Qt::Key_Return }
                                            : QList<int> { Qt::Key_Return };
        int requests = 0;
        int rowsKept = -1;
        QByteArray settingsKept;
        QPointer<QMessageBox> answered;
        QTimer user;
        user.setInterval(0);
        const auto requestClose
            = [] { QCoreApplication::postEvent(FormHlavni->windowHandle(), new QCloseEvent); };
        connect(&user, &QTimer::timeout, this, [&] {
            if (requests == 0) {
                if (!FormHlavni || !FormHlavni->isVisible() || SouborSeznamu::NacitaSe()
                    || SeznamRychlosti(odSoustruzeni).Radky().size() != 3)
                    return;
                ++requests;
                if (listChanged)
                    SeznamRychlosti(odSoustruzeni).Smazat(0);
                fullDisk.emplace();
                requestClose();
                return;
            }
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box) {
                // The window the user kept open: he looks at the list and asks again.
                if (requests == 1 && shown.size() == 1 && listChanged && FormHlavni
                    && FormHlavni->isVisible()) {
                    ++requests;
                    const auto *view
                        = FormHlavni->findChild<platform::ListView *>(QStringLiteral("lvRezRychSo"));
                    rowsKept = view ? view->itemCount() : -1;
                    settingsKept = testsupport::readFile(settings);
                    requestClose();
                }
                return;
            }
            // A key a button takes with a delay: the box is answered once.
            if (box == answered)
                return;
            answered = box;
            const bool exposed = QTest::qWaitForWindowExposed(box);
            QCoreApplication::processEvents();
            QPushButton *defaultButton = box->defaultButton();
            shown.append({ box->windowTitle(), box->text(), box->standardButtons(),
                defaultButton ? box->standardButton(defaultButton) : QMessageBox::NoButton, box->isVisible(),
                exposed, FormHlavni && FormHlavni->isVisible(), paints.count.take(box),
                distinctColours(box->grab().toImage()) });
            QTest::keyClick(box, Qt::Key(keys.value(shown.size() - 1, Qt::Key_Return)));
        });
        user.start();
        const int result = runToTheEnd();
        user.stop();
        fullDisk.reset();
        qApp->removeEventFilter(&paints);

        QCOMPARE(result, 0);
        QVERIFY(!FormHlavni);
        QStringList starts;
        QStringList titles;
        const QString listBox = QStringLiteral(
            "Nelze uložit soubor: rychlostis.xml.\r(soubor %1 nelze zapsat: na disku není pro soubor dost "
            "místa.)\rAno: uložit řádky seznamu do kopie v jiné složce.\r")
                                    .arg(list);
        if (listChanged) {
            starts << listBox << listBox;
            titles << QStringLiteral("Varování") << QStringLiteral("Varování");
        }
        starts << QStringLiteral(
            "Nastavení programu nelze uložit do registru pod klíč "
            "Software\\Kwerta\\Pelvantor 8.\rNázev klíče: Software\\Kwerta\\Pelvantor 8.\r(");
        titles << QStringLiteral("Chyba");
        QCOMPARE(shown.size(), starts.size());
        for (qsizetype i = 0; i < shown.size(); ++i) {
            const ShownBox &box = shown[i];
            QVERIFY2(box.text.startsWith(starts[i]), qPrintable(box.text));
            QCOMPARE(box.title, titles[i]);
            if (box.title == QLatin1String("Chyba")) {
                QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
            } else {
                QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
                QCOMPARE(box.defaultButton, QMessageBox::Yes);
            }
            QVERIFY(box.visible);
            QVERIFY(box.exposed);
            QVERIFY(box.overMainWindow);
            QVERIFY(box.paints > 0);
            QVERIFY(box.colours > 2);
        }
        if (listChanged) {
            QCOMPARE(rowsKept, 2);
            QCOMPARE(settingsKept, settingsBefore);
        }
        QCOMPARE(testsupport::readFile(list), listBefore);
        QCOMPARE(testsupport::readFile(settings), settingsBefore);
    }

    void otherExceptionsAreNotSwallowed()
    {
        auto steps = Spusteni::KrokyVytvoreni();
        steps[1].Vytvor = { [] { throw std::runtime_error("not a platform error"); } };
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, Spusteni::VytvoritOkna(steps));
    }
};

PELVANT_TEST(tst_Spusteni)
#include "tst_Spusteni.moc"
