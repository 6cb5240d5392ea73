#include "mathematics/GonioFunkce.h"
#include "mathematics/triangle/Trojuhelnik.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/TestSupport.h"

#include <QTest>

#include <limits>

using namespace Trojuhelnik;

namespace {

using M = TTrojuhelnik;
using Metoda = bool (M::*)(TTrojTyp, quint16);
using Pole = double M::*;
using THodnoty = QList<std::pair<Pole, double>>;

const QList<Pole> Vsechna
    = { &M::StranaA, &M::StranaB, &M::StranaC, &M::PolomerO, &M::PolomerV, &M::MeziStredy, &M::VyskaA,
          &M::VyskaB, &M::VyskaC, &M::TezniceA, &M::TezniceB, &M::TezniceC, &M::PrumetnaA, &M::PrumetnaB,
          &M::UhelA, &M::UhelB, &M::UhelC, &M::UhelA1, &M::UhelB1, &M::UhelC1, &M::Obvod, &M::Obsah };

const double NaN = std::numeric_limits<double>::quiet_NaN();

// Every field at 7 (a formula that reads a field it should not gives a wrong value), then the
// inputs.
M NovyModel(const THodnoty &Vstupy)
{
    return pripravek::Model<M>(Vsechna, 7, Vstupy);
}

// The sides 3, 4, 5 with alpha opposite 3, and the quantities that go with them.
const THodnoty Trojice = { { &M::StranaA, 3 }, { &M::StranaB, 4 }, { &M::StranaC, 5 } };

} // namespace

Q_DECLARE_METATYPE(Metoda)
Q_DECLARE_METATYPE(Pole)
Q_DECLARE_METATYPE(THodnoty)

// The triangle model: each quantity's variants exactly as the formulas are written, the pairs of
// type and variant a method does not serve, and what the goniometric model keeps.
class tst_Trojuhelnik : public QObject
{
    Q_OBJECT

private:
    static void Radek(const char *Nazev, Metoda metoda, TTrojTyp typ, int varianta, const THodnoty &vstupy,
        Pole pole, double ocekavano)
    {
        QTest::newRow(Nazev) << metoda << int(typ) << varianta << vstupy << pole << ocekavano;
    }

private Q_SLOTS:
    void init() { pripravek::ZacitModel(); }
    void cleanup() { testsupport::modals().verifyAllUsed(); }

