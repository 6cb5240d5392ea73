#include "platform/widgets/GeneralNumberEdit.h"

#include "platform/NumberText.h"
#include "platform/widgets/TextRoom.h"

#include <QFontMetricsF>

#include <algorithm>

namespace platform {

GeneralNumberEdit::GeneralNumberEdit(QWidget *parent)
    : QLineEdit(parent)
{
    setReadOnly(true);
}

QSize GeneralNumberEdit::sizeHint() const
{
    const QSize size = QLineEdit::sizeHint();
    return { std::max(size.width(), widthForWidest()), size.height() };
}

QSize GeneralNumberEdit::minimumSizeHint() const
{
    const QSize size = QLineEdit::minimumSizeHint();
    return { std::max(size.width(), widthForWidest()), size.height() };
}

int GeneralNumberEdit::widthForWidest() const
{
    // The longest texts of the format, negative: the smallest number it writes in fixed notation
    // and a scientific one with a three-digit exponent; every digit the font's widest, the
    // separator the wider of the decimal point and comma, or the field's own.
    const QFontMetricsF metrics(font());
    QChar digit = u'0';
    for (QChar c = u'1'; c <= u'9'; c = QChar(c.unicode() + 1)) {
        if (metrics.horizontalAdvance(c) > metrics.horizontalAdvance(digit))
            digit = c;
    }
    QChar separator = locale().decimalPoint().front();
    for (const QChar c : { QChar(u','), QChar(u'.') }) {
        if (metrics.horizontalAdvance(c) > metrics.horizontalAdvance(separator))
            separator = c;
    }
    int widest = 0;
    for (const double value : { -1.11111111111111e-5, -1.11111111111111e-300 }) {
        QString text = formatGeneral(value, QLocale::c());
        for (QChar &c : text) {
            if (c.isDigit())
                c = digit;
            else if (c == u'.')
                c = separator;
        }
        widest = std::max(widest, textWidth(*this, text));
    }
    // The field's frame and margins around the room its text has.
    return width() - textRoom(*this) + widest;
}

} // namespace platform
