#include "frame/DataModul.h"
#include "frame/ObrazekF.h"
#include "frame/Obrazky.h"
#include "frame/ReportF.h"
#include "frame/VystupyStranek.h"
#include "frame/convar.h"
#include "machining/Obrabeni.h"
#include "machining/surface_quality/GrafJakosti.h"
#include "machining/surface_quality/JakostPovrchuL.h"
#include "platform/report/Report.h"
#include "platform/report/ReportItems.h"
#include "platform/widgets/BalloonHint.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/FieldPalette.h"
#include "platform/widgets/FontStyle.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/RadioGroup.h"
#include "platform/widgets/ResultButton.h"
#include "platform/widgets/SpinEdit.h"
#include "shell/HlavniF.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/TestSupport.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using V = TVelicinaJP;
using L = TListJakostPovrchu;
using Obrabeni::StrankaJakostPovrchu;
using platform::FontStyle;
using platform::FontStyleFlag;
using pripravek::Vstup;
using report::FontStyles;

namespace {

using THodnoty = QList<std::pair<V, double>>;
// Fields typed: the quantity and its text, with a point for the decimal separator.
using TZapisy = QList<std::pair<V, QString>>;

} // namespace

Q_DECLARE_METATYPE(THodnoty)
Q_DECLARE_METATYPE(TZapisy)
Q_DECLARE_METATYPE(QList<V>)
Q_DECLARE_METATYPE(V)

class tst_JakostPovrchuL : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TFormHlavni> FOkno;
    L *FList = nullptr;

    QWidget *Pole(int p, V v) const { return FList->Pole(p, v); }

    // Opens sub-page p (milling with kind Druh) with only the given fields filled.
    void Vyplnit(int p, int Druh, const THodnoty &hodnoty)
    {
        FList->pcJakostPovrchu->setActivePageIndex(p);
        FList->rgpJakPovFrDruh->setItemIndex(Druh);
        pripravek::Vyplnit([this, p](V v) { return Pole(p, v); }, L::Veliciny(p), hodnoty);
    }

    double Hodnota(int p, V v) const { return pripravek::Hodnota(Pole(p, v)); }

    // The ten peak and valley heights, then "Rz".
    void Vystupky(const QList<double> &Vysky)
    {
        FList->pcJakostPovrchu->setActivePageIndex(L::Prepocty);
        for (int i = 0; i < 5; ++i) {
            FList->jvceJakPovVysV[i]->setValue(Vysky[i]);
            FList->jvceJakPovVysN[i]->setValue(Vysky[i + 5]);
        }
        FList->bbJakPovVysRzClick();
    }

    QString Text(const char *Klic) const
    {
        return pripravek::Text(QStringLiteral("Obecne"), QLatin1String(Klic));
    }

    // The hint row as a person reads it: the heading while it shows, then the text.
    QString Spodek() const { return pripravek::Spodek(FList->lblJakPovVyplnit, FList->lblJakPovCoVyplnit); }

