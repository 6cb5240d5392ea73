#include "platform/widgets/NumericEdit.h"

#include "platform/NumberText.h"
#include "platform/widgets/CalculatorPopup.h"
#include "platform/widgets/FieldPalette.h"
#include "platform/widgets/FocusPassing.h"
#include "platform/widgets/NumberValidator.h"
#include "platform/widgets/TextRoom.h"

#include <QAction>
#include <QDropEvent>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QPainter>
#include <QPixmap>
#include <QResizeEvent>
#include <QScreen>

#include <cmath>

namespace platform {

namespace {

// A small calculator glyph for the field's button: a body with a display and a key grid.
QIcon calculatorIcon()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QColor(60, 60, 60));
    painter.setBrush(QColor(225, 225, 225));
    painter.drawRect(2, 0, 11, 15);
    painter.setBrush(QColor(190, 220, 190));
    painter.drawRect(4, 2, 7, 3);
    painter.setBrush(QColor(60, 60, 60));
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            painter.drawRect(4 + 3 * col, 7 + 3 * row, 1, 1);
    return QIcon(pixmap);
}

QString editMask(int decimalPlaces)
{
    if (decimalPlaces <= 0)
        return QStringLiteral("0");
    return QStringLiteral("0.") + QString(decimalPlaces, QLatin1Char('#'));
}

// The display mask with as many optional decimals after its own as make `places` (",0.000" with
// 5 gives ",0.000##"); a mask of whole numbers gains them after its last digit.
QString maskWithPlaces(const QString &mask, int places)
{
    const auto digit = [](QChar c) { return c == QLatin1Char('0') || c == QLatin1Char('#'); };
    qsizetype point = mask.indexOf(QLatin1Char('.'));
    if (point < 0) {
        qsizetype last = mask.size() - 1;
        while (last >= 0 && !digit(mask[last]))
            --last;
        if (last < 0 || places <= 0)
            return mask;
        return mask.left(last + 1) + QLatin1Char('.') + QString(places, QLatin1Char('#'))
            + mask.mid(last + 1);
    }
    qsizetype end = point + 1;
    while (end < mask.size() && digit(mask[end]))
        ++end;
    const qsizetype shown = end - point - 1;
    if (shown >= places)
        return mask;
    return mask.left(end) + QString(places - shown, QLatin1Char('#')) + mask.mid(end);
}

} // namespace

NumericEdit::NumericEdit(QWidget *parent)
    : QLineEdit(parent)
    , m_validator(new NumberValidator(this, [this] { return rule(); }))
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValidator(m_validator);
    connect(this, &QLineEdit::textChanged, this, &NumericEdit::onTextChanged);
    // An edit whose separator the validator replaced is set anew, which clears the flag.
    connect(this, &QLineEdit::textEdited, this, [this] { setModified(true); });
}

NumericEdit::~NumericEdit() = default;

double NumericEdit::value() const
{
    double value = 0;
    if (!tryStringToFloat(m_editText, value))
        return 0;
    return clamped(value);
}

void NumericEdit::setValue(double value)
{
    writeEditText(textForValue(value), Write::Code);
}

bool NumericEdit::holdsValue() const
{
    double parsed = 0;
    return isBlank() || tryStringToFloat(m_editText, parsed);
}

void NumericEdit::setNumberKind(NumberKind kind)
{
    m_kind = kind;
}

NumberRule NumericEdit::rule() const
{
    NumberRule rule { decimalSeparator(QLocale()), m_kind, QLocale() };
    if (hasRange()) {
        rule.minimum = std::min(m_minValue, m_maxValue);
        rule.maximum = std::max(m_minValue, m_maxValue);
    }
    if (m_keepsTypedDigits)
        rule.decimals = m_decimalPlaces;
    return rule;
}

void NumericEdit::setDecimalPlaces(int places)
{
    places = qBound(0, places, MaxDecimalPlaces);
    if (places == m_decimalPlaces)
        return;
    m_decimalPlaces = places;
    double current = 0;
    if (tryStringToFloat(m_editText, current))
        writeEditText(textForValue(current), Write::Keep);
}

void NumericEdit::setDisplayFormat(const QString &mask)
{
    m_displayFormat = mask;
    showCurrentText();
}

void NumericEdit::setMinValue(double value)
{
    setRange(value, m_maxValue);
}

void NumericEdit::setMaxValue(double value)
{
    setRange(m_minValue, value);
}

void NumericEdit::setRange(double minValue, double maxValue)
{
    m_minValue = minValue;
    m_maxValue = maxValue;
    double current = 0;
    if (tryStringToFloat(m_editText, current))
        writeEditText(textForValue(current), Write::Keep);
}

