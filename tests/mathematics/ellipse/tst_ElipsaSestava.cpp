#include "frame/KontextNapovedy.h"
#include "frame/ObrazekF.h"
#include "frame/Obrazky.h"
#include "frame/ReportF.h"
#include "frame/convar.h"
#include "mathematics/Matematika.h"
#include "platform/report/ReportItems.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/Tag.h"
#include "shell/HlavniF.h"
#include "tests/mathematics/ellipse/PripravekElipsy.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QLabel>
#include <QTest>

using namespace elipsa_test;
using Matematika::StrankaElipsa;

// What the ellipse sheet puts out and shows besides its fields: the controls as the language file
// and the shell know them, the report, the RTF print set and the picture window.
class tst_ElipsaSestava : public TTest
{
    Q_OBJECT

private Q_SLOTS:
    // Names, tags, help context, the unit conversions, the translated captions, the caption
    // colours of the groups and the sign "≈" beside the perimeter.
    void prvky()
    {
        QLabel *znak = F.List->lblElipsaZaokrouhleni;
        // Hidden until a perimeter is computed from the axes.
        QVERIFY(znak->isHidden());
        const QColor namornicka(0x00, 0x00, 0x80), zelena(0x00, 0x80, 0x00);
        const QColor vychozi = F.List->palette().color(QPalette::Active, QPalette::ButtonText);
        using J = TJednotkaPole;
        const QList<std::pair<V, obrazec_test::TOcekavanyRadek>> radky = {
            { D, { "Hlavní osa (D)", "mm", J::Milimetr, namornicka } },
            { d, { "Vedlejší osa (d)", "mm", J::Milimetr, namornicka } },
            { a, { "H. poloosa (a)", "mm", J::Milimetr, zelena } },
            { b, { "V. poloosa (b)", "mm", J::Milimetr, zelena } },
            { O, { "Obvod", "mm", J::Milimetr, vychozi } },
            { S, { "Obsah", "mm²", J::MilimetrCtverecny, vychozi } },
        };
        for (const auto &[v, radek] : radky)
            obrazec_test::OveritRadek(F.List->RadekVeliciny(v), radek, 1416);
        QCOMPARE(F.List->objectName(), QStringLiteral("tsElipsa"));
        QCOMPARE(F.List->caption(), QStringLiteral("Elipsa"));
        QCOMPARE(F.List->imgElipsy->objectName(), QStringLiteral("imgElipsy"));
        QCOMPARE(platform::tagOf(F.List->imgElipsy), 1005);
        QCOMPARE(F.List->lblElipsaVyplnit->objectName(), QStringLiteral("lblElipsaVyplnit"));
        QCOMPARE(platform::tagOf(F.List->lblElipsaVyplnit), 1004);
        QCOMPARE(F.List->lblHlaseniElipsa->objectName(), QStringLiteral("lblHlaseniElipsa"));
        QCOMPARE(F.List->imgElipsa->objectName(), QStringLiteral("imgElipsa"));
        QCOMPARE(F.List->imgElipsa->pixmap().size(), QSize(32, 32));
        QCOMPARE(znak->objectName(), QStringLiteral("lblElipsaZaokrouhleni"));
        QCOMPARE(znak->text(), QStringLiteral("≈"));
        QCOMPARE(napoveda::KontextOf(znak), 1416);
        // Between the perimeter's button and its field, on their line.
        F.Vyplnit({ { D, 20 }, { d, 10 } });
        F.Tlacitko(O)->click();
        QVERIFY(znak->isVisible());
        const QRect tlacitko = F.Tlacitko(O)->geometry(), pole = F.Pole(O)->geometry();
        QVERIFY(znak->geometry().left() >= tlacitko.right());
        QVERIFY(znak->geometry().right() <= pole.left());
        QVERIFY(znak->geometry().intersects(QRect(0, pole.top(), 10000, pole.height())));
    }

