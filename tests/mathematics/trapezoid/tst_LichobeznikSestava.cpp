#include "frame/HlavniRozhrani.h"
#include "frame/KontextNapovedy.h"
#include "frame/ObrazekF.h"
#include "frame/ReportF.h"
#include "frame/convar.h"
#include "mathematics/Matematika.h"
#include "platform/report/ReportItems.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/Tag.h"
#include "shell/HlavniF.h"
#include "tests/mathematics/trapezoid/PripravekLichobezniku.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QScopeGuard>
#include <QTest>

using namespace lichobeznik_test;
using Matematika::StrankaLichobeznik;

// What the trapezoid sheet puts out and shows besides its results: the controls as the language
// file and the shell know them, the report, the RTF print set and the picture window.
class tst_LichobeznikSestava : public TTest
{
    Q_OBJECT

private Q_SLOTS:
    // Names, tags, help context, the unit conversions, the translated captions and their colours.
    void prvky()
    {
        const QColor namornicka(0x00, 0x00, 0x80), olivova(0x80, 0x80, 0x00), modrozelena(0x00, 0x80, 0x80);
        const QColor kastanova(0x80, 0x00, 0x00), nachova(0x80, 0x00, 0x80);
        const QList<std::tuple<V, const char *, const char *, const char *, TJednotkaPole, QColor>> radky = {
            { a, "StrA", "Strana (a)", "mm", TJednotkaPole::Milimetr, namornicka },
            { b, "StrB", "Strana (b)", "mm", TJednotkaPole::Milimetr, namornicka },
            { c, "StrC", "Strana (c)", "mm", TJednotkaPole::Milimetr, namornicka },
            { d, "StrD", "Strana (d)", "mm", TJednotkaPole::Milimetr, namornicka },
            { m, "Pricka", "Příčka (m)", "mm", TJednotkaPole::Milimetr, olivova },
            { h, "Vyska", "Výška (h)", "mm", TJednotkaPole::Milimetr, modrozelena },
            { p, "UhloprickaP", "Úhlopříčka (p)", "mm", TJednotkaPole::Milimetr, kastanova },
            { q, "UhloprickaQ", "Úhlopříčka (q)", "mm", TJednotkaPole::Milimetr, kastanova },
            { alfa, "UhelA", "Úhel (α)", "°", TJednotkaPole::Stupen, nachova },
            { beta, "UhelB", "Úhel (β)", "°", TJednotkaPole::Stupen, nachova },
            { O, "Obvod", "Obvod", "mm", TJednotkaPole::Milimetr, QColor() },
            { S, "Obsah", "Obsah", "mm²", TJednotkaPole::MilimetrCtverecny, QColor() },
        };
        const QColor text = F.List->palette().color(QPalette::Active, QPalette::ButtonText);
        for (const auto &[v, nazev, titulek, jednotka, konverze, barva] : radky) {
            const QString n = QString::fromLatin1(nazev);
            QCOMPARE(F.Tlacitko(v)->objectName(), QStringLiteral("bbLicho") + n);
            QCOMPARE(F.Pole(v)->objectName(), QStringLiteral("jvceLicho") + n);
            QCOMPARE(F.List->JednotkaPrvek(v)->objectName(), QStringLiteral("sbLicho") + n);
            obrazec_test::OveritRadek(F.List->RadekVeliciny(v),
                { titulek, jednotka, konverze, barva.isValid() ? barva : text }, 1410);
        }
        QCOMPARE(F.List->objectName(), QStringLiteral("tsLichobeznik"));
        QCOMPARE(F.List->caption(), QStringLiteral("Lichoběžník"));
        QCOMPARE(F.List->imgLichobezniky->objectName(), QStringLiteral("imgLichobezniky"));
        QCOMPARE(platform::tagOf(F.List->imgLichobezniky), 1005);
        QCOMPARE(F.List->lblLichoVyplnit->objectName(), QStringLiteral("lblLichoVyplnit"));
        QCOMPARE(platform::tagOf(F.List->lblLichoVyplnit), 1004);
        QCOMPARE(F.List->lblLichoVyplnit->text(),
            pripravek::Text(QStringLiteral("FormHlavni"), QStringLiteral("K1004")));
        QCOMPARE(F.List->lblHlaseniLichobeznik->objectName(), QStringLiteral("lblHlaseniLichobeznik"));
        QCOMPARE(F.List->imgLichobeznik->objectName(), QStringLiteral("imgLichobeznik"));
    }

