// The constants sheet's handlers: opening, the row dialog, sorting and saving.
#include "frame/convar.h"
#include "platform/Modal.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "tables/KonstantyDataF.h"
#include "tables/SeznamUprav.h"
#include "tables/constants/Konst.h"
#include "tables/constants/KonstantyL.h"

#include <QLineEdit>

using Konst::Konstanty;

namespace {

seznamy::TRadek RadekDialogu(const TFormKonstantyData &Dialog)
{
    return { Dialog.edtNazev->text(), Dialog.edtHodnota->text(), Dialog.edtJednotka->text() };
}

} // namespace

void TListKonstanty::aKonstantyExecute(QObject *)
{
    ZapnoutPrikaz("aKonstanty", "E07");
    Konstanty().NactiSeznam(QLatin1String(Konst::Soubor), convar::HlaseniSeznamu);
    Zobrazit(-1);
    activate();
    ZobrazitHlaseniSeznamu();
}

void TListKonstanty::aKonstantyPridatExecute()
{
    TFormKonstantyData *dialog = FormKonstantyData;
    if (!dialog)
        return;
    dialog->ZobrazitPridani();
    if (platform::execDialog(*dialog) == QDialog::Accepted) {
        seznamy::PridatRadek(lvKonstanty, Konstanty(), RadekDialogu(*dialog));
        seznamy::OznacitRazeni(lvKonstanty);
    }
    dialog->SkrytZahlavi();
}

void TListKonstanty::aKonstantyUpravitExecute()
{
    const int vybrany = seznamy::VybranyRadek(lvKonstanty, Konstanty());
    TFormKonstantyData *dialog = FormKonstantyData;
    if (vybrany < 0 || !dialog)
        return;
    dialog->ZobrazitUpravu();
    const seznamy::TRadek &radek = Konstanty().Radky()[vybrany];
    dialog->edtNazev->setText(radek.Nazev);
    dialog->edtHodnota->setText(radek.Text1);
    dialog->edtJednotka->setText(radek.Text2);
    if (platform::execDialog(*dialog) == QDialog::Accepted)
        seznamy::ZmenitRadek(lvKonstanty, Konstanty(), vybrany, RadekDialogu(*dialog));
    dialog->SkrytZahlavi();
}

void TListKonstanty::aKonstantySmazatExecute()
{
    seznamy::SmazatVybrany(lvKonstanty, Konstanty());
}

void TListKonstanty::lvKonstantyColumnClick(int)
{
    Zobrazit(Konstanty().Seradit(lvKonstanty->itemIndex()));
    seznamy::OznacitRazeni(lvKonstanty);
}

void TListKonstanty::tsKonstantyExit()
{
    seznamy::UlozitZmeny(Konstanty());
}
