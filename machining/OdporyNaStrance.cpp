#include "machining/OdporyNaStrance.h"

#include "frame/HlavniRozhrani.h"
#include "frame/convar.h"
#include "machining/OdporyDataF.h"
#include "machining/SeznamOdporu.h"
#include "platform/Modal.h"
#include "platform/NumberText.h"
#include "platform/widgets/NumericEdit.h"

#include <QLineEdit>
#include <QLocale>

#include <utility>

namespace {

// The list is saved at close when it changed; it is registered once for all its views.
void RegistrovatUlozeni()
{
    static bool registrovan = false;
    if (std::exchange(registrovan, true))
        return;
    hlavni::RegistrovatSeznam(
        nullptr, hlavni::TPoradiSeznamu::Odpory, hlavni::Seznam(SeznamOdporu().Soubor(), SeznamOdporu()));
}

const QList<TSloupecSeznamu> Sloupce = { { QStringLiteral("Popis"), 250, Qt::AlignLeft },
    { QStringLiteral("Měrný odpor (N/mm² )"), 120, Qt::AlignRight } };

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
    const TRadekOdporu &r = SeznamOdporu().Radky()[Index];
    return { r.Material, { r.Odpor } };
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
    dialog->jvceMernyOdpor->setValue(FOdpor ? FOdpor->value() : 0);
    if (platform::execDialog(*dialog) == QDialog::Accepted)
        SeznamOdporu().Pridat({ dialog->edtPopis->text(), dialog->jvceMernyOdpor->displayText() });
    dialog->SkrytZahlavi();
}

void TOdporyNaStrance::UpravitExecute()
{
    TFormOdporyData *dialog = FormOdporyData;
    const int index = VybranyRadek();
    if (index < 0 || !dialog)
        return;
    dialog->ZobrazitUpravu();
    const platform::ListItem *polozka = Seznam()->item(index);
    dialog->edtPopis->setText(polozka->caption());
    const QString odpor = polozka->subItem(0);
    if (const auto cislo = platform::readDisplayedNumber(odpor))
        dialog->jvceMernyOdpor->setValue(cislo->value);
    else
        dialog->jvceMernyOdpor->setText(odpor);
    if (platform::execDialog(*dialog) == QDialog::Accepted)
        SeznamOdporu().Zmenit(index, { dialog->edtPopis->text(), dialog->jvceMernyOdpor->displayText() });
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

void TOdporyNaStrance::SelectItem(platform::ListItem *Polozka, bool)
{
    if (!Polozka || !FOdpor)
        return;
    if (const auto cislo = platform::readDisplayedNumber(Polozka->subItem(0)))
        FOdpor->setValue(cislo->value);
}
