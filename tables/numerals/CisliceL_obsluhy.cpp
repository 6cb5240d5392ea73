// The handlers of the numerals sheet: the three conversions, the table, the list of fractions
// and the change of an input.
#include "tables/numerals/CisliceL.h"

#include "frame/Hlaseni.h"
#include "frame/JazykXML.h"
#include "frame/Nastaveni.h"
#include "frame/Retezce.h"
#include "frame/convar.h"
#include "platform/widgets/FontStyle.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/PageControl.h"
#include "tables/Prevod.h"
#include "tables/numerals/Cislice.h"

#include <QLineEdit>

#include <cmath>

namespace {

Cislice::TCislice &Model()
{
    return Cislice::Cislice;
}

// A spin field's whole number (its value is whole; Round keeps the rule of the program).
int Cele(const platform::SpinEdit *Pole)
{
    return static_cast<int>(std::nearbyint(Pole->value()));
}

void VarovaniMax()
{
    Hlaseni.Dialog(tdVarovani, JazykXML.Obecne("rsVELKERIMSKECISLO"), convar::rsVAROVANI, 0);
}

} // namespace

void TListCislice::aCisliceExecute(QObject *)
{
    ZapnoutPrikaz("aCislice", "D05");
    activate();
}

void TListCislice::Oznacit(QWidget *Vstup, const QList<QWidget *> &Vysledky)
{
    if (!convar::PouzivatBarvy)
        return;
    const auto barva = [](QWidget *Pole, convar::TColor Barva) {
        if (convar::Obarvovat == 0)
            Nastaveni.BarvaTextu(Pole, Barva);
        else if (convar::Obarvovat == 1)
            Nastaveni.BarvaPozadi(Pole, Barva);
    };
    if (Vstup)
        barva(Vstup, convar::HodnotyVstupu);
    for (QWidget *pole : Vysledky)
        barva(pole, convar::HodnotySpocitane);
    if (Vstup)
        platform::setFontStyle(Vstup, {});
    for (QWidget *pole : Vysledky)
        platform::setFontStyle(pole, platform::FontStyleFlag::Bold);
}

void TListCislice::btnCiArabskyClick()
{
    Cislice::TCislice &m = Model();
    m.RimskeCislo = edtCiRimsky->text();
    m.VysledneArabskeCislo();
    // No numeral (an empty field) reads as 0, which is no number of the page: no number of an
    // earlier conversion stays either.
    if (m.ArabskeCislo == 0) {
        Prevod::StrankaCislice.SpravnyVysledek = false;
        jvseCiArabsky->clear();
        Hlaseni.Dialog(tdChyba, JazykXML.Obecne("rsCHVSTUP"), convar::rsCHYBA, 0);
        return;
    }
    if (m.VarovaniMax) {
        VarovaniMax();
        edtCiRimsky->setText(Cislice::MaxRimskeCislo);
    }
    jvseCiArabsky->setValue(m.ArabskeCislo);
    Prevod::StrankaCislice.SpravnyVysledek = true;
    Oznacit(edtCiRimsky, { jvseCiArabsky });
}

void TListCislice::btnCiRimskyClick()
{
    // An empty field is no number, as an empty numeral is none: no numeral of an earlier
    // conversion stays either.
    if (jvseCiArabsky->isEmpty()) {
        Prevod::StrankaCislice.SpravnyVysledek = false;
        edtCiRimsky->clear();
        Hlaseni.Dialog(tdChyba, JazykXML.Obecne("rsCHVSTUP"), convar::rsCHYBA, 0);
        return;
    }
    Cislice::TCislice &m = Model();
    m.ArabskeCislo = static_cast<std::uint16_t>(Cele(jvseCiArabsky));
    m.VysledneRimskeCislo();
    if (m.VarovaniMax) {
        VarovaniMax();
        jvseCiArabsky->setValue(Cislice::MaxCislo);
    }
    edtCiRimsky->setText(m.RimskeCislo);
    Prevod::StrankaCislice.SpravnyVysledek = true;
    Oznacit(jvseCiArabsky, { edtCiRimsky });
}

