#pragma once

#include <QPushButton>

namespace platform {

// The button of a quantity to compute. Its caption is underlined while the quantity can be
// computed from what is filled in; mouse enter, move and leave are reported so that a page
// can show which inputs the quantity needs.
class ResultButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(bool underlined READ isUnderlined WRITE setUnderlined)

public:
    explicit ResultButton(QWidget *parent = nullptr);
    explicit ResultButton(const QString &caption, QWidget *parent = nullptr);

    bool isUnderlined() const;
    // Underlined alone, or the empty font style.
    void setUnderlined(bool on);

Q_SIGNALS:
    void mouseEntered();
    void mouseMoved(const QPoint &position);
    void mouseLeft();

protected:
    void enterEvent(QEnterEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
};

} // namespace platform
