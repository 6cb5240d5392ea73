/*
 * Drives the geometric-tolerance sheet inside a real main window and checks what follows from one
 * press of "Tolerance": the model's value, the fields, the list row, the report and the export.
 * Most tests go through Spocitat, which sets the inputs from code and runs the button's handler,
 * while a few use real keys and clicks. A result counts while
 * Presnost::GeometrickeTolerance.SpravnyVysledek is set, and an input change, a refused size or a
 * reopening has to clear it. The flag, the options in convar and the number locale outlive a
 * window, so init builds a new window for each test and cleanup puts back the settings the tests
 * change.
 */
#include "frame/NapovedaF.h"
#include "frame/NapovedaRozhrani.h"
#include "frame/ReportF.h"
#include "frame/convar.h"
#include "platform/report/ReportItems.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/FontStyle.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/RadioGroup.h"
#include "precision/ExportSeznamu.h"
#include "precision/Presnost.h"
#include "precision/SeznamVysledku.h"
#include "precision/csn014405.h"
#include "precision/geometric_tolerances/GeometrickeToleranceL.h"
#include "shell/HlavniF.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolBar>

using L = TListGeometrickeTolerance;

// The geometric-tolerance sheet in the real main window, with the decimal comma.
class tst_GeometrickeToleranceL : public QObject
{
    Q_OBJECT

private:
    // Owns the window. FList points to a sheet opened in it, so it has to be set again whenever
    // this window is replaced.
    std::unique_ptr<TFormHlavni> FOkno;
    L *FList = nullptr;

    // Kind Druh, degree or IT grade by its text, level by its text; then "Tolerance".
    void Spocitat(int Druh, double Rozmer, const QString &Stupen, const QString &Uroven = QStringLiteral("A"))
    {
        // The kind goes first, because a change of kind refills the degree selector and selects
        // its first item. A degree chosen before it would be lost: from kind 0 to kind 4 the list
        // becomes 4 to 12 and the choice falls back to "4".
        FList->rgpGeoTolerance->setItemIndex(Druh);
        FList->jvceGeoTolJmenovity->setValue(Rozmer);
        FList->cbxGeoTolStupen->setCurrentText(Stupen);
        // Kinds without a level keep this selector disabled, but it still takes a value from code
        // and holds it. After kind 0 with "C", a switch to kind 4 shows "C".
        FList->cbxGeoTolRelativni->setCurrentText(Uroven);
        // Runs the handler without a mouse click, so the focus stays where it was. Tests that
        // check where the focus goes have to place it themselves first.
        FList->bbGeoTolToleranceClick();
    }

    platform::ListView *Seznam() const { return FList->lvGeometrickeTolerance->Seznam(); }

    // The texts in item order, so a test can compare the whole list, its length or its two ends
    // after a kind has refilled it.
    QStringList Stupne() const
    {
        QStringList texty;
        for (int i = 0; i < FList->cbxGeoTolStupen->count(); ++i)
            texty << FList->cbxGeoTolStupen->itemText(i);
        return texty;
    }

private Q_SLOTS:
    void init()
    {
        // The tolerance texts expected below carry trailing zeros, such as "8,0000 mm", so they
        // depend on the number format this window is made with.
        FOkno = pripravek::OknoSNulami();
        QVERIFY(FOkno);
        FList = pripravek::Otevrit<L>(*FOkno, "aGeometrickeTolerance", "tsGeometrickeTolerance");
        // When a check fails in init, Qt Test does not run the test function, so the tests can use
        // FList without asking whether it is null.
        QVERIFY(FList);
    }

    // Runs after a failed test too, where a check has returned early. That is why the option and
    // the locale are put back here and not just at the end of the tests that change them.
    void cleanup()
    {
        pripravek::Zavrit(FOkno);
        convar::DoSeznamu = true;
        testsupport::setLocale(QLocale(QLocale::Czech, QLocale::Czechia));
    }

