#pragma once

#include <QPushButton>
#include <QToolBar>

class QLabel;

// An area's side bar: a light column with the area's name over the items of its calculations,
// drawn by its own painting (no style sheet, so building the five bars costs little).
class TBocniLista : public QToolBar
{
    Q_OBJECT

public:
    explicit TBocniLista(QWidget *parent = nullptr);

    // The area's name over the items.
    QLabel *PridatNadpis(const QString &Text);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// An item of a side bar: a flat, checkable caption in bold that fills the bar's width; light when
// the mouse is over it, blue while its calculation is the open one, grey while disabled.
class TPolozkaBocniListy : public QPushButton
{
    Q_OBJECT

public:
    TPolozkaBocniListy(const QString &Text, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
