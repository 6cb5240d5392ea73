#pragma once

#include "platform/export/Writer.h"

namespace platform::exports {

// Plain text: the title with its suffix, one "label: value unit" line per field (the field's
// shown text when it has one), an empty line, the table title, then the header and the rows
// laid out by the row pattern.
class TxtWriter : public TextWriter
{
public:
    void writeLines(const Document &document, const LineSink &sink) const override;

    // A header or row line laid out by `pattern` (empty: the texts joined by single spaces).
    static QString tableLine(const QString &pattern, const QStringList &texts);
};

} // namespace platform::exports
