#pragma once

#include "mathematics/ListObrazce.h"
#include "mathematics/Matematika.h"
#include "mathematics/ellipse/Elipsa.h"

// The six quantities of the ellipse, in the order of the model's fields.
enum class TVelicinaElipsa : quint8 {
    OsaHlavni,
    OsaVedlejsi,
    PoloosaHlavni,
    PoloosaVedlejsi,
    Obvod,
    Obsah,
};

// Short names of the quantities, for the tables; the ellipse has no shapes, so every line
// serves it (Vzdy).
namespace elipsa {
constexpr TVelicinaElipsa D = TVelicinaElipsa::OsaHlavni, d = TVelicinaElipsa::OsaVedlejsi;
constexpr TVelicinaElipsa a = TVelicinaElipsa::PoloosaHlavni, b = TVelicinaElipsa::PoloosaVedlejsi;
constexpr TVelicinaElipsa O = TVelicinaElipsa::Obvod, S = TVelicinaElipsa::Obsah;
constexpr quint32 Vzdy = obrazec::KazdyTyp;
} // namespace elipsa

using TZakladElipsy = TListObrazce<TVelicinaElipsa, Elipsa::TElipsa, Matematika::TElipsa>;

// The ellipse sheet (C09, "tsElipsa"): a row per quantity, the sign "≈" beside the perimeter,
// the picture and the hint of the inputs a result needs. It carries the handlers of the
// calculation; the page object Matematika::StrankaElipsa marks the fields, underlines the
// computable buttons and fills the report.
class TListElipsa : public TZakladElipsy
{
    Q_OBJECT

public:
    TListElipsa();

    PictureBox *imgElipsy;
    QLabel *lblElipsaVyplnit, *lblHlaseniElipsa, *imgElipsa;
    // The sign that the perimeter shown was computed from the axes, by the rough formula; hidden
    // by every press of a result button.
    QLabel *lblElipsaZaokrouhleni;

    // The calculation's action: checks it, stores the command code, renews the underlines, loads
    // the picture and shows the sheet.
    void aElipsaExecute(QObject *Sender);
    // Any field changed: no valid result or message, marks removed, computable buttons underlined
    // again. The sign "≈" stays as it is.
    void ElipsaChange();
    void imgElipsyDblClick();
    // The mouse over the sign "≈": its warning again, unless a balloon is showing.
    void lblVarovaniMouseMove();

    void bbElipsaOsaHlavniClick();
    void bbElipsaOsaVedlejsiClick();
    void bbElipsaPoloosaHlavniClick();
    void bbElipsaPoloosaVedlejsiClick();
    // The perimeter; computed from the axes it shows the sign "≈" and its warning.
    void bbElipsaObvodClick();
    void bbElipsaObsahClick();

    void bbElipsaOsaHlavniMouseMove();
    void bbElipsaOsaVedlejsiMouseMove();
    void bbElipsaPoloosaHlavniMouseMove();
    void bbElipsaPoloosaVedlejsiMouseMove();
    void bbElipsaObvodMouseMove();
    void bbElipsaObsahMouseMove();

private:
    // All six fields into the model.
    void PredatHodnotyElipsa();
    void ZobrazitCoVyplnitElipsa(const QString &Text);
    void SkrytCoVyplnitElipsa();
    // A press of a result button: the sign "≈" hidden, then the computation; the variant whose
    // result is shown, 0 for none.
    quint16 Stisk(TVelicinaElipsa Velicina);
    // The warning balloon at the sign: the perimeter from the axes is rough ("rsZAOKROUHLENI").
    void Varovani();
};
