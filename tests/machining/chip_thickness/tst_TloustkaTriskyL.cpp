#include "frame/ReportF.h"
#include "frame/VystupyStranek.h"
#include "frame/convar.h"
#include "machining/Obrabeni.h"
#include "machining/chip_thickness/TloTrisky.h"
#include "machining/chip_thickness/TloustkaTriskyL.h"
#include "platform/report/Report.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/FieldPalette.h"
#include "platform/widgets/FontStyle.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/RadioGroup.h"
#include "platform/widgets/ResultButton.h"
#include "shell/HlavniF.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/TestSupport.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QLabel>
#include <QScopeGuard>
#include <QTest>

#include <cmath>

using V = TVelicinaTT;
using L = TListTloustkaTrisky;
using Obrabeni::StrankaTloustkaTrisky;
using platform::FontStyle;
using platform::FontStyleFlag;
using pripravek::Vstup;
using report::FontStyles;

namespace {

const QList<V> Vsechny = { V::Nastaveni, V::Freza, V::PosuvZ, V::PosuvOt, V::Prumer, V::Hloubka, V::Sirka,
    V::Maximalni, V::Stredni, V::Spicka };

using THodnoty = QList<std::pair<V, double>>;

// The selectors: insert type (0 straight edge, 1 round) and, on milling, cutter type (0
// cylindrical, 1 face).
struct TVolba
{
    int Desticka = 0;
    int Freza = 0;
};

} // namespace

Q_DECLARE_METATYPE(THodnoty)
Q_DECLARE_METATYPE(QList<V>)
Q_DECLARE_METATYPE(V)
Q_DECLARE_METATYPE(TVolba)

class tst_TloustkaTriskyL : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TFormHlavni> FOkno;
    L *FList = nullptr;

    QWidget *Pole(int p, V v) const { return FList->Pole(p, v); }
    platform::ResultButton *Tlacitko(int p, V v) const { return FList->Tlacitko(p, v); }
    double Hodnota(int p, V v) const { return pripravek::Hodnota(Pole(p, v)); }

    // Chooses the insert and cutter type as the user does (the selectors' handlers run), then
    // opens sub-page p with only the given fields filled.
    void Vyplnit(int p, const THodnoty &hodnoty, TVolba volba = {})
    {
        FList->pcTloustkaTrisky->setActivePageIndex(p);
        FList->cbxTloTriskySoTypDesticky->setItemIndex(volba.Desticka);
        FList->cbxTloTriskySoTypDestickyChange();
        FList->cbxTloTriskyFrTypDesticky->setItemIndex(volba.Desticka);
        FList->rgpTloTriskyFrFreza->setItemIndex(volba.Freza);
        FList->cbxTloTriskyFrTypDestickyChange();
        pripravek::Vyplnit([this, p](V v) { return Pole(p, v); }, Vsechny, hodnoty);
    }
    // Results rounded to three decimal places, as the options set them, until the guard ends.
    auto TriMista()
    {
        const bool vsechna = convar::VsechnaDesetinnaMista;
        const quint8 mista = convar::DesetinnychMist;
        convar::VsechnaDesetinnaMista = false;
        convar::DesetinnychMist = 3;
        FOkno->NastavFormatyCisel();
        return qScopeGuard([vsechna, mista] {
            convar::VsechnaDesetinnaMista = vsechna;
            convar::DesetinnychMist = mista;
        });
    }
    // Types Text over the angle of sub-page p (the setting angle, on drilling the point angle)
    // with real keys, in the test's locale.
    void NapsatUhel(int p, const QString &Text)
    {
        QWidget *pole = Pole(p, p == L::Vrtani ? V::Spicka : V::Nastaveni);
        QVERIFY(testsupport::showFocused(*FOkno, pole));
        qobject_cast<platform::NumericEdit *>(pole)->selectAll();
        QTest::keyClicks(pole, Text);
    }

