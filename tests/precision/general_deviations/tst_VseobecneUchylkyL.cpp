/*
 * Checks the general-deviations sheet for its three kinds: linear sizes, edges and angles. The
 * kind is the leading input: choosing it rearranges the sheet and resets the class, so Spocitat
 * sets it first and presses the button last. A calculation fills three fields, raises the shared
 * result flag and adds a list row. The tests read these back and confirm that a changed size, a
 * refused size or a zero leg leaves no valid result. The report test does the same for print,
 * where the rows of one kind must not linger under another.
 */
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
#include "precision/general_deviations/VseobecneUchylkyL.h"
#include "shell/HlavniF.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/TestSupport.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using L = TListVseobecneUchylky;

// The general-deviations sheet in the real main window, with the decimal comma.
class tst_VseobecneUchylkyL : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TFormHlavni> FOkno;
    L *FList = nullptr;

    // Druh is 0 for linear sizes, 1 for edges and 2 for angles. Trida is a position in the class
    // box: 1 is medium, 2 coarse and 3 very coarse.
    void Spocitat(int Druh, double Rozmer, int Trida)
    {
        FList->rgpVseUchylky->setItemIndex(Druh);
        FList->jvceVseUchylkyJmenovity->setValue(Rozmer);
        // Has to follow the kind, whose click puts the class back to medium. Set before it, a
        // class of 3 would be lost and the calculation would run with 1.
        FList->cbeVseUchylTrida->setCurrentIndex(Trida);
        FList->bbVseUchylTolerance->click();
    }

    // The order is deviation, upper limit, lower limit. For angles the two limit fields are
    // hidden, yet they are still read here and show 0,000.
    QStringList Vysledky() const
    {
        return { FList->jvceVseUchylTolerance->displayText(), FList->jvceVseUchylHorni->displayText(),
            FList->jvceVseUchylDolni->displayText() };
    }

    platform::ListView *Seznam() const { return FList->lvVseobecneUchylky->Seznam(); }

    // Item i has to exist; the caller checks the item count first.
    QString Radek(int i) const
    {
        const platform::ListItem *r = Seznam()->item(i);
        return r->caption() + QLatin1Char('|') + r->subItems().join(QLatin1Char('|'));
    }

