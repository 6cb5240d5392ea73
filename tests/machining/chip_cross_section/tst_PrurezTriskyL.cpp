/*
 * Drives the chip cross-section sheet inside a real main window, from filled fields to the printed
 * report. Each test starts with a newly opened window; most then fill a sub-page, click a result
 * button and look at the number, the marking of the fields and whether the page may be printed.
 * That last state lives in the shared StrankaPrurezTrisky and is also reached through the page
 * registry under "A04", the key used for the report too. Number formats, colouring and language
 * are settings outside the window, so a test that changes them affects more than its own fields.
 * The formulas' arithmetic matters here only as far as it shows in the sheet.
 */
#include "frame/ReportF.h"
#include "frame/VystupyStranek.h"
#include "frame/convar.h"
#include "machining/Obrabeni.h"
#include "machining/chip_cross_section/PruTrisky.h"
#include "machining/chip_cross_section/PrurezTriskyL.h"
#include "platform/report/Report.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/FieldPalette.h"
#include "platform/widgets/FontStyle.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/RadioGroup.h"
#include "platform/widgets/ResultButton.h"
#include "shell/HlavniF.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QScopeGuard>
#include <QTabBar>
#include <QTest>

using V = TVelicinaPT;
using L = TListPrurezTrisky;
using Obrabeni::StrankaPrurezTrisky;
using platform::FontStyle;
using platform::FontStyleFlag;
using pripravek::Vstup;
using report::FontStyles;

namespace {

// Loops over this list ask a sub-page for quantities it may not have, so they must allow for a
// null field or button. A new quantity has to be added here, or the filling and the field count in
// znaceni will pass over it.
const QList<V> Vsechny
    = { V::Prumer, V::Predvrtany, V::Hloubka, V::Sirka, V::PosuvOt, V::PosuvZ, V::Zubu, V::Prurez };

// Numeric fields of a sub-page by quantity; the others are left at 0.
using THodnoty = QList<std::pair<V, double>>;

// Item indexes of the hole type group, passed as plain ints. This Predvrtany is the hole type;
// V::Predvrtany is the diameter of the pre-drilled hole, and both occur side by side in the rows
// below.
constexpr int Plny = 0, Predvrtany = 1;

} // namespace

// These types travel through the QTest data tables, so Qt's meta-type system has to know them. The
// declarations must stand at global scope.
Q_DECLARE_METATYPE(THodnoty)
Q_DECLARE_METATYPE(QList<V>)
Q_DECLARE_METATYPE(V)

class tst_PrurezTriskyL : public QObject
{
    Q_OBJECT

private:
    // The window is owned here, while FList only points to the sheet found in it. The pointer is
    // good no longer than that window, so code that replaces FOkno must fetch FList again, as
    // zubyPsanim does.
    std::unique_ptr<TFormHlavni> FOkno;
    L *FList = nullptr;

    // Returns null when the sub-page has no field for the quantity; znaceni counts the fields of a
    // sub-page that way.
    QWidget *Pole(int p, V v) const { return FList->Pole(p, v); }
    // Null for a quantity without a result button on the sub-page, so a loop over all quantities
    // has to check it before use.
    platform::ResultButton *Tlacitko(int p, V v) const { return FList->Tlacitko(p, v); }
    double Hodnota(int p, V v) const { return pripravek::Hodnota(Pole(p, v)); }

    // Opens sub-page p (on drilling with the hole type and the entry of the cutting edges) with
    // only the given fields filled.
    void Vyplnit(int p, const THodnoty &hodnoty, int otvor = Plny, int zubu = 1)
    {
        // The hole type and the cutting edges are set on each call, for turning and milling too,
        // so a second call in one test does not inherit them from the first. The default entry 1
        // is the one that reads "2", that is two edges.
        FList->pcPrurezTrisky->setActivePageIndex(p);
        FList->rgpPruTriskyVrOtvor->setItemIndex(otvor);
        FList->cbxPruTriskyVrZubu->setItemIndex(zubu);
        pripravek::Vyplnit([this, p](V v) { return Pole(p, v); }, Vsechny, hodnoty);
    }

    // Results rounded to three decimal places, as the options set them, until the guard ends.
    auto TriMista()
    {
        // Both settings are global and outlive the window. The guard puts them back even when a
        // failed QCOMPARE leaves the test early, but only if the caller keeps it in a variable: an
        // ignored return value would restore them at once.
        const bool vsechna = convar::VsechnaDesetinnaMista;
        const quint8 mista = convar::DesetinnychMist;
        convar::VsechnaDesetinnaMista = false;
        convar::DesetinnychMist = 3;
        FOkno->NastavFormatyCisel();
        return qScopeGuard([vsechna, mista] {
            convar::VsechnaDesetinnaMista = vsechna;
            convar::DesetinnychMist = mista;
        });
    }

private Q_SLOTS:
    void init()
    {
        FOkno = pripravek::Okno();
        // A failed check here makes QTest skip the test function, so the tests can use FOkno and
        // FList without checking them again.
        QVERIFY(FOkno);
        FList = pripravek::Otevrit<L>(*FOkno, "aPrurezTrisky", "tsPrurezTrisky");
        QVERIFY(FList);
    }
    void cleanup() { pripravek::Zavrit(FOkno); }