    void vypocet_data()
    {
        QTest::addColumn<Metoda>("metoda");
        QTest::addColumn<int>("typ");
        QTest::addColumn<int>("varianta");
        QTest::addColumn<THodnoty>("vstupy");
        QTest::addColumn<Pole>("pole");
        QTest::addColumn<double>("ocekavano");
        const auto P = trtPravouhly, R = trtRovnoramenny, S = trtRovnostranny, O = trtObecny;

        Radek("a: right, b 3, c 5", &M::VypocetStranaA, P, 1, { { &M::StranaB, 3 }, { &M::StranaC, 5 } },
            &M::StranaA, 4.0);
        Radek("a: right, c 5, alpha 30", &M::VypocetStranaA, P, 2, { { &M::StranaC, 5 }, { &M::UhelA, 30 } },
            &M::StranaA, 2.4999999999999996);
        Radek("a: right, b 5, c 3 is NaN", &M::VypocetStranaA, P, 1,
            { { &M::StranaB, 5 }, { &M::StranaC, 3 } }, &M::StranaA, NaN);
        Radek("a: isosceles copies b", &M::VypocetStranaA, R, 25, { { &M::StranaB, 6 } }, &M::StranaA, 6.0);
        Radek("a: equilateral R 1, pi/3 in single precision", &M::VypocetStranaA, S, 15,
            { { &M::PolomerO, 1 } }, &M::StranaA, 1.7320508367098033);
        Radek("a: law of cosines", &M::VypocetStranaA, O, 24,
            { { &M::StranaB, 4 }, { &M::StranaC, 5 }, { &M::UhelA, 60 } }, &M::StranaA, 4.58257569495584);
        Radek("b: perimeter less a and c", &M::VypocetStranaB, O, 16,
            { { &M::StranaA, 3 }, { &M::StranaC, 5 }, { &M::Obvod, 12 } }, &M::StranaB, 4.0);
        Radek("b: right, a 3, c 5", &M::VypocetStranaB, P, 1, { { &M::StranaA, 3 }, { &M::StranaC, 5 } },
            &M::StranaB, 4.0);

        Radek("c: right hypotenuse of 3, 4", &M::VypocetStranaC, P, 1,
            { { &M::StranaA, 3 }, { &M::StranaB, 4 } }, &M::StranaC, 5.0);
        Radek("c: right, a 3, alpha 30", &M::VypocetStranaC, P, 2, { { &M::StranaA, 3 }, { &M::UhelA, 30 } },
            &M::StranaC, 6.000000000000001);
        Radek("c: right, b 4, alpha 60", &M::VypocetStranaC, P, 4, { { &M::StranaB, 4 }, { &M::UhelA, 60 } },
            &M::StranaC, 7.999999999999998);
        Radek("c: general 3, 4, gamma 90", &M::VypocetStranaC, O, 24,
            { { &M::StranaA, 3 }, { &M::StranaB, 4 }, { &M::UhelC, 90 } }, &M::StranaC, 5.0);
        Radek("c: general 3, 4, perimeter 6", &M::VypocetStranaC, O, 16,
            { { &M::StranaA, 3 }, { &M::StranaB, 4 }, { &M::Obvod, 6 } }, &M::StranaC, -1.0);
        Radek("c: right from a and ca", &M::VypocetStranaC, P, 6,
            { { &M::StranaA, 3 }, { &M::PrumetnaA, 1.8 } }, &M::StranaC, 5.0);

        Radek("area: Heron 5, 5, 6", &M::VypocetObsah, R, 3,
            { { &M::StranaA, 5 }, { &M::StranaB, 5 }, { &M::StranaC, 6 } }, &M::Obsah, 12.0);
        Radek("area: Heron 3, 4, 8 is NaN", &M::VypocetObsah, O, 3,
            { { &M::StranaA, 3 }, { &M::StranaB, 4 }, { &M::StranaC, 8 } }, &M::Obsah, NaN);
        Radek("area: a 3, c 5, beta 90", &M::VypocetObsah, O, 9,
            { { &M::StranaA, 3 }, { &M::StranaC, 5 }, { &M::UhelB, 90 } }, &M::Obsah, 7.5);
        Radek("area: r 1, perimeter 12", &M::VypocetObsah, O, 16, { { &M::PolomerV, 1 }, { &M::Obvod, 12 } },
            &M::Obsah, 6.0);
        Radek("area: equilateral a 2", &M::VypocetObsah, S, 21, { { &M::StranaA, 2 } }, &M::Obsah,
            1.7320508075688772);
        const THodnoty sedesat = { { &M::UhelA, 60 }, { &M::UhelB, 60 }, { &M::UhelC, 60 } };
        Radek("area: equilateral R 1", &M::VypocetObsah, S, 13, sedesat + THodnoty { { &M::PolomerO, 1 } },
            &M::Obsah, 1.2990381056766578);
        Radek("area: equilateral perimeter 6", &M::VypocetObsah, S, 15,
            sedesat + THodnoty { { &M::Obvod, 6 } }, &M::Obsah, 1.7320508075688772);
        Radek("area: right legs", &M::VypocetObsah, P, 1, { { &M::StranaA, 3 }, { &M::StranaB, 4 } },
            &M::Obsah, 6.0);

        const double alfa = 36.86989764584402;
        Radek("alpha 1: asin a/c", &M::VypocetUhelA, P, 1, Trojice, &M::UhelA, alfa);
        Radek("alpha 2: acos b/c", &M::VypocetUhelA, P, 2, Trojice, &M::UhelA, alfa);
        Radek("alpha 3: atan a/b", &M::VypocetUhelA, P, 3, Trojice, &M::UhelA, alfa);
        Radek("alpha 4: hb and c", &M::VypocetUhelA, O, 4, { { &M::VyskaB, 3 }, { &M::StranaC, 5 } },
            &M::UhelA, alfa);
        Radek("alpha 6: a and R", &M::VypocetUhelA, O, 6, { { &M::StranaA, 3 }, { &M::PolomerO, 2.5 } },
            &M::UhelA, alfa);
        Radek("alpha 7: area, b, c", &M::VypocetUhelA, O, 7,
            { { &M::Obsah, 6 }, { &M::StranaA, 3 }, { &M::StranaB, 4 }, { &M::StranaC, 5 } }, &M::UhelA,
            alfa);
        Radek("alpha 8: perimeter, b, c", &M::VypocetUhelA, O, 8,
            { { &M::Obvod, 12 }, { &M::StranaB, 4 }, { &M::StranaC, 5 } }, &M::UhelA, alfa);
        Radek("alpha 10: r, perimeter, a", &M::VypocetUhelA, O, 10,
            { { &M::PolomerV, 1 }, { &M::Obvod, 12 }, { &M::StranaA, 3 } }, &M::UhelA, alfa);
        Radek("alpha 7: b 5, c 6, area 12", &M::VypocetUhelA, O, 7,
            { { &M::Obsah, 12 }, { &M::StranaB, 5 }, { &M::StranaC, 6 } }, &M::UhelA, 53.13010235415599);
        Radek("alpha 9: beta 100, gamma 90", &M::VypocetUhelA, O, 9,
            { { &M::UhelB, 100 }, { &M::UhelC, 90 } }, &M::UhelA, -10.0);
        Radek("beta 3: atan b/a", &M::VypocetUhelB, P, 3, Trojice, &M::UhelB, 53.13010235415598);
        Radek("gamma 9", &M::VypocetUhelC, O, 9, { { &M::UhelA, 30 }, { &M::UhelB, 60 } }, &M::UhelC, 90.0);
        Radek("exterior alpha", &M::VypocetUhelA1, O, 1, { { &M::UhelA, 36.87 } }, &M::UhelA1, 143.13);

        Radek("ha: equilateral a 10", &M::VypocetVyskaA, S, 11, { { &M::StranaA, 10 } }, &M::VyskaA,
            8.660254037844386);
        Radek("hc: right from ca 4, cb 9", &M::VypocetVyskaC, P, 6,
            { { &M::PrumetnaA, 4 }, { &M::PrumetnaB, 9 } }, &M::VyskaC, 6.0);
        Radek("ha: area over a", &M::VypocetVyskaA, O, 5, { { &M::StranaA, 6 }, { &M::Obsah, 12 } },
            &M::VyskaA, 4.0);
        Radek("ta: sides 6, 5, 5", &M::VypocetTezniceA, O, 1,
            { { &M::StranaA, 6 }, { &M::StranaB, 5 }, { &M::StranaC, 5 } }, &M::TezniceA, 4.0);
        Radek("ta: sides 10, 3, 4 is NaN", &M::VypocetTezniceA, O, 1,
            { { &M::StranaA, 10 }, { &M::StranaB, 3 }, { &M::StranaC, 4 } }, &M::TezniceA, NaN);
        Radek("ta: b = c = 5, alpha 180", &M::VypocetTezniceA, O, 2,
            { { &M::StranaB, 5 }, { &M::StranaC, 5 }, { &M::UhelA, 180 } }, &M::TezniceA, 0.0);
        Radek("tc: equilateral 4, 4", &M::VypocetTezniceC, S, 2,
            { { &M::StranaA, 4 }, { &M::StranaB, 4 }, { &M::UhelC, 60 } }, &M::TezniceC, 3.4641016151377544);

        Radek("R 1: right legs", &M::VypocetPolomerO, P, 1, { { &M::StranaA, 3 }, { &M::StranaB, 4 } },
            &M::PolomerO, 2.5);
        Radek("R 2: right hypotenuse", &M::VypocetPolomerO, P, 2, { { &M::StranaC, 5 } }, &M::PolomerO, 2.5);
        Radek("R 3: equilateral a 2", &M::VypocetPolomerO, S, 3, { { &M::StranaA, 2 }, { &M::UhelA, 60 } },
            &M::PolomerO, 1.1547005383792517);
        Radek("r 2: sides 3, 4, 5", &M::VypocetPolomerV, O, 2, Trojice, &M::PolomerV, 1.0);
        Radek("r 2: sides 1, 2, 5 is NaN", &M::VypocetPolomerV, O, 2,
            { { &M::StranaA, 1 }, { &M::StranaB, 2 }, { &M::StranaC, 5 } }, &M::PolomerV, NaN);
        Radek("d of R 2.5, r 1", &M::VypocetMeziStredy, O, 1, { { &M::PolomerO, 2.5 }, { &M::PolomerV, 1 } },
            &M::MeziStredy, 1.118033988749895);
        Radek("ca 1", &M::VypocetPrumetnaA, P, 1, { { &M::StranaA, 3 }, { &M::StranaC, 5 } }, &M::PrumetnaA,
            1.8);
        Radek("cb 1", &M::VypocetPrumetnaB, P, 1, { { &M::StranaB, 4 }, { &M::StranaC, 5 } }, &M::PrumetnaB,
            3.2);
        Radek("ca 2: hc and cb", &M::VypocetPrumetnaA, P, 2, { { &M::VyskaC, 2.4 }, { &M::PrumetnaB, 3.2 } },
            &M::PrumetnaA, 1.7999999999999998);

        Radek("perimeter 11: isosceles a, c", &M::VypocetObvod, R, 11,
            { { &M::StranaA, 5 }, { &M::StranaC, 6 } }, &M::Obvod, 16.0);
        Radek("perimeter 12: isosceles b, c", &M::VypocetObvod, R, 12,
            { { &M::StranaB, 5 }, { &M::StranaC, 6 } }, &M::Obvod, 16.0);
        Radek(
            "perimeter 22: equilateral b", &M::VypocetObvod, S, 22, { { &M::StranaB, 4 } }, &M::Obvod, 12.0);
        Radek("perimeter 3: three sides", &M::VypocetObvod, O, 3, Trojice, &M::Obvod, 12.0);
        Radek("perimeter 4: r and area", &M::VypocetObvod, P, 4, { { &M::PolomerV, 1 }, { &M::Obsah, 6 } },
            &M::Obvod, 12.0);
    }
    void vypocet()
    {
        QFETCH(Metoda, metoda);
        QFETCH(int, typ);
        QFETCH(int, varianta);
        QFETCH(THodnoty, vstupy);
        QFETCH(Pole, pole);
        QFETCH(double, ocekavano);
        M m = NovyModel(vstupy);
        QVERIFY((m.*metoda)(static_cast<TTrojTyp>(typ), quint16(varianta)));
        PRESNE(m.*pole, ocekavano);
        for (Pole p : Vsechna) {
            if (p == pole)
                continue;
            const auto vstup
                = std::find_if(vstupy.begin(), vstupy.end(), [p](const auto &v) { return v.first == p; });
            PRESNE(m.*p, vstup == vstupy.end() ? 7.0 : vstup->second);
        }
    }

