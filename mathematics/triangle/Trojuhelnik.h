#pragma once

#include <QtGlobal>

// The triangle solver's model: the 22 quantities of one triangle and, for each, its formulas
// numbered by variant. Lengths in any one unit (the sheet's mm), angles in degrees. Plain IEEE
// arithmetic: inputs that describe no triangle give NaN, a division by zero or an overflow an
// infinity, and the field takes that value.
namespace Trojuhelnik {

// The triangle type, by the item order of the sheet's type selector (one byte).
enum TTrojTyp : quint8 { trtPravouhly, trtRovnoramenny, trtRovnostranny, trtObecny };

// The 22 quantities of the triangle, in the order of the model's fields.
enum class TVelicina : quint8 {
    StranaA,
    StranaB,
    StranaC,
    PolomerO, // R, the circumscribed circle: controls "...PolomRv"
    PolomerV, // r, the inscribed circle: controls "...PolomRm"
    MeziStredy,
    VyskaA,
    VyskaB,
    VyskaC,
    TezniceA,
    TezniceB,
    TezniceC,
    PrumetnaA,
    PrumetnaB,
    UhelA,
    UhelB,
    UhelC,
    UhelA1,
    UhelB1,
    UhelC1,
    Obvod,
    Obsah,
};
constexpr int PocetVelicin = 22;

// Short names of the quantities, for the tables and checks that list many of them: R is Rv, r is
// Rm (as the controls are named), the perimeter Ob and the area Pl.
namespace velicina {
constexpr TVelicina a = TVelicina::StranaA, b = TVelicina::StranaB, c = TVelicina::StranaC;
constexpr TVelicina Rv = TVelicina::PolomerO, Rm = TVelicina::PolomerV, d = TVelicina::MeziStredy;
constexpr TVelicina ha = TVelicina::VyskaA, hb = TVelicina::VyskaB, hc = TVelicina::VyskaC;
constexpr TVelicina ta = TVelicina::TezniceA, tb = TVelicina::TezniceB, tc = TVelicina::TezniceC;
constexpr TVelicina ca = TVelicina::PrumetnaA, cb = TVelicina::PrumetnaB;
constexpr TVelicina al = TVelicina::UhelA, be = TVelicina::UhelB, ga = TVelicina::UhelC;
constexpr TVelicina al1 = TVelicina::UhelA1, be1 = TVelicina::UhelB1, ga1 = TVelicina::UhelC1;
constexpr TVelicina Ob = TVelicina::Obvod, Pl = TVelicina::Obsah;
} // namespace velicina

class TTrojuhelnik
{
public:
    double StranaA = 0, StranaB = 0, StranaC = 0; // sides opposite alpha, beta, gamma
    double PolomerO = 0; // R of the circumscribed circle
    double PolomerV = 0; // r of the inscribed circle
    double MeziStredy = 0; // d between the centres of the two circles
    double VyskaA = 0, VyskaB = 0, VyskaC = 0; // heights on a, b, c
    double TezniceA = 0, TezniceB = 0, TezniceC = 0; // medians to a, b, c
    double PrumetnaA = 0, PrumetnaB = 0; // ca, cb: the projections of a and b on c (right type)
    double UhelA = 0, UhelB = 0, UhelC = 0; // interior angles, degrees
    double UhelA1 = 0, UhelB1 = 0, UhelC1 = 0; // exterior angles, degrees
    double Obvod = 0; // perimeter
    double Obsah = 0; // area

    // Set by VypocetUhelA, B and C. Variants 4 to 7 find an interior angle θ by its sine, which
    // 180° − θ shares: θ is the result, and this holds 180° − θ when it fits beside the other
    // known angles too (a second triangle fits the inputs); 0 when there is none. With the three
    // sides known the angle comes from them and there is none.
    double DruhyUhel = 0;

