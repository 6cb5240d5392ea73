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

} // namespace

QString formatPattern(
    const QString &pattern, const QStringList &texts, const std::function<QString(const QString &)> &escape)
{
    QString line;
    qsizetype next = 0;
    for (qsizetype i = 0; i < pattern.size();) {
        if (pattern[i] != QLatin1Char('%')) {
            line += pattern[i++];
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == QLatin1Char('%')) {
            line += QLatin1Char('%');
            i += 2;
            continue;
        }
        const Specifier spec = parseSpecifier(pattern, i);
        if (spec.end < 0) {
            line += pattern[i++];
            continue;
        }
        const QString text = next < texts.size() ? texts[next] : QString();
        ++next;
        const QString padded = spec.left ? padRight(text, spec.width) : padLeft(text, spec.width);
        line += escape ? escape(padded) : padded;
        i = spec.end;
    }
    return line;
}

} // namespace platform::exports
