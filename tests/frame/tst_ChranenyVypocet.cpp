#include "frame/ChranenyVypocet.h"
#include "frame/JazykXML.h"
#include "frame/convar.h"
#include "tests/support/TestSupport.h"

#include <QTest>

#include <limits>
#include <stdexcept>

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

    // The guard of the models that compute with the traps masked: NaN and infinities are
    // results; nothing (a pair not served) writes nothing; only a raised exception shows the box.
    void maskovaneUkladaVysledky_data()
    {
        QTest::addColumn<double>("vysledek");
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity();
        QTest::newRow("negative") << -5.0;
    }
    void maskovaneUkladaVysledky()
    {
        QFETCH(double, vysledek);
        double pole = 7.0;
        QVERIFY(modely::VypocitatMaskovane(pole, [&] { return vysledek; }));
        QCOMPARE(QString::number(pole), QString::number(vysledek));
        QVERIFY(!modely::VypocitatMaskovane(pole, []() -> std::optional<double> { return std::nullopt; }));
        QCOMPARE(QString::number(pole), QString::number(vysledek));
        QVERIFY(modals().takeBoxes().isEmpty());
    }

    void maskovaneHlasiVyjimku_data()
    {
        QTest::addColumn<bool>("platformy");
        QTest::newRow("the platform's error") << true;
        QTest::newRow("any other exception") << false;
    }
    void maskovaneHlasiVyjimku()
    {
        QFETCH(bool, platformy);
        convar::rsCHYBA = QStringLiteral("Chyba");
        double pole = 7.0;
        modals().expectBox();
        QVERIFY(!modely::VypocitatMaskovane(pole, [&]() -> double {
            if (platformy)
                throw platform::Exception(QStringLiteral("Vadný vzorec"));
            throw std::runtime_error("Vadný vzorec");
        }));
        QCOMPARE(pole, 7.0);
        const QList<platform::MessageBoxRequest> boxy = modals().takeBoxes();
        QCOMPARE(boxy.size(), 1);
        QCOMPARE(boxy[0].text, QStringLiteral("Výpočet selhal.\rCHYBA: Vadný vzorec."));
        QCOMPARE(boxy[0].title, QStringLiteral("Chyba"));
    }

private:
    platform::XmlDocument m_jazyk;
    platform::XmlDocument *m_puvodni = nullptr;
};

PELVANT_TEST(tst_ChranenyVypocet)
#include "tst_ChranenyVypocet.moc"
