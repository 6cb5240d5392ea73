#include "platform/widgets/TypedSearch.h"

#include <QApplication>

#include <utility>

namespace platform {

namespace {

bool isSeparator(QChar c)
{
    return c == u'.' || c == u',';
}

} // namespace

bool matchesTyped(const QString &item, const QString &typed, Qt::CaseSensitivity sensitivity, bool whole)
{
    if (item.size() < typed.size() || (whole && item.size() != typed.size()))
        return false;
    for (qsizetype i = 0; i < typed.size(); ++i) {
        const QChar key = typed[i];
        const QChar own = item[i];
        if (QStringView(&key, 1).compare(QStringView(&own, 1), sensitivity) == 0)
            continue;
        // The digit before is the same in both.
        if (isSeparator(key) && isSeparator(own) && i > 0 && item[i - 1].isDigit())
            continue;
        return false;
    }
    return true;
}

TypedSearch::TypedSearch(Rows rows)
    : m_rows(std::move(rows))
{ }

bool TypedSearch::goesOn() const
{
    return m_lastKey.isValid() && m_lastKey.elapsed() < QApplication::keyboardInputInterval();
}

int TypedSearch::type(const QString &text, int shown)
{
    const bool goesOn = this->goesOn();
    if (!goesOn) {
        m_typed.clear();
        m_found.clear();
        m_start = shown;
    }
    m_typed += text;
    m_lastKey.start();
    // A new search starts after the row shown; letters added to a search may keep its row.
    int found = find(m_typed, goesOn ? qMax(shownRow(), 0) : shown + 1, true);
    if (found < 0 && m_typed.size() > 1 && m_typed.count(m_typed.front()) == m_typed.size())
        found = find(m_typed.left(1), shown + 1, false);
    m_found << found;
    return shownRow();
}

std::optional<int> TypedSearch::takeBack()
{
    if (!goesOn() || m_typed.isEmpty())
        return std::nullopt;
    m_typed.chop(1);
    m_found.removeLast();
    m_lastKey.start();
    return shownRow();
}

int TypedSearch::shownRow() const
{
    return !m_found.isEmpty() && m_found.last() >= 0 ? m_found.last() : m_start;
}

int TypedSearch::find(const QString &text, int from, bool whole) const
{
    QList<Qt::CaseSensitivity> cases { Qt::CaseSensitive };
    if (m_letterCase == LetterCase::PreferTyped)
        cases << Qt::CaseInsensitive;
    for (const Qt::CaseSensitivity sensitivity : cases) {
        // a row that is the typed text ("j") comes before one that goes on ("js")
        if (whole) {
            if (const int row = findIn(text, from, sensitivity, true); row >= 0)
                return row;
        }
        if (const int row = findIn(text, from, sensitivity, false); row >= 0)
            return row;
    }
    return -1;
}

int TypedSearch::findIn(const QString &text, int from, Qt::CaseSensitivity sensitivity, bool whole) const
{
    const int rows = m_rows.count();
    if (rows <= 0)
        return -1;
    from = qBound(0, from, rows);
    // The key finds a row that is the typed text in another form; a row that goes on from the
    // typed text goes on from it as written ("G07" is G7, never the start of G70).
    const bool byKey = whole && m_key;
    const QString typed = byKey ? m_key(text) : text;
    for (int i = 0; i < rows; ++i) {
        const int row = (from + i) % rows;
        const QString item = byKey ? m_key(m_rows.text(row)) : m_rows.text(row);
        if (matchesTyped(item, typed, sensitivity, whole) && m_rows.enabled(row))
            return row;
    }
    return -1;
}

} // namespace platform
