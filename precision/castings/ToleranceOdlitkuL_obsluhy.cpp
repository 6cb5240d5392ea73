// The casting sheet: its handlers.
#include "frame/convar.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/RadioGroup.h"
#include "precision/AkceListu.h"
#include "precision/Presnost.h"
#include "precision/SeznamVysledku.h"
#include "precision/castings/ToleranceOdlitkuL.h"
#include "precision/iso8062.h"

#include <QSignalBlocker>

using iso8062::ToleranceOdlitku;

void TListToleranceOdlitku::aToleranceOdlitkuExecute(QObject *)
{
    presnost::OtevritList(QStringLiteral("aToleranceOdlitku"), QStringLiteral("B07"), this, [this] {
        PridavkyOdlitkuChange(this);
        rgpTolOdlDruhClick();
    });
}

void TListToleranceOdlitku::PridavkyOdlitkuChange(QObject *Sender)
{
    presnost::ProvestZmenu(*presnost::ZmenaListu("PridavkyOdlitkuChange"), Sender, this);
}

void TListToleranceOdlitku::ToleranceOdlitkuChange(QObject *Sender)
{
    presnost::ProvestZmenu(*presnost::ZmenaListu("ToleranceOdlitkuChange"), Sender, this);
}

void TListToleranceOdlitku::rgpTolOdlDruhClick()
{
    QStringList stupne;
    iso8062::TToleranceOdlitku::PridatStupne(rgpTolOdlDruh->itemIndex(), stupne);
    {
        const QSignalBlocker ticho(cbxTolOdlTolStupen);
        cbxTolOdlTolStupen->clear();
        cbxTolOdlTolStupen->addItems(stupne);
        cbxTolOdlTolStupen->setCurrentIndex(stupne.isEmpty() ? -1 : 0);
    }
    ToleranceOdlitkuChange(this);
}

void TListToleranceOdlitku::NactiVstupyPridavkyOdlitku()
{
    ToleranceOdlitku.Rozmer = jvceTolOdlPridRozmer->value();
    ToleranceOdlitku.Pidx = cbxTolOdlPridStupen->currentIndex();
    ToleranceOdlitku.Pridavek = jvceTolOdlPridavek->value();
}

void TListToleranceOdlitku::NactiVstupyToleranceOdlitku()
{
    ToleranceOdlitku.Rozmer = jvceTolOdlTolRozmer->value();
    ToleranceOdlitku.Tidx = cbxTolOdlTolStupen->currentIndex();
    ToleranceOdlitku.Tolerance = jvceTolOdlTolerance->value();
}

void TListToleranceOdlitku::bbTolOdlPridavekClick()
{
    PridavkyOdlitkuChange(this);
    NactiVstupyPridavkyOdlitku();
    ToleranceOdlitku.VypocetPridavku();
    const int kod = ToleranceOdlitku.CisloChyby;
    if (kod != 0) {
        presnost::Odmitnout("PridavkyOdlitkuChange", this, kod, ToleranceOdlitku.TextChyby);
        // A refused dimension is to be corrected; a failed calculation is not the user's.
        if (kod != 99)
            jvceTolOdlPridRozmer->setFocus();
        return;
    }
    jvceTolOdlPridavek->setValue(ToleranceOdlitku.Pridavek);
    presnost::OznacitVypocet(jvceTolOdlPridavek);
    if (convar::DoSeznamu)
        lvTolOdlPridavky->PridatExecute();
}

void TListToleranceOdlitku::bbTolOdlToleranceClick()
{
    ToleranceOdlitkuChange(this);
    NactiVstupyToleranceOdlitku();
    ToleranceOdlitku.VypocetTolerance(iso8062::TDruhTolerance(rgpTolOdlDruh->itemIndex()));
    const int kod = ToleranceOdlitku.CisloChyby;
    if (kod != 0) {
        presnost::Odmitnout("ToleranceOdlitkuChange", this, kod, ToleranceOdlitku.TextChyby);
        return;
    }
    jvceTolOdlTolerance->setValue(ToleranceOdlitku.Tolerance);
    presnost::OznacitVypocet(jvceTolOdlTolerance);
    if (convar::DoSeznamu)
        lvTolOdlTolerance->PridatExecute();
}