    // Variants 4 to 7 find an angle by its sine. With the three sides known the law of cosines
    // takes θ or 180° − θ; without them θ is the result and a 180° − θ that fits beside the
    // other known angles is the second triangle's angle. Every other field is 0 here.
    void uhelZeSinu_data()
    {
        QTest::addColumn<Metoda>("metoda");
        QTest::addColumn<int>("varianta");
        QTest::addColumn<THodnoty>("vstupy");
        QTest::addColumn<Pole>("pole");
        QTest::addColumn<double>("ocekavano");
        QTest::addColumn<double>("druhy");
        const THodnoty strany346 = { { &M::StranaA, 3 }, { &M::StranaB, 4 }, { &M::StranaC, 6 } };
        const double plocha346 = 5.332682251925386;
        QTest::newRow("gamma 7: 3, 4, 6 and the area as its field shows it")
            << &M::VypocetUhelC << 7 << strany346 + THodnoty { { &M::Obsah, 5.333 } } << &M::UhelC
            << 117.27299176736267 << 0.0;
        QTest::newRow("gamma 7: 3, 4, 6 at full precision")
            << &M::VypocetUhelC << 7 << strany346 + THodnoty { { &M::Obsah, plocha346 } } << &M::UhelC
            << 117.27961273597809 << 0.0;
        QTest::newRow("alpha 7: 3, 4, 6 stays acute")
            << &M::VypocetUhelA << 7 << strany346 + THodnoty { { &M::Obsah, plocha346 } } << &M::UhelA
            << 26.38432974940797 << 0.0;
        QTest::newRow("beta 7: 3, 4, 6 stays acute")
            << &M::VypocetUhelB << 7 << strany346 + THodnoty { { &M::Obsah, plocha346 } } << &M::UhelB
            << 36.33605751461394 << 0.0;
        QTest::newRow("beta 6: a 5, b 7, c and R as their fields show them")
            << &M::VypocetUhelB << 6
            << THodnoty { { &M::StranaA, 5 }, { &M::StranaB, 7 }, { &M::StranaC, 4.514 },
                   { &M::PolomerO, 3.511 }, { &M::UhelC, 40 } }
            << &M::UhelB << 94.53661590139919 << 0.0;
        QTest::newRow("beta 6: a 5, b 7, c and R at full precision")
            << &M::VypocetUhelB << 6
            << THodnoty { { &M::StranaA, 5 }, { &M::StranaB, 7 }, { &M::StranaC, 4.514076758504616 },
                   { &M::PolomerO, 3.5113283847412236 }, { &M::UhelC, 40 } }
            << &M::UhelB << 94.60365460202934 << 0.0;
        QTest::newRow("gamma 4: ha and b, obtuse by the sides")
            << &M::VypocetUhelC << 4
            << THodnoty { { &M::StranaA, 3 }, { &M::StranaB, 4 }, { &M::StranaC, 6 }, { &M::VyskaA, 3.555 } }
            << &M::UhelC << 117.28340967969983 << 0.0;
        const THodnoty ssa
            = { { &M::StranaA, 6 }, { &M::StranaB, 8 }, { &M::UhelA, 40 }, { &M::PolomerO, 4.667 } };
        QTest::newRow("beta 6: SSA 6, 8, 40 allows two triangles")
            << &M::VypocetUhelB << 6 << ssa << &M::UhelB << 58.990471601547746 << 121.00952839845226;
        QTest::newRow("beta 6: SSA 8, 6, 40 allows one")
            << &M::VypocetUhelB << 6
            << THodnoty { { &M::StranaA, 8 }, { &M::StranaB, 6 }, { &M::UhelA, 40 }, { &M::PolomerO, 6.223 } }
            << &M::UhelB << 28.821508256356825 << 0.0;
        QTest::newRow("alpha 4: hb and c alone allow two")
            << &M::VypocetUhelA << 4 << THodnoty { { &M::VyskaB, 3 }, { &M::StranaC, 5 } } << &M::UhelA
            << 36.86989764584402 << 143.13010235415598;
        QTest::newRow("alpha 5: a right gamma leaves no room")
            << &M::VypocetUhelA << 5 << THodnoty { { &M::VyskaC, 3 }, { &M::StranaB, 5 }, { &M::UhelC, 90 } }
            << &M::UhelA << 36.86989764584402 << 0.0;
        QTest::newRow("alpha 6: a = 2R gives 90, one triangle")
            << &M::VypocetUhelA << 6 << THodnoty { { &M::StranaA, 5 }, { &M::PolomerO, 2.5 } } << &M::UhelA
            << 90.0 << 0.0;
        QTest::newRow("gamma 7: an area too large is NaN, no second")
            << &M::VypocetUhelC << 7 << THodnoty { { &M::StranaA, 3 }, { &M::StranaB, 4 }, { &M::Obsah, 7 } }
            << &M::UhelC << NaN << 0.0;
    }
    void uhelZeSinu()
    {
        QFETCH(Metoda, metoda);
        QFETCH(int, varianta);
        QFETCH(THodnoty, vstupy);
        QFETCH(Pole, pole);
        QFETCH(double, ocekavano);
        QFETCH(double, druhy);
        M m = pripravek::Model<M>(Vsechna, 0, vstupy);
        m.DruhyUhel = 55;
        QVERIFY((m.*metoda)(trtObecny, quint16(varianta)));
        PRESNE(m.*pole, ocekavano);
        PRESNE(m.DruhyUhel, druhy);
    }

