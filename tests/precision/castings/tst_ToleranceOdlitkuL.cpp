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
#include "platform/widgets/PageControl.h"
#include "platform/widgets/RadioGroup.h"
#include "precision/ExportSeznamu.h"
#include "precision/Presnost.h"
#include "precision/SeznamVysledku.h"
#include "precision/castings/ToleranceOdlitkuL.h"
#include "shell/HlavniF.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using L = TListToleranceOdlitku;

// The casting sheet in the real main window, with the decimal comma.
class tst_ToleranceOdlitkuL : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TFormHlavni> FOkno;
    L *FList = nullptr;

    static QString Text(const char *Sekce, const QString &Klic)
    {
        return pripravek::Text(QLatin1String(Sekce), Klic);
    }

    void Pridavek(double Rozmer, int Stupen)
    {
        FList->Stranky()->setActivePageIndex(0);
        FList->jvceTolOdlPridRozmer->setValue(Rozmer);
        FList->cbxTolOdlPridStupen->setCurrentIndex(Stupen);
        FList->bbTolOdlPridavek->click();
    }

    // Grade by its text ("DCTG 13", "GCTG 5").
    void Tolerance(int Druh, double Rozmer, const QString &Stupen)
    {
        FList->Stranky()->setActivePageIndex(1);
        FList->rgpTolOdlDruh->setItemIndex(Druh);
        FList->jvceTolOdlTolRozmer->setValue(Rozmer);
        FList->cbxTolOdlTolStupen->setCurrentText(Stupen);
        QCOMPARE(FList->cbxTolOdlTolStupen->currentText(), Stupen);
        FList->bbTolOdlTolerance->click();
    }

    static QStringList Radek(const platform::ListView *Seznam, int I)
    {
        return QStringList { Seznam->item(I)->caption() } + Seznam->item(I)->subItems();
    }

    // The one information box a press shows: its text.
    template<typename F> QString Odmitnuti(F Stisk)
    {
        testsupport::modals().expectBox();
        Stisk();
        const QList<platform::MessageBoxRequest> boxy = testsupport::modals().takeBoxes();
        [&] {
            QCOMPARE(boxy.size(), 1);
            QVERIFY(boxy[0].style & platform::mb::IconInformation);
        }();
        return boxy.value(0).text;
    }

    void OcekavatNevypocteno()
    {
        testsupport::modals().expectBox();
        FOkno->aNahledExecute(FOkno.get());
        QCOMPARE(testsupport::modals().takeBoxes().value(0).text, Text("Obecne", "rsNENIVYPOCITANO"));
    }

