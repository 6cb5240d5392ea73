/*
 * Drives the square and rectangle sheet through its widgets: a test picks the shape, fills fields,
 * presses a quantity's button and reads back the value, the marks, the message line and the page
 * logic's valid-result flag. The fixture F gives access to the window, the sheet and the field and
 * button of each quantity. Larger tables cover which inputs win when several fields are filled,
 * which fields each variant marks, which buttons are underlined and which hint a button shows. The
 * other tests cover results that are missing, impossible or too large, and the colour settings.
 */
#include "frame/HlavniRozhrani.h"
#include "frame/convar.h"
#include "mathematics/Matematika.h"
#include "mathematics/rectangle/PravouhelnikL.h"
#include "platform/widgets/FontStyle.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/RadioGroup.h"
#include "platform/widgets/ResultButton.h"
#include "shell/HlavniF.h"
#include "tests/mathematics/rectangle/PripravekPravouhelniku.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QLabel>
#include <QTest>

using namespace pravouhelnik_test;
using Matematika::StrankaPravouhelnik;
using platform::FontStyle;
using platform::FontStyleFlag;

// The square and rectangle sheet in the real main window, with the shell's three decimal places:
// the priority lists, the marking and underline tables and the hints as the user meets them.
class tst_PravouhelnikL : public TTest
{
    Q_OBJECT

private Q_SLOTS:
    // The action: the command code, the sheet and the square's picture; typing in either number
    // format underlines and computes.
    void otevreniAPsani_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("strana");
        // Both rows type the same number, 2.5, each with the decimal separator of its locale.
        QTest::newRow("comma locale") << QLocale(QLocale::Czech, QLocale::Czechia) << QStringLiteral("2,5");
        QTest::newRow("point locale")
            << QLocale(QLocale::English, QLocale::UnitedStates) << QStringLiteral("2.5");
    }
    void otevreniAPsani()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, strana);
        // These checks look at the sheet just as the fixture opened it, so they must come before
        // the shape, the locale or a field is changed.
        QCOMPARE(convar::PosledniPrikaz, QStringLiteral("C04"));
        QCOMPARE(F.Okno->Vypocty(TOblast::Matematika)->activePage(), F.List);
        QVERIFY(F.Okno->Akce(QStringLiteral("aPravouhelnik"))->isChecked());
        // Item 0 of the selector is the square and item 1 the rectangle; the typ columns of the
        // tests below use the same numbers.
        QCOMPARE(F.List->rgpPravouhelnik->itemIndex(), 0);
        QVERIFY(F.List->imgPravouhelniky->hasPicture());
        QVERIFY(F.List->lblPravouhVyplnit->isHidden());
        QVERIFY(!F.List->imgPravouhelnik->pixmap().isNull());

        // The locale is switched with the sheet already open and before any typing, so the fields
        // must take the new separator without being created again.
        testsupport::setLocale(locale);
        F.Typ(1);
        // Both sides must be empty at the start, or the button could be underlined before the
        // second one is typed.
        F.Vyplnit({});
        QVERIFY(testsupport::showFocused(*F.Okno, F.Pole(a)));
        QTest::keyClicks(F.Pole(a), strana);
        // One side is not enough for a rectangle's perimeter; the underline may appear only after
        // b.
        QVERIFY(!F.Tlacitko(O)->isUnderlined());
        QVERIFY(testsupport::showFocused(*F.Okno, F.Pole(b)));
        QTest::keyClicks(F.Pole(b), QStringLiteral("4"));
        QVERIFY(F.Tlacitko(O)->isUnderlined());
        F.Tlacitko(O)->click();
        // 2 · (2.5 + 4) = 13. A separator read wrongly would change this number.
        PRESNE(F.Pole(O)->value(), 13.0);
        QVERIFY(StrankaPravouhelnik.SpravnyVysledek);
        // Typing removes the marks and the valid result.
        QVERIFY(testsupport::showFocused(*F.Okno, F.Pole(a)));
        // Any edit of an input makes the shown result out of date, so one more digit must be
        // enough to withdraw it.
        QTest::keyClicks(F.Pole(a), QStringLiteral("1"));
        QVERIFY(!StrankaPravouhelnik.SpravnyVysledek);
        QCOMPARE(platform::fontStyle(F.Pole(O)), FontStyle());
    }

    // Each line of both shapes' priority lists wins over the lines after it: its inputs and those
    // of every later line are filled, and exactly its inputs are marked as inputs.
    void poradi_data()
    {
        // The column vyplnene lists every field to fill, and vstupy the part of them that the
        // winning line must use.
        QTest::addColumn<int>("typ");
        QTest::addColumn<V>("vysledek");
        QTest::addColumn<QList<V>>("vyplnene");
        QTest::addColumn<QList<V>>("vstupy");
        // By button and shape, the lines in priority order (inputs of each).
        const QList<std::tuple<int, V, QList<QList<V>>>> seznamy = {
            { 0, a, { { b }, { u }, { R }, { r }, { O }, { S } } },
            { 1, a, { { b, u }, { b, R }, { b, O }, { b, S } } },
            { 0, b, { { a }, { u }, { R }, { r }, { O }, { S } } },
            { 1, b, { { a, u }, { a, R }, { a, O }, { a, S } } },
            { 0, u, { { a }, { b }, { r }, { S }, { R } } },
            { 1, u, { { a, b }, { R } } },
            { 0, R, { { a }, { b }, { u } } },
            { 1, R, { { a, b }, { u } } },
            { 0, r, { { a }, { b }, { u } } },
            { 0, O, { { a }, { b } } },
            { 1, O, { { a, b } } },
            { 0, S, { { a }, { b }, { u } } },
            { 1, S, { { a, b } } },
        };
        // The rectangle has no line for r, as its button is disabled on that shape.
        for (const auto &[typ, vysledek, radky] : seznamy) {
            for (int i = 0; i < radky.size(); ++i) {
                QList<V> vyplnene;
                // A shared input such as b is added once for each line, so the list can hold it
                // more than once.
                for (int j = i; j < radky.size(); ++j)
                    vyplnene += radky[j];
                QTest::addRow("%s, %s, line %d", typ == 0 ? "square" : "rectangle", Nazev(vysledek), i + 1)
                    << typ << vysledek << vyplnene << radky[i];
            }
        }
    }
    void poradi()
    {
        QFETCH(int, typ);
        QFETCH(V, vysledek);
        QFETCH(QList<V>, vyplnene);
        QFETCH(QList<V>, vstupy);
        F.Typ(typ);
        // The sample values belong to a 3 × 4 rectangle and contradict each other as a square.
        // This test therefore asks only for a result above zero and for the right inputs.
        F.Vyplnit(Hodnoty(vyplnene));
        F.Tlacitko(vysledek)->click();
        QVERIFY(F.Pole(vysledek)->value() > 0);
        QVERIFY(StrankaPravouhelnik.SpravnyVysledek);
        // The result is recognised by bold and no other style flag.
        QCOMPARE(platform::fontStyle(F.Pole(vysledek)), FontStyle(FontStyleFlag::Bold));
        // Comparing lists depends on order, so the inputs in a table line must stand in the order
        // in which Vstupy() returns them.
        QCOMPARE(F.Vstupy(), vstupy);
    }

    // Results by the lines' formulas as the sheet shows them (three decimal places), the lines
    // tried last among them.
    void vysledky_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<THodnoty>("hodnoty");
        QTest::addColumn<V>("vysledek");
        QTest::addColumn<double>("ocekavano");
        QTest::newRow("square, only b 5: a") << 0 << THodnoty { { b, 5 } } << a << 5.0;
        // 5√2 is 7.07106…, which the field holds as 7.071.
        QTest::newRow("square, only b 5: u") << 0 << THodnoty { { b, 5 } } << u << 7.071;
        // The area from the diagonal alone: 4² / 2 = 8.
        QTest::newRow("square, only u: S") << 0 << THodnoty { { u, 4 } } << S << 8.0;
        // R stands last in the square's list for u, so it is reached only because a, b, r and S
        // are empty.
        QTest::newRow("square, only R: u last") << 0 << THodnoty { { R, 5 } } << u << 10.0;
        // The only input is u, the second and last line for R on a rectangle: 10 / 2 = 5.
        QTest::newRow("rectangle, only u 10: R last") << 1 << THodnoty { { u, 10 } } << R << 5.0;
        QTest::newRow("rectangle, only R 5: u last") << 1 << THodnoty { { R, 5 } } << u << 10.0;
        // The old 7 in the result's own field must play no part: the sides 3 and 4 give 5, which
        // replaces it.
        QTest::newRow("rectangle, a 3, b 4 and u 7: u by the sides")
            << 1 << THodnoty { { a, 3 }, { b, 4 }, { u, 7 } } << u << 5.0;
        QTest::newRow("rectangle, a 3, b 4: R") << 1 << THodnoty { { a, 3 }, { b, 4 } } << R << 2.5;
        QTest::newRow("rectangle, a 3, b 4: S") << 1 << THodnoty { { a, 3 }, { b, 4 } } << S << 12.0;
    }
    void vysledky()
    {
        QFETCH(int, typ);
        QFETCH(THodnoty, hodnoty);
        QFETCH(V, vysledek);
        QFETCH(double, ocekavano);
        F.Typ(typ);
        F.Vyplnit(hodnoty);
        F.Tlacitko(vysledek)->click();
        // The value is read from the field, after its rounding to the sheet's decimal places, and
        // not from the model.
        PRESNE(F.Pole(vysledek)->value(), ocekavano);
        QVERIFY(StrankaPravouhelnik.SpravnyVysledek);
    }

    // Nothing to compute from: the field emptied (an old value too), unmarked, no message, not
    // printable, and the preview says so.
    void bezVysledku()
    {
        // On a rectangle b alone leads to no line for a. The 9 stands in the result's own field,
        // so it is not an input but an old value that must go.
        F.Typ(1);
        F.Vyplnit({ { b, 3 }, { a, 9 } });
        F.Tlacitko(a)->click();
        // The displayed text is compared because it tells an empty field from one showing zero.
        QCOMPARE(F.Pole(a)->displayText(), QString());
        QVERIFY(!StrankaPravouhelnik.SpravnyVysledek);
        QCOMPARE(F.List->lblHlaseniPravouhelnik->text(), QString());
        for (V v : Vsechny)
            QCOMPARE(platform::fontStyle(F.Pole(v)), FontStyle());
        // The preview reads as a refusal here: exactly one box is expected, with the general text
        // for a result that was not computed.
        QCOMPARE(testsupport::onlyBoxText([this] { F.Okno->Akce(QStringLiteral("aNahled"))->trigger(); }),
            pripravek::Obecne("rsNENIVYPOCITANO"));
    }

    // Values that form no rectangle, typed in either number format: nothing written or marked, no
    // box, and the message line says which condition they break; a rectangle beside them computes.
    void neexistujici_data()
    {
        using obrazec_test::Zprava;
        // The shared helper adds the columns, so they match the rows written by Neexistujici. The
        // inputs are strings because they are typed, not set as numbers.
        obrazec_test::SloupceNeexistujicich<V>();
        // The side would be 4 / 2 − 3 = −1.
        obrazec_test::Neexistujici<V>(
            "b 3, O 4: a", 1, { { b, "3" }, { O, "4" } }, a, Zprava("rsNENIOBDELNIK", "rsPODMOBVODSTRANA"));
        // Here the side would be 0. The model itself returns that zero without complaint, but the
        // sheet must treat it as no rectangle.
        obrazec_test::Neexistujici<V>("b 3, O twice b: a", 1, { { b, "3" }, { O, "6" } }, a,
            Zprava("rsNENIOBDELNIK", "rsPODMOBVODSTRANA"));
        // The diagonal must be longer than either side; b 5 against u 4 would need the root of 16
        // − 25.
        obrazec_test::Neexistujici<V>("b 5, u 4: a, no box", 1, { { b, "5" }, { u, "4" } }, a,
            Zprava("rsNENIOBDELNIK", "rsPODMUHLOPRICKASTRANA"));
        // R 1.5 makes the diameter 3, the same as a, so nothing is left for b. This is the limit
        // case of the condition.
        obrazec_test::Neexistujici<V>("a 3, R 1.5: b", 1, { { a, "3" }, { R, "1.5" } }, b,
            Zprava("rsNENIOBDELNIK", "rsPODMOPSANASTRANA"));
        // A valid neighbour of the failing rows: 14.5 / 2 − 3 = 4.25, with an empty message. It
        // shows that the conditions do not also reject good input.
        obrazec_test::Neexistujici<V>("b 3, O 14.5: a", 1, { { b, "3" }, { O, "14.5" } }, a, QString(), 4.25);
        // The valid counterpart for the diagonal: √(25 − 9) = 4.
        obrazec_test::Neexistujici<V>("b 3, u 5: a", 1, { { b, "3" }, { u, "5" } }, a, QString(), 4);
    }
    void neexistujici() { F.OveritNeexistujici(); }

    // An overflow the model refuses ends the press: its box, the field empty and unmarked, no
    // valid result and no line tried last (R from u would give 5).
    void chybaModelu()
    {
        F.Typ(1);
        // R is tried from a and b first, and the square of 1e200 does not fit a double. The
        // diagonal 10 is there to tempt the last line, and the old R 3 to show that the field is
        // really emptied.
        F.Vyplnit({ { a, 1e200 }, { b, 1e200 }, { u, 10 }, { R, 3 } });
        const V vysledek = R;
        // The box must be announced before the click, because the click itself brings it up.
        testsupport::modals().expectBox();
        F.Tlacitko(vysledek)->click();
        const QList<platform::MessageBoxRequest> boxy = testsupport::modals().takeBoxes();
        QCOMPARE(boxy.size(), 1);
        // Only the beginning of the text is compared, which leaves open what follows the general
        // phrase.
        QVERIFY2(boxy[0].text.startsWith(pripravek::Obecne("rsVYJIMKA")), qPrintable(boxy[0].text));
        QCOMPARE(boxy[0].title, convar::rsCHYBA);
        // The sheet goes further than the model: there the field keeps its old value after an
        // overflow, here it must end up empty.
        QCOMPARE(F.Pole(vysledek)->displayText(), QString());
        QCOMPARE(platform::fontStyle(F.Pole(vysledek)), FontStyle());
        // The sides that led to the failure must not stay marked as inputs.
        QCOMPARE(F.Vstupy(), QList<V> {});
        QVERIFY(!StrankaPravouhelnik.SpravnyVysledek);
        // The box is the only report; the message line stays free of a second one.
        QCOMPARE(F.List->lblHlaseniPravouhelnik->text(), QString());
    }

    // Rectangle, a 3 and b 4, perimeter: a and b inputs; u, R, r and S not used, r although
    // disabled; typing keeps the mark of the disabled r, the square clears it.
    void polomerObdelniku()
    {
        // The value of r is entered while the square is chosen, because on a rectangle its field
        // is disabled.
        F.Typ(0);
        F.Vyplnit({ { r, 1 } });
        F.Typ(1);
        // The field, the button and the unit of r are disabled together, so each is checked.
        QVERIFY(!F.Pole(r)->isEnabled());
        QVERIFY(!F.Tlacitko(r)->isEnabled());
        QVERIFY(!F.List->JednotkaPrvek(r)->isEnabled());
        // Only the two sides are entered; r still holds the 1 from the square, so there is a
        // filled but disabled field to mark.
        pripravek::Zadat(F.Pole(a), 3);
        pripravek::Zadat(F.Pole(b), 4);
        F.Tlacitko(O)->click();
        PRESNE(F.Pole(O)->value(), 14.0);
        // All seven fields are listed, so a mark too many fails as well as a missing one.
        F.Oznaceno(
            { { a, TRole::Vstup }, { b, TRole::Vstup }, { u, TRole::Nepouzite }, { R, TRole::Nepouzite },
                { r, TRole::Nepouzite }, { S, TRole::Nepouzite }, { O, TRole::Vysledek } });
        // A new value of a clears the marks of a and O. The disabled r is the exception and keeps
        // its mark until the shape changes.
        pripravek::Zadat(F.Pole(a), 5);
        F.Oznaceno({ { r, TRole::Nepouzite }, { a, TRole::Zadna }, { O, TRole::Zadna } });
        // Neither the change of shape nor the calculation has touched the number in r.
        PRESNE(F.Pole(r)->value(), 1.0);
        // Going back to the square enables r again and must clear the mark left over from the
        // rectangle.
        F.Typ(0);
        QVERIFY(F.Pole(r)->isEnabled());
        F.Oznaceno({ { r, TRole::Zadna } });
    }

    // Every line of the marking tables after its variant on its shape: the inputs, the fields not
    // used (every other field, but r where a rectangle's line leaves it alone), the result.
    void znaceni_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<V>("vysledek");
        QTest::addColumn<quint16>("varianta");
        QTest::addColumn<QList<V>>("vstupy");
        QTest::addColumn<QList<V>>("stranou");
        // A line holds shape, result, variant, inputs and the fields left alone. The variant
        // numbers mean the same inputs as in the model's methods: a with variant 8 comes from b
        // and R in both. On a rectangle, the lines for a side and the one for u from R leave r
        // alone; the others mark it as not used.
        const QList<TRadekZnaceni> tabulka = {
            { 0, a, 1, { b }, {} },
            { 0, a, 2, { u }, {} },
            { 0, a, 3, { R }, {} },
            { 0, a, 4, { r }, {} },
            { 0, a, 5, { O }, {} },
            { 0, a, 6, { S }, {} },
            { 1, a, 7, { b, u }, { r } },
            { 1, a, 8, { b, R }, { r } },
            { 1, a, 9, { b, O }, { r } },
            { 1, a, 10, { b, S }, { r } },
            { 0, b, 1, { a }, {} },
            { 0, b, 2, { u }, {} },
            { 0, b, 3, { R }, {} },
            { 0, b, 4, { r }, {} },
            { 0, b, 5, { O }, {} },
            { 0, b, 6, { S }, {} },
            { 1, b, 7, { a, u }, { r } },
            { 1, b, 8, { a, R }, { r } },
            { 1, b, 9, { a, O }, { r } },
            { 1, b, 10, { a, S }, { r } },
            { 0, u, 2, { r }, {} },
            { 0, u, 3, { S }, {} },
            { 0, u, 4, { R }, {} },
            { 1, u, 4, { R }, { r } },
            { 1, u, 5, { a, b }, {} },
            { 0, u, 11, { a }, {} },
            { 0, u, 12, { b }, {} },
            { 0, R, 2, { u }, {} },
            { 1, R, 2, { u }, {} },
            { 1, R, 3, { a, b }, {} },
            { 0, R, 11, { a }, {} },
            { 0, R, 12, { b }, {} },
            { 0, r, 2, { u }, {} },
            { 0, r, 11, { a }, {} },
            { 0, r, 12, { b }, {} },
            { 1, O, 2, { a, b }, {} },
            { 0, O, 11, { a }, {} },
            { 0, O, 12, { b }, {} },
            { 0, S, 2, { u }, {} },
            { 1, S, 3, { a, b }, {} },
            { 0, S, 11, { a }, {} },
            { 0, S, 12, { b }, {} },
        };
        for (const TRadekZnaceni &z : tabulka)
            QTest::addRow("%s, %s, v%d", z.Typ == 0 ? "square" : "rectangle", Nazev(z.Vysledek), z.Varianta)
                << z.Typ << z.Vysledek << z.Varianta << z.Vstupy << z.Stranou;
        // Variant 9 is not in the marking table for u, so only the result is marked. The list of
        // fields left alone is simply all of them; u is in it too, but the test body looks at the
        // result first.
        QTest::newRow("square, u, v9: result only") << 0 << u << quint16(9) << QList<V> {} << Vsechny;
    }
    void znaceni()
    {
        QFETCH(int, typ);
        QFETCH(V, vysledek);
        QFETCH(quint16, varianta);
        QFETCH(QList<V>, vstupy);
        QFETCH(QList<V>, stranou);
        // Every row starts from an empty square, where r is enabled and carries no mark from an
        // earlier rectangle, and only then changes to its own shape.
        F.Typ(0);
        F.Vyplnit({});
        F.Typ(typ);
        // The marking is called directly, without a button or a calculation, so lines can be
        // tested without finding inputs that lead to them.
        F.Oznacit(vysledek, varianta);
        // Marking also declares the result valid, even though the fields are empty here.
        QVERIFY(StrankaPravouhelnik.SpravnyVysledek);
        QMap<V, TRole> role;
        // The order of the conditions matters: result, inputs, fields left alone, then everything
        // else. For rectangle a with variant 7 this gives a as the result, b and u as inputs, r
        // without a mark, and R, O and S as not used.
        for (V v : Vsechny)
            role[v] = v == vysledek   ? TRole::Vysledek
                : vstupy.contains(v)  ? TRole::Vstup
                : stranou.contains(v) ? TRole::Zadna
                                      : TRole::Nepouzite;
        F.Oznaceno(role);
    }

    // How the marks look with each way of colouring and with the default and the user's colours.
    void barvy_data() { obrazec_test::SloupceBarev(); }
    void barvy()
    {
        // The colours are set before the press, because the marks checked below are made by that
        // press.
        obrazec_test::NastavitBarvy();
        F.Typ(1);
        F.Vyplnit({ { a, 3 }, { b, 4 } });
        F.Tlacitko(S)->click();
        PRESNE(F.Pole(S)->value(), 12.0);
        QMap<V, TRole> role;
        // Besides the result S and the inputs a and b, all fields count as not used, including r,
        // which is disabled on a rectangle.
        for (V v : Vsechny)
            role[v] = v == S ? TRole::Vysledek : (v == a || v == b) ? TRole::Vstup : TRole::Nepouzite;
        F.Oznaceno(role);
        QVERIFY(StrankaPravouhelnik.SpravnyVysledek);
    }

    // Without colouring a result above zero is shown unmarked and stays printable.
    void bezBarev()
    {
        // This is a setting of the whole program, not of the sheet, and it has to be off before
        // the button is pressed.
        convar::PouzivatBarvy = false;
        F.Typ(0);
        F.Vyplnit({ { a, 2 } });
        F.Tlacitko(S)->click();
        PRESNE(F.Pole(S)->value(), 4.0);
        // With colouring on, marking sets this flag. Here no mark is made, so the flag must become
        // true without it; otherwise a correct result could not be printed.
        QVERIFY(StrankaPravouhelnik.SpravnyVysledek);
        for (V v : Vsechny)
            QCOMPARE(platform::fontStyle(F.Pole(v)), FontStyle());
    }

    // The buttons underlined by shape and filled fields.
    void podtrzeni_data()
    {
        // No button is pressed in this test: the underline must follow from the shape and the
        // filled fields alone.
        QTest::addColumn<int>("typ");
        QTest::addColumn<THodnoty>("hodnoty");
        QTest::addColumn<QList<V>>("podtrzene");
        QTest::newRow("square, nothing") << 0 << THodnoty {} << QList<V> {};
        // O is missing from the list because the square's perimeter is computed only from a side,
        // while S can also come from u.
        QTest::newRow("square, only u") << 0 << THodnoty { { u, 4 } } << QList<V> { a, b, R, r, S };
        // A filled field does not underline its own button: a is absent here, and everything else
        // can be computed from it.
        QTest::newRow("square, only a") << 0 << THodnoty { { a, 2 } } << QList<V> { b, u, R, r, O, S };
        QTest::newRow("square, only r") << 0 << THodnoty { { r, 1 } } << QList<V> { a, b, u };
        QTest::newRow("square, only R") << 0 << THodnoty { { R, 1 } } << QList<V> { a, b, u };
        QTest::newRow("square, only O") << 0 << THodnoty { { O, 8 } } << QList<V> { a, b };
        // On a rectangle r stays without an underline even with both sides known.
        QTest::newRow("rectangle, a and b")
            << 1 << THodnoty { { a, 3 }, { b, 4 } } << QList<V> { u, R, O, S };
        QTest::newRow("rectangle, only u") << 1 << THodnoty { { u, 5 } } << QList<V> { R };
        QTest::newRow("rectangle, only R") << 1 << THodnoty { { R, 5 } } << QList<V> { u };
        QTest::newRow("rectangle, b and S") << 1 << THodnoty { { b, 3 }, { S, 12 } } << QList<V> { a };
        QTest::newRow("rectangle, a and O") << 1 << THodnoty { { a, 3 }, { O, 14 } } << QList<V> { b };
        // One side leads to nothing on a rectangle, as each line that uses a side needs a second
        // quantity.
        QTest::newRow("rectangle, only a") << 1 << THodnoty { { a, 3 } } << QList<V> {};
        // With no shape selected only the formulas shared by both shapes remain, u from R and R
        // from u. The filled a must not underline anything.
        QTest::newRow("no shape, u and R")
            << -1 << THodnoty { { u, 5 }, { R, 2 }, { a, 1 } } << QList<V> { u, R };
    }
    void podtrzeni()
    {
        QFETCH(int, typ);
        QFETCH(THodnoty, hodnoty);
        QFETCH(QList<V>, podtrzene);
        F.Typ(typ);
        F.Vyplnit(hodnoty);
        // Each button is compared in both directions, so an extra underline fails like a missing
        // one, and the symbol in the message tells which button it was.
        for (V v : Vsechny)
            QVERIFY2(F.Tlacitko(v)->isUnderlined() == podtrzene.contains(v), Nazev(v));
    }

    // Every line of the hint table with the sheet's captions; no hint where a shape has none;
    // leaving the button hides it by the command code.
    void napovedy_data()
    {
        // The empty text in a row means that the shape has no hint for that button.
        QTest::addColumn<int>("typ");
        QTest::addColumn<V>("tlacitko");
        QTest::addColumn<QString>("text");
        // The captions are written out here and not read from the sheet, so a changed caption
        // shows up as a failed row.
        const QString A = QStringLiteral("Strana (a)"), B = QStringLiteral("Strana (b)");
        const QString U = QStringLiteral("Úhlopříčka (u)"), Rv = QStringLiteral("Poloměr (R)");
        const QString Rm = QStringLiteral("Poloměr (r)"), Ob = QStringLiteral("Obvod");
        const QString Os = QStringLiteral("Obsah");
        // Alternatives are joined by a slash, and quantities needed together by a plus: for u on a
        // rectangle the hint reads "Strana (a)+Strana (b) / Poloměr (R)".
        const auto t = [](const QStringList &k) { return k.join(QStringLiteral(" / ")); };
        QTest::newRow("square a") << 0 << a << t({ B, U, Rv, Rm, Ob, Os });
        QTest::newRow("rectangle a") << 1 << a
                                     << t({ B + "+" + U, B + "+" + Rv, B + "+" + Ob, B + "+" + Os });
        QTest::newRow("square b") << 0 << b << t({ A, U, Rv, Rm, Ob, Os });
        QTest::newRow("rectangle b") << 1 << b
                                     << t({ A + "+" + U, A + "+" + Rv, A + "+" + Ob, A + "+" + Os });
        // The hint names R before r and S, although the button tries R last for a square. The
        // order of a hint is therefore not always the order of calculation.
        QTest::newRow("square u") << 0 << u << t({ A, B, Rv, Rm, Os });
        QTest::newRow("rectangle u") << 1 << u << t({ A + "+" + B, Rv });
        QTest::newRow("square R") << 0 << R << t({ A, B, U });
        QTest::newRow("rectangle R") << 1 << R << t({ A + "+" + B, U });
        QTest::newRow("square r") << 0 << r << t({ A, B, U });
        QTest::newRow("rectangle r") << 1 << r << QString();
        QTest::newRow("square O") << 0 << O << t({ A, B });
        QTest::newRow("rectangle O") << 1 << O << A + "+" + B;
        QTest::newRow("square S") << 0 << S << t({ A, B, U });
        QTest::newRow("rectangle S") << 1 << S << A + "+" + B;
        QTest::newRow("no shape S") << -1 << S << QString();
    }
    void napovedy()
    {
        QFETCH(int, typ);
        QFETCH(V, tlacitko);
        QFETCH(QString, text);
        F.Typ(typ);
        // The signal is emitted directly instead of moving a mouse. This also reaches the button
        // of r on a rectangle, which is disabled and would get no mouse events from Qt.
        Q_EMIT F.Tlacitko(tlacitko)->mouseMoved(QPoint(2, 2));
        QCOMPARE(F.List->lblHlaseniPravouhelnik->text(), text);
        // The caption beside the hint must not stand there alone, so it is visible just when there
        // is a text.
        QCOMPARE(F.List->lblPravouhVyplnit->isVisible(), !text.isEmpty());
        // A lambda, because the colour has to be read twice: during the hint and again after the
        // button is left.
        const auto barva = [this] {
            const QLabel *hlaseni = F.List->lblHlaseniPravouhelnik;
            return hlaseni->palette().color(hlaseni->foregroundRole());
        };
        // With no hint the look of the empty line does not matter, so it is checked only for rows
        // with a text.
        if (!text.isEmpty()) {
            QCOMPARE(barva(), QColor(0x80, 0x80, 0x80));
            QVERIFY(!F.List->lblHlaseniPravouhelnik->font().bold());
        }
        // The hint borrows the line that also shows the messages about impossible shapes. Leaving
        // the button must therefore empty it and bring back bold red from the hint's plain grey,
        // or the next message would appear in the wrong style.
        Q_EMIT F.Tlacitko(tlacitko)->mouseLeft();
        QVERIFY(F.List->lblPravouhVyplnit->isHidden());
        QVERIFY(F.List->lblHlaseniPravouhelnik->text().isEmpty());
        QVERIFY(F.List->lblHlaseniPravouhelnik->font().bold());
        QCOMPARE(barva(), QColor(0xFF, 0x00, 0x00));
    }
};

// As the class with Q_OBJECT is defined in a .cpp, its moc output must be included below it.
PELVANT_TEST(tst_PravouhelnikL)
#include "tst_PravouhelnikL.moc"
