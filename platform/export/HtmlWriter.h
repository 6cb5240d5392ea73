#pragma once

#include "platform/export/Writer.h"

namespace platform::exports {

// HTML page declaring windows-1250: the title as heading, one bold "label: " line with its
// value per field, and the table with bold header cells. Texts are escaped.
class HtmlWriter : public TextWriter
{
public:
    void writeLines(const Document &document, const LineSink &sink) const override;

protected:
    bool usesCharacterReferences() const override { return true; }
};

} // namespace platform::exports
