#include "frame/ReportF.h"
#include "frame/VystupyStranek.h"
#include "frame/convar.h"
#include "machining/Obrabeni.h"
#include "machining/chip_mass/HmoTrisek.h"
#include "machining/chip_mass/HmotnostTrisekL.h"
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

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using V = TVelicinaHT;
using L = TListHmotnostTrisek;
using Obrabeni::StrankaHmotnostTrisek;
using platform::FontStyle;
using platform::FontStyleFlag;
using pripravek::Vstup;
using report::FontStyles;

namespace {

// Fields by quantity; the others are 0.
using THodnoty = QList<std::pair<V, double>>;

const QList<V> Vsechny = { V::Vnejsi, V::Vnitrni, V::Delka, V::Hloubka, V::Hustota, V::Hmotnost };

constexpr double HmotnostPodelne = 0.966730891362651;
// The fields keep 15 decimal places: the facing mass 0.10357830978885547 shows so, and the
// results computed back from it are off in the last places.
constexpr double HmotnostCelni = 0.103578309788855;

} // namespace

Q_DECLARE_METATYPE(THodnoty)
Q_DECLARE_METATYPE(QList<V>)
Q_DECLARE_METATYPE(V)

// The chip-mass page driven as a user does: the kind of turning, results and marks, computable
// buttons, the material list and density, hints and the report.
class tst_HmotnostTrisekL : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TFormHlavni> FOkno;
    L *FList = nullptr;

    platform::NumericEdit *Pole(V v) const { return FList->Pole(v); }
    platform::ResultButton *Tlacitko(V v) const { return FList->Tlacitko(v); }

    // Chooses the kind, then fills only the given fields.
    void Vyplnit(int druh, const THodnoty &hodnoty)
    {
        FList->rgpHmoTrisekSoDruh->setItemIndex(druh);
        pripravek::Vyplnit([this](V v) { return Pole(v); }, Vsechny, hodnoty);
    }

    // Chooses a material of the list as the user does.
    void VybratMaterial(const QString &Nazev)
    {
        const int index = FList->cbxHmoTrisekSoMaterial->findText(Nazev);
        QVERIFY2(index > 0, qPrintable(Nazev));
        FList->cbxHmoTrisekSoMaterial->setItemIndex(index);
        Q_EMIT FList->cbxHmoTrisekSoMaterial->changed();
    }

    void Otevrit() { FOkno->SpustitAkci(QStringLiteral("aHmotnostTrisek"), FOkno.get()); }

    // Results with all their digits, or rounded to three decimal places, as the options set
    // them, until the guard ends.
    auto Mista(bool Vsechna)
    {
        const bool vsechna = convar::VsechnaDesetinnaMista;
        const quint8 mista = convar::DesetinnychMist;
        convar::VsechnaDesetinnaMista = Vsechna;
        convar::DesetinnychMist = 3;
        FOkno->NastavFormatyCisel();
        return qScopeGuard([vsechna, mista] {
            convar::VsechnaDesetinnaMista = vsechna;
            convar::DesetinnychMist = mista;
        });
    }

