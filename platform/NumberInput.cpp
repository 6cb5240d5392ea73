#include "platform/NumberInput.h"

namespace platform {

namespace {

const QChar Backspace(u'\b');
const QChar Minus(u'-');

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The other of "." and "," becomes the field's separator; with any other separator nothing is
// replaced.
QChar withSeparator(QChar c, QChar separator)
{
    if (separator == u'.' && c == u',')
        return separator;
    if (separator == u',' && c == u'.')
        return separator;
    return c;
}

// A character the kind takes anywhere and any number of times (the separator and a RealSigned
// minus are counted by the callers).
bool isAllowed(QChar c, QChar separator, NumberKind kind)
{
    if (isDigit(c) || (!separator.isNull() && c == separator))
        return true;
    switch (kind) {
    case NumberKind::Real:
        return false;
    case NumberKind::RealSigned:
        return c == Minus;
    case NumberKind::Scientific:
        return c == Minus || c == u'E';
    }
    return false;
}

// How many times c stands in `text` once `selected` was replaced by `inserted`.
qsizetype countAfter(QChar c, const QString &text, const QString &selected, const QString &inserted)
{
    return text.count(c) - selected.count(c) + inserted.count(c);
}

} // namespace

QChar decimalSeparator(const QLocale &locale)
{
    const QString separator = locale.decimalPoint();
    return separator.size() == 1 ? separator.front() : QChar();
}

QChar acceptKey(QChar key, const QString &text, const QString &selected, QChar separator, NumberKind kind)
{
    const QChar c = withSeparator(key, separator);
    if (c == Backspace)
        return c;
    if (!isAllowed(c, separator, kind))
        return {};
    if (!separator.isNull() && c == separator && text.contains(separator) && !selected.contains(separator))
        return {};
    if (kind == NumberKind::RealSigned && c == Minus && text.contains(Minus))
        return {};
    return c;
}

std::optional<QString> acceptText(
    const QString &inserted, const QString &text, const QString &selected, QChar separator, NumberKind kind)
{
    QString result;
    result.reserve(inserted.size());
    for (const QChar key : inserted) {
        const QChar c = withSeparator(key, separator);
        if (!isAllowed(c, separator, kind))
            return std::nullopt;
        result += c;
    }
    if (!separator.isNull() && countAfter(separator, text, selected, result) > 1)
        return std::nullopt;
    if (kind == NumberKind::RealSigned && countAfter(Minus, text, selected, result) > 1)
        return std::nullopt;
    return result;
}

std::optional<QString> acceptEdit(
    const QString &before, const QString &after, QChar separator, NumberKind kind)
{
    // The replaced stretch lies between the longest common start and end of the two texts.
    qsizetype start = 0;
    while (start < before.size() && start < after.size() && before[start] == after[start])
        ++start;
    qsizetype end = 0;
    while (end < before.size() - start && end < after.size() - start
        && before[before.size() - 1 - end] == after[after.size() - 1 - end])
        ++end;
    const QString removed = before.mid(start, before.size() - start - end);
    const QString inserted = after.mid(start, after.size() - start - end);
    if (inserted.isEmpty())
        return after;

    QString accepted;
    if (inserted.size() == 1) {
        const QChar c = acceptKey(inserted.front(), before, removed, separator, kind);
        if (c.isNull() || c == Backspace)
            return std::nullopt;
        accepted = c;
    } else {
        const std::optional<QString> text = acceptText(inserted, before, removed, separator, kind);
        if (!text)
            return std::nullopt;
        accepted = *text;
    }
    return after.left(start) + accepted + after.right(end);
}

} // namespace platform
