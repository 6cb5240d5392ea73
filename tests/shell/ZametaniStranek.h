#pragma once

#include "platform/Modal.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;
class TFormHlavni;

namespace platform {
class TabSheet;
}

// What the sweeps of every page share.
namespace zametani {

// The boxes and dialogs a sweep brings: a box takes its first button (No where it asks), a dialog
// is left with Storno, so nothing else changes. The texts of the boxes are kept.
class TOdpovedi : public platform::ModalResponder
{
public:
    QStringList Boxy;

    int messageBox(const platform::MessageBoxRequest &request) override;
    int dialog(QDialog &) override;
};

// The language the process was started in (the hardness and paper libraries take its decimal
// separator when they are loaded): Czech where the decimal separator is a comma, else English.
QLocale JazykProcesu();

// The rows of a test of every page: column "akce", the page's action, a row per page.
void RadkyStranek();
// Runs the page action Akce in Okno: its sheet when it is on screen, else nullptr; Kde names the
// page by its code and name.
platform::TabSheet *Otevrit(TFormHlavni &Okno, const QString &Akce, QString &Kde);

// Lets the windows lay themselves out again as the program does before it paints: the layout
// requests are posted, nested a few levels deep.
void Rozvrhnout();

// Each sub-page of Oblast (a sheet) by its tab (pages without a tab, reached from code, as the
// program shows them), sub-pages within sub-pages too; Podlist is called on each page that holds
// no further page control, with Kde and the captions of the pages that lead to it.
void Projit(QWidget *Oblast, const QString &Kde, const std::function<void(const QString &)> &Podlist);

} // namespace zametani