void NumericEdit::setZeroEmpty(bool on)
{
    if (m_zeroEmpty == on)
        return;
    m_zeroEmpty = on;
    double current = 0;
    if (m_editText.isEmpty() || tryStringToFloat(m_editText, current))
        writeEditText(textForValue(current), Write::Keep);
}

void NumericEdit::setKeepsTypedDigits(bool on)
{
    m_keepsTypedDigits = on;
    showCurrentText();
}

QString NumericEdit::displayText() const
{
    double parsed = 0;
    if (!tryStringToFloat(m_editText, parsed))
        return m_editText; // empty or what was typed
    const double shown = clamped(parsed);
    if (m_zeroEmpty && shown == 0)
        return QString();
    if (m_displayFormat.isEmpty())
        return m_editText;
    return formatNonZero(shownMask(), shown);
}

double NumericEdit::shownStep(double value) const
{
    return std::pow(10.0, -shownDecimals(value));
}

int NumericEdit::shownDecimals(double value) const
{
    int places = m_decimalPlaces;
    if (!m_displayFormat.isEmpty()) {
        const qsizetype point = m_displayFormat.indexOf(QLatin1Char('.'));
        int masked = 0;
        for (qsizetype i = point + 1; point >= 0 && i < m_displayFormat.size()
             && (m_displayFormat[i] == QLatin1Char('0') || m_displayFormat[i] == QLatin1Char('#'));
             ++i)
            ++masked;
        places = std::min(places, masked);
    }
    if (value != 0 && std::fabs(value) < std::pow(10.0, -places) / 2)
        return 2 - static_cast<int>(std::floor(std::log10(std::fabs(value))));
    return places;
}

void NumericEdit::setShowButton(bool on)
{
    if (m_showButton == on)
        return;
    m_showButton = on;
    if (on && !m_buttonAction) {
        m_buttonAction = addAction(calculatorIcon(), QLineEdit::TrailingPosition);
        connect(m_buttonAction, &QAction::triggered, this, &NumericEdit::openCalculator);
    }
    if (m_buttonAction)
        m_buttonAction->setVisible(on);
    // The line edit asks for the button's room from now on, but tells no layout of it: the field
    // would take that room only at its next new font (a result set bold) and move its neighbours.
    updateGeometry();
    showCurrentText();
}

void NumericEdit::openCalculator()
{
    if (isReadOnly() || !isEnabled())
        return;
    if (!m_calculator) {
        m_calculator = new CalculatorPopup(this);
        connect(m_calculator, &CalculatorPopup::accepted, this, [this](double result) {
            m_calculator->hide();
            enterTyped(result);
        });
    }
    // An empty field opens an empty calculator.
    m_calculator->start(isBlank() || !holdsValue() ? std::nullopt : std::optional(value()));
    m_calculator->adjustSize();
    QPoint position = mapToGlobal(QPoint(width() - m_calculator->width(), height()));
    if (const QScreen *screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        position.setX(qBound(area.left(), position.x(), area.right() - m_calculator->width()));
        if (position.y() + m_calculator->height() > area.bottom())
            position.setY(mapToGlobal(QPoint(0, 0)).y() - m_calculator->height());
    }
    m_calculator->move(position);
    m_calculator->show();
}

std::optional<Refusal> NumericEdit::refusalOf(double value) const
{
    // As if the person had typed the whole number over the field's text.
    if (!std::isfinite(value))
        return Refusal::Overflow;
    const QString typed = formatFloat(editMask(m_decimalPlaces), value);
    if (const Accepted accepted = acceptEdit(m_editText, typed, rule(), EditPlace { 0, typed.size() });
        !accepted)
        return accepted.refusal;
    // A typed number may stay below a positive minimum while more digits can follow; a whole one
    // is refused there.
    if (double entered = 0; tryStringToFloat(typed, entered) && clamped(entered) != entered)
        return Refusal::Range;
    return std::nullopt;
}

bool NumericEdit::takes(double value) const
{
    return !refusalOf(value);
}

bool NumericEdit::enterTyped(double value)
{
    if (const std::optional<Refusal> refusal = refusalOf(value)) {
        m_validator->report(*refusal);
        return false;
    }
    writeEditText(textForValue(value), Write::User);
    return true;
}

void NumericEdit::setBackgroundColor(const QColor &color)
{
    setFieldBackground(this, color);
}

QColor NumericEdit::backgroundColor() const
{
    return fieldBackground(this);
}

void NumericEdit::setTextColor(const QColor &color)
{
    setFieldTextColor(this, color);
}

QColor NumericEdit::textColor() const
{
    return fieldTextColor(this);
}

