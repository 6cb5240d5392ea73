/*
 * Checks the limits-and-fits sheet in a real main window, from the inputs (a size with a field and
 * grade, or with typed deviations) to the seven result fields, the chart, the list, the report and
 * the export. A second stage measures a size against the limits found, so those distances depend
 * on the first result and have to go when it goes. Spocitat sets inputs from code, while Napsat
 * and Zvolit send real keys where typing itself matters. Options, saved selections, the result
 * flag and FormPolovina are global, so init and cleanup tie them to one window per test, and
 * Restartovat swaps that window in the middle of a test.
 */
#include "frame/ReportF.h"
#include "frame/Vlastnosti.h"
#include "frame/convar.h"
#include "platform/export/TextEncoding.h"
#include "platform/export/Writer.h"
#include "platform/report/ReportItems.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/FontStyle.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/NumericEdit.h"
#include "precision/ExportSeznamu.h"
#include "precision/PolovinaF.h"
#include "precision/Presnost.h"
#include "precision/SeznamVysledku.h"
#include "precision/limits_fits/GrafUchylek.h"
#include "precision/limits_fits/SignalniPruh.h"
#include "precision/limits_fits/ZakladniUchylkyL.h"
#include "shell/HlavniF.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/TestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <utility>

using L = TListZakladniUchylky;
using platform::colors::clBtnHighlight;
using platform::colors::clRed;

// The limits-and-fits sheet in the real main window, with the decimal comma.
class tst_ZakladniUchylkyL : public QObject
{
    Q_OBJECT

private:
    // Owns the window. Both FList and the dialog in FormPolovina depend on it, so whoever replaces
    // the window has to renew them too.
    std::unique_ptr<TFormHlavni> FOkno;
    L *FList = nullptr;

    // Expected messages are read by key from the same language data the sheet uses, so rewording a
    // message does not break the tests that use this.
    static QString Uch(const char *Klic)
    {
        return pripravek::Text(QStringLiteral("Uchylky"), QLatin1String(Klic));
    }

    // Size Rozmer with field and grade by their texts; then "Střed".
    void Spocitat(double Rozmer, const QString &Pole, const QString &Stupen)
    {
        // Sets the values without focus or keys and calls the handler directly. Tests about
        // typing, focus or the locale's decimal sign use Napsat, Zvolit and mouse clicks instead.
        FList->jvceZakUchylJmenovity->setValue(Rozmer);
        FList->cbxZakUchylPole->setCurrentText(Pole);
        FList->cbxZakUchylStupen->setCurrentText(Stupen);
        FList->bbZakUchylStredClick();
    }

    // The order is fixed, since tests compare by position: tolerance in mm and in µm, upper and
    // lower deviation, upper and lower size, mean size. QStringList(7), seven empty texts, stands
    // for no result.
    QStringList Vysledky() const
    {
        QStringList texty;
        for (const platform::NumericEdit *p : { FList->jvceZakUchylTolerance, FList->jvceZakUchylToleranceM,
                 FList->jvceZakUchylUchylkaHorni, FList->jvceZakUchylUchylkaDolni,
                 FList->jvceZakUchylRozmerHorni, FList->jvceZakUchylRozmerDolni, FList->jvceZakUchylStred })
            texty << p->displayText();
        return texty;
    }

    // One count for each series in the order nominal, upper, lower, mean, measured. After a result
    // without a measured size it is 1, 1, 1, 1, 0.
    QList<int> PoctyBodu() const
    {
        QList<int> pocty;
        for (int r = 0; r < IGrafUchylek::PocetRad; ++r)
            pocty << FList->chZakladniUchylky->Body(r).size();
        return pocty;
    }

    platform::ListView *Seznam() const { return FList->lvZakladniUchylky->Seznam(); }

    // Types Text into a numeric field as a user does: focus, select all, delete, the keys.
    void Napsat(platform::NumericEdit *Pole, const QString &Text)
    {
        QVERIFY(testsupport::showFocused(*FOkno, Pole));
        Pole->selectAll();
        // Deletes the old text by a key of its own, so that an empty Text also works and leaves
        // the field empty. Typing over a selection would then change nothing.
        QTest::keyClick(Pole, Qt::Key_Delete);
        QTest::keyClicks(Pole, Text);
    }

    // Chooses the item Text of a selector by typing it, as a user picks a field or a grade: the
    // keys, then the pause that ends the typing.
    void Zvolit(platform::ComboBox *Vyber, const QString &Text)
    {
        QVERIFY(testsupport::showFocused(*FOkno, Vyber));
        QTest::keyClicks(Vyber, Text);
        // Keys typed quickly one after another count as one search, which "js" needs. Ending it
        // here keeps the next choice from being taken as its continuation.
        Vyber->endTyping();
        // Upper and lower case are different fields, such as "h" and "H", so the exact text is
        // compared after the search.
        QCOMPARE(Vyber->currentText(), Text);
    }

    // Closes the window, which saves the settings, and starts again as a new process does: the
    // settings at their defaults, a new window that reads them and opens the last calculation.
    void Restartovat()
    {
        // Closing saves the settings, so this has to come before the window is destroyed and the
        // defaults are set.
        QVERIFY(FOkno->close());
        testsupport::modals().verifyAllUsed();
        // The dialog was made with the window as its parent and goes with it. The global pointer
        // is cleared first so that it does not point to a deleted dialog.
        FormPolovina = nullptr;
        FOkno.reset();
        // Puts the settings of this process back to their defaults. What the new window then shows
        // must come from the saved settings and not from values left in memory.
        convar::NastavitVychoziHodnoty();
        FOkno = std::make_unique<TFormHlavni>();
        FormPolovina = new TFormPolovina(FOkno.get());
        FOkno->show();
        QVERIFY(QTest::qWaitForWindowExposed(FOkno.get()));
        // Looks the sheet up without running its opening action, because the new window is
        // expected to open the last calculation by itself. FList still pointed into the old window
        // until here.
        FList = qobject_cast<L *>(FOkno->List(QStringLiteral("tsZakladniUchylky")));
        QVERIFY(FList);
    }

private Q_SLOTS:
    void init()
    {
        FOkno = pripravek::OknoSNulami();
        QVERIFY(FOkno);
        // The sheet's half button uses this global dialog. cleanup clears the pointer, so each
        // test gets a dialog whose parent is its own window.
        if (!FormPolovina)
            FormPolovina = new TFormPolovina(FOkno.get());
        FList = pripravek::Otevrit<L>(*FOkno, "aZakladniUchylky", "tsZakladniUchylky");
        QVERIFY(FList);
    }

