#include "frame/HlavniRozhrani.h"
#include "frame/convar.h"
#include "mathematics/Matematika.h"
#include "mathematics/cylinder/ValecL.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/RadioGroup.h"
#include "platform/widgets/ResultButton.h"
#include "shell/HlavniF.h"
#include "tests/mathematics/cylinder/PripravekValce.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QTest>

using namespace valec_test;
using Matematika::StrankaValec;

namespace {

// A line of a button's variant choice: on shape Typ, variant Cislo of Vysledek from Vstupy.
struct TRadek
{
    int Typ;
    TV Vysledek;
    quint16 Cislo;
    QList<TV> Vstupy;
};

// Every button's variant choice by shape, in the order a press tries them: the other size of D
// and R comes last.
const QList<TRadek> &Varianty()
{
    static const QList<TRadek> tabulka = {
        { TypPlny, D, 2, { h, V } },
        { TypPlny, D, 3, { h, Sp } },
        { TypPlny, D, 1, { R } },
        { TypDuty, D, 4, { d, t } },
        { TypDuty, D, 5, { d, h, V } },
        { TypDuty, D, 6, { d, h, Sp } },
        { TypDuty, D, 7, { r, t } },
        { TypDuty, D, 8, { r, h, V } },
        { TypDuty, D, 9, { r, h, Sp } },
        { TypDuty, D, 10, { h, t, V } },
        { TypDuty, D, 1, { R } },
        { TypDuty, d, 1, { r } },
        { TypDuty, d, 2, { D, t } },
        { TypDuty, d, 3, { D, h, V } },
        { TypDuty, d, 4, { D, h, Sp } },
        { TypDuty, d, 5, { R, t } },
        { TypDuty, d, 6, { R, h, V } },
        { TypDuty, d, 7, { R, h, Sp } },
        { TypDuty, d, 8, { h, t, V } },
        { TypPlny, R, 2, { h, V } },
        { TypPlny, R, 3, { h, Sp } },
        { TypPlny, R, 1, { D } },
        { TypDuty, R, 4, { d, t } },
        { TypDuty, R, 5, { d, h, V } },
        { TypDuty, R, 6, { d, h, Sp } },
        { TypDuty, R, 7, { r, t } },
        { TypDuty, R, 8, { r, h, V } },
        { TypDuty, R, 9, { r, h, Sp } },
        { TypDuty, R, 10, { h, t, V } },
        { TypDuty, R, 1, { D } },
        { TypDuty, r, 1, { d } },
        { TypDuty, r, 2, { D, t } },
        { TypDuty, r, 3, { D, h, V } },
        { TypDuty, r, 4, { D, h, Sp } },
        { TypDuty, r, 5, { R, t } },
        { TypDuty, r, 6, { R, h, V } },
        { TypDuty, r, 7, { R, h, Sp } },
        { TypDuty, r, 8, { h, t, V } },
        { TypPlny, h, 1, { D, V } },
        { TypPlny, h, 2, { D, Sp } },
        { TypPlny, h, 3, { D, S } },
        { TypPlny, h, 4, { R, V } },
        { TypPlny, h, 5, { R, Sp } },
        { TypPlny, h, 6, { R, S } },
        { TypDuty, h, 7, { D, d, V } },
        { TypDuty, h, 8, { D, d, Sp } },
        { TypDuty, h, 9, { D, d, S } },
        { TypDuty, h, 10, { D, t, V } },
        { TypDuty, h, 11, { d, t, V } },
        { TypDuty, h, 12, { R, r, V } },
        { TypDuty, h, 13, { R, r, Sp } },
        { TypDuty, h, 14, { R, r, S } },
        { TypDuty, h, 15, { R, t, V } },
        { TypDuty, h, 16, { r, t, V } },
        { TypDuty, t, 1, { D, d } },
        { TypDuty, t, 2, { R, r } },
        { TypPlny, Sp, 1, { D, h } },
        { TypPlny, Sp, 2, { R, h } },
        { TypDuty, Sp, 3, { D, d, h } },
        { TypDuty, Sp, 4, { R, r, h } },
        { TypPlny, V, 1, { D, h } },
        { TypPlny, V, 2, { R, h } },
        { TypDuty, V, 3, { D, d, h } },
        { TypDuty, V, 4, { D, h, t } },
        { TypDuty, V, 5, { d, h, t } },
        { TypDuty, V, 6, { R, r, h } },
        { TypDuty, V, 7, { R, h, t } },
        { TypDuty, V, 8, { r, h, t } },
        { TypPlny, S, 1, { D, h } },
        { TypPlny, S, 2, { R, h } },
        { TypDuty, S, 3, { D, d, h } },
        { TypDuty, S, 4, { R, r, h } },
    };
    return tabulka;
}

} // namespace

