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
#include "tests/mathematics/circle/PripravekKruhu.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QScopeGuard>
#include <QTest>

using namespace kruh_test;
using Matematika::StrankaKruh;

// What the circle sheet puts out and shows besides its fields: the controls as the language file
// and the shell know them, the report, the RTF print set and the picture window.
class tst_KruhSestava : public TTest
{
    Q_OBJECT

private Q_SLOTS:
    // Names, tags, help context, the unit conversions (each unit button converts its own row's
    // field, the chord's and the areas' too), the translated captions and the caption colours
    // of the groups; the angle stays within 0° to 180°.
    void prvky()
    {
        const QColor namornicka(0x00, 0x00, 0x80), zelena(0x00, 0x80, 0x00), fialova(0x80, 0x00, 0x80);
        const QColor olivova(0x80, 0x80, 0x00), modrozelena(0x00, 0x80, 0x80), kastanova(0x80, 0x00, 0x00);
        const QColor oranzova(0xFF, 0x80, 0x00);
        const QColor vychozi = F.List->palette().color(QPalette::Active, QPalette::ButtonText);
        using J = TJednotkaPole;
        const QList<std::tuple<V, const char *, const char *, J, QColor>> radky = {
            { D, "Průměr (D)", "mm", J::Milimetr, namornicka },
            { d, "Průměr (d)", "mm", J::Milimetr, namornicka },
            { R, "Poloměr (R)", "mm", J::Milimetr, zelena },
            { r, "Poloměr (r)", "mm", J::Milimetr, zelena },
            { alfa, "Úhel (α)", "°", J::Stupen, fialova },
            { l, "Délka (l)", "mm", J::Milimetr, olivova },
            { h, "Výška (h)", "mm", J::Milimetr, modrozelena },
            { t, "Tětiva (t)", "mm", J::Milimetr, kastanova },
            { w, "Šířka (w)", "mm", J::Milimetr, oranzova },
            { Ov, "Obvod výseče", "mm", J::Milimetr, vychozi },
            { Sv, "Obsah výseče", "mm²", J::MilimetrCtverecny, vychozi },
            { O, "Obvod", "mm", J::Milimetr, vychozi },
            { S, "Obsah", "mm²", J::MilimetrCtverecny, vychozi },
        };
        F.Typ(Mezikruzi);
        for (const auto &[v, titulek, jednotka, konverze, barva] : radky) {
            obrazec_test::OveritRadek(F.List->RadekVeliciny(v), { titulek, jednotka, konverze, barva }, 1414);
            for (const QWidget *prvek :
                { static_cast<QWidget *>(F.Tlacitko(v)), static_cast<QWidget *>(F.Pole(v)) }) {
                const QString napoveda
                    = pripravek::Text(QStringLiteral("FormHlavni"), prvek->objectName() + "-H");
                QVERIFY2(!napoveda.isEmpty(), qPrintable(prvek->objectName()));
                QCOMPARE(prvek->toolTip(), napoveda);
            }
            if (v != alfa)
                QCOMPARE(F.Pole(v)->minValue(), F.Pole(v)->maxValue());
        }
        QCOMPARE(F.Pole(alfa)->minValue(), 0.0);
        QCOMPARE(F.Pole(alfa)->maxValue(), 180.0);
        QCOMPARE(F.List->rgpKruh->objectName(), QStringLiteral("rgpKruh"));
        QCOMPARE(F.List->rgpKruh->caption(), QStringLiteral("Typ kruhu"));
        QCOMPARE(F.List->rgpKruh->toolTip(), pripravek::Text(QStringLiteral("FormHlavni"), "rgpKruh-H"));
        QVERIFY(!F.List->rgpKruh->toolTip().isEmpty());
        QCOMPARE(F.List->rgpKruh->items(),
            (QStringList { QStringLiteral("Celý kruh"), QStringLiteral("Kruhová výseč"),
                QStringLiteral("Kruhová úseč"), QStringLiteral("Mezikruží") }));
        QCOMPARE(F.List->rgpKruh->columns(), 4);
        QCOMPARE(napoveda::KontextOf(F.List->rgpKruh), 1414);
        QCOMPARE(F.List->imgKruhy->objectName(), QStringLiteral("imgKruhy"));
        QCOMPARE(platform::tagOf(F.List->imgKruhy), 1005);
        QCOMPARE(F.List->lblKruhVyplnit->objectName(), QStringLiteral("lblKruhVyplnit"));
        QCOMPARE(platform::tagOf(F.List->lblKruhVyplnit), 1004);
        QCOMPARE(F.List->lblHlaseniKruh->objectName(), QStringLiteral("lblHlaseniKruh"));
        QCOMPARE(F.List->imgKruh->objectName(), QStringLiteral("imgKruh"));

        // The key that would take a typed angle past 180° is refused: a typed 200 leaves 20.
        QVERIFY(testsupport::showFocused(*F.Okno, F.Pole(alfa)));
        QTest::keyClicks(F.Pole(alfa), QStringLiteral("200"));
        PRESNE(F.Pole(alfa)->value(), 20.0);
        QCOMPARE(F.Pole(alfa)->displayText(), QStringLiteral("20"));
    }

