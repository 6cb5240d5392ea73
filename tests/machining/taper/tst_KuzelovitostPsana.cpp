#include "machining/taper/KuzelovitostL.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/NumberLabel.h"
#include "platform/widgets/PageControl.h"
#include "shell/HlavniF.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWheelEvent>

using L = TListKuzelovitost;

// The taper's list as a person types into it: a taper the list does not hold.
class tst_KuzelovitostPsana : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TFormHlavni> FOkno;
    L *FList = nullptr;

    platform::ComboBox *Seznam() const { return FList->cbxKuzelKuzelovitost; }

private Q_SLOTS:
    void init()
    {
        FOkno = pripravek::Okno();
        QVERIFY(FOkno);
        FList = pripravek::Otevrit<L>(*FOkno, "aKuzelovitost", "tsKuzelovitost");
        QVERIFY(FList);
    }
    void cleanup() { pripravek::Zavrit(FOkno); }

    // A taper typed that the list does not hold steps with one notch of the wheel or an arrow key
    // to the taper next to it in the list's order, the steepest first: 1:11 down to 1:12, up to
    // 1:10, not from the taper chosen before (120° is the first); the ratio beside it is the one
    // the same taper chosen shows.
    void kuzelovitostMimoSeznam_data()
    {
        QTest::addColumn<bool>("kolecko");
        QTest::addColumn<bool>("dolu");
        QTest::addColumn<QString>("soused");
        QTest::newRow("wheel down") << true << true << "1:12";
        QTest::newRow("wheel up") << true << false << "1:10";
        QTest::newRow("Down") << false << true << "1:12";
        QTest::newRow("Up") << false << false << "1:10";
    }
    void kuzelovitostMimoSeznam()
    {
        QFETCH(bool, kolecko);
        QFETCH(bool, dolu);
        QFETCH(QString, soused);
        FList->pcKuzelovitost->setActivePageIndex(L::Soustruzeni);
        Seznam()->setItemIndex(0);
        QVERIFY(testsupport::showFocused(*FOkno, Seznam()));
        Seznam()->lineEdit()->selectAll();
        testsupport::typeKeys(Seznam(), QStringLiteral("1:11"));
        if (kolecko) {
            const QPointF stred = QRectF(Seznam()->rect()).center();
            QWheelEvent otoceni(stred, Seznam()->mapToGlobal(stred), QPoint(), QPoint(0, dolu ? -120 : 120),
                Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(Seznam(), &otoceni);
        } else {
            QTest::keyClick(Seznam(), dolu ? Qt::Key_Down : Qt::Key_Up);
        }
        QCOMPARE(Seznam()->text(), soused);
        QCOMPARE(Seznam()->itemIndex(), Seznam()->findText(soused));
        const QString pomer = FList->lblKuzelKuzelovitost->text();
        Seznam()->setText(QString());
        Seznam()->setText(soused);
        QCOMPARE(pomer, FList->lblKuzelKuzelovitost->text());
    }
};

PELVANT_TEST(tst_KuzelovitostPsana)
#include "tst_KuzelovitostPsana.moc"