    // Sides (0 or NaN: not known) that break the triangle inequality, and two known interior
    // angles that reach 180°, form no triangle.
    void mozny_data()
    {
        QTest::addColumn<QList<double>>("strany");
        QTest::addColumn<QList<double>>("uhly");
        QTest::addColumn<bool>("strany_ok");
        QTest::addColumn<bool>("uhly_ok");
        QTest::newRow("3, 4, 5 and 30, 60, 90")
            << QList<double> { 3, 4, 5 } << QList<double> { 30, 60, 90 } << true << true;
        QTest::newRow("1, 2, 10 and 100, 80")
            << QList<double> { 1, 2, 10 } << QList<double> { 100, 80, 0 } << false << false;
        QTest::newRow("degenerate 1, 2, 3 and 90, 90 apart")
            << QList<double> { 3, 1, 2 } << QList<double> { 90, 0, 90 } << false << false;
        QTest::newRow("10 alone in the middle")
            << QList<double> { 1, 10, 2 } << QList<double> { 0, 120, 60 } << false << false;
        QTest::newRow("two sides known, one angle 179")
            << QList<double> { 1, 0, 10 } << QList<double> { 179, 0, 0 } << true << true;
        QTest::newRow("NaN is not known")
            << QList<double> { NaN, 2, 10 } << QList<double> { NaN, 100, 80 } << true << false;
        QTest::newRow("just below 180")
            << QList<double> { 5, 5, 9.999 } << QList<double> { 100, 79.999, 0 } << true << true;
    }
    void mozny()
    {
        QFETCH(QList<double>, strany);
        QFETCH(QList<double>, uhly);
        QFETCH(bool, strany_ok);
        QFETCH(bool, uhly_ok);
        QCOMPARE(StranyMozne(strany[0], strany[1], strany[2]), strany_ok);
        QCOMPARE(UhlyMozne(uhly[0], uhly[1], uhly[2]), uhly_ok);
    }

