/*
 * Converts between TColor and QColor. A plain TColor holds red in its lowest byte, then green,
 * then blue; a system colour carries an index there, looked up in the application's palette at
 * each call. The way back gives plain colours only, so a system colour sent through both no longer
 * follows the palette.
 */
#include "platform/widgets/Colors.h"

#include <QGuiApplication>
#include <QPalette>

namespace platform {

namespace {

// The system colour indexes the program meets, as palette roles.
bool roleOf(int index, QPalette::ColorGroup &group, QPalette::ColorRole &role)
{
    group = QPalette::Active;
    switch (index) {
    case 1: // desktop
    case 4: // menu
    case 12: // application work space
    case 15: // button face
        role = index == 15 ? QPalette::Button : QPalette::Window;
        return true;
    case 5:
        role = QPalette::Base;
        return true;
    case 7: // menu text
    case 9: // caption text
        role = QPalette::WindowText;
        return true;
    case 8:
        role = QPalette::Text;
        return true;
    case 13:
        role = QPalette::Highlight;
        return true;
    case 14:
        role = QPalette::HighlightedText;
        return true;
    case 16:
        role = QPalette::Dark;
        return true;
    case 17:
        group = QPalette::Disabled;
        role = QPalette::Text;
        return true;
    case 18:
        role = QPalette::ButtonText;
        return true;
    case 20:
        role = QPalette::Light;
        return true;
    case 21:
        role = QPalette::Shadow;
        return true;
    case 22:
        role = QPalette::Midlight;
        return true;
    case 23:
        role = QPalette::ToolTipText;
        return true;
    case 24:
        role = QPalette::ToolTipBase;
        return true;
    case 26:
        role = QPalette::Link;
        return true;
    default:
        // The role is left unset here, so a caller must not read it after false.
        return false;
    }
}

} // namespace

QColor toQColor(TColor color)
{
    if (isSystemColor(color)) {
        QPalette::ColorGroup group;
        QPalette::ColorRole role;
        // An index without a role is shown in the active Base colour.
        if (!roleOf(static_cast<int>(color & 0xFFu), group, role)) {
            group = QPalette::Active;
            role = QPalette::Base;
        }
        return QGuiApplication::palette().color(group, role);
    }
    // For example 0xFF8000 gives red 0, green 128 and blue 255.
    return QColor(static_cast<int>(color & 0xFFu), static_cast<int>((color >> 8) & 0xFFu),
        static_cast<int>((color >> 16) & 0xFFu));
}

TColor fromQColor(const QColor &color)
{
    // Converted first because the colour may be held in another model, such as HSV; its alpha is
    // dropped.
    const QColor rgb = color.toRgb();
    return static_cast<TColor>(rgb.red()) | (static_cast<TColor>(rgb.green()) << 8)
        | (static_cast<TColor>(rgb.blue()) << 16);
}

} // namespace platform
