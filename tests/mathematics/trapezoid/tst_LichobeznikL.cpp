#include "frame/HlavniRozhrani.h"
#include "frame/convar.h"
#include "mathematics/Matematika.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ResultButton.h"
#include "shell/HlavniF.h"
#include "tests/mathematics/trapezoid/PripravekLichobezniku.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QTest>

#include <algorithm>

using namespace lichobeznik_test;
using Matematika::StrankaLichobeznik;

// The trapezoid sheet in the real main window, with the shell's three decimal places: the
// priority lists, the marking and underline tables and the hints as the user meets them.
class tst_LichobeznikL : public TTest
{
    Q_OBJECT

    // By button, its input combinations in order: the lines of its priority list, the conditions
    // of its underline chain and the combinations of its hint are the same.
    static const QList<std::pair<V, QList<QList<V>>>> &Kombinace()
    {
        static const QList<std::pair<V, QList<QList<V>>>> tabulka = {
            { a, { { b, c, d, O }, { c, h, S }, { c, m } } },
            { b, { { a, c, d, O }, { h, beta }, { m, beta, S } } },
            { c, { { a, b, d, O }, { a, h, S }, { a, m } } },
            { d, { { a, b, c, O }, { h, alfa }, { m, alfa, S } } },
            { m, { { a, c }, { h, S }, { b, beta, S }, { d, alfa, S } } },
            { h, { { d, alfa }, { b, beta }, { m, S }, { a, c, S } } },
            { p, { { a, b, beta } } },
            { q, { { a, d, alfa } } },
            { alfa, { { d, h }, { d, m, S }, { a, d, q } } },
            { beta, { { b, h }, { b, m, S }, { a, b, p } } },
            { O, { { a, b, c, d } } },
            { S, { { m, h }, { a, c, h }, { d, m, alfa }, { b, m, beta } } },
        };
        return tabulka;
    }

