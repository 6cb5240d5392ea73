// The limits-and-fits sheet: its handlers.
#include "precision/limits_fits/ZakladniUchylkyL.h"

#include "frame/Nastaveni.h"
#include "frame/Znaceni.h"
#include "frame/convar.h"
#include "platform/Modal.h"
#include "platform/widgets/ComboBox.h"
#include "precision/AkceListu.h"
#include "precision/PolovinaF.h"
#include "precision/Presnost.h"
#include "precision/SeznamVysledku.h"
#include "precision/ToleranceF.h"
#include "precision/en20286.h"
#include "precision/limits_fits/GrafUchylek.h"
#include "precision/limits_fits/SignalniPruh.h"

#include <QCheckBox>
#include <QLabel>
#include <QScopedValueRollback>
#include <QToolButton>

using en20286::ZakladniUchylky;

void TListZakladniUchylky::aZakladniUchylkyExecute(QObject *)
{
    presnost::OtevritList(
        QStringLiteral("aZakladniUchylky"), QStringLiteral("B01"), this,
        [this] { ZakladniUchylkyChange(this); },
        // The distances of a measured size stand with the limits they were measured against: kept
        // with them when the page is opened again, gone with them when the opening puts a saved
        // field or grade back.
        [this] {
            const std::pair pred { cbxZakUchylPole->currentIndex(), cbxZakUchylStupen->currentIndex() };
            presnost::ObnovitPoleAStupen(cbxZakUchylPole, cbxZakUchylStupen);
            if (pred != std::pair { cbxZakUchylPole->currentIndex(), cbxZakUchylStupen->currentIndex() })
                VyprazdnitVysledky();
        });
}

void TListZakladniUchylky::ZakladniUchylkyChange(QObject *Sender)
{
    presnost::ProvestZmenu(*presnost::ZmenaListu("ZakladniUchylkyChange"), Sender, this);
    chZakladniUchylky->Vycistit();
}

void TListZakladniUchylky::jvceZakUchylZmerenyChange(QObject *Sender)
{
    presnost::ProvestZmenu(*presnost::ZmenaListu("jvceZakUchylZmerenyChange"), Sender, this);
    Nastaveni.BarvaTextu(jvceZakUchylOdHorniho, platform::colors::clBlack);
    Nastaveni.BarvaTextu(jvceZakUchylOdDolniho, platform::colors::clBlack);
    for (platform::NumericEdit *vzdalenost :
        { jvceZakUchylOdHorniho, jvceZakUchylOdStredu, jvceZakUchylOdDolniho })
        vzdalenost->clear();
    for (TSignalniPruh *pruh :
        { shpZakUchylZmereny, shpZakUchylOdHorniho, shpZakUchylOdStredu, shpZakUchylOdDolniho })
        pruh->NastavitBarvu(platform::colors::clBtnHighlight);
    chZakladniUchylky->Vyprazdnit(IGrafUchylek::Zmereny);
    FVzdalenostiPlati = false;
}

void TListZakladniUchylky::NactiVstupyZakladniUchylky()
{
    ZakladniUchylky.Rozmer = jvceZakUchylJmenovity->value();
    ZakladniUchylky.Pidx = cbxZakUchylPole->currentIndex();
    ZakladniUchylky.ITidx = cbxZakUchylStupen->currentIndex();
    ZakladniUchylky.Tolerance = jvceZakUchylTolerance->value();
    ZakladniUchylky.ToleranceMikro = jvceZakUchylToleranceM->value();
    ZakladniUchylky.UchylkaHorni = jvceZakUchylUchylkaHorni->value();
    ZakladniUchylky.UchylkaDolni = jvceZakUchylUchylkaDolni->value();
    ZakladniUchylky.RozmerHorni = jvceZakUchylRozmerHorni->value();
    ZakladniUchylky.RozmerDolni = jvceZakUchylRozmerDolni->value();
    ZakladniUchylky.RozmerStred = jvceZakUchylStred->value();
    ZakladniUchylky.RozmerPolovina = jvceZakUchylStred->value() / 2;
}

void TListZakladniUchylky::bbZakUchylStredClick()
{
    ZakladniUchylkyChange(this);
    NactiVstupyZakladniUchylky();
    ZakladniUchylky.Vypocet(chkZakUchylPouzivat->isChecked(), convar::ZaokrouhlovatJS);
    const int kod = ZakladniUchylky.CisloChyby;
    // No size, or a combination the system does not define: the user is to change the size.
    const bool odmitnuto
        = kod == en20286::TZakladniUchylky::BezRozmeru || (kod >= 100 && kod <= 116 && kod != 102);
    if (kod == 1 || odmitnuto) {
        // The size stays as typed, to be mended; nothing of an earlier size stays beside it.
        VyprazdnitVysledky();
        presnost::Hlasit(kod, ZakladniUchylky.TextChyby);
        if (odmitnuto)
            jvceZakUchylJmenovity->setFocus();
        return;
    }
    if (kod == 99 || kod == 102)
        presnost::Hlasit(kod, ZakladniUchylky.TextChyby);
    if (kod == 99)
        return;
    // The limits of this result serve the distances and the half until the next one.
    FZobrazeny = ZakladniUchylky;
    const QScopedValueRollback zapis(FZapisVysledku, true);
    jvceZakUchylTolerance->setValue(ZakladniUchylky.Tolerance);
    jvceZakUchylToleranceM->setValue(ZakladniUchylky.ToleranceMikro);
    jvceZakUchylUchylkaHorni->setValue(FZobrazeny.UchylkaHorni);
    jvceZakUchylUchylkaDolni->setValue(FZobrazeny.UchylkaDolni);
    jvceZakUchylRozmerHorni->setValue(FZobrazeny.RozmerHorni);
    jvceZakUchylRozmerDolni->setValue(FZobrazeny.RozmerDolni);
    jvceZakUchylStred->setValue(FZobrazeny.RozmerStred);
    Presnost::ZakladniUchylky.SpravnyVysledek = true;
    presnost::OznacitVypocet(jvceZakUchylStred);
    const platform::NumericEdit *body[]
        = { jvceZakUchylJmenovity, jvceZakUchylRozmerHorni, jvceZakUchylRozmerDolni, jvceZakUchylStred };
    for (int rada = 0; rada < 4; ++rada) {
        chZakladniUchylky->Vyprazdnit(rada);
        chZakladniUchylky->PridatBod(rada, body[rada]->value());
    }
    if (convar::DoSeznamu)
        lvZakladniUchylky->PridatExecute();
    convar::NastaveniNactena = false;
}

