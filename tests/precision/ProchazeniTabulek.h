#pragma once

#include <QList>

// The points at which a scan of a table tries its brackets: for every bracket its upper end,
// its lower end + 0.001 and its middle, each with the bracket's index; the lower end of the
// first bracket and 0.001 above the last one with index -1 (no bracket).
namespace prochazeni {

struct TBod
{
    double Hodnota;
    int Pasmo;
};

template<int N> QList<TBod> Body(const double (&HorniMeze)[N], double Od = 0)
{
    QList<TBod> body { { Od, -1 }, { HorniMeze[N - 1] + 0.001, -1 } };
    double dolni = Od;
    for (int i = 0; i < N; ++i) {
        body += { { HorniMeze[i], i }, { dolni + 0.001, i }, { (dolni + HorniMeze[i]) / 2, i } };
        dolni = HorniMeze[i];
    }
    return body;
}

} // namespace prochazeni
