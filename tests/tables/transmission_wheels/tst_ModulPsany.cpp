#include "frame/DataModul.h"
#include "frame/convar.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/ImageList.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SpinEdit.h"
#include "shell/HlavniF.h"
#include "tables/transmission_wheels/PrevodovaKolaL.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>

using L = TListPrevodovaKola;

// The module box of the gear wheels as a person types into it: a module typed or pasted as a
// number field takes it, and a module the list does not hold.
class tst_ModulPsany : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TFormHlavni> FOkno;
    L *FList = nullptr;

    void Jazyk(const QLocale &Jazyk)
    {
        testsupport::setLocale(Jazyk);
        convar::FormatCisel = Jazyk;
        FOkno->SpustitAkci(QStringLiteral("aPrevodovaKola"), nullptr);
    }
    void Ozubena(int Podlist)
    {
        FList->Stranky()->setActivePage(FList->tsPkOzubena);
        FList->pcPkOzubenaKola->setActivePageIndex(Podlist);
    }

private Q_SLOTS:
    void init()
    {
        testsupport::setLocale(QLocale(QLocale::Czech, QLocale::CzechRepublic));
        FOkno = pripravek::Okno();
        QVERIFY(FOkno);
        FList = pripravek::Otevrit<L>(*FOkno, "aPrevodovaKola", "tsPrevodovaKola");
        QVERIFY(FList);
    }
    void cleanup()
    {
        pripravek::Zavrit(FOkno);
        testsupport::setLocale(QLocale(QLocale::Czech, QLocale::CzechRepublic));
        convar::FormatCisel = QLocale();
        QApplication::clipboard()->clear();
    }

    // The module box takes a module as a number field takes it, typed or pasted, with either
    // separator and without the leading 0: the pitch p = π·m of the module meant, no box.
    void modulJakoCislo_data()
    {
        QTest::addColumn<QLocale>("jazyk");
        QTest::addColumn<bool>("vlozit");
        QTest::addColumn<QString>("vstup");
        QTest::addColumn<QString>("roztec"); // π·m, in Czech
        const QLocale cs(QLocale::Czech, QLocale::CzechRepublic);
        const QLocale en(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("cs: .5 typed") << cs << false << ".5"
                                      << "1,571";
        QTest::newRow("cs: 1.25 pasted") << cs << true << "1.25"
                                         << "3,927";
        QTest::newRow("en: ,5 typed") << en << false << ",5"
                                      << "1,571";
        QTest::newRow("en: 1,25 pasted") << en << true << "1,25"
                                         << "3,927";
        QTest::newRow("cs: 2.6 typed, no listed module") << cs << false << "2.6"
                                                         << "8,168";
    }
    void modulJakoCislo()
    {
        QFETCH(QLocale, jazyk);
        QFETCH(bool, vlozit);
        QFETCH(QString, vstup);
        QFETCH(QString, roztec);
        Jazyk(jazyk);
        Ozubena(0);
        FList->Prime.cbeModul->setText(QStringLiteral("2"));
        FList->Prime.jvseZubuC->setValue(20);
        FList->Prime.jvseZubuN->setValue(40);
        platform::ComboBox *modul = FList->Prime.cbeModul;
        QVERIFY(testsupport::showFocused(*FOkno, modul));
        QTest::keyClick(modul, Qt::Key_A, Qt::ControlModifier);
        if (vlozit) {
            QApplication::clipboard()->setText(vstup);
            QTest::keyClick(modul, Qt::Key_V, Qt::ControlModifier);
        } else {
            testsupport::typeKeys(modul, vstup);
        }
        QTest::mouseClick(FList->Prime.btnVypocet, Qt::LeftButton);
        QCOMPARE(testsupport::modals().takeBoxes().size(), 0);
        QCOMPARE(
            FList->lvPkOzubena->item(2)->subItem(1), QString(roztec).replace(u',', QLocale().decimalPoint()));
    }

    // A module typed that the list does not hold shows the mark of no series, and one notch of
    // the wheel steps from it to the listed module next to it, with that module's mark: 2,6 down
    // to 2,75 (series 2), up to 2,5 (series 1), not from the module chosen before.
    void modulMimoSeznam_data()
    {
        QTest::addColumn<bool>("dolu");
        QTest::addColumn<QString>("soused");
        QTest::addColumn<int>("rada");
        QTest::newRow("down") << true << "2,75" << 2;
        QTest::newRow("up") << false << "2,5" << 1;
    }
    void modulMimoSeznam()
    {
        QFETCH(bool, dolu);
        QFETCH(QString, soused);
        QFETCH(int, rada);
        Ozubena(0);
        platform::ComboBox *modul = FList->Prime.cbeModul;
        modul->setText(QStringLiteral("8"));
        QVERIFY(testsupport::showFocused(*FOkno, modul));
        QTest::keyClick(modul, Qt::Key_A, Qt::ControlModifier);
        testsupport::typeKeys(modul, QStringLiteral("2,6"));
        QTest::keyClick(modul, Qt::Key_Tab);
        QCOMPARE(modul->text(), QStringLiteral("2,6"));
        QCOMPARE(modul->itemIndex(), -1);

        const QPointF stred = QRectF(modul->rect()).center();
        QWheelEvent otoceni(stred, modul->mapToGlobal(stred), QPoint(), QPoint(0, dolu ? -120 : 120),
            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(modul, &otoceni);
        QCOMPARE(modul->text(), soused);
        QVERIFY(modul->itemIndex() >= 0);
        QCOMPARE(modul->itemIcon(modul->itemIndex()).cacheKey(), dm->ilModuly->icon(rada).cacheKey());
    }
};

PELVANT_TEST(tst_ModulPsany)
#include "tst_ModulPsany.moc"
