#pragma once

#include "frame/RadkyVelicin.h"
#include "frame/Varianty.h"
#include "frame/Znaceni.h"

#include <QColor>
#include <QList>
#include <QStringList>

#include <functional>
#include <optional>

// The tables of a figure sheet (square and rectangle, rhombus, trapezoid, polygon, circle, ...),
// one line per row, so that the code reads like the figure's own tables. V is the figure's
// quantity type (an enum class), M its model class, S its page-logic class. A shape is the item
// index of the sheet's shape selector; a line names the shapes it serves as a mask of Typ(i)
// bits. A figure without shape types has the one shape Typ(0).
namespace obrazec {

// The bit of shape i (the selector's item i).
constexpr quint32 Typ(int i)
{
    return varianty::Bit(i);
}
// Every shape, and also a selector without a choice or with any other item index: the lines that
// serve "both shapes", "every shape" or "last, whatever the shape".
constexpr quint32 KazdyTyp = 0xFFFFFFFFu;

// Whether a line of the shapes Typy serves the shape Typ (an item index, -1 for none).
constexpr bool PlatiPro(quint32 Typy, int Typ)
{
    return Typy == KazdyTyp || (Typy & varianty::Bit(Typ)) != 0;
}

// A line of a priority list: variant Cislo computes Vysledek for the shapes Situace when every
// field of Vstupy is filled. The press takes the first line that matches, in table order.
template<typename V> using TVarianta = varianty::TVariantaVelicin<V>;

// A line of a marking table: after Vysledek was computed with variant Cislo on one of the
// shapes Podlisty, the fields Vstupy were its inputs and Nepouzite were not used, each marked in
// the order given. A variant without a line marks only the result.
template<typename V> using TZnaceni = znaceni::TRadekZnaceni<V>;

// A condition of an underline chain: it holds when every group of Skupiny has a filled field.
// The button of Vysledek is underlined while the first condition that holds for the shape is
// found, in table order; with no condition for the shape the button is left as it is.
template<typename V> struct TPodminka
{
    V Vysledek;
    quint32 Typy;
    QList<QList<V>> Skupiny;
};
// The groups of "every field filled" ("a and b": A(a, b)) ...
template<typename V, typename... W> QList<QList<V>> A(V Prvni, W... Dalsi)
{
    return { { Prvni }, { Dalsi }... };
}
// ... and of "one of the fields filled" ("a or b": Nebo(a, b)).
template<typename V, typename... W> QList<QList<V>> Nebo(V Prvni, W... Dalsi)
{
    return { { Prvni, Dalsi... } };
}

// The hint of the button of Vysledek on the shapes Typy: the captions of each combination joined
// by "+", the combinations joined by Oddelovac.
template<typename V> struct TNapoveda
{
    V Vysledek;
    quint32 Typy;
    QList<QList<V>> Kombinace;
    const char *Oddelovac = " / ";
};

// The report's rows on the shapes Typy, from row 01 down.
template<typename V> struct TRadkySestavy
{
    quint32 Typy;
    QList<V> Radky;
};

// An angle row of the report: its text is the caption without its symbol, and the symbol label
// shows Symbol ("(a)"), which the report's Symbol font prints as the Greek letter.
template<typename V> struct TSymbol
{
    V Velicina;
    const char *Symbol;
};

// A quantity and the shapes a table line gives it: enabled on (the shape click's enable table),
// or reset by the change handler only on (a field that keeps its marks while disabled).
template<typename V> struct TTypy
{
    V Velicina;
    quint32 Typy;
};

// A row of the sheet: its controls as RadkyVelicin builds them, and the colour of its result
// button's caption (an invalid colour: the window's text colour). Neighbouring rows of one colour
// share a bar of that colour at the sheet's left edge.
template<typename V> struct TRadekObrazce
{
    V Velicina;
    TPopisRadku Popis;
    QColor Barva = QColor();
};

// A condition the values of a figure meet on the shapes Typy, read from the model M: it is checked
// for a computation whose inputs and result include every quantity of Veliciny, and when it does
// not hold, the text of Klic (section "Obecne") says which condition the values break. It is
// checked as the values stand, so its bound is one only a degenerate figure reaches (a side of
// zero); a bound that valid figures reach is a TShoda, checked within the rounding of the fields.
template<typename V, typename M> struct TExistence
{
    quint32 Typy;
    QList<V> Veliciny;
    bool (*Plati)(const M &);
    const char *Klic;
};

// A relation the values of a figure meet on the shapes Typy as far as the fields can tell: it is
// checked, within the rounding of the fields as they show their values, for a computation whose
// inputs and result include every quantity of Veliciny and not Krome (where one is named). Rozdil, read from
// the model M after the computation, is 0 where the values meet the relation and otherwise how far they are
// from it, in any unit: for two ways the values fix one quantity the difference of the two, for an inequality
// how far it is broken (Presah). The sheet finds by itself how far the rounding of the inputs alone may move
// Rozdil (mathematics/ListObrazce.h); values further from the relation form no figure, and the text of Klic
// (section "Obecne"; %1, where it has one, the captions of the inputs Rozdil depends on) says so; without
// Klic, the sentence that those values do not agree. With CelyPocet, Rozdil is a count the values must
// give whole, three at least: they meet the relation where the count is the whole count nearest to it
// (3 below it), and the rounding of the inputs moves the count itself, which may carry it past other
// whole counts.
template<typename V, typename M> struct TShoda
{
    quint32 Typy;
    QList<V> Veliciny;
    double (*Rozdil)(const M &);
    const char *Klic = nullptr;
    std::optional<V> Krome = std::nullopt;
    bool CelyPocet = false;
};

// How far Hodnota reaches beyond Mez, 0 while it does not: the Rozdil of "Hodnota ≤ Mez" (NaN
// stays NaN).
constexpr double Presah(double Hodnota, double Mez)
{
    return Hodnota <= Mez ? 0 : Hodnota - Mez;
}

// Whether a segment of length Strana closes a triangle with the sides X and Y: shorter than their
// sum and longer than their difference (a diagonal with two sides of a parallelogram).
constexpr bool UzaviraTrojuhelnik(double Strana, double X, double Y)
{
    return Strana < X + Y && Strana > (X > Y ? X - Y : Y - X);
}

// An angle of the figure that lies strictly between 0° and Mez: its field takes 0 to Mez, and
// either bound reaching a formula is a figure that does not exist.
template<typename V> struct TUhel
{
    V Velicina;
    double Mez;
};

// A model's calculation method as the sheet calls it: with the shape (the selector's item index)
// and the variant. Made by Metoda from a method of either signature the models have.
template<typename M> using TMetoda = std::function<bool(M &, int, quint16)>;

template<typename M, typename T> TMetoda<M> Metoda(bool (M::*Vypocet)(T, quint16))
{
    return
        [Vypocet](M &Model, int Typ, quint16 Cislo) { return (Model.*Vypocet)(static_cast<T>(Typ), Cislo); };
}
template<typename M> TMetoda<M> Metoda(bool (M::*Vypocet)(quint16))
{
    return [Vypocet](M &Model, int, quint16 Cislo) { return (Model.*Vypocet)(Cislo); };
}

// What a quantity binds: its model field, the model's method for it and the page logic's marking
// and computability methods.
template<typename V, typename M, typename S> struct TVazba
{
    V Velicina;
    double M::*Pole;
    TMetoda<M> Vypocet;
    void (S::*Obarveni)(quint16);
    void (S::*Vypocty)() const;
};

// Everything a figure sheet is built from and acts by.
template<typename V, typename M, typename S> struct TPopisObrazce
{
    const char *Akce; // the calculation's action ("aPravouhelnik")
    const char *Kod; // its command code ("C04")
    int Kontext; // help context of the controls
    const char *Zkratka; // the short form in control names ("Pravouh": "lblPravouhVyplnit")
    const char *Hlaseni; // the hint text label ("lblHlaseniPravouhelnik")
    const char *Obrazek; // the figure picture ("imgPravouhelniky")
    QStringList Obrazky; // its resources in the picture library, by shape
    const char *Ikona; // the icon at the lower right ("imgPravouhelnik")
    const char *IkonaSoubor; // its SVG resource
    // The shape selector; none when Volba is nullptr.
    const char *Volba = nullptr;
    const char *TitulekVolby = nullptr;
    QStringList Typy = {};
    // The rows, top to bottom.
    QList<TRadekObrazce<V>> Radky = {};
    // The quantities in the order the change handler and the copy-in go through them.
    QList<TVazba<V, M, S>> Vazby = {};
    // The priority lists: the shapes' own, and the lines tried last, only while the result field
    // still reads exactly 0.
    QList<TVarianta<V>> Poradi = {};
    QList<TVarianta<V>> Posledni = {};
    QList<TNapoveda<V>> Napovedy = {};
    // The rows (button, field and unit) the shape click enables on these shapes and disables on
    // the others; rows not listed are never touched.
    QList<TTypy<V>> Povoleni = {};
    // Fields the change handler resets only on these shapes (the others on every shape).
    QList<TTypy<V>> NulovatJen = {};
    // By shape, the key (section "Obecne") of the sentence that the values form no such figure.
    QList<const char *> Neexistuje = {};
    // What the values of a figure meet, and its angles with their bounds.
    QList<TExistence<V, M>> Existence = {};
    QList<TUhel<V>> Uhly = {};
    // What the values meet within the rounding of the fields: inputs that fix one quantity more
    // than once, and inequalities that valid figures reach (a right angle).
    QList<TShoda<V, M>> Shoda = {};
};

} // namespace obrazec