private Q_SLOTS:
    void init()
    {
        FOkno = pripravek::OknoSNulami();
        QVERIFY(FOkno);
        FList = pripravek::Otevrit<L>(*FOkno, "aToleranceOdlitku", "tsToleranceOdlitku");
        QVERIFY(FList);
    }

    void cleanup() { pripravek::Zavrit(FOkno); }

    void designDefaults()
    {
        QCOMPARE(FList->cbxTolOdlPridStupen->count(), 10);
        QCOMPARE(FList->cbxTolOdlPridStupen->currentText(), QStringLiteral("RMAG C"));
        QCOMPARE(FList->cbxTolOdlPridStupen->itemText(8), QStringLiteral("RMAG J"));
        QCOMPARE(FList->rgpTolOdlDruh->itemIndex(), 0);
        QCOMPARE(FList->cbxTolOdlTolStupen->count(), 16);
        QCOMPARE(FList->cbxTolOdlTolStupen->currentText(), QStringLiteral("DCTG 1"));
        QCOMPARE(convar::PosledniPrikaz, QStringLiteral("B07"));
    }

    void allowance_data()
    {
        QTest::addColumn<double>("rozmer");
        QTest::addColumn<int>("stupen");
        QTest::addColumn<QString>("pridavek");
        QTest::newRow("RMAG C 40") << 40.0 << 2 << QStringLiteral("0,200");
        QTest::newRow("RMAG C 40.001") << 40.001 << 2 << QStringLiteral("0,300");
        QTest::newRow("RMAG K 10000") << 10000.0 << 9 << QStringLiteral("24,000");
    }
    void allowance()
    {
        QFETCH(double, rozmer);
        QFETCH(int, stupen);
        QFETCH(QString, pridavek);
        Pridavek(rozmer, stupen);
        QCOMPARE(FList->jvceTolOdlPridavek->displayText(), pridavek);
        QVERIFY(Presnost::ToleranceOdlitku.SpravnyVysledek);
        QVERIFY(presnost::JeVypocteno(FList->jvceTolOdlPridavek));
        QCOMPARE(Radek(FList->lvTolOdlPridavky->Seznam(), 0),
            QStringList({ FList->jvceTolOdlPridRozmer->editText(), FList->cbxTolOdlPridStupen->currentText(),
                pridavek }));
    }

    // Without the option the buttons add nothing; "Přidat" adds the result shown.
    void withoutTheOptionOnlyPridatAdds()
    {
        convar::DoSeznamu = false;
        Pridavek(40, 2);
        Tolerance(0, 10, QStringLiteral("DCTG 1"));
        convar::DoSeznamu = true;
        QCOMPARE(FList->lvTolOdlPridavky->Seznam()->itemCount(), 0);
        QCOMPARE(FList->lvTolOdlTolerance->Seznam()->itemCount(), 0);
        FList->lvTolOdlPridavky->Pridat()->trigger();
        FList->lvTolOdlTolerance->Pridat()->trigger();
        QCOMPARE(FList->lvTolOdlPridavky->Seznam()->itemCount(), 1);
        QCOMPARE(FList->lvTolOdlTolerance->Seznam()->itemCount(), 1);
    }

    // The allowance's refusal puts the focus into its dimension; the tolerance's leaves it.
    void refusals_data()
    {
        QTest::addColumn<bool>("pridavek");
        QTest::addColumn<int>("druh");
        QTest::addColumn<double>("rozmer");
        QTest::addColumn<QString>("stupen");
        QTest::addColumn<QString>("klic");
        QTest::newRow("allowance 0") << true << 0 << 0.0 << "RMAG C"
                                     << "uch300";
        QTest::newRow("allowance 10000.001") << true << 0 << 10000.001 << "RMAG K"
                                             << "uch790";
        QTest::newRow("DCTG 1 at 170") << false << 0 << 170.0 << "DCTG 1"
                                       << "uch701";
        QTest::newRow("DCTG 13 at 12") << false << 0 << 12.0 << "DCTG 13"
                                       << "uch710";
        QTest::newRow("straightness GCTG 2 at 1500") << false << 1 << 1500.0 << "GCTG 2"
                                                     << "uch705";
        QTest::newRow("coaxiality at 10000.001") << false << 4 << 10000.001 << "GCTG 8"
                                                 << "uch790";
    }
    void refusals()
    {
        QFETCH(bool, pridavek);
        QFETCH(int, druh);
        QFETCH(double, rozmer);
        QFETCH(QString, stupen);
        QFETCH(QString, klic);
        QPushButton *tlacitko = pridavek ? FList->bbTolOdlPridavek : FList->bbTolOdlTolerance;
        platform::NumericEdit *vysledek = pridavek ? FList->jvceTolOdlPridavek : FList->jvceTolOdlTolerance;
        if (pridavek)
            Pridavek(100, 2);
        else
            Tolerance(druh, 100, stupen);
        QVERIFY(vysledek->value() > 0);
        tlacitko->setFocus();
        QCOMPARE(Odmitnuti([&] {
            if (pridavek)
                Pridavek(rozmer, FList->cbxTolOdlPridStupen->findText(stupen));
            else
                Tolerance(druh, rozmer, stupen);
        }),
            Text("Uchylky", klic));
        QCOMPARE(vysledek->displayText(), QString());
        QVERIFY(!presnost::JeVypocteno(vysledek));
        QCOMPARE(
            FList->focusWidget(), pridavek ? static_cast<QWidget *>(FList->jvceTolOdlPridRozmer) : tlacitko);
        OcekavatNevypocteno();
    }

    void tolerance_data()
    {
        QTest::addColumn<int>("druh");
        QTest::addColumn<double>("rozmer");
        QTest::addColumn<QString>("stupen");
        QTest::addColumn<QString>("tolerance");
        QTest::newRow("DCTG 1 at 10") << 0 << 10.0 << "DCTG 1"
                                      << "0,0900";
        QTest::newRow("DCTG 2 at 170") << 0 << 170.0 << "DCTG 2"
                                       << "0,2400";
        QTest::newRow("DCTG 13 at 20") << 0 << 20.0 << "DCTG 13"
                                       << "6,0000";
        QTest::newRow("straightness GCTG 5 at 1500") << 1 << 1500.0 << "GCTG 5"
                                                     << "3,0000";
        QTest::newRow("coaxiality GCTG 8 at 6000") << 4 << 6000.0 << "GCTG 8"
                                                   << "60,0000";
        QTest::newRow("coaxiality GCTG 8 at 6000.001") << 4 << 6000.001 << "GCTG 8"
                                                       << "120,0000";
    }
    void tolerance()
    {
        QFETCH(int, druh);
        QFETCH(double, rozmer);
        QFETCH(QString, stupen);
        QFETCH(QString, tolerance);
        Tolerance(druh, rozmer, stupen);
        QCOMPARE(FList->jvceTolOdlTolerance->displayText(), tolerance);
        QVERIFY(Presnost::ToleranceOdlitku.SpravnyVysledek);
        QCOMPARE(Radek(FList->lvTolOdlTolerance->Seznam(), 0),
            QStringList({ FList->rgpTolOdlDruh->item(druh), FList->jvceTolOdlTolRozmer->editText(), stupen,
                tolerance }));
    }

    void kindClickRefillsTheGrades()
    {
        Tolerance(0, 20, QStringLiteral("DCTG 13"));
        FList->rgpTolOdlDruh->setItemIndex(2);
        QStringList stupne;
        for (int i = 0; i < FList->cbxTolOdlTolStupen->count(); ++i)
            stupne << FList->cbxTolOdlTolStupen->itemText(i);
        QCOMPARE(
            stupne, QStringList({ "GCTG 2", "GCTG 3", "GCTG 4", "GCTG 5", "GCTG 6", "GCTG 7", "GCTG 8" }));
        QCOMPARE(FList->cbxTolOdlTolStupen->currentIndex(), 0);
        // The tolerance of the kind before is no tolerance of this one.
        QCOMPARE(FList->jvceTolOdlTolerance->displayText(), QString());
        QVERIFY(!presnost::JeVypocteno(FList->jvceTolOdlTolerance));
        QVERIFY(!Presnost::ToleranceOdlitku.SpravnyVysledek);
    }

    // Both buttons write the one model dimension, each from its own field.
    void eachButtonComputesWithItsOwnDimension()
    {
        FList->jvceTolOdlTolRozmer->setValue(20);
        Pridavek(5000, 9);
        QCOMPARE(FList->jvceTolOdlTolRozmer->value(), 20.0);
        Tolerance(0, 20, QStringLiteral("DCTG 1"));
        QCOMPARE(FList->jvceTolOdlTolerance->displayText(), QStringLiteral("0,1100"));
        Pridavek(5000, 9);
        QCOMPARE(FList->jvceTolOdlPridavek->displayText(), QStringLiteral("22,000"));
    }

    // The allowance loses its result with its dimension typed anew and another grade picked; the
    // tolerance sub-page shown has no result of its own. The sheet opened again (from another
    // page) keeps it.
    void everyChangeInvalidates_data()
    {
        QTest::addColumn<int>("zmena");
        QTest::newRow("allowance dimension") << 0;
        QTest::newRow("allowance grade") << 1;
        QTest::newRow("sub-page switched") << 2;
        QTest::newRow("sheet opened again") << 3;
    }
    void everyChangeInvalidates()
    {
        QFETCH(int, zmena);
        Pridavek(100, 2);
        QVERIFY(Presnost::ToleranceOdlitku.SpravnyVysledek);
        switch (zmena) {
        case 0:
            FList->jvceTolOdlPridRozmer->setValue(30);
            break;
        case 1:
            FList->cbxTolOdlPridStupen->choose(3);
            break;
        case 2:
            FList->Stranky()->setActivePageIndex(1);
            break;
        case 3:
            pripravek::Otevrit(*FOkno, "aUchylkyMerek", "tsUchylkyMerek");
            pripravek::Otevrit(*FOkno, "aToleranceOdlitku", "tsToleranceOdlitku");
            QVERIFY(Presnost::ToleranceOdlitku.SpravnyVysledek);
            QVERIFY(presnost::JeVypocteno(FList->jvceTolOdlPridavek));
            return;
        }
        QVERIFY(!Presnost::ToleranceOdlitku.SpravnyVysledek);
        OcekavatNevypocteno();
    }

    void reportFollowsTheSubPage()
    {
        Pridavek(40, 2);
        const TReportForm &p = pripravek::Sestava("B07");
        QCOMPARE(p.rllblPolozka->caption(), QStringLiteral("Tolerance odlitků (Přídavky )"));
        QCOMPARE(p.rllblText(1)->caption(), FList->lblTolOdlPridRozmer->text());
        QCOMPARE(p.rllblHodnota(2)->caption(), QStringLiteral("RMAG C"));
        QCOMPARE(p.rllblHodnota(3)->caption(), QStringLiteral("0,200"));
        QVERIFY(p.rllblHodnota(3)->fontStyle().testFlag(report::FontStyle::Bold));
        QVERIFY(p.rllblText(4)->caption().isEmpty());

        Tolerance(3, 40, QStringLiteral("GCTG 4"));
        const TReportForm &t = pripravek::Sestava("B07");
        QCOMPARE(t.rllblPolozka->caption(), QStringLiteral("Tolerance odlitků (Tolerance )"));
        QCOMPARE(t.rllblText(1)->caption(), FList->rgpTolOdlDruh->caption());
        QCOMPARE(t.rllblHodnota(1)->caption(), FList->rgpTolOdlDruh->item(3));
        QVERIFY(t.rllblHodnota(1)->alignment() & Qt::AlignLeft);
        QCOMPARE(t.rllblHodnota(3)->caption(), QStringLiteral("GCTG 4"));
        QCOMPARE(t.rllblText(4)->caption(), FList->bbTolOdlTolerance->text());
        QCOMPARE(t.rllblHodnota(4)->caption(), QStringLiteral("0,9000"));
    }

    void exportWritesTheListOfTheSubPageShown()
    {
        Pridavek(40, 2);
        Tolerance(0, 10, QStringLiteral("DCTG 1"));
        const auto obsah = [this] {
            return presnost::ObsahStranky(FOkno.get(), QStringLiteral("tsToleranceOdlitku"),
                QStringLiteral("pcToleranceOdlitku"), { "lvTolOdlPridavky", "lvTolOdlTolerance" });
        };
        const platform::exports::Document t = obsah();
        QCOMPARE(t.title, QStringLiteral("Tolerance odlitků (Tolerance)"));
        QCOMPARE(t.table.rows.size(), 1);
        QCOMPARE(t.html.headerWidths.value(0), 300);
        QCOMPARE(t.html.itemWidths.value(0), 150);
        QVERIFY(t.docx.landscape);
        FList->Stranky()->setActivePageIndex(0);
        const platform::exports::Document p = obsah();
        QCOMPARE(p.title, QStringLiteral("Tolerance odlitků (Přídavky)"));
        QCOMPARE(p.table.columns.size(), 3);
        QVERIFY(!p.docx.landscape);
    }

    // F1 on the fields of both sub-pages opens the sheet's topic.
    void f1OpensTheSheetsTopic()
    {
        InstalovatNapovedu();
        QList<int> temata;
        napoveda::NastavitZobrazeni([&](int kontext) { temata << kontext; });
        // Each field on its sub-page: (sub-page, field).
        const std::pair<int, QWidget *> prvky[]
            = { { 0, FList->jvceTolOdlPridRozmer }, { 0, FList->cbxTolOdlPridStupen },
                  { 1, FList->jvceTolOdlTolRozmer }, { 1, FList->lvTolOdlTolerance->Seznam() } };
        for (const auto &[podlist, prvek] : prvky) {
            FList->Stranky()->setActivePageIndex(podlist);
            prvek->setFocus();
            QTRY_COMPARE(QApplication::focusWidget(), prvek);
            QTest::keyClick(prvek, Qt::Key_F1);
        }
        napoveda::NastavitZobrazeni({});
        QCOMPARE(temata, QList<int>({ 1312, 1312, 1312, 1312 }));
        QCOMPARE(TFormNapoveda().StrankaTematu(1312), QStringLiteral("presnost.html#tolerance-odlitku"));
    }
};

PELVANT_TEST(tst_ToleranceOdlitkuL)
#include "tst_ToleranceOdlitkuL.moc"