    // The action opens the sheet where the main window expects it; the milling diameter and
    // depth have no formula, and the pre-drilled row waits for its hole type.
    void list()
    {
        // "A04" is the name the command leaves behind, and the same string later finds the page's
        // outputs and its report.
        QCOMPARE(convar::PosledniPrikaz, QStringLiteral("A04"));
        QCOMPARE(FOkno->Vypocty(TOblast::Obrabeni)->activePage(), FList);
        // The controls are looked up by object name, as other code may do, and a missing one is
        // reported by that name instead of by a bare failure.
        for (const char *nazev : { "jvcePruTriskySoHloubka", "sbPruTriskyFrPosuvZ", "bbPruTriskyVrPredvrtany",
                 "rgpPruTriskyVrOtvor", "cbxPruTriskyVrZubu", "lblPruTriskyVrZubu", "imgPrurezTrisky" })
            QVERIFY2(FList->findChild<QObject *>(QLatin1String(nazev)), nazev);
        // Enabled state is checked on the freshly opened sheet, before anything is filled, so it
        // reflects the starting choice: a solid hole, for which the pre-drilled diameter is no
        // input.
        QVERIFY(!Tlacitko(L::Frezovani, V::Prumer)->isEnabled());
        QVERIFY(!Tlacitko(L::Frezovani, V::Hloubka)->isEnabled());
        QVERIFY(!Pole(L::Vrtani, V::Predvrtany)->isEnabled());
        QVERIFY(!Tlacitko(L::Vrtani, V::Predvrtany)->isEnabled());
        QCOMPARE(FList->cbxPruTriskyVrZubu->text(), QStringLiteral("2"));
        QCOMPARE(FList->Jednotka(L::Frezovani, V::Prurez), QStringLiteral("mm²"));
        QCOMPARE(FList->Jednotka(L::Vrtani, V::PosuvOt), QStringLiteral("mm/U"));
    }

    // ap 2 and f 0.25 give 0.5: inputs marked, the result bold in the computed colour, the page
    // printable until the next change.
    void soustruzeniPrurez()
    {
        Vyplnit(L::Soustruzeni, { { V::Hloubka, 2 }, { V::PosuvOt, 0.25 } });
        Tlacitko(L::Soustruzeni, V::Prurez)->click();
        PRESNE(Hodnota(L::Soustruzeni, V::Prurez), 0.5);
        QCOMPARE(platform::fontStyle(Pole(L::Soustruzeni, V::Prurez)), FontStyle(FontStyleFlag::Bold));
        QCOMPARE(platform::fieldBackground(Pole(L::Soustruzeni, V::Prurez)), platform::toQColor(0x0080FF80));
        for (V v : { V::Hloubka, V::PosuvOt })
            QCOMPARE(platform::fieldBackground(Pole(L::Soustruzeni, v)), platform::toQColor(Vstup));
        // Printability is asked through the page registry here and read from the page's own state
        // after the change below; both have to follow the same result.
        QVERIFY(VystupyStranek::Najit(QStringLiteral("A04"))->SpravnyVysledek());

        // Changing one input withdraws the whole result: the result loses its bold type, and the
        // feed, which was not touched, goes back to the plain window colour. Checking a field
        // other than the edited one shows that the marks are cleared across the sub-page.
        pripravek::Zadat(Pole(L::Soustruzeni, V::Hloubka), 3);
        QVERIFY(!StrankaPrurezTrisky.SpravnyVysledek);
        QCOMPARE(platform::fontStyle(Pole(L::Soustruzeni, V::Prurez)), FontStyle());
        QCOMPARE(platform::fieldBackground(Pole(L::Soustruzeni, V::PosuvOt)),
            platform::toQColor(platform::colors::clWindow));
    }

