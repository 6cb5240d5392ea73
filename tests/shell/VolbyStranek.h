#pragma once

#include <QList>
#include <QString>

class QWidget;

// The choices of a sheet as a person makes them: found the same in every window of the page,
// read, and changed by the keys, the mouse or the wheel.
namespace volby {

// A choice of a sheet: a drop-down box that takes no typing, a radio group, a check box, the
// radio buttons of one parent outside a group, a tool bar of buttons of which one is down, or the
// tabs of a page control. Poradi is its place among the sheet's choices of its kind, the same
// in every window of the page.
struct TVolba
{
    enum TDruh { Seznam, Skupina, Zaskrtnuti, Prepinace, Lista, Zalozky };
    TDruh Druh;
    int Poradi;

    bool operator==(const TVolba &) const = default;
};

enum class TZpusob { Klavesy, Mys, Kolecko };
QString Popis(TZpusob Zpusob);

// The choices of List a person can change now: shown, enabled, with another item to take.
QList<TVolba> Volby(QWidget *List);
// The choice's control, its name in messages, its items and the item it shows (-1: none).
QWidget *Prvek(QWidget *List, const TVolba &Volba);
QString Nazev(QWidget *List, const TVolba &Volba);
QStringList Polozky(QWidget *List, const TVolba &Volba);
int Polozka(QWidget *List, const TVolba &Volba);

// Whether a person changes such a choice that way: the wheel turns a box and the tabs only.
bool Plati(const TVolba &Volba, TZpusob Zpusob);
// Changes the choice as a person does in window Okno: with the keys (the arrows in a box, a
// group or the tabs, the space bar on a check box or a button), with the mouse (the item clicked,
// in the open list of a box) or with a notch of the wheel. The item it takes goes the way the
// keys and the wheel step; the mouse takes the item two further. False when the control could
// not be reached (the list of a box did not open or close).
bool Zmenit(QWidget &Okno, QWidget *List, const TVolba &Volba, TZpusob Zpusob);
// Gives the choice item Polozka as the person's click or pick does (a tab hidden from the user
// shown from code).
void Nastavit(QWidget *List, const TVolba &Volba, int Polozka);

} // namespace volby

namespace volby {

// Whether a person can take the item a choice shows again: a box, a radio group, the radio
// buttons of one parent, a tool bar and the tabs (a check box has no such item).
bool MaZnovu(const TVolba &Volba, TZpusob Zpusob);
// Takes again the item the choice shows, as a person does in window Okno: with the mouse (the
// item clicked, in the open list of a box; the tab clicked) or with the keys (the space bar on
// the radio button or tool bar button that is on; a box's list opened with Alt+Down, its item
// taken with Enter). False when the control could not be reached.
bool Znovu(QWidget &Okno, QWidget *List, const TVolba &Volba, TZpusob Zpusob);

} // namespace volby
