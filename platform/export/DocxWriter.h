#pragma once

#include "platform/export/Writer.h"

class QIODevice;

namespace platform::exports {

// Word-processor document (docx, WordprocessingML in a zip container): one paragraph per line
// in the layout's font, as a typist would enter them: the title with its suffix, one
// "label: value unit" line per field, an empty paragraph after the fields, the table title
// with its suffix, the header and the rows laid out by the row pattern, and the empty
// paragraph that the last paragraph break leaves.
class DocxWriter : public Writer
{
public:
    static void writeParagraphs(const Document &document, const LineSink &sink);
    static QStringList paragraphs(const Document &document);
    // The main part is staged in a temporary file, so a long table never stands in memory.
    QByteArray render(const Document &document) const override;

    // The main part, word/document.xml.
    static void writeDocumentXml(const Document &document, QIODevice &out);
    static QByteArray documentXml(const Document &document);
};

} // namespace platform::exports