    // Every variant of the page: its result, its inputs (the cutting-edge list among them) and
    // the field it did not use. Together they cover every field of the sub-page.
    void znaceni_data()
    {
        QTest::addColumn<int>("podlist");
        QTest::addColumn<int>("otvor");
        QTest::addColumn<int>("zubu");
        QTest::addColumn<V>("vysledek");
        QTest::addColumn<THodnoty>("hodnoty");
        QTest::addColumn<double>("ocekavano");
        QTest::addColumn<QList<V>>("vstupy");
        QTest::addColumn<QList<V>>("nepouzite");
        // All five milling fields are filled, the result's own included, so the clicked button
        // alone decides which is the result. A value already standing in the result field must be
        // replaced, not used: the width goes from 20 to 19.999999999999996.
        const THodnoty frezovani = { { V::Prumer, 50 }, { V::Hloubka, 10 }, { V::Sirka, 20 },
            { V::PosuvZ, 0.1 }, { V::Prurez, 1.6 } };
        // The pre-drilled 4 is present even in the rows for solid holes, where it must be struck
        // out and leave the number alone: with two edges the section is 10 · 0.2 / 2 = 1, not the
        // 0.6 of a pre-drilled hole.
        const THodnoty vrtani
            = { { V::Prumer, 10 }, { V::Predvrtany, 4 }, { V::PosuvOt, 0.2 }, { V::Prurez, 0.6 } };
        QTest::newRow("turning depth") << L::Soustruzeni << Plny << 1 << V::Hloubka
                                       << THodnoty { { V::PosuvOt, 0.25 }, { V::Prurez, 0.5 } } << 2.0
                                       << QList<V> { V::PosuvOt, V::Prurez } << QList<V> {};
        QTest::newRow("turning feed")
            << L::Soustruzeni << Plny << 1 << V::PosuvOt << THodnoty { { V::Hloubka, 2 }, { V::Prurez, 0.5 } }
            << 0.25 << QList<V> { V::Hloubka, V::Prurez } << QList<V> {};
        QTest::newRow("milling width: not simplified")
            << L::Frezovani << Plny << 1 << V::Sirka << frezovani << 19.999999999999996
            << QList<V> { V::Prumer, V::Hloubka, V::PosuvZ, V::Prurez } << QList<V> {};
        QTest::newRow("milling feed per tooth")
            << L::Frezovani << Plny << 1 << V::PosuvZ << frezovani << 0.1
            << QList<V> { V::Prumer, V::Hloubka, V::Sirka, V::Prurez } << QList<V> {};
        QTest::newRow("milling cross-section")
            << L::Frezovani << Plny << 1 << V::Prurez << frezovani << 1.6
            << QList<V> { V::Prumer, V::Hloubka, V::Sirka, V::PosuvZ } << QList<V> {};
        QTest::newRow("solid, two edges: cross-section 1")
            << L::Vrtani << Plny << 1 << V::Prurez << vrtani << 1.0
            << QList<V> { V::Prumer, V::PosuvOt, V::Zubu } << QList<V> { V::Predvrtany };
        QTest::newRow("solid, one edge: cross-section 0.5")
            << L::Vrtani << Plny << 0 << V::Prurez << vrtani << 0.5
            << QList<V> { V::Prumer, V::PosuvOt, V::Zubu } << QList<V> { V::Predvrtany };
        // D = A · k / f = 0.6 · 2 / 0.2, which doubles give as 5.999999999999999. The same
        // quotient appears in the pre-drilled rows: added to 4 it rounds to 10.0, taken from 10 it
        // leaves 4.000000000000001.
        QTest::newRow("solid: drill diameter")
            << L::Vrtani << Plny << 1 << V::Prumer << vrtani << 5.999999999999999
            << QList<V> { V::PosuvOt, V::Zubu, V::Prurez } << QList<V> { V::Predvrtany };
        // f = A · k / D = 0.6 · 2 / 10 = 0.12, so the 0.2 that stood in the feed field has to give
        // way.
        QTest::newRow("solid: feed") << L::Vrtani << Plny << 1 << V::PosuvOt << vrtani << 0.12
                                     << QList<V> { V::Prumer, V::Zubu, V::Prurez }
                                     << QList<V> { V::Predvrtany };
        QTest::newRow("pre-drilled: cross-section")
            << L::Vrtani << Predvrtany << 1 << V::Prurez << vrtani << 0.6
            << QList<V> { V::Prumer, V::Predvrtany, V::PosuvOt, V::Zubu } << QList<V> {};
        QTest::newRow("pre-drilled: drill diameter")
            << L::Vrtani << Predvrtany << 1 << V::Prumer << vrtani << 10.0
            << QList<V> { V::Predvrtany, V::PosuvOt, V::Zubu, V::Prurez } << QList<V> {};
        QTest::newRow("pre-drilled: pre-drilled diameter")
            << L::Vrtani << Predvrtany << 1 << V::Predvrtany << vrtani << 4.000000000000001
            << QList<V> { V::Prumer, V::PosuvOt, V::Zubu, V::Prurez } << QList<V> {};
        QTest::newRow("pre-drilled: feed")
            << L::Vrtani << Predvrtany << 1 << V::PosuvOt << vrtani << 0.2
            << QList<V> { V::Prumer, V::Predvrtany, V::Zubu, V::Prurez } << QList<V> {};
    }
    void znaceni()
    {
        QFETCH(int, podlist);
        QFETCH(int, otvor);
        QFETCH(int, zubu);
        QFETCH(V, vysledek);
        QFETCH(THodnoty, hodnoty);
        QFETCH(double, ocekavano);
        QFETCH(QList<V>, vstupy);
        QFETCH(QList<V>, nepouzite);
        Vyplnit(podlist, hodnoty, otvor, zubu);
        Tlacitko(podlist, vysledek)->click();
        PRESNE(Hodnota(podlist, vysledek), ocekavano);
        QCOMPARE(platform::fontStyle(Pole(podlist, vysledek)), FontStyle(FontStyleFlag::Bold));
        // Inputs get the background colour but stay in normal type; bold is kept for the result
        // and strike-out for fields the formula left aside.
        for (V v : vstupy) {
            QCOMPARE(platform::fieldBackground(Pole(podlist, v)), platform::toQColor(Vstup));
            QCOMPARE(platform::fontStyle(Pole(podlist, v)), FontStyle());
        }
        for (V v : nepouzite)
            QCOMPARE(platform::fontStyle(Pole(podlist, v)), FontStyle(FontStyleFlag::StrikeOut));
        // Inputs, unused fields and the one result must add up to the fields the sub-page really
        // has: 2 + 0 + 1 = 3 for turning, 3 + 1 + 1 = 5 for a solid hole. A row that forgets a
        // field, or a field added to the sheet, fails here.
        int pole = 0;
        for (V v : Vsechny)
            pole += Pole(podlist, v) ? 1 : 0;
        QCOMPARE(vstupy.size() + nepouzite.size() + 1, pole);
        QVERIFY(StrankaPrurezTrisky.SpravnyVysledek);
    }

