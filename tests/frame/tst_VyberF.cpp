/*
 * Drives the quick selection window as a user would: a row is selected in one of its five lists, a
 * button, key or mouse gesture closes it, and the outcome is read from VybranyKod(), the dialog
 * result and the globals PosledniPrikaz and VyberPolozek. Lists are addressed by an area number
 * that Seznam() turns into an object name. The tests share those globals, so init() sets them
 * before each test. A test that uses Spustit() queues its answer before the modal call, while the
 * others show the window without a modal loop and act on it directly.
 */
#include "frame/DataModul.h"
#include "frame/VyberF.h"
#include "frame/convar.h"
#include "platform/Modal.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>

namespace {

// The position in this array is the area number used by all the tests. The expected codes follow
// it, area 0 giving A codes and area 4 giving E codes, so the order must stay.
const char *const Seznamy[] = { "lvObrabeni", "lvPresnost", "lvMatematika", "lvPrevody", "lvPrehledy" };

// A list that is missing or renamed stops the run here with qFatal(), so callers can use the
// result without a null check. oblast must be 0 to 4, since it indexes the array directly.
platform::ListView *Seznam(const TFormVyber &okno, int oblast)
{
    auto *seznam = okno.findChild<platform::ListView *>(QString::fromLatin1(Seznamy[oblast]));
    if (!seznam)
        qFatal("no list %s", Seznamy[oblast]);
    return seznam;
}

// findChild() matches the type as well as the name, so a control that keeps its name but changes
// its class ends in qFatal() too.
template<typename T> T *Prvek(const TFormVyber &okno, const char *jmeno)
{
    auto *prvek = okno.findChild<T *>(QString::fromLatin1(jmeno));
    if (!prvek)
        qFatal("no control %s", jmeno);
    return prvek;
}

// Runs the window through the modal seam and answers it with `odpoved`.
int Spustit(TFormVyber &okno, std::function<void(TFormVyber &)> odpoved)
{
    // Queued before execDialog() runs, because the answer has to be waiting when the dialog opens.
    // The lambda keeps its own copy of odpoved but refers to okno, which the caller owns and which
    // outlives the call.
    testsupport::modals().expectDialog([&okno, odpoved](QDialog &dialog) {
        // A different dialog gets -1, which is neither Accepted nor Rejected, so it cannot pass
        // for an answer of this window.
        if (&dialog != &okno)
            return -1;
        odpoved(okno);
        // The click made by odpoved has already set the result, so the window's own decision is
        // passed on and not one made up by the test.
        return dialog.result();
    });
    return platform::execDialog(okno);
}

} // namespace

