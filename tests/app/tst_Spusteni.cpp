#include "app/Spusteni.h"
#include "frame/DataModul.h"
#include "frame/MoznostiF.h"
#include "frame/ReportF.h"
#include "frame/VyberF.h"
#include "platform/Exception.h"
#include "shell/HlavniF.h"
#include "tests/support/TestSupport.h"

#include <QTest>

namespace {
std::function<void()> failing(const char *message)
{
    return [message] { throw platform::Exception(QString::fromUtf8(message)); };
}
} // namespace

class tst_Spusteni : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup()
    {
        Spusteni::ZrusitOkna();
        testsupport::modals().verifyAllUsed();
    }

    void creationCodesInOrder()
    {
        QStringList codes;
        for (const auto &step : Spusteni::KrokyVytvoreni())
            codes << step.Kod;
        QStringList expected;
        for (int i = 1; i <= 19; ++i)
            expected << QStringLiteral("08") + QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')) + QStringLiteral("000");
        expected << QStringLiteral("0821000");
        QCOMPARE(codes, expected);
        QCOMPARE(Spusteni::KrokyVytvoreni().first().Vytvor.size(), 2); // main window and report form
    }

    void allWindowsCreated()
    {
        Spusteni::VytvoritOkna(Spusteni::KrokyVytvoreni());
        QVERIFY(FormHlavni && ReportForm && dm && FormVyber);
        QCOMPARE(FormHlavni->windowTitle(), QStringLiteral("Pelvantor 8"));
        QCOMPARE(dm->objectName(), QStringLiteral("dm"));
    }

    void failingStepIsReportedAndStartGoesOn()
    {
        auto steps = Spusteni::KrokyVytvoreni();
        steps[2].Vytvor = {failing("Resource not found")};
        testsupport::modals().expectBox();
        Spusteni::VytvoritOkna(steps);
        const auto boxes = testsupport::modals().takeBoxes();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, QStringLiteral(" 0803000:\rResource not found"));
        QCOMPARE(boxes[0].title, QString());
        QCOMPARE(boxes[0].style, platform::mb::Ok);
        QVERIFY(!FormMoznosti);
        QVERIFY(FormVyber && dm); // later steps still ran
    }

    void failingMainWindowSkipsReportForm()
    {
        auto steps = Spusteni::KrokyVytvoreni();
        steps[0].Vytvor[0] = failing("Main window failed");
        testsupport::modals().expectBox();
        Spusteni::VytvoritOkna(steps);
        const auto boxes = testsupport::modals().takeBoxes();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, QStringLiteral(" 0801000:\rMain window failed"));
        QVERIFY(!FormHlavni);
        QVERIFY(!ReportForm);
        QVERIFY(FormMoznosti);
    }

    void otherExceptionsAreNotSwallowed()
    {
        auto steps = Spusteni::KrokyVytvoreni();
        steps[1].Vytvor = {[] { throw std::runtime_error("not a platform error"); }};
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, Spusteni::VytvoritOkna(steps));
    }
};

PELVANT_TEST(tst_Spusteni)
#include "tst_Spusteni.moc"
