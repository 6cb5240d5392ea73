#include "platform/widgets/NumberValidator.h"

#include "platform/widgets/InputRefusals.h"

#include <QApplication>
#include <QLineEdit>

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
    const NumberRule rule = m_rule();
    const Accepted accepted = acceptEdit(m_held, input, rule);
    if (!accepted) {
        InputRefusals::instance().report(m_field, { accepted.refusal, rule, accepted.character });
        return false;
    }
    input = accepted.text;
    return true;
}

void NumberValidator::hold(const QString &text) const
{
    m_held = text;
}

void NumberValidator::report(Refusal reason) const
{
    InputRefusals::instance().report(m_field, { reason, m_rule(), QChar() });
}

} // namespace platform
