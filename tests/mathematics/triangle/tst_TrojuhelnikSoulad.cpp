#include "frame/ObrazekF.h"
#include "frame/convar.h"
#include "mathematics/triangle/TrojuhelnikL.h"
#include "mathematics/triangle/TrojuhelnikTabulky.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/FieldPalette.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/RadioGroup.h"
#include "platform/widgets/ResultButton.h"
#include "shell/HlavniF.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/RowByRow.h"
#include "tests/support/TestSupport.h"

#include <QLabel>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <random>
#include <tuple>

using V = TVelicinaTroj;

namespace {

constexpr int N = 22;
using THodnoty = std::array<double, N>;
// Values of quantities, each with how far a triangle's may lie from it.
struct THodnota
{
    V Velicina;
    double Hodnota;
    double Tolerance;
};
using TZadani = QList<THodnota>;

int I(V v)
{
    return static_cast<int>(v);
}

constexpr double Pi = 3.14159265358979323846;
double Stupne(double Radiany)
{
    return Radiany * 180 / Pi;
}
double Radiany(double Stupne)
{
    return Stupne * Pi / 180;
}

// The test's own triangle, by its vertices: A at the origin, B on the x axis at c, C above it;
// every quantity measured from them (distances, a point's distance from a line, the
// circumcentre on the bisector of AB, the incentre as the weighted vertices).
struct TBod
{
    double x, y;
};
double Vzdalenost(TBod P, TBod Q)
{
    return std::hypot(P.x - Q.x, P.y - Q.y);
}
double OdPrimky(TBod P, TBod P1, TBod P2)
{
    return std::fabs((P2.x - P1.x) * (P.y - P1.y) - (P2.y - P1.y) * (P.x - P1.x)) / Vzdalenost(P1, P2);
}
double UhelVeVrcholu(TBod P, TBod Q, TBod T)
{
    const double ux = Q.x - P.x, uy = Q.y - P.y, vx = T.x - P.x, vy = T.y - P.y;
    return Stupne(std::atan2(std::fabs(ux * vy - uy * vx), ux * vx + uy * vy));
}
TBod Stred(TBod P, TBod Q)
{
    return { (P.x + Q.x) / 2, (P.y + Q.y) / 2 };
}

THodnoty Odvodit(double a, double b, double c)
{
    const TBod A { 0, 0 }, B { c, 0 };
    const double x = (b * b + c * c - a * a) / (2 * c);
    const TBod C { x, std::sqrt(b * b - x * x) };
    THodnoty q {};
    q[I(V::StranaA)] = a;
    q[I(V::StranaB)] = b;
    q[I(V::StranaC)] = c;
    const double oy = ((x - c / 2) * (x - c / 2) + C.y * C.y - c * c / 4) / (2 * C.y);
    const TBod opsana { c / 2, oy };
    const double o = a + b + c;
    const TBod vepsana { (a * A.x + b * B.x + c * C.x) / o, (a * A.y + b * B.y + c * C.y) / o };
    q[I(V::PolomerO)] = Vzdalenost(opsana, A);
    q[I(V::PolomerV)] = vepsana.y;
    q[I(V::MeziStredy)] = Vzdalenost(opsana, vepsana);
    q[I(V::VyskaA)] = OdPrimky(A, B, C);
    q[I(V::VyskaB)] = OdPrimky(B, A, C);
    q[I(V::VyskaC)] = C.y;
    q[I(V::TezniceA)] = Vzdalenost(A, Stred(B, C));
    q[I(V::TezniceB)] = Vzdalenost(B, Stred(A, C));
    q[I(V::TezniceC)] = Vzdalenost(C, Stred(A, B));
    // The foot of the height from C splits c into the projections of b (at A) and of a (at B).
    q[I(V::PrumetnaA)] = c - x;
    q[I(V::PrumetnaB)] = x;
    q[I(V::UhelA)] = UhelVeVrcholu(A, B, C);
    q[I(V::UhelB)] = UhelVeVrcholu(B, A, C);
    q[I(V::UhelC)] = UhelVeVrcholu(C, A, B);
    q[I(V::UhelA1)] = 180 - q[I(V::UhelA)];
    q[I(V::UhelB1)] = 180 - q[I(V::UhelB)];
    q[I(V::UhelC1)] = 180 - q[I(V::UhelC)];
    q[I(V::Obvod)] = o;
    q[I(V::Obsah)] = c * C.y / 2;
    return q;
}

// The triangle of the angles, with 2R = 1.
THodnoty ZUhlu(double Alfa, double Beta, double Gama)
{
    return Odvodit(std::sin(Radiany(Alfa)), std::sin(Radiany(Beta)), std::sin(Radiany(Gama)));
}

bool JeUhel(V v)
{
    return v >= V::UhelA && v <= V::UhelC1;
}

// How far the values of a triangle of shape Tvar (its quantities at 2R = 1) lie from Hodnoty,
// each in units of its tolerance, with the size fitted (least squares of the logarithms): the
// sum of squares, and the largest.
struct TOdchylka
{
    double Soucet, Nejvetsi;
};
TOdchylka Odchylka(const THodnoty &Tvar, const TZadani &Hodnoty)
{
    double citatel = 0, jmenovatel = 0;
    for (const auto &[v, h, t] : Hodnoty) {
        if (JeUhel(v) || v == V::MeziStredy || !(Tvar[I(v)] > 0))
            continue;
        const double stupen = v == V::Obsah ? 2 : 1;
        const double vaha = h / t;
        citatel += vaha * vaha * stupen * (std::log(h) - std::log(Tvar[I(v)]));
        jmenovatel += vaha * vaha * stupen * stupen;
    }
    const double meritko = jmenovatel > 0 ? std::exp(citatel / jmenovatel) : 1;
    TOdchylka o { 0, 0 };
    for (const auto &[v, h, t] : Hodnoty) {
        const double stupen = JeUhel(v) ? 0 : v == V::Obsah ? 2 : 1;
        const double odchylka = (Tvar[I(v)] * std::pow(meritko, stupen) - h) / t;
        if (!std::isfinite(odchylka))
            return { HUGE_VAL, HUGE_VAL };
        o.Soucet += odchylka * odchylka;
        o.Nejvetsi = std::max(o.Nejvetsi, std::fabs(odchylka));
    }
    return o;
}

// The angles of a shape of type Typ: right and isosceles by one angle (alpha; the base angle),
// the general one by alpha and beta.
std::array<double, 3> Uhly(int Typ, double U1, double U2)
{
    switch (Typ) {
    case 0:
        return { U1, 90 - U1, 90 };
    case 1:
        return { U1, U1, 180 - 2 * U1 };
    case 2:
        return { 60, 60, 60 };
    }
    return { U1, U2, 180 - U1 - U2 };
}

TOdchylka OdchylkaTvaru(int Typ, double U1, double U2, const TZadani &Hodnoty)
{
    const std::array<double, 3> u = Uhly(Typ, U1, U2);
    if (!(u[0] > 0 && u[1] > 0 && u[2] > 0))
        return { HUGE_VAL, HUGE_VAL };
    return Odchylka(ZUhlu(u[0], u[1], u[2]), Hodnoty);
}

// Whether some shape of a family of one angle, Tvar(U) for U between Od and Do, has all of
// Hodnoty, each within Mez times its tolerance: U on a grid of half degrees, the four best points
// refined by golden section.
bool NaKrivce(const std::function<TOdchylka(double)> &Tvar, double Od, double Do, double Mez)
{
    QList<std::pair<double, double>> body;
    for (double u = Od + 0.25; u < Do; u += 0.5)
        body.append({ Tvar(u).Soucet, u });
    std::sort(body.begin(), body.end());
    for (qsizetype k = 0; k < std::min<qsizetype>(4, body.size()); ++k) {
        const double zlaty = (std::sqrt(5.0) - 1) / 2;
        double lo = body[k].second - 0.5, hi = body[k].second + 0.5;
        double m1 = hi - zlaty * (hi - lo), m2 = lo + zlaty * (hi - lo);
        double f1 = Tvar(m1).Soucet, f2 = Tvar(m2).Soucet;
        for (int i = 0; i < 50; ++i) {
            if (f1 < f2) {
                hi = m2, m2 = m1, f2 = f1;
                m1 = hi - zlaty * (hi - lo), f1 = Tvar(m1).Soucet;
            } else {
                lo = m1, m1 = m2, f1 = f2;
                m2 = lo + zlaty * (hi - lo), f2 = Tvar(m2).Soucet;
            }
        }
        if (Tvar((lo + hi) / 2).Nejvetsi <= Mez)
            return true;
    }
    return false;
}

// Whether some triangle of type Typ has all of Hodnoty, each within Mez times its tolerance (by
// default half as much again, for a fit that minimises the sum of squares rather than the
// largest): its shape searched on a grid, the best points refined (see NaKrivce for the one angle
// of the right and isosceles shapes, Nelder and Mead's simplex for the two of the general one).
bool Existuje(int Typ, const TZadani &Hodnoty, double Mez = 1.5)
{
    using TBod2 = std::array<double, 2>;
    const auto f = [&](const TBod2 &u) { return OdchylkaTvaru(Typ, u[0], u[1], Hodnoty); };
    if (Typ == 2)
        return f({ 0, 0 }).Nejvetsi <= Mez;
    if (Typ != 3)
        return NaKrivce([&](double u) { return f({ u, 0 }); }, 0, 90, Mez);
    QList<std::pair<double, TBod2>> body;
    for (double u1 = 3; u1 < 180; u1 += 6) {
        for (double u2 = 3; u1 + u2 < 180; u2 += 6)
            body.append({ f({ u1, u2 }).Soucet, { u1, u2 } });
    }
    std::sort(body.begin(), body.end(), [](const auto &x, const auto &y) { return x.first < y.first; });
    for (qsizetype k = 0; k < std::min<qsizetype>(4, body.size()); ++k) {
        const TBod2 bod = body[k].second;
        std::array<std::pair<double, TBod2>, 3> s;
        for (int j = 0; j < 3; ++j) {
            const TBod2 p = { bod[0] + (j == 1 ? 6 : 0), bod[1] + (j == 2 ? 6 : 0) };
            s[j] = { f(p).Soucet, p };
        }
        for (int i = 0; i < 150; ++i) {
            std::sort(s.begin(), s.end(), [](const auto &x, const auto &y) { return x.first < y.first; });
            if (std::hypot(s[2].second[0] - s[0].second[0], s[2].second[1] - s[0].second[1]) < 1e-9)
                break;
            const TBod2 t = { (s[0].second[0] + s[1].second[0]) / 2, (s[0].second[1] + s[1].second[1]) / 2 };
            const auto na = [&](double k) -> std::pair<double, TBod2> {
                const TBod2 p = { t[0] + k * (s[2].second[0] - t[0]), t[1] + k * (s[2].second[1] - t[1]) };
                return { f(p).Soucet, p };
            };
            const auto odraz = na(-1);
            if (odraz.first < s[0].first) {
                const auto dal = na(-2);
                s[2] = dal.first < odraz.first ? dal : odraz;
            } else if (odraz.first < s[1].first) {
                s[2] = odraz;
            } else if (const auto stazeny = na(0.5); stazeny.first < s[2].first) {
                s[2] = stazeny;
            } else {
                for (int j = 1; j < 3; ++j) {
                    const TBod2 p
                        = { (s[0].second[0] + s[j].second[0]) / 2, (s[0].second[1] + s[j].second[1]) / 2 };
                    s[j] = { f(p).Soucet, p };
                }
            }
        }
        if (f(s[0].second).Nejvetsi <= Mez)
            return true;
    }
    return false;
}

// Whether a triangle of type Typ on the edge of being one has all of Hodnoty within their
// rounding: an angle of a ten-thousandth of a degree (a right triangle's acute angle, an
// isosceles one's base or apex angle, any of a general one's). Such values fix no one triangle,
// and the sheet may refuse them.
bool UKraje(int Typ, const TZadani &Hodnoty)
{
    constexpr double Uhel = 1e-4;
    const auto tvar = [&Hodnoty](double A, double B) { return Odchylka(ZUhlu(A, B, 180 - A - B), Hodnoty); };
    switch (Typ) {
    case 0:
        return tvar(Uhel, 90 - Uhel).Nejvetsi <= 1 || tvar(90 - Uhel, Uhel).Nejvetsi <= 1;
    case 1:
        return tvar(Uhel, Uhel).Nejvetsi <= 1 || tvar(90 - Uhel / 2, 90 - Uhel / 2).Nejvetsi <= 1;
    case 3:
        return NaKrivce([&](double u) { return tvar(Uhel, u); }, 0, 180 - Uhel, 1)
            || NaKrivce([&](double u) { return tvar(u, Uhel); }, 0, 180 - Uhel, 1)
            || NaKrivce([&](double u) { return tvar(u, 180 - Uhel - u); }, 0, 180 - Uhel, 1);
    }
    return false;
}

} // namespace

