#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace platform {

// Whether `item` is `typed` (whole) or starts with it: each typed character the item's own in the
// case sensitivity, or a "." or "," typed after a digit where the item has either of them after
// a digit ("M16 x 1,5" typed finds "M16 x 1.5", "4.5" finds "4,5").
bool matchesTyped(const QString &item, const QString &typed, Qt::CaseSensitivity sensitivity, bool whole);

// The search of a list by the keys a person types one after another, as the drop-down boxes, their
// open lists and the list views search: keys typed within QApplication::keyboardInputInterval()
// of each other make one search, and the row found is the first from the one shown on, going
// round, that is the typed text or starts with it, one that is it first ("11" finds 11, not the
// item after 1), one in the typed case before one in another. The same letter typed again, where
// no row starts with the letters typed, steps to the next row that starts with it ("jj": from "j"
// to "js"). Where the keys find no row, the search shows the row shown before it and tells so,
// so that the list can say it: typed "47" among 3, 4, 5 finds none, not 4.
class TypedSearch
{
public:
    // PreferTyped finds a row in another case where none starts with the letters in their case
    // ("a" finds "A"); Exact finds none, for rows whose case carries the meaning ("H" a hole's
    // field, "h" a shaft's).
    enum class LetterCase { PreferTyped, Exact };

    // The list searched in the order a person sees it: the number of its rows, the text of a row,
    // whether a row can be picked.
    struct Rows
    {
        std::function<int()> count;
        std::function<QString(int)> text;
        std::function<bool(int)> enabled;
    };

    explicit TypedSearch(Rows rows);

    void setLetterCase(LetterCase letterCase) { m_letterCase = letterCase; }
    LetterCase letterCase() const { return m_letterCase; }
    // The form in which the typed text is a row, where a list's rows have more ways of being
    // written (a code's number without its leading zeros: "G02" is "G2"); a row that starts with
    // the typed text starts with it as written. None by default.
    using Key = std::function<QString(const QString &)>;
    void setKey(Key key) { m_key = std::move(key); }

    // Whether a key typed now goes on with the search.
    bool goesOn() const;
    // The next key starts a new search.
    void forget() { m_lastKey.invalidate(); }

    // The row to show for the key's `text` typed while row `shown` shows (-1: none).
    int type(const QString &text, int shown);
    // Backspace: the row to show without the last key of the search going on; none when no search
    // goes on, and Backspace keeps its own use.
    std::optional<int> takeBack();
    // Whether the keys typed find a row: false for a text no row is or starts with.
    bool finds() const { return m_found.isEmpty() || m_found.last() >= 0; }
    QString typed() const { return m_typed; }

private:
    // The row the search shows: the one the last key found, else the row before the search.
    int shownRow() const;
    int find(const QString &text, int from, bool whole) const;
    int findIn(const QString &text, int from, Qt::CaseSensitivity sensitivity, bool whole) const;

    Rows m_rows;
    LetterCase m_letterCase = LetterCase::PreferTyped;
    Key m_key;
    QString m_typed; // the keys of the search
    QList<int> m_found; // the row each of them found, -1 where none
    int m_start = -1; // the row before the search
    QElapsedTimer m_lastKey;
};

} // namespace platform