    // Which buttons the filled fields underline; on drilling the hole type decides the inputs.
    void vypocitatelnost_data()
    {
        QTest::addColumn<int>("podlist");
        QTest::addColumn<int>("otvor");
        QTest::addColumn<THodnoty>("hodnoty");
        QTest::addColumn<QList<V>>("podtrzene");
        // An underline means that the inputs of that button are filled; a field left at 0 counts
        // as empty. What stands in the button's own field does not matter, so with everything
        // filled several buttons are underlined at once.
        QTest::newRow("turning ap and f")
            << L::Soustruzeni << Plny << THodnoty { { V::Hloubka, 2 }, { V::PosuvOt, 0.25 } }
            << QList<V> { V::Prurez };
        QTest::newRow("turning f and A")
            << L::Soustruzeni << Plny << THodnoty { { V::PosuvOt, 0.25 }, { V::Prurez, 0.5 } }
            << QList<V> { V::Hloubka };
        QTest::newRow("milling, everything: never the diameter or the depth")
            << L::Frezovani << Plny
            << THodnoty { { V::Prumer, 50 }, { V::Hloubka, 10 }, { V::Sirka, 20 }, { V::PosuvZ, 0.1 },
                   { V::Prurez, 1.6 } }
            << QList<V> { V::Sirka, V::PosuvZ, V::Prurez };
        // The milling formulas that exist all need s, which is taken from ap and D, so without D
        // no button can be offered although four fields are filled.
        QTest::newRow("milling without D")
            << L::Frezovani << Plny
            << THodnoty { { V::Hloubka, 10 }, { V::Sirka, 20 }, { V::PosuvZ, 0.1 }, { V::Prurez, 1.6 } }
            << QList<V> {};
        QTest::newRow("solid D and f")
            << L::Vrtani << Plny << THodnoty { { V::Prumer, 10 }, { V::PosuvOt, 0.2 } }
            << QList<V> { V::Prurez };
        QTest::newRow("solid, everything: never the pre-drilled diameter")
            << L::Vrtani << Plny
            << THodnoty { { V::Prumer, 10 }, { V::Predvrtany, 4 }, { V::PosuvOt, 0.2 }, { V::Prurez, 1 } }
            << QList<V> { V::Prumer, V::PosuvOt, V::Prurez };
        // The same D and f are enough for a cross-section into solid. Here the formula needs D −
        // d, and with d at 0 the sheet treats it as missing, not as a hole of zero diameter.
        QTest::newRow("pre-drilled D and f: d missing")
            << L::Vrtani << Predvrtany << THodnoty { { V::Prumer, 10 }, { V::PosuvOt, 0.2 } } << QList<V> {};
        QTest::newRow("pre-drilled, everything")
            << L::Vrtani << Predvrtany
            << THodnoty { { V::Prumer, 10 }, { V::Predvrtany, 4 }, { V::PosuvOt, 0.2 }, { V::Prurez, 1 } }
            << QList<V> { V::Prumer, V::Predvrtany, V::PosuvOt, V::Prurez };
        QTest::newRow("pre-drilled d, f and A")
            << L::Vrtani << Predvrtany
            << THodnoty { { V::Predvrtany, 4 }, { V::PosuvOt, 0.2 }, { V::Prurez, 1 } }
            << QList<V> { V::Prumer };
    }
    void vypocitatelnost()
    {
        QFETCH(int, podlist);
        QFETCH(int, otvor);
        QFETCH(THodnoty, hodnoty);
        QFETCH(QList<V>, podtrzene);
        Vyplnit(podlist, hodnoty, otvor);
        for (V v : Vsechny) {
            // Quantities without a button on this sub-page come back as null and are passed over.
            // The others are compared both ways, so an underline too many fails as well as one too
            // few.
            if (platform::ResultButton *b = Tlacitko(podlist, v))
                QVERIFY2(b->isUnderlined() == podtrzene.contains(v), qPrintable(b->objectName()));
        }
    }

