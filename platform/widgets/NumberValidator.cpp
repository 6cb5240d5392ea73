#include "platform/widgets/NumberValidator.h"

#include "platform/widgets/InputRefusals.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

namespace platform {

NumberValidator::NumberValidator(QLineEdit *edit, std::function<NumberRule()> rule, QWidget *field)
    : QValidator(edit)
    , m_edit(edit)
    , m_rule(std::move(rule))
    , m_field(field ? field : edit)
    , m_held(edit->text())
{
    connect(edit, &QLineEdit::inputRejected, this, [] { QApplication::beep(); });
    // An undo may bring back a text that would be refused as an edit; the field then holds it.
    connect(edit, &QLineEdit::textChanged, this, [this] { m_held = m_edit->text(); });
    // An edit runs its validation before it signals its new text and caret: the place noted last
    // is the one the edit started at.
    connect(edit, &QLineEdit::selectionChanged, this, &NumberValidator::noteEditStart);
    connect(edit, &QLineEdit::cursorPositionChanged, this, &NumberValidator::noteEditStart);
    noteEditStart();
    edit->installEventFilter(this);
}

bool NumberValidator::pastesNothing(const QKeyEvent *event)
{
    return event->matches(QKeySequence::Paste) && QGuiApplication::clipboard()->text().isEmpty();
}

bool NumberValidator::eventFilter(QObject *watched, QEvent *event)
{
    // The line edit would paste nothing over its selection, which deletes it.
    if (event->type() == QEvent::KeyPress && pastesNothing(static_cast<QKeyEvent *>(event)))
        return true;
    return QValidator::eventFilter(watched, event);
}

QValidator::State NumberValidator::validate(QString &input, int &pos) const
{
    if (!check(input, pos))
        return Invalid;
    hold(input);
    return Acceptable;
}

bool NumberValidator::check(QString &input, int &pos) const
{
    // setText() clears the modified flag before the new text is validated; an edit by a person
    // is on the undo stack already and so leaves the field modified.
    if (!m_edit->isModified())
        return true;
    const NumberRule rule = m_rule();
    const Accepted accepted = acceptEdit(m_held, input, rule, EditPlace { m_editStart, pos });
    if (!accepted) {
        InputRefusals::instance().report(m_field, { accepted.refusal, rule, accepted.character });
        return false;
    }
    // Only the inserted characters before the caret may have changed in number (a pasted
    // number's groups gone, its exponent written out); what follows the caret is as it was.
    pos = std::max(0, pos - int(input.size() - accepted.text.size()));
    input = accepted.text;
    return true;
}

void NumberValidator::hold(const QString &text) const
{
    m_held = text;
}

void NumberValidator::noteEditStart()
{
    m_editStart = m_edit->hasSelectedText() ? m_edit->selectionStart() : m_edit->cursorPosition();
}

void NumberValidator::report(Refusal reason) const
{
    InputRefusals::instance().report(m_field, { reason, m_rule(), QChar() });
}

} // namespace platform
