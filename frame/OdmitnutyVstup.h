#pragma once

#include "platform/NumberInput.h"

#include <QString>

// Why a field refused what a person typed or pasted, in the words of the language file (section
// "Obecne"): what the field takes ("Jen číslice a desetinný oddělovač „,“"), that a character
// stands once, no negative value, its range ("Rozsah 0 – 360") or a number beyond any range. The
// data module shows it at the field.
QString TextOdmitnuti(const platform::InputRefusal &Odmitnuti);

// The language text of key Klic of section "Obecne" with its "%s" filled by Hodnoty in order.
QString TextObecne(const char *Klic, const QStringList &Hodnoty = {});