    // The cutting-edge list always has a choice, so no index of -1 reaches the model.
    void zubyVzdyVybrane()
    {
        Vyplnit(L::Vrtani, { { V::Prumer, 10 }, { V::PosuvOt, 0.2 } });
        // Taking the choice away must leave the entry chosen before. An index of -1 would become
        // 255 in the model's quint8, and for that the drilling formulas store -1 instead of a
        // section.
        FList->cbxPruTriskyVrZubu->setItemIndex(-1);
        QCOMPARE(FList->cbxPruTriskyVrZubu->itemIndex(), 1);
        Tlacitko(L::Vrtani, V::Prurez)->click();
        // The index is read from the shared model after the click, which shows that the sheet
        // passed on 1; two edges then give 10 · 0.2 / 2 = 1.
        PRESNE(PruTrisky::PrurezTrisky.PocetZubuIdx, quint8(1));
        PRESNE(Hodnota(L::Vrtani, V::Prurez), 1.0);
    }

    // The pre-drilled row keeps its value while disabled and takes part once enabled.
    void typOtvoru()
    {
        Vyplnit(L::Vrtani, { { V::Prumer, 10 }, { V::PosuvOt, 0.2 } }, Predvrtany);
        // The diameter is entered while the row is enabled; the switch to a solid hole then
        // disables the row, and the value has to survive the way there and back.
        pripravek::Zadat(Pole(L::Vrtani, V::Predvrtany), 4);
        FList->rgpPruTriskyVrOtvor->setItemIndex(Plny);
        QVERIFY(!Pole(L::Vrtani, V::Predvrtany)->isEnabled());
        QVERIFY(!FList->findChild<QWidget *>(QStringLiteral("sbPruTriskyVrPredvrtany"))->isEnabled());
        PRESNE(Hodnota(L::Vrtani, V::Predvrtany), 4.0);
        // With the solid type D and f are enough, so the button is offered even though the
        // disabled field still holds 4.
        QVERIFY(Tlacitko(L::Vrtani, V::Prurez)->isUnderlined());
        FList->rgpPruTriskyVrOtvor->setItemIndex(Predvrtany);
        QVERIFY(Pole(L::Vrtani, V::Predvrtany)->isEnabled());
        PRESNE(Hodnota(L::Vrtani, V::Predvrtany), 4.0);
        // Back on the pre-drilled type the kept 4 counts again: (10 − 4) · 0.2 / 2 = 0.6, where
        // ignoring it would give 1.
        Tlacitko(L::Vrtani, V::Prurez)->click();
        PRESNE(Hodnota(L::Vrtani, V::Prurez), 0.6);
    }

    // Inputs no cut has: no number, not even the 3 the field showed before the click, and a box
    // that names the quantity and why. Milling 12 deep with a cutter of 10, or 10 deep, where the
    // chip has no section to take a width from. Opening a hole of 12 with a drill of 10, and of
    // 10 with a drill of 10, which removes nothing. With two edges at f 5 a section of 0,001
    // widens a hole of 10 by 0,001 · 2 / 5 = 0,0004 to 10,0004, which three places show as the
    // hole's 10; so does the hole 9,9996 a drill of 10 would open.
    void neexistujiciObrazec_data()
    {
        QTest::addColumn<int>("podlist");
        QTest::addColumn<int>("otvor");
        QTest::addColumn<THodnoty>("hodnoty");
        QTest::addColumn<V>("vysledek");
        QTest::addColumn<QString>("duvod");
        // x = 12 / 10 = 1.2, so x − x² = −0.24 would stand under the root. In the next row x = 1
        // makes s exactly 0, and the width would be divided by it.
        QTest::newRow("milling 12 deep with a cutter of 10")
            << int(L::Frezovani) << Plny
            << THodnoty { { V::Prumer, 10 }, { V::Hloubka, 12 }, { V::Sirka, 20 }, { V::PosuvZ, 0.1 } }
            << V::Prurez << "rsHLOUBKANADPRUMEREM";
        QTest::newRow("milling width, 10 deep with a cutter of 10")
            << int(L::Frezovani) << Plny
            << THodnoty { { V::Prumer, 10 }, { V::Hloubka, 10 }, { V::PosuvZ, 0.1 }, { V::Prurez, 1 } }
            << V::Sirka << "rsHLOUBKAKPRUMERU";
        // The formula would give (10 − 12) · 0.2 / 2 = −0.2 without any failure in the arithmetic,
        // so only the condition on the diameters can refuse it. In the next row D − d is 0 and the
        // feed would be divided by it.
        QTest::newRow("opening a hole of 12 with a drill of 10")
            << int(L::Vrtani) << Predvrtany
            << THodnoty { { V::Prumer, 10 }, { V::Predvrtany, 12 }, { V::PosuvOt, 0.2 } } << V::Prurez
            << "rsPREDVRTANYNADVRTAKEM";
        QTest::newRow("feed opening a hole of 10 with a drill of 10")
            << int(L::Vrtani) << Predvrtany
            << THodnoty { { V::Prumer, 10 }, { V::Predvrtany, 10 }, { V::Prurez, 0.5 } } << V::PosuvOt
            << "rsPREDVRTANYKVRTAKU";
        // In full precision 10.0004 is a proper result. Only rounding to the places shown makes it
        // equal to the hole, so this row and the next depend on the three-place setting made in
        // the test function.
        QTest::newRow("drill 10,0004 shown as its hole")
            << int(L::Vrtani) << Predvrtany
            << THodnoty { { V::Predvrtany, 10 }, { V::PosuvOt, 5 }, { V::Prurez, 0.001 } } << V::Prumer
            << "rsPRUREZNEROZLISI";
        QTest::newRow("hole 9,9996 shown as its drill")
            << int(L::Vrtani) << Predvrtany
            << THodnoty { { V::Prumer, 10 }, { V::PosuvOt, 5 }, { V::Prurez, 0.001 } } << V::Predvrtany
            << "rsPRUREZNEROZLISI";
    }
    void neexistujiciObrazec()
    {
        QFETCH(int, podlist);
        QFETCH(int, otvor);
        QFETCH(THodnoty, hodnoty);
        QFETCH(V, vysledek);
        QFETCH(QString, duvod);
        // The guard has to be taken before the fields are filled, so that values are entered and
        // shown with three places, and it must stay alive until the checks are done.
        const auto mista = TriMista();
        Vyplnit(podlist, hodnoty, otvor);
        // This comes after Vyplnit, which sets the fields not named in the row to 0. The 3 is
        // there to be removed: an old number left standing beside the refusal would look like a
        // result.
        pripravek::Zadat(Pole(podlist, vysledek), 3);
        // The box has to be announced before the click, because it opens while the click is still
        // being handled.
        testsupport::modals().expectBox();
        Tlacitko(podlist, vysledek)->click();
        const auto boxy = testsupport::modals().takeBoxes();
        QCOMPARE(boxy.size(), 1);
        // The title and the reason go into the text in a single arg call, so a percent sign inside
        // the first is not taken for the place of the second.
        QCOMPARE(boxy[0].text,
            pripravek::Obecne("rsNEEXISTUJE")
                .arg(FList->Titulek(podlist, vysledek), pripravek::Obecne(qPrintable(duvod))));
        // A refused calculation leaves the field empty, in contrast to inputs that fit no variant,
        // which leave a 0 and open no box.
        QVERIFY(pripravek::Zobrazeno(Pole(podlist, vysledek)).isEmpty());
        QCOMPARE(platform::fontStyle(Pole(podlist, vysledek)), FontStyle());
        QVERIFY(!StrankaPrurezTrisky.SpravnyVysledek);
    }

