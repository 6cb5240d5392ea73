#include "platform/widgets/FontStyle.h"

#include <QWidget>

namespace platform {

FontStyle fontStyle(const QWidget *widget)
{
    FontStyle style;
    if (!widget)
        return style;
    const QFont font = widget->font();
    style.setFlag(FontStyleFlag::Bold, font.bold());
    style.setFlag(FontStyleFlag::Italic, font.italic());
    style.setFlag(FontStyleFlag::Underline, font.underline());
    style.setFlag(FontStyleFlag::StrikeOut, font.strikeOut());
    return style;
}

void setFontStyle(QWidget *widget, FontStyle style)
{
    if (!widget)
        return;
    QFont font = widget->font();
    font.setBold(style.testFlag(FontStyleFlag::Bold));
    font.setItalic(style.testFlag(FontStyleFlag::Italic));
    font.setUnderline(style.testFlag(FontStyleFlag::Underline));
    font.setStrikeOut(style.testFlag(FontStyleFlag::StrikeOut));
    widget->setFont(font);
}

} // namespace platform