Q_DECLARE_METATYPE(V)

// Random valid triangles of each type, every quantity measured by the test, fed to every variant
// of every result, with the shell's three decimal places shown and with the fewest the options
// allow: exactly its inputs rounded as the fields show them give the quantity within that rounding
// and are never refused; one input scaled (× 0,5, × 1,5, × 3) gives either no result and a message
// saying why, where no triangle of the type has the inputs within their rounding, or a result that
// with the inputs the sheet marks as used forms a triangle of the type again, by the test's own
// search of shapes. The fields hold all their places, so a result is read unrounded.
class tst_TrojuhelnikSoulad : public QObject, public testsupport::RowByRow
{
    Q_OBJECT

private:
    std::unique_ptr<TFormHlavni> FOkno;
    TListTrojuhelnik *FList = nullptr;
    QList<V> FVyplnene;
    std::mt19937 FNahoda { 20240531 };

    double Nahodne(double Od, double Do) { return std::uniform_real_distribution<double>(Od, Do)(FNahoda); }

    // The sides of a random triangle of type Typ, from the numbers that fix it: two legs, a leg and
    // the base, a side, two sides and the angle between them. Its angles stay 20° away from 0
    // and 180 and 6° from a right angle, and the isosceles one away from the equilateral shape,
    // so no formula's rounding hits the end of its range.
    std::array<double, 3> Trojuhelnik(int Typ)
    {
        switch (Typ) {
        case 0: {
            const double a = Nahodne(3, 25), b = a * std::tan(Radiany(Nahodne(20, 70)));
            return { a, b, std::hypot(a, b) };
        }
        case 1: {
            double zakladni = 0;
            do
                zakladni = Nahodne(22, 75);
            while (std::fabs(zakladni - 45) < 4 || std::fabs(zakladni - 60) < 8);
            const double c = Nahodne(4, 25);
            return { c / (2 * std::cos(Radiany(zakladni))), c / (2 * std::cos(Radiany(zakladni))), c };
        }
        case 2: {
            const double s = Nahodne(3, 25);
            return { s, s, s };
        }
        }
        for (;;) {
            const double b = Nahodne(3, 25), c = Nahodne(3, 25), alfa = Radiany(Nahodne(20, 140));
            const double a = std::hypot(b * std::cos(alfa) - c, b * std::sin(alfa));
            const THodnoty q = Odvodit(a, b, c);
            const bool dobre = std::all_of(&q[I(V::UhelA)], &q[I(V::UhelC)] + 1,
                [](double u) { return u > 20 && u < 140 && std::fabs(u - 90) > 6; });
            if (dobre)
                return { a, b, c };
        }
    }

