#pragma once

#include "platform/report/PageLayout.h"

#include <QRectF>
#include <QString>

// What a printed report page shows, read from its pixels: each part is painted alone, as the
// preview, the print and the PDF paint it, and its ink is found in the picture.
namespace testsupport {

// The box of the pixels that `placed` inks when painted alone at `scale` times the design size,
// in page design pixels; empty when it inks none.
QRectF inkOf(const report::PlacedItem &placed, int scale = 4);

// Every pair of labels of the page whose ink boxes overlap, as "name / name"; empty when no text
// prints over another.
QStringList overlappingLabels(const report::Page &page);

// The text a label prints on the page, its lines joined; empty for a part that is no label.
QString printedText(const report::PlacedItem &placed);

} // namespace testsupport
