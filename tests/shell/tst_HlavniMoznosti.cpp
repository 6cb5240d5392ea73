#include "frame/MoznostiF.h"
#include "frame/convar.h"
#include "platform/widgets/CheckBox.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/FieldPalette.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/SpinEdit.h"
#include "shell/HlavniF.h"
#include "tests/shell/OknoTestu.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QDialog>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

using oknotestu::TRegistrace;

namespace {

// Answers the options dialog: sets its controls, then presses OK or Storno.
void OdpovedetMoznostem(bool potvrdit, std::function<void(QDialog &)> nastavit)
{
    testsupport::modals().expectDialog([=](QDialog &d) {
        nastavit(d);
        d.findChild<QPushButton *>(potvrdit ? QStringLiteral("btnOK") : QStringLiteral("btnStorno"))->click();
        return d.result();
    });
}

template<typename T> T *Prvek(const QObject &okno, const char *jmeno)
{
    auto *prvek = okno.findChild<T *>(QLatin1String(jmeno));
    if (!prvek)
        qFatal("no control %s", jmeno);
    return prvek;
}

} // namespace

// The options command of the main window: the dialog applied to the window's fields, lists
// and menu settings.
class tst_HlavniMoznosti : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TRegistrace> m_cislice;
    std::unique_ptr<TRegistrace> m_zakladni;
    std::unique_ptr<TRegistrace> m_jednotky;

private Q_SLOTS:
    void init()
    {
        oknotestu::CistyStart();
        m_cislice = std::make_unique<TRegistrace>(
            TOblast::Prevody, 4, QStringLiteral("tsCislice"), QStringList { QStringLiteral("jvceCiPalce") });
        m_zakladni = std::make_unique<TRegistrace>(TOblast::Presnost, 0, QStringLiteral("tsZakladniUchylky"),
            QStringList { QStringLiteral("jvceZakUchylTolerance") });
        m_jednotky = std::make_unique<TRegistrace>(TOblast::Prevody, 2, QStringLiteral("tsJednotky"),
            QStringList { QStringLiteral("-3:jvceJeVystup"), QStringLiteral("!jvceJeVystupZaokr") });
        FormMoznosti = new TFormMoznosti;
    }

    void cleanup()
    {
        testsupport::modals().verifyAllUsed();
        testsupport::modals().reset();
        delete FormMoznosti;
        FormMoznosti = nullptr;
        m_cislice.reset();
        m_zakladni.reset();
        m_jednotky.reset();
    }

    // Decimal places 3 -> 6 reach every ordinary numeric field at once; the options marked "*"
    // wait for the next start.
    void decimalPlacesApplyAtOnce()
    {
        auto okno = oknotestu::NoveOkno();
        okno->show();
        okno->List(QStringLiteral("tsJednotky"));
        const auto pole = [&](const char *jmeno) { return Prvek<platform::NumericEdit>(*okno, jmeno); };
        QCOMPARE(pole("jvceCislicePrimo")->decimalPlaces(), 3);
        pole("jvceJeVystup")->setDecimalPlaces(7);

        OdpovedetMoznostem(true, [](QDialog &d) {
            Prvek<platform::SpinEdit>(d, "jvseDesetinnaMista")->setValue(6);
            Prvek<platform::CheckBox>(d, "chkKoncovenuly")->setChecked(true);
            Prvek<platform::CheckBox>(d, "chkVsechnaDesetinnaMista")->setChecked(true);
        });
        okno->Akce(QStringLiteral("aMoznosti"))->trigger();
        // A sheet built after the options were applied follows them too.
        okno->List(QStringLiteral("tsZakladniUchylky"));

        for (const char *jmeno : { "jvceCislicePrimo", "jvceCisliceSkupina", "jvceCislicePodlist0",
                 "jvceCislicePodlist1", "jvceZakladniUchylkyPrimo", "jvceJeVystupZaokr" }) {
            QCOMPARE(pole(jmeno)->decimalPlaces(), 6);
            QCOMPARE(pole(jmeno)->displayFormat(), QStringLiteral(",0.######"));
        }
        QCOMPARE(pole("jvceCiPalce")->decimalPlaces(), 5);
        QCOMPARE(pole("jvceZakUchylTolerance")->decimalPlaces(), 4);
        QCOMPARE(pole("jvceJeVystup")->decimalPlaces(), 7);
        QVERIFY(convar::KoncoveNuly);
        QVERIFY(convar::VsechnaDesetinnaMista);

        // the next rebuild of the formats, at the next start, follows them
        okno->NastavFormatyCisel();
        QCOMPARE(pole("jvceCislicePrimo")->decimalPlaces(), 15);
        QCOMPARE(pole("jvceCislicePrimo")->displayFormat(), QStringLiteral(",0.000000"));
    }

    void cancelLeavesTheWindowAlone()
    {
        auto okno = oknotestu::NoveOkno();
        okno->show();
        okno->List(QStringLiteral("tsJednotky"));
        auto *pole = Prvek<platform::NumericEdit>(*okno, "jvceJeVystupZaokr");
        const QColor sedy = platform::fieldBackground(pole);
        const convar::TNastaveniOkna pred = okno->NastaveniOkna();
        OdpovedetMoznostem(false, [](QDialog &d) {
            Prvek<platform::SpinEdit>(d, "jvseDesetinnaMista")->setValue(9);
            Prvek<platform::SpinEdit>(d, "jvseDobaZobrazeni")->setValue(8);
            Prvek<QPushButton>(d, "btnPuvodniBarvy")->click();
        });
        okno->Akce(QStringLiteral("aMoznosti"))->trigger();
        QCOMPARE(Prvek<platform::NumericEdit>(*okno, "jvceCislicePrimo")->decimalPlaces(), 3);
        QCOMPARE(platform::fieldBackground(pole), sedy);
        QCOMPARE(okno->NastaveniOkna().DobaSkryvaniPolozekMenu, pred.DobaSkryvaniPolozekMenu);
    }

    // The read-only colour and the menu settings go to the window, whose close writes them.
    void colourAndMenuReachTheWindow()
    {
        auto okno = oknotestu::NoveOkno();
        QVERIFY(oknotestu::ZobrazitAktivni(*okno));
        okno->List(QStringLiteral("tsJednotky"));
        OdpovedetMoznostem(true, [](QDialog &d) {
            Prvek<TBarevneTlacitko>(d, "jvcbJenProCteni")->setBarva(0x00C0DCC0);
            Prvek<platform::SpinEdit>(d, "jvseDobaZobrazeni")->setValue(8);
            Prvek<platform::CheckBox>(d, "chkSkryvani")->setChecked(true);
        });
        QTest::keyClick(okno.get(), Qt::Key_F12);
        QCOMPARE(platform::fieldBackground(Prvek<platform::NumericEdit>(*okno, "jvceJeVystupZaokr")),
            platform::toQColor(0x00C0DCC0));
        const convar::TNastaveniOkna menu = okno->NastaveniOkna();
        QCOMPARE(menu.DobaSkryvaniPolozekMenu, 8000);
        QCOMPARE(menu.SkryvatPolozkyMenu, true);
    }
};

PELVANT_TEST(tst_HlavniMoznosti)
#include "tst_HlavniMoznosti.moc"
