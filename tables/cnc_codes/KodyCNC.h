#pragma once

#include <QString>

namespace platform {
class ComboBox;
class ListView;
} // namespace platform

// The codes of three CNC control families as the NC-code library gives them: address letters,
// command, special and machine functions, each with the models of the family that have it.
namespace KodyCNC {

// A code with the number after its letters written without leading zeros ("G02" and "G2" are
// "G2", "M03" is "M3", "G00" is "G0"): the form in which a typed code finds a row.
QString BezNulNaZacatku(const QString &Kod);

// The control family; its ordinal is the item index of the family combo box.
enum class TRidiciSystem { SinumerikC, SinumerikD, HeidenhainIso };

// The code group; its ordinal is the item index of the group radio group.
enum class TCncSkupina { Adresy, PrikazoveFunkce, SpecialniFunkce, StrojniFunkce };

// One code record split into its parts. The code may itself hold ";" (the address of the
// comment end), so the key is the first field, the marks the last three and the code all that
// lies between; trailing empty fields are kept as empty marks.
struct TKodCNC
{
    QString Klic; // key of the code's description in section "Polozky"
    QString Kod;
    QString Znacky[3]; // "x" where the family's first, second, third model has the code
};

// Splits Zaznam; tabulky::EChybiPole when it has fewer than five fields.
TKodCNC RozdelitZaznam(const QString &Zaznam);

class TCncKody
{
public:
    // Empties Seznam and fills it with the names of the control families.
    void NaplnRidiciSystemy(platform::ComboBox *Seznam) const;
    // Empties Seznam and fills it with the codes of one group of one family: the code, the three
    // marks and the description. A group or family outside the enumerations leaves it empty.
    void NaplnSeznam(platform::ListView *Seznam, int RidiciSystem, int CncSkupina) const;
};

extern TCncKody CncKody;

} // namespace KodyCNC
