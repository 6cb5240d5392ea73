#pragma once

#include <QDialog>
#include <QList>
#include <QString>

class QFrame;
class QPushButton;

namespace platform {
class CheckBox;
class ListItem;
class ListView;
} // namespace platform

// The quick-selection window: every calculation of the five areas in five grouped lists, one
// list per area. The main window shows it modally at start when `VyberPolozek` is on and then
// opens the calculation whose command code the window left in `PosledniPrikaz`. The window is
// not translated: its texts are the design texts.
class TFormVyber : public QDialog
{
    Q_OBJECT

public:
    // One row of a list: picture index into the main menu's image list, caption, command code.
    struct TPolozka
    {
        int Obrazek;
        QString Nazev;
        QString Kod;
    };

    explicit TFormVyber(QWidget *parent = nullptr);

    // The rows of area 0 (machining) to 4 (reference tables); an empty list for any other.
    static QList<TPolozka> Polozky(int oblast);

    // Command code of the row selected in any list; "" while none is.
    QString VybranyKod() const { return FKod; }

    // Every way of closing (OK, Storno, Esc, the close box) stores the check box's state.
    void done(int vysledek) override;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *objekt, QEvent *udalost) override;

private:
    platform::ListView *Seznam(int oblast, const QString &jmeno);
    void lvSelectItem(int oblast, platform::ListItem *polozka, bool vybrana);
    void lvEnter(platform::ListView *seznam);
    void Potvrdit();
    void Umistit();

    QFrame *Panel1;
    QList<platform::ListView *> FSeznamy; // lvObrabeni, lvPresnost, lvMatematika, lvPrevody, lvPrehledy
    QPushButton *OK;
    QPushButton *Storno;
    platform::CheckBox *chkVyberPolozek;
    QString FKod;
};

extern TFormVyber *FormVyber;
