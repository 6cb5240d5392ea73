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
#include "precision/forgings/UchylkyVykovkuL.h"
#include "shell/HlavniF.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using L = TListUchylkyVykovku;

// The forging sheet in the real main window, with the decimal comma.
class tst_UchylkyVykovkuL : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TFormHlavni> FOkno;
    L *FList = nullptr;

    static QString Text(const char *Sekce, const QString &Klic)
    {
        return pripravek::Text(QLatin1String(Sekce), Klic);
    }

    void Pridavek(double Kolmo, double Vyska, int Provedeni)
    {
        FList->Stranky()->setActivePageIndex(0);
        FList->jvcePridVykKolmo->setValue(Kolmo);
        FList->jvcePridVykVyska->setValue(Vyska);
        FList->cbxPridVykProvedeni->setCurrentIndex(Provedeni);
        FList->bbPridVykPridavek->click();
    }

    void Uchylky(double Kolmo, double Smer, int Stupen, int Druh = 0)
    {
        FList->Stranky()->setActivePageIndex(1);
        FList->rgpUchylVykRozmer->setItemIndex(Druh);
        FList->jvceUchylVykKolmo->setValue(Kolmo);
        FList->jvceUchylVykSmer->setValue(Smer);
        FList->cbxUchylVykStupen->setCurrentIndex(Stupen);
        FList->bbUchylVykUchylky->click();
    }

    QStringList VysledkyUchylek() const
    {
        return { FList->jvceUchylVykHorni->displayText(), FList->jvceUchylVykDolni->displayText(),
            FList->jvceUchylVykTolerance->displayText() };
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
        FList = pripravek::Otevrit<L>(*FOkno, "aUchylkyVykovku", "tsUchylkyVykovku");
        QVERIFY(FList);
    }

    void cleanup() { pripravek::Zavrit(FOkno); }

    void allowanceIsShownMarkedAndListed_data()
    {
        QTest::addColumn<int>("provedeni");
        QTest::addColumn<QString>("pridavek");
        QTest::newRow("ordinary") << 0 << QStringLiteral("1,500");
        QTest::newRow("precise") << 1 << QStringLiteral("1,300");
        QTest::newRow("very precise") << 2 << QStringLiteral("1,100");
    }
    void allowanceIsShownMarkedAndListed()
    {
        QFETCH(int, provedeni);
        QFETCH(QString, pridavek);
        Pridavek(20, 20, provedeni);
        QCOMPARE(FList->jvcePridVykPridavek->displayText(), pridavek);
        QVERIFY(Presnost::UchylkyVykovku.SpravnyVysledek);
        QVERIFY(presnost::JeVypocteno(FList->jvcePridVykPridavek));
        QVERIFY(platform::fontStyle(FList->jvcePridVykPridavek).testFlag(platform::FontStyleFlag::Bold));
        const platform::ListView *seznam = FList->lvPridVykPridavek->Seznam();
        QCOMPARE(seznam->itemCount(), 1);
        QCOMPARE(Radek(seznam, 0),
            QStringList({ FList->jvcePridVykKolmo->editText(), FList->jvcePridVykVyska->editText(),
                FList->cbxPridVykProvedeni->currentText(), pridavek }));
        QCOMPARE(FList->lvUchylVykUchylky->Seznam()->itemCount(), 0);
    }

    // Without the option the buttons add nothing; "Přidat" adds the result shown.
    void withoutTheOptionOnlyPridatAdds()
    {
        convar::DoSeznamu = false;
        Pridavek(20, 20, 0);
        Uchylky(20, 20, 0);
        convar::DoSeznamu = true;
        QCOMPARE(FList->lvPridVykPridavek->Seznam()->itemCount(), 0);
        QCOMPARE(FList->lvUchylVykUchylky->Seznam()->itemCount(), 0);
        FList->lvPridVykPridavek->Pridat()->trigger();
        FList->lvUchylVykUchylky->Pridat()->trigger();
        QCOMPARE(FList->lvPridVykPridavek->Seznam()->itemCount(), 1);
        QCOMPARE(FList->lvUchylVykUchylky->Seznam()->itemCount(), 1);
    }

    void allowanceRefusals_data()
    {
        QTest::addColumn<double>("kolmo");
        QTest::addColumn<double>("vyska");
        QTest::addColumn<QString>("klic");
        QTest::newRow("20 x 700: the bracket first") << 20.0 << 700.0 << "uch501";
        QTest::newRow("200 x 630.001") << 200.0 << 630.001 << "uch591";
        QTest::newRow("1200 x 700") << 1200.0 << 700.0 << "uch590";
        QTest::newRow("0") << 0.0 << 20.0 << "uch300";
    }
    void allowanceRefusals()
    {
        QFETCH(double, kolmo);
        QFETCH(double, vyska);
        QFETCH(QString, klic);
        Pridavek(200, 630, 0);
        QCOMPARE(FList->jvcePridVykPridavek->displayText(), QStringLiteral("4,500"));
        QCOMPARE(Odmitnuti([&] { Pridavek(kolmo, vyska, 0); }), Text("Uchylky", klic));
        QCOMPARE(FList->jvcePridVykPridavek->displayText(), QString());
        QVERIFY(!presnost::JeVypocteno(FList->jvcePridVykPridavek));
        QVERIFY(!platform::fontStyle(FList->jvcePridVykPridavek).testFlag(platform::FontStyleFlag::Bold));
        QCOMPARE(FList->lvPridVykPridavek->Seznam()->itemCount(), 1);
        OcekavatNevypocteno();
    }

    void deviations_data()
    {
        QTest::addColumn<double>("kolmo");
        QTest::addColumn<double>("smer");
        QTest::addColumn<int>("stupen");
        QTest::addColumn<int>("druh");
        QTest::addColumn<QStringList>("vysledky");
        QTest::newRow("grade 3 external")
            << 20.0 << 20.0 << 0 << 0 << QStringList({ "0,250", "-0,100", "0,3500" });
        QTest::newRow("grade 3 internal: the upper above the lower")
            << 20.0 << 20.0 << 0 << 1 << QStringList({ "0,100", "-0,250", "0,3500" });
        QTest::newRow("grade 4 500 x 50")
            << 500.0 << 50.0 << 1 << 0 << QStringList({ "1,300", "-0,600", "1,9000" });
        QTest::newRow("grade 4 30 x 120")
            << 30.0 << 120.0 << 1 << 0 << QStringList({ "0,700", "-0,300", "1,0000" });
    }
    void deviations()
    {
        QFETCH(double, kolmo);
        QFETCH(double, smer);
        QFETCH(int, stupen);
        QFETCH(int, druh);
        QFETCH(QStringList, vysledky);
        Uchylky(kolmo, smer, stupen, druh);
        QCOMPARE(VysledkyUchylek(), vysledky);
        QVERIFY(Presnost::UchylkyVykovku.SpravnyVysledek);
        for (const platform::NumericEdit *p :
            { FList->jvceUchylVykHorni, FList->jvceUchylVykDolni, FList->jvceUchylVykTolerance })
            QVERIFY(presnost::JeVypocteno(p));
        const platform::ListView *seznam = FList->lvUchylVykUchylky->Seznam();
        QCOMPARE(seznam->itemCount(), 1);
        QCOMPARE(Radek(seznam, 0),
            QStringList({ FList->rgpUchylVykRozmer->item(druh), FList->jvceUchylVykKolmo->editText(),
                FList->jvceUchylVykSmer->editText(), QString::number(stupen + 3) })
                + vysledky);
    }

    void deviationRefusals_data()
    {
        QTest::addColumn<double>("kolmo");
        QTest::addColumn<double>("smer");
        QTest::addColumn<int>("stupen");
        QTest::addColumn<QString>("klic");
        QTest::newRow("grade 3 500 x 50") << 500.0 << 50.0 << 0 << "uch511";
        QTest::newRow("grade 3 30 x 120") << 30.0 << 120.0 << 0 << "uch512";
        QTest::newRow("grade 4 20 x 200") << 20.0 << 200.0 << 1 << "uch513";
        QTest::newRow("grade 4 700 x 700") << 700.0 << 700.0 << 1 << "uch592";
        QTest::newRow("grade 4 1500") << 1500.0 << 20.0 << 1 << "uch516";
        QTest::newRow("direction 0") << 20.0 << 0.0 << 2 << "uch300";
    }
    void deviationRefusals()
    {
        QFETCH(double, kolmo);
        QFETCH(double, smer);
        QFETCH(int, stupen);
        QFETCH(QString, klic);
        Uchylky(20, 20, 0);
        QCOMPARE(VysledkyUchylek(), QStringList({ "0,250", "-0,100", "0,3500" }));
        QCOMPARE(Odmitnuti([&] { Uchylky(kolmo, smer, stupen); }), Text("Uchylky", klic));
        QCOMPARE(VysledkyUchylek(), QStringList(3));
        QVERIFY(!presnost::JeVypocteno(FList->jvceUchylVykTolerance));
        QCOMPARE(FList->lvUchylVykUchylky->Seznam()->itemCount(), 1);
        OcekavatNevypocteno();
    }

    // The deviations lose their result with an input of their sub-page typed anew, another grade
    // picked and a kind click; the allowance sub-page shown has no result of its own. The values
    // stay on screen, but for a grade and a kind, which empty the deviations of the choice before.
    // The sheet opened again puts the allowances' design back and keeps the deviations' result.
    void everyChangeInvalidates_data()
    {
        QTest::addColumn<int>("zmena");
        QTest::newRow("dimension") << 0;
        QTest::newRow("grade") << 1;
        QTest::newRow("kind of dimension") << 2;
        QTest::newRow("sub-page switched") << 3;
        QTest::newRow("sheet opened again") << 4;
    }
    void everyChangeInvalidates()
    {
        QFETCH(int, zmena);
        Uchylky(20, 20, 0);
        QVERIFY(Presnost::UchylkyVykovku.SpravnyVysledek);
        switch (zmena) {
        case 0:
            FList->jvceUchylVykKolmo->setValue(30);
            break;
        case 1:
            FList->cbxUchylVykStupen->choose(2);
            break;
        case 2:
            FList->rgpUchylVykRozmer->setItemIndex(1);
            QVERIFY(!presnost::JeVypocteno(FList->jvceUchylVykHorni));
            break;
        case 3:
            FList->Stranky()->setActivePageIndex(0);
            break;
        case 4:
            FList->cbxPridVykProvedeni->setCurrentIndex(2);
            pripravek::Otevrit(*FOkno, "aUchylkyVykovku", "tsUchylkyVykovku");
            QCOMPARE(FList->cbxPridVykProvedeni->currentIndex(), 0);
            QCOMPARE(convar::PosledniPrikaz, QStringLiteral("B05"));
            break;
        }
        QCOMPARE(FList->jvceUchylVykHorni->displayText(),
            zmena == 1 || zmena == 2 ? QString() : QStringLiteral("0,250"));
        if (zmena == 4) {
            QVERIFY(Presnost::UchylkyVykovku.SpravnyVysledek);
            QVERIFY(presnost::JeVypocteno(FList->jvceUchylVykHorni));
            return;
        }
        QVERIFY(!Presnost::UchylkyVykovku.SpravnyVysledek);
        OcekavatNevypocteno();
    }

    void reportFollowsTheSubPage()
    {
        Pridavek(20, 20, 1);
        const TReportForm &p = pripravek::Sestava("B05");
        QCOMPARE(p.rllblPolozka->caption(), QStringLiteral("Úchylky výkovků (Přídavky )"));
        QCOMPARE(p.rllblText(1)->caption(), FList->lblPridVykKolmo->text());
        QCOMPARE(p.rllblJednotka(2)->caption(), QStringLiteral("mm"));
        QCOMPARE(p.rllblHodnota(3)->caption(), QStringLiteral("Přesné"));
        QCOMPARE(p.rllblText(4)->caption(), FList->bbPridVykPridavek->text());
        QCOMPARE(p.rllblHodnota(4)->caption(), QStringLiteral("1,300"));
        QVERIFY(p.rllblHodnota(4)->fontStyle().testFlag(report::FontStyle::Bold));
        QVERIFY(p.rllblText(5)->caption().isEmpty());

        Uchylky(20, 20, 0, 1);
        const TReportForm &u = pripravek::Sestava("B05");
        QCOMPARE(u.rllblPolozka->caption(), QStringLiteral("Úchylky výkovků (Úchylky )"));
        QCOMPARE(u.rllblText(1)->caption(), FList->rgpUchylVykRozmer->caption());
        QCOMPARE(u.rllblHodnota(1)->caption(), FList->rgpUchylVykRozmer->item(1));
        QCOMPARE(u.rllblHodnota(4)->caption(), QStringLiteral("3"));
        QCOMPARE(u.rllblText(5)->caption(), FList->lblUchylVykHorni->text());
        QCOMPARE(u.rllblHodnota(5)->caption(), QStringLiteral("0,100"));
        QCOMPARE(u.rllblHodnota(6)->caption(), QStringLiteral("-0,250"));
        QCOMPARE(u.rllblHodnota(7)->caption(), QStringLiteral("0,3500"));
        QVERIFY(u.rllblHodnota(7)->fontStyle().testFlag(report::FontStyle::Bold));
        QVERIFY(!u.rllblHodnota(2)->fontStyle().testFlag(report::FontStyle::Bold));
    }

    void exportWritesTheListOfTheSubPageShown()
    {
        Pridavek(20, 20, 0);
        Uchylky(20, 20, 0);
        const auto obsah = [this] {
            return presnost::ObsahStranky(FOkno.get(), QStringLiteral("tsUchylkyVykovku"),
                QStringLiteral("pcUchylkyVykovku"), { "lvPridVykPridavek", "lvUchylVykUchylky" });
        };
        const platform::exports::Document u = obsah();
        QCOMPARE(u.title, QStringLiteral("Úchylky výkovků (Úchylky)"));
        QCOMPARE(u.table.columns.size(), 7);
        QCOMPARE(u.table.rows.size(), 1);
        QCOMPARE(u.xml.children.value(0).name, QStringLiteral("Úchylky"));
        QVERIFY(u.docx.landscape);
        FList->Stranky()->setActivePageIndex(0);
        const platform::exports::Document p = obsah();
        QCOMPARE(p.title, QStringLiteral("Úchylky výkovků (Přídavky)"));
        QCOMPARE(p.table.columns.size(), 4);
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
            = { { 0, FList->jvcePridVykKolmo }, { 0, FList->cbxPridVykProvedeni },
                  { 1, FList->jvceUchylVykSmer }, { 1, FList->lvUchylVykUchylky->Seznam() } };
        for (const auto &[podlist, prvek] : prvky) {
            FList->Stranky()->setActivePageIndex(podlist);
            prvek->setFocus();
            QTRY_COMPARE(QApplication::focusWidget(), prvek);
            QTest::keyClick(prvek, Qt::Key_F1);
        }
        napoveda::NastavitZobrazeni({});
        QCOMPARE(temata, QList<int>({ 1310, 1310, 1310, 1310 }));
        QCOMPARE(TFormNapoveda().StrankaTematu(1310), QStringLiteral("presnost.html#uchylky-vykovku"));
    }
};

PELVANT_TEST(tst_UchylkyVykovkuL)
#include "tst_UchylkyVykovkuL.moc"
