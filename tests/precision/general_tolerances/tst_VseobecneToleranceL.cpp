/*
 * Checks the general-tolerances sheet, where a kind, a nominal length and a class give a single
 * tolerance in millimetres. Spocitat enters the three inputs and presses the button; the tests
 * then read the result field, the shared result flag, the list and the report. Adding to the list
 * is normally part of the calculation, governed by a global switch that one test turns off. A
 * changed kind and a refused length both leave the flag down, and a refusal also empties the field
 * and opens a message box.
 */
#include "frame/KontextNapovedy.h"
#include "frame/ReportF.h"
#include "frame/convar.h"
#include "platform/report/ReportItems.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/FontStyle.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/RadioGroup.h"
#include "precision/Presnost.h"
#include "precision/SeznamVysledku.h"
#include "precision/general_tolerances/VseobecneToleranceL.h"
#include "shell/HlavniF.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/TestSupport.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using L = TListVseobecneTolerance;

// The general-tolerances sheet in the real main window, with the decimal comma.
class tst_VseobecneToleranceL : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TFormHlavni> FOkno;
    L *FList = nullptr;

    // Druh is 0 for flatness and straightness, 1 for perpendicularity, 2 for symmetry and 3 for
    // circular run-out; Trida is 0 for H, 1 for K and 2 for L. The kind click keeps the class on
    // this sheet but invalidates the result, so the press has to come last.
    void Spocitat(int Druh, double Rozmer, int Trida)
    {
        FList->rgpVseTolerance->setItemIndex(Druh);
        FList->jvceVseTolJmenovity->setValue(Rozmer);
        FList->cbxVseTolTrida->setCurrentIndex(Trida);
        FList->bbVseTolTolerance->click();
    }

    platform::ListView *Seznam() const { return FList->lvVseobecneTolerance->Seznam(); }

