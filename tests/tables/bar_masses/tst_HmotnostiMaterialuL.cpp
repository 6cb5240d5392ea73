#include "frame/NapovedaF.h"
#include "frame/NapovedaRozhrani.h"
#include "frame/Obrazky.h"
#include "frame/ReportF.h"
#include "frame/convar.h"
#include "platform/NumberText.h"
#include "platform/report/Report.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/FieldPalette.h"
#include "platform/widgets/FontStyle.h"
#include "platform/widgets/NumberLabel.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/PageControl.h"
#include "shell/HlavniF.h"
#include "tables/Prehledy.h"
#include "tables/bar_masses/HmotMat.h"
#include "tables/bar_masses/HmotnostiMaterialuL.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using L = TListHmotnostiMaterialu;
using V = TVelicinaHm;
using platform::FontStyle;
using platform::FontStyleFlag;
using Prehledy::HmotnostiMaterialu;

Q_DECLARE_METATYPE(V)

namespace {

using TVstupy = QList<std::pair<V, double>>;

} // namespace

// The bar-mass page driven as a user does: the kinds and materials, each result button of each
// kind with its exact result, marks and valid-result flag, the hints and the report.
class tst_HmotnostiMaterialuL : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TFormHlavni> FOkno;
    L *FList = nullptr;

    void Otevrit() { FOkno->SpustitAkci(QStringLiteral("aHmotnostiMaterialu"), FOkno.get()); }
    platform::NumericEdit *Pole(V Velicina) const { return FList->Pole(Velicina); }
    void VybratDruh(int Druh)
    {
        FList->cbeHmPolotovar->setItemIndex(Druh);
        Q_EMIT FList->cbeHmPolotovar->changed();
    }
    void VybratMaterial(const QString &Nazev)
    {
        const int index = FList->cbxHmMaterial->findText(Nazev);
        QVERIFY2(index >= 0, qPrintable(Nazev));
        FList->cbxHmMaterial->setItemIndex(index);
        Q_EMIT FList->cbxHmMaterial->changed();
    }
    // Every field to 0, then the given values, as typed.
    void Vyplnit(const TVstupy &Hodnoty)
    {
        const QList<V> vsechny { V::Hustota, V::KruhovaD, V::CtvercovaA, V::PlochaB, V::PlochaH,
            V::SestihrannaS, V::TrojuhelnikovaB, V::TycL, V::Hmotnost };
        pripravek::Vyplnit([this](V v) { return Pole(v); }, vsechny, Hodnoty);
    }
    static bool Spocitano(const QWidget *Pole)
    {
        return platform::fontStyle(Pole) == FontStyle(FontStyleFlag::Bold)
            && platform::fieldBackground(Pole) == platform::toQColor(convar::HodnotySpocitane);
    }
    static bool Vstup(const QWidget *Pole)
    {
        return platform::fontStyle(Pole) == FontStyle()
            && platform::fieldBackground(Pole) == platform::toQColor(pripravek::Vstup);
    }
