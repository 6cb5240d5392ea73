#pragma once

#include <QFlags>

class QWidget;

// A control's font style as a set of bold, italic, underline and strike-out, so that marking
// (bold result, struck-out input) and the computability underline can be set and compared
// as a whole, and copied to a report label.
namespace platform {

enum class FontStyleFlag { Bold = 0x1, Italic = 0x2, Underline = 0x4, StrikeOut = 0x8 };
Q_DECLARE_FLAGS(FontStyle, FontStyleFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(FontStyle)

FontStyle fontStyle(const QWidget *widget);
// Sets exactly the given style; the font's family and size stay.
void setFontStyle(QWidget *widget, FontStyle style);

} // namespace platform
