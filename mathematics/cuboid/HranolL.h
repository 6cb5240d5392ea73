#pragma once

#include "mathematics/ListObrazce.h"
#include "mathematics/Matematika.h"
#include "mathematics/cuboid/Hranol.h"

// The six quantities of the cube and cuboid, in the order of the model's fields.
enum class TVelicinaHranol : quint8 {
    StranaA,
    StranaB,
    StranaC,
    Uhlopricka, // u, the space diagonal
    Objem, // V
    ObsahPovrchu, // S, the surface area
};

// Short names of the quantities and the shapes, for the tables.
namespace hranol {
constexpr TVelicinaHranol a = TVelicinaHranol::StranaA, b = TVelicinaHranol::StranaB;
constexpr TVelicinaHranol c = TVelicinaHranol::StranaC, u = TVelicinaHranol::Uhlopricka;
constexpr TVelicinaHranol V = TVelicinaHranol::Objem, S = TVelicinaHranol::ObsahPovrchu;
constexpr quint32 Krychle = obrazec::Typ(Hranol::hrtKrychle);
constexpr quint32 Kvadr = obrazec::Typ(Hranol::hrtKvadr);
constexpr quint32 Oba = obrazec::KazdyTyp;
} // namespace hranol

using TZakladHranolu = TListObrazce<TVelicinaHranol, Hranol::THranol, Matematika::THranol>;

// The cube and cuboid sheet (C11, "tsHranol"): the shape selector, a row per quantity (all six on
// both shapes), the picture of the shape and the hint of the inputs a result needs. It carries the
// handlers of the calculation; the page object Matematika::StrankaHranol marks the fields,
// underlines the computable buttons and fills the report.
class TListHranol : public TZakladHranolu
{
    Q_OBJECT

public:
    TListHranol();

    platform::RadioGroup *rgpHranol;
    PictureBox *imgHranoly;
    QLabel *lblHranolVyplnit, *lblHlaseniHranol, *imgHranol;

    // The calculation's action: checks it, stores the command code, applies the shape and shows
    // the sheet.
    void aHranolExecute(QObject *Sender);
    // Applies the selected shape: the change handler and its picture; no field is disabled.
    void rgpHranolClick();
    // Any field changed: no valid result or message, marks removed, computable buttons underlined
    // again.
    void HranolChange();
    void imgHranolyDblClick();

    void bbHranolStrAClick();
    void bbHranolStrBClick();
    void bbHranolStrCClick();
    void bbHranolUhloprickaClick();
    void bbHranolObjemClick();
    void bbHranolObsahPovrchuClick();

    void bbHranolStrAMouseMove();
    void bbHranolStrBMouseMove();
    void bbHranolStrCMouseMove();
    void bbHranolUhloprickaMouseMove();
    void bbHranolObjemMouseMove();
    void bbHranolObsahPovrchuMouseMove();

private:
    // All six fields into the model, the result's too.
    void PredatHodnotyHranol();
    void ZobrazitCoVyplnitHranol(const QString &Text);
    // Hides the hint; the shell calls it by the command code when the mouse leaves a result button.
    void SkrytCoVyplnitHranol();
};
