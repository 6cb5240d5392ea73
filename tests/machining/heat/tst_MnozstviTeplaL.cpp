/*
 * Opens the main window for each test, goes to the heat page and works it through its fields,
 * buttons and dialogs, then reads back values, colours, fonts and report labels. The page ties
 * three quantities together, heat = force × speed, so two of them give the third; a further
 * read-only field shows the heat divided by 60. Slots ending in _data supply rows to the slot of
 * the same name, and QtTest runs init and cleanup around each row. The tests share the page
 * pointer and global settings such as the colouring mode and the locale, which must be set before
 * the typing or press they are meant to affect.
 */
#include "frame/ReportF.h"
#include "frame/VystupyStranek.h"
#include "frame/convar.h"
#include "machining/Obrabeni.h"
#include "machining/OptimalizaceF.h"
#include "machining/heat/MnozstviTeplaL.h"
#include "platform/report/Report.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/FieldPalette.h"
#include "platform/widgets/FontStyle.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ResultButton.h"
#include "shell/HlavniF.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/TestSupport.h"

#include <QDialog>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include <limits>

using V = TVelicinaMT;
using L = TListMnozstviTepla;
using Obrabeni::StrankaMnozstviTepla;
using platform::FontStyle;
using platform::FontStyleFlag;
using pripravek::Vstup;

namespace {

using THodnoty = QList<std::pair<V, double>>;
// Goes to the filler together with the given values, so that it knows the fields a test leaves out
// as well as those it names.
const QList<V> Vsechny = { V::Sila, V::Rychlost, V::Teplo };
// The colour expected on a computed field, whether as text or as background.
constexpr convar::TColor Spocitana = 0x0080FF80;
const THodnoty ProTeplo = { { V::Sila, 1000 }, { V::Rychlost, 120 } };

QColor Barva(convar::TColor b)
{
    return platform::toQColor(b);
}

} // namespace

// Lets addColumn and QFETCH carry these types. The alias is needed for the first: the comma in
// std::pair<V, double> would otherwise be read as separating two macro arguments.
Q_DECLARE_METATYPE(THodnoty)
Q_DECLARE_METATYPE(V)

// The heat page driven as a user does: results and marks, the heat per second, computable
// buttons, the message-label hint, optimisation, typing and the report.
class tst_MnozstviTeplaL : public QObject
{
    Q_OBJECT

private:
    // Owns the window for one test row; init makes it and cleanup closes it.
    std::unique_ptr<TFormHlavni> FOkno;
    // Found through the window and not owned here, so it may be used only between init and
    // cleanup.
    L *FList = nullptr;

    platform::NumericEdit *Pole(V v) const { return FList->Pole(v); }
    platform::ResultButton *Tlacitko(V v) const { return FList->Tlacitko(v); }
    // Not one of the V quantities, so Pole cannot reach it and loops over Vsechny miss it; tests
    // that care about it have to name it.
    platform::NumericEdit *ZaSekundu() const { return FList->jvceMnozTeplaTeploJ; }
    void Vyplnit(const THodnoty &hodnoty)
    {
        pripravek::Vyplnit([this](V v) { return Pole(v); }, Vsechny, hodnoty);
    }
    // The heat of 1000 N at 120 m/min, 2000 J/s.
    void Teplo()
    {
        // 1000 N × 120 m/min = 120 000 J/min, and 120 000 / 60 = 2000 J/s.
        Vyplnit(ProTeplo);
        Tlacitko(V::Teplo)->click();
        PRESNE(ZaSekundu()->value(), 2000.0);
    }

private Q_SLOTS:
    // Runs before every data row, so no row sees values or marks left in the page by the one
    // before.
    void init()
    {
        FOkno = pripravek::Okno();
        // Leaves init at once on failure, because the next step dereferences the pointer.
        QVERIFY(FOkno);
        FList = pripravek::Otevrit<L>(*FOkno, "aMnozstviTepla", "tsMnozstviTepla");
        QVERIFY(FList);
    }
    void cleanup()
    {
        pripravek::Zavrit(FOkno);
        // psani switches the locale, and the texts expected elsewhere have a decimal comma, so the
        // Czech locale is put back after each row, failed ones included.
        testsupport::setLocale(QLocale(QLocale::Czech, QLocale::Czechia));
    }

