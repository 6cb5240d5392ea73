#include "frame/ReportF.h"
#include "frame/VystupyStranek.h"
#include "frame/convar.h"
#include "machining/Obrabeni.h"
#include "machining/OptimalizaceF.h"
#include "machining/RychlostiDataF.h"
#include "machining/SeznamNaStrance.h"
#include "machining/SeznamRychlosti.h"
#include "machining/removed_material/OdebMaterial.h"
#include "machining/removed_material/OdebranyMaterialL.h"
#include "platform/NumberText.h"
#include "platform/XmlDocument.h"
#include "platform/report/Report.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/FieldPalette.h"
#include "platform/widgets/FontStyle.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ResultButton.h"
#include "shell/HlavniF.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/TestSupport.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using V = TVelicinaOM;
using L = TListOdebranyMaterial;
using Obrabeni::StrankaOdebranyMaterial;
using platform::FontStyle;
using platform::FontStyleFlag;
using pripravek::Vstup;
using report::FontStyles;

namespace {

// Fields of a sub-page by quantity; the others are 0.
using THodnoty = QList<std::pair<V, double>>;

// Q of a 10 mm drill at vf 100 mm/min, and the cutting speed of n 1000 on it.
constexpr double ObjemVrtani = 7.853981633974483;
constexpr double RychlostVrtani = 31.41592653589793;

} // namespace

Q_DECLARE_METATYPE(THodnoty)
Q_DECLARE_METATYPE(QList<V>)
Q_DECLARE_METATYPE(V)

// The removed-material page driven as a user does: results, marks, computable buttons, hints,
// the report, the lists and the optimisation of its sub-pages.
class tst_OdebranyMaterialL : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir FUzivatel;
    std::unique_ptr<TFormHlavni> FOkno;
    L *FList = nullptr;

    platform::NumericEdit *Pole(int p, V v) const
    {
        return qobject_cast<platform::NumericEdit *>(FList->Pole(p, v));
    }
    platform::ResultButton *Tlacitko(int p, V v) const { return FList->Tlacitko(p, v); }

    // Opens sub-page p with only the given fields filled.
    void Vyplnit(int p, const THodnoty &hodnoty)
    {
        FList->pcOdebranyMaterial->setActivePageIndex(p);
        pripravek::Vyplnit([this, p](V v) { return Pole(p, v); }, L::Veliciny(p), hodnoty);
    }

    void OveritNeoznaceno(int p) const
    {
        for (V v : L::Veliciny(p)) {
            QCOMPARE(platform::fontStyle(Pole(p, v)), FontStyle());
            QCOMPARE(platform::fieldBackground(Pole(p, v)), platform::toQColor(platform::colors::clWindow));
        }
    }