    // The fields the type holds at fixed values.
    static bool Pevna(int Typ, V v)
    {
        if (Typ == 0)
            return v == V::UhelC || v == V::UhelC1;
        if (Typ == 2)
            return JeUhel(v) || v == V::MeziStredy;
        return false;
    }

    // Half the last digit the field of v shows of Hodnota.
    double Misto(V v, double Hodnota) const { return FList->Pole(v)->shownStep(Hodnota) / 2; }

    // Empties what the last case filled, then writes the inputs rounded to the decimals the
    // fields show, as typed from another field; the values take what the fields hold. The press
    // runs the change handler, once.
    void Zadat(TZadani &Vstupy, bool Zaokrouhlit = true)
    {
        for (V v : FVyplnene) {
            const QSignalBlocker ticho(FList->Pole(v));
            FList->Pole(v)->setValue(0);
        }
        FVyplnene.clear();
        for (auto &[v, h, t] : Vstupy) {
            const QSignalBlocker ticho(FList->Pole(v));
            const double krok = 2 * Misto(v, h);
            FList->Pole(v)->setValue(Zaokrouhlit ? std::round(h / krok) * krok : h);
            h = FList->Pole(v)->value();
            FVyplnene.append(v);
        }
    }

    // Presses the button of Vysledek on Vstupy: its field's value, or nothing when it stays empty.
    std::optional<double> Stisknout(V Vysledek, TZadani &Vstupy, bool Zaokrouhlit = true)
    {
        Zadat(Vstupy, Zaokrouhlit);
        FVyplnene.append(Vysledek);
        FList->Tlacitko(Vysledek)->click();
        if (FList->Pole(Vysledek)->displayText().isEmpty())
            return std::nullopt;
        return FList->Pole(Vysledek)->value();
    }