void TListZakladniUchylky::VyprazdnitVysledky()
{
    presnost::VyprazdnitVysledky(*presnost::ZmenaListu("ZakladniUchylkyChange"), this);
    jvceZakUchylZmerenyChange(this);
    // The measured size loses the colour its distances gave it (the focus keeps its own).
    if (!jvceZakUchylZmereny->hasFocus())
        Nastaveni.BarvaPozadi(jvceZakUchylZmereny, platform::colors::clWindow);
    // The distances and the half start again from no limits, as before the first result.
    FZobrazeny = en20286::TZakladniUchylky();
}

bool TListZakladniUchylky::MaMeze() const
{
    return !jvceZakUchylStred->editText().isEmpty();
}

void TListZakladniUchylky::bbZakUchylVzdalenostiClick()
{
    const double zmereny = jvceZakUchylZmereny->value();
    if (!(zmereny > 0) || !MaMeze())
        return;
    FZobrazeny.RozmerZmereny = zmereny;
    FZobrazeny.VypocetVzdalenosti();
    jvceZakUchylOdHorniho->setValue(FZobrazeny.VzdalenostHorni);
    jvceZakUchylOdStredu->setValue(FZobrazeny.VzdalenostStred);
    jvceZakUchylOdDolniho->setValue(FZobrazeny.VzdalenostDolni);
    chZakladniUchylky->PridatBod(IGrafUchylek::Zmereny, zmereny);
    const bool mimo = zmereny > FZobrazeny.RozmerHorni || zmereny < FZobrazeny.RozmerDolni;
    const platform::TColor barva = mimo ? platform::colors::clRed : convar::HodnotySpocitane;
    Nastaveni.BarvaPozadi(jvceZakUchylZmereny, barva);
    shpZakUchylZmereny->NastavitBarvu(barva);
    if (FZobrazeny.VzdalenostHorni > 0) {
        Nastaveni.BarvaTextu(jvceZakUchylOdHorniho, platform::colors::clRed);
        shpZakUchylOdHorniho->NastavitBarvu(platform::colors::clRed);
    }
    if (FZobrazeny.VzdalenostDolni < 0) {
        Nastaveni.BarvaTextu(jvceZakUchylOdDolniho, platform::colors::clRed);
        shpZakUchylOdDolniho->NastavitBarvu(platform::colors::clRed);
    }
    FVzdalenostiPlati = true;
}

void TListZakladniUchylky::sbZakUchylPolovinaClick()
{
    if (!FormPolovina)
        return;
    // The places first, so the value keeps all its digits.
    FormPolovina->FormShow();
    platform::NumericEdit *polovina = FormPolovina->jvcePolovina;
    if (MaMeze())
        polovina->setValue(FZobrazeny.RozmerPolovina);
    else
        polovina->clear();
    if (convar::Obarvovat == 0)
        Nastaveni.BarvaTextu(polovina, convar::HodnotySpocitane);
    else if (convar::Obarvovat == 1)
        Nastaveni.BarvaPozadi(polovina, convar::HodnotySpocitane);
    platform::execDialog(*FormPolovina);
}

void TListZakladniUchylky::chkZakUchylPouzivatClick()
{
    // The deviations change sides, results of the system or inputs of one's own: nothing the
    // choice before computed or was given stays.
    ZakladniUchylkyChange(this);
    for (platform::NumericEdit *uchylka : { jvceZakUchylUchylkaHorni, jvceZakUchylUchylkaDolni })
        znaceni::Vyprazdnit(uchylka);
    VyprazdnitVysledky();
    const bool iso = chkZakUchylPouzivat->isChecked();
    for (QWidget *prvek : std::initializer_list<QWidget *> { lblZakUchylPole, cbxZakUchylPole,
             lblZakUchylStupen, cbxZakUchylStupen, sbZakUchylOblibene, jvceZakUchylTolerance,
             lblZakUchylToleranceJ, jvceZakUchylToleranceM, lblZakUchylToleranceMJ })
        prvek->setEnabled(iso);
    for (platform::NumericEdit *uchylka : { jvceZakUchylUchylkaHorni, jvceZakUchylUchylkaDolni }) {
        uchylka->setReadOnly(iso);
        if (iso)
            Nastaveni.BarvaPozadi(uchylka, convar::JenProCteni);
        else
            znaceni::Odznacit(uchylka);
    }
    if (!iso) {
        Nastaveni.BarvaPozadi(jvceZakUchylTolerance, convar::JenProCteni);
        Nastaveni.BarvaPozadi(jvceZakUchylToleranceM, convar::JenProCteni);
    }
}

void TListZakladniUchylky::sbZakUchylOblibeneClick()
{
    presnost::VybratOblibenou(cbxZakUchylPole, cbxZakUchylStupen);
}
