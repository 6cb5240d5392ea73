#pragma once

#include <QDialog>

namespace platform {
class ListView;
class PageControl;
} // namespace platform

class QPushButton;

// The chain table window: the welded chains or the roller chains (the page fills the list it
// shows before every showing), from which the user picks a standard chain with OK.
class TFormRetezy : public QDialog
{
    Q_OBJECT

public:
    explicit TFormRetezy(QWidget *parent = nullptr);

    platform::PageControl *pcRetezy;
    platform::ListView *lvRetezyS, *lvRetezyV;
    QPushButton *btnOK, *btnStorno;

    // The rows of both lists alternate their colours while the setting asks for it: the first
    // row in the list-row colour, the next in the window colour.
    void BarvenRadkuListView();

protected:
    void showEvent(QShowEvent *event) override;
};

extern TFormRetezy *FormRetezy;