    // Inputs that fit no variant leave the result at 0, unmarked and not printable.
    void nicNevyhovuje()
    {
        // The hole is of the pre-drilled type but d stays at 0, so no variant of the cross-section
        // applies. The 5 entered beforehand shows that the old number is overwritten with 0.
        Vyplnit(L::Vrtani, { { V::Prumer, 10 }, { V::PosuvOt, 0.2 }, { V::Prurez, 5 } }, Predvrtany);
        Tlacitko(L::Vrtani, V::Prurez)->click();
        PRESNE(Hodnota(L::Vrtani, V::Prurez), 0.0);
        QVERIFY(!StrankaPrurezTrisky.SpravnyVysledek);
    }

    // Without colouring the result is written unmarked and can still be printed; a switch of
    // sub-page ends it.
    void bezBarevAZmenaPodlistu()
    {
        // Switched off before the click, since the marking is done when the result is written. The
        // number, 0.5 / 0.25 = 2, and the right to print do not depend on colours.
        convar::PouzivatBarvy = false;
        Vyplnit(L::Soustruzeni, { { V::PosuvOt, 0.25 }, { V::Prurez, 0.5 } });
        Tlacitko(L::Soustruzeni, V::Hloubka)->click();
        PRESNE(Hodnota(L::Soustruzeni, V::Hloubka), 2.0);
        QCOMPARE(platform::fontStyle(Pole(L::Soustruzeni, V::Hloubka)), FontStyle());
        QVERIFY(StrankaPrurezTrisky.SpravnyVysledek);
        // No field is edited here; leaving the sub-page is enough to withdraw the result, because
        // what would be printed belongs to the sub-page it was computed on.
        FList->pcPrurezTrisky->setActivePageIndex(L::Frezovani);
        QVERIFY(!StrankaPrurezTrisky.SpravnyVysledek);
    }

