#pragma once

#include "mathematics/ListObrazce.h"
#include "mathematics/Matematika.h"
#include "mathematics/trapezoid/Lichobeznik.h"

// The twelve quantities of the trapezoid, in the order of the model's fields.
enum class TVelicinaLicho : quint8 {
    StranaA,
    StranaB,
    StranaC,
    StranaD,
    Pricka, // m, the midline
    Vyska, // h
    UhloprickaP,
    UhloprickaQ,
    UhelA, // α between a and d
    UhelB, // β between a and b
    Obvod,
    Obsah,
};

// Short names of the quantities, for the tables.
namespace lichobeznik {
constexpr TVelicinaLicho a = TVelicinaLicho::StranaA, b = TVelicinaLicho::StranaB;
constexpr TVelicinaLicho c = TVelicinaLicho::StranaC, d = TVelicinaLicho::StranaD;
constexpr TVelicinaLicho m = TVelicinaLicho::Pricka, h = TVelicinaLicho::Vyska;
constexpr TVelicinaLicho p = TVelicinaLicho::UhloprickaP, q = TVelicinaLicho::UhloprickaQ;
constexpr TVelicinaLicho alfa = TVelicinaLicho::UhelA, beta = TVelicinaLicho::UhelB;
constexpr TVelicinaLicho O = TVelicinaLicho::Obvod, S = TVelicinaLicho::Obsah;
// The trapezoid has no shape type: every line serves the sheet.
constexpr quint32 Vzdy = obrazec::KazdyTyp;
} // namespace lichobeznik

using TZakladLichobezniku = TListObrazce<TVelicinaLicho, Lichobeznik::TLichobeznik, Matematika::TLichobeznik>;

// The trapezoid sheet (C06, "tsLichobeznik"): a row per quantity, the picture and the hint of the
// inputs a result needs. It carries the handlers of the calculation; the page object
// Matematika::StrankaLichobeznik marks the fields, underlines the computable buttons and fills
// the report.
class TListLichobeznik : public TZakladLichobezniku
{
    Q_OBJECT

public:
    TListLichobeznik();

    PictureBox *imgLichobezniky;
    QLabel *lblLichoVyplnit, *lblHlaseniLichobeznik, *imgLichobeznik;

    // The calculation's action: checks it, stores the command code, runs the change handler,
    // loads the picture and shows the sheet.
    void aLichobeznikExecute(QObject *Sender);
    // Any field changed: no valid result or message, marks removed, computable buttons underlined
    // again.
    void LichobeznikChange();
    void imgLichobeznikyDblClick();

    void bbLichoStrAClick();
    void bbLichoStrBClick();
    void bbLichoStrCClick();
    void bbLichoStrDClick();
    void bbLichoPrickaClick();
    void bbLichoVyskaClick();
    void bbLichoUhloprickaPClick();
    void bbLichoUhloprickaQClick();
    void bbLichoUhelAClick();
    void bbLichoUhelBClick();
    void bbLichoObvodClick();
    void bbLichoObsahClick();

    void bbLichoStrAMouseMove();
    void bbLichoStrBMouseMove();
    void bbLichoStrCMouseMove();
    void bbLichoStrDMouseMove();
    void bbLichoPrickaMouseMove();
    void bbLichoVyskaMouseMove();
    void bbLichoUhloprickaPMouseMove();
    void bbLichoUhloprickaQMouseMove();
    void bbLichoUhelAMouseMove();
    void bbLichoUhelBMouseMove();
    void bbLichoObvodMouseMove();
    void bbLichoObsahMouseMove();

private:
    // All twelve fields into the model.
    void PrevzitHodnotyLicho();
    void ZobrazitCoVyplnitLicho(const QString &Text);
    void SkrytCoVyplnitLicho();
};
