#include "frame/HlavniRozhrani.h"
#include "frame/KontextNapovedy.h"
#include "frame/NahledF.h"
#include "frame/ObrazekF.h"
#include "frame/ReportF.h"
#include "frame/Tisk.h"
#include "frame/convar.h"
#include "mathematics/Matematika.h"
#include "platform/report/ReportItems.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/RadioGroup.h"
#include "platform/widgets/Tag.h"
#include "shell/HlavniF.h"
#include "tests/mathematics/rectangle/PripravekPravouhelniku.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QTest>
#include <QToolButton>

using namespace pravouhelnik_test;
using Matematika::StrankaPravouhelnik;

// What the square and rectangle sheet puts out and shows besides its fields: the controls as the
// language file and the shell know them, the report, the RTF print set and the picture window.
class tst_PravouhelnikSestava : public TTest
{
    Q_OBJECT

private Q_SLOTS:
    // Names, tags, help context, the unit conversions and the translated captions.
    void prvky()
    {
        const QList<std::tuple<V, const char *, const char *, TJednotkaPole>> radky = {
            { a, "Strana (a)", "mm", TJednotkaPole::Milimetr },
            { b, "Strana (b)", "mm", TJednotkaPole::Milimetr },
            { u, "Úhlopříčka (u)", "mm", TJednotkaPole::Milimetr },
            { R, "Poloměr (R)", "mm", TJednotkaPole::Milimetr },
            { r, "Poloměr (r)", "mm", TJednotkaPole::Milimetr },
            { O, "Obvod", "mm", TJednotkaPole::Milimetr },
            { S, "Obsah", "mm²", TJednotkaPole::MilimetrCtverecny },
        };
        for (const auto &[v, titulek, jednotka, konverze] : radky) {
            QCOMPARE(F.Tlacitko(v)->text(), QString::fromUtf8(titulek));
            QCOMPARE(platform::tagOf(F.Tlacitko(v)), -1);
            QCOMPARE(platform::tagOf(F.Pole(v)), -1);
            QCOMPARE(napoveda::KontextOf(F.Pole(v)), 1406);
            auto *jednotkaTlacitko = qobject_cast<QToolButton *>(F.List->JednotkaPrvek(v));
            QVERIFY(jednotkaTlacitko);
            QCOMPARE(jednotkaTlacitko->text(), QString::fromUtf8(jednotka));
            QCOMPARE(platform::tagOf(jednotkaTlacitko), 1001);
            QCOMPARE(hlavni::PoleJednotky(jednotkaTlacitko), F.Pole(v));
            QCOMPARE(hlavni::JednotkaTlacitka(jednotkaTlacitko), std::optional(konverze));
            QVERIFY(F.Pole(v)->zeroEmpty());
        }
        QCOMPARE(F.List->rgpPravouhelnik->objectName(), QStringLiteral("rgpPravouhelnik"));
        QCOMPARE(F.List->rgpPravouhelnik->caption(), QStringLiteral("Typ pravoúhelníku"));
        QCOMPARE(F.List->rgpPravouhelnik->items(),
            (QStringList { QStringLiteral("Čtverec"), QStringLiteral("Obdélník") }));
        QCOMPARE(F.List->rgpPravouhelnik->columns(), 2);
        QCOMPARE(F.List->imgPravouhelniky->objectName(), QStringLiteral("imgPravouhelniky"));
        QCOMPARE(platform::tagOf(F.List->imgPravouhelniky), 1005);
        QCOMPARE(F.List->lblPravouhVyplnit->objectName(), QStringLiteral("lblPravouhVyplnit"));
        QCOMPARE(platform::tagOf(F.List->lblPravouhVyplnit), 1004);
        QCOMPARE(F.List->lblHlaseniPravouhelnik->objectName(), QStringLiteral("lblHlaseniPravouhelnik"));
        QCOMPARE(F.List->imgPravouhelnik->objectName(), QStringLiteral("imgPravouhelnik"));
        // The caption colours of the groups: sides navy, the diagonal maroon, the radii green.
        const auto barva
            = [this](V v) { return F.Tlacitko(v)->palette().color(QPalette::Active, QPalette::ButtonText); };
        QCOMPARE(barva(a), QColor(0x00, 0x00, 0x80));
        QCOMPARE(barva(b), QColor(0x00, 0x00, 0x80));
        QCOMPARE(barva(u), QColor(0x80, 0x00, 0x00));
        QCOMPARE(barva(R), QColor(0x00, 0x80, 0x00));
        QCOMPARE(barva(r), QColor(0x00, 0x80, 0x00));
    }

