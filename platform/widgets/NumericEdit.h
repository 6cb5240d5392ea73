#pragma once

#include "platform/NumberInput.h"
#include "platform/widgets/UnmarkedSize.h"

#include <QLineEdit>

#include <optional>

class QAction;

namespace platform {

class CalculatorPopup;
class NumberValidator;

// The program's numeric field. It holds a double whose text has at most `decimalPlaces`
// decimals; while it has the focus it shows that edit text, otherwise the value formatted with
// the display mask (",0.###"). The value is the number the edit text shows: a value written
// from code is rounded to the decimal places (and read back so) and clamped to [minValue,
// maxValue] when the two differ. A value other than 0 that would round to 0, at the decimal
// places or in the display mask, is shown with three significant digits in scientific notation
// ("6,28E-05") and read back so. A value that is not a finite number leaves the field empty.
// An empty text and any other text that is not a number read as 0. With zeroEmpty a value of 0
// is shown as an empty field. While the field does not have the focus, a number its display mask
// writes wider than the field shows in a shorter form that fits (fewer decimals, or scientific
// notation: formatToFit), and whole in the field's tool tip; the value and displayText() stay
// whole.
//
// A person's edits (typing, the keypad, paste, drop) take a number only (see NumberValidator),
// with the decimal separator of QLocale() at the time of the edit, within the bounds and within
// the range of a double; what is refused is reported to InputRefusals. Writes from code are not
// filtered. A text that is no number (written from code) is not a value: holdsValue() is false.
//
// changed() is the field's change event: it is emitted whenever the edit text changes, by
// typing, by the clipboard commands and by writes from code (setValue, setText, clear), before
// the write returns. setValue() clears the modified flag before it emits; typing sets it.
//
// Use value()/setValue(), editText() and displayText(); QLineEdit::text() is whichever of the
// two texts is on screen.
class NumericEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(double value READ value WRITE setValue)
    Q_PROPERTY(int decimalPlaces READ decimalPlaces WRITE setDecimalPlaces)
    Q_PROPERTY(QString displayFormat READ displayFormat WRITE setDisplayFormat)
    Q_PROPERTY(double minValue READ minValue WRITE setMinValue)
    Q_PROPERTY(double maxValue READ maxValue WRITE setMaxValue)
    Q_PROPERTY(bool zeroEmpty READ zeroEmpty WRITE setZeroEmpty)
    Q_PROPERTY(bool showButton READ showButton WRITE setShowButton)
    Q_PROPERTY(bool keepsTypedDigits READ keepsTypedDigits WRITE setKeepsTypedDigits)

public:
    static constexpr int MaxDecimalPlaces = 15;

    explicit NumericEdit(QWidget *parent = nullptr);
    ~NumericEdit() override;

    double value() const;
    void setValue(double value);
    // False while the edit text is something other than blank (isBlank) or a number (a text of
    // letters written from code); value() then reads 0.
    bool holdsValue() const;
    // True while the field holds no number (noNumberYet: empty, a lone sign or separator). It
    // reads 0, as empty, and gives no input.
    bool isBlank() const { return noNumberYet(m_editText); }

    // What a person may type: decimal numbers (the default), signed ones or scientific notation.
    NumberKind numberKind() const { return m_kind; }
    void setNumberKind(NumberKind kind);
    // What the field takes as a person types or pastes: its kind, the decimal separator of
    // QLocale() and its bounds.
    NumberRule rule() const;

    // 0 to MaxDecimalPlaces; changing it rewrites the edit text from the current value.
    int decimalPlaces() const { return m_decimalPlaces; }
    void setDecimalPlaces(int places);

