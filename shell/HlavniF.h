#pragma once

#include "frame/convar.h"

#include <QMainWindow>

// The main window: hosts the five areas and their calculation sheets, the menus, side bars,
// tool bar and status bar.
class TFormHlavni : public QMainWindow
{
    Q_OBJECT

public:
    explicit TFormHlavni(QWidget *parent = nullptr);

    // The settings that live in the window's components, as the registry stores them.
    convar::TNastaveniOkna NastaveniOkna() const;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCreate();
    void FormClose();
    void PouzitNastaveniOkna(const convar::TNastaveniOkna &okno);

    // Menu settings that Qt has no property for; they round-trip through the registry.
    convar::TNastaveniOkna FMenu;
};

extern TFormHlavni *FormHlavni;
