#include "frame/DataModul.h"
#include "frame/convar.h"
#include "mathematics/Matematika.h"
#include "mathematics/ellipse/ElipsaL.h"
#include "platform/widgets/FontStyle.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/ResultButton.h"
#include "shell/HlavniF.h"
#include "tests/mathematics/ellipse/PripravekElipsy.h"
#include "tests/support/TestSupport.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTest>

using namespace elipsa_test;
using Matematika::StrankaElipsa;
using platform::FontStyle;
using platform::FontStyleFlag;

namespace {

// Each button's two variants by their inputs: variant 1 tried first, then variant 2. The
// underline chains and the marking table have the same inputs.
const QList<std::tuple<V, QList<V>, QList<V>>> &Varianty()
{
    static const QList<std::tuple<V, QList<V>, QList<V>>> tabulka = {
        { D, { a }, { d, S } },
        { d, { b }, { D, S } },
        { a, { D }, { b, S } },
        { b, { d }, { a, S } },
        { O, { D, d }, { a, b } },
        { S, { D, d }, { a, b } },
    };
    return tabulka;
}

} // namespace

// The ellipse sheet in the real main window, with the shell's three decimal places: the priority
// lists, the sign "≈" and its warning, the marking and underline tables and the hints as the user
// meets them.
class tst_ElipsaL : public TTest
{
    Q_OBJECT

private Q_SLOTS:
    // The action: the command code, the sheet and its picture; typing in either number format
    // underlines and computes, and the perimeter from the axes warns that it is rough.
    void otevreniAPsani_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("poloosa");
        QTest::newRow("comma locale") << QLocale(QLocale::Czech, QLocale::Czechia) << QStringLiteral("12,5");
        QTest::newRow("point locale")
            << QLocale(QLocale::English, QLocale::UnitedStates) << QStringLiteral("12.5");
    }
    void otevreniAPsani()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, poloosa);
        F.OveritOtevreni("C09");

        testsupport::setLocale(locale);
        F.Vyplnit({});
        QVERIFY(testsupport::showFocused(*F.Okno, F.Pole(a)));
        QTest::keyClicks(F.Pole(a), poloosa);
        QCOMPARE(F.Podtrzene(), QList<V> { D });
        F.Tlacitko(D)->click();
        PRESNE(F.Pole(D)->value(), 25.0);
        QVERIFY(F.List->lblElipsaZaokrouhleni->isHidden());
        F.Oznaceno(F.Role(D, { a }));
        QVERIFY(testsupport::showFocused(*F.Okno, F.Pole(d)));
        QTest::keyClicks(F.Pole(d), QStringLiteral("10"));
        QVERIFY(!StrankaElipsa.SpravnyVysledek);
        QCOMPARE(F.Podtrzene(), (QList<V> { D, a, b, O, S }));
        F.Tlacitko(O)->click();
        PRESNE(F.Pole(O)->value(), 54.978);
        QCOMPARE(F.Pole(O)->displayText(), locale.toString(54.978, 'f', 3));
        QVERIFY(StrankaElipsa.SpravnyVysledek);
        QVERIFY(F.List->lblElipsaZaokrouhleni->isVisible());
        QVERIFY(F.Varovani());
        // Typing removes the marks and the valid result, and leaves the sign.
        QVERIFY(testsupport::showFocused(*F.Okno, F.Pole(S)));
        QTest::keyClicks(F.Pole(S), QStringLiteral("1"));
        QVERIFY(!StrankaElipsa.SpravnyVysledek);
        QCOMPARE(platform::fontStyle(F.Pole(O)), FontStyle());
        QVERIFY(F.List->lblElipsaZaokrouhleni->isVisible());
    }

    // Each button's variant 1 wins over its variant 2 when the inputs of both are filled, and
    // variant 2 serves alone: exactly its inputs are marked as inputs.
    void poradi_data()
    {
        QTest::addColumn<V>("vysledek");
        QTest::addColumn<QList<V>>("vyplnene");
        QTest::addColumn<QList<V>>("vstupy");
        for (const auto &[vysledek, prvni, druha] : Varianty()) {
            QTest::addRow("%s, variant 1 before 2", Nazev(vysledek)) << vysledek << prvni + druha << prvni;
            QTest::addRow("%s, variant 2", Nazev(vysledek)) << vysledek << druha << druha;
        }
    }
    void poradi()
    {
        QFETCH(V, vysledek);
        QFETCH(QList<V>, vyplnene);
        QFETCH(QList<V>, vstupy);
        F.Vyplnit(Hodnoty(vyplnene));
        F.Tlacitko(vysledek)->click();
        QVERIFY(F.Pole(vysledek)->value() > 0);
        QVERIFY(StrankaElipsa.SpravnyVysledek);
        QCOMPARE(platform::fontStyle(F.Pole(vysledek)), FontStyle(FontStyleFlag::Bold));
        QCOMPARE(F.Vstupy(), vstupy);
    }

    // Results as the sheet shows them (three decimal places); the sign "≈" and its warning only
    // for the perimeter from the axes.
    void vysledky_data()
    {
        QTest::addColumn<THodnoty>("hodnoty");
        QTest::addColumn<V>("vysledek");
        QTest::addColumn<double>("ocekavano");
        QTest::addColumn<QList<V>>("vstupy");
        QTest::addColumn<bool>("znak");
        QTest::newRow("D 20, d 10: O from the axes")
            << THodnoty { { D, 20 }, { d, 10 } } << O << 47.124 << QList<V> { D, d } << true;
        QTest::newRow("a 10, b 5: O from the semi-axes")
            << THodnoty { { a, 10 }, { b, 5 } } << O << 48.442 << QList<V> { a, b } << false;
        QTest::newRow("axes and semi-axes: O from the axes") << THodnoty { { D, 20 }, { d, 10 }, { a, 10 },
            { b, 5 } } << O << 47.124 << QList<V> { D, d } << true;
        QTest::newRow("slim, D 20, d 2: O from the axes")
            << THodnoty { { D, 20 }, { d, 2 } } << O << 34.558 << QList<V> { D, d } << true;
        QTest::newRow("slim, a 10, b 1: O from the semi-axes")
            << THodnoty { { a, 10 }, { b, 1 } } << O << 40.606 << QList<V> { a, b } << false;
        QTest::newRow("D 20, d 10: S")
            << THodnoty { { D, 20 }, { d, 10 } } << S << 157.08 << QList<V> { D, d } << false;
        QTest::newRow("a 10, b 5: S")
            << THodnoty { { a, 10 }, { b, 5 } } << S << 157.08 << QList<V> { a, b } << false;
        QTest::newRow("d 10, S 157.08: D")
            << THodnoty { { d, 10 }, { S, 157.08 } } << D << 20.0 << QList<V> { d, S } << false;
        QTest::newRow("a 10 with d and S: D from a")
            << THodnoty { { a, 10 }, { d, 10 }, { S, 100 } } << D << 20.0 << QList<V> { a } << false;
        QTest::newRow("b 5, S 157.08: a")
            << THodnoty { { b, 5 }, { S, 157.08 } } << a << 10.0 << QList<V> { b, S } << false;
        QTest::newRow("minor axis the longer: O")
            << THodnoty { { D, 10 }, { d, 20 } } << O << 47.124 << QList<V> { D, d } << true;
    }
    void vysledky()
    {
        QFETCH(THodnoty, hodnoty);
        QFETCH(V, vysledek);
        QFETCH(double, ocekavano);
        QFETCH(QList<V>, vstupy);
        QFETCH(bool, znak);
        F.Vyplnit(hodnoty);
        F.Tlacitko(vysledek)->click();
        PRESNE(F.Pole(vysledek)->value(), ocekavano);
        QVERIFY(StrankaElipsa.SpravnyVysledek);
        QCOMPARE(F.Vstupy(), vstupy);
        QCOMPARE(F.List->lblElipsaZaokrouhleni->isVisible(), znak);
        QCOMPARE(F.Varovani(), znak);
    }

    // The sign shown by a perimeter from the axes: every press of a result button hides it, also
    // one that computes nothing; a perimeter from the axes shows it again.
    void znak_data()
    {
        QTest::addColumn<V>("tlacitko");
        QTest::addColumn<THodnoty>("hodnoty");
        QTest::addColumn<bool>("viditelny");
        QTest::newRow("D, nothing to compute from") << D << THodnoty {} << false;
        QTest::newRow("d, nothing to compute from") << d << THodnoty {} << false;
        QTest::newRow("a from D") << a << THodnoty {} << false;
        QTest::newRow("b from d") << b << THodnoty {} << false;
        QTest::newRow("S from the axes") << S << THodnoty {} << false;
        QTest::newRow("O from the semi-axes")
            << O << THodnoty { { D, 0 }, { d, 0 }, { a, 10 }, { b, 5 } } << false;
        QTest::newRow("O, nothing to compute from") << O << THodnoty { { D, 0 } } << false;
        QTest::newRow("O from the axes again") << O << THodnoty {} << true;
    }
    void znak()
    {
        QFETCH(V, tlacitko);
        QFETCH(THodnoty, hodnoty);
        QFETCH(bool, viditelny);
        F.Vyplnit({ { D, 20 }, { d, 10 } });
        F.Tlacitko(O)->click();
        QVERIFY(F.List->lblElipsaZaokrouhleni->isVisible());
        // Edits and leaving the sheet and coming back keep it.
        for (const auto &[v, hodnota] : hodnoty)
            pripravek::Zadat(F.Pole(v), hodnota);
        F.Okno->SpustitAkci(QStringLiteral("aKosouhelnik"), F.Okno.get());
        F.Okno->SpustitAkci(QStringLiteral("aElipsa"), F.Okno.get());
        QVERIFY(F.List->lblElipsaZaokrouhleni->isVisible());
        dm->jvbhNapoveda->cancelHint();
        F.Tlacitko(tlacitko)->click();
        QCOMPARE(F.List->lblElipsaZaokrouhleni->isVisible(), viditelny);
        QCOMPARE(F.Varovani(), viditelny);
    }

    // The mouse over the sign shows its warning again, but does not replace a balloon that is
    // showing.
    void varovaniZnaku()
    {
        F.Vyplnit({ { D, 20 }, { d, 10 } });
        F.Tlacitko(O)->click();
        dm->jvbhNapoveda->cancelHint();
        QLabel *znak = F.List->lblElipsaZaokrouhleni;
        QMouseEvent pohyb(QEvent::MouseMove, QPointF(2, 2), znak->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(znak, &pohyb);
        QVERIFY(F.Varovani());
        dm->jvbhNapoveda->activateHint(
            F.Pole(a), QStringLiteral("jiná"), platform::BalloonHint::Icon::Information, QString(), 5000);
        QApplication::sendEvent(znak, &pohyb);
        QCOMPARE(dm->jvbhNapoveda->text(), QStringLiteral("jiná"));
    }

    // Nothing to compute from: the field emptied (an old value too), unmarked, no sign, not
    // printable, and the preview says so.
    void bezVysledku_data()
    {
        QTest::addColumn<THodnoty>("hodnoty");
        QTest::addColumn<V>("vysledek");
        QTest::newRow("only a: O") << THodnoty { { a, 10 } } << O;
        QTest::newRow("an old O, D and b: O") << THodnoty { { O, 30 }, { D, 20 }, { b, 5 } } << O;
        QTest::newRow("only O: D") << THodnoty { { O, 30 } } << D;
        QTest::newRow("b and d: S") << THodnoty { { b, 5 }, { d, 10 } } << S;
    }
    void bezVysledku()
    {
        QFETCH(THodnoty, hodnoty);
        QFETCH(V, vysledek);
        F.Vyplnit(hodnoty);
        F.Tlacitko(vysledek)->click();
        QCOMPARE(F.Pole(vysledek)->displayText(), QString());
        QVERIFY(!StrankaElipsa.SpravnyVysledek);
        QVERIFY(F.List->lblElipsaZaokrouhleni->isHidden());
        QVERIFY(!F.Varovani());
        QMap<V, TRole> zadne;
        for (V v : Vsechny)
            zadne[v] = TRole::Zadna;
        F.Oznaceno(zadne);
        obrazec_test::OveritNevypocitano(*F.Okno);
    }

    // Every line of the marking table after its variant: the inputs, every other field not used,
    // the result; a variant without a line marks the result alone.
    void znaceni_data()
    {
        obrazec_test::SloupceZnaceni<V>();
        for (const auto &[vysledek, prvni, druha] : Varianty()) {
            QTest::addRow("%s, v1", Nazev(vysledek)) << 0 << vysledek << quint16(1) << prvni;
            QTest::addRow("%s, v2", Nazev(vysledek)) << 0 << vysledek << quint16(2) << druha;
        }
        QTest::newRow("S, v3: result only") << 0 << S << quint16(3) << QList<V> {};
    }
    void znaceni() { obrazec_test::OveritZnaceni(F); }

    // How the marks look with each way of colouring and with the default and the user's colours.
    void barvy_data() { obrazec_test::SloupceBarev(); }
    void barvy() { F.OveritBarvy(0, { { D, 20 }, { d, 10 } }, S, 157.08, { D, d }); }

    // Without colouring a result above zero is shown unmarked and stays printable; the perimeter
    // from the axes still warns.
    void bezBarev()
    {
        F.OveritBezBarev(0, { { D, 20 }, { d, 10 } }, O, 47.124);
        QVERIFY(F.List->lblElipsaZaokrouhleni->isVisible());
    }

    // Each condition of the underline chains underlines its button from its inputs alone.
    void podminky_data()
    {
        QTest::addColumn<V>("tlacitko");
        QTest::addColumn<QList<V>>("vyplnene");
        for (const auto &[tlacitko, prvni, druha] : Varianty()) {
            QTest::addRow("%s, condition 1", Nazev(tlacitko)) << tlacitko << prvni;
            QTest::addRow("%s, condition 2", Nazev(tlacitko)) << tlacitko << druha;
        }
    }
    void podminky()
    {
        QFETCH(V, tlacitko);
        QFETCH(QList<V>, vyplnene);
        F.Vyplnit(Hodnoty(vyplnene));
        QVERIFY(F.Tlacitko(tlacitko)->isUnderlined());
    }

    // The buttons underlined by the filled fields.
    void podtrzeni_data()
    {
        QTest::addColumn<THodnoty>("hodnoty");
        QTest::addColumn<QList<V>>("podtrzene");
        QTest::newRow("nothing") << THodnoty {} << QList<V> {};
        QTest::newRow("only a") << THodnoty { { a, 10 } } << QList<V> { D };
        QTest::newRow("a and b") << THodnoty { { a, 10 }, { b, 5 } } << QList<V> { D, d, O, S };
        QTest::newRow("D and S") << THodnoty { { D, 20 }, { S, 100 } } << QList<V> { d, a };
        QTest::newRow("d and S") << THodnoty { { d, 10 }, { S, 100 } } << QList<V> { D, b };
        QTest::newRow("only S") << THodnoty { { S, 100 } } << QList<V> {};
        QTest::newRow("only O: nothing from the perimeter") << THodnoty { { O, 40 } } << QList<V> {};
        QTest::newRow("D and b") << THodnoty { { D, 20 }, { b, 5 } } << QList<V> { d, a };
    }
    void podtrzeni()
    {
        QFETCH(THodnoty, hodnoty);
        QFETCH(QList<V>, podtrzene);
        F.Vyplnit(hodnoty);
        QCOMPARE(F.Podtrzene(), podtrzene);
    }

    // Every line of the hint table with the sheet's captions; leaving the button hides it by the
    // command code.
    void napovedy_data()
    {
        QTest::addColumn<V>("tlacitko");
        QTest::addColumn<QString>("text");
        const QString Dt = QStringLiteral("Hlavní osa (D)"), dt = QStringLiteral("Vedlejší osa (d)");
        const QString at = QStringLiteral("H. poloosa (a)"), bt = QStringLiteral("V. poloosa (b)");
        const QString St = QStringLiteral("Obsah");
        QTest::newRow("D") << D << at + " / " + dt + "+" + St;
        QTest::newRow("d") << d << bt + " / " + Dt + "+" + St;
        QTest::newRow("a") << a << Dt + " / " + bt + "+" + St;
        QTest::newRow("b") << b << dt + " / " + at + "+" + St;
        QTest::newRow("O") << O
                           << QStringLiteral(
                                  "Hlavní osa (D)+Vedlejší osa (d) / H. poloosa (a)+V. poloosa (b)");
        QTest::newRow("S") << S << Dt + "+" + dt + " / " + at + "+" + bt;
    }
    void napovedy()
    {
        QFETCH(V, tlacitko);
        QFETCH(QString, text);
        obrazec_test::OveritNapovedu(
            F.Tlacitko(tlacitko), F.List->lblElipsaVyplnit, F.List->lblHlaseniElipsa, text);
    }
};

PELVANT_TEST(tst_ElipsaL)
#include "tst_ElipsaL.moc"
