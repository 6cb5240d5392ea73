#pragma once

#include "mathematics/ListObrazce.h"
#include "mathematics/Matematika.h"
#include "mathematics/rectangle/Pravouhelnik.h"

// The seven quantities of the square and rectangle, in the order of the model's fields.
enum class TVelicinaPravouh : quint8 {
    StranaA,
    StranaB,
    Uhlopricka,
    PolomerO, // R, the circumscribed circle: controls "...PolomRv"
    PolomerV, // r, the inscribed circle (square only): controls "...PolomRm"
    Obvod,
    Obsah,
};

// Short names of the quantities and the shapes, for the tables.
namespace pravouhelnik {
constexpr TVelicinaPravouh a = TVelicinaPravouh::StranaA, b = TVelicinaPravouh::StranaB;
constexpr TVelicinaPravouh u = TVelicinaPravouh::Uhlopricka;
constexpr TVelicinaPravouh R = TVelicinaPravouh::PolomerO, r = TVelicinaPravouh::PolomerV;
constexpr TVelicinaPravouh O = TVelicinaPravouh::Obvod, S = TVelicinaPravouh::Obsah;
constexpr quint32 Ctverec = obrazec::Typ(Pravouhelnik::prtCtverec);
constexpr quint32 Obdelnik = obrazec::Typ(Pravouhelnik::prtObdelnik);
constexpr quint32 Oba = obrazec::KazdyTyp;
} // namespace pravouhelnik

using TZakladPravouhelniku
    = TListObrazce<TVelicinaPravouh, Pravouhelnik::TPravouhelnik, Matematika::TPravouhelnik>;

// The square and rectangle sheet (C04, "tsPravouhelnik"): the shape selector, a row per quantity,
// the picture of the shape and the hint of the inputs a result needs. It carries the handlers of
// the calculation; the page object Matematika::StrankaPravouhelnik marks the fields, underlines
// the computable buttons and fills the report.
class TListPravouhelnik : public TZakladPravouhelniku
{
    Q_OBJECT

public:
    TListPravouhelnik();

    platform::RadioGroup *rgpPravouhelnik;
    PictureBox *imgPravouhelniky;
    QLabel *lblPravouhVyplnit, *lblHlaseniPravouhelnik, *imgPravouhelnik;

    // The calculation's action: checks it, stores the command code, applies the shape and shows
    // the sheet.
    void aPravouhelnikExecute(QObject *Sender);
    // Applies the selected shape: its picture, the row of r enabled on the square only.
    void rgpPravouhelnikClick();
    // Any field changed: no valid result or message, marks removed (r keeps its own on the
    // rectangle), computable buttons underlined again.
    void PravouhelnikChange();
    void imgPravouhelnikyDblClick();
    // Leaving the sheet closes the picture window.
    void tsPravouhelnikHide();

    void bbPravouhStrAClick();
    void bbPravouhStrBClick();
    void bbPravouhUhloprickaClick();
    void bbPravouhPolomRvClick();
    void bbPravouhPolomRmClick();
    void bbPravouhObvodClick();
    void bbPravouhObsahClick();

    void bbPravouhStrAMouseMove();
    void bbPravouhStrBMouseMove();
    void bbPravouhUhloprickaMouseMove();
    void bbPravouhPolomRvMouseMove();
    void bbPravouhPolomRmMouseMove();
    void bbPravouhObvodMouseMove();
    void bbPravouhObsahMouseMove();

private:
    // All seven fields into the model.
    void PrevzitHodnotyPravouh();
    void ZobrazitCoVyplnitPravouh(const QString &Text);
    void SkrytCoVyplnitPravouh();
};
