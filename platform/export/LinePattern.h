#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// Fixed-width lines from a pattern of text and "%s" specifiers, as the reports and the export
// files lay out their columns: "%6s" pads on the left to 6 characters (right-aligned), "%-6s"
// pads on the right (left-aligned), "%s" inserts the text as it is, "%%" writes "%". A text
// longer than its width is written whole and pushes the rest of the line to the right.
namespace platform::exports {

// A specifier without a text of its own (fewer texts than specifiers) takes the empty text.
// `escape`, when given, transforms each padded text before it is inserted (RTF escaping);
// the pattern's own text is left as it stands.
QString formatPattern(const QString &pattern, const QStringList &texts,
    const std::function<QString(const QString &)> &escape = {});

// Where a specifier's column lies in the lines of a pattern whose texts all fit their widths:
// its first character, its width and whether its text stands at the left (padded on the right).
struct PatternField
{
    int start = 0;
    int width = 0;
    bool left = false;

    bool operator==(const PatternField &) const = default;
};

// The columns of the pattern's specifiers, in their order.
QList<PatternField> patternFields(const QString &pattern);

} // namespace platform::exports
