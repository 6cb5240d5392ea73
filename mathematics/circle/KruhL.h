#pragma once

#include "mathematics/ListObrazce.h"
#include "mathematics/Matematika.h"
#include "mathematics/circle/Kruh.h"

// The thirteen quantities of the circle, in the order of the sheet's rows and the model's fields.
enum class TVelicinaKruh : quint8 {
    Prumer,
    PrumerVnitrni,
    Polomer,
    PolomerVnitrni,
    Uhel,
    Delka,
    Vyska,
    Tetiva,
    Sirka,
    ObvodVysece,
    ObsahVysece,
    Obvod,
    Obsah,
};

// Short names of the quantities and the shapes, for the tables. The areas are S and Sv (the
// model's A and Av).
namespace kruh {
constexpr TVelicinaKruh D = TVelicinaKruh::Prumer, d = TVelicinaKruh::PrumerVnitrni;
constexpr TVelicinaKruh R = TVelicinaKruh::Polomer, r = TVelicinaKruh::PolomerVnitrni;
constexpr TVelicinaKruh alfa = TVelicinaKruh::Uhel, l = TVelicinaKruh::Delka;
constexpr TVelicinaKruh h = TVelicinaKruh::Vyska, t = TVelicinaKruh::Tetiva, w = TVelicinaKruh::Sirka;
constexpr TVelicinaKruh Ov = TVelicinaKruh::ObvodVysece, Sv = TVelicinaKruh::ObsahVysece;
constexpr TVelicinaKruh O = TVelicinaKruh::Obvod, S = TVelicinaKruh::Obsah;
constexpr quint32 Cely = obrazec::Typ(Kruh::krtCelyKruh);
constexpr quint32 Vysec = obrazec::Typ(Kruh::krtVysec);
constexpr quint32 Usec = obrazec::Typ(Kruh::krtUsec);
constexpr quint32 Mezikruzi = obrazec::Typ(Kruh::krtMezikruzi);
constexpr quint32 Kazdy = obrazec::KazdyTyp;
} // namespace kruh

using TZakladKruhu = TListObrazce<TVelicinaKruh, Kruh::TKruh, Matematika::TKruh>;

// The circle sheet (C08, "tsKruh"): the shape selector (full circle, sector, segment, annulus), a
// row per quantity, the picture of the shape and the hint of the inputs a result needs. It carries
// the handlers of the calculation; the page object Matematika::StrankaKruh marks the fields,
// underlines the computable buttons and fills the report.
class TListKruh : public TZakladKruhu
{
    Q_OBJECT

public:
    TListKruh();

    platform::RadioGroup *rgpKruh;
    PictureBox *imgKruhy;
    QLabel *lblKruhVyplnit, *lblHlaseniKruh, *imgKruh;

    // The calculation's action: checks it, stores the command code, applies the shape and shows
    // the sheet.
    void aKruhExecute(QObject *Sender);
    // Applies the selected shape: its picture and the rows it uses enabled, the others disabled;
    // the values stay.
    void rgpKruhClick();
    // Any field changed: no valid result or message, every field unmarked (disabled ones too),
    // computable buttons underlined again.
    void KruhChange();
    void imgKruhyDblClick();

    void bbKruhPrumerClick();
    void bbKruhPrumerVnitrniClick();
    void bbKruhPolomerClick();
    void bbKruhPolomerVnitrniClick();
    void bbKruhUhelClick();
    void bbKruhDelkaClick();
    void bbKruhVyskaClick();
    void bbKruhTetivaClick();
    void bbKruhSirkaClick();
    void bbKruhObvodVyseceClick();
    void bbKruhObsahVyseceClick();
    void bbKruhObvodClick();
    void bbKruhObsahClick();

    void bbKruhPrumerMouseMove();
    void bbKruhPrumerVnitrniMouseMove();
    void bbKruhPolomerMouseMove();
    void bbKruhPolomerVnitrniMouseMove();
    void bbKruhUhelMouseMove();
    void bbKruhDelkaMouseMove();
    void bbKruhVyskaMouseMove();
    void bbKruhTetivaMouseMove();
    void bbKruhSirkaMouseMove();
    void bbKruhObvodVyseceMouseMove();
    void bbKruhObsahVyseceMouseMove();
    void bbKruhObvodMouseMove();
    void bbKruhObsahMouseMove();

private:
    // All thirteen fields into the model.
    void PredatHodnotyKruh();
    void ZobrazitCoVyplnitKruh(const QString &Text);
    void SkrytCoVyplnitKruh();
};
