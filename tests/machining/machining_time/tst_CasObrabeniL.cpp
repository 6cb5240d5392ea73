#include "frame/DataModul.h"
#include "frame/ReportF.h"
#include "frame/VystupyStranek.h"
#include "frame/convar.h"
#include "machining/Obrabeni.h"
#include "machining/machining_time/CasObrabeniL.h"
#include "platform/report/ReportItems.h"
#include "platform/widgets/BalloonHint.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/FieldPalette.h"
#include "platform/widgets/FontStyle.h"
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
#include <QLabel>
#include <QScopeGuard>
#include <QTest>

using V = TVelicinaCO;
using L = TListCasObrabeni;
using Obrabeni::StrankaCasObrabeni;
using platform::FontStyle;
using platform::FontStyleFlag;
using pripravek::Vstup;
using report::FontStyles;

namespace {

using THodnoty = QList<std::pair<V, double>>;

constexpr double Pi50 = 157.07963267948966;

const QList<V> Vsechny = { V::VelPrum, V::MalPrum, V::Prumer, V::Delka, V::Hloubka, V::BezpVzd, V::Rezna,
    V::Otacky, V::PosuvOt, V::PosuvMin, V::Zaberu, V::Cas };

} // namespace

Q_DECLARE_METATYPE(THodnoty)
Q_DECLARE_METATYPE(QList<V>)
Q_DECLARE_METATYPE(V)

class tst_CasObrabeniL : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TFormHlavni> FOkno;
    L *FList = nullptr;

    QWidget *Pole(int p, V v) const { return FList->Pole(p, v); }

    // Opens sub-page p with kind Druh and only the given fields filled (passes at 1, their
    // least value).
    void Vyplnit(int p, int Druh, const THodnoty &hodnoty)
    {
        FList->pcCasObrabeni->setActivePageIndex(p);
        if (platform::RadioGroup *druh = FList->Druh(p))
            druh->setItemIndex(Druh);
        pripravek::Vyplnit([this, p](V v) { return Pole(p, v); }, L::Veliciny(p), hodnoty);
    }

    double Hodnota(int p, V v) const { return pripravek::Hodnota(Pole(p, v)); }

    // The fields at 3 decimal places, as a machinist reads them, until the guard returned goes.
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

    // The marks: inputs in the input colour, not-used fields struck out, the result bold, the
    // rest of the sub-page unmarked.
    void OveritZnaceni(int p, V vysledek, const QList<V> &vstupy, const QList<V> &nepouzite) const
    {
        QCOMPARE(platform::fontStyle(Pole(p, vysledek)), FontStyle(FontStyleFlag::Bold));
        for (V v : vstupy) {
            QVERIFY2(platform::fieldBackground(Pole(p, v)) == platform::toQColor(Vstup),
                qPrintable(Pole(p, v)->objectName()));
            QCOMPARE(platform::fontStyle(Pole(p, v)), FontStyle());
        }
        for (V v : L::Veliciny(p)) {
            if (v == vysledek || vstupy.contains(v))
                continue;
            const FontStyle styl = nepouzite.contains(v) ? FontStyle(FontStyleFlag::StrikeOut) : FontStyle();
            QVERIFY2(platform::fontStyle(Pole(p, v)) == styl, qPrintable(Pole(p, v)->objectName()));
        }
    }

