#pragma once

#include <QDialog>

class QIcon;
class QLabel;
class QPushButton;
class QVBoxLayout;

// What the row dialogs of the lists share: the headings of adding and of editing with their
// pictures (one shown at a time, both hidden between uses), the window centred on the main
// window when it opens, and the fields that install the dialog as their event filter coloured
// while they have the focus.
class TDialogZahlavi : public QDialog
{
    Q_OBJECT

public:
    QLabel *imgPridat, *lblPridat, *imgUpravit, *lblUpravit;

    // Shows the heading of adding (or of editing) alone.
    void ZobrazitPridani();
    void ZobrazitUpravu();
    // Hides both headings, as designed.
    void SkrytZahlavi();

    void PrvekEnter(QObject *Sender);
    void PrvekExit(QObject *Sender);

protected:
    // The window Nazev, a tool window, with the two headings (hidden) and their pictures.
    TDialogZahlavi(const char *Nazev, const QIcon &Pridat, const char *TextPridani, const QIcon &Upravit,
        const char *TextUpravy, QWidget *parent);
    // The same with the main menu's pictures of adding and of editing.
    TDialogZahlavi(const char *Nazev, const char *TextPridani, const char *TextUpravy, QWidget *parent);

    // Names the control and gives it its language tag.
    template<typename T> static T *Prvek(T *Ovladac, const char *Nazev, int Tag = -1)
    {
        Pojmenovat(Ovladac, Nazev, Tag);
        return Ovladac;
    }

    // The window's layout with the two headings in its first row, each picture beside its text.
    QVBoxLayout *RozvrzeniSeZahlavim();
    // The last row of Rozvrzeni: "OK" (the default button, accepts) and "Storno" (rejects) at its
    // right.
    void TlacitkaOKStorno(QVBoxLayout *Rozvrzeni, QPushButton *&OK, QPushButton *&Storno);

    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static void Pojmenovat(QObject *Ovladac, const char *Nazev, int Tag);
};
