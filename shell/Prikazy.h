#pragma once

#include "frame/RegistrListu.h"

#include <QList>
#include <QString>

// The calculations of the main window, each declared once: its command code, its name X (the
// action is "a" + X, the sheet "ts" + X), where its sheet stands, its side-bar item and its
// design texts. Menus, side bars, the restore of the last command code and the language file's
// keys follow this table.
namespace Prikazy {

struct TPrikaz
{
    QString Kod; // "A01" ...; the casting deviations store "B07" as the casting tolerances do
    QString Nazev; // "RezneRychlosti"
    TOblast Oblast;
    int Index; // index of the sheet in the area's page control
    int Tag; // tag of the side-bar item, (area 3..7) * 100 + number; 0: no side-bar item
    int Obrazek; // picture in the data module's ilHlavniMenu, as the quick selection shows it
    bool Viditelny; // the ASCII table is reached only through its stored code
    QString Titulek; // design caption of the action, its side-bar item and its sheet
    QString Popis; // design long hint of the action

    QString Akce() const { return QStringLiteral("a") + Nazev; }
    QString List() const { return QStringLiteral("ts") + Nazev; }
};

// The 59 calculation actions, in command-code order.
const QList<TPrikaz> &Vse();
// The action of a calculation by its action name; nullptr for an unknown one.
const TPrikaz *PodleAkce(const QString &Akce);
// The action that a stored command code opens ("B07": the casting tolerances); nullptr for a
// value that names no calculation (compared case-sensitively, whole string).
const TPrikaz *PodleKodu(const QString &Kod);
// The calculation whose side-bar item has this tag; nullptr for none.
const TPrikaz *PodleTagu(int Tag);

// Side-bar item tags of each area in their order.
QList<int> TagyBocniListy(TOblast Oblast);

// Design captions of the areas and their first calculations (the area buttons' targets).
struct TOblastInfo
{
    QString Nazev; // "Obrabeni": area sheet "ts" + Nazev, side bar "atb" + Nazev, page control
                   // "pc" + Nazev, area button "aNastroje" + Nazev
    QString Titulek;
    QString Popis;
    QString Ikona; // icon theme name
    QString PrvniAkce;
};
const TOblastInfo &Oblast(TOblast Oblast);
inline constexpr int PocetOblasti = 5;

} // namespace Prikazy