private Q_SLOTS:
    void init()
    {
        FOkno = pripravek::OknoSNulami();
        QVERIFY(FOkno);
        FList = pripravek::Otevrit<L>(*FOkno, "aVseobecneUchylky", "tsVseobecneUchylky");
        QVERIFY(FList);
    }

    void cleanup() { pripravek::Zavrit(FOkno); }

    // Each kind shows its captions, unit and limit fields, and the class goes back to medium.
    void kindClickSwitchesTheSheet()
    {
        QCOMPARE(convar::PosledniPrikaz, QStringLiteral("B02"));
        QCOMPARE(FList->cbeVseUchylTrida->currentText(), QStringLiteral("střední"));
        QVERIFY(!FList->cbeVseUchylTrida->itemIcon(0).isNull());
        // Moves off medium so that the reset by the next kind click can be seen. The index 3
        // further down does the same for the second switch.
        FList->cbeVseUchylTrida->setCurrentIndex(0);
        FList->rgpVseUchylky->setItemIndex(2);
        QCOMPARE(FList->cbeVseUchylTrida->currentText(), QStringLiteral("střední"));
        // isHidden() reports whether the widget itself was hidden, while isVisible() would also
        // depend on its parents being shown.
        QVERIFY(FList->lblVseUchylJmenovity->isHidden());
        QVERIFY(!FList->lblVseUchylDelka->isHidden());
        QVERIFY(FList->jvceVseUchylHorni->isHidden());
        QVERIFY(FList->lblVseUchylDolniJ->isHidden());
        QCOMPARE(FList->lblVseUchylToleranceJ->text(), QStringLiteral("°"));
        FList->cbeVseUchylTrida->setCurrentIndex(3);
        FList->rgpVseUchylky->setItemIndex(1);
        QCOMPARE(FList->cbeVseUchylTrida->currentIndex(), 1);
        QVERIFY(!FList->lblVseUchylJmenovity->isHidden());
        QVERIFY(FList->lblVseUchylDelka->isHidden());
        QVERIFY(!FList->jvceVseUchylHorni->isHidden());
        QCOMPARE(FList->lblVseUchylToleranceJ->text(), QStringLiteral("mm"));
    }

    void resultsAreShownMarkedAndListed_data()
    {
        QTest::addColumn<int>("druh");
        QTest::addColumn<double>("rozmer");
        QTest::addColumn<int>("trida");
        QTest::addColumn<QStringList>("vysledky");
        QTest::addColumn<QString>("radek");
        // The limits are the size plus and minus the deviation: 0.5 with ±0.1 gives 0,600 and
        // 0,400.
        QTest::newRow("linear 0.5 m") << 0 << 0.5 << 1 << QStringList({ "0,1000", "0,600", "0,400" })
                                      << "Délkové|0,5 (střední)|±0,1000|0,600|0,400";
        // The list writes the size plainly as 4000, while the limits 4000 ± 8 are grouped with a
        // no-break space.
        QTest::newRow("linear 4000 v")
            << 0 << 4000.0 << 3 << QStringList({ "8,0000", "4\u00A0008,000", "3\u00A0992,000" })
            << "Délkové|4000 (velmi hrubá)|±8,0000|4\u00A0008,000|3\u00A0992,000";
        QTest::newRow("edge 0.5 c") << 1 << 0.5 << 2 << QStringList({ "0,4000", "0,900", "0,100" })
                                    << "Zkosení a zaoblení|0,5 (hrubá)|±0,4000|0,900|0,100";
        // Five minutes are 5/60 of a degree, shown as 0,0833. An angle has no limit sizes, so the
        // list has a dash for each, though the hidden fields hold zero.
        QTest::newRow("angle 500 m: 5 minutes")
            << 2 << 500.0 << 1 << QStringList({ "0,0833", "0,000", "0,000" })
            << "Úhlové|500 (střední)|±0,0833|-|-";
    }

    void resultsAreShownMarkedAndListed()
    {
        QFETCH(int, druh);
        QFETCH(double, rozmer);
        QFETCH(int, trida);
        QFETCH(QStringList, vysledky);
        QFETCH(QString, radek);
        Spocitat(druh, rozmer, trida);
        QCOMPARE(Vysledky(), vysledky);
        QVERIFY(Presnost::VseobecneUchylky.SpravnyVysledek);
        for (const platform::NumericEdit *p :
            { FList->jvceVseUchylTolerance, FList->jvceVseUchylHorni, FList->jvceVseUchylDolni }) {
            QVERIFY(presnost::JeVypocteno(p));
            QVERIFY(platform::fontStyle(p).testFlag(platform::FontStyleFlag::Bold));
        }
        QCOMPARE(Seznam()->itemCount(), 1);
        QCOMPARE(Radek(0), radek);
        // A changed input invalidates the result, which can then no longer be added.
        FList->jvceVseUchylkyJmenovity->setValue(rozmer + 1);
        QVERIFY(!Presnost::VseobecneUchylky.SpravnyVysledek);
        QVERIFY(!presnost::JeVypocteno(FList->jvceVseUchylTolerance));
        // Calls the adding directly, without a new calculation, so the unchanged count shows that
        // the adding itself turns the stale result away.
        FList->lvVseobecneUchylky->PridatExecute();
        QCOMPARE(Seznam()->itemCount(), 1);
    }

    // 0.49 and 4000.01 lie just outside 0.5 and 4000, which the results test accepts. The other
    // two sizes are within that range but are refused for their class: 3 with very coarse (uch201)
    // and 2000.5 with index 0 (uch202). That is why the class is a column here.
    void refusedSizes_data()
    {
        QTest::addColumn<int>("druh");
        QTest::addColumn<double>("rozmer");
        QTest::addColumn<int>("trida");
        QTest::addColumn<QString>("klic");
        QTest::newRow("linear 0.49") << 0 << 0.49 << 1 << "uch200";
        QTest::newRow("edge 0.49") << 1 << 0.49 << 1 << "uch200";
        QTest::newRow("linear 3 v") << 0 << 3.0 << 3 << "uch201";
        QTest::newRow("linear 2000.5 f") << 0 << 2000.5 << 0 << "uch202";
        QTest::newRow("linear 4000.01") << 0 << 4000.01 << 1 << "uch203";
    }

    // The box of the refusal, the focus in the size; the previous values are emptied and
    // nothing can be previewed.
    void refusedSizes()
    {
        QFETCH(int, druh);
        QFETCH(double, rozmer);
        QFETCH(int, trida);
        QFETCH(QString, klic);
        // Size 40 with the medium class is accepted for the kinds in the table. It fills the
        // fields and adds the one row that must still be alone after the refusal.
        Spocitat(druh, 40, 1);
        QVERIFY(!Vysledky().constFirst().isEmpty());
        FList->bbVseUchylTolerance->setFocus();
        testsupport::modals().expectBox();
        Spocitat(druh, rozmer, trida);
        const QList<platform::MessageBoxRequest> boxy = testsupport::modals().takeBoxes();
        QCOMPARE(boxy.size(), 1);
        QCOMPARE(boxy[0].text, pripravek::Text(QStringLiteral("Uchylky"), klic));
        QVERIFY(boxy[0].style & platform::mb::IconInformation);
        QCOMPARE(FList->focusWidget(), FList->jvceVseUchylkyJmenovity);
        // Builds as many empty strings as there are result fields, so the comparison holds only if
        // every one of them was cleared.
        QCOMPARE(Vysledky(), QStringList(Vysledky().size()));
        QVERIFY(!Presnost::VseobecneUchylky.SpravnyVysledek);
        QVERIFY(!presnost::JeVypocteno(FList->jvceVseUchylTolerance));
        QCOMPARE(Seznam()->itemCount(), 1);
    }

    // A leg of 0 shows a deviation of 0, but that is no result: not marked, not listed, not
    // printed, and no box.
    void angleWithoutLegIsNoResult()
    {
        // Gives the list one row and the field a valid mark, so the checks after the zero leg show
        // a change and not just the initial state.
        Spocitat(2, 40, 1);
        QCOMPARE(Seznam()->itemCount(), 1);
        Spocitat(2, 0, 1);
        QCOMPARE(FList->jvceVseUchylTolerance->value(), 0.0);
        // The field shows a number here, so only the missing mark tells this zero from a
        // calculated deviation.
        QVERIFY(!presnost::JeVypocteno(FList->jvceVseUchylTolerance));
        QVERIFY(!Presnost::VseobecneUchylky.SpravnyVysledek);
        QCOMPARE(Seznam()->itemCount(), 1);
    }

    void reportRowsFollowTheKind()
    {
        // 40 with the medium class has a deviation of ±0.3, so the lower limit in row 6 is 39,700.
        Spocitat(0, 40, 1);
        // The class prints plainly, whatever style an earlier report left on its value label.
        ReportForm->rllblHodnota(3)->setFontStyle(report::FontStyle::Bold);
        const TReportForm &d = pripravek::Sestava("B02");
        QVERIFY(!d.rllblHodnota(3)->fontStyle().testFlag(report::FontStyle::Bold));
        QCOMPARE(d.rllblPolozka->caption(), FList->caption());
        QCOMPARE(d.rllblText(1)->caption(), FList->rgpVseUchylky->caption());
        QCOMPARE(d.rllblHodnota(1)->caption(), QStringLiteral("Délkové"));
        QCOMPARE(d.rllblText(2)->caption(), QStringLiteral("Jmenovitý rozměr"));
        QCOMPARE(d.rllblJednotka(2)->caption(), QStringLiteral("mm"));
        QCOMPARE(d.rllblHodnota(3)->caption(), QStringLiteral("střední"));
        QCOMPARE(d.rllblText(4)->caption(), FList->bbVseUchylTolerance->text());
        QCOMPARE(d.rllblHodnota(4)->caption(), QStringLiteral("±0,3000"));
        QVERIFY(d.rllblHodnota(4)->fontStyle().testFlag(report::FontStyle::Bold));
        QCOMPARE(d.rllblText(5)->caption(), QStringLiteral("Horní mezní rozměr"));
        QCOMPARE(d.rllblHodnota(6)->caption(), QStringLiteral("39,700"));

        Spocitat(2, 40, 2);
        // The shared report form is filled again here, so the linear report has to be checked in
        // full before this call.
        const TReportForm &u = pripravek::Sestava("B02");
        QCOMPARE(u.rllblText(2)->caption(), QStringLiteral("Délka kratšího ramene"));
        QCOMPARE(u.rllblHodnota(4)->caption(), QStringLiteral("±1,0000"));
        QCOMPARE(u.rllblJednotka(4)->caption(), QStringLiteral("°"));
        // Rows 5 and 6 held the limit sizes in the linear report just before. An angle has none,
        // so both their labels and their values must be gone.
        for (int n : { 5, 6 })
            QVERIFY(u.rllblText(n)->caption().isEmpty() && u.rllblHodnota(n)->caption().isEmpty());
    }
};

PELVANT_TEST(tst_VseobecneUchylkyL)
#include "tst_VseobecneUchylkyL.moc"
