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
#include "tests/mathematics/rhombus/PripravekKosouhelniku.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QScopeGuard>
#include <QTest>

using namespace kosouhelnik_test;
using Matematika::StrankaKosouhelnik;

// What the rhombus and rhomboid sheet puts out and shows besides its fields: the controls as the
// language file and the shell know them, the report, the RTF print set and the picture window.
class tst_KosouhelnikSestava : public TTest
{
    Q_OBJECT

private Q_SLOTS:
    // Names, tags, help context, the unit conversions, the translated captions and the caption
    // colours of the groups; the angles take any value.
    void prvky()
    {
        const QColor namornicka(0x00, 0x00, 0x80), modrozelena(0x00, 0x80, 0x80), kastanova(0x80, 0x00, 0x00);
        const QColor zelena(0x00, 0x80, 0x00), fialova(0x80, 0x00, 0x80);
        const QColor vychozi = F.List->palette().color(QPalette::Active, QPalette::ButtonText);
        const QList<std::tuple<V, const char *, const char *, TJednotkaPole, QColor>> radky = {
            { a, "Strana (a)", "mm", TJednotkaPole::Milimetr, namornicka },
            { b, "Strana (b)", "mm", TJednotkaPole::Milimetr, namornicka },
            { h, "Výška (h)", "mm", TJednotkaPole::Milimetr, modrozelena },
            { p, "Úhlopříčka (p)", "mm", TJednotkaPole::Milimetr, kastanova },
            { q, "Úhlopříčka (q)", "mm", TJednotkaPole::Milimetr, kastanova },
            { r, "Poloměr (r)", "mm", TJednotkaPole::Milimetr, zelena },
            { al, "Úhel (α)", "°", TJednotkaPole::Stupen, fialova },
            { be, "Úhel (β)", "°", TJednotkaPole::Stupen, fialova },
            { O, "Obvod", "mm", TJednotkaPole::Milimetr, vychozi },
            { S, "Obsah", "mm²", TJednotkaPole::MilimetrCtverecny, vychozi },
        };
        for (const auto &[v, titulek, jednotka, konverze, barva] : radky) {
            obrazec_test::OveritRadek(F.List->RadekVeliciny(v), { titulek, jednotka, konverze, barva }, 1408);
            // An interior angle takes 0° to 180°, the other fields any value.
            QCOMPARE(F.Pole(v)->minValue(), 0.0);
            QCOMPARE(F.Pole(v)->maxValue(), v == al || v == be ? 180.0 : 0.0);
        }
        QCOMPARE(F.List->rgpKosouhelnik->objectName(), QStringLiteral("rgpKosouhelnik"));
        QCOMPARE(F.List->rgpKosouhelnik->caption(), QStringLiteral("Typ kosoúhelníku"));
        QCOMPARE(F.List->rgpKosouhelnik->items(),
            (QStringList { QStringLiteral("Kosočtverec"), QStringLiteral("Kosodélník") }));
        QCOMPARE(F.List->rgpKosouhelnik->columns(), 2);
        QCOMPARE(napoveda::KontextOf(F.List->rgpKosouhelnik), 1408);
        QCOMPARE(F.List->imgKosouhelniky->objectName(), QStringLiteral("imgKosouhelniky"));
        QCOMPARE(platform::tagOf(F.List->imgKosouhelniky), 1005);
        QCOMPARE(F.List->lblKosouhVyplnit->objectName(), QStringLiteral("lblKosouhVyplnit"));
        QCOMPARE(platform::tagOf(F.List->lblKosouhVyplnit), 1004);
        QCOMPARE(F.List->lblHlaseniKosouhelnik->objectName(), QStringLiteral("lblHlaseniKosouhelnik"));
        QCOMPARE(F.List->imgKosouhelnik->objectName(), QStringLiteral("imgKosouhelnik"));

        // An angle beyond 180° is refused key by key.
        QVERIFY(testsupport::showFocused(*F.Okno, F.Pole(al)));
        QTest::keyClicks(F.Pole(al), QStringLiteral("400"));
        PRESNE(F.Pole(al)->value(), 40.0);
    }

