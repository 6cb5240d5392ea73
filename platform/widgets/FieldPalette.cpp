#include "platform/widgets/FieldPalette.h"

#include <QPalette>
#include <QWidget>

namespace platform {

// Edits paint their background with Base, a drop-down list without editor with Button:
// set both so every kind of field takes the colour.
void setFieldBackground(QWidget *widget, const QColor &color)
{
    if (!widget)
        return;
    QPalette palette = widget->palette();
    for (const auto group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
        palette.setColor(group, QPalette::Base, color);
        palette.setColor(group, QPalette::Button, color);
    }
    widget->setPalette(palette);
}

QColor fieldBackground(const QWidget *widget)
{
    return widget ? widget->palette().color(QPalette::Active, QPalette::Base) : QColor();
}

void setFieldTextColor(QWidget *widget, const QColor &color)
{
    if (!widget)
        return;
    QPalette palette = widget->palette();
    for (const auto group : { QPalette::Active, QPalette::Inactive }) {
        palette.setColor(group, QPalette::Text, color);
        palette.setColor(group, QPalette::ButtonText, color);
    }
    widget->setPalette(palette);
}

QColor fieldTextColor(const QWidget *widget)
{
    return widget ? widget->palette().color(QPalette::Active, QPalette::Text) : QColor();
}

void setCaptionColor(QWidget *widget, const QColor &color, bool bold)
{
    if (!widget)
        return;
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    widget->setPalette(palette);
    widget->setForegroundRole(QPalette::WindowText);
    if (bold) {
        QFont font = widget->font();
        font.setBold(true);
        widget->setFont(font);
    }
}

} // namespace platform