class tst_VyberF : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A05 is never the code expected from a selected row, so finding it after a test shows that
    // nothing was stored over it.
    void init()
    {
        convar::PosledniPrikaz = QStringLiteral("A05");
        convar::VyberPolozek = true;
    }

    // The check comes before reset(), while an expected dialog that never opened is still on
    // record and can fail the test.
    void cleanup()
    {
        testsupport::modals().verifyAllUsed();
        testsupport::modals().reset();
    }

    void design()
    {
        Tdm data;
        // dm points to the local Tdm only while the constructor runs and is cleared before
        // anything is checked. The image list compared below must therefore have been taken during
        // construction, and no later test is left with a pointer to this local.
        dm = &data;
        TFormVyber okno;
        dm = nullptr;
        QCOMPARE(okno.objectName(), QStringLiteral("FormVyber"));
        QCOMPARE(okno.windowTitle(), QStringLiteral("Pelvantor 8 - Rychlý výběr položky"));
        QCOMPARE(okno.size(), QSize(885, 400));
        // Starts below zero so that a first list at x = 0 passes the strict comparison.
        int vlevo = -1;
        for (int oblast = 0; oblast < 5; ++oblast) {
            platform::ListView *seznam = Seznam(okno, oblast);
            QVERIFY(seznam->x() > vlevo); // side by side, in area order
            vlevo = seznam->x();
            QCOMPARE(seznam->size(), QSize(176, 359));
            QVERIFY(seznam->isHeaderHidden());
            QVERIFY(seznam->groupView());
            QCOMPARE(seznam->groupCount(), 5);
            QCOMPARE(seznam->smallImages(), data.ilHlavniMenu);
            // one visible header: the list's own area
            int viditelne = 0;
            for (int i = 0; i < seznam->topLevelItemCount(); ++i)
                if (!seznam->topLevelItem(i)->isHidden())
                    ++viditelne;
            QCOMPARE(viditelne, 1);
            // The group id of a row equals the number of its area, so the rows of list 3 stand
            // under group 3, the one header left visible there.
            QCOMPARE(seznam->item(0)->groupId(), oblast);
        }
        QCOMPARE(Seznam(okno, 1)->groupHeader(1), QStringLiteral("Přesnost"));
        auto *chk = Prvek<QCheckBox>(okno, "chkVyberPolozek");
        QCOMPARE(chk->text(), QStringLiteral("Při příštím spuštění již nezobrazovat"));
        QVERIFY(!chk->isChecked());
        QCOMPARE(Prvek<QPushButton>(okno, "OK")->text(), QStringLiteral("OK"));
        QVERIFY(Prvek<QPushButton>(okno, "Storno")->isDefault());
        QVERIFY(okno.VybranyKod().isEmpty());
    }

    void rowCounts()
    {
        TFormVyber okno;
        // A count can be lower than the highest code number: area 1 has 8 rows but ends with B09,
        // because B06 is left out.
        const int pocty[] = { 16, 8, 13, 7, 13 };
        for (int oblast = 0; oblast < 5; ++oblast)
            QCOMPARE(Seznam(okno, oblast)->itemCount(), pocty[oblast]);
    }

    void okOpensTheSelectedRow_data()
    {
        // A row index is not simply the code number less one. In area 4, E14 sits at row 2 and
        // pushes E03 to row 3, and the absent E05 brings E06 back to row 5.
        QTest::addColumn<int>("oblast");
        QTest::addColumn<int>("radek");
        QTest::addColumn<QString>("nazev");
        QTest::addColumn<int>("obrazek");
        QTest::addColumn<QString>("kod");
        QTest::newRow("first machining row") << 0 << 0 << "Řezné rychlosti" << 4 << "A01";
        QTest::newRow("torque, last machining row") << 0 << 15 << "Kroutící moment" << 88 << "A16";
        QTest::newRow("casting tolerances skip B06") << 1 << 5 << "Tolerance odlitků" << 72 << "B07";
        QTest::newRow("gauge blocks") << 1 << 7 << "Úchylky měrek" << 74 << "B09";
        QTest::newRow("two points") << 2 << 9 << "Mezi body" << 63 << "C10";
        QTest::newRow("number systems") << 3 << 3 << "Číselné soustavy" << 50 << "D04";
        QTest::newRow("quantity symbols third") << 4 << 2 << "Značky veličin" << 27 << "E14";
        QTest::newRow("binary prefixes after them") << 4 << 3 << "Binární předpony" << 16 << "E03";
        QTest::newRow("CNC codes skip E05") << 4 << 5 << "CNC kódy" << 19 << "E06";
        QTest::newRow("drawing symbols last") << 4 << 12 << "Technické symboly" << 31 << "E13";
    }

    void okOpensTheSelectedRow()
    {
        QFETCH(int, oblast);
        QFETCH(int, radek);
        QFETCH(QString, nazev);
        QFETCH(int, obrazek);
        QFETCH(QString, kod);
        TFormVyber okno;
        platform::ListItem *polozka = Seznam(okno, oblast)->item(radek);
        // Caption and image are checked before the row is used, so a shifted list fails here and
        // not later as a puzzling wrong code.
        QCOMPARE(polozka->caption(), nazev);
        QCOMPARE(polozka->imageIndex(), obrazek);
        const int vysledek = Spustit(okno, [&](TFormVyber &o) {
            Seznam(o, oblast)->setSelectedItem(polozka);
            Prvek<QPushButton>(o, "OK")->click();
        });
        QCOMPARE(vysledek, int(QDialog::Accepted));
        QCOMPARE(convar::PosledniPrikaz, kod);
        // The check box was left unticked, so accepting must keep the window enabled for the next
        // start.
        QVERIFY(convar::VyberPolozek);
    }

    // The stored code stays, so the calculation restored at start is opened again.
    void okWithoutSelectionKeepsTheStoredCode()
    {
        TFormVyber okno;
        Spustit(okno, [](TFormVyber &o) { Prvek<QPushButton>(o, "OK")->click(); });
        QCOMPARE(convar::PosledniPrikaz, QStringLiteral("A05"));
    }

    // The box says not to show the window again, so the stored flag is its inverse: ticked gives
    // false for every way of closing. The row's code is stored by OK alone, hence C08 in one case
    // and A05 in the others.
    void closingStoresTheCheckBox_data()
    {
        QTest::addColumn<bool>("zaskrtnuto");
        QTest::addColumn<QString>("jak");
        QTest::addColumn<bool>("vyberPolozek");
        QTest::addColumn<QString>("posledniPrikaz");
        QTest::newRow("Storno, not ticked") << false << "Storno" << true << "A05";
        QTest::newRow("Storno, ticked") << true << "Storno" << false << "A05";
        QTest::newRow("OK, ticked") << true << "OK" << false << "C08";
        QTest::newRow("Esc, ticked") << true << "Esc" << false << "A05";
        QTest::newRow("close box, not ticked") << false << "close" << true << "A05";
        QTest::newRow("close box, ticked") << true << "close" << false << "A05";
    }

    void closingStoresTheCheckBox()
    {
        QFETCH(bool, zaskrtnuto);
        QFETCH(QString, jak);
        QFETCH(bool, vyberPolozek);
        QFETCH(QString, posledniPrikaz);
        // Starts from the opposite of the expected value, otherwise a close that stored nothing
        // would pass.
        convar::VyberPolozek = !vyberPolozek;
        TFormVyber okno;
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        // Selected in every case, so the cases that expect A05 also show that the selection is
        // dropped when the window closes without OK.
        Seznam(okno, 2)->setSelectedItem(Seznam(okno, 2)->item(7)); // Kruh, C08
        Prvek<QCheckBox>(okno, "chkVyberPolozek")->setChecked(zaskrtnuto);
        // Any other value of jak is used as the object name of a button, here Storno or OK.
        if (jak == QLatin1String("Esc"))
            QTest::keyClick(&okno, Qt::Key_Escape);
        else if (jak == QLatin1String("close"))
            okno.close();
        else
            Prvek<QPushButton>(okno, jak.toLatin1().constData())->click();
        QVERIFY(!okno.isVisible());
        QCOMPARE(convar::VyberPolozek, vyberPolozek);
        QCOMPARE(convar::PosledniPrikaz, posledniPrikaz);
    }

    void enterRightAfterOpeningChoosesStorno()
    {
        TFormVyber okno;
        okno.show();
        // The focus widget is known only once the window is active, so the test waits for
        // activation before it asks for it.
        QApplication::setActiveWindow(&okno);
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        QCOMPARE(QApplication::focusWidget(), Prvek<QPushButton>(okno, "Storno"));
        Seznam(okno, 0)->setSelectedItem(Seznam(okno, 0)->item(3));
        // The key goes to whatever holds the focus. If selecting the row had moved the focus away
        // from Storno, the checks below would show it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!okno.isVisible());
        QCOMPARE(okno.result(), int(QDialog::Rejected));
        QCOMPARE(convar::PosledniPrikaz, QStringLiteral("A05"));
        QVERIFY(convar::VyberPolozek);
    }

    // Entering a list clears the others, and their rows' codes with them: OK opens only a row
    // shown selected, and with none the stored code stays.
    void enteringAListClearsTheOthers()
    {
        TFormVyber okno;
        okno.show();
        QApplication::setActiveWindow(&okno);
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        platform::ListView *presnost = Seznam(okno, 1), *prehledy = Seznam(okno, 4);

        presnost->setFocus();
        presnost->setSelectedItem(presnost->item(1));
        QCOMPARE(okno.VybranyKod(), QStringLiteral("B02"));
        // The code must become empty as soon as the other list is entered, before a row is picked
        // there.
        prehledy->setFocus();
        QVERIFY(!presnost->selectedItem());
        QCOMPARE(okno.VybranyKod(), QString());
        prehledy->setSelectedItem(prehledy->item(6));
        QCOMPARE(okno.VybranyKod(), QStringLiteral("E07"));

        presnost->setFocus();
        QVERIFY(!prehledy->selectedItem());
        presnost->setSelectedItem(presnost->item(3));
        QCOMPARE(okno.VybranyKod(), QStringLiteral("B04"));
        prehledy->setFocus();
        // The same step with a real click, sent to the viewport because that is where an item view
        // receives mouse events. The clicked row must stay selected while the other lists are
        // cleared.
        QTest::mouseClick(
            prehledy->viewport(), Qt::LeftButton, {}, prehledy->visualItemRect(prehledy->item(0)).center());
        QVERIFY(!presnost->selectedItem());
        QCOMPARE(prehledy->selectedItem(), prehledy->item(0));
        QCOMPARE(okno.VybranyKod(), QStringLiteral("E01"));
        for (int oblast : { 0, 2, 3 })
            QVERIFY(!Seznam(okno, oblast)->selectedItem());

        // The last list entered has no selection, so OK leaves A05 from init() although B04 and
        // E01 were selected earlier.
        presnost->setFocus();
        QVERIFY(!prehledy->selectedItem());
        Prvek<QPushButton>(okno, "OK")->click();
        QCOMPARE(convar::PosledniPrikaz, QStringLiteral("A05"));
    }

    void doubleClickOpensTheRow()
    {
        TFormVyber okno;
        okno.show();
        QApplication::setActiveWindow(&okno);
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        platform::ListView *prevody = Seznam(okno, 3);
        // the window's event stream: press, release, second press with the double click, release
        const QPoint kde
            = prevody->viewport()->mapTo(&okno, prevody->visualItemRect(prevody->item(6)).center());
        // The click is sent to the native window in window coordinates, so Qt itself finds the
        // list under it. Row 6 is the last of the 7 rows in area 3.
        QTest::mouseDClick(okno.windowHandle(), Qt::LeftButton, {}, kde);
        QVERIFY(!okno.isVisible());
        QCOMPARE(okno.result(), int(QDialog::Accepted));
        QCOMPARE(convar::PosledniPrikaz, QStringLiteral("D07"));
    }
};

PELVANT_TEST(tst_VyberF)
#include "tst_VyberF.moc"