private Q_SLOTS:
    void init()
    {
        FOkno = pripravek::Okno();
        QVERIFY(FOkno);
        FList = pripravek::Otevrit<L>(*FOkno, "aCasObrabeni", "tsCasObrabeni");
        QVERIFY(FList);
    }
    void cleanup() { pripravek::Zavrit(FOkno); }

    // The sheet stands where the main window expects it, with the names the texts use; its
    // turning list is read when the page opens.
    void list()
    {
        QCOMPARE(convar::PosledniPrikaz, QStringLiteral("A06"));
        QCOMPARE(FOkno->Vypocty(TOblast::Obrabeni)->activePage(), FList);
        for (const char *nazev : { "jvceCasObrSoVelPrum", "lblCasObrSoHloubka", "jvseCasObrFrZaberu",
                 "sbCasObrVrCas", "lblCasObrSoOtacky", "jvceCasObrVrCasS", "lblCasObrFrCasH",
                 "bbCasObrSoOptim", "aCasObrSoSmazat", "rgpCasObrFrDruh", "lblCasObrVrZaberu" })
            QVERIFY2(FList->findChild<QObject *>(QLatin1String(nazev)), nazev);
        QCOMPARE(FList->lvCasObrSoustruzeni->objectName(), QStringLiteral("lvCasObrSoustruzeni"));
        QVERIFY(FList->lvCasObrSoustruzeni->itemCount() > 0);
        QCOMPARE(FList->rgpCasObrSoDruh->itemIndex(), 0);
        PRESNE(Hodnota(L::Vrtani, V::Zaberu), 1.0);
        QVERIFY(FList->Hodiny(L::Soustruzeni)->isReadOnly());
        QVERIFY(!FList->Tlacitko(L::Soustruzeni, V::Hloubka));
    }

    // Longitudinal turning at constant cutting speed: the pass loop gives three passes of
    // 1.667 mm and 1.3 min; all inputs and the passes are marked, the spindle speed not used.
    void smyckaZaberu()
    {
        Vyplnit(L::Soustruzeni, 0,
            { { V::VelPrum, 50 }, { V::MalPrum, 40 }, { V::Delka, 100 }, { V::Hloubka, 2 },
                { V::Rezna, Pi50 }, { V::PosuvOt, 0.2 } });
        FList->bbCasObrSoCasClick();
        // Fuzzy: the fields hold values at their 15 decimal places, so the last digits differ from the
        // model's.
        QCOMPARE(Hodnota(L::Soustruzeni, V::Cas), 1.2999999999999994);
        QCOMPARE(FList->Hodiny(L::Soustruzeni)->value(), 0.021666666666666657);
        // The seconds of the minutes the field shows, 1,299999999999999 · 60.
        PRESNE(FList->Sekundy(L::Soustruzeni)->value(), 77.99999999999994);
        QCOMPARE(Hodnota(L::Soustruzeni, V::Hloubka), 1.6666666666666667);
        PRESNE(Hodnota(L::Soustruzeni, V::Zaberu), 3.0);
        OveritZnaceni(L::Soustruzeni, V::Cas,
            { V::VelPrum, V::MalPrum, V::Delka, V::Hloubka, V::Rezna, V::PosuvOt, V::Zaberu }, { V::Otacky });
        QVERIFY(FList->Zaokrouhleni(L::Soustruzeni)->isHidden());
        QVERIFY(VystupyStranek::Najit(QStringLiteral("A06"))->SpravnyVysledek());

        // Typing removes the marks and the valid result; the hours and seconds are those of the
        // time the field holds, typed over too, before any press, and nothing without one.
        pripravek::Zadat(Pole(L::Soustruzeni, V::Delka), 120);
        QVERIFY(!StrankaCasObrabeni.SpravnyVysledek);
        QCOMPARE(platform::fontStyle(Pole(L::Soustruzeni, V::Cas)), FontStyle());
        QCOMPARE(platform::fontStyle(FList->Hodiny(L::Soustruzeni)), FontStyle());
        QCOMPARE(FList->Hodiny(L::Soustruzeni)->value(), 0.021666666666666657);
        platform::NumericEdit *cas = qobject_cast<platform::NumericEdit *>(Pole(L::Soustruzeni, V::Cas));
        QVERIFY(testsupport::showFocused(*FOkno, cas));
        cas->selectAll();
        QTest::keyClicks(cas, QStringLiteral("90"));
        PRESNE(FList->Hodiny(L::Soustruzeni)->value(), 1.5);
        PRESNE(FList->Sekundy(L::Soustruzeni)->value(), 5400.0);
        QTest::keyClick(cas, Qt::Key_Backspace);
        QTest::keyClick(cas, Qt::Key_Backspace);
        QVERIFY(FList->Hodiny(L::Soustruzeni)->displayText().isEmpty());
        QVERIFY(FList->Sekundy(L::Soustruzeni)->displayText().isEmpty());
    }

    // With the fields at 3 decimal places, as a machinist reads them: 60 to 52 at a depth of at
    // most 1.5 is 3 passes of 1.333 mm. The press clicked again, twice, gives the same passes,
    // depth and time (4 mm / 1.333 is a hair above 3); a switch to facing then takes what the loop
    // wrote, the time, the depth and the passes (back to 1), so facing 60 to 0 at 500 1/min and
    // 0.2 mm times one face: 60 / (2 · 500 · 0.2) = 0.3 min.
    void smyckaZnovuAPrepnuti()
    {
        const auto zpet = TriMista();
        Vyplnit(L::Soustruzeni, 0,
            { { V::VelPrum, 60 }, { V::MalPrum, 52 }, { V::Delka, 80 }, { V::Hloubka, 1.5 },
                { V::Rezna, 200 }, { V::PosuvOt, 0.3 } });
        auto *cas = qobject_cast<platform::NumericEdit *>(Pole(L::Soustruzeni, V::Cas));
        auto *hloubka = qobject_cast<platform::NumericEdit *>(Pole(L::Soustruzeni, V::Hloubka));
        platform::ResultButton *tlacitko = FList->Tlacitko(L::Soustruzeni, V::Cas);
        QVERIFY(testsupport::showFocused(*FOkno, cas));
        QTest::mouseClick(tlacitko, Qt::LeftButton);
        PRESNE(Hodnota(L::Soustruzeni, V::Zaberu), 3.0);
        QCOMPARE(hloubka->displayText(), QStringLiteral("1,333"));
        const QString prvni = cas->displayText();
        QVERIFY(!prvni.isEmpty());
        for (int stisk = 2; stisk <= 3; ++stisk) {
            QTest::mouseClick(tlacitko, Qt::LeftButton);
            QCOMPARE(cas->displayText(), prvni);
            PRESNE(Hodnota(L::Soustruzeni, V::Zaberu), 3.0);
            QCOMPARE(hloubka->displayText(), QStringLiteral("1,333"));
        }

        QAbstractButton *celni = FList->rgpCasObrSoDruh->findChildren<QAbstractButton *>().value(1);
        QVERIFY(celni);
        QTest::mouseClick(celni, Qt::LeftButton, {}, QPoint(5, celni->height() / 2));
        QCOMPARE(FList->rgpCasObrSoDruh->itemIndex(), 1);
        QVERIFY(cas->displayText().isEmpty());
        QVERIFY(hloubka->displayText().isEmpty());
        PRESNE(Hodnota(L::Soustruzeni, V::Zaberu), 1.0);
        pripravek::Zadat(Pole(L::Soustruzeni, V::MalPrum), 0);
        pripravek::Zadat(Pole(L::Soustruzeni, V::Otacky), 500);
        pripravek::Zadat(Pole(L::Soustruzeni, V::PosuvOt), 0.2);
        QTest::mouseClick(tlacitko, Qt::LeftButton);
        PRESNE(cas->value(), 0.3);
    }

    // A back-computation lands where its inputs, as their fields show them, put it. Face milling
    // 200 mm with a cutter of 63 and no safety distance at 150 mm/min takes 263 / 150 = 1,7533 min,
    // shown 1,753 at 3 places; the distance computed back from that time is (1,753 · 150 − 263) / 2
    // = −0,025 mm, within what the time's rounding moves it (0,0005 · 150 / 2 = 0,0375): 0, the
    // distance given. Facing from 80 at 500 1/min and 0,2 mm for 1 min would end on the diameter
    // 80 − 1 · 2 · 500 · 0,2 = −120 mm: nothing is written, and a box says so.
    void zpetVRozsahu()
    {
        const auto zpet = TriMista();
        Vyplnit(L::Frezovani, 1,
            { { V::Prumer, 63 }, { V::Delka, 200 }, { V::BezpVzd, 0 }, { V::PosuvMin, 150 },
                { V::Zaberu, 1 } });
        QTest::mouseClick(FList->Tlacitko(L::Frezovani, V::Cas), Qt::LeftButton);
        QCOMPARE(pripravek::Zobrazeno(Pole(L::Frezovani, V::Cas)), QStringLiteral("1,753"));
        pripravek::Napsat(*FOkno, QStringLiteral("jvceCasObrFrBezpVzd"), QString());
        QTest::mouseClick(FList->Tlacitko(L::Frezovani, V::BezpVzd), Qt::LeftButton);
        QCOMPARE(pripravek::Zobrazeno(Pole(L::Frezovani, V::BezpVzd)), QStringLiteral("0"));
        QVERIFY(StrankaCasObrabeni.SpravnyVysledek);

        Vyplnit(L::Soustruzeni, 1,
            { { V::VelPrum, 80 }, { V::Otacky, 500 }, { V::PosuvOt, 0.2 }, { V::Cas, 1 } });
        testsupport::modals().expectBox();
        QTest::mouseClick(FList->Tlacitko(L::Soustruzeni, V::MalPrum), Qt::LeftButton);
        const auto boxy = testsupport::modals().takeBoxes();
        QCOMPARE(boxy.size(), 1);
        QCOMPARE(boxy[0].text,
            pripravek::Obecne("rsVYSLEDEKPODMEZI")
                .arg(QStringLiteral("Malý průměr"), QStringLiteral("-120 mm"), QStringLiteral("0 mm")));
        QVERIFY(pripravek::Zobrazeno(Pole(L::Soustruzeni, V::MalPrum)).isEmpty());
        QVERIFY(!StrankaCasObrabeni.SpravnyVysledek);
    }

    // A press whose inputs no cut can have writes nothing, and a box names the quantity and why.
    // Peripheral milling, D 50, L 200, s 2, vf 400: in 0,422 min the table travels 168,8 mm, less
    // than the length alone; in 1 min 400 mm, more than a cut to the cutter's centre takes
    // (200 + 2 · 27 = 254 mm). Facing at constant speed from 80 at 150 m/min and 0,2 mm for 1 min
    // turns π · 80² / (4000 · 150 · 0,2) = 0,168 min of face and more: no small diameter.
    void neexistujiciObrazec_data()
    {
        QTest::addColumn<int>("podlist");
        QTest::addColumn<int>("druh");
        QTest::addColumn<THodnoty>("hodnoty");
        QTest::addColumn<V>("vysledek");
        QTest::addColumn<QString>("duvod");
        const THodnoty valcove { { V::Prumer, 50 }, { V::Delka, 200 }, { V::BezpVzd, 2 },
            { V::PosuvMin, 400 } };
        for (const V v : { V::Hloubka, V::Prumer, V::BezpVzd })
            QTest::newRow(qPrintable(QStringLiteral("0,422 min, %1").arg(int(v))))
                << int(L::Frezovani) << 0 << (valcove + THodnoty { { V::Cas, 0.422 }, { V::Hloubka, 3 } })
                << v << "rsCASKRATSIDRAHY";
        QTest::newRow("1 min, depth") << int(L::Frezovani) << 0 << (valcove + THodnoty { { V::Cas, 1 } })
                                      << V::Hloubka << "rsCASDELSIDRAHY";
        QTest::newRow("facing 1 min")
            << int(L::Soustruzeni) << 2
            << THodnoty { { V::VelPrum, 80 }, { V::Rezna, 150 }, { V::PosuvOt, 0.2 }, { V::Cas, 1 } }
            << V::MalPrum << "rsCASDELSICELO";
    }
    void neexistujiciObrazec()
    {
        QFETCH(int, podlist);
        QFETCH(int, druh);
        QFETCH(THodnoty, hodnoty);
        QFETCH(V, vysledek);
        QFETCH(QString, duvod);
        const auto zpet = TriMista();
        THodnoty vstupy = hodnoty;
        vstupy.removeIf([vysledek](const auto &h) { return h.first == vysledek; });
        Vyplnit(podlist, druh, vstupy);
        testsupport::modals().expectBox();
        QTest::mouseClick(FList->Tlacitko(podlist, vysledek), Qt::LeftButton);
        const auto boxy = testsupport::modals().takeBoxes();
        QCOMPARE(boxy.size(), 1);
        QCOMPARE(boxy[0].text,
            pripravek::Obecne("rsNEEXISTUJE")
                .arg(FList->Titulek(podlist, vysledek), pripravek::Obecne(qPrintable(duvod))));
        QVERIFY(pripravek::Zobrazeno(Pole(podlist, vysledek)).isEmpty());
        QVERIFY(!StrankaCasObrabeni.SpravnyVysledek);
    }

    // A bound under a root that the rounding of the inputs reaches is the bound: facing to the
    // centre in the time shown (π · 80² / (4000 · 150 · 0,2) = 0,16755, shown 0,168) gives back
    // the small diameter 0, and a cutter of radius 25 set 25 deep the depth 25 (the time 0,847);
    // with every decimal place kept, the same.
    void mezPodOdmocninou_data()
    {
        QTest::addColumn<bool>("vsechna");
        QTest::addColumn<int>("podlist");
        QTest::addColumn<int>("druh");
        QTest::addColumn<THodnoty>("hodnoty");
        QTest::addColumn<V>("vysledek");
        QTest::addColumn<QString>("cas");
        QTest::addColumn<QString>("zpet");
        QTest::newRow("facing to the centre")
            << false << int(L::Soustruzeni) << 2
            << THodnoty { { V::VelPrum, 80 }, { V::MalPrum, 0 }, { V::Rezna, 150 }, { V::PosuvOt, 0.2 } }
            << V::MalPrum << "0,168"
            << "0";
        QTest::newRow("facing to the centre, every decimal place")
            << true << int(L::Soustruzeni) << 2
            << THodnoty { { V::VelPrum, 80 }, { V::MalPrum, 0 }, { V::Rezna, 150 }, { V::PosuvOt, 0.2 } }
            << V::MalPrum << ""
            << "0";
        QTest::newRow("depth of the radius, every decimal place")
            << true << int(L::Frezovani) << 0
            << THodnoty { { V::Prumer, 50 }, { V::Delka, 200 }, { V::BezpVzd, 2 }, { V::Hloubka, 25 },
                   { V::PosuvMin, 300 } }
            << V::Hloubka << ""
            << "25";
        QTest::newRow("depth of the radius")
            << false << int(L::Frezovani) << 0
            << THodnoty { { V::Prumer, 50 }, { V::Delka, 200 }, { V::BezpVzd, 2 }, { V::Hloubka, 25 },
                   { V::PosuvMin, 300 } }
            << V::Hloubka << "0,847"
            << "25";
    }
    void mezPodOdmocninou()
    {
        QFETCH(bool, vsechna);
        QFETCH(int, podlist);
        QFETCH(int, druh);
        QFETCH(THodnoty, hodnoty);
        QFETCH(V, vysledek);
        QFETCH(QString, cas);
        QFETCH(QString, zpet);
        const auto mista = TriMista();
        if (vsechna) {
            convar::VsechnaDesetinnaMista = true;
            FOkno->NastavFormatyCisel();
        }
        Vyplnit(podlist, druh, hodnoty);
        QTest::mouseClick(FList->Tlacitko(podlist, V::Cas), Qt::LeftButton);
        if (!cas.isEmpty())
            QCOMPARE(pripravek::Zobrazeno(Pole(podlist, V::Cas)), cas);
        qobject_cast<platform::NumericEdit *>(Pole(podlist, vysledek))->clear();
        QTest::mouseClick(FList->Tlacitko(podlist, vysledek), Qt::LeftButton);
        QCOMPARE(pripravek::Zobrazeno(Pole(podlist, vysledek)), zpet);
        QVERIFY(StrankaCasObrabeni.SpravnyVysledek);
    }

    // The pass loop refuses what it cannot count: the box, no result, the inputs as they were;
    // the minutes show the 0 of the press beside 0 h and 0 s, not the time of before.
    void smyckaChyba_data()
    {
        QTest::addColumn<double>("D");
        QTest::addColumn<double>("ap");
        QTest::newRow("D equal to d") << 40.0 << 2.0;
        QTest::newRow("D below d") << 30.0 << 2.0;
        QTest::newRow("5·10^8 passes") << 1e6 << 1e-3;
    }
    void smyckaChyba()
    {
        QFETCH(double, D);
        QFETCH(double, ap);
        Vyplnit(L::Soustruzeni, 0,
            { { V::VelPrum, D }, { V::MalPrum, 40 }, { V::Delka, 100 }, { V::Hloubka, ap }, { V::Rezna, 150 },
                { V::PosuvOt, 0.2 }, { V::Zaberu, 7 }, { V::Cas, 9 } });
        testsupport::modals().expectBox();
        FList->bbCasObrSoCasClick();
        QCOMPARE(testsupport::modals().takeBoxes().size(), 1);
        PRESNE(Hodnota(L::Soustruzeni, V::Cas), 0.0);
        PRESNE(Hodnota(L::Soustruzeni, V::Hloubka), ap);
        PRESNE(Hodnota(L::Soustruzeni, V::Zaberu), 7.0);
        QCOMPARE(platform::fontStyle(Pole(L::Soustruzeni, V::Cas)), FontStyle());
        PRESNE(FList->Hodiny(L::Soustruzeni)->value(), 0.0);
        PRESNE(FList->Sekundy(L::Soustruzeni)->value(), 0.0);
        QVERIFY(!StrankaCasObrabeni.SpravnyVysledek);
    }

    // The marks of each variant, found by the variant and the active sub-page.
    void znaceni_data()
    {
        QTest::addColumn<int>("podlist");
        QTest::addColumn<int>("druh");
        QTest::addColumn<V>("vysledek");
        QTest::addColumn<THodnoty>("hodnoty");
        QTest::addColumn<double>("ocekavano");
        QTest::addColumn<QList<V>>("vstupy");
        QTest::addColumn<QList<V>>("nepouzite");
        QTest::newRow("longitudinal, constant n: time, variant 2")
            << L::Soustruzeni << 0 << V::Cas
            << THodnoty { { V::Delka, 100 }, { V::Otacky, 1000 }, { V::PosuvOt, 0.2 }, { V::Zaberu, 2 } }
            << 1.0 << QList<V> { V::Delka, V::Otacky, V::PosuvOt, V::Zaberu }
            << QList<V> { V::VelPrum, V::MalPrum, V::Hloubka, V::Rezna };
        QTest::newRow("facing, constant n: time, variant 3")
            << L::Soustruzeni << 1 << V::Cas
            << THodnoty { { V::VelPrum, 80 }, { V::MalPrum, 20 }, { V::Otacky, 500 }, { V::PosuvOt, 0.2 },
                   { V::Zaberu, 1 } }
            << 0.3 << QList<V> { V::VelPrum, V::MalPrum, V::Otacky, V::PosuvOt, V::Zaberu } << QList<V> {};
        QTest::newRow("facing, constant n: large diameter")
            << L::Soustruzeni << 1 << V::VelPrum
            << THodnoty { { V::MalPrum, 20 }, { V::Otacky, 500 }, { V::PosuvOt, 0.2 }, { V::Zaberu, 1 },
                   { V::Cas, 0.3 } }
            << 80.0 << QList<V> { V::MalPrum, V::Otacky, V::PosuvOt, V::Zaberu, V::Cas }
            << QList<V> { V::Delka, V::Hloubka, V::Rezna };
        // 40 mm from the rim to the centre at 100 mm/min: a face turned to the centre in 0.4 min.
        QTest::newRow("facing, constant n: small diameter 0, faced to the centre")
            << L::Soustruzeni << 1 << V::MalPrum
            << THodnoty { { V::VelPrum, 80 }, { V::Otacky, 500 }, { V::PosuvOt, 0.2 }, { V::Zaberu, 1 },
                   { V::Cas, 0.4 } }
            << 0.0 << QList<V> { V::VelPrum, V::Otacky, V::PosuvOt, V::Zaberu, V::Cas }
            << QList<V> { V::Delka, V::Hloubka, V::Rezna };
        QTest::newRow("facing, constant vc: cutting speed")
            << L::Soustruzeni << 2 << V::Rezna
            << THodnoty { { V::VelPrum, 80 }, { V::MalPrum, 20 }, { V::PosuvOt, 0.2 }, { V::Zaberu, 1 },
                   { V::Cas, 0.15707963267948966 } }
            << 150.0 << QList<V> { V::VelPrum, V::MalPrum, V::PosuvOt, V::Zaberu, V::Cas } << QList<V> {};
        QTest::newRow("face milling: length")
            << L::Frezovani << 1 << V::Delka
            << THodnoty { { V::Prumer, 50 }, { V::BezpVzd, 2 }, { V::PosuvMin, 400 }, { V::Zaberu, 1 },
                   { V::Cas, 0.635 } }
            << 200.0 << QList<V> { V::Prumer, V::BezpVzd, V::PosuvMin, V::Zaberu, V::Cas }
            << QList<V> { V::Hloubka };
        // 250 mm of travel in 0.625 min at 400 mm/min: the length and the cutter, nothing beside.
        QTest::newRow("face milling: safety distance 0")
            << L::Frezovani << 1 << V::BezpVzd
            << THodnoty { { V::Prumer, 50 }, { V::Delka, 200 }, { V::PosuvMin, 400 }, { V::Zaberu, 1 },
                   { V::Cas, 0.625 } }
            << 0.0 << QList<V> { V::Prumer, V::Delka, V::PosuvMin, V::Zaberu, V::Cas }
            << QList<V> { V::Hloubka };
        QTest::newRow("peripheral milling: time")
            << L::Frezovani << 0 << V::Cas
            << THodnoty { { V::Prumer, 50 }, { V::Delka, 200 }, { V::Hloubka, 3 }, { V::BezpVzd, 2 },
                   { V::PosuvMin, 400 }, { V::Zaberu, 1 } }
            << 0.5782623792124927
            << QList<V> { V::Prumer, V::Delka, V::Hloubka, V::BezpVzd, V::PosuvMin, V::Zaberu }
            << QList<V> {};
        QTest::newRow("drilling: spindle speed")
            << L::Vrtani << 0 << V::Otacky
            << THodnoty { { V::Delka, 30 }, { V::PosuvOt, 0.15 }, { V::Zaberu, 1 }, { V::Cas, 0.25 } }
            << 800.0 << QList<V> { V::Delka, V::PosuvOt, V::Zaberu, V::Cas } << QList<V> {};
        QTest::newRow("drilling: hole depth")
            << L::Vrtani << 0 << V::Delka
            << THodnoty { { V::Otacky, 800 }, { V::PosuvOt, 0.15 }, { V::Zaberu, 1 }, { V::Cas, 0.25 } }
            << 30.0 << QList<V> { V::Otacky, V::PosuvOt, V::Zaberu, V::Cas } << QList<V> {};
    }
    void znaceni()
    {
        QFETCH(int, podlist);
        QFETCH(int, druh);
        QFETCH(V, vysledek);
        QFETCH(THodnoty, hodnoty);
        QFETCH(double, ocekavano);
        QFETCH(QList<V>, vstupy);
        QFETCH(QList<V>, nepouzite);
        Vyplnit(podlist, druh, hodnoty);
        FList->Tlacitko(podlist, vysledek)->click();
        // Fuzzy: the fields hold values at their 15 decimal places, so the last digits differ from the
        // model's.
        QCOMPARE(Hodnota(podlist, vysledek), ocekavano);
        OveritZnaceni(podlist, vysledek, vstupy, nepouzite);
        QVERIFY(StrankaCasObrabeni.SpravnyVysledek);
    }

    // Which result buttons the filled fields and the kind make computable.
    void vypocitatelnost_data()
    {
        QTest::addColumn<int>("podlist");
        QTest::addColumn<int>("druh");
        QTest::addColumn<THodnoty>("hodnoty");
        QTest::addColumn<QList<V>>("podtrzene");
        const THodnoty smycka = { { V::VelPrum, 50 }, { V::MalPrum, 40 }, { V::Delka, 100 },
            { V::Hloubka, 2 }, { V::Rezna, 150 }, { V::PosuvOt, 0.2 } };
        QTest::newRow("longitudinal, the loop's inputs: the time by its first row")
            << L::Soustruzeni << 0 << smycka << QList<V> { V::Cas };
        QTest::newRow("longitudinal, L, n, f: time by the second row with the passes at 1")
            << L::Soustruzeni << 0 << THodnoty { { V::Delka, 100 }, { V::Otacky, 1000 }, { V::PosuvOt, 0.2 } }
            << QList<V> { V::Cas };
        QTest::newRow("facing at constant n with the loop's inputs: nothing")
            << L::Soustruzeni << 1 << smycka << QList<V> {};
        QTest::newRow("facing at constant vc with the loop's inputs: the time")
            << L::Soustruzeni << 2 << smycka << QList<V> { V::Cas };
        QTest::newRow("facing at constant vc, D, d, f, i, t: the cutting speed")
            << L::Soustruzeni << 2
            << THodnoty { { V::VelPrum, 80 }, { V::MalPrum, 20 }, { V::PosuvOt, 0.2 }, { V::Cas, 0.2 } }
            << QList<V> { V::Rezna };
        QTest::newRow("longitudinal, every field: never the diameters or the cutting speed")
            << L::Soustruzeni << 0
            << THodnoty { { V::VelPrum, 50 }, { V::MalPrum, 40 }, { V::Delka, 100 }, { V::Hloubka, 2 },
                   { V::Rezna, 150 }, { V::Otacky, 1000 }, { V::PosuvOt, 0.2 }, { V::Zaberu, 2 },
                   { V::Cas, 1 } }
            << QList<V> { V::Delka, V::Otacky, V::PosuvOt, V::Zaberu, V::Cas };
        QTest::newRow("face milling, every field: never the depth of cut")
            << L::Frezovani << 1
            << THodnoty { { V::Prumer, 50 }, { V::Delka, 200 }, { V::Hloubka, 3 }, { V::BezpVzd, 2 },
                   { V::PosuvMin, 400 }, { V::Zaberu, 1 }, { V::Cas, 1 } }
            << QList<V> { V::Prumer, V::Delka, V::BezpVzd, V::PosuvMin, V::Zaberu, V::Cas };
        QTest::newRow("peripheral milling, every field")
            << L::Frezovani << 0
            << THodnoty { { V::Prumer, 50 }, { V::Delka, 200 }, { V::Hloubka, 3 }, { V::BezpVzd, 2 },
                   { V::PosuvMin, 400 }, { V::Zaberu, 1 }, { V::Cas, 1 } }
            << QList<V> { V::Prumer, V::Delka, V::Hloubka, V::BezpVzd, V::PosuvMin, V::Zaberu, V::Cas };
        QTest::newRow("drilling, n, f, i, t: the hole depth")
            << L::Vrtani << 0 << THodnoty { { V::Otacky, 800 }, { V::PosuvOt, 0.15 }, { V::Cas, 0.25 } }
            << QList<V> { V::Delka };
    }
    void vypocitatelnost()
    {
        QFETCH(int, podlist);
        QFETCH(int, druh);
        QFETCH(THodnoty, hodnoty);
        QFETCH(QList<V>, podtrzene);
        Vyplnit(podlist, druh, hodnoty);
        for (V v : L::Veliciny(podlist)) {
            if (platform::ResultButton *b = FList->Tlacitko(podlist, v))
                QVERIFY2(b->isUnderlined() == podtrzene.contains(v), qPrintable(b->objectName()));
        }
    }

    // The passes are whole: a half goes to the even neighbour, "≈" marks a rounded count and
    // its balloon shows the computed one. A count below the field's least value is no result.
    void zabery_data()
    {
        QTest::addColumn<double>("cas");
        QTest::addColumn<double>("zabery");
        QTest::addColumn<bool>("priblizne");
        QTest::addColumn<bool>("vysledek");
        QTest::addColumn<QString>("presne");
        QTest::newRow("2.6 gives 3") << 1.3 << 3.0 << true << true << QStringLiteral("2,6");
        QTest::newRow("2.5 gives 2") << 1.25 << 2.0 << true << true << QStringLiteral("2,5");
        QTest::newRow("exactly 2") << 1.0 << 2.0 << false << true << QString();
        // A count below the field's one pass is not written, not even at the bound.
        QTest::newRow("0.3 rounds to 0: not written, no result")
            << 0.15 << 0.0 << false << false << QStringLiteral("0,3");
    }
    void zabery()
    {
        QFETCH(double, cas);
        QFETCH(double, zabery);
        QFETCH(bool, priblizne);
        QFETCH(bool, vysledek);
        QFETCH(QString, presne);
        Vyplnit(L::Soustruzeni, 0,
            { { V::Delka, 100 }, { V::Otacky, 1000 }, { V::PosuvOt, 0.2 }, { V::Cas, cas } });
        const QStringList boxy
            = pripravek::Spustit([this] { FList->bbCasObrSoZaberuClick(); }, zabery > 0 ? 0 : 1);
        if (zabery == 0) {
            QCOMPARE(boxy,
                QStringList { pripravek::PocetMimoRozsah(
                    QStringLiteral("Počet záběrů"), presne, "1", "2 147 483 647") });
            QVERIFY(qobject_cast<platform::SpinEdit *>(Pole(L::Soustruzeni, V::Zaberu))->isEmpty());
        } else {
            PRESNE(Hodnota(L::Soustruzeni, V::Zaberu), zabery);
        }
        QCOMPARE(!FList->lblCasObrSoZaberu->isHidden(), priblizne);
        QCOMPARE(StrankaCasObrabeni.SpravnyVysledek, vysledek);
        QCOMPARE(platform::fontStyle(Pole(L::Soustruzeni, V::Zaberu)),
            vysledek ? FontStyle(FontStyleFlag::Bold) : FontStyle());
        if (!priblizne)
            return;
        dm->jvbhNapoveda->cancelHint();
        FList->lblCasObrSoZaberuMouseMove();
        QVERIFY(dm->jvbhNapoveda->isShowing());
        QCOMPARE(dm->jvbhNapoveda->text(),
            pripravek::Text(QStringLiteral("Obecne"), QStringLiteral("rsPRESNECISLO")) + QStringLiteral(": ")
                + presne);
        QCOMPARE(dm->jvbhNapoveda->control(), FList->lblCasObrSoZaberu);
        dm->jvbhNapoveda->cancelHint();
    }

    // Incomplete inputs: the result field shows 0, nothing is marked and nothing is printable.
    void neuplne()
    {
        Vyplnit(L::Vrtani, 0, { { V::Delka, 30 }, { V::PosuvOt, 0.15 } });
        FList->bbCasObrVrCasClick();
        PRESNE(Hodnota(L::Vrtani, V::Cas), 0.0);
        QCOMPARE(platform::fontStyle(Pole(L::Vrtani, V::Cas)), FontStyle());
        QVERIFY(!StrankaCasObrabeni.SpravnyVysledek);
        // The large diameter has no variant in longitudinal turning.
        Vyplnit(L::Soustruzeni, 0,
            { { V::MalPrum, 20 }, { V::Otacky, 500 }, { V::PosuvOt, 0.2 }, { V::Cas, 1 } });
        FList->bbCasObrSoVelPrumClick();
        PRESNE(Hodnota(L::Soustruzeni, V::VelPrum), 0.0);
    }

    // Without colouring the time is shown unmarked and is still printable.
    void bezBarev()
    {
        convar::PouzivatBarvy = false;
        Vyplnit(
            L::Vrtani, 0, { { V::Delka, 30 }, { V::Otacky, 800 }, { V::PosuvOt, 0.15 }, { V::Zaberu, 1 } });
        FList->bbCasObrVrCasClick();
        PRESNE(Hodnota(L::Vrtani, V::Cas), 0.25);
        PRESNE(FList->Sekundy(L::Vrtani)->value(), 15.0);
        QCOMPARE(platform::fontStyle(Pole(L::Vrtani, V::Cas)), FontStyle());
        QVERIFY(StrankaCasObrabeni.SpravnyVysledek);
    }

    // The kinds switch whole rows; a switched-off field keeps its value.
    void druhy()
    {
        Vyplnit(L::Soustruzeni, 0, { { V::Delka, 100 }, { V::Hloubka, 2 }, { V::Rezna, 150 } });
        FList->rgpCasObrSoDruh->setItemIndex(1);
        for (const char *nazev :
            { "bbCasObrSoDelka", "jvceCasObrSoDelka", "sbCasObrSoDelka", "lblCasObrSoHloubka",
                "jvceCasObrSoHloubka", "sbCasObrSoHloubka", "bbCasObrSoRezna", "jvceCasObrSoRezna" })
            QVERIFY2(!FList->findChild<QWidget *>(QLatin1String(nazev))->isEnabled(), nazev);
        QVERIFY(FList->findChild<QWidget *>(QStringLiteral("lblCasObrSoOtacky"))->isEnabled());
        PRESNE(Hodnota(L::Soustruzeni, V::Delka), 100.0);
        FList->rgpCasObrSoDruh->setItemIndex(2);
        QVERIFY(FList->Pole(L::Soustruzeni, V::Rezna)->isEnabled());
        QVERIFY(!FList->findChild<QWidget *>(QStringLiteral("lblCasObrSoOtacky"))->isEnabled());
        FList->rgpCasObrFrDruh->setItemIndex(1);
        QVERIFY(!FList->findChild<QWidget *>(QStringLiteral("sbCasObrFrHloubka"))->isEnabled());
        FList->rgpCasObrFrDruh->setItemIndex(0);
        QVERIFY(FList->Tlacitko(L::Frezovani, V::Hloubka)->isEnabled());
    }

    // The hints name the inputs of each variant of the kind; of a quantity the kind does not
    // compute the row says so.
    void napovedy()
    {
        FList->pcCasObrabeni->setActivePageIndex(L::Soustruzeni);
        FList->rgpCasObrSoDruh->setItemIndex(0);
        FList->bbCasObrSoCasMouseMove();
        QCOMPARE(FList->lblCasObrCoVyplnit->text(),
            QStringLiteral("Velký průměr+Malý průměr+Délka+Hloubka řezu+Řezná rychlost+Posuv na otáčku / "
                           "Délka+Otáčky vřetena+Posuv na otáčku+Počet záběrů"));
        QVERIFY(FList->lblCasObrVyplnit->isVisibleTo(FList));
        // A quantity the kind does not compute: its button says so in place of a hint.
        FList->bbCasObrSoVelPrumMouseMove();
        QCOMPARE(FList->lblCasObrCoVyplnit->text(),
            QStringLiteral("Při volbě „Podélné“ se veličina „Velký průměr“ nepočítá."));
        QVERIFY(!FList->lblCasObrVyplnit->isVisibleTo(FList));
        FList->SkrytCoVyplnitCasObr();
        QVERIFY(FList->lblCasObrCoVyplnit->text().isEmpty());
        FList->pcCasObrabeni->setActivePageIndex(L::Vrtani);
        FList->bbCasObrVrPosuvOtMouseMove();
        QCOMPARE(FList->lblCasObrCoVyplnit->text(),
            QStringLiteral("Hloubka otvoru+Otáčky vřetena+Počet záběrů+Čas obrábění"));
    }

    // Longitudinal turning has no formula for the diameters and the cutting speed. After the pass
    // loop's time, typed and clicked as a person does under either decimal separator, the button
    // of such a quantity hovered and clicked keeps every field as it was (the typed value, the
    // result and its marks, the hours and seconds), and the hint row says, with the quantity's
    // caption and the kind's, that the kind does not compute it; the mouse leaving takes it away.
    void bezVzorce_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<V>("velicina");
        QTest::addColumn<QString>("zprava");
        for (const QLocale &locale :
            { QLocale(QLocale::Czech, QLocale::Czechia), QLocale(QLocale::English, QLocale::UnitedStates) }) {
            const QByteArray j = locale.name().toLatin1();
            QTest::addRow("%s: large diameter", j.constData())
                << locale << V::VelPrum
                << QStringLiteral("Při volbě „Podélné“ se veličina „Velký průměr“ nepočítá.");
            QTest::addRow("%s: small diameter", j.constData())
                << locale << V::MalPrum
                << QStringLiteral("Při volbě „Podélné“ se veličina „Malý průměr“ nepočítá.");
            QTest::addRow("%s: cutting speed", j.constData())
                << locale << V::Rezna
                << QStringLiteral("Při volbě „Podélné“ se veličina „Řezná rychlost“ nepočítá.");
        }
    }
    void bezVzorce()
    {
        QFETCH(QLocale, locale);
        QFETCH(V, velicina);
        QFETCH(QString, zprava);
        testsupport::setLocale(locale);
        const auto zpet
            = qScopeGuard([] { testsupport::setLocale(QLocale(QLocale::Czech, QLocale::Czechia)); });
        FList->pcCasObrabeni->setActivePageIndex(L::Soustruzeni);
        QCOMPARE(FList->rgpCasObrSoDruh->itemIndex(), 0);
        // The pass loop's inputs, a point typed as the locale's separator.
        const QList<std::pair<V, QString>> vstupy = { { V::VelPrum, "80.5" }, { V::MalPrum, "60" },
            { V::Delka, "100" }, { V::Hloubka, "2" }, { V::Rezna, "150" }, { V::PosuvOt, "0.2" } };
        for (const auto &[v, text] : vstupy)
            pripravek::Napsat(*FOkno, Pole(L::Soustruzeni, v)->objectName(), text);
        platform::ResultButton *cas = FList->Tlacitko(L::Soustruzeni, V::Cas);
        QTest::mouseClick(cas, Qt::LeftButton, {}, cas->rect().center());
        QVERIFY(StrankaCasObrabeni.SpravnyVysledek);

        // Every field of the sub-page with its text and its marks, the hours and seconds too.
        const auto obraz = [this] {
            QList<QWidget *> pole { FList->Hodiny(L::Soustruzeni), FList->Sekundy(L::Soustruzeni) };
            for (V v : L::Veliciny(L::Soustruzeni))
                pole << Pole(L::Soustruzeni, v);
            return pripravek::Obraz(pole);
        };
        const auto spodek
            = [this] { return pripravek::Spodek(FList->lblCasObrVyplnit, FList->lblCasObrCoVyplnit); };
        const QStringList pred = obraz();
        platform::ResultButton *tlacitko = FList->Tlacitko(L::Soustruzeni, velicina);
        QTest::mouseMove(tlacitko, tlacitko->rect().center());
        QCOMPARE(spodek(), zprava);
        QTest::mouseClick(tlacitko, Qt::LeftButton, {}, tlacitko->rect().center());
        QCOMPARE(spodek(), zprava);
        QCOMPARE(obraz(), pred);
        for (const auto &[v, text] : vstupy) {
            if (v == velicina)
                QCOMPARE(static_cast<platform::NumericEdit *>(Pole(L::Soustruzeni, v))->displayText(),
                    QString(text).replace(u'.', locale.decimalPoint()));
        }
        QVERIFY(StrankaCasObrabeni.SpravnyVysledek);
        QTest::mouseMove(FList->lvCasObrSoustruzeni, FList->lvCasObrSoustruzeni->rect().center());
        QCOMPARE(spodek(), QString());
    }

    // The reports: kind, quantities and the time in hours and seconds, by sub-page.
    void sestava_data()
    {
        QTest::addColumn<int>("podlist");
        QTest::addColumn<QStringList>("texty");
        QTest::addColumn<QString>("titulek");
        QTest::newRow("turning, twelve rows")
            << L::Soustruzeni
            << QStringList { "Druh soustružení", "Velký průměr", "Malý průměr", "Délka", "Hloubka řezu",
                   "Řezná rychlost", "Otáčky vřetena", "Posuv na otáčku", "Počet záběrů", "Čas obrábění", "",
                   "" }
            << QStringLiteral("Čas obrábění (Soustružení )");
        QTest::newRow("milling, nine rows, no cutter diameter")
            << L::Frezovani
            << QStringList { "Druh frézování", "Délka", "Hloubka řezu", "Bezp. vzdálenost", "Posuv na minutu",
                   "Počet záběrů", "Čas obrábění", "", "" }
            << QStringLiteral("Čas obrábění (Frézování )");
        QTest::newRow("drilling, seven rows")
            << L::Vrtani
            << QStringList { "Hloubka otvoru", "Otáčky vřetena", "Posuv na otáčku", "Počet záběrů",
                   "Čas obrábění", "", "" }
            << QStringLiteral("Čas obrábění (Vrtání )");
    }
    void sestava()
    {
        QFETCH(int, podlist);
        QFETCH(QStringList, texty);
        QFETCH(QString, titulek);
        ReportForm->rllblText(12)->setCaption(QStringLiteral("zbytek"));
        Vyplnit(podlist, 0, {});
        pripravek::Sestava([] { StrankaCasObrabeni.Nahled(); });
        QCOMPARE(ReportForm->rllblPolozka->caption(), titulek);
        for (int n = 1; n <= 12; ++n)
            QCOMPARE(ReportForm->rllblText(n)->caption(), texty.value(n - 1));
        const int hodiny = static_cast<int>(texty.size()) - 1;
        QCOMPARE(ReportForm->rllblJednotka(hodiny)->caption(), QStringLiteral("h"));
        QCOMPARE(ReportForm->rllblJednotka(hodiny + 1)->caption(), QStringLiteral("s"));
        QCOMPARE(ReportForm->rllblHodnota(hodiny)->caption(), QStringLiteral("0"));
        if (podlist != L::Vrtani) {
            QCOMPARE(ReportForm->rllblHodnota(1)->caption(), FList->Druh(podlist)->item(0));
            QVERIFY(ReportForm->rllblJednotka(1)->caption().isEmpty());
        }
    }

    // The computed time prints bold; the depth of cut of turning takes its caption.
    void sestavaVysledku()
    {
        Vyplnit(L::Soustruzeni, 0,
            { { V::VelPrum, 50 }, { V::MalPrum, 40 }, { V::Delka, 100 }, { V::Hloubka, 2 },
                { V::Rezna, Pi50 }, { V::PosuvOt, 0.2 } });
        FList->bbCasObrSoCasClick();
        pripravek::Sestava("A06");
        QCOMPARE(ReportForm->rllblHodnota(10)->fontStyle(), FontStyles(report::FontStyle::Bold));
        QCOMPARE(ReportForm->rllblHodnota(7)->fontStyle(), FontStyles(report::FontStyle::StrikeOut));
        QCOMPARE(ReportForm->rllblHodnota(9)->caption(), QStringLiteral("3"));
        QCOMPARE(ReportForm->rllblJednotka(5)->caption(), QStringLiteral("mm"));
        QCOMPARE(ReportForm->rllblJednotka(7)->caption(), QStringLiteral("1/min"));
        QVERIFY(ReportForm->rllblJednotka(9)->caption().isEmpty());
    }

    // A list row fills the cutting speed and the feed; leaving turning keeps the page whole.
    void seznam()
    {
        FList->pcCasObrabeni->setActivePageIndex(L::Soustruzeni);
        platform::ListView *lv = FList->lvCasObrSoustruzeni;
        QVERIFY(lv->itemCount() > 0);
        pripravek::Zadat(Pole(L::Soustruzeni, V::Delka), 77);
        lv->setSelectedItem(lv->item(0));
        QVERIFY(Hodnota(L::Soustruzeni, V::Rezna) > 0);
        QVERIFY(Hodnota(L::Soustruzeni, V::PosuvOt) > 0);
        PRESNE(Hodnota(L::Soustruzeni, V::Delka), 77.0);
        // Switching sub-page drops the valid result.
        Vyplnit(
            L::Vrtani, 0, { { V::Delka, 30 }, { V::Otacky, 800 }, { V::PosuvOt, 0.15 }, { V::Zaberu, 1 } });
        FList->bbCasObrVrCasClick();
        QVERIFY(StrankaCasObrabeni.SpravnyVysledek);
        FList->pcCasObrabeni->setActivePageIndex(L::Frezovani);
        QVERIFY(!StrankaCasObrabeni.SpravnyVysledek);
    }
};

PELVANT_TEST(tst_CasObrabeniL)
#include "tst_CasObrabeniL.moc"
