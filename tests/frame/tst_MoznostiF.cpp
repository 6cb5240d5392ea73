/*
 * Drives the options dialog as a user would: settings from the convar globals and a menu record go
 * into the controls, a scripted answer works on the open dialog, and the test compares what was
 * written back. The answer has to be queued with expectDialog() before Spustit() opens the dialog.
 * The globals are shared by all tests, so init() and cleanup() set them to the defaults around
 * each one. Steps made by Kroky() log their runs in m_kroky, which shows whether and in what order
 * confirming reached them. Further tests take the colour button, the refresh hooks, the menu
 * effects and the language file on their own.
 */
#include "frame/JazykXML.h"
#include "frame/MoznostiF.h"
#include "frame/Vlastnosti.h"
#include "frame/convar.h"
#include "platform/XmlDocument.h"
#include "platform/widgets/CheckBox.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/FieldPalette.h"
#include "platform/widgets/InputRefusals.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/RadioGroup.h"
#include "platform/widgets/SpinEdit.h"
#include "platform/widgets/TabSheet.h"
#include "platform/widgets/Tag.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QColorDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Looks a control up by object name and type together. A wrong name or type ends the whole test
// program through qFatal(), so callers use the result without a null check, also inside lambdas
// that cannot use QVERIFY. The window is const but the control is not, so tests can change
// controls through a const reference.
template<typename T> T *Prvek(const QWidget &okno, const char *jmeno)
{
    auto *prvek = okno.findChild<T *>(QLatin1String(jmeno));
    if (!prvek)
        qFatal("no control %s", jmeno);
    return prvek;
}

platform::CheckBox *Chk(const QWidget &okno, const char *jmeno)
{
    return Prvek<platform::CheckBox>(okno, jmeno);
}

platform::SpinEdit *Spin(const QWidget &okno, const char *jmeno)
{
    return Prvek<platform::SpinEdit>(okno, jmeno);
}

TBarevneTlacitko *Barva(const QWidget &okno, const char *jmeno)
{
    return Prvek<TBarevneTlacitko>(okno, jmeno);
}

// Every setting the dialog edits, to compare before and after.
QVariantList Nastaveni()
{
    using namespace convar;
    // confirmingAppliesInOrder() compares this list with literal values by position; a setting
    // added or moved here has to be added or moved there as well.
    return { Kalkulacka, DesetinnychMist, DesetinnychMistG, JednotkyNadpisy, ZaokrouhlovatJS, TiskVypocitane,
        VyberPolozek, VsechnaDesetinnaMista, KoncoveNuly, DoSeznamu, PrepocetUhlu, PouzivatBarvy, Obarvovat,
        HodnotyVstupu, HodnotySpocitane, HodnotyNepocitane, Kurzor, JenProCteni, BarvitRadkySeznamu,
        RadekSeznamu };
}

// An unset field becomes -1, or false for the two flags, so records can be compared without
// reading an empty optional. An unset flag therefore looks the same as one that is false.
QVariantList Menu(const convar::TNastaveniOkna &m)
{
    return { m.StylMenu.value_or(-1), m.StinyMenu.value_or(false), m.DruhAnimaceMenu.value_or(-1),
        m.DobaTrvaniAnimaceMenu.value_or(-1), m.SkryvatPolozkyMenu.value_or(false),
        m.DobaSkryvaniPolozekMenu.value_or(-1) };
}

// Sets each field that Menu() reads, so tests may dereference the optionals. The numbers lie
// inside the ranges of the dialog's fields, and the values differ from those ZmenitVse() enters.
convar::TNastaveniOkna VychoziMenu()
{
    convar::TNastaveniOkna m;
    m.StylMenu = 0;
    m.StinyMenu = true;
    m.DruhAnimaceMenu = 1;
    m.DobaTrvaniAnimaceMenu = 150;
    m.SkryvatPolozkyMenu = false;
    // In milliseconds; the dialog shows it as 4 seconds.
    m.DobaSkryvaniPolozekMenu = 4000;
    return m;
}

// Changes every control of the dialog away from the initial settings.
void ZmenitVse(QDialog &d)
{
    // Each value has to differ from what the control shows after a fill with the defaults and
    // VychoziMenu(). A control left at its old value would hide a setting that cancelling wrongly
    // stores or confirming forgets.
    Chk(d, "chkKalkulacka")->setChecked(true);
    Spin(d, "jvseDesetinnaMista")->setValue(6);
    Spin(d, "jvseDesetinnaMistaG")->setValue(8);
    for (const char *jmeno : { "chkJednotkyNadpisy", "chkZaokrouhlovatJS", "chkTiskPocitane", "chkDoSeznamu",
             "chkPrepocetUhlu", "chkStiny", "chkPouzivatBarvy", "chkBarvitRadky" })
        Chk(d, jmeno)->setChecked(false);
    for (const char *jmeno :
        { "chkVyberPolozek", "chkVsechnaDesetinnaMista", "chkKoncovenuly", "chkSkryvani" })
        Chk(d, jmeno)->setChecked(true);
    Prvek<platform::RadioGroup>(d, "rgMenu")->setItemIndex(2);
    Prvek<platform::ComboBox>(d, "cbDruhAnimace")->setItemIndex(4);
    Spin(d, "jvseDobaAnimace")->setValue(300);
    // In seconds; confirming stores it as 7000 milliseconds.
    Spin(d, "jvseDobaZobrazeni")->setValue(7);
    Prvek<platform::RadioGroup>(d, "rgObarvovat")->setItemIndex(0);
    // Colours are written 0x00BBGGRR with red in the lowest byte, so this one is cyan, and the
    // 0x000000FF below is red, not blue.
    Barva(d, "jvcbVstup")->setBarva(0x00FFFF00);
    Barva(d, "jvcbVypocet")->setBarva(0x0000FF00);
    Barva(d, "jvcbNepocitano")->setBarva(0x000000FF);
    Barva(d, "jvcbKurzor")->setBarva(0x0000FFFF);
    Barva(d, "jvcbJenProCteni")->setBarva(0x00808080);
    Barva(d, "jvcbRadekSeznamu")->setBarva(0x00C0DCC0);
}

} // namespace

