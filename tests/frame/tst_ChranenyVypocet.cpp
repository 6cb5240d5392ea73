#include "frame/ChranenyVypocet.h"
#include "frame/JazykXML.h"
#include "frame/convar.h"
#include "tests/support/TestSupport.h"

#include <QTest>

#include <cmath>
#include <functional>
#include <limits>

using testsupport::modals;

namespace {

const QByteArray jazyk = R"(<?xml version="1.0" encoding="UTF-8"?>
<Jazyk><Obecne><rsVYJIMKA>Výpočet selhal.</rsVYJIMKA><rsDELENINULOU>Dělení nulou</rsDELENINULOU>
<rsPRETECENI>Přetečení</rsPRETECENI></Obecne></Jazyk>)";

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

    // The box speaks the language file's words for the platform's floating-point errors, and the
    // platform's own where the file has none.
    void floatingPointErrorsInTheFilesWords_data()
    {
        QTest::addColumn<int>("chyba");
        QTest::addColumn<QString>("text");
        QTest::newRow("division by zero") << 0 << "Výpočet selhal.\rCHYBA: Dělení nulou.";
        QTest::newRow("overflow") << 1 << "Výpočet selhal.\rCHYBA: Přetečení.";
        QTest::newRow("invalid operation, no text in the file")
            << 2 << "Výpočet selhal.\rCHYBA: Invalid floating point operation.";
    }

    void floatingPointErrorsInTheFilesWords()
    {
        QFETCH(int, chyba);
        convar::rsCHYBA = QStringLiteral("Chyba");
        volatile double nula = 0.0, velke = 1e300;
        const std::function<double()> vzorce[]
            = { [&] { return 1.0 / nula; }, [&] { return velke * velke; }, [&] { return nula / nula; } };
        double pole = 3.0;
        modals().expectBox();
        QVERIFY(!modely::Vypocitat(pole, vzorce[chyba]));
        QCOMPARE(pole, 3.0);
        QTEST(modals().takeBoxes().value(0).text, "text");
    }

    void otherMessagesStandAsTheyAre()
    {
        QCOMPARE(modely::TextChyby(QStringLiteral("'x' is not a valid integer value")),
            QStringLiteral("'x' is not a valid integer value"));
        // A text that is no number, where the file has no words for it.
        QCOMPARE(modely::TextChyby(platform::notAFloatMessage(QStringLiteral("x"))),
            QStringLiteral("'x' is not a valid floating point value"));
    }

    // The program's language file has the texts, the one of a text that is no number with the
    // text in it (also an empty one, or one with quotes of its own).
    void theLanguageFileHasTheTexts()
    {
        platform::XmlDocument soubor;
        QVERIFY(soubor.load(testsupport::sourceDataDir() + QStringLiteral("/lng/pelvant.xml")));
        JazykXML.setDokument(&soubor);
        const QStringList texty = { modely::TextChyby(platform::DivisionByZeroMessage.toString()),
            modely::TextChyby(platform::OverflowMessage.toString()),
            modely::TextChyby(platform::InvalidOperationMessage.toString()),
            modely::TextChyby(platform::notAFloatMessage(QStringLiteral("abc"))),
            modely::TextChyby(platform::notAFloatMessage(QString())),
            modely::TextChyby(platform::notAFloatMessage(QStringLiteral("1'5"))) };
        JazykXML.setDokument(&m_jazyk);
        QCOMPARE(texty,
            QStringList({ "Dělení nulou", "Přetečení čísla s plovoucí čárkou",
                "Neplatná operace s čísly s plovoucí čárkou", "„abc“ není platné číslo",
                "„“ není platné číslo", "„1'5“ není platné číslo" }));
    }

    // A page that writes only finite numbers: what is none raises the error its box reports.
    void finiteResultsOnly()
    {
        QCOMPARE(modely::Konecne(-2.5), -2.5);
        QCOMPARE(modely::Konecne(0.0), 0.0);
        QVERIFY_THROWS_EXCEPTION(
            platform::OverflowError, modely::Konecne(std::numeric_limits<double>::infinity()));
        QVERIFY_THROWS_EXCEPTION(
            platform::OverflowError, modely::Konecne(-std::numeric_limits<double>::infinity()));
        QVERIFY_THROWS_EXCEPTION(
            platform::InvalidOperationError, modely::Konecne(std::numeric_limits<double>::quiet_NaN()));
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
