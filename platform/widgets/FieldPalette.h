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

} // namespace platform
