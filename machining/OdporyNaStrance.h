#pragma once

#include "machining/SeznamNaStrance.h"

namespace platform {
class NumericEdit;
} // namespace platform

// A page's view of the resistance list (odpory.xml): a tool bar with the actions add, edit and
// delete above a list view (columns "Popis" and "Měrný odpor (N/mm² )") that shows the program's
// one resistance list. Selecting a row writes its resistance into the page's field. The
// cutting-force page and each sheet of the cutting-power page hold one.
class TOdporyNaStrance : public TPanelSeznamu
{
    Q_OBJECT

public:
    // Builds the panel as a child of Rodic, its controls named by Nazvy (for example
    // { "lvReznaSila", "aRezSilaPridat", "aRezSilaUpravit", "aRezSilaSmazat" }).
    TOdporyNaStrance(const TNazvySeznamu &Nazvy, platform::NumericEdit *Odpor, int Kontext, QWidget *Rodic);

    // The sheet is shown: the list is read from its file (unless it has unsaved changes); a
    // missing or unreadable file leaves its message in convar::HlaseniSeznamu.
    void Nacist();
    // The sheet is left: the list is saved when it changed.
    void Ulozit();

    // The list actions and the row selection. A row added or edited keeps its resistance as
    // odpor::TextSouboru writes it; the list shows it as odpor::Zobrazeny.
    void PridatExecute();
    void UpravitExecute();
    void SmazatExecute();
    // Writes the row's resistance (odpor::Precist) into the field. A row that holds no number
    // empties the field and, when it is the row selected (not the one losing the selection),
    // says so in an error box.
    void SelectItem(platform::ListItem *Polozka, bool Vybrana);

protected:
    int PocetRadku() const override;
    std::pair<QString, QStringList> Radek(int Index) const override;

private:
    platform::NumericEdit *FOdpor;
};