    // Types Text into the field of Velicina as a person does.
    void Napsat(V Velicina, const QString &Text)
    {
        QVERIFY(testsupport::showFocused(*F.Okno, F.Pole(Velicina)));
        QTest::keyClicks(F.Pole(Velicina), Text);
    }

private Q_SLOTS:
    // The action: the command code, the sheet and its picture; typing in either number format
    // underlines and computes, and typing again takes the result back.
    void otevreniAPsani_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("strana");
        QTest::newRow("comma locale") << QLocale(QLocale::Czech, QLocale::Czechia) << QStringLiteral("10,5");
        QTest::newRow("point locale")
            << QLocale(QLocale::English, QLocale::UnitedStates) << QStringLiteral("10.5");
    }
    void otevreniAPsani()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, strana);
        QCOMPARE(convar::PosledniPrikaz, QStringLiteral("C06"));
        QCOMPARE(F.Okno->Vypocty(TOblast::Matematika)->activePage(), F.List);
        QVERIFY(F.Okno->Akce(QStringLiteral("aLichobeznik"))->isChecked());
        QVERIFY(F.Okno->Akce(QStringLiteral("aNastrojeMatematika"))->isChecked());
        QVERIFY(F.List->imgLichobezniky->hasPicture());
        QVERIFY(F.List->lblLichoVyplnit->isHidden());
        QVERIFY(!F.List->imgLichobeznik->pixmap().isNull());
        QVERIFY(!F.List->Volba());

        testsupport::setLocale(locale);
        F.Vyplnit({});
        Napsat(a, strana);
        QVERIFY(!F.Tlacitko(m)->isUnderlined());
        Napsat(c, QStringLiteral("4"));
        QVERIFY(F.Tlacitko(m)->isUnderlined());
        F.Tlacitko(m)->click();
        PRESNE(F.Pole(m)->value(), 7.25);
        QVERIFY(StrankaLichobeznik.SpravnyVysledek);
        F.Oznaceno(F.Role(m, { a, c }));
        Napsat(h, QStringLiteral("2"));
        QVERIFY(!StrankaLichobeznik.SpravnyVysledek);
        F.Neoznaceno();
        QVERIFY(F.Tlacitko(S)->isUnderlined());
    }

    // a 10, c 4 and h 4: S 28 from a, c and h (the other eight not used); m 7 from a and c; then
    // S again, now from m and h.
    void obsahAPricka()
    {
        F.Vyplnit({ { a, 10 }, { c, 4 }, { h, 4 } });
        F.Tlacitko(S)->click();
        PRESNE(F.Pole(S)->value(), 28.0);
        F.Oznaceno(F.Role(S, { a, c, h }));
        F.Tlacitko(m)->click();
        PRESNE(F.Pole(m)->value(), 7.0);
        F.Oznaceno(F.Role(m, { a, c }));
        F.Tlacitko(S)->click();
        PRESNE(F.Pole(S)->value(), 28.0);
        F.Oznaceno(F.Role(S, { m, h }));
    }

    // Each line of a button's priority list serves with its inputs alone, and wins over the lines
    // after it: its inputs and those of the later lines are filled (but a later line that would
    // complete an earlier one), and exactly its inputs are marked as inputs.
    void poradi_data()
    {
        QTest::addColumn<V>("vysledek");
        QTest::addColumn<QList<V>>("vyplnene");
        QTest::addColumn<QList<V>>("vstupy");
        for (const auto &[vysledek, radky] : Kombinace()) {
            for (int i = 0; i < radky.size(); ++i) {
                QList<V> vyplnene = radky[i];
                for (int j = i + 1; j < radky.size(); ++j) {
                    const QList<V> s = vyplnene + radky[j];
                    const auto doplni = [&s](const QList<V> &Radek) {
                        return std::all_of(Radek.begin(), Radek.end(), [&s](V v) { return s.contains(v); });
                    };
                    if (std::none_of(radky.begin(), radky.begin() + i, doplni))
                        vyplnene = s;
                }
                QTest::addRow("%s, line %d", Nazev(vysledek), i + 1) << vysledek << vyplnene << radky[i];
            }
        }
    }
    void poradi()
    {
        QFETCH(V, vysledek);
        QFETCH(QList<V>, vyplnene);
        QFETCH(QList<V>, vstupy);
        for (const QList<V> &pole : { vstupy, vyplnene }) {
            F.Vyplnit(Hodnoty(pole));
            F.Tlacitko(vysledek)->click();
            QVERIFY(F.Pole(vysledek)->value() > 0);
            QVERIFY(StrankaLichobeznik.SpravnyVysledek);
            F.Oznaceno(F.Role(vysledek, vstupy));
        }
    }

    // Every line of the marking table: its inputs, every other field but the result not used,
    // the result; a variant the quantity does not have marks the result alone.
    void znaceni_data()
    {
        obrazec_test::SloupceZnaceni<V>();
        const QList<std::tuple<V, quint16, QList<V>>> tabulka = {
            { a, 1, { b, c, d, O } },
            { a, 2, { c, h, S } },
            { a, 3, { c, m } },
            { b, 1, { a, c, d, O } },
            { b, 2, { h, beta } },
            { b, 3, { m, beta, S } },
            { c, 1, { a, b, d, O } },
            { c, 2, { a, h, S } },
            { c, 3, { a, m } },
            { d, 1, { a, b, c, O } },
            { d, 2, { h, alfa } },
            { d, 3, { m, alfa, S } },
            { m, 1, { a, c } },
            { m, 2, { h, S } },
            { m, 3, { b, beta, S } },
            { m, 4, { d, alfa, S } },
            { h, 1, { d, alfa } },
            { h, 2, { b, beta } },
            { h, 3, { m, S } },
            { h, 4, { a, c, S } },
            { p, 1, { a, b, beta } },
            { q, 1, { a, d, alfa } },
            { alfa, 1, { d, h } },
            { alfa, 2, { d, m, S } },
            { alfa, 3, { a, d, q } },
            { beta, 1, { b, h } },
            { beta, 2, { b, m, S } },
            { beta, 3, { a, b, p } },
            { O, 1, { a, b, c, d } },
            { S, 1, { m, h } },
            { S, 2, { a, c, h } },
            { S, 3, { d, m, alfa } },
            { S, 4, { b, m, beta } },
        };
        for (const auto &[vysledek, varianta, vstupy] : tabulka)
            QTest::addRow("%s, v%d", Nazev(vysledek), varianta) << 0 << vysledek << varianta << vstupy;
        QTest::newRow("O, v2: result only") << 0 << O << quint16(2) << QList<V> {};
    }
    void znaceni() { obrazec_test::OveritZnaceni(F); }

    // How the marks look with each way of colouring and with the default and the user's colours.
    void barvy_data() { obrazec_test::SloupceBarev(); }
    void barvy() { F.OveritBarvy(0, { { a, 10 }, { c, 4 } }, m, 7.0, { a, c }); }

    // Every condition of the underline chains: its fields alone underline the button, and
    // without any one of them it is not underlined (no condition of a button holds a subset of
    // another's fields).
    void podminky_data()
    {
        QTest::addColumn<V>("tlacitko");
        QTest::addColumn<QList<V>>("pole");
        for (const auto &[tlacitko, podminky] : Kombinace()) {
            for (int i = 0; i < podminky.size(); ++i)
                QTest::addRow("%s, condition %d", Nazev(tlacitko), i + 1) << tlacitko << podminky[i];
        }
    }
    void podminky()
    {
        QFETCH(V, tlacitko);
        QFETCH(QList<V>, pole);
        F.Vyplnit(Hodnoty(pole));
        QVERIFY(F.Tlacitko(tlacitko)->isUnderlined());
        for (V chybi : pole) {
            pripravek::Zadat(F.Pole(chybi), 0);
            QVERIFY2(!F.Tlacitko(tlacitko)->isUnderlined(), Nazev(chybi));
            pripravek::Zadat(F.Pole(chybi), Hodnoty({ chybi })[0].second);
        }
    }

    // Which buttons are underlined, as the fields fill.
    void podtrzeni_data()
    {
        QTest::addColumn<QList<V>>("vyplnene");
        QTest::addColumn<QList<V>>("podtrzene");
        QTest::newRow("nothing") << QList<V> {} << QList<V> {};
        QTest::newRow("a, c") << QList<V> { a, c } << QList<V> { m };
        QTest::newRow("a, c, h") << QList<V> { a, c, h } << QList<V> { m, S };
        QTest::newRow("a, c, h, S") << QList<V> { a, c, h, S } << QList<V> { a, c, m, h, S };
        // Each side's first condition needs O; a and c give m.
        QTest::newRow("a, b, c, d") << QList<V> { a, b, c, d } << QList<V> { m, O };
        QTest::newRow("b, c, d, O") << QList<V> { b, c, d, O } << QList<V> { a };
        QTest::newRow("only the result's own field") << QList<V> { S } << QList<V> {};
    }
    void podtrzeni()
    {
        QFETCH(QList<V>, vyplnene);
        QFETCH(QList<V>, podtrzene);
        F.Vyplnit(Hodnoty(vyplnene));
        for (V v : Vsechny)
            QVERIFY2(F.Tlacitko(v)->isUnderlined() == podtrzene.contains(v), Nazev(v));
    }

    // Every hint with the sheet's captions, "+" within a combination and " / " between them, in
    // grey; leaving the button hides it by the command code.
    void napovedy_data()
    {
        QTest::addColumn<V>("tlacitko");
        QTest::addColumn<QString>("text");
        const QMap<V, QString> t = { { a, QStringLiteral("Strana (a)") }, { b, QStringLiteral("Strana (b)") },
            { c, QStringLiteral("Strana (c)") }, { d, QStringLiteral("Strana (d)") },
            { m, QStringLiteral("Příčka (m)") }, { h, QStringLiteral("Výška (h)") },
            { p, QStringLiteral("Úhlopříčka (p)") }, { q, QStringLiteral("Úhlopříčka (q)") },
            { alfa, QStringLiteral("Úhel (α)") }, { beta, QStringLiteral("Úhel (β)") },
            { O, QStringLiteral("Obvod") }, { S, QStringLiteral("Obsah") } };
        const auto k = [&t](const QList<QList<V>> &Kombinace) {
            QStringList texty;
            for (const QList<V> &kombinace : Kombinace) {
                QStringList titulky;
                for (V v : kombinace)
                    titulky.append(t[v]);
                texty.append(titulky.join(QLatin1Char('+')));
            }
            return texty.join(QStringLiteral(" / "));
        };
        for (const auto &[tlacitko, kombinace] : Kombinace())
            QTest::newRow(Nazev(tlacitko)) << tlacitko << k(kombinace);
        QTest::newRow("m, as the user reads it")
            << m
            << QStringLiteral("Strana (a)+Strana (c) / Výška (h)+Obsah / Strana (b)+Úhel (β)+Obsah / "
                              "Strana (d)+Úhel (α)+Obsah");
    }
    void napovedy()
    {
        QFETCH(V, tlacitko);
        QFETCH(QString, text);
        obrazec_test::OveritNapovedu(
            F.Tlacitko(tlacitko), F.List->lblLichoVyplnit, F.List->lblHlaseniLichobeznik, text);
    }

    // An overflow the model refuses ends the press: its box, the field empty and unmarked (the
    // value it showed before is not written back), no message, no valid result.
    void chybaModelu()
    {
        F.Vyplnit({ { a, 1e308 }, { b, 1e308 }, { c, 1e308 }, { d, 1e308 }, { O, 9 } });
        obrazec_test::OveritChybuModelu([this] { F.Tlacitko(O)->click(); });
        QCOMPARE(F.Pole(O)->displayText(), QString());
        F.Neoznaceno();
        QVERIFY(!StrankaLichobeznik.SpravnyVysledek);
        QCOMPARE(F.List->lblHlaseniLichobeznik->text(), QString());
    }

    // Nothing to compute from: unmarked, no message, not printable, and the preview says so.
    void bezVysledku()
    {
        F.Vyplnit({});
        F.Tlacitko(m)->click();
        QCOMPARE(F.Pole(m)->displayText(), QString());
        QVERIFY(!StrankaLichobeznik.SpravnyVysledek);
        QCOMPARE(F.List->lblHlaseniLichobeznik->text(), QString());
        F.Neoznaceno();
        obrazec_test::OveritNevypocitano(*F.Okno);
    }

    // Values that form no trapezoid, typed in either number format: nothing written or marked, no
    // box, and the message line says which condition they break; an angle of 180° forms none
    // (sin 180° is not quite 0 in doubles). A trapezoid beside them computes.
    void neexistujici_data()
    {
        using obrazec_test::Zprava;
        obrazec_test::SloupceNeexistujicich<V>();
        obrazec_test::Neexistujici<V>("b 5, c 4, d 5, O 10: a", 0,
            { { b, "5" }, { c, "4" }, { d, "5" }, { O, "10" } }, a,
            Zprava("rsNENILICHOBEZNIK", "rsPODMOBVODTRISTRANY"));
        obrazec_test::Neexistujici<V>("h 4, alpha 180: d", 0, { { h, "4" }, { alfa, "180" } }, d,
            Zprava("rsNENILICHOBEZNIK",
                pripravek::Obecne("rsOBRAZECUHEL").arg(QStringLiteral("Úhel (α)"), QStringLiteral("180"))));
        obrazec_test::Neexistujici<V>("d 5, h 6: alpha", 0, { { d, "5" }, { h, "6" } }, alfa,
            Zprava("rsNENILICHOBEZNIK", "rsPODMVYSKARAMENO"));
        obrazec_test::Neexistujici<V>("a 10, d 5, q 20: alpha", 0, { { a, "10" }, { d, "5" }, { q, "20" } },
            alfa, Zprava("rsNENILICHOBEZNIK", "rsPODMUHLOPRICKATROJUHELNIK"));
        obrazec_test::Neexistujici<V>("a 4, m 1: c", 0, { { a, "4" }, { m, "1" } }, c,
            Zprava("rsNENILICHOBEZNIK", "rsPODMPRICKAZAKLADNA"));
        obrazec_test::Neexistujici<V>("h 4, alpha 30: d", 0, { { h, "4" }, { alfa, "30" } }, d, QString(), 8);
        obrazec_test::Neexistujici<V>("b 5, c 4, d 5, O 24: a", 0,
            { { b, "5" }, { c, "4" }, { d, "5" }, { O, "24" } }, a, QString(), 10);
        // Four sides close a trapezoid only when the bases differ by less than the legs together
        // and by more than they differ; equal bases (a parallelogram) take equal legs.
        const QString ctyriStrany = Zprava("rsNENILICHOBEZNIK", "rsPODMCTYRISTRANY");
        obrazec_test::Neexistujici<V>(
            "a 10, b 1, c 1, d 1: O", 0, { { a, "10" }, { b, "1" }, { c, "1" }, { d, "1" } }, O, ctyriStrany);
        obrazec_test::Neexistujici<V>(
            "b 1, c 1, d 1, O 13: a", 0, { { b, "1" }, { c, "1" }, { d, "1" }, { O, "13" } }, a, ctyriStrany);
        obrazec_test::Neexistujici<V>("a 10, b 2, c 9, d 5: O, legs apart more than the bases", 0,
            { { a, "10" }, { b, "2" }, { c, "9" }, { d, "5" } }, O, ctyriStrany);
        obrazec_test::Neexistujici<V>("a 10, b 5, c 10, d 6: O, a parallelogram of unequal legs", 0,
            { { a, "10" }, { b, "5" }, { c, "10" }, { d, "6" } }, O, ctyriStrany);
        obrazec_test::Neexistujici<V>("a 10, b 5, c 10, d 5: O of a parallelogram", 0,
            { { a, "10" }, { b, "5" }, { c, "10" }, { d, "5" } }, O, QString(), 30);
        obrazec_test::Neexistujici<V>("b 5, c 10, d 5, O 30: a of a parallelogram", 0,
            { { b, "5" }, { c, "10" }, { d, "5" }, { O, "30" } }, a, QString(), 10);
        // A right angle from values rounded as the fields show them: the area a rounding above the
        // leg times the midline still gives 90°; further off, nothing.
        obrazec_test::Neexistujici<V>("d 3.333, m 7, S 23.333: alpha of a right trapezoid", 0,
            { { d, "3.333" }, { m, "7" }, { S, "23.333" } }, alfa, QString(), 90);
        obrazec_test::Neexistujici<V>("d 3.333, m 7, S 23.34: alpha", 0,
            { { d, "3.333" }, { m, "7" }, { S, "23.34" } }, alfa,
            Zprava("rsNENILICHOBEZNIK", "rsPODMOBSAHRAMENO"));
    }
    void neexistujici() { F.OveritNeexistujici(); }

    // Without colouring a result above zero is shown unmarked and stays printable.
    void bezBarev() { F.OveritBezBarev(0, { { a, 10 }, { c, 4 }, { h, 4 } }, S, 28.0); }
};

PELVANT_TEST(tst_LichobeznikL)
#include "tst_LichobeznikL.moc"
