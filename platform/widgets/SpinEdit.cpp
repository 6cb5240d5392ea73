#include "platform/widgets/SpinEdit.h"

#include "platform/NumberText.h"
#include "platform/widgets/FieldPalette.h"
#include "platform/widgets/FocusPassing.h"
#include "platform/widgets/NumberValidator.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSpinBox>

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
    connect(lineEdit(), &QLineEdit::textEdited, this, &SpinEdit::edited);
}

double SpinEdit::value() const
{
    return m_empty ? 0 : QDoubleSpinBox::value();
}

void SpinEdit::edited(const QString &text)
{
    if (text.isEmpty()) {
        // An empty text is no value, so the spin box keeps quiet when a person deletes the
        // number, and would write its number back once the field is left: told it is cleared,
        // it does not. The edit stays a person's.
        QDoubleSpinBox::clear();
        lineEdit()->setModified(true);
        m_empty = true;
        m_rule->noteEditStart();
        Q_EMIT changed();
        return;
    }
    if (!m_empty)
        return;
    QString typed = text;
    int pos = lineEdit()->cursorPosition();
    if (QDoubleSpinBox::validate(typed, pos) != QValidator::Acceptable)
        return;
    m_empty = false;
    // The spin box takes the number after this; it tells of a change of its value only.
    if (valueFromText(typed) == QDoubleSpinBox::value()) {
        m_rule->noteEditStart();
        Q_EMIT changed();
    }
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
    if (!std::isfinite(value)) {
        clear();
        return;
    }
    // An empty field that gets back the value it held changes its text, not its value: the spin
    // box does not tell of that.
    const bool emptied = m_empty || lineEdit()->text().isEmpty();
    const double held = QDoubleSpinBox::value();
    m_empty = false;
    QDoubleSpinBox::setValue(value);
    if (emptied && QDoubleSpinBox::value() == held)
        Q_EMIT changed();
}

void SpinEdit::clear()
{
    // One change, the emptying, and none for a field that shows nothing already.
    const bool shown = !lineEdit()->text().isEmpty();
    QDoubleSpinBox::clear();
    m_empty = true;
    if (shown) {
        m_rule->noteEditStart();
        Q_EMIT changed();
    }
}

// What a person left in an empty field goes, and so does the number the spin box writes back
// into it when the grouping is switched.
void SpinEdit::keepEmpty()
{
    if (m_empty && !lineEdit()->text().isEmpty())
        QDoubleSpinBox::clear();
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

QSize SpinEdit::sizeHint() const
{
    return room(prefix() + suffix() + QLatin1Char(' '),
        lineEdit()->sizeHint().height() - m_markGrowth.hint(*lineEdit()).height());
}

QSize SpinEdit::minimumSizeHint() const
{
    return room(prefix() + QLatin1Char(' '),
        lineEdit()->minimumSizeHint().height() - m_markGrowth.minimumHint(*lineEdit()).height());
}

QSize SpinEdit::room(const QString &beside, int editHeight) const
{
    ensurePolished();
    // As the spin box measures its room: the bounds cut to 18 characters with what stands beside
    // them, the special text, and a blank for the caret; grouped as the field shows them
    // unfocused, in the unmarked font.
    QStringList texts;
    for (const double bound : { minimum(), maximum() }) {
        const QString text = m_grouped ? locale().toString(bound, 'f', decimals()) : textFromValue(bound);
        texts << text.left(18) + beside;
    }
    if (!specialValueText().isEmpty())
        texts << specialValueText();
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    return style()->sizeFromContents(
        QStyle::CT_SpinBox, &option, QSize(widestText(unmarkedFont(font()), texts) + 2, editHeight), this);
}

void SpinEdit::focusInEvent(QFocusEvent *event)
{
    // The number is typed without groups; it is shown grouped again once the field is left.
    if (isGroupSeparatorShown()) {
        m_grouped = true;
        setGroupSeparatorShown(false);
        keepEmpty();
    }
    QDoubleSpinBox::focusInEvent(event);
    if (!passingFocus(event->reason()))
        Q_EMIT entered();
}

void SpinEdit::reportOutside() const
{
    double typed = 0;
    if (lineEdit()->isModified() && tryStringToFloat(lineEdit()->text(), typed, locale())
        && (typed < minimum() || typed > maximum()))
        m_rule->report(Refusal::Range);
}

void SpinEdit::focusOutEvent(QFocusEvent *event)
{
    // A number a person left outside the bounds (below a minimum above 0) is not taken: the field
    // goes back to its value, or is empty again, and says why.
    reportOutside();
    keepEmpty();
    QDoubleSpinBox::focusOutEvent(event);
    if (passingFocus(event->reason()))
        return;
    if (m_grouped) {
        m_grouped = false;
        setGroupSeparatorShown(true);
        keepEmpty();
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
    // Enter takes the text as the focus leaving does, and says so of a number it does not take
    // (the OK of a dialog that Enter presses next is clicked after the field was left).
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        reportOutside();
        keepEmpty();
    }
    QDoubleSpinBox::keyPressEvent(event);
}

// The spin box takes the text a person left as the field is hidden, closed or its window
// deactivated, and writes its number again when the locale changes.
void SpinEdit::hideEvent(QHideEvent *event)
{
    keepEmpty();
    QDoubleSpinBox::hideEvent(event);
}

void SpinEdit::closeEvent(QCloseEvent *event)
{
    keepEmpty();
    QDoubleSpinBox::closeEvent(event);
}

void SpinEdit::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange || event->type() == QEvent::LocaleChange)
        keepEmpty();
    QDoubleSpinBox::changeEvent(event);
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

void SpinEdit::stepBy(int steps)
{
    if (m_empty)
        setValue(std::clamp(steps * singleStep(), minimum(), maximum()));
    else
        QDoubleSpinBox::stepBy(steps);
}

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const
{
    if (m_empty && !isReadOnly())
        return StepUpEnabled | StepDownEnabled;
    return QDoubleSpinBox::stepEnabled();
}

void SpinEdit::applyBounds()
{
    if (m_minValue == m_maxValue)
        setRange(-Unbounded, Unbounded);
    else
        setRange(std::min(m_minValue, m_maxValue), std::max(m_minValue, m_maxValue));
}

} // namespace platform