    // The report by shape: its rows, their values in the fields' styles, the title, the picture.
    void sestava_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<THodnoty>("hodnoty");
        QTest::addColumn<V>("vysledek");
        QTest::addColumn<QList<V>>("radky");
        QTest::addColumn<QString>("titulek");
        QTest::newRow("square") << 0 << THodnoty { { b, 2 } } << a << QList<V> { a, b, u, R, r, O, S }
                                << QStringLiteral("Pravoúhelník (Čtverec )");
        QTest::newRow("rectangle") << 1 << THodnoty { { a, 3 }, { b, 4 } } << O
                                   << QList<V> { a, b, u, R, O, S }
                                   << QStringLiteral("Pravoúhelník (Obdélník )");
    }
    void sestava()
    {
        QFETCH(int, typ);
        QFETCH(THodnoty, hodnoty);
        QFETCH(V, vysledek);
        QFETCH(QList<V>, radky);
        QFETCH(QString, titulek);
        // An earlier report of more rows: what this one does not fill stays empty.
        F.Typ(0);
        F.Vyplnit({ { b, 2 } });
        F.Tlacitko(a)->click();
        pripravek::Sestava("C04");
        F.Typ(typ);
        F.Vyplnit(hodnoty);
        F.Tlacitko(vysledek)->click();
        QList<obrazec_test::TRadekSestavy> ocekavane;
        for (V v : radky)
            ocekavane.append({ F.Tlacitko(v)->text(), QString(), F.Pole(v), F.List->Jednotka(v) });
        obrazec_test::OveritSestavu(*F.Okno, "C04", titulek, ocekavane,
            static_cast<int>(radky.indexOf(vysledek)) + 1, static_cast<int>(radky.indexOf(u)) + 1,
            QStringLiteral("pravouhelnik_%1").arg(typ));
    }

    // The RTF print set: the head, the shape, the fields that are filled, enabled and used, the
    // foot; into the RTF preview's text without showing it.
    void tisk()
    {
        F.Typ(0);
        F.Vyplnit({ { r, 1 } });
        F.Typ(1);
        F.Vyplnit({ { a, 3 }, { b, 4 }, { u, 7 } });
        pripravek::Zadat(F.Pole(r), 1);
        F.Tlacitko(O)->click();
        StrankaPravouhelnik.Tisk();
        const QStringList &radky = TiskRTF.TiskovaSestava;
        // "%-35s%15s %-1s": the caption, the value and the unit.
        const auto parametr = [](const QString &Popis, const QString &Hodnota, const QString &Jednotka) {
            return QStringLiteral("\\pard\\f1%1%2 %3 \\par")
                .arg(Popis, -35)
                .arg(Hodnota, 15)
                .arg(Jednotka, -1);
        };
        const QStringList ocekavane = {
            parametr(QStringLiteral("Typ pravoúhelníku"), QStringLiteral("Obdélník"), QString()),
            parametr(QStringLiteral("Strana (a)"), QStringLiteral("3"), QStringLiteral("mm")),
            parametr(QStringLiteral("Strana (b)"), QStringLiteral("4"), QStringLiteral("mm")),
            parametr(QStringLiteral("Obvod"), QStringLiteral("14"), QStringLiteral("mm")),
        };
        QCOMPARE(radky.mid(5, 4), ocekavane);
        QVERIFY(radky[0].startsWith(QStringLiteral("{\\rtf1")));
        QCOMPARE(radky[4], QStringLiteral("\\pard\\fs22\\b\\ul Pravoúhelník\\ul0\\b0\\par"));
        QCOMPARE(radky.size(), 9 + 5);
        QCOMPARE(radky.last(), QStringLiteral("}"));
        QCOMPARE(FormNahled->Rtf(), TiskRTF.RtfDokument());
        QVERIFY(!FormNahled->isVisible());

        // The square prints every filled field, r among them.
        F.Typ(0);
        StrankaPravouhelnik.Tisk();
        QVERIFY(TiskRTF.TiskovaSestava.join(QString()).contains(QStringLiteral("Poloměr (r)")));
        QVERIFY(TiskRTF.TiskovaSestava.join(QString()).contains(QStringLiteral("Čtverec")));
    }

    // The picture of the shape, its window, and leaving the sheet closes the window.
    void obrazek()
    {
        const QByteArray ctverec = F.List->imgPravouhelniky->svg();
        QVERIFY(!ctverec.isEmpty());
        QTest::mouseDClick(F.List->imgPravouhelniky, Qt::LeftButton);
        QVERIFY(FormObrazek->isVisible());
        QVERIFY(!FormObrazek->isModal());
        QCOMPARE(FormObrazek->imgObrazek->svg(), ctverec);
        F.Typ(1);
        QVERIFY(F.List->imgPravouhelniky->svg() != ctverec);
        QTest::mouseDClick(F.List->imgPravouhelniky, Qt::LeftButton);
        QCOMPARE(FormObrazek->imgObrazek->svg(), F.List->imgPravouhelniky->svg());
        F.Okno->SpustitAkci(QStringLiteral("aTrojuhelnik"), F.Okno.get());
        QVERIFY(!FormObrazek->isVisible());
        // Opening the sheet again keeps the values and the shape, and resets the marks.
        F.Okno->SpustitAkci(QStringLiteral("aPravouhelnik"), F.Okno.get());
        QCOMPARE(F.List->rgpPravouhelnik->itemIndex(), 1);
        QCOMPARE(convar::PosledniPrikaz, QStringLiteral("C04"));
    }
};

PELVANT_TEST(tst_PravouhelnikSestava)
#include "tst_PravouhelnikSestava.moc"