    // The hint lists the captions of the inputs, on drilling by hole type; a button without
    // inputs for the hole type shows nothing.
    void napoveda_data()
    {
        QTest::addColumn<int>("podlist");
        QTest::addColumn<int>("otvor");
        QTest::addColumn<V>("velicina");
        QTest::addColumn<QString>("text");
        // The expected texts are the captions joined with "+", in the order the fields have in the
        // report. The cutting edges are listed among the drilling inputs although the list always
        // has a choice.
        QTest::newRow("turning depth")
            << L::Soustruzeni << Plny << V::Hloubka << QStringLiteral("Posuv na otáčku+Průřez třísky");
        QTest::newRow("milling width")
            << L::Frezovani << Plny << V::Sirka
            << QStringLiteral("Průměr frézy+Hloubka řezu+Posuv na zub+Průřez třísky");
        QTest::newRow("solid drill diameter")
            << L::Vrtani << Plny << V::Prumer << QStringLiteral("Posuv na otáčku+Počet zubů+Průřez třísky");
        QTest::newRow("pre-drilled feed")
            << L::Vrtani << Predvrtany << V::PosuvOt
            << QStringLiteral("Průměr vrtáku+Předvrt. průměr+Počet zubů+Průřez třísky");
        QTest::newRow("solid pre-drilled diameter: nothing")
            << L::Vrtani << Plny << V::Predvrtany << QString();
    }
    void napoveda()
    {
        QFETCH(int, podlist);
        QFETCH(int, otvor);
        QFETCH(V, velicina);
        QFETCH(QString, text);
        // All numeric fields are 0 here, so the hint has to come from the sub-page and the hole
        // type, not from what happens to be filled.
        Vyplnit(podlist, {}, otvor);
        // The button's own signals are emitted instead of moving the real pointer, so the test
        // does not depend on where the cursor is or on hover events arriving.
        Q_EMIT Tlacitko(podlist, velicina)->mouseMoved(QPoint(3, 3));
        QCOMPARE(FList->lblPruTriskyVyplnit->isVisible(), !text.isEmpty());
        QCOMPARE(FList->lblPruTriskyCoVyplnit->text(), text);
        // When the pointer leaves, the label is hidden and the text emptied too, so no old list of
        // inputs can show up with the next hint.
        Q_EMIT Tlacitko(podlist, velicina)->mouseLeft();
        QVERIFY(FList->lblPruTriskyVyplnit->isHidden());
        QVERIFY(FList->lblPruTriskyCoVyplnit->text().isEmpty());
    }

    // The drilling report: six rows, the hole type and the cutting edges with empty units,
    // the computed value bold and the unused diameter struck out.
    void sestavaVrtani()
    {
        // The hole is solid by default, yet d is filled: the report must still print the 4, struck
        // out, so the reader sees that it was left out of 10 · 0.2 / 2 = 1.
        Vyplnit(L::Vrtani, { { V::Prumer, 10 }, { V::Predvrtany, 4 }, { V::PosuvOt, 0.2 } });
        Tlacitko(L::Vrtani, V::Prurez)->click();
        const TReportForm &r = pripravek::Sestava("A04");
        QCOMPARE(r.rllblPolozka->caption(), QStringLiteral("Průřez třísky (Vrtání )"));
        const QStringList texty = { "Typ vrtaného otvoru", "Průměr vrtáku", "Předvrt. průměr",
            "Posuv na otáčku", "Počet zubů", "Průřez třísky" };
        const QStringList hodnoty = { "Plný", "10", "4", "0,2", "2", "1" };
        const QStringList jednotky = { "", "mm", "mm", "mm/U", "", "mm²" };
        // Report rows are numbered from 1 and the lists from 0, hence n - 1. Row 7 is checked
        // afterwards to be empty, so the report ends after the cross-section.
        for (int n = 1; n <= 6; ++n) {
            QCOMPARE(r.rllblText(n)->caption(), texty[n - 1]);
            QCOMPARE(r.rllblHodnota(n)->caption(), hodnoty[n - 1]);
            QCOMPARE(r.rllblJednotka(n)->caption(), jednotky[n - 1]);
        }
        QVERIFY(r.rllblText(7)->caption().isEmpty());
        QCOMPARE(r.rllblHodnota(6)->fontStyle(), FontStyles(report::FontStyle::Bold));
        QCOMPARE(r.rllblHodnota(3)->fontStyle(), FontStyles(report::FontStyle::StrikeOut));
    }

    // Turning reports three rows and milling five, whatever sub-page computed last.
    void sestavaPodlistu()
    {
        // Milling goes first because it fills five rows. The shorter turning report that follows
        // must clear what is left: its fourth row has to be empty even though milling had used it.
        Vyplnit(
            L::Frezovani, { { V::Prumer, 50 }, { V::Hloubka, 10 }, { V::Sirka, 20 }, { V::PosuvZ, 0.1 } });
        Tlacitko(L::Frezovani, V::Prurez)->click();
        const TReportForm &r = pripravek::Sestava("A04");
        QCOMPARE(r.rllblText(1)->caption(), QStringLiteral("Průměr frézy"));
        QCOMPARE(r.rllblHodnota(5)->caption(), QStringLiteral("1,6"));
        QVERIFY(r.rllblText(6)->caption().isEmpty());

        Vyplnit(L::Soustruzeni, { { V::Hloubka, 2 }, { V::PosuvOt, 0.25 } });
        Tlacitko(L::Soustruzeni, V::Prurez)->click();
        // The returned reference is not taken again: r is expected to refer to the same report
        // form, now filled with the turning result.
        pripravek::Sestava("A04");
        QCOMPARE(r.rllblPolozka->caption(), QStringLiteral("Průřez třísky (Soustružení )"));
        QCOMPARE(r.rllblText(3)->caption(), QStringLiteral("Průřez třísky"));
        QVERIFY(r.rllblText(4)->caption().isEmpty());
    }

