#include "frame/convar.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/FontStyle.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/NumericEdit.h"
#include "precision/Presnost.h"
#include "precision/SeznamVysledku.h"
#include "precision/casting_deviations/UchylkyOdlitkuL.h"
#include "shell/HlavniF.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QPushButton>
#include <QTest>

using L = TListUchylkyOdlitku;

// The casting-deviation sheet in the real main window, with the decimal comma.
class tst_UchylkyOdlitkuL : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TFormHlavni> FOkno;
    L *FList = nullptr;

    void Spocitat(double Jmenovity, double Smerodatny, int Stupen)
    {
        FList->jvceUchylOdlJmenovity->setValue(Jmenovity);
        FList->jvceUchylOdlSmerodatny->setValue(Smerodatny);
        FList->cbxUchylOdlStupen->setCurrentIndex(Stupen);
        FList->bbUchylOdlUchylka->click();
    }

    platform::ListView *Seznam() const { return FList->lvUchylkyOdlitku->Seznam(); }

private Q_SLOTS:
    void init()
    {
        FOkno = pripravek::OknoSNulami();
        QVERIFY(FOkno);
        convar::DoSeznamu = true;
        FList = pripravek::Otevrit<L>(*FOkno, "aUchylkyOdlitku", "tsUchylkyOdlitku");
        QVERIFY(FList);
        QCOMPARE(convar::PosledniPrikaz, QStringLiteral("B07"));
    }

    void cleanup() { pripravek::Zavrit(FOkno); }

    void deviation_data()
    {
        QTest::addColumn<double>("jmenovity");
        QTest::addColumn<double>("smerodatny");
        QTest::addColumn<int>("stupen");
        QTest::addColumn<QString>("uchylka");
        QTest::newRow(".1 6 / 6") << 6.0 << 6.0 << 0 << QStringLiteral("0,080");
        QTest::newRow(".1 6.001 / 6") << 6.001 << 6.0 << 0 << QStringLiteral("0,100");
        QTest::newRow(".2 50 / 5") << 50.0 << 5.0 << 1 << QStringLiteral("0,350");
        QTest::newRow(".3 100 / 8") << 100.0 << 8.0 << 2 << QStringLiteral("0,800");
        QTest::newRow(".5 12500 / 12500") << 12500.0 << 12500.0 << 4 << QStringLiteral("30,000");
        QTest::newRow(".6 2500 / 2500") << 2500.0 << 2500.0 << 5 << QStringLiteral("15,000");
    }
    // Shown and marked, never added by the button; "Přidat" adds it.
    void deviation()
    {
        QFETCH(double, jmenovity);
        QFETCH(double, smerodatny);
        QFETCH(int, stupen);
        QFETCH(QString, uchylka);
        Spocitat(jmenovity, smerodatny, stupen);
        QCOMPARE(FList->jvceUchylOdlUchylka->displayText(), uchylka);
        QVERIFY(presnost::JeVypocteno(FList->jvceUchylOdlUchylka));
        QVERIFY(platform::fontStyle(FList->jvceUchylOdlUchylka).testFlag(platform::FontStyleFlag::Bold));
        QCOMPARE(Seznam()->itemCount(), 0);
        FList->lvUchylkyOdlitku->Pridat()->trigger();
        QCOMPARE(Seznam()->itemCount(), 1);
        QCOMPARE(Seznam()->item(0)->caption(), FList->jvceUchylOdlJmenovity->editText());
        QCOMPARE(Seznam()->item(0)->subItems(),
            QStringList({ FList->jvceUchylOdlSmerodatny->editText(), FList->cbxUchylOdlStupen->currentText(),
                QStringLiteral("± ") + uchylka }));
    }

    void refusals_data()
    {
        QTest::addColumn<double>("jmenovity");
        QTest::addColumn<double>("smerodatny");
        QTest::addColumn<int>("stupen");
        QTest::addColumn<QString>("klic");
        QTest::newRow(".1 50 / 5") << 50.0 << 5.0 << 0 << "uch601";
        QTest::newRow(".1 100 / 8") << 100.0 << 8.0 << 0 << "uch602";
        QTest::newRow(".1 600") << 600.0 << 100.0 << 0 << "uch691";
        QTest::newRow(".2 governing 900") << 100.0 << 900.0 << 1 << "uch692";
        QTest::newRow(".5 12500.001") << 12500.001 << 12500.0 << 4 << "uch695";
        QTest::newRow(".6 2500 / 1500") << 2500.0 << 1500.0 << 5 << "uch690";
        QTest::newRow(".6 1500 / 2500") << 1500.0 << 2500.0 << 5 << "uch690";
        QTest::newRow("0") << 0.0 << 100.0 << 2 << "uch300";
    }
    // The previous deviation is emptied, and nothing can be added.
    void refusals()
    {
        QFETCH(double, jmenovity);
        QFETCH(double, smerodatny);
        QFETCH(int, stupen);
        QFETCH(QString, klic);
        Spocitat(6, 6, 0);
        testsupport::modals().expectBox();
        Spocitat(jmenovity, smerodatny, stupen);
        const QList<platform::MessageBoxRequest> boxy = testsupport::modals().takeBoxes();
        QCOMPARE(boxy.size(), 1);
        QCOMPARE(boxy[0].text, pripravek::Text(QStringLiteral("Uchylky"), klic));
        QVERIFY(boxy[0].style & platform::mb::IconInformation);
        QCOMPARE(FList->jvceUchylOdlUchylka->displayText(), QString());
        QVERIFY(!presnost::JeVypocteno(FList->jvceUchylOdlUchylka));
        FList->lvUchylkyOdlitku->Pridat()->trigger();
        QCOMPARE(Seznam()->itemCount(), 0);
    }

    // No report and no export: preview informs, export refuses, also after a result.
    void noOutputs()
    {
        Spocitat(6, 6, 0);
        testsupport::modals().expectBox();
        FOkno->aNahledExecute(FOkno.get());
        QList<platform::MessageBoxRequest> boxy = testsupport::modals().takeBoxes();
        QCOMPARE(boxy.value(0).text, pripravek::Text(QStringLiteral("Obecne"), QStringLiteral("rsNENITISK")));
        QVERIFY(boxy.value(0).style & platform::mb::IconInformation);
        testsupport::modals().expectBox();
        FOkno->aExportExecute(FOkno.get());
        boxy = testsupport::modals().takeBoxes();
        QCOMPARE(
            boxy.value(0).text, pripravek::Text(QStringLiteral("Obecne"), QStringLiteral("rsNENIEXPORT")));
    }

    // A size typed anew leaves the deviation without its computed look; another grade leaves none.
    void anInputChangeClearsTheComputedLook()
    {
        Spocitat(6, 6, 0);
        FList->jvceUchylOdlJmenovity->setValue(7);
        QCOMPARE(FList->jvceUchylOdlUchylka->displayText(), QStringLiteral("0,080"));
        QVERIFY(!presnost::JeVypocteno(FList->jvceUchylOdlUchylka));
        FList->cbxUchylOdlStupen->choose(1);
        QCOMPARE(FList->jvceUchylOdlUchylka->displayText(), QString());
        QCOMPARE(FList->cbxUchylOdlStupen->currentText(), QStringLiteral(".2"));
    }
};

PELVANT_TEST(tst_UchylkyOdlitkuL)
#include "tst_UchylkyOdlitkuL.moc"
