#pragma once

#include "platform/NumberInput.h"

#include <QValidator>

#include <functional>

class QKeyEvent;
class QLineEdit;

namespace platform {

// Keeps a line edit to what a number field lets in (see acceptEdit): every edit a person makes
// (typing, the keypad, paste by key, menu or middle click, drop, the input method) is checked
// against the text the field held before it and the place it went in (from the selection or
// caret it started at), and the other decimal separator becomes the field's.
// A refused edit leaves the text as it was, beeps and is reported to InputRefusals with the field
// and the reason. Writes from code (setText) pass unchanged: only a person's edits leave the line
// edit modified while it validates them. The paste key with no text on the clipboard (empty, or a
// picture only) changes nothing, not even a selection.
class NumberValidator : public QValidator
{
    Q_OBJECT

public:
    // The rule for `edit` (also the parent) as `rule` gives it at the time of each edit; a refusal
    // is reported for `field` (by default the edit: a spin box names itself).
    NumberValidator(QLineEdit *edit, std::function<NumberRule()> rule, QWidget *field = nullptr);

    // check(), and an accepted text is the field's text from now on.
    State validate(QString &input, int &pos) const override;

    // For a field with a validation of its own after this one (a spin box): whether the edit
    // that makes `input` of the field's text, leaving the caret at `pos`, may stand; `input` gets
    // the field's separator and loses a pasted number's groups or exponent, `pos` moves with
    // it. hold() then records the text the field took.
    bool check(QString &input, int &pos) const;
    void hold(const QString &text) const;

    // Takes the edit's selection or caret as the place the next edit starts at. The edit's own
    // signals do this; a field that moves them with the signals blocked (a spin box) calls it.
    void noteEditStart();

    // Reports a refusal of the field that this rule did not see (a spin box's own).
    void report(Refusal reason) const;

    // Whether `event` is the paste key while the clipboard holds no text; the edit drops it. A
    // field that hands its keys to the edit past its event filters (a spin box) asks itself.
    static bool pastesNothing(const QKeyEvent *event);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    const QLineEdit *m_edit;
    std::function<NumberRule()> m_rule;
    QWidget *m_field;
    // The text the field holds, the one an edit starts from: every text the field takes is
    // validated first (a spin box writes its own text with the edit's signals blocked).
    mutable QString m_held;
    // Where the next edit starts: the start of the selection, or the caret.
    qsizetype m_editStart = 0;
};

} // namespace platform
