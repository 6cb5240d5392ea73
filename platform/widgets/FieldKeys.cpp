#include "platform/widgets/FieldKeys.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace platform {

bool editsText(const QObject *widget)
{
    if (const auto *combo = qobject_cast<const QComboBox *>(widget))
        return combo->isEditable();
    return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget)
        || qobject_cast<const QTextEdit *>(widget) || qobject_cast<const QPlainTextEdit *>(widget);
}

bool fieldKeepsKey(const QKeyEvent &event)
{
    const Qt::KeyboardModifiers commands
        = event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (commands == Qt::ControlModifier) {
        for (const QKeySequence::StandardKey edit : { QKeySequence::Cut, QKeySequence::Copy,
                 QKeySequence::Paste, QKeySequence::Undo, QKeySequence::Redo, QKeySequence::SelectAll }) {
            if (event.matches(edit))
                return true;
        }
        return false;
    }
    if (commands != Qt::NoModifier)
        return false;
    // The keys below Escape type a character; AltGr, the keypad and Shift type them too.
    const int key = event.key();
    if (key < Qt::Key_Escape)
        return true;
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        // With Shift these are other commands (Shift+Del cuts).
        return !(event.modifiers() & Qt::ShiftModifier);
    default:
        return false;
    }
}

} // namespace platform