    void cleanup()
    {
        // Has to come before the window is closed, since the dialog is its child and would leave a
        // dangling pointer behind.
        FormPolovina = nullptr;
        pripravek::Zavrit(FOkno);
        // Some tests set this flag to make an opening apply the saved selection. Left set, it
        // would change the sheet opened in the next test.
        convar::NastaveniNactena = false;
        testsupport::setLocale(QLocale(QLocale::Czech, QLocale::Czechia));
    }

    void resultIsShownMarkedDrawnAndListed()
    {
        Spocitat(40, QStringLiteral("H"), QStringLiteral("7"));
        // For 40 H7 the tolerance is 0.025, the lower deviation 0 and the upper 0.025, so the
        // limits are 40.025 and 40 and the mean is (40.025 + 40) / 2 = 40.0125.
        QCOMPARE(Vysledky(),
            QStringList({ "0,0250", "25,0", "0,0250", "0,0000", "40,0250", "40,0000", "40,0125" }));
        QVERIFY(Presnost::ZakladniUchylky.SpravnyVysledek);
        QVERIFY(presnost::JeVypocteno(FList->jvceZakUchylStred));
        QVERIFY(platform::fontStyle(FList->jvceZakUchylStred).testFlag(platform::FontStyleFlag::Bold));
        QCOMPARE(FList->jvceZakUchylStred->backgroundColor(), platform::toQColor(convar::HodnotySpocitane));
        // The computed mark belongs to the mean size, the value the button is named after.
        // Tolerance and limits are shown plain, although the same press fills them.
        for (const platform::NumericEdit *p : { FList->jvceZakUchylTolerance, FList->jvceZakUchylRozmerHorni,
                 FList->jvceZakUchylRozmerDolni }) {
            QVERIFY(!presnost::JeVypocteno(p));
            QVERIFY(!platform::fontStyle(p).testFlag(platform::FontStyleFlag::Bold));
        }
        // Nominal, upper, lower and mean get a point each. The measured series stays empty until
        // the distances are pressed.
        QCOMPARE(PoctyBodu(), QList<int>({ 1, 1, 1, 1, 0 }));
        // Series 3 is the mean, drawn at x = 3 with the computed size as y.
        QCOMPARE(FList->chZakladniUchylky->Body(3).constFirst(), QPointF(3, 40.0125));
        QCOMPARE(Seznam()->itemCount(), 1);
        // The caption joins the texts as shown, with the size to three places and the deviations
        // to four. The limits and the mean follow as sub-items.
        QCOMPARE(Seznam()->item(0)->caption(), QStringLiteral("40,000 H7 (0,0250/0,0000)"));
        QCOMPARE(
            Seznam()->item(0)->subItems().join(QLatin1Char(';')), QStringLiteral("40,0250;40,0000;40,0125"));
    }

    void openingRestoresTheSavedSelectionUntilAResult()
    {
        // This flag tells the opening to put the saved indexes back; here index 41 is the field K
        // and index 8 the grade 7.
        convar::NastaveniNactena = true;
        convar::ZaklUchPoleIdx = 41;
        convar::ZaklUchStupenIdx = 8;
        pripravek::Otevrit(*FOkno, "aZakladniUchylky", "tsZakladniUchylky");
        QCOMPARE(FList->cbxZakUchylPole->currentText(), QStringLiteral("K"));
        QCOMPARE(FList->cbxZakUchylStupen->currentText(), QStringLiteral("7"));
        QCOMPARE(convar::PosledniPrikaz, QStringLiteral("B01"));
        Spocitat(15, QStringLiteral("K"), QStringLiteral("7"));
        // A computed result ends the restoring, so later openings must leave the user's choice
        // alone.
        QVERIFY(!convar::NastaveniNactena);
        QCOMPARE(FList->jvceZakUchylUchylkaDolni->displayText(), QStringLiteral("-0,0120"));
        // Moves off the saved field. If the next opening still restored it, K would return instead
        // of index 0.
        FList->cbxZakUchylPole->choose(0);
        pripravek::Otevrit(*FOkno, "aZakladniUchylky", "tsZakladniUchylky");
        QCOMPARE(FList->cbxZakUchylPole->currentIndex(), 0);
        // Choosing another field has dropped the K7 result, and opening the sheet again must not
        // bring it back.
        QVERIFY(!Presnost::ZakladniUchylky.SpravnyVysledek);
    }

    // The field and grade chosen at close come back at the next start, also when a result was
    // computed before the choice (p6, then H7 after a result).
    void fieldAndGradeSurviveARestart()
    {
        // This first round has no result before the restart, so it shows that the choice alone is
        // enough for p6 to be saved.
        Zvolit(FList->cbxZakUchylPole, QStringLiteral("p"));
        Zvolit(FList->cbxZakUchylStupen, QStringLiteral("6"));
        Restartovat();
        QCOMPARE(convar::PosledniPrikaz, QStringLiteral("B01"));
        QCOMPARE(FList->cbxZakUchylPole->currentText(), QStringLiteral("p"));
        QCOMPARE(FList->cbxZakUchylStupen->currentText(), QStringLiteral("6"));

        Napsat(FList->jvceZakUchylJmenovity, QStringLiteral("40"));
        QTest::mouseClick(FList->bbZakUchylStred, Qt::LeftButton);
        // 0.026 is the lower deviation of p6 at 40 mm, so the restored pair is really used for
        // computing and not just displayed.
        QCOMPARE(FList->jvceZakUchylUchylkaDolni->displayText(), QStringLiteral("0,0260"));
        // A result of p6 now exists. Choosing H7 after it must win at the next start over the pair
        // that was computed.
        Zvolit(FList->cbxZakUchylPole, QStringLiteral("H"));
        Zvolit(FList->cbxZakUchylStupen, QStringLiteral("7"));
        Restartovat();
        QCOMPARE(FList->cbxZakUchylPole->currentText(), QStringLiteral("H"));
        QCOMPARE(FList->cbxZakUchylStupen->currentText(), QStringLiteral("7"));
    }

