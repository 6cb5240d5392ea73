#pragma once

#include "machining/Disciplina.h"
#include "machining/PanelSeznamu.h"

#include <QString>

class TSeznamRychlosti;

namespace platform {
class NumericEdit;
} // namespace platform

// A page's view of a user cutting-speed list (rychlostis/f/v.xml): the list panel (tool bar with
// add, edit and delete above a list view) showing the program's list of the discipline. The
// sheet binds the actions and the list's selectItem to its own handlers (Propojit), which call
// the methods below; selecting a row writes its speed and feed into the page's fields. Built
// once, used by every page that shows such a list.
class TSeznamNaStrance : public TPanelSeznamu
{
    Q_OBJECT

public:
    // Builds the panel as a child of Rodic, its controls named by Nazvy. PosuvNaZub picks the
    // feed column and the dialog's feed label (per tooth for milling, per revolution else).
    TSeznamNaStrance(TDisciplina Disciplina, const TNazvySeznamu &Nazvy, bool PosuvNaZub,
        platform::NumericEdit *Rychlost, platform::NumericEdit *Posuv, int Kontext, QWidget *Rodic);
    // The same with the names "lv" + Kod, "a" + Kod + "Pridat", "Upravit", "Smazat".
    TSeznamNaStrance(TDisciplina Disciplina, const QString &Kod, bool PosuvNaZub,
        platform::NumericEdit *Rychlost, platform::NumericEdit *Posuv, int Kontext, QWidget *Rodic);

    TSeznamRychlosti &Data() const;

    // The sub-page is shown: the list is read from its file (unless it has unsaved changes); a
    // missing or unreadable file leaves its message in convar::HlaseniSeznamu.
    void Nacist();
    // The sub-page is left: the list is saved when it changed.
    void Ulozit();

    // The list actions.
    void PridatExecute();
    void UpravitExecute();
    void SmazatExecute();
    // A row selected or losing the selection writes its speed and feed into the fields. A row
    // whose speed or feed is no number empties both and, when it is the row selected, says so in
    // an error box.
    void SelectItem(platform::ListItem *Polozka, bool Vybrana);

protected:
    int PocetRadku() const override;
    std::pair<QString, QStringList> Radek(int Index) const override;

private:
    // The field's number as it shows it, without digit grouping.
    QString TextPole(const platform::NumericEdit *Pole) const;

    TDisciplina FDisciplina;
    bool FPosuvNaZub;
    platform::NumericEdit *FRychlost;
    platform::NumericEdit *FPosuv;
};
