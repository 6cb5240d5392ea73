#pragma once

#include "mathematics/ListObrazce.h"
#include "mathematics/Matematika.h"
#include "mathematics/cylinder/Valec.h"

// The nine quantities of the cylinder, in the order of the model's fields and of the sheet's rows.
enum class TVelicinaValec : quint8 {
    Prumer, // D, outer diameter
    PrumerVnitrni, // d, inner diameter (hollow only)
    Polomer, // R, outer radius
    PolomerVnitrni, // r, inner radius (hollow only)
    Vyska, // h
    Tloustka, // t, wall thickness (hollow only)
    ObsahPlaste, // Sp, lateral area
    Objem, // V
    ObsahPovrchu, // S, total surface
};

// Short names of the quantities and the shapes, for the tables.
namespace valec {
constexpr TVelicinaValec D = TVelicinaValec::Prumer, d = TVelicinaValec::PrumerVnitrni;
constexpr TVelicinaValec R = TVelicinaValec::Polomer, r = TVelicinaValec::PolomerVnitrni;
constexpr TVelicinaValec h = TVelicinaValec::Vyska, t = TVelicinaValec::Tloustka;
constexpr TVelicinaValec Sp = TVelicinaValec::ObsahPlaste, V = TVelicinaValec::Objem;
constexpr TVelicinaValec S = TVelicinaValec::ObsahPovrchu;
constexpr quint32 Plny = obrazec::Typ(Valec::vatPlny);
constexpr quint32 Duty = obrazec::Typ(Valec::vatDuty);
constexpr quint32 Kazdy = obrazec::KazdyTyp;
} // namespace valec

using TZakladValce = TListObrazce<TVelicinaValec, Valec::TValec, Matematika::TValec>;

// The cylinder sheet (C12, "tsValec"): the shape selector (solid or hollow), a row per quantity,
// the picture of the shape and the hint of the inputs a result needs. It carries the handlers of
// the calculation; the page object Matematika::StrankaValec marks the fields, underlines the
// computable buttons and fills the report.
class TListValec : public TZakladValce
{
    Q_OBJECT

public:
    TListValec();

    platform::RadioGroup *rgpValec;
    PictureBox *imgValce;
    QLabel *lblValecVyplnit, *lblHlaseniValec, *imgValec;

    // The calculation's action: checks it, stores the command code, applies the shape and shows
    // the sheet.
    void aValecExecute(QObject *Sender);
    // Applies the selected shape: marks and the valid result reset, its picture, the rows of d, r
    // and t (button, field and unit) enabled on the hollow cylinder only.
    void rgpValecClick();
    // Any field changed: no valid result or message, every mark removed (disabled fields too),
    // computable buttons underlined again.
    void ValecChange();
    void imgValceDblClick();

    void bbValecPrumerClick();
    void bbValecPrumerVnitrniClick();
    void bbValecPolomerClick();
    void bbValecPolomerVnitrniClick();
    void bbValecVyskaClick();
    void bbValecTloustkaClick();
    void bbValecObsahPlasteClick();
    void bbValecObjemClick();
    void bbValecObsahPovrchuClick();

    void bbValecPrumerMouseMove();
    void bbValecPrumerVnitrniMouseMove();
    void bbValecPolomerMouseMove();
    void bbValecPolomerVnitrniMouseMove();
    void bbValecVyskaMouseMove();
    void bbValecTloustkaMouseMove();
    void bbValecObsahPlasteMouseMove();
    void bbValecObjemMouseMove();
    void bbValecObsahPovrchuMouseMove();

private:
    // All nine fields into the model.
    void PredatHodnotyValec();
    void ZobrazitCoVyplnitValec(const QString &Text);
    void SkrytCoVyplnitValec();
};
