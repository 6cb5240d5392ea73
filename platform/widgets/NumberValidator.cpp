#include "platform/widgets/NumberValidator.h"

#include <QApplication>
#include <QLineEdit>

namespace platform {

NumberValidator::NumberValidator(QLineEdit *edit, std::function<QChar()> separator)
    : QValidator(edit)
    , m_edit(edit)
    , m_separator(std::move(separator))
    , m_held(edit->text())
{
    connect(edit, &QLineEdit::inputRejected, this, [] { QApplication::beep(); });
    // An undo may bring back a text that would be refused as an edit; the field then holds it.
    connect(edit, &QLineEdit::textChanged, this, [this] { m_held = m_edit->text(); });
}

QValidator::State NumberValidator::validate(QString &input, int &) const
{
    if (!check(input))
        return Invalid;
    hold(input);
    return Acceptable;
}

bool NumberValidator::check(QString &input) const
{
    // setText() clears the modified flag before the new text is validated; an edit by a person
    // is on the undo stack already and so leaves the field modified.
    if (!m_edit->isModified())
        return true;
    const std::optional<QString> accepted = acceptEdit(m_held, input, m_separator(), m_kind);
    if (!accepted)
        return false;
    input = *accepted;
    return true;
}

void NumberValidator::hold(const QString &text) const
{
    m_held = text;
}

} // namespace platform
