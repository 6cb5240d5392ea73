#pragma once

#include "frame/ChranenyVypocet.h"
#include "frame/PlatnyVysledek.h"

#include <QList>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

class QWidget;

namespace platform {
class ResultButton;
}

// The tables every calculation page keeps as data: which formula variant computes a quantity
// from which inputs (tried in priority order, the first whose inputs are all given wins), and
// which input combinations make a result button worth pressing. V is the page's quantity type;
// sub-pages (or situations: a sub-page with the choice of its selectors) are bits of a mask
// (bit i = situation i; a page without sub-pages uses bit 0).
//
// An input is given (Vstup) when its field holds a number above zero, or 0 in the field of a
// quantity whose 0 is a value (PovolitNulu: a face turned to the centre, a solid bar's inner
// diameter, no safety distance); an empty field never gives one.
namespace varianty {

// Declares 0 a value of the quantity of field Pole: its field gives an input at 0 as above it,
// and a 0 written there by a press is a result. The rows of a sheet declare it (TPopisRadku::Nula).
void PovolitNulu(QWidget *Pole);
bool NulaJeHodnota(const QWidget *Pole);
// Whether field Pole holds no number: a numeric field empty or holding only what comes before
// the first digit (a lone decimal separator), an empty spin field, a list without a choice, an
// editable list or a text field without a text or with such a text alone.
bool Prazdne(const QWidget *Pole);
// Whether the value Hodnota, read from field Pole (or copied from it into a model), is an input
// of a formula: above zero, or 0 where Pole holds it and its quantity's 0 is a value. Without a
// field, above zero.
bool Vstup(double Hodnota, const QWidget *Pole);

// The bit of a situation; none for a situation below 0 (a selector without a choice), which so
// matches no row of any table.
constexpr quint32 Bit(int Podlist)
{
    return Podlist >= 0 && Podlist < 32 ? 1u << Podlist : 0u;
}

// Variant Cislo of quantity Vysledek uses the model fields Vstupy on the sub-pages Podlisty.
template<typename V, typename M> struct TVarianta
{
    V Vysledek;
    quint32 Podlisty;
    quint16 Cislo;
    QList<double M::*> Vstupy;
};

// The first variant of Vysledek on sub-page Podlist whose inputs are all given (Vstup) in Model,
// whose fields Pole (model field -> the field it was copied from) gives, in table order; 0 when
// none is.
template<typename V, typename M, typename P>
quint16 Vybrat(const QList<TVarianta<V, M>> &Tabulka, V Vysledek, int Podlist, const M &Model, P Pole)
{
    for (const TVarianta<V, M> &v : Tabulka) {
        if (v.Vysledek != Vysledek || !(v.Podlisty & Bit(Podlist)))
            continue;
        bool vse = true;
        for (double M::*vstup : v.Vstupy)
            vse = vse && Vstup(Model.*vstup, Pole(vstup));
        if (vse)
            return v.Cislo;
    }
    return 0;
}

// A variant whose inputs are named by the page's quantities, for a page whose hints and
// computable buttons read the variant table itself: variant Cislo of Vysledek in the situations
// Situace, from the inputs Vstupy in the order the hint names them.
template<typename V> struct TVariantaVelicin
{
    V Vysledek;
    quint32 Situace;
    quint16 Cislo;
    QList<V> Vstupy;
};

// The first variant of Vysledek in situation Situace whose inputs are all given (Vstup), read by
// Hodnota (quantity -> the model's value) from the fields Pole (quantity -> its field), in table
// order; 0 when none is.
template<typename V, typename F, typename P>
quint16 Vybrat(const QList<TVariantaVelicin<V>> &Tabulka, V Vysledek, int Situace, F Hodnota, P Pole)
{
    for (const TVariantaVelicin<V> &v : Tabulka) {
        if (v.Vysledek != Vysledek || !(v.Situace & Bit(Situace)))
            continue;
        bool vse = true;
        for (V vstup : v.Vstupy)
            vse = vse && Vstup(Hodnota(vstup), Pole(vstup));
        if (vse)
            return v.Cislo;
    }
    return 0;
}

// The situations (bits) of a variant of either kind of table.
template<typename V, typename M> quint32 Maska(const TVarianta<V, M> &Varianta)
{
    return Varianta.Podlisty;
}
template<typename V> quint32 Maska(const TVariantaVelicin<V> &Varianta)
{
    return Varianta.Situace;
}

// The inputs of variant Cislo of Vysledek in situation Situace, of either kind of table: what the
// variant Vybrat chose reads; none for a variant the table does not have there (0 among them).
template<typename R, typename V>
auto Vstupy(const QList<R> &Tabulka, V Vysledek, int Situace, quint16 Cislo) -> decltype(R::Vstupy)
{
    for (const R &v : Tabulka) {
        if (v.Vysledek == Vysledek && v.Cislo == Cislo && (Maska(v) & Bit(Situace)))
            return v.Vstupy;
    }
    return {};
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

// The inputs of the variants of Vysledek in situation Situace, in table order.
template<typename V>
QList<QList<V>> Kombinace(const QList<TVariantaVelicin<V>> &Tabulka, V Vysledek, int Situace)
{
    QList<QList<V>> kombinace;
    for (const TVariantaVelicin<V> &v : Tabulka) {
        if (v.Vysledek == Vysledek && (v.Situace & Bit(Situace)))
            kombinace.append(v.Vstupy);
    }
    return kombinace;
}

// The value a field holds: a numeric edit's or spin edit's value (0 while it is empty), 0 for
// anything else.
double Hodnota(const QWidget *Pole);
// Writes a value into a numeric or spin edit; its change handler runs. A value that is no finite
// number empties the field.
void NastavitHodnotu(QWidget *Pole, double Hodnota);
// A field that counts as filled for computability: a numeric or spin field that gives an input
// (Vstup; a text that is no number gives none), a list (combo box) with a choice, or an editable
// combo box with a text.
bool Vyplneno(const QWidget *Pole);
// False while a numeric field holds a text that is no number (written there from code): it has
// no value to compute with, not even 0. An empty field is readable (it gives no input), and any
// other control is.
bool Citelne(const QWidget *Pole);

// Sets the button's font style to underlined alone when one of the combinations has all its
// fields filled (later combinations are tried only while none has), else to the empty style.
// With no combinations the button is left as it is.
void Podtrhnout(platform::ResultButton *Tlacitko, const QList<QList<QWidget *>> &Kombinace);

// What a result button computes: the quantity's field in model M, the model's method for it
// (D: the discipline it takes) and the marking method of page logic S; Vypocty, where a page
// calls the computability methods through the same table.
template<typename M, typename D, typename S> struct TVypocet
{
    double M::*Pole;
    bool (M::*Vypocet)(D, quint16);
    void (S::*Obarveni)(quint16);
    void (S::*Vypocty)() const = nullptr;
};

// What a press shows in the field it writes, a value that is no result (0 where 0 is no value of
// its quantity) or nothing, is the press's all the same: it carries the written mark
// (znaceni::OznacitZapsane), so that a switch of the page's choice empties it.
void Zapsano(QWidget *Pole);

// Half the last digit field Pole shows Hodnota with (the decimals of its display mask, of a spin
// field its own): how far the number behind a shown value may lie from it. At least a trillionth
// of the value, what a double's roundings leave.
double PulKroku(const QWidget *Pole, double Hodnota);

// An input of a formula variant: its model field and the field it was copied from.
template<typename M> struct TVstup
{
    double M::*Pole;
    const QWidget *Prvek;
};

// The inputs of variant Cislo of Vysledek on sub-page Podlist of a table of model fields, each
// with its field by Pole (model field -> field).
template<typename V, typename M, typename P>
QList<TVstup<M>> VstupyVarianty(
    const QList<TVarianta<V, M>> &Tabulka, V Vysledek, int Podlist, quint16 Cislo, P Pole)
{
    QList<TVstup<M>> vstupy;
    for (double M::*v : Vstupy(Tabulka, Vysledek, Podlist, Cislo))
        vstupy.append({ v, Pole(v) });
    return vstupy;
}
// The same of a table of quantities: the model field of a quantity by PoleModelu (nullptr for a
// choice, which has no rounding), its field by Pole.
template<typename M, typename V, typename F, typename P>
QList<TVstup<M>> VstupyVarianty(
    const QList<TVariantaVelicin<V>> &Tabulka, V Vysledek, int Situace, quint16 Cislo, F PoleModelu, P Pole)
{
    QList<TVstup<M>> vstupy;
    for (V v : Vstupy(Tabulka, Vysledek, Situace, Cislo)) {
        if (double M::*pole = PoleModelu(v))
            vstupy.append({ pole, Pole(v) });
    }
    return vstupy;
}

// How far the rounding of the inputs may move the result a model computed into its field
// Vysledek towards Smer (+1 up, -1 down): each of Vstupy moved by half its last shown digit
// (PulKroku) either way in a copy of Model, the result computed again by Spocitat (none where the
// formula fails there; no box shows), the larger move of each input that way summed (a move the
// other way counts nothing: an input shown 0,001 may be 0,0015, which does not bring a quotient
// of it below a bound, however much 0,0005 raises it).
template<typename M>
double Rozptyl(const M &Model, double M::*Vysledek, const QList<TVstup<M>> &Vstupy,
    const std::function<bool(M &)> &Spocitat, double Smer)
{
    const modely::TBezHlaseni bezHlaseni;
    double soucet = 0;
    for (const TVstup<M> &v : Vstupy) {
        const double krok = PulKroku(v.Prvek, Model.*v.Pole);
        double zmena = 0;
        for (const double posun : { krok, -krok }) {
            M kopie = Model;
            kopie.*v.Pole += posun;
            const modely::TMeze meze;
            if (Spocitat(kopie) && std::isfinite(kopie.*Vysledek))
                zmena = std::max(zmena, Smer * (kopie.*Vysledek - Model.*Vysledek));
        }
        soucet += zmena;
    }
    return soucet;
}

// The caption of the row of field Pole (its result button's or label's text), which the boxes of
// a press name the quantity by; "Výsledek" without one.
QString Titulek(const QWidget *Pole);

// The press of result field Pole refused because no figure has the inputs: an information box
// names the quantity by its row's caption and gives the reason of the broken condition (key Klic
// of section "Obecne").
void Neexistuje(const QWidget *Pole, const QByteArray &Klic);

// Whether the figure of a press exists: each condition the formula stated while it computed
// Model's result (Meze: its least margins, see modely::TMeze) holds, or is broken by no more than
// the rounding of the inputs Vstupy may move its margin (each input moved by half its last shown
// digit either way in a copy of Model, the formula computed again by Spocitat without its boxes,
// the larger move of each input towards holding summed; a move that breaks it further counts
// nothing): the formula's result then stands, computed from the bound. Otherwise Neexistuje
// refuses the press (for the condition broken most) and the result is not written.
template<typename M>
bool Existuje(const M &Model, const modely::TMeze &Meze, const QWidget *Pole, const QList<TVstup<M>> &Vstupy,
    const std::function<bool(M &)> &Spocitat)
{
    const modely::TBezHlaseni bezHlaseni;
    QByteArray porusena;
    double nejvic = 0;
    for (auto it = Meze.Okraje().begin(); it != Meze.Okraje().end(); ++it) {
        const double okraj = it.value();
        if (okraj >= 0)
            continue;
        double rozptyl = 0;
        for (const TVstup<M> &v : Vstupy) {
            const double krok = PulKroku(v.Prvek, Model.*v.Pole);
            double zmena = 0;
            for (const double posun : { krok, -krok }) {
                M kopie = Model;
                kopie.*v.Pole += posun;
                const modely::TMeze meze;
                if (Spocitat(kopie) && meze.Okraje().contains(it.key()))
                    zmena = std::max(zmena, meze.Okraj(it.key()) - okraj);
            }
            rozptyl += zmena;
        }
        // How many times the rounding the margin lies beyond its bound; no number is beyond any.
        const double mimo = rozptyl > 0 ? -okraj / rozptyl : std::numeric_limits<double>::infinity();
        if (!(mimo <= 1) && (porusena.isEmpty() || !(mimo <= nejvic))) {
            porusena = it.key();
            nejvic = mimo;
        }
    }
    if (porusena.isEmpty())
        return true;
    Neexistuje(Pole, porusena);
    return false;
}

// The open range Od to Do that the results of field Pole lie in (a cone's angle between 0° and
// 180°), and the words (key Klic of section "Obecne") that refuse a result outside it.
void Meze(QWidget *Pole, double Od, double Do, const char *Klic);

// What a press writes into its result field Pole for the computed value Hodnota: Hodnota where
// the field takes it, inside the range of its quantity (within the open range of Meze as the field
// shows it rounded to its places, where the field has one, else the box gives its words; not
// below 0 where the field takes no minus, within its bounds); the bound itself where Hodnota lies
// beyond it by no more than the rounding of the inputs may move it towards the bound (Rozptyl,
// given the direction +1 or -1 and asked only then: a back-computation from rounded inputs that
// lands a hair below 0); otherwise nothing, and an information box says that the quantity would
// come out beyond what it can be, with the value and the bound. A field of another kind than a
// numeric one (a count) takes Hodnota as it is, for its own write to judge.
std::optional<double> VRozsahu(
    const QWidget *Pole, double Hodnota, const std::function<double(double Smer)> &Rozptyl);

// The first step of a press in the field it writes, once the fields were copied into the model:
// the field emptied (a spin field too), so that a press that computes nothing shows no number,
// neither one of the press before nor one nobody computed.
void Vyprazdnit(QWidget *Pole);

// The last step of a result: a value that is an input of its quantity (Vstup: above zero, or 0
// where 0 is a value) in Pole is the page's result, marked through Oznacit while colouring is on,
// else flagged valid (SpravnyVysledek) and given the computed mark without its look. True when it
// is one; either way Pole carries the written mark.
bool Vysledek(QWidget *Pole, TPlatnyVysledek &SpravnyVysledek, const std::function<void()> &Oznacit);

// Writes the result that Spocitat just computed into the field Vysledek of Model (from the inputs
// Vstupy) into the result field Pole, as VRozsahu lets it: through Zapsat, which tells whether
// the field then shows a result, or by default as it is. False when nothing was written.
template<typename M>
bool ZapsatVRozsahu(M &Model, double M::*Vysledek, QWidget *Pole, const QList<TVstup<M>> &Vstupy,
    const std::function<bool(M &)> &Spocitat, const std::function<bool(double)> &Zapsat = {})
{
    const std::optional<double> hodnota = VRozsahu(Pole, Model.*Vysledek,
        [&](double Smer) { return Rozptyl<M>(Model, Vysledek, Vstupy, Spocitat, Smer); });
    if (!hodnota)
        return false;
    Model.*Vysledek = *hodnota;
    if (Zapsat)
        return Zapsat(*hodnota);
    NastavitHodnotu(Pole, *hodnota);
    return true;
}

// The press of a result button once the change handler ran and the fields were copied into
// Model: the result field Pole is emptied, then variant Cislo (0: none applies, nothing more
// happens) is computed from its inputs Vstupy. A computation that failed (the model showed its
// box), that the model does not serve or whose value the field cannot take (VRozsahu: a length
// below zero) leaves the field empty without a result's marks, as a press without inputs does:
// no number of an earlier press stays beside the inputs that gave none. Otherwise Zapsat writes
// the value into the field and tells whether the field now shows a result (by default: writes
// it as it is); writing runs the field's change handler, which clears the marks before Vysledek
// sets them. True when the page has a result.
template<typename M, typename D, typename S>
bool Vypocitat(quint16 Cislo, M &Model, D Disciplina, const TVypocet<M, D, S> &Vypocet, S &Stranka,
    QWidget *Pole, const QList<TVstup<M>> &Vstupy, const std::function<bool(double)> &Zapsat = {})
{
    Vyprazdnit(Pole);
    const std::function<bool(M &)> spocitat
        = [&](M &Kterym) { return (Kterym.*Vypocet.Vypocet)(Disciplina, Cislo); };
    if (Cislo == 0)
        return false;
    const modely::TMeze meze;
    if (!spocitat(Model) || !Existuje(Model, meze, Pole, Vstupy, spocitat)
        || !ZapsatVRozsahu(Model, Vypocet.Pole, Pole, Vstupy, spocitat, Zapsat))
        return false;
    return Vysledek(Pole, Stranka.SpravnyVysledek, [&] { (Stranka.*Vypocet.Obarveni)(Cislo); });
}

// A quantity of a page that has one formula for each quantity: its field in model M, the model's
// method for it (false when the formula failed and the model showed its box), the model fields
// the formula needs given, and the marking method of page logic S.
template<typename M, typename S> struct TVzorec
{
    double M::*Pole;
    bool (M::*Vypocet)();
    QList<double M::*> Vstupy;
    void (S::*Obarveni)();
};

// The press of such a result button once the change handler ran and the fields were copied into
// Model: the result field Pole is emptied; with an input not given (Vstup, its field by
// PoleVstupu: model field -> field), or when the computation failed, nothing more happens (the
// field stays empty: no result). Otherwise the quantity's value is written into Pole, and
// Vysledek marks the page's result. True when the page has a result.
template<typename M, typename S, typename P>
bool Vypocitat(M &Model, const TVzorec<M, S> &Vzorec, S &Stranka, QWidget *Pole, P PoleVstupu)
{
    Vyprazdnit(Pole);
    QList<TVstup<M>> vstupy;
    for (double M::*vstup : Vzorec.Vstupy) {
        if (!Vstup(Model.*vstup, PoleVstupu(vstup)))
            return false;
        vstupy.append({ vstup, PoleVstupu(vstup) });
    }
    const std::function<bool(M &)> spocitat = [&](M &Kterym) { return (Kterym.*Vzorec.Vypocet)(); };
    const modely::TMeze meze;
    if (!spocitat(Model) || !Existuje(Model, meze, Pole, vstupy, spocitat)
        || !ZapsatVRozsahu(Model, Vzorec.Pole, Pole, vstupy, spocitat))
        return false;
    return Vysledek(Pole, Stranka.SpravnyVysledek, [&] { (Stranka.*Vzorec.Obarveni)(); });
}

} // namespace varianty
