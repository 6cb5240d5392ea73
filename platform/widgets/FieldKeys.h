#pragma once

class QKeyEvent;
class QObject;

// Which keys a text field keeps for itself when the window has a shortcut for the same key.
// A line edit claims many keys for its own editing before any shortcut sees them (on X11 also
// Ctrl+E "end of line", Ctrl+U, Ctrl+arrows); a window that puts its shortcuts first asks these.
namespace platform {

// Whether the widget edits text a person types: a line edit (a read-only one too), a spin field,
// an editable combo box or a text edit.
bool editsText(const QObject *widget);

// The keys a text field keeps before the window's shortcuts: typing (Shift included), moving the
// caret with Left, Right, Home and End (with Shift selecting), Backspace and Delete, and cut,
// copy, paste, undo, redo and select-all by their Ctrl keys. Every other key the field would take
// for itself (Shift+Del, Ctrl+E, ...) is a shortcut's first; the field still gets it when no
// shortcut of the window takes it.
bool fieldKeepsKey(const QKeyEvent &event);

} // namespace platform
