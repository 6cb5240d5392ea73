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
        // The volume a cut removes in a minute is its cross-section times the speed it advances
        // at, in cm³/min: turning ap · f at vc, milling ap · ae at vf, drilling the drill's
        // circle π · D² / 4 at vf, which is f · n with n = 1000 · vc / (π · D).
        { QStringLiteral("A02"),
            { QStringLiteral("jvceOdebMatSoObjem"), QStringLiteral("jvceOdebMatSoRezna"),
                QStringLiteral("jvceOdebMatSoHloubka"), QStringLiteral("jvceOdebMatSoPosuvOt") },
            [](const QList<double> &v) { return -std::abs(v[0] - v[1] * v[2] * v[3]); },
            QStringLiteral("turning removes vc · ap · f") },
        { QStringLiteral("A02"),
            { QStringLiteral("jvceOdebMatFrObjem"), QStringLiteral("jvceOdebMatFrHloubka"),
                QStringLiteral("jvceOdebMatFrSirka"), QStringLiteral("jvceOdebMatFrPosuvMin") },
            [](const QList<double> &v) { return -std::abs(v[0] - v[1] * v[2] * v[3] / 1000); },
            QStringLiteral("milling removes ap · ae · vf") },
        { QStringLiteral("A02"),
            { QStringLiteral("jvceOdebMatVrObjem"), QStringLiteral("jvceOdebMatVrPrumer"),
                QStringLiteral("jvceOdebMatVrPosuvMin") },
            [](const QList<double> &v) {
                return -std::abs(v[0] - std::numbers::pi * v[1] * v[1] / 4 * v[2] / 1000);
            },
            QStringLiteral("drilling removes the drill's circle at vf") },
        { QStringLiteral("A02"),
            { QStringLiteral("jvceOdebMatVrObjem"), QStringLiteral("jvceOdebMatVrPrumer"),
                QStringLiteral("jvceOdebMatVrPosuvOt"), QStringLiteral("jvceOdebMatVrRezna") },
            [](const QList<double> &v) { return -std::abs(v[0] - v[1] * v[2] * v[3] / 4); },
            QStringLiteral("drilling removes the drill's circle at f · n") },
        // Longitudinal turning (the length is a field of each of its presses) cuts no deeper than
        // the bar's radius. Facing (the inner diameter is a field of each of its presses) takes a
        // ring inside the outer diameter, whose chips weigh no more than the whole face:
        // π · D² / 4 · ap mm³ at ρ kg/m³.
        { QStringLiteral("A03"),
            { QStringLiteral("jvceHmoTrisekSoVnejsi"), QStringLiteral("jvceHmoTrisekSoHloubka"),
                QStringLiteral("jvceHmoTrisekSoDelka") },
            [](const QList<double> &v) { return v[0] - 2 * v[1]; },
            QStringLiteral("the cut reaches no deeper than the centre") },
        { QStringLiteral("A03"),
            { QStringLiteral("jvceHmoTrisekSoVnejsi"), QStringLiteral("jvceHmoTrisekSoVnitrni") },
            [](const QList<double> &v) { return v[0] - v[1]; },
            QStringLiteral("the inner diameter lies inside the outer one") },
        { QStringLiteral("A03"),
            { QStringLiteral("jvceHmoTrisekSoVnejsi"), QStringLiteral("jvceHmoTrisekSoHloubka"),
                QStringLiteral("jvceHmoTrisekSoHustota"), QStringLiteral("jvceHmoTrisekSoHmotnost"),
                QStringLiteral("jvceHmoTrisekSoVnitrni") },
            [](const QList<double> &v) {
                return std::numbers::pi * v[0] * v[0] / 4 * v[1] * v[2] / 1e9 - v[3];
            },
            QStringLiteral("the chips weigh no more than the whole face") },
        // Milling cuts no deeper than the cutter's diameter; a pre-drilled hole is no wider than
        // the drill that opens it.
        { QStringLiteral("A04"),
            { QStringLiteral("jvcePruTriskyFrPrumer"), QStringLiteral("jvcePruTriskyFrHloubka") },
            [](const QList<double> &v) { return v[0] - v[1]; },
            QStringLiteral("the cut is no deeper than the cutter's diameter") },
        { QStringLiteral("A04"),
            { QStringLiteral("jvcePruTriskyVrPrumer"), QStringLiteral("jvcePruTriskyVrPredvrtany") },
            [](const QList<double> &v) { return v[0] - v[1]; },
            QStringLiteral("the pre-drilled hole is no wider than the drill") },
        // A chip is no thicker than the feed that makes it (its thickness is the feed times a
        // sine), on average neither; a cut is no wider than its cutter and no deeper than its
        // round insert's diameter.
        { QStringLiteral("A05"),
            { QStringLiteral("jvceTloTriskySoPosuvOt"), QStringLiteral("jvceTloTriskySoMaximalni") },
            [](const QList<double> &v) { return v[0] - v[1]; },
            QStringLiteral("turning: the chip is no thicker than the feed") },
        { QStringLiteral("A05"),
            { QStringLiteral("jvceTloTriskySoPrumer"), QStringLiteral("jvceTloTriskySoHloubka") },
            [](const QList<double> &v) { return v[0] - v[1]; },
            QStringLiteral("turning: the cut is no deeper than the insert's diameter") },
        { QStringLiteral("A05"),
            { QStringLiteral("jvceTloTriskyFrPosuvZ"), QStringLiteral("jvceTloTriskyFrMaximalni") },
            [](const QList<double> &v) { return v[0] - v[1]; },
            QStringLiteral("milling: the chip is no thicker than the feed per tooth") },
        { QStringLiteral("A05"),
            { QStringLiteral("jvceTloTriskyFrPosuvZ"), QStringLiteral("jvceTloTriskyFrStredni") },
            [](const QList<double> &v) { return v[0] - v[1]; },
            QStringLiteral("milling: the mean chip is no thicker than the feed per tooth") },
        { QStringLiteral("A05"),
            { QStringLiteral("jvceTloTriskyFrFreza"), QStringLiteral("jvceTloTriskyFrSirka") },
            [](const QList<double> &v) { return v[0] - v[1]; },
            QStringLiteral("milling: the cut is no wider than the cutter") },
        { QStringLiteral("A05"),
            { QStringLiteral("jvceTloTriskyFrPrumer"), QStringLiteral("jvceTloTriskyFrHloubka") },
            [](const QList<double> &v) { return v[0] - v[1]; },
            QStringLiteral("milling: the cut is no deeper than the insert's diameter") },
        { QStringLiteral("A05"),
            { QStringLiteral("jvceTloTriskyVrPosuvOt"), QStringLiteral("jvceTloTriskyVrMaximalni") },
            [](const QList<double> &v) { return v[0] - v[1]; },
            QStringLiteral("drilling: the chip is no thicker than the feed") },
        // Peripheral milling: the table travels at least the length, and the cutter reaches no
        // deeper than the centre of its arbor.
        { QStringLiteral("A06"),
            { QStringLiteral("jvceCasObrFrCas"), QStringLiteral("jvceCasObrFrPosuvMin"),
                QStringLiteral("jvceCasObrFrDelka"), QStringLiteral("jvseCasObrFrZaberu") },
            [](const QList<double> &v) { return v[0] * v[1] / v[3] - v[2]; },
            QStringLiteral("the time covers the length's path") },

        // Surface quality: no cusp between two passes is deeper than the radius of the edge that
        // cuts it (Rmax in µm), and two paths of a ball-end cutter overlap only where they lie no
        // further apart than its diameter.
        { QStringLiteral("A07"),
            { QStringLiteral("jvceJakPovSoPolomer"), QStringLiteral("jvceJakPovSoVyska") },
            [](const QList<double> &v) { return v[0] - v[1] / 1000; },
            QStringLiteral("the cusp is no deeper than the nose radius") },
        { QStringLiteral("A07"),
            { QStringLiteral("jvceJakPovFrPrumer"), QStringLiteral("jvceJakPovFrVyska") },
            [](const QList<double> &v) { return v[0] / 2 - v[1] / 1000; },
            QStringLiteral("the cusp is no deeper than the cutter's radius") },
        { QStringLiteral("A07"),
            { QStringLiteral("jvceJakPovFrPrumer"), QStringLiteral("jvceJakPovFrBocni") },
            [](const QList<double> &v) { return v[0] - v[1]; },
            QStringLiteral("the side step is no wider than the cutter") },

        // Taper: the large diameter is not below the small one, and the slant, the hypotenuse of
        // the length and the half difference of the diameters, is no shorter than either.
        { QStringLiteral("A08"), { QStringLiteral("jvceKuzelVelky"), QStringLiteral("jvceKuzelMaly") },
            [](const QList<double> &v) { return v[0] - v[1]; },
            QStringLiteral("the large diameter is not below the small one") },
        { QStringLiteral("A08"), { QStringLiteral("jvceKuzelSklon"), QStringLiteral("jvceKuzelDelka") },
            [](const QList<double> &v) { return v[0] - v[1]; },
            QStringLiteral("the slant is no shorter than the length") },
        { QStringLiteral("A08"),
            { QStringLiteral("jvceKuzelSklon"), QStringLiteral("jvceKuzelVelky"),
                QStringLiteral("jvceKuzelMaly") },
            [](const QList<double> &v) { return v[0] - (v[1] - v[2]) / 2; },
            QStringLiteral("the slant is no shorter than the half difference of the diameters") },

        // Thread milling: the cutter's axis circles inside the thread, on a path shorter than
        // that of its edge, so it is fed no faster than its teeth cut.
        { QStringLiteral("A09"),
            { QStringLiteral("jvceFrezZavPosuvMin"), QStringLiteral("jvceFrezZavOtacky"),
                QStringLiteral("jvseFrezZavZubu"), QStringLiteral("jvceFrezZavPosuvZ") },
            [](const QList<double> &v) { return v[1] * v[2] * v[3] - v[0]; },
            QStringLiteral("the axis is fed no faster than the teeth cut") },

        // Drill point: a cone has a point only between a flat end (180°) and a needle (0°).
        { QStringLiteral("A10"), { QStringLiteral("jvceSpicVrtUhel") },
            [](const QList<double> &v) { return std::min(v[0], 180 - v[0]); },
            QStringLiteral("the point angle lies between 0° and 180°") },

        // Pre-drilling: each tool of a reamed hole takes the hole the one before it left, so none
        // is smaller than the one before (a core drill or reamer of 0 is none).
        { QStringLiteral("A11"),
            { QStringLiteral("jvcePredvrtOtvVysVrtak"), QStringLiteral("jvcePredvrtOtvVysVyhrubnik") },
            [](const QList<double> &v) { return v[1] == 0 ? 0 : v[1] - v[0]; },
            QStringLiteral("the core drill is no smaller than the drill") },
        { QStringLiteral("A11"),
            { QStringLiteral("jvcePredvrtOtvVysVyhrubnik"), QStringLiteral("jvcePredvrtOtvVysVystruznik") },
            [](const QList<double> &v) { return v[1] == 0 ? 0 : v[1] - v[0]; },
            QStringLiteral("the reamer is no smaller than the core drill") },
        { QStringLiteral("A11"),
            { QStringLiteral("jvcePredvrtOtvVysVrtak"), QStringLiteral("jvcePredvrtOtvVysVystruznik") },
            [](const QList<double> &v) { return v[1] == 0 ? 0 : v[1] - v[0]; },
            QStringLiteral("the reamer is no smaller than the drill") },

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
