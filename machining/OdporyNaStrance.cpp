/*
 * Shows the program's one resistance list on a page and edits it through the shared row dialog.
 * The class keeps no rows of its own: the counts and texts it supplies are read from
 * SeznamOdporu() at each call, and the actions write back there. Adding and editing follow one
 * order: prepare the dialog, fill it, run it modally, read it through RadekDialogu, then
 * SkrytZahlavi. Resistances stay text in the list, so a row that holds no number survives, and
 * odpor::Precist turns them into numbers where a field needs one.
 */
#include "machining/OdporyNaStrance.h"

#include "frame/HlavniRozhrani.h"
#include "frame/convar.h"
#include "machining/OdporyDataF.h"
#include "machining/SeznamOdporu.h"
#include "platform/Modal.h"
#include "platform/widgets/NumericEdit.h"

#include <QLineEdit>

#include <utility>

namespace {

// The list is saved at close when it changed; it is registered once for all its views.
void RegistrovatUlozeni()
{
    static bool registrovan = false;
    // The exchange sets the flag and returns its old value, so the first panel built registers the
    // list and later ones return here.
    if (std::exchange(registrovan, true))
        return;
    hlavni::RegistrovatSeznam(
        nullptr, hlavni::TPoradiSeznamu::Odpory, hlavni::Seznam(SeznamOdporu().Soubor(), SeznamOdporu()));
}

// The order must match Radek: the first of its pair fills the first column, the string list the
// second.
const QList<TSloupecSeznamu> Sloupce = { { QStringLiteral("Popis"), 250, Qt::AlignLeft },
    { QStringLiteral("Měrný odpor (N/mm² )"), 120, Qt::AlignRight } };

// The row the dialog holds: a number the field holds is written so that every language reads it;
// a text that is no number (an unreadable row opened for editing) stays as it was.
TRadekOdporu RadekDialogu(const TFormOdporyData &Dialog)
{
    const platform::NumericEdit *pole = Dialog.jvceMernyOdpor;
    const bool cislo = !pole->isBlank() && pole->holdsValue();
    return { Dialog.edtPopis->text(), cislo ? odpor::TextSouboru(pole->value()) : pole->editText() };
}

} // namespace

TOdporyNaStrance::TOdporyNaStrance(
    const TNazvySeznamu &Nazvy, platform::NumericEdit *Odpor, int Kontext, QWidget *Rodic)
    : TPanelSeznamu(Nazvy, Sloupce, Kontext, Rodic)
    , FOdpor(Odpor)
{
    RegistrovatUlozeni();
    Sledovat(SeznamOdporu());
}

int TOdporyNaStrance::PocetRadku() const
{
    return int(SeznamOdporu().Radky().size());
}

std::pair<QString, QStringList> TOdporyNaStrance::Radek(int Index) const
{
    // Index is not checked here; it must lie between 0 and PocetRadku() - 1.
    const TRadekOdporu &r = SeznamOdporu().Radky()[Index];
    return { r.Material, { odpor::Zobrazeny(r.Odpor) } };
}

void TOdporyNaStrance::Nacist()
{
    NastavitObrazky();
    SeznamOdporu().NactiSeznam(convar::HlaseniSeznamu);
}

void TOdporyNaStrance::Ulozit()
{
    UlozitZmeny(SeznamOdporu());
}

void TOdporyNaStrance::PridatExecute()
{
    TFormOdporyData *dialog = FormOdporyData;
    if (!dialog)
        return;
    dialog->ZobrazitPridani();
    // An empty field offers no resistance, not 0.
    if (FOdpor && !FOdpor->isBlank() && FOdpor->holdsValue())
        dialog->jvceMernyOdpor->setValue(FOdpor->value());
    else
        dialog->jvceMernyOdpor->clear();
    if (platform::execDialog(*dialog) == QDialog::Accepted)
        SeznamOdporu().Pridat(RadekDialogu(*dialog));
    // Reached after OK and after cancel alike, so the shared dialog is put back before its next
    // use.
    dialog->SkrytZahlavi();
}

void TOdporyNaStrance::UpravitExecute()
{
    TFormOdporyData *dialog = FormOdporyData;
    const int index = VybranyRadek();
    if (index < 0 || !dialog)
        return;
    dialog->ZobrazitUpravu();
    const TRadekOdporu &radek = SeznamOdporu().Radky()[index];
    dialog->edtPopis->setText(radek.Material);
    // A text that is no number goes in as text, which lets RadekDialogu hand it back unchanged if
    // the user edits only the description.
    if (const auto cislo = odpor::Precist(radek.Odpor))
        dialog->jvceMernyOdpor->setValue(cislo->value);
    else
        dialog->jvceMernyOdpor->setText(radek.Odpor);
    if (platform::execDialog(*dialog) == QDialog::Accepted) {
        SeznamOdporu().Zmenit(index, RadekDialogu(*dialog));
        // The row stays chosen: the page's field follows it as edited.
        if (platform::ListItem *radek = Seznam()->item(index))
            SelectItem(radek, true);
    }
    dialog->SkrytZahlavi();
}

void TOdporyNaStrance::SmazatExecute()
{
    const int index = VybranyRadek();
    if (index < 0)
        return;
    if (PotvrditSmazani())
        SeznamOdporu().Smazat(index);
    else
        SeznamOdporu().OznacitZmenu();
}

void TOdporyNaStrance::SelectItem(platform::ListItem *Polozka, bool Vybrana)
{
    // The item's position in the view serves as the row's index in the list, so both must keep the
    // same order. A null item gives -1, and the upper bound covers a view that still shows more
    // rows than the list holds.
    const int index = Polozka ? Seznam()->indexOf(Polozka) : -1;
    if (index < 0 || index >= PocetRadku() || !FOdpor)
        return;
    const QString &text = SeznamOdporu().Radky()[index].Odpor;
    const auto cislo = odpor::Precist(text);
    // An unreadable text is passed as nullopt, not as 0, which would look like a real resistance.
    Vyplnit({ { FOdpor, text, cislo ? std::optional(cislo->value) : std::nullopt } }, Vybrana);
}
