#pragma once

#include <QValidator>

#include <functional>

class QAction;
class QLineEdit;

namespace platform {

// The rule of a line edit of text that a person may paste a number into (a numeral of a number
// system, a Roman numeral), as a number field takes a paste: what a paste or a drop puts in (by
// key, menu, middle click or drop) loses the blanks, tabs and the one line break that a
// spreadsheet's cell or a web page copies around it (withoutSurroundingBlanks), so a pasted cell
// is the numeral meant; what is inside stays, and a typed key, a deletion and a text written from
// code go in as they are. `adjust`, where given, then makes every text the edit takes the one the
// field holds (its letters in upper case). The paste key, as on a number field of a page, puts
// the clipboard's text in place of the whole text.
class PastedTextValidator : public QValidator
{
    Q_OBJECT

public:
    PastedTextValidator(QLineEdit *edit, std::function<QString(const QString &)> adjust = {});

    State validate(QString &input, int &pos) const override;

    // Gives `edit` such a validator (owned by the edit). `paste`, an Edit menu's command (or
    // nullptr), then puts the clipboard's text in place of the edit's text as its paste key does,
    // while the edit has the focus and takes edits; with no text on the clipboard it changes
    // nothing.
    static void install(QLineEdit *edit, QAction *paste, std::function<QString(const QString &)> adjust = {});

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *m_edit;
    std::function<QString(const QString &)> m_adjust;
    // The text the edit holds, the one an edit starts from.
    mutable QString m_held;
    // Where the next edit starts: the start of the selection, or the caret.
    qsizetype m_editStart = 0;
};

} // namespace platform
