#pragma once

#include "frame/convar.h"

#include <QDialog>
#include <QList>
#include <QToolButton>

#include <functional>

class QGroupBox;
class QLabel;
class QPushButton;

namespace platform {
class CheckBox;
class ComboBox;
class PageControl;
class RadioGroup;
class SpinEdit;
class TabSheet;
} // namespace platform

// A colour button: shows its colour and, when clicked, offers a palette of colours and the
// colour dialog. The colour is kept as the settings store it, so a system colour (the window
// background, the tool-tip background) stays one.
class TBarevneTlacitko : public QToolButton
{
    Q_OBJECT

public:
    // One colour of the palette with its name for the tool tip.
    struct TBarvaPalety
    {
        convar::TColor Barva;
        QString Nazev;
    };

    explicit TBarevneTlacitko(QWidget *parent = nullptr);

    convar::TColor Barva() const { return FBarva; }
    void setBarva(convar::TColor Barva);

    static const QList<TBarvaPalety> &Paleta();
    // "Další barvy...": the colour dialog, started at the current colour; a confirmed choice
    // becomes the colour.
    void VybratJinou();

protected:
    void changeEvent(QEvent *event) override;

private:
    void Prekreslit();

    convar::TColor FBarva = convar::clWindow;
};

// The options dialog: number formats, behaviour, menus and colours. It holds no settings of its
// own; every call of Spustit fills it again.
class TFormMoznosti : public QDialog
{
    Q_OBJECT

public:
    // The main window's part of confirming, in the order the apply steps call it. An empty
    // function is skipped.
    struct TKrokyOkna
    {
        std::function<void()> NastavFormatyCisel;
        std::function<void()> NastavNadpisyJednotek;
        std::function<void()> PrebarvitSeznamy;
        std::function<void()> ObarviJenProCteni;
    };

    explicit TFormMoznosti(QWidget *parent = nullptr);

    // The main window's options command: fills the dialog from the settings and from Menu (the
    // menu fields of the window's settings), shows it modally and, when it is confirmed, stores
    // the values back and applies them. False (and nothing changed) when it is not confirmed.
    bool Spustit(convar::TNastaveniOkna &Menu, const TKrokyOkna &Okno);

    void Naplnit(const convar::TNastaveniOkna &Menu);
    void btnPuvodniBarvyClick();
    // Focus colouring of the three menu fields, in fixed colours (not the settings).
    void PrvekEnter(QObject *Sender);
    void PrvekExit(QObject *Sender);

private:
    void Pouzit(convar::TNastaveniOkna &Menu, const TKrokyOkna &Okno);
    void VytvoritObecne();
    void VytvoritBarvy();
    void Umistit();

    platform::PageControl *pcMoznosti;
    platform::TabSheet *tsObecne;
    platform::TabSheet *tsBarvy;
    QPushButton *btnOK;
    QPushButton *btnStorno;
    QLabel *Label2;

    platform::SpinEdit *jvseDesetinnaMista;
    platform::SpinEdit *jvseDesetinnaMistaG;
    platform::CheckBox *chkKalkulacka;
    platform::CheckBox *chkJednotkyNadpisy;
    platform::CheckBox *chkZaokrouhlovatJS;
    platform::CheckBox *chkTiskPocitane;
    platform::CheckBox *chkVyberPolozek;
    platform::CheckBox *chkVsechnaDesetinnaMista;
    platform::CheckBox *chkKoncovenuly;
    platform::CheckBox *chkDoSeznamu;
    platform::CheckBox *chkPrepocetUhlu;

    QGroupBox *gbMenu;
    platform::RadioGroup *rgMenu;
    platform::CheckBox *chkStiny;
    platform::CheckBox *chkSkryvani;
    platform::ComboBox *cbDruhAnimace;
    platform::SpinEdit *jvseDobaAnimace;
    platform::SpinEdit *jvseDobaZobrazeni;

    platform::CheckBox *chkPouzivatBarvy;
    platform::RadioGroup *rgObarvovat;
    TBarevneTlacitko *jvcbVstup;
    TBarevneTlacitko *jvcbVypocet;
    TBarevneTlacitko *jvcbNepocitano;
    TBarevneTlacitko *jvcbKurzor;
    TBarevneTlacitko *jvcbJenProCteni;
    QPushButton *btnPuvodniBarvy;
    QGroupBox *gbRadkySeznamu;
    platform::CheckBox *chkBarvitRadky;
    TBarevneTlacitko *jvcbRadekSeznamu;

    // The expand delay as it was filled in (ms) and the value the field then showed: an
    // untouched field gives the stored delay back unchanged.
    int FDobaZobrazeni = 0;
    double FDobaZobrazeniZobrazena = 0;
};

extern TFormMoznosti *FormMoznosti;

namespace moznosti {

// What the pages do after confirmed options: reload lists and refill tables that show numbers
// or colours. The hooks run in the order of registration after the settings are applied; a hook
// is dropped when its owner is destroyed (an owner nullptr keeps it for the program's life).
void RegistrovatObnovu(QObject *Vlastnik, std::function<void()> Obnova);
void Obnovit();

// Applies the menu settings that Qt has an equivalent for: the animation style (none, the
// platform's default, unfolding or sliding, fading) becomes the application's menu effects.
// Style, shadows, animation duration, hiding of items and the expand delay have no equivalent
// and are only kept, so they round-trip through the settings.
void PouzitMenu(const convar::TNastaveniOkna &Menu);

} // namespace moznosti