class tst_MoznostiF : public QObject
{
    Q_OBJECT

private:
    // Built anew for each test row, so no control state passes from one to the next.
    std::unique_ptr<TFormMoznosti> m_okno;
    // Labels of the steps in the order they ran; some tests add their hooks to it too.
    QStringList m_kroky;

    // The callbacks are given by position, so the labels are right only while the fields of
    // TKrokyOkna keep this order. They capture this and write to m_kroky, so the returned record
    // must not outlive the test object.
    TFormMoznosti::TKrokyOkna Kroky()
    {
        return { [this] { m_kroky << QStringLiteral("formaty"); },
            [this] { m_kroky << QStringLiteral("nadpisy"); },
            [this] { m_kroky << QStringLiteral("seznamy"); },
            [this] { m_kroky << QStringLiteral("jenProCteni"); } };
    }

private Q_SLOTS:
    void init()
    {
        // Comes before the dialog is built, so nothing a former test stored can get into it.
        convar::NastavitVychoziHodnoty();
        m_okno = std::make_unique<TFormMoznosti>();
        m_kroky.clear();
    }

    void cleanup()
    {
        // Has to precede reset(): an answer still waiting means that an expected dialog did not
        // open, and this test should report it before the queue is emptied for the next.
        testsupport::modals().verifyAllUsed();
        testsupport::modals().reset();
        // everyKeyIsInTheLanguageFile() hands this global the address of a local document, which
        // is gone once the test returns. Clearing it here also covers a test that left early on a
        // failed check.
        JazykXML.setDokument(nullptr);
        m_okno.reset();
        convar::NastavitVychoziHodnoty();
    }

    void design()
    {
        const TFormMoznosti &d = *m_okno;
        QCOMPARE(d.objectName(), QStringLiteral("FormMoznosti"));
        // The tag -1 marks a widget as translated; everyKeyIsInTheLanguageFile() skips widgets
        // with any other tag.
        QCOMPARE(platform::tagOf(&d), -1);
        QCOMPARE(d.windowTitle(), QStringLiteral("Možnosti nastavení"));
        auto *pc = Prvek<platform::PageControl>(d, "pcMoznosti");
        QCOMPARE(pc->pageCount(), 2);
        QCOMPARE(pc->page(0)->objectName(), QStringLiteral("tsObecne"));
        QCOMPARE(pc->page(0)->caption(), QStringLiteral("Obecné"));
        QCOMPARE(pc->page(1)->objectName(), QStringLiteral("tsBarvy"));
        QCOMPARE(pc->page(1)->caption(), QStringLiteral("Barvy"));
        QVERIFY(pc->page(0)->isEnabled() && pc->page(1)->isEnabled());
        QVERIFY(Prvek<QPushButton>(d, "btnOK")->isDefault());
        QVERIFY(!Prvek<QPushButton>(d, "btnStorno")->isDefault());
        QVERIFY(Prvek<QLabel>(d, "Label2")->text().contains(QLatin1Char('*')));
        QVERIFY(Chk(d, "chkVsechnaDesetinnaMista")->text().endsWith(QLatin1Char('*')));
        QVERIFY(Chk(d, "chkKoncovenuly")->text().endsWith(QLatin1Char('*')));
        // isHidden() and not !isVisible(): the dialog is not shown in this test, so no control is
        // visible, while isHidden() is true just for one hidden on purpose.
        QVERIFY(Chk(d, "chkKalkulacka")->isHidden());
        QCOMPARE(Prvek<QPushButton>(d, "btnPuvodniBarvy")->text(), QStringLiteral("Původní"));

        auto *rgMenu = Prvek<platform::RadioGroup>(d, "rgMenu");
        QCOMPARE(rgMenu->parentWidget(), Prvek<QGroupBox>(d, "gbMenu"));
        QCOMPARE(rgMenu->columns(), 3);
        // The position of an item is the number stored in StylMenu, so reordering the texts would
        // change the meaning of saved settings. The same holds for the animation items below and
        // DruhAnimaceMenu.
        QCOMPARE(rgMenu->items(), (QStringList { "Automatické", "XP", "Standardní" }));
        QCOMPARE(Prvek<platform::ComboBox>(d, "cbDruhAnimace")->items(),
            (QStringList { "Žádná", "Systémová", "Diagonální", "Svislá", "Vystupující" }));
        QCOMPARE(Prvek<platform::RadioGroup>(d, "rgObarvovat")->items(), (QStringList { "Text", "Pozadí" }));
        QCOMPARE(Chk(d, "chkBarvitRadky")->parentWidget(), Prvek<QGroupBox>(d, "gbRadkySeznamu"));
        for (const char *jmeno : { "jvcbVstup", "jvcbVypocet", "jvcbNepocitano", "jvcbKurzor",
                 "jvcbJenProCteni", "jvcbRadekSeznamu" })
            QVERIFY(Barva(d, jmeno)->menu());
    }

