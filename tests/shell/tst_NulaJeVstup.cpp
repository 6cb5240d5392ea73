#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/RadioGroup.h"
#include "platform/widgets/SpinEdit.h"
#include "platform/widgets/TabSheet.h"
#include "shell/HlavniF.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/shell/ZametaniStranek.h"
#include "tests/support/TestSupport.h"

#include <QRadioButton>
#include <QTabBar>
#include <QTest>

#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace {

using zametani::UkazatPodlist;

// Fields by name, each with the text typed into it ("" empties it), in this order.
using TVstupy = QList<std::pair<QString, QString>>;

// A press: the inputs typed first, the button ("" for a page that computes as its inputs change),
// then each field with the figure it shows (NaN: no number) and the key of the text (section
// "Obecne") of the box the press brings ("" where none may come).
struct TStisk
{
    TVstupy Vstupy;
    QString Tlacitko;
    QList<std::pair<QString, double>> Vysledky;
    QString Box;
};
using TStisky = QList<TStisk>;
// A choice of the page: radio group by name and the item a person clicks.
using TVolby = QList<std::pair<QString, int>>;

const double Nic = std::numeric_limits<double>::quiet_NaN();

// What the field Nazev of List shows and the number it holds; a name "lvSeznam#r#s" stands for
// sub-item s of row r of a list (nothing, where the list has no such row); none for no such control.
std::optional<std::pair<QString, double>> Cislo(QWidget *List, const QString &Nazev)
{
    const QStringList casti = Nazev.split(u'#');
    if (casti.size() == 3) {
        const auto *seznam = List->findChild<platform::ListView *>(casti[0]);
        if (!seznam)
            return std::nullopt;
        const platform::ListItem *radek = seznam->item(casti[1].toInt());
        const QString text = radek ? radek->subItem(casti[2].toInt()) : QString();
        return std::pair(text, QLocale().toDouble(text));
    }
    const QWidget *pole = List->findChild<QWidget *>(Nazev);
    if (!pole)
        return std::nullopt;
    return std::pair(zametani::Zobrazeny(pole), pripravek::Hodnota(pole));
}

} // namespace

Q_DECLARE_METATYPE(TStisky)
Q_DECLARE_METATYPE(TVolby)

// Where 0 is a real value of a quantity (a face turned or parted off to the centre, a solid bar's
// inner diameter, no safety distance, a cone to its point, a profile valley at the reference line,
// a hole pattern's first angle, line and origin, an angle or a coordinate of 0), a 0 typed with
// real keys is an input and the formula computes with it; a 0 a press wrote is taken by the next press; an
// emptied field is still no input: the press shows no number. Each page through its action in the process's
// language (two CTest entries, Czech and English); the expected figures are the formulas worked out by hand,
// shown at the window's three decimal places.
class tst_NulaJeVstup : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TFormHlavni> FOkno;
    zametani::TOdpovedi FOdpovedi;

