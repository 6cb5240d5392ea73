// The quantity-symbols sheet's handlers: opening, switching lists, the row dialog, sorting and
// saving.
#include "frame/convar.h"
#include "platform/Modal.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "tables/SeznamUprav.h"
#include "tables/ZnackyVelicinDataF.h"
#include "tables/quantity_symbols/Veliciny.h"
#include "tables/quantity_symbols/ZnackyVelicinL.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

using Veliciny::ZnackyVelicin;

namespace {

seznamy::TRadek RadekDialogu(const TFormZnackyVelicinData &Dialog)
{
    return { Dialog.edtZnacka->text(), Dialog.edtVelicina->text(), Dialog.edtJednotka->text() };
}

// Chooses the button without running its handler.
void Zvolit(QRadioButton *Volba)
{
    const QSignalBlocker ticho(Volba);
    Volba->setChecked(true);
}

} // namespace

void TListZnackyVelicin::aZnackyVelicinExecute(QObject *)
{
    ZapnoutPrikaz("aZnackyVelicin", "E14");
    Prepnout(VybranySoubor());
    activate();
}

bool TListZnackyVelicin::Prepnout(const QString &Soubor)
{
    if (!seznamy::UlozitZmeny(ZnackyVelicin()))
        return false;
    Nacist(Soubor);
    return true;
}

void TListZnackyVelicin::Nacist(const QString &Soubor)
{
    ZnackyVelicin().NactiSeznam(Soubor, convar::HlaseniSeznamu);
    ZnackyVelicin().Seradit();
    if (!convar::HlaseniSeznamu.isEmpty())
        ZnackyVelicin().Vyprazdnit();
    Zobrazit(-1);
    ZobrazitHlaseniSeznamu();
}

void TListZnackyVelicin::rbtZnackyVelicinMechanikaClick()
{
    if (!Prepnout(QLatin1String(Veliciny::SouborMechanika)))
        Zvolit(rbtZnackyVelicinElektrotechnika);
}

void TListZnackyVelicin::rbtZnackyVelicinElektrotechnikaClick()
{
    if (!Prepnout(QLatin1String(Veliciny::SouborElektrotechnika)))
        Zvolit(rbtZnackyVelicinMechanika);
}

void TListZnackyVelicin::aZnackyVelicinPridatExecute()
{
    TFormZnackyVelicinData *dialog = FormZnackyVelicinData;
    if (!dialog)
        return;
    dialog->ZobrazitPridani();
    if (platform::execDialog(*dialog) == QDialog::Accepted) {
        seznamy::PridatRadek(lvZnackyVelicin, ZnackyVelicin(), RadekDialogu(*dialog));
        seznamy::OznacitRazeni(lvZnackyVelicin);
    }
    dialog->SkrytZahlavi();
}

void TListZnackyVelicin::aZnackyVelicinUpravitExecute()
{
    const int vybrany = seznamy::VybranyRadek(lvZnackyVelicin, ZnackyVelicin());
    TFormZnackyVelicinData *dialog = FormZnackyVelicinData;
    if (vybrany < 0 || !dialog)
        return;
    dialog->ZobrazitUpravu();
    const seznamy::TRadek &radek = ZnackyVelicin().Radky()[vybrany];
    dialog->edtZnacka->setText(radek.Nazev);
    dialog->edtVelicina->setText(radek.Text1);
    dialog->edtJednotka->setText(radek.Text2);
    if (platform::execDialog(*dialog) == QDialog::Accepted)
        seznamy::ZmenitRadek(lvZnackyVelicin, ZnackyVelicin(), vybrany, RadekDialogu(*dialog));
    dialog->SkrytZahlavi();
}

void TListZnackyVelicin::aZnackyVelicinSmazatExecute()
{
    seznamy::SmazatVybrany(lvZnackyVelicin, ZnackyVelicin());
}

void TListZnackyVelicin::lvZnackyVelicinColumnClick(int)
{
    Zobrazit(ZnackyVelicin().Seradit(lvZnackyVelicin->itemIndex()));
    seznamy::OznacitRazeni(lvZnackyVelicin);
}

void TListZnackyVelicin::tsZnackyVelicinExit()
{
    seznamy::UlozitZmeny(ZnackyVelicin());
}
