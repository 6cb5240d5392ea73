#pragma once

#include <QColor>
#include <QtGlobal>

// Colours as the settings store them: a 32-bit value with red in the low byte, then green,
// then blue ($00BBGGRR); a high byte of $FF marks a system colour whose low byte is the index
// of a system colour role ($FF000005 the window background). This is the one place that turns
// such a value into a QColor and back.
namespace platform {

using TColor = quint32;

namespace colors {
constexpr TColor clBlack = 0x00000000;
constexpr TColor clWhite = 0x00FFFFFF;
constexpr TColor clRed = 0x000000FF;
constexpr TColor clGreen = 0x00008000;
constexpr TColor clBlue = 0x00FF0000;
constexpr TColor clPurple = 0x00800080;
constexpr TColor clGray = 0x00808080;
constexpr TColor clSilver = 0x00C0C0C0;
constexpr TColor clHighlight = 0xFF00000D;
constexpr TColor clHighlightText = 0xFF00000E;
constexpr TColor clWindow = 0xFF000005;
constexpr TColor clWindowText = 0xFF000008;
constexpr TColor clBtnFace = 0xFF00000F;
constexpr TColor clBtnText = 0xFF000012;
constexpr TColor clBtnHighlight = 0xFF000014;
constexpr TColor clInfoText = 0xFF000017;
constexpr TColor clInfoBk = 0xFF000018;
} // namespace colors

constexpr bool isSystemColor(TColor color)
{
    return (color & 0xFF000000u) == 0xFF000000u;
}

// A system colour takes the current colour of its palette role in the application palette;
// an unknown system index gives the window background. Other high bytes are ignored.
QColor toQColor(TColor color);
// The plain $00BBGGRR value of a colour (alpha dropped); never a system colour.
TColor fromQColor(const QColor &color);

} // namespace platform