    // What a press gave: the result, how far it may lie from the quantity of the triangle of its
    // inputs, and the inputs the sheet marks as used.
    struct TVysledek
    {
        THodnota Hodnota;
        TZadani Pouzite;
    };

    // The result of Vysledek from Vstupy, as the fields round them, and the inputs the sheet
    // marks as used. With Citlivost its tolerance is the rounding of each input carried through
    // the sheet's formula: the result again with the input moved by a tenth of that rounding,
    // which the fields hold with all their places, and half as much again for the curvature;
    // without, the rounding of a field. Nothing when the field stays empty.
    std::optional<TVysledek> Vypocitat(V Vysledek, TZadani &Vstupy, bool Citlivost)
    {
        const std::optional<double> h = Stisknout(Vysledek, Vstupy);
        if (!h)
            return std::nullopt;
        const TZadani pouzite = Pouzite(Vstupy);
        double tolerance
            = Citlivost ? 1e-9 * (1 + std::fabs(*h)) : Misto(Vysledek, *h) + 1e-7 * std::fabs(*h);
        for (qsizetype k = 0; Citlivost && k < Vstupy.size(); ++k) {
            for (const double smer : { 1.0, -1.0 }) {
                TZadani posunute = Vstupy;
                posunute[k].Hodnota += smer * Vstupy[k].Tolerance / 10;
                if (const std::optional<double> posunuty = Stisknout(Vysledek, posunute, false)) {
                    tolerance += 15 * std::fabs(*posunuty - *h);
                    break;
                }
            }
        }
        return TVysledek { { Vysledek, *h, tolerance }, pouzite };
    }

