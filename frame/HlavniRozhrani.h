#pragma once

#include "frame/SouborSeznamu.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QAbstractButton;
class QAction;
class QObject;
class QWidget;

namespace platform {
class ListView;
class NumericEdit;
class PageControl;
class ResultButton;
class TabSheet;
} // namespace platform

// The sixteen unit-conversion handlers of the main window. A unit button is bound to the one of
// its field's unit: "mm" (also "mm/U", "mm/z"), "μm", "mm²", "mm³", "°", "m/min", "mm/min", "min",
// "N", "N/mm²", "kW", "J/min", "kg", "g", "kg/m³", "g/m2".
enum class TJednotkaPole {
    Milimetr,
    Mikrometr,
    MilimetrCtverecny,
    MilimetrKrychlovy,
    Stupen,
    MetrZaMinutu,
    MilimetrZaMinutu,
    Minuta,
    Newton,
    MegaPascal,
    KiloWatt,
    JouleZaMinutu,
    Kilogram,
    Gram,
    KilogramMetrKrychlovy,
    GramMetrCtverecny,
};

// The main window as the pages see it; pages never include the shell. The current command code
// is convar::PosledniPrikaz; sheet classes are registered through RegistrListu.h.
class THlavniRozhrani
{
public:
    // The main window itself: owner of every sheet and parent of the pages' dialogs.
    virtual QWidget *Formular() = 0;
    // An action of the main window by name ("aRezneRychlosti", "aNastrojeObrabeni"); nullptr
    // for an unknown name.
    virtual QAction *Akce(const QString &Nazev) const = 0;
    // A calculation sheet or area sheet by name ("tsRezneRychlosti"); nullptr for an unknown one.
    // A calculation sheet is built when it is first shown or first asked for here.
    virtual platform::TabSheet *List(const QString &Nazev) = 0;
    // Parent of the actions of the pages' list tool bars (add, edit, delete, ...).
    virtual QObject *amPolozky() const = 0;

    // First step of every calculation action: checks the action and its area button.
    virtual void ZapnoutAkci(const QString &Akce) = 0;
    // Runs calculation action Akce as its menu item does: the page's registered opening, or
    // else the standard one (checks, stores the command code, shows the sheet). Nothing for a
    // name that is no calculation action.
    virtual void SpustitAkci(const QString &Akce, QObject *Sender) = 0;

    // Shared handlers of the pages' controls (hlavni::SvazatVysledek and SvazatFokus bind them).
    virtual void SkrytiMouseLeave(QObject *Sender) = 0;
    virtual void PrvekEnter(QObject *Sender) = 0;
    virtual void PrvekExit(QObject *Sender) = 0;
    // Alternating row colours of a page's list view, by the current settings; also applied
    // again to every list bound so whenever the settings change.
    virtual void BarvenRadkuListView(platform::ListView *Seznam) = 0;
    // The click of a unit button bound by hlavni::SvazatJednotku.
    virtual void KonverzeJednotky(QAbstractButton *Tlacitko) = 0;

protected:
    ~THlavniRozhrani() = default;
};

// Hooks of the pages and the main window through which the shell calls them. Every hook belongs
// to an owner object and is dropped when the owner is destroyed (an owner nullptr keeps it for
// the program's life); of two hooks for the same key the later one counts.
namespace hlavni {

// The main window; nullptr while there is none.
THlavniRozhrani *Okno();
void NastavitOkno(THlavniRozhrani *Okno);

// The opening of a calculation: the execute handler of calculation action Akce (menu, side
// bar, area button, restore of the last command code), in place of the standard one.
using TOtevreni = std::function<void(QObject *Sender)>;
void RegistrovatOtevreni(const QString &Akce, QObject *Vlastnik, TOtevreni Otevreni);
TOtevreni Otevreni(const QString &Akce);

// Hides the input-combination hint of the page of command code Kod; SkrytiMouseLeave runs it
// while Kod is the current command code.
void RegistrovatSkryti(const QString &Kod, QObject *Vlastnik, std::function<void()> Skryti);
std::function<void()> Skryti(const QString &Kod);

// Leaving a sheet: the hook of List (its owner) runs when the main window switches from the
// calculation that shows List (the calculation sheet itself or its active sub-sheet) to another
// calculation or area, and when a page control watched by SledovatOpusteni leaves List.
void RegistrovatOpusteni(QWidget *List, std::function<void()> Opusteni);
// Runs the leaving hooks of List and of the sub-sheets that are active inside it, innermost
// first.
void Opustit(QWidget *List);
// Runs the leaving hooks of the sheet that page control Pc leaves whenever it changes pages.
void SledovatOpusteni(platform::PageControl *Pc);

// Clear-all of a sheet: the hook of List (its owner) runs after the main window has emptied the
// fields of List.
void RegistrovatVymazani(QWidget *List, std::function<void()> PoVymazani);
void Vymazano(QWidget *List);

// The user lists in the order the main window's close saves them.
enum class TPoradiSeznamu {
    Konstanty,
    ZnackyVelicin,
    PorovnaniMaterialu,
    RychlostiSoustruzeni,
    RychlostiFrezovani,
    RychlostiVrtani,
    Odpory,
};

// A user list of a page. Each keeps its own saved flag; the main window's close saves every
// registered list whose flag is clear, by rank (lists of one rank in the order of registration).
struct TSeznam
{
    QString Nazev; // the list file's name
    std::function<bool()> Ulozeno; // the saved flag
    // Writes the list to its file and sets the flag; throws platform::Exception with the reason
    // when the file cannot be written, the flag then clear. Shows no box of its own but the one
    // that names a copy the save kept (SouborSeznamu::Ulozit).
    std::function<void()> Ulozit;
    // The list as its file is to hold it: what a copy elsewhere saves when the file cannot be
    // written (SouborSeznamu::NabidnoutKopii).
    std::function<SouborSeznamu::TObsah()> Obsah;
};
// The entry of list object Objekt (a static object of the program), which has Ulozeno(),
// setUlozeno(bool), Ulozit() (throwing the reason) and Obsah().
template<typename L> TSeznam Seznam(const QString &Nazev, L &Objekt)
{
    return { Nazev, [&Objekt] { return Objekt.Ulozeno(); },
        [&Objekt] {
            Objekt.Ulozit();
            Objekt.setUlozeno(true);
        },
        [&Objekt] { return Objekt.Obsah(); } };
}
void RegistrovatSeznam(QObject *Vlastnik, TPoradiSeznamu Poradi, TSeznam Seznam);
// The living registered lists, by rank.
QList<TSeznam> Seznamy();

// Binds a unit button to its field: a click converts Pole through the main window's handler of
// unit Jednotka (the unit-conversion dialog opens with the field's value and the button's
// caption as its unit).
void SvazatJednotku(QAbstractButton *Tlacitko, platform::NumericEdit *Pole, TJednotkaPole Jednotka);
// The field and the unit a button is bound to; nullptr / empty for an unbound button.
platform::NumericEdit *PoleJednotky(const QAbstractButton *Tlacitko);
std::optional<TJednotkaPole> JednotkaTlacitka(const QAbstractButton *Tlacitko);

// Focus colouring of a field (numeric, spin, combo box or plain edit): the main window's
// PrvekEnter and PrvekExit run when it gains and loses the focus.
void SvazatFokus(QWidget *Pole);
// Leaving a result button runs the main window's SkrytiMouseLeave.
void SvazatVysledek(platform::ResultButton *Tlacitko);

} // namespace hlavni
