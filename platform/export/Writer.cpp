#include "platform/export/Writer.h"

#include "platform/SafeFile.h"
#include "platform/export/CsvWriter.h"
#include "platform/export/DocxWriter.h"
#include "platform/export/HtmlWriter.h"
#include "platform/export/TextEncoding.h"
#include "platform/export/TxtWriter.h"
#include "platform/export/XlsxWriter.h"
#include "platform/export/XmlWriter.h"

#include <limits>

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

QStringList TextWriter::lines(const Document &document) const
{
    QStringList out;
    writeLines(document, [&out](const QString &line) { out << line; });
    return out;
}

void TextWriter::encode(
    const Document &document, qsizetype chunk, const std::function<void(const QByteArray &)> &take) const
{
    const Unmappable policy
        = usesCharacterReferences() ? Unmappable::CharacterReference : Unmappable::QuestionMark;
    QByteArray bytes;
    writeLines(document, [&](const QString &line) {
        bytes += encodeWindows1250(line, policy);
        bytes += "\r\n";
        if (bytes.size() >= chunk) {
            take(bytes);
            bytes.clear();
        }
    });
    take(bytes);
}

QByteArray TextWriter::render(const Document &document) const
{
    QByteArray bytes;
    encode(document, std::numeric_limits<qsizetype>::max(),
        [&bytes](const QByteArray &piece) { bytes += piece; });
    return bytes;
}

namespace {

// The target written as a platform::AtomicFile; any failure throws SaveError and leaves the old
// file as it was.
class TargetFile
{
public:
    explicit TargetFile(const QString &fileName)
        : m_file(fileName)
    {
        check(m_file.open());
    }

    void write(const QByteArray &bytes) { check(m_file.write(bytes)); }
    void commit() { check(m_file.commit()); }

private:
    void check(bool done) const
    {
        if (!done)
            throw SaveError(m_file.errorString(), m_file.systemError());
    }

    platform::AtomicFile m_file;
};

} // namespace

void TextWriter::save(const Document &document, const QString &fileName) const
{
    TargetFile file(fileName);
    encode(document, 1 << 20, [&file](const QByteArray &piece) { file.write(piece); });
    file.commit();
}

void saveAtomically(const QString &fileName, const QByteArray &bytes)
{
    TargetFile file(fileName);
    file.write(bytes);
    file.commit();
}

} // namespace platform::exports
