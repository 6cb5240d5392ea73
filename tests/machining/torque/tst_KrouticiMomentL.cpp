/*
 * Drives the torque sheet inside a real main window and compares what the fields, buttons, message
 * boxes and report then show. Before each test and each data row, init() opens a new window and
 * its sheet; the tests reach the widgets through Pole() and Tlacitko(), fill the inputs, click a
 * result button and read the outcome back. Besides the widgets they read and write state outside
 * the window: the convar settings, the locale, the installed unit converter and the validity flag
 * of StrankaKrouticiMoment. The expected numbers follow from torque in N·m = force in N × diameter
 * in mm / 2000.
 */
#include "frame/DataModul.h"
#include "frame/KonverzeJednotek.h"
#include "frame/ReportF.h"
#include "frame/VystupyStranek.h"
#include "frame/convar.h"
#include "machining/Obrabeni.h"
#include "machining/torque/KrouticiMomentL.h"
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

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include <limits>

using V = TVelicinaKM;
using L = TListKrouticiMoment;
using Obrabeni::StrankaKrouticiMoment;
using platform::FontStyle;
using platform::FontStyleFlag;
using pripravek::Vstup;

namespace {

using THodnoty = QList<std::pair<V, double>>;
// The loops over marks and underlines run through this list, so a quantity left out here would go
// unchecked.
const QList<V> Vsechny = { V::Prumer, V::Sila, V::Moment };
// The mark expected on a computed field, while its inputs are expected in Vstup; convar::Obarvovat
// decides whether the font or the background carries it.
constexpr convar::TColor Spocitana = 0x0080FF80;

// The unit-conversion dialog as a person answers it: the field's unit was chosen, then another
// unit and a value in it typed: the value comes back in the field's unit.
class TPrevodnik : public TPrevodnikJednotek
{
public:
    // Ignores the value it is handed, records how it was called and returns the prepared answer.
    // The kind of unit is no argument: it is read from JednotkaKonverze as the caller left it. The
    // parameters hide the members of the same name, hence this->.
    std::optional<double> PrevodJednotky(std::optional<double>, const QString &Jednotka, int Index) override
    {
        Druh = JednotkaKonverze;
        this->Jednotka = Jednotka;
        this->Index = Index;
        return Odpoved;
    }
    double Odpoved = 0;
    // This kind and the index -1 below are values no row of jednotky_data() expects, so a
    // converter that was never called fails the comparison.
    TJednotkaKonverze Druh = jkHmotnost;
    QString Jednotka;
    int Index = -1;
};

} // namespace

// A type must be known to the meta-type system to be a test data column. The alias is needed
// because the comma inside the pair type would split the macro's argument.
Q_DECLARE_METATYPE(THodnoty)
Q_DECLARE_METATYPE(V)

// The torque page driven as a user does: results and marks, computable buttons, hints, units,
// typing and the report.
class tst_KrouticiMomentL : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TFormHlavni> FOkno;
    // Borrowed from the window in FOkno and fetched again by each init(); it must not be used once
    // cleanup() has closed that window.
    L *FList = nullptr;

    platform::NumericEdit *Pole(V v) const { return FList->Pole(v); }
    platform::ResultButton *Tlacitko(V v) const { return FList->Tlacitko(v); }
    // Hands the shared fixture a lookup from quantity to field, so that the fixture needs no
    // knowledge of this page.
    void Vyplnit(const THodnoty &hodnoty)
    {
        pripravek::Vyplnit([this](V v) { return Pole(v); }, Vsechny, hodnoty);
    }

