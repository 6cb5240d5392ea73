#pragma once

#include "platform/NumberInput.h"
#include "platform/widgets/UnmarkedSize.h"

#include <QDoubleSpinBox>

namespace platform {

class NumberValidator;

// Spin field for counts (teeth, passes, holes, decimal places). The value is a double shown
// with `decimals` places (0 by default) and, when groupSeparatorShown, digit grouping while the
// field does not have the focus. A value written from code outside [minValue, maxValue] becomes
// the nearer bound; equal bounds mean no bounds. changed() is the field's change event: emitted
// whenever the shown text changes, by typing, by the arrows and by setValue() from code. A person
// types digits only, the decimal separator while there are decimals (either of "." and "," becomes
// the locale's), a minus sign while the range reaches below 0, and no number beyond the bounds;
// paste and drop are held to the same (a pasted number may have the locale's grouping). What is
// refused is reported to InputRefusals. The paste key with no text on the clipboard changes nothing.
//
// The field may hold no number: it is empty once a person deletes its number, or code writes a
// value that is no finite number or calls clear(). An empty field reads 0 (below the bounds of a
// count that starts at 1) and isEmpty() tells it; it stays empty when the focus leaves it, on
// Enter and when it is hidden and shown again, until a number is typed, stepped to or written.
// Whatever else a person leaves in it meanwhile (a sign, a number below the minimum) is not
// taken: the field is empty again. The arrows step an empty field from 0. A number outside the
// bounds that the focus leaving or Enter does not take is reported to InputRefusals.
class SpinEdit : public QDoubleSpinBox
{
    Q_OBJECT
    Q_PROPERTY(double value READ value WRITE setValue)
    Q_PROPERTY(double minValue READ minValue WRITE setMinValue)
    Q_PROPERTY(double maxValue READ maxValue WRITE setMaxValue)

public:
    explicit SpinEdit(QWidget *parent = nullptr);

    double minValue() const { return m_minValue; }
    double maxValue() const { return m_maxValue; }
    void setMinValue(double value);
    void setMaxValue(double value);
    void setBounds(double minValue, double maxValue);

    // The number the field holds; 0 while it is empty.
    double value() const;
    bool isEmpty() const { return m_empty; }
    // A value written from code (see above).
    void setValue(double value);
    // Empties the field.
    void clear() override;

    // What the field takes as a person types or pastes.
    NumberRule rule() const;

    void setBackgroundColor(const QColor &color);
    QColor backgroundColor() const;
    void setTextColor(const QColor &color);
    QColor textColor() const;

    // The room of the field's widest count in its unmarked font (see UnmarkedSize.h), grouped
    // as the field shows it unfocused, also while it has the focus.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void changed();
    void entered();
    void exited();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    QValidator::State validate(QString &input, int &pos) const override;
    void stepBy(int steps) override;
    StepEnabled stepEnabled() const override;

private:
    void applyBounds();
    // Says why a number a person left outside the bounds is not taken.
    void reportOutside() const;
    void edited(const QString &text);
    // Before the spin box takes the text a person left, and after it writes the number it holds
    // (as a switch of the grouping does): an empty field shows nothing.
    void keepEmpty();
    // The room the field asks for with Beside next to its bounds and an edit EditHeight high.
    QSize room(const QString &beside, int editHeight) const;

    NumberValidator *m_rule;
    // Grouping is shown, and is hidden while the field has the focus.
    bool m_grouped = false;
    bool m_empty = false;

    double m_minValue = 0;
    double m_maxValue = 100;
    MarkGrowth m_markGrowth;
};

} // namespace platform