private Q_SLOTS:
    void cleanup()
    {
        FOkno.reset();
        pripravek::ZpetDoCestiny();
    }

    void nula_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<TVolby>("volby");
        QTest::addColumn<TStisky>("stisky");

        // Turning, facing at constant spindle speed: t = (D − d) / (2 n f) × i.
        const TVolby celniOtacky = { { "rgpCasObrSoDruh", 1 } };
        QTest::newRow("A06 face to the centre: (40 − 0) / (2 × 716,197 × 0,06) = 0,4654 min")
            << "A06" << celniOtacky
            << TStisky { { { { "jvceCasObrSoVelPrum", "40" }, { "jvceCasObrSoMalPrum", "0" },
                               { "jvceCasObrSoOtacky", "716,197" }, { "jvceCasObrSoPosuvOt", "0,06" },
                               { "jvseCasObrSoZaberu", "1" } },
                   "bbCasObrSoCas", { { "jvceCasObrSoCas", 0.4654 }, { "jvceCasObrSoCasS", 27.9 } }, "" } };
        QTest::newRow("A06 face at constant cutting speed: π × (40² − 0²) / (4000 × 90 × 0,06) = 0,2327 min")
            << "A06" << TVolby { { "rgpCasObrSoDruh", 2 } }
            << TStisky { { { { "jvceCasObrSoVelPrum", "40" }, { "jvceCasObrSoMalPrum", "0" },
                               { "jvceCasObrSoRezna", "90" }, { "jvceCasObrSoPosuvOt", "0,06" },
                               { "jvseCasObrSoZaberu", "1" } },
                   "bbCasObrSoCas", { { "jvceCasObrSoCas", 0.2327 } }, "" } };
        // d = D − 2 n f t / i = 40 − 2 × 500 × 0,1 × 0,4 = 0, then t = (40 − 0) / (2 × 500 × 0,1).
        QTest::newRow("A06 small diameter computed as 0, then taken by the time")
            << "A06" << celniOtacky
            << TStisky {
                   { { { "jvceCasObrSoVelPrum", "40" }, { "jvceCasObrSoOtacky", "500" },
                         { "jvceCasObrSoPosuvOt", "0,1" }, { "jvseCasObrSoZaberu", "1" },
                         { "jvceCasObrSoCas", "0,4" } },
                       "bbCasObrSoMalPrum", { { "jvceCasObrSoMalPrum", 0 } }, "" },
                   { { { "jvceCasObrSoCas", "" } }, "bbCasObrSoCas", { { "jvceCasObrSoCas", 0.4 } }, "" },
               };
        QTest::newRow("A06 face with the small diameter emptied: no time")
            << "A06" << celniOtacky
            << TStisky { { { { "jvceCasObrSoVelPrum", "40" }, { "jvceCasObrSoMalPrum", "0" },
                               { "jvceCasObrSoOtacky", "716,197" }, { "jvceCasObrSoPosuvOt", "0,06" },
                               { "jvseCasObrSoZaberu", "1" }, { "jvceCasObrSoMalPrum", "" } },
                   "bbCasObrSoCas", { { "jvceCasObrSoCas", Nic }, { "jvceCasObrSoCasS", Nic } }, "" } };
        QTest::newRow("A06 face with the small diameter holding only a separator: no time")
            << "A06" << celniOtacky
            << TStisky { { { { "jvceCasObrSoVelPrum", "40" }, { "jvceCasObrSoMalPrum", "," },
                               { "jvceCasObrSoOtacky", "716,197" }, { "jvceCasObrSoPosuvOt", "0,06" },
                               { "jvseCasObrSoZaberu", "1" } },
                   "bbCasObrSoCas", { { "jvceCasObrSoCas", Nic }, { "jvceCasObrSoCasS", Nic } }, "" } };
        // Along the bar in passes down to nothing: the last pass would need an endless speed.
        QTest::newRow("A06 longitudinal passes down to 0 refused")
            << "A06" << TVolby { { "rgpCasObrSoDruh", 0 } }
            << TStisky { { { { "jvceCasObrSoVelPrum", "40" }, { "jvceCasObrSoMalPrum", "0" },
                               { "jvceCasObrSoDelka", "100" }, { "jvceCasObrSoHloubka", "2" },
                               { "jvceCasObrSoRezna", "90" }, { "jvceCasObrSoPosuvOt", "0,1" } },
                   "bbCasObrSoCas", { { "jvceCasObrSoCas", Nic } }, "rsVELKYMALYPRUMER" } };
        // Milling: t = (2 √((Dc/2 + s)² − (Dc/2 − ap)²) + L) / vf × i, with s = 0: (2 × 15 + 100) / 260.
        QTest::newRow("A06 peripheral milling without safety distance: 130 / 260 = 0,5 min")
            << "A06" << TVolby { { "rgpCasObrFrDruh", 0 } }
            << TStisky { { { { "jvceCasObrFrPrumer", "50" }, { "jvceCasObrFrDelka", "100" },
                               { "jvceCasObrFrHloubka", "5" }, { "jvceCasObrFrBezpVzd", "0" },
                               { "jvceCasObrFrPosuvMin", "260" }, { "jvseCasObrFrZaberu", "1" } },
                   "bbCasObrFrCas", { { "jvceCasObrFrCas", 0.5 } }, "" } };
        // Face milling: s = (t vf / i − L − Dc) / 2 = (0,5 × 300 − 100 − 50) / 2 = 0, then
        // t = (Dc + 2 s + L) / vf × i = 150 / 300.
        QTest::newRow("A06 safety distance computed as 0, then taken by the time")
            << "A06" << TVolby { { "rgpCasObrFrDruh", 1 } }
            << TStisky {
                   { { { "jvceCasObrFrPrumer", "50" }, { "jvceCasObrFrDelka", "100" },
                         { "jvceCasObrFrPosuvMin", "300" }, { "jvseCasObrFrZaberu", "1" },
                         { "jvceCasObrFrCas", "0,5" } },
                       "bbCasObrFrBezpVzd", { { "jvceCasObrFrBezpVzd", 0 } }, "" },
                   { { { "jvceCasObrFrCas", "" } }, "bbCasObrFrCas", { { "jvceCasObrFrCas", 0.5 } }, "" },
               };

        // Chip mass of facing: m = π (D² − d²) ap ρ / 4·10⁹ (ρ in kg/m³, lengths in mm).
        const TVolby celni = { { "rgpHmoTrisekSoDruh", 1 } };
        const auto hmotnost = [&celni](const char *Nazev, const TVstupy &Vstupy, const char *Tlacitko,
                                  const char *Pole, double Ocekavano) {
            QTest::newRow(Nazev) << "A03" << celni
                                 << TStisky { { TVstupy { { "jvceHmoTrisekSoVnitrni", "0" } } + Vstupy,
                                        Tlacitko, { { Pole, Ocekavano } }, "" } };
        };
        hmotnost("A03 mass of a solid bar faced: π × 40² × 3 × 7900 / 4·10⁹ = 0,0298 kg",
            { { "jvceHmoTrisekSoVnejsi", "40" }, { "jvceHmoTrisekSoHloubka", "3" },
                { "jvceHmoTrisekSoHustota", "7900" } },
            "bbHmoTrisekSoHmotnost", "jvceHmoTrisekSoHmotnost", 0.0298);
        hmotnost("A03 outer diameter: √(4·10⁹ × 0,05 / (π × 3 × 7900) + 0²) = 51,828 mm",
            { { "jvceHmoTrisekSoHloubka", "3" }, { "jvceHmoTrisekSoHustota", "7900" },
                { "jvceHmoTrisekSoHmotnost", "0,05" } },
            "bbHmoTrisekSoVnejsi", "jvceHmoTrisekSoVnejsi", 51.828);
        hmotnost("A03 depth of cut: 4·10⁹ × 0,05 / (π × (40² − 0²) × 7900) = 5,037 mm",
            { { "jvceHmoTrisekSoVnejsi", "40" }, { "jvceHmoTrisekSoHustota", "7900" },
                { "jvceHmoTrisekSoHmotnost", "0,05" } },
            "bbHmoTrisekSoHloubka", "jvceHmoTrisekSoHloubka", 5.037);
        hmotnost("A03 density: 4·10⁹ × 0,05 / (π × (40² − 0²) × 3) = 13262,912 kg/m³",
            { { "jvceHmoTrisekSoVnejsi", "40" }, { "jvceHmoTrisekSoHloubka", "3" },
                { "jvceHmoTrisekSoHmotnost", "0,05" } },
            "bbHmoTrisekSoHustota", "jvceHmoTrisekSoHustota", 13262.912);
        hmotnost("A03 inner diameter emptied: no mass",
            { { "jvceHmoTrisekSoVnejsi", "40" }, { "jvceHmoTrisekSoHloubka", "3" },
                { "jvceHmoTrisekSoHustota", "7900" }, { "jvceHmoTrisekSoVnitrni", "" } },
            "bbHmoTrisekSoHmotnost", "jvceHmoTrisekSoHmotnost", Nic);

        // A cone to its point: d = 0.
        QTest::newRow("A08 cone angle: 2 × atan((20 − 0) / 2 / 30) = 36,870°")
            << "A08" << TVolby {}
            << TStisky {
                   { { { "jvceKuzelVelky", "20" }, { "jvceKuzelMaly", "0" }, { "jvceKuzelDelka", "30" } },
                       "bbKuzelUhelKuzelu", { { "jvceKuzelUhelKuzelu", 36.870 } }, "" }
               };
        QTest::newRow("A08 slant length: √(30² + ((20 − 0) / 2)²) = 31,623 mm")
            << "A08" << TVolby {}
            << TStisky {
                   { { { "jvceKuzelVelky", "20" }, { "jvceKuzelMaly", "0" }, { "jvceKuzelDelka", "30" } },
                       "bbKuzelSklon", { { "jvceKuzelSklon", 31.623 } }, "" }
               };
        // d = D − 2 L tan(α/2) = 20 − 2 × 10 × tan 45° = 0, then L = (20 − 0) / (2 tan 45°).
        QTest::newRow("A08 small diameter computed as 0, then taken by the length")
            << "A08" << TVolby {}
            << TStisky {
                   { { { "jvceKuzelVelky", "20" }, { "jvceKuzelDelka", "10" },
                         { "jvceKuzelUhelKuzelu", "90" } },
                       "bbKuzelMaly", { { "jvceKuzelMaly", 0 } }, "" },
                   { { { "jvceKuzelDelka", "" } }, "bbKuzelDelka", { { "jvceKuzelDelka", 10 } }, "" },
               };

        // Ten-point height: Rz = (Σ peaks − Σ valleys) / 5, valleys at the reference line.
        TVstupy profil;
        const QStringList vrcholy = { "5", "6", "7", "8", "9" }, udoli = { "0", "0", "1", "1", "3" };
        for (int i = 0; i < 5; ++i)
            profil << std::pair<QString, QString>(QStringLiteral("jvceJakPovVysV%1").arg(i + 1), vrcholy[i])
                   << std::pair<QString, QString>(QStringLiteral("jvceJakPovVysN%1").arg(i + 1), udoli[i]);
        QTest::newRow("A07 Rz = ((5 + 6 + 7 + 8 + 9) − (0 + 0 + 1 + 1 + 3)) / 5 = 6 µm")
            << "A07" << TVolby {}
            << TStisky { { profil, "bbJakPovVysRz", { { "jvceJakPovVysRz", 6 } }, "" } };
        QTest::newRow("A07 a valley emptied: no Rz")
            << "A07" << TVolby {}
            << TStisky { { profil + TVstupy { { "jvceJakPovVysN1", "" } }, "bbJakPovVysRz",
                   { { "jvceJakPovVysRz", Nic } }, "" } };

        // A hole pattern's angles, distance and origin of 0: the holes on the first axis.
        QTest::newRow(
            "A12 line from the origin along the first axis: hole 3 at (0 + cos 0° × (0 + 2 × 10); 0)")
            << "A12" << TVolby {}
            << TStisky { { { { "jvsePravOtvPocetP", "3" }, { "jvcePravOtvVzdalenost", "0" },
                               { "jvcePravOtvUhelPrimky", "0" }, { "jvcePravOtvRoztecP", "10" },
                               { "jvcePravOtvPocatekV", "0" }, { "jvcePravOtvPocatekS", "0" } },
                   "bbPravOtvSouradniceP", { { "lvPravOtvPrimka#2#1", 20 }, { "lvPravOtvPrimka#2#3", 0 } },
                   "" } };
        QTest::newRow("A12 line with its origin emptied: no holes")
            << "A12" << TVolby {}
            << TStisky { { { { "jvsePravOtvPocetP", "3" }, { "jvcePravOtvRoztecP", "10" },
                               { "jvcePravOtvPocatekS", "" } },
                   "bbPravOtvSouradniceP", { { "lvPravOtvPrimka#0#1", Nic } }, "" } };
        QTest::newRow("A12 first hole at 0°: hole 1 at (100 / 2 × cos 0°; 100 / 2 × sin 0°) = (50; 0)")
            << "A12" << TVolby {}
            << TStisky { { { { "jvsePravOtvPocetK", "4" }, { "jvcePravOtvRoztecnaD", "100" },
                               { "jvcePravOtvPrvniUhel", "0" } },
                   "bbPravOtvSouradniceK",
                   { { "lvPravOtvKruznice#0#1", 50 }, { "lvPravOtvKruznice#0#3", 0 } }, "" } };
        QTest::newRow("A12 first hole's angle emptied: no holes")
            << "A12" << TVolby {}
            << TStisky { { { { "jvsePravOtvPocetK", "4" }, { "jvcePravOtvRoztecnaD", "100" },
                               { "jvcePravOtvPrvniUhel", "" } },
                   "bbPravOtvSouradniceK",
                   { { "lvPravOtvKruznice#0#1", Nic }, { "jvcePravOtvRoztecK", Nic } }, "" } };

        QTest::newRow("C02 sin 0° = 0")
            << "C02" << TVolby { { "rgpGonioFunkce", 0 } }
            << TStisky { { { { "jvceGfUhel", "0" } }, "btnGfHodnota", { { "jvceGfHodnota", 0 } }, "" } };
        QTest::newRow("C02 cos 0° = 1")
            << "C02" << TVolby { { "rgpGonioFunkce", 1 } }
            << TStisky { { { { "jvceGfUhel", "0" } }, "btnGfHodnota", { { "jvceGfHodnota", 1 } }, "" } };
        QTest::newRow("C02 arcsin 0 = 0°")
            << "C02" << TVolby { { "rgpGonioFunkce", 0 } }
            << TStisky { { { { "jvceGfHodnota", "0" } }, "btnGfUhel", { { "jvceGfUhel", 0 } }, "" } };
        QTest::newRow("C02 angle emptied: no sine")
            << "C02" << TVolby { { "rgpGonioFunkce", 0 } }
            << TStisky { { { { "jvceGfUhel", "" } }, "btnGfHodnota", { { "jvceGfHodnota", Nic } }, "" } };

        // Two points, computed as the coordinates change: |AB| = √((3 − 0)² + (4 − 0)²).
        QTest::newRow("C10 A (0; 0), B (3; 4): |AB| = 5, S = (1,5; 2)")
            << "C10" << TVolby {}
            << TStisky { { { { "jvceMeziBodyBodAx", "0" }, { "jvceMeziBodyBodAy", "0" },
                               { "jvceMeziBodyBodBx", "3" }, { "jvceMeziBodyBodBy", "4" } },
                   "",
                   { { "jvceMeziBodyVzdalenostAB", 5 }, { "jvceMeziBodyBodSx", 1.5 },
                       { "jvceMeziBodyBodSy", 2 } },
                   "" } };
        QTest::newRow("C10 a coordinate emptied: no distance")
            << "C10" << TVolby {}
            << TStisky { { { { "jvceMeziBodyBodBx", "3" }, { "jvceMeziBodyBodBy", "4" },
                               { "jvceMeziBodyBodAx", "" } },
                   "", { { "jvceMeziBodyVzdalenostAB", Nic }, { "jvceMeziBodyBodSx", Nic } }, "" } };

        QTest::newRow("C10 a coordinate holding only a separator: no distance")
            << "C10" << TVolby {}
            << TStisky { { { { "jvceMeziBodyBodAx", "0" }, { "jvceMeziBodyBodBx", "3" },
                               { "jvceMeziBodyBodBy", "4" }, { "jvceMeziBodyBodAy", "," } },
                   "", { { "jvceMeziBodyVzdalenostAB", Nic }, { "jvceMeziBodyBodSx", Nic } }, "" } };

        // A value of 0 of the unit chosen is 0 of every unit of its kind.
        QTest::newRow("D03 0 of the first unit is 0 of the first and second")
            << "D03" << TVolby {}
            << TStisky { { { { "jvceJeVstup", "0" } }, "",
                   { { "lvJednotky#0#1", 0 }, { "lvJednotky#1#1", 0 } }, "" } };
        QTest::newRow("D03 a value holding only a separator: no value in any unit")
            << "D03" << TVolby {}
            << TStisky { { { { "jvceJeVstup", "5" }, { "jvceJeVstup", "," } }, "",
                   { { "lvJednotky#0#1", Nic }, { "lvJednotky#1#1", Nic } }, "" } };

        QTest::newRow("D06 0° 30′ 0″ = 0,5°")
            << "D06" << TVolby {}
            << TStisky { { { { "jvseZuStupne", "0" }, { "jvseZuMinuty", "30" }, { "jvceZuVteriny", "0" } },
                   "btnZuDekadicky", { { "jvceZuDekadicky", 0.5 } }, "" } };
        QTest::newRow("D06 0° = 0° 0′ 0″")
            << "D06" << TVolby {}
            << TStisky { { { { "jvceZuDekadicky", "0" } }, "btnZuStupne",
                   { { "jvseZuStupne", 0 }, { "jvseZuMinuty", 0 }, { "jvceZuVteriny", 0 } }, "" } };
        QTest::newRow("D06 decimal angle emptied: no degrees")
            << "D06" << TVolby {}
            << TStisky { { { { "jvceZuDekadicky", "" } }, "btnZuStupne",
                   { { "jvseZuStupne", Nic }, { "jvseZuMinuty", Nic }, { "jvceZuVteriny", Nic } }, "" } };

        QTest::newRow("D07 X 0, Y 5: r = 5, φ = 90°")
            << "D07" << TVolby {}
            << TStisky { { { { "jvceSoVzdalenostX", "0" }, { "jvceSoVzdalenostY", "5" } }, "bbtnSoKartezske",
                   { { "jvceSoPruvodic", 5 }, { "jvceSoAmplituda", 90 } }, "" } };
        QTest::newRow("D07 r 10, φ 0°: X = 10, Y = 0")
            << "D07" << TVolby {}
            << TStisky { { { { "jvceSoPruvodic", "10" }, { "jvceSoAmplituda", "0" } }, "bbtnSoPolarni",
                   { { "jvceSoVzdalenostX", 10 }, { "jvceSoVzdalenostY", 0 } }, "" } };
        QTest::newRow("D07 X emptied: no polar coordinates")
            << "D07" << TVolby {}
            << TStisky { { { { "jvceSoVzdalenostX", "" }, { "jvceSoVzdalenostY", "5" } }, "bbtnSoKartezske",
                   { { "jvceSoPruvodic", Nic }, { "jvceSoAmplituda", Nic } }, "" } };
    }
    void nula()
    {
        QFETCH(QString, kod);
        QFETCH(TVolby, volby);
        QFETCH(TStisky, stisky);
        platform::TabSheet *list = zametani::Otevrit(FOkno, FOdpovedi, kod);
        QVERIFY(list);
        bool volbyUkazany = false;
        for (const TStisk &s : stisky) {
            for (const auto &[nazev, text] : s.Vstupy) {
                auto *vstup = list->findChild<QWidget *>(nazev);
                QVERIFY2(vstup, qPrintable(nazev));
                UkazatPodlist(vstup);
                // The choice, once its sub-page shows.
                for (const auto &[skupina, polozka] : volby) {
                    if (volbyUkazany)
                        break;
                    auto *volba = list->findChild<platform::RadioGroup *>(skupina);
                    QVERIFY2(volba, qPrintable(skupina));
                    QRadioButton *b = volba->findChildren<QRadioButton *>().value(polozka);
                    QVERIFY(b);
                    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(4, b->height() / 2));
                    QCOMPARE(volba->itemIndex(), polozka);
                }
                volbyUkazany = true;
                QVERIFY2(zametani::Napsat(*FOkno, vstup, text), qPrintable(nazev));
                QCOMPARE(zametani::Psany(vstup).isEmpty(), text.isEmpty());
            }
            FOdpovedi.Boxy.clear();
            if (!s.Tlacitko.isEmpty())
                QVERIFY(zametani::Stisknout(list, s.Tlacitko));
            if (s.Box.isEmpty())
                QCOMPARE(FOdpovedi.Boxy, QStringList());
            else
                QVERIFY2(FOdpovedi.Boxy.size() == 1
                        && FOdpovedi.Boxy[0].contains(pripravek::Obecne(qPrintable(s.Box))),
                    qPrintable(FOdpovedi.Boxy.join(u'|')));
            for (const auto &[nazev, ocekavano] : s.Vysledky) {
                const std::optional<std::pair<QString, double>> cislo = Cislo(list, nazev);
                QVERIFY2(cislo, qPrintable(nazev));
                const auto &[text, hodnota] = *cislo;
                if (std::isnan(ocekavano)) {
                    QVERIFY2(text.isEmpty(), qPrintable(nazev + QStringLiteral(" shows ") + text));
                    continue;
                }
                QVERIFY2(!text.isEmpty(), qPrintable(nazev + QStringLiteral(" shows no number")));
                // At the window's three decimal places: within half of the last digit.
                QVERIFY2(std::fabs(hodnota - ocekavano) <= 0.0005 + 1e-12,
                    qPrintable(QStringLiteral("%1 shows %2, worked out %3").arg(nazev, text).arg(ocekavano)));
            }
            // The result a press sought is marked computed: a result, not a number left standing.
            if (const auto &[nazev, ocekavano] = s.Vysledky.first();
                !s.Tlacitko.isEmpty() && !std::isnan(ocekavano)) {
                if (const QWidget *pole = list->findChild<QWidget *>(nazev); pole && zametani::Textove(pole))
                    QVERIFY2(pole->font().bold(), qPrintable(nazev));
            }
        }
    }
};

PELVANT_TEST(tst_NulaJeVstup)
#include "tst_NulaJeVstup.moc"