// The cylinder sheet in the real main window, with the shell's three decimal places: the
// variant choice, the marking, underline, hint and enable tables as the user meets them.
class tst_ValecL : public TTest
{
    Q_OBJECT

private Q_SLOTS:
    // The action: the command code, the sheet and the solid cylinder's picture; typing in either
    // number format underlines and computes: R 5 alone gives D 10 by the line tried last.
    void otevreniAPsani_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("vyska");
        QTest::newRow("comma locale") << QLocale(QLocale::Czech, QLocale::Czechia) << QStringLiteral("2,5");
        QTest::newRow("point locale")
            << QLocale(QLocale::English, QLocale::UnitedStates) << QStringLiteral("2.5");
    }
    void otevreniAPsani()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, vyska);
        QCOMPARE(convar::PosledniPrikaz, QStringLiteral("C12"));
        QCOMPARE(F.Okno->Vypocty(TOblast::Matematika)->activePage(), F.List);
        QVERIFY(F.Okno->Akce(QStringLiteral("aValec"))->isChecked());
        QCOMPARE(F.List->rgpValec->itemIndex(), TypPlny);
        QVERIFY(F.List->imgValce->hasPicture());
        QVERIFY(F.List->lblValecVyplnit->isHidden());
        QVERIFY(!F.List->imgValec->pixmap().isNull());

        testsupport::setLocale(locale);
        F.Vyplnit({});
        QVERIFY(testsupport::showFocused(*F.Okno, F.Pole(R)));
        QTest::keyClicks(F.Pole(R), QStringLiteral("5"));
        QCOMPARE(F.Podtrzene(), QList<TV> { D });
        F.Tlacitko(D)->click();
        PRESNE(F.Pole(D)->value(), 10.0);
        QVERIFY(StrankaValec.SpravnyVysledek);
        F.Oznaceno(F.Role(D, { R }));
        // Typing removes the marks and the valid result.
        QVERIFY(testsupport::showFocused(*F.Okno, F.Pole(h)));
        QTest::keyClicks(F.Pole(h), vyska);
        QVERIFY(!StrankaValec.SpravnyVysledek);
        F.Neoznaceno();
        QCOMPARE(F.Podtrzene(), (QList<TV> { D, R, Sp, V, S }));
        F.Tlacitko(V)->click();
        PRESNE(F.Pole(V)->value(), 196.35); // π · 10² / 4 · 2.5, by D (v1)
        QCOMPARE(F.Vstupy(), (QList<TV> { D, h }));
    }

    // Each line of every button's variant choice wins over the lines after it: its inputs and
    // those of every later line that leave the earlier lines unmatched are filled, and exactly its
    // inputs are marked as inputs, every other field as not used.
    void poradi_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<TV>("vysledek");
        QTest::addColumn<QList<TV>>("vyplnene");
        QTest::addColumn<QList<TV>>("vstupy");
        const QList<TRadek> &radky = Varianty();
        for (int i = 0; i < radky.size(); ++i) {
            QList<QList<TV>> seznam;
            int poradi = 0;
            for (const TRadek &z : radky) {
                if (z.Typ != radky[i].Typ || z.Vysledek != radky[i].Vysledek)
                    continue;
                if (&z == &radky[i])
                    poradi = int(seznam.size());
                seznam.append(z.Vstupy);
            }
            QTest::addRow("%s %s, v%d", NazevTypu(radky[i].Typ), Nazev(radky[i].Vysledek), radky[i].Cislo)
                << radky[i].Typ << radky[i].Vysledek << obrazec_test::VyplnenePro(seznam, poradi)
                << radky[i].Vstupy;
        }
    }
    void poradi()
    {
        QFETCH(int, typ);
        QFETCH(TV, vysledek);
        QFETCH(QList<TV>, vyplnene);
        QFETCH(QList<TV>, vstupy);
        F.Typ(typ);
        F.Vyplnit(Hodnoty(vyplnene));
        F.Tlacitko(vysledek)->click();
        QVERIFY(F.Pole(vysledek)->value() > 0);
        QVERIFY(StrankaValec.SpravnyVysledek);
        F.Oznaceno(F.Role(vysledek, vstupy));
    }

    // Results as the sheet shows them (three decimal places), the line tried last among them.
    void vysledky_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<THodnoty>("hodnoty");
        QTest::addColumn<TV>("vysledek");
        QTest::addColumn<double>("ocekavano");
        QTest::addColumn<QList<TV>>("vstupy");
        QTest::newRow("solid, R 5: D") << TypPlny << THodnoty { { R, 5 } } << D << 10.0 << QList<TV> { R };
        QTest::newRow("solid, R 5, h 10, V 1000: D by h and V")
            << TypPlny << THodnoty { { R, 5 }, { h, 10 }, { V, 1000 } } << D << 11.284 << QList<TV> { h, V };
        QTest::newRow("solid, an old D 7 and R 5: D")
            << TypPlny << THodnoty { { D, 7 }, { R, 5 } } << D << 10.0 << QList<TV> { R };
        QTest::newRow("hollow, D 12: R") << TypDuty << THodnoty { { D, 12 } } << R << 6.0 << QList<TV> { D };
        QTest::newRow("hollow, r 3, D 20, t 2: d")
            << TypDuty << THodnoty { { r, 3 }, { D, 20 }, { t, 2 } } << d << 6.0 << QList<TV> { r };
        QTest::newRow("hollow, D 40, h 10, Sp: r")
            << TypDuty << THodnoty { { D, 40 }, { h, 10 }, { Sp, 1884.956 } } << r << 10.0
            << QList<TV> { D, h, Sp };
        QTest::newRow("solid, D 2, h 1: S")
            << TypPlny << THodnoty { { D, 2 }, { h, 1 } } << S << 12.566 << QList<TV> { D, h };
    }
    void vysledky()
    {
        QFETCH(int, typ);
        QFETCH(THodnoty, hodnoty);
        QFETCH(TV, vysledek);
        QFETCH(double, ocekavano);
        QFETCH(QList<TV>, vstupy);
        F.Typ(typ);
        F.Vyplnit(hodnoty);
        F.Tlacitko(vysledek)->click();
        PRESNE(F.Pole(vysledek)->value(), ocekavano);
        QVERIFY(StrankaValec.SpravnyVysledek);
        F.Oznaceno(F.Role(vysledek, vstupy));
    }

    // Inputs of a cylinder whose result lies beyond the doubles (a height of 1e-300 and a volume
    // of 1e300; a bore of 1e308 squared): the overflow box, the field stays empty and unmarked,
    // and the line tried last does not follow although R is filled.
    void preteceni_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<THodnoty>("hodnoty");
        QTest::newRow("solid, D from h and V")
            << TypPlny << THodnoty { { h, 1e-300 }, { V, 1e300 }, { R, 5 } };
        QTest::newRow("hollow, D from r, h and Sp")
            << TypDuty << THodnoty { { r, 1e308 }, { h, 1e-10 }, { Sp, 1e300 }, { R, 5 } };
    }
    void preteceni()
    {
        QFETCH(int, typ);
        QFETCH(THodnoty, hodnoty);
        F.Typ(typ);
        F.Vyplnit(hodnoty);
        obrazec_test::OveritChybuModelu([this] { F.Tlacitko(D)->click(); });
        QCOMPARE(F.Pole(D)->displayText(), QString());
        QVERIFY(!StrankaValec.SpravnyVysledek);
        QCOMPARE(F.List->lblHlaseniValec->text(), QString());
        F.Neoznaceno();
    }

    // Nothing to compute from: the field emptied, unmarked, no message, not printable, and the
    // preview says so.
    void bezVysledku_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<THodnoty>("hodnoty");
        QTest::addColumn<TV>("vysledek");
        QTest::addColumn<QString>("text");
        QTest::newRow("hollow, D and h: h") << TypDuty << THodnoty { { D, 10 }, { h, 3 } } << h << QString();
        QTest::newRow("solid, the hollow fields: t")
            << TypPlny << THodnoty { { D, 10 }, { d, 4 }, { R, 5 }, { r, 2 } } << t << QString();
        QTest::newRow("no shape, D and h: V") << -1 << THodnoty { { D, 10 }, { h, 3 } } << V << QString();
    }
    void bezVysledku()
    {
        QFETCH(int, typ);
        QFETCH(THodnoty, hodnoty);
        QFETCH(TV, vysledek);
        QFETCH(QString, text);
        F.Typ(TypDuty);
        F.Vyplnit(hodnoty);
        F.Typ(typ);
        F.Tlacitko(vysledek)->click();
        QCOMPARE(F.Pole(vysledek)->displayText(), text);
        QVERIFY(!StrankaValec.SpravnyVysledek);
        QCOMPARE(F.List->lblHlaseniValec->text(), QString());
        F.Neoznaceno();
        obrazec_test::OveritNevypocitano(*F.Okno);
    }

    // Values that form no cylinder, typed in either number format: nothing written or marked, no
    // box, and the message line says which condition they break. A cylinder beside them computes.
    void neexistujici_data()
    {
        using obrazec_test::Zprava;
        obrazec_test::SloupceNeexistujicich<TV>();
        obrazec_test::Neexistujici<TV>("hollow D 40, d 50: t", TypDuty, { { D, "40" }, { d, "50" } }, t,
            Zprava("rsNENIDUTYVALEC", "rsPODMVNITRNIPRUMER"));
        obrazec_test::Neexistujici<TV>("hollow D 40, d 50, h 10: V", TypDuty,
            { { D, "40" }, { d, "50" }, { h, "10" } }, V, Zprava("rsNENIDUTYVALEC", "rsPODMVNITRNIPRUMER"));
        obrazec_test::Neexistujici<TV>("hollow D = d 10, V 100: h", TypDuty,
            { { D, "10" }, { d, "10" }, { V, "100" } }, h, Zprava("rsNENIDUTYVALEC", "rsPODMVNITRNIPRUMER"));
        obrazec_test::Neexistujici<TV>("hollow D 10, h 8, V 700: d", TypDuty,
            { { D, "10" }, { h, "8" }, { V, "700" } }, d, Zprava("rsNENIDUTYVALEC", "rsPODMOBJEMVALCE"));
        obrazec_test::Neexistujici<TV>("hollow R 5, t 5: r", TypDuty, { { R, "5" }, { t, "5" } }, r,
            Zprava("rsNENIDUTYVALEC", "rsPODMTLOUSTKASTENY"));
        obrazec_test::Neexistujici<TV>("solid D 10, S 100: h", TypPlny, { { D, "10" }, { S, "100" } }, h,
            Zprava("rsNENIPLNYVALEC", "rsPODMPOVRCHVALCE"));
        obrazec_test::Neexistujici<TV>("hollow d 10, h 10, Sp 100: D", TypDuty,
            { { d, "10" }, { h, "10" }, { Sp, "100" } }, D, Zprava("rsNENIDUTYVALEC", "rsPODMVNITRNIPRUMER"));
        obrazec_test::Neexistujici<TV>(
            "hollow D 40, d 30: t", TypDuty, { { D, "40" }, { d, "30" } }, t, QString(), 5);
    }
    void neexistujici() { F.OveritNeexistujici(); }

    // The hollow cylinder's own line gives no figure (D below zero from d, h and Sp): the line
    // tried last computes D from R instead, with no message.
    void posledniPoNeexistujicim()
    {
        F.Typ(TypDuty);
        F.Vyplnit({ { d, 10 }, { h, 10 }, { Sp, 100 }, { R, 6 } });
        F.Tlacitko(D)->click();
        PRESNE(F.Pole(D)->value(), 12.0);
        QVERIFY(StrankaValec.SpravnyVysledek);
        QCOMPARE(F.Vstupy(), QList<TV> { R });
        QCOMPARE(F.List->lblHlaseniValec->text(), QString());
    }

    // Every variant of the marking tables: its inputs, every other field not used (on the solid
    // cylinder the disabled d, r and t too), the result. A variant without a line marks only the
    // result and still makes it the valid result.
    void znaceni_data()
    {
        obrazec_test::SloupceZnaceni<TV>();
        for (const TRadek &z : Varianty())
            QTest::addRow("%s %s, v%d", NazevTypu(z.Typ), Nazev(z.Vysledek), z.Cislo)
                << z.Typ << z.Vysledek << z.Cislo << z.Vstupy;
        // The marks follow the variant alone: a hollow variant with the solid cylinder chosen.
        QTest::newRow("solid h, v11 of the hollow") << TypPlny << h << quint16(11) << QList<TV> { d, t, V };
        QTest::newRow("hollow t, v3: result only") << TypDuty << t << quint16(3) << QList<TV> {};
        QTest::newRow("solid h, v17: result only") << TypPlny << h << quint16(17) << QList<TV> {};
    }
    void znaceni() { obrazec_test::OveritZnaceni(F); }

    // How the marks look with each way of colouring and with the default and the user's colours.
    void barvy_data() { obrazec_test::SloupceBarev(); }
    void barvy() { F.OveritBarvy(TypDuty, { { D, 20 }, { d, 10 } }, t, 5.0, { D, d }); }

    // Every line's inputs alone underline its button on its shape.
    void podtrzeniRadku_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<TV>("vysledek");
        QTest::addColumn<QList<TV>>("vstupy");
        for (const TRadek &z : Varianty())
            QTest::addRow("%s %s, v%d", NazevTypu(z.Typ), Nazev(z.Vysledek), z.Cislo)
                << z.Typ << z.Vysledek << z.Vstupy;
    }
    void podtrzeniRadku()
    {
        QFETCH(int, typ);
        QFETCH(TV, vysledek);
        QFETCH(QList<TV>, vstupy);
        F.Typ(typ);
        F.Vyplnit(Hodnoty(vstupy));
        QVERIFY(F.Tlacitko(vysledek)->isUnderlined());
    }

    // The buttons underlined by shape and filled fields.
    void podtrzeni_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<THodnoty>("hodnoty");
        QTest::addColumn<QList<TV>>("podtrzene");
        QTest::newRow("solid, nothing") << TypPlny << THodnoty {} << QList<TV> {};
        QTest::newRow("hollow, nothing") << TypDuty << THodnoty {} << QList<TV> {};
        QTest::newRow("solid, h and V") << TypPlny << Hodnoty({ h, V }) << QList<TV> { D, R };
        QTest::newRow("solid, only R") << TypPlny << Hodnoty({ R }) << QList<TV> { D };
        QTest::newRow("solid, D and h") << TypPlny << Hodnoty({ D, h }) << QList<TV> { R, Sp, V, S };
        QTest::newRow("solid, the hollow fields filled") << TypPlny << Hodnoty({ d, r, t }) << QList<TV> {};
        QTest::newRow("hollow, D, h and V") << TypDuty << Hodnoty({ D, h, V }) << QList<TV> { d, R, r };
        QTest::newRow("hollow, D and d") << TypDuty << Hodnoty({ D, d }) << QList<TV> { R, r, t };
        QTest::newRow("hollow, D, d and h")
            << TypDuty << Hodnoty({ D, d, h }) << QList<TV> { R, r, t, Sp, V, S };
        QTest::newRow("hollow, only R") << TypDuty << Hodnoty({ R }) << QList<TV> { D };
        QTest::newRow("no shape, D, R, h and V") << -1 << Hodnoty({ D, R, h, V }) << QList<TV> { D, R };
    }
    void podtrzeni()
    {
        QFETCH(int, typ);
        QFETCH(THodnoty, hodnoty);
        QFETCH(QList<TV>, podtrzene);
        F.Typ(typ);
        F.Vyplnit(hodnoty);
        QCOMPARE(F.Podtrzene(), podtrzene);
    }

    // Every line of the hint table with the sheet's captions; no hint where a shape has none;
    // leaving the button hides it by the command code.
    void napovedy_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<TV>("tlacitko");
        QTest::addColumn<QList<QList<TV>>>("kombinace");
        using K = QList<QList<TV>>;
        QTest::newRow("solid D") << TypPlny << D << K { { R }, { h, V }, { h, Sp } };
        QTest::newRow("hollow D") << TypDuty << D
                                  << K { { R }, { d, t }, { d, h, V }, { d, h, Sp }, { r, t }, { r, h, V },
                                         { r, h, Sp }, { h, t, V } };
        QTest::newRow("solid d") << TypPlny << d << K {};
        QTest::newRow("hollow d") << TypDuty << d
                                  << K { { r }, { D, t }, { D, h, V }, { D, h, Sp }, { R, t }, { R, h, V },
                                         { R, h, Sp }, { h, t, V } };
        QTest::newRow("solid R") << TypPlny << R << K { { D }, { h, V }, { h, Sp } };
        QTest::newRow("hollow R") << TypDuty << R
                                  << K { { D }, { d, t }, { d, h, V }, { d, h, Sp }, { r, t }, { r, h, V },
                                         { r, h, Sp }, { h, t, V } };
        QTest::newRow("solid r") << TypPlny << r << K {};
        QTest::newRow("hollow r") << TypDuty << r
                                  << K { { d }, { D, t }, { D, h, V }, { D, h, Sp }, { R, t }, { R, h, V },
                                         { R, h, Sp }, { h, t, V } };
        QTest::newRow("solid h") << TypPlny << h
                                 << K { { D, V }, { D, Sp }, { D, S }, { R, V }, { R, Sp }, { R, S } };
        QTest::newRow("hollow h") << TypDuty << h
                                  << K { { D, d, V }, { D, d, Sp }, { D, d, S }, { D, t, V }, { d, t, V },
                                         { R, r, V }, { R, r, Sp }, { R, r, S }, { R, t, V }, { r, t, V } };
        QTest::newRow("solid t") << TypPlny << t << K {};
        QTest::newRow("hollow t") << TypDuty << t << K { { D, d }, { R, r } };
        QTest::newRow("solid Sp") << TypPlny << Sp << K { { D, h }, { R, h } };
        QTest::newRow("hollow Sp") << TypDuty << Sp << K { { D, d, h }, { R, r, h } };
        QTest::newRow("solid V") << TypPlny << V << K { { D, h }, { R, h } };
        QTest::newRow("hollow V") << TypDuty << V
                                  << K { { D, d, h }, { D, h, t }, { d, h, t }, { R, r, h }, { R, h, t },
                                         { r, h, t } };
        QTest::newRow("solid S") << TypPlny << S << K { { D, h }, { R, h } };
        QTest::newRow("hollow S") << TypDuty << S << K { { D, d, h }, { R, r, h } };
        QTest::newRow("no shape D") << -1 << D << K {};
    }
    void napovedy()
    {
        QFETCH(int, typ);
        QFETCH(TV, tlacitko);
        QFETCH(QList<QList<TV>>, kombinace);
        F.Typ(typ);
        QStringList casti;
        for (const QList<TV> &k : kombinace) {
            QStringList titulky;
            for (TV v : k)
                titulky.append(F.Tlacitko(v)->text());
            casti.append(titulky.join(QLatin1Char('+')));
        }
        obrazec_test::OveritNapovedu(F.Tlacitko(tlacitko), F.List->lblValecVyplnit, F.List->lblHlaseniValec,
            casti.join(QStringLiteral(" / ")));
    }

    // The hollow height hint as the user reads it: the fifth of its ten entries.
    void napovedaVysky()
    {
        F.Typ(TypDuty);
        Q_EMIT F.Tlacitko(h)->mouseMoved(QPoint(2, 2));
        const QStringList casti = F.List->lblHlaseniValec->text().split(QStringLiteral(" / "));
        QCOMPARE(casti.size(), 10);
        QCOMPARE(casti[4], QStringLiteral("Průměr (d)+Tloušťka (t)+Objem"));
        Q_EMIT F.Tlacitko(h)->mouseLeft();
    }

    // The shape click: the rows of d, r and t (button, field and unit) only on the hollow
    // cylinder; their values stay and are copied in, and a solid result marks them as not used.
    void typ()
    {
        F.Typ(TypDuty);
        F.Vyplnit(Hodnoty({ d, r, t }));
        const QByteArray duty = F.List->imgValce->svg();
        F.Typ(TypPlny);
        QVERIFY(F.List->imgValce->svg() != duty);
        for (TV v : Vsechny) {
            const bool povoleno = v != d && v != r && v != t;
            QVERIFY2(F.Tlacitko(v)->isEnabled() == povoleno, Nazev(v));
            QVERIFY2(F.Pole(v)->isEnabled() == povoleno, Nazev(v));
            QVERIFY2(F.List->JednotkaPrvek(v)->isEnabled() == povoleno, Nazev(v));
        }
        PRESNE(F.Pole(t)->value(), 3.0);
        pripravek::Zadat(F.Pole(D), 10);
        pripravek::Zadat(F.Pole(h), 8);
        F.Tlacitko(V)->click();
        PRESNE(F.Pole(V)->value(), 628.319);
        F.Oznaceno(F.Role(V, { D, h }));
        PRESNE(Valec::Model.Tloustka, 3.0);
        // Any edit resets every field, the disabled ones too.
        pripravek::Zadat(F.Pole(h), 9);
        F.Neoznaceno();
        F.Typ(TypDuty);
        for (TV v : { d, r, t }) {
            QVERIFY2(F.Tlacitko(v)->isEnabled(), Nazev(v));
            QVERIFY2(F.Pole(v)->isEnabled(), Nazev(v));
            QVERIFY2(F.List->JednotkaPrvek(v)->isEnabled(), Nazev(v));
        }
        QCOMPARE(F.List->imgValce->svg(), duty);
    }

    // Switching the shape ends the valid result and removes the marks: a hollow result is not
    // printed as a solid cylinder's.
    void typRusiVysledek()
    {
        F.Typ(TypDuty);
        F.Vyplnit(Hodnoty({ D, d }));
        F.Tlacitko(t)->click();
        PRESNE(F.Pole(t)->value(), 3.0);
        QVERIFY(StrankaValec.SpravnyVysledek);
        F.Typ(TypPlny);
        QVERIFY(!StrankaValec.SpravnyVysledek);
        F.Neoznaceno();
        QCOMPARE(F.Podtrzene(), QList<TV> { R });
        obrazec_test::OveritNevypocitano(*F.Okno);
    }

    // Without colouring a result above zero is shown unmarked and stays printable.
    void bezBarev() { F.OveritBezBarev(TypPlny, { { D, 2 }, { h, 1 } }, S, 12.566); }
};

PELVANT_TEST(tst_ValecL)
#include "tst_ValecL.moc"