    void chartSeriesAndClickHint()
    {
        TGrafUchylek *graf = FList->chZakladniUchylky;
        QStringList nazvy;
        for (int r = 0; r < IGrafUchylek::PocetRad; ++r)
            nazvy << graf->NazevRady(r);
        // The position of a name is the series number that Body takes, which PoctyBodu and the
        // other chart checks rely on.
        QCOMPARE(nazvy, QStringList({ "Jmenovitý", "Horní", "Dolní", "Středový", "Změřený" }));
        QVERIFY(!Vlastnosti::showHintOf(graf));
        // Clicking a series puts its value in the hint, written with the locale's decimal comma
        // and ended by a bar. The hint is off before the click and again once the mouse leaves.
        graf->ClickSeries(40.0125);
        QCOMPARE(Vlastnosti::hintOf(graf), QStringLiteral("40,0125|"));
        QVERIFY(Vlastnosti::showHintOf(graf));
        graf->MouseLeave();
        QVERIFY(!Vlastnosti::showHintOf(graf));
    }

    // klic is the message key and styl the icon expected on the box. Both refusals here are
    // information boxes.
    void refusedInputs_data()
    {
        QTest::addColumn<double>("rozmer");
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QString>("stupen");
        QTest::addColumn<QString>("klic");
        QTest::addColumn<int>("styl");
        QTest::newRow("above 3150 mm") << 4000.0 << "H"
                                       << "7"
                                       << "uch100" << int(platform::mb::IconInformation);
        // 24 mm itself is refused for t, so the field begins above that size and not at it.
        QTest::newRow("t below 24 mm") << 24.0 << "t"
                                       << "6"
                                       << "uch106" << int(platform::mb::IconInformation);
    }

    void refusedInputs()
    {
        QFETCH(double, rozmer);
        QFETCH(QString, pole);
        QFETCH(QString, stupen);
        QFETCH(QString, klic);
        QFETCH(int, styl);
        // A valid 40 H7 first fills the fields, the chart and the list, so that the refusal has
        // something to empty and a row to leave alone.
        Spocitat(40, QStringLiteral("H"), QStringLiteral("7"));
        FList->jvceZakUchylJmenovity->setFocus();
        // Moves the focus from the size to the button, so that finding it on the size again proves
        // the refusal sent it there.
        FList->bbZakUchylStred->setFocus();
        testsupport::modals().expectBox();
        Spocitat(rozmer, pole, stupen);
        const QList<platform::MessageBoxRequest> boxy = testsupport::modals().takeBoxes();
        QCOMPARE(boxy.size(), 1);
        QCOMPARE(boxy[0].text, Uch(klic.toLatin1()));
        QVERIFY(boxy[0].style & styl);
        QCOMPARE(FList->focusWidget(), FList->jvceZakUchylJmenovity);
        QVERIFY(!Presnost::ZakladniUchylky.SpravnyVysledek);
        // Both refusals empty all seven fields, the deviations included, because with a field and
        // grade these are results as well.
        QCOMPARE(Vysledky(), QStringList(7));
        QVERIFY(!presnost::JeVypocteno(FList->jvceZakUchylStred));
        QCOMPARE(PoctyBodu(), QList<int>({ 0, 0, 0, 0, 0 }));
        // The one row is from 40 H7. A refusal neither adds a row nor takes one away.
        QCOMPARE(Seznam()->itemCount(), 1);
        testsupport::modals().expectBox();
        // The preview relies on the result flag, so it must answer with the "not computed" message
        // and not with the report of the size before.
        FOkno->aNahledExecute(FOkno.get());
        const QList<platform::MessageBoxRequest> nahled = testsupport::modals().takeBoxes();
        QCOMPARE(nahled.size(), 1);
        QCOMPARE(
            nahled[0].text, pripravek::Text(QStringLiteral("Obecne"), QStringLiteral("rsNENIVYPOCITANO")));
    }

