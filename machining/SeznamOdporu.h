#pragma once

#include "machining/UzivatelskySeznam.h"
#include "platform/ListFile.h"
#include "platform/NumberText.h"

#include <QString>

#include <optional>

// One row of the user's list of specific cutting resistances: a description (usually a
// material) and the resistance in N/mm² as the file keeps it (see odpor::TextSouboru).
struct TRadekOdporu
{
    QString Material;
    QString Odpor;
    platform::UnmappedElements Nezname = {};

    bool operator==(const TRadekOdporu &) const = default;
};

// A resistance as the list keeps, reads and shows it.
//
// The list writes a resistance so that it reads as the same number in any language: no digit
// grouping, "." before the one decimal place ("2150", "2000.5"). A locale that groups with "."
// always puts three digits after it, so one digit after a "." is never a group there.
//
// Files written before keep the resistance as the row dialog showed it in the writer's language
// ("1 800,7" in Czech, "3,500" in English), which one language alone may read wrong: in Czech
// "3,500" is 3.5. A kept text is therefore read in the shown form of the user's language, of
// Czech and of English, in this order, and the first reading with no more decimal places than
// the dialog shows wins ("3,500" is 3500 in every language: no dialog wrote 3.5 with three
// places). A text that every reading gives more places keeps its first reading ("2,75" is 2.75
// in Czech and no English number), and a text no language reads is no number.
namespace odpor {

// The decimal places of the row dialog.
inline constexpr int DesetinnaMista = 1;

// How the list writes Odpor: rounded to the dialog's places, no grouping, "." as the separator.
QString TextSouboru(double Odpor);
// The number a kept text holds, with its decimal places; nothing when it is no number.
std::optional<platform::DisplayedNumber> Precist(const QString &Text);
// A kept text as the list shows it: its number in the user's locale, grouped as the dialog
// shows it, with the decimal places it has ("2 000,5" in Czech for "2000.5"); a text that is no
// number as it is.
QString Zobrazeny(const QString &Text);

} // namespace odpor

// The resistance list file "odpory.xml": the cutting-force page and the three sheets of the
// cutting-power page all show the program's one list.
//
// File: <Polozky><P0><Material/><Odpor/></P0>...</Polozky> in windows-1250; the resistance text
// is stored whole, not split. Rows are taken in and written back with the text they have; a row
// added or edited gets the text of odpor::TextSouboru.
class TSeznamOdporu : public TSeznamRadku<TRadekOdporu>
{
public:
    explicit TSeznamOdporu(QObject *parent = nullptr);

protected:
    TRadekOdporu RadekZeSouboru(const platform::ListRow &Zaznam) const override;
    platform::ListRow RadekSouboru(const TRadekOdporu &Radek) const override;
};

// The program's resistance list.
TSeznamOdporu &SeznamOdporu();