    void otevreni()
    {
        QCOMPARE(convar::PosledniPrikaz, QStringLiteral("A13"));
        QCOMPARE(FOkno->Vypocty(TOblast::Obrabeni)->activePage(), FList);
        QVERIFY(!FList->Stranky());
        QVERIFY(ZaSekundu()->isReadOnly());
        QCOMPARE(platform::fieldBackground(ZaSekundu()), Barva(convar::JenProCteni));
        QVERIFY(FList->imgMnozstviTepla->isVisible());
        QVERIFY(FList->sbMnozTeplaOptim->isVisible());
    }

    // Each result from its two inputs, marked by font colour, background or neither; the heat
    // marks its value per second too.
    void vypocet_data()
    {
        QTest::addColumn<V>("vysledek");
        QTest::addColumn<THodnoty>("hodnoty");
        QTest::addColumn<double>("ocekavano");
        // The colouring mode: 0 colours the text, 1 the background, 2 neither, which leaves bold
        // as the only mark.
        QTest::addColumn<int>("obarvovat");
        // The heat example turned round: 120 000 / 120 gives the force 1000, and below it 120 000
        // / 1000 gives the speed 120.
        const THodnoty sila = { { V::Rychlost, 120 }, { V::Teplo, 120000 } };
        const THodnoty rychlost = { { V::Sila, 1000 }, { V::Teplo, 120000 } };
        QTest::newRow("heat, background") << V::Teplo << ProTeplo << 120000.0 << 1;
        QTest::newRow("heat, font colour") << V::Teplo << ProTeplo << 120000.0 << 0;
        QTest::newRow("heat, no colour") << V::Teplo << ProTeplo << 120000.0 << 2;
        QTest::newRow("force, background") << V::Sila << sila << 1000.0 << 1;
        QTest::newRow("speed, font colour") << V::Rychlost << rychlost << 120.0 << 0;
    }
    void vypocet()
    {
        QFETCH(V, vysledek);
        QFETCH(THodnoty, hodnoty);
        QFETCH(double, ocekavano);
        QFETCH(int, obarvovat);
        // Has to precede the press, since the marks checked below are made by it.
        convar::Obarvovat = quint8(obarvovat);
        Vyplnit(hodnoty);
        Tlacitko(vysledek)->click();
        PRESNE(Pole(vysledek)->value(), ocekavano);
        QVERIFY(StrankaMnozstviTepla.SpravnyVysledek);
        // The same validity flag reached through the lookup by page code, as well as on the page
        // object itself above.
        QVERIFY(VystupyStranek::Najit(QStringLiteral("A13"))->SpravnyVysledek());
        // Picks the property that the mode colours. Mode 2 falls to the background too, where the
        // inputs are then expected in the plain window colour.
        const auto barva = [obarvovat](const QWidget *pole) {
            return obarvovat == 0 ? platform::fieldTextColor(pole) : platform::fieldBackground(pole);
        };
        const auto ocekavana = [obarvovat](convar::TColor b) {
            return Barva(obarvovat == 2 ? platform::colors::clWindow : b);
        };
        QList<QWidget *> vysledky = { Pole(vysledek) };
        // Pressing heat produces two marked fields; force and speed mark just their own.
        if (vysledek == V::Teplo)
            vysledky << ZaSekundu();
        for (QWidget *pole : vysledky) {
            QCOMPARE(platform::fontStyle(pole), FontStyle(FontStyleFlag::Bold));
            // Skipped for mode 2, where the loop checks the results for bold alone.
            if (obarvovat != 2)
                QCOMPARE(barva(pole), Barva(Spocitana));
        }
        // Inputs carry their own colour in modes 0 and 1 but stay in regular type, so bold tells a
        // result from an input in each mode.
        for (const auto &[v, hodnota] : hodnoty) {
            QCOMPARE(platform::fontStyle(Pole(v)), FontStyle());
            QCOMPARE(barva(Pole(v)), ocekavana(Vstup));
        }
        if (vysledek != V::Teplo)
            QCOMPARE(platform::fontStyle(ZaSekundu()), FontStyle());
    }

