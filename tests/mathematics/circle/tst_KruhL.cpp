#include "frame/HlavniRozhrani.h"
#include "frame/convar.h"
#include "mathematics/Matematika.h"
#include "mathematics/circle/KruhL.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/RadioGroup.h"
#include "platform/widgets/ResultButton.h"
#include "shell/HlavniF.h"
#include "tests/mathematics/circle/PripravekKruhu.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QScopeGuard>
#include <QTest>

using namespace kruh_test;
using Matematika::StrankaKruh;

namespace {

// Shapes of a test row: one, or every one of the four.
constexpr int Kazdy = -2;
QList<int> Typy(int Typ)
{
    return Typ == Kazdy ? QList<int> { Cely, Vysec, Usec, Mezikruzi } : QList<int> { Typ };
}

} // namespace

// The circle sheet in the real main window, with the shell's three decimal places: the priority
// lists with the diameter's and radius's last step, the marking, underline, hint and enable
// tables, and the results the field cannot show as marked ones.
class tst_KruhL : public TTest
{
    Q_OBJECT

private Q_SLOTS:
    // The action: the command code, the sheet and the full circle's picture; typing in either
    // number format underlines and computes.
    void otevreniAPsani_data() { obrazec_test::SloupceLokalu(); }
    void otevreniAPsani()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, cislo);
        F.OveritOtevreni("C08");

        testsupport::setLocale(locale);
        F.Vyplnit({});
        QVERIFY(testsupport::showFocused(*F.Okno, F.Pole(R)));
        QTest::keyClicks(F.Pole(R), cislo);
        QCOMPARE(F.Podtrzene(), (QList<V> { D, O, S }));
        F.Tlacitko(D)->click();
        PRESNE(F.Pole(D)->value(), 5.0);
        QVERIFY(StrankaKruh.SpravnyVysledek);
        F.Oznaceno(F.Role(D, { R }));
        // Typing removes the marks and the valid result.
        QVERIFY(testsupport::showFocused(*F.Okno, F.Pole(R)));
        QTest::keyClicks(F.Pole(R), QStringLiteral("1"));
        QVERIFY(!StrankaKruh.SpravnyVysledek);
        F.Neoznaceno();
        QCOMPARE(F.Podtrzene(), (QList<V> { D, R, O, S }));
    }

    // Each line of every shape's priority lists wins over the lines after it: its inputs and
    // those of every later line that leave the earlier lines unmatched are filled, and exactly
    // its inputs are marked. The diameter's line of R and the radius's of D come last.
    void poradi_data() { obrazec_test::RadkyPoradi(Seznamy(), NazevTypu, Nazev); }
    void poradi() { F.OveritPoradi(Hodnoty); }

    // Results as the sheet shows them (three decimal places): the diameter and radius from each
    // other only while their field still reads 0 after the shape's own lines, an old value in the
    // result field not counting.
    void vysledky_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<THodnoty>("hodnoty");
        QTest::addColumn<V>("vysledek");
        QTest::addColumn<double>("ocekavano");
        QTest::addColumn<QList<V>>("vstupy");
        QTest::newRow("circle R 5: D last") << Cely << THodnoty { { R, 5 } } << D << 10.0 << QList<V> { R };
        QTest::newRow("circle R 5, O 40: D by O")
            << Cely << THodnoty { { R, 5 }, { O, 40 } } << D << 12.732 << QList<V> { O };
        QTest::newRow("circle R 5, old D 7: D last")
            << Cely << THodnoty { { R, 5 }, { D, 7 } } << D << 10.0 << QList<V> { R };
        QTest::newRow("annulus R 30: D last")
            << Mezikruzi << THodnoty { { R, 30 } } << D << 60.0 << QList<V> { R };
        QTest::newRow("sector D 50: R last")
            << Vysec << THodnoty { { D, 50 } } << R << 25.0 << QList<V> { D };
        QTest::newRow("no shape R 5: D last") << -1 << THodnoty { { R, 5 } } << D << 10.0 << QList<V> { R };
        QTest::newRow("segment D 10, alpha 180: h")
            << Usec << THodnoty { { D, 10 }, { alfa, 180 } } << h << 5.0 << QList<V> { D, alfa };
        QTest::newRow("segment D 10, t 10: alpha")
            << Usec << THodnoty { { D, 10 }, { t, 10 } } << alfa << 180.0 << QList<V> { D, t };
        QTest::newRow("circle D 10: O") << Cely << THodnoty { { D, 10 } } << O << 31.416 << QList<V> { D };
        QTest::newRow("circle D 10: S") << Cely << THodnoty { { D, 10 } } << S << 78.54 << QList<V> { D };
        QTest::newRow("annulus R 10, r 6, alpha 90: Ov")
            << Mezikruzi << THodnoty { { R, 10 }, { r, 6 }, { alfa, 90 } } << Ov << 33.133
            << QList<V> { R, r, alfa };
    }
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
        QVERIFY(StrankaKruh.SpravnyVysledek);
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
        QTest::newRow("circle, nothing: D") << Cely << THodnoty {} << D << QString();
        QTest::newRow("annulus, D and R: l")
            << Mezikruzi << THodnoty { { D, 10 }, { R, 5 }, { l, 3 } } << l << QString();
        QTest::newRow("annulus, D and alpha: h")
            << Mezikruzi << THodnoty { { D, 10 }, { alfa, 30 }, { h, 3 } } << h << QString();
        QTest::newRow("annulus, D and h: t")
            << Mezikruzi << THodnoty { { D, 10 }, { h, 2 }, { t, 3 } } << t << QString();
        QTest::newRow("no shape, D: O") << -1 << THodnoty { { D, 10 } } << O << QString();
    }
    void bezVysledku()
    {
        QFETCH(int, typ);
        QFETCH(THodnoty, hodnoty);
        QFETCH(V, vysledek);
        QFETCH(QString, text);
        F.Typ(Mezikruzi);
        F.Vyplnit(hodnoty);
        F.Typ(typ);
        F.Tlacitko(vysledek)->click();
        QCOMPARE(F.Pole(vysledek)->displayText(), text);
        QVERIFY(!StrankaKruh.SpravnyVysledek);
        QCOMPARE(F.Vstupy(), QList<V> {});
        QCOMPARE(F.List->lblHlaseniKruh->text(), QString());
        F.Oznaceno({ { vysledek, TRole::Zadna } });
        obrazec_test::OveritNevypocitano(*F.Okno);
    }

    // Values that form no sector, segment or annulus, typed in either number format: nothing
    // written or marked, no box, and the message line says which condition they break; an angle
    // the field cannot hold (above 180°) is not written either. A figure beside them computes, and
    // so does a chord a rounding longer than the diameter: a half circle's, of the height R.
    void neexistujici_data()
    {
        using obrazec_test::Zprava;
        obrazec_test::SloupceNeexistujicich<V>();
        obrazec_test::Neexistujici<V>("annulus D 100, d 120: w", Mezikruzi, { { D, "100" }, { d, "120" } }, w,
            Zprava("rsNENIMEZIKRUZI", "rsPODMVNITRNIPRUMER"));
        obrazec_test::Neexistujici<V>("annulus D 100, d 120: S", Mezikruzi, { { D, "100" }, { d, "120" } }, S,
            Zprava("rsNENIMEZIKRUZI", "rsPODMVNITRNIPRUMER"));
        obrazec_test::Neexistujici<V>("annulus D 10, O 20: d", Mezikruzi, { { D, "10" }, { O, "20" } }, d,
            Zprava("rsNENIMEZIKRUZI", "rsPODMOBVODMEZIKRUZI"));
        obrazec_test::Neexistujici<V>("annulus D 10, S 100: d", Mezikruzi, { { D, "10" }, { S, "100" } }, d,
            Zprava("rsNENIMEZIKRUZI", "rsPODMOBSAHKRUH"));
        obrazec_test::Neexistujici<V>("sector D 10, l 40: alpha", Vysec, { { D, "10" }, { l, "40" } }, alfa,
            Zprava("rsNENIKRUHOVAVYSEC", "rsPODMOBLOUKOBVOD"));
        obrazec_test::Neexistujici<V>("sector D 10, l 20: alpha 229 beyond the field", Vysec,
            { { D, "10" }, { l, "20" } }, alfa,
            pripravek::Obecne("rsOBRAZECMIMOPOLE").arg(QStringLiteral("Úhel (α)"), QStringLiteral("180")));
        obrazec_test::Neexistujici<V>("segment D 10, h 12: t", Usec, { { D, "10" }, { h, "12" } }, t,
            Zprava("rsNENIKRUHOVAUSEC", "rsPODMVYSKAUSECE"));
        obrazec_test::Neexistujici<V>("segment D 10, t 12: alpha", Usec, { { D, "10" }, { t, "12" } }, alfa,
            Zprava("rsNENIKRUHOVAUSEC", "rsPODMTETIVAPRUMER"));
        obrazec_test::Neexistujici<V>(
            "sector D 10, l 10: alpha", Vysec, { { D, "10" }, { l, "10" } }, alfa, QString(), 114.592);
        obrazec_test::Neexistujici<V>(
            "annulus D 100, d 80: w", Mezikruzi, { { D, "100" }, { d, "80" } }, w, QString(), 10);
        obrazec_test::Neexistujici<V>(
            "segment D 10, t 10.001: h", Usec, { { D, "10" }, { t, "10.001" } }, h, QString(), 5);
    }
    void neexistujici() { F.OveritNeexistujici(); }

    // Values that fix a segment more than once, typed in either number format after the options
    // dialog was confirmed: a circle of 10 and a height of 1 leave the chord 6 and the arc 6,435,
    // so neither the chord 9 nor the arc 10 fits, nothing is written and the message line names
    // the values that disagree. The chord and arc of a circle of 12 and a height of 2, as their
    // fields show them, give the area and from it the arc.
    void shoda_data()
    {
        using obrazec_test::Zprava;
        obrazec_test::SloupceNeexistujicich<V>();
        const auto usec = [](const char *Klic, const char *Vstupy) {
            return Zprava("rsNENIKRUHOVAUSEC", pripravek::Obecne(Klic).arg(QString::fromUtf8(Vstupy)));
        };
        obrazec_test::Neexistujici<V>("segment D 10, l 10, h 1, t 9: S", Usec,
            { { D, "10" }, { l, "10" }, { h, "1" }, { t, "9" } }, S,
            usec("rsSHODATETIVAUSECE", "„Průměr (D)“, „Výška (h)“ a „Tětiva (t)“"));
        obrazec_test::Neexistujici<V>("segment D 10, l 10, h 1, t 6: S", Usec,
            { { D, "10" }, { l, "10" }, { h, "1" }, { t, "6" } }, S,
            usec("rsSHODAOBLOUKUSECE", "„Průměr (D)“, „Délka (l)“ a „Výška (h)“"));
        obrazec_test::Neexistujici<V>("segment D 10, h 1, t 9, S 7: l", Usec,
            { { D, "10" }, { h, "1" }, { t, "9" }, { S, "7" } }, l,
            usec("rsSHODATETIVAUSECE", "„Průměr (D)“, „Výška (h)“ a „Tětiva (t)“"));
        obrazec_test::Neexistujici<V>("segment D 12, l 10.093, h 2, t 8.944: S 12.391", Usec,
            { { D, "12" }, { l, "10.093" }, { h, "2" }, { t, "8.944" } }, S, QString(), 12.391);
        obrazec_test::Neexistujici<V>("segment D 12, h 2, t 8.944, S 12.39: l 10.093", Usec,
            { { D, "12" }, { h, "2" }, { t, "8.944" }, { S, "12.39" } }, l, QString(), 10.093);
    }
    void shoda()
    {
        obrazec_test::PotvrditMoznosti(*F.Okno);
        F.OveritNeexistujici();
    }

    // A diameter of 200 digits typed in either number format: its area overflows the doubles, so
    // the model's box says so; the field stays empty and unmarked, and no message is shown.
    void preteceni_data() { obrazec_test::SloupceLokalu(); }
    void preteceni()
    {
        QFETCH(QLocale, locale);
        testsupport::setLocale(locale);
        F.Vyplnit({});
        QVERIFY(testsupport::showFocused(*F.Okno, F.Pole(D)));
        QTest::keyClicks(F.Pole(D), QStringLiteral("1") + QString(199, QLatin1Char('0')));
        PRESNE(F.Pole(D)->value(), 1e199);
        obrazec_test::OveritChybuModelu([this] { QTest::mouseClick(F.Tlacitko(S), Qt::LeftButton); });
        QCOMPARE(F.Pole(S)->displayText(), QString());
        QVERIFY(!StrankaKruh.SpravnyVysledek);
        QCOMPARE(F.List->lblHlaseniKruh->text(), QString());
        F.Neoznaceno();
    }

    // A diameter that is no number (an infinity from a segment of a tiny angle, in doubles) is
    // not written, and the message line says so; the diameter from R follows when R is filled.
    void nekonecnyPrumer()
    {
        const auto obnovit = qScopeGuard([this] { F.Pole(alfa)->setDecimalPlaces(3); });
        F.Pole(alfa)->setDecimalPlaces(platform::NumericEdit::MaxDecimalPlaces);
        F.Typ(Usec);
        F.Vyplnit({ { alfa, 0.000001 }, { S, 1 } });
        F.Tlacitko(D)->click();
        QCOMPARE(F.Pole(D)->displayText(), QString());
        QCOMPARE(F.List->lblHlaseniKruh->text(), pripravek::Obecne("rsNENIKRUHOVAUSEC"));
        QVERIFY(!StrankaKruh.SpravnyVysledek);
        F.Oznaceno({ { D, TRole::Zadna } });
        pripravek::Zadat(F.Pole(R), 5);
        F.Tlacitko(D)->click();
        PRESNE(F.Pole(D)->value(), 10.0);
        QVERIFY(StrankaKruh.SpravnyVysledek);
        QCOMPARE(F.Vstupy(), QList<V> { R });
    }

    // Every line of the marking table after its variant, on the shapes that choose it: the
    // inputs, every other field not used (those the shape disables too), the result. The arc of
    // the angle's variants 2 and 5 and the angle of the arc's are not used.
    void znaceni_data()
    {
        obrazec_test::SloupceZnaceni<V>();
        constexpr int K = Cely, V1 = Vysec, U = Usec, M = Mezikruzi;
        constexpr int VU = -3; // sector and segment
        // The diameter and the radius, the inner diameter and radius, by the same variants: variant 1
        // from the other size.
        QList<std::tuple<int, V, quint16, QList<V>>> tabulka;
        for (const auto &[pole, druhe] : { std::pair { D, R }, std::pair { R, D } }) {
            tabulka += {
                { Kazdy, pole, 1, { druhe } },
                { K, pole, 2, { O } },
                { K, pole, 3, { S } },
                { VU, pole, 4, { alfa, l } },
                { V1, pole, 5, { l, O } },
                { V1, pole, 6, { l, S } },
                { U, pole, 7, { h, t } },
                { U, pole, 8, { alfa, t } },
                { U, pole, 9, { alfa, h } },
                { U, pole, 10, { alfa, S } },
                { M, pole, 13, { d, O } },
                { M, pole, 14, { r, O } },
                { M, pole, 15, { d, w } },
                { M, pole, 16, { d, S } },
                { M, pole, 17, { d, alfa, Sv } },
                { M, pole, 18, { r, w } },
                { M, pole, 19, { r, S } },
                { M, pole, 20, { r, alfa, Sv } },
            };
        }
        for (const auto &[pole, druhe] : { std::pair { d, r }, std::pair { r, d } }) {
            tabulka += {
                { M, pole, 1, { druhe } },
                { M, pole, 4, { D, O } },
                { M, pole, 5, { R, O } },
                { M, pole, 6, { D, w } },
                { M, pole, 7, { D, S } },
                { M, pole, 8, { D, alfa, Sv } },
                { M, pole, 9, { R, w } },
                { M, pole, 10, { R, S } },
                { M, pole, 11, { R, alfa, Sv } },
            };
        }
        tabulka += {
            { VU, alfa, 1, { D, l } },
            { V1, alfa, 2, { D, O } },
            { V1, alfa, 3, { D, S } },
            { VU, alfa, 4, { R, l } },
            { V1, alfa, 5, { R, O } },
            { V1, alfa, 6, { R, S } },
            { U, alfa, 7, { D, t } },
            { U, alfa, 8, { D, h } },
            { U, alfa, 9, { R, t } },
            { U, alfa, 10, { R, h } },
            { U, alfa, 11, { h, t } },
            { M, alfa, 12, { D, d, Sv } },
            { M, alfa, 14, { R, r, Sv } },
            { VU, l, 1, { D, alfa } },
            { V1, l, 2, { D, O } },
            { V1, l, 3, { D, S } },
            { VU, l, 4, { R, alfa } },
            { V1, l, 5, { R, O } },
            { V1, l, 6, { R, S } },
            { U, l, 7, { D, h, t, S } },
            { U, l, 8, { R, h, t, S } },
            { U, l, 9, { t, O } },
            { U, h, 1, { D, t } },
            { U, h, 2, { D, alfa } },
            { U, h, 3, { R, t } },
            { U, h, 4, { R, alfa } },
            { U, h, 5, { alfa, t } },
            { U, t, 1, { D, h } },
            { U, t, 2, { D, alfa } },
            { U, t, 3, { R, h } },
            { U, t, 4, { R, alfa } },
            { U, t, 5, { alfa, h } },
            { U, t, 6, { l, O } },
            { M, w, 1, { D, d } },
            { M, w, 4, { R, r } },
            { M, Ov, 1, { D, d, alfa } },
            { M, Ov, 2, { R, r, alfa } },
            { M, Sv, 1, { D, d, alfa } },
            { M, Sv, 3, { R, r, alfa } },
            { K, O, 1, { D } },
            { K, O, 2, { R } },
            { K, O, 3, { S } },
            { V1, O, 4, { D, l } },
            { V1, O, 5, { D, alfa } },
            { V1, O, 6, { R, l } },
            { V1, O, 7, { R, alfa } },
            { U, O, 8, { D, alfa } },
            { U, O, 9, { R, alfa } },
            { U, O, 10, { l, t } },
            { M, O, 11, { D, d } },
            { M, O, 12, { R, r } },
            { K, S, 1, { D } },
            { K, S, 2, { R } },
            { K, S, 3, { O } },
            { V1, S, 4, { D, l } },
            { V1, S, 5, { D, alfa } },
            { V1, S, 6, { R, l } },
            { V1, S, 7, { R, alfa } },
            { U, S, 8, { D, alfa } },
            { U, S, 9, { D, l, h, t } },
            { U, S, 10, { R, alfa } },
            { U, S, 11, { R, l, h, t } },
            { M, S, 12, { D, d } },
            { M, S, 14, { R, r } },
        };
        for (const auto &[typ, vysledek, varianta, vstupy] : tabulka) {
            for (int s : typ == VU ? QList<int> { Vysec, Usec } : Typy(typ))
                QTest::addRow("%s, %s, v%d", NazevTypu(s), Nazev(vysledek), varianta)
                    << s << vysledek << varianta << vstupy;
        }
        // Variants without a line: the result alone.
        QTest::newRow("annulus, Sv, v2: result only") << M << Sv << quint16(2) << QList<V> {};
        QTest::newRow("circle, alpha, v13: result only") << K << alfa << quint16(13) << QList<V> {};
    }
    void znaceni() { obrazec_test::OveritZnaceni(F); }

    // How the marks look with each way of colouring and with the default and the user's colours.
    void barvy_data() { obrazec_test::SloupceBarev(); }
    void barvy() { F.OveritBarvy(Vysec, { { R, 6 }, { alfa, 60 } }, S, 18.85, { R, alfa }); }

    // Without colouring a result above zero is shown unmarked and stays printable.
    void bezBarev() { F.OveritBezBarev(Cely, { { R, 2 } }, D, 4.0); }

    // The change handler unmarks every field, those the shape disables too; a shape click keeps
    // the inputs, removes the marks and the valid result, and empties the result of the shape
    // before.
    void zmenaOdznaciVse()
    {
        F.Typ(Vysec);
        F.Vyplnit({ { alfa, 60 }, { l, 6.283 } });
        F.Typ(Cely);
        pripravek::Zadat(F.Pole(R), 5);
        F.Tlacitko(O)->click();
        F.Oznaceno(F.Role(O, { R }));
        pripravek::Zadat(F.Pole(R), 4);
        F.Neoznaceno();
        F.Tlacitko(O)->click();
        QVERIFY(StrankaKruh.SpravnyVysledek);
        F.Typ(Vysec);
        QVERIFY(!StrankaKruh.SpravnyVysledek);
        F.Neoznaceno();
        PRESNE(F.Pole(alfa)->value(), 60.0);
        PRESNE(F.Pole(l)->value(), 6.283);
        QCOMPARE(F.Pole(O)->text(), QString());
    }

    // The rows each shape enables (button, field and unit together); D, R, O and S always.
    void povoleni_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<QList<V>>("povolene");
        QTest::newRow("circle") << Cely << QList<V> { D, R, O, S };
        QTest::newRow("sector") << Vysec << QList<V> { D, R, alfa, l, O, S };
        QTest::newRow("segment") << Usec << QList<V> { D, R, alfa, l, h, t, O, S };
        QTest::newRow("annulus") << Mezikruzi << Vsechny;
    }
    void povoleni()
    {
        QFETCH(int, typ);
        QFETCH(QList<V>, povolene);
        F.Typ(Mezikruzi == typ ? Cely : Mezikruzi);
        F.Typ(typ);
        for (V v : Vsechny) {
            const bool povoleno = povolene.contains(v);
            QVERIFY2(F.Tlacitko(v)->isEnabled() == povoleno, Nazev(v));
            QVERIFY2(F.Pole(v)->isEnabled() == povoleno, Nazev(v));
            QVERIFY2(F.List->JednotkaPrvek(v)->isEnabled() == povoleno, Nazev(v));
        }
    }

    // Each condition of the underline chains underlines its button from its inputs alone.
    void podminky_data() { obrazec_test::RadkyPodminek(Seznamy(), NazevTypu, Nazev); }
    void podminky() { F.OveritPodminku(Hodnoty); }

    // The buttons underlined by shape and filled fields.
    void podtrzeni_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<THodnoty>("hodnoty");
        QTest::addColumn<QList<V>>("podtrzene");
        for (int typ : Typy(Kazdy))
            QTest::addRow("%s, nothing", NazevTypu(typ)) << typ << THodnoty {} << QList<V> {};
        QTest::newRow("circle, only R") << Cely << THodnoty { { R, 5 } } << QList<V> { D, O, S };
        QTest::newRow("sector, D and l")
            << Vysec << THodnoty { { D, 10 }, { l, 5 } } << QList<V> { R, alfa, O, S };
        QTest::newRow("segment, h and t")
            << Usec << THodnoty { { h, 1 }, { t, 5 } } << QList<V> { D, R, alfa };
        QTest::newRow("annulus, D and d")
            << Mezikruzi << THodnoty { { D, 10 }, { d, 6 } } << QList<V> { R, r, w, O, S };
        QTest::newRow("annulus, D, l, h, t and alpha")
            << Mezikruzi << THodnoty { { D, 10 }, { l, 5 }, { h, 1 }, { t, 5 }, { alfa, 30 } }
            << QList<V> { R };
        QTest::newRow("circle, alpha and l left in disabled fields")
            << Cely << THodnoty { { alfa, 30 }, { l, 5 } } << QList<V> {};
        QTest::newRow("no shape, D and O") << -1 << THodnoty { { D, 10 }, { O, 40 } } << QList<V> { R };
    }
    void podtrzeni()
    {
        QFETCH(int, typ);
        QFETCH(THodnoty, hodnoty);
        QFETCH(QList<V>, podtrzene);
        F.Typ(typ);
        F.Vyplnit(hodnoty);
        QCOMPARE(F.Podtrzene(), podtrzene);
    }

    // Every line of the hint table with the sheet's captions: the diameter's and the radius's
    // name the other size first. No hint where a shape has none; leaving the button hides it by
    // the command code.
    void napovedy_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<V>("tlacitko");
        QTest::addColumn<QString>("text");
        const QMap<V, QString> c = { { D, QStringLiteral("Průměr (D)") }, { d, QStringLiteral("Průměr (d)") },
            { R, QStringLiteral("Poloměr (R)") }, { r, QStringLiteral("Poloměr (r)") },
            { alfa, QStringLiteral("Úhel (α)") }, { l, QStringLiteral("Délka (l)") },
            { h, QStringLiteral("Výška (h)") }, { t, QStringLiteral("Tětiva (t)") },
            { w, QStringLiteral("Šířka (w)") }, { Ov, QStringLiteral("Obvod výseče") },
            { Sv, QStringLiteral("Obsah výseče") }, { O, QStringLiteral("Obvod") },
            { S, QStringLiteral("Obsah") } };
        for (auto [typ, tlacitko, kombinace] : Seznamy()) {
            if (tlacitko == D || tlacitko == R)
                kombinace.prepend(kombinace.takeLast());
            QStringList texty;
            for (const QList<V> &pole : kombinace) {
                QStringList titulky;
                for (V v : pole)
                    titulky.append(c[v]);
                texty.append(titulky.join(QLatin1Char('+')));
            }
            QTest::addRow("%s, %s", NazevTypu(typ), Nazev(tlacitko))
                << typ << tlacitko << texty.join(QStringLiteral(" / "));
        }
        QTest::newRow("sector D, as quoted")
            << Vysec << D
            << QStringLiteral("Poloměr (R) / Úhel (α)+Délka (l) / Délka (l)+Obvod / Délka (l)+Obsah");
        for (V v : { l, h, t })
            QTest::addRow("annulus %s: none", Nazev(v)) << Mezikruzi << v << QString();
        QTest::newRow("circle alpha: none") << Cely << alfa << QString();
        QTest::newRow("sector h: none") << Vysec << h << QString();
        QTest::newRow("no shape D: none") << -1 << D << QString();
    }
    void napovedy()
    {
        QFETCH(int, typ);
        QFETCH(V, tlacitko);
        QFETCH(QString, text);
        F.Typ(typ);
        obrazec_test::OveritNapovedu(
            F.Tlacitko(tlacitko), F.List->lblKruhVyplnit, F.List->lblHlaseniKruh, text);
    }

    // The annulus's D hint names R and the eight combinations of the annulus.
    void napovedaMezikruzi()
    {
        F.Typ(Mezikruzi);
        Q_EMIT F.Tlacitko(D)->mouseMoved(QPoint(2, 2));
        QCOMPARE(F.List->lblHlaseniKruh->text().split(QStringLiteral(" / ")).size(), 9);
        Q_EMIT F.Tlacitko(D)->mouseLeft();
    }
};

PELVANT_TEST(tst_KruhL)
#include "tst_KruhL.moc"