private Q_SLOTS:
    void init()
    {
        FOkno = pripravek::OknoSNulami();
        QVERIFY(FOkno);
        FList = pripravek::Otevrit<L>(*FOkno, "aVseobecneTolerance", "tsVseobecneTolerance");
        QVERIFY(FList);
    }

    void cleanup() { pripravek::Zavrit(FOkno); }

    void resultsAreShownMarkedAndListed_data()
    {
        QTest::addColumn<int>("druh");
        QTest::addColumn<double>("rozmer");
        QTest::addColumn<int>("trida");
        // The list row joined with bars: kind, length with the class in brackets, tolerance. The
        // length has no trailing zeros here, 150 where the report prints 150,000.
        QTest::addColumn<QString>("radek");
        QTest::newRow("flatness 10 H") << 0 << 10.0 << 0 << "Rovinnost, Přímost|10 (H)|0,0200";
        QTest::newRow("perpendicularity 150 K") << 1 << 150.0 << 1 << "Kolmost|150 (K)|0,6000";
        QTest::newRow("symmetry 3000 H") << 2 << 3000.0 << 0 << "Souměrnost|3000 (H)|0,5000";
        // Run-out accepts 5000, although flatness and symmetry are refused just above 3000.
        QTest::newRow("run-out 5000 L") << 3 << 5000.0 << 2 << "Kruhové házení|5000 (L)|0,5000";
    }

    void resultsAreShownMarkedAndListed()
    {
        QFETCH(int, druh);
        QFETCH(double, rozmer);
        QFETCH(int, trida);
        QFETCH(QString, radek);
        Spocitat(druh, rozmer, trida);
        QVERIFY(Presnost::VseobecneTolerance.SpravnyVysledek);
        QVERIFY(presnost::JeVypocteno(FList->jvceVseTolTolerance));
        QVERIFY(platform::fontStyle(FList->jvceVseTolTolerance).testFlag(platform::FontStyleFlag::Bold));
        QCOMPARE(Seznam()->itemCount(), 1);
        const platform::ListItem *r = Seznam()->item(0);
        QCOMPARE(r->caption() + QLatin1Char('|') + r->subItems().join(QLatin1Char('|')), radek);
    }

    // Without the automatic adding only "Přidat" adds the result, once per press.
    void addingByHand()
    {
        // Switched off before the calculation, since the adding happens during the press. The
        // switch is global, and the tests that expect one row after a calculation need it on.
        convar::DoSeznamu = false;
        Spocitat(0, 10, 0);
        QCOMPARE(Seznam()->itemCount(), 0);
        // Both triggers use the same, still valid result. Adding neither uses it up nor filters
        // duplicates, so two equal rows are expected.
        FList->lvVseobecneTolerance->Pridat()->trigger();
        FList->lvVseobecneTolerance->Pridat()->trigger();
        QCOMPARE(Seznam()->itemCount(), 2);
        convar::DoSeznamu = true;
    }

    // A new kind invalidates the result but keeps the class.
    void kindClickKeepsTheClass()
    {
        // Uses L, the entry at index 2, so that a reset to the first class would be noticed.
        Spocitat(0, 10, 2);
        FList->rgpVseTolerance->setItemIndex(1);
        QCOMPARE(FList->cbxVseTolTrida->currentText(), QStringLiteral("L"));
        QVERIFY(!Presnost::VseobecneTolerance.SpravnyVysledek);
        QVERIFY(!presnost::JeVypocteno(FList->jvceVseTolTolerance));
    }

    // Zero is refused with uch300, for run-out as well, and 3000.1 with uch301, just past the 3000
    // that symmetry accepts. The class plays no part in these rows, so the test uses H throughout.
    void refusedLengths_data()
    {
        QTest::addColumn<int>("druh");
        QTest::addColumn<double>("rozmer");
        QTest::addColumn<QString>("klic");
        QTest::newRow("flatness 0") << 0 << 0.0 << "uch300";
        QTest::newRow("run-out 0") << 3 << 0.0 << "uch300";
        QTest::newRow("flatness 3000.1") << 0 << 3000.1 << "uch301";
        QTest::newRow("symmetry 3000.1") << 2 << 3000.1 << "uch301";
    }

    void refusedLengths()
    {
        QFETCH(int, druh);
        QFETCH(double, rozmer);
        QFETCH(QString, klic);
        // Leaves a text in the field and one row in the list: the refusal must clear the first and
        // keep the second.
        Spocitat(druh, 40, 0);
        QVERIFY(!FList->jvceVseTolTolerance->displayText().isEmpty());
        // The focus has to start elsewhere, or finding it in the length field later would not show
        // that the refusal moved it.
        FList->bbVseTolTolerance->setFocus();
        testsupport::modals().expectBox();
        Spocitat(druh, rozmer, 0);
        const QList<platform::MessageBoxRequest> boxy = testsupport::modals().takeBoxes();
        QCOMPARE(boxy.size(), 1);
        QCOMPARE(boxy[0].text, pripravek::Text(QStringLiteral("Uchylky"), klic));
        QVERIFY(boxy[0].style & platform::mb::IconInformation);
        QCOMPARE(FList->focusWidget(), FList->jvceVseTolJmenovity);
        // Compared as text, so that an emptied field is told apart from one that shows a zero.
        QCOMPARE(FList->jvceVseTolTolerance->displayText(), QString());
        QVERIFY(!Presnost::VseobecneTolerance.SpravnyVysledek);
        QCOMPARE(Seznam()->itemCount(), 1);
    }

    // Length 150 with class K gives 0,6000, the same figure as in the list, now in report row 4.
    // The help loop names its initializer_list type because the widgets have different classes,
    // from which no common element type could be deduced.
    void reportAndHelp()
    {
        Spocitat(1, 150, 1);
        const TReportForm &r = pripravek::Sestava("B03");
        QCOMPARE(r.rllblPolozka->caption(), FList->caption());
        QCOMPARE(r.rllblText(1)->caption(), FList->rgpVseTolerance->caption());
        QCOMPARE(r.rllblHodnota(1)->caption(), QStringLiteral("Kolmost"));
        QCOMPARE(r.rllblText(2)->caption(), FList->lblVseTolJmenovity->text());
        QCOMPARE(r.rllblHodnota(2)->caption(), QStringLiteral("150,000"));
        QCOMPARE(r.rllblJednotka(2)->caption(), QStringLiteral("mm"));
        QCOMPARE(r.rllblHodnota(3)->caption(), QStringLiteral("K"));
        QCOMPARE(r.rllblText(4)->caption(), FList->bbVseTolTolerance->text());
        QCOMPARE(r.rllblHodnota(4)->caption(), QStringLiteral("0,6000"));
        QVERIFY(r.rllblHodnota(4)->fontStyle().testFlag(report::FontStyle::Bold));
        QCOMPARE(r.rllblJednotka(4)->caption(), QStringLiteral("mm"));
        // The tolerance is the last row of this report, so the label after it has to be blank.
        QVERIFY(r.rllblText(5)->caption().isEmpty());
        // F1 on the sheet's fields opens the general tolerances' own topic.
        for (const QWidget *p : std::initializer_list<const QWidget *> {
                 FList->jvceVseTolJmenovity, FList->cbxVseTolTrida, FList->rgpVseTolerance })
            QCOMPARE(napoveda::KontextOf(p), 1308);
    }
};

PELVANT_TEST(tst_VseobecneToleranceL)
#include "tst_VseobecneToleranceL.moc"