    // A mask of formatFloat; an empty mask shows the edit text.
    QString displayFormat() const { return m_displayFormat; }
    // The value of the last digit the field shows Value with while it does not have the focus:
    // that of the display mask's decimals (at most the decimal places; without a mask, the
    // decimal places), or of the third significant digit for a value those decimals round to 0.
    // How far the number behind a shown value may lie from it is half of it.
    double shownStep(double value) const;
    // The decimal places of that last digit (more than the field's for such a small value).
    int shownDecimals(double value) const;
    void setDisplayFormat(const QString &mask);

    // No bounds while the two are equal (both 0 by default).
    double minValue() const { return m_minValue; }
    double maxValue() const { return m_maxValue; }
    void setMinValue(double value);
    void setMaxValue(double value);
    void setRange(double minValue, double maxValue);

    bool zeroEmpty() const { return m_zeroEmpty; }
    void setZeroEmpty(bool on);

    // The input of a dialog, whose number is what a person types, every digit: a decimal beyond
    // the decimal places is refused as it is typed, never rounded away when the field is left,
    // and the field shows every decimal it holds (the display mask's decimals are the fewest it
    // shows). Leaving it by Tab, by a click or not at all (Enter) leaves the same number.
    bool keepsTypedDigits() const { return m_keepsTypedDigits; }
    void setKeepsTypedDigits(bool on);

    // The number as the edit holds it: decimal places, no grouping ("1234,5").
    QString editText() const { return m_editText; }
    // The number formatted with the display mask: what the unfocused field shows where it fits,
    // and what a report shows.
    QString displayText() const;

    // The small calculator button inside the field's right edge; the field asks its layout for
    // its room at once.
    bool showButton() const { return m_showButton; }
    void setShowButton(bool on);
    // Opens the calculator below the field (nothing for a read-only field). Its result is
    // entered as if typed (enterTyped).
    void openCalculator();
    // Enters Value as a person typing the whole number over the field's text would: held to the
    // field's rule, whole (a number below a positive minimum is refused too, as leaving the field
    // would); a number the field refuses (none, beyond a double, out of bounds) leaves it as it
    // was and is reported to InputRefusals. Rounded to the decimal places, it sets the modified
    // flag, and changed() is emitted when the text changes. True when the number went in. A value
    // a dialog or a pop-up computes for a field goes in this way.
    bool enterTyped(double value);
    // Whether enterTyped would take Value (nothing is reported).
    bool takes(double value) const;
    CalculatorPopup *calculator() const { return m_calculator; }

    void setBackgroundColor(const QColor &color);
    QColor backgroundColor() const;
    void setTextColor(const QColor &color);
    QColor textColor() const;

    // The room of the field's unmarked font (see UnmarkedSize.h).
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void changed();
    void entered();
    void exited();

protected:
    bool event(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // How a write treats the modified flag: cleared (from code), set (as typed) or kept.
    enum class Write { Code, User, Keep };

    void onTextChanged(const QString &text);
    void writeEditText(const QString &text, Write kind);
    void showCurrentText();
    void showText(const QString &shown);
    QString textForValue(double value) const;
    // Why enterTyped would refuse Value; nothing when it would take it.
    std::optional<Refusal> refusalOf(double value) const;
    // The text of the unfocused field: the display text, or a shorter form where that is too wide.
    QString fittedText() const;
    // The display mask as the field shows it: with every decimal it holds where it keeps them.
    QString shownMask() const;
    double clamped(double value) const;
    bool hasRange() const { return m_minValue != m_maxValue; }

    QString m_editText;
    QString m_displayFormat = QStringLiteral(",0.##");
    int m_decimalPlaces = 2;
    double m_minValue = 0;
    double m_maxValue = 0;
    bool m_zeroEmpty = false;
    bool m_keepsTypedDigits = false;
    bool m_showButton = false;
    bool m_internal = false;
    bool m_focused = false;
    NumberKind m_kind = NumberKind::Real;
    NumberValidator *m_validator;
    QAction *m_buttonAction = nullptr;
    CalculatorPopup *m_calculator = nullptr;
    MarkGrowth m_markGrowth;
};

} // namespace platform
