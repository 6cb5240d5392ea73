// The handlers of the units sheet: opening, the kinds, the value in every unit and the output.
#include "tables/units/JednotkyL.h"

#include "frame/Nastaveni.h"
#include "frame/Varianty.h"
#include "frame/convar.h"
#include "platform/NumberText.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/GeneralNumberEdit.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/NumericEdit.h"
#include "tables/ZaznamyTabulky.h"
#include "tables/units/PrevodJednotek.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QSignalBlocker>

using PrevodJednotek::PrevodyJednotek;
using PrevodJednotek::VelikostiJednotek;

namespace {

constexpr convar::TColor Cerna = 0x00000000;

} // namespace

void TListJednotky::aJednotkyExecute(QObject *)
{
    ZapnoutPrikaz("aJednotky", "D03");
    AkceDruhu[dpRovinnyUhel]->setChecked(true);
    DruhClick(dpRovinnyUhel);
    activate();
}

void TListJednotky::DruhClick(TDruhPrevodu Druh)
{
    QString hlaseni;
    if (!PrevodyJednotek.NaplnSeznam(lvJednotky, Druh, hlaseni)) {
        VyprazdnitVystupy();
        convar::HlaseniSeznamu = hlaseni;
        ZobrazitHlaseniSeznamu();
        return;
    }
    NaplnVystupniJednotky();
}

void TListJednotky::VyprazdnitVystupy()
{
    const QSignalBlocker blokace(cbxJeJednotkaVystup);
    cbxJeJednotkaVystup->clear();
    jvceJeVystup->clear();
    jvceJeVystupZaokr->setValue(0);
    for (QLabel *znacka : { lblJeZnackaVstup, lblJeZnackaVystup, lblJeZnackaVystupZaokr })
        znacka->clear();
}

void TListJednotky::NaplnVystupniJednotky()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const auto kurzor = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
    // The previous kind's output choice is not read: the list is refilled first.
    VyprazdnitVystupy();
    lvJednotky->setSelectedItem(lvJednotky->item(0));
    QStringList jednotky;
    for (int i = 0; i < lvJednotky->itemCount(); ++i) {
        const platform::ListItem *radek = lvJednotky->item(i);
        jednotky << PrevodJednotek::TPrevodyJednotek::PolozkaVystupu(radek->caption(), radek->subItem(0));
    }
    {
        const QSignalBlocker blokace(cbxJeJednotkaVystup);
        cbxJeJednotkaVystup->setItems(jednotky);
        cbxJeJednotkaVystup->setItemIndex(lvJednotky->itemIndex());
    }
    cbxJeJednotkaVystupChange();
}

void TListJednotky::jvceJeVstupChange()
{
    const platform::ListItem *vybrany = lvJednotky->selectedItem();
    if (!vybrany)
        return;
    double x = jvceJeVstup->value();
    PrevodyJednotek.VstupniHodnota = x;
    lblJeZnackaVstup->setText(vybrany->subItem(0));
    int s = lvJednotky->indexOf(vybrany);
    const bool teplota = AkceDruhu[dpTeplota]->isChecked();
    // A value of 0 (0 °C) is converted; a field without a number gives no value in any unit, nor
    // does a temperature below absolute zero.
    const bool hodnota = !varianty::Prazdne(jvceJeVstup) && varianty::Citelne(jvceJeVstup)
        && (!teplota || NadAbsolutniNulou(s, x));
    {
        const auto konec = tabulky::Pozastavit(lvJednotky);
        for (int i = 0; i < lvJednotky->itemCount(); ++i)
            lvJednotky->item(i)->setSubItem(1, QString());
        for (int i = 0; hodnota && i < lvJednotky->itemCount(); ++i)
            lvJednotky->item(i)->setSubItem(
                1, PrevodyJednotek.Hodnota(teplota, x, s, i, VelikostiJednotek, convar::FormatCisel));
    }
    const int vystup = cbxJeJednotkaVystup->itemIndex();
    if (vystup >= 0 && vystup < lvJednotky->itemCount())
        cbxJeJednotkaVystupChange();
}

bool TListJednotky::NadAbsolutniNulou(int &Stupnice, double &Hodnota) const
{
    using PrevodJednotek::TPrevodyJednotek;
    const auto zdroj = static_cast<PrevodJednotek::TJednotkaStupen>(Stupnice);
    const std::function<bool(TPrevodyJednotek &)> kelviny = [zdroj](TPrevodyJednotek &Prevod) {
        Prevod.Kelviny(zdroj);
        return true;
    };
    const modely::TMeze meze;
    kelviny(PrevodyJednotek);
    if (!varianty::Existuje(PrevodyJednotek, meze, jvceJeVystup,
            { { &TPrevodyJednotek::VstupniHodnota, jvceJeVstup } }, kelviny))
        return false;
    if (meze.Okraj("rsPODABSOLUTNINULOU") < 0) {
        Stupnice = PrevodJednotek::jsKelvin;
        Hodnota = 0;
    }
    return true;
}

void TListJednotky::ObnovBarvyJednotek()
{
    for (QObject *pole : std::initializer_list<QObject *> { jvceJeVstup, jvceJeVystup, jvceJeVystupZaokr })
        Nastaveni.BarvaTextu(pole, Cerna);
    Nastaveni.BarvaPozadi(jvceJeVstup, convar::Kurzor);
    Nastaveni.BarvaPozadi(jvceJeVystup, convar::JenProCteni);
    Nastaveni.BarvaPozadi(jvceJeVystupZaokr, convar::JenProCteni);
}

void TListJednotky::cbxJeJednotkaVystupChange()
{
    const int vystup = cbxJeJednotkaVystup->itemIndex();
    if (!lvJednotky->selectedItem() || vystup < 0 || vystup >= lvJednotky->itemCount())
        return;
    ObnovBarvyJednotek();
    const platform::ListItem *radek = lvJednotky->item(vystup);
    jvceJeVystup->setText(radek->subItem(1));
    lblJeZnackaVystup->setText(radek->subItem(0));
    // A value beyond a double is listed as nothing, and shows as nothing here.
    if (radek->subItem(1).isEmpty())
        jvceJeVystupZaokr->clear();
    else
        jvceJeVystupZaokr->setValue(platform::stringToFloat(jvceJeVystup->text(), convar::FormatCisel));
    lblJeZnackaVystupZaokr->setText(lblJeZnackaVystup->text());
    if (jvceJeVystup->text().isEmpty() || !convar::PouzivatBarvy)
        return;
    if (convar::Obarvovat == 0) {
        Nastaveni.BarvaTextu(jvceJeVstup, convar::HodnotyVstupu);
        Nastaveni.BarvaTextu(jvceJeVystup, convar::HodnotySpocitane);
        Nastaveni.BarvaTextu(jvceJeVystupZaokr, convar::HodnotySpocitane);
    } else if (convar::Obarvovat == 1) {
        Nastaveni.BarvaPozadi(jvceJeVstup, convar::HodnotyVstupu);
        Nastaveni.BarvaPozadi(jvceJeVystup, convar::HodnotySpocitane);
        Nastaveni.BarvaPozadi(jvceJeVystupZaokr, convar::HodnotySpocitane);
    }
}
