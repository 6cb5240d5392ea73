#include "frame/ChranenyVypocet.h"
#include "frame/JazykXML.h"
#include "frame/convar.h"
#include "tests/support/TestSupport.h"

#include <QTest>

#include <cmath>
#include <limits>

using testsupport::modals;

namespace {

const QByteArray jazyk = R"(<?xml version="1.0" encoding="UTF-8"?>
<Jazyk><Obecne><rsVYJIMKA>Výpočet selhal.</rsVYJIMKA></Obecne></Jazyk>)";

} // namespace

// The guard of the models' formulas and the box of a failed calculation.
class tst_ChranenyVypocet : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_jazyk.loadText(jazyk));
        m_puvodni = JazykXML.Dokument();
        JazykXML.setDokument(&m_jazyk);
    }

    void cleanupTestCase()
    {
        JazykXML.setDokument(m_puvodni);
        convar::rsCHYBA.clear();
    }

    void cleanup() { modals().verifyAllUsed(); }

    void successWritesTheFieldSilently()
    {
        double pole = 1.0;
        QVERIFY(modely::Vypocitat(pole, [] { return 6.0 / 4.0; }));
        QCOMPARE(pole, 1.5);
        QVERIFY(modals().takeBoxes().isEmpty());
    }

    void failureKeepsTheFieldAndShowsTheBox_data()
    {
        QTest::addColumn<QString>("titulek");
        QTest::addColumn<QString>("velkymi");
        QTest::newRow("ascii") << "Chyba"
                               << "CHYBA";
        // Only a to z change: accented letters and other characters stay.
        QTest::newRow("accented") << "Výjimka č. 1"
                                  << "VýJIMKA č. 1";
        QTest::newRow("empty") << ""
                               << "";
    }

    void failureKeepsTheFieldAndShowsTheBox()
    {
        QFETCH(QString, titulek);
        QFETCH(QString, velkymi);
        convar::rsCHYBA = titulek;
        double pole = 7.0;
        volatile double nula = 0.0;
        modals().expectBox();
        QVERIFY(!modely::Vypocitat(pole, [&] { return 1.0 / nula; }));
        QCOMPARE(pole, 7.0);
        const QList<platform::MessageBoxRequest> boxy = modals().takeBoxes();
        QCOMPARE(boxy.size(), 1);
        QVERIFY2(
            boxy[0].text.startsWith(QStringLiteral("Výpočet selhal.\r") + velkymi + QStringLiteral(": ")),
            qPrintable(boxy[0].text));
        QVERIFY(boxy[0].text.endsWith(QLatin1Char('.')));
        QCOMPARE(boxy[0].title, titulek);
    }

    // Plain IEEE doubles: a value that is no real number is written as it comes out, silently.
    void ieeeWritesWhatComesOut_data()
    {
        QTest::addColumn<double>("cislo");
        QTest::addColumn<double>("ocekavano");
        constexpr double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("root of a negative number") << -1.0 << std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("division by zero") << 0.0 << inf;
        QTest::newRow("overflow") << 1e-300 << inf;
    }
    void ieeeWritesWhatComesOut()
    {
        QFETCH(double, cislo);
        QFETCH(double, ocekavano);
        volatile double x = cislo;
        double pole = 7.0;
        QVERIFY(modely::VypocitatIEEE(pole, [&] { return x < 0 ? std::sqrt(x) : 1e300 / x; }));
        QVERIFY(std::isnan(ocekavano) ? std::isnan(pole) : pole == ocekavano);
        QVERIFY(modals().takeBoxes().isEmpty());
    }

    // An error the program raises while the formula runs: the box, the field as it was.
    void ieeeFailureKeepsTheFieldAndShowsTheBox()
    {
        convar::rsCHYBA = QStringLiteral("Chyba");
        double pole = 7.0;
        modals().expectBox();
        QVERIFY(!modely::VypocitatIEEE(
            pole, []() -> double { throw platform::ConversionError(QStringLiteral("x")); }));
        QCOMPARE(pole, 7.0);
        const QList<platform::MessageBoxRequest> boxy = modals().takeBoxes();
        QCOMPARE(boxy.size(), 1);
        QCOMPARE(boxy[0].text,
            QStringLiteral("Výpočet selhal.\rCHYBA: ")
                + platform::ConversionError(QStringLiteral("x")).message() + QLatin1Char('.'));
    }

private:
    platform::XmlDocument m_jazyk;
    platform::XmlDocument *m_puvodni = nullptr;
};

PELVANT_TEST(tst_ChranenyVypocet)
#include "tst_ChranenyVypocet.moc"
