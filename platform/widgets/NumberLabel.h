#pragma once

#include <QLabel>
#include <QLocale>

#include <optional>

namespace platform {

// A label that shows a result number as the numeric fields show theirs: whole where it fits,
// otherwise in the shorter form that fits (formatToFit: fewer decimals, then scientific
// notation), never cut, with the whole number in its tool tip. However long the number, the
// label asks its layout for no more room than its shortest form takes, so a number never widens
// its page. text() is what the label shows; wholeText() what a report prints. A text written
// with setText() or clear() is shown as it is.
class NumberLabel : public QLabel
{
    Q_OBJECT

public:
    explicit NumberLabel(QWidget *parent = nullptr);

    // Shows `value` in fixed notation with `decimals` places (formatFixed) in `locale`.
    void setNumber(double value, int decimals, const QLocale &locale = QLocale());
    // The number whole, or the label's text when it shows no number.
    QString wholeText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    bool showsNumber() const;
    void fit();
    QString shortest() const;
    // The width `shown` takes as the label lays it out: its advance rounded up, so that no part of
    // a pixel lies outside.
    int widthOf(const QString &shown) const;
    // The size of the label showing `shown`, as high as `size`.
    QSize sizeFor(const QString &shown, QSize size) const;

    std::optional<double> m_value;
    int m_decimals = 0;
    QLocale m_locale;
    QString m_whole;
    QString m_shown;
};

} // namespace platform
