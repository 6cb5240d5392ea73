#include "tests/shell/MezeObrazcu.h"

#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/SpinEdit.h"

#include <QWidget>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace meze {

namespace {

// The number a field on screen holds, and half its last shown digit.
std::optional<std::pair<double, double>> Cislo(const QWidget *Pole)
{
    if (!Pole || !Pole->isVisible())
        return std::nullopt;
    if (const auto *cislo = qobject_cast<const platform::NumericEdit *>(Pole)) {
        if (cislo->isBlank() || !cislo->holdsValue())
            return std::nullopt;
        return std::pair { cislo->value(), 0.5 * std::pow(10.0, -cislo->decimalPlaces()) };
    }
    if (const auto *pocet = qobject_cast<const platform::SpinEdit *>(Pole)) {
        if (pocet->isEmpty())
            return std::nullopt;
        return std::pair { pocet->value(), 0.5 };
    }
    return std::nullopt;
}

} // namespace

const QList<TMez> &Meze()
{
    static const QList<TMez> meze = {
        // Peripheral milling: the table travels at least the length, and the cutter reaches no
        // deeper than the centre of its arbor.
        { QStringLiteral("A06"),
            { QStringLiteral("jvceCasObrFrCas"), QStringLiteral("jvceCasObrFrPosuvMin"),
                QStringLiteral("jvceCasObrFrDelka"), QStringLiteral("jvseCasObrFrZaberu") },
            [](const QList<double> &v) { return v[0] * v[1] / v[3] - v[2]; },
            QStringLiteral("the time covers the length's path") },

        // Regular hole patterns: neighbouring holes of a circle lie a chord apart, no longer than the
        // diameter nor than the arc between them, on a radius of half the diameter, and n angles
        // between them make the full turn.
        { QStringLiteral("A12"),
            { QStringLiteral("jvcePravOtvRoztecnaD"), QStringLiteral("jvcePravOtvRoztecK") },
            [](const QList<double> &v) { return v[0] - v[1]; },
            QStringLiteral("the chord is no longer than the diameter") },
        { QStringLiteral("A12"),
            { QStringLiteral("jvsePravOtvPocetK"), QStringLiteral("jvcePravOtvRoztecnaD"),
                QStringLiteral("jvcePravOtvRoztecK") },
            [](const QList<double> &v) { return std::numbers::pi * v[1] / v[0] - v[2]; },
            QStringLiteral("the chord is no longer than the arc between the holes") },
        { QStringLiteral("A12"),
            { QStringLiteral("jvcePravOtvRoztecnaD"), QStringLiteral("jvcePravOtvRoztecnaR") },
            [](const QList<double> &v) { return -std::abs(v[0] - 2 * v[1]); },
            QStringLiteral("the radius is half the diameter") },
        { QStringLiteral("A12"),
            { QStringLiteral("jvsePravOtvPocetK"), QStringLiteral("jvcePravOtvMeziUhel") },
            [](const QList<double> &v) { return -std::abs(v[0] * v[1] - 360); },
            QStringLiteral("the angles between the holes make the full turn") },

        // Heat: the work of the tangential force along the path the cut runs in a minute (N · m/min
        // = J/min), sixty times the heat of a second.
        { QStringLiteral("A13"),
            { QStringLiteral("jvceMnozTeplaSila"), QStringLiteral("jvceMnozTeplaRychlost"),
                QStringLiteral("jvceMnozTeplaTeplo") },
            [](const QList<double> &v) { return -std::abs(v[0] * v[1] - v[2]); },
            QStringLiteral("the heat is the force's work along the cut") },
        { QStringLiteral("A13"),
            { QStringLiteral("jvceMnozTeplaTeplo"), QStringLiteral("jvceMnozTeplaTeploJ") },
            [](const QList<double> &v) { return -std::abs(v[0] - 60 * v[1]); },
            QStringLiteral("a minute's heat is sixty seconds' heat") },

        // Cutting force: the chip's cross-section times the resistance of each of its square
        // millimetres; the total force is the vector of its components, at least the largest of
        // them and at most their sum.
        { QStringLiteral("A14"),
            { QStringLiteral("jvceRezSilaPrurez"), QStringLiteral("jvceRezSilaOdpor"),
                QStringLiteral("jvceRezSilaSilaZ") },
            [](const QList<double> &v) { return -std::abs(v[0] * v[1] - v[2]); },
            QStringLiteral("the force is the cross-section times the resistance") },
        { QStringLiteral("A14"),
            { QStringLiteral("jvceRezSilaSilaX"), QStringLiteral("jvceRezSilaSilaY"),
                QStringLiteral("jvceRezSilaSilaZ"), QStringLiteral("jvceRezSilaSilaXYZ") },
            [](const QList<double> &v) {
                return v[3] - std::max({ v[0], v[1], v[2] });
            },
            QStringLiteral("the total force is at least each component") },
        { QStringLiteral("A14"),
            { QStringLiteral("jvceRezSilaSilaX"), QStringLiteral("jvceRezSilaSilaY"),
                QStringLiteral("jvceRezSilaSilaZ"), QStringLiteral("jvceRezSilaSilaXYZ") },
            [](const QList<double> &v) { return v[0] + v[1] + v[2] - v[3]; },
            QStringLiteral("the total force is at most the sum of its components") },

        // Cutting power: the motor gives the cut its power less its losses, an efficiency not above
        // 1. Turning removes ap · f · vc mm³ a minute with kc J each (kW = J/min / 60000);
        // milling ap · ae · vf, to which the setting angle adds no more than a tenth; a drill at
        // least the hole's π D² / 4 · f · n with n = 1000 vc / (π D), that is D · f · vc · 250.
        { QStringLiteral("A15"), { QStringLiteral("jvceVykonSoUcinnost") },
            [](const QList<double> &v) { return 1 - v[0]; },
            QStringLiteral("the turning efficiency is not above 1") },
        { QStringLiteral("A15"),
            { QStringLiteral("jvceVykonSoHloubka"), QStringLiteral("jvceVykonSoPosuvOt"),
                QStringLiteral("jvceVykonSoRezna"), QStringLiteral("jvceVykonSoOdpor"),
                QStringLiteral("jvceVykonSoUcinnost"), QStringLiteral("jvceVykonSoVykon") },
            [](const QList<double> &v) { return -std::abs(v[5] * v[4] - v[0] * v[1] * v[2] * v[3] / 60000); },
            QStringLiteral("the power with its losses is what the turning cut takes") },
        { QStringLiteral("A15"), { QStringLiteral("jvceVykonFrUcinnost") },
            [](const QList<double> &v) { return 1 - v[0]; },
            QStringLiteral("the milling efficiency is not above 1") },
        { QStringLiteral("A15"),
            { QStringLiteral("jvceVykonFrHloubka"), QStringLiteral("jvceVykonFrSirka"),
                QStringLiteral("jvceVykonFrPosuvMin"), QStringLiteral("jvceVykonFrOdpor"),
                QStringLiteral("jvceVykonFrUcinnost"), QStringLiteral("jvceVykonFrVykon") },
            [](const QList<double> &v) { return v[5] * v[4] - v[0] * v[1] * v[2] * v[3] / 6e7; },
            QStringLiteral("the power with its losses covers the milling cut") },
        { QStringLiteral("A15"),
            { QStringLiteral("jvceVykonFrHloubka"), QStringLiteral("jvceVykonFrSirka"),
                QStringLiteral("jvceVykonFrPosuvMin"), QStringLiteral("jvceVykonFrOdpor"),
                QStringLiteral("jvceVykonFrUcinnost"), QStringLiteral("jvceVykonFrVykon") },
            [](const QList<double> &v) { return 1.1 * v[0] * v[1] * v[2] * v[3] / 6e7 - v[5] * v[4]; },
            QStringLiteral("the setting angle adds no more than a tenth to the milling cut") },
        { QStringLiteral("A15"), { QStringLiteral("jvceVykonVrUcinnost") },
            [](const QList<double> &v) { return 1 - v[0]; },
            QStringLiteral("the drilling efficiency is not above 1") },
        { QStringLiteral("A15"),
            { QStringLiteral("jvceVykonVrPrumer"), QStringLiteral("jvceVykonVrPosuvOt"),
                QStringLiteral("jvceVykonVrRezna"), QStringLiteral("jvceVykonVrOdpor"),
                QStringLiteral("jvceVykonVrUcinnost"), QStringLiteral("jvceVykonVrVykon") },
            [](const QList<double> &v) { return v[5] * v[4] - v[0] * v[1] * v[2] * 250 * v[3] / 6e7; },
            QStringLiteral("the power with its losses covers the hole drilled") },

        // Torque: the tangential force on the lever of half the diameter (N · mm / 1000 = N · m).
        { QStringLiteral("A16"),
            { QStringLiteral("jvceKroMomPrumer"), QStringLiteral("jvceKroMomSila"),
                QStringLiteral("jvceKroMomMoment") },
            [](const QList<double> &v) { return -std::abs(v[1] * v[0] / 2 / 1000 - v[2]); },
            QStringLiteral("the torque is the force on half the diameter") },

        // Bar masses: the density times the cross-section times the length (mm³ = 10⁻⁹ m³). A circle
        // of diameter d lies between its inscribed square (d² / 2) and the square around it (d²);
        // a hexagon of width s across its flats between its inscribed circle (π s² / 4) and the
        // rectangle around it (s · 2s / √3); a triangle of side b between its inscribed circle
        // (π b² / 12) and half the square on its side (b² / 2).
        { QStringLiteral("E11"),
            { QStringLiteral("jvceHmHustota"), QStringLiteral("jvceHmTycKruhovaD"),
                QStringLiteral("jvceHmTycL"), QStringLiteral("jvceHmHmotnost") },
            [](const QList<double> &v) { return v[3] - v[0] * v[1] * v[1] / 2 * v[2] * 1e-9; },
            QStringLiteral("a round bar weighs at least its inscribed square bar") },
        { QStringLiteral("E11"),
            { QStringLiteral("jvceHmHustota"), QStringLiteral("jvceHmTycKruhovaD"),
                QStringLiteral("jvceHmTycL"), QStringLiteral("jvceHmHmotnost") },
            [](const QList<double> &v) { return v[0] * v[1] * v[1] * v[2] * 1e-9 - v[3]; },
            QStringLiteral("a round bar weighs at most the square bar around it") },
        { QStringLiteral("E11"),
            { QStringLiteral("jvceHmHustota"), QStringLiteral("jvceHmTycCtvercovaA"),
                QStringLiteral("jvceHmTycL"), QStringLiteral("jvceHmHmotnost") },
            [](const QList<double> &v) { return -std::abs(v[0] * v[1] * v[1] * v[2] * 1e-9 - v[3]); },
            QStringLiteral("a square bar weighs its volume a² L") },
        { QStringLiteral("E11"),
            { QStringLiteral("jvceHmHustota"), QStringLiteral("jvceHmTycPlochaB"),
                QStringLiteral("jvceHmTycPlochaH"), QStringLiteral("jvceHmTycL"),
                QStringLiteral("jvceHmHmotnost") },
            [](const QList<double> &v) { return -std::abs(v[0] * v[1] * v[2] * v[3] * 1e-9 - v[4]); },
            QStringLiteral("a flat bar weighs its volume b h L") },
        { QStringLiteral("E11"),
            { QStringLiteral("jvceHmHustota"), QStringLiteral("jvceHmTycSestihrannaS"),
                QStringLiteral("jvceHmTycL"), QStringLiteral("jvceHmHmotnost") },
            [](const QList<double> &v) {
                return v[3] - v[0] * std::numbers::pi / 4 * v[1] * v[1] * v[2] * 1e-9;
            },
            QStringLiteral("a hexagonal bar weighs at least its inscribed round bar") },
        { QStringLiteral("E11"),
            { QStringLiteral("jvceHmHustota"), QStringLiteral("jvceHmTycSestihrannaS"),
                QStringLiteral("jvceHmTycL"), QStringLiteral("jvceHmHmotnost") },
            [](const QList<double> &v) {
                return v[0] * 2 / std::numbers::sqrt3 * v[1] * v[1] * v[2] * 1e-9 - v[3];
            },
            QStringLiteral("a hexagonal bar weighs at most the flat bar around it") },
        { QStringLiteral("E11"),
            { QStringLiteral("jvceHmHustota"), QStringLiteral("jvceHmTycTrjuhelnikovaB"),
                QStringLiteral("jvceHmTycL"), QStringLiteral("jvceHmHmotnost") },
            [](const QList<double> &v) {
                return v[3] - v[0] * std::numbers::pi / 12 * v[1] * v[1] * v[2] * 1e-9;
            },
            QStringLiteral("a triangular bar weighs at least its inscribed round bar") },
        { QStringLiteral("E11"),
            { QStringLiteral("jvceHmHustota"), QStringLiteral("jvceHmTycTrjuhelnikovaB"),
                QStringLiteral("jvceHmTycL"), QStringLiteral("jvceHmHmotnost") },
            [](const QList<double> &v) { return v[0] * v[1] * v[1] / 2 * v[2] * 1e-9 - v[3]; },
            QStringLiteral("a triangular bar weighs at most half the square bar on its side") },

        // Transmission wheels: the pitch circles of a pair roll on each other, so the teeth that
        // pass their contact in a minute are the same on both wheels.
        { QStringLiteral("E12"),
            { QStringLiteral("jvsePkOkZubuPc"), QStringLiteral("jvsePkOkOtacekPc"),
                QStringLiteral("jvsePkOkZubuPn"), QStringLiteral("jvsePkOkOtacekPn") },
            [](const QList<double> &v) { return -std::abs(v[0] * v[1] - v[2] * v[3]); },
            QStringLiteral("both straight-toothed wheels pass as many teeth a minute") },
        { QStringLiteral("E12"),
            { QStringLiteral("jvsePkOkZubuSc"), QStringLiteral("jvsePkOkOtacekSc"),
                QStringLiteral("jvsePkOkZubuSn"), QStringLiteral("jvsePkOkOtacekSn") },
            [](const QList<double> &v) { return -std::abs(v[0] * v[1] - v[2] * v[3]); },
            QStringLiteral("both helical wheels pass as many teeth a minute") },
    };
    return meze;
}