    // The report by shape: its rows, the angle's symbol, the values in the fields' styles, the
    // title with the chosen shape, the picture.
    void sestava_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<THodnoty>("hodnoty");
        QTest::addColumn<V>("vysledek");
        QTest::addColumn<V>("nepouzita");
        QTest::addColumn<QList<V>>("radky");
        QTest::addColumn<QString>("titulek");
        QTest::newRow("circle") << Cely << THodnoty { { D, 10 } } << S << O << QList<V> { D, R, O, S }
                                << QStringLiteral("Kruh (Celý kruh )");
        QTest::newRow("sector") << Vysec << THodnoty { { R, 6 }, { alfa, 60 } } << S << l
                                << QList<V> { D, R, alfa, l, O, S }
                                << QStringLiteral("Kruh (Kruhová výseč )");
        QTest::newRow("segment") << Usec << THodnoty { { R, 5 }, { alfa, 60 } } << t << O
                                 << QList<V> { D, R, alfa, l, h, t, O, S }
                                 << QStringLiteral("Kruh (Kruhová úseč )");
        QTest::newRow("annulus") << Mezikruzi << THodnoty { { R, 10 }, { r, 6 }, { alfa, 90 } } << Sv << O
                                 << QList<V> { D, d, R, r, alfa, w, Ov, Sv, O, S }
                                 << QStringLiteral("Kruh (Mezikruží )");
    }
    void sestava()
    {
        QFETCH(int, typ);
        QFETCH(THodnoty, hodnoty);
        QFETCH(V, vysledek);
        QFETCH(V, nepouzita);
        QFETCH(QList<V>, radky);
        QFETCH(QString, titulek);
        // An earlier report of more rows: what this one does not fill stays empty.
        F.Typ(Mezikruzi);
        F.Vyplnit({ { D, 10 }, { d, 6 } });
        F.Tlacitko(S)->click();
        pripravek::Sestava("C08");
        F.Typ(typ);
        F.Vyplnit(hodnoty);
        F.Tlacitko(vysledek)->click();
        F.OveritSestavu(titulek, radky, vysledek, nepouzita, QStringLiteral("kruh_%1").arg(typ),
            { { alfa, QStringLiteral("(a)") } });
    }

    // The angle's caption without "(" leaves its row's text empty; the symbol still prints.
    void uhelBezZavorky()
    {
        const QString titulek = F.Tlacitko(alfa)->text();
        const auto obnovit = qScopeGuard([this, titulek] { F.Tlacitko(alfa)->setText(titulek); });
        F.Tlacitko(alfa)->setText(QStringLiteral("Alfa"));
        F.Typ(Vysec);
        F.Vyplnit({ { R, 2 }, { alfa, 30 } });
        F.Tlacitko(S)->click();
        const TReportForm &s = pripravek::Sestava("C08");
        QCOMPARE(s.rllblText(3)->caption(), QString());
        QCOMPARE(s.rllblSymbolRadku(3)->caption(), QStringLiteral("(a)"));
        QCOMPARE(s.rllblHodnota(3)->caption(), QStringLiteral("30"));
    }

    // The RTF print set: the head, the shape, the fields in the form's order whatever the shape,
    // those filled, enabled and used (whole captions), the foot; into the RTF preview's text
    // without showing it.
    void tisk()
    {
        using obrazec_test::RadekTisku;
        F.Typ(Mezikruzi);
        QList<std::pair<V, double>> hodnoty;
        for (int i = 0; i < Vsechny.size(); ++i)
            hodnoty.append({ Vsechny[i], i + 1 });
        F.Vyplnit(hodnoty);
        StrankaKruh.Tisk();
        QStringList radky
            = { RadekTisku(QStringLiteral("Typ kruhu"), QStringLiteral("Mezikruží"), QString()) };
        for (int i = 0; i < Vsechny.size(); ++i)
            radky.append(RadekTisku(
                F.Tlacitko(Vsechny[i])->text(), QString::number(i + 1), F.List->Jednotka(Vsechny[i])));
        obrazec_test::OveritTisk(QStringLiteral("Kruh"), radky);

        // The full circle: the disabled rows and the fields not used are left out.
        F.Typ(Cely);
        F.Vyplnit({ { R, 3 }, { alfa, 30 }, { l, 5 } });
        F.Tlacitko(D)->click();
        StrankaKruh.Tisk();
        obrazec_test::OveritTisk(QStringLiteral("Kruh"),
            {
                RadekTisku(QStringLiteral("Typ kruhu"), QStringLiteral("Celý kruh"), QString()),
                RadekTisku(QStringLiteral("Průměr (D)"), QStringLiteral("6"), QStringLiteral("mm")),
                RadekTisku(QStringLiteral("Poloměr (R)"), QStringLiteral("3"), QStringLiteral("mm")),
            });
    }

    // The picture of each shape and its window; leaving the sheet leaves the window open.
    void obrazek()
    {
        QList<QByteArray> obrazky;
        for (int typ : { Cely, Vysec, Usec, Mezikruzi }) {
            F.Typ(typ);
            const QByteArray svg = F.List->imgKruhy->svg();
            QVERIFY(svg.contains("<svg"));
            QVERIFY(!obrazky.contains(svg));
            obrazky.append(svg);
        }
        QTest::mouseDClick(F.List->imgKruhy, Qt::LeftButton);
        QVERIFY(FormObrazek->isVisible());
        QVERIFY(!FormObrazek->isModal());
        QCOMPARE(FormObrazek->imgObrazek->svg(), obrazky.last());
        F.Okno->SpustitAkci(QStringLiteral("aTrojuhelnik"), F.Okno.get());
        QVERIFY(FormObrazek->isVisible());
        // Opening the sheet again keeps the shape and its picture.
        F.Okno->SpustitAkci(QStringLiteral("aKruh"), F.Okno.get());
        QCOMPARE(F.List->rgpKruh->itemIndex(), Mezikruzi);
        QCOMPARE(F.List->imgKruhy->svg(), obrazky.last());
        QCOMPARE(convar::PosledniPrikaz, QStringLiteral("C08"));
    }
};

PELVANT_TEST(tst_KruhSestava)
#include "tst_KruhSestava.moc"