    // The heat per second is the heat per minute as its field holds it, whatever press follows
    // an edit: after the heat of 1000 N at 100 m/min (1 666,667 J/s), an input typed with keys
    // and a button pressed, it shows the heat field's value / 60 (worked out by hand), nothing
    // while that field is empty; the report prints the same. An edit gives it the read-only
    // look.
    void zaSekundu_data()
    {
        // What is typed after the first result; a value below 0 means that the field is emptied
        // and nothing typed.
        QTest::addColumn<THodnoty>("napsane");
        QTest::addColumn<V>("stisk");
        QTest::addColumn<QString>("teplo");
        QTest::addColumn<QString>("zaSekundu");
        // The typed heat replaces the computed 100 000: 5000 / 60 = 83,333, although the button
        // pressed is the one for speed.
        QTest::newRow("heat typed, speed pressed")
            << THodnoty { { V::Teplo, 5000 } } << V::Rychlost << "5 000"
            << "83,333";
        QTest::newRow("heat typed, force pressed") << THodnoty { { V::Teplo, 5000 } } << V::Sila << "5 000"
                                                   << "83,333";
        // 2000 N × 100 m/min = 200 000 J/min, and 200 000 / 60 = 3 333,333 J/s.
        QTest::newRow("force typed, heat pressed") << THodnoty { { V::Sila, 2000 } } << V::Teplo << "200 000"
                                                   << "3 333,333";
        // A force of 0 counts as not filled in, so the press has nothing to compute from and both
        // heat fields end up empty.
        QTest::newRow("force 0 (none), heat pressed") << THodnoty { { V::Sila, 0 } } << V::Teplo << ""
                                                      << "";
        QTest::newRow("heat emptied, speed pressed") << THodnoty { { V::Teplo, -1 } } << V::Rychlost << ""
                                                     << "";
    }
    void zaSekundu()
    {
        QFETCH(THodnoty, napsane);
        QFETCH(V, stisk);
        QFETCH(QString, teplo);
        QFETCH(QString, zaSekundu);
        Vyplnit({ { V::Sila, 1000 }, { V::Rychlost, 100 } });
        Tlacitko(V::Teplo)->click();
        // Czech groups digits with a no-break space; it is turned into a plain one so that the
        // expected texts can be written normally.
        QCOMPARE(
            ZaSekundu()->displayText().replace(QChar(0xA0), QLatin1Char(' ')), QStringLiteral("1 666,667"));
        // Goes through key events on the focused field, as a person's edit does. Select-all and
        // Backspace come first, or the digits would join the old number.
        for (const auto &[v, hodnota] : napsane) {
            QVERIFY(testsupport::showFocused(*FOkno, Pole(v)));
            Pole(v)->selectAll();
            QTest::keyClick(Pole(v), Qt::Key_Backspace);
            if (hodnota >= 0)
                QTest::keyClicks(Pole(v), QString::number(hodnota));
        }
        // Checked between the edit and the press: the edit alone must take the bold and the result
        // colour away.
        QCOMPARE(platform::fontStyle(ZaSekundu()), FontStyle());
        QCOMPARE(platform::fieldBackground(ZaSekundu()), Barva(convar::JenProCteni));
        QTest::mouseClick(Tlacitko(stisk), Qt::LeftButton);
        QCOMPARE(Pole(V::Teplo)->displayText().replace(QChar(0xA0), QLatin1Char(' ')), teplo);
        QCOMPARE(ZaSekundu()->displayText().replace(QChar(0xA0), QLatin1Char(' ')), zaSekundu);
        // The rows that end with an empty heat have no valid result, so the report is compared
        // only for the others; its row 4 is the heat per second.
        if (StrankaMnozstviTepla.SpravnyVysledek) {
            const TReportForm &r = pripravek::Sestava("A13");
            QCOMPARE(r.rllblHodnota(4)->caption().replace(QChar(0xA0), QLatin1Char(' ')), zaSekundu);
        }
    }

