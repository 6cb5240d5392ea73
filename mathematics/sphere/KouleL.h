#pragma once

#include "mathematics/ListObrazce.h"
#include "mathematics/Matematika.h"
#include "mathematics/sphere/Koule.h"

// The eight quantities of the sphere and its parts, in the order of the model's fields.
enum class TVelicinaKoule : quint8 {
    Prumer,
    Polomer,
    PolomerA, // a, the base radius of the cap or sector; the zone's lower base
    PolomerB, // b, the zone's upper base
    Vyska,
    ObsahPlaste, // M, the curved surface
    Objem,
    ObsahPovrchu,
};

// Short names of the quantities and the shapes, for the tables.
namespace koule {
constexpr TVelicinaKoule D = TVelicinaKoule::Prumer, R = TVelicinaKoule::Polomer;
constexpr TVelicinaKoule a = TVelicinaKoule::PolomerA, b = TVelicinaKoule::PolomerB;
constexpr TVelicinaKoule h = TVelicinaKoule::Vyska, M = TVelicinaKoule::ObsahPlaste;
constexpr TVelicinaKoule V = TVelicinaKoule::Objem, S = TVelicinaKoule::ObsahPovrchu;
constexpr quint32 Cela = obrazec::Typ(Koule::kutCela);
constexpr quint32 Vysec = obrazec::Typ(Koule::kutVysec);
constexpr quint32 Usec = obrazec::Typ(Koule::kutUsec);
constexpr quint32 Vrstva = obrazec::Typ(Koule::kutVrstva);
// The four shapes, and no other item index.
constexpr quint32 Kazdy = Cela | Vysec | Usec | Vrstva;
} // namespace koule

using TZakladKoule = TListObrazce<TVelicinaKoule, Koule::TKoule, Matematika::TKoule>;

// The sphere sheet (C13, "tsKoule"): the shape selector (whole sphere, sector, cap, zone), a row
// per quantity, the picture of the shape and the hint of the inputs a result needs. It carries
// the handlers of the calculation; the page object Matematika::StrankaKoule marks the fields,
// underlines the computable buttons and fills the report.
class TListKoule : public TZakladKoule
{
    Q_OBJECT

public:
    TListKoule();

    platform::RadioGroup *rgpKoule;
    PictureBox *imgKouleC;
    QLabel *lblKouleVyplnit, *lblHlaseniKoule, *imgKoule;

    // The calculation's action: checks it, stores the command code, applies the shape and shows
    // the sheet.
    void aKouleExecute(QObject *Sender);
    // Applies the selected shape: its picture, the rows of a, b, h and M enabled where the shape
    // has them (a disabled field keeps its value).
    void rgpKouleClick();
    // Any field changed: no valid result or message, every mark removed (disabled fields' too),
    // computable buttons underlined again.
    void KouleChange();
    void imgKouleCDblClick();

    void bbKoulePrumerClick();
    void bbKoulePolomerClick();
    void bbKoulePolomerAClick();
    void bbKoulePolomerBClick();
    void bbKouleVyskaClick();
    void bbKouleObsahPlasteClick();
    void bbKouleObjemClick();
    void bbKouleObsahPovrchuClick();

    void bbKoulePrumerMouseMove();
    void bbKoulePolomerMouseMove();
    void bbKoulePolomerAMouseMove();
    void bbKoulePolomerBMouseMove();
    void bbKouleVyskaMouseMove();
    void bbKouleObsahPlasteMouseMove();
    void bbKouleObjemMouseMove();
    void bbKouleObsahPovrchuMouseMove();

private:
    // All eight fields into the model, disabled ones and the result's too.
    void PredatHodnotyKoule();
    void ZobrazitCoVyplnitKoule(const QString &Text);
    void SkrytCoVyplnitKoule();
};
