#pragma once

#include <QList>
#include <QPointer>

class QWidget;

namespace platform {
class PageControl;
}

// The valid-result flag of a page object: true while the page shows a result it computed, so
// that preview, print and export may run. What the flag says always agrees with what the page
// shows: each sub-page keeps a flag of its own, so a result stays printable while its sub-page is
// left and shown again, and a result marked as computed on the sub-page shown is valid whatever
// a handler last wrote (the marks are cleared with every change of an input; with colouring
// switched off a result keeps the mark without its look). Without marks the sub-page's own flag
// counts.
//
// Until a sheet binds it, the flag is one plain value.
class TPlatnyVysledek
{
public:
    operator bool() const;
    // Sets the flag of the sub-page shown.
    TPlatnyVysledek &operator=(bool Platny);

    // Binds the flag to sheet List and its sub-pages Stranky (nullptr: a sheet without sub-pages).
    void Svazat(QWidget *List, platform::PageControl *Stranky);

private:
    int Podlist() const;
    QWidget *ZobrazenaCast() const;

    QPointer<QWidget> FList;
    QPointer<platform::PageControl> FStranky;
    // One flag per sub-page; index 0 serves a sheet without sub-pages and an unbound flag.
    mutable QList<bool> FPlatne = { false };
};
