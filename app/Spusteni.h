#pragma once

#include <QApplication>
#include <QList>
#include <QString>

#include <functional>

// The program's main block: the windows are created in a fixed order, each step guarded and
// reported with its seven-digit code, so one window that fails to build does not stop the start.
namespace Spusteni {

struct TKrok
{

    QString Kod; // "0801000" ...
    // One step may create several windows (the main window and the report form); a failure
    // skips the rest of the step.
    QList<std::function<void()>> Vytvor;
};

// The twenty creation steps in their order.
QList<TKrok> KrokyVytvoreni();

// Runs the steps; a step that raises the platform's exception shows " <code>:" + CR + message
// in the platform's box (the language file is not loaded then: the text starts with the empty
// error title, and the box has the built-in one) and the next step runs.
void VytvoritOkna(const QList<TKrok> &kroky);

// Destroys every window that was created and clears its global.
void ZrusitOkna();

// The steps of Kroky (the main window's step taken away) that wait until the main window is
// shown: all but the data module and, when the quick selection is to open at start, the quick
// selection, which the main window's first show uses. In their order.
QList<TKrok> KrokyPoZobrazeni(const QList<TKrok> &Kroky);

// Steps 2 to 8 of the main block: title, splash, creation, message loop. The main window's step
// comes first (it reads the settings), then the steps its first show needs; the main window is
// shown and the other windows are created, in their order, when the message loop starts.
// Returns the exit code.
int Spustit(QApplication &aplikace);

// The default handler of an exception that reaches the message loop: runs `udalost`; when it
// raises, shows the exception's text in an error box titled with the program's name and returns
// false, and the program goes on.
bool ObslouzitUdalost(const std::function<bool()> &udalost);

// The application object: every event is delivered through ObslouzitUdalost.
class TAplikace : public QApplication
{
public:
    TAplikace(int &argc, char **argv);
    bool notify(QObject *prijemce, QEvent *udalost) override;
};

} // namespace Spusteni