private Q_SLOTS:
    void init()
    {
        FOkno = pripravek::Okno();
        QVERIFY(FOkno);
        FList = pripravek::Otevrit<L>(*FOkno, "aHmotnostTrisek", "tsHmotnostTrisek");
        QVERIFY(FList);
    }
    void cleanup()
    {
        pripravek::Zavrit(FOkno);
        QDir::setCurrent(testsupport::sourceDataDir());
        convar::HlaseniSeznamu.clear();
    }

    // Opening: the material list with its empty first entry, no density, longitudinal turning
    // with the inner diameter and the depth button disabled.
    void otevreni()
    {
        QCOMPARE(convar::PosledniPrikaz, QStringLiteral("A03"));
        QCOMPARE(FOkno->Vypocty(TOblast::Obrabeni)->activePage(), FList);
        const platform::ComboBox *materialy = FList->cbxHmoTrisekSoMaterial;
        QVERIFY(materialy->count() > 30);
        QCOMPARE(materialy->itemIndex(), 0);
        QVERIFY(materialy->itemText(0).isEmpty());
        QVERIFY(materialy->findText(QStringLiteral("Ocel C45 (12 050)")) > 0);
        PRESNE(Pole(V::Hustota)->value(), 0.0);
        QCOMPARE(FList->Druh(), int(L::Podelne));
        QCOMPARE(FList->rgpHmoTrisekSoDruh->items(),
            QStringList({ QStringLiteral("Podélné"), QStringLiteral("Čelní") }));
        for (QWidget *w :
            { static_cast<QWidget *>(Tlacitko(V::Vnitrni)), static_cast<QWidget *>(Pole(V::Vnitrni)),
                FList->JednotkaPrvek(V::Vnitrni), static_cast<QWidget *>(Tlacitko(V::Hloubka)) })
            QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
        QVERIFY(Pole(V::Delka)->isEnabled());
        QVERIFY(Pole(V::Hloubka)->isEnabled());
        QCOMPARE(FList->Jednotka(V::Hustota), QStringLiteral("kg/m³"));
        QCOMPARE(FList->Jednotka(V::Hmotnost), QStringLiteral("kg"));
    }

    // Switching the kind zeroes and disables the other kind's field and keeps the rest.
    void druhSoustruzeni()
    {
        Vyplnit(L::Podelne, { { V::Vnejsi, 100 }, { V::Delka, 200 }, { V::Hloubka, 2 } });
        FList->rgpHmoTrisekSoDruh->setItemIndex(L::Celni);
        PRESNE(Pole(V::Delka)->value(), 0.0);
        QVERIFY(!Pole(V::Delka)->isEnabled() && !Tlacitko(V::Delka)->isEnabled());
        QVERIFY(Pole(V::Vnitrni)->isEnabled() && Tlacitko(V::Vnitrni)->isEnabled());
        QVERIFY(Tlacitko(V::Hloubka)->isEnabled());
        PRESNE(Pole(V::Vnejsi)->value(), 100.0);
        PRESNE(Pole(V::Hloubka)->value(), 2.0);
        pripravek::Zadat(Pole(V::Vnitrni), 40);
        FList->rgpHmoTrisekSoDruh->setItemIndex(L::Podelne);
        PRESNE(Pole(V::Vnitrni)->value(), 0.0);
        QVERIFY(!Pole(V::Vnitrni)->isEnabled());
        QVERIFY(!Tlacitko(V::Hloubka)->isEnabled());
    }

    // Each result with its variant's inputs and the other kind's field as not used.
    void znaceni_data()
    {
        QTest::addColumn<int>("druh");
        QTest::addColumn<V>("vysledek");
        QTest::addColumn<THodnoty>("hodnoty");
        QTest::addColumn<double>("ocekavano");
        QTest::addColumn<QList<V>>("vstupy");
        QTest::addColumn<V>("nepouzita");
        QTest::newRow("longitudinal mass")
            << int(L::Podelne) << V::Hmotnost
            << THodnoty { { V::Vnejsi, 100 }, { V::Hloubka, 2 }, { V::Delka, 200 }, { V::Hustota, 7850 } }
            << HmotnostPodelne << QList<V> { V::Vnejsi, V::Delka, V::Hloubka, V::Hustota } << V::Vnitrni;
        QTest::newRow("facing mass") << int(L::Celni) << V::Hmotnost
                                     << THodnoty { { V::Vnejsi, 100 }, { V::Vnitrni, 40 }, { V::Hloubka, 2 },
                                            { V::Hustota, 7850 } }
                                     << HmotnostCelni
                                     << QList<V> { V::Vnejsi, V::Vnitrni, V::Hloubka, V::Hustota }
                                     << V::Delka;
        QTest::newRow("longitudinal length")
            << int(L::Podelne) << V::Delka
            << THodnoty { { V::Vnejsi, 100 }, { V::Hloubka, 2 }, { V::Hustota, 7850 },
                   { V::Hmotnost, HmotnostPodelne } }
            << 200.0 << QList<V> { V::Vnejsi, V::Hloubka, V::Hustota, V::Hmotnost } << V::Vnitrni;
        QTest::newRow("facing inner diameter")
            << int(L::Celni) << V::Vnitrni
            << THodnoty { { V::Vnejsi, 100 }, { V::Hloubka, 2 }, { V::Hustota, 7850 },
                   { V::Hmotnost, HmotnostCelni } }
            << 40.000000000000476 << QList<V> { V::Vnejsi, V::Hloubka, V::Hustota, V::Hmotnost } << V::Delka;
        QTest::newRow("facing depth of cut")
            << int(L::Celni) << V::Hloubka
            << THodnoty { { V::Vnejsi, 100 }, { V::Vnitrni, 40 }, { V::Hustota, 7850 },
                   { V::Hmotnost, HmotnostCelni } }
            << 1.999999999999991 << QList<V> { V::Vnejsi, V::Vnitrni, V::Hustota, V::Hmotnost } << V::Delka;
        QTest::newRow("longitudinal outer diameter")
            << int(L::Podelne) << V::Vnejsi
            << THodnoty { { V::Delka, 200 }, { V::Hloubka, 2 }, { V::Hustota, 7850 },
                   { V::Hmotnost, HmotnostPodelne } }
            << 100.0 << QList<V> { V::Delka, V::Hloubka, V::Hustota, V::Hmotnost } << V::Vnitrni;
    }
    void znaceni()
    {
        QFETCH(int, druh);
        QFETCH(V, vysledek);
        QFETCH(THodnoty, hodnoty);
        QFETCH(double, ocekavano);
        QFETCH(QList<V>, vstupy);
        QFETCH(V, nepouzita);
        Vyplnit(druh, hodnoty);
        Tlacitko(vysledek)->click();
        PRESNE(Pole(vysledek)->value(), ocekavano);
        QCOMPARE(platform::fontStyle(Pole(vysledek)), FontStyle(FontStyleFlag::Bold));
        QCOMPARE(platform::fieldBackground(Pole(vysledek)), platform::toQColor(0x0080FF80));
        for (V v : vstupy) {
            QCOMPARE(platform::fieldBackground(Pole(v)), platform::toQColor(Vstup));
            QCOMPARE(platform::fontStyle(Pole(v)), FontStyle());
        }
        QCOMPARE(platform::fontStyle(Pole(nepouzita)), FontStyle(FontStyleFlag::StrikeOut));
        QVERIFY(StrankaHmotnostTrisek.SpravnyVysledek);
        QVERIFY(VystupyStranek::Najit(QStringLiteral("A03"))->SpravnyVysledek());
    }

    // Computable buttons follow the variants of both kinds, disabled buttons included.
    void vypocitatelnost_data()
    {
        QTest::addColumn<int>("druh");
        QTest::addColumn<THodnoty>("hodnoty");
        QTest::addColumn<QList<V>>("podtrzene");
        QTest::newRow("longitudinal D, ap, density and mass: length and the disabled inner diameter")
            << int(L::Podelne)
            << THodnoty { { V::Vnejsi, 100 }, { V::Hloubka, 2 }, { V::Hustota, 7850 }, { V::Hmotnost, 1 } }
            << QList<V> { V::Vnitrni, V::Delka };
        QTest::newRow("longitudinal D, L, ap and density: the mass")
            << int(L::Podelne)
            << THodnoty { { V::Vnejsi, 100 }, { V::Delka, 200 }, { V::Hloubka, 2 }, { V::Hustota, 7850 } }
            << QList<V> { V::Hmotnost };
        QTest::newRow("facing D, d, density and mass: the depth")
            << int(L::Celni)
            << THodnoty { { V::Vnejsi, 100 }, { V::Vnitrni, 40 }, { V::Hustota, 7850 }, { V::Hmotnost, 1 } }
            << QList<V> { V::Hloubka };
        QTest::newRow("facing d, ap, density and mass: the outer diameter")
            << int(L::Celni)
            << THodnoty { { V::Vnitrni, 40 }, { V::Hloubka, 2 }, { V::Hustota, 7850 }, { V::Hmotnost, 1 } }
            << QList<V> { V::Vnejsi };
    }
    void vypocitatelnost()
    {
        QFETCH(int, druh);
        QFETCH(THodnoty, hodnoty);
        QFETCH(QList<V>, podtrzene);
        Vyplnit(druh, hodnoty);
        for (V v : Vsechny)
            QVERIFY2(
                Tlacitko(v)->isUnderlined() == podtrzene.contains(v), qPrintable(Tlacitko(v)->objectName()));
    }

    // Facing with the inner diameter emptied: the outer diameter shows no number and nothing is
    // said.
    void neuplneVstupy()
    {
        Vyplnit(L::Celni, { { V::Vnejsi, 80 }, { V::Hloubka, 2 }, { V::Hustota, 7850 }, { V::Hmotnost, 1 } });
        Pole(V::Vnitrni)->setText(QString());
        Tlacitko(V::Vnejsi)->click();
        QCOMPARE(Pole(V::Vnejsi)->text(), QString());
        QCOMPARE(platform::fontStyle(Pole(V::Hloubka)), FontStyle());
        QVERIFY(!StrankaHmotnostTrisek.SpravnyVysledek);
    }

    // Inputs no chips have: no number, not even the 33 the field showed before the click, and a
    // box that names the quantity and why. At 7850 kg/m³: a bar of 3 cut 2 deep, past its centre;
    // 0,001 kg from a length of 100 cut 2 deep, less than the solid bar of 4 weighs (π · 2² · 100
    // mm³ = 0,00986 kg); 5 kg from a face of 100 cut 2 deep, more than all of it weighs (π · 100²
    // / 4 · 2 mm³ = 0,123 kg); a face between 40 and 50, or between 40 and 40, which has no area.
    // 0,001 kg of a face 2 deep is a ring of π / 4 · (D² − d²) = 0,001 / 7850 · 10⁹ / 2 mm², so
    // D² − d² = 81,1 mm²: around 100 000 the two diameters differ by 0,0004, which three places do
    // not show.
    void neexistujiciObrazec_data()
    {
        QTest::addColumn<int>("druh");
        QTest::addColumn<THodnoty>("hodnoty");
        QTest::addColumn<V>("vysledek");
        QTest::addColumn<QString>("duvod");
        QTest::newRow("longitudinal, 2 deep into a bar of 3")
            << int(L::Podelne)
            << THodnoty { { V::Vnejsi, 3 }, { V::Delka, 100 }, { V::Hloubka, 2 }, { V::Hustota, 7850 } }
            << V::Hmotnost << "rsHLOUBKANADPOLOMEREM";
        QTest::newRow("longitudinal, 0,001 kg 2 deep")
            << int(L::Podelne)
            << THodnoty { { V::Delka, 100 }, { V::Hloubka, 2 }, { V::Hustota, 7850 }, { V::Hmotnost, 0.001 } }
            << V::Vnejsi << "rsHMOTNOSTPODTYCI";
        QTest::newRow("facing, 5 kg from a face of 100")
            << int(L::Celni)
            << THodnoty { { V::Vnejsi, 100 }, { V::Hloubka, 2 }, { V::Hustota, 7850 }, { V::Hmotnost, 5 } }
            << V::Vnitrni << "rsHMOTNOSTNADCELEM";
        QTest::newRow("facing between 40 and 50")
            << int(L::Celni)
            << THodnoty { { V::Vnejsi, 40 }, { V::Vnitrni, 50 }, { V::Hloubka, 2 }, { V::Hustota, 7850 } }
            << V::Hmotnost << "rsVNITRNINADVNEJSIM";
        QTest::newRow("facing depth between 40 and 40")
            << int(L::Celni)
            << THodnoty { { V::Vnejsi, 40 }, { V::Vnitrni, 40 }, { V::Hustota, 7850 }, { V::Hmotnost, 0.01 } }
            << V::Hloubka << "rsVNITRNIKVNEJSIMU";
        QTest::newRow("facing, outer diameter shown as the inner")
            << int(L::Celni)
            << THodnoty { { V::Vnitrni, 100000 }, { V::Hloubka, 2 }, { V::Hustota, 7850 },
                   { V::Hmotnost, 0.001 } }
            << V::Vnejsi << "rsHMOTNOSTNEROZLISI";
        QTest::newRow("facing, inner diameter shown as the outer")
            << int(L::Celni)
            << THodnoty { { V::Vnejsi, 100000 }, { V::Hloubka, 2 }, { V::Hustota, 7850 },
                   { V::Hmotnost, 0.001 } }
            << V::Vnitrni << "rsHMOTNOSTNEROZLISI";
    }
    void neexistujiciObrazec()
    {
        QFETCH(int, druh);
        QFETCH(THodnoty, hodnoty);
        QFETCH(V, vysledek);
        QFETCH(QString, duvod);
        const auto mista = Mista(false);
        Vyplnit(druh, hodnoty);
        pripravek::Zadat(Pole(vysledek), 33);
        testsupport::modals().expectBox();
        Tlacitko(vysledek)->click();
        const auto boxy = testsupport::modals().takeBoxes();
        QCOMPARE(boxy.size(), 1);
        QCOMPARE(boxy[0].text,
            pripravek::Obecne("rsNEEXISTUJE")
                .arg(FList->Titulek(0, vysledek), pripravek::Obecne(qPrintable(duvod))));
        QVERIFY(pripravek::Zobrazeno(Pole(vysledek)).isEmpty());
        QCOMPARE(platform::fontStyle(Pole(vysledek)), FontStyle());
        QVERIFY(!StrankaHmotnostTrisek.SpravnyVysledek);
    }

    // A bound the rounding of the mass reaches is the bound, whether the mass keeps three places
    // or all of them. Facing 40 to the centre 2 deep at 7850 kg/m³ gives π · 40² / 4 · 2 mm³ =
    // 0,019729 kg, shown 0,02: the inner diameter computed back from it has 40² − 0,02 · 4 · 10⁹ /
    // (π · 2 · 7850) = −21,7 under its root, which the half digit of the mass moves by 40,6: the
    // inner diameter is 0. Turning a bar of 4 to its centre over 104 gives π · 2 · 2 · 104 mm³ =
    // 0,010259 kg, shown 0,01: the outer diameter computed back is 0,01 · 10⁹ / (2 · π · 7850 ·
    // 104) + 2 = 3,949, below 2 · 2 by 0,051, which the half digit moves by 0,097: it is 4.
    void mezVZaokrouhleni_data()
    {
        QTest::addColumn<bool>("vsechna");
        QTest::addColumn<int>("druh");
        QTest::addColumn<THodnoty>("hodnoty");
        QTest::addColumn<QString>("hmotnost");
        QTest::addColumn<V>("vysledek");
        QTest::addColumn<QString>("zpet");
        const THodnoty celni { { V::Vnejsi, 40 }, { V::Vnitrni, 0 }, { V::Hloubka, 2 },
            { V::Hustota, 7850 } };
        const THodnoty podelne { { V::Vnejsi, 4 }, { V::Delka, 104 }, { V::Hloubka, 2 },
            { V::Hustota, 7850 } };
        QTest::newRow("facing to the centre, three places")
            << false << int(L::Celni) << celni << "0,02" << V::Vnitrni << "0";
        QTest::newRow("facing to the centre, all places")
            << true << int(L::Celni) << celni << "0,02" << V::Vnitrni << "0";
        QTest::newRow("turning to the centre")
            << false << int(L::Podelne) << podelne << "0,01" << V::Vnejsi << "4";
    }
    void mezVZaokrouhleni()
    {
        QFETCH(bool, vsechna);
        QFETCH(int, druh);
        QFETCH(THodnoty, hodnoty);
        QFETCH(QString, hmotnost);
        QFETCH(V, vysledek);
        QFETCH(QString, zpet);
        const auto mista = Mista(vsechna);
        Vyplnit(druh, hodnoty);
        Tlacitko(V::Hmotnost)->click();
        QCOMPARE(pripravek::Zobrazeno(Pole(V::Hmotnost)), hmotnost);
        // With all places the field holds more than it shows.
        QCOMPARE(Pole(V::Hmotnost)->value() != QLocale(QLocale::Czech).toDouble(hmotnost), vsechna);
        Pole(vysledek)->clear();
        Tlacitko(vysledek)->click();
        QCOMPARE(pripravek::Zobrazeno(Pole(vysledek)), zpet);
        QVERIFY(StrankaHmotnostTrisek.SpravnyVysledek);
    }

    // Without colouring the result is unmarked and still printable.
    void bezBarev()
    {
        convar::PouzivatBarvy = false;
        Vyplnit(
            L::Podelne, { { V::Vnejsi, 100 }, { V::Hloubka, 2 }, { V::Delka, 200 }, { V::Hustota, 7850 } });
        Tlacitko(V::Hmotnost)->click();
        PRESNE(Pole(V::Hmotnost)->value(), HmotnostPodelne);
        QCOMPARE(platform::fontStyle(Pole(V::Hmotnost)), FontStyle());
        QVERIFY(StrankaHmotnostTrisek.SpravnyVysledek);
    }

    // A material writes its density; a computed or typed density drops the material, a density
    // written by the list does not.
    void materialAHustota()
    {
        Vyplnit(L::Podelne, { { V::Vnejsi, 100 }, { V::Hloubka, 2 }, { V::Delka, 200 } });
        VybratMaterial(QStringLiteral("Slitina hliníku EN AW-6082 (AlSi1MgMn)"));
        PRESNE(Pole(V::Hustota)->value(), 2700.0);
        QVERIFY(!Pole(V::Hustota)->isModified());
        QVERIFY(FList->cbxHmoTrisekSoMaterial->itemIndex() > 0);
        Tlacitko(V::Hmotnost)->click();
        QVERIFY(FList->cbxHmoTrisekSoMaterial->itemIndex() > 0);

        // The density button computes the density, then the list shows no material.
        pripravek::Zadat(Pole(V::Hmotnost), HmotnostPodelne);
        Tlacitko(V::Hustota)->click();
        PRESNE(Pole(V::Hustota)->value(), 7850.0);
        QCOMPARE(FList->cbxHmoTrisekSoMaterial->itemIndex(), 0);

        // A material chosen afterwards overwrites the computed density.
        VybratMaterial(QStringLiteral("Mosaz CuZn37"));
        PRESNE(Pole(V::Hustota)->value(), 8440.0);

        // Typing a density of one's own drops the material.
        Pole(V::Hustota)->setFocus();
        QTest::keyClick(Pole(V::Hustota), Qt::Key_Backspace);
        QTest::keyClicks(Pole(V::Hustota), QStringLiteral("5"));
        QCOMPARE(FList->cbxHmoTrisekSoMaterial->itemIndex(), 0);

        // The empty entry is no material: density 0.
        VybratMaterial(QStringLiteral("Titan Grade 2"));
        FList->cbxHmoTrisekSoMaterial->setItemIndex(0);
        Q_EMIT FList->cbxHmoTrisekSoMaterial->changed();
        PRESNE(Pole(V::Hustota)->value(), 0.0);
    }

    // Without the density file: one box when the page opens, and the lookup's own message for
    // a material that should have a density.
    void chybiHustoty()
    {
        QTemporaryDir slozka;
        QVERIFY(QDir(slozka.path()).mkpath(QStringLiteral("lng")));
        QVERIFY(QFile::copy(testsupport::sourceDataDir() + QStringLiteral("/lng/materialy.xml"),
            slozka.filePath(QStringLiteral("lng/materialy.xml"))));
        QDir::setCurrent(slozka.path());
        testsupport::modals().expectBox();
        Otevrit();
        auto boxy = testsupport::modals().takeBoxes();
        QCOMPARE(boxy.size(), 1);
        QCOMPARE(boxy[0].text, pripravek::Obecne("rsNENISOUBOR") + QStringLiteral(" datamaterialu.xml"));
        QVERIFY(convar::HlaseniSeznamu.isEmpty());

        testsupport::modals().expectBox();
        VybratMaterial(QStringLiteral("Ocel C45 (12 050)"));
        boxy = testsupport::modals().takeBoxes();
        QCOMPARE(boxy.size(), 1);
        QCOMPARE(boxy[0].text, pripravek::Obecne("rsVYJIMKA"));
        PRESNE(Pole(V::Hustota)->value(), 0.0);
    }

    // Without the material file the list keeps its items and the page says so once.
    void chybiMaterialy()
    {
        QTemporaryDir slozka;
        QDir::setCurrent(slozka.path());
        const int pocet = FList->cbxHmoTrisekSoMaterial->count();
        // The list and the density lookup both miss the file: the later message replaces the earlier.
        testsupport::modals().expectBox();
        Otevrit();
        const auto boxy = testsupport::modals().takeBoxes();
        QCOMPARE(boxy.size(), 1);
        QCOMPARE(boxy[0].text, pripravek::Obecne("rsNENISOUBOR") + QStringLiteral(" lng/materialy.xml"));
        QCOMPARE(FList->cbxHmoTrisekSoMaterial->count(), pocet);
        QCOMPARE(FOkno->Vypocty(TOblast::Obrabeni)->activePage(), FList);
    }

    // The hint of each button by the kind; a quantity the kind cannot compute leaves it alone.
    void napoveda_data()
    {
        QTest::addColumn<int>("druh");
        QTest::addColumn<V>("velicina");
        QTest::addColumn<QString>("text");
        QTest::newRow("longitudinal outer diameter")
            << int(L::Podelne) << V::Vnejsi << QStringLiteral("Délka+Hloubka řezu+Hustota+Hmotnost třísek");
        QTest::newRow("facing outer diameter") << int(
            L::Celni) << V::Vnejsi << QStringLiteral("Vnitřní průměr+Hloubka řezu+Hustota+Hmotnost třísek");
        QTest::newRow("facing depth of cut") << int(
            L::Celni) << V::Hloubka << QStringLiteral("Vnější průměr+Vnitřní průměr+Hustota+Hmotnost třísek");
        QTest::newRow("longitudinal density") << int(
            L::Podelne) << V::Hustota << QStringLiteral("Vnější průměr+Délka+Hloubka řezu+Hmotnost třísek");
        QTest::newRow("facing mass") << int(L::Celni) << V::Hmotnost
                                     << QStringLiteral("Vnější průměr+Vnitřní průměr+Hloubka řezu+Hustota");
    }
    void napoveda()
    {
        QFETCH(int, druh);
        QFETCH(V, velicina);
        QFETCH(QString, text);
        FList->rgpHmoTrisekSoDruh->setItemIndex(druh);
        Q_EMIT Tlacitko(velicina)->mouseMoved(QPoint(3, 3));
        QVERIFY(FList->lblHmoTrisekVyplnit->isVisible());
        QCOMPARE(FList->lblHmoTrisekCoVyplnit->text(), text);
        // The length has no variant in facing, the inner diameter none in longitudinal turning.
        Q_EMIT Tlacitko(druh == L::Celni ? V::Delka : V::Vnitrni)->mouseMoved(QPoint(3, 3));
        QCOMPARE(FList->lblHmoTrisekCoVyplnit->text(), text);
        Q_EMIT Tlacitko(velicina)->mouseLeft();
        QVERIFY(FList->lblHmoTrisekVyplnit->isHidden());
        QVERIFY(FList->lblHmoTrisekCoVyplnit->text().isEmpty());
    }

    // Eight rows: the kind, the dimensions (a disabled field with its 0), the material, the
    // density and the mass, the computed one bold.
    void sestava()
    {
        Vyplnit(L::Podelne, { { V::Vnejsi, 100 }, { V::Hloubka, 2 }, { V::Delka, 200 } });
        VybratMaterial(QStringLiteral("Ocel C45 (12 050)"));
        Tlacitko(V::Hmotnost)->click();
        const TReportForm &r = pripravek::Sestava("A03");
        QCOMPARE(r.rllblPolozka->caption(), QStringLiteral("Hmotnost třísek (Soustružení )"));
        const QStringList texty = { "Druh soustružení", "Vnější průměr", "Vnitřní průměr", "Délka",
            "Hloubka řezu", "Materiál", "Hustota", "Hmotnost třísek" };
        const QStringList hodnoty
            = { "Podélné", "100", "0", "200", "2", "Ocel C45 (12 050)", QStringLiteral("7 850"), "0,967" };
        const QStringList jednotky = { "", "mm", "mm", "mm", "mm", "", "kg/m³", "kg" };
        for (int n = 1; n <= 8; ++n) {
            QCOMPARE(r.rllblText(n)->caption(), texty[n - 1]);
            QCOMPARE(r.rllblHodnota(n)->caption().replace(QChar(0xA0), QLatin1Char(' ')), hodnoty[n - 1]);
            QCOMPARE(r.rllblJednotka(n)->caption(), jednotky[n - 1]);
        }
        QVERIFY(r.rllblText(9)->caption().isEmpty());
        QCOMPARE(r.rllblHodnota(8)->fontStyle(), FontStyles(report::FontStyle::Bold));
        QCOMPARE(r.rllblHodnota(3)->fontStyle(), FontStyles(report::FontStyle::StrikeOut));
        QCOMPARE(r.rllblHodnota(1)->fontStyle(), FontStyles());
        QCOMPARE(r.rllblInfo->caption(), pripravek::Obecne("rsINFODATA"));
    }
};

PELVANT_TEST(tst_HmotnostTrisekL)
#include "tst_HmotnostTrisekL.moc"
