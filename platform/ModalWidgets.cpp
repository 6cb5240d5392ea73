/*
 * Turns a message-box request into a QMessageBox, runs it and maps the clicked button back to a
 * style-word id. One list of button and id pairs serves both to add the buttons and to read the
 * answer. useQtModals() has to register this path before messageBox() can reach it, while
 * execDialog() needs no registration.
 */
#include "platform/Modal.h"

// The real windows behind the modal seam.

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>

namespace platform {

namespace {

struct ButtonSpec
{
    QMessageBox::StandardButton button;
    int id;
};

// The default-button index counts in this list's order; on screen Qt arranges the buttons by
// platform.
QList<ButtonSpec> buttonsOf(int style)
{
    // The low four bits pick the set: 0x24 gives YesNo, and an unlisted value such as 0x6 gets a
    // lone OK.
    switch (style & 0xF) {
    case mb::OkCancel:
        return { { QMessageBox::Ok, mb::IdOk }, { QMessageBox::Cancel, mb::IdCancel } };
    case mb::AbortRetryIgnore:
        return { { QMessageBox::Abort, mb::IdAbort }, { QMessageBox::Retry, mb::IdRetry },
            { QMessageBox::Ignore, mb::IdIgnore } };
    case mb::YesNoCancel:
        return { { QMessageBox::Yes, mb::IdYes }, { QMessageBox::No, mb::IdNo },
            { QMessageBox::Cancel, mb::IdCancel } };
    case mb::YesNo:
        return { { QMessageBox::Yes, mb::IdYes }, { QMessageBox::No, mb::IdNo } };
    case mb::RetryCancel:
        return { { QMessageBox::Retry, mb::IdRetry }, { QMessageBox::Cancel, mb::IdCancel } };
    default:
        return { { QMessageBox::Ok, mb::IdOk } };
    }
}

QMessageBox::Icon iconOf(int style)
{
    switch (style & 0xF0) {
    case mb::IconError:
        return QMessageBox::Critical;
    case mb::IconQuestion:
        return QMessageBox::Question;
    case mb::IconWarning:
        return QMessageBox::Warning;
    case mb::IconInformation:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

int showQtMessageBox(const MessageBoxRequest &request)
{
    const int style = request.style;
    QMessageBox box(
        iconOf(style), request.title, request.text, QMessageBox::NoButton, QApplication::activeWindow());
    const QList<ButtonSpec> buttons = buttonsOf(style);
    for (const ButtonSpec &spec : buttons)
        box.addButton(spec.button);
    // 0x104 gives index 1, the No of YesNo; an index past the list leaves the default to Qt.
    const int defaultIndex = (style & 0xF00) >> 8;
    if (defaultIndex < buttons.size())
        box.setDefaultButton(buttons[defaultIndex].button);
    box.exec();
    const auto clicked = box.standardButton(box.clickedButton());
    for (const ButtonSpec &spec : buttons)
        if (spec.button == clicked)
            return spec.id;
    // closed with Esc or the window's button: Cancel where there is one, else the only button
    for (const ButtonSpec &spec : buttons)
        if (spec.id == mb::IdCancel)
            return mb::IdCancel;
    // A set without Cancel, such as YesNo, can therefore still yield IdCancel, an id none of its
    // buttons has.
    return buttons.size() == 1 ? buttons.front().id : mb::IdCancel;
}

} // namespace

void useQtModals()
{
    setMessageBoxImplementation(&showQtMessageBox);
}

int execDialog(QDialog &dialog)
{
    if (ModalResponder *responder = modalResponder())
        return responder->dialog(dialog);
    return dialog.exec();
}

} // namespace platform
