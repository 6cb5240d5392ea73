#include "frame/HlavniRozhrani.h"
#include "frame/KontextNapovedy.h"
#include "frame/ObrazekF.h"
#include "frame/ReportF.h"
#include "frame/convar.h"
#include "mathematics/Matematika.h"
#include "platform/report/ReportItems.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/RadioGroup.h"
#include "platform/widgets/Tag.h"
#include "shell/HlavniF.h"
#include "tests/mathematics/cylinder/PripravekValce.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QTest>

using namespace valec_test;
using Matematika::StrankaValec;

// What the cylinder sheet puts out and shows besides its fields: the controls as the language
// file and the shell know them, the report, the RTF print set and the picture window.
class tst_ValecSestava : public TTest
{
    Q_OBJECT

private Q_SLOTS:
    // Names, tags, help context, the unit conversions, the translated captions and their colours.
    void prvky()
    {
        const QColor namornicka(0x00, 0x00, 0x80), zelena(0x00, 0x80, 0x00);
        const QColor modrozelena(0x00, 0x80, 0x80), oranzova(0xFF, 0x80, 0x00);
        const QColor text = F.List->palette().color(QPalette::Active, QPalette::ButtonText);
        const QList<std::tuple<TV, const char *, const char *, TJednotkaPole, QColor>> radky = {
            { D, "Průměr (D)", "mm", TJednotkaPole::Milimetr, namornicka },
            { d, "Průměr (d)", "mm", TJednotkaPole::Milimetr, namornicka },
            { R, "Poloměr (R)", "mm", TJednotkaPole::Milimetr, zelena },
            { r, "Poloměr (r)", "mm", TJednotkaPole::Milimetr, zelena },
            { h, "Výška (h)", "mm", TJednotkaPole::Milimetr, modrozelena },
            { t, "Tloušťka (t)", "mm", TJednotkaPole::Milimetr, oranzova },
            { Sp, "Obsah pláště", "mm²", TJednotkaPole::MilimetrCtverecny, text },
            { V, "Objem", "mm³", TJednotkaPole::MilimetrKrychlovy, text },
            { S, "Obsah povrchu", "mm²", TJednotkaPole::MilimetrCtverecny, text },
        };
        for (const auto &[v, titulek, jednotka, konverze, barva] : radky)
            obrazec_test::OveritRadek(F.List->RadekVeliciny(v), { titulek, jednotka, konverze, barva }, 1420);
        QCOMPARE(F.Tlacitko(D)->objectName(), QStringLiteral("bbValecPrumer"));
        QCOMPARE(F.Pole(Sp)->objectName(), QStringLiteral("jvceValecObsahPlaste"));
        QCOMPARE(F.List->JednotkaPrvek(V)->objectName(), QStringLiteral("sbValecObjem"));
        QCOMPARE(F.List->rgpValec->objectName(), QStringLiteral("rgpValec"));
        QCOMPARE(F.List->rgpValec->caption(), QStringLiteral("Typ válce"));
        QCOMPARE(F.List->rgpValec->items(), (QStringList { QStringLiteral("Plný"), QStringLiteral("Dutý") }));
        QCOMPARE(F.List->rgpValec->columns(), 2);
        QCOMPARE(napoveda::KontextOf(F.List->rgpValec), 1420);
        QCOMPARE(F.List->imgValce->objectName(), QStringLiteral("imgValce"));
        QCOMPARE(platform::tagOf(F.List->imgValce), 1005);
        QCOMPARE(F.List->lblValecVyplnit->objectName(), QStringLiteral("lblValecVyplnit"));
        QCOMPARE(platform::tagOf(F.List->lblValecVyplnit), 1004);
        QCOMPARE(F.List->lblHlaseniValec->objectName(), QStringLiteral("lblHlaseniValec"));
        QCOMPARE(F.List->imgValec->objectName(), QStringLiteral("imgValec"));
    }

