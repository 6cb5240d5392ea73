// The forging sheet: its handlers.
#include "frame/convar.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/RadioGroup.h"
#include "precision/AkceListu.h"
#include "precision/Presnost.h"
#include "precision/SeznamVysledku.h"
#include "precision/csn429030.h"
#include "precision/forgings/UchylkyVykovkuL.h"

#include <QSignalBlocker>

using csn429030::PridavkyVykovku;
using csn429030::UchylkyVykovku;

void TListUchylkyVykovku::aUchylkyVykovkuExecute(QObject *)
{
    presnost::OtevritList(QStringLiteral("aUchylkyVykovku"), QStringLiteral("B05"), this, [this] {
        PridavkyVykovkuChange(this);
        if (cbxPridVykProvedeni->count() > 0) {
            const QSignalBlocker ticho(cbxPridVykProvedeni);
            cbxPridVykProvedeni->setCurrentIndex(0);
        }
        UchylkyVykovkuChange(this);
    });
}

void TListUchylkyVykovku::PridavkyVykovkuChange(QObject *Sender)
{
    presnost::ProvestZmenu(*presnost::ZmenaListu("PridavkyVykovkuChange"), Sender, this);
}

void TListUchylkyVykovku::UchylkyVykovkuChange(QObject *Sender)
{
    presnost::ProvestZmenu(*presnost::ZmenaListu("UchylkyVykovkuChange"), Sender, this);
}

void TListUchylkyVykovku::rgpUchylVykRozmerClick()
{
    presnost::VyprazdnitVysledky("UchylkyVykovkuChange", this);
    UchylkyVykovkuChange(this);
}

void TListUchylkyVykovku::NactiVstupyPridavkyVykovku()
{
    PridavkyVykovku.RozmerKolmo = jvcePridVykKolmo->value();
    PridavkyVykovku.RozmerVyska = jvcePridVykVyska->value();
    PridavkyVykovku.PridavekObrabeni = jvcePridVykPridavek->value();
}

void TListUchylkyVykovku::NactiVstupyUchylkyVykovku()
{
    UchylkyVykovku.RozmerKolmo = jvceUchylVykKolmo->value();
    UchylkyVykovku.RozmerSmeru = jvceUchylVykSmer->value();
    UchylkyVykovku.Pidx = cbxUchylVykStupen->currentIndex();
    UchylkyVykovku.UchylkaH = jvceUchylVykHorni->value();
    UchylkyVykovku.UchylkaD = jvceUchylVykDolni->value();
    UchylkyVykovku.Tolerance = jvceUchylVykTolerance->value();
}

void TListUchylkyVykovku::bbPridVykPridavekClick()
{
    PridavkyVykovkuChange(this);
    NactiVstupyPridavkyVykovku();
    PridavkyVykovku.Vypocet(csn429030::TDruhPridavku(cbxPridVykProvedeni->currentIndex()));
    const int kod = PridavkyVykovku.CisloChyby;
    if (kod != 0) {
        presnost::Odmitnout("PridavkyVykovkuChange", this, kod, PridavkyVykovku.TextChyby);
        return;
    }
    jvcePridVykPridavek->setValue(PridavkyVykovku.PridavekObrabeni);
    presnost::OznacitVypocet(jvcePridVykPridavek);
    if (convar::DoSeznamu)
        lvPridVykPridavek->PridatExecute();
}

void TListUchylkyVykovku::bbUchylVykUchylkyClick()
{
    UchylkyVykovkuChange(this);
    NactiVstupyUchylkyVykovku();
    UchylkyVykovku.Vypocet(csn429030::TDruhStrany(rgpUchylVykRozmer->itemIndex()));
    const int kod = UchylkyVykovku.CisloChyby;
    if (kod != 0) {
        presnost::Odmitnout("UchylkyVykovkuChange", this, kod, UchylkyVykovku.TextChyby);
        return;
    }
    jvceUchylVykHorni->setValue(UchylkyVykovku.UchylkaH);
    jvceUchylVykDolni->setValue(UchylkyVykovku.UchylkaD);
    jvceUchylVykTolerance->setValue(UchylkyVykovku.Tolerance);
    for (platform::NumericEdit *pole : { jvceUchylVykHorni, jvceUchylVykDolni, jvceUchylVykTolerance })
        presnost::OznacitVypocet(pole);
    if (convar::DoSeznamu)
        lvUchylVykUchylky->PridatExecute();
}
