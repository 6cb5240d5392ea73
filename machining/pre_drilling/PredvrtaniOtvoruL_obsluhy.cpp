// The handlers of the pre-drilling sheet: opening, the thread kinds, the reaming choice and its
// button, the change of sheet.
#include "machining/pre_drilling/PredvrtaniOtvoruL.h"

#include "frame/JazykXML.h"
#include "frame/Nastaveni.h"
#include "frame/Znaceni.h"
#include "frame/convar.h"
#include "machining/Obrabeni.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/NumberLabel.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/PageControl.h"

#include <QAction>
#include <QLabel>

namespace {

using PredvrtaniOtvoru::TDruhZavitu;
using R = TRadekVys;
using Obrabeni::StrankaPredvrtaniOtvoru;

// Diameters up to this list position (3 to 10 mm) are reamed without a core drill.
constexpr int PosledniBezVyhrubniku = 10;

bool JeH7H8(int Tolerance)
{
    return Tolerance == 0 || Tolerance == 1;
}

// The finished diameter at a position of the diameter list, from the reaming table: the list's
// texts ("3.5") are no numbers of every locale.
double PrumerOtvoru(int Pozice)
{
    const auto &tabulka = PredvrtaniOtvoru::Tabulky::TabulkaVystruzovani;
    return Pozice >= 0 && Pozice < int(tabulka.size()) ? tabulka[Pozice].Prumer : 0.0;
}

} // namespace

void TListPredvrtaniOtvoru::aPredvrtaniOtvoruExecute(QObject *)
{
    ZapnoutPrikaz("aPredvrtaniOtvoru", "A11");
    if (AkceDruhu(PredvrtaniOtvoru::tzM)->isChecked())
        aPredvrtOtvMExecute();
    PredvrtaniOtvoruChange();
    activate();
}

void TListPredvrtaniOtvoru::aPredvrtOtvDruhExecute(TDruhZavitu Druh)
{
    AkceDruhu(Druh)->setChecked(true);
    pnlPredvrtOtvZavitovani->setText(JazykXML.Retezec(QStringLiteral("FormHlavni"),
        QStringLiteral("aPredvrtOtv%1-H").arg(PredvrtaniOtvoru::ZkratkaDruhu(Druh))));
    const QList<QStringList> radky = PredvrtaniOtvoru::TPredvrtaniOtvoru::SestavitSeznam(Druh);
    lvPredvrtaniOtvoru->beginUpdate();
    lvPredvrtaniOtvoru->clearItems();
    for (const QStringList &r : radky)
        lvPredvrtaniOtvoru->addItem(r.value(0), r.mid(1));
    lvPredvrtaniOtvoru->endUpdate();
}

void TListPredvrtaniOtvoru::aPredvrtOtvMExecute()
{
    aPredvrtOtvDruhExecute(PredvrtaniOtvoru::tzM);
}

void TListPredvrtaniOtvoru::PredvrtaniOtvoruChange()
{
    StrankaPredvrtaniOtvoru.SpravnyVysledek = false;
    // The results lose their marks until the button marks them again.
    for (platform::NumericEdit *pole :
        { jvcePredvrtOtvVysVrtak, jvcePredvrtOtvVysVyhrubnik, jvcePredvrtOtvVysVystruznik }) {
        znaceni::Odznacit(pole);
        Nastaveni.BarvaPozadi(pole, convar::JenProCteni);
    }
    lblPredvrtOtvVysPridavekV->clear();
    lblPredvrtOtvVysZmenseniV->clear();
    lblHlaseniPredvrtOt->clear();

    const int prumer = cbxPredvrtOtvVysPrumer->itemIndex();
    const int tolerance = cbxPredvrtOtvVysToler->itemIndex();
    const bool vyhrubnik = prumer > PosledniBezVyhrubniku;
    PovolitRadek(R::Vyhrubnik, vyhrubnik);
    PovolitRadek(R::Zmenseni, vyhrubnik);
    if (JeH7H8(tolerance)) {
        PovolitRadek(R::Vystruznik, true);
        jvcePredvrtOtvVysVystruznik->setValue(PrumerOtvoru(prumer));
    } else if (tolerance == 2 || tolerance == 3) {
        jvcePredvrtOtvVysVystruznik->setValue(0);
        PovolitRadek(R::Vystruznik, false);
        if (vyhrubnik)
            lblHlaseniPredvrtOt->setText(JazykXML.Obecne("rsVYHRUBNIK"));
    }
}

void TListPredvrtaniOtvoru::VysPrumerTolerChange()
{
    for (platform::NumericEdit *pole : { jvcePredvrtOtvVysVrtak, jvcePredvrtOtvVysVyhrubnik })
        pole->clear();
    PredvrtaniOtvoruChange();
}

void TListPredvrtaniOtvoru::bbPredvrtOtvPrumeryClick()
{
    PredvrtaniOtvoruChange();
    for (platform::NumericEdit *pole :
        { jvcePredvrtOtvVysVrtak, jvcePredvrtOtvVysVyhrubnik, jvcePredvrtOtvVysVystruznik })
        pole->setValue(0);

    PredvrtaniOtvoru::TPredvrtaniOtvoru &m = PredvrtaniOtvoru::PredvrtaniOtvoru;
    m.VypocetVystruzovani(
        quint8(cbxPredvrtOtvVysPrumer->itemIndex()), quint8(cbxPredvrtOtvVysToler->itemIndex()));
    jvcePredvrtOtvVysVrtak->setValue(m.PrumerVrtaku);
    lblPredvrtOtvVysPridavekV->setNumber(m.Pridavek, convar::DesetinnychMist, convar::FormatCisel);
    jvcePredvrtOtvVysVyhrubnik->setValue(m.PrumerVyhrubniku);
    lblPredvrtOtvVysZmenseniV->setNumber(m.Zmenseni, convar::DesetinnychMist, convar::FormatCisel);
    jvcePredvrtOtvVysVystruznik->setValue(m.PrumerVystruzniku);
    if (jvcePredvrtOtvVysVrtak->value() > 0 && convar::PouzivatBarvy)
        StrankaPredvrtaniOtvoru.ObarveniVystruzovani();
}

void TListPredvrtaniOtvoru::pcPredvrtaniOtvoruChange()
{
    StrankaPredvrtaniOtvoru.SpravnyVysledek = false;
}

void TListPredvrtaniOtvoru::tsPredvrtOtZavitovaniShow()
{
    lblHlaseniPredvrtOt->clear();
}

void TListPredvrtaniOtvoru::tsPredvrtOtvVystruzovaniShow()
{
    PredvrtaniOtvoruChange();
    cbxPredvrtOtvVysPrumer->setFocus();
}