    // The triangle's formulas leave their own angle and value in the goniometric model.
    void goniometrickyModel()
    {
        M m = NovyModel({ { &M::StranaC, 5 }, { &M::UhelA, 30 } });
        QVERIFY(m.VypocetStranaA(trtPravouhly, 2));
        PRESNE(GonioFunkce::GonioFunkce.Uhel, 30.0);
        PRESNE(GonioFunkce::GonioFunkce.Hodnota, 0.49999999999999994);
        m = NovyModel(Trojice);
        QVERIFY(m.VypocetUhelA(trtPravouhly, 3));
        PRESNE(GonioFunkce::GonioFunkce.Hodnota, 0.75);
        PRESNE(GonioFunkce::GonioFunkce.Uhel, 36.86989764584402);
    }

    // A variant of another type, or a number nobody has: nothing written, no box.
    void neobslouzene_data()
    {
        QTest::addColumn<Metoda>("metoda");
        QTest::addColumn<int>("typ");
        QTest::addColumn<int>("varianta");
        QTest::addColumn<Pole>("pole");
        QTest::newRow("a: right variant, isosceles")
            << &M::VypocetStranaA << int(trtRovnoramenny) << 1 << &M::StranaA;
        QTest::newRow("a: isosceles variant, general")
            << &M::VypocetStranaA << int(trtObecny) << 25 << &M::StranaA;
        QTest::newRow("b: 0") << &M::VypocetStranaB << int(trtPravouhly) << 0 << &M::StranaB;
        QTest::newRow("c: isosceles has no own variant")
            << &M::VypocetStranaC << int(trtRovnoramenny) << 1 << &M::StranaC;
        QTest::newRow("c: 99") << &M::VypocetStranaC << int(trtObecny) << 99 << &M::StranaC;
        QTest::newRow("alpha: right variant, general")
            << &M::VypocetUhelA << int(trtObecny) << 1 << &M::UhelA;
        QTest::newRow("gamma: 1") << &M::VypocetUhelC << int(trtPravouhly) << 1 << &M::UhelC;
        QTest::newRow("exterior beta: 2") << &M::VypocetUhelB1 << int(trtObecny) << 2 << &M::UhelB1;
        QTest::newRow("ha: equilateral variant, right")
            << &M::VypocetVyskaA << int(trtPravouhly) << 11 << &M::VyskaA;
        QTest::newRow("hc: right variant, general") << &M::VypocetVyskaC << int(trtObecny) << 6 << &M::VyskaC;
        QTest::newRow("tb: 3") << &M::VypocetTezniceB << int(trtObecny) << 3 << &M::TezniceB;
        QTest::newRow("r: 8") << &M::VypocetPolomerV << int(trtObecny) << 8 << &M::PolomerV;
        QTest::newRow("R: right variant, equilateral")
            << &M::VypocetPolomerO << int(trtRovnostranny) << 1 << &M::PolomerO;
        QTest::newRow("ca: general") << &M::VypocetPrumetnaA << int(trtObecny) << 1 << &M::PrumetnaA;
        QTest::newRow("cb: isosceles") << &M::VypocetPrumetnaB << int(trtRovnoramenny) << 2 << &M::PrumetnaB;
        QTest::newRow("d: 2") << &M::VypocetMeziStredy << int(trtObecny) << 2 << &M::MeziStredy;
        QTest::newRow("perimeter: isosceles variant, right")
            << &M::VypocetObvod << int(trtPravouhly) << 11 << &M::Obvod;
        QTest::newRow("perimeter: 1") << &M::VypocetObvod << int(trtObecny) << 1 << &M::Obvod;
        QTest::newRow("area: 2") << &M::VypocetObsah << int(trtPravouhly) << 2 << &M::Obsah;
        QTest::newRow("area: equilateral variant, general")
            << &M::VypocetObsah << int(trtObecny) << 21 << &M::Obsah;
    }
    void neobslouzene()
    {
        QFETCH(Metoda, metoda);
        QFETCH(int, typ);
        QFETCH(int, varianta);
        QFETCH(Pole, pole);
        M m = NovyModel(Trojice);
        m.*pole = 9;
        const M pred = m;
        QVERIFY(!(m.*metoda)(static_cast<TTrojTyp>(typ), quint16(varianta)));
        for (Pole p : Vsechna)
            PRESNE(m.*p, pred.*p);
    }
};

PELVANT_TEST(tst_Trojuhelnik)
#include "tst_Trojuhelnik.moc"
