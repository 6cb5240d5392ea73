#pragma once

#include <QComboBox>
#include <QElapsedTimer>

namespace platform {

// Combo box whose change event, changed(), runs only on a user change: choosing an item
// (also the one already chosen) or typing into an editable box, and a choice that reaches the
// box from a dialog or a list as the user's own (choose()). Setting the items, the item index or
// the text from code emits nothing.
//
// Letters typed into the box, closed or with its list open, find the item that is them or
// starts with them, in the case typed: "H" finds "H" and "h" finds "h", "j" finds "j" before
// "js", "js" and "JS" each their own item. Letters typed one after another within
// QApplication::keyboardInputInterval() make one search ("j", "s": "js"; "1", "1": "11"; a
// space goes on with a search, "g", " ", "6": "g 6", and keeps its own use outside one); a box
// entered again starts a new one. The
// same letter typed again within it, where no item starts with the letters typed, steps to
// the next item that starts with it ("j", "j": from "j" to "js"). An editable box completes a
// typed text only with an item of the same case, and a text that is an item with that item
// ("1:5", though "1:50" comes first in the list).
//
// While an editable box is not being edited, a number its text holds that is too wide for it
// shows in a shorter form that fits (formatToFit: fewer decimals, then scientific notation), and
// whole in its tool tip; text(), which the program reads and reports print, stays whole.
class ComboBox : public QComboBox
{
    Q_OBJECT
    Q_PROPERTY(int itemIndex READ itemIndex WRITE setItemIndex)

public:
    explicit ComboBox(QWidget *parent = nullptr);

    // -1 when no item is chosen; an index out of range chooses none.
    int itemIndex() const { return currentIndex(); }
    void setItemIndex(int index);
    // Chooses item `index` as the user's pick of it with the keys does: unless it is the item
    // already chosen, it becomes the item and changed() runs. An index out of range changes
    // nothing.
    void choose(int index);

    QStringList items() const;
    // Replaces the items; the item index becomes -1 (an editable box keeps no text).
    void setItems(const QStringList &items);
    // Replaces the text of item `index`; nothing for an index out of range.
    void setItem(int index, const QString &text);

    // The editable box's text, or the chosen item's text; whole while a shorter form shows.
    QString text() const;
    void setText(const QString &text);
    // Puts Text into an editable box as a person typing it over the box's text would: the edit
    // marked modified and changed() emitted when the text changes. Every text a dialog hands to a
    // box goes in this way.
    void enterText(const QString &text);

    // When no item starts with the typed letters in their case: PreferTyped (the default) finds
    // one that starts with them in another case ("a" finds "A" among "A", "B"); Exact finds
    // none, for items whose case carries the meaning (tolerance positions: "H" a hole, "h" a
    // shaft).
    enum class LetterCase { PreferTyped, Exact };
    void setLetterCase(LetterCase letterCase) { m_letterCase = letterCase; }
    LetterCase letterCase() const { return m_letterCase; }

    void setBackgroundColor(const QColor &color);
    QColor backgroundColor() const;
    void setTextColor(const QColor &color);
    QColor textColor() const;

Q_SIGNALS:
    void changed();
    void entered();
    void exited();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void connectEditor();
    // Finds the item for a key typed into the closed box (list: nullptr) or into its open list;
    // false when the key types no text to search by.
    bool searchTyped(const QKeyEvent &event, QAbstractItemView *list);
    // The item for the typed `text` from row `from` on, going round: one that starts with it,
    // where `whole` one that is it first; one in the typed case before one in another, which
    // LetterCase::Exact does not look for. -1: none.
    int findTyped(const QString &text, int from, bool whole) const;
    // The first enabled item from row `from` on, going round, that is `text` (whole) or starts
    // with it; -1: none.
    int findItem(const QString &text, int from, Qt::CaseSensitivity sensitivity, bool whole) const;
    bool showsShorter() const;
    // The editable box's text, or its shorter form while it is not being edited.
    void fitText();
    void showInEditor(const QString &shown);

    bool m_internal = false;
    QObject *m_connectedEditor = nullptr;
    LetterCase m_letterCase = LetterCase::PreferTyped;
    QString m_typed;
    QElapsedTimer m_lastTyped;
    bool m_editing = false;
    QString m_whole; // the text whole while m_shown, a shorter form, shows
    QString m_shown;
};

} // namespace platform