    void openingShowsTheFirstKindWithItsDegrees()
    {
        // The code of the sheet just opened is stored as the last command. The same code, B04, is
        // what reportRows asks its report for.
        QCOMPARE(convar::PosledniPrikaz, QStringLiteral("B04"));
        QCOMPARE(FList->rgpGeoTolerance->itemIndex(), 0);
        // The items as the language file gives them (a missing key would show "?").
        QCOMPARE(FList->rgpGeoTolerance->items(),
            QStringList({ "Rovinnost, Přímost", "Válcovitost, Kruhovitost, Profil podélného řezu",
                "Rovnoběžnost, Kolmost, Sklon, Čelní házení",
                "Obvodové házení, Souosost, Souměrnost, Různoběžnost os (průměrově)",
                "Válcové plochy v závislosti na stupni přesnosti tolerance rozměru",
                "Rovinnost, přímost a rovnoběžnost v závislosti na stupni přesnosti tolerance rozměru" }));
        // Kinds 0 and 1 offer the degrees 1 to 16, whereas the kinds by IT grade offer 4 to 12, so
        // this count tells which list has been filled.
        QCOMPARE(Stupne().size(), 16);
        QCOMPARE(FList->cbxGeoTolStupen->currentIndex(), 0);
        // The first kind takes a degree alone, so the level selector and its label are both
        // disabled.
        QVERIFY(!FList->cbxGeoTolRelativni->isEnabled());
        QVERIFY(!FList->lblGeoTolRelativni->isEnabled());
        // "Přidat", "Smazat", a separator and "Smazat vše", as on the other sheets.
        QCOMPARE(FList->lvGeometrickeTolerance->Lista()->actions().size(), 4);
    }

    // The model's numbers, shown in the fields' formats (mm to four places here); the list row
    // joins the texts shown.
    void resultShownMarkedAndListed_data()
    {
        // druh is the index of the kind, mm and um are the model's unrounded numbers, and the last
        // two columns are the texts of the list row after its caption.
        QTest::addColumn<int>("druh");
        QTest::addColumn<double>("rozmer");
        QTest::addColumn<QString>("stupen");
        QTest::addColumn<QString>("uroven");
        QTest::addColumn<double>("mm");
        QTest::addColumn<double>("um");
        QTest::addColumn<QString>("rozmerVSeznamu");
        QTest::addColumn<QString>("toleranceVSeznamu");
        // The model holds 0.00025 mm, which four places round to 0,0003, while the same value in
        // micrometres keeps its digits as 0,250. The row therefore shows that the list takes the
        // rounded texts and the model does not.
        QTest::newRow("flatness 1 at 10") << 0 << 10.0 << "1"
                                          << "A" << 0.00025 << 0.25 << "10 (1)"
                                          << "0,0003 mm (0,250 µm)";
        // A size of exactly 10000 is still accepted; refusedSizes takes 10000.1 as the first one
        // beyond it. The thousands of 8000 µm are parted by a no-break space, so an ordinary space
        // in the expected text would not match.
        QTest::newRow("flatness 16 at 10000") << 0 << 10000.0 << "16"
                                              << "A" << 8.0 << 8000.0 << "10000 (16)"
                                              << "8,0000 mm (8\u00A0000,000 µm)";
        QTest::newRow("orientation 7 at 50") << 2 << 50.0 << "7"
                                             << "A" << 0.016 << 16.0 << "50 (7)"
                                             << "0,0160 mm (16,000 µm)";
        // Level "C" is set here although the kind has none, and the brackets still hold the degree
        // alone: "40 (6)".
        QTest::newRow("location 6 at 40") << 3 << 40.0 << "6"
                                          << "C" << 0.02 << 20.0 << "40 (6)"
                                          << "0,0200 mm (20,000 µm)";
        // For a kind by IT grade the brackets hold grade and level joined by a hyphen, so grade 7
        // with level A gives "(7-A)".
        QTest::newRow("cylinder IT7 A at 40") << 4 << 40.0 << "7"
                                              << "A" << 0.008 << 8.0 << "40 (7-A)"
                                              << "0,0080 mm (8,000 µm)";
        QTest::newRow("cylinder IT8 C at 2000") << 4 << 2000.0 << "8"
                                                << "C" << 0.03 << 30.0 << "2000 (8-C)"
                                                << "0,0300 mm (30,000 µm)";
        QTest::newRow("plane IT10 B at 1800") << 5 << 1800.0 << "10"
                                              << "B" << 0.4 << 400.0 << "1800 (10-B)"
                                              << "0,4000 mm (400,000 µm)";
    }