private Q_SLOTS:
    void init()
    {
        QDir(FUzivatel.path()).removeRecursively();
        QDir().mkpath(FUzivatel.path());
        FOkno = pripravek::Okno();
        QVERIFY(FOkno);
        convar::SlozkaDat = FUzivatel.path();
        FList = pripravek::Otevrit<L>(*FOkno, "aOdebranyMaterial", "tsOdebranyMaterial");
        QVERIFY(FList);
    }
    void cleanup()
    {
        pripravek::Zavrit(FOkno);
        QDir::setCurrent(testsupport::sourceDataDir());
        for (TDisciplina d : { odSoustruzeni, odFrezovani, odVrtani })
            SeznamRychlosti(d).setUlozeno(true);
        convar::HlaseniSeznamu.clear();
    }

    // The sheet stands where the main window expects it; milling has no list.
    void list()
    {
        QCOMPARE(FList->objectName(), QStringLiteral("tsOdebranyMaterial"));
        QCOMPARE(convar::PosledniPrikaz, QStringLiteral("A02"));
        QCOMPARE(FOkno->Vypocty(TOblast::Obrabeni)->activePage(), FList);
        for (const char *nazev : { "jvceOdebMatSoObjem", "lblOdebMatFrObjem", "sbOdebMatVrPosuvMin",
                 "bbOdebMatFrSirka", "lvOdebMatVr", "aOdebMatSoSmazat", "sbOdebMatVrOptim" })
            QVERIFY2(FList->findChild<QObject *>(QLatin1String(nazev)), nazev);
        for (const char *nazev : { "lvOdebMatFr", "sbOdebMatFrOptim", "bbOdebMatFrRezna" })
            QVERIFY2(!FList->findChild<QObject *>(QLatin1String(nazev)), nazev);
        QCOMPARE(FList->Jednotka(L::Soustruzeni, V::Objem), QStringLiteral("cm³/min"));
        QCOMPARE(FList->Jednotka(L::Vrtani, V::PosuvMin), QStringLiteral("mm/min"));
        QVERIFY(FList->lvOdebMatSo->itemCount() > 0);
    }

    // vc 100, ap 2 and f 0.2 give 40 cm³/min: inputs marked, the volume computed, printable.
    void soustruzeniObjem()
    {
        Vyplnit(L::Soustruzeni, { { V::Rezna, 100 }, { V::Hloubka, 2 }, { V::PosuvOt, 0.2 } });
        Tlacitko(L::Soustruzeni, V::Objem)->click();
        PRESNE(Pole(L::Soustruzeni, V::Objem)->value(), 40.0);
        QCOMPARE(platform::fontStyle(Pole(L::Soustruzeni, V::Objem)), FontStyle(FontStyleFlag::Bold));
        QCOMPARE(platform::fieldBackground(Pole(L::Soustruzeni, V::Objem)), platform::toQColor(0x0080FF80));
        for (V v : { V::Rezna, V::Hloubka, V::PosuvOt })
            QCOMPARE(platform::fieldBackground(Pole(L::Soustruzeni, v)), platform::toQColor(Vstup));
        QVERIFY(VystupyStranek::Najit(QStringLiteral("A02"))->SpravnyVysledek());

        // Typing removes the marks and the result, and underlines what is computable again.
        pripravek::Zadat(Pole(L::Soustruzeni, V::Rezna), 120);
        QVERIFY(!StrankaOdebranyMaterial.SpravnyVysledek);
        OveritNeoznaceno(L::Soustruzeni);
        for (V v : L::Veliciny(L::Soustruzeni))
            QVERIFY(Tlacitko(L::Soustruzeni, v)->isUnderlined());
    }

    // The variant each result uses, its inputs and the fields it did not use.
    void znaceni_data()
    {
        QTest::addColumn<int>("podlist");
        QTest::addColumn<V>("vysledek");
        QTest::addColumn<THodnoty>("hodnoty");
        QTest::addColumn<double>("ocekavano");
        QTest::addColumn<QList<V>>("vstupy");
        QTest::addColumn<QList<V>>("nepouzite");
        QTest::newRow("turning cutting speed replaces the old one")
            << L::Soustruzeni << V::Rezna
            << THodnoty { { V::Rezna, 120 }, { V::Hloubka, 2 }, { V::PosuvOt, 0.2 }, { V::Objem, 40 } }
            << 100.0 << QList<V> { V::Hloubka, V::PosuvOt, V::Objem } << QList<V> {};
        QTest::newRow("milling width of cut")
            << L::Frezovani << V::Sirka
            << THodnoty { { V::Hloubka, 3 }, { V::PosuvMin, 500 }, { V::Objem, 30 } } << 20.0
            << QList<V> { V::Hloubka, V::PosuvMin, V::Objem } << QList<V> {};
        QTest::newRow("drilling volume, all filled: variant 3")
            << L::Vrtani << V::Objem
            << THodnoty { { V::Rezna, RychlostVrtani }, { V::Prumer, 10 }, { V::PosuvOt, 0.1 },
                   { V::PosuvMin, 50 }, { V::Objem, 3 } }
            << ObjemVrtani << QList<V> { V::Rezna, V::Prumer, V::PosuvOt } << QList<V> { V::PosuvMin };
        QTest::newRow("drilling volume without cutting speed: variant 4")
            << L::Vrtani << V::Objem
            << THodnoty { { V::Prumer, 10 }, { V::PosuvOt, 0.1 }, { V::PosuvMin, 100 } } << ObjemVrtani
            << QList<V> { V::Prumer, V::PosuvMin } << QList<V> { V::Rezna, V::PosuvOt };
        QTest::newRow("drill diameter from vf and Q")
            << L::Vrtani << V::Prumer
            << THodnoty { { V::Rezna, 20 }, { V::PosuvOt, 0.2 }, { V::PosuvMin, 100 },
                   { V::Objem, ObjemVrtani } }
            << 10.0 << QList<V> { V::PosuvMin, V::Objem } << QList<V> { V::Rezna, V::PosuvOt };
        QTest::newRow("drilling cutting speed, not simplified")
            << L::Vrtani << V::Rezna
            << THodnoty { { V::Prumer, 10 }, { V::PosuvOt, 0.1 }, { V::PosuvMin, 100 },
                   { V::Objem, ObjemVrtani } }
            << 31.415926535897928 << QList<V> { V::Prumer, V::PosuvOt, V::Objem } << QList<V> { V::PosuvMin };
        QTest::newRow("drilling feed per minute")
            << L::Vrtani << V::PosuvMin
            << THodnoty { { V::Rezna, 20 }, { V::Prumer, 10 }, { V::PosuvOt, 0.2 },
                   { V::Objem, ObjemVrtani } }
            << 100.0 << QList<V> { V::Prumer, V::Objem } << QList<V> { V::Rezna, V::PosuvOt };
    }
    void znaceni()
    {
        QFETCH(int, podlist);
        QFETCH(V, vysledek);
        QFETCH(THodnoty, hodnoty);
        QFETCH(double, ocekavano);
        QFETCH(QList<V>, vstupy);
        QFETCH(QList<V>, nepouzite);
        Vyplnit(podlist, hodnoty);
        Tlacitko(podlist, vysledek)->click();
        PRESNE(Pole(podlist, vysledek)->value(), ocekavano);
        QCOMPARE(platform::fontStyle(Pole(podlist, vysledek)), FontStyle(FontStyleFlag::Bold));
        for (V v : vstupy) {
            QCOMPARE(platform::fieldBackground(Pole(podlist, v)), platform::toQColor(Vstup));
            QCOMPARE(platform::fontStyle(Pole(podlist, v)), FontStyle());
        }
        for (V v : nepouzite) {
            QCOMPARE(platform::fieldBackground(Pole(podlist, v)), platform::toQColor(0x008080FF));
            QCOMPARE(platform::fontStyle(Pole(podlist, v)), FontStyle(FontStyleFlag::StrikeOut));
        }
        QCOMPARE(vstupy.size() + nepouzite.size() + 1, L::Veliciny(podlist).size());
        QVERIFY(StrankaOdebranyMaterial.SpravnyVysledek);
    }

    // Which result buttons the filled fields make computable.
    void vypocitatelnost_data()
    {
        QTest::addColumn<int>("podlist");
        QTest::addColumn<THodnoty>("hodnoty");
        QTest::addColumn<QList<V>>("podtrzene");
        QTest::newRow("drilling, four inputs: the volume by its first combination")
            << L::Vrtani
            << THodnoty { { V::Rezna, 30 }, { V::Prumer, 10 }, { V::PosuvOt, 0.1 }, { V::PosuvMin, 100 } }
            << QList<V> { V::Objem };
        QTest::newRow("drilling, D and vf: the volume by its second combination")
            << L::Vrtani << THodnoty { { V::Prumer, 10 }, { V::PosuvMin, 100 } } << QList<V> { V::Objem };
        QTest::newRow("drilling, vc and D: nothing")
            << L::Vrtani << THodnoty { { V::Rezna, 30 }, { V::Prumer, 10 } } << QList<V> {};
        QTest::newRow("drilling, D and Q: the feed per minute")
            << L::Vrtani << THodnoty { { V::Prumer, 10 }, { V::Objem, 8 } } << QList<V> { V::PosuvMin };
        QTest::newRow("drilling, vf and Q: the diameter")
            << L::Vrtani << THodnoty { { V::PosuvMin, 100 }, { V::Objem, 8 } } << QList<V> { V::Prumer };
        QTest::newRow("turning, all four")
            << L::Soustruzeni
            << THodnoty { { V::Rezna, 100 }, { V::Hloubka, 2 }, { V::PosuvOt, 0.2 }, { V::Objem, 40 } }
            << QList<V> { V::Rezna, V::Hloubka, V::PosuvOt, V::Objem };
        QTest::newRow("milling, ae, ap and vf: the volume")
            << L::Frezovani << THodnoty { { V::Sirka, 20 }, { V::Hloubka, 3 }, { V::PosuvMin, 500 } }
            << QList<V> { V::Objem };
        QTest::newRow("milling, ap, vf and Q: the width")
            << L::Frezovani << THodnoty { { V::Hloubka, 3 }, { V::PosuvMin, 500 }, { V::Objem, 30 } }
            << QList<V> { V::Sirka };
    }
    void vypocitatelnost()
    {
        QFETCH(int, podlist);
        QFETCH(THodnoty, hodnoty);
        QFETCH(QList<V>, podtrzene);
        Vyplnit(podlist, hodnoty);
        for (V v : L::Veliciny(podlist))
            QVERIFY2(Tlacitko(podlist, v)->isUnderlined() == podtrzene.contains(v),
                qPrintable(Tlacitko(podlist, v)->objectName()));
    }

    // A quantity the active sub-page lacks: its methods change no control but the flag.
    void velicinaMimoPodlist()
    {
        Vyplnit(L::Frezovani, { { V::Sirka, 20 }, { V::Hloubka, 3 }, { V::PosuvMin, 500 } });
        Tlacitko(L::Frezovani, V::Sirka)->setUnderlined(true);
        StrankaOdebranyMaterial.VypoctyReznaRychlost();
        StrankaOdebranyMaterial.ObarveniReznaRychlost(1);
        QVERIFY(StrankaOdebranyMaterial.SpravnyVysledek);
        QVERIFY(Tlacitko(L::Frezovani, V::Sirka)->isUnderlined());
        OveritNeoznaceno(L::Frezovani);
    }

    // With a colouring mode other than font or background the result is only bold.
    void jenTucne()
    {
        convar::Obarvovat = 2;
        Vyplnit(L::Frezovani, { { V::Sirka, 20 }, { V::Hloubka, 3 }, { V::PosuvMin, 500 } });
        Tlacitko(L::Frezovani, V::Objem)->click();
        PRESNE(Pole(L::Frezovani, V::Objem)->value(), 30.0);
        QCOMPARE(platform::fontStyle(Pole(L::Frezovani, V::Objem)), FontStyle(FontStyleFlag::Bold));
        QCOMPARE(platform::fieldBackground(Pole(L::Frezovani, V::Objem)),
            platform::toQColor(platform::colors::clWindow));
    }

    // Results without colouring are valid but unmarked; incomplete inputs give 0 and nothing.
    void bezBarevANeuplneVstupy()
    {
        convar::PouzivatBarvy = false;
        Vyplnit(L::Frezovani, { { V::Sirka, 20 }, { V::Hloubka, 3 }, { V::PosuvMin, 500 } });
        Tlacitko(L::Frezovani, V::Objem)->click();
        PRESNE(Pole(L::Frezovani, V::Objem)->value(), 30.0);
        OveritNeoznaceno(L::Frezovani);
        QVERIFY(StrankaOdebranyMaterial.SpravnyVysledek);

        convar::PouzivatBarvy = true;
        Vyplnit(L::Frezovani, { { V::Sirka, 20 }, { V::PosuvMin, 500 }, { V::Objem, 30 } });
        Tlacitko(L::Frezovani, V::Objem)->click();
        PRESNE(Pole(L::Frezovani, V::Objem)->value(), 0.0);
        OveritNeoznaceno(L::Frezovani);
        QVERIFY(!StrankaOdebranyMaterial.SpravnyVysledek);
    }

    // A failed computation shows the model's box; the field shows the 0 of a press that computes
    // nothing, not the 55 it showed before the click, and is no result and not marked.
    void chybaModelu()
    {
        Vyplnit(L::Soustruzeni,
            { { V::Rezna, 55 }, { V::Hloubka, 1e-10 }, { V::PosuvOt, 1e-10 }, { V::Objem, 1e300 } });
        testsupport::modals().expectBox();
        Tlacitko(L::Soustruzeni, V::Rezna)->click();
        QCOMPARE(testsupport::modals().takeBoxes().size(), 1);
        PRESNE(Pole(L::Soustruzeni, V::Rezna)->value(), 0.0);
        OveritNeoznaceno(L::Soustruzeni);
        QVERIFY(!StrankaOdebranyMaterial.SpravnyVysledek);
    }

    // A result belongs to its sub-page: switching sub-pages clears it.
    void zmenaPodlistu()
    {
        Vyplnit(L::Frezovani, { { V::Sirka, 20 }, { V::Hloubka, 3 }, { V::PosuvMin, 500 } });
        Tlacitko(L::Frezovani, V::Objem)->click();
        QVERIFY(StrankaOdebranyMaterial.SpravnyVysledek);
        FList->pcOdebranyMaterial->setActivePageIndex(L::Vrtani);
        QVERIFY(!StrankaOdebranyMaterial.SpravnyVysledek);
    }

    // The hint lists the captions of each input combination; leaving the button hides it.
    void napoveda_data()
    {
        QTest::addColumn<int>("podlist");
        QTest::addColumn<V>("velicina");
        QTest::addColumn<QString>("text");
        QTest::newRow("turning depth of cut")
            << L::Soustruzeni << V::Hloubka << QStringLiteral("Řezná rychlost+Posuv na otáčku+Objem");
        QTest::newRow("drilling volume")
            << L::Vrtani << V::Objem
            << QStringLiteral("Řezná rychlost+Průměr vrtáku+Posuv na otáčku / Průměr vrtáku+Posuv za minutu");
        QTest::newRow("milling feed per minute")
            << L::Frezovani << V::PosuvMin << QStringLiteral("Šířka řezu+Hloubka řezu+Objem");
        QTest::newRow("drill diameter") << L::Vrtani << V::Prumer << QStringLiteral("Posuv za minutu+Objem");
    }
    void napoveda()
    {
        QFETCH(int, podlist);
        QFETCH(V, velicina);
        QFETCH(QString, text);
        FList->pcOdebranyMaterial->setActivePageIndex(podlist);
        Q_EMIT Tlacitko(podlist, velicina)->mouseMoved(QPoint(3, 3));
        QVERIFY(FList->lblOdebMatVyplnit->isVisible());
        QCOMPARE(FList->lblOdebMatCoVyplnit->text(), text);
        Q_EMIT Tlacitko(podlist, velicina)->mouseLeft();
        QVERIFY(FList->lblOdebMatVyplnit->isHidden());
        QVERIFY(FList->lblOdebMatCoVyplnit->text().isEmpty());
    }

    // The report of the active sub-page: five rows on drilling, four elsewhere.
    void sestava()
    {
        Vyplnit(L::Vrtani, { { V::Prumer, 10 }, { V::PosuvMin, 100 } });
        Tlacitko(L::Vrtani, V::Objem)->click();
        const TReportForm &r = pripravek::Sestava("A02");
        QCOMPARE(r.rllblPolozka->caption(), QStringLiteral("Odebraný materiál (Vrtání )"));
        const QStringList texty
            = { "Řezná rychlost", "Průměr vrtáku", "Posuv na otáčku", "Posuv za minutu", "Objem" };
        const QStringList jednotky = { "m/min", "mm", "mm/U", "mm/min", "cm³/min" };
        const QStringList hodnoty = { "0", "10", "0", "100", "7,854" };
        for (int n = 1; n <= 5; ++n) {
            QCOMPARE(r.rllblText(n)->caption(), texty[n - 1]);
            QCOMPARE(r.rllblJednotka(n)->caption(), jednotky[n - 1]);
            QCOMPARE(r.rllblHodnota(n)->caption(), hodnoty[n - 1]);
        }
        QVERIFY(r.rllblText(6)->caption().isEmpty());
        QCOMPARE(r.rllblHodnota(5)->fontStyle(), FontStyles(report::FontStyle::Bold));
        QCOMPARE(r.rllblHodnota(1)->fontStyle(), FontStyles(report::FontStyle::StrikeOut));

        Vyplnit(L::Frezovani, { { V::Sirka, 20 }, { V::Hloubka, 3 }, { V::PosuvMin, 500 } });
        Tlacitko(L::Frezovani, V::Objem)->click();
        pripravek::Sestava([] { StrankaOdebranyMaterial.Nahled(); });
        QCOMPARE(r.rllblPolozka->caption(), QStringLiteral("Odebraný materiál (Frézování )"));
        QCOMPARE(r.rllblText(4)->caption(), QStringLiteral("Objem"));
        QVERIFY(r.rllblText(5)->caption().isEmpty());
    }

    // A row of the turning list fills the cutting speed and feed and leaves depth and volume.
    void vyberRadku()
    {
        Vyplnit(L::Soustruzeni, { { V::Hloubka, 2 }, { V::Objem, 40 } });
        const TRadekRychlosti radek = SeznamRychlosti(odSoustruzeni).Radky().first();
        FList->lvOdebMatSo->setSelectedItem(FList->lvOdebMatSo->item(0));
        PRESNE(Pole(L::Soustruzeni, V::Rezna)->value(), platform::stringToFloat(radek.Rychlost));
        PRESNE(Pole(L::Soustruzeni, V::PosuvOt)->value(), platform::stringToFloat(radek.Posuv));
        PRESNE(Pole(L::Soustruzeni, V::Hloubka)->value(), 2.0);
        PRESNE(Pole(L::Soustruzeni, V::Objem)->value(), 40.0);
    }

    // A row added on drilling from the fields (feed per revolution) is saved when the sub-page
    // is left.
    void ulozeniSeznamu()
    {
        FList->pcOdebranyMaterial->setActivePageIndex(L::Vrtani);
        pripravek::Zadat(Pole(L::Vrtani, V::Rezna), 25);
        pripravek::Zadat(Pole(L::Vrtani, V::PosuvOt), 0.15);
        testsupport::modals().expectDialog([](QDialog &d) {
            auto &f = static_cast<TFormRychlostiData &>(d);
            if (f.lblPosuvOt->isHidden() || !f.lblPosuvZ->isHidden()
                || f.edtReznaRychlost->text() != QStringLiteral("25")
                || f.edtPosuv->text() != QStringLiteral("0,15"))
                return int(QDialog::Rejected);
            f.edtPopis->setText(QStringLiteral("Vrták HSS 10"));
            f.btnOK->click();
            return f.result();
        });
        FList->aOdebMatVrPridatExecute();
        QVERIFY(!OdebMaterial::OdebranyMaterial.Ulozeno());
        const QString soubor = FUzivatel.filePath(QStringLiteral("rychlostiv.xml"));
        QVERIFY(!QFileInfo::exists(soubor));
        FList->pcOdebranyMaterial->setActivePageIndex(L::Frezovani);
        QVERIFY(OdebMaterial::OdebranyMaterial.Ulozeno());
        platform::XmlDocument dokument;
        QVERIFY(dokument.load(soubor));
        const QString p = QLatin1Char('P') + QString::number(SeznamRychlosti(odVrtani).Radky().size() - 1);
        QCOMPARE(dokument.text({ p, QStringLiteral("Popis") }), QStringLiteral("Vrták HSS 10"));
        QCOMPARE(dokument.text({ p, QStringLiteral("RychlostC") }), QStringLiteral("25"));
    }

    // A missing list file leaves its message pending: this page does not show it.
    void chybejiciSeznam()
    {
        QTemporaryDir prazdna;
        QDir::setCurrent(prazdna.path());
        FList->pcOdebranyMaterial->setActivePageIndex(L::Frezovani);
        FList->pcOdebranyMaterial->setActivePageIndex(L::Vrtani);
        QCOMPARE(convar::HlaseniSeznamu,
            pripravek::Text(QStringLiteral("Obecne"), QStringLiteral("rsNENISOUBOR"))
                + QStringLiteral(" lng/rychlostiv.xml"));
        FOkno->SpustitAkci(QStringLiteral("aOdebranyMaterial"), FOkno.get());
        QVERIFY(!convar::HlaseniSeznamu.isEmpty());
    }

    // The optimisation factor multiplies the cutting speed shown; cancelling changes nothing.
    void optimalizace()
    {
        Vyplnit(L::Vrtani, { { V::Rezna, 100 } });
        testsupport::modals().expectDialog([](QDialog &) {
            FormOptimalizace->fFaktor = 0.8;
            return int(QDialog::Accepted);
        });
        FList->sbOdebMatVrOptim->click();
        PRESNE(Pole(L::Vrtani, V::Rezna)->value(), 80.0);
        testsupport::modals().expectDialog([](QDialog &) { return int(QDialog::Rejected); });
        FList->sbOdebMatVrOptim->click();
        PRESNE(Pole(L::Vrtani, V::Rezna)->value(), 80.0);
    }
};

PELVANT_TEST(tst_OdebranyMaterialL)
#include "tst_OdebranyMaterialL.moc"