    void spinLimits_data()
    {
        QTest::addColumn<QString>("jmeno");
        QTest::addColumn<double>("od");
        QTest::addColumn<double>("po");
        QTest::addColumn<double>("krok");
        QTest::newRow("decimal places") << "jvseDesetinnaMista" << 1.0 << 15.0 << 1.0;
        QTest::newRow("special-function places") << "jvseDesetinnaMistaG" << 1.0 << 15.0 << 1.0;
        QTest::newRow("animation duration") << "jvseDobaAnimace" << 50.0 << 1000.0 << 50.0;
        QTest::newRow("expand delay") << "jvseDobaZobrazeni" << 1.0 << 10.0 << 1.0;
    }

    void spinLimits()
    {
        QFETCH(QString, jmeno);
        QFETCH(double, od);
        QFETCH(double, po);
        QFETCH(double, krok);
        // The limits are checked after a fill with values inside them, because a stored delay
        // outside its range is shown as it is, as expandDelay() tests.
        m_okno->Naplnit(VychoziMenu());
        auto *spin = Spin(*m_okno, qPrintable(jmeno));
        QCOMPARE(spin->minimum(), od);
        QCOMPARE(spin->maximum(), po);
        QCOMPARE(spin->singleStep(), krok);
        // Holds for the delay as well, since 4000 ms is a whole number of seconds; 4500 ms would
        // give the field one decimal place.
        QCOMPARE(spin->decimals(), 0);
        // One step past each end is pulled back to the limit: in a field of 1 to 15, 16 becomes 15
        // and 0 becomes 1.
        spin->setValue(po + 1);
        QCOMPARE(spin->value(), po);
        spin->setValue(od - 1);
        QCOMPARE(spin->value(), od);
    }

    void fillsFromTheSettings()
    {
        using namespace convar;
        // The numbers and colours below differ from one another within their groups, so a setting
        // that Naplnit() sent to the wrong field would show up.
        Kalkulacka = true;
        DesetinnychMist = 7;
        DesetinnychMistG = 2;
        JednotkyNadpisy = false;
        ZaokrouhlovatJS = false;
        TiskVypocitane = false;
        VyberPolozek = true;
        VsechnaDesetinnaMista = true;
        KoncoveNuly = true;
        DoSeznamu = false;
        PrepocetUhlu = false;
        PouzivatBarvy = false;
        Obarvovat = 0;
        HodnotyVstupu = 0x00112233;
        HodnotySpocitane = 0x00445566;
        HodnotyNepocitane = 0x00778899;
        Kurzor = 0x00AABBCC;
        JenProCteni = 0x00DDEEFF;
        BarvitRadkySeznamu = false;
        RadekSeznamu = 0x00010203;
        convar::TNastaveniOkna menu;
        menu.StylMenu = 1;
        menu.StinyMenu = false;
        menu.DruhAnimaceMenu = 3;
        menu.DobaTrvaniAnimaceMenu = 250;
        menu.SkryvatPolozkyMenu = true;
        // Read back below as 6.0, since the field works in seconds.
        menu.DobaSkryvaniPolozekMenu = 6000;
        m_okno->Naplnit(menu);

        const TFormMoznosti &d = *m_okno;
        QVERIFY(Chk(d, "chkKalkulacka")->isChecked());
        QCOMPARE(Spin(d, "jvseDesetinnaMista")->value(), 7.0);
        QCOMPARE(Spin(d, "jvseDesetinnaMistaG")->value(), 2.0);
        // The checks in the loop share one source line, so the control's name is passed as the
        // message to tell which one failed.
        for (const char *jmeno : { "chkJednotkyNadpisy", "chkZaokrouhlovatJS", "chkTiskPocitane",
                 "chkDoSeznamu", "chkPrepocetUhlu", "chkStiny", "chkPouzivatBarvy", "chkBarvitRadky" })
            QVERIFY2(!Chk(d, jmeno)->isChecked(), jmeno);
        for (const char *jmeno :
            { "chkVyberPolozek", "chkVsechnaDesetinnaMista", "chkKoncovenuly", "chkSkryvani" })
            QVERIFY2(Chk(d, jmeno)->isChecked(), jmeno);
        QCOMPARE(Prvek<platform::RadioGroup>(d, "rgMenu")->itemIndex(), 1);
        QCOMPARE(Prvek<platform::ComboBox>(d, "cbDruhAnimace")->itemIndex(), 3);
        QCOMPARE(Spin(d, "jvseDobaAnimace")->value(), 250.0);
        QCOMPARE(Spin(d, "jvseDobaZobrazeni")->value(), 6.0);
        QCOMPARE(Prvek<platform::RadioGroup>(d, "rgObarvovat")->itemIndex(), 0);
        QCOMPARE(Barva(d, "jvcbVstup")->Barva(), 0x00112233u);
        QCOMPARE(Barva(d, "jvcbVypocet")->Barva(), 0x00445566u);
        QCOMPARE(Barva(d, "jvcbNepocitano")->Barva(), 0x00778899u);
        QCOMPARE(Barva(d, "jvcbKurzor")->Barva(), 0x00AABBCCu);
        QCOMPARE(Barva(d, "jvcbJenProCteni")->Barva(), 0x00DDEEFFu);
        QCOMPARE(Barva(d, "jvcbRadekSeznamu")->Barva(), 0x00010203u);
    }

