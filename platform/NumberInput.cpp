#include "platform/NumberInput.h"

#include "platform/NumberText.h"

#include <algorithm>
#include <optional>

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

// Why the kind refuses c anywhere; None for a character it takes (the separator and a RealSigned
// minus are counted by the callers).
Refusal characterRefusal(QChar c, QChar separator, NumberKind kind)
{
    if (isDigit(c) || (!separator.isNull() && c == separator))
        return Refusal::None;
    switch (kind) {
    case NumberKind::Real:
        return c == Minus ? Refusal::Sign : Refusal::Character;
    case NumberKind::RealSigned:
        return c == Minus ? Refusal::None : Refusal::Character;
    case NumberKind::Scientific:
        return c == Minus || c == u'E' ? Refusal::None : Refusal::Character;
    }
    return Refusal::Character;
}

Accepted refused(Refusal refusal, QChar character = QChar())
{
    return { QString(), refusal, character };
}

// How many times c stands in `text` once `selected` was replaced by `inserted`.
qsizetype countAfter(QChar c, const QString &text, const QString &selected, const QString &inserted)
{
    return text.count(c) - selected.count(c) + inserted.count(c);
}

// The character a number of the kind holds once at most and that the edit would leave twice in
// `text`, its `selected` part replaced by `inserted`: the separator, a RealSigned minus, the "E"
// of a Scientific number; QChar() when none.
QChar repeatedAfter(
    const QString &text, const QString &selected, const QString &inserted, QChar separator, NumberKind kind)
{
    const QChar once[] = { separator, kind == NumberKind::RealSigned ? Minus : QChar(),
        kind == NumberKind::Scientific ? QChar(u'E') : QChar() };
    for (const QChar c : once) {
        if (!c.isNull() && countAfter(c, text, selected, inserted) > 1)
            return c;
    }
    return QChar();
}

// Whether `text` has a minus sign where a number of the kind has none: anywhere but first, or, in
// scientific notation, first in the exponent (right after the "E").
bool misplacedSign(const QString &text, NumberKind kind)
{
    for (qsizetype i = 1; i < text.size(); ++i) {
        if (text[i] == Minus && !(kind == NumberKind::Scientific && text[i - 1] == u'E'))
            return true;
    }
    return false;
}

// Why the number that `text` holds does not fit the rule; None when it does or is no number yet.
Refusal numberRefusal(const QString &text, const NumberRule &rule)
{
    QString number = text;
    if (!rule.separator.isNull()) {
        const qsizetype point = number.indexOf(rule.separator);
        if (point >= 0) {
            qsizetype decimals = 0;
            while (point + 1 + decimals < number.size() && isDigit(number[point + 1 + decimals]))
                ++decimals;
            if (rule.decimals >= 0 && decimals > rule.decimals)
                return Refusal::Decimals;
            number[point] = u'.';
        }
    }
    double value = 0;
    if (!tryStringToFloat(number, value, QLocale::c()))
        return isBeyondDouble(number, QLocale::c()) ? Refusal::Overflow : Refusal::None;
    if (rule.hasBounds() && ((value >= 0 && value > rule.maximum) || (value < 0 && value < rule.minimum)))
        return Refusal::Range;
    return Refusal::None;
}

// The stretch between the longest common start and end of the two texts.
EditStretch differingStretch(const QString &before, const QString &after)
{
    qsizetype start = 0;
    while (start < before.size() && start < after.size() && before[start] == after[start])
        ++start;
    qsizetype end = 0;
    while (end < before.size() - start && end < after.size() - start
        && before[before.size() - 1 - end] == after[after.size() - 1 - end])
        ++end;
    return { start, before.size() - start - end, after.size() - start - end };
}

// The stretch from where the edit started to where it left the caret; nothing when the texts
// before and around it do not stay as they were.
std::optional<EditStretch> stretchAt(const QString &before, const QString &after, const EditPlace &place)
{
    const qsizetype kept = after.size() - place.caretAfter; // the text after the caret
    if (place.start < 0 || place.start > place.caretAfter || kept < 0 || place.start + kept > before.size())
        return std::nullopt;
    if (QStringView(before).left(place.start) != QStringView(after).left(place.start)
        || QStringView(before).right(kept) != QStringView(after).right(kept))
        return std::nullopt;
    return EditStretch { place.start, before.size() - place.start - kept, place.caretAfter - place.start };
}

} // namespace