    // The angles are interior angles: the key that would take a typed 200 past 180 is refused
    // (20 stays), the lengths have no bound.
    void rozsahUhlu_data()
    {
        QTest::addColumn<V>("velicina");
        QTest::addColumn<double>("hodnota");
        QTest::newRow("alpha") << alfa << 20.0;
        QTest::newRow("beta") << beta << 20.0;
        QTest::newRow("a side") << a << 200.0;
    }
    void rozsahUhlu()
    {
        QFETCH(V, velicina);
        QFETCH(double, hodnota);
        F.Vyplnit({});
        QVERIFY(testsupport::showFocused(*F.Okno, F.Pole(velicina)));
        QTest::keyClicks(F.Pole(velicina), QStringLiteral("200"));
        PRESNE(F.Pole(velicina)->value(), hodnota);
    }

    // The report: twelve rows, the angle rows without their symbol in the text and with it in
    // the symbol column, the values in the fields' styles, the title the caption alone, the
    // picture; a clean PDF.
    void sestava()
    {
        // An earlier report of more rows: what this one does not fill stays empty.
        QVERIFY(!pripravek::Sestava("C03").rllblText(Vsechny.size() + 1)->caption().isEmpty());
        F.Vyplnit({ { a, 10 }, { d, 5 }, { alfa, 30 }, { c, 4 }, { h, 4 } });
        F.Tlacitko(q)->click();
        F.OveritSestavu(QStringLiteral("Lichoběžník"), Vsechny, q, c, QStringLiteral("lichobeznik"),
            { { alfa, QStringLiteral("(a)") }, { beta, QStringLiteral("(b)") } });
        QCOMPARE(ReportForm->rllblHodnota(8)->caption(), QStringLiteral("6,197"));
        QCOMPARE(ReportForm->rllblHodnota(1)->fontStyle(), report::FontStyles());
    }

    // A caption translated without "(" prints no text in its angle row; the symbol still prints.
    void sestavaBezZavorky()
    {
        const QString titulek = F.Tlacitko(alfa)->text();
        const auto obnovit = qScopeGuard([this, titulek] { F.Tlacitko(alfa)->setText(titulek); });
        F.Tlacitko(alfa)->setText(QStringLiteral("Úhel alfa"));
        F.Vyplnit({ { d, 5 }, { h, 4 } });
        F.Tlacitko(alfa)->click();
        const TReportForm &s = pripravek::Sestava("C06");
        QCOMPARE(s.rllblText(9)->caption(), QString());
        QCOMPARE(s.rllblSymbolRadku(9)->caption(), QStringLiteral("(a)"));
        QCOMPARE(s.rllblHodnota(9)->caption(), QStringLiteral("53,13"));
    }

    // The RTF print set: the head, the fields that are filled and used, the foot; into the RTF
    // preview's text without showing it.
    void tisk()
    {
        F.Vyplnit({ { a, 10 }, { c, 4 }, { h, 4 }, { O, 3 } });
        F.Tlacitko(S)->click();
        StrankaLichobeznik.Tisk();
        using obrazec_test::RadekTisku;
        obrazec_test::OveritTisk(QStringLiteral("Lichoběžník"),
            {
                RadekTisku(QStringLiteral("Strana (a)"), QStringLiteral("10"), QStringLiteral("mm")),
                RadekTisku(QStringLiteral("Strana (c)"), QStringLiteral("4"), QStringLiteral("mm")),
                RadekTisku(QStringLiteral("Výška (h)"), QStringLiteral("4"), QStringLiteral("mm")),
                RadekTisku(QStringLiteral("Obsah"), QStringLiteral("28"), QStringLiteral("mm²")),
            });
    }

    // The picture and its window; leaving the sheet leaves the window open, and opening the sheet
    // again keeps the values, the marks, the underlines and the result.
    void obrazek()
    {
        QVERIFY(F.List->imgLichobezniky->svg().contains("<svg"));
        QTest::mouseDClick(F.List->imgLichobezniky, Qt::LeftButton);
        QVERIFY(FormObrazek->isVisible());
        QVERIFY(!FormObrazek->isModal());
        QCOMPARE(FormObrazek->imgObrazek->svg(), F.List->imgLichobezniky->svg());
        F.Vyplnit({ { a, 10 }, { c, 4 } });
        F.Tlacitko(m)->click();
        QVERIFY(StrankaLichobeznik.SpravnyVysledek);
        const auto znacky = F.Znacky();
        F.Okno->SpustitAkci(QStringLiteral("aPravouhelnik"), F.Okno.get());
        QCOMPARE(convar::PosledniPrikaz, QStringLiteral("C04"));
        QVERIFY(FormObrazek->isVisible());
        F.Okno->SpustitAkci(QStringLiteral("aLichobeznik"), F.Okno.get());
        QCOMPARE(convar::PosledniPrikaz, QStringLiteral("C06"));
        PRESNE(F.Pole(m)->value(), 7.0);
        QVERIFY(StrankaLichobeznik.SpravnyVysledek);
        QCOMPARE(F.Znacky(), znacky);
        QVERIFY(F.Tlacitko(m)->isUnderlined());
    }
};

PELVANT_TEST(tst_LichobeznikSestava)
#include "tst_LichobeznikSestava.moc"