    void resultShownMarkedAndListed()
    {
        QFETCH(int, druh);
        QFETCH(double, rozmer);
        QFETCH(QString, stupen);
        QFETCH(QString, uroven);
        QFETCH(double, mm);
        QFETCH(double, um);
        QFETCH(QString, rozmerVSeznamu);
        QFETCH(QString, toleranceVSeznamu);
        Spocitat(druh, rozmer, stupen, uroven);
        // The model is compared before the fields, so a wrong table value can be told from a wrong
        // format.
        PRESNE(csn014405::GeometrickeTolerance.Tolerance, mm);
        PRESNE(csn014405::GeometrickeTolerance.ToleranceM, um);
        QVERIFY(Presnost::GeometrickeTolerance.SpravnyVysledek);
        // The tolerance is one result in two units, so both fields have to carry the computed mark
        // and the bold face.
        for (const platform::NumericEdit *p : { FList->jvceGeoTolTolerance, FList->jvceGeoTolToleranceM }) {
            QVERIFY(presnost::JeVypocteno(p));
            QVERIFY(platform::fontStyle(p).testFlag(platform::FontStyleFlag::Bold));
        }
        // The press itself adds the row while convar::DoSeznamu is on; nothing here touches the
        // list's tool bar.
        QCOMPARE(Seznam()->itemCount(), 1);
        const platform::ListItem *radek = Seznam()->item(0);
        QCOMPARE(radek->caption(), FList->rgpGeoTolerance->item(druh));
        QCOMPARE(radek->subItems(), QStringList({ rozmerVSeznamu, toleranceVSeznamu }));
    }

    // Changing the kind has three effects checked here: the degrees are filled anew, the level is
    // kept, and the result shown before is dropped.
    void kindClickRefillsTheDegrees()
    {
        Spocitat(0, 40, QStringLiteral("7"));
        FList->cbxGeoTolRelativni->setCurrentIndex(2);
        // Leaves a valid result and level "C" behind, so that the switch below has something to
        // drop and something to keep.
        Spocitat(0, 40, QStringLiteral("7"), QStringLiteral("C"));
        QVERIFY(Presnost::GeometrickeTolerance.SpravnyVysledek);

        FList->rgpGeoTolerance->setItemIndex(4);
        QCOMPARE(Stupne(), QStringList({ "4", "5", "6", "7", "8", "9", "10", "11", "12" }));
        // The old degree "7" is also a grade in the new list, yet the choice goes to the first
        // item and not to the equal text.
        QCOMPARE(FList->cbxGeoTolStupen->currentIndex(), 0);
        QVERIFY(FList->cbxGeoTolRelativni->isEnabled());
        QVERIFY(FList->lblGeoTolRelativni->isEnabled());
        QCOMPARE(FList->cbxGeoTolRelativni->currentText(), QStringLiteral("C"));
        QVERIFY(!Presnost::GeometrickeTolerance.SpravnyVysledek);
        QVERIFY(!presnost::JeVypocteno(FList->jvceGeoTolTolerance));

        // Index 5 is grade "9" in the list 4 to 12. Moving off the first item makes the reset to
        // "1" visible after the next change of kind.
        FList->cbxGeoTolStupen->setCurrentIndex(5);
        FList->rgpGeoTolerance->setItemIndex(1);
        QCOMPARE(Stupne().size(), 16);
        QCOMPARE(Stupne().first(), QStringLiteral("1"));
        QCOMPARE(Stupne().last(), QStringLiteral("16"));
        QCOMPARE(FList->cbxGeoTolStupen->currentText(), QStringLiteral("1"));
        QVERIFY(!FList->cbxGeoTolRelativni->isEnabled());
    }