    void menuStyle_data()
    {
        QTest::addColumn<int>("ulozeny");
        QTest::addColumn<int>("index");
        QTest::newRow("platform default") << 0 << 0;
        QTest::newRow("XP") << 1 << 1;
        QTest::newRow("standard") << 2 << 2;
        // Normalised for good: the dialog shows item 2 and confirming stores 2 in place of 7, even
        // though the user touched nothing.
        QTest::newRow("any other number is the standard style") << 7 << 2;
    }

    void menuStyle()
    {
        QFETCH(int, ulozeny);
        QFETCH(int, index);
        convar::TNastaveniOkna menu = VychoziMenu();
        menu.StylMenu = ulozeny;
        // Only queued here; the function runs later, inside Spustit(), once the dialog is open.
        // Its captures by reference are valid because Spustit() returns before this scope ends.
        testsupport::modals().expectDialog([&](QDialog &d) {
            // A failing QCOMPARE executes a return without a value, which a function returning int
            // cannot contain. The inner lambda takes that return, and the outer one still goes on
            // to close the dialog.
            [&] { QCOMPARE(Prvek<platform::RadioGroup>(d, "rgMenu")->itemIndex(), index); }();
            return int(QDialog::Accepted);
        });
        QVERIFY(m_okno->Spustit(menu, Kroky()));
        QCOMPARE(*menu.StylMenu, index);
    }

    // The delay is shown in seconds; a stored value is neither cut to whole seconds nor raised
    // to the field's range, and an untouched field gives it back as it was.
    void expandDelay_data()
    {
        QTest::addColumn<int>("ulozeno");
        QTest::addColumn<double>("zobrazeno");
        QTest::addColumn<int>("mist");
        QTest::addColumn<double>("nove"); // 0: the field is left alone
        QTest::addColumn<int>("vysledek");
        QTest::newRow("whole seconds") << 4000 << 4.0 << 0 << 0.0 << 4000;
        QTest::newRow("half a second kept") << 4500 << 4.5 << 1 << 0.0 << 4500;
        QTest::newRow("below one second kept") << 500 << 0.5 << 1 << 0.0 << 500;
        // Above the field's upper limit of 10, yet shown as 15 and not as 10.
        QTest::newRow("above ten seconds kept") << 15000 << 15.0 << 0 << 0.0 << 15000;
        // 4560 ms is 4.56 s, shown with one decimal as 4.6. Taking the number from the untouched
        // field would store 4600, so the old value has to be kept instead.
        QTest::newRow("finer than a tenth kept") << 4560 << 4.6 << 1 << 0.0 << 4560;
        QTest::newRow("changed to seven") << 4500 << 4.5 << 1 << 7.0 << 7000;
        QTest::newRow("changed to two") << 4000 << 4.0 << 0 << 2.0 << 2000;
    }

    void expandDelay()
    {
        QFETCH(int, ulozeno);
        QFETCH(double, zobrazeno);
        QFETCH(int, mist);
        QFETCH(double, nove);
        QFETCH(int, vysledek);
        convar::TNastaveniOkna menu = VychoziMenu();
        menu.DobaSkryvaniPolozekMenu = ulozeno;
        testsupport::modals().expectDialog([&](QDialog &d) {
            auto *pole = Spin(d, "jvseDobaZobrazeni");
            [&] {
                QCOMPARE(pole->value(), zobrazeno);
                QCOMPARE(pole->decimals(), mist);
            }();
            // Zero can serve as the mark for "leave alone" because it lies below the field's
            // minimum of 1.
            if (nove > 0)
                pole->setValue(nove);
            return int(QDialog::Accepted);
        });
        QVERIFY(m_okno->Spustit(menu, Kroky()));
        QCOMPARE(*menu.DobaSkryvaniPolozekMenu, vysledek);
    }

    // A number field emptied by keys keeps its setting: confirming takes no number from it.
    void emptiedFieldKeepsItsSetting_data()
    {
        QTest::addColumn<QString>("pole");
        for (const char *pole :
            { "jvseDesetinnaMista", "jvseDesetinnaMistaG", "jvseDobaAnimace", "jvseDobaZobrazeni" })
            QTest::newRow(pole) << QString::fromLatin1(pole);
    }

