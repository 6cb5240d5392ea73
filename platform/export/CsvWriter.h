#pragma once

#include "platform/export/Writer.h"

namespace platform::exports {

// Values separated by ";", never quoted: the title, "label;value;unit" per field, the table
// title, the header and the rows. A row short of cells gets empty ones.
class CsvWriter : public TextWriter
{
public:
    void writeLines(const Document &document, const LineSink &sink) const override;
};

} // namespace platform::exports
