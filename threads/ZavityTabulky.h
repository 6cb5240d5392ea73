#pragma once

#include <QtGlobal>

#include <array>
#include <cstddef>
#include <span>

// The private built-in tables of the thread models, shared by the model sources and the tests.
// Micrometres as qint16 unless said otherwise; -1 marks a cell without a value.
namespace Zavity::Tabulky {

// A row of a table indexed by diameter range and pitch: the range holds Nad < d <= Do.
struct TRadekRozsahu
{
    double Nad;
    double Do;
    quint8 Sidx;
};

// The row of `radky` whose range holds `prumer` and whose pitch index is `sidx`; -1 when none.
template<std::size_t N> int NajdiRadek(const std::array<TRadekRozsahu, N> &radky, double prumer, quint8 sidx)
{
    for (std::size_t i = 0; i < N; ++i)
        if (prumer > radky[i].Nad && prumer <= radky[i].Do && radky[i].Sidx == sidx)
            return static_cast<int>(i);
    return -1;
}

// Metric ISO thread; "by pitch index" tables follow StoupaniM.
struct TUchylkyM
{
    qint16 G; // EI of the nut
    qint16 e; // es of the bolt
    qint16 f;
    qint16 g;
};
extern const std::array<double, 105> ZakladniStoupaniM; // coarse pitch by size row, mm
// Per pitch index, the nominal diameters (mm) for which that pitch is standard.
extern const std::array<std::span<const double>, 25> StandardniPrumeryM;
extern const std::array<TUchylkyM, 25> ZakladniUchylkyM;
extern const std::array<std::array<qint16, 3>, 25> TdM; // grades 4, 6, 8
extern const std::array<std::array<qint16, 5>, 25> TD1M; // grades 4 to 8
extern const std::array<qint16, 25> PolomerDnaM; // minimum root radius R
extern const std::array<TRadekRozsahu, 47> RadkyM;
extern const std::array<std::array<qint16, 5>, 47> TD2M; // grades 4 to 8
extern const std::array<std::array<qint16, 7>, 47> Td2M; // grades 3 to 9
extern const std::array<std::array<double, 2>, 47> DelkaZasroubovaniM; // S up to, L over (mm)

// Trapezoidal thread; "by pitch index" tables follow StoupaniTr.
extern const std::array<double, 23> VuleHrbetuTr; // ac, mm
extern const std::array<double, 23> PolomerDnaTr; // R2, mm
extern const std::array<qint16, 23> ZakladniUchylkaTr_c; // es of the bolt's positions
extern const std::array<qint16, 23> ZakladniUchylkaTr_e;
extern const std::array<qint16, 23> ZakladniUchylkaTr_g;
extern const std::array<qint16, 23> TdTr_4; // bolt's major diameter
extern const std::array<qint16, 23> TdTr_6;
extern const std::array<qint16, 23> TD1Tr_4; // nut's minor diameter
extern const std::array<TRadekRozsahu, 57> RadkyTr;
extern const std::array<std::array<qint16, 4>, 57> TD2Tr; // grades 6 to 9
extern const std::array<std::array<qint16, 4>, 57> Td2Tr; // grades 6 to 9
extern const std::array<std::array<std::array<qint16, 4>, 3>, 57> Td3Tr; // c, e, g x grades 6 to 9
extern const std::array<std::array<double, 2>, 57> DelkaZasroubovaniTr; // N from, L over (mm)

// Pitches of the trapezoidal size rows Od to Do; the sets hold one bit per pitch index.
struct TStoupaniTr
{
    quint8 Od;
    quint8 Do;
    double Preferovane; // mm
    quint32 Standardni;
    quint32 Pripustne;
};
extern const std::array<TStoupaniTr, 32> StoupaniPodleRozmeruTr;

// Whitworth size row: n threads per inch (the pitch is 25.4 / n mm), d in mm, the rest in
// micrometres.
struct TRozmerW
{
    double n;
    double d;
    qint16 Td; // bolt's major diameter
    qint16 T2; // pitch diameter, nut and bolt
    qint16 TD1; // nut's minor diameter
    qint16 es; // upper deviation of the bolt's major diameter
    qint16 EI; // lower deviation of the nut's minor diameter
};
extern const std::array<TRozmerW, 31> RozmeryW;

// Parallel pipe thread G size row: P, d, L1, L2 in mm, deviations in micrometres.
struct TRozmerG
{
    double P;
    double d;
    qint16 ei; // bolt's major diameter
    qint16 ES2; // nut's pitch diameter
    qint16 ei2A; // bolt's pitch diameter, class A
    qint16 ei2B; // bolt's pitch diameter, class B
    qint16 ES1; // nut's minor diameter
    double L1; // normal length of engagement from
    double L2; // up to
};
extern const std::array<TRozmerG, 24> RozmeryG;

// Sealing pipe thread size row: lengths in mm, T in micrometres.
struct TRozmerRx
{
    double P;
    double d;
    qint16 T; // ± tolerance of the diameters of Rp
    double Tp; // ± position tolerance of the gauge plane of the internal threads
    double Lg; // gauge length
    double Tg; // ± tolerance of the gauge length
    double A; // wrenching allowance
};
extern const std::array<TRozmerRx, 15> RozmeryRxTab;

// Armoured-conduit thread, mm: P, d, d2, d1; then the nut's and the bolt's limit sizes.
extern const std::array<std::array<double, 4>, 10> ZakladniRozmeryP;
extern const std::array<std::array<double, 12>, 10> MezniRozmeryP;

// Threads per inch of the graded unified series, by size row.
extern const std::array<double, 33> ZavituNaPalecUNC;
extern const std::array<double, 24> ZavituNaPalecUNF;
extern const std::array<double, 25> ZavituNaPalecUNEF;

} // namespace Zavity::Tabulky