    void emptiedFieldKeepsItsSetting()
    {
        QFETCH(QString, pole);
        convar::TNastaveniOkna menu = VychoziMenu();
        // Copies taken before the dialog runs; Spustit() writes to the globals and to the record
        // passed in.
        const QVariantList pred = Nastaveni();
        const QVariantList menuPred = Menu(menu);
        testsupport::modals().expectDialog([&](QDialog &d) {
            platform::SpinEdit *spin = Spin(d, qPrintable(pole));
            // Key events need a shown window and a focused field, so this precedes the typing.
            [&] { QVERIFY(testsupport::showFocused(d, spin)); }();
            QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(spin, Qt::Key_Backspace);
            QTest::mouseClick(Prvek<QPushButton>(d, "btnOK"), Qt::LeftButton);
            // Checked after the click on OK: confirming neither takes a number from the empty
            // field nor puts one back into it.
            [&] { QVERIFY(spin->isEmpty()); }();
            // The click has already closed the dialog, so its own result is passed on; a fixed
            // Accepted would hide an OK that did not confirm.
            return d.result();
        });
        QVERIFY(m_okno->Spustit(menu, Kroky()));
        QCOMPARE(Nastaveni(), pred);
        QCOMPARE(Menu(menu), menuPred);
    }

    // A number below a field's bounds is not taken, and the field says so at once, whether OK is
    // clicked or Enter pressed in the field: Enter does what OK does, and the setting keeps its
    // value.
    void belowTheBounds_data()
    {
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QString>("psano");
        QTest::addColumn<double>("dolni");
        QTest::addColumn<double>("horni");
        QTest::addColumn<bool>("enter");
        // Both ways of confirming run against each field, which makes eight rows. The typed
        // numbers lie below the lower bounds, such as 20 where 50 is the least.
        for (const bool enter : { true, false }) {
            const char *jak = enter ? "Enter" : "OK clicked";
            QTest::addRow("result places 0, %s", jak) << "jvseDesetinnaMista"
                                                      << "0" << 1.0 << 15.0 << enter;
            QTest::addRow("special places 0, %s", jak) << "jvseDesetinnaMistaG"
                                                       << "0" << 1.0 << 15.0 << enter;
            QTest::addRow("animation 20 ms, %s", jak) << "jvseDobaAnimace"
                                                      << "20" << 50.0 << 1000.0 << enter;
            QTest::addRow("expand delay 0 s, %s", jak) << "jvseDobaZobrazeni"
                                                       << "0" << 1.0 << 10.0 << enter;
        }
    }

    void belowTheBounds()
    {
        QFETCH(QString, pole);
        QFETCH(QString, psano);
        QFETCH(double, dolni);
        QFETCH(double, horni);
        QFETCH(bool, enter);
        convar::TNastaveniOkna menu = VychoziMenu();
        const QVariantList pred = Nastaveni();
        const QVariantList menuPred = Menu(menu);
        // Has to exist before the dialog runs, as a spy records only signals sent after it was
        // made.
        QSignalSpy odmitnuti(&platform::InputRefusals::instance(), &platform::InputRefusals::refused);
        // Declared outside the lambda so that it can be compared with the widget the signal names.
        // The pointer is still valid then, because m_okno owns the field and outlives the run.
        QWidget *spin = nullptr;
        testsupport::modals().expectDialog([&](QDialog &d) {
            spin = Spin(d, qPrintable(pole));
            [&] { QVERIFY(testsupport::showFocused(d, spin)); }();
            QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
            // Ctrl+A has selected the old number, so the typed text replaces it instead of being
            // added to it.
            QTest::keyClicks(spin, psano);
            if (enter)
                QTest::keyClick(spin, Qt::Key_Return);
            else
                QTest::mouseClick(Prvek<QPushButton>(d, "btnOK"), Qt::LeftButton);
            return d.result();
        });
        // The dialog is confirmed all the same; only the refused number is dropped.
        QVERIFY(m_okno->Spustit(menu, Kroky()));
        QCOMPARE(Nastaveni(), pred);
        QCOMPARE(Menu(menu), menuPred);
        // Exactly one refusal: pressing Enter or moving the focus to OK must not report the same
        // number twice.
        QCOMPARE(odmitnuti.size(), 1);
        // The signal's first argument is the field, the second the refusal with its reason and the
        // bounds that were broken.
        QCOMPARE(odmitnuti[0][0].value<QWidget *>(), spin);
        const auto odmitnuto = odmitnuti[0][1].value<platform::InputRefusal>();
        QCOMPARE(odmitnuto.reason, platform::Refusal::Range);
        QCOMPARE(odmitnuto.rule.minimum, dolni);
        QCOMPARE(odmitnuto.rule.maximum, horni);
    }

    void cancelChangesNothing_data()
    {
        QTest::addColumn<bool>("puvodni");
        QTest::addColumn<bool>("esc");
        QTest::newRow("Storno") << false << false;
        QTest::newRow("Esc") << false << true;
        QTest::newRow("Původní, then Storno") << true << false;
    }