private Q_SLOTS:
    void init()
    {
        if (!FormObrazek)
            FormObrazek = new TFormObrazek();
        FOkno = pripravek::Okno();
        QVERIFY(FOkno);
        FList = pripravek::Otevrit<L>(*FOkno, "aJakostPovrchu", "tsJakostPovrchu");
        QVERIFY(FList);
    }
    void cleanup()
    {
        FormObrazek->hide();
        pripravek::Zavrit(FOkno);
    }

    // The sheet, its picture, its chart and its three lists after the page opened.
    void otevreni()
    {
        QCOMPARE(convar::PosledniPrikaz, QStringLiteral("A07"));
        QCOMPARE(FOkno->Vypocty(TOblast::Obrabeni)->activePage(), FList);
        QCOMPARE(FList->pcJakostPovrchu->pageCount(), 6);
        for (const char *nazev :
            { "jvceJakPovSoUchylka", "sbJakPovFrVyska", "jvseJakPovFrZubu", "jvceJakPovVysN5",
                "lblJakPovVystupky3", "gbxJakPovPrepocet", "chJakostPovrchu", "lvJakPovPresnosti" })
            QVERIFY2(FList->findChild<QObject *>(QLatin1String(nazev)), nazev);
        QVERIFY(FList->imgJakostiPovrchu->hasPicture() || !FList->imgJakostiPovrchu->canvasText().isEmpty());
        PRESNE(Hodnota(L::Frezovani, V::Zubu), 4.0);
        QCOMPARE(FList->Jednotka(L::Soustruzeni, V::Vyska), QStringLiteral("µm"));
        const TGrafJakosti *graf = FList->chJakostPovrchu;
        QCOMPARE(graf->NazevRady(TGrafJakosti::Vystupky), QStringLiteral("Nejvyšší"));
        QCOMPARE(graf->NazevRady(TGrafJakosti::Prohlubne), QStringLiteral("Nejnižší"));
        QCOMPARE(graf->Vysky(TGrafJakosti::Vystupky), QList<double>(5, 0.0));
        QVERIFY(graf->Vysky(TGrafJakosti::Rz).isEmpty());

        QCOMPARE(FList->lvJakPovPorovnani->itemCount(), 12);
        QCOMPARE(FList->lvJakPovPorovnani->item(0)->subItem(0), QStringLiteral("0,025"));
        QCOMPARE(FList->lvJakPovPresnosti->itemCount(), 13);
        QCOMPARE(FList->lvJakPovPresnosti->item(4)->subItem(2), QStringLiteral("1"));
        const platform::ListView *znaceni = FList->lvJakPovZnaceni;
        QCOMPARE(znaceni->itemCount(), 10);
        QCOMPARE(znaceni->smallImages()->count(), 10);
        QCOMPARE(znaceni->item(9)->imageIndex(), 9);
        QCOMPARE(znaceni->item(0)->groupId(), 0);
        QCOMPARE(znaceni->item(3)->groupId(), 1);
        QVERIFY(convar::HlaseniSeznamu.isEmpty());
    }

    // Files missing in both places are told in one box as the page opens, each file on a line
    // of its own; the lists keep their rows, nothing stays pending, and the page goes on.
    void chybejiciSeznamy()
    {
        QTemporaryDir prazdna;
        const QString puvodni = QDir::currentPath();
        QVERIFY(QDir::setCurrent(prazdna.path()));
        convar::HlaseniSeznamu.clear();
        testsupport::modals().expectBox();
        FOkno->SpustitAkci(QStringLiteral("aJakostPovrchu"), FOkno.get());
        QVERIFY(QDir::setCurrent(puvodni));
        const auto boxy = testsupport::modals().takeBoxes();
        QCOMPARE(boxy.size(), 1);
        const QString nenalezen = Text("rsNENISOUBOR") + QLatin1Char(' ');
        QCOMPARE(boxy[0].text,
            nenalezen + QStringLiteral("povrch_porovnani.xml\r") + nenalezen
                + QStringLiteral("povrch_presnosti.xml\r") + nenalezen
                + QStringLiteral("lng/jakost_znaceni.xml"));
        QCOMPARE(boxy[0].title, convar::rsCHYBA);
        QVERIFY(convar::HlaseniSeznamu.isEmpty());
        QCOMPARE(FOkno->Vypocty(TOblast::Obrabeni)->activePage(), FList);
        QCOMPARE(FList->lvJakPovZnaceni->itemCount(), 10);
        QCOMPARE(FList->lvJakPovPorovnani->itemCount(), 12);
        soustruzeniRmax();
    }

    // A user's table that cannot be read is told at once, as the cutting speeds tell theirs; its
    // list is empty, the other two lists are read, nothing stays pending and the file is kept.
    void necitelnySeznam_data()
    {
        QTest::addColumn<QByteArray>("obsah");
        const QByteArray zacatek
            = "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\n<Polozky><P0><DIN3141>";
        QTest::newRow("useknutý") << zacatek + "N1";
        constexpr int hloubka = 200000;
        QTest::newRow("vnořený 200000 hluboko") << zacatek + QByteArray("<a>").repeated(hloubka)
                + QByteArray("</a>").repeated(hloubka) + "</DIN3141></P0></Polozky>";
    }
    void necitelnySeznam()
    {
        QFETCH(QByteArray, obsah);
        QTemporaryDir uzivatel;
        convar::SlozkaDat = uzivatel.path();
        const QString cesta = uzivatel.filePath(QStringLiteral("povrch_porovnani.xml"));
        testsupport::writeFile(cesta, obsah);
        convar::HlaseniSeznamu.clear();
        testsupport::modals().expectBox();
        FOkno->SpustitAkci(QStringLiteral("aJakostPovrchu"), FOkno.get());
        const auto boxy = testsupport::modals().takeBoxes();
        QCOMPARE(boxy.size(), 1);
        QCOMPARE(boxy[0].text, Text("rsCHYBNYSOUBOR") + QLatin1Char(' ') + cesta);
        QCOMPARE(boxy[0].title, convar::rsCHYBA);
        QVERIFY(convar::HlaseniSeznamu.isEmpty());
        QCOMPARE(FList->lvJakPovPorovnani->itemCount(), 0);
        QCOMPARE(FList->lvJakPovPresnosti->itemCount(), 13);
        QCOMPARE(FList->lvJakPovZnaceni->itemCount(), 10);
        QCOMPARE(testsupport::readFile(cesta), obsah);
    }

    // Turning, rε 0.8 and f 0.2: Rmax; the inputs marked, Ra back in its read-only colour, and
    // every turning button computable afterwards.
    void soustruzeniRmax()
    {
        Vyplnit(L::Soustruzeni, 0, { { V::Polomer, 0.8 }, { V::PosuvOt, 0.2 } });
        FList->bbJakPovSoVyskaClick();
        PRESNE(Hodnota(L::Soustruzeni, V::Vyska), 6.250000000000001);
        QCOMPARE(platform::fontStyle(Pole(L::Soustruzeni, V::Vyska)), FontStyle(FontStyleFlag::Bold));
        for (V v : { V::Polomer, V::PosuvOt })
            QCOMPARE(platform::fieldBackground(Pole(L::Soustruzeni, v)), platform::toQColor(Vstup));
        QCOMPARE(platform::fieldBackground(Pole(L::Soustruzeni, V::Uchylka)),
            platform::toQColor(convar::JenProCteni));
        QCOMPARE(platform::fontStyle(Pole(L::Soustruzeni, V::Uchylka)), FontStyle(FontStyleFlag::StrikeOut));
        for (V v : L::Veliciny(L::Soustruzeni))
            QVERIFY(FList->Tlacitko(L::Soustruzeni, v)->isUnderlined());
        QVERIFY(VystupyStranek::Najit(QStringLiteral("A07"))->SpravnyVysledek());
        // Ra from the same inputs, whatever milling kind is chosen.
        FList->rgpJakPovFrDruh->setItemIndex(3);
        FList->pcJakostPovrchu->setActivePageIndex(L::Soustruzeni);
        FList->bbJakPovSoUchylkaClick();
        // Fuzzy: the fields hold values at their 15 decimal places, so the last digits differ from the
        // model's.
        QCOMPARE(Hodnota(L::Soustruzeni, V::Uchylka), 1.6025641025641026);
        QCOMPARE(platform::fontStyle(Pole(L::Soustruzeni, V::Vyska)), FontStyle(FontStyleFlag::StrikeOut));
        // Ra is that of the inputs as they stand, or none: a radius typed over takes it away
        // before any press, as a fresh page given the inputs shows none.
        QVERIFY(testsupport::showFocused(*FOkno, Pole(L::Soustruzeni, V::Polomer)));
        QTest::keyClick(Pole(L::Soustruzeni, V::Polomer), Qt::Key_End);
        QTest::keyClick(Pole(L::Soustruzeni, V::Polomer), Qt::Key_Backspace);
        QVERIFY(
            qobject_cast<platform::NumericEdit *>(Pole(L::Soustruzeni, V::Uchylka))->displayText().isEmpty());
    }

    // Marks of the milling variants, chosen by the milling kind.
    void frezovani_data()
    {
        QTest::addColumn<int>("druh");
        QTest::addColumn<V>("vysledek");
        QTest::addColumn<THodnoty>("hodnoty");
        QTest::addColumn<double>("ocekavano");
        QTest::addColumn<QList<V>>("vstupy");
        QTest::addColumn<QList<V>>("nepouzite");
        QTest::newRow("general: Rmax")
            << 0 << V::Vyska << THodnoty { { V::Prumer, 10 }, { V::PosuvZ, 0.1 } } << 0.25000000000000006
            << QList<V> { V::Prumer, V::PosuvZ } << QList<V> {};
        QTest::newRow("general: feed per tooth, side step and teeth not used")
            << 0 << V::PosuvZ << THodnoty { { V::Prumer, 10 }, { V::Vyska, 0.25000000000000006 } } << 0.1
            << QList<V> { V::Prumer, V::Vyska } << QList<V> { V::Bocni, V::Zubu };
        QTest::newRow("climb: Rmax with the teeth")
            << 1 << V::Vyska << THodnoty { { V::Prumer, 10 }, { V::PosuvZ, 0.1 }, { V::Zubu, 4 } }
            << 0.25653254768447054 << QList<V> { V::Prumer, V::PosuvZ, V::Zubu } << QList<V> {};
        QTest::newRow("conventional: cutter diameter")
            << 2 << V::Prumer
            << THodnoty { { V::PosuvZ, 0.1 }, { V::Zubu, 4 }, { V::Vyska, 0.2437918904869261 } }
            << 10.000000000000002 << QList<V> { V::PosuvZ, V::Zubu, V::Vyska } << QList<V> {};
        QTest::newRow("ball-end cutter: side step")
            << 3 << V::Bocni << THodnoty { { V::Prumer, 10 }, { V::Vyska, 6.2539111404555925 } }
            << 0.5000000000000129 << QList<V> { V::Prumer, V::Vyska } << QList<V> {};
    }
    void frezovani()
    {
        QFETCH(int, druh);
        QFETCH(V, vysledek);
        QFETCH(THodnoty, hodnoty);
        QFETCH(double, ocekavano);
        QFETCH(QList<V>, vstupy);
        QFETCH(QList<V>, nepouzite);
        Vyplnit(L::Frezovani, druh, hodnoty);
        FList->Tlacitko(L::Frezovani, vysledek)->click();
        // Fuzzy: the fields hold values at their 15 decimal places, so the last digits differ from the
        // model's.
        QCOMPARE(Hodnota(L::Frezovani, vysledek), ocekavano);
        QCOMPARE(platform::fontStyle(Pole(L::Frezovani, vysledek)), FontStyle(FontStyleFlag::Bold));
        for (V v : L::Veliciny(L::Frezovani)) {
            if (v == vysledek)
                continue;
            const FontStyle styl = nepouzite.contains(v) ? FontStyle(FontStyleFlag::StrikeOut) : FontStyle();
            QVERIFY2(platform::fontStyle(Pole(L::Frezovani, v)) == styl,
                qPrintable(Pole(L::Frezovani, v)->objectName()));
            QCOMPARE(platform::fieldBackground(Pole(L::Frezovani, v)) == platform::toQColor(Vstup),
                vstupy.contains(v));
        }
        QVERIFY(StrankaJakostPovrchu.SpravnyVysledek);
    }

    // A press whose inputs no cut has writes nothing, and a box names the quantity and why: no
    // cusp is deeper than the radius of the edge that cuts it, and two paths of a ball-end cutter
    // lie no further apart than its diameter.
    void neexistujiciObrazec_data()
    {
        QTest::addColumn<int>("podlist");
        QTest::addColumn<int>("druh");
        QTest::addColumn<THodnoty>("hodnoty");
        QTest::addColumn<V>("vysledek");
        QTest::addColumn<QByteArray>("duvod");
        // 6000 µm = 6 mm, more than 10 / 2 = 5 mm (the side step came out 2 · √(6 · 4) = 9,798).
        QTest::newRow("ball-end: side step from Rmax above the radius")
            << int(L::Frezovani) << 3 << THodnoty { { V::Prumer, 10 }, { V::Vyska, 6000 } } << V::Bocni
            << QByteArray("rsRMAXNADFREZOU");
        QTest::newRow("ball-end: Rmax from a side step of 12 over D 10")
            << int(L::Frezovani) << 3 << THodnoty { { V::Prumer, 10 }, { V::Bocni, 12 } } << V::Vyska
            << QByteArray("rsPRESAZENINADFREZOU");
        // 15² · 1000 / (4 · 10) = 5625 µm, more than 5000 µm.
        QTest::newRow("general: Rmax from fz 15 on D 10")
            << int(L::Frezovani) << 0 << THodnoty { { V::Prumer, 10 }, { V::PosuvZ, 15 } } << V::Vyska
            << QByteArray("rsRMAXNADFREZOU");
        // The radius of the path 10 / 2 − 16 · 1 / π = −0,093 mm: no path leaves a cusp.
        QTest::newRow("climb: Rmax of 16 teeth at 1 mm on D 10")
            << int(L::Frezovani) << 1 << THodnoty { { V::Prumer, 10 }, { V::PosuvZ, 1 }, { V::Zubu, 16 } }
            << V::Vyska << QByteArray("rsRMAXNADFREZOU");
        // 2 · (0,1² · 1000 / (8 · 100) − 4 · 0,1 / π) = −0,230 mm, where a cusp of 100 µm needs
        // at least 0,2 mm.
        QTest::newRow("conventional: D from Rmax 100 at fz 0,1 and 4 teeth")
            << int(L::Frezovani) << 2 << THodnoty { { V::PosuvZ, 0.1 }, { V::Zubu, 4 }, { V::Vyska, 100 } }
            << V::Prumer << QByteArray("rsRMAXNADFREZOU");
        // 0,2² · 125 / 1000 = 0,005 mm, less than Rmax = 1 mm.
        QTest::newRow("turning: nose radius from f 0,2 and Rmax 1000")
            << int(L::Soustruzeni) << 0 << THodnoty { { V::PosuvOt, 0.2 }, { V::Vyska, 1000 } } << V::Polomer
            << QByteArray("rsRMAXNADSPICKOU");
        // Rmax = 3² · 125 / 1 = 1125 µm, more than rε = 1 mm.
        QTest::newRow("turning: Ra from f 3 on rε 1")
            << int(L::Soustruzeni) << 0 << THodnoty { { V::Polomer, 1 }, { V::PosuvOt, 3 } } << V::Uchylka
            << QByteArray("rsRMAXNADSPICKOU");
    }
    void neexistujiciObrazec()
    {
        QFETCH(int, podlist);
        QFETCH(int, druh);
        QFETCH(THodnoty, hodnoty);
        QFETCH(V, vysledek);
        QFETCH(QByteArray, duvod);
        Vyplnit(podlist, druh, hodnoty);
        testsupport::modals().expectBox();
        QTest::mouseClick(FList->Tlacitko(podlist, vysledek), Qt::LeftButton);
        const auto boxy = testsupport::modals().takeBoxes();
        QCOMPARE(boxy.size(), 1);
        QCOMPARE(boxy[0].text,
            pripravek::Obecne("rsNEEXISTUJE")
                .arg(FList->Titulek(podlist, vysledek), pripravek::Obecne(duvod.constData())));
        QVERIFY(pripravek::Zobrazeno(Pole(podlist, vysledek)).isEmpty());
        QVERIFY(!StrankaJakostPovrchu.SpravnyVysledek);
    }

    // A cusp beyond the cutter's radius by no more than the rounding of the inputs as the fields
    // show them is the radius: fz = 14,143 (10 · √2 rounded up) on D 10 gives
    // 14,143² · 1000 / (4 · 10) = 5000,611 µm, which half a digit of fz (0,354 µm) and of D (0,5 µm
    // with the radius's move) bring below 5000 µm; the ball-end cutter given that Rmax has a side
    // step of 2 · √(5 · (10 − 5)) = 10, its diameter, and from it Rmax 5000 again.
    void mezVZaokrouhleni()
    {
        Vyplnit(L::Frezovani, 0, { { V::Prumer, 10 }, { V::PosuvZ, 14.143 } });
        QTest::mouseClick(FList->Tlacitko(L::Frezovani, V::Vyska), Qt::LeftButton);
        PRESNE(Hodnota(L::Frezovani, V::Vyska), 5000.0);
        QVERIFY(StrankaJakostPovrchu.SpravnyVysledek);
        FList->rgpJakPovFrDruh->setItemIndex(3);
        pripravek::Zadat(Pole(L::Frezovani, V::Vyska), 5000);
        QTest::mouseClick(FList->Tlacitko(L::Frezovani, V::Bocni), Qt::LeftButton);
        PRESNE(Hodnota(L::Frezovani, V::Bocni), 10.0);
        qobject_cast<platform::NumericEdit *>(Pole(L::Frezovani, V::Vyska))->clear();
        QTest::mouseClick(FList->Tlacitko(L::Frezovani, V::Vyska), Qt::LeftButton);
        PRESNE(Hodnota(L::Frezovani, V::Vyska), 5000.0);
        QVERIFY(StrankaJakostPovrchu.SpravnyVysledek);
    }

    // The teeth are whole: "≈" marks a rounded count and its balloon the computed one; a
    // negative count is shown at 0, unmarked, and is no result.
    void zuby_data()
    {
        QTest::addColumn<int>("druh");
        QTest::addColumn<double>("prumer");
        QTest::addColumn<double>("vyska");
        QTest::addColumn<double>("zubu");
        QTest::addColumn<bool>("vysledek");
        QTest::addColumn<QString>("presne");
        // The heights of a cutter of 4 teeth, as a field with 15 decimals holds them, give 4 but
        // for the last digits the doubles lose (3.999999999999959 and 4.000000000000014 before
        // the field rounds them): 4 without the sign.
        QTest::newRow("climb: 4 up to the doubles' last digits")
            << 1 << 10.0 << 0.25653254768447054 << 4.0 << true << QString();
        QTest::newRow("conventional: 4 up to the doubles' last digits")
            << 2 << 10.0 << 0.2437918904869261 << 4.0 << true << QString();
        // (5 - 0.01 / 0.257 × 125) × π / 0.1
        QTest::newRow("climb: 4.278… rounded to 4")
            << 1 << 10.0 << 0.257 << 4.0 << true << QStringLiteral("4,27843357492769");
        // A cutter has at least one tooth: a count below 1 is not written, not even at the bound,
        // and a box gives it. Climb milling, D 10, fz 0,1, Rmax 250 µm: (5 - 0.01 / 0.25 × 125)
        // × π / 0.1 = 0 teeth (computed as -2,79E-14); with D 9,999 (4.9995 - 5) × π / 0.1 = -0,0157.
        QTest::newRow("climb: 0 teeth") << 1 << 10.0 << 0.25 << 0.0 << false << QStringLiteral("-2,79E-14");
        QTest::newRow("climb: below 0 teeth")
            << 1 << 9.999 << 0.25 << 0.0 << false << QStringLiteral("-0,016");
        QTest::newRow("conventional, large cutter: negative")
            << 2 << 20.0 << 0.25 << 0.0 << false << QStringLiteral("-157,08");
    }
    void zuby()
    {
        QFETCH(int, druh);
        QFETCH(double, prumer);
        QFETCH(double, vyska);
        QFETCH(double, zubu);
        QFETCH(bool, vysledek);
        QFETCH(QString, presne);
        Vyplnit(L::Frezovani, druh, { { V::Prumer, prumer }, { V::PosuvZ, 0.1 }, { V::Vyska, vyska } });
        const QStringList boxy
            = pripravek::Spustit([this] { FList->bbJakPovFrZubuClick(); }, vysledek ? 0 : 1);
        QCOMPARE(StrankaJakostPovrchu.SpravnyVysledek, vysledek);
        if (!vysledek) {
            QCOMPARE(boxy,
                QStringList {
                    pripravek::PocetMimoRozsah(QStringLiteral("Počet zubů"), presne, "1", "2 147 483 647") });
            QVERIFY(qobject_cast<platform::SpinEdit *>(Pole(L::Frezovani, V::Zubu))->isEmpty());
            QVERIFY(FList->lblJakPovFrZubu->isHidden());
            return;
        }
        PRESNE(Hodnota(L::Frezovani, V::Zubu), zubu);
        QCOMPARE(platform::fontStyle(Pole(L::Frezovani, V::Zubu)),
            vysledek ? FontStyle(FontStyleFlag::Bold) : FontStyle());
        QCOMPARE(FList->lblJakPovFrZubu->isHidden(), presne.isEmpty());
        if (presne.isEmpty())
            return;
        dm->jvbhNapoveda->cancelHint();
        FList->lblJakPovFrZubuMouseMove();
        QVERIFY(dm->jvbhNapoveda->isShowing());
        QCOMPARE(dm->jvbhNapoveda->text(), Text("rsPRESNECISLO") + QStringLiteral(": ") + presne);
        QCOMPARE(dm->jvbhNapoveda->header(), Text("rsINFORMACE"));
        dm->jvbhNapoveda->cancelHint();
        // Typing hides the sign again.
        pripravek::Zadat(Pole(L::Frezovani, V::PosuvZ), 0.2);
        QVERIFY(FList->lblJakPovFrZubu->isHidden());
    }

    // A milling kind without a formula for an enabled button (the feed per tooth of climb and
    // conventional milling, the cutter's diameter of the ball-end cutter): after a result, typed
    // and clicked as a person does under either decimal separator, the button hovered and clicked
    // keeps every field as it was, its typed value, the result and its marks, and the hint row
    // says, with the quantity's caption and the kind's, that the kind does not compute it.
    void bezVarianty_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("druh");
        QTest::addColumn<TZapisy>("vstupy");
        QTest::addColumn<V>("velicina");
        QTest::addColumn<QString>("zprava");
        const TZapisy zuby = { { V::Prumer, "10" }, { V::PosuvZ, "0.3" }, { V::Zubu, "4" } };
        for (const QLocale &locale :
            { QLocale(QLocale::Czech, QLocale::Czechia), QLocale(QLocale::English, QLocale::UnitedStates) }) {
            const QByteArray j = locale.name().toLatin1();
            QTest::addRow("%s: climb, feed per tooth", j.constData())
                << locale << 1 << zuby << V::PosuvZ
                << QStringLiteral("Při volbě „Sousledné“ se veličina „Posuv na zub“ nepočítá.");
            QTest::addRow("%s: conventional, feed per tooth", j.constData())
                << locale << 2 << zuby << V::PosuvZ
                << QStringLiteral("Při volbě „Nesousledné“ se veličina „Posuv na zub“ nepočítá.");
            QTest::addRow("%s: ball-end cutter, diameter", j.constData())
                << locale << 3 << TZapisy { { V::Prumer, "10.5" }, { V::Bocni, "0.5" } } << V::Prumer
                << QStringLiteral("Při volbě „Kulovou frézou“ se veličina „Průměr frézy“ nepočítá.");
        }
    }
    void bezVarianty()
    {
        QFETCH(QLocale, locale);
        QFETCH(int, druh);
        QFETCH(TZapisy, vstupy);
        QFETCH(V, velicina);
        QFETCH(QString, zprava);
        testsupport::setLocale(locale);
        const auto zpet
            = qScopeGuard([] { testsupport::setLocale(QLocale(QLocale::Czech, QLocale::Czechia)); });
        FList->pcJakostPovrchu->setActivePageIndex(L::Frezovani);
        QAbstractButton *volba = FList->rgpJakPovFrDruh->findChildren<QAbstractButton *>().value(druh);
        QVERIFY(volba);
        QTest::mouseClick(volba, Qt::LeftButton, {}, QPoint(5, volba->height() / 2));
        QCOMPARE(FList->rgpJakPovFrDruh->itemIndex(), druh);
        for (const auto &[v, text] : vstupy)
            pripravek::Napsat(*FOkno, Pole(L::Frezovani, v)->objectName(), text);
        platform::ResultButton *vyska = FList->Tlacitko(L::Frezovani, V::Vyska);
        QTest::mouseClick(vyska, Qt::LeftButton, {}, vyska->rect().center());
        QVERIFY(StrankaJakostPovrchu.SpravnyVysledek);

        // Every field of the sub-page with its text and its marks.
        const auto obraz = [this] {
            QList<QWidget *> pole;
            for (V v : L::Veliciny(L::Frezovani))
                pole << Pole(L::Frezovani, v);
            return pripravek::Obraz(pole);
        };
        const QStringList pred = obraz();
        platform::ResultButton *tlacitko = FList->Tlacitko(L::Frezovani, velicina);
        QTest::mouseMove(tlacitko, tlacitko->rect().center());
        QCOMPARE(Spodek(), zprava);
        QTest::mouseClick(tlacitko, Qt::LeftButton, {}, tlacitko->rect().center());
        QCOMPARE(Spodek(), zprava);
        QCOMPARE(obraz(), pred);
        for (const auto &[v, text] : vstupy) {
            if (v == velicina)
                QCOMPARE(static_cast<platform::NumericEdit *>(Pole(L::Frezovani, v))->displayText(),
                    QString(text).replace(u'.', locale.decimalPoint()));
        }
        QVERIFY(StrankaJakostPovrchu.SpravnyVysledek);
        QWidget *jinam = Pole(L::Frezovani, V::Vyska);
        QTest::mouseMove(jinam, jinam->rect().center());
        QCOMPARE(Spodek(), QString());
    }

    // The milling kind decides which buttons are computable and which rows are enabled.
    void druhFrezovani_data()
    {
        QTest::addColumn<int>("druh");
        QTest::addColumn<QList<V>>("podtrzene");
        QTest::addColumn<QList<V>>("zapnute");
        QTest::newRow("general") << 0 << QList<V> { V::PosuvZ }
                                 << QList<V> { V::Prumer, V::PosuvZ, V::Vyska };
        QTest::newRow("climb") << 1 << QList<V> {} << QList<V> { V::Prumer, V::PosuvZ, V::Zubu, V::Vyska };
        QTest::newRow("conventional")
            << 2 << QList<V> {} << QList<V> { V::Prumer, V::PosuvZ, V::Zubu, V::Vyska };
        QTest::newRow("ball-end cutter")
            << 3 << QList<V> { V::Bocni } << QList<V> { V::Prumer, V::Bocni, V::Vyska };
    }
    void druhFrezovani()
    {
        QFETCH(int, druh);
        QFETCH(QList<V>, podtrzene);
        QFETCH(QList<V>, zapnute);
        Vyplnit(L::Frezovani, druh, { { V::Prumer, 10 }, { V::Vyska, 0.25 } });
        for (V v : L::Veliciny(L::Frezovani)) {
            QVERIFY(FList->Tlacitko(L::Frezovani, v)->isUnderlined() == podtrzene.contains(v));
            QVERIFY(Pole(L::Frezovani, v)->isEnabled() == zapnute.contains(v));
        }
        QCOMPARE(FList->findChild<QWidget *>(QStringLiteral("sbJakPovFrBocni"))->isEnabled(), druh == 3);
    }

    // Peaks 10 to 14 and valleys 1 to 5: Rz 9, copied to the conversion, drawn in the chart,
    // printable. Typing into the conversion clears only the conversion: the height stays a
    // marked, printable result.
    void rzZVystupku()
    {
        Vystupky({ 10, 11, 12, 13, 14, 1, 2, 3, 4, 5 });
        PRESNE(FList->jvceJakPovVysRz->value(), 9.0);
        QCOMPARE(platform::fontStyle(FList->jvceJakPovVysRz), FontStyle(FontStyleFlag::Bold));
        PRESNE(FList->jvceJakPovPrepRz->value(), 9.0);
        QCOMPARE(platform::fontStyle(FList->jvceJakPovPrepRz), FontStyle());
        QCOMPARE(FList->chJakostPovrchu->Vysky(TGrafJakosti::Rz), QList<double>(5, 9.0));
        QCOMPARE(
            FList->chJakostPovrchu->Vysky(TGrafJakosti::Vystupky), QList<double>({ 10, 11, 12, 13, 14 }));
        QCOMPARE(FList->chJakostPovrchu->Vysky(TGrafJakosti::Prohlubne), QList<double>({ 1, 2, 3, 4, 5 }));
        QVERIFY(StrankaJakostPovrchu.SpravnyVysledek);

        FList->jvceJakPovPrepRz->setValue(8);
        QVERIFY(StrankaJakostPovrchu.SpravnyVysledek);
        QCOMPARE(platform::fontStyle(FList->jvceJakPovVysRz), FontStyle(FontStyleFlag::Bold));
        QCOMPARE(FList->chJakostPovrchu->Vysky(TGrafJakosti::Rz), QList<double>(5, 9.0));
        // A peak that changes moves its point and drops the Rz line and the Rz of the heights
        // before; the conversion keeps what it was given.
        FList->jvceJakPovVysV[0]->setValue(7);
        PRESNE(FList->chJakostPovrchu->Vysky(TGrafJakosti::Vystupky).constFirst(), 7.0);
        QVERIFY(FList->chJakostPovrchu->Vysky(TGrafJakosti::Rz).isEmpty());
        QVERIFY(FList->jvceJakPovVysRz->displayText().isEmpty());
        PRESNE(FList->jvceJakPovPrepRz->value(), 8.0);
        QVERIFY(!StrankaJakostPovrchu.SpravnyVysledek);
    }

    // Valleys above the peaks: the negative Rz is shown unmarked, not converted, no result. The
    // conversion keeps an Rz typed there, but not the Rz of the press before.
    void rzZaporne()
    {
        FList->pcJakostPovrchu->setActivePageIndex(L::Prepocty);
        pripravek::Napsat(*FOkno, QStringLiteral("jvceJakPovPrepRz"), QStringLiteral("3"));
        Vystupky({ 1, 2, 3, 4, 5, 10, 11, 12, 13, 14 });
        PRESNE(FList->jvceJakPovVysRz->value(), -9.0);
        QCOMPARE(platform::fontStyle(FList->jvceJakPovVysRz), FontStyle());
        PRESNE(FList->jvceJakPovPrepRz->value(), 3.0);
        QCOMPARE(FList->chJakostPovrchu->Vysky(TGrafJakosti::Rz), QList<double>(5, -9.0));
        QVERIFY(!StrankaJakostPovrchu.SpravnyVysledek);

        Vystupky({ 10, 11, 12, 13, 14, 1, 2, 3, 4, 5 });
        PRESNE(FList->jvceJakPovPrepRz->value(), 9.0);
        Vystupky({ 1, 2, 3, 4, 5, 10, 11, 12, 13, 14 });
        QVERIFY(FList->jvceJakPovPrepRz->text().isEmpty());
    }

    // Rz and Ra into each other; the input is not marked, the result is.
    void prepocet()
    {
        FList->pcJakostPovrchu->setActivePageIndex(L::Prepocty);
        FList->jvceJakPovPrepRa->setValue(1);
        FList->bbJakPovPrepRzClick();
        // Fuzzy: the fields hold values at their 15 decimal places, so the last digits differ from the
        // model's.
        QCOMPARE(FList->jvceJakPovPrepRz->value(), 4.4157044735331255);
        QCOMPARE(platform::fontStyle(FList->jvceJakPovPrepRz), FontStyle(FontStyleFlag::Bold));
        QCOMPARE(platform::fontStyle(FList->jvceJakPovPrepRa), FontStyle());
        QVERIFY(StrankaJakostPovrchu.SpravnyVysledek);
        FList->jvceJakPovPrepRz->setValue(10);
        FList->bbJakPovPrepRaClick();
        QCOMPARE(FList->jvceJakPovPrepRa->value(), 2.3226265247660476);
        QCOMPARE(platform::fontStyle(FList->jvceJakPovPrepRa), FontStyle(FontStyleFlag::Bold));
        QCOMPARE(platform::fontStyle(FList->jvceJakPovPrepRz), FontStyle());
    }

    // A conversion from an empty field computes nothing: a value typed into the other field is
    // not turned into a result, and no result of the conversion before stays.
    void prepocetBezVstupu()
    {
        FList->pcJakostPovrchu->setActivePageIndex(L::Prepocty);
        pripravek::Napsat(*FOkno, QStringLiteral("jvceJakPovPrepRa"), QString());
        pripravek::Napsat(*FOkno, QStringLiteral("jvceJakPovPrepRz"), QStringLiteral("5"));
        FList->bbJakPovPrepRz->click();
        QVERIFY(FList->jvceJakPovPrepRz->text().isEmpty());
        QCOMPARE(platform::fontStyle(FList->jvceJakPovPrepRz), FontStyle());
        QVERIFY(!StrankaJakostPovrchu.SpravnyVysledek);

        pripravek::Napsat(*FOkno, QStringLiteral("jvceJakPovPrepRz"), QStringLiteral("5"));

        FList->bbJakPovPrepRa->click();
        QVERIFY(FList->jvceJakPovPrepRa->value() > 0);
        pripravek::Napsat(*FOkno, QStringLiteral("jvceJakPovPrepRz"), QString());
        FList->bbJakPovPrepRa->click();
        QVERIFY(FList->jvceJakPovPrepRa->text().isEmpty());
        QVERIFY(!StrankaJakostPovrchu.SpravnyVysledek);
    }

    // A conversion hovered and clicked without its input (nothing typed, or a lone decimal
    // separator, which is no number), under either decimal separator: the hint row names what the
    // press needs by the captions of its inputs, before the press and still after it; the result
    // field shows nothing, the typed text stays, and the mouse leaving hides the hint.
    void prepoctyNapoveda_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("tlacitko");
        QTest::addColumn<QString>("prazdne"); // the input left without a number
        QTest::addColumn<QString>("zapis"); // its text, a point for the separator
        QTest::addColumn<QString>("napoveda");
        const QString vysky = QStringLiteral("Potřebná pole pro vyplnění: Nejvyšší 1–5+Nejnižší 1–5");
        for (const QLocale &locale :
            { QLocale(QLocale::Czech, QLocale::Czechia), QLocale(QLocale::English, QLocale::UnitedStates) }) {
            const QByteArray j = locale.name().toLatin1();
            QTest::addRow("%s: Rz of the heights, the last valley empty", j.constData())
                << locale << "bbJakPovVysRz"
                << "jvceJakPovVysN5"
                << "" << vysky;
            QTest::addRow("%s: Rz of the heights, a peak a lone separator", j.constData())
                << locale << "bbJakPovVysRz"
                << "jvceJakPovVysV3"
                << "." << vysky;
            QTest::addRow("%s: Rz from Ra, none", j.constData())
                << locale << "bbJakPovPrepRz"
                << "jvceJakPovPrepRa"
                << "" << QStringLiteral("Potřebná pole pro vyplnění: Ra");
            QTest::addRow("%s: Ra from Rz, a lone separator", j.constData())
                << locale << "bbJakPovPrepRa"
                << "jvceJakPovPrepRz"
                << "." << QStringLiteral("Potřebná pole pro vyplnění: Rz");
        }
    }
    void prepoctyNapoveda()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, tlacitko);
        QFETCH(QString, prazdne);
        QFETCH(QString, zapis);
        QFETCH(QString, napoveda);
        testsupport::setLocale(locale);
        const auto zpet
            = qScopeGuard([] { testsupport::setLocale(QLocale(QLocale::Czech, QLocale::Czechia)); });
        FList->pcJakostPovrchu->setActivePageIndex(L::Prepocty);
        auto *b = FList->findChild<platform::ResultButton *>(tlacitko);
        QVERIFY(b);
        // The heights that the Rz of the heights takes, all but the one left without a number.
        if (tlacitko == QLatin1String("bbJakPovVysRz")) {
            for (int i = 0; i < 5; ++i) {
                for (platform::NumericEdit *vyska : { FList->jvceJakPovVysV[i], FList->jvceJakPovVysN[i] }) {
                    if (vyska->objectName() != prazdne)
                        pripravek::Napsat(*FOkno, vyska->objectName(), QString::number(10 - i));
                }
            }
        }
        const QString text = zapis.replace(QLatin1Char('.'), locale.decimalPoint());
        pripravek::Napsat(*FOkno, prazdne, text);
        // The field the press writes: the Rz beside the heights, or the other conversion's.
        const QHash<QString, platform::NumericEdit *> vysledky
            = { { "bbJakPovVysRz", FList->jvceJakPovVysRz }, { "bbJakPovPrepRz", FList->jvceJakPovPrepRz },
                  { "bbJakPovPrepRa", FList->jvceJakPovPrepRa } };
        QTest::mouseMove(b, b->rect().center());
        QCOMPARE(Spodek(), napoveda);
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        QCOMPARE(Spodek(), napoveda);
        QCOMPARE(vysledky.value(tlacitko)->displayText(), QString());
        QCOMPARE(FList->findChild<platform::NumericEdit *>(prazdne)->displayText(), text);
        QVERIFY(!StrankaJakostPovrchu.SpravnyVysledek);
        QTest::mouseMove(FList->chJakostPovrchu, FList->chJakostPovrchu->rect().center());
        QCOMPARE(Spodek(), QString());
    }

    // The hints name the inputs of the kind's variant; a kind without one keeps the hint.
    void napovedy()
    {
        FList->pcJakostPovrchu->setActivePageIndex(L::Soustruzeni);
        FList->bbJakPovSoVyskaMouseMove();
        QCOMPARE(FList->lblJakPovCoVyplnit->text(), QStringLiteral("Poloměr špičky+Posuv na otáčku"));
        QVERIFY(FList->lblJakPovVyplnit->isVisibleTo(FList));
        FList->findChild<platform::ResultButton *>(QStringLiteral("bbJakPovSoUchylka"))->mouseMoved(QPoint());
        QCOMPARE(FList->lblJakPovCoVyplnit->text(), QStringLiteral("Poloměr špičky+Posuv na otáčku"));
        Vyplnit(L::Frezovani, 3, {});
        FList->bbJakPovFrVyskaMouseMove();
        QCOMPARE(FList->lblJakPovCoVyplnit->text(), QStringLiteral("Průměr frézy+Boční přesazení"));
        FList->bbJakPovFrPosuvZMouseMove();
        QCOMPARE(FList->lblJakPovCoVyplnit->text(), QStringLiteral("Průměr frézy+Boční přesazení"));
        FList->rgpJakPovFrDruh->setItemIndex(1);
        FList->bbJakPovFrPrumerMouseMove();
        QCOMPARE(FList->lblJakPovCoVyplnit->text(), QStringLiteral("Posuv na zub+Počet zubů+Výška Rmax"));
        FList->SkrytCoVyplnitJakPov();
        QVERIFY(FList->lblJakPovCoVyplnit->text().isEmpty());
        QVERIFY(!FList->lblJakPovVyplnit->isVisibleTo(FList));
    }

    // The picture window shows a copy of the page's picture, without blocking.
    void obrazek()
    {
        FList->imgJakostiPovrchuDblClick();
        QVERIFY(FormObrazek->isVisible());
        QVERIFY(!FormObrazek->isModal());
        QCOMPARE(FormObrazek->imgObrazek->svg(), FList->imgJakostiPovrchu->svg());
        QCOMPARE(FormObrazek->imgObrazek->canvasText(), FList->imgJakostiPovrchu->canvasText());
        FormObrazek->btnZavritClick();
        QVERIFY(!FormObrazek->isVisible());
    }

    // Turning prints its four rows and the picture; milling its kind and five rows.
    void sestavaSoustruzeniFrezovani()
    {
        Vyplnit(L::Soustruzeni, 0, { { V::Polomer, 0.8 }, { V::PosuvOt, 0.2 } });
        FList->bbJakPovSoVyskaClick();
        const TReportForm &r = pripravek::Sestava("A07");
        QCOMPARE(r.rllblPolozka->caption(), QStringLiteral("Jakost povrchu (Soustružení )"));
        QCOMPARE(r.rllblText(3)->caption(), QStringLiteral("Výška Rmax"));
        QCOMPARE(r.rllblHodnota(3)->fontStyle(), FontStyles(report::FontStyle::Bold));
        QCOMPARE(r.rllblJednotka(4)->caption(), QStringLiteral("µm"));
        QVERIFY(r.rllblText(5)->caption().isEmpty());
        QVERIFY(!r.rlimgZaklad->isEmpty());
        QVERIFY(r.rlimgTvorba->isEmpty());

        Vyplnit(L::Frezovani, 2, { { V::Prumer, 10 }, { V::PosuvZ, 0.1 }, { V::Zubu, 4 } });
        pripravek::Sestava([] { StrankaJakostPovrchu.Nahled(); });
        QCOMPARE(r.rllblText(1)->caption(), QStringLiteral("Druh frézování"));
        QCOMPARE(r.rllblHodnota(1)->caption(), QStringLiteral("Nesousledné"));
        QCOMPARE(r.rllblText(5)->caption(), QStringLiteral("Počet zubů"));
        QCOMPARE(r.rllblHodnota(5)->caption(), QStringLiteral("4"));
        QVERIFY(r.rllblJednotka(5)->caption().isEmpty());
        QCOMPARE(r.rllblText(6)->caption(), QStringLiteral("Výška Rmax"));
        QVERIFY(r.rlimgZaklad->isEmpty());
    }

    // The conversions: the peaks and valleys, Rz, the chart drawn for the report and the
    // conversion below a gap; the page saves as one clean PDF page.
    void sestavaPrepoctu()
    {
        Vystupky({ 10, 11, 12, 13, 14, 1, 2, 3, 4, 5 });
        FList->bbJakPovPrepRaClick();
        const TReportForm &r = pripravek::Sestava([] { StrankaJakostPovrchu.Nahled(); });
        QCOMPARE(r.rllblPolozka->caption(), QStringLiteral("Jakost povrchu (Přepočty )"));
        QCOMPARE(r.rllblText(1)->caption(), QStringLiteral("Výška nerovností Rz (µm)"));
        QCOMPARE(r.rllblText(2)->caption(), QStringLiteral("Výstupky 1"));
        QCOMPARE(r.rllblHodnota(6)->caption(), QStringLiteral("14 / 5"));
        QCOMPARE(r.rllblJednotka(6)->caption(), QStringLiteral("µm"));
        QCOMPARE(r.rllblText(7)->caption(), QStringLiteral("Rz"));
        QCOMPARE(r.rllblHodnota(7)->caption(), QStringLiteral("9"));
        QVERIFY(r.rllblText(8)->caption().isEmpty());
        QCOMPARE(r.rllblText(9)->caption(), QStringLiteral("Teoretický přepočet Rz/Ra (µm)"));
        QCOMPARE(r.rllblText(11)->caption(), QStringLiteral("Ra"));
        QCOMPARE(r.rllblHodnota(11)->fontStyle(), FontStyles(report::FontStyle::Bold));
        QVERIFY(!r.rlimgTvorba->isEmpty());
        QVERIFY(r.rlimgZaklad->isEmpty());

        const QString pdf = QDir::temp().filePath(QStringLiteral("jakost_povrchu_prepocty.pdf"));
        QString chyba;
        QVERIFY2(r.rlrptStandard->save(report::Format::Pdf, pdf, &chyba), qPrintable(chyba));
        QVERIFY(QFileInfo(pdf).size() > 1000);
    }

    // Without Rz only the conversion is printed; a list sub-page gives the title alone.
    void sestavaBezRz()
    {
        FList->pcJakostPovrchu->setActivePageIndex(L::Prepocty);
        FList->jvceJakPovPrepRa->setValue(1);
        FList->bbJakPovPrepRzClick();
        pripravek::Sestava([] { StrankaJakostPovrchu.Nahled(); });
        QCOMPARE(ReportForm->rllblText(1)->caption(), QStringLiteral("Teoretický přepočet Rz/Ra (µm)"));
        QCOMPARE(ReportForm->rllblText(2)->caption(), QStringLiteral("Rz"));
        QVERIFY(ReportForm->rllblText(4)->caption().isEmpty());
        QVERIFY(ReportForm->rlimgTvorba->isEmpty());

        FList->pcJakostPovrchu->setActivePageIndex(L::Znaceni);
        pripravek::Sestava([] { StrankaJakostPovrchu.Nahled(); });
        QCOMPARE(ReportForm->rllblPolozka->caption(), QStringLiteral("Jakost povrchu (Značení )"));
        QVERIFY(ReportForm->rllblText(1)->caption().isEmpty());
    }
};

PELVANT_TEST(tst_JakostPovrchuL)
#include "tst_JakostPovrchuL.moc"
