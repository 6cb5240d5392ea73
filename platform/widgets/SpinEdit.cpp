#include "platform/widgets/SpinEdit.h"

#include "platform/NumberText.h"
#include "platform/widgets/FieldPalette.h"
#include "platform/widgets/NumberValidator.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

namespace {

// The widest range a spin field without bounds takes: every whole 32-bit count.
constexpr double Unbounded = std::numeric_limits<qint32>::max();

} // namespace

SpinEdit::SpinEdit(QWidget *parent)
    : QDoubleSpinBox(parent)
    , m_rule(new NumberValidator(
          lineEdit(), [this] { return rule(); }, this))
{
    setDecimals(0);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    applyBounds();
    // The spin box writes its text and places the caret with the edit's signals blocked.
    connect(this, &QDoubleSpinBox::textChanged, this, [this] {
        m_rule->noteEditStart();
        Q_EMIT changed();
    });
    // An empty text is no value, so the spin box keeps quiet when a person deletes the number:
    // the field changed all the same.
    connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString &text) {
        if (!text.isEmpty())
            return;
        m_rule->noteEditStart();
        Q_EMIT changed();
    });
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

void SpinEdit::setValue(double value)
{
    if (std::isfinite(value)) {
        // An empty field that gets back the value it held changes its text, not its value: the
        // spin box does not tell of that.
        const bool emptied = lineEdit()->text().isEmpty();
        const double held = this->value();
        QDoubleSpinBox::setValue(value);
        if (emptied && this->value() == held)
            Q_EMIT changed();
        return;
    }
    // No number to show, neither a bound nor the value held before; one change, the emptying.
    {
        const QSignalBlocker quiet(this);
        QDoubleSpinBox::setValue(std::clamp(0.0, minimum(), maximum()));
    }
    if (!lineEdit()->text().isEmpty()) {
        lineEdit()->clear();
        Q_EMIT changed();
    }
}

NumberRule SpinEdit::rule() const
{
    return { decimals() > 0 ? decimalSeparator(locale()) : QChar(),
        minimum() < 0 ? NumberKind::RealSigned : NumberKind::Real, locale(), decimals(), minimum(),
        maximum() };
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
    // The number is typed without groups; it is shown grouped again once the field is left.
    if (isGroupSeparatorShown()) {
        m_grouped = true;
        setGroupSeparatorShown(false);
    }
    QDoubleSpinBox::focusInEvent(event);
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        Q_EMIT entered();
}

void SpinEdit::focusOutEvent(QFocusEvent *event)
{
    // A number a person left outside the bounds (below a minimum above 0) is not taken: the field
    // goes back to its value, and says why.
    double typed = 0;
    if (lineEdit()->isModified() && tryStringToFloat(lineEdit()->text(), typed, locale())
        && (typed < minimum() || typed > maximum()))
        m_rule->report(Refusal::Range);
    QDoubleSpinBox::focusOutEvent(event);
    if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason)
        return;
    if (m_grouped) {
        m_grouped = false;
        setGroupSeparatorShown(true);
    }
    Q_EMIT exited();
}

void SpinEdit::keyPressEvent(QKeyEvent *event)
{
    // The spin box hands its keys to its edit directly, past the rule's event filter.
    if (NumberValidator::pastesNothing(event)) {
        event->accept();
        return;
    }
    QDoubleSpinBox::keyPressEvent(event);
}

QValidator::State SpinEdit::validate(QString &input, int &pos) const
{
    QString checked = input;
    int checkedPos = pos;
    if (!m_rule->check(checked, checkedPos))
        return QValidator::Invalid;
    const QValidator::State state = QDoubleSpinBox::validate(checked, checkedPos);
    if (state != QValidator::Invalid) {
        input = checked;
        pos = checkedPos;
        m_rule->hold(input);
    } else if (lineEdit()->isModified()) {
        m_rule->report(Refusal::Character);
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