    // Opening the sheet again keeps the kind, selects its first degree and drops the result.
    void reopeningResetsTheDegreeAndTheResult()
    {
        // Kind, grade and level are all away from their first values, so the checks can tell what
        // is kept from what is reset.
        Spocitat(5, 40, QStringLiteral("10"), QStringLiteral("B"));
        QVERIFY(Presnost::GeometrickeTolerance.SpravnyVysledek);
        // Runs the opening action again on the sheet that is already open. FList stays usable,
        // since the window is the same.
        pripravek::Otevrit(*FOkno, "aGeometrickeTolerance", "tsGeometrickeTolerance");
        QCOMPARE(FList->rgpGeoTolerance->itemIndex(), 5);
        QCOMPARE(FList->cbxGeoTolStupen->currentText(), QStringLiteral("4"));
        QCOMPARE(FList->cbxGeoTolRelativni->currentText(), QStringLiteral("B"));
        QVERIFY(FList->cbxGeoTolRelativni->isEnabled());
        QVERIFY(!Presnost::GeometrickeTolerance.SpravnyVysledek);
        QVERIFY(!presnost::JeVypocteno(FList->jvceGeoTolTolerance));
        // Dropping the result does not touch the list: the row added by the press above stays.
        QCOMPARE(Seznam()->itemCount(), 1);
    }

    // klic is the key of the expected message in the section "Uchylky". The sizes above a limit
    // lie close to it where the limit itself matters: 10000.1 for kinds 0 and 2, 2500.1 for kind
    // 1.
    void refusedSizes_data()
    {
        QTest::addColumn<int>("druh");
        QTest::addColumn<double>("rozmer");
        QTest::addColumn<QString>("klic");
        QTest::newRow("size 0") << 0 << 0.0 << "uch300";
        QTest::newRow("flatness above 10000") << 0 << 10000.1 << "uch401";
        QTest::newRow("orientation above 10000") << 2 << 10000.1 << "uch401";
        QTest::newRow("cylindricity above 2500") << 1 << 2500.1 << "uch402";
        QTest::newRow("plane above 2500") << 5 << 2600.0 << "uch402";
    }

    void refusedSizes()
    {
        QFETCH(int, druh);
        QFETCH(double, rozmer);
        QFETCH(QString, klic);
        // A valid size of 40 comes first, so that there are texts, a mark and a list row whose
        // fate after the refusal can be checked.
        Spocitat(druh, 40, QStringLiteral("7"));
        QVERIFY(!FList->jvceGeoTolTolerance->displayText().isEmpty());
        // Puts the focus on the button, as a click would. Without this the later check on the size
        // field could pass although the refusal moved nothing.
        FList->bbGeoTolTolerance->setFocus();
        // The box has to be announced before the call, because it opens while Spocitat is still
        // running.
        testsupport::modals().expectBox();
        Spocitat(druh, rozmer, QStringLiteral("7"));
        const QList<platform::MessageBoxRequest> boxy = testsupport::modals().takeBoxes();
        QCOMPARE(boxy.size(), 1);
        QCOMPARE(boxy[0].text, pripravek::Text(QStringLiteral("Uchylky"), klic));
        // A missing key gives "?" on both sides of the comparison above, which would then pass.
        // This line rules that out.
        QVERIFY(!boxy[0].text.isEmpty() && boxy[0].text != QStringLiteral("?"));
        QVERIFY(boxy[0].style & platform::mb::IconInformation);
        // Asks the sheet for its own focus child, which Qt keeps even when the window is not the
        // active one.
        QCOMPARE(FList->focusWidget(), FList->jvceGeoTolJmenovity);
        QVERIFY(!Presnost::GeometrickeTolerance.SpravnyVysledek);
        // After a refusal the fields are empty, unlike in noDegreeGivesNoResult, where they show
        // 0.
        QCOMPARE(FList->jvceGeoTolTolerance->displayText(), QString());
        QCOMPARE(FList->jvceGeoTolToleranceM->displayText(), QString());
        QVERIFY(!presnost::JeVypocteno(FList->jvceGeoTolTolerance));
        // The one row is that of the valid 40; the refused size has added none.
        QCOMPARE(Seznam()->itemCount(), 1);

        testsupport::modals().expectBox();
        // The preview asks for a valid result, so after the refusal it answers with the "not
        // computed" message.
        FOkno->aNahledExecute(FOkno.get());
        const QList<platform::MessageBoxRequest> nahled = testsupport::modals().takeBoxes();
        QCOMPARE(nahled.size(), 1);
        QCOMPARE(
            nahled[0].text, pripravek::Text(QStringLiteral("Obecne"), QStringLiteral("rsNENIVYPOCITANO")));
    }

