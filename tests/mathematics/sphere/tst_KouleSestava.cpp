/*
 * Tests what the sphere sheet shows around its formulas: the captions, units and colours of its
 * rows, the report it prints and the picture window that follows the chosen shape. The tests drive
 * the sheet through the shared fixture by choosing a shape, filling fields and clicking result
 * buttons, then read back the widgets, the report or the page's state. The report test runs once
 * per shape, while the picture test is one long run whose later checks depend on the shape and
 * values set earlier in it.
 */
#include "frame/HlavniRozhrani.h"
#include "frame/KontextNapovedy.h"
#include "frame/ObrazekF.h"
#include "frame/ReportF.h"
#include "frame/convar.h"
#include "mathematics/Matematika.h"
#include "platform/report/ReportItems.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/RadioGroup.h"
#include "platform/widgets/ResultButton.h"
#include "platform/widgets/Tag.h"
#include "shell/HlavniF.h"
#include "tests/mathematics/sphere/PripravekKoule.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QTest>

using namespace koule_test;

// What the sphere sheet puts out and shows besides its fields: the controls as the language
// file and the shell know them, the report and the picture window.
class tst_KouleSestava : public TTest
{
    Q_OBJECT

private Q_SLOTS:
    // Names, tags, help context, the unit conversions, the translated captions and their colours.
    void prvky()
    {
        // Read from the live palette, so the rows for M, V and S expect whatever button text
        // colour the platform's style gives instead of a fixed one.
        const QColor vychozi = F.Tlacitko(M)->palette().color(QPalette::Active, QPalette::ButtonText);
        const QColor namornicka(0x00, 0x00, 0x80), zelena(0x00, 0x80, 0x00), kastanova(0x80, 0x00, 0x00),
            modrozelena(0x00, 0x80, 0x80);
        const QList<std::pair<Vel, obrazec_test::TOcekavanyRadek>> radky = {
            { D, { "Průměr (D)", "mm", TJednotkaPole::Milimetr, namornicka } },
            { R, { "Poloměr (R)", "mm", TJednotkaPole::Milimetr, zelena } },
            { a, { "Poloměr (a)", "mm", TJednotkaPole::Milimetr, kastanova } },
            { b, { "Poloměr (b)", "mm", TJednotkaPole::Milimetr, kastanova } },
            { h, { "Výška (h)", "mm", TJednotkaPole::Milimetr, modrozelena } },
            { M, { "Obsah pláště", "mm²", TJednotkaPole::MilimetrCtverecny, vychozi } },
            { V, { "Objem", "mm³", TJednotkaPole::MilimetrKrychlovy, vychozi } },
            { S, { "Obsah povrchu", "mm²", TJednotkaPole::MilimetrCtverecny, vychozi } },
        };
        for (const auto &[v, radek] : radky)
            obrazec_test::OveritRadek(F.List->RadekVeliciny(v), radek, 1422);
        // If the default equalled one of the four colours, the rows above could not tell a
        // coloured caption from a plain one.
        QVERIFY(vychozi != namornicka && vychozi != zelena && vychozi != kastanova && vychozi != modrozelena);
        QCOMPARE(F.List->rgpKoule->objectName(), QStringLiteral("rgpKoule"));
        QCOMPARE(F.List->rgpKoule->caption(), QStringLiteral("Typ koule"));
        // Order counts as well as text: obrazek() compares itemIndex() with Vrstva, so the shape
        // constants serve as indexes into this list.
        QCOMPARE(F.List->rgpKoule->items(),
            (QStringList { QStringLiteral("Celá koule"), QStringLiteral("Kulová výseč"),
                QStringLiteral("Kulová úseč"), QStringLiteral("Kulová vrstva") }));
        QCOMPARE(napoveda::KontextOf(F.List->rgpKoule), 1422);
        QCOMPARE(F.List->imgKouleC->objectName(), QStringLiteral("imgKouleC"));
        QCOMPARE(platform::tagOf(F.List->imgKouleC), 1005);
        QCOMPARE(F.List->lblKouleVyplnit->objectName(), QStringLiteral("lblKouleVyplnit"));
        QCOMPARE(platform::tagOf(F.List->lblKouleVyplnit), 1004);
        QCOMPARE(F.List->lblHlaseniKoule->objectName(), QStringLiteral("lblHlaseniKoule"));
        QCOMPARE(F.List->imgKoule->objectName(), QStringLiteral("imgKoule"));
        QCOMPARE(F.List->imgKoule->pixmap().size(), QSize(32, 32));
    }

