#include "frame/ChranenyVypocet.h"
#include "frame/HlavniRozhrani.h"
#include "frame/convar.h"
#include "mathematics/Matematika.h"
#include "mathematics/cuboid/HranolL.h"
#include "platform/Exception.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/RadioGroup.h"
#include "platform/widgets/ResultButton.h"
#include "shell/HlavniF.h"
#include "tests/mathematics/cuboid/PripravekHranolu.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QScopeGuard>
#include <QTest>

using namespace hranol_test;
using Matematika::StrankaHranol;

namespace {

// The lines of each button's priority list by shape, in their order (the inputs of each); the
// hints and the underline chains name the same combinations in the same order.
const obrazec_test::TSeznamy<TVel> &Seznamy()
{
    static const obrazec_test::TSeznamy<TVel> seznamy = {
        { Krychle, a, { { b }, { c }, { u }, { V }, { S } } },
        { Kvadr, a, { { b, c, u }, { b, c, V }, { b, c, S } } },
        { Krychle, b, { { a }, { c }, { u }, { V }, { S } } },
        { Kvadr, b, { { a, c, u }, { a, c, V }, { a, c, S } } },
        { Krychle, c, { { a }, { b }, { u }, { V }, { S } } },
        { Kvadr, c, { { a, b, u }, { a, b, V }, { a, b, S } } },
        { Krychle, u, { { a }, { b }, { c } } },
        { Kvadr, u, { { a, b, c } } },
        { Krychle, V, { { a }, { b }, { c } } },
        { Kvadr, V, { { a, b, c } } },
        { Krychle, S, { { a }, { b }, { c } } },
        { Kvadr, S, { { a, b, c } } },
    };
    return seznamy;
}

} // namespace