    // A degree outside the table reads no value: 0 is shown unmarked, nothing is valid or listed.
    void noDegreeGivesNoResult()
    {
        Spocitat(0, 40, QStringLiteral("7"));
        // Index -1 leaves the selector without a choice, so the handler has no degree to look up
        // in the table.
        FList->cbxGeoTolStupen->setCurrentIndex(-1);
        FList->bbGeoTolToleranceClick();
        QCOMPARE(FList->jvceGeoTolTolerance->value(), 0.0);
        QCOMPARE(FList->jvceGeoTolToleranceM->value(), 0.0);
        QVERIFY(!presnost::JeVypocteno(FList->jvceGeoTolTolerance));
        QVERIFY(!Presnost::GeometrickeTolerance.SpravnyVysledek);
        QCOMPARE(Seznam()->itemCount(), 1);
    }

    // Every input invalidates the result: it can no longer be listed, previewed or exported.
    void inputChangeInvalidates_data()
    {
        // vstup is the object name of the control to change. The test finds it by that name, so a
        // renamed control has to be renamed here as well.
        QTest::addColumn<QString>("vstup");
        QTest::newRow("size") << "jvceGeoTolJmenovity";
        QTest::newRow("degree") << "cbxGeoTolStupen";
        QTest::newRow("level") << "cbxGeoTolRelativni";
    }

    void inputChangeInvalidates()
    {
        QFETCH(QString, vstup);
        // Kind 5 is used because its level selector is enabled; with a kind by degree the level
        // would not be an input.
        Spocitat(5, 40, QStringLiteral("10"));
        QVERIFY(Presnost::GeometrickeTolerance.SpravnyVysledek);
        QWidget *pole = FList->findChild<QWidget *>(vstup);
        // The size and the two selectors are different classes, so the cast decides how the value
        // is changed: 40 becomes 41, or a selector goes to index 1, which for the degree is "5"
        // instead of "10".
        if (auto *cislo = qobject_cast<platform::NumericEdit *>(pole))
            cislo->setValue(41);
        else
            qobject_cast<platform::ComboBox *>(pole)->choose(1);
        QVERIFY(!Presnost::GeometrickeTolerance.SpravnyVysledek);
        QVERIFY(!presnost::JeVypocteno(FList->jvceGeoTolTolerance));
        QVERIFY(!platform::fontStyle(FList->jvceGeoTolToleranceM).testFlag(platform::FontStyleFlag::Bold));
        // Asks for the row directly. Without a valid result the request has to add nothing, so the
        // count stays at 1.
        FList->lvGeometrickeTolerance->PridatExecute();
        QCOMPARE(Seznam()->itemCount(), 1);
    }

    void automaticAddFollowsTheOption()
    {
        // The option has to be off before the press, since the row is added during it. The result
        // itself must be valid all the same.
        convar::DoSeznamu = false;
        Spocitat(0, 10, QStringLiteral("1"));
        convar::DoSeznamu = true;
        QVERIFY(Presnost::GeometrickeTolerance.SpravnyVysledek);
        QCOMPARE(Seznam()->itemCount(), 0);
    }

    // "Přidat" on the list's tool bar adds the result shown, also with automatic adding off; a
    // result that an input change has dropped is not added.
    void addActionAddsTheResultShown_data()
    {
        QTest::addColumn<QLocale>("jazyk");
        QTest::addColumn<QString>("rozmer");
        QTest::addColumn<QString>("tolerance");
        QTest::newRow("decimal comma") << QLocale(QLocale::Czech, QLocale::Czechia) << "12,5"
                                       << "0,0050 mm (5,000 µm)";
        QTest::newRow("decimal point") << QLocale(QLocale::English, QLocale::UnitedStates) << "12.5"
                                       << "0.0050 mm (5.000 µm)";
    }