    // The report by shape, after a zone's report of eight rows: the shape's rows with their
    // values in the fields' styles, the rows after them empty, the title, the picture, the footer.
    void sestava_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<QList<Vel>>("radky");
        QTest::addColumn<QString>("titulek");
        QTest::newRow("whole sphere")
            << Cela << QList<Vel> { D, R, V, S } << QStringLiteral("Koule (Celá koule )");
        QTest::newRow("sector") << Vysec << QList<Vel> { D, R, a, h, V, S }
                                << QStringLiteral("Koule (Kulová výseč )");
        QTest::newRow("cap") << Usec << QList<Vel> { D, R, a, h, M, V, S }
                             << QStringLiteral("Koule (Kulová úseč )");
        QTest::newRow("zone") << Vrstva << QList<Vel> { D, R, a, b, h, M, V, S }
                              << QStringLiteral("Koule (Kulová vrstva )");
    }
    void sestava()
    {
        QFETCH(int, typ);
        QFETCH(QList<Vel>, radky);
        QFETCH(QString, titulek);
        // The zone has all eight quantities, so its report leaves the most behind. The whole
        // sphere then has four rows, and the other four must come out empty.
        F.Typ(Vrstva);
        F.Vyplnit(Hodnoty(Vrstva, Vsechny));
        F.Tlacitko(V)->click();
        // The zone's report has to be made before the shape changes, or there would be no old rows
        // to clear.
        pripravek::Sestava("C13");
        F.Typ(typ);
        // R, M and S are not offered as input although the expected rows list them, so a row must
        // appear for quantities nobody typed.
        F.Vyplnit(Hodnoty(typ, { D, a, b, h }));
        F.Tlacitko(V)->click();
        F.OveritSestavu(titulek, radky, V, S, QStringLiteral("koule_%1").arg(typ));
    }

    // The picture of each shape, its window; opening the sheet again keeps the values, the shape,
    // the marks and the result.
    void obrazek()
    {
        QList<QByteArray> obrazky;
        // Needs the shape constants to be consecutive. The loop ends on the zone, and the rest of
        // the test relies on that shape staying chosen.
        for (int typ = Cela; typ <= Vrstva; ++typ) {
            F.Typ(typ);
            const QByteArray svg = F.List->imgKouleC->svg();
            QVERIFY(!svg.isEmpty());
            // Compared with every earlier picture, so one that fails to change with the shape is
            // caught.
            QVERIFY(!obrazky.contains(svg));
            obrazky.append(svg);
        }
        QTest::mouseDClick(F.List->imgKouleC, Qt::LeftButton);
        QVERIFY(FormObrazek->isVisible());
        // The steps below go on using the sheet while this window is open, which a modal window
        // would prevent.
        QVERIFY(!FormObrazek->isModal());
        QCOMPARE(FormObrazek->imgObrazek->svg(), obrazky.last());
        // R 5 gives D = 2 · 5 = 10, the value looked for after the sheet is reopened.
        F.Vyplnit({ { R, 5 } });
        F.Tlacitko(D)->click();
        QVERIFY(Matematika::StrankaKoule.SpravnyVysledek);
        // Taken before leaving the sheet, so the marks can be compared as a whole on return.
        const auto znacky = F.Znacky();
        F.Okno->SpustitAkci(QStringLiteral("aTrojuhelnik"), F.Okno.get());
        // Leaving the sheet leaves the picture window open.
        QVERIFY(FormObrazek->isVisible());
        F.Okno->SpustitAkci(QStringLiteral("aKoule"), F.Okno.get());
        QCOMPARE(F.List->rgpKoule->itemIndex(), Vrstva);
        QCOMPARE(convar::PosledniPrikaz, QStringLiteral("C13"));
        PRESNE(F.Pole(D)->value(), 10.0);
        QVERIFY(Matematika::StrankaKoule.SpravnyVysledek);
        QCOMPARE(F.Znacky(), znacky);
        // The comparison above would also pass if the marks had been wrong both times, so the two
        // that matter are named here.
        F.Oznaceno({ { D, TRole::Vysledek }, { R, TRole::Vstup } });
    }
};

PELVANT_TEST(tst_KouleSestava)
#include "tst_KouleSestava.moc"
