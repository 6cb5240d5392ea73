/*
 * Drives the main window from the options dialog to a saved workbook, once for each figure in
 * Czech and in English. The data rows name the page, inputs, button and result field as strings,
 * and one test slot finds the widgets by those names. Inputs and results are kept with a decimal
 * point and turned into the row's locale only where they are typed or compared as text. Each row
 * gets its own options form and window: the form is made before the window opens and deleted after
 * it is closed.
 */
#include "frame/MoznostiF.h"
#include "frame/Nastaveni.h"
#include "frame/ReportF.h"
#include "frame/convar.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/ResultButton.h"
#include "platform/widgets/SpinEdit.h"
#include "platform/widgets/TabSheet.h"
#include "shell/HlavniF.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/SpreadsheetReader.h"
#include "tests/support/TestSupport.h"
#include "tests/support/UserLocale.h"

#include <QAction>
#include <QDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <utility>

namespace {

using TVstupy = QList<std::pair<QString, QString>>;

// Any code other than "cs" gives US English.
QLocale Locale(const QString &Jazyk)
{
    return Jazyk == QLatin1String("cs") ? QLocale(QLocale::Czech, QLocale::Czechia)
                                        : QLocale(QLocale::English, QLocale::UnitedStates);
}

// Text written with a decimal point, as the locale writes it.
QString VLocale(QString Text, const QLocale &Locale)
{
    // Replaces every point, so the text must have no other use for one: "2.5" becomes "2,5" in
    // Czech and stays as it is in English.
    return Text.replace(QLatin1Char('.'), Locale.decimalPoint());
}

} // namespace

// The figure pages as a user meets them after the options dialog: six decimal places confirmed
// there first, then the page opened through its action, its inputs typed key by key as the
// locale writes numbers, and the result pressed. The result shows with six places in the
// locale's format, and the report saved as xlsx in that locale opens in a real reader with the
// result as a number of six places beside its caption and unit.
class tst_ObrazcePoMoznostech : public QObject
{
    Q_OBJECT

private:
    // Kept as a member because a failed check returns from vysledek at once, and cleanup must
    // still reach the window.
    std::unique_ptr<TFormHlavni> FOkno;

private Q_SLOTS:
    // Runs before every data row, so the number of places set in one row's form is not carried
    // over in that form to the next.
    void init() { FormMoznosti = new TFormMoznosti; }

    void cleanup()
    {
        // The window goes first, while the options form its action uses still exists; the global
        // pointer is then cleared so that it doesn't dangle between rows.
        pripravek::Zavrit(FOkno);
        testsupport::modals().reset();
        delete FormMoznosti;
        FormMoznosti = nullptr;
        pripravek::ZpetDoCestiny();
    }

    void vysledek_data()
    {
        QTest::addColumn<QString>("jazyk");
        QTest::addColumn<QString>("akce");
        QTest::addColumn<QString>("list");
        QTest::addColumn<TVstupy>("vstupy");
        QTest::addColumn<QString>("tlacitko");
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QString>("vysledek");
        for (const char *jazyk : { "cs", "en" }) {
            QTest::addRow("%s: circle R 2.5, perimeter", jazyk)
                << jazyk << "aKruh"
                << "tsKruh" << TVstupy { { "jvceKruhPolomer", "2.5" } } << "bbKruhObvod"
                << "jvceKruhObvod"
                << "15.707963";
            // 48.442105 is Ramanujan's approximation pi * (3(a + b) - sqrt((3a + b)(a + 3b))) = pi
            // * (45 - sqrt(875)). The true perimeter is about 48.442241, so a more exact formula
            // would fail this row.
            QTest::addRow("%s: ellipse a 10, b 5, perimeter", jazyk)
                << jazyk << "aElipsa"
                << "tsElipsa"
                << TVstupy { { "jvceElipsaPoloosaHlavni", "10" }, { "jvceElipsaPoloosaVedlejsi", "5" } }
                << "bbElipsaObvod"
                << "jvceElipsaObvod"
                << "48.442105";
            // The edge a is the only input: 2 * sqrt(3) = 3.464102.
            QTest::addRow("%s: cube a 2, diagonal", jazyk)
                << jazyk << "aHranol"
                << "tsHranol" << TVstupy { { "jvceHranolStrA", "2" } } << "bbHranolUhlopricka"
                << "jvceHranolUhlopricka"
                << "3.464102";
            QTest::addRow("%s: cylinder R 1.5, h 2, volume", jazyk)
                << jazyk << "aValec"
                << "tsValec" << TVstupy { { "jvceValecPolomer", "1.5" }, { "jvceValecVyska", "2" } }
                << "bbValecObjem"
                << "jvceValecObjem"
                << "14.137167";
            QTest::addRow("%s: sphere R 0.5, surface", jazyk)
                << jazyk << "aKoule"
                << "tsKoule" << TVstupy { { "jvceKoulePolomer", "0.5" } } << "bbKouleObsahPovrchu"
                << "jvceKouleObsahPovrchu"
                << "3.141593";
        }
    }

