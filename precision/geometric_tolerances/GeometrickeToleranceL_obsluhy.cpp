// The geometric-tolerance sheet: its handlers.
#include "precision/geometric_tolerances/GeometrickeToleranceL.h"

#include "frame/convar.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/RadioGroup.h"
#include "precision/AkceListu.h"
#include "precision/Presnost.h"
#include "precision/SeznamVysledku.h"
#include "precision/csn014405.h"

#include <QLabel>
#include <QSignalBlocker>

using csn014405::GeometrickeTolerance;

namespace {

// The kinds of rgpGeoTolerance from this index on depend on the IT grade.
constexpr int PrvniZavislost = 4;

} // namespace

void TListGeometrickeTolerance::aGeometrickeToleranceExecute(QObject *)
{
    presnost::OtevritList(QStringLiteral("aGeometrickeTolerance"), QStringLiteral("B04"), this,
        [this] { rgpGeoToleranceClick(); });
}

void TListGeometrickeTolerance::GeometrickeToleranceChange(QObject *Sender)
{
    presnost::ProvestZmenu(*presnost::ZmenaListu("GeometrickeToleranceChange"), Sender, this);
}

void TListGeometrickeTolerance::rgpGeoToleranceClick()
{
    const int druh = rgpGeoTolerance->itemIndex();
    QStringList stupne;
    csn014405::PridatStupne(druh, stupne);
    {
        const QSignalBlocker ticho(cbxGeoTolStupen);
        cbxGeoTolStupen->clear();
        cbxGeoTolStupen->addItems(stupne);
        cbxGeoTolStupen->setCurrentIndex(0);
    }
    GeometrickeToleranceChange(this);
    const bool zavislost = druh >= PrvniZavislost;
    lblGeoTolRelativni->setEnabled(zavislost);
    cbxGeoTolRelativni->setEnabled(zavislost);
}

void TListGeometrickeTolerance::NactiVstupyGeometrickeTolerance()
{
    GeometrickeTolerance.Rozmer = jvceGeoTolJmenovity->value();
    GeometrickeTolerance.Pidx = cbxGeoTolStupen->currentIndex();
    GeometrickeTolerance.Tidx = cbxGeoTolStupen->currentIndex();
    GeometrickeTolerance.Gidx = cbxGeoTolRelativni->currentIndex();
    GeometrickeTolerance.Tolerance = jvceGeoTolTolerance->value();
    GeometrickeTolerance.ToleranceM = jvceGeoTolToleranceM->value();
}

void TListGeometrickeTolerance::bbGeoTolToleranceClick()
{
    GeometrickeToleranceChange(this);
    NactiVstupyGeometrickeTolerance();
    const int druh = rgpGeoTolerance->itemIndex();
    if (druh < PrvniZavislost)
        GeometrickeTolerance.VypocetTolerance(csn014405::TDruhPolohy(druh));
    else
        GeometrickeTolerance.VypocetZavislosti(csn014405::TDruhZavislosti(druh - PrvniZavislost));
    const int kod = GeometrickeTolerance.CisloChyby;
    if (kod != 0) {
        presnost::Odmitnout("GeometrickeToleranceChange", this, kod, GeometrickeTolerance.TextChyby);
        if (kod != 99)
            jvceGeoTolJmenovity->setFocus();
        return;
    }
    jvceGeoTolTolerance->setValue(GeometrickeTolerance.Tolerance);
    jvceGeoTolToleranceM->setValue(GeometrickeTolerance.ToleranceM);
    // A kind, degree or level outside the tables reads no value: 0 is shown as no result.
    if (!(GeometrickeTolerance.Tolerance > 0))
        return;
    Presnost::GeometrickeTolerance.SpravnyVysledek = true;
    presnost::OznacitVypocet(jvceGeoTolTolerance);
    presnost::OznacitVypocet(jvceGeoTolToleranceM);
    if (convar::DoSeznamu)
        lvGeometrickeTolerance->PridatExecute();
}
