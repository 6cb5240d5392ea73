#pragma once

#include "mathematics/ListObrazce.h"
#include "mathematics/Matematika.h"
#include "mathematics/polygon/PravidelnyMnohouhelnik.h"

// The eight quantities of the regular polygon, in the order of the model's fields.
enum class TVelicinaPravmn : quint8 {
    StranaA,
    PocetStran, // n, a whole-number spin field
    PolomerO, // R, the circumscribed circle: controls "...PolomRv"
    PolomerV, // r, the inscribed circle: controls "...PolomRm"
    UhelA, // α, the central angle
    UhelW, // ω, the interior angle
    Obvod,
    Obsah,
};

// Short names of the quantities, for the tables.
namespace mnohouhelnik {
constexpr TVelicinaPravmn a = TVelicinaPravmn::StranaA, n = TVelicinaPravmn::PocetStran;
constexpr TVelicinaPravmn R = TVelicinaPravmn::PolomerO, r = TVelicinaPravmn::PolomerV;
constexpr TVelicinaPravmn alfa = TVelicinaPravmn::UhelA, omega = TVelicinaPravmn::UhelW;
constexpr TVelicinaPravmn O = TVelicinaPravmn::Obvod, S = TVelicinaPravmn::Obsah;
// The polygon has one shape.
constexpr quint32 Jediny = obrazec::Typ(0);
} // namespace mnohouhelnik

using TZakladMnohouhelniku = TListObrazce<TVelicinaPravmn, PravidelnyMnohouhelnik::TPravidelnyMnohouhelnik,
    Matematika::TPravidelnyMnohouhelnik>;

// The regular polygon sheet (C07, "tsPravidelnyMnohouhelnik"): a row per quantity, the side count
// in a whole-number spin field with the sign "≈" beside it when a computed count is shown
// rounded, the picture and the hint of the inputs a result needs. It carries the handlers of the
// calculation; the page object Matematika::StrankaPravidelnyMnohouhelnik marks the fields,
// underlines the computable buttons and fills the report.
class TListPravidelnyMnohouhelnik : public TZakladMnohouhelniku
{
    Q_OBJECT

public:
    TListPravidelnyMnohouhelnik();

    PictureBox *imgPravidelneMnohouhelniky;
    QLabel *lblPravmnVyplnit, *lblHlaseniPravidelnyMnohouhelnik, *imgPravidelnyMnohouhelnik;
    // "≈": the side count shown is the computed one rounded.
    QLabel *lblPravmnPocetStran;

    // The calculation's action: checks it, stores the command code, runs the change handler,
    // loads the picture and shows the sheet. The sign "≈" stays as it was.
    void aPravidelnyMnohouhelnikExecute(QObject *Sender);
    // Any field changed: no valid result or message, marks removed, computable buttons underlined
    // again; the sign "≈" stays.
    void PravidelnyMnohouhelnikChange();
    void imgPravidelneMnohouhelnikyDblClick();
    // The balloon with the unrounded side count the model computed last.
    void lblPravmnPocetStranMouseMove();

    void bbPravmnStrAClick();
    void bbPravmnPocetStranClick();
    void bbPravmnPolomRvClick();
    void bbPravmnPolomRmClick();
    void bbPravmnUhelAClick();
    void bbPravmnUhelWClick();
    void bbPravmnObvodClick();
    void bbPravmnObsahClick();

    void bbPravmnStrAMouseMove();
    void bbPravmnPocetStranMouseMove();
    void bbPravmnPolomRvMouseMove();
    void bbPravmnPolomRmMouseMove();
    void bbPravmnUhelAMouseMove();
    void bbPravmnUhelWMouseMove();
    void bbPravmnObvodMouseMove();
    void bbPravmnObsahMouseMove();

protected:
    // A side count is given only above 2 (a polygon has three sides at least); the other
    // quantities above zero.
    bool Vyplneno(TVelicinaPravmn Velicina, double Hodnota) const override;
    // After a press that no line matched: a count of one or two sides typed is no count.
    QString BezVstupu(TVelicinaPravmn Velicina) const override;
    // The side count is shown as a whole number, a half to the even neighbour, with "≈" when that
    // is not the computed count.
    bool Zapsat(TVelicinaPravmn Velicina, double Hodnota) override;

private:
    // All eight fields into the model.
    void PrevzitHodnotyPravmn();
    void ZobrazitCoVyplnitPravmn(const QString &Text);
    void SkrytCoVyplnitPravmn();
    // A result button's press: the sign "≈" hidden, then the shared press.
    void Stisknout(TVelicinaPravmn Velicina);
};
