#pragma once

#include "frame/Varianty.h"
#include "mathematics/triangle/TrojuhelnikL.h"

#include <QList>

// The triangle's quantities as data: which variant computes a quantity from which inputs, in
// the order the press tries them; which fields its marking leaves alone; which filled fields
// make its button worth pressing; and which inputs its hint names. The four lists differ on
// purpose and are kept apart. Types are bits of a mask by the selector's item index.
namespace trojuhelnik {

using V = TVelicinaTroj;

constexpr quint32 P = varianty::Bit(0); // right
constexpr quint32 R = varianty::Bit(1); // isosceles
constexpr quint32 S = varianty::Bit(2); // equilateral
constexpr quint32 O = varianty::Bit(3); // general
constexpr quint32 Vse = P | R | S | O;

// The 22 quantities in the model's order.
const QList<V> &Vsechny();

// The variants of the first chain (of the types that have them) and of the second chain (every
// type), each with its inputs in the order the press tests them.
const QList<varianty::TVariantaVelicin<V>> &PrvniRetez();
const QList<varianty::TVariantaVelicin<V>> &DruhyRetez();
// The inputs of variant Cislo of quantity Vysledek, from either chain; empty for an unknown one.
QList<V> Vstupy(V Vysledek, quint16 Cislo);

// The marking of the variants Cisla of quantity Vysledek: the fields left unmarked, by the type
// selected when marking (besides the inputs and the result), and whether an input among them is
// still marked as an input.
struct TZnaceni
{
    V Vysledek;
    QList<quint16> Cisla;
    QList<QList<V>> Neoznacene; // by type, 0 to 3
    bool PevneVstupy;
};
const QList<TZnaceni> &Znaceni();

// One check of a quantity's button for the types Typy: every group has a filled field (a group
// of one field: that field). No groups: the button is underlined without a check.
struct TPodminka
{
    V Vysledek;
    quint32 Typy;
    QList<QList<V>> Skupiny;
};
const QList<TPodminka> &Podminky();

// The combinations a button's hint names, by type, in the order shown.
const QList<varianty::TKombinace<V>> &Napovedy();

} // namespace trojuhelnik