    QString Zprava() const { return FList->lblHlaseniTrojuhelnik->text(); }

    // Whether a value of Hodnoty stands at the end of its field's range.
    bool NaKraji(const TZadani &Hodnoty) const
    {
        return std::any_of(Hodnoty.begin(), Hodnoty.end(), [this](const THodnota &h) {
            const platform::NumericEdit *pole = FList->Pole(h.Velicina);
            return pole->minValue() != pole->maxValue()
                && (h.Hodnota <= pole->minValue() || h.Hodnota >= pole->maxValue());
        });
    }

    // The inputs the last result was computed from, as the sheet marks them; every other input is
    // marked not used.
    TZadani Pouzite(const TZadani &Vstupy) const
    {
        TZadani pouzite;
        for (const THodnota &h : Vstupy) {
            const QColor barva = platform::fieldBackground(FList->Pole(h.Velicina));
            if (barva == platform::toQColor(convar::HodnotyVstupu))
                pouzite.append(h);
            else if (barva != platform::toQColor(convar::HodnotyNepocitane))
                QTest::qFail(
                    qPrintable(
                        QStringLiteral("input %1 marked neither used nor not used").arg(I(h.Velicina))),
                    __FILE__, __LINE__);
        }
        return pouzite;
    }

    static QString Popis(V Vysledek, const TZadani &Hodnoty)
    {
        QStringList s;
        for (const auto &[v, h, t] : Hodnoty)
            s.append(QStringLiteral("%1: %2").arg(I(v)).arg(h, 0, 'g', 12));
        return QStringLiteral("quantity %1 from %2").arg(I(Vysledek)).arg(s.join(QStringLiteral(", ")));
    }