private Q_SLOTS:
    // Qt Test calls this before every data row too, and skips the row when a check here fails. The
    // window is checked first because the next step dereferences it.
    void init()
    {
        FOkno = pripravek::Okno();
        QVERIFY(FOkno);
        FList = pripravek::Otevrit<L>(*FOkno, "aKrouticiMoment", "tsKrouticiMoment");
        QVERIFY(FList);
    }
    void cleanup()
    {
        // jednotky() installs a converter that lives on its own stack and is gone by now, so the
        // pointer to it is dropped before the window closes. This also runs after a test that
        // stopped at a failed check.
        NastavitPrevodnikJednotek(nullptr);
        pripravek::Zavrit(FOkno);
        testsupport::setLocale(QLocale(QLocale::Czech, QLocale::Czechia));
    }

    // The action shows the sheet, without sub-pages; opening it again keeps the result and its
    // marks.
    void otevreni()
    {
        // The same code is the key under which vypocet() finds the page's output and sestava() its
        // report.
        QCOMPARE(convar::PosledniPrikaz, QStringLiteral("A16"));
        QCOMPARE(FOkno->Vypocty(TOblast::Obrabeni)->activePage(), FList);
        QVERIFY(FOkno->Akce(QStringLiteral("aKrouticiMoment"))->isChecked());
        QVERIFY(!FList->Stranky());
        QVERIFY(FList->imgKrouticiMoment->isVisible());
        QCOMPARE(FList->Jednotka(V::Moment), QStringLiteral("N·m"));
        for (V v : Vsechny)
            QVERIFY(!Tlacitko(v)->isUnderlined());

        Vyplnit({ { V::Prumer, 100 }, { V::Sila, 1000 } });
        Tlacitko(V::Moment)->click();
        // Going to another page first makes the next call a real return to the sheet, not a repeat
        // on the page already shown.
        FOkno->SpustitAkci(QStringLiteral("aRezneRychlosti"), FOkno.get());
        FOkno->SpustitAkci(QStringLiteral("aKrouticiMoment"), FOkno.get());
        QCOMPARE(convar::PosledniPrikaz, QStringLiteral("A16"));
        QVERIFY(StrankaKrouticiMoment.SpravnyVysledek);
        QCOMPARE(platform::fontStyle(Pole(V::Moment)), FontStyle(FontStyleFlag::Bold));
    }

    // Each result from its two inputs, marked by font colour, background or neither.
    void vypocet_data()
    {
        QTest::addColumn<V>("vysledek");
        QTest::addColumn<THodnoty>("hodnoty");
        QTest::addColumn<double>("ocekavano");
        QTest::addColumn<int>("obarvovat");
        // The three sets describe one state: 1000 N at a radius of 0.05 m gives 50 N·m. Backwards,
        // 2000 × 50 / 1000 = 100 mm and 2000 × 50 / 100 = 1000 N.
        const THodnoty moment = { { V::Prumer, 100 }, { V::Sila, 1000 } };
        const THodnoty prumer = { { V::Sila, 1000 }, { V::Moment, 50 } };
        const THodnoty sila = { { V::Prumer, 100 }, { V::Moment, 50 } };
        QTest::newRow("torque, background") << V::Moment << moment << 50.0 << 1;
        QTest::newRow("torque, font colour") << V::Moment << moment << 50.0 << 0;
        QTest::newRow("torque, no colour") << V::Moment << moment << 50.0 << 2;
        QTest::newRow("diameter, background") << V::Prumer << prumer << 100.0 << 1;
        QTest::newRow("force, font colour") << V::Sila << sila << 1000.0 << 0;
    }
    void vypocet()
    {
        QFETCH(V, vysledek);
        QFETCH(THodnoty, hodnoty);
        QFETCH(double, ocekavano);
        QFETCH(int, obarvovat);
        // Set before filling and clicking, so that the marks checked below are made in this row's
        // mode.
        convar::Obarvovat = quint8(obarvovat);
        Vyplnit(hodnoty);
        Tlacitko(vysledek)->click();
        PRESNE(Pole(vysledek)->value(), ocekavano);
        QVERIFY(StrankaKrouticiMoment.SpravnyVysledek);
        // The page's own flag and the output registered under its code must agree.
        QVERIFY(VystupyStranek::Najit(QStringLiteral("A16"))->SpravnyVysledek());
        // Modes 1 and 2 both look at the background; in mode 2 the plain window colour is expected
        // there, for the result and the inputs alike.
        const auto barva = [obarvovat](const QWidget *pole) {
            return obarvovat == 0 ? platform::fieldTextColor(pole) : platform::fieldBackground(pole);
        };
        const auto ocekavana = [obarvovat](convar::TColor b) {
            return platform::toQColor(obarvovat == 2 ? platform::colors::clWindow : b);
        };
        // Bold is expected in all three modes: Obarvovat changes only the colour, unlike
        // PouzivatBarvy in bezBarev().
        QCOMPARE(platform::fontStyle(Pole(vysledek)), FontStyle(FontStyleFlag::Bold));
        QCOMPARE(barva(Pole(vysledek)), ocekavana(Spocitana));
        for (const auto &[v, hodnota] : hodnoty) {
            QCOMPARE(platform::fontStyle(Pole(v)), FontStyle());
            QCOMPARE(barva(Pole(v)), ocekavana(Vstup));
        }

        // Typing removes every mark and the result's validity; the value stays.
        pripravek::Zadat(Pole(hodnoty[0].first), 3);
        QVERIFY(!StrankaKrouticiMoment.SpravnyVysledek);
        for (V v : Vsechny) {
            QCOMPARE(platform::fontStyle(Pole(v)), FontStyle());
            QCOMPARE(platform::fieldBackground(Pole(v)), platform::toQColor(platform::colors::clWindow));
            QCOMPARE(platform::fieldTextColor(Pole(v)), platform::toQColor(platform::colors::clWindowText));
        }
        // The old result stays readable although it no longer fits the inputs: in the torque rows
        // the diameter is now 3 and the field still holds 50. Only the cleared flag and marks tell
        // it is out of date.
        PRESNE(Pole(vysledek)->value(), ocekavano);
    }

    // The buttons whose two inputs are above zero are underlined.
    void vypocitatelnost_data()
    {
        QTest::addColumn<THodnoty>("hodnoty");
        QTest::addColumn<QList<V>>("podtrzene");
        QTest::newRow("nothing") << THodnoty {} << QList<V> {};
        QTest::newRow("diameter alone") << THodnoty { { V::Prumer, 100 } } << QList<V> {};
        QTest::newRow("diameter and force")
            << THodnoty { { V::Prumer, 100 }, { V::Sila, 1 } } << QList<V> { V::Moment };
        QTest::newRow("force and torque")
            << THodnoty { { V::Sila, 1 }, { V::Moment, 2 } } << QList<V> { V::Prumer };
        // Each quantity has its two others above zero, so a filled field does not stop its own
        // button from being underlined.
        QTest::newRow("all three") << THodnoty { { V::Prumer, 1 }, { V::Sila, 1 }, { V::Moment, 1 } }
                                   << Vsechny;
        // Force is the only one left: it needs diameter 100 and torque 1, both positive, while the
        // other two would need the force of -1. Its own negative value does not count against it.
        QTest::newRow("negative force")
            << THodnoty { { V::Prumer, 100 }, { V::Sila, -1 }, { V::Moment, 1 } } << QList<V> { V::Sila };
    }
    void vypocitatelnost()
    {
        QFETCH(THodnoty, hodnoty);
        QFETCH(QList<V>, podtrzene);
        Vyplnit(hodnoty);
        // Compares both ways, so a button underlined without reason fails as well as one left
        // plain; the message names the button.
        for (V v : Vsechny)
            QVERIFY2(
                Tlacitko(v)->isUnderlined() == podtrzene.contains(v), qPrintable(Tlacitko(v)->objectName()));
    }

    // A missing input: the result reads 0, nothing is marked and nothing said; an overflow: the
    // model's box, and the result reads 0 as well (not the value it showed before the click),
    // unmarked and not printable.
    void bezVysledku()
    {
        // The force is missing. The 7 stands in the torque field so that the 0 read afterwards
        // shows the click replaced it.
        Vyplnit({ { V::Prumer, 100 }, { V::Moment, 7 } });
        Tlacitko(V::Moment)->click();
        PRESNE(Pole(V::Moment)->value(), 0.0);
        QCOMPARE(platform::fontStyle(Pole(V::Prumer)), FontStyle());
        QVERIFY(!StrankaKrouticiMoment.SpravnyVysledek);

        // Both inputs are valid doubles above zero, but their product is beyond the largest
        // double, so the calculation starts and fails on the way.
        Vyplnit({ { V::Prumer, std::numeric_limits<double>::max() }, { V::Sila, 1e10 }, { V::Moment, 7 } });
        testsupport::modals().expectBox();
        Tlacitko(V::Moment)->click();
        const auto boxy = testsupport::modals().takeBoxes();
        QCOMPARE(boxy.size(), 1);
        // Only the beginning is compared here, since the cause follows it; preteceni() checks the
        // whole text.
        QVERIFY(
            boxy[0].text.startsWith(pripravek::Text(QStringLiteral("Obecne"), QStringLiteral("rsVYJIMKA"))));
        PRESNE(Pole(V::Moment)->value(), 0.0);
        QCOMPARE(platform::fontStyle(Pole(V::Moment)), FontStyle());
        QVERIFY(!StrankaKrouticiMoment.SpravnyVysledek);
    }

    // Typed as a user does: 10^200 · 10^200 is beyond a double, the model's box says so in Czech
    // and the torque reads 0, not what was typed there before the click. A number beyond a double is
    // refused where it is typed, with the reason in the balloon, and is never computed with.
    void preteceni_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("moment");
        QTest::newRow("comma locale") << QLocale(QLocale::Czech, QLocale::Czechia) << "0,5";
        QTest::newRow("point locale") << QLocale(QLocale::English, QLocale::UnitedStates) << "0.5";
    }
    void preteceni()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, moment);
        testsupport::setLocale(locale);
        // A failed QVERIFY inside a lambda leaves only the lambda: the failure is recorded, yet
        // the test goes on to the next step. Selecting all first makes the keys replace the old
        // content, which the second entry of the diameter relies on.
        const auto napsat = [this](V v, const QString &klavesy) {
            QVERIFY(testsupport::showFocused(*FOkno, Pole(v)));
            Pole(v)->selectAll();
            testsupport::typeKeys(Pole(v), klavesy);
        };
        // A 1 with 200 zeros fits a double, whose limit is about 1.8 × 10^308; the product of two
        // such numbers, 10^400, does not.
        const QString mocnina = QStringLiteral("1") + QString(200, QLatin1Char('0'));
        napsat(V::Prumer, mocnina);
        napsat(V::Sila, mocnina);
        napsat(V::Moment, moment);
        const QString preteceni = pripravek::Obecne("rsVYJIMKA") + QStringLiteral("\rCHYBA: ")
            + pripravek::Obecne("rsPRETECENI") + QLatin1Char('.');
        // The text put together from the language strings is also held against the literal Czech,
        // so a missing or changed string cannot pass by being wrong on both sides.
        QCOMPARE(
            preteceni, QStringLiteral("Výpočet nelze provést.\rCHYBA: Přetečení čísla s plovoucí čárkou."));
        testsupport::modals().expectBox();
        Tlacitko(V::Moment)->click();
        // value(0) yields an empty request when no box came, so that case ends as a failed
        // comparison and not as an access outside the list.
        QCOMPARE(testsupport::modals().takeBoxes().value(0).text, preteceni);
        // The field is left empty, not showing a zero; value() of such a field reads 0, as checked
        // further down.
        QCOMPARE(Pole(V::Moment)->editText(), QString());
        QCOMPARE(platform::fontStyle(Pole(V::Moment)), FontStyle());
        QVERIFY(!StrankaKrouticiMoment.SpravnyVysledek);

        // 320 nines: the digits beyond a double are refused, the balloon says why at the field.
        napsat(V::Prumer, QString(320, QLatin1Char('9')));
        // 308 nines are just under 10^308 and still fit; a 309th would make almost 10^309, beyond
        // the limit, so the digits from there on are refused.
        QCOMPARE(Pole(V::Prumer)->editText(), QString(308, QLatin1Char('9')));
        QVERIFY(dm->jvbhNapoveda->isShowing());
        QCOMPARE(dm->jvbhNapoveda->text(), QStringLiteral("Číslo je mimo rozsah"));
        QCOMPARE(dm->jvbhNapoveda->control(), Pole(V::Prumer));
        dm->jvbhNapoveda->cancelHint();
        // The force still holds 10^200, so with the shortened diameter the product is about 10^508
        // and the same box is due again.
        testsupport::modals().expectBox();
        Tlacitko(V::Moment)->click();
        QCOMPARE(testsupport::modals().takeBoxes().value(0).text, preteceni);
        PRESNE(Pole(V::Moment)->value(), 0.0);
        QVERIFY(!StrankaKrouticiMoment.SpravnyVysledek);
    }

    // Without colouring the result is shown unmarked and stays printable.
    void bezBarev()
    {
        // Switches off the bold font along with the colours, so validity can be told only from the
        // page's flag.
        convar::PouzivatBarvy = false;
        Vyplnit({ { V::Sila, 1000 }, { V::Moment, 50 } });
        Tlacitko(V::Prumer)->click();
        PRESNE(Pole(V::Prumer)->value(), 100.0);
        QCOMPARE(platform::fontStyle(Pole(V::Prumer)), FontStyle());
        QVERIFY(StrankaKrouticiMoment.SpravnyVysledek);
    }

    // Each button's hint names the two other quantities, the ones to be filled in, joined by a
    // plus in the order diameter, force, torque.
    void napoveda_data()
    {
        QTest::addColumn<V>("velicina");
        QTest::addColumn<QString>("text");
        QTest::newRow("diameter") << V::Prumer << QStringLiteral("Tangenciální síla+Kroutící moment");
        QTest::newRow("force") << V::Sila << QStringLiteral("Průměr+Kroutící moment");
        QTest::newRow("torque") << V::Moment << QStringLiteral("Průměr+Tangenciální síla");
    }
    void napoveda()
    {
        QFETCH(V, velicina);
        QFETCH(QString, text);
        // The signals are emitted directly, so the test does not depend on where the real pointer
        // is.
        Q_EMIT Tlacitko(velicina)->mouseMoved(QPoint(3, 3));
        QVERIFY(FList->lblKroMomVyplnit->isVisible());
        QVERIFY(FList->lblKroMomCoVyplnit->isVisible());
        QCOMPARE(FList->lblKroMomCoVyplnit->text(), text);
        Q_EMIT Tlacitko(velicina)->mouseLeft();
        // isHidden() asks about the label itself, whereas isVisible() above also needs the window
        // around it to be shown.
        QVERIFY(FList->lblKroMomVyplnit->isHidden());
        QVERIFY(FList->lblKroMomCoVyplnit->isHidden());
        QVERIFY(FList->lblKroMomCoVyplnit->text().isEmpty());
    }

    // The unit buttons convert their own field: the diameter as a length in mm, the force in N.
    void jednotky_data()
    {
        QTest::addColumn<V>("velicina");
        QTest::addColumn<int>("druh");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("jednotka");
        QTest::addColumn<double>("odpoved");
        // The test converter returns its answer unchanged, so 25.4 proves that the value reaches
        // the right field, not that an inch was converted. Kind and index are what the page must
        // pass for the unit the field is in.
        QTest::newRow("1 inch in mm") << V::Prumer << int(jkDelka) << 3 << QStringLiteral("mm") << 25.4;
        QTest::newRow("1 kp in N") << V::Sila << int(jkSila) << 0 << QStringLiteral("N") << 9.80665;
    }
    void jednotky()
    {
        QFETCH(V, velicina);
        QFETCH(int, druh);
        QFETCH(int, index);
        QFETCH(QString, jednotka);
        QFETCH(double, odpoved);
        TPrevodnik prevodnik;
        prevodnik.Odpoved = odpoved;
        // Installed before the click, because the click calls whichever converter is set at that
        // moment; cleanup() removes it.
        NastavitPrevodnikJednotek(&prevodnik);
        // Torque is the only input given, so the value written by the unit button becomes the
        // second one and a result button can light up.
        Vyplnit({ { V::Moment, 5 } });
        qobject_cast<QToolButton *>(FList->JednotkaPrvek(velicina))->click();
        QCOMPARE(int(prevodnik.Druh), druh);
        QCOMPARE(prevodnik.Index, index);
        QCOMPARE(prevodnik.Jednotka, jednotka);
        PRESNE(Pole(velicina)->value(), odpoved);
        // The written value is an edit: with the torque it makes the third quantity computable.
        QVERIFY(Tlacitko(velicina == V::Prumer ? V::Sila : V::Prumer)->isUnderlined());
    }

    // Typed with either separator under a decimal comma and a decimal point.
    void psani_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("prumer");
        const QLocale cs(QLocale::Czech, QLocale::Czechia);
        const QLocale en(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("comma locale, 12,5") << cs << QStringLiteral("12,5");
        QTest::newRow("comma locale, 12.5") << cs << QStringLiteral("12.5");
        QTest::newRow("point locale, 12.5") << en << QStringLiteral("12.5");
        QTest::newRow("point locale, 12,5") << en << QStringLiteral("12,5");
    }
    void psani()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, prumer);
        testsupport::setLocale(locale);
        Vyplnit({});
        QVERIFY(testsupport::showFocused(*FOkno, Pole(V::Prumer)));
        QTest::keyClicks(Pole(V::Prumer), prumer);
        // Moving the focus to the force ends the entry in the diameter field before anything is
        // computed.
        QVERIFY(testsupport::showFocused(*FOkno, Pole(V::Sila)));
        QTest::keyClicks(Pole(V::Sila), QStringLiteral("400"));
        QVERIFY(Tlacitko(V::Moment)->isUnderlined());
        Tlacitko(V::Moment)->click();
        // 400 × 12.5 / 2000 = 2.5. A lost separator would make the diameter 125 and the torque 25.
        PRESNE(Pole(V::Moment)->value(), 2.5);
        QVERIFY(StrankaKrouticiMoment.SpravnyVysledek);
    }

    // A number pasted with Ctrl+V over the whole force field is read whole, grouped as the
    // locale groups it, also where its first digits equal those it replaces.
    void vlozeniPresVyber_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("prumer");
        QTest::addColumn<QString>("sila");
        QTest::addColumn<QString>("vlozena");
        QTest::addColumn<QString>("moment");
        const QString nbsp(QChar(0x00A0));
        // Here the comma groups thousands, so the pasted text is 1500, although psani() has a
        // typed 12,5 read as a decimal in the same locale. 1500 × 0.75 / 2000 = 0.5625, shown as
        // 0.563; a force read as 1.5 would give about 0.0006.
        QTest::newRow("point locale: 1,500 over 1.5")
            << QLocale(QLocale::English, QLocale::UnitedStates) << "0.75"
            << "1.5"
            << "1,500"
            << "0.563";
        // Czech groups with a non-breaking space. If the 15 stayed or the reading stopped at the
        // space, the torque would be far below 0,563.
        QTest::newRow("comma locale: 1 500 over 15") << QLocale(QLocale::Czech, QLocale::Czechia) << "0,75"
                                                     << "15"
                                                     << "1" + nbsp + "500"
                                                     << "0,563";
    }
    void vlozeniPresVyber()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, prumer);
        QFETCH(QString, sila);
        QFETCH(QString, vlozena);
        testsupport::setLocale(locale);
        Vyplnit({});
        for (const auto &[v, text] : { std::pair { V::Prumer, prumer }, std::pair { V::Sila, sila } }) {
            QVERIFY(testsupport::showFocused(*FOkno, Pole(v)));
            QTest::keySequence(Pole(v), QKeySequence::SelectAll);
            QTest::keyClicks(Pole(v), text);
        }
        // Confirms the text about to be replaced, since the case depends on the old and new
        // numbers beginning with the same digits.
        QCOMPARE(Pole(V::Sila)->text(), sila);
        QTest::keySequence(Pole(V::Sila), QKeySequence::SelectAll);
        QApplication::clipboard()->setText(vlozena);
        QTest::keySequence(Pole(V::Sila), QKeySequence::Paste);
        // The clipboard is shared by the whole application, so the pasted text is not left for
        // later tests.
        QApplication::clipboard()->clear();
        PRESNE(Pole(V::Sila)->value(), 1500.0);
        Tlacitko(V::Moment)->click();
        // QTEST takes the expected text from the data column by its name, which is why this column
        // is not fetched above.
        QTEST(Pole(V::Moment)->text(), "moment");
    }

    // Three rows, the title without a sub-page, the computed value bold.
    void sestava()
    {
        Vyplnit({ { V::Prumer, 100 }, { V::Sila, 1000 } });
        Tlacitko(V::Moment)->click();
        const TReportForm &r = pripravek::Sestava("A16");
        QCOMPARE(r.rllblPolozka->caption(), QStringLiteral("Kroutící moment"));
        const QStringList texty = { "Průměr", "Tangenciální síla", "Kroutící moment" };
        // Written with an ordinary space; the loop turns the non-breaking space of the caption
        // into one before comparing.
        const QStringList hodnoty = { "100", "1 000", "50" };
        const QStringList jednotky = { "mm", "N", "N·m" };
        // Report rows count from 1 and the lists from 0, hence n - 1.
        for (int n = 1; n <= 3; ++n) {
            QCOMPARE(r.rllblText(n)->caption(), texty[n - 1]);
            QCOMPARE(r.rllblHodnota(n)->caption().replace(QChar(0xA0), QLatin1Char(' ')), hodnoty[n - 1]);
            QCOMPARE(r.rllblJednotka(n)->caption(), jednotky[n - 1]);
        }
        // An empty fourth row shows that the page prints nothing beyond its three quantities.
        QVERIFY(r.rllblText(4)->caption().isEmpty());
        QVERIFY(r.rllblHodnota(4)->caption().isEmpty());
        // Row 3 is the torque that was computed and row 1 an input, so bold must follow the result
        // and not cover the whole column.
        QCOMPARE(r.rllblHodnota(3)->fontStyle(), report::FontStyles(report::FontStyle::Bold));
        QCOMPARE(r.rllblHodnota(1)->fontStyle(), report::FontStyles());
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so its generated
// meta-object code has to be included after it, as the last line does.
PELVANT_TEST(tst_KrouticiMomentL)
#include "tst_KrouticiMomentL.moc"
