#pragma once

#include "platform/Exception.h"
#include "platform/export/ExportDocument.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace platform::exports {

// The file types of the export dialog, numbered as its filter index (1-based).
enum class Format { Txt = 1, Csv, Xml, Xlsx, Docx, Html };

// A file that could not be written; the old file, if any, is left as it was. Why, for the program
// to word: the content is more than the format holds (limit), or the system's number
// (platform::AtomicFile::systemError; 0 when no number says it).
class SaveError : public platform::Exception
{
public:
    // What a file format cannot hold: more rows than a worksheet has, an archive beyond 4 GiB or
    // 65,535 entries.
    enum class Limit { None, WorksheetRows, ArchiveSize };

    explicit SaveError(QString message, int systemError = 0)
        : Exception(std::move(message))
        , m_systemError(systemError)
    { }
    SaveError(QString message, Limit limit)
        : Exception(std::move(message))
        , m_limit(limit)
    { }
    int systemError() const { return m_systemError; }
    Limit limit() const { return m_limit; }

private:
    int m_systemError = 0;
    Limit m_limit = Limit::None;
};

// One export format: renders the content model into the file's bytes and saves them.
class Writer
{
public:
    virtual ~Writer() = default;

    virtual QByteArray render(const Document &document) const = 0;
    // Writes the rendered file atomically: a failed save leaves no partly written file.
    // Throws SaveError.
    virtual void save(const Document &document, const QString &fileName) const;

    // The writer of a file type; nullptr for an index outside 1 to 6.
    static std::unique_ptr<Writer> create(Format format);
    static std::unique_ptr<Writer> create(int filterIndex);
};

// Takes the lines of a text format one by one.
using LineSink = std::function<void(const QString &line)>;

// The four text formats: a list of lines, each ended by CR LF, in windows-1250 without a
// byte-order mark. Saving streams the lines into the file, so a table of millions of rows
// never stands in memory as a whole.
class TextWriter : public Writer
{
public:
    virtual void writeLines(const Document &document, const LineSink &sink) const = 0;
    QStringList lines(const Document &document) const;
    QByteArray render(const Document &document) const override;
    void save(const Document &document, const QString &fileName) const override;

protected:
    // XML and HTML write characters the code page lacks as character references.
    virtual bool usesCharacterReferences() const { return false; }

private:
    // The encoded lines, handed to Take in pieces of about Chunk bytes.
    void encode(
        const Document &document, qsizetype chunk, const std::function<void(const QByteArray &)> &take) const;
};

// Writes `bytes` to `fileName` through a temporary file that replaces the target only when
// everything was written. Throws SaveError.
void saveAtomically(const QString &fileName, const QByteArray &bytes);

} // namespace platform::exports
