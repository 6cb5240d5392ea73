#pragma once

#include "platform/export/Writer.h"

namespace platform::exports {

// XML: the declaration of windows-1250, the program's comment, then the document's element
// tree, one tag or leaf per line. Texts are escaped and element names made valid.
class XmlWriter : public TextWriter
{
public:
    void writeLines(const Document &document, const LineSink &sink) const override;

    // "&", "<" and ">" as entity references.
    static QString escaped(const QString &text);
    // `name` as a valid XML element name: characters a name may not hold become "_", and a
    // name that may not start as it does gets a leading "_".
    static QString validName(const QString &name);

protected:
    bool usesCharacterReferences() const override { return true; }
};

} // namespace platform::exports
