#pragma once

#include "mathematics/ListObrazce.h"
#include "mathematics/Matematika.h"
#include "mathematics/rhombus/Kosouhelnik.h"

// The ten quantities of the rhombus and rhomboid, in the order of the model's fields.
enum class TVelicinaKosouh : quint8 {
    StranaA,
    StranaB,
    Vyska,
    UhloprickaP,
    UhloprickaQ,
    PolomerV, // r, the inscribed circle (rhombus only): controls "...PolomRm"
    UhelA,
    UhelB,
    Obvod,
    Obsah,
};

// Short names of the quantities and the shapes, for the tables (al and be: α and β).
namespace kosouhelnik {
constexpr TVelicinaKosouh a = TVelicinaKosouh::StranaA, b = TVelicinaKosouh::StranaB;
constexpr TVelicinaKosouh h = TVelicinaKosouh::Vyska;
constexpr TVelicinaKosouh p = TVelicinaKosouh::UhloprickaP, q = TVelicinaKosouh::UhloprickaQ;
constexpr TVelicinaKosouh r = TVelicinaKosouh::PolomerV;
constexpr TVelicinaKosouh al = TVelicinaKosouh::UhelA, be = TVelicinaKosouh::UhelB;
constexpr TVelicinaKosouh O = TVelicinaKosouh::Obvod, S = TVelicinaKosouh::Obsah;
constexpr quint32 Kosoctverec = obrazec::Typ(Kosouhelnik::kotKosoctverec);
constexpr quint32 Kosodelnik = obrazec::Typ(Kosouhelnik::kotKosodelnik);
constexpr quint32 Oba = obrazec::KazdyTyp;
} // namespace kosouhelnik

using TZakladKosouhelniku
    = TListObrazce<TVelicinaKosouh, Kosouhelnik::TKosouhelnik, Matematika::TKosouhelnik>;

// The rhombus and rhomboid sheet (C05, "tsKosouhelnik"): the shape selector, a row per quantity,
// the picture of the shape and the hint of the inputs a result needs. It carries the handlers of
// the calculation; the page object Matematika::StrankaKosouhelnik marks the fields, underlines
// the computable buttons and fills the report.
class TListKosouhelnik : public TZakladKosouhelniku
{
    Q_OBJECT

public:
    TListKosouhelnik();

    platform::RadioGroup *rgpKosouhelnik;
    PictureBox *imgKosouhelniky;
    QLabel *lblKosouhVyplnit, *lblHlaseniKosouhelnik, *imgKosouhelnik;

    // The calculation's action: checks it, stores the command code, applies the shape and shows
    // the sheet.
    void aKosouhelnikExecute(QObject *Sender);
    // Applies the selected shape: its picture, the row of r enabled on the rhombus only.
    void rgpKosouhelnikClick();
    // Any field changed: no valid result or message, marks removed (r keeps its own on the
    // rhomboid), computable buttons underlined again.
    void KosouhelnikChange();
    void imgKosouhelnikyDblClick();

    void bbKosouhStrAClick();
    void bbKosouhStrBClick();
    void bbKosouhVyskaClick();
    void bbKosouhUhloprickaPClick();
    void bbKosouhUhloprickaQClick();
    void bbKosouhPolomRmClick();
    void bbKosouhUhelAClick();
    void bbKosouhUhelBClick();
    void bbKosouhObvodClick();
    void bbKosouhObsahClick();

    void bbKosouhStrAMouseMove();
    void bbKosouhStrBMouseMove();
    void bbKosouhVyskaMouseMove();
    void bbKosouhUhloprickaPMouseMove();
    void bbKosouhUhloprickaQMouseMove();
    void bbKosouhPolomRmMouseMove();
    void bbKosouhUhelAMouseMove();
    void bbKosouhUhelBMouseMove();
    void bbKosouhObvodMouseMove();
    void bbKosouhObsahMouseMove();

private:
    // All ten fields into the model, the disabled r too.
    void PrevzitHodnotyKosouh();
    void ZobrazitCoVyplnitKosouh(const QString &Text);
    void SkrytCoVyplnitKosouh();
};
