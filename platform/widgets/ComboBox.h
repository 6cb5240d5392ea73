#pragma once

#include "platform/widgets/TypedSearch.h"

#include <QComboBox>

#include <functional>
#include <optional>

class QTimer;

namespace platform {

// Combo box whose change event, changed(), runs only on a user change: choosing an item
// (also the one already chosen) or typing into an editable box, and a choice that reaches the
// box from a dialog or a list as the user's own (choose()). Setting the items, the item index or
// the text from code emits nothing; a text set from code makes its item the box's item.
//
// Letters typed into the box, closed or with its list open, find the item that is them or
// starts with them, in the case typed (TypedSearch): "H" finds "H" and "h" finds "h", "j" finds
// "j" before "js", "js" and "JS" each their own item. Letters typed one after another within
// QApplication::keyboardInputInterval() make one search ("j", "s": "js"; "1", "1": "11"; a
// space goes on with a search, "g", " ", "6": "g 6", and keeps its own use outside one); a box
// entered again starts a new one. The same letter typed again within it, where no item starts
// with the letters typed, steps to the next item that starts with it ("j", "j": from "j" to
// "js"). Backspace takes back the last key of a search ("1", "3", Backspace, "2": 12). Where the
// letters typed find no item ("47" among 3, 4, 5), the box or its open list goes back to the item
// it showed before the search, beeps and reports the text to InputRefusals, so that the program
// says at the box that no item matches. An editable box completes a typed text only with an item
// of the same case, and a text that is an item with that item ("1:5", though "1:50" comes first in
// the list).
//
// A number is typed with either decimal separator: "." or "," typed after a digit finds either of
// them after a digit in an item ("4.5" finds "4,5", "M16 x 1,5" finds "M16 x 1.5"), and an
// editable box puts the locale's separator in for the other one typed after a digit, unless an
// item of its own holds that character after a digit. An editable box of numbers
// (setTakesNumbers) takes what a number field takes, typed or pasted (NumberValidator): either
// separator, also a leading one (",5" is 0,5), and it refuses the rest with the field's words.
//
// A change typed into the box is the user's change once the typing ends, so that a page judges
// the item or text typed, not those passed on the way ("0,75" is not first 0,2, then 0,7): the
// box shows each item found, and changed() (with activated() for an item) runs once, for the
// item or text the typing ended on, when it differs from the one before the typing. The typing
// ends with a key that is no part of it (Enter, Tab, an arrow, a shortcut), a key or a mouse
// button pressed anywhere else in the program, the box left (not for a pop-up or another window),
// its list opened, its wheel turned, and by endTyping(); a search in a closed box also when
// QApplication::keyboardInputInterval() passes without a key. An editable box's text is judged
// as typed however slowly it is typed: a pause ends nothing there, and a completion the user has
// not taken (with Enter, End or the right arrow) is taken away before the text is judged.
//
// An editable box's item is the one its text is, none while its text is no item (no picture of
// another item shows). The wheel and the arrow keys step from the item the box shows; from a
// typed text that is no item, to the item next to it in the list's order, as the box's order key
// (setOrderKey; a box of numbers: the number) places the text among the items.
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
    ~ComboBox() override;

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
    // Sets the text; the item that is the text becomes the box's item, none when no item is.
    void setText(const QString &text);
    // Puts Text into an editable box as a person typing it over the box's text would: the edit
    // marked modified and changed() emitted when the text changes. Every text a dialog hands to a
    // box goes in this way.
    void enterText(const QString &text);

    // When no item starts with the typed letters in their case: PreferTyped (the default) finds
    // one that starts with them in another case ("a" finds "A" among "A", "B"); Exact finds
    // none, for items whose case carries the meaning (tolerance positions: "H" a hole, "h" a
    // shaft).
    using LetterCase = TypedSearch::LetterCase;
    void setLetterCase(LetterCase letterCase) { m_search.setLetterCase(letterCase); }
    LetterCase letterCase() const { return m_search.letterCase(); }

    // An editable box of numbers takes what a number field takes (without a minus), and its
    // order key is the number its text is.
    void setTakesNumbers(bool numbers);
    // The value that places a text among the items: a text that is no item stands at the first
    // place in the list's order where its value lies between two items next to each other, at an
    // item of its value, or before the first or after the last; none for a text it cannot place.
    using OrderKey = std::function<std::optional<double>(const QString &)>;
    void setOrderKey(OrderKey key) { m_orderKey = std::move(key); }

    // Ends the typing going on in the box now, as a key that is no part of it ends it: a change
    // held back until then runs.
    void endTyping();

    // The list opens at the item shown; the typing ends.
    void showPopup() override;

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
    void wheelEvent(QWheelEvent *event) override;

private:
    class TypingWatch;
    // What a key is to the typing: a part of it (a character, Backspace; in an editable box also
    // Delete), nothing (a modifier or dead key alone) or its end (any other key).
    enum class KeyRole { Typing, Neutral, Other };
    KeyRole keyRole(const QKeyEvent &event) const;
    // Whether `event` for `watched`, seen anywhere in the program, ends a typing whose change is
    // held back.
    bool endsTyping(const QObject *watched, const QEvent &event) const;
    // Ends the typing at `event` where it ends it; a key of the box's own that takes the
    // completion shown keeps it.
    void watchTyping(const QObject *watched, const QEvent &event);
    // Holds back the change a key made: the box's item was `from` before the typing.
    void holdChange(int from);
    // Forgets a held change: code set the box.
    void dropTyping();
    // An editable box's item becomes the one its text is, none where no item is; the text stays.
    void currentFromText();
    // The completion the editor added to the text typed, with its end selected, if it did.
    void noteCompletion();
    // Takes away a completion not taken: the editor shows the text typed.
    void dropCompletion();
    static bool takesCompletion(const QKeyEvent &event);
    // The row a step down or up goes to from an editable box's text that is no item: the item
    // next to the text in the list's order, -1 for none; nothing where the box steps as Qt's does.
    std::optional<int> neighbour(bool down) const;
    // Steps to row `row` as a person's pick.
    void stepTo(int row);
    // The locale's decimal separator for the other one typed after a digit into the editable
    // box's text; none when the key is no such separator.
    QChar separatorFor(const QKeyEvent &event) const;
    void connectEditor();
    // Finds the item for a key typed into the closed box (list: nullptr) or into its open list;
    // false when the key types no text to search by.
    bool searchTyped(const QKeyEvent &event, QAbstractItemView *list);
    // Shows row `row` as found by the search: the closed box's item, or the open list's.
    void showFound(int row, QAbstractItemView *list);
    bool showsShorter() const;
    // The editable box's text, or its shorter form while it is not being edited.
    void fitText();
    void showInEditor(const QString &shown);

    bool m_internal = false;
    QObject *m_connectedEditor = nullptr;
    TypedSearch m_search;
    QTimer *m_typingEnd;
    TypingWatch *m_watch;
    bool m_held = false; // a typed change waits for the typing to end
    int m_heldFrom = -1; // the item before the typing
    QString m_heldText; // the text before the typing
    QString m_textBeforeKey;
    bool m_typingKey = false; // a key of the typing is being handled
    QString m_typedText; // the editor's text as the last key of the typing left it
    QString m_completed; // that text with the completion the editor added; "": none
    bool m_numbers = false;
    OrderKey m_orderKey;
    bool m_editing = false;
    QString m_whole; // the text whole while m_shown, a shorter form, shows
    QString m_shown;
};

} // namespace platform