    // The report by shape: its rows, the angles' symbols, their values in the fields' styles, the
    // title with the chosen shape, the picture.
    void sestava_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<THodnoty>("hodnoty");
        QTest::addColumn<V>("vysledek");
        QTest::addColumn<QList<V>>("radky");
        QTest::addColumn<QString>("titulek");
        QTest::newRow("rhombus") << Kosoctverec << THodnoty { { a, 10 }, { al, 60 }, { r, 1 } } << p
                                 << QList<V> { a, b, h, p, q, r, al, be, O, S }
                                 << QStringLiteral("Kosoúhelník (Kosočtverec )");
        QTest::newRow("rhomboid") << Kosodelnik << THodnoty { { a, 3 }, { b, 4 }, { al, 60 }, { r, 1 } } << p
                                  << QList<V> { a, b, h, p, q, al, be, O, S }
                                  << QStringLiteral("Kosoúhelník (Kosodélník )");
    }
    void sestava()
    {
        QFETCH(int, typ);
        QFETCH(THodnoty, hodnoty);
        QFETCH(V, vysledek);
        QFETCH(QList<V>, radky);
        QFETCH(QString, titulek);
        // An earlier report of more rows: what this one does not fill stays empty.
        F.Vyplnit({ { b, 2 } });
        F.Tlacitko(a)->click();
        pripravek::Sestava("C05");
        F.Typ(typ);
        F.Vyplnit(hodnoty);
        F.Tlacitko(vysledek)->click();
        F.OveritSestavu(titulek, radky, vysledek, O, QStringLiteral("kosouhelnik_%1").arg(typ),
            { { al, QStringLiteral("(a)") }, { be, QStringLiteral("(b)") } });
    }

    // An angle's caption without "(" leaves its row's text empty; the symbol still prints.
    void uhelBezZavorky()
    {
        const QString titulek = F.Tlacitko(al)->text();
        const auto obnovit = qScopeGuard([this, titulek] { F.Tlacitko(al)->setText(titulek); });
        F.Tlacitko(al)->setText(QStringLiteral("Alfa"));
        F.Vyplnit({ { a, 2 }, { al, 30 } });
        F.Tlacitko(S)->click();
        const TReportForm &s = pripravek::Sestava("C05");
        QCOMPARE(s.rllblText(7)->caption(), QString());
        QCOMPARE(s.rllblSymbolRadku(7)->caption(), QStringLiteral("(a)"));
        QCOMPARE(s.rllblHodnota(7)->caption(), QStringLiteral("30"));
    }

    // The RTF print set: the head, the shape, the fields that are filled, enabled and used (whole
    // captions), the foot; into the RTF preview's text without showing it.
    void tisk()
    {
        F.Vyplnit({ { r, 1 } });
        F.Typ(Kosodelnik);
        F.Vyplnit({ { a, 3 }, { b, 4 }, { al, 90 }, { be, 60 } });
        pripravek::Zadat(F.Pole(r), 1);
        F.Tlacitko(S)->click();
        StrankaKosouhelnik.Tisk();
        using obrazec_test::RadekTisku;
        obrazec_test::OveritTisk(QStringLiteral("Kosoúhelník"),
            {
                RadekTisku(QStringLiteral("Typ kosoúhelníku"), QStringLiteral("Kosodélník"), QString()),
                RadekTisku(QStringLiteral("Strana (a)"), QStringLiteral("3"), QStringLiteral("mm")),
                RadekTisku(QStringLiteral("Strana (b)"), QStringLiteral("4"), QStringLiteral("mm")),
                RadekTisku(QStringLiteral("Úhel (α)"), QStringLiteral("90"), QStringLiteral("°")),
                RadekTisku(QStringLiteral("Obsah"), QStringLiteral("12"), QStringLiteral("mm²")),
            });

        // The rhombus prints every filled field, r and β among them: no mark is left. The area
        // of the rhomboid went with the switch of the shape.
        F.Typ(Kosoctverec);
        StrankaKosouhelnik.Tisk();
        obrazec_test::OveritTisk(QStringLiteral("Kosoúhelník"),
            {
                RadekTisku(QStringLiteral("Typ kosoúhelníku"), QStringLiteral("Kosočtverec"), QString()),
                RadekTisku(QStringLiteral("Strana (a)"), QStringLiteral("3"), QStringLiteral("mm")),
                RadekTisku(QStringLiteral("Strana (b)"), QStringLiteral("4"), QStringLiteral("mm")),
                RadekTisku(QStringLiteral("Poloměr (r)"), QStringLiteral("1"), QStringLiteral("mm")),
                RadekTisku(QStringLiteral("Úhel (α)"), QStringLiteral("90"), QStringLiteral("°")),
                RadekTisku(QStringLiteral("Úhel (β)"), QStringLiteral("60"), QStringLiteral("°")),
            });
    }

    // The picture of the shape and its window; leaving the sheet leaves the window open.
    void obrazek()
    {
        const QByteArray kosoctverec = F.List->imgKosouhelniky->svg();
        QVERIFY(kosoctverec.contains("<svg"));
        QTest::mouseDClick(F.List->imgKosouhelniky, Qt::LeftButton);
        QVERIFY(FormObrazek->isVisible());
        QVERIFY(!FormObrazek->isModal());
        QCOMPARE(FormObrazek->imgObrazek->svg(), kosoctverec);
        F.Typ(Kosodelnik);
        const QByteArray kosodelnik = F.List->imgKosouhelniky->svg();
        QVERIFY(kosodelnik.contains("<svg"));
        QVERIFY(kosodelnik != kosoctverec);
        QTest::mouseDClick(F.List->imgKosouhelniky, Qt::LeftButton);
        QCOMPARE(FormObrazek->imgObrazek->svg(), kosodelnik);
        F.Okno->SpustitAkci(QStringLiteral("aTrojuhelnik"), F.Okno.get());
        QVERIFY(FormObrazek->isVisible());
        // Opening the sheet again keeps the values and the shape.
        F.Okno->SpustitAkci(QStringLiteral("aKosouhelnik"), F.Okno.get());
        QCOMPARE(F.List->rgpKosouhelnik->itemIndex(), Kosodelnik);
        QCOMPARE(F.List->imgKosouhelniky->svg(), kosodelnik);
        QCOMPARE(convar::PosledniPrikaz, QStringLiteral("C05"));
    }
};

PELVANT_TEST(tst_KosouhelnikSestava)
#include "tst_KosouhelnikSestava.moc"
