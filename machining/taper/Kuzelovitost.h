#pragma once

#include "machining/Disciplina.h"
#include "platform/ListFile.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The truncated cone as a turner sees it: large diameter D, small diameter d, length L along
// the axis, slant length l along the surface, taper C = (D − d) / L (a designation 1:x is
// C = 1 / x), cone angle α and slope angle α/2. Any one of them from enough of the others, the
// reading of taper designations ("1:20", "30°", "0,05") and the table of standard tapers
// ("kuzelovitost.xml").
namespace Kuzelovitost {

// A row of the overview of standard tapers as its list view shows it.
struct TRadekPrehledu
{
    QString Nazev; // the designation
    QString Kuzelovitost; // "1:x (C)"
    QString UhelKuzelu; // "α (d° m' s\")", "?" when the ratio cannot be read
    QString UhelSklonu; // the same for α/2
    int Skupina = 0; // 0: given by its ratio, 1: given by its angle
    int Obrazek = 0; // series 1, 2, 3 give the markers 0, 1, 2

    bool operator==(const TRadekPrehledu &) const = default;
};

// What a loader of the taper table read: the state of the file and, unless it was missing,
// what the control is to show.
struct TNazvyKuzelu
{
    platform::ListFile::Status Stav = platform::ListFile::Status::Missing;
    QStringList Nazvy;
};
struct TPrehledKuzelu
{
    platform::ListFile::Status Stav = platform::ListFile::Status::Missing;
    QList<TRadekPrehledu> Radky;
};

class TKuzelovitost
{
public:
    double PrumerVelky = 0; // mm, D
    double PrumerMaly = 0; // mm, d
    double Delka = 0; // mm, L
    double Sklon = 0; // mm, l
    double Kuzelovitost = 0; // C, a ratio
    double UhelKuzelu = 0; // decimal degrees, α
    double UhelSklonu = 0; // decimal degrees, α/2

    // Each writes only its own quantity by the formula variant CisloVypoctu and returns true
    // when it did. Only turning is served: another discipline, a variant the method does not
    // have, or a formula that fails (the error box is then shown) leaves the field as it was.
    // A formula states the conditions of its cone (D not below d, l not shorter than L nor than
    // (D − d) / 2; see modely::TMeze); no signs or ranges are checked besides: a diameter the
    // other inputs put below 0 comes out negative. A variant given the slope angle uses the
    // stored α/2 where the cone-angle variant halves α.
    // D and d: 1 from C, 2 from l, 3 from L and α, 4 from L and α/2, 5 from l and α, 6 from l
    // and α/2 (each with the other diameter and L where named).
    bool VypocetPrumerVelky(TDisciplina Disciplina, quint16 CisloVypoctu);
    bool VypocetPrumerMaly(TDisciplina Disciplina, quint16 CisloVypoctu);
    // L from D and d: 1 with C, 2 with l, 3 with α, 4 with α/2.
    bool VypocetDelka(TDisciplina Disciplina, quint16 CisloVypoctu);
    // l from D and d: 1 with L, 2 with α, 3 with α/2.
    bool VypocetSklon(TDisciplina Disciplina, quint16 CisloVypoctu);
    // C: 1 from D, d and L, 2 from α, 3 from α/2.
    bool VypocetKuzelovitost(TDisciplina Disciplina, quint16 CisloVypoctu);
    // α and α/2: 1 from C, 2 from the other angle, 3 from D, d and L, 4 from D, d and l.
    bool VypocetUhelKuzelu(TDisciplina Disciplina, quint16 CisloVypoctu);
    bool VypocetUhelSklonu(TDisciplina Disciplina, quint16 CisloVypoctu);

    // The ratio C of a designation: "a:b" gives a / b, "α°" (anything after the sign ignored)
    // 2·tan(α/2), any other text is C itself, an empty text 0. Numbers are read with "." or ","
    // as the decimal separator in every locale. A text that is no number, a zero denominator
    // or a zero angle shows the error box and gives 0. Touches no field.
    static double PrepocetKuzelovitosti(const QString &Oznaceni);
    // The ratio a designation "a:b" or "α°" stands for, read as PrepocetKuzelovitosti reads it,
    // without a box: none for any other text (a plain number is C itself) and for one that gives
    // no ratio.
    static std::optional<double> PomerOznaceni(const QString &Oznaceni);
    // The cone angle α of a designation given by its angle ("30°": a "°" and no ":"), read as
    // PrepocetKuzelovitosti reads it; none for any other text or an angle that is no number.
    static std::optional<double> UhelOznaceni(const QString &Oznaceni);

    // The designations of the taper table for the combo box, and the overview of its tapers;
    // a designation's decimals after the separator of the user's number format.
    // The table is "kuzelovitost.xml" in the user data folder, else in the current folder. A
    // missing file sets Hlaseni to the "rsNENISOUBOR" message and gives nothing, so the control
    // keeps what it shows; a file that cannot be read sets the "rsCHYBNYSOUBOR" message and
    // gives an empty list. Otherwise Hlaseni is left as it is.
    static TNazvyKuzelu NactiSeznam(QString &Hlaseni);
    static TPrehledKuzelu NactiSeznamPrehledu(QString &Hlaseni);

    // One overview row from a row of the taper table: "Nazev" the designation (an angle in
    // degrees when "°" follows its first character; its decimals after the separator of the
    // user's number format), x = "KuzelC" + the decimal separator +
    // "KuzelD" the ratio 1:x ("KuzelD" exactly "0" for a whole x), "Rada" the series 1 to 3.
    // Numbers in the user's number format: C fixed with 7 decimals and 9 significant digits,
    // angles with 8 decimals and 10 digits, seconds with 4 decimals and 6 digits.
    static TRadekPrehledu RadekPrehledu(const platform::ListRow &Polozka);

private:
    // The ratio of PrepocetKuzelovitosti, unguarded.
    static double Prepocet(const QString &Oznaceni);
    // The steps of the formulas that state a condition of the cone, each going on from its bound
    // where it is broken: D − d, not below 0; the radial rise √(l² − L²) of the slant over the
    // length; the arc sine of (D − d) / 2 over l, the slope angle in radians.
    double RozdilPrumeru() const;
    double PrevysSklonu() const;
    double SklonPlochy() const;
};

// The model object of the taper page.
extern TKuzelovitost Kuzelovitost;

} // namespace Kuzelovitost