    void addActionAddsTheResultShown()
    {
        QFETCH(QLocale, jazyk);
        QFETCH(QString, rozmer);
        QFETCH(QString, tolerance);
        // init has already opened the window, so the locale changes under an open sheet, and the
        // typed size and the shown texts have to follow it.
        testsupport::setLocale(jazyk);
        // With automatic adding off the press adds no row, so the row found later can come from
        // the tool bar button alone.
        convar::DoSeznamu = false;
        // A failed check inside the lambda returns from the lambda, not from the test. selectAll
        // lets the typed keys replace the old size instead of extending it.
        const auto napsat = [this](const QString &Text) {
            QVERIFY(testsupport::showFocused(*FOkno, FList->jvceGeoTolJmenovity));
            FList->jvceGeoTolJmenovity->selectAll();
            QTest::keyClicks(FList->jvceGeoTolJmenovity, Text);
        };
        napsat(rozmer);
        QVERIFY(testsupport::showFocused(*FOkno, FList->cbxGeoTolStupen));
        // Typing selects by the start of the text, and "7" begins one item among 1 to 16, so a
        // single key is enough.
        QTest::keyClicks(FList->cbxGeoTolStupen, QStringLiteral("7"));
        QTest::mouseClick(FList->bbGeoTolTolerance, Qt::LeftButton);
        QCOMPARE(Seznam()->itemCount(), 0);

        QAction *pridat = FList->lvGeometrickeTolerance->Pridat();
        QVERIFY(pridat);
        QCOMPARE(pridat->objectName(), QStringLiteral("aGeoTolPridat"));
        QCOMPARE(
            pridat->text(), pripravek::Text(QStringLiteral("FormHlavni"), QStringLiteral("aGeoTolPridat")));
        // Fetches the button the tool bar made for the action, so the click goes the way a user's
        // does and not through trigger().
        QWidget *tlacitko = FList->lvGeometrickeTolerance->Lista()->widgetForAction(pridat);
        QTest::mouseClick(tlacitko, Qt::LeftButton);
        QCOMPARE(Seznam()->itemCount(), 1);
        QCOMPARE(Seznam()->item(0)->caption(), FList->rgpGeoTolerance->item(0));
        QCOMPARE(Seznam()->item(0)->subItems(), QStringList({ rozmer + QStringLiteral(" (7)"), tolerance }));

        // A new size drops the result, so the same button now has nothing to add and the count
        // stays at 1.
        napsat(QStringLiteral("13"));
        QTest::mouseClick(tlacitko, Qt::LeftButton);
        QCOMPARE(Seznam()->itemCount(), 1);
    }

    // Kinds by IT grade insert the level as row 04 and move the tolerance to rows 05 and 06.
    void reportRows_data()
    {
        // tolerance is the number of the report row that holds the value in mm; the one in µm
        // follows directly below it.
        QTest::addColumn<int>("druh");
        QTest::addColumn<int>("tolerance");
        QTest::newRow("degree kind") << 0 << 4;
        QTest::newRow("kind by IT grade") << 4 << 5;
    }