void TListCislice::btnTabulkaClick()
{
    // A range without one of its ends lists nothing, and says so as an empty numeral does.
    QList<Cislice::TRadekCislic> radky;
    const bool rozsah = !jvseCiTabulkaOd->isEmpty() && !jvseCiTabulkaDo->isEmpty();
    if (rozsah)
        Model().RimskaCisla(radky, static_cast<std::uint16_t>(Cele(jvseCiTabulkaOd)),
            static_cast<std::uint16_t>(Cele(jvseCiTabulkaDo)));
    lvCiRimske->beginUpdate();
    lvCiRimske->clearItems();
    for (const Cislice::TRadekCislic &radek : radky)
        lvCiRimske->addItem(radek.Arabsky, { radek.Rimsky });
    lvCiRimske->endUpdate();
    if (!rozsah)
        Hlaseni.Dialog(tdChyba, JazykXML.Obecne("rsCHVSTUP"), convar::rsCHYBA, 0);
}

void TListCislice::btnCiVymazatClick()
{
    lvCiRimske->clearItems();
}

void TListCislice::btnCiPrevestZlomekClick()
{
    // A fraction without its numerator or denominator has no value: no results, and a word as
    // for an empty numeral.
    if (jvseCiZlomekCitatel->isEmpty() || jvseCiZlomekJmenovatel->isEmpty()) {
        jvceCiPalce->clear();
        jvceCiMilimetry->clear();
        Hlaseni.Dialog(tdChyba, JazykXML.Obecne("rsCHVSTUP"), convar::rsCHYBA, 0);
        return;
    }
    Cislice::TCislice &m = Model();
    m.VysledneZlomky(static_cast<std::uint8_t>(Cele(jvseCiZlomekCitatel)),
        static_cast<std::uint8_t>(Cele(jvseCiZlomekJmenovatel)));
    jvceCiPalce->setValue(m.Palce);
    jvceCiMilimetry->setValue(m.Milimetry);
    Oznacit(nullptr, { jvceCiPalce, jvceCiMilimetry });
    Prevod::StrankaCislice.SpravnyVysledek = true;
}

void TListCislice::aCiPridatExecute()
{
    // The results must be those of the fraction the fields show: a changed numerator or
    // denominator, or a switch of tabs, drops the result until the next conversion.
    if (!(jvceCiPalce->value() > 0) || !Prevod::StrankaCislice.SpravnyVysledek)
        return;
    Retezce.PridatDoListView(lvCiZlomky,
        jvseCiZlomekCitatel->text() + QLatin1Char('/') + jvseCiZlomekJmenovatel->text(),
        jvceCiPalce->displayText() + QLatin1Char(';') + jvceCiMilimetry->displayText(), -1);
}

void TListCislice::aCiSmazatExecute()
{
    platform::ListItem *vybrana = lvCiZlomky->selectedItem();
    if (!vybrana) {
        Hlaseni.NeniVybrano();
        return;
    }
    if (Hlaseni.PotvrditSmazani())
        lvCiZlomky->removeItem(vybrana);
}

void TListCislice::CislaChange(QObject *Sender)
{
    Prevod::StrankaCislice.SpravnyVysledek = false;
    const auto okno = [](QWidget *Pole) {
        Nastaveni.BarvaTextu(Pole, platform::colors::clWindowText);
        Nastaveni.BarvaPozadi(Pole, platform::colors::clWindow);
    };
    if (AktivniPodlist() == Rimske) {
        // Neither numeral is a result any more: no colour and no bold of a conversion.
        okno(jvseCiArabsky);
        okno(edtCiRimsky);
        platform::setFontStyle(jvseCiArabsky, {});
        platform::setFontStyle(edtCiRimsky, {});
        // Typing keeps the field in the focus colour; a field a conversion writes or empties
        // does not take it.
        if (auto *pole = qobject_cast<QWidget *>(Sender); pole && pole->hasFocus())
            Nastaveni.BarvaPozadi(pole, convar::Kurzor);
    } else {
        okno(jvceCiPalce);
        okno(jvceCiMilimetry);
    }
    platform::setFontStyle(jvceCiPalce, {});
    platform::setFontStyle(jvceCiMilimetry, {});
}

void TListCislice::KlavesaRimska(QObject *Sender, QChar &Klavesa) const
{
    if (auto *edit = qobject_cast<QLineEdit *>(Sender))
        Nastaveni.StiskKlavesyRimsky(edit, Klavesa);
}
