#include "platform/widgets/PastedTextValidator.h"

#include "platform/NumberInput.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

namespace platform {

PastedTextValidator::PastedTextValidator(QLineEdit *edit, std::function<QString(const QString &)> adjust)
    : QValidator(edit)
    , m_edit(edit)
    , m_adjust(std::move(adjust))
    , m_held(edit->text())
{
    // An undo brings back a text as it was; the edit then holds it.
    connect(edit, &QLineEdit::textChanged, this, [this] { m_held = m_edit->text(); });
    // An edit runs its validation before it signals its new text and caret: the place noted last
    // is the one the edit started at.
    const auto noteEditStart = [this] {
        m_editStart = m_edit->hasSelectedText() ? m_edit->selectionStart() : m_edit->cursorPosition();
    };
    connect(edit, &QLineEdit::selectionChanged, this, noteEditStart);
    connect(edit, &QLineEdit::cursorPositionChanged, this, noteEditStart);
    noteEditStart();
    edit->installEventFilter(this);
}

bool PastedTextValidator::eventFilter(QObject *watched, QEvent *event)
{
    // The edit then pastes over the selection, which is all of its text.
    if (watched == m_edit && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Paste) && !m_edit->isReadOnly()
        && !QGuiApplication::clipboard()->text().isEmpty())
        m_edit->selectAll();
    return QValidator::eventFilter(watched, event);
}

QValidator::State PastedTextValidator::validate(QString &input, int &pos) const
{
    // A write from code leaves the edit unmodified; a person's edit is on its undo stack already.
    if (m_edit->isModified()) {
        const EditStretch stretch = editedStretch(m_held, input, EditPlace { m_editStart, pos });
        if (stretch.inserted > 1) {
            const QString pasted = withoutSurroundingBlanks(input.mid(stretch.start, stretch.inserted));
            input.replace(stretch.start, stretch.inserted, pasted);
            // The caret stays after what went in, or where it was beyond it.
            if (pos >= stretch.start + stretch.inserted)
                pos -= int(stretch.inserted - pasted.size());
            else
                pos = int(std::min<qsizetype>(pos, stretch.start + pasted.size()));
        }
    }
    if (m_adjust)
        input = m_adjust(input);
    m_held = input;
    return Acceptable;
}

void PastedTextValidator::install(
    QLineEdit *edit, QAction *paste, std::function<QString(const QString &)> adjust)
{
    edit->setValidator(new PastedTextValidator(edit, std::move(adjust)));
    if (!paste)
        return;
    QObject::connect(paste, &QAction::triggered, edit, [edit] {
        if (edit->hasFocus() && !edit->isReadOnly() && !QGuiApplication::clipboard()->text().isEmpty()) {
            edit->selectAll();
            edit->paste();
        }
    });
}

} // namespace platform