    // A heat press that fails (an overflow: the model's box) leaves the heat at 0 and so its
    // value per second.
    void zaSekunduPoChybe()
    {
        // The largest double times 10 is beyond the range of a double and becomes infinity.
        Vyplnit({ { V::Sila, std::numeric_limits<double>::max() }, { V::Rychlost, 10 } });
        // Announced before the click, because the box opens while click() is still running.
        testsupport::modals().expectBox();
        Tlacitko(V::Teplo)->click();
        QCOMPARE(testsupport::modals().takeBoxes().size(), 1);
        PRESNE(Pole(V::Teplo)->value(), 0.0);
        PRESNE(ZaSekundu()->value(), 0.0);
        QVERIFY(!StrankaMnozstviTepla.SpravnyVysledek);
    }

    void vypocitatelnost_data()
    {
        // The buttons expected to be underlined: a button is underlined when both of the other
        // quantities are filled in.
        QTest::addColumn<THodnoty>("hodnoty");
        QTest::addColumn<QList<V>>("podtrzene");
        QTest::newRow("nothing") << THodnoty {} << QList<V> {};
        QTest::newRow("force and speed") << ProTeplo << QList<V> { V::Teplo };
        QTest::newRow("speed and heat")
            << THodnoty { { V::Rychlost, 1 }, { V::Teplo, 1 } } << QList<V> { V::Sila };
        QTest::newRow("force and heat")
            << THodnoty { { V::Sila, 1 }, { V::Teplo, 1 } } << QList<V> { V::Rychlost };
        // A zero is the same as an empty field here, so force 1 with speed 0 does not make the
        // heat computable.
        QTest::newRow("zero speed") << THodnoty { { V::Sila, 1 }, { V::Rychlost, 0 } } << QList<V> {};
    }
    void vypocitatelnost()
    {
        QFETCH(THodnoty, hodnoty);
        QFETCH(QList<V>, podtrzene);
        Vyplnit(hodnoty);
        // Goes through all the buttons, so a wrongly underlined one fails as well as a missing
        // underline; the object name in the message tells which.
        for (V v : Vsechny)
            QVERIFY2(
                Tlacitko(v)->isUnderlined() == podtrzene.contains(v), qPrintable(Tlacitko(v)->objectName()));
    }

    // The message label: moving over a button writes its inputs in grey regular type; leaving
    // it hides the heading and leaves the text label shown, empty, red and bold.
    void napoveda_data()
    {
        QTest::addColumn<V>("velicina");
        QTest::addColumn<QString>("text");
        QTest::newRow("force") << V::Sila << QStringLiteral("Řezná rychlost+Množství tepla");
        QTest::newRow("speed") << V::Rychlost << QStringLiteral("Tangenciální síla+Množství tepla");
        // The heat's hint names speed before force, the reverse of the order in the report.
        QTest::newRow("heat, speed first") << V::Teplo << QStringLiteral("Řezná rychlost+Tangenciální síla");
    }
    void napoveda()
    {
        QFETCH(V, velicina);
        QFETCH(QString, text);
        QLabel *nadpis = FList->lblMnozTeplaVyplnit;
        QLabel *popisek = FList->lblMnozTeplaCoVyplnit;
        QVERIFY(popisek->isVisible());
        // The signal is emitted directly, so the result does not depend on where the pointer
        // really is.
        Q_EMIT Tlacitko(velicina)->mouseMoved(QPoint(3, 3));
        QVERIFY(nadpis->isVisible());
        QCOMPARE(popisek->text(), text);
        QCOMPARE(popisek->palette().color(QPalette::WindowText), QColor(0x80, 0x80, 0x80));
        QVERIFY(!popisek->font().bold());
        Q_EMIT Tlacitko(velicina)->mouseLeft();
        QVERIFY(nadpis->isHidden());
        QVERIFY(popisek->isVisible());
        QVERIFY(popisek->text().isEmpty());
        QCOMPARE(popisek->palette().color(QPalette::WindowText), QColor(0xFF, 0, 0));
        QVERIFY(popisek->font().bold());
    }