    // Each computes its own field by variant CisloVypoctu: first a variant of the type
    // TypTrojuhelniku, then, whatever the type, a variant every type has. A pair it does not
    // serve writes nothing and returns false. A formula that raises shows the model's error box,
    // writes nothing and returns false. An interior angle comes from the three sides by the law
    // of cosines whenever all three are known, whichever variant was asked for.
    bool VypocetStranaA(TTrojTyp TypTrojuhelniku, quint16 CisloVypoctu);
    bool VypocetStranaB(TTrojTyp TypTrojuhelniku, quint16 CisloVypoctu);
    bool VypocetStranaC(TTrojTyp TypTrojuhelniku, quint16 CisloVypoctu);
    bool VypocetUhelA(TTrojTyp TypTrojuhelniku, quint16 CisloVypoctu);
    bool VypocetUhelB(TTrojTyp TypTrojuhelniku, quint16 CisloVypoctu);
    bool VypocetUhelC(TTrojTyp TypTrojuhelniku, quint16 CisloVypoctu);
    bool VypocetUhelA1(TTrojTyp TypTrojuhelniku, quint16 CisloVypoctu);
    bool VypocetUhelB1(TTrojTyp TypTrojuhelniku, quint16 CisloVypoctu);
    bool VypocetUhelC1(TTrojTyp TypTrojuhelniku, quint16 CisloVypoctu);
    bool VypocetVyskaA(TTrojTyp TypTrojuhelniku, quint16 CisloVypoctu);
    bool VypocetVyskaB(TTrojTyp TypTrojuhelniku, quint16 CisloVypoctu);
    bool VypocetVyskaC(TTrojTyp TypTrojuhelniku, quint16 CisloVypoctu);
    bool VypocetTezniceA(TTrojTyp TypTrojuhelniku, quint16 CisloVypoctu);
    bool VypocetTezniceB(TTrojTyp TypTrojuhelniku, quint16 CisloVypoctu);
    bool VypocetTezniceC(TTrojTyp TypTrojuhelniku, quint16 CisloVypoctu);
    bool VypocetPolomerV(TTrojTyp TypTrojuhelniku, quint16 CisloVypoctu);
    bool VypocetPolomerO(TTrojTyp TypTrojuhelniku, quint16 CisloVypoctu);
    bool VypocetPrumetnaA(TTrojTyp TypTrojuhelniku, quint16 CisloVypoctu);
    bool VypocetPrumetnaB(TTrojTyp TypTrojuhelniku, quint16 CisloVypoctu);
    bool VypocetMeziStredy(TTrojTyp TypTrojuhelniku, quint16 CisloVypoctu);
    bool VypocetObvod(TTrojTyp TypTrojuhelniku, quint16 CisloVypoctu);
    bool VypocetObsah(TTrojTyp TypTrojuhelniku, quint16 CisloVypoctu);
};

// The model object of the triangle sheet.
extern TTrojuhelnik Model;

// The field of quantity V and the method that computes it.
double TTrojuhelnik::*PoleVeliciny(TVelicina V);
bool (TTrojuhelnik::*MetodaVeliciny(TVelicina V))(TTrojTyp, quint16);

// A condition of a triangle's existence that known values (those above 0) break.
enum class TRozpor : quint8 {
    Zadny, // none that is tested
    Strany, // a side at least as long as the other two together
    Odvesna, // right type: a leg a or b at least as long as the hypotenuse c or as 2R
    Uhel, // an interior angle of 180° or more
    Uhly, // two interior angles of 180° or more together
    Prumer, // a side longer than 2R
    Vyska, // a height longer than a side from its own vertex
    Obsah, // an area above half the product of two sides
    Obvod, // a side not below half the perimeter, or two sides not above it together
    Polomery, // R below 2r
    Zakladna, // isosceles type: a base c not below twice a leg a or b
    Hodnoty, // values that no triangle of the type has together (TSoulad names them)
    Neshoda, // values that each fit a triangle but disagree with each other (TSoulad names them)
};

// The first of the conditions Strany to Uhly and Zakladna that the known values of m break for
// type Typ, the sides the type implies included (the legs of the isosceles type are equal). A
// triangle never meets them with equality, so values rounded in their fields do not trip them.
TRozpor Nemozny(const TTrojuhelnik &m, TTrojTyp Typ);
// The first of all the conditions that the known values of m break. A triangle meets Prumer to
// Polomery with equality (a right angle, an equilateral triangle), so rounded values may trip
// them: they name why a formula found no triangle, not whether one exists.
TRozpor Rozpor(const TTrojuhelnik &m, TTrojTyp Typ);

} // namespace Trojuhelnik
