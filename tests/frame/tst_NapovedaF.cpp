/*
 * Checks the help window and the way F1 finds its topic. A context number is turned into a page by
 * StrankaTematu, from a page file named after the number or else from the folder's mapa.xml, and
 * ZobrazTema shows that page or a message that it is missing. Tests of the F1 lookup replace the
 * viewer with a function that records topic numbers, press the key and compare the list. Window,
 * language document, help folder and viewer are program-wide state: cleanup() resets the first
 * three, while a test that sets its own viewer has to remove it.
 */
#include "frame/JazykXML.h"
#include "frame/KontextNapovedy.h"
#include "frame/KostraListu.h"
#include "frame/NapovedaF.h"
#include "frame/NapovedaRozhrani.h"
#include "platform/XmlDocument.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/TabSheet.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

QString Text(const TFormNapoveda &okno)
{
    return okno.findChild<QTextBrowser *>(QStringLiteral("tbNapoveda"))->toPlainText();
}

QString Obsah(const QString &soubor)
{
    QFile f(soubor);
    // An unreadable file gives an empty string, which in StrankaSKotvou means that no anchor is
    // found.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

bool Zapsat(const QString &soubor, const QByteArray &obsah)
{
    QFile f(soubor);
    // Replaces the file's old content. The file is closed when f goes out of scope, so the bytes
    // are written out before a window reads them.
    return f.open(QIODevice::WriteOnly) && f.write(obsah) == obsah.size();
}

// True when the page exists and, with an anchor, holds <a name="anchor">.
bool StrankaSKotvou(const QString &slozka, const QString &stranka)
{
    // Without a # the position is -1, and left(-1) returns the whole name. For
    // "presnost.html#tolerance-odlitku" it is 13, so the file is presnost.html and the text sought
    // is name="tolerance-odlitku".
    const qsizetype kotva = stranka.indexOf(QLatin1Char('#'));
    const QString soubor = QDir(slozka).filePath(stranka.left(kotva));
    if (!QFile::exists(soubor))
        return false;
    // A plain text search: an id attribute instead of name, or single quotes, would not count as
    // an anchor.
    return kotva < 0
        || Obsah(soubor).contains(QStringLiteral("name=\"") + stranka.mid(kotva + 1) + QLatin1Char('"'));
}

} // namespace

