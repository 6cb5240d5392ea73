/*
 * Keeps two process-wide hooks and sends a message box to the responder if one is set, else to the
 * installed function, else answers Cancel without showing anything.
 */
#include "platform/Modal.h"

namespace platform {

namespace {
ModalResponder *g_responder = nullptr;
// Null until a caller installs a function, which keeps this code free of widget classes.
int (*g_showBox)(const MessageBoxRequest &) = nullptr;
} // namespace

void setModalResponder(ModalResponder *responder)
{
    g_responder = responder;
}

ModalResponder *modalResponder()
{
    return g_responder;
}

void setMessageBoxImplementation(int (*show)(const MessageBoxRequest &))
{
    g_showBox = show;
}

int messageBox(const QString &text, const QString &title, int style)
{
    if (g_responder)
        return g_responder->messageBox({ text, title, style });
    if (g_showBox)
        return g_showBox({ text, title, style });
    return mb::IdCancel; // no window system: nobody can answer
}

} // namespace platform