private Q_SLOTS:
    void init()
    {
        FOkno = pripravek::Okno();
        QVERIFY(FOkno);
        FList = pripravek::Otevrit<L>(*FOkno, "aTloustkaTrisky", "tsTloustkaTrisky");
        QVERIFY(FList);
    }
    void cleanup()
    {
        pripravek::Zavrit(FOkno);
        testsupport::setLocale(QLocale(QLocale::Czech, QLocale::Czechia));
    }

    // Opening the page applies both selectors: straight-edged inserts and a cylindrical
    // cutter use neither the insert diameter nor the depth.
    void otevreni()
    {
        QCOMPARE(convar::PosledniPrikaz, QStringLiteral("A05"));
        QCOMPARE(FOkno->Vypocty(TOblast::Obrabeni)->activePage(), FList);
        for (const char *nazev : { "lblTloTriskySoPrumer", "jvceTloTriskyFrStredni", "sbTloTriskyVrSpicka",
                 "rgpTloTriskyFrFreza", "cbxTloTriskyFrTypDesticky", "imgTloustkaTrisky" })
            QVERIFY2(FList->findChild<QObject *>(QLatin1String(nazev)), nazev);
        QVERIFY(Pole(L::Soustruzeni, V::Nastaveni)->isEnabled());
        QVERIFY(!Pole(L::Soustruzeni, V::Prumer)->isEnabled());
        QVERIFY(!FList->Popisek(L::Soustruzeni, V::Hloubka)->isEnabled());
        QVERIFY(!Pole(L::Frezovani, V::Hloubka)->isEnabled());
        QVERIFY(Tlacitko(L::Frezovani, V::Stredni)->isEnabled());
        QCOMPARE(FList->Jednotka(L::Frezovani, V::Nastaveni), QStringLiteral("°"));

        // Selectors changed from code run no handler; the action applies them again.
        FList->cbxTloTriskySoTypDesticky->setItemIndex(1);
        FList->rgpTloTriskyFrFreza->blockSignals(true);
        FList->rgpTloTriskyFrFreza->setItemIndex(1);
        FList->rgpTloTriskyFrFreza->blockSignals(false);
        FOkno->SpustitAkci(QStringLiteral("aTloustkaTrisky"), FOkno.get());
        QVERIFY(!Pole(L::Soustruzeni, V::Nastaveni)->isEnabled());
        QVERIFY(Pole(L::Soustruzeni, V::Prumer)->isEnabled());
        QVERIFY(!Tlacitko(L::Frezovani, V::Maximalni)->isEnabled());
    }

    // kappa 45 and f 0.3: the model's h, shown with the field's 15 decimals; inputs marked,
    // the result bold, printable until the next change.
    void soustruzeniTloustka()
    {
        Vyplnit(L::Soustruzeni, { { V::Nastaveni, 45 }, { V::PosuvOt, 0.3 } });
        Tlacitko(L::Soustruzeni, V::Maximalni)->click();
        PRESNE(TloTrisky::TloustkaTrisky.TloustkaMaximalni, 0.21213203435596426);
        PRESNE(Hodnota(L::Soustruzeni, V::Maximalni), 0.212132034355964);
        QCOMPARE(platform::fontStyle(Pole(L::Soustruzeni, V::Maximalni)), FontStyle(FontStyleFlag::Bold));
        QCOMPARE(platform::fieldBackground(Pole(L::Soustruzeni, V::Nastaveni)), platform::toQColor(Vstup));
        QVERIFY(VystupyStranek::Najit(QStringLiteral("A05"))->SpravnyVysledek());
        pripravek::Zadat(Pole(L::Soustruzeni, V::PosuvOt), 0.4);
        QVERIFY(!StrankaTloustkaTrisky.SpravnyVysledek);
        QCOMPARE(platform::fontStyle(Pole(L::Soustruzeni, V::Maximalni)), FontStyle());
    }

    // The variant each situation computes and the fields it marks: inputs in the input
    // colour, the rest of the sub-page struck out as not used.
    void znaceni_data()
    {
        QTest::addColumn<int>("podlist");
        QTest::addColumn<TVolba>("volba");
        QTest::addColumn<V>("vysledek");
        QTest::addColumn<THodnoty>("hodnoty");
        QTest::addColumn<double>("ocekavano");
        QTest::addColumn<QList<V>>("vstupy");
        const TVolba prima, kulata { 1, 0 }, celni { 0, 1 };
        const THodnoty valcova = { { V::Freza, 100 }, { V::Sirka, 25 }, { V::PosuvZ, 0.2 },
            { V::Nastaveni, 90 }, { V::Stredni, 0.1 } };
        const THodnoty kulataFr = { { V::Prumer, 12 }, { V::Hloubka, 1 }, { V::PosuvZ, 0.2 } };
        QTest::newRow("turning kappa from f and h")
            << L::Soustruzeni << prima << V::Nastaveni
            << THodnoty { { V::PosuvOt, 0.2 }, { V::Maximalni, 0.1 } } << 30.000000000000004
            << QList<V> { V::PosuvOt, V::Maximalni };
        QTest::newRow("turning round insert: h from f, d, ap")
            << L::Soustruzeni << kulata << V::Maximalni
            << THodnoty { { V::PosuvOt, 0.2 }, { V::Prumer, 12 }, { V::Hloubka, 1 } } << 0.110554159678513
            << QList<V> { V::PosuvOt, V::Prumer, V::Hloubka };
        QTest::newRow("turning round insert: f from d, ap, h")
            << L::Soustruzeni << kulata << V::PosuvOt
            << THodnoty { { V::Prumer, 10 }, { V::Hloubka, 5 }, { V::Maximalni, 0.25 } } << 0.25
            << QList<V> { V::Prumer, V::Hloubka, V::Maximalni };
        QTest::newRow("cylindrical: hm, variant 1")
            << L::Frezovani << prima << V::Stredni << valcova << 0.1
            << QList<V> { V::Nastaveni, V::Freza, V::PosuvZ, V::Sirka };
        QTest::newRow("cylindrical: D") << L::Frezovani << prima << V::Freza << valcova << 100.0
                                        << QList<V> { V::Nastaveni, V::PosuvZ, V::Sirka, V::Stredni };
        QTest::newRow("cylindrical: ae") << L::Frezovani << prima << V::Sirka << valcova << 25.0
                                         << QList<V> { V::Nastaveni, V::Freza, V::PosuvZ, V::Stredni };
        QTest::newRow("cylindrical: kappa from hm, variant 3")
            << L::Frezovani << prima << V::Nastaveni << valcova << 90.0
            << QList<V> { V::Freza, V::PosuvZ, V::Sirka, V::Stredni };
        QTest::newRow("cylindrical: h, variant 3") << L::Frezovani << prima << V::Maximalni << valcova << 0.2
                                                   << QList<V> { V::Nastaveni, V::PosuvZ };
        QTest::newRow("cylindrical round insert: h, variant 4")
            << L::Frezovani << kulata << V::Maximalni << kulataFr << 0.110554159678513
            << QList<V> { V::PosuvZ, V::Prumer, V::Hloubka };
        QTest::newRow("cylindrical round insert: depth")
            << L::Frezovani << kulata << V::Hloubka
            << THodnoty { { V::Prumer, 12 }, { V::PosuvZ, 0.2 }, { V::Maximalni, 0.1 } } << 0.803847577293368
            << QList<V> { V::PosuvZ, V::Prumer, V::Maximalni };
        QTest::newRow("face cutter: hm, variant 2")
            << L::Frezovani << celni << V::Stredni
            << THodnoty { { V::Freza, 100 }, { V::Sirka, 100 }, { V::PosuvZ, 0.2 }, { V::Nastaveni, 90 } }
            << 0.127323954473516 << QList<V> { V::Nastaveni, V::Freza, V::PosuvZ, V::Sirka };
        QTest::newRow("drilling: point angle")
            << L::Vrtani << prima << V::Spicka << THodnoty { { V::PosuvOt, 0.2 }, { V::Maximalni, 0.1 } }
            << 60.00000000000001 << QList<V> { V::PosuvOt, V::Maximalni };
    }
    void znaceni()
    {
        QFETCH(int, podlist);
        QFETCH(TVolba, volba);
        QFETCH(V, vysledek);
        QFETCH(THodnoty, hodnoty);
        QFETCH(double, ocekavano);
        QFETCH(QList<V>, vstupy);
        Vyplnit(podlist, hodnoty, volba);
        Tlacitko(podlist, vysledek)->click();
        PRESNE(Hodnota(podlist, vysledek), ocekavano);
        QCOMPARE(platform::fontStyle(Pole(podlist, vysledek)), FontStyle(FontStyleFlag::Bold));
        for (V v : Vsechny) {
            QWidget *pole = Pole(podlist, v);
            if (!pole || v == vysledek)
                continue;
            if (vstupy.contains(v)) {
                QCOMPARE(platform::fieldBackground(pole), platform::toQColor(Vstup));
                QCOMPARE(platform::fontStyle(pole), FontStyle());
            } else {
                QVERIFY2(platform::fontStyle(pole) == FontStyle(FontStyleFlag::StrikeOut),
                    qPrintable(pole->objectName()));
            }
        }
        QVERIFY(StrankaTloustkaTrisky.SpravnyVysledek);
    }

    // Which buttons the filled fields underline in each situation. The cutter diameter, depth,
    // width and mean thickness do not look at the insert type.
    void vypocitatelnost_data()
    {
        QTest::addColumn<int>("podlist");
        QTest::addColumn<TVolba>("volba");
        QTest::addColumn<THodnoty>("hodnoty");
        QTest::addColumn<QList<V>>("podtrzene");
        const THodnoty frVse
            = { { V::Nastaveni, 45 }, { V::Freza, 80 }, { V::PosuvZ, 0.15 }, { V::Prumer, 12 },
                  { V::Hloubka, 1 }, { V::Sirka, 50 }, { V::Maximalni, 0.1 }, { V::Stredni, 0.09 } };
        QTest::newRow("cylindrical straight: fz and h")
            << L::Frezovani << TVolba {} << THodnoty { { V::PosuvZ, 0.2 }, { V::Maximalni, 0.1 } }
            << QList<V> { V::Nastaveni };
        QTest::newRow("cylindrical straight: D, fz, ae and hm: the second set")
            << L::Frezovani << TVolba {}
            << THodnoty { { V::Freza, 80 }, { V::PosuvZ, 0.2 }, { V::Sirka, 50 }, { V::Stredni, 0.1 } }
            << QList<V> { V::Nastaveni };
        QTest::newRow("cylindrical straight: everything")
            << L::Frezovani << TVolba {} << frVse
            << QList<V> { V::Nastaveni, V::Freza, V::PosuvZ, V::Hloubka, V::Sirka, V::Maximalni, V::Stredni };
        QTest::newRow("cylindrical round: everything, the insert ignored by D, ae, hm")
            << L::Frezovani << TVolba { 1, 0 } << frVse
            << QList<V> { V::Freza, V::PosuvZ, V::Hloubka, V::Sirka, V::Maximalni, V::Stredni };
        QTest::newRow("face straight: everything")
            << L::Frezovani << TVolba { 0, 1 } << frVse << QList<V> { V::Nastaveni, V::PosuvZ, V::Stredni };
        QTest::newRow("face round: everything, only the mean thickness")
            << L::Frezovani << TVolba { 1, 1 } << frVse << QList<V> { V::Stredni };
        QTest::newRow("face straight: D, kappa, fz, ae")
            << L::Frezovani << TVolba { 0, 1 }
            << THodnoty { { V::Freza, 80 }, { V::Nastaveni, 45 }, { V::PosuvZ, 0.15 }, { V::Sirka, 50 } }
            << QList<V> { V::Stredni };
        QTest::newRow("turning straight: everything")
            << L::Soustruzeni << TVolba {}
            << THodnoty { { V::Nastaveni, 45 }, { V::PosuvOt, 0.3 }, { V::Prumer, 12 }, { V::Hloubka, 1 },
                   { V::Maximalni, 0.2 } }
            << QList<V> { V::Nastaveni, V::PosuvOt, V::Maximalni };
        QTest::newRow("turning round: d, ap, f")
            << L::Soustruzeni << TVolba { 1, 0 }
            << THodnoty { { V::Nastaveni, 45 }, { V::PosuvOt, 0.3 }, { V::Prumer, 12 }, { V::Hloubka, 1 } }
            << QList<V> { V::Maximalni };
        QTest::newRow("drilling sigma and f")
            << L::Vrtani << TVolba {} << THodnoty { { V::Spicka, 118 }, { V::PosuvOt, 0.2 } }
            << QList<V> { V::Maximalni };
    }
    void vypocitatelnost()
    {
        QFETCH(int, podlist);
        QFETCH(TVolba, volba);
        QFETCH(THodnoty, hodnoty);
        QFETCH(QList<V>, podtrzene);
        Vyplnit(podlist, hodnoty, volba);
        for (V v : Vsechny) {
            if (platform::ResultButton *b = Tlacitko(podlist, v))
                QVERIFY2(b->isUnderlined() == podtrzene.contains(v), qPrintable(b->objectName()));
        }
    }

    // With every field filled the first variant wins: the setting angle from h and fz leaves
    // D, ae and hm unused; the feed per tooth from kappa and h likewise.
    void prednostVariant()
    {
        const THodnoty vse = { { V::Nastaveni, 30 }, { V::Freza, 100 }, { V::PosuvZ, 0.2 }, { V::Sirka, 25 },
            { V::Maximalni, 0.1 }, { V::Stredni, 0.05 } };
        Vyplnit(L::Frezovani, vse);
        Tlacitko(L::Frezovani, V::Nastaveni)->click();
        PRESNE(Hodnota(L::Frezovani, V::Nastaveni), 30.000000000000004);
        for (V v : { V::Freza, V::Sirka, V::Stredni })
            QCOMPARE(platform::fontStyle(Pole(L::Frezovani, v)), FontStyle(FontStyleFlag::StrikeOut));
        Vyplnit(L::Frezovani, vse);
        Tlacitko(L::Frezovani, V::PosuvZ)->click();
        PRESNE(Hodnota(L::Frezovani, V::PosuvZ), 0.2);
        QCOMPARE(platform::fontStyle(Pole(L::Frezovani, V::Freza)), FontStyle(FontStyleFlag::StrikeOut));
    }

    // The selectors enable the rows their formulas use; disabled fields keep their values,
    // and a button without a formula in the situation only clears its field.
    void radkyPodleVolby()
    {
        Vyplnit(L::Frezovani,
            { { V::Nastaveni, 45 }, { V::PosuvZ, 0.15 }, { V::Sirka, 50 }, { V::Stredni, 0.09 },
                { V::Maximalni, 0.1 } },
            TVolba { 0, 1 });
        QVERIFY(!Pole(L::Frezovani, V::Maximalni)->isEnabled());
        PRESNE(Hodnota(L::Frezovani, V::Maximalni), 0.1);
        QVERIFY(Tlacitko(L::Frezovani, V::Freza)->isEnabled());
        Tlacitko(L::Frezovani, V::Freza)->click();
        PRESNE(Hodnota(L::Frezovani, V::Freza), 0.0);
        QVERIFY(!StrankaTloustkaTrisky.SpravnyVysledek);

        Vyplnit(L::Frezovani, {}, TVolba { 1, 1 });
        for (V v :
            { V::Nastaveni, V::Freza, V::PosuvZ, V::Prumer, V::Hloubka, V::Sirka, V::Maximalni, V::Stredni })
            QVERIFY(!Pole(L::Frezovani, v)->isEnabled());
        QVERIFY(!FList->Popisek(L::Frezovani, V::Prumer)->isEnabled());

        Vyplnit(L::Soustruzeni, {}, TVolba { 1, 0 });
        QVERIFY(!Tlacitko(L::Soustruzeni, V::Nastaveni)->isEnabled());
        QVERIFY(Pole(L::Soustruzeni, V::Prumer)->isEnabled());
        QVERIFY(FList->findChild<QWidget *>(QStringLiteral("sbTloTriskySoHloubka"))->isEnabled());
    }

    // Drilling: f from sigma 118 and the h that f 0.2 gives; sigma and h are the inputs.
    void vrtaniPosuv()
    {
        Vyplnit(L::Vrtani, { { V::Spicka, 118 }, { V::PosuvOt, 0.2 } });
        Tlacitko(L::Vrtani, V::Maximalni)->click();
        pripravek::Zadat(Pole(L::Vrtani, V::PosuvOt), 0);
        Tlacitko(L::Vrtani, V::PosuvOt)->click();
        QVERIFY(qFuzzyCompare(Hodnota(L::Vrtani, V::PosuvOt), 0.2));
        for (V v : { V::Spicka, V::Maximalni })
            QCOMPARE(platform::fieldBackground(Pole(L::Vrtani, v)), platform::toQColor(Vstup));
        QCOMPARE(platform::fontStyle(Pole(L::Vrtani, V::PosuvOt)), FontStyle(FontStyleFlag::Bold));
    }

    // Inputs no chip has: no number, not even the 33 the field showed before the click, and a box
    // that names the quantity and why. Milling at 90° with fz 0,1: a cut 20 wide in a cutter of
    // 10; a mean thickness 0,141 above fz · sin 90° = 0,1, which no cutter gives (D = 20 ·
    // (0,1 / 0,141)² = 10,06 below ae 20; ae = 10 · (0,141 / 0,1)² = 19,88 above D 10). A
    // thickness 0,25 or 0,3 above its feed 0,2 (the sine of no angle is 1,25 or 1,5). A round
    // insert of 10 cut 12 deep, or 10 deep, where the chip has no thickness to take a feed from.
    void neexistujiciObrazec_data()
    {
        QTest::addColumn<int>("podlist");
        QTest::addColumn<TVolba>("volba");
        QTest::addColumn<THodnoty>("hodnoty");
        QTest::addColumn<V>("vysledek");
        QTest::addColumn<QString>("duvod");
        const THodnoty valcova { { V::Nastaveni, 90 }, { V::PosuvZ, 0.1 } };
        QTest::newRow("cylindrical hm, ae 20 wider than D 10")
            << int(L::Frezovani) << TVolba {} << (valcova + THodnoty { { V::Freza, 10 }, { V::Sirka, 20 } })
            << V::Stredni << "rsSIRKANADPRUMEREM";
        QTest::newRow("cylindrical D from hm 0,141")
            << int(L::Frezovani) << TVolba {}
            << (valcova + THodnoty { { V::Sirka, 20 }, { V::Stredni, 0.141 } }) << V::Freza
            << "rsSTREDNINADPOSUVEM";
        QTest::newRow("cylindrical ae from hm 0,141")
            << int(L::Frezovani) << TVolba {}
            << (valcova + THodnoty { { V::Freza, 10 }, { V::Stredni, 0.141 } }) << V::Sirka
            << "rsSTREDNINADPOSUVEM";
        QTest::newRow("face cutter hm, ae 60 wider than D 50")
            << int(L::Frezovani) << TVolba { 0, 1 }
            << (valcova + THodnoty { { V::Freza, 50 }, { V::Sirka, 60 } }) << V::Stredni
            << "rsSIRKANADPRUMEREM";
        QTest::newRow("turning kappa, h 0,25 above f 0,2")
            << int(L::Soustruzeni) << TVolba {} << THodnoty { { V::PosuvOt, 0.2 }, { V::Maximalni, 0.25 } }
            << V::Nastaveni << "rsTLOUSTKANADPOSUVEM";
        QTest::newRow("drilling sigma, h 0,3 above f 0,2")
            << int(L::Vrtani) << TVolba {} << THodnoty { { V::PosuvOt, 0.2 }, { V::Maximalni, 0.3 } }
            << V::Spicka << "rsTLOUSTKANADPOSUVEM";
        QTest::newRow("round-insert depth, h 0,3 above fz 0,2")
            << int(L::Frezovani) << TVolba { 1, 0 }
            << THodnoty { { V::Prumer, 12 }, { V::PosuvZ, 0.2 }, { V::Maximalni, 0.3 } } << V::Hloubka
            << "rsTLOUSTKANADPOSUVEM";
        QTest::newRow("round insert 10 cut 12 deep")
            << int(L::Soustruzeni) << TVolba { 1, 0 }
            << THodnoty { { V::PosuvOt, 0.2 }, { V::Prumer, 10 }, { V::Hloubka, 12 } } << V::Maximalni
            << "rsHLOUBKANADDESTICKOU";
        QTest::newRow("round insert 10 cut 10 deep: no feed")
            << int(L::Soustruzeni) << TVolba { 1, 0 }
            << THodnoty { { V::Prumer, 10 }, { V::Hloubka, 10 }, { V::Maximalni, 0.1 } } << V::PosuvOt
            << "rsHLOUBKAKDESTICCE";
    }
    void neexistujiciObrazec()
    {
        QFETCH(int, podlist);
        QFETCH(TVolba, volba);
        QFETCH(THodnoty, hodnoty);
        QFETCH(V, vysledek);
        QFETCH(QString, duvod);
        const auto mista = TriMista();
        Vyplnit(podlist, hodnoty, volba);
        pripravek::Zadat(Pole(podlist, vysledek), 33);
        testsupport::modals().expectBox();
        Tlacitko(podlist, vysledek)->click();
        const auto boxy = testsupport::modals().takeBoxes();
        QCOMPARE(boxy.size(), 1);
        QCOMPARE(boxy[0].text,
            pripravek::Obecne("rsNEEXISTUJE")
                .arg(FList->Titulek(podlist, vysledek), pripravek::Obecne(qPrintable(duvod))));
        QVERIFY(pripravek::Zobrazeno(Pole(podlist, vysledek)).isEmpty());
        QCOMPARE(platform::fontStyle(Pole(podlist, vysledek)), FontStyle());
        QVERIFY(!StrankaTloustkaTrisky.SpravnyVysledek);
    }

    // A bound the rounding of the mean thickness reaches is the bound. At 60° with fz 0,1 a cut
    // as wide as the cutter of 10 has hm = 0,1 · sin 60° = 0,0866, shown 0,087: D computed back
    // is 10 · (0,0866 / 0,087)² = 9,909, below ae 10 by 0,091, and ae 10,092 above D by as much,
    // while the half digit of hm moves either by 2 · 10 · 0,0005 / 0,087 = 0,115. At 90°, D 12 and
    // ae 4, hm = 0,1 · √(4 / 12) = 0,05774, shown 0,058: its sine 0,058 / 0,05774 = 1,0046 lies
    // beyond 1 by less than the half digit moves it (0,0005 / 0,05774 = 0,0087), so κ is 90°.
    void mezVZaokrouhleni_data()
    {
        QTest::addColumn<THodnoty>("hodnoty");
        QTest::addColumn<QString>("stredni");
        QTest::addColumn<V>("vysledek");
        QTest::addColumn<QString>("zpet");
        const THodnoty v60 { { V::Nastaveni, 60 }, { V::PosuvZ, 0.1 }, { V::Freza, 10 }, { V::Sirka, 10 } };
        QTest::newRow("D down to ae") << v60 << "0,087" << V::Freza << "10";
        QTest::newRow("ae up to D") << v60 << "0,087" << V::Sirka << "10";
        QTest::newRow("kappa up to 90°")
            << THodnoty { { V::Nastaveni, 90 }, { V::PosuvZ, 0.1 }, { V::Freza, 12 }, { V::Sirka, 4 } }
            << "0,058" << V::Nastaveni << "90";
    }
    void mezVZaokrouhleni()
    {
        QFETCH(THodnoty, hodnoty);
        QFETCH(QString, stredni);
        QFETCH(V, vysledek);
        QFETCH(QString, zpet);
        const auto mista = TriMista();
        Vyplnit(L::Frezovani, hodnoty);
        Tlacitko(L::Frezovani, V::Stredni)->click();
        QCOMPARE(pripravek::Zobrazeno(Pole(L::Frezovani, V::Stredni)), stredni);
        qobject_cast<platform::NumericEdit *>(Pole(L::Frezovani, vysledek))->clear();
        Tlacitko(L::Frezovani, vysledek)->click();
        QCOMPARE(pripravek::Zobrazeno(Pole(L::Frezovani, vysledek)), zpet);
        QVERIFY(StrankaTloustkaTrisky.SpravnyVysledek);
    }

    // An angle the tool cannot have, typed with real keys in Czech or in English, is refused with
    // the range's words by a press that would compute from it: one information box, and the
    // result field shows nothing, unmarked. The ends of the ranges and beyond.
    void uhelMimoRozsah_data()
    {
        QTest::addColumn<QLocale>("jazyk");
        QTest::addColumn<int>("podlist");
        QTest::addColumn<TVolba>("volba");
        QTest::addColumn<QString>("uhel");
        QTest::addColumn<V>("vysledek");
        QTest::addColumn<THodnoty>("hodnoty");
        QTest::addColumn<QString>("text");
        const QLocale cs(QLocale::Czech, QLocale::Czechia), en(QLocale::English, QLocale::UnitedStates);
        const QString nastaveni = QStringLiteral("Úhel nastavení musí ležet mezi 0° a 180°.");
        const QString spicka = QStringLiteral("Úhel špičky musí ležet mezi 0° a 180°.");
        const THodnoty valcova
            = { { V::Freza, 100 }, { V::Sirka, 25 }, { V::PosuvZ, 0.2 }, { V::Stredni, 0.1 } };
        QTest::newRow("turning h, kappa 359,999")
            << cs << int(L::Soustruzeni) << TVolba {} << "359,999" << V::Maximalni
            << THodnoty { { V::PosuvOt, 0.2 } } << nastaveni;
        QTest::newRow("turning h, kappa 180")
            << cs << int(L::Soustruzeni) << TVolba {} << "180" << V::Maximalni
            << THodnoty { { V::PosuvOt, 0.2 } } << nastaveni;
        QTest::newRow("turning f, kappa 359.999, decimal point")
            << en << int(L::Soustruzeni) << TVolba {} << "359.999" << V::PosuvOt
            << THodnoty { { V::Maximalni, 0.1 } } << nastaveni;
        QTest::newRow("cylindrical hm, kappa 180")
            << cs << int(L::Frezovani) << TVolba {} << "180" << V::Stredni << valcova << nastaveni;
        QTest::newRow("cylindrical D, kappa 180.5, decimal point")
            << en << int(L::Frezovani) << TVolba {} << "180.5" << V::Freza << valcova << nastaveni;
        QTest::newRow("cylindrical ae, kappa 270")
            << cs << int(L::Frezovani) << TVolba {} << "270" << V::Sirka << valcova << nastaveni;
        QTest::newRow("cylindrical fz from h, kappa 181")
            << cs << int(L::Frezovani) << TVolba {} << "181" << V::PosuvZ
            << THodnoty { { V::Maximalni, 0.1 } } << nastaveni;
        QTest::newRow("face cutter fz, kappa 200")
            << cs << int(L::Frezovani) << TVolba { 0, 1 } << "200" << V::PosuvZ << valcova << nastaveni;
        QTest::newRow("drilling h, sigma 359,999")
            << cs << int(L::Vrtani) << TVolba {} << "359,999" << V::Maximalni
            << THodnoty { { V::PosuvOt, 0.2 } } << spicka;
        QTest::newRow("drilling h, sigma 180") << cs << int(L::Vrtani) << TVolba {} << "180" << V::Maximalni
                                               << THodnoty { { V::PosuvOt, 0.2 } } << spicka;
        QTest::newRow("drilling f, sigma 180.5, decimal point")
            << en << int(L::Vrtani) << TVolba {} << "180.5" << V::PosuvOt
            << THodnoty { { V::Maximalni, 0.1 } } << spicka;
    }
    void uhelMimoRozsah()
    {
        QFETCH(QLocale, jazyk);
        QFETCH(int, podlist);
        QFETCH(TVolba, volba);
        QFETCH(QString, uhel);
        QFETCH(V, vysledek);
        QFETCH(THodnoty, hodnoty);
        QFETCH(QString, text);
        testsupport::setLocale(jazyk);
        Vyplnit(podlist, hodnoty, volba);
        pripravek::Zadat(Pole(podlist, vysledek), 33);
        NapsatUhel(podlist, uhel);
        pripravek::Odmitnuti([&] { Tlacitko(podlist, vysledek)->click(); }, Pole(podlist, vysledek), text);
        QVERIFY(!StrankaTloustkaTrisky.SpravnyVysledek);
    }

    // Just inside the ends of the ranges the angle computes as any other: the thickness is the
    // feed times the sine, by hand (sin (180° − x) = sin x, sin (90° − x) = cos x).
    void uhelNaKrajiRozsahu_data()
    {
        QTest::addColumn<int>("podlist");
        QTest::addColumn<QString>("uhel");
        QTest::addColumn<double>("ocekavano");
        const double stupen = 3.141592653589793 / 180;
        QTest::newRow("turning, kappa 0,001")
            << int(L::Soustruzeni) << "0,001" << 0.2 * std::sin(0.001 * stupen);
        QTest::newRow("turning, kappa 179,999")
            << int(L::Soustruzeni) << "179,999" << 0.2 * std::sin(0.001 * stupen);
        QTest::newRow("drilling, sigma 179,999")
            << int(L::Vrtani) << "179,999" << 0.2 * std::cos(0.0005 * stupen);
        QTest::newRow("drilling, sigma 0,002") << int(L::Vrtani) << "0,002" << 0.2 * std::sin(0.001 * stupen);
    }
    void uhelNaKrajiRozsahu()
    {
        QFETCH(int, podlist);
        QFETCH(QString, uhel);
        QFETCH(double, ocekavano);
        Vyplnit(podlist, { { V::PosuvOt, 0.2 } });
        NapsatUhel(podlist, uhel);
        Tlacitko(podlist, V::Maximalni)->click();
        // The field keeps 15 decimal places.
        QVERIFY2(std::fabs(Hodnota(podlist, V::Maximalni) - ocekavano) < 1e-15,
            qPrintable(QString::number(Hodnota(podlist, V::Maximalni), 'g', 17)));
        QCOMPARE(platform::fontStyle(Pole(podlist, V::Maximalni)), FontStyle(FontStyleFlag::Bold));
        QVERIFY(StrankaTloustkaTrisky.SpravnyVysledek);
    }

    // A point angle the inputs would make 180° (h equal to f) is refused as a typed one is: the
    // field keeps the press's 0.
    void spocitanyUhelSpicky()
    {
        Vyplnit(L::Vrtani, { { V::Spicka, 118 }, { V::PosuvOt, 0.2 }, { V::Maximalni, 0.2 } });
        pripravek::Odmitnuti([this] { Tlacitko(L::Vrtani, V::Spicka)->click(); }, Pole(L::Vrtani, V::Spicka),
            pripravek::Obecne("rsUHELSPICKY"), true);
        QVERIFY(!StrankaTloustkaTrisky.SpravnyVysledek);
    }

    // A setting angle that no variant of the situation reads stands in no one's way: typed while
    // the insert was straight-edged, it stays in the disabled row of the round insert, whose
    // thickness is f · R, R = √11 / 6 for d 12 and ap 1.
    void uhelBezVyznamu()
    {
        Vyplnit(L::Soustruzeni, { { V::PosuvOt, 0.2 }, { V::Prumer, 12 }, { V::Hloubka, 1 } });
        NapsatUhel(L::Soustruzeni, QStringLiteral("359,999"));
        FList->cbxTloTriskySoTypDesticky->setItemIndex(1);
        FList->cbxTloTriskySoTypDestickyChange();
        QVERIFY(!Pole(L::Soustruzeni, V::Nastaveni)->isEnabled());
        Tlacitko(L::Soustruzeni, V::Maximalni)->click();
        QVERIFY(std::fabs(Hodnota(L::Soustruzeni, V::Maximalni) - 0.2 * std::sqrt(11.0) / 6) < 1e-15);
        QVERIFY(StrankaTloustkaTrisky.SpravnyVysledek);
    }

    // Without colouring the result is written unmarked and can still be printed; a switch of
    // sub-page ends it.
    void bezBarevAZmenaPodlistu()
    {
        convar::PouzivatBarvy = false;
        Vyplnit(L::Vrtani, { { V::Spicka, 90 }, { V::PosuvOt, 0.2 } });
        Tlacitko(L::Vrtani, V::Maximalni)->click();
        QVERIFY(Hodnota(L::Vrtani, V::Maximalni) > 0);
        QCOMPARE(platform::fontStyle(Pole(L::Vrtani, V::Maximalni)), FontStyle());
        QVERIFY(StrankaTloustkaTrisky.SpravnyVysledek);
        FList->pcTloustkaTrisky->setActivePageIndex(L::Soustruzeni);
        QVERIFY(!StrankaTloustkaTrisky.SpravnyVysledek);
    }

    // The hint names the captions of the input sets of the situation, labels included.
    void napoveda_data()
    {
        QTest::addColumn<int>("podlist");
        QTest::addColumn<TVolba>("volba");
        QTest::addColumn<V>("velicina");
        QTest::addColumn<QString>("text");
        QTest::newRow("cylindrical straight feed per tooth")
            << L::Frezovani << TVolba {} << V::PosuvZ
            << QStringLiteral(
                   "Úhel nastavení+Maxim. tloušťka / Úhel nastavení+Průměr frézy+Šířka řezu+Střední "
                   "tloušťka");
        QTest::newRow("turning round feed") << L::Soustruzeni << TVolba { 1, 0 } << V::PosuvOt
                                            << QStringLiteral("Průměr destičky+Hloubka řezu+Maxim. tloušťka");
        QTest::newRow("face cutter setting angle")
            << L::Frezovani << TVolba { 0, 1 } << V::Nastaveni
            << QStringLiteral("Průměr frézy+Posuv na zub+Šířka řezu+Střední "
                              "tloušťka");
        QTest::newRow("face cutter mean thickness") << L::Frezovani << TVolba { 0, 1 } << V::Stredni
                                                    << QStringLiteral("Úhel nastavení+Průměr frézy+Posuv na "
                                                                      "zub+Šířka řezu");
        QTest::newRow("face round setting angle: nothing")
            << L::Frezovani << TVolba { 1, 1 } << V::Nastaveni << QString();
        QTest::newRow("drilling h") << L::Vrtani << TVolba {} << V::Maximalni
                                    << QStringLiteral("Úhel špičky+Posuv na otáčku");
    }
    void napoveda()
    {
        QFETCH(int, podlist);
        QFETCH(TVolba, volba);
        QFETCH(V, velicina);
        QFETCH(QString, text);
        Vyplnit(podlist, {}, volba);
        Q_EMIT Tlacitko(podlist, velicina)->mouseMoved(QPoint(3, 3));
        QCOMPARE(FList->lblTloTriskyVyplnit->isVisible(), !text.isEmpty());
        QCOMPARE(FList->lblTloTriskyCoVyplnit->text(), text);
        Q_EMIT Tlacitko(podlist, velicina)->mouseLeft();
        QVERIFY(FList->lblTloTriskyVyplnit->isHidden());
    }

    // Of milling, only the cylindrical cutter with a straight-edged insert computes the cutter's
    // diameter and the width of cut; the cylindrical cutter with a round insert and the face
    // cutter with a straight-edged one enable their buttons too. The types chosen with the mouse,
    // a result typed and clicked as a person does under either decimal separator, such a button
    // hovered and clicked keeps every field as it was, its typed value, the result and its marks,
    // and the hint row says, with the quantity's caption and the types', that they do not
    // compute it.
    void bezVzorce_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<TVolba>("volba");
        QTest::addColumn<V>("vysledek"); // the result computed before
        QTest::addColumn<V>("velicina");
        QTest::addColumn<QString>("zprava");
        const TVolba valcovaR { 1, 0 }, celniPrima { 0, 1 };
        const QString valcova = QStringLiteral("Při volbě „Válcová / R“ se veličina „%1“ nepočítá.");
        const QString celni
            = QStringLiteral("Při volbě „Čelní / C, D, S, T, V, W, ...“ se veličina „%1“ nepočítá.");
        for (const QLocale &locale :
            { QLocale(QLocale::Czech, QLocale::Czechia), QLocale(QLocale::English, QLocale::UnitedStates) }) {
            const QByteArray j = locale.name().toLatin1();
            QTest::addRow("%s: cylindrical, round insert, cutter diameter", j.constData())
                << locale << valcovaR << V::Maximalni << V::Freza
                << valcova.arg(QStringLiteral("Průměr frézy"));
            QTest::addRow("%s: cylindrical, round insert, width of cut", j.constData())
                << locale << valcovaR << V::Maximalni << V::Sirka
                << valcova.arg(QStringLiteral("Šířka řezu"));
            QTest::addRow("%s: face cutter, cutter diameter", j.constData())
                << locale << celniPrima << V::Stredni << V::Freza
                << celni.arg(QStringLiteral("Průměr frézy"));
            QTest::addRow("%s: face cutter, width of cut", j.constData())
                << locale << celniPrima << V::Stredni << V::Sirka << celni.arg(QStringLiteral("Šířka řezu"));
        }
    }
    void bezVzorce()
    {
        QFETCH(QLocale, locale);
        QFETCH(TVolba, volba);
        QFETCH(V, vysledek);
        QFETCH(V, velicina);
        QFETCH(QString, zprava);
        testsupport::setLocale(locale);
        FList->pcTloustkaTrisky->setActivePageIndex(L::Frezovani);
        QAbstractButton *freza
            = FList->rgpTloTriskyFrFreza->findChildren<QAbstractButton *>().value(volba.Freza);
        QVERIFY(freza);
        QTest::mouseClick(freza, Qt::LeftButton, {}, QPoint(5, freza->height() / 2));
        QCOMPARE(FList->rgpTloTriskyFrFreza->itemIndex(), volba.Freza);
        platform::ComboBox *desticka = FList->cbxTloTriskyFrTypDesticky;
        desticka->showPopup();
        QAbstractItemView *seznam = desticka->view();
        QVERIFY(QTest::qWaitFor([seznam] { return seznam->isVisible(); }));
        const QModelIndex polozka = desticka->model()->index(volba.Desticka, desticka->modelColumn());
        QTest::mouseClick(seznam->viewport(), Qt::LeftButton, {}, seznam->visualRect(polozka).center());
        QVERIFY(QTest::qWaitFor([seznam] { return !seznam->isVisible(); }));
        QCOMPARE(desticka->itemIndex(), volba.Desticka);
        // The inputs the result takes, typed with a point for the separator, the two quantities
        // without a formula among them.
        for (const auto &[v, text] : { std::pair { V::Nastaveni, "90" }, { V::Freza, "50" },
                 { V::PosuvZ, "0.2" }, { V::Prumer, "10" }, { V::Hloubka, "2" }, { V::Sirka, "20.5" } }) {
            if (Pole(L::Frezovani, v)->isEnabled())
                pripravek::Napsat(*FOkno, Pole(L::Frezovani, v)->objectName(), QLatin1String(text));
        }
        platform::ResultButton *vypocet = Tlacitko(L::Frezovani, vysledek);
        QTest::mouseClick(vypocet, Qt::LeftButton, {}, vypocet->rect().center());
        QVERIFY(StrankaTloustkaTrisky.SpravnyVysledek);

        QList<QWidget *> pole;
        for (V v : Vsechny) {
            if (QWidget *p = Pole(L::Frezovani, v))
                pole << p;
        }
        const QStringList pred = pripravek::Obraz(pole);
        const auto spodek
            = [this] { return pripravek::Spodek(FList->lblTloTriskyVyplnit, FList->lblTloTriskyCoVyplnit); };
        platform::ResultButton *tlacitko = Tlacitko(L::Frezovani, velicina);
        QTest::mouseMove(tlacitko, tlacitko->rect().center());
        QCOMPARE(spodek(), zprava);
        QTest::mouseClick(tlacitko, Qt::LeftButton, {}, tlacitko->rect().center());
        QCOMPARE(spodek(), zprava);
        QCOMPARE(pripravek::Obraz(pole), pred);
        QCOMPARE(pripravek::Zobrazeno(Pole(L::Frezovani, velicina)),
            velicina == V::Freza ? QStringLiteral("50")
                                 : QStringLiteral("20") + locale.decimalPoint() + QStringLiteral("5"));
        QVERIFY(StrankaTloustkaTrisky.SpravnyVysledek);
        QWidget *jinam = Pole(L::Frezovani, vysledek);
        QTest::mouseMove(jinam, jinam->rect().center());
        QCOMPARE(spodek(), QString());
    }

    // The milling report: ten rows, the cutter and insert types first with empty units,
    // disabled rows too.
    void sestavaFrezovani()
    {
        Vyplnit(L::Frezovani, { { V::Nastaveni, 90 }, { V::PosuvZ, 0.2 } });
        Tlacitko(L::Frezovani, V::Maximalni)->click();
        const TReportForm &r = pripravek::Sestava("A05");
        QCOMPARE(r.rllblPolozka->caption(), QStringLiteral("Tloušťka třísky (Frézování )"));
        const QStringList texty
            = { "Typ frézy", "Typ destičky", "Úhel nastavení", "Průměr frézy", "Posuv na zub",
                  "Průměr destičky", "Hloubka řezu", "Šířka řezu", "Maxim. tloušťka", "Střední tloušťka" };
        const QStringList hodnoty
            = { "Válcová", "C, D, S, T, V, W, ...", "90", "0", "0,2", "0", "0", "0", "0,2", "0" };
        const QStringList jednotky = { "", "", "°", "mm", "mm/z", "mm", "mm", "mm", "mm", "mm" };
        for (int n = 1; n <= 10; ++n) {
            QCOMPARE(r.rllblText(n)->caption(), texty[n - 1]);
            QCOMPARE(r.rllblHodnota(n)->caption(), hodnoty[n - 1]);
            QCOMPARE(r.rllblJednotka(n)->caption(), jednotky[n - 1]);
        }
        QVERIFY(r.rllblText(11)->caption().isEmpty());
        QCOMPARE(r.rllblHodnota(9)->fontStyle(), FontStyles(report::FontStyle::Bold));
        QCOMPARE(r.rllblHodnota(4)->fontStyle(), FontStyles(report::FontStyle::StrikeOut));
    }

    // Turning reports six rows (the insert type first), drilling three.
    void sestavaPodlistu()
    {
        Vyplnit(L::Soustruzeni, { { V::Nastaveni, 90 }, { V::PosuvOt, 0.2 } });
        Tlacitko(L::Soustruzeni, V::Maximalni)->click();
        const TReportForm &r = pripravek::Sestava("A05");
        QCOMPARE(r.rllblText(1)->caption(), QStringLiteral("Typ destičky"));
        QCOMPARE(r.rllblText(4)->caption(), QStringLiteral("Průměr destičky"));
        QCOMPARE(r.rllblText(6)->caption(), QStringLiteral("Maxim. tloušťka"));
        QVERIFY(r.rllblText(7)->caption().isEmpty());

        Vyplnit(L::Vrtani, { { V::Spicka, 90 }, { V::PosuvOt, 0.2 } });
        Tlacitko(L::Vrtani, V::Maximalni)->click();
        pripravek::Sestava("A05");
        QCOMPARE(r.rllblPolozka->caption(), QStringLiteral("Tloušťka třísky (Vrtání )"));
        QCOMPARE(r.rllblText(1)->caption(), QStringLiteral("Úhel špičky"));
        QCOMPARE(r.rllblJednotka(1)->caption(), QStringLiteral("°"));
        QVERIFY(r.rllblText(4)->caption().isEmpty());
    }
};

PELVANT_TEST(tst_TloustkaTriskyL)
#include "tst_TloustkaTriskyL.moc"