class tst_NapovedaF : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup()
    {
        // Runs after each test and data row. Language documents set by tests are their locals and
        // gone by now, so the pointer must not stay; the same goes for the temporary help folder.
        JazykXML.setDokument(nullptr);
        napoveda::NastavitUmisteni(QString());
        // Deleting null does nothing, so tests that never open the shared window pass as well. The
        // global has to read null again, as openingFunctionsShowOneNonModalWindow starts from
        // that.
        delete FormNapoveda;
        QVERIFY(!FormNapoveda);
    }

    // Every help context the sheets carry, and the Help menu's two topics, lead to a page
    // section that exists.
    void everyContextNumberHasItsSection_data()
    {
        QTest::addColumn<int>("kontext");
        // Kept by hand: a context that is missing from this list is not checked. The labels only
        // name the rows, as in "A01 1202".
        const QList<QPair<const char *, int>> temata = { { "A01", 1202 }, { "A02", 1204 }, { "A03", 1206 },
            { "A04", 1210 }, { "A05", 1212 }, { "A06", 1208 }, { "A07", 1214 }, { "A08", 1216 },
            { "A09", 1218 }, { "A10", 1220 }, { "A11", 1222 }, { "A12", 1232 }, { "A13", 1224 },
            { "A14", 1226 }, { "A15", 1228 }, { "B01", 1302 }, { "B02", 1304 }, { "B03", 1308 },
            { "B04", 1306 }, { "B05", 1310 }, { "B07", 1312 }, { "B08", 1314 }, { "B09", 1316 },
            { "C01", 1424 }, { "C02", 1402 }, { "C03", 1404 }, { "C04", 1406 }, { "C05", 1408 },
            { "C06", 1410 }, { "C07", 1412 }, { "C08", 1414 }, { "C09", 1416 }, { "C10", 1426 },
            { "C11", 1418 }, { "C12", 1420 }, { "C13", 1422 }, { "D01", 1502 }, { "D02", 1558 },
            { "D03", 1500 }, { "D04", 1552 }, { "D05", 1554 }, { "D06", 1556 }, { "D07", 1560 },
            { "E01", 1602 }, { "E02", 1604 }, { "E03", 1616 }, { "E04", 1606 }, { "E06", 1618 },
            { "E07", 1610 }, { "E08", 1608 }, { "E09", 1612 }, { "E10", 1614 }, { "E11", 1622 },
            { "E12", 1624 }, { "E13", 1626 }, { "E14", 1620 }, { "licence", napoveda::Licence },
            { "list of standards", napoveda::SeznamNorem } };
        for (const auto &[nazev, kontext] : temata)
            QTest::addRow("%s %d", nazev, kontext) << kontext;
    }

    void everyContextNumberHasItsSection()
    {
        QFETCH(int, kontext);
        TFormNapoveda okno;
        const QString stranka = okno.StrankaTematu(kontext);
        QVERIFY2(StrankaSKotvou(okno.Slozka(), stranka), qPrintable(stranka));
    }

    // A topic that got a page of its own is shown there, not in its area's overview.
    void ownPageBeforeTheMap()
    {
        QTemporaryDir slozka;
        // Both numbers are in the map, but only 10 gets a file of its own below.
        QVERIFY(Zapsat(slozka.filePath(QStringLiteral("mapa.xml")),
            "<napoveda><tema kontext=\"10\" stranka=\"prehled.html#deset\"/>"
            "<tema kontext=\"20\" stranka=\"prehled.html#dvacet\"/></napoveda>"));
        QVERIFY(Zapsat(slozka.filePath(QStringLiteral("10.html")), "<p>deset</p>"));
        TFormNapoveda okno;
        okno.setSlozka(slozka.path());
        // 10.html wins over the map's prehled.html#deset; for 20 there is no 20.html, so the map
        // decides. prehled.html itself does not exist, and the lookup names it all the same.
        QCOMPARE(okno.StrankaTematu(10), QStringLiteral("10.html"));
        QCOMPARE(okno.StrankaTematu(20), QStringLiteral("prehled.html#dvacet"));

        // the program's own help: the cutting speeds have their page
        okno.setSlozka(QString());
        QCOMPARE(okno.StrankaTematu(1202), QStringLiteral("1202.html"));
    }

    // Broken links would show the missing-page message inside the help.
    void everyLinkOfThePagesLeadsSomewhere()
    {
        const QString slozka = QStringLiteral("lng/help");
        const QRegularExpression odkaz(QStringLiteral("href=\"([^\"]+)\""));
        int odkazu = 0, stranek = 0;
        QDirIterator stranky(slozka, { QStringLiteral("*.html") });
        while (stranky.hasNext()) {
            const QString soubor = stranky.next();
            ++stranek;
            const QString text = Obsah(soubor);
            for (const QRegularExpressionMatch &m : odkaz.globalMatch(text)) {
                QString cil = m.captured(1);
                // A link within the page names no file, so its own is put in front: #x in
                // normy.html is checked as normy.html#x. Other targets are taken as files of the
                // folder, so a web address would fail here.
                if (cil.startsWith(QLatin1Char('#')))
                    cil = QFileInfo(soubor).fileName() + cil;
                QVERIFY2(StrankaSKotvou(slozka, cil), qPrintable(soubor + QStringLiteral(" -> ") + cil));
                ++odkazu;
            }
        }
        // With a wrong working directory the loop would find nothing and pass; these lower bounds
        // catch that.
        QVERIFY(stranek >= 9);
        QVERIFY(odkazu > 50);
    }

    void opensTheTopicsSection()
    {
        TFormNapoveda okno;
        okno.ZobrazTema(1312);
        QCOMPARE(okno.Stranka().fileName(), QStringLiteral("presnost.html"));
        QCOMPARE(okno.Stranka().fragment(), QStringLiteral("tolerance-odlitku"));
        QVERIFY(Text(okno).contains(QStringLiteral("ISO 8062")));

        okno.ZobrazTema(napoveda::Licence);
        QCOMPARE(okno.Stranka().fileName(), QStringLiteral("licence.html"));
        QVERIFY(Text(okno).contains(QStringLiteral("Licenční ujednání")));
        okno.ZobrazTema(napoveda::SeznamNorem);
        QVERIFY(Text(okno).contains(QStringLiteral("ISO 2768-1")));
    }

    void contentsForNoNumber_data()
    {
        QTest::addColumn<int>("kontext");
        // Numbers below 1 must not be looked up like topics, as 0.html or -5.html.
        QTest::newRow("zero") << 0;
        QTest::newRow("negative") << -5;
    }

    void contentsForNoNumber()
    {
        QFETCH(int, kontext);
        TFormNapoveda okno;
        okno.ZobrazTema(kontext);
        QCOMPARE(okno.Stranka().fileName(), QStringLiteral("obsah.html"));
        QVERIFY(Text(okno).contains(QStringLiteral("Oblasti výpočtů")));
    }

    void aMissingPageShowsAMessage_data()
    {
        QTest::addColumn<QByteArray>("mapa"); // empty: no map file
        QTest::addColumn<int>("kontext");
        QTest::addColumn<QString>("soubor");
        QTest::addColumn<bool>("cisloVeZprave");
        // Neither in the map nor on disk, so the message names the file the number itself would
        // have: 4321.html.
        QTest::newRow("number not in the map")
            << QByteArray("<napoveda><tema kontext=\"10\" stranka=\"deset.html\"/></napoveda>") << 4321
            << "4321.html" << true;
        QTest::newRow("mapped page missing")
            << QByteArray("<napoveda><tema kontext=\"10\" stranka=\"chybi.html#kotva\"/></napoveda>") << 10
            << "chybi.html" << true;
        // The map's obsah attribute replaces the default obsah.html. No topic number was asked
        // for, so the message shows none.
        QTest::newRow("contents missing")
            << QByteArray("<napoveda obsah=\"uvod.html\"/>") << 0 << "uvod.html" << false;
        // A map that cannot be parsed counts as having no entries: 10 falls back to 10.html.
        QTest::newRow("malformed map") << QByteArray("<napoveda><tema") << 10 << "10.html" << true;
    }

    void aMissingPageShowsAMessage()
    {
        QFETCH(QByteArray, mapa);
        QFETCH(int, kontext);
        QFETCH(QString, soubor);
        QFETCH(bool, cisloVeZprave);
        QTemporaryDir slozka;
        QVERIFY(Zapsat(slozka.filePath(QStringLiteral("mapa.xml")), mapa));
        TFormNapoveda okno;
        okno.setSlozka(slozka.path());
        okno.ZobrazTema(kontext);
        const QString text = Text(okno);
        QVERIFY2(text.contains(QStringLiteral("Téma nápovědy není k dispozici")), qPrintable(text));
        QVERIFY(text.contains(QDir::toNativeSeparators(slozka.filePath(soubor))));
        // Compares both ways: where the row says false, "č. 0" must not appear.
        QCOMPARE(text.contains(QStringLiteral("č. ") + QString::number(kontext)), cisloVeZprave);
        QVERIFY(text.contains(QStringLiteral("Přejít na obsah nápovědy")));
    }

    // The program's help location; without a map the contents page keeps its default name and
    // a number has the page named after it.
    void withoutAMapPagesAreFoundByNumber()
    {
        QTemporaryDir slozka;
        QVERIFY(Zapsat(slozka.filePath(QStringLiteral("77.html")),
            "<html><body><p>Téma sedmdesát sedm</p></body></html>"));
        // Set program-wide before the window is made, so the window finds the folder without
        // setSlozka.
        napoveda::NastavitUmisteni(slozka.path());
        TFormNapoveda okno;
        QCOMPARE(okno.Slozka(), slozka.path());
        // The folder holds only 77.html, so the name comes back though no such file exists.
        QCOMPARE(okno.StrankaTematu(0), QStringLiteral("obsah.html"));
        okno.ZobrazTema(77);
        QCOMPARE(Text(okno), QStringLiteral("Téma sedmdesát sedm"));
    }

    void backAndForward()
    {
        TFormNapoveda okno;
        auto *zpet = okno.findChild<QAction *>(QStringLiteral("aZpet"));
        auto *vpred = okno.findChild<QAction *>(QStringLiteral("aVpred"));
        QVERIFY(!zpet->isEnabled());
        okno.ZobrazTema(napoveda::Licence);
        okno.ZobrazTema(napoveda::SeznamNorem);
        QVERIFY(zpet->isEnabled());
        zpet->trigger();
        QCOMPARE(okno.Stranka().fileName(), QStringLiteral("licence.html"));
        QVERIFY(vpred->isEnabled());
        vpred->trigger();
        QCOMPARE(okno.Stranka().fileName(), QStringLiteral("normy.html"));
        okno.findChild<QAction *>(QStringLiteral("aObsah"))->trigger();
        QCOMPARE(okno.Stranka().fileName(), QStringLiteral("obsah.html"));
    }

    // The Help menu and F1 go through these: one window, shown without blocking.
    void openingFunctionsShowOneNonModalWindow()
    {
        QVERIFY(!FormNapoveda);
        NapovedaTema(1620);
        QVERIFY(FormNapoveda);
        TFormNapoveda *okno = FormNapoveda;
        QVERIFY(okno->isVisible());
        QVERIFY(!okno->isModal());
        QCOMPARE(okno->Stranka().fragment(), QStringLiteral("znacky-velicin"));
        const QRect plocha = okno->screen()->availableGeometry();
        QVERIFY(plocha.contains(okno->frameGeometry()));
        // close() only hides the window. Reopening has to show the same object and bring it back
        // from a position 100 pixels from the corner, where it would reach past the screen's edge.
        okno->close();
        okno->move(plocha.right() - 100, plocha.bottom() - 100); // left on a screen no longer there
        NapovedaObsah();
        QCOMPARE(FormNapoveda, okno);
        QVERIFY(okno->isVisible());
        QCOMPARE(okno->Stranka().fileName(), QStringLiteral("obsah.html"));
        QVERIFY(plocha.contains(okno->frameGeometry()));
    }

    // F1 opens the topic of the focused control, found on the control or its nearest parent
    // that carries one; without any, the contents.
    void f1OpensTheTopicOfTheFocusedControl()
    {
        InstalovatNapovedu();
        InstalovatNapovedu(); // a second install adds no second key handler
        QList<int> temata;
        // Set after the install, as InstalovatNapovedu makes the help window the viewer and would
        // replace this function.
        napoveda::NastavitZobrazeni([&](int kontext) { temata << kontext; });

        QWidget okno;
        // okno holds list (1312) and mimo; list holds skupina, and that holds pole without a topic
        // and vlastni with 1906. So pole gets 1312 from two levels up, vlastni its own, and mimo
        // finds none and gets the contents.
        auto *list = new QWidget(&okno);
        napoveda::NastavitKontext(list, 1312);
        auto *skupina = new QWidget(list);
        auto *pole = new QLineEdit(skupina);
        auto *vlastni = new QLineEdit(skupina);
        napoveda::NastavitKontext(vlastni, 1906);
        auto *mimo = new QLineEdit(&okno);
        auto *rozlozeni = new QVBoxLayout(&okno);
        rozlozeni->addWidget(list);
        rozlozeni->addWidget(mimo);
        new QVBoxLayout(list);
        list->layout()->addWidget(skupina);
        new QVBoxLayout(skupina);
        skupina->layout()->addWidget(pole);
        skupina->layout()->addWidget(vlastni);
        okno.show();
        QVERIFY(QTest::qWaitForWindowActive(&okno));

        for (QLineEdit *prvek : { pole, vlastni, mimo }) {
            prvek->setFocus();
            QTRY_COMPARE(QApplication::focusWidget(), prvek);
            QTest::keyClick(prvek, Qt::Key_F1);
        }
        QTest::keyClick(pole, Qt::Key_F1, Qt::ShiftModifier);
        QCOMPARE(temata, (QList<int> { 1312, 1906, napoveda::Obsah }));
        QCOMPARE(pole->text(), QString());

        // the installed viewer is the help window
        InstalovatNapovedu();
        // Installing again replaced the recording function, so this opens the real window and
        // temata is no longer written.
        QVERIFY(napoveda::Zobrazit(napoveda::Licence));
        QVERIFY(FormNapoveda && FormNapoveda->isVisible());
        QCOMPARE(FormNapoveda->Stranka().fileName(), QStringLiteral("licence.html"));
        napoveda::NastavitZobrazeni({});
    }

    // F1 on the tabs of sub-pages opens the topic of the sub-page shown, the one its controls
    // carry; a sub-page whose controls carry none opens the contents.
    void f1OnSubPageTabsOpensTheTopicOfThePageShown()
    {
        InstalovatNapovedu();
        QList<int> temata;
        napoveda::NastavitZobrazeni([&](int kontext) { temata << kontext; });

        platform::PageControl stranky;
        // The topics sit on fields inside the pages, not on the pages: 1216 one level deeper in
        // skupina, 1222 on the second field after one without a topic, and none on the third page.
        platform::TabSheet *prvni = stranky.addPage(QStringLiteral("tsPrvni"), QStringLiteral("První"));
        auto *skupina = new QWidget(prvni);
        napoveda::NastavitKontext(new QLineEdit(skupina), 1216);
        platform::TabSheet *druha = stranky.addPage(QStringLiteral("tsDruha"), QStringLiteral("Druhá"));
        new QLineEdit(druha);
        napoveda::NastavitKontext(new QLineEdit(druha), 1222);
        new QLineEdit(stranky.addPage(QStringLiteral("tsTreti"), QStringLiteral("Třetí")));
        stranky.show();
        QVERIFY(QTest::qWaitForWindowActive(&stranky));
        QTabBar *zalozky = stranky.tabBar();
        zalozky->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), zalozky);

        // F1 records the topic of the page shown, Right moves on: 1216, then 1222, then the
        // contents. On the last tab Right has nowhere to go, so page 2 stays active.
        for (int i = 0; i < stranky.pageCount(); ++i) {
            QTest::keyClick(zalozky, Qt::Key_F1);
            QTest::keyClick(zalozky, Qt::Key_Right);
        }
        // The function refers to the local temata, so it must be gone before the test ends. It is
        // removed ahead of the comparisons, because a failed one returns at once.
        napoveda::NastavitZobrazeni({});
        QCOMPARE(stranky.activePageIndex(), 2);
        QCOMPARE(temata, (QList<int> { 1216, 1222, napoveda::Obsah }));
    }

    // F1 in a dialog with no topic of its own opens the topic of the window it was opened over:
    // that of the control focused there, else that of the calculation sheet shown there (the
    // focus on a side bar), also in a box opened over the dialog. A control of the dialog with a
    // topic keeps it; a dialog of the whole program, and a box over it, open the contents.
    void f1InADialogOpensTheTopicOfTheWindowBelow_data()
    {
        QTest::addColumn<bool>("naListu"); // the focus below on the sheet's field, else beside the sheet
        QTest::addColumn<bool>("bezStranky"); // the dialog belongs to the whole program
        QTest::addColumn<bool>("vlastni"); // the dialog's field carries a topic
        QTest::addColumn<bool>("box"); // F1 in a box opened over the dialog
        QTest::addColumn<int>("tema");
        QTest::newRow("focused control") << true << false << false << false << 1222;
        // The focused field has no topic, so the first one on the sheet counts, not the 1222 of
        // its second field.
        QTest::newRow("sheet beside the focus") << false << false << false << false << 1216;
        QTest::newRow("box over the dialog") << true << false << false << true << 1222;
        QTest::newRow("own topic in the dialog") << true << false << true << false << 1906;
        QTest::newRow("dialog of the program") << true << true << false << false << napoveda::Obsah;
        // The mark set on the dialog holds for the box as well, though the box itself is not
        // marked.
        QTest::newRow("box over a dialog of the program") << true << true << false << true << napoveda::Obsah;
    }

    void f1InADialogOpensTheTopicOfTheWindowBelow()
    {
        QFETCH(bool, naListu);
        QFETCH(bool, bezStranky);
        QFETCH(bool, vlastni);
        QFETCH(bool, box);
        QFETCH(int, tema);
        InstalovatNapovedu();
        QList<int> temata;
        napoveda::NastavitZobrazeni([&](int kontext) { temata << kontext; });
        const auto modalne = [](QDialog &dialog) {
            dialog.setWindowModality(Qt::ApplicationModal);
            dialog.show();
            return QTest::qWaitForWindowActive(&dialog);
        };

        // A window with a calculation sheet, its first topic 1216, and a field beside it.
        QWidget okno;
        // Made without a parent; adding it to the layout below hands it to okno, which then
        // deletes it.
        auto *list = new TKostraListu("tsTest", "Test", nullptr);
        napoveda::NastavitKontext(new QLineEdit(list), 1216);
        auto *pole = new QLineEdit(list);
        napoveda::NastavitKontext(pole, 1222);
        auto *vedle = new QLineEdit(&okno);
        auto *rozlozeni = new QHBoxLayout(&okno);
        rozlozeni->addWidget(vedle);
        rozlozeni->addWidget(list);
        // The sheet brings its own layout. The field with 1216 was kept in no variable, so it is
        // fetched again.
        list->layout()->addWidget(list->findChild<QLineEdit *>());
        list->layout()->addWidget(pole);
        okno.show();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        QLineEdit *fokus = naListu ? pole : vedle;
        fokus->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), fokus);

        // It has no parent, so the window below cannot be found by going up from the dialog. okno
        // still remembers its focused field while the dialog has the focus.
        QDialog dialog;
        auto *edit = new QLineEdit(&dialog);
        if (vlastni)
            napoveda::NastavitKontext(edit, 1906);
        if (bezStranky)
            napoveda::NastavitBezStranky(&dialog);
        QVERIFY(modalne(dialog));
        edit->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), edit);
        QMessageBox zprava(QMessageBox::Information, QStringLiteral("Zpráva"), QStringLiteral("Text"),
            QMessageBox::Ok, &dialog);
        if (box)
            QVERIFY(modalne(zprava));
        // The focused widget is the dialog's field, or a button of the box when that was opened.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        napoveda::NastavitZobrazeni({});
        QCOMPARE(temata, QList<int> { tema });
    }

    // The help window takes the mouse beside a modal dialog, whether F1 in the dialog opened it
    // or it was open before: a click on a link of its page opens the linked page, and the dialog
    // stays open.
    void helpWindowTakesClicksBesideAModalDialog_data()
    {
        QTest::addColumn<bool>("predDialogem");
        QTest::newRow("opened from the dialog") << false;
        QTest::newRow("open before the dialog") << true;
    }

    void helpWindowTakesClicksBesideAModalDialog()
    {
        QFETCH(bool, predDialogem);
        InstalovatNapovedu();
        // An application-modal dialog normally blocks the program's other windows, also those
        // already open; this row has the help window there first.
        if (predDialogem)
            NapovedaObsah();
        QDialog dialog;
        auto *edit = new QLineEdit(&dialog);
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        edit->setFocus();
        // Neither the dialog nor a window below has a topic, so F1 opens the contents, the same
        // page as in the other row.
        if (!predDialogem)
            QTest::keyClick(edit, Qt::Key_F1);
        QVERIFY(FormNapoveda && FormNapoveda->isVisible());
        QCOMPARE(FormNapoveda->Stranka().fileName(), QStringLiteral("obsah.html"));
        FormNapoveda->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(FormNapoveda));

        // the first link of the contents, clicked where it shows
        auto *prohlizec = FormNapoveda->findChild<QTextBrowser *>(QStringLiteral("tbNapoveda"));
        QTextCursor odkaz(prohlizec->document());
        QString cil;
        // Stops at the first link. A named anchor is a fragment with isAnchor() too, but its
        // address is empty, so cil stays empty and the search goes on.
        for (QTextBlock blok = prohlizec->document()->begin(); blok.isValid() && cil.isEmpty();
             blok = blok.next())
            for (auto i = blok.begin(); !i.atEnd() && cil.isEmpty(); ++i)
                if (i.fragment().charFormat().isAnchor()) {
                    cil = QUrl(i.fragment().charFormat().anchorHref()).fileName();
                    // One character in, so that the point lies on the link's text and not at its
                    // edge.
                    odkaz.setPosition(i.fragment().position() + 1);
                }
        // A link back to the contents could not show that the click worked.
        QVERIFY(!cil.isEmpty() && cil != QLatin1String("obsah.html"));
        const QPoint bod = prohlizec->viewport()->mapTo(FormNapoveda, prohlizec->cursorRect(odkaz).center());
        // Sent to the native window and not to the widget: an event given to a widget directly
        // would pass by the blocking that a modal dialog causes. The point is therefore in window
        // coordinates, mapped from the viewport.
        QTest::mouseClick(FormNapoveda->windowHandle(), Qt::LeftButton, {}, bod);
        QTRY_COMPARE(FormNapoveda->Stranka().fileName(), cil);
        QCOMPARE(QApplication::activeModalWidget(), &dialog);
    }

    // Every text the window looks up is in the program's language file.
    void everyKeyIsInTheLanguageFile()
    {
        platform::XmlDocument jazyk;
        QVERIFY(jazyk.load(QStringLiteral("lng/pelvant.xml")));
        // The inner FormNapoveda element is the window's title; the others are action texts and
        // messages.
        for (const char *klic : { "FormNapoveda", "aObsah", "aZpet", "aVpred", "rsNAPOVEDANENI",
                 "rsTEMACHYBI", "rsSTRANKACHYBI", "rsOBSAHNAPOVEDY" }) {
            const QString text = jazyk.root()
                                     .firstChildElement(QStringLiteral("FormNapoveda"))
                                     .firstChildElement(QLatin1String(klic))
                                     .text();
            QVERIFY2(!text.trimmed().isEmpty(), klic);
        }
        // Set before the window is made; cleanup() has deleted any earlier one, so the texts come
        // from this document.
        JazykXML.setDokument(&jazyk);
        // No page exists for 4321, so the language file's own messages are shown; a %1 left over
        // would mean that a text was used without its value.
        NapovedaTema(4321);
        const QString text = Text(*FormNapoveda);
        QVERIFY(text.contains(QStringLiteral("4321")));
        QVERIFY(!text.contains(QStringLiteral("%1")));
    }

    void textsFromTheLanguageFile()
    {
        platform::XmlDocument jazyk;
        // A partial document: a text that is missing or empty falls back to the built-in one.
        // aVpred is there but empty, and the sentence with the topic number is not there at all.
        QVERIFY(jazyk.loadText("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Jazyk><FormNapoveda>"
                               "<FormNapoveda>Nápověda programu</FormNapoveda><aZpet>Předchozí</aZpet>"
                               "<rsNAPOVEDANENI>Stránka chybí</rsNAPOVEDANENI><aVpred></aVpred>"
                               "</FormNapoveda></Jazyk>"));
        JazykXML.setDokument(&jazyk);
        NapovedaTema(9999);
        QCOMPARE(FormNapoveda->windowTitle(), QStringLiteral("Nápověda programu"));
        QCOMPARE(
            FormNapoveda->findChild<QAction *>(QStringLiteral("aZpet"))->text(), QStringLiteral("Předchozí"));
        QCOMPARE(
            FormNapoveda->findChild<QAction *>(QStringLiteral("aVpred"))->text(), QStringLiteral("Vpřed"));
        const QString text = Text(*FormNapoveda);
        QVERIFY(text.startsWith(QStringLiteral("Stránka chybí")));
        QVERIFY(text.contains(QStringLiteral("Pro téma nápovědy č. 9999 nebyla nalezena žádná stránka.")));
    }
};

PELVANT_TEST(tst_NapovedaF)
#include "tst_NapovedaF.moc"
