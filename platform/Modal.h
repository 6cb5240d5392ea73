#pragma once

#include <QString>

class QDialog;

// The one seam for everything modal: message boxes and dialogs. The program calls these
// functions instead of exec(); a test installs a responder that records and answers each box
// and dialog, so no test ever blocks on a window.
namespace platform {

// The platform's message-box style word and button identifiers.
namespace mb {
constexpr int Ok = 0x0, OkCancel = 0x1, AbortRetryIgnore = 0x2, YesNoCancel = 0x3, YesNo = 0x4,
              RetryCancel = 0x5;
constexpr int IconError = 0x10, IconQuestion = 0x20, IconWarning = 0x30, IconInformation = 0x40;
constexpr int DefaultButton2 = 0x100, DefaultButton3 = 0x200;
constexpr int IdOk = 1, IdCancel = 2, IdAbort = 3, IdRetry = 4, IdIgnore = 5, IdYes = 6, IdNo = 7;
} // namespace mb

struct MessageBoxRequest
{
    QString text;
    QString title;
    int style = 0;
};

class ModalResponder
{
public:
    virtual ~ModalResponder() = default;
    // Returns the identifier of the button that answers the box.
    virtual int messageBox(const MessageBoxRequest &request) = 0;
    // May fill the dialog's controls; returns its result (QDialog::Accepted / Rejected).
    virtual int dialog(QDialog &dialog) = 0;
};

// Installs a responder (nullptr: the real windows again). The responder is not owned.
void setModalResponder(ModalResponder *responder);
ModalResponder *modalResponder();

// Shows a modal message box with the style word's buttons and icon; returns the button's id.
// Works without widgets (models call it): the box itself is whatever useQtModals() installed.
int messageBox(const QString &text, const QString &title, int style);
void setMessageBoxImplementation(int (*show)(const MessageBoxRequest &));

// Widget part (pelvant_platform): real QMessageBox windows, and dialogs run modally.
void useQtModals();
int execDialog(QDialog &dialog);

} // namespace platform