QStringList Porusene(QWidget *List, const QString &Kod, const std::function<bool(const QWidget *)> &Vzata)
{
    QStringList porusene;
    for (const TMez &m : Meze()) {
        if (m.Kod != Kod)
            continue;
        QList<double> hodnoty, kroky;
        for (const QString &nazev : m.Pole) {
            const QWidget *pole = List->findChild<QWidget *>(nazev);
            const auto cislo = Cislo(pole);
            if (!cislo || !Vzata(pole))
                break;
            hodnoty << cislo->first;
            kroky << cislo->second;
        }
        if (hodnoty.size() != m.Pole.size())
            continue;
        const double okraj = m.Okraj(hodnoty);
        if (okraj >= 0)
            continue;
        double rozptyl = 0;
        for (qsizetype i = 0; i < hodnoty.size(); ++i) {
            double zmena = 0;
            for (const double posun : { kroky[i], -kroky[i] }) {
                QList<double> jine = hodnoty;
                jine[i] += posun;
                zmena = std::max(zmena, std::abs(m.Okraj(jine) - okraj));
            }
            rozptyl += zmena;
        }
        if (!(-okraj <= rozptyl))
            porusene << QStringLiteral("%1: %2 (by %3, the rounding %4)")
                            .arg(m.Popis, m.Pole.join(QLatin1Char(' ')))
                            .arg(-okraj)
                            .arg(rozptyl);
    }
    return porusene;
}

} // namespace meze
