#pragma once

#include "platform/NumberInput.h"

#include <QValidator>

#include <functional>

class QLineEdit;

namespace platform {

// Keeps a line edit to what a number field lets in (see acceptEdit): every edit a person makes
// (typing, the keypad, paste by key, menu or middle click, drop, the input method) is checked
// against the text the field held before it, and the other decimal separator becomes the field's.
// A refused edit leaves the text as it was and beeps. Writes from code (setText) pass unchanged:
// only a person's edits leave the line edit modified while it validates them.
class NumberValidator : public QValidator
{
    Q_OBJECT

public:
    // The rule for `edit` (also the parent), with the separator that `separator` gives at the
    // time of each edit (QChar(): the field takes no separator).
    NumberValidator(QLineEdit *edit, std::function<QChar()> separator);

    NumberKind kind() const { return m_kind; }
    void setKind(NumberKind kind) { m_kind = kind; }

    // check(), and an accepted text is the field's text from now on.
    State validate(QString &input, int &pos) const override;

    // For a field with a validation of its own after this one (a spin box): whether the edit
    // that makes `input` of the field's text may stand; `input` gets the field's separator.
    // hold() then records the text the field took.
    bool check(QString &input) const;
    void hold(const QString &text) const;

private:
    const QLineEdit *m_edit;
    std::function<QChar()> m_separator;
    NumberKind m_kind = NumberKind::Real;
    // The text the field holds, the one an edit starts from: every text the field takes is
    // validated first (a spin box writes its own text with the edit's signals blocked).
    mutable QString m_held;
};

} // namespace platform
