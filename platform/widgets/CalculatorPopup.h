#pragma once

#include <QFrame>

#include <optional>

class QLineEdit;

namespace platform {

// The pop-up calculator of a numeric field: digits, the decimal separator, + - * /, sign,
// clear, "=" and OK. A result that is no finite number (a division by zero) leaves the display
// empty, and so does every operation on it until a number is entered or C is pressed. OK (or
// Enter) offers the number the display shows through accepted(), after it completes an operation
// whose second number was entered; right after an operator the display still shows the first
// number, and that is offered. A failed result is offered as NaN. A display that is empty because
// nothing was entered (it started on no number) offers nothing: OK closes it. Esc closes it.
class CalculatorPopup : public QFrame
{
    Q_OBJECT

public:
    explicit CalculatorPopup(QWidget *parent = nullptr);

    // Starts with `value` in the display (none: an empty display) and no pending operation.
    void start(std::optional<double> value);
    // The number the display shows; 0 when it shows none.
    double result() const;
    QString displayText() const;

    // One key of the calculator as its button caption: "0".."9", the locale's decimal
    // separator, "+", "-", "*", "/", "=", "±", "C", "OK".
    void press(const QString &key);

Q_SIGNALS:
    void accepted(double value);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void applyPending();
    bool showsNumber() const;
    void showNumber(double value);

    QLineEdit *m_display = nullptr;
    double m_accumulator = 0;
    QString m_pending; // operator waiting for its second operand
    bool m_startNew = true;
    bool m_failed = false; // the display is empty because a result was no number
};

} // namespace platform