    // The variants of quantity Vysledek for type Typ: the inputs the user types (not the fixed
    // fields), each set once.
    static QList<QList<V>> Varianty(int Typ, V Vysledek)
    {
        QList<QList<V>> varianty;
        for (const auto *retez : { &trojuhelnik::PrvniRetez(), &trojuhelnik::DruhyRetez() }) {
            for (const auto &v : *retez) {
                if (v.Vysledek != Vysledek || !(v.Situace & varianty::Bit(Typ)))
                    continue;
                QList<V> vstupy;
                for (V vstup : v.Vstupy) {
                    if (!Pevna(Typ, vstup))
                        vstupy.append(vstup);
                }
                if (!varianty.contains(vstupy))
                    varianty.append(vstupy);
            }
        }
        return varianty;
    }

    // The rows of the random triangles: each type with the options' decimal places 3 and 1.
    static QList<std::tuple<QString, int, int>> Radky()
    {
        QList<std::tuple<QString, int, int>> radky;
        for (const auto &[mista, popis] : { std::pair { 3, "three places" }, std::pair { 1, "one place" } }) {
            int typ = 0;
            for (const char *nazev : { "right", "isosceles", "equilateral", "general" })
                radky.append({ QStringLiteral("%1, %2").arg(QLatin1String(nazev), QLatin1String(popis)), typ++, mista });
        }
        return radky;
    }

public:
    // Each row runs under a time limit of its own: together they run for minutes on a busy machine.
    QStringList rowTags(const QString &Funkce) override
    {
        QStringList tagy;
        if (Funkce == QLatin1String("nahodneTrojuhelniky")) {
            for (const auto &radek : Radky())
                tagy << std::get<0>(radek);
        }
        return tagy;
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (!FormObrazek)
            FormObrazek = new TFormObrazek();
        FOkno = pripravek::Okno(true);
        QVERIFY(FOkno);
        FList = pripravek::Otevrit<TListTrojuhelnik>(*FOkno, "aTrojuhelnik", "tsTrojuhelnik");
        QVERIFY(FList);
    }
    void cleanupTestCase() { pripravek::Zavrit(FOkno); }