// The cube and cuboid sheet in the real main window, with the shell's three decimal places: the
// priority lists, the marking and underline tables and the hints as the user meets them.
class tst_HranolL : public TTest
{
    Q_OBJECT

private Q_SLOTS:
    // The action: the command code, the sheet and the cube's picture; typing in either number
    // format underlines, computes and marks, and typing again removes the marks.
    void otevreniAPsani_data() { obrazec_test::SloupceLokalu(); }
    void otevreniAPsani()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, cislo);
        F.OveritOtevreni("C11");

        testsupport::setLocale(locale);
        QVERIFY(testsupport::showFocused(*F.Okno, F.Pole(a)));
        QTest::keyClicks(F.Pole(a), cislo);
        QCOMPARE(F.Podtrzene(), (QList<TVel> { b, c, u, V, S }));
        F.Tlacitko(V)->click();
        PRESNE(F.Pole(V)->value(), 15.625);
        QVERIFY(StrankaHranol.SpravnyVysledek);
        F.Oznaceno(F.Role(V, { a }));
        QVERIFY(testsupport::showFocused(*F.Okno, F.Pole(c)));
        QTest::keyClicks(F.Pole(c), QStringLiteral("1"));
        QVERIFY(!StrankaHranol.SpravnyVysledek);
        F.Neoznaceno();
    }

    // Each line of both shapes' priority lists wins over the lines after it: its inputs and those
    // of every later line are filled, and exactly its inputs are marked as inputs, the rest of
    // the fields as not used.
    void poradi_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<TVel>("vysledek");
        QTest::addColumn<QList<TVel>>("vyplnene");
        QTest::addColumn<QList<TVel>>("vstupy");
        for (const auto &[typ, vysledek, radky] : Seznamy()) {
            for (int i = 0; i < radky.size(); ++i) {
                QList<TVel> vyplnene;
                for (int j = i; j < radky.size(); ++j)
                    vyplnene += radky[j];
                QTest::addRow("%s, %s, line %d", NazevTypu(typ), Nazev(vysledek), i + 1)
                    << typ << vysledek << vyplnene << radky[i];
            }
        }
    }
    void poradi()
    {
        QFETCH(int, typ);
        QFETCH(TVel, vysledek);
        QFETCH(QList<TVel>, vyplnene);
        QFETCH(QList<TVel>, vstupy);
        F.Typ(typ);
        F.Vyplnit(Hodnoty(typ, vyplnene));
        F.Tlacitko(vysledek)->click();
        QVERIFY(F.Pole(vysledek)->value() > 0);
        QVERIFY(StrankaHranol.SpravnyVysledek);
        F.Oznaceno(F.Role(vysledek, vstupy));
    }

    // A line whose inputs are not all filled is not taken: the cuboid's lines with one of their
    // inputs left out neither underline their button nor compute.
    void neuplne_data()
    {
        QTest::addColumn<TVel>("vysledek");
        QTest::addColumn<QList<TVel>>("vyplnene");
        for (const auto &[typ, vysledek, radky] : Seznamy()) {
            if (typ != Kvadr)
                continue;
            for (int i = 0; i < radky.size(); ++i) {
                for (TVel chybi : radky[i]) {
                    QList<TVel> vyplnene = radky[i];
                    vyplnene.removeAll(chybi);
                    QTest::addRow("%s, line %d without %s", Nazev(vysledek), i + 1, Nazev(chybi))
                        << vysledek << vyplnene;
                }
            }
        }
    }
    void neuplne()
    {
        QFETCH(TVel, vysledek);
        QFETCH(QList<TVel>, vyplnene);
        F.Typ(Kvadr);
        F.Vyplnit(Hodnoty(Kvadr, vyplnene));
        QVERIFY(!F.Tlacitko(vysledek)->isUnderlined());
        F.Tlacitko(vysledek)->click();
        QCOMPARE(F.Pole(vysledek)->displayText(), QString());
        QVERIFY(!StrankaHranol.SpravnyVysledek);
    }

    // Results as the sheet shows them (three decimal places): the figures of a cube a 2, the
    // cuboid b 2, c 3 by each of its lines, and a filled side winning over a volume.
    void vysledky_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<THodnoty>("hodnoty");
        QTest::addColumn<TVel>("vysledek");
        QTest::addColumn<double>("ocekavano");
        QTest::addColumn<QList<TVel>>("vstupy");
        const THodnoty a2 = { { a, 2 } };
        QTest::newRow("cube a 2: b (v11)") << Krychle << a2 << b << 2.0 << QList<TVel> { a };
        QTest::newRow("cube a 2: c (v11)") << Krychle << a2 << c << 2.0 << QList<TVel> { a };
        QTest::newRow("cube a 2: u") << Krychle << a2 << u << 3.464 << QList<TVel> { a };
        QTest::newRow("cube a 2: V") << Krychle << a2 << V << 8.0 << QList<TVel> { a };
        QTest::newRow("cube a 2: S") << Krychle << a2 << S << 24.0 << QList<TVel> { a };
        QTest::newRow("cube c 2: u (v13)")
            << Krychle << THodnoty { { c, 2 } } << u << 3.464 << QList<TVel> { c };
        QTest::newRow("cube V 27: a") << Krychle << THodnoty { { V, 27 } } << a << 3.0 << QList<TVel> { V };
        QTest::newRow("cube S 24: c") << Krychle << THodnoty { { S, 24 } } << c << 2.0 << QList<TVel> { S };
        QTest::newRow("cube b 5 and V 8: a from b")
            << Krychle << THodnoty { { b, 5 }, { V, 8 } } << a << 5.0 << QList<TVel> { b };
        QTest::newRow("cuboid b 2, c 3, u 7: a")
            << Kvadr << THodnoty { { b, 2 }, { c, 3 }, { u, 7 } } << a << 6.0 << QList<TVel> { b, c, u };
        QTest::newRow("cuboid b 2, c 3, V 24: a")
            << Kvadr << THodnoty { { b, 2 }, { c, 3 }, { V, 24 } } << a << 4.0 << QList<TVel> { b, c, V };
        QTest::newRow("cuboid b 2, c 3, S 52: a")
            << Kvadr << THodnoty { { b, 2 }, { c, 3 }, { S, 52 } } << a << 4.0 << QList<TVel> { b, c, S };
        QTest::newRow("cuboid 2, 3, 6: u")
            << Kvadr << THodnoty { { a, 2 }, { b, 3 }, { c, 6 } } << u << 7.0 << QList<TVel> { a, b, c };
    }
    void vysledky()
    {
        QFETCH(int, typ);
        QFETCH(THodnoty, hodnoty);
        QFETCH(TVel, vysledek);
        QFETCH(double, ocekavano);
        QFETCH(QList<TVel>, vstupy);
        F.Typ(typ);
        F.Vyplnit(hodnoty);
        F.Tlacitko(vysledek)->click();
        PRESNE(F.Pole(vysledek)->value(), ocekavano);
        QVERIFY(StrankaHranol.SpravnyVysledek);
        F.Oznaceno(F.Role(vysledek, vstupy));
    }

    // Nothing to compute from: the field emptied (an old value in it too), unmarked, no message,
    // not printable, and the preview says so.
    void bezVysledku_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<THodnoty>("hodnoty");
        QTest::addColumn<TVel>("vysledek");
        QTest::addColumn<QString>("text");
        for (TVel v : { u, V, S })
            QTest::addRow("cuboid a 2, b 3, an old %s: emptied only", Nazev(v))
                << Kvadr << THodnoty { { a, 2 }, { b, 3 }, { v, 99 } } << v << QString();
        QTest::newRow("cube, nothing but the old a") << Krychle << THodnoty { { a, 5 } } << a << QString();
        QTest::newRow("no shape, a 2: V")
            << -1 << THodnoty { { a, 2 }, { b, 2 }, { c, 2 } } << V << QString();
    }
    void bezVysledku()
    {
        QFETCH(int, typ);
        QFETCH(THodnoty, hodnoty);
        QFETCH(TVel, vysledek);
        QFETCH(QString, text);
        F.Typ(Krychle);
        F.Vyplnit(hodnoty);
        F.Typ(typ);
        F.Tlacitko(vysledek)->click();
        QCOMPARE(F.Pole(vysledek)->displayText(), text);
        QVERIFY(!StrankaHranol.SpravnyVysledek);
        QCOMPARE(F.List->lblHlaseniHranol->text(), QString());
        F.Neoznaceno();
        obrazec_test::OveritNevypocitano(*F.Okno);
    }

    // Values that form no cuboid, typed in either number format: nothing written or marked, no
    // box, and the message line says which condition they break. A cuboid beside them computes.
    void neexistujici_data()
    {
        using obrazec_test::Zprava;
        obrazec_test::SloupceNeexistujicich<TVel>();
        obrazec_test::Neexistujici<TVel>("a 3, b 4, u 4: c", Kvadr, { { a, "3" }, { b, "4" }, { u, "4" } }, c,
            Zprava("rsNENIKVADR", "rsPODMUHLOPRICKAKVADRU"));
        obrazec_test::Neexistujici<TVel>("b 2, c 3, S 10: a", Kvadr, { { b, "2" }, { c, "3" }, { S, "10" } },
            a, Zprava("rsNENIKVADR", "rsPODMPOVRCHKVADRU"));
        obrazec_test::Neexistujici<TVel>(
            "a 3, b 4, u 13: c", Kvadr, { { a, "3" }, { b, "4" }, { u, "13" } }, c, QString(), 12);
    }
    void neexistujici() { F.OveritNeexistujici(); }

    // A computation the model refuses (an error raised while its formula runs) ends the press:
    // its box, the field empty (not the value it showed before) and unmarked, no valid result.
    void chybaModelu_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<THodnoty>("hodnoty");
        QTest::addColumn<TVel>("vysledek");
        QTest::newRow("cube a 2: S") << Krychle << THodnoty { { a, 2 }, { S, 30 } } << S;
        QTest::newRow("cube V 8: b") << Krychle << THodnoty { { V, 8 }, { b, 7 } } << b;
        QTest::newRow("cuboid b, c, u: a")
            << Kvadr << THodnoty { { b, 2 }, { c, 3 }, { u, 7 }, { a, 1 } } << a;
    }
    void chybaModelu()
    {
        QFETCH(int, typ);
        QFETCH(THodnoty, hodnoty);
        QFETCH(TVel, vysledek);
        F.Typ(typ);
        F.Vyplnit(hodnoty);
        modely::VnucenaChyba = [] { throw platform::InvalidOperationError(); };
        const auto obnovit = qScopeGuard([] { modely::VnucenaChyba = nullptr; });
        obrazec_test::OveritChybuModelu([this, vysledek] { F.Tlacitko(vysledek)->click(); });
        QCOMPARE(F.Pole(vysledek)->displayText(), QString());
        F.Neoznaceno();
        QVERIFY(!StrankaHranol.SpravnyVysledek);
        obrazec_test::OveritNevypocitano(*F.Okno);
    }

    // Every line of the marking tables after its variant, on the shape whose press chooses it and
    // on the other one (the number alone decides): the inputs, the five other fields minus them
    // not used, the result. A variant without a line marks the result alone.
    void znaceni_data()
    {
        obrazec_test::SloupceZnaceni<TVel>();
        const QList<std::tuple<TVel, quint16, QList<TVel>>> tabulka = {
            { a, 11, { b } },
            { a, 12, { c } },
            { a, 2, { u } },
            { a, 3, { V } },
            { a, 4, { S } },
            { a, 5, { b, c, u } },
            { a, 6, { b, c, V } },
            { a, 7, { b, c, S } },
            { b, 11, { a } },
            { b, 12, { c } },
            { b, 2, { u } },
            { b, 3, { V } },
            { b, 4, { S } },
            { b, 5, { a, c, u } },
            { b, 6, { a, c, V } },
            { b, 7, { a, c, S } },
            { c, 11, { a } },
            { c, 12, { b } },
            { c, 2, { u } },
            { c, 3, { V } },
            { c, 4, { S } },
            { c, 5, { a, b, u } },
            { c, 6, { a, b, V } },
            { c, 7, { a, b, S } },
            { u, 11, { a } },
            { u, 12, { b } },
            { u, 13, { c } },
            { u, 2, { a, b, c } },
            { V, 11, { a } },
            { V, 12, { b } },
            { V, 13, { c } },
            { V, 2, { a, b, c } },
            { S, 11, { a } },
            { S, 12, { b } },
            { S, 13, { c } },
            { S, 2, { a, b, c } },
        };
        for (const auto &[vysledek, varianta, vstupy] : tabulka) {
            for (int typ : { Krychle, Kvadr })
                QTest::addRow("%s, %s, v%d", NazevTypu(typ), Nazev(vysledek), varianta)
                    << typ << vysledek << varianta << vstupy;
        }
        QTest::newRow("cube, a, v8: result only") << Krychle << a << quint16(8) << QList<TVel> {};
        QTest::newRow("cuboid, V, v5: result only") << Kvadr << V << quint16(5) << QList<TVel> {};
    }
    void znaceni() { obrazec_test::OveritZnaceni(F); }

    // How the marks look with each way of colouring and with the default and the user's colours.
    void barvy_data() { obrazec_test::SloupceBarev(); }
    void barvy() { F.OveritBarvy(Kvadr, { { a, 2 }, { b, 3 }, { c, 4 } }, S, 52.0, { a, b, c }); }

    // Without colouring a result above zero is shown unmarked and stays printable.
    void bezBarev() { F.OveritBezBarev(Krychle, { { b, 3 } }, V, 27.0); }

    // Each condition of the underline chains underlines its button from its inputs alone; the
    // cube's "one of two sides" by either side.
    void podminky_data() { obrazec_test::RadkyPodminek(Seznamy(), NazevTypu, Nazev); }
    void podminky() { F.OveritPodminku(Hodnoty); }

    // The buttons underlined by shape and filled fields.
    void podtrzeni_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<THodnoty>("hodnoty");
        QTest::addColumn<QList<TVel>>("podtrzene");
        QTest::newRow("cube, nothing") << Krychle << THodnoty {} << QList<TVel> {};
        QTest::newRow("cuboid, nothing") << Kvadr << THodnoty {} << QList<TVel> {};
        QTest::newRow("cube, only V") << Krychle << THodnoty { { V, 8 } } << QList<TVel> { a, b, c };
        QTest::newRow("cube, only b") << Krychle << THodnoty { { b, 2 } } << QList<TVel> { a, c, u, V, S };
        QTest::newRow("cuboid, b and c") << Kvadr << THodnoty { { b, 2 }, { c, 3 } } << QList<TVel> {};
        QTest::newRow("cuboid, b, c and V")
            << Kvadr << THodnoty { { b, 2 }, { c, 3 }, { V, 24 } } << QList<TVel> { a };
        QTest::newRow("cuboid, a and b") << Kvadr << THodnoty { { a, 2 }, { b, 3 } } << QList<TVel> {};
        QTest::newRow("cuboid, a, b and c")
            << Kvadr << THodnoty { { a, 2 }, { b, 3 }, { c, 4 } } << QList<TVel> { u, V, S };
        QTest::newRow("cuboid, all six") << Kvadr << Hodnoty(Kvadr, Vsechny) << Vsechny;
        QTest::newRow("cuboid, only u, V and S")
            << Kvadr << THodnoty { { u, 5 }, { V, 24 }, { S, 52 } } << QList<TVel> {};
        QTest::newRow("no shape, all six") << -1 << Hodnoty(Krychle, Vsechny) << QList<TVel> {};
    }
    void podtrzeni()
    {
        QFETCH(int, typ);
        QFETCH(THodnoty, hodnoty);
        QFETCH(QList<TVel>, podtrzene);
        F.Typ(typ);
        F.Vyplnit(hodnoty);
        QCOMPARE(F.Podtrzene(), podtrzene);
    }

    // Every line of the hint table with the sheet's captions; no hint without a shape; leaving the
    // button hides it by the command code.
    void napovedy_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<TVel>("tlacitko");
        QTest::addColumn<QString>("text");
        const QMap<TVel, QString> t
            = { { a, QStringLiteral("Strana (a)") }, { b, QStringLiteral("Strana (b)") },
                  { c, QStringLiteral("Strana (c)") }, { u, QStringLiteral("Úhlopříčka (u)") },
                  { V, QStringLiteral("Objem") }, { S, QStringLiteral("Obsah povrchu") } };
        for (const auto &[typ, tlacitko, kombinace] : Seznamy()) {
            QStringList texty;
            for (const QList<TVel> &pole : kombinace) {
                QStringList titulky;
                for (TVel v : pole)
                    titulky.append(t[v]);
                texty.append(titulky.join(QLatin1Char('+')));
            }
            QTest::addRow("%s %s", NazevTypu(typ), Nazev(tlacitko))
                << typ << tlacitko << texty.join(QStringLiteral(" / "));
        }
        // As the captions read them out.
        QTest::newRow("cube u, in words")
            << Krychle << u << QStringLiteral("Strana (a) / Strana (b) / Strana (c)");
        QTest::newRow("cuboid a, in words")
            << Kvadr << a
            << QStringLiteral("Strana (b)+Strana (c)+Úhlopříčka (u) / Strana (b)+Strana (c)+Objem / "
                              "Strana (b)+Strana (c)+Obsah povrchu");
        QTest::newRow("no shape a") << -1 << a << QString();
    }
    void napovedy()
    {
        QFETCH(int, typ);
        QFETCH(TVel, tlacitko);
        QFETCH(QString, text);
        F.Typ(typ);
        obrazec_test::OveritNapovedu(
            F.Tlacitko(tlacitko), F.List->lblHranolVyplnit, F.List->lblHlaseniHranol, text);
    }

    // Switching the shape keeps the inputs and every field enabled, empties the result of the
    // shape before, removes the marks and the valid result, and loads the other picture.
    void zmenaTypu()
    {
        F.Vyplnit({ { a, 2 } });
        F.Tlacitko(V)->click();
        QVERIFY(StrankaHranol.SpravnyVysledek);
        const QByteArray krychle = F.List->imgHranoly->svg();
        F.Typ(Kvadr);
        QVERIFY(!StrankaHranol.SpravnyVysledek);
        F.Neoznaceno();
        PRESNE(F.Pole(a)->value(), 2.0);
        QCOMPARE(F.Pole(V)->text(), QString());
        QVERIFY(F.List->imgHranoly->svg() != krychle);
        for (TVel v : Vsechny) {
            QVERIFY(F.Pole(v)->isEnabled());
            QVERIFY(F.Tlacitko(v)->isEnabled());
            QVERIFY(F.List->JednotkaPrvek(v)->isEnabled());
        }
        F.Typ(Krychle);
        QCOMPARE(F.List->imgHranoly->svg(), krychle);
    }
};

PELVANT_TEST(tst_HranolL)
#include "tst_HranolL.moc"