    // "Použít" multiplies the speed by the dialog's factor; cancel changes nothing; an empty
    // speed stays 0.
    void optimalizace_data()
    {
        QTest::addColumn<double>("rychlost");
        QTest::addColumn<int>("odpoved");
        QTest::addColumn<double>("ocekavano");
        QTest::newRow("100 × 1,2") << 100.0 << int(QDialog::Accepted) << 120.0;
        QTest::newRow("cancelled") << 100.0 << int(QDialog::Rejected) << 100.0;
        QTest::newRow("empty speed") << 0.0 << int(QDialog::Accepted) << 0.0;
    }
    void optimalizace()
    {
        QFETCH(double, rychlost);
        QFETCH(int, odpoved);
        QFETCH(double, ocekavano);
        Vyplnit({ { V::Sila, 1000 }, { V::Rychlost, rychlost } });
        Tlacitko(V::Teplo)->click();
        // Registered before the click that opens the dialog. The factor is set only on acceptance,
        // so the cancelled row shows that the speed stays at 100 by the answer alone.
        testsupport::modals().expectDialog([odpoved](QDialog &) {
            if (odpoved == QDialog::Accepted)
                FormOptimalizace->fFaktor = 1.2;
            return odpoved;
        });
        FList->sbMnozTeplaOptim->click();
        PRESNE(Pole(V::Rychlost)->value(), ocekavano);
        // A changed speed is an edit: the result is no longer valid.
        QCOMPARE(bool(StrankaMnozstviTepla.SpravnyVysledek), rychlost > 0 && ocekavano == rychlost);
    }

    void psani_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("rychlost");
        const QLocale cs(QLocale::Czech, QLocale::Czechia);
        const QLocale en(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("comma locale, 2,5") << cs << QStringLiteral("2,5");
        QTest::newRow("point locale, 2.5") << en << QStringLiteral("2.5");
        // A comma is taken as the decimal separator even where the locale uses a point.
        QTest::newRow("point locale, 2,5") << en << QStringLiteral("2,5");
    }
    void psani()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, rychlost);
        // The window is already open from init, so the page has to follow a change of locale while
        // it is showing.
        testsupport::setLocale(locale);
        Vyplnit({});
        QVERIFY(testsupport::showFocused(*FOkno, Pole(V::Sila)));
        QTest::keyClicks(Pole(V::Sila), QStringLiteral("600"));
        QVERIFY(testsupport::showFocused(*FOkno, Pole(V::Rychlost)));
        QTest::keyClicks(Pole(V::Rychlost), rychlost);
        // Typing alone must make the heat computable, before any press.
        QVERIFY(Tlacitko(V::Teplo)->isUnderlined());
        Tlacitko(V::Teplo)->click();
        // 600 N × 2,5 m/min = 1500 J/min, and 1500 / 60 = 25 J/s.
        PRESNE(Pole(V::Teplo)->value(), 1500.0);
        PRESNE(ZaSekundu()->value(), 25.0);
    }

    // Four rows, the fourth without text; the title without a sub-page; results bold.
    void sestava()
    {
        Teplo();
        const TReportForm &r = pripravek::Sestava("A13");
        QCOMPARE(r.rllblPolozka->caption(), QStringLiteral("Množství tepla"));
        const QStringList texty = { "Tangenciální síla", "Řezná rychlost", "Množství tepla", "" };
        const QStringList hodnoty = { "1 000", "120", "120 000", "2 000" };
        const QStringList jednotky = { "N", "m/min", "J/min", "J/s" };
        // Report rows count from 1 and the lists from 0, hence n - 1.
        for (int n = 1; n <= 4; ++n) {
            QCOMPARE(r.rllblText(n)->caption(), texty[n - 1]);
            QCOMPARE(r.rllblHodnota(n)->caption().replace(QChar(0xA0), QLatin1Char(' ')), hodnoty[n - 1]);
            QCOMPARE(r.rllblJednotka(n)->caption(), jednotky[n - 1]);
        }
        // The row after the last one used must stay blank.
        QVERIFY(r.rllblHodnota(5)->caption().isEmpty());
        QCOMPARE(r.rllblHodnota(2)->fontStyle(), report::FontStyles());
        QCOMPARE(r.rllblHodnota(3)->fontStyle(), report::FontStyles(report::FontStyle::Bold));
        QCOMPARE(r.rllblHodnota(4)->fontStyle(), report::FontStyles(report::FontStyle::Bold));
    }
};

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// after it.
PELVANT_TEST(tst_MnozstviTeplaL)
#include "tst_MnozstviTeplaL.moc"