    void nahodneTrojuhelniky_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<int>("mista");
        for (const auto &[nazev, typ, mista] : Radky())
            QTest::newRow(nazev.toUtf8().constData()) << typ << mista;
    }
    void nahodneTrojuhelniky()
    {
        QFETCH(int, typ);
        QFETCH(int, mista);
        // The options' decimal places, as the options dialog sets them; the fields keep all theirs.
        const auto obnovit = qScopeGuard([this] {
            convar::DesetinnychMist = 3;
            FOkno->NastavFormatyCisel();
        });
        convar::DesetinnychMist = quint8(mista);
        FOkno->NastavFormatyCisel();
        FList->rgpTrojuhelnik->setItemIndex(typ);
        FVyplnene.clear();
        for (int i = 0; i < N; ++i) {
            if (!Pevna(typ, static_cast<V>(i)))
                FList->Pole(static_cast<V>(i))->setValue(0);
        }
        int vysledku = 0, odmitnuti = 0;
        // One shape parameter leaves less to vary than the general type's two.
        for (int n = 0; n < (typ == 3 ? 2 : 1); ++n) {
            const std::array<double, 3> strany = Trojuhelnik(typ);
            const THodnoty q = Odvodit(strany[0], strany[1], strany[2]);
            for (int i = 0; i < N; ++i) {
                const V vysledek = static_cast<V>(i);
                if (!FList->Tlacitko(vysledek)->isEnabled())
                    continue;
                for (const QList<V> &vstupy : Varianty(typ, vysledek)) {
                    TZadani zadani;
                    for (V v : vstupy)
                        zadani.append({ v, q[I(v)], Misto(v, q[I(v)]) });
                    // (a) Exactly the inputs: the quantity within their rounding, or a quantity of
                    // another triangle with the same inputs when they do not fix it.
                    const std::optional<TVysledek> h = Vypocitat(vysledek, zadani, true);
                    QVERIFY2(
                        h, qPrintable(Popis(vysledek, zadani) + QStringLiteral(" refused: ") + Zprava()));
                    QVERIFY2(std::fabs(h->Hodnota.Hodnota - q[i]) <= h->Hodnota.Tolerance
                            || Existuje(typ, h->Pouzite + TZadani { h->Hodnota }),
                        qPrintable(Popis(vysledek, zadani + TZadani { h->Hodnota })
                            + QStringLiteral(", expected %1 within %2")
                                  .arg(q[i], 0, 'g', 12)
                                  .arg(h->Hodnota.Tolerance)));
                    // (b) One input scaled.
                    for (qsizetype k = 0; k < zadani.size(); ++k) {
                        for (const double nasobek : { 0.5, 1.5, 3.0 }) {
                            TZadani zmenene = zadani;
                            zmenene[k].Hodnota *= nasobek;
                            const std::optional<TVysledek> z = Vypocitat(vysledek, zmenene, false);
                            if (!z) {
                                ++odmitnuti;
                                QVERIFY2(!Zprava().isEmpty(),
                                    qPrintable(Popis(vysledek, zmenene)
                                        + QStringLiteral(" refused without a word")));
                                // Refused: no triangle of the type has the inputs within their
                                // rounding, or one stands at the end of its field's range (an
                                // angle of 180°) or a degenerate triangle has them too.
                                QVERIFY2(
                                    NaKraji(zmenene) || UKraje(typ, zmenene) || !Existuje(typ, zmenene, 0.95),
                                    qPrintable(Popis(vysledek, zmenene)
                                        + QStringLiteral(" refused, though a triangle has them: ")
                                        + Zprava()));
                                continue;
                            }
                            ++vysledku;
                            // The result as it came, or within its rounding carried through from
                            // the inputs (the slower measure, needed where they fix it more than once).
                            const auto existuje = [&](const TVysledek &Z) {
                                return Existuje(typ, Z.Pouzite + TZadani { Z.Hodnota });
                            };
                            QVERIFY2(existuje(*z) || existuje(*Vypocitat(vysledek, zmenene, true)),
                                qPrintable(Popis(vysledek, zmenene + TZadani { z->Hodnota })
                                    + QStringLiteral(" forms no triangle")));
                        }
                    }
                }
            }
        }
        // Both ways out were taken: scaled inputs that still fit a triangle, and those that do not.
        QVERIFY(vysledku > 0);
        QVERIFY(odmitnuti > 0);
    }
};

PELVANT_TEST(tst_TrojuhelnikSoulad)
#include "tst_TrojuhelnikSoulad.moc"
