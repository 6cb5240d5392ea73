#include "frame/convar.h"
#include "mathematics/Matematika.h"
#include "mathematics/sphere/KouleL.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/RadioGroup.h"
#include "platform/widgets/ResultButton.h"
#include "shell/HlavniF.h"
#include "tests/mathematics/sphere/PripravekKoule.h"
#include "tests/support/TestSupport.h"

#include <QTest>

#include <algorithm>
#include <tuple>

using namespace koule_test;
using Matematika::StrankaKoule;

namespace {

// By shape and button, the input combinations in the order they are tried. The press takes the
// first one filled, the hint names them in this order, and a button is underlined while one is
// filled. Buttons a shape has none for are missing.
const obrazec_test::TSeznamy<Vel> &Seznamy()
{
    static const obrazec_test::TSeznamy<Vel> seznamy = {
        { Cela, D, { { R }, { V }, { S } } },
        { Cela, R, { { D }, { V }, { S } } },
        { Cela, V, { { D }, { R }, { S } } },
        { Cela, S, { { D }, { R }, { V } } },

        { Vysec, D, { { R }, { h, V }, { a, h } } },
        { Vysec, R, { { D }, { h, V }, { a, h } } },
        { Vysec, a, { { D, h }, { R, h } } },
        { Vysec, h, { { D, V }, { D, a, S }, { R, V }, { R, a, S } } },
        { Vysec, V, { { D, h }, { R, h } } },
        { Vysec, S, { { D, a, h }, { R, a, h } } },

        { Usec, D, { { R }, { a, h }, { h, V }, { h, M } } },
        { Usec, R, { { D }, { a, h }, { h, V }, { h, M } } },
        { Usec, a, { { D, h }, { R, h }, { h, V } } },
        { Usec, h, { { a, S }, { a, M }, { D, M }, { R, M } } },
        { Usec, M, { { a, h }, { D, h }, { R, h } } },
        { Usec, V, { { D, h }, { R, h }, { a, h } } },
        { Usec, S, { { D, h }, { R, h }, { a, h } } },

        { Vrstva, D, { { R }, { h, M }, { a, b, h } } },
        { Vrstva, R, { { D }, { h, M }, { a, b, h } } },
        { Vrstva, a, { { b, h, V }, { D, b, h, S }, { R, b, h, S } } },
        { Vrstva, b, { { a, h, V }, { D, a, h, S }, { R, a, h, S } } },
        { Vrstva, h, { { D, M }, { R, M }, { D, a, b, S }, { R, a, b, S } } },
        { Vrstva, M, { { D, h }, { R, h } } },
        { Vrstva, V, { { a, b, h } } },
        { Vrstva, S, { { D, a, b, h }, { R, a, b, h } } },
    };
    return seznamy;
}

} // namespace

