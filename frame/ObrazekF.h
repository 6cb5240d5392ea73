#pragma once

#include <QDialog>

class PictureBox;
class QPushButton;

// The enlarged picture window: a sizeable tool window that shows a copy of a page's picture,
// scaled to the window and keeping its proportions, until a page hands it another. It is shown
// without blocking the main window and hidden by its button, Esc, Enter or its frame.
class TFormObrazek : public QDialog
{
    Q_OBJECT

public:
    explicit TFormObrazek(QWidget *parent = nullptr);

    PictureBox *imgObrazek;
    QPushButton *btnZavrit;

    // The picture becomes a copy of what Zdroj shows: its picture, or its canvas text.
    void Prevzit(const PictureBox &Zdroj);

    void btnZavritClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool FUmisteno = false;
};

extern TFormObrazek *FormObrazek;

// The double click on a page's picture: the picture window shows a copy of Obrazek, without
// blocking the main window, in front; a later call replaces the picture.
void ZobrazitObrazek(const PictureBox &Obrazek);
