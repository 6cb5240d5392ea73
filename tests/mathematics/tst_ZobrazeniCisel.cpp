#include "platform/NumberText.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/ResultButton.h"
#include "platform/widgets/TabSheet.h"
#include "shell/HlavniF.h"
#include "tests/mathematics/PripravekObrazce.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QTest>
#include <QToolTip>

#include <cmath>
#include <memory>

namespace {

const QLocale cs(QLocale::Czech, QLocale::Czechia);
const QLocale en(QLocale::English, QLocale::UnitedStates);

// Types Text over the whole of the field, as a person does with Ctrl+A and the keys.
void Napsat(QWidget &Okno, QWidget *Pole, const QString &Text)
{
    QVERIFY(testsupport::showFocused(Okno, Pole));
    QTest::keySequence(Pole, QKeySequence::SelectAll);
    QTest::keyClicks(Pole, Text);
}

} // namespace

// How a figure's result reads on screen: a tiny result is not lost to the field's decimal places,
// and a long one shows its first digits, and whole in the tool tip.
class tst_ZobrazeniCisel : public QObject
{
    Q_OBJECT

    std::unique_ptr<TFormHlavni> FOkno;

    template<typename T> T *Prvek(const char *Nazev) const
    {
        return FOkno->findChild<T *>(QLatin1String(Nazev));
    }
    // Opens the sheet Nazev by its action Akce.
    bool Otevrit(const QString &Akce, const QString &Nazev)
    {
        FOkno->SpustitAkci(Akce, FOkno.get());
        return FOkno->List(Nazev) && FOkno->List(Nazev)->isVisible();
    }

private Q_SLOTS:
    void initTestCase()
    {
        FOkno = obrazec_test::OtevritOkno("aPravidelnyMnohouhelnik", "tsPravidelnyMnohouhelnik");
        QVERIFY(FOkno);
    }
    void init() { obrazec_test::ObnovitNastaveni(); }
    void cleanupTestCase() { obrazec_test::ZavritOkno(FOkno); }

    // A result below the shell's three decimal places shows with three significant digits, and
    // reads as shown: the side of a polygon of a million sides in a circle of radius 10
    // (0.0000628 mm), the volume of a ball of diameter 0.001 mm (5.24E-10 mm³).
    void malyVysledek_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("akce");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QStringList>("pole");
        QTest::addColumn<QStringList>("hodnoty");
        QTest::addColumn<QString>("tlacitko");
        QTest::addColumn<QString>("vysledek");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("hodnota");
        const QStringList mnohouhelnik { "jvsePravmnPocetStran", "jvcePravmnPolomRv" };
        QTest::newRow("polygon, comma locale")
            << cs << "aPravidelnyMnohouhelnik"
            << "tsPravidelnyMnohouhelnik" << mnohouhelnik << QStringList { "1000000", "10" } << "bbPravmnStrA"
            << "jvcePravmnStrA"
            << "6,28E-05" << 6.28e-5;
        QTest::newRow("polygon, point locale")
            << en << "aPravidelnyMnohouhelnik"
            << "tsPravidelnyMnohouhelnik" << mnohouhelnik << QStringList { "1000000", "10" } << "bbPravmnStrA"
            << "jvcePravmnStrA"
            << "6.28E-05" << 6.28e-5;
        QTest::newRow("ball, comma locale")
            << cs << "aKoule"
            << "tsKoule" << QStringList { "jvceKoulePrumer" } << QStringList { "0,001" } << "bbKouleObjem"
            << "jvceKouleObjem"
            << "5,24E-10" << 5.24e-10;
    }
    void malyVysledek()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, akce);
        QFETCH(QString, list);
        QFETCH(QStringList, pole);
        QFETCH(QStringList, hodnoty);
        QFETCH(QString, tlacitko);
        QFETCH(QString, vysledek);
        testsupport::setLocale(locale);
        QVERIFY(Otevrit(akce, list));
        for (platform::NumericEdit *p : FOkno->List(list)->findChildren<platform::NumericEdit *>())
            p->clear();
        for (qsizetype i = 0; i < pole.size(); ++i)
            Napsat(*FOkno, Prvek<QWidget>(qPrintable(pole[i])), hodnoty[i]);
        Prvek<platform::ResultButton>(qPrintable(tlacitko))->click();
        const auto *vysledne = Prvek<platform::NumericEdit>(qPrintable(vysledek));
        QTEST(vysledne->text(), "text");
        QTEST(vysledne->value(), "hodnota");
    }

    // A square of side 123 456 789 mm: its area has 17 digits, wider than the field. Without the
    // focus the field shows it shorter, in scientific notation; the tool tip and the report show
    // all digits.
    void dlouhyVysledek()
    {
        QVERIFY(Otevrit(QStringLiteral("aPravouhelnik"), QStringLiteral("tsPravouhelnik")));
        for (const char *nazev : { "jvcePravouhStrB", "jvcePravouhUhlopricka", "jvcePravouhPolomRv",
                 "jvcePravouhPolomRm", "jvcePravouhObvod", "jvcePravouhObsah" })
            Prvek<platform::NumericEdit>(nazev)->clear();
        Napsat(*FOkno, Prvek<QWidget>("jvcePravouhStrA"), QStringLiteral("123456789"));
        auto *obsah = Prvek<platform::NumericEdit>("jvcePravouhObsah");
        Prvek<platform::ResultButton>("bbPravouhObsah")->click();
        Prvek<QWidget>("jvcePravouhStrA")->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(!obsah->hasFocus());
        const QString nbsp(QChar(0x00A0));
        QCOMPARE(obsah->displayText(),
            "15" + nbsp + "241" + nbsp + "578" + nbsp + "750" + nbsp + "190" + nbsp
                + "520"); // the nearest double
        const QString text = obsah->text();
        const std::optional<platform::DisplayedNumber> cislo = platform::readDisplayedNumber(text);
        QVERIFY2(cislo && cislo->scientific && text.endsWith(QLatin1String("E+16")), qPrintable(text));
        QVERIFY(std::fabs(cislo->value - 15241578750190521.0) <= std::pow(10.0, 16 - cislo->decimals) / 2);
        QVERIFY(obsah->fontMetrics().horizontalAdvance(text) < obsah->contentsRect().width());
        PRESNE(obsah->value(), 15241578750190521.0);

        const QPoint misto(obsah->width() / 2, obsah->height() / 2);
        QHelpEvent napoveda(QEvent::ToolTip, misto, obsah->mapToGlobal(misto));
        QApplication::sendEvent(obsah, &napoveda);
        QVERIFY(QToolTip::isVisible());
        QVERIFY(QToolTip::text().startsWith(obsah->displayText()));
        QToolTip::hideText();
    }
};

PELVANT_TEST(tst_ZobrazeniCisel)
#include "tst_ZobrazeniCisel.moc"
