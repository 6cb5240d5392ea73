#pragma once

#include "mathematics/triangle/Trojuhelnik.h"

#include <QList>

#include <array>

// Whether a result the model computed and the inputs of its variant belong to one triangle of
// the selected type. Inputs that fix the triangle more than once must agree, and inputs that
// leave it open must still fit some triangle; each value may lie as far from the true one as
// the rounding of its field allows, carried through the formulas to first order.
namespace Trojuhelnik {

// By quantity: half the last digit its field shows, how far a value typed from a rounded field
// may lie from the true one.
using TOdchylky = std::array<double, PocetVelicin>;

struct TSoulad
{
    // Zadny: the values belong to one triangle. Neshoda: Nesouhlasi disagree with the triangle
    // Urcuji give. Hodnoty: no triangle of the type has the values Urcuji together. Another
    // condition: the values break it (its own words say which).
    TRozpor Rozpor = TRozpor::Zadny;
    QList<TVelicina> Nesouhlasi;
    QList<TVelicina> Urcuji;
};

// For the result Vysledek that m holds, computed by variant Cislo for type Typ from the inputs
// Vstupy (the fields the type fixes do not count; the sides do for an interior angle, which
// the model takes from them whenever all three are known).
TSoulad Soulad(const TTrojuhelnik &m, TTrojTyp Typ, TVelicina Vysledek, quint16 Cislo,
    const QList<TVelicina> &Vstupy, const TOdchylky &Odchylky);

} // namespace Trojuhelnik
