#include "platform/export/LinePattern.h"

#include "platform/NumberText.h"

namespace platform::exports {

namespace {

struct Specifier
{
    qsizetype end = -1; // index just past the 's'; -1 when the text at the '%' is no specifier
    bool left = false;
    int width = 0;
};

Specifier parseSpecifier(const QString &pattern, qsizetype percent)
{
    Specifier spec;
    qsizetype i = percent + 1;
    if (i < pattern.size() && pattern[i] == QLatin1Char('-')) {
        spec.left = true;
        ++i;
    }
    while (i < pattern.size() && pattern[i].isDigit() && spec.width < 100000)
        spec.width = spec.width * 10 + pattern[i++].digitValue();
    if (i < pattern.size() && pattern[i] == QLatin1Char('s'))
        spec.end = i + 1;
    return spec;
}

// Walks the pattern: its own characters go to `literal`, each specifier to `field`.
void walkPattern(const QString &pattern, const std::function<void(QChar)> &literal,
    const std::function<void(const Specifier &)> &field)
{
    for (qsizetype i = 0; i < pattern.size();) {
        if (pattern[i] != QLatin1Char('%')) {
            literal(pattern[i++]);
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == QLatin1Char('%')) {
            literal(QLatin1Char('%'));
            i += 2;
            continue;
        }
        const Specifier spec = parseSpecifier(pattern, i);
        if (spec.end < 0) {
            literal(pattern[i++]);
            continue;
        }
        field(spec);
        i = spec.end;
    }
}

} // namespace

QString formatPattern(
    const QString &pattern, const QStringList &texts, const std::function<QString(const QString &)> &escape)
{
    QString line;
    qsizetype next = 0;
    walkPattern(
        pattern, [&line](QChar c) { line += c; },
        [&](const Specifier &spec) {
            const QString text = next < texts.size() ? texts[next] : QString();
            ++next;
            const QString padded = spec.left ? padRight(text, spec.width) : padLeft(text, spec.width);
            line += escape ? escape(padded) : padded;
        });
    return line;
}

QList<PatternField> patternFields(const QString &pattern)
{
    QList<PatternField> fields;
    int position = 0;
    walkPattern(
        pattern, [&position](QChar) { ++position; },
        [&](const Specifier &spec) {
            fields.append({ position, spec.width, spec.left });
            position += spec.width;
        });
    return fields;
}

} // namespace platform::exports