    // The report: the caption alone as title, six rows in the fields' order with their values in
    // the fields' styles and their units, no symbols, the picture and the footer.
    void sestava_data()
    {
        QTest::addColumn<THodnoty>("hodnoty");
        QTest::addColumn<V>("vysledek");
        QTest::addColumn<V>("nepouzite");
        QTest::newRow("O from the axes") << THodnoty { { D, 20 }, { d, 10 }, { S, 5 } } << O << S;
        QTest::newRow("a from b and S") << THodnoty { { b, 5 }, { S, 157.08 }, { O, 3 } } << a << O;
    }
    void sestava()
    {
        QFETCH(THodnoty, hodnoty);
        QFETCH(V, vysledek);
        QFETCH(V, nepouzite);
        F.Vyplnit(hodnoty);
        F.Tlacitko(vysledek)->click();
        F.OveritSestavu(QStringLiteral("Elipsa"), Vsechny, vysledek, nepouzite,
            QStringLiteral("elipsa_%1").arg(static_cast<int>(vysledek)));
        QCOMPARE(ReportForm->rllblJednotka(6)->caption(), QStringLiteral("mm²"));
        QVERIFY(ReportForm->rlimgTvorba->isEmpty());
    }

    // The RTF print set: the head, the fields that are filled and used, and the perimeter always,
    // after "cca ", empty or not used; the foot. Into the RTF preview's text without showing it.
    void tisk_data()
    {
        QTest::addColumn<THodnoty>("hodnoty");
        QTest::addColumn<V>("vysledek");
        QTest::addColumn<QStringList>("radky");
        using obrazec_test::RadekTisku;
        const QString mm = QStringLiteral("mm"), mm2 = QStringLiteral("mm²");
        const QString obvod = QStringLiteral("Obvod");
        QTest::newRow("O from the axes")
            << THodnoty { { D, 20 }, { d, 10 }, { S, 5 } } << O
            << QStringList { RadekTisku(QStringLiteral("Hlavní osa (D)"), QStringLiteral("20"), mm),
                   RadekTisku(QStringLiteral("Vedlejší osa (d)"), QStringLiteral("10"), mm),
                   RadekTisku(obvod, QStringLiteral("cca 47,124"), mm) };
        QTest::newRow("O not used")
            << THodnoty { { a, 10 }, { b, 5 }, { O, 30 } } << S
            << QStringList { RadekTisku(QStringLiteral("H. poloosa (a)"), QStringLiteral("10"), mm),
                   RadekTisku(QStringLiteral("V. poloosa (b)"), QStringLiteral("5"), mm),
                   RadekTisku(obvod, QStringLiteral("cca 30"), mm),
                   RadekTisku(QStringLiteral("Obsah"), QStringLiteral("157,08"), mm2) };
        QTest::newRow("O empty, nothing computed")
            << THodnoty { { a, 10 } } << O
            << QStringList { RadekTisku(QStringLiteral("H. poloosa (a)"), QStringLiteral("10"), mm),
                   RadekTisku(obvod, QStringLiteral("cca "), mm) };
    }
    void tisk()
    {
        QFETCH(THodnoty, hodnoty);
        QFETCH(V, vysledek);
        QFETCH(QStringList, radky);
        F.Vyplnit(hodnoty);
        F.Tlacitko(vysledek)->click();
        StrankaElipsa.Tisk();
        obrazec_test::OveritTisk(QStringLiteral("Elipsa"), radky);
    }

    // The picture and its window; leaving the sheet leaves the window open, and opening the sheet
    // again keeps the values.
    void obrazek()
    {
        const QByteArray elipsa = F.List->imgElipsy->svg();
        QVERIFY(elipsa.contains("<svg"));
        QVERIFY(elipsa.contains("<ellipse"));
        QTest::mouseDClick(F.List->imgElipsy, Qt::LeftButton);
        QVERIFY(FormObrazek->isVisible());
        QVERIFY(!FormObrazek->isModal());
        QCOMPARE(FormObrazek->imgObrazek->svg(), elipsa);
        F.Vyplnit({ { a, 10 } });
        F.Okno->SpustitAkci(QStringLiteral("aTrojuhelnik"), F.Okno.get());
        QVERIFY(FormObrazek->isVisible());
        F.Okno->SpustitAkci(QStringLiteral("aElipsa"), F.Okno.get());
        PRESNE(F.Pole(a)->value(), 10.0);
        QVERIFY(F.Tlacitko(D)->isUnderlined());
        QCOMPARE(convar::PosledniPrikaz, QStringLiteral("C09"));
    }
};

PELVANT_TEST(tst_ElipsaSestava)
#include "tst_ElipsaSestava.moc"