    // Supplies the rows with the locale that zubyPsanim fetches, so the whole sequence runs once
    // per language.
    void zubyPsanim_data() { pripravek::JazykyProcesu(); }
    // The cutting edges typed into their box after a result (D 10, f 0.2, two edges: 1): keys that
    // end on the two shown, "2" or "1" taken back with Backspace, leave the result printable; keys
    // that end on "1" take it, and the next press gives one edge's 0.5. The typing ends with its
    // pause or with Tab. In Czech and in English.
    void zubyPsanim()
    {
        QFETCH(QLocale, locale);
        // The window from init is closed first, because this test needs one opened in the language
        // of its row. FList pointed into the old window and is fetched again below.
        pripravek::Zavrit(FOkno);
        FOkno = pripravek::OknoVJazyce(locale);
        // Czech comes back through a guard created before the first check, so a failure in one
        // language does not leave the later tests running in it.
        const auto cestina = qScopeGuard([] { pripravek::ZpetDoCestiny(); });
        QVERIFY(FOkno);
        FList = pripravek::Otevrit<L>(*FOkno, "aPrurezTrisky", "tsPrurezTrisky");
        QVERIFY(FList);
        QTabBar *zalozky = FList->pcPrurezTrisky->tabBar();
        // The tab, the fields and the buttons are worked with mouse and keys here, because the
        // test is about focus and typing, which setting values from code would bypass.
        QTest::mouseClick(zalozky, Qt::LeftButton, {}, zalozky->tabRect(L::Vrtani).center());
        pripravek::Napsat(*FOkno, Pole(L::Vrtani, V::Prumer)->objectName(), QStringLiteral("10"));
        pripravek::Napsat(*FOkno, Pole(L::Vrtani, V::PosuvOt)->objectName(), QStringLiteral("0.2"));
        QTest::mouseClick(Tlacitko(L::Vrtani, V::Prurez), Qt::LeftButton);
        QCOMPARE(Hodnota(L::Vrtani, V::Prurez), 1.0);
        const auto *prurez = qobject_cast<platform::NumericEdit *>(Pole(L::Vrtani, V::Prurez));
        // The displayed text is kept, not only the value, since a cleared field is recognised
        // below by its empty text.
        const QString vysledek = prurez->displayText();
        const auto tisknutelne
            = [] { return VystupyStranek::Najit(QStringLiteral("A04"))->SpravnyVysledek(); };
        QVERIFY(tisknutelne());

        platform::ComboBox *zuby = FList->cbxPruTriskyVrZubu;
        // Plays one typing into the list, with a backspace character in the string standing for
        // the Backspace key. It ends either by leaving with Tab or by endTyping, which stands in
        // for the pause so the test need not wait for it.
        const auto napsat = [&](const QString &Klavesy, bool Tab) {
            QVERIFY(testsupport::showFocused(*FOkno, zuby));
            for (qsizetype i = 0; i < Klavesy.size(); ++i) {
                // An interval of 0 for the first key keeps it from being joined to the previous
                // typing. The following keys get an hour, 3600 · 1000 ms, so that a slow machine
                // cannot split "1" and Backspace into two typings.
                QApplication::setKeyboardInputInterval(i == 0 ? 0 : 3600 * 1000);
                if (Klavesy[i] == u'\b')
                    QTest::keyClick(zuby, Qt::Key_Backspace);
                else
                    QTest::keyClicks(zuby, Klavesy.mid(i, 1));
            }
            if (Tab)
                QTest::keyClick(zuby, Qt::Key_Tab);
            else
                zuby->endTyping();
        };
        // The interval belongs to the whole application. It is read before the first typing
        // changes it and put back by the guard on any way out of the test.
        const int interval = QApplication::keyboardInputInterval();
        const auto zpet = qScopeGuard([interval] { QApplication::setKeyboardInputInterval(interval); });
        // Each of these ends on the two edges already chosen. Passing through "1" must not count
        // as a change, otherwise a result would be lost to a slip corrected at once.
        for (const auto &[klavesy, tab] : { std::pair { QStringLiteral("2"), false },
                 std::pair { QStringLiteral("1\b"), false }, std::pair { QStringLiteral("1\b"), true } }) {
            napsat(klavesy, tab);
            QCOMPARE(zuby->text(), QStringLiteral("2"));
            QCOMPARE(prurez->displayText(), vysledek);
            QVERIFY(tisknutelne());
        }

        // This one really changes the choice. The result is cleared instead of being recalculated
        // by itself, so an empty field is expected until the button is pressed again; then one
        // edge gives 10 · 0.2 / 4 = 0.5.
        napsat(QStringLiteral("1"), false);
        QCOMPARE(zuby->text(), QStringLiteral("1"));
        QCOMPARE(prurez->displayText(), QString());
        QVERIFY(!tisknutelne());
        QTest::mouseClick(Tlacitko(L::Vrtani, V::Prurez), Qt::LeftButton);
        QCOMPARE(Hodnota(L::Vrtani, V::Prurez), 0.5);
    }
};

// The .moc include has to follow the class, since its Q_OBJECT stands in this .cpp and the
// generated code needs the full declaration.
PELVANT_TEST(tst_PrurezTriskyL)
#include "tst_PrurezTriskyL.moc"
