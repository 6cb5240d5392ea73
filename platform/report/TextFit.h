#pragma once

#include "platform/report/ReportItems.h"

#include <QHash>

namespace report {

class Band;

// Room for the right-aligned texts of a band's rows, so that a long value never prints over the
// caption or symbol beside it. A row is the labels whose tops lie within a few pixels of each
// other. A right-aligned label with auto size keeps its right edge; its text may reach left up
// to the printed end of the rightmost text to its left, less a gap. A text wider than that room
// takes a smaller font (down to three fifths of its size), and below that it is broken over
// lines (at a space where one is near) in the smallest font. The lines take the space down to
// the next part under the row; beyond it the row grows, and the parts below the row's span move
// down. Labels that fit are left out of the result.
QHash<const Label *, FittedText> fitRows(const Band &band);

// Width of a text in a font, in design pixels, as it prints.
qreal textWidth(const QString &text, const FontSpec &font);

} // namespace report