    // ISO 286 starts above 0: an empty or zero size is refused with an information box in
    // either mode; the focus goes to the size and the results of the size before are emptied,
    // the deviations typed by the user kept.
    void sizeAboveZeroRequired_data()
    {
        // iso says where the deviations come from: true for a field and grade, false when the user
        // types them.
        QTest::addColumn<QLocale>("jazyk");
        QTest::addColumn<QString>("rozmer");
        QTest::addColumn<bool>("iso");
        const QLocale cs(QLocale::Czech, QLocale::Czechia), en(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("empty") << cs << "" << true;
        QTest::newRow("zero") << cs << "0" << true;
        QTest::newRow("zero with decimals, decimal point") << en << "0.000" << true;
        QTest::newRow("empty, deviations typed") << cs << "" << false;
        QTest::newRow("zero, deviations typed, decimal point") << en << "0" << false;
    }

    void sizeAboveZeroRequired()
    {
        QFETCH(QLocale, jazyk);
        QFETCH(QString, rozmer);
        QFETCH(bool, iso);
        // Switches the number format alone. The message expected below is in Czech for both
        // locales.
        testsupport::setLocale(jazyk);
        Spocitat(40, QStringLiteral("H"), QStringLiteral("7"));
        if (!iso) {
            // Clicks near the left edge, on the box itself. A click in the middle of a wide check
            // box may fall outside the part that reacts.
            QTest::mouseClick(FList->chkZakUchylPouzivat, Qt::LeftButton, {},
                QPoint(6, FList->chkZakUchylPouzivat->height() / 2));
            QVERIFY(!FList->chkZakUchylPouzivat->isChecked());
            // In this mode the deviations are inputs. They have to survive the refusal, so values
            // are used that differ from the 0,0250 and 0,0000 of H7.
            Napsat(FList->jvceZakUchylUchylkaHorni, QStringLiteral("1"));
            Napsat(FList->jvceZakUchylUchylkaDolni, QStringLiteral("-1"));
        }
        Napsat(FList->jvceZakUchylJmenovity, rozmer);
        testsupport::modals().expectBox();
        QTest::mouseClick(FList->bbZakUchylStred, Qt::LeftButton);
        const QList<platform::MessageBoxRequest> boxy = testsupport::modals().takeBoxes();
        QCOMPARE(boxy.size(), 1);
        QCOMPARE(boxy[0].text, QStringLiteral("Zadejte jmenovitý rozměr větší než 0."));
        QVERIFY(boxy[0].style & platform::mb::IconInformation);
        QCOMPARE(FList->focusWidget(), FList->jvceZakUchylJmenovity);
        QVERIFY(!Presnost::ZakladniUchylky.SpravnyVysledek);
        QStringList prazdne(7);
        if (!iso) {
            // Positions 2 and 3 of Vysledky are the deviations. Their own texts are taken as
            // expected and the numbers checked separately, so the test does not depend on how the
            // locale writes them.
            prazdne[2] = FList->jvceZakUchylUchylkaHorni->displayText();
            prazdne[3] = FList->jvceZakUchylUchylkaDolni->displayText();
            QCOMPARE(FList->jvceZakUchylUchylkaHorni->value(), 1.0);
            QCOMPARE(FList->jvceZakUchylUchylkaDolni->value(), -1.0);
        }
        QCOMPARE(Vysledky(), prazdne);
        QVERIFY(!presnost::JeVypocteno(FList->jvceZakUchylStred));
        QCOMPARE(PoctyBodu(), QList<int>({ 0, 0, 0, 0, 0 }));
        QCOMPARE(Seznam()->itemCount(), 1);
    }

    // Limit and mean sizes carry the places of the tolerance fields, so js6 at 30 shows its
    // limits as they are: on the sheet, in the list, the report and the exported list.
    void limitsWithTheTolerancePlaces_data()
    {
        // For js6 at 30 mm the deviations are plus and minus 0.0065, giving 30.0065 and 29.9935.
        // Three places could not show these limits, so the example fails at once if the sizes lose
        // a place.
        QTest::addColumn<QLocale>("jazyk");
        QTest::addColumn<QStringList>("rozmery"); // upper, lower, mean
        QTest::newRow("decimal comma")
            << QLocale(QLocale::Czech, QLocale::Czechia) << QStringList({ "30,0065", "29,9935", "30,0000" });
        QTest::newRow("decimal point") << QLocale(QLocale::English, QLocale::UnitedStates)
                                       << QStringList({ "30.0065", "29.9935", "30.0000" });
    }

    void limitsWithTheTolerancePlaces()
    {
        QFETCH(QLocale, jazyk);
        QFETCH(QStringList, rozmery);
        testsupport::setLocale(jazyk);
        Napsat(FList->jvceZakUchylJmenovity, QStringLiteral("30"));
        Zvolit(FList->cbxZakUchylPole, QStringLiteral("js"));
        Zvolit(FList->cbxZakUchylStupen, QStringLiteral("6"));
        QTest::mouseClick(FList->bbZakUchylStred, Qt::LeftButton);
        // The extra parentheses are needed because the macro would otherwise split its arguments
        // at the commas inside the braces.
        QCOMPARE(
            (QStringList { FList->jvceZakUchylRozmerHorni->displayText(),
                FList->jvceZakUchylRozmerDolni->displayText(), FList->jvceZakUchylStred->displayText() }),
            rozmery);
        QCOMPARE(Seznam()->itemCount(), 1);
        QCOMPARE(Seznam()->item(0)->subItems(), rozmery);
        const TReportForm &r = pripravek::Sestava("B01");
        // Report rows 6, 7 and 8 hold the upper, lower and mean size, the same order as rozmery.
        QCOMPARE((QStringList { r.rllblHodnota(6)->caption(), r.rllblHodnota(7)->caption(),
                     r.rllblHodnota(8)->caption() }),
            rozmery);
        const platform::exports::Document d = presnost::ObsahStranky(
            FOkno.get(), QStringLiteral("tsZakladniUchylky"), {}, { QStringLiteral("lvZakladniUchylky") });
        // The CSV is written in windows-1250, so its bytes are decoded before the text is
        // searched.
        const QString csv = platform::exports::decodeWindows1250(
            platform::exports::Writer::create(platform::exports::Format::Csv)->render(d));
        // On a failure the whole CSV is printed, which shows whether the number is missing or just
        // has other places.
        for (const QString &rozmer : rozmery)
            QVERIFY2(csv.contains(rozmer), qPrintable(csv));
    }

    // Above 500 mm ISO 286-1 defines the fields d to u and D to U only; the box names them.
    void fieldsDefinedAboveFiveHundred()
    {
        // 600 mm lies within the system, so it is the field c that is refused here. The next test
        // takes the same size with H5 and gets a result.
        Napsat(FList->jvceZakUchylJmenovity, QStringLiteral("600"));
        Zvolit(FList->cbxZakUchylPole, QStringLiteral("c"));
        Zvolit(FList->cbxZakUchylStupen, QStringLiteral("7"));
        QCOMPARE(
            testsupport::onlyBoxText([this] { QTest::mouseClick(FList->bbZakUchylStred, Qt::LeftButton); }),
            QStringLiteral(
                "Pro jmenovité rozměry nad 500 mm jsou stanovena jen toleranční pole d až u a D až U."));
    }

    void warningAboveFiveHundredThenResult()
    {
        // This box is a warning, not a refusal: the computing goes on after it and ends with a
        // valid result.
        testsupport::modals().expectBox();
        Spocitat(600, QStringLiteral("H"), QStringLiteral("5"));
        const QList<platform::MessageBoxRequest> boxy = testsupport::modals().takeBoxes();
        QCOMPARE(boxy.size(), 1);
        QCOMPARE(boxy[0].text, Uch("uch102"));
        QVERIFY(boxy[0].style & platform::mb::IconWarning);
        QVERIFY(Presnost::ZakladniUchylky.SpravnyVysledek);
        QCOMPARE(FList->jvceZakUchylRozmerDolni->displayText(), QStringLiteral("600,0000"));
        // Just asks for a tolerance above 0, so the table value at 600 mm is not fixed here. The
        // lower limit equals the nominal size, because the lower deviation of H is 0.
        QVERIFY(FList->jvceZakUchylTolerance->value() > 0);
    }

    void manualDeviations()
    {
        // Unticking the box swaps the inputs: field, grade and favourites are locked, and the
        // deviations become editable.
        FList->chkZakUchylPouzivat->click();
        QVERIFY(!FList->cbxZakUchylPole->isEnabled());
        QVERIFY(!FList->sbZakUchylOblibene->isEnabled());
        QVERIFY(!FList->jvceZakUchylUchylkaHorni->isReadOnly());
        FList->jvceZakUchylJmenovity->setValue(25);
        // The upper deviation, -0.2, lies below the lower one, 0.1. Such a pair describes no
        // tolerance and is refused with an error box.
        FList->jvceZakUchylUchylkaHorni->setValue(-0.2);
        FList->jvceZakUchylUchylkaDolni->setValue(0.1);
        testsupport::modals().expectBox();
        FList->bbZakUchylStredClick();
        const QList<platform::MessageBoxRequest> boxy = testsupport::modals().takeBoxes();
        QCOMPARE(boxy.size(), 1);
        QCOMPARE(boxy[0].text, Uch("uch001"));
        QVERIFY(boxy[0].style & platform::mb::IconError);
        QVERIFY(!Presnost::ZakladniUchylky.SpravnyVysledek);
        // The derived sizes are empty; the deviations the user typed stay to be mended.
        QCOMPARE(Vysledky(), QStringList({ "", "", "-0,2000", "0,1000", "", "", "" }));

        // Typed as a user does: a deviation takes its sign.
        for (auto [pole, klavesy] : { std::pair { FList->jvceZakUchylUchylkaHorni, QStringLiteral("0,1") },
                 std::pair { FList->jvceZakUchylUchylkaDolni, QStringLiteral("-0,2") } }) {
            QVERIFY(testsupport::showFocused(*FOkno, pole));
            pole->selectAll();
            testsupport::typeKeys(pole, klavesy);
        }
        FList->bbZakUchylStredClick();
        // The limits are 25.1 and 24.8, so the mean is 49.9 / 2 = 24.95.
        QCOMPARE(FList->jvceZakUchylStred->displayText(), QStringLiteral("24,9500"));
        // Row 0 belongs to the mended pair, so the refused press before it added none. With typed
        // deviations the caption has no field or grade.
        QCOMPARE(Seznam()->item(0)->caption(), QStringLiteral("25,000 (0,1000/-0,2000)"));
        const TReportForm &r = pripravek::Sestava("B01");
        // The report writes typed deviations in square brackets; the space before the closing
        // bracket is part of the text.
        QCOMPARE(r.rllblHodnota(1)->caption(), QStringLiteral("25,000 [0,1000/-0,2000 ]"));

        FList->chkZakUchylPouzivat->click();
        QVERIFY(FList->cbxZakUchylPole->isEnabled());
        QVERIFY(FList->jvceZakUchylUchylkaHorni->isReadOnly());
    }

    void measuredSizeAgainstTheLimits_data()
    {
        // pruhy lists the expected bar colours as measured, upper, mean, lower. mimo is true when
        // the size lies outside the limits.
        QTest::addColumn<double>("zmereny");
        QTest::addColumn<QList<platform::TColor>>("pruhy"); // measured, upper, mean, lower
        QTest::addColumn<bool>("mimo");
        const platform::TColor ok = 0x0080FF80, z = clBtnHighlight;
        // The limits of 40 H7 are 40 and 40.025: 40.01 lies between them, 40.03 above the upper
        // and 39.99 below the lower. Outside, the measured bar and the bar of the limit crossed
        // turn red.
        QTest::newRow("inside") << 40.01 << QList<platform::TColor>({ ok, z, z, z }) << false;
        QTest::newRow("above") << 40.03 << QList<platform::TColor>({ clRed, clRed, z, z }) << true;
        QTest::newRow("below") << 39.99 << QList<platform::TColor>({ clRed, z, z, clRed }) << true;
    }

    void measuredSizeAgainstTheLimits()
    {
        QFETCH(double, zmereny);
        QFETCH(QList<platform::TColor>, pruhy);
        QFETCH(bool, mimo);
        Spocitat(40, QStringLiteral("H"), QStringLiteral("7"));
        FList->jvceZakUchylZmereny->setValue(zmereny);
        FList->bbZakUchylVzdalenostiClick();
        const QList<platform::TColor> skutecne { FList->shpZakUchylZmereny->Barva(),
            FList->shpZakUchylOdHorniho->Barva(), FList->shpZakUchylOdStredu->Barva(),
            FList->shpZakUchylOdDolniho->Barva() };
        QCOMPARE(skutecne, pruhy);
        QCOMPARE(FList->jvceZakUchylZmereny->backgroundColor(), platform::toQColor(pruhy[0]));
        // Compares two conditions, so the text must be red when the bar is red and must not be red
        // otherwise.
        QCOMPARE(FList->jvceZakUchylOdHorniho->textColor() == platform::toQColor(clRed), pruhy[1] == clRed);
        QCOMPARE(FList->jvceZakUchylOdDolniho->textColor() == platform::toQColor(clRed), pruhy[3] == clRed);
        // A distance is the measured size minus the limit. 40.03 gives +0.005 from the upper limit
        // and 39.99 gives -0.01 from the lower; either sign means outside.
        QCOMPARE(
            FList->jvceZakUchylOdHorniho->value() > 0 || FList->jvceZakUchylOdDolniho->value() < 0, mimo);

        // A second press adds a second point; a new measured size resets the section.
        FList->bbZakUchylVzdalenostiClick();
        QCOMPARE(FList->chZakladniUchylky->Body(IGrafUchylek::Zmereny).size(), 2);
        // Any measured size other than the one pressed makes the distances stale, so points,
        // colours and values all go back to the start.
        FList->jvceZakUchylZmereny->setValue(zmereny + 1);
        QCOMPARE(FList->chZakladniUchylky->Body(IGrafUchylek::Zmereny).size(), 0);
        QCOMPARE(FList->shpZakUchylZmereny->Barva(), clBtnHighlight);
        QCOMPARE(FList->jvceZakUchylOdHorniho->value(), 0.0);
    }

    // The distances of a measured size are a result too: the page opened again from another
    // shows them as it was left, with their colours, bars, chart point and report rows; an
    // opening that puts a saved field back takes them with the limits they belonged to.
    void measurementSurvivesLeavingThePage()
    {
        // H8 is used so that the saved pair K7 further down differs from it in both field and
        // grade.
        Spocitat(50, QStringLiteral("H"), QStringLiteral("8"));
        Napsat(FList->jvceZakUchylZmereny, QStringLiteral("50,045"));
        QTest::mouseClick(FList->bbZakUchylVzdalenosti, Qt::LeftButton);
        // Collects the state as texts: distances with their colour, bars, background, number of
        // measured points and report rows 9 to 13. Taken before and after, two lists show any
        // difference at once.
        const auto stav = [this] {
            QStringList s;
            for (const platform::NumericEdit *p :
                { FList->jvceZakUchylOdHorniho, FList->jvceZakUchylOdStredu, FList->jvceZakUchylOdDolniho })
                s << p->displayText() + QLatin1Char(' ') + p->textColor().name();
            for (const TSignalniPruh *pruh : { FList->shpZakUchylZmereny, FList->shpZakUchylOdHorniho,
                     FList->shpZakUchylOdStredu, FList->shpZakUchylOdDolniho })
                s << QString::number(pruh->Barva(), 16);
            s << FList->jvceZakUchylZmereny->backgroundColor().name();
            s << QString::number(FList->chZakladniUchylky->Body(IGrafUchylek::Zmereny).size());
            const TReportForm &r = pripravek::Sestava("B01");
            for (int radek = 9; radek <= 13; ++radek)
                s << r.rllblText(radek)->caption() + QLatin1Char('=') + r.rllblHodnota(radek)->caption();
            return s;
        };
        const QStringList pred = stav();
        // 50 H8: 50,000 to 50,039; 50,045 lies 0,006 above the upper limit.
        QCOMPARE(FList->jvceZakUchylOdHorniho->displayText(), QStringLiteral("0,006"));
        QCOMPARE(FList->jvceZakUchylOdHorniho->textColor(), platform::toQColor(clRed));
        // Opens another sheet and comes back. With no saved selection waiting, everything
        // collected has to be the same, and the result still valid.
        pripravek::Otevrit(*FOkno, "aVseobecneUchylky", "tsVseobecneUchylky");
        pripravek::Otevrit(*FOkno, "aZakladniUchylky", "tsZakladniUchylky");
        QCOMPARE(stav(), pred);
        QVERIFY(Presnost::ZakladniUchylky.SpravnyVysledek);

        // Now a saved K7 waits to be restored. It replaces H8, so the limits that the distances
        // were measured from no longer belong to the pair shown.
        convar::NastaveniNactena = true;
        convar::ZaklUchPoleIdx = 41;
        convar::ZaklUchStupenIdx = 8;
        pripravek::Otevrit(*FOkno, "aVseobecneUchylky", "tsVseobecneUchylky");
        pripravek::Otevrit(*FOkno, "aZakladniUchylky", "tsZakladniUchylky");
        QCOMPARE(FList->cbxZakUchylPole->currentText(), QStringLiteral("K"));
        for (const platform::NumericEdit *p : { FList->jvceZakUchylStred, FList->jvceZakUchylOdHorniho,
                 FList->jvceZakUchylOdStredu, FList->jvceZakUchylOdDolniho })
            QVERIFY(p->displayText().isEmpty());
        QCOMPARE(FList->shpZakUchylOdHorniho->Barva(), clBtnHighlight);
        QCOMPARE(FList->chZakladniUchylky->Body(IGrafUchylek::Zmereny).size(), 0);
        // The distances have a validity of their own beside the result flag, and both must be off
        // once the pair has changed.
        QVERIFY(!FList->VzdalenostiPlati());
        QVERIFY(!Presnost::ZakladniUchylky.SpravnyVysledek);
    }

    // After a refused size nothing of the size before stays: B01 1.5 h7, a measured size, then
    // 4000 (above the system's 3150 mm), typed as a user types in either locale. The fields,
    // the distances and the chart are empty, the half and the distances start again from no
    // limits; the list keeps its row and the preview has no result.
    void refusalLeavesNothingOfTheSizeBefore_data()
    {
        QTest::addColumn<QLocale>("jazyk");
        QTest::newRow("decimal point") << QLocale(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("decimal comma") << QLocale(QLocale::Czech, QLocale::Czechia);
    }

    void refusalLeavesNothingOfTheSizeBefore()
    {
        QFETCH(QLocale, jazyk);
        testsupport::setLocale(jazyk);
        auto polovina = [this] {
            // Starts at -1 so that a dialog that did not open cannot pass for the 0 expected after
            // the refusal.
            double hodnota = -1;
            // The answer has to be prepared before the click, because the dialog is modal and the
            // click returns after it has closed. The lambda reads the value while the dialog is
            // open.
            testsupport::modals().expectDialog([&](QDialog &) {
                hodnota = FormPolovina->jvcePolovina->value();
                return int(QDialog::Accepted);
            });
            QTest::mouseClick(FList->sbZakUchylPolovina, Qt::LeftButton);
            return hodnota;
        };
        const QList<platform::NumericEdit *> vzdalenosti
            = { FList->jvceZakUchylOdHorniho, FList->jvceZakUchylOdStredu, FList->jvceZakUchylOdDolniho };
        const auto texty = [](const QList<platform::NumericEdit *> &Pole) {
            QStringList t;
            for (const platform::NumericEdit *p : Pole)
                t << p->displayText();
            return t;
        };
        // The keys and the expected texts are put together with the locale's own decimal sign, so
        // one test body serves both rows.
        const QChar d = jazyk.decimalPoint().at(0);
        Napsat(FList->jvceZakUchylJmenovity, QStringLiteral("1") + d + QStringLiteral("5"));
        Zvolit(FList->cbxZakUchylPole, QStringLiteral("h"));
        Zvolit(FList->cbxZakUchylStupen, QStringLiteral("7"));
        QTest::mouseClick(FList->bbZakUchylStred, Qt::LeftButton);
        QCOMPARE(
            FList->jvceZakUchylTolerance->displayText(), QStringLiteral("0") + d + QStringLiteral("0100"));
        QCOMPARE(FList->jvceZakUchylStred->displayText(), QStringLiteral("1") + d + QStringLiteral("4950"));
        // For 1.5 h7 the limits are 1.5 and 1.49, the mean is 1.495 and half of it 0.7475.
        PRESNE(polovina(), 0.7475);
        // The measured size equals the mean, so one distance is 0. It still counts as shown, and
        // none of the three texts may be empty.
        Napsat(FList->jvceZakUchylZmereny, QStringLiteral("1") + d + QStringLiteral("495"));
        QTest::mouseClick(FList->bbZakUchylVzdalenosti, Qt::LeftButton);
        QVERIFY(!texty(vzdalenosti).contains(QString()));
        // All five series hold a point before the refusal, so the zeros below prove that each of
        // them was emptied.
        QCOMPARE(PoctyBodu(), QList<int>({ 1, 1, 1, 1, 1 }));

        Napsat(FList->jvceZakUchylJmenovity, QStringLiteral("4000"));
        const QString box
            = testsupport::onlyBoxText([this] { QTest::mouseClick(FList->bbZakUchylStred, Qt::LeftButton); });
        QCOMPARE(box, Uch("uch100"));
        // The refused size stays in its field for the user to correct; just what was derived from
        // the old one goes.
        QCOMPARE(FList->jvceZakUchylJmenovity->value(), 4000.0);
        QCOMPARE(Vysledky(), QStringList(7));
        QCOMPARE(texty(vzdalenosti), QStringList(3));
        QCOMPARE(FList->shpZakUchylZmereny->Barva(), clBtnHighlight);
        QCOMPARE(PoctyBodu(), QList<int>({ 0, 0, 0, 0, 0 }));
        // The half is taken from the mean size. Once that is emptied the dialog starts from 0 and
        // not from the 1.495 before.
        QCOMPARE(polovina(), 0.0);
        QCOMPARE(Seznam()->itemCount(), 1);
        QCOMPARE(testsupport::onlyBoxText([this] { FOkno->aNahledExecute(FOkno.get()); }),
            pripravek::Text(QStringLiteral("Obecne"), QStringLiteral("rsNENIVYPOCITANO")));

        // The next valid size gives its own result again.
        Napsat(FList->jvceZakUchylJmenovity, QStringLiteral("40"));
        QTest::mouseClick(FList->bbZakUchylStred, Qt::LeftButton);
        // For 40 h7 the limits are 40 and 39.975, so the mean is 39.9875 and its half 19.99375.
        // The refusal has left nothing that disturbs a new result.
        QCOMPARE(FList->jvceZakUchylStred->displayText(), QStringLiteral("39") + d + QStringLiteral("9875"));
        PRESNE(polovina(), 19.99375);
    }

    // The results are those of the inputs as they stand, or none, as a fresh page given the
    // inputs shows none: after 40 H7 with a measured size and its distances, an edit of the
    // nominal size, the field or the grade empties the results and the distances (the measured
    // size loses their colour); a press of the
    // distances then measures from no limits, so shows none, and the half shows nothing.
    void resultsFollowTheInputs_data()
    {
        // zmena is the object name of the control and text is what gets typed into it or chosen in
        // it. Each row changes one of the three inputs behind 40 H7.
        QTest::addColumn<QString>("zmena"); // the control edited
        QTest::addColumn<QString>("text");
        QTest::newRow("nominal size typed") << "jvceZakUchylJmenovity"
                                            << "41";
        QTest::newRow("field chosen") << "cbxZakUchylPole"
                                      << "G";
        QTest::newRow("grade chosen") << "cbxZakUchylStupen"
                                      << "8";
    }

    void resultsFollowTheInputs()
    {
        QFETCH(QString, zmena);
        QFETCH(QString, text);
        Napsat(FList->jvceZakUchylJmenovity, QStringLiteral("40"));
        Zvolit(FList->cbxZakUchylPole, QStringLiteral("H"));
        Zvolit(FList->cbxZakUchylStupen, QStringLiteral("7"));
        QTest::mouseClick(FList->bbZakUchylStred, Qt::LeftButton);
        Napsat(FList->jvceZakUchylZmereny, QStringLiteral("40,02"));
        QTest::mouseClick(FList->bbZakUchylVzdalenosti, Qt::LeftButton);
        // The upper limit is 40.025, so 40.02 lies at -0.005 from it. This makes sure there are
        // distances for the edit to empty.
        QCOMPARE(FList->jvceZakUchylOdHorniho->displayText(), QStringLiteral("-0,005"));

        // The search by type finds nothing when the name belongs to the numeric field, and that
        // picks between choosing an item and typing a size.
        if (auto *vyber = FList->findChild<platform::ComboBox *>(zmena))
            Zvolit(vyber, text);
        else
            Napsat(FList->findChild<platform::NumericEdit *>(zmena), text);
        QCOMPARE(Vysledky(), QStringList(7));
        // The measured size itself is an input and stays, but its colour judged it against limits
        // that are gone, so the plain window colour returns.
        QCOMPARE(
            FList->jvceZakUchylZmereny->backgroundColor(), platform::toQColor(platform::colors::clWindow));
        // Pressing the distances again must not use the old limits: the fields stay empty and the
        // measured series gets no point.
        QTest::mouseClick(FList->bbZakUchylVzdalenosti, Qt::LeftButton);
        for (const platform::NumericEdit *p :
            { FList->jvceZakUchylOdHorniho, FList->jvceZakUchylOdStredu, FList->jvceZakUchylOdDolniho })
            QVERIFY2(p->displayText().isEmpty(), qPrintable(p->objectName()));
        QCOMPARE(PoctyBodu(), QList<int>({ 0, 0, 0, 0, 0 }));
        // Starts with a text the field would not show, so an empty result proves that the dialog
        // opened and its field was empty.
        QString polovina = QStringLiteral("(not shown)");
        testsupport::modals().expectDialog([&](QDialog &) {
            polovina = FormPolovina->jvcePolovina->displayText();
            return int(QDialog::Accepted);
        });
        QTest::mouseClick(FList->sbZakUchylPolovina, Qt::LeftButton);
        QCOMPARE(polovina, QString());
        QCOMPARE(testsupport::onlyBoxText([this] { FOkno->aNahledExecute(FOkno.get()); }),
            pripravek::Text(QStringLiteral("Obecne"), QStringLiteral("rsNENIVYPOCITANO")));
    }

    void addingFollowsTheComputedMark_data()
    {
        // The value goes to convar::Obarvovat, which chooses how results are coloured. Adding to
        // the list has to work the same in the three modes, the one without colour included.
        QTest::addColumn<int>("obarvovat");
        QTest::newRow("colour on the font") << 0;
        QTest::newRow("colour on the background") << 1;
        QTest::newRow("no colour") << 2;
    }

    void addingFollowsTheComputedMark()
    {
        QFETCH(int, obarvovat);
        // Set before the computing, so the result is marked under the mode being tested.
        convar::Obarvovat = quint8(obarvovat);
        Spocitat(40, QStringLiteral("g"), QStringLiteral("6"));
        QCOMPARE(Seznam()->itemCount(), 1);
        // The same result may be added again: one row comes from the press and a second, equal one
        // from this request.
        FList->lvZakladniUchylky->PridatExecute();
        QCOMPARE(Seznam()->itemCount(), 2);
        // A changed size drops the computed mark, so the next request adds nothing and the count
        // stays at 2.
        FList->jvceZakUchylJmenovity->setValue(41);
        FList->lvZakladniUchylky->PridatExecute();
        QCOMPARE(Seznam()->itemCount(), 2);
    }

    void reportRows()
    {
        FList->jvceZakUchylJmenovity->setValue(25);
        Spocitat(25, QStringLiteral("H"), QStringLiteral("7"));
        // A measured size alone must not reach the report. Its rows start at 9 and stay empty
        // until the distances are pressed.
        FList->jvceZakUchylZmereny->setValue(25.01);
        const TReportForm &r = pripravek::Sestava("B01");
        QCOMPARE(r.rllblPolozka->caption(), FList->caption());
        QCOMPARE(r.rllblHodnota(1)->caption(), QStringLiteral("25,000 H7"));
        QCOMPARE(r.rllblText(2)->caption(), FList->lblZakUchylTolerance->text());
        // The tolerance of 25 H7 is 0.021 mm, shown in row 3 as 21,0 µm.
        QCOMPARE(r.rllblHodnota(3)->caption(), QStringLiteral("21,0"));
        QCOMPARE(r.rllblJednotka(3)->caption(), QStringLiteral("µm"));
        QCOMPARE(r.rllblText(8)->caption(), FList->bbZakUchylStred->text());
        // Bold follows the sheet: the mean in row 8 is the computed value, while the upper size in
        // row 6 is plain.
        QVERIFY(r.rllblHodnota(8)->fontStyle().testFlag(report::FontStyle::Bold));
        QVERIFY(!r.rllblHodnota(6)->fontStyle().testFlag(report::FontStyle::Bold));
        QVERIFY(r.rllblText(9)->caption().isEmpty());
        QVERIFY(!r.rlimgTvorba->isEmpty());

        FList->bbZakUchylVzdalenostiClick();
        const TReportForm &m = pripravek::Sestava("B01");
        QCOMPARE(m.rllblText(9)->caption(), FList->lblZakUchylZmereny->text());
        // The unit of the measured size is taken from the text of the button beside its field, not
        // from a fixed "mm".
        QCOMPARE(m.rllblJednotka(9)->caption(), FList->sbZakUchylZmereny->text());
        QCOMPARE(m.rllblText(10)->caption(), FList->bbZakUchylVzdalenosti->text());
        // Row 10 is a heading for the distances, so it has a label and no value. The distance from
        // the lower limit closes the block in row 13.
        QVERIFY(m.rllblHodnota(10)->caption().isEmpty());
        QCOMPARE(m.rllblHodnota(13)->caption(), FList->jvceZakUchylOdDolniho->displayText());
    }

    // Row 01 is the size as its field shows it: under the default format, without trailing zeros.
    void firstReportRowUnderTheDefaultFormat()
    {
        convar::KoncoveNuly = false;
        // Changing the option does not alter fields that already exist, so the window has to apply
        // the formats again before the size is set.
        FOkno->NastavFormatyCisel();
        Spocitat(25, QStringLiteral("H"), QStringLiteral("7"));
        QCOMPARE(pripravek::Sestava("B01").rllblHodnota(1)->caption(), QStringLiteral("25 H7"));

        FList->chkZakUchylPouzivat->click();
        FList->jvceZakUchylUchylkaHorni->setValue(0.1);
        FList->jvceZakUchylUchylkaDolni->setValue(-0.2);
        FList->bbZakUchylStredClick();
        // The deviations lose their trailing zeros too: 0,1000 becomes 0,1, while the brackets and
        // the space before the closing one stay.
        QCOMPARE(pripravek::Sestava("B01").rllblHodnota(1)->caption(), QStringLiteral("25 [0,1/-0,2 ]"));
    }
};

PELVANT_TEST(tst_ZakladniUchylkyL)
#include "tst_ZakladniUchylkyL.moc"
