#include "platform/widgets/SpinEdit.h"

#include "platform/widgets/FieldPalette.h"
#include "platform/widgets/NumberValidator.h"

#include <QFocusEvent>
#include <QLineEdit>

#include <limits>

namespace platform {

namespace {

// The widest range a spin field without bounds takes: every whole 32-bit count.
constexpr double Unbounded = std::numeric_limits<qint32>::max();

} // namespace

SpinEdit::SpinEdit(QWidget *parent)
    : QDoubleSpinBox(parent)
    , m_rule(new NumberValidator(
          lineEdit(), [this] { return decimals() > 0 ? decimalSeparator(locale()) : QChar(); }))
{
    setDecimals(0);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    applyBounds();
    connect(this, &QDoubleSpinBox::textChanged, this, [this] { Q_EMIT changed(); });
}

void SpinEdit::setMinValue(double value)
{
    m_minValue = value;
    applyBounds();
}

void SpinEdit::setMaxValue(double value)
{
    m_maxValue = value;
    applyBounds();
}

void SpinEdit::setBounds(double minValue, double maxValue)
{
    m_minValue = minValue;
    m_maxValue = maxValue;
    applyBounds();
}

void SpinEdit::setBackgroundColor(const QColor &color)
{
    setFieldBackground(this, color);
}

QColor SpinEdit::backgroundColor() const
{
    return fieldBackground(this);
}

void SpinEdit::setTextColor(const QColor &color)
{
    setFieldTextColor(this, color);
}

QColor SpinEdit::textColor() const
{
    return fieldTextColor(this);
}

void SpinEdit::focusInEvent(QFocusEvent *event)
{
    QDoubleSpinBox::focusInEvent(event);
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        Q_EMIT entered();
}

void SpinEdit::focusOutEvent(QFocusEvent *event)
{
    QDoubleSpinBox::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        Q_EMIT exited();
}

QValidator::State SpinEdit::validate(QString &input, int &pos) const
{
    m_rule->setKind(minimum() < 0 ? NumberKind::RealSigned : NumberKind::Real);
    QString checked = input;
    if (!m_rule->check(checked))
        return QValidator::Invalid;
    const QValidator::State state = QDoubleSpinBox::validate(checked, pos);
    if (state != QValidator::Invalid) {
        input = checked;
        m_rule->hold(input);
    }
    return state;
}

void SpinEdit::applyBounds()
{
    if (m_minValue == m_maxValue)
        setRange(-Unbounded, Unbounded);
    else
        setRange(std::min(m_minValue, m_maxValue), std::max(m_minValue, m_maxValue));
}

} // namespace platform
