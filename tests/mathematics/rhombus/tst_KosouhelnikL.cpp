/*
 * Drives the rhombus and rhomboid sheet through its fields and buttons and compares values, marks,
 * underlines and hints with tables of expected results. Qt Test runs a slot once for each row that
 * its namesake ending in _data builds, and the slot reads the row back by column name. The usual
 * path is to choose the shape, fill the fields, press a button, then read the result field,
 * StrankaKosouhelnik.SpravnyVysledek and the fields marked as inputs. That order matters, because
 * the shape decides which lines of a table apply and the rhomboid disables the radius row.
 * Expected lists name fields in the order a, b, h, p, q, r, al, be, O, S, since QList comparison
 * is sensitive to order.
 */
#include "frame/HlavniRozhrani.h"
#include "frame/convar.h"
#include "mathematics/Matematika.h"
#include "mathematics/rhombus/KosouhelnikL.h"
#include "platform/widgets/FontStyle.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/RadioGroup.h"
#include "platform/widgets/ResultButton.h"
#include "shell/HlavniF.h"
#include "tests/mathematics/rhombus/PripravekKosouhelniku.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QTest>

using namespace kosouhelnik_test;
using Matematika::StrankaKosouhelnik;
using platform::FontStyle;

// The rhombus and rhomboid sheet in the real main window, with the shell's three decimal places:
// the priority lists, the marking and underline tables and the hints as the user meets them.
class tst_KosouhelnikL : public TTest
{
    Q_OBJECT

private Q_SLOTS:
    // The action: the command code, the sheet and the rhombus's picture; typing in either number
    // format underlines and computes.
    void otevreniAPsani_data() { obrazec_test::SloupceLokalu(); }
    // Goes through the sheet by keyboard, so the number parsing of the chosen locale is part of
    // what is checked. The steps build on each other: a alone, then a with α, then the press, then
    // one more digit that makes the result stale.
    void otevreniAPsani()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, cislo);
        F.OveritOtevreni("C05");

        // The locale has to be in force before the digits are typed, because the text in cislo is
        // written with that locale's decimal separator.
        testsupport::setLocale(locale);
        F.Vyplnit({});
        QVERIFY(testsupport::showFocused(*F.Okno, F.Pole(a)));
        QTest::keyClicks(F.Pole(a), cislo);
        // A rhombus has four equal sides, so a alone is enough for b and for the perimeter, and
        // for nothing else. An underline on a third button would fail this as well as a missing
        // one.
        QCOMPARE(F.Podtrzene(), (QList<V> { b, O }));
        QVERIFY(testsupport::showFocused(*F.Okno, F.Pole(al)));
        QTest::keyClicks(F.Pole(al), QStringLiteral("30"));
        // With α beside a, the line for S from a and α is met, so its button must be underlined
        // before it is pressed.
        QVERIFY(F.Tlacitko(S)->isUnderlined());
        F.Tlacitko(S)->click();
        // The area is a² · sin α. The expected 3.125 fits a side of 2.5, as 6.25 · 0.5 = 3.125, in
        // whichever format it was typed. A separator that got lost would give a side of 25 and an
        // area of 312.5.
        PRESNE(F.Pole(S)->value(), 3.125);
        QVERIFY(StrankaKosouhelnik.SpravnyVysledek);
        F.Oznaceno({ { a, TRole::Vstup }, { al, TRole::Vstup }, { S, TRole::Vysledek } });
        // Typing removes the marks and the valid result.
        QVERIFY(testsupport::showFocused(*F.Okno, F.Pole(a)));
        // One more digit in a is enough: the area still on the sheet belonged to the old side, so
        // it may no longer count as valid and its field must return to the default style.
        QTest::keyClicks(F.Pole(a), QStringLiteral("1"));
        QVERIFY(!StrankaKosouhelnik.SpravnyVysledek);
        QCOMPARE(platform::fontStyle(F.Pole(S)), FontStyle());
    }

    // Each line of both shapes' priority lists, the lines tried last at their ends, wins over the
    // lines after it: its inputs and those of every later line that leave the earlier lines
    // unmatched are filled, and exactly its inputs are marked as inputs.
    void poradi_data()
    {
        // By button and shape, the lines in priority order (inputs of each).
        const obrazec_test::TSeznamy<V> seznamy = {
            { Kosoctverec, a,
                { { h, al }, { h, be }, { p, al }, { q, be }, { q, al }, { p, be }, { r, al }, { r, be },
                    { al, S }, { be, S }, { O }, { b }, { h, S } } },
            { Kosodelnik, a, { { b, O }, { b, al, S }, { b, be, S }, { h, S } } },
            { Kosoctverec, b,
                { { h, be }, { p, al }, { q, be }, { q, al }, { p, be }, { r, al }, { r, be }, { al, S },
                    { be, S }, { O }, { a }, { h, al } } },
            { Kosodelnik, b, { { a, O }, { a, al, S }, { a, be, S }, { h, al } } },
            { Kosoctverec, h, { { r }, { a, al }, { b, al }, { a, S }, { b, S } } },
            { Kosodelnik, h, { { b, al }, { a, S } } },
            { Kosoctverec, p,
                { { a, al }, { b, al }, { r, al }, { r, be }, { q, S }, { a, be }, { b, be } } },
            { Kosodelnik, p, { { a, b, al }, { a, b, be } } },
            { Kosoctverec, q,
                { { a, be }, { b, be }, { r, be }, { r, al }, { p, S }, { a, al }, { b, al } } },
            { Kosodelnik, q, { { a, b, be }, { a, b, al } } },
            { Kosoctverec, r,
                { { h }, { p, al }, { q, be }, { p, be }, { q, al }, { a, al }, { b, al }, { a, be },
                    { b, be } } },
            { Kosoctverec, al,
                { { a, S }, { b, S }, { a, h }, { p, r }, { q, r }, { a, r }, { b, r }, { a, p }, { b, p },
                    { a, q }, { b, q }, { be }, { b, h } } },
            { Kosodelnik, al, { { a, b, S }, { a, b, p }, { a, b, q }, { be }, { b, h } } },
            { Kosoctverec, be,
                { { a, S }, { b, S }, { a, h }, { q, r }, { p, r }, { a, r }, { b, r }, { a, q }, { b, q },
                    { a, p }, { b, p }, { al }, { b, h } } },
            { Kosodelnik, be, { { a, b, S }, { a, b, q }, { a, b, p }, { al }, { b, h } } },
            { Kosoctverec, O, { { a }, { b } } },
            { Kosodelnik, O, { { a, b } } },
            { Kosoctverec, S, { { a, al }, { b, al }, { a, be }, { b, be }, { b, h }, { p, q }, { a, h } } },
            { Kosodelnik, S, { { a, b, al }, { a, b, be }, { a, h } } },
        };
        // Example from the rhombus's list for a: the row for h and β cannot also fill α, although
        // the later line for p and α asks for it, because h with α would match the first line.
        // Example from the rhomboid's list for h: the first row can fill b, α, a and S and still
        // expects b and α alone as inputs, while the second fills only a and S.
        obrazec_test::RadkyPoradi(seznamy, NazevTypu, Nazev);
    }
    void poradi() { F.OveritPoradi(Hodnoty); }

    // Results by the lines' formulas as the sheet shows them (three decimal places), the lines
    // tried last among them.
    void vysledky_data()
    {
        // The names given here must match the QFETCH names in vysledky, and the column types must
        // match too, or the fetch fails at run time. The last column holds the fields expected to
        // be marked as inputs, which can be fewer than the fields filled.
        QTest::addColumn<int>("typ");
        QTest::addColumn<THodnoty>("hodnoty");
        QTest::addColumn<V>("vysledek");
        QTest::addColumn<double>("ocekavano");
        QTest::addColumn<QList<V>>("vstupy");
        // The area is side times height, 10 · 8 = 80. This line ends the list for S in both
        // shapes, so it is reached only when the earlier ones lack an input; the next row repeats
        // it for the rhomboid.
        QTest::newRow("rhombus a, h: S last, a h")
            << Kosoctverec << THodnoty { { a, 10 }, { h, 8 } } << S << 80.0 << QList<V> { a, h };
        QTest::newRow("rhomboid a, h: S last, a h")
            << Kosodelnik << THodnoty { { a, 10 }, { h, 8 } } << S << 80.0 << QList<V> { a, h };
        // The rhombus may use b as the base because its sides are equal: 4 · 3 = 12.
        QTest::newRow("rhombus b, h: S by b h")
            << Kosoctverec << THodnoty { { b, 4 }, { h, 3 } } << S << 12.0 << QList<V> { b, h };
        // The two angles deliberately do not add up to 180°, so the result tells which one was
        // used: 3 · 4 · sin 90° = 12, whereas β would give 12 · sin 60°, about 10.392.
        QTest::newRow("rhomboid a, b, alpha, beta: S by alpha")
            << Kosodelnik << THodnoty { { a, 3 }, { b, 4 }, { al, 90 }, { be, 60 } } << S << 12.0
            << QList<V> { a, b, al };
        // Neighbouring angles add up to 180°, so β of 130° gives α of 50°.
        QTest::newRow("rhombus only beta: alpha last")
            << Kosoctverec << THodnoty { { be, 130 } } << al << 50.0 << QList<V> { be };
        // Two lines could answer here with different results: β gives 180 − 120 = 60, while b and
        // h give arcsin(1 / 2) = 30. The expected 60 shows that the line with β comes before the
        // one with b and h.
        QTest::newRow("rhombus beta, b, h: alpha from beta")
            << Kosoctverec << THodnoty { { b, 2 }, { h, 1 }, { be, 120 } } << al << 60.0 << QList<V> { be };
        // The height over the slanted side is the sine of the angle, 1 / 2, hence 30° for α. The
        // next row asks for β from the same figure and expects the supplement, 150°.
        QTest::newRow("rhomboid b, h: alpha last")
            << Kosodelnik << THodnoty { { b, 2 }, { h, 1 } } << al << 30.0 << QList<V> { b, h };
        QTest::newRow("rhomboid b, h: beta last")
            << Kosodelnik << THodnoty { { b, 2 }, { h, 1 } } << be << 150.0 << QList<V> { b, h };
        QTest::newRow("rhombus only b: a")
            << Kosoctverec << THodnoty { { b, 7 } } << a << 7.0 << QList<V> { b };
        // The side is the height divided by the sine of the angle, 5 / 0.5 = 10. For a this line
        // is tried first; the next row reaches the same formula for b, where it is tried last.
        QTest::newRow("rhombus h, alpha: a")
            << Kosoctverec << THodnoty { { h, 5 }, { al, 30 } } << a << 10.0 << QList<V> { h, al };
        QTest::newRow("rhombus h, alpha: b last")
            << Kosoctverec << THodnoty { { h, 5 }, { al, 30 } } << b << 10.0 << QList<V> { h, al };
        // The area divided by the height gives the base: 10 / 4 = 2.5.
        QTest::newRow("rhomboid h, S: a last")
            << Kosodelnik << THodnoty { { h, 4 }, { S, 10 } } << a << 2.5 << QList<V> { h, S };
        // p is the diagonal that grows as α gets sharper: √(9 + 16 + 2 · 3 · 4 · cos 60°) = √37,
        // shown as 6.083.
        QTest::newRow("rhomboid a 3, b 4, alpha 60: p")
            << Kosodelnik << THodnoty { { a, 3 }, { b, 4 }, { al, 60 } } << p << 6.083
            << QList<V> { a, b, al };
        // q takes the same cosine term with the opposite sign: √(9 + 16 − 12) = √13, shown as
        // 3.606. Swapped diagonals would therefore fail both rows.
        QTest::newRow("rhomboid a 3, b 4, alpha 60: q")
            << Kosodelnik << THodnoty { { a, 3 }, { b, 4 }, { al, 60 } } << q << 3.606
            << QList<V> { a, b, al };
        // The height is twice the radius, here 4, and it also equals p · sin(α / 2). So sin(α / 2)
        // = 4 / 10, half the angle is about 23.578° and α is 47.156°.
        QTest::newRow("rhombus p 10, r 2: alpha")
            << Kosoctverec << THodnoty { { p, 10 }, { r, 2 } } << al << 47.156 << QList<V> { p, r };
        // 10 · sin 60° is 8.660254, which is 8.66 at three decimal places.
        QTest::newRow("rhombus a 10, alpha 60: h")
            << Kosoctverec << THodnoty { { a, 10 }, { al, 60 } } << h << 8.66 << QList<V> { a, al };
    }
    // The shape is chosen before the fields are filled, so that the press works on the fields that
    // belong to it. The value alone would not show which line produced it when several lines
    // agree, so the marked inputs are compared too.
    void vysledky()
    {
        QFETCH(int, typ);
        QFETCH(THodnoty, hodnoty);
        QFETCH(V, vysledek);
        QFETCH(double, ocekavano);
        QFETCH(QList<V>, vstupy);
        F.Typ(typ);
        F.Vyplnit(hodnoty);
        F.Tlacitko(vysledek)->click();
        PRESNE(F.Pole(vysledek)->value(), ocekavano);
        QVERIFY(StrankaKosouhelnik.SpravnyVysledek);
        QCOMPARE(F.Vstupy(), vstupy);
    }

    // Nothing to compute from: the field emptied, unmarked, no message, not printable, and the
    // preview says so.
    void bezVysledku_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<THodnoty>("hodnoty");
        QTest::addColumn<V>("vysledek");
        QTest::addColumn<QString>("text");
        // A rhomboid's b says nothing about a, unlike a rhombus's. The old 9 in a is there to show
        // that a press without a result empties the field instead of leaving the earlier number
        // standing.
        QTest::newRow("rhomboid, b alone: a")
            << Kosodelnik << THodnoty { { b, 3 }, { a, 9 } } << a << QString();
        // In a rhombus a radius of 2 would give a height of 4, the very number already in h.
        // Expecting an empty field therefore shows both that r is ignored for the rhomboid and
        // that the old height is not kept.
        QTest::newRow("rhomboid, r left in its disabled field: h")
            << Kosodelnik << THodnoty { { r, 2 }, { h, 4 } } << h << QString();
        // With no shape chosen, −1, even both sides do not yield a perimeter: the shapes have
        // separate lines for O and none in common.
        QTest::newRow("no shape, a and b: perimeter")
            << -1 << THodnoty { { a, 3 }, { b, 4 } } << O << QString();
    }
    void bezVysledku()
    {
        QFETCH(int, typ);
        QFETCH(THodnoty, hodnoty);
        QFETCH(V, vysledek);
        QFETCH(QString, text);
        // The rhombus is chosen first so that the radius row is enabled while the fields are
        // filled; the shape under test comes afterwards and keeps the radius in its field,
        // disabled. Choosing the rhomboid first would leave the r row without a way to be filled
        // as a user would do it.
        F.Typ(Kosoctverec);
        F.Vyplnit(hodnoty);
        F.Typ(typ);
        F.Tlacitko(vysledek)->click();
        QCOMPARE(F.Pole(vysledek)->displayText(), text);
        QVERIFY(!StrankaKosouhelnik.SpravnyVysledek);
        QCOMPARE(F.Vstupy(), QList<V> {});
        QCOMPARE(F.List->lblHlaseniKosouhelnik->text(), QString());
        // The result field must carry no role either, since a mark on an empty field would look
        // like an answer.
        F.Oznaceno({ { vysledek, TRole::Zadna } });
        obrazec_test::OveritNevypocitano(*F.Okno);
    }

    // Values that form no rhombus or rhomboid, typed in either number format: nothing written or
    // marked, no box, and the message line says which condition they break. An angle field takes
    // 0° to 180° only (200 keeps 20), and 180 itself forms no parallelogram; a figure beside them
    // computes.
    void neexistujici_data()
    {
        using obrazec_test::Zprava;
        // Values are given as text because they are typed key by key: the limit of the angle
        // fields acts on the digits, which a value set directly would not exercise. A row ending
        // in an empty message and a number expects a result instead of a refusal.
        obrazec_test::SloupceNeexistujicich<V>();
        const QString alfa180
            = pripravek::Obecne("rsOBRAZECUHEL").arg(QStringLiteral("Úhel (α)"), QStringLiteral("180"));
        // Half the perimeter is 5, less than the side of 6, so the other side would come out as
        // −1.
        obrazec_test::Neexistujici<V>("rhomboid b 6, O 10: a", Kosodelnik, { { b, "6" }, { O, "10" } }, a,
            Zprava("rsNENIKOSODELNIK", "rsPODMOBVODSTRANA"));
        // In doubles the sine of π is about 1.2e-16 and not zero, so dividing 5 by it would yield
        // a side of some 4e16 rather than an obvious failure. The row therefore expects the
        // message about the angle, naming α and 180.
        obrazec_test::Neexistujici<V>("rhombus h 5, alpha 180: a", Kosoctverec, { { h, "5" }, { al, "180" } },
            a, Zprava("rsNENIKOSOCTVEREC", alfa180));
        // The supplement of 180° is 0°, which would flatten the figure, so α is refused and the
        // message names β, the angle the user typed.
        obrazec_test::Neexistujici<V>("rhombus a 10, beta 180: alpha", Kosoctverec,
            { { a, "10" }, { be, "180" } }, al,
            Zprava("rsNENIKOSOCTVEREC",
                pripravek::Obecne("rsOBRAZECUHEL").arg(QStringLiteral("Úhel (β)"), QStringLiteral("180"))));
        // The sine would have to be 5 / 2² = 1.25. An area above the side squared is impossible,
        // because the square is the largest rhombus with a given side.
        obrazec_test::Neexistujici<V>("rhombus a 2, S 5: alpha", Kosoctverec, { { a, "2" }, { S, "5" } }, al,
            Zprava("rsNENIKOSOCTVEREC", "rsPODMOBSAHSTRANA"));
        // The height cannot exceed the slanted side: 3 / 2 = 1.5 is no sine.
        obrazec_test::Neexistujici<V>("rhombus a 2, h 3: beta", Kosoctverec, { { a, "2" }, { h, "3" } }, be,
            Zprava("rsNENIKOSOCTVEREC", "rsPODMVYSKASTRANA"));
        // Here the limit is the product of the sides: 20 / (3 · 4) is about 1.667, again no sine.
        obrazec_test::Neexistujici<V>("rhomboid a 3, b 4, S 20: alpha", Kosodelnik,
            { { a, "3" }, { b, "4" }, { S, "20" } }, al, Zprava("rsNENIKOSODELNIK", "rsPODMOBSAHSTRANY"));
        // Each half of the figure is a triangle with sides a, b and p, and 8 is longer than 3 + 4.
        // By the law of cosines the cosine would be (64 − 25) / 24 = 1.625.
        obrazec_test::Neexistujici<V>("rhomboid a 3, b 4, p 8: alpha", Kosodelnik,
            { { a, "3" }, { b, "4" }, { p, "8" } }, al,
            Zprava("rsNENIKOSODELNIK", "rsPODMUHLOPRICKATROJUHELNIK"));
        // The last digit of 200 would pass the limit and is refused, so the field holds 20 and the
        // area is 100 · sin 20° = 34.202.
        obrazec_test::Neexistujici<V>("rhombus a 10, alpha 200 typed as 20: S", Kosoctverec,
            { { a, "10" }, { al, "200" } }, S, QString(), 34.202);
        obrazec_test::Neexistujici<V>(
            "rhombus h 5, alpha 30: a", Kosoctverec, { { h, "5" }, { al, "30" } }, a, QString(), 10);
        // A right angle from values rounded as the fields show them: an area a rounding above the
        // side squared (or the sides' product) still gives 90°; further off, nothing.
        obrazec_test::Neexistujici<V>("rhombus a 10, S 100.001: alpha of a square", Kosoctverec,
            { { a, "10" }, { S, "100.001" } }, al, QString(), 90);
        // A side shown as 10 may be up to 10.0005 before rounding, whose square is about 100.01.
        // That covers the 100.001 of the row above but not 100.02, so here the message is due.
        obrazec_test::Neexistujici<V>("rhombus a 10, S 100.02: alpha", Kosoctverec,
            { { a, "10" }, { S, "100.02" } }, al, Zprava("rsNENIKOSOCTVEREC", "rsPODMOBSAHSTRANA"));
        // 3.333 · 6 = 19.998 is slightly below 20 only because the side was rounded from 20 / 6.
        // The sine comes out just above 1 and has to be taken as a right angle.
        obrazec_test::Neexistujici<V>("rhomboid a 3.333, b 6, S 20: beta of a rectangle", Kosodelnik,
            { { a, "3.333" }, { b, "6" }, { S, "20" } }, be, QString(), 90);
        // The unrounded value 5.0005 lies on the edge of both 5 and 5.001, so the two may still be
        // the same length. The 5.002 of the next row starts at 5.0015 and cannot be.
        obrazec_test::Neexistujici<V>("rhombus a 5, h 5.001: beta of a square", Kosoctverec,
            { { a, "5" }, { h, "5.001" } }, be, QString(), 90);
        obrazec_test::Neexistujici<V>("rhombus a 5, h 5.002: beta", Kosoctverec,
            { { a, "5" }, { h, "5.002" } }, be, Zprava("rsNENIKOSOCTVEREC", "rsPODMVYSKASTRANA"));
    }
    void neexistujici() { F.OveritNeexistujici(); }

    // An overflow the model refuses ends the press: its box, the field empty (not the value it
    // showed before) and unmarked, no message, no valid result and no line tried last (the angle
    // from β would give 80).
    void chybaModelu()
    {
        // The product of the sides is 1e400, past the largest double of about 1.8e308. The
        // rhomboid's first line for α takes a, b and S, so the overflow occurs there, before the
        // line with β could be tried.
        F.Typ(Kosodelnik);
        F.Vyplnit({ { a, 1e200 }, { b, 1e200 }, { S, 20 }, { be, 100 }, { al, 45 } });
        // The press is passed as a function, so that the helper can perform it itself and check
        // the error box that belongs to it.
        obrazec_test::OveritChybuModelu([this] { F.Tlacitko(al)->click(); });
        QCOMPARE(F.Pole(al)->displayText(), QString());
        F.Oznaceno({ { al, TRole::Zadna } });
        QCOMPARE(F.Vstupy(), QList<V> {});
        QVERIFY(!StrankaKosouhelnik.SpravnyVysledek);
        QCOMPARE(F.List->lblHlaseniKosouhelnik->text(), QString());
    }

    // Rhomboid, a 5 and b 3, perimeter: a and b inputs; h, p, q, r, α, β and S not used, r
    // although disabled; typing keeps the mark of the disabled r and its value, the rhombus
    // clears the mark and enables the row again.
    void polomerKosodelniku()
    {
        // The radius is entered before the rhomboid is chosen, since that choice disables its row:
        // the field, the button and the unit.
        F.Vyplnit({ { r, 2 } });
        F.Typ(Kosodelnik);
        QVERIFY(!F.Pole(r)->isEnabled());
        QVERIFY(!F.Tlacitko(r)->isEnabled());
        QVERIFY(!F.List->JednotkaPrvek(r)->isEnabled());
        pripravek::Zadat(F.Pole(a), 5);
        pripravek::Zadat(F.Pole(b), 3);
        F.Tlacitko(O)->click();
        // Twice the sum of the sides: 2 · (5 + 3) = 16.
        PRESNE(F.Pole(O)->value(), 16.0);
        F.Oznaceno(
            { { a, TRole::Vstup }, { b, TRole::Vstup }, { h, TRole::Nepouzite }, { p, TRole::Nepouzite },
                { q, TRole::Nepouzite }, { r, TRole::Nepouzite }, { al, TRole::Nepouzite },
                { be, TRole::Nepouzite }, { S, TRole::Nepouzite }, { O, TRole::Vysledek } });
        // Changing a drops the marks of the enabled fields, checked on h and O, while the disabled
        // r keeps its mark as not used. Only the return to the rhombus below clears that mark, and
        // the 2 in r survives both steps.
        pripravek::Zadat(F.Pole(a), 4);
        F.Oznaceno({ { r, TRole::Nepouzite }, { h, TRole::Zadna }, { O, TRole::Zadna } });
        PRESNE(F.Pole(r)->value(), 2.0);
        F.Typ(Kosoctverec);
        QVERIFY(F.Pole(r)->isEnabled());
        QVERIFY(F.Tlacitko(r)->isEnabled());
        QVERIFY(F.List->JednotkaPrvek(r)->isEnabled());
        F.Oznaceno({ { r, TRole::Zadna } });
        PRESNE(F.Pole(r)->value(), 2.0);
    }

    // Every line of the marking table after its variant, on the shape whose press chooses it
    // (both for the lines of both shapes): the inputs, every other field not used, the result.
    void znaceni_data()
    {
        obrazec_test::SloupceZnaceni<V>();
        // Oba stands for a line shared by both shapes and is expanded into one row for each below.
        // It is −2 so that it cannot be confused with −1, which other tables here use for no shape
        // chosen.
        constexpr int K = Kosoctverec, D = Kosodelnik, Oba = -2;
        // Each entry is shape, result, variant number and input fields. The numbers are fixed
        // labels, with gaps, and not the order of trying: variant 1 of α takes β, which the
        // rhombus tries last but one. The same number can mean different inputs for different
        // results, so the result and the variant are read together.
        const QList<std::tuple<int, V, quint16, QList<V>>> tabulka = {
            { K, a, 1, { h, al } },
            { K, a, 2, { h, be } },
            { K, a, 3, { p, al } },
            { K, a, 4, { q, be } },
            { K, a, 5, { q, al } },
            { K, a, 6, { p, be } },
            { K, a, 7, { r, al } },
            { K, a, 8, { r, be } },
            { K, a, 9, { al, S } },
            { K, a, 10, { be, S } },
            { K, a, 11, { O } },
            { D, a, 12, { b, O } },
            { D, a, 13, { b, al, S } },
            { D, a, 14, { b, be, S } },
            { Oba, a, 15, { h, S } },
            { K, a, 16, { b } },
            { Oba, b, 1, { h, al } },
            { K, b, 2, { h, be } },
            { K, b, 3, { p, al } },
            { K, b, 4, { q, be } },
            { K, b, 5, { q, al } },
            { K, b, 6, { p, be } },
            { K, b, 7, { r, al } },
            { K, b, 8, { r, be } },
            { K, b, 9, { al, S } },
            { K, b, 10, { be, S } },
            { K, b, 11, { O } },
            { D, b, 12, { a, O } },
            { D, b, 13, { a, al, S } },
            { D, b, 14, { a, be, S } },
            { K, b, 16, { a } },
            { K, h, 1, { r } },
            { D, h, 3, { b, al } },
            { D, h, 5, { a, S } },
            { K, h, 21, { a, al } },
            { K, h, 22, { b, al } },
            { K, h, 41, { a, S } },
            { K, h, 42, { b, S } },
            { K, p, 2, { r, al } },
            { K, p, 3, { r, be } },
            { K, p, 4, { q, S } },
            { D, p, 5, { a, b, al } },
            { D, p, 7, { a, b, be } },
            { K, p, 11, { a, al } },
            { K, p, 12, { b, al } },
            { K, p, 61, { a, be } },
            { K, p, 62, { b, be } },
            { K, q, 2, { r, be } },
            { K, q, 3, { r, al } },
            { K, q, 4, { p, S } },
            { D, q, 5, { a, b, be } },
            { D, q, 7, { a, b, al } },
            { K, q, 11, { a, be } },
            { K, q, 12, { b, be } },
            { K, q, 61, { a, al } },
            { K, q, 62, { b, al } },
            { K, r, 1, { h } },
            { K, r, 2, { p, al } },
            { K, r, 3, { q, be } },
            { K, r, 4, { p, be } },
            { K, r, 5, { q, al } },
            { K, r, 61, { a, al } },
            { K, r, 62, { b, al } },
            { K, r, 71, { a, be } },
            { K, r, 72, { b, be } },
            { Oba, al, 1, { be } },
            { K, al, 4, { p, r } },
            { K, al, 5, { q, r } },
            { D, al, 9, { a, b, S } },
            { D, al, 10, { a, b, p } },
            { D, al, 11, { a, b, q } },
            { K, al, 21, { a, S } },
            { K, al, 22, { b, S } },
            { K, al, 31, { a, h } },
            { Oba, al, 32, { b, h } },
            { K, al, 61, { a, r } },
            { K, al, 62, { b, r } },
            { K, al, 71, { a, p } },
            { K, al, 72, { b, p } },
            { K, al, 81, { a, q } },
            { K, al, 82, { b, q } },
            { Oba, be, 1, { al } },
            { K, be, 4, { q, r } },
            { K, be, 5, { p, r } },
            { D, be, 9, { a, b, S } },
            { D, be, 10, { a, b, q } },
            { D, be, 11, { a, b, p } },
            { K, be, 21, { a, S } },
            { K, be, 22, { b, S } },
            { K, be, 31, { a, h } },
            { Oba, be, 32, { b, h } },
            { K, be, 61, { a, r } },
            { K, be, 62, { b, r } },
            { K, be, 71, { a, q } },
            { K, be, 72, { b, q } },
            { K, be, 81, { a, p } },
            { K, be, 82, { b, p } },
            { D, O, 2, { a, b } },
            { K, O, 11, { a } },
            { K, O, 12, { b } },
            { K, S, 4, { p, q } },
            { D, S, 5, { a, b, al } },
            { D, S, 6, { a, b, be } },
            { K, S, 11, { a, al } },
            { K, S, 12, { b, al } },
            { K, S, 21, { a, be } },
            { K, S, 22, { b, be } },
            { Oba, S, 31, { a, h } },
            { K, S, 32, { b, h } },
        };
        for (const auto &[typ, vysledek, varianta, vstupy] : tabulka) {
            // An entry for both shapes becomes two rows with the same marks, for example S variant
            // 31 once as a rhombus and once as a rhomboid, each with its own name.
            for (int t : typ == Oba ? QList<int> { K, D } : QList<int> { typ })
                QTest::addRow("%s, %s, v%d", NazevTypu(t), Nazev(vysledek), varianta)
                    << t << vysledek << varianta << vstupy;
        }
        // The marks follow the variant alone: a rhomboid's variant with the rhombus chosen.
        QTest::newRow("rhombus, a, v12 of the rhomboid") << K << a << quint16(12) << QList<V> { b, O };
        // A variant without a line: the result alone.
        QTest::newRow("rhombus, O, v1: result only") << K << O << quint16(1) << QList<V> {};
    }
    void znaceni() { obrazec_test::OveritZnaceni(F); }

    // How the marks look with each way of colouring and with the default and the user's colours.
    void barvy_data() { obrazec_test::SloupceBarev(); }
    // The sides 3 and 4 give the perimeter 2 · (3 + 4) = 14, with both sides as inputs, so one
    // press yields input marks, a result mark and unused fields to look at.
    void barvy() { F.OveritBarvy(Kosodelnik, { { a, 3 }, { b, 4 } }, O, 14.0, { a, b }); }

    // Without colouring a result above zero is shown unmarked and stays printable.
    void bezBarev() { F.OveritBezBarev(Kosoctverec, { { a, 2 } }, O, 8.0); }

    // Each condition of the underline chains underlines its button from its inputs alone.
    void podminky_data()
    {
        constexpr int K = Kosoctverec, D = Kosodelnik;
        // These are the same lines per shape and button as in poradi_data, so a line added,
        // removed or moved belongs in both tables. There the later lines are filled as well to
        // prove precedence; here each line stands alone, to prove that its own inputs are enough
        // for the underline.
        const obrazec_test::TSeznamy<V> retezy = {
            { K, a,
                { { h, al }, { h, be }, { p, al }, { q, be }, { q, al }, { p, be }, { r, al }, { r, be },
                    { al, S }, { be, S }, { O }, { b }, { h, S } } },
            { D, a, { { b, O }, { b, al, S }, { b, be, S }, { h, S } } },
            { K, b,
                { { h, be }, { p, al }, { q, be }, { q, al }, { p, be }, { r, al }, { r, be }, { al, S },
                    { be, S }, { O }, { a }, { h, al } } },
            { D, b, { { a, O }, { a, al, S }, { a, be, S }, { h, al } } },
            { K, h, { { r }, { a, al }, { b, al }, { a, S }, { b, S } } },
            { D, h, { { b, al }, { a, S } } },
            { K, p, { { a, al }, { b, al }, { r, al }, { r, be }, { q, S }, { a, be }, { b, be } } },
            { D, p, { { a, b, al }, { a, b, be } } },
            { K, q, { { a, be }, { b, be }, { r, be }, { r, al }, { p, S }, { a, al }, { b, al } } },
            { D, q, { { a, b, be }, { a, b, al } } },
            { K, r,
                { { h }, { p, al }, { q, be }, { p, be }, { q, al }, { a, al }, { b, al }, { a, be },
                    { b, be } } },
            { K, al,
                { { a, S }, { b, S }, { a, h }, { p, r }, { q, r }, { a, r }, { b, r }, { a, p }, { b, p },
                    { a, q }, { b, q }, { be }, { b, h } } },
            { D, al, { { a, b, S }, { a, b, p }, { a, b, q }, { be }, { b, h } } },
            { K, be,
                { { a, S }, { b, S }, { a, h }, { q, r }, { p, r }, { a, r }, { b, r }, { a, q }, { b, q },
                    { a, p }, { b, p }, { al }, { b, h } } },
            { D, be, { { a, b, S }, { a, b, q }, { a, b, p }, { al }, { b, h } } },
            { K, O, { { a }, { b } } },
            { D, O, { { a, b } } },
            { K, S, { { a, al }, { b, al }, { a, be }, { b, be }, { b, h }, { p, q }, { a, h } } },
            { D, S, { { a, b, al }, { a, b, be }, { a, h } } },
        };
        obrazec_test::RadkyPodminek(retezy, NazevTypu, Nazev);
    }
    void podminky() { F.OveritPodminku(Hodnoty); }

    // The buttons underlined by shape and filled fields.
    void podtrzeni_data()
    {
        // The last column lists exactly the buttons to be underlined, so these rows also catch an
        // underline too many, which the rows of podminky_data do not set out to do.
        QTest::addColumn<int>("typ");
        QTest::addColumn<THodnoty>("hodnoty");
        QTest::addColumn<QList<V>>("podtrzene");
        constexpr int K = Kosoctverec, D = Kosodelnik;
        QTest::newRow("rhombus, nothing") << K << THodnoty {} << QList<V> {};
        QTest::newRow("rhomboid, nothing") << D << THodnoty {} << QList<V> {};
        // One side settles the rhombus, so its twin and the perimeter are offered. The next row
        // has the same field for the rhomboid and expects nothing, as the other side is still
        // free.
        QTest::newRow("rhombus, only b") << K << THodnoty { { b, 3 } } << QList<V> { a, O };
        QTest::newRow("rhomboid, only b") << D << THodnoty { { b, 3 } } << QList<V> {};
        QTest::newRow("rhombus, only O") << K << THodnoty { { O, 8 } } << QList<V> { a, b };
        QTest::newRow("rhombus, only p") << K << THodnoty { { p, 3 } } << QList<V> {};
        // Both diagonals give only the area, half their product, here 3. No line derives a side or
        // an angle from them, so no other button is underlined.
        QTest::newRow("rhombus, p and q") << K << THodnoty { { p, 3 }, { q, 2 } } << QList<V> { S };
        QTest::newRow("rhombus, only h") << K << THodnoty { { h, 3 } } << QList<V> { r };
        QTest::newRow("rhombus, only r") << K << THodnoty { { r, 3 } } << QList<V> { h };
        // For the rhombus the row above offers h from r; the rhomboid must not, even though the
        // number is still in the disabled field.
        QTest::newRow("rhomboid, r left in its disabled field") << D << THodnoty { { r, 3 } } << QList<V> {};
        QTest::newRow("rhombus, only alpha") << K << THodnoty { { al, 50 } } << QList<V> { be };
        QTest::newRow("rhomboid, only alpha") << D << THodnoty { { al, 50 } } << QList<V> { be };
        QTest::newRow("rhomboid, a and b") << D << THodnoty { { a, 3 }, { b, 4 } } << QList<V> { O };
        // A filled field does not stop its own button from being underlined: a is offered because
        // of b, b because of a, and the perimeter from either.
        QTest::newRow("rhombus, a and b") << K << THodnoty { { a, 3 }, { b, 4 } } << QList<V> { a, b, O };
        QTest::newRow("rhomboid, h and S") << D << THodnoty { { h, 3 }, { S, 4 } } << QList<V> { a };
        // A side and an angle determine the rhombus completely, so every button is offered except
        // those of the two inputs themselves, which would need another field to follow from.
        QTest::newRow("rhombus, a and alpha")
            << K << THodnoty { { a, 3 }, { al, 50 } } << QList<V> { b, h, p, q, r, be, O, S };
        // The rhomboid needs both sides and an angle for the same completeness, and r is absent
        // because the shape has no line for it.
        QTest::newRow("rhomboid, a, b and alpha")
            << D << THodnoty { { a, 3 }, { b, 4 }, { al, 50 } } << QList<V> { h, p, q, be, O, S };
        // Without a shape only the lines common to both shapes count: a from h and S, and α from
        // β.
        QTest::newRow("no shape, h and S, beta")
            << -1 << THodnoty { { h, 3 }, { S, 4 }, { be, 50 } } << QList<V> { a, al };
    }
    void podtrzeni()
    {
        QFETCH(int, typ);
        QFETCH(THodnoty, hodnoty);
        QFETCH(QList<V>, podtrzene);
        F.Typ(typ);
        F.Vyplnit(hodnoty);
        // Nothing is pressed here: the underlines have to follow from the shape and the filled
        // fields alone.
        QCOMPARE(F.Podtrzene(), podtrzene);
    }

    // Every line of the hint table with the sheet's captions; no hint where a shape has none;
    // leaving the button hides it by the command code.
    void napovedy_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<V>("tlacitko");
        QTest::addColumn<QString>("text");
        // The captions are written out here instead of being read from the sheet, so a changed
        // caption shows up as a failing hint.
        const QMap<V, QString> t = { { a, QStringLiteral("Strana (a)") }, { b, QStringLiteral("Strana (b)") },
            { h, QStringLiteral("Výška (h)") }, { p, QStringLiteral("Úhlopříčka (p)") },
            { q, QStringLiteral("Úhlopříčka (q)") }, { r, QStringLiteral("Poloměr (r)") },
            { al, QStringLiteral("Úhel (α)") }, { be, QStringLiteral("Úhel (β)") },
            { O, QStringLiteral("Obvod") }, { S, QStringLiteral("Obsah") } };
        // Builds the expected hint from field lists: captions of one combination are joined with a
        // plus sign and the combinations with the separator. For example h with α, followed by O
        // alone, becomes "Výška (h)+Úhel (α) / Obvod".
        const auto k
            = [&t](const QList<QList<V>> &Kombinace, const QString &Oddelovac = QStringLiteral(" / ")) {
                  QStringList kombinace;
                  for (const QList<V> &pole : Kombinace) {
                      QStringList titulky;
                      for (V v : pole)
                          titulky.append(t[v]);
                      kombinace.append(titulky.join(QLatin1Char('+')));
                  }
                  return kombinace.join(Oddelovac);
              };
        constexpr int K = Kosoctverec, D = Kosodelnik;
        // The hints have an order and a content of their own and cannot be generated from the
        // priority lists: this one does not name b, although b alone gives a, and the rhombus hint
        // for α starts with β, which is tried near the end.
        QTest::newRow("rhombus a") << K << a
                                   << k({ { h, al }, { h, be }, { p, al }, { q, be }, { q, al }, { p, be },
                                          { r, al }, { r, be }, { al, S }, { be, S }, { O }, { h, S } });
        QTest::newRow("rhomboid a") << D << a << k({ { b, O }, { b, al, S }, { b, be, S }, { h, S } });
        QTest::newRow("rhombus b") << K << b
                                   << k({ { h, al }, { h, be }, { p, al }, { q, be }, { q, al }, { p, be },
                                          { r, al }, { r, be }, { al, S }, { be, S }, { O } });
        QTest::newRow("rhomboid b") << D << b << k({ { h, al }, { a, O }, { a, al, S }, { a, be, S } });
        QTest::newRow("rhombus h") << K << h << k({ { r }, { a, al }, { b, al }, { a, S }, { b, S } });
        QTest::newRow("rhomboid h") << D << h << k({ { b, al }, { a, S } });
        QTest::newRow("rhombus p") << K << p
                                   << k({ { a, al }, { b, al }, { a, be }, { b, be }, { r, al }, { r, be },
                                          { q, S } });
        // The hints for the rhomboid's diagonals separate the combinations with a slash without
        // spaces, unlike the others, so the separator is passed explicitly. The row for q writes
        // the whole text out instead.
        QTest::newRow("rhomboid p") << D << p << k({ { a, b, al }, { a, b, be } }, QStringLiteral("/"));
        QTest::newRow("rhombus q") << K << q
                                   << k({ { a, al }, { b, al }, { a, be }, { b, be }, { r, be }, { r, al },
                                          { p, S } });
        QTest::newRow("rhomboid q") << D << q
                                    << QStringLiteral(
                                           "Strana (a)+Strana (b)+Úhel (α)/Strana (a)+Strana (b)+Úhel (β)");
        QTest::newRow("rhombus r") << K << r
                                   << k({ { h }, { p, al }, { q, be }, { p, be }, { q, al }, { a, al },
                                          { b, al }, { a, be }, { b, be } });
        // The rhomboid has no line for the radius, so an empty text is expected, meaning that no
        // hint appears.
        QTest::newRow("rhomboid r") << D << r << QString();
        QTest::newRow("rhombus alpha")
            << K << al
            << k({ { be }, { a, S }, { b, S }, { a, h }, { b, h }, { p, r }, { q, r }, { a, r }, { b, r },
                   { a, p }, { b, p }, { a, q }, { b, q } });
        QTest::newRow("rhomboid alpha")
            << D << al << k({ { be }, { b, h }, { a, b, S }, { a, b, p }, { a, b, q } });
        QTest::newRow("rhombus beta")
            << K << be
            << k({ { al }, { a, S }, { b, S }, { a, h }, { b, h }, { q, r }, { p, r }, { a, r }, { b, r },
                   { a, q }, { b, q }, { a, p }, { b, p } });
        QTest::newRow("rhomboid beta")
            << D << be << k({ { al }, { b, h }, { a, b, S }, { a, b, q }, { a, b, p } });
        QTest::newRow("rhombus O") << K << O << k({ { a }, { b } });
        QTest::newRow("rhomboid O") << D << O << k({ { a, b } });
        QTest::newRow("rhombus S") << K << S
                                   << k({ { a, al }, { b, al }, { a, be }, { b, be }, { a, h }, { b, h },
                                          { p, q } });
        QTest::newRow("rhomboid S") << D << S << k({ { a, h }, { a, b, al }, { a, b, be } });
        QTest::newRow("no shape S") << -1 << S << QString();
    }
    // The shape is set before the button is visited, because the same button has a different hint
    // for each shape. No field needs filling, since the hint describes the possible inputs and not
    // the present ones.
    void napovedy()
    {
        QFETCH(int, typ);
        QFETCH(V, tlacitko);
        QFETCH(QString, text);
        F.Typ(typ);
        obrazec_test::OveritNapovedu(
            F.Tlacitko(tlacitko), F.List->lblKosouhVyplnit, F.List->lblHlaseniKosouhelnik, text);
    }
};

// The class with Q_OBJECT is declared in this source file and not in a header, so the generated
// moc code has to be included after it; without that the meta-object of the class would be missing
// at link time.
PELVANT_TEST(tst_KosouhelnikL)
#include "tst_KosouhelnikL.moc"