QString withoutSurroundingBlanks(const QString &pasted)
{
    qsizetype first = 0;
    while (first < pasted.size() && pasted[first].isSpace())
        ++first;
    qsizetype last = pasted.size();
    while (last > first && pasted[last - 1].isSpace())
        --last;
    if (first == last)
        return pasted;
    const QString around = pasted.left(first) + QLatin1Char(' ') + pasted.mid(last);
    const qsizetype breaks = around.count(u'\n') + around.count(u'\r') - around.count(QStringLiteral("\r\n"));
    return breaks > 1 ? pasted : pasted.mid(first, last - first);
}

EditStretch editedStretch(const QString &before, const QString &after, std::optional<EditPlace> place)
{
    return (place ? stretchAt(before, after, *place) : std::nullopt)
        .value_or(differingStretch(before, after));
}

bool noNumberYet(const QString &text)
{
    return std::all_of(
        text.begin(), text.end(), [](QChar c) { return c.isSpace() || QStringView(u",.-+E").contains(c); });
}

QChar decimalSeparator(const QLocale &locale)
{
    const QString separator = locale.decimalPoint();
    return separator.size() == 1 ? separator.front() : QChar();
}

Accepted acceptKey(QChar key, const QString &text, const QString &selected, QChar separator, NumberKind kind)
{
    const QChar c = withSeparator(key, separator);
    if (c == Backspace)
        return { c };
    if (const Refusal refusal = characterRefusal(c, separator, kind); refusal != Refusal::None)
        return refused(refusal);
    if (const QChar repeated = repeatedAfter(text, selected, QString(c), separator, kind); !repeated.isNull())
        return refused(Refusal::Repeated, repeated);
    return { c };
}

Accepted acceptText(
    const QString &inserted, const QString &text, const QString &selected, QChar separator, NumberKind kind)
{
    QString result;
    result.reserve(inserted.size());
    for (const QChar key : inserted) {
        const QChar c = withSeparator(key, separator);
        if (const Refusal refusal = characterRefusal(c, separator, kind); refusal != Refusal::None)
            return refused(refusal);
        result += c;
    }
    if (const QChar repeated = repeatedAfter(text, selected, result, separator, kind); !repeated.isNull())
        return refused(Refusal::Repeated, repeated);
    return { result };
}

Accepted acceptEdit(
    const QString &before, const QString &after, const NumberRule &rule, std::optional<EditPlace> place)
{
    const EditStretch stretch = editedStretch(before, after, place);
    const QString removed = before.mid(stretch.start, stretch.removed);
    QString inserted = after.mid(stretch.start, stretch.inserted);
    const QString head = after.left(stretch.start);
    const QString tail = after.mid(stretch.start + stretch.inserted);

    Accepted edit { after };
    if (inserted.size() == 1) {
        const Accepted key = acceptKey(inserted.front(), before, removed, rule.separator, rule.kind);
        if (!key)
            return key;
        if (key.text == QString(Backspace))
            return refused(Refusal::Character);
        edit.text = head + key.text + tail;
    } else if (!inserted.isEmpty()) {
        inserted = withoutSurroundingBlanks(inserted);
        // The locale's own grouped form, or a number in scientific notation as the program shows
        // it where the field takes no "E": the same number as its digits would be typed. A field
        // of whole numbers is given a "." to refuse when the number has decimals.
        if (const std::optional<QString> plain = ungroupedNumber(inserted, rule.locale))
            inserted = *plain;
        else if (rule.kind != NumberKind::Scientific)
            inserted = fixedFromScientific(inserted, rule.separator.isNull() ? QChar(u'.') : rule.separator)
                           .value_or(inserted);
        const Accepted text = acceptText(inserted, before, removed, rule.separator, rule.kind);
        if (!text)
            return text;
        edit.text = head + text.text + tail;
    }
    if (misplacedSign(edit.text, rule.kind))
        return refused(Refusal::SignPlace);
    if (const Refusal refusal = numberRefusal(edit.text, rule); refusal != Refusal::None)
        return refused(refusal);
    return edit;
}

} // namespace platform