    void cancelChangesNothing()
    {
        QFETCH(bool, puvodni);
        QFETCH(bool, esc);
        convar::JenProCteni = 0x00123456; // so that "Původní" has something to reset
        convar::TNastaveniOkna menu = VychoziMenu();
        const QVariantList pred = Nastaveni();
        const QVariantList menuPred = Menu(menu);
        // Menu effects belong to the whole application. ZmenitVse() picks animation 4, which would
        // switch this one on if cancelling applied the menu settings.
        const bool animace = QApplication::isEffectEnabled(Qt::UI_AnimateMenu);
        // Owner of the hook below, which writes to a local variable; the registration ends with
        // this object, so no later test calls into a finished function.
        QObject vlastnik;
        bool obnoveno = false;
        moznosti::RegistrovatObnovu(&vlastnik, [&] { obnoveno = true; });

        testsupport::modals().expectDialog([&](QDialog &d) {
            ZmenitVse(d);
            // The button may change only the controls, so Storno after it still has to leave the
            // stored colours alone.
            if (puvodni)
                Prvek<QPushButton>(d, "btnPuvodniBarvy")->click();
            if (esc)
                QTest::keyClick(&d, Qt::Key_Escape);
            else
                Prvek<QPushButton>(d, "btnStorno")->click();
            return d.result();
        });
        QVERIFY(!m_okno->Spustit(menu, Kroky()));
        QCOMPARE(Nastaveni(), pred);
        QCOMPARE(Menu(menu), menuPred);
        // Cancelling runs neither the window's steps nor the registered hooks.
        QVERIFY(m_kroky.isEmpty());
        QVERIFY(!obnoveno);
        QCOMPARE(QApplication::isEffectEnabled(Qt::UI_AnimateMenu), animace);
    }

    // The steps run in their order, each seeing the settings stored before it and not those of
    // later steps; the pages' hooks come last, in the order they registered.
    void confirmingAppliesInOrder()
    {
        convar::TNastaveniOkna menu = VychoziMenu();
        QObject vlastnik;
        moznosti::RegistrovatObnovu(&vlastnik, [&] { m_kroky << QStringLiteral("obnova 1"); });
        moznosti::RegistrovatObnovu(&vlastnik, [&] { m_kroky << QStringLiteral("obnova 2"); });

        QVariantList priFormatech, priNadpisech, priSeznamech;
        TFormMoznosti::TKrokyOkna kroky = Kroky();
        // Three of the four steps are replaced by ones that log the same label and also copy some
        // settings at that moment. The fourth stays as Kroky() made it.
        kroky.NastavFormatyCisel = [&] {
            m_kroky << QStringLiteral("formaty");
            priFormatech = { convar::Kalkulacka, convar::DesetinnychMist, convar::DesetinnychMistG,
                convar::VsechnaDesetinnaMista, convar::KoncoveNuly, convar::JednotkyNadpisy };
        };
        kroky.NastavNadpisyJednotek = [&] {
            m_kroky << QStringLiteral("nadpisy");
            priNadpisech = { convar::JednotkyNadpisy, convar::ZaokrouhlovatJS, convar::DoSeznamu };
        };
        kroky.PrebarvitSeznamy = [&] {
            m_kroky << QStringLiteral("seznamy");
            // Reads the caller's own record, which shows that the menu settings are written back
            // before this step and not just when Spustit() returns.
            priSeznamech = { convar::BarvitRadkySeznamu, convar::RadekSeznamu, convar::JenProCteni,
                menu.DruhAnimaceMenu.value_or(-1) };
        };
        testsupport::modals().expectDialog([](QDialog &d) {
            ZmenitVse(d);
            Prvek<QPushButton>(d, "btnOK")->click();
            return d.result();
        });
        QVERIFY(m_okno->Spustit(menu, kroky));

        QCOMPARE(m_kroky,
            (QStringList { "formaty", "nadpisy", "seznamy", "jenProCteni", "obnova 1", "obnova 2" }));
        // The calculator flag and both counts of places are new here. The last three values are
        // still the old ones, since ZmenitVse() turns them to true, true and false.
        QCOMPARE(priFormatech, (QVariantList { true, 6, 8, false, false, true }));
        // The heading flag is now the new false, while the rounding flag and DoSeznamu still hold
        // their old true.
        QCOMPARE(priNadpisech, (QVariantList { false, true, true }));
        // All four are new. The read-only colour is thus stored before the lists are recoloured,
        // although the step named after it runs later.
        QCOMPARE(priSeznamech, (QVariantList { false, 0x00C0DCC0u, 0x00808080u, 4 }));

        using namespace convar;
        // In the order of Nastaveni(), with the values ZmenitVse() entered.
        QCOMPARE(Nastaveni(),
            (QVariantList { true, 6, 8, false, false, false, true, true, true, false, false, false, 0,
                0x00FFFF00u, 0x0000FF00u, 0x000000FFu, 0x0000FFFFu, 0x00808080u, false, 0x00C0DCC0u }));
        QCOMPARE(Menu(menu), (QVariantList { 2, false, 4, 300, true, 7000 }));
    }

    // The invisible check box still writes its value back.
    void calculatorSettingWrittenBackUnchanged()
    {
        // Set after init() built the dialog, so Spustit() has to fill the box from the setting
        // before it is confirmed; a box left unfilled would write its own state back.
        convar::Kalkulacka = true;
        convar::TNastaveniOkna menu = VychoziMenu();
        testsupport::modals().expectDialog([](QDialog &) { return int(QDialog::Accepted); });
        QVERIFY(m_okno->Spustit(menu, Kroky()));
        QVERIFY(convar::Kalkulacka);
    }