    void reportRows()
    {
        QFETCH(int, druh);
        QFETCH(int, tolerance);
        // Level "B" is set for both kinds. For kind 0 the report must leave it out, which the
        // tolerance in row 4 proves.
        Spocitat(druh, 40, QStringLiteral("7"), QStringLiteral("B"));
        const TReportForm &r = pripravek::Sestava("B04");
        QCOMPARE(r.rllblPolozka->caption(), FList->caption());
        QCOMPARE(r.rllblText(1)->caption(), FList->rgpGeoTolerance->caption());
        QCOMPARE(r.rllblHodnota(1)->caption(), FList->rgpGeoTolerance->item(druh));
        QVERIFY(r.rllblHodnota(1)->alignment() & Qt::AlignLeft);
        QCOMPARE(r.rllblText(2)->caption(), FList->lblGeoTolJmenovity->text());
        QCOMPARE(r.rllblHodnota(2)->caption(), FList->jvceGeoTolJmenovity->displayText());
        QCOMPARE(r.rllblJednotka(2)->caption(), QStringLiteral("mm"));
        QCOMPARE(r.rllblText(3)->caption(), FList->lblGeoTolStupen->text());
        QCOMPARE(r.rllblHodnota(3)->caption(), QStringLiteral("7"));
        if (tolerance == 5) {
            QCOMPARE(r.rllblText(4)->caption(), FList->lblGeoTolRelativni->text());
            QCOMPARE(r.rllblHodnota(4)->caption(), QStringLiteral("B"));
        }
        QCOMPARE(r.rllblText(tolerance)->caption(), FList->bbGeoTolTolerance->text());
        QCOMPARE(r.rllblHodnota(tolerance)->caption(), FList->jvceGeoTolTolerance->displayText());
        QVERIFY(r.rllblHodnota(tolerance)->fontStyle().testFlag(report::FontStyle::Bold));
        QCOMPARE(r.rllblJednotka(tolerance)->caption(), QStringLiteral("mm"));
        // The second row repeats the same tolerance in µm, so its label stays empty and just value
        // and unit are filled.
        QVERIFY(r.rllblText(tolerance + 1)->caption().isEmpty());
        QCOMPARE(r.rllblHodnota(tolerance + 1)->caption(), FList->jvceGeoTolToleranceM->displayText());
        QCOMPARE(r.rllblJednotka(tolerance + 1)->caption(), QStringLiteral("µm"));
        // Nothing may follow the µm row: row 6 is empty for the degree kind, row 7 for the kind by
        // IT grade.
        QVERIFY(r.rllblHodnota(tolerance + 2)->caption().isEmpty());

        // The next report of any page starts from the form's right-aligned row 01.
        ReportForm->VycistitReport();
        QVERIFY(r.rllblHodnota(1)->alignment() & Qt::AlignRight);
    }

    void exportWritesTheListOnALandscapePage()
    {
        // Two results of different kinds. The first computed is checked as rows[0], which also
        // fixes the order of the export as that of the list.
        Spocitat(4, 40, QStringLiteral("7"));
        Spocitat(0, 10, QStringLiteral("1"));
        const platform::exports::Document d = presnost::ObsahStranky(FOkno.get(),
            QStringLiteral("tsGeometrickeTolerance"), {}, { QStringLiteral("lvGeometrickeTolerance") });
        QCOMPARE(d.title, FList->caption());
        QCOMPARE(d.table.columns, QStringList({ "Druh tvaru a polohy", "Rozměr", "Tolerance" }));
        QCOMPARE(d.table.rows.size(), 2);
        QCOMPARE(d.table.rows[0].value(1), QStringLiteral("40 (7-A)"));
        QVERIFY(d.docx.landscape);
    }

    void f1OpensTheSheetsTopic()
    {
        InstalovatNapovedu();
        QList<int> temata;
        // Replaces the display of help by a recorder, so F1 opens nothing and just leaves its
        // topic number in temata.
        napoveda::NastavitZobrazeni([&](int kontext) { temata << kontext; });
        for (QWidget *prvek :
            std::initializer_list<QWidget *> { FList->jvceGeoTolJmenovity, FList->cbxGeoTolStupen,
                FList->jvceGeoTolToleranceM, FList->lvGeometrickeTolerance->Seznam() }) {
            prvek->setFocus();
            // The focus may arrive later than the call, so the check waits for it before the key
            // is sent.
            QTRY_COMPARE(QApplication::focusWidget(), prvek);
            QTest::keyClick(prvek, Qt::Key_F1);
        }
        // The recorder refers to the local temata, so it is taken out before the comparisons,
        // which may return early.
        napoveda::NastavitZobrazeni({});
        QCOMPARE(temata, QList<int>({ 1306, 1306, 1306, 1306 }));
        QCOMPARE(TFormNapoveda().StrankaTematu(1306), QStringLiteral("presnost.html#geometricke-tolerance"));
    }
};

// The class with Q_OBJECT is defined in this .cpp, so its moc code has to be included after it, at
// the end.
PELVANT_TEST(tst_GeometrickeToleranceL)
#include "tst_GeometrickeToleranceL.moc"
