/*
 * Runs a calculator whose display text is also where its operand is kept. Buttons and keyboard
 * both end in press(), which edits the text or, for an operator, "=" or OK, has applyPending()
 * read the number back, combine it with m_accumulator and show the result. Operations run in the
 * order entered, without precedence: 2 + 3 * 4 = gives 20. m_startNew says that the next digit
 * begins a new number; m_failed tells a failed result from a display where nothing was entered.
 */
#include "platform/widgets/CalculatorPopup.h"

#include "platform/NumberInput.h"
#include "platform/NumberText.h"
#include "platform/widgets/GeneralNumberEdit.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLocale>
#include <QToolButton>

#include <cmath>
#include <limits>

namespace platform {

namespace {

QString plusMinus()
{
    return QString(QChar(0x00B1));
}

// The button's caption and the comparison in press() both come from here, so they match as long as
// the default locale stays the same.
QString decimalSeparator()
{
    return QLocale().decimalPoint();
}

} // namespace

CalculatorPopup::CalculatorPopup(QWidget *parent)
    : QFrame(parent, Qt::Popup)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);

    // As wide as the longest result it writes.
    m_display = new GeneralNumberEdit(this);
    m_display->setAlignment(Qt::AlignRight);
    // Neither the display nor the buttons take the focus, so typed keys reach keyPressEvent() of
    // the popup itself.
    m_display->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(m_display, 0, 0, 1, 4);

    const QString keys[5][4] = {
        { QStringLiteral("C"), plusMinus(), QStringLiteral("/"), QStringLiteral("*") },
        { QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("-") },
        { QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("+") },
        { QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("=") },
        { QStringLiteral("0"), decimalSeparator(), QStringLiteral("OK"), QString() },
    };
    for (int row = 0; row < 5; ++row) {
        for (int col = 0; col < 4; ++col) {
            const QString key = keys[row][col];
            if (key.isEmpty())
                continue;
            auto *button = new QToolButton(this);
            button->setText(key);
            button->setFocusPolicy(Qt::NoFocus);
            button->setMinimumSize(26, 22);
            // OK also fills the column of the empty last caption, which gets no button.
            const int span = key == QLatin1String("OK") ? 2 : 1;
            layout->addWidget(button, row + 1, col, 1, span);
            connect(button, &QToolButton::clicked, this, [this, key] { press(key); });
        }
    }
    start(0);
}

void CalculatorPopup::start(std::optional<double> value)
{
    m_accumulator = 0;
    m_pending.clear();
    if (value)
        showNumber(*value);
    else
        m_display->clear();
    // Set after showNumber(), which writes m_failed itself: a start on a value that is not finite
    // counts as nothing entered, and OK then closes.
    m_failed = false;
    m_startNew = true;
}

double CalculatorPopup::result() const
{
    double value = 0;
    return tryStringToFloat(m_display->text(), value) ? value : 0;
}

QString CalculatorPopup::displayText() const
{
    return m_display->text();
}