    void puvodniResetsTheColoursSheetOnly()
    {
        convar::TNastaveniOkna menu = VychoziMenu();
        testsupport::modals().expectDialog([](QDialog &d) {
            ZmenitVse(d);
            // Comes after ZmenitVse(), so the button has changed colours to undo, and the dialog
            // is then confirmed so that the reset values are stored.
            Prvek<QPushButton>(d, "btnPuvodniBarvy")->click();
            return int(QDialog::Accepted);
        });
        QVERIFY(m_okno->Spustit(menu, Kroky()));
        using namespace convar;
        QVERIFY(PouzivatBarvy);
        // Item 1 of rgObarvovat, "Pozadí"; ZmenitVse() had chosen item 0.
        QCOMPARE(Obarvovat, 1);
        QCOMPARE(HodnotyVstupu, clWindow);
        QCOMPARE(HodnotySpocitane, 0x0080FF80u);
        QCOMPARE(HodnotyNepocitane, 0x008080FFu);
        QCOMPARE(Kurzor, clInfoBk);
        QCOMPARE(JenProCteni, 0x00C0C0C0u);
        QVERIFY(BarvitRadkySeznamu);
        QCOMPARE(RadekSeznamu, 0x00F0FBFFu);
        // the general sheet keeps its changes
        QCOMPARE(DesetinnychMist, 6);
        QVERIFY(KoncoveNuly);
    }

    // The three menu fields take fixed focus colours, whatever the settings say.
    void focusColoursAreFixed()
    {
        // Red, unlike both colours expected below, so a field that followed this setting would
        // fail the check.
        convar::Kurzor = 0x000000FF;
        m_okno->Naplnit(VychoziMenu());
        m_okno->show();
        // A widget gets the keyboard focus only in an active window, and only while its page is
        // the one shown; hence the wait and the choice of page 0.
        QVERIFY(QTest::qWaitForWindowActive(m_okno.get()));
        Prvek<platform::PageControl>(*m_okno, "pcMoznosti")->setActivePageIndex(0);
        const QColor info = platform::toQColor(convar::clInfoBk);
        const QColor okno = platform::toQColor(convar::clWindow);
        // If the two colours were equal, the comparisons below could not tell a focused field from
        // an unfocused one.
        QVERIFY(info != okno);
        // Takes the focus away from each field in turn; it is not one of the coloured fields
        // itself.
        QWidget *predtim = Chk(*m_okno, "chkStiny");
        // The casts give the list a single element type, which a loop over a braced list needs.
        for (QWidget *pole : { static_cast<QWidget *>(Prvek<platform::ComboBox>(*m_okno, "cbDruhAnimace")),
                 static_cast<QWidget *>(Spin(*m_okno, "jvseDobaAnimace")),
                 static_cast<QWidget *>(Spin(*m_okno, "jvseDobaZobrazeni")) }) {
            pole->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY(pole->hasFocus());
            QCOMPARE(platform::fieldBackground(pole), info);
            predtim->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY(predtim->hasFocus());
            QCOMPARE(platform::fieldBackground(pole), okno);
        }
        // other fields are not coloured
        auto *mista = Spin(*m_okno, "jvseDesetinnaMista");
        mista->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(mista->hasFocus());
        QVERIFY(platform::fieldBackground(mista) != info);
    }

    void hooksEndWithTheirOwner()
    {
        // Declared before the owners and so destroyed after them; the hooks that write to it are
        // gone first.
        QStringList behy;
        // Held by a pointer so that this owner can be destroyed between the two refreshes.
        auto prvni = std::make_unique<QObject>();
        QObject druhy;
        moznosti::RegistrovatObnovu(prvni.get(), [&] { behy << QStringLiteral("první"); });
        moznosti::RegistrovatObnovu(&druhy, [&] { behy << QStringLiteral("druhý"); });
        moznosti::Obnovit();
        prvni.reset();
        moznosti::Obnovit();
        // The first refresh runs both hooks, the second only the one whose owner still lives,
        // which makes three entries.
        QCOMPARE(behy, (QStringList { "první", "druhý", "druhý" }));
    }

    void menuAnimationBecomesQtEffects()
    {
        convar::TNastaveniOkna menu = VychoziMenu();
        // Kind 1, "Systémová", gives the platform's own effects. They differ between machines, so
        // they are read here as the baseline instead of being written as constants.
        moznosti::PouzitMenu(menu);
        const bool rozbalovat = QApplication::isEffectEnabled(Qt::UI_AnimateMenu);
        const bool prolinat = QApplication::isEffectEnabled(Qt::UI_FadeMenu);
        const struct
        {
            int Druh;
            bool Rozbalovat, Prolinat;
        } pripady[] = { { 0, false, false }, { 2, true, false }, { 3, true, false }, { 4, true, true },
            { 0, false, false } };
        // One record passes through the cases in turn, so each starts from the effects the one
        // before left. The closing 0 follows 4, which has both effects on, and thereby checks that
        // they are switched off again.
        for (const auto &p : pripady) {
            menu.DruhAnimaceMenu = p.Druh;
            moznosti::PouzitMenu(menu);
            QCOMPARE(QApplication::isEffectEnabled(Qt::UI_AnimateMenu), p.Rozbalovat);
            QCOMPARE(QApplication::isEffectEnabled(Qt::UI_FadeMenu), p.Prolinat);
        }
        // Going back to kind 1 has to restore the baseline, even though the last case turned both
        // effects off.
        menu.DruhAnimaceMenu = 1;
        moznosti::PouzitMenu(menu);
        QCOMPARE(QApplication::isEffectEnabled(Qt::UI_AnimateMenu), rozbalovat);
        QCOMPARE(QApplication::isEffectEnabled(Qt::UI_FadeMenu), prolinat);
    }

