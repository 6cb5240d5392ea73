#pragma once

#include <QList>
#include <QtGlobal>

class QWidget;

namespace platform {
class ResultButton;
}

// The tables every calculation page keeps as data: which formula variant computes a quantity
// from which inputs (tried in priority order, the first whose inputs are all above zero wins),
// and which input combinations make a result button worth pressing. V is the page's quantity
// type; sub-pages are bits of a mask (bit i = sub-page i; a page without sub-pages uses bit 0).
namespace varianty {

constexpr quint32 Bit(int Podlist)
{
    return 1u << Podlist;
}

// Variant Cislo of quantity Vysledek uses the model fields Vstupy on the sub-pages Podlisty.
template<typename V, typename M> struct TVarianta
{
    V Vysledek;
    quint32 Podlisty;
    quint16 Cislo;
    QList<double M::*> Vstupy;
};

// The first variant of Vysledek on sub-page Podlist whose inputs are all above zero in Model,
// in table order; 0 when none is.
template<typename V, typename M>
quint16 Vybrat(const QList<TVarianta<V, M>> &Tabulka, V Vysledek, int Podlist, const M &Model)
{
    for (const TVarianta<V, M> &v : Tabulka) {
        if (v.Vysledek != Vysledek || !(v.Podlisty & Bit(Podlist)))
            continue;
        bool vse = true;
        for (double M::*vstup : v.Vstupy)
            vse = vse && Model.*vstup > 0;
        if (vse)
            return v.Cislo;
    }
    return 0;
}

// One input combination of quantity Vysledek on the sub-pages Podlisty: the fields (or, for the
// hints, the result buttons) that must be filled.
template<typename V> struct TKombinace
{
    V Vysledek;
    quint32 Podlisty;
    QList<V> Pole;
};

// The combinations of Vysledek on sub-page Podlist, in table order.
template<typename V> QList<QList<V>> Kombinace(const QList<TKombinace<V>> &Tabulka, V Vysledek, int Podlist)
{
    QList<QList<V>> kombinace;
    for (const TKombinace<V> &k : Tabulka) {
        if (k.Vysledek == Vysledek && (k.Podlisty & Bit(Podlist)))
            kombinace.append(k.Pole);
    }
    return kombinace;
}

// The value a field holds: a numeric edit's or spin edit's value, 0 for anything else.
double Hodnota(const QWidget *Pole);

// Sets the button's font style to underlined alone when one of the combinations has all its
// fields above zero (later combinations are tried only while none has), else to the empty
// style. With no combinations the button is left as it is.
void Podtrhnout(platform::ResultButton *Tlacitko, const QList<QList<QWidget *>> &Kombinace);

} // namespace varianty