void CalculatorPopup::press(const QString &key)
{
    const QString separator = decimalSeparator();
    // Until a number is entered into an empty display, only digits and C do something.
    const bool nothing = !showsNumber() && !m_failed;
    if (key.size() == 1 && key[0].isDigit()) {
        // A lone 0 is replaced, not extended: 0 then 7 shows 7, not 07.
        if (m_startNew || m_display->text() == QLatin1String("0"))
            m_display->setText(key);
        else
            m_display->setText(m_display->text() + key);
        m_startNew = false;
        m_failed = false;
    } else if (key == separator) {
        if (m_startNew) {
            m_display->setText(QStringLiteral("0") + separator);
            m_startNew = false;
        } else if (!m_display->text().contains(separator)) {
            m_display->setText(m_display->text() + separator);
        }
        m_failed = false;
    } else if (key == plusMinus()) {
        if (!showsNumber())
            return;
        showNumber(-result());
        // The negated number counts as entered, so after an operator it is the second operand: 5 +
        // ± = computes 5 + -5 and shows 0.
        m_startNew = false;
    } else if (key == QLatin1String("C")) {
        start(0);
    } else if (nothing && key != QLatin1String("OK")) {
        return;
    } else if (key == QLatin1String("+") || key == QLatin1String("-") || key == QLatin1String("*")
        || key == QLatin1String("/")) {
        // An operator right after another only replaces it: 5 + * 3 = gives 15. After "=" nothing
        // is pending, so the shown result is taken as the first operand.
        if (!m_startNew || m_pending.isEmpty())
            applyPending();
        m_pending = key;
        m_startNew = true;
    } else if (key == QLatin1String("=")) {
        // Runs even when no second number was entered; the first number, still shown, then serves
        // as both: 5 + = gives 10.
        applyPending();
        m_pending.clear();
        m_startNew = true;
    } else if (key == QLatin1String("OK")) {
        // An operation whose second number was entered is completed; right after its operator
        // the display shows the first number, which is offered as it stands.
        if (!m_pending.isEmpty() && !m_startNew)
            applyPending();
        m_pending.clear();
        m_startNew = true;
        // Read here and not through result(), whose 0 for an empty display looks the same as a
        // shown 0.
        double value = 0;
        if (tryStringToFloat(m_display->text(), value))
            Q_EMIT accepted(value);
        else if (m_failed)
            Q_EMIT accepted(std::numeric_limits<double>::quiet_NaN());
        else
            close();
    }
}

void CalculatorPopup::keyPressEvent(QKeyEvent *event)
{
    const QString text = event->text();
    switch (event->key()) {
    case Qt::Key_Escape:
        close();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        press(QStringLiteral("OK"));
        return;
    case Qt::Key_Delete:
        press(QStringLiteral("C"));
        return;
    case Qt::Key_Backspace:
        // A result, or a first operand waiting to be replaced, stays whole. Removing the last
        // character leaves 0, not an empty display.
        if (!m_startNew) {
            const QString shown = m_display->text();
            m_display->setText(shown.size() > 1 ? shown.left(shown.size() - 1) : QStringLiteral("0"));
        }
        return;
    default:
        break;
    }
    if (text.size() == 1 && QStringLiteral("+-*/=").contains(text.front())) {
        press(text);
        return;
    }
    // Digits and the separator as a numeric field takes them; the display keeps one separator.
    const Accepted key = text.size() == 1 ? acceptKey(text.front(), QString(), QString(),
                             platform::decimalSeparator(QLocale()), NumberKind::Real)
                                          : Accepted { QString(), Refusal::Character };
    // A refused key and a backspace character mean nothing to press() and go to the base class.
    if (!key || key.text == QStringLiteral("\b"))
        QFrame::keyPressEvent(event);
    else
        press(key.text);
}

void CalculatorPopup::applyPending()
{
    // A display without a number (a division by zero before) is no operand: what follows
    // computes nothing until a number is entered.
    const double operand = showsNumber() ? result() : std::numeric_limits<double>::quiet_NaN();
    // With no operator pending the operand passes through unchanged and becomes the first one of
    // the next operation.
    double value = operand;
    if (m_pending == QLatin1String("+"))
        value = m_accumulator + operand;
    else if (m_pending == QLatin1String("-"))
        value = m_accumulator - operand;
    else if (m_pending == QLatin1String("*"))
        value = m_accumulator * operand;
    else if (m_pending == QLatin1String("/"))
        value = m_accumulator / operand; // x / 0 leaves the display empty
    m_accumulator = value;
    showNumber(value);
}

bool CalculatorPopup::showsNumber() const
{
    double value = 0;
    return tryStringToFloat(m_display->text(), value);
}

void CalculatorPopup::showNumber(double value)
{
    // A result that is no number, or beyond every number, is not shown.
    m_failed = !std::isfinite(value);
    // The text has to stay readable by tryStringToFloat(), since the next operand is taken from
    // it.
    m_display->setText(m_failed ? QString() : formatGeneral(value));
}

} // namespace platform
