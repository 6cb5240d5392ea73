#pragma once

#include "platform/widgets/Colors.h"

#include <QChar>
#include <QLocale>
#include <QObject>

#include <functional>

class QLineEdit;

namespace platform {
class ListView;
}

// Number format of the keystroke filters (only its decimal separator is read). The main window
// fills it from the user's locale when it is created.
extern QLocale FormatVstupu;

// Helpers every page shares: colours of edit-like controls and keystroke filters of fields
// that take decimal numbers, scientific notation, file names or Roman numerals.
class TNastaveni
{
public:
    // Background of a line edit (numeric fields included), combo box, spin box or text edit;
    // any other object is left alone.
    void BarvaPozadi(QObject *Objekt, platform::TColor Barva) const;
    // Text colour of the same controls; any other object is left alone.
    void BarvaTextu(QObject *Objekt, platform::TColor Barva) const;

    // Key filters: called with the typed character before the field sees it. A refused key
    // becomes QChar() (nothing is typed), beeps and is explained at the field (Odmitnout); an
    // accepted one may be replaced (the other decimal separator becomes the locale's). "\b" is
    // backspace. Edit may be nullptr (empty).
    void StiskKlavesyReal(QLineEdit *Edit, QChar &Klavesa, bool Znamenko = false) const;
    void StiskKlavesyRealVeda(QLineEdit *Edit, QChar &Klavesa) const;
    void StiskKlavesySoubor(QLineEdit *Edit, QChar &Klavesa) const;
    void StiskKlavesyRimsky(QLineEdit *Edit, QChar &Klavesa) const;
    // Refuses a typed key: Klavesa becomes QChar(), the beep sounds and the data module's balloon
    // shows Duvod (what the field takes) at Edit for a while.
    void Odmitnout(QLineEdit *Edit, QChar &Klavesa, const QString &Duvod) const;

    // Moves item Odkud before the item at Kam (as it was before the move), selects it; false
    // (nothing changed) for an index out of range.
    bool PresunPolozkyListView(platform::ListView *ListView, int Odkud, int Kam) const;
};

extern TNastaveni Nastaveni;

// Which key filter FiltrKlaves applies.
enum class TDruhFiltru { Real, RealZnamenko, RealVeda, Soubor, Rimsky };

// Routes the typed characters of a line edit (also the one inside a spin box or an editable
// combo box) through one of the key filters: refused keys never reach the field, replaced ones
// arrive as the replacement. Keys with Ctrl, Alt or Meta (shortcuts) and keys that type nothing
// (no text, or Enter, Tab, Escape) pass unchanged; backspace is filtered.
class FiltrKlaves : public QObject
{
    Q_OBJECT

public:
    FiltrKlaves(TDruhFiltru Druh, QObject *parent);
    // A filter of the page's own: Obsluha gets each typed character and may replace it or
    // refuse it (a null character).
    FiltrKlaves(std::function<void(QChar &Klavesa)> Obsluha, QObject *parent);

    // Installs a filter of this kind on the field (owned by the field); for a widget that holds
    // a line edit (a spin box) the filter goes on that edit. Returns the filter.
    static FiltrKlaves *Instaluj(QWidget *Pole, TDruhFiltru Druh);

    TDruhFiltru Druh() const { return FDruh; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TDruhFiltru FDruh = TDruhFiltru::Real;
    std::function<void(QChar &Klavesa)> FObsluha;
    bool FPreposila = false;
};