void NumericEdit::focusInEvent(QFocusEvent *event)
{
    const bool enter = !m_focused; // not when the focus only comes back from a pop-up or window
    m_focused = true;
    showCurrentText();
    // Keys go after the number, unless a click or Tab places the caret.
    if (enter)
        end(false);
    QLineEdit::focusInEvent(event);
    if (enter)
        Q_EMIT entered();
}

void NumericEdit::focusOutEvent(QFocusEvent *event)
{
    if (passingFocus(event->reason())) {
        QLineEdit::focusOutEvent(event);
        return;
    }
    // The typed text is written back as the field holds it: rounded to its places, clamped
    // to its bounds (a number a person left below them is told). A text that is no number stays
    // as it is.
    double typed = 0;
    if (tryStringToFloat(m_editText, typed)) {
        if (isModified() && clamped(typed) != typed)
            m_validator->report(Refusal::Range);
        writeEditText(textForValue(typed), Write::Keep);
    }
    m_focused = false;
    showCurrentText();
    QLineEdit::focusOutEvent(event);
    Q_EMIT exited();
}

QSize NumericEdit::sizeHint() const
{
    return QLineEdit::sizeHint() - m_markGrowth.hint(*this);
}

QSize NumericEdit::minimumSizeHint() const
{
    return QLineEdit::minimumSizeHint() - m_markGrowth.minimumHint(*this);
}

bool NumericEdit::event(QEvent *event)
{
    // A number shown shorter than it is, or wider than the field, shows whole in the tool tip,
    // before the field's own tip.
    if (event->type() == QEvent::ToolTip) {
        const QString whole = m_focused ? m_editText : displayText();
        if (QLineEdit::text() != whole || !fitsIn(*this, whole)) {
            showWholeText(this, *static_cast<QHelpEvent *>(event), whole);
            return true;
        }
    }
    const bool result = QLineEdit::event(event);
    if (changesTextRoom(event->type()))
        showCurrentText();
    return result;
}

void NumericEdit::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    showCurrentText();
}

void NumericEdit::dropEvent(QDropEvent *event)
{
    // A drop goes into the number as the field holds it, not into its grouped display.
    if (!m_focused)
        showText(m_editText);
    QLineEdit::dropEvent(event);
    if (!m_focused)
        showCurrentText();
}

void NumericEdit::onTextChanged(const QString &text)
{
    if (m_internal)
        return;
    // Typing, the clipboard, setText() and clear(): the edit text is what the box now holds.
    const bool differs = text != m_editText;
    m_editText = text;
    if (!m_focused)
        showCurrentText();
    if (differs)
        Q_EMIT changed();
}

void NumericEdit::writeEditText(const QString &text, Write kind)
{
    const bool differs = text != m_editText;
    m_editText = text;
    bool modified = isModified();
    if (kind == Write::Code)
        modified = false;
    else if (kind == Write::User)
        modified = true;
    showCurrentText();
    setModified(modified);
    if (differs)
        Q_EMIT changed();
}

void NumericEdit::showCurrentText()
{
    showText(m_focused ? m_editText : fittedText());
    // A text wider than the field shows its start.
    if (!m_focused)
        setCursorPosition(0);
}

QString NumericEdit::fittedText() const
{
    double parsed = 0;
    const QString whole = displayText();
    if (whole.isEmpty() || !tryStringToFloat(m_editText, parsed) || fitsIn(*this, whole))
        return whole;
    return formatToFit(m_displayFormat.isEmpty() ? editMask(m_decimalPlaces) : shownMask(), clamped(parsed),
        [this](const QString &text) { return fitsIn(*this, text); });
}

QString NumericEdit::shownMask() const
{
    return m_keepsTypedDigits ? maskWithPlaces(m_displayFormat, m_decimalPlaces) : m_displayFormat;
}

void NumericEdit::showText(const QString &shown)
{
    if (shown == QLineEdit::text())
        return;
    const bool modified = isModified();
    m_internal = true;
    setText(shown);
    m_internal = false;
    setModified(modified);
}

QString NumericEdit::textForValue(double value) const
{
    // What is no number, or beyond every number, is not shown: the field stays empty.
    if (!std::isfinite(value))
        return QString();
    value = clamped(value);
    if (m_zeroEmpty && value == 0)
        return QString();
    return formatNonZero(editMask(m_decimalPlaces), value);
}

double NumericEdit::clamped(double value) const
{
    if (!hasRange())
        return value;
    const double low = std::min(m_minValue, m_maxValue);
    const double high = std::max(m_minValue, m_maxValue);
    return std::clamp(value, low, high);
}

} // namespace platform