private Q_SLOTS:
    void init()
    {
        testsupport::setLocale(QLocale(QLocale::Czech, QLocale::CzechRepublic));
        FOkno = pripravek::Okno();
        QVERIFY(FOkno);
        FList = pripravek::Otevrit<L>(*FOkno, "aHmotnostiMaterialu", "tsHmotnostiMaterialu");
        QVERIFY(FList);
    }
    void cleanup()
    {
        pripravek::Zavrit(FOkno);
        QDir::setCurrent(testsupport::sourceDataDir());
        convar::HlaseniSeznamu.clear();
    }

    // Opening: the five kinds with the round bar chosen, the empty material, density 0, the
    // round sheet and picture, nothing to preview and nothing to export.
    void otevreni()
    {
        QCOMPARE(convar::PosledniPrikaz, QStringLiteral("E11"));
        QCOMPARE(FOkno->Vypocty(TOblast::Prehledy)->activePage(), FList);
        const QStringList druhy { "Tyč kruhová", "Tyč čtvercová", "Tyč plochá", "Tyč šestihranná",
            "Tyč trojúhelníková" };
        QCOMPARE(FList->cbeHmPolotovar->items(), druhy);
        for (int i = 0; i < druhy.size(); ++i)
            QVERIFY(!FList->cbeHmPolotovar->itemIcon(i).isNull());
        QCOMPARE(FList->cbeHmPolotovar->itemIndex(), 0);
        QCOMPARE(FList->cbxHmMaterial->itemIndex(), 0);
        QVERIFY(FList->cbxHmMaterial->text().isEmpty());
        QVERIFY(FList->cbxHmMaterial->count() > 30);
        PRESNE(Pole(V::Hustota)->value(), 0.0);
        QCOMPARE(FList->pcHmRozmeryPolotovaru->activePageIndex(), 0);
        QVERIFY(FList->imgHmPolotovary->hasPicture() || !FList->imgHmPolotovary->canvasText().isEmpty());
        QVERIFY(!HmotnostiMaterialu.SpravnyVysledek);
        QCOMPARE(testsupport::onlyBoxText([this] { FOkno->aNahledExecute(FOkno.get()); }),
            pripravek::Obecne("rsNENIVYPOCITANO"));
        QCOMPARE(testsupport::onlyBoxText([this] { FOkno->aExportExecute(FOkno.get()); }),
            pripravek::Obecne("rsNENIEXPORT"));
    }

    // The mass of each kind (ρ 7850, L as given) with the mass of one metre; the inputs marked,
    // the mass computed, preview allowed.
    void hmotnost_data()
    {
        QTest::addColumn<int>("druh");
        QTest::addColumn<TVstupy>("vstupy");
        QTest::addColumn<double>("hmotnost");
        QTest::addColumn<double>("metr");
        QTest::newRow("round d 10") << 0 << TVstupy { { V::KruhovaD, 10 }, { V::TycL, 1000 } }
                                    << 0.616537558266997 << 0.616537558266997;
        QTest::newRow("round d 20, 2.5 m") << 0 << TVstupy { { V::KruhovaD, 20 }, { V::TycL, 2500 } }
                                           << 6.165375582669968 << 2.466150233067988;
        QTest::newRow("square a 10") << 1 << TVstupy { { V::CtvercovaA, 10 }, { V::TycL, 1000 } } << 0.785
                                     << 0.785;
        QTest::newRow("flat 20 x 5") << 2
                                     << TVstupy { { V::PlochaB, 20 }, { V::PlochaH, 5 }, { V::TycL, 1000 } }
                                     << 0.785 << 0.785;
        // The field keeps 15 decimals of the model's 0.6798299419707843 and 0.33991497098539214.
        QTest::newRow("hexagon s 10") << 3 << TVstupy { { V::SestihrannaS, 10 }, { V::TycL, 1000 } }
                                      << 0.679829941970784 << 0.6798299419707843;
        QTest::newRow("triangle b 10") << 4 << TVstupy { { V::TrojuhelnikovaB, 10 }, { V::TycL, 1000 } }
                                       << 0.339914970985392 << 0.33991497098539214;
    }
    void hmotnost()
    {
        QFETCH(int, druh);
        QFETCH(TVstupy, vstupy);
        QFETCH(double, hmotnost);
        QFETCH(double, metr);
        VybratDruh(druh);
        QCOMPARE(FList->pcHmRozmeryPolotovaru->activePageIndex(), druh);
        vstupy.prepend({ V::Hustota, 7850 });
        Vyplnit(vstupy);
        QVERIFY(FList->Tlacitko(V::Hmotnost)->isUnderlined());
        QVERIFY(!FList->Tlacitko(V::TycL)->isUnderlined());
        FList->bbHmHmotnostClick();
        PRESNE(Pole(V::Hmotnost)->value(), hmotnost);
        QCOMPARE(FList->lblHmHmotnost1m->text(),
            platform::formatFixed(metr, convar::DesetinnychMist, convar::FormatCisel));
        QVERIFY(HmotnostiMaterialu.SpravnyVysledek);
        for (const auto &[v, hodnota] : vstupy)
            QVERIFY(Vstup(Pole(v)));
        QVERIFY(Spocitano(Pole(V::Hmotnost)));
        // Any change afterwards takes the result back.
        pripravek::Zadat(Pole(V::TycL), 0);
        QVERIFY(!HmotnostiMaterialu.SpravnyVysledek);
        QVERIFY(FList->lblHmHmotnost1m->text().isEmpty());
        QVERIFY(!Spocitano(Pole(V::Hmotnost)));
        QVERIFY(!FList->Tlacitko(V::Hmotnost)->isUnderlined());
    }

    // The mass and the length are those of the dimensions on screen, also where their page was
    // shown from code while another kind was chosen: the kind follows the page. A flat bar 20 × 10
    // of 1000 mm at 7850 kg/m³ weighs 20 · 10 · 1000 · 7850 · 10⁻⁹ = 1,57 kg (a round one of d 10
    // 0,617 kg), and 1,57 kg of it is 1000 mm long.
    void hmotnostZobrazenychRozmeru()
    {
        VybratDruh(0);
        FList->pcHmRozmeryPolotovaru->setActivePageIndex(L::Plocha);
        QCOMPARE(FList->cbeHmPolotovar->itemIndex(), int(L::Plocha));
        Vyplnit({ { V::Hustota, 7850 }, { V::KruhovaD, 10 }, { V::PlochaB, 20 }, { V::PlochaH, 10 },
            { V::TycL, 1000 } });
        FList->bbHmHmotnostClick();
        QCOMPARE(Pole(V::Hmotnost)->value(), 1.57);
        pripravek::Zadat(Pole(V::TycL), 0);
        FList->bbHmTycLClick();
        QCOMPARE(Pole(V::TycL)->value(), 1000.0);
    }

    // Back from a mass of 1 m of bar: each dimension button and the length of each kind.
    // A mass beyond a double: the overflow box in Czech; no mass, no mass of a metre, no result.
    void hmotnostZaDouble()
    {
        Vyplnit({ { V::Hustota, 7850 }, { V::KruhovaD, 1e200 }, { V::TycL, 1000 } });
        QCOMPARE(pripravek::Spustit([this] { FList->bbHmHmotnostClick(); }),
            QStringList { QStringLiteral("Přetečení čísla s plovoucí čárkou") });
        PRESNE(Pole(V::Hmotnost)->value(), 0.0);
        QVERIFY(FList->lblHmHmotnost1m->text().isEmpty());
        QVERIFY(!HmotnostiMaterialu.SpravnyVysledek);
        QVERIFY(!Spocitano(Pole(V::Hmotnost)));
    }

    void zpet_data()
    {
        QTest::addColumn<int>("druh");
        QTest::addColumn<V>("vysledek");
        QTest::addColumn<TVstupy>("vstupy");
        QTest::addColumn<double>("ocekavana");
        QTest::newRow("round d") << 0 << V::KruhovaD
                                 << TVstupy { { V::TycL, 1000 }, { V::Hmotnost, 0.616537558266997 } } << 10.0;
        QTest::newRow("round L") << 0 << V::TycL
                                 << TVstupy { { V::KruhovaD, 10 }, { V::Hmotnost, 0.616537558266997 } }
                                 << 1000.0000000000002;
        QTest::newRow("square a") << 1 << V::CtvercovaA
                                  << TVstupy { { V::TycL, 1000 }, { V::Hmotnost, 0.785 } } << 10.0;
        QTest::newRow("square L") << 1 << V::TycL << TVstupy { { V::CtvercovaA, 10 }, { V::Hmotnost, 0.785 } }
                                  << 1000.0;
        QTest::newRow("flat b") << 2 << V::PlochaB
                                << TVstupy { { V::PlochaH, 5 }, { V::TycL, 1000 }, { V::Hmotnost, 0.785 } }
                                << 20.0;
        QTest::newRow("flat h") << 2 << V::PlochaH
                                << TVstupy { { V::PlochaB, 20 }, { V::TycL, 1000 }, { V::Hmotnost, 0.785 } }
                                << 5.0;
        QTest::newRow("flat L") << 2 << V::TycL
                                << TVstupy { { V::PlochaB, 20 }, { V::PlochaH, 5 }, { V::Hmotnost, 0.785 } }
                                << 1000.0;
        // A typed mass has at most 15 decimals: a hair below the 1 m bar of the model's mass.
        QTest::newRow("hexagon s") << 3 << V::SestihrannaS
                                   << TVstupy { { V::TycL, 1000 }, { V::Hmotnost, 0.679829941970784 } }
                                   << 9.999999999999996;
        QTest::newRow("hexagon L") << 3 << V::TycL
                                   << TVstupy { { V::SestihrannaS, 10 }, { V::Hmotnost, 0.679829941970784 } }
                                   << 999.9999999999994;
        QTest::newRow("triangle b") << 4 << V::TrojuhelnikovaB
                                    << TVstupy { { V::TycL, 1000 }, { V::Hmotnost, 0.339914970985392 } }
                                    << 9.999999999999996;
        QTest::newRow("triangle L") << 4 << V::TycL
                                    << TVstupy { { V::TrojuhelnikovaB, 10 },
                                           { V::Hmotnost, 0.339914970985392 } }
                                    << 999.9999999999994;
    }
    void zpet()
    {
        QFETCH(int, druh);
        QFETCH(V, vysledek);
        QFETCH(TVstupy, vstupy);
        QFETCH(double, ocekavana);
        VybratDruh(druh);
        vstupy.prepend({ V::Hustota, 7850 });
        Vyplnit(vstupy);
        QVERIFY(FList->Tlacitko(vysledek)->isUnderlined());
        FList->Tlacitko(vysledek)->click();
        PRESNE(Pole(vysledek)->value(), ocekavana);
        QVERIFY(HmotnostiMaterialu.SpravnyVysledek);
        QVERIFY(Spocitano(Pole(vysledek)));
        for (const auto &[v, hodnota] : vstupy)
            QVERIFY(Vstup(Pole(v)));
        QVERIFY(FList->lblHmHmotnost1m->text().isEmpty());
    }

    // An input that is not filled: no result and no message; the result field shows no result
    // of the press before (a fresh page shows none for the same inputs), the one-metre mass none
    // either.
    void neuplneVstupy_data()
    {
        QTest::addColumn<V>("vysledek");
        QTest::newRow("mass") << V::Hmotnost;
        QTest::newRow("length") << V::TycL;
        QTest::newRow("diameter") << V::KruhovaD;
    }
    void neuplneVstupy()
    {
        QFETCH(V, vysledek);
        Vyplnit({ { V::Hustota, 7850 }, { V::KruhovaD, 10 }, { V::TycL, 1000 } });
        FList->bbHmHmotnostClick();
        QVERIFY(HmotnostiMaterialu.SpravnyVysledek);
        QVERIFY(!FList->lblHmHmotnost1m->text().isEmpty());
        // Density gone, so no button has its inputs.
        pripravek::Napsat(*FOkno, QStringLiteral("jvceHmHustota"), QString());
        FList->Tlacitko(vysledek)->click();
        QVERIFY(Pole(vysledek)->text().isEmpty());
        QVERIFY(!Spocitano(Pole(vysledek)));
        QVERIFY(FList->lblHmHmotnost1m->text().isEmpty());
        QVERIFY(!HmotnostiMaterialu.SpravnyVysledek);
    }

    // No kind chosen: the mass and length buttons do nothing and give no hint.
    void bezDruhu()
    {
        Vyplnit({ { V::Hustota, 7850 }, { V::KruhovaD, 10 }, { V::TycL, 1000 } });
        VybratDruh(-1);
        QVERIFY(!FList->Tlacitko(V::Hmotnost)->isUnderlined());
        FList->bbHmHmotnostClick();
        PRESNE(Pole(V::Hmotnost)->value(), 0.0);
        QVERIFY(!HmotnostiMaterialu.SpravnyVysledek);
        FList->bbHmHmotnostMouseMove();
        QVERIFY(!FList->lblHmVyplnit->isVisible());
    }

    // Switching the kind keeps every input, shows its page and picture and empties the result of
    // the kind before.
    void zmenaDruhu()
    {
        Vyplnit({ { V::Hustota, 7850 }, { V::KruhovaD, 10 }, { V::PlochaB, 20 }, { V::TycL, 1000 } });
        FList->bbHmHmotnostClick();
        VybratDruh(2);
        QVERIFY(!HmotnostiMaterialu.SpravnyVysledek);
        QCOMPARE(FList->pcHmRozmeryPolotovaru->activePageIndex(), 2);
        PRESNE(Pole(V::KruhovaD)->value(), 10.0);
        PRESNE(Pole(V::PlochaB)->value(), 20.0);
        QCOMPARE(Pole(V::Hmotnost)->text(), QString());
        QVERIFY(!FList->Tlacitko(V::Hmotnost)->isUnderlined());
    }

    // The material fills in its density; the empty entry gives 0 without a message.
    void material()
    {
        VybratMaterial(QStringLiteral("Slitina hliníku EN AW-6082 (AlSi1MgMn)"));
        PRESNE(Pole(V::Hustota)->value(), 2700.0);
        VybratMaterial(QString());
        PRESNE(Pole(V::Hustota)->value(), 0.0);
    }

    // Without the density file: one box at opening, and "rsVYJIMKA" for a material of some
    // kind, its density 0.
    void chybiHustoty()
    {
        QTemporaryDir slozka;
        QVERIFY(QDir(slozka.path()).mkpath(QStringLiteral("lng")));
        QVERIFY(QFile::copy(testsupport::sourceDataDir() + QStringLiteral("/lng/materialy.xml"),
            slozka.filePath(QStringLiteral("lng/materialy.xml"))));
        QDir::setCurrent(slozka.path());
        QCOMPARE(testsupport::onlyBoxText([this] { Otevrit(); }),
            pripravek::Obecne("rsNENISOUBOR") + QStringLiteral(" datamaterialu.xml"));
        QVERIFY(convar::HlaseniSeznamu.isEmpty());
        QCOMPARE(testsupport::onlyBoxText([this] { VybratMaterial(QStringLiteral("Ocel C45 (12 050)")); }),
            pripravek::Obecne("rsVYJIMKA"));
        PRESNE(Pole(V::Hustota)->value(), 0.0);
    }

    // The hint names the captions of the inputs, joined by "+".
    void napoveda_data()
    {
        QTest::addColumn<int>("druh");
        QTest::addColumn<V>("tlacitko");
        QTest::addColumn<QString>("text");
        QTest::newRow("diameter") << 0 << V::KruhovaD << "Hustota materiálu+Délka tyče+Hmotnost polotovaru";
        QTest::newRow("flat width") << 2 << V::PlochaB
                                    << "Hustota materiálu+Jmenovitá tloušťka+Délka tyče+Hmotnost polotovaru";
        QTest::newRow("flat thickness")
            << 2 << V::PlochaH << "Hustota materiálu+Jmenovitá šířka+Délka tyče+Hmotnost polotovaru";
        QTest::newRow("flat mass") << 2 << V::Hmotnost
                                   << "Hustota materiálu+Jmenovitá šířka+Jmenovitá tloušťka+Délka tyče";
        QTest::newRow("hexagon length")
            << 3 << V::TycL << "Hustota materiálu+Vzdálenost stěn+Hmotnost polotovaru";
    }
    void napoveda()
    {
        QFETCH(int, druh);
        QFETCH(V, tlacitko);
        QFETCH(QString, text);
        VybratDruh(druh);
        Q_EMIT FList->Tlacitko(tlacitko)->mouseMoved(QPoint(2, 2));
        QVERIFY(FList->lblHmVyplnit->isVisible());
        QCOMPARE(FList->lblHlaseniHmotnostiMaterialu->text(), text);
        QCOMPARE(platform::fontStyle(FList->lblHlaseniHmotnostiMaterialu), FontStyle());
        // Leaving the button hides the hint through the shell while E11 is the command.
        Q_EMIT FList->Tlacitko(tlacitko)->mouseLeft();
        QVERIFY(!FList->lblHmVyplnit->isVisible());
        QVERIFY(FList->lblHlaseniHmotnostiMaterialu->text().isEmpty());
        QCOMPARE(platform::fontStyle(FList->lblHlaseniHmotnostiMaterialu), FontStyle(FontStyleFlag::Bold));
    }

    // The picture library holds the five cross-sections, each its own picture.
    void obrazky()
    {
        QSet<QByteArray> obrazky;
        for (const char *nazev :
            { "tyckruhova", "tycctvercova", "tycplocha", "tycsestihranna", "tyctrojuhelnikova" }) {
            PictureBox knihovna;
            NactiObrazek(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/figures"),
                QLatin1String(nazev), &knihovna);
            QVERIFY2(knihovna.hasPicture(), nazev);
            obrazky.insert(knihovna.svg());
        }
        QCOMPARE(obrazky.size(), 5);
    }

    // The report: eight rows, the thickness row only for the flat bar, and the picture.
    void sestava_data()
    {
        QTest::addColumn<int>("druh");
        QTest::addColumn<TVstupy>("vstupy");
        QTest::addColumn<QString>("rozmer");
        QTest::addColumn<QString>("tloustka");
        QTest::newRow("flat") << 2 << TVstupy { { V::PlochaB, 20 }, { V::PlochaH, 5 } } << "Jmenovitá šířka"
                              << "Jmenovitá tloušťka";
        QTest::newRow("round") << 0 << TVstupy { { V::KruhovaD, 10 }, { V::PlochaH, 5 } } << "Průměr tyče"
                               << "";
    }
    void sestava()
    {
        QFETCH(int, druh);
        QFETCH(TVstupy, vstupy);
        QFETCH(QString, rozmer);
        QFETCH(QString, tloustka);
        VybratDruh(druh);
        VybratMaterial(QStringLiteral("Slitina hliníku EN AW-6082 (AlSi1MgMn)"));
        vstupy << std::pair { V::TycL, 1000.0 };
        for (const auto &[v, hodnota] : vstupy)
            pripravek::Zadat(Pole(v), hodnota);
        FList->bbHmHmotnostClick();
        QVERIFY(HmotnostiMaterialu.SpravnyVysledek);
        // The label narrower than the mass of one metre shows it shorter; the report prints it
        // whole, as the model computed it.
        FList->lblHmHmotnost1m->setFixedWidth(FList->lblHmHmotnost1m->minimumSizeHint().width());
        const auto sirka = qScopeGuard([this] {
            FList->lblHmHmotnost1m->setMinimumWidth(0);
            FList->lblHmHmotnost1m->setMaximumWidth(QWIDGETSIZE_MAX);
        });
        const QString metr = platform::formatFixed(
            HmotMat::HmotnostiMat.Hmotnost, convar::DesetinnychMist, convar::FormatCisel);
        QVERIFY2(FList->lblHmHmotnost1m->text() != metr, qPrintable(FList->lblHmHmotnost1m->text()));
        const TReportForm &r = pripravek::Sestava("E11");
        QCOMPARE(r.rllblPolozka->caption(), FList->caption());
        QCOMPARE(r.rllblText(1)->caption(), QStringLiteral("Druh polotovaru"));
        QCOMPARE(r.rllblHodnota(1)->caption(), FList->cbeHmPolotovar->text());
        QCOMPARE(r.rllblHodnota(2)->caption(), QStringLiteral("Slitina hliníku EN AW-6082 (AlSi1MgMn)"));
        QCOMPARE(r.rllblJednotka(3)->caption(), QStringLiteral("kg/m³"));
        QCOMPARE(r.rllblText(4)->caption(), rozmer);
        QCOMPARE(r.rllblText(5)->caption(), tloustka);
        QCOMPARE(r.rllblHodnota(5)->caption().isEmpty(), tloustka.isEmpty());
        QCOMPARE(r.rllblText(6)->caption(), QStringLiteral("Délka tyče"));
        QCOMPARE(r.rllblText(7)->caption(), QStringLiteral("Hmotnost polotovaru"));
        QCOMPARE(r.rllblHodnota(7)->fontStyle(), report::FontStyles(report::FontStyle::Bold));
        QCOMPARE(r.rllblJednotka(7)->caption(), QStringLiteral("kg"));
        QCOMPARE(r.rllblHodnota(8)->caption(), metr);
        QVERIFY(!r.rlimgZaklad->isEmpty());
        QCOMPARE(r.rllblInfo->caption(), pripravek::Obecne("rsINFODATA"));
    }

    // F1 on the lists, a field of a dimension page and a result button opens the page's own topic.
    void f1OtevreTemaStranky()
    {
        InstalovatNapovedu();
        QList<int> temata;
        napoveda::NastavitZobrazeni([&](int kontext) { temata << kontext; });
        VybratDruh(2);
        for (QWidget *prvek : std::initializer_list<QWidget *> { FList->cbeHmPolotovar, FList->cbxHmMaterial,
                 Pole(V::PlochaH), FList->Tlacitko(V::Hmotnost) }) {
            prvek->setFocus();
            QTRY_COMPARE(QApplication::focusWidget(), prvek);
            QTest::keyClick(prvek, Qt::Key_F1);
        }
        napoveda::NastavitZobrazeni({});
        QCOMPARE(temata, QList<int>({ 1622, 1622, 1622, 1622 }));
        QCOMPARE(TFormNapoveda().StrankaTematu(1622), QStringLiteral("1622.html"));
    }
};

PELVANT_TEST(tst_HmotnostiMaterialuL)
#include "tst_HmotnostiMaterialuL.moc"