    void colourButton()
    {
        TBarevneTlacitko tlacitko;
        tlacitko.setBarva(convar::clInfoBk);
        QCOMPARE(tlacitko.Barva(), convar::clInfoBk); // a system colour stays one
        // A system colour is described by its name, a palette colour by the palette's name, and
        // another colour by its three components, as the checks below show.
        QCOMPARE(tlacitko.toolTip(), QStringLiteral("Barva bublinové nápovědy"));

        // a colour of the palette
        const QList<QToolButton *> vzorky = tlacitko.menu()->findChildren<QToolButton *>();
        // One button for each palette entry, in the same order, so button 9 stands for entry 9.
        QCOMPARE(vzorky.size(), TBarevneTlacitko::Paleta().size());
        vzorky[9]->click();
        QCOMPARE(tlacitko.Barva(), TBarevneTlacitko::Paleta()[9].Barva);
        QCOMPARE(tlacitko.toolTip(), QStringLiteral("Červená"));

        // any colour through the colour dialog; a cancelled dialog changes nothing
        testsupport::modals().expectDialog([](QDialog &d) {
            // The cast to a reference throws if another kind of dialog opens, where a pointer
            // would have to be checked for null.
            auto &dialog = dynamic_cast<QColorDialog &>(d);
            // The dialog starts from the button's present colour, the red picked from the palette
            // above.
            [&] { QCOMPARE(dialog.currentColor(), QColor(255, 0, 0)); }();
            dialog.setCurrentColor(QColor(0x12, 0x34, 0x56));
            return int(QDialog::Accepted);
        });
        testsupport::modals().expectDialog([](QDialog &d) {
            dynamic_cast<QColorDialog &>(d).setCurrentColor(Qt::white);
            return int(QDialog::Rejected);
        });
        // The queued answers are used in order: this call meets the accepting one, the next call
        // the rejecting one.
        tlacitko.VybratJinou();
        // Red 0x12 goes to the lowest byte and blue 0x56 to the third, so the number reads in
        // reverse of the QColor arguments.
        QCOMPARE(tlacitko.Barva(), 0x00563412u);
        tlacitko.VybratJinou();
        QCOMPARE(tlacitko.Barva(), 0x00563412u);
        // The same bytes in decimal: 0x12 is 18, 0x34 is 52 and 0x56 is 86.
        QCOMPARE(tlacitko.toolTip(), QStringLiteral("R 18, G 52, B 86"));
    }

    // Every key the translation of the dialog looks up has a text in the program's language
    // file, and the translated dialog has no "?" item.
    void everyKeyIsInTheLanguageFile()
    {
        platform::XmlDocument jazyk;
        QVERIFY(jazyk.load(QStringLiteral("lng/pelvant.xml")));
        const QDomElement sekce = jazyk.root().firstChildElement(QStringLiteral("FormMoznosti"));
        // Begins with the key of the window itself, since findChildren() returns only what is
        // inside it.
        QStringList klice { QStringLiteral("FormMoznosti") };
        for (QWidget *w : m_okno->findChildren<QWidget *>()) {
            if (platform::tagOf(w) != -1)
                continue;
            const QString n = w->objectName();
            if (qobject_cast<QLabel *>(w) || qobject_cast<QAbstractButton *>(w)
                || qobject_cast<QGroupBox *>(w) || qobject_cast<platform::TabSheet *>(w))
                klice << n;
            // A hint has a key of its own, the widget's name followed by "-H".
            if (!Vlastnosti::hintOf(w).isEmpty())
                klice << n + QStringLiteral("-H");
            // Items are keyed by the name and a zero-based index: rgMenu with its three items
            // gives rgMenu0, rgMenu1 and rgMenu2.
            if (auto *rg = qobject_cast<platform::RadioGroup *>(w))
                for (int i = 0; i < rg->itemCount(); ++i)
                    klice << n + QString::number(i);
            if (auto *cb = qobject_cast<platform::ComboBox *>(w))
                for (int i = 0; i < cb->count(); ++i)
                    klice << n + QString::number(i);
        }
        // Guards the walk itself: if it found few widgets or none, the search for missing texts
        // would pass without having checked much.
        QVERIFY(klice.size() > 60);
        QStringList chybi;
        for (const QString &klic : std::as_const(klice)) {
            // An absent element is a null QDomElement whose text is empty, so this catches a
            // missing key as well as a blank one. Keys are collected first so that one run names
            // them all.
            if (sekce.firstChildElement(klic).text().trimmed().isEmpty())
                chybi << klic;
        }
        QVERIFY2(chybi.isEmpty(), qPrintable(chybi.join(QStringLiteral(", "))));

        JazykXML.setDokument(&jazyk);
        // Translates the real dialog with the file just checked; the title must come out the same
        // as the one design() expects.
        JazykXML.RetezceFormulare(m_okno.get());
        QCOMPARE(m_okno->windowTitle(), QStringLiteral("Možnosti nastavení"));
        QVERIFY(!Prvek<platform::RadioGroup>(*m_okno, "rgMenu")->items().contains(QStringLiteral("?")));
        QVERIFY(!Prvek<platform::RadioGroup>(*m_okno, "rgObarvovat")->items().contains(QStringLiteral("?")));
    }
};

PELVANT_TEST(tst_MoznostiF)
#include "tst_MoznostiF.moc"