    // The report by shape: its rows, their values in the fields' styles, the title, the picture.
    void sestava_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<THodnoty>("hodnoty");
        QTest::addColumn<TV>("vysledek");
        QTest::addColumn<QList<TV>>("radky");
        QTest::addColumn<QString>("titulek");
        QTest::newRow("solid") << TypPlny << THodnoty { { D, 10 }, { h, 8 }, { R, 4 } } << V
                               << QList<TV> { D, R, h, Sp, V, S } << QStringLiteral("Válec (Plný )");
        QTest::newRow("hollow") << TypDuty << THodnoty { { D, 10 }, { d, 4 }, { h, 8 }, { R, 4 } } << V
                                << QList<TV> { D, d, R, r, h, t, Sp, V, S }
                                << QStringLiteral("Válec (Dutý )");
    }
    void sestava()
    {
        QFETCH(int, typ);
        QFETCH(THodnoty, hodnoty);
        QFETCH(TV, vysledek);
        QFETCH(QList<TV>, radky);
        QFETCH(QString, titulek);
        // An earlier report of more rows: what this one does not fill stays empty.
        F.Typ(TypDuty);
        F.Vyplnit(Hodnoty({ D, d }));
        F.Tlacitko(t)->click();
        pripravek::Sestava("C12");
        F.Typ(typ);
        F.Vyplnit(hodnoty);
        F.Tlacitko(vysledek)->click();
        F.OveritSestavu(titulek, radky, vysledek, R, QStringLiteral("valec_%1").arg(typ));
    }

    // The RTF print set: the head, the shape, the fields that are filled, enabled and used, in
    // the order of the rows, each with its own unit, the foot; into the RTF preview's text
    // without showing it.
    void tisk()
    {
        using obrazec_test::RadekTisku;
        F.Typ(TypDuty);
        F.Vyplnit({ { D, 10 }, { d, 4 }, { h, 8 } });
        F.Tlacitko(V)->click();
        StrankaValec.Tisk();
        obrazec_test::OveritTisk(QStringLiteral("Válec"),
            {
                RadekTisku(QStringLiteral("Typ válce"), QStringLiteral("Dutý"), QString()),
                RadekTisku(QStringLiteral("Průměr (D)"), QStringLiteral("10"), QStringLiteral("mm")),
                RadekTisku(QStringLiteral("Průměr (d)"), QStringLiteral("4"), QStringLiteral("mm")),
                RadekTisku(QStringLiteral("Výška (h)"), QStringLiteral("8"), QStringLiteral("mm")),
                RadekTisku(QStringLiteral("Objem"), QStringLiteral("527,788"), QStringLiteral("mm³")),
            });

        // The solid cylinder leaves out the disabled d, and its own fields not used.
        F.Typ(TypPlny);
        F.Tlacitko(S)->click();
        StrankaValec.Tisk();
        obrazec_test::OveritTisk(QStringLiteral("Válec"),
            {
                RadekTisku(QStringLiteral("Typ válce"), QStringLiteral("Plný"), QString()),
                RadekTisku(QStringLiteral("Průměr (D)"), QStringLiteral("10"), QStringLiteral("mm")),
                RadekTisku(QStringLiteral("Výška (h)"), QStringLiteral("8"), QStringLiteral("mm")),
                RadekTisku(QStringLiteral("Obsah povrchu"), QStringLiteral("408,407"), QStringLiteral("mm²")),
            });
    }

    // The picture of the shape and its window, which stays open when the sheet is left; opening
    // the sheet again keeps the values and the shape.
    void obrazek()
    {
        const QByteArray plny = F.List->imgValce->svg();
        QVERIFY(!plny.isEmpty());
        QTest::mouseDClick(F.List->imgValce, Qt::LeftButton);
        QVERIFY(FormObrazek->isVisible());
        QVERIFY(!FormObrazek->isModal());
        QCOMPARE(FormObrazek->imgObrazek->svg(), plny);
        F.Typ(TypDuty);
        QVERIFY(F.List->imgValce->svg() != plny);
        QTest::mouseDClick(F.List->imgValce, Qt::LeftButton);
        QCOMPARE(FormObrazek->imgObrazek->svg(), F.List->imgValce->svg());
        pripravek::Zadat(F.Pole(h), 8);
        F.Okno->SpustitAkci(QStringLiteral("aTrojuhelnik"), F.Okno.get());
        QVERIFY(FormObrazek->isVisible());
        F.Okno->SpustitAkci(QStringLiteral("aValec"), F.Okno.get());
        QCOMPARE(F.List->rgpValec->itemIndex(), TypDuty);
        QCOMPARE(convar::PosledniPrikaz, QStringLiteral("C12"));
        PRESNE(F.Pole(h)->value(), 8.0);
    }
};

PELVANT_TEST(tst_ValecSestava)
#include "tst_ValecSestava.moc"