    void vysledek()
    {
        QFETCH(QString, jazyk);
        QFETCH(QString, akce);
        QFETCH(QString, list);
        QFETCH(TVstupy, vstupy);
        QFETCH(QString, tlacitko);
        QFETCH(QString, pole);
        QFETCH(QString, vysledek);
        const QLocale locale = Locale(jazyk);
        FOkno = pripravek::OknoVJazyce(locale);
        QVERIFY(FOkno);

        // The handler has to be registered before the action is triggered, as verifyAllUsed right
        // after it expects the dialog to have been answered.
        testsupport::modals().expectDialog([](QDialog &d) {
            d.findChild<platform::SpinEdit *>(QStringLiteral("jvseDesetinnaMista"))->setValue(6);
            d.findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
            return d.result();
        });
        FOkno->Akce(QStringLiteral("aMoznosti"))->trigger();
        testsupport::modals().verifyAllUsed();

        platform::TabSheet *stranka
            = pripravek::Otevrit(*FOkno, akce.toLatin1().constData(), list.toLatin1().constData());
        QVERIFY(stranka && stranka->isVisible());
        for (const auto &[nazev, text] : vstupy) {
            auto *vstup = stranka->findChild<platform::NumericEdit *>(nazev);
            QVERIFY2(vstup, qPrintable(nazev));
            QVERIFY(testsupport::showFocused(*FOkno, vstup));
            QTest::keyClicks(vstup, VLocale(text, locale));
        }
        auto *stisk = stranka->findChild<platform::ResultButton *>(tlacitko);
        QVERIFY(stisk);
        QTest::mouseClick(stisk, Qt::LeftButton);
        auto *vystup = stranka->findChild<platform::NumericEdit *>(pole);
        QVERIFY(vystup);
        QCOMPARE(vystup->decimalPlaces(), 6);
        QCOMPARE(vystup->displayText(), VLocale(vysledek, locale));

        const TReportForm &sestava
            = pripravek::Sestava([this] { FOkno->Akce(QStringLiteral("aNahled"))->trigger(); });
        QTemporaryDir slozka;
        const QString xlsx = slozka.filePath(QStringLiteral("obrazec.xlsx"));
        {
            // The user locale object lives only for this block, so the save runs under it and the
            // reading below does not.
            testsupport::UserLocale uzivatel(jazyk == QLatin1String("cs") ? "cs_CZ.UTF-8" : "en_US.UTF-8");
            QString chyba;
            QVERIFY2(sestava.rlrptStandard->save(report::Format::Xlsx, xlsx, &chyba), qPrintable(chyba));
        }
        const testsupport::ReadWorkbook kniha = testsupport::readWorkbook(xlsx);
        QVERIFY2(kniha.error.isEmpty(), qPrintable(kniha.error));
        // The caption of the pressed button finds the row; the value is then read from column B
        // and the unit from column C.
        const int radek = testsupport::rowOf(kniha.find(stisk->text()));
        QVERIFY(radek > 0);
        const QString hodnota = QStringLiteral("B%1").arg(radek);
        QVERIFY(kniha.isNumber(hodnota));
        // Half of the sixth place, so the cell may hold the rounded or the full result:
        // 15.70796327 is within 2.7E-7 of 15.707963.
        QVERIFY(qAbs(kniha.number(hodnota) - vysledek.toDouble()) < 5e-7);
        // Format codes in a workbook are written with a point whatever the locale, so both
        // languages expect the same one.
        QCOMPARE(kniha.cells.value(hodnota).numberFormat, QStringLiteral("0.000000"));
        QVERIFY(!kniha.text(QStringLiteral("C%1").arg(radek)).isEmpty());
    }
};

PELVANT_TEST(tst_ObrazcePoMoznostech)
#include "tst_ObrazcePoMoznostech.moc"
