#pragma once

#include "threads/Zavity.h"

#include <QList>
#include <QLocale>
#include <QString>

namespace platform {
class ListView;
}

// The value columns of the thread-dimension list: one writer per kind of row, and the row tables
// of the seven families, one per thread type. A row's two texts go into the mm column and the
// third column (µm, or inches on the unified inch sheet); "-" stands for a value that does not
// apply.
namespace radkyzavitu {

// The two texts of one row.
struct TBunky
{
    QString Mm;
    QString Treti;
    bool operator==(const TBunky &) const = default;
};

// Length (mm): "-" in both columns for exactly -1, else the value with Mista decimals and "-".
TBunky Delka(double Hodnota, int Mista, const QLocale &Format);
// Deviation (µm): "-" in both columns when Neplati, else v / 1000 with Mista decimals and v.
TBunky Uchylka(qint16 Hodnota, bool Neplati, int Mista, const QLocale &Format);
// Deviation given in mm: "-" for exactly -1, else the value with Mista decimals and the value in
// µm rounded half to even.
TBunky ZaokrouhlenaUchylka(double Hodnota, int Mista, const QLocale &Format);
// Text: "-" in both columns when empty, else the text and "-".
TBunky Text(const QString &Hodnota);
// Inch value: "-" in both columns when Neplati, else the value × 25.4 with four decimals and the
// value with MistaPalce decimals.
TBunky Palce(double Hodnota, bool Neplati, int MistaPalce, const QLocale &Format);

// How a row of a table is written.
enum class TDruh {
    L, // length
    D, // deviation, "-" for -1
    D3, // deviation, "-" when it, the tolerance or the fundamental deviation of its diameter is -1
    R, // deviation in mm, rounded to µm
    T, // text
    I, // inch value, tested through its own or another field
};

// One row of family M's table: its kind and the model fields it reads.
template<typename M> struct TRadek
{
    TDruh Druh;
    double M::*Delka = nullptr; // L, R, I: the value shown
    qint16 M::*Uchylka = nullptr; // D, D3
    qint16 M::*Tolerance = nullptr; // D3 companions
    qint16 M::*Zakladni = nullptr;
    QString M::*Retezec = nullptr; // T
    double M::*Test = nullptr; // I: the field tested for -1 (nullptr: the value itself)
    int Mista = -1; // fixed decimals (L, I); -1: the page's decimal places
    bool Zaporne = false; // I: "-" also for a tested value below 0
};

// The rows of each family and thread type, in the order of the list's rows.
const QList<TRadek<Zavity::TZavitM>> &RadkyM(Zavity::TTypZavitu Typ);
const QList<TRadek<Zavity::TZavitTr>> &RadkyTr(Zavity::TTypZavitu Typ);
const QList<TRadek<Zavity::TZavitUNx>> &RadkyUNx();
const QList<TRadek<Zavity::TZavitW>> &RadkyW();
const QList<TRadek<Zavity::TZavitG>> &RadkyG();
const QList<TRadek<Zavity::TZavitRx>> &RadkyRx(Zavity::TTypZavitu Typ);
const QList<TRadek<Zavity::TZavitP>> &RadkyP();

// The texts of one row of model Model with n decimal places.
template<typename M> TBunky Bunky(const TRadek<M> &R, const M &Model, int n, const QLocale &Format)
{
    const int mista = R.Mista >= 0 ? R.Mista : n;
    switch (R.Druh) {
    case TDruh::L:
        return Delka(Model.*R.Delka, mista, Format);
    case TDruh::D:
        return Uchylka(Model.*R.Uchylka, Model.*R.Uchylka == -1, n, Format);
    case TDruh::D3:
        return Uchylka(Model.*R.Uchylka,
            Model.*R.Uchylka == -1 || Model.*R.Tolerance == -1 || Model.*R.Zakladni == -1, n, Format);
    case TDruh::R:
        return ZaokrouhlenaUchylka(Model.*R.Delka, n, Format);
    case TDruh::T:
        return Text(Model.*R.Retezec);
    case TDruh::I: {
        const double test = Model.*(R.Test ? R.Test : R.Delka);
        return Palce(Model.*R.Delka, test == -1.0 || (R.Zaporne && test < 0), mista, Format);
    }
    }
    return {};
}

// Writes the value columns of rows 0 … of Seznam from Model by table Radky; Seznam holds exactly
// as many rows (the caller checks).
void Zapsat(platform::ListView &Seznam, int Radek, const TBunky &Bunky);
template<typename M>
void ZapsatRadky(
    platform::ListView &Seznam, const QList<TRadek<M>> &Radky, const M &Model, int n, const QLocale &Format)
{
    for (int i = 0; i < Radky.size(); ++i)
        Zapsat(Seznam, i, Bunky(Radky[i], Model, n, Format));
}

} // namespace radkyzavitu
