#pragma once

#include <QColor>

class QWidget;

// Background and text colour of an input control (edit, spin edit, combo box) through its
// palette, so the focus, read-only and marking colours can be set and read back.
namespace platform {

void setFieldBackground(QWidget *widget, const QColor &color);
QColor fieldBackground(const QWidget *widget);
void setFieldTextColor(QWidget *widget, const QColor &color);
QColor fieldTextColor(const QWidget *widget);
// Text colour of a label (or any widget that paints its text with its foreground role), and
// optionally its font in bold: cheaper than a style sheet, which the whole widget tree then pays.
void setCaptionColor(QWidget *widget, const QColor &color, bool bold = false);

} // namespace platform
