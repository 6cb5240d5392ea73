#include "platform/export/Writer.h"

#include "platform/export/CsvWriter.h"
#include "platform/export/DocxWriter.h"
#include "platform/export/HtmlWriter.h"
#include "platform/export/TextEncoding.h"
#include "platform/export/TxtWriter.h"
#include "platform/export/XlsxWriter.h"
#include "platform/export/XmlWriter.h"

#include <QSaveFile>

namespace platform::exports {

void Writer::save(const Document &document, const QString &fileName) const
{
    saveAtomically(fileName, render(document));
}

std::unique_ptr<Writer> Writer::create(Format format)
{
    switch (format) {
    case Format::Txt:
        return std::make_unique<TxtWriter>();
    case Format::Csv:
        return std::make_unique<CsvWriter>();
    case Format::Xml:
        return std::make_unique<XmlWriter>();
    case Format::Xlsx:
        return std::make_unique<XlsxWriter>();
    case Format::Docx:
        return std::make_unique<DocxWriter>();
    case Format::Html:
        return std::make_unique<HtmlWriter>();
    }
    return nullptr;
}

std::unique_ptr<Writer> Writer::create(int filterIndex)
{
    if (filterIndex < static_cast<int>(Format::Txt) || filterIndex > static_cast<int>(Format::Html))
        return nullptr;
    return create(static_cast<Format>(filterIndex));
}

QByteArray TextWriter::render(const Document &document) const
{
    const Unmappable policy
        = usesCharacterReferences() ? Unmappable::CharacterReference : Unmappable::QuestionMark;
    QByteArray bytes;
    for (const QString &line : lines(document)) {
        bytes += encodeWindows1250(line, policy);
        bytes += "\r\n";
    }
    return bytes;
}

void saveAtomically(const QString &fileName, const QByteArray &bytes)
{
    if (fileName.isEmpty())
        throw SaveError(QStringLiteral("No file name"));
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw SaveError(file.errorString());
    if (file.write(bytes) != bytes.size()) {
        const QString why = file.errorString();
        file.cancelWriting();
        throw SaveError(why);
    }
    if (!file.commit())
        throw SaveError(file.errorString());
}

} // namespace platform::exports