// The sphere sheet in the real main window, with the shell's three decimal places: the priority
// lists, the marking, underline, hint and enable tables as the user meets them.
class tst_KouleL : public TTest
{
    Q_OBJECT

private Q_SLOTS:
    // The action: the command code, the sheet and the whole sphere's picture; typing in either
    // number format underlines and computes.
    void otevreniAPsani_data() { obrazec_test::SloupceLokalu(); }
    void otevreniAPsani()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, cislo);
        F.OveritOtevreni("C13");

        testsupport::setLocale(locale);
        F.Vyplnit({});
        QCOMPARE(F.Podtrzene(), QList<Vel> {});
        QVERIFY(testsupport::showFocused(*F.Okno, F.Pole(R)));
        QTest::keyClicks(F.Pole(R), cislo);
        QCOMPARE(F.Podtrzene(), (QList<Vel> { D, V, S }));
        F.Tlacitko(D)->click();
        PRESNE(F.Pole(D)->value(), 5.0);
        QVERIFY(StrankaKoule.SpravnyVysledek);
        F.Oznaceno(F.Role(D, { R }));
        // Typing removes the marks and the valid result.
        QTest::keyClicks(F.Pole(R), QStringLiteral("1"));
        QVERIFY(!StrankaKoule.SpravnyVysledek);
        F.Neoznaceno();
    }

    // Each line of every shape's priority list wins over the lines after it: its inputs and those
    // of every later line that leave the earlier lines unmatched are filled, and exactly its
    // inputs are marked as inputs.
    void poradi_data() { obrazec_test::RadkyPoradi(Seznamy(), NazevTypu, Nazev); }
    void poradi() { F.OveritPoradi(Hodnoty); }

    // Results as the sheet shows them (three decimal places) and the inputs they were taken from.
    void vysledky_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<THodnoty>("hodnoty");
        QTest::addColumn<Vel>("vysledek");
        QTest::addColumn<double>("ocekavano");
        QTest::addColumn<QList<Vel>>("vstupy");
        QTest::newRow("whole sphere, R 5 and V 100: D from R")
            << Cela << THodnoty { { R, 5 }, { V, 100 } } << D << 10.0 << QList<Vel> { R };
        QTest::newRow("whole sphere, only S: D")
            << Cela << THodnoty { { S, 314.159 } } << D << 10.0 << QList<Vel> { S };
        QTest::newRow("whole sphere, only V: R")
            << Cela << THodnoty { { V, 523.599 } } << R << 5.0 << QList<Vel> { V };
        QTest::newRow("whole sphere, R 0 and V: D from V")
            << Cela << THodnoty { { R, 0 }, { V, 523.599 } } << D << 10.0 << QList<Vel> { V };
        QTest::newRow("cap, D 10 and h 2: a")
            << Usec << THodnoty { { D, 10 }, { h, 2 } } << a << 4.0 << QList<Vel> { D, h };
        QTest::newRow("zone, a = b = 3 and h 8: R")
            << Vrstva << THodnoty { { a, 3 }, { b, 3 }, { h, 8 } } << R << 5.0 << QList<Vel> { a, b, h };
        QTest::newRow("zone, D 10, a 4, b 3, S: h")
            << Vrstva << THodnoty { { D, 10 }, { a, 4 }, { b, 3 }, { S, 298.451 } } << h << 7.0
            << QList<Vel> { D, a, b, S };
    }
    void vysledky()
    {
        QFETCH(int, typ);
        QFETCH(THodnoty, hodnoty);
        QFETCH(Vel, vysledek);
        QFETCH(double, ocekavano);
        QFETCH(QList<Vel>, vstupy);
        F.Typ(typ);
        F.Vyplnit(hodnoty);
        F.Tlacitko(vysledek)->click();
        PRESNE(F.Pole(vysledek)->value(), ocekavano);
        QVERIFY(StrankaKoule.SpravnyVysledek);
        QCOMPARE(F.Vstupy(), vstupy);
    }

    // Only S: the diameter from S, and a second press gives it again (no variant of D reads the
    // copied-in D). The volume then finds D filled and takes it, not S.
    void retezeni()
    {
        F.Vyplnit({ { S, 314.159 } });
        for (int stisk = 0; stisk < 2; ++stisk) {
            F.Tlacitko(D)->click();
            PRESNE(F.Pole(D)->value(), 10.0);
            QCOMPARE(F.Vstupy(), QList<Vel> { S });
        }
        F.Tlacitko(V)->click();
        PRESNE(F.Pole(V)->value(), 523.599);
        F.Oznaceno(F.Role(V, { D }));
    }

    // Nothing to compute from: the field stays empty, unmarked, no box, no message, not
    // printable, and the preview says so.
    void bezVysledku_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<THodnoty>("hodnoty");
        QTest::addColumn<Vel>("vysledek");
        QTest::addColumn<QString>("text");
        QTest::newRow("sector, D 10 and a 4 without h: h")
            << Vysec << THodnoty { { D, 10 }, { a, 4 } } << h << QString();
        QTest::newRow("no shape, R: D") << -1 << THodnoty { { R, 5 } } << D << QString();
    }
    void bezVysledku()
    {
        QFETCH(int, typ);
        QFETCH(THodnoty, hodnoty);
        QFETCH(Vel, vysledek);
        QFETCH(QString, text);
        F.Typ(typ);
        F.Vyplnit(hodnoty);
        F.Tlacitko(vysledek)->click();
        QCOMPARE(F.Pole(vysledek)->displayText(), text);
        QVERIFY(!StrankaKoule.SpravnyVysledek);
        QCOMPARE(F.List->lblHlaseniKoule->text(), QString());
        F.Neoznaceno();
        obrazec_test::OveritNevypocitano(*F.Okno);
    }

    // Values that form no cap, sector or zone, typed in either number format: nothing written or
    // marked (the cap of a height above the diameter had its volume and surface marked as
    // results), no box, and the message line says which condition they break. A figure beside
    // them computes, and so does a zone whose base from the equator comes out a rounding larger
    // than the sphere (S 232,478 is 74π, rounded up).
    void neexistujici_data()
    {
        using obrazec_test::Zprava;
        obrazec_test::SloupceNeexistujicich<Vel>();
        for (Vel v : { V, S, a })
            obrazec_test::Neexistujici<Vel>(
                qPrintable(QStringLiteral("cap D 10, h 12: ") + QLatin1String(Nazev(v))), Usec,
                { { D, "10" }, { h, "12" } }, v, Zprava("rsNENIKULOVAUSEC", "rsPODMVYSKAUSECEKOULE"));
        obrazec_test::Neexistujici<Vel>("zone R 5, h 12: M", Vrstva, { { R, "5" }, { h, "12" } }, M,
            Zprava("rsNENIKULOVAVRSTVA", "rsPODMVYSKAVRSTVY"));
        obrazec_test::Neexistujici<Vel>("sector R 5, a 6, h 2: S", Vysec,
            { { R, "5" }, { a, "6" }, { h, "2" } }, S, Zprava("rsNENIKULOVAVYSEC", "rsPODMPOLOMERPODSTAVY"));
        obrazec_test::Neexistujici<Vel>("sector R 5, a 4, S 15.708: h", Vysec,
            { { R, "5" }, { a, "4" }, { S, "15.708" } }, h,
            Zprava("rsNENIKULOVAVYSEC",
                pripravek::Obecne("rsOBRAZECNEKLADNY").arg(QStringLiteral("Výška (h)"))));
        obrazec_test::Neexistujici<Vel>("cap a 3, M 20: h", Usec, { { a, "3" }, { M, "20" } }, h,
            Zprava("rsNENIKULOVAUSEC", "rsPODMPLASTPODSTAVA"));
        obrazec_test::Neexistujici<Vel>(
            "cap D 10, h 2: a", Usec, { { D, "10" }, { h, "2" } }, a, QString(), 4);
        obrazec_test::Neexistujici<Vel>("zone R 5, a 3, h 4, S 232.478: b", Vrstva,
            { { R, "5" }, { a, "3" }, { h, "4" }, { S, "232.478" } }, b, QString(), 5);
    }
    void neexistujici() { F.OveritNeexistujici(); }

    // Values that fix a sector or a zone more than once, typed in either number format after the
    // options dialog was confirmed. A base of 3 on a sphere of 10 leaves the sector's cap the
    // height 1 or 9, and the surface chooses between them; 100 fits neither, so nothing is written
    // and the message line names the values. Bases of 3 and 4 leave the zone the height 1 or 7;
    // the surface 361,283 would give 9, and the height 9 fits no zone either. The surfaces of the
    // two heights, typed as their fields show them, give the heights.
    void shoda_data()
    {
        using obrazec_test::Zprava;
        obrazec_test::SloupceNeexistujicich<Vel>();
        const QString vysec = Zprava("rsNENIKULOVAVYSEC",
            pripravek::Obecne("rsSHODAPODSTAVAVYSECE")
                .arg(QStringLiteral("„Průměr (D)“, „Poloměr (a)“ a „Obsah povrchu“")));
        obrazec_test::Neexistujici<Vel>(
            "sector D 10, a 3, S 100: h", Vysec, { { D, "10" }, { a, "3" }, { S, "100" } }, h, vysec);
        obrazec_test::Neexistujici<Vel>("sector D 10, a 3, S 78.54: h 1", Vysec,
            { { D, "10" }, { a, "3" }, { S, "78.54" } }, h, QString(), 1);
        obrazec_test::Neexistujici<Vel>("sector D 10, a 3, S 329.867: h 9", Vysec,
            { { D, "10" }, { a, "3" }, { S, "329.867" } }, h, QString(), 9);
        const auto vrstva = [](const char *Vstupy) {
            return Zprava(
                "rsNENIKULOVAVRSTVA", pripravek::Obecne("rsSHODAKOULEVRSTVY").arg(QString::fromUtf8(Vstupy)));
        };
        obrazec_test::Neexistujici<Vel>("zone D 10, a 3, b 4, S 361.283: h", Vrstva,
            { { D, "10" }, { a, "3" }, { b, "4" }, { S, "361.283" } }, h,
            vrstva("„Průměr (D)“, „Poloměr (a)“, „Poloměr (b)“ a „Obsah povrchu“"));
        obrazec_test::Neexistujici<Vel>("zone D 10, a 3, b 4, h 9: S", Vrstva,
            { { D, "10" }, { a, "3" }, { b, "4" }, { h, "9" } }, S,
            vrstva("„Průměr (D)“, „Poloměr (a)“, „Poloměr (b)“ a „Výška (h)“"));
        obrazec_test::Neexistujici<Vel>("zone D 10, a 3, b 4, S 298.451: h 7", Vrstva,
            { { D, "10" }, { a, "3" }, { b, "4" }, { S, "298.451" } }, h, QString(), 7);
        obrazec_test::Neexistujici<Vel>("zone D 10, a 3, b 4, S 109.956: h 1", Vrstva,
            { { D, "10" }, { a, "3" }, { b, "4" }, { S, "109.956" } }, h, QString(), 1);
    }
    void shoda()
    {
        obrazec_test::PotvrditMoznosti(*F.Okno);
        F.OveritNeexistujici();
    }

    // Every line of the marking tables: the inputs, every other field not used (disabled ones
    // too), the result. A variant marks alike whatever the shape, so each line runs on the whole
    // sphere, where a, b, h and M are disabled, and on the first shape that chooses it. A variant
    // without a line marks only the result, and still makes it the valid result.
    void znaceni_data()
    {
        obrazec_test::SloupceZnaceni<Vel>();
        // Result, variant, the first shape choosing it, inputs.
        const QList<std::tuple<Vel, quint16, int, QList<Vel>>> tabulka = {
            { D, 1, Cela, { R } },
            { D, 2, Cela, { V } },
            { D, 3, Cela, { S } },
            { D, 4, Vysec, { h, V } },
            { D, 5, Vysec, { a, h } },
            { D, 6, Usec, { h, V } },
            { D, 7, Usec, { h, M } },
            { D, 8, Vrstva, { a, b, h } },
            { R, 1, Cela, { D } },
            { R, 2, Cela, { V } },
            { R, 3, Cela, { S } },
            { R, 4, Vysec, { h, V } },
            { R, 5, Vysec, { a, h } },
            { R, 6, Usec, { h, V } },
            { R, 7, Usec, { h, M } },
            { R, 8, Vrstva, { a, b, h } },
            { a, 1, Vysec, { D, h } },
            { a, 2, Vysec, { R, h } },
            { a, 3, Usec, { h, V } },
            { a, 4, Vrstva, { b, h, V } },
            { a, 5, Vrstva, { D, b, h, S } },
            { a, 6, Vrstva, { R, b, h, S } },
            { b, 1, Vrstva, { a, h, V } },
            { b, 2, Vrstva, { D, a, h, S } },
            { b, 3, Vrstva, { R, a, h, S } },
            { h, 1, Vysec, { D, V } },
            { h, 2, Vysec, { D, a, S } },
            { h, 3, Vysec, { R, V } },
            { h, 4, Vysec, { R, a, S } },
            { h, 5, Usec, { a, S } },
            { h, 6, Usec, { a, M } },
            { h, 7, Usec, { D, M } },
            { h, 8, Usec, { R, M } },
            { h, 9, Vrstva, { D, a, b, S } },
            { h, 10, Vrstva, { R, a, b, S } },
            { M, 1, Usec, { a, h } },
            { M, 2, Usec, { D, h } },
            { M, 3, Usec, { R, h } },
            { V, 1, Cela, { D } },
            { V, 2, Cela, { R } },
            { V, 3, Cela, { S } },
            { V, 4, Vysec, { D, h } },
            { V, 5, Vysec, { R, h } },
            { V, 6, Usec, { D, h } },
            { V, 7, Usec, { R, h } },
            { V, 8, Usec, { a, h } },
            { V, 9, Vrstva, { a, b, h } },
            { S, 1, Cela, { D } },
            { S, 2, Cela, { R } },
            { S, 3, Cela, { V } },
            { S, 4, Vysec, { D, a, h } },
            { S, 5, Vysec, { R, a, h } },
            { S, 6, Usec, { D, h } },
            { S, 7, Usec, { R, h } },
            { S, 8, Usec, { a, h } },
            { S, 9, Vrstva, { D, a, b, h } },
            { S, 10, Vrstva, { R, a, b, h } },
        };
        for (const auto &[vysledek, varianta, typ, vstupy] : tabulka) {
            for (int t : typ == Cela ? QList<int> { Cela } : QList<int> { Cela, typ })
                QTest::addRow("%s, %s, v%d", NazevTypu(t), Nazev(vysledek), varianta)
                    << t << vysledek << varianta << vstupy;
        }
        QTest::newRow("whole sphere, V, v0: result only") << Cela << V << quint16(0) << QList<Vel> {};
        QTest::newRow("zone, V, v10: result only") << Vrstva << V << quint16(10) << QList<Vel> {};
    }
    void znaceni() { obrazec_test::OveritZnaceni(F); }

    // How the marks look with each way of colouring and with the default and the user's colours.
    void barvy_data() { obrazec_test::SloupceBarev(); }
    void barvy() { F.OveritBarvy(Vysec, Hodnoty(Vysec, { D, h }), V, 104.72, { D, h }); }

    // Without colouring a result above zero is shown unmarked and stays printable.
    void bezBarev() { F.OveritBezBarev(Cela, { { D, 10 } }, S, 314.159); }

    // Every combination alone underlines its button on its shape.
    void podtrzeniKombinaci_data()
    {
        obrazec_test::RadkyPodminek(Seznamy(), NazevTypu, Nazev, "combination");
    }
    void podtrzeniKombinaci() { F.OveritPodminku(Hodnoty); }

    // Exactly the buttons underlined by shape and filled fields.
    void podtrzeni_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<QList<Vel>>("vyplnene");
        QTest::addColumn<QList<Vel>>("podtrzene");
        QTest::newRow("whole sphere, nothing") << Cela << QList<Vel> {} << QList<Vel> {};
        QTest::newRow("whole sphere, everything") << Cela << Vsechny << QList<Vel> { D, R, V, S };
        QTest::newRow("sector, everything") << Vysec << Vsechny << QList<Vel> { D, R, a, h, V, S };
        QTest::newRow("cap, everything") << Usec << Vsechny << QList<Vel> { D, R, a, h, M, V, S };
        QTest::newRow("zone, everything") << Vrstva << Vsechny << Vsechny;
        QTest::newRow("whole sphere, only V") << Cela << QList<Vel> { V } << QList<Vel> { D, R, S };
        QTest::newRow("sector, D and a") << Vysec << QList<Vel> { D, a } << QList<Vel> { R };
        QTest::newRow("cap, a and h") << Usec << QList<Vel> { a, h } << QList<Vel> { D, R, M, V, S };
        QTest::newRow("zone, a and h") << Vrstva << QList<Vel> { a, h } << QList<Vel> {};
        QTest::newRow("zone, D and h") << Vrstva << QList<Vel> { D, h } << QList<Vel> { R, M };
        QTest::newRow("no shape, everything") << -1 << Vsechny << QList<Vel> {};
    }
    void podtrzeni()
    {
        QFETCH(int, typ);
        QFETCH(QList<Vel>, vyplnene);
        QFETCH(QList<Vel>, podtrzene);
        F.Typ(typ);
        // The zone's values: every field has one.
        F.Vyplnit(Hodnoty(Vrstva, vyplnene));
        QCOMPARE(F.Podtrzene(), podtrzene);
    }

    // The rows of a, b, h and M by shape (button, field and unit together); D, R, V and S always
    // enabled. A disabled field keeps its value; another item index changes nothing.
    void povoleni_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<QList<Vel>>("povolene");
        QTest::newRow("whole sphere") << Cela << QList<Vel> { D, R, V, S };
        QTest::newRow("sector") << Vysec << QList<Vel> { D, R, a, h, V, S };
        QTest::newRow("cap") << Usec << QList<Vel> { D, R, a, h, M, V, S };
        QTest::newRow("zone") << Vrstva << Vsechny;
    }
    void povoleni()
    {
        QFETCH(int, typ);
        QFETCH(QList<Vel>, povolene);
        F.Typ(Vrstva);
        F.Vyplnit(Hodnoty(Vrstva, Vsechny));
        F.Typ(typ);
        for (int pruchod = 0; pruchod < 2; ++pruchod) {
            for (Vel v : Vsechny) {
                const QByteArray nazev = Nazev(v);
                QVERIFY2(F.Tlacitko(v)->isEnabled() == povolene.contains(v), nazev);
                QVERIFY2(F.Pole(v)->isEnabled() == povolene.contains(v), nazev);
                QVERIFY2(F.List->JednotkaPrvek(v)->isEnabled() == povolene.contains(v), nazev);
                QVERIFY2(F.Pole(v)->value() > 0, nazev);
            }
            F.Typ(-1);
        }
    }

    // From the zone back to the whole sphere: V is computed from D, the disabled a, b, h and M
    // keep their values and are marked as not used; a change resets their marks too.
    void volbaCeleKoule()
    {
        F.Typ(Vrstva);
        F.Vyplnit({ { a, 3 }, { b, 2 }, { h, 5 }, { M, 9 }, { D, 10 } });
        F.Typ(Cela);
        F.Tlacitko(V)->click();
        PRESNE(F.Pole(V)->value(), 523.599);
        F.Oznaceno(F.Role(V, { D }));
        PRESNE(F.Pole(a)->value(), 3.0);
        pripravek::Zadat(F.Pole(D), 8);
        F.Neoznaceno();
    }

    // Every hint with the sheet's captions, the two quoted among them; none where a shape has no
    // combination or no shape is chosen; leaving the button hides it by the command code.
    void napovedy_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<Vel>("tlacitko");
        QTest::addColumn<QString>("text");
        QTest::newRow("sector D, as quoted")
            << Vysec << D << QStringLiteral("Poloměr (R) / Výška (h)+Objem / Poloměr (a)+Výška (h)");
        QTest::newRow("cap h, as quoted")
            << Usec << h
            << QStringLiteral(
                   "Poloměr (a)+Obsah povrchu / Poloměr (a)+Obsah pláště / Průměr (D)+Obsah pláště / "
                   "Poloměr (R)+Obsah pláště");
        const QMap<Vel, QString> titulky
            = { { D, QStringLiteral("Průměr (D)") }, { R, QStringLiteral("Poloměr (R)") },
                  { a, QStringLiteral("Poloměr (a)") }, { b, QStringLiteral("Poloměr (b)") },
                  { h, QStringLiteral("Výška (h)") }, { M, QStringLiteral("Obsah pláště") },
                  { V, QStringLiteral("Objem") }, { S, QStringLiteral("Obsah povrchu") } };
        QList<std::pair<int, Vel>> sNapovedou;
        for (const auto &[typ, tlacitko, kombinace] : Seznamy()) {
            QStringList texty;
            for (const QList<Vel> &k : kombinace) {
                QStringList t;
                for (Vel v : k)
                    t << titulky[v];
                texty << t.join(QLatin1Char('+'));
            }
            QTest::addRow("%s %s", NazevTypu(typ), Nazev(tlacitko))
                << typ << tlacitko << texty.join(QStringLiteral(" / "));
            sNapovedou.append({ typ, tlacitko });
        }
        for (int typ = Cela; typ <= Vrstva; ++typ) {
            for (Vel v : Vsechny) {
                if (!sNapovedou.contains({ typ, v }))
                    QTest::addRow("%s %s: none", NazevTypu(typ), Nazev(v)) << typ << v << QString();
            }
        }
        QTest::newRow("no shape D: none") << -1 << D << QString();
    }
    void napovedy()
    {
        QFETCH(int, typ);
        QFETCH(Vel, tlacitko);
        QFETCH(QString, text);
        F.Typ(typ);
        obrazec_test::OveritNapovedu(
            F.Tlacitko(tlacitko), F.List->lblKouleVyplnit, F.List->lblHlaseniKoule, text);
    }
};

PELVANT_TEST(tst_KouleL)
#include "tst_KouleL.moc"
