#include "platform/ListFile.h"

#include "platform/SafeFile.h"
#include "platform/ShallowXmlReader.h"
#include "platform/XmlDocument.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStringEncoder>
#include <QVarLengthArray>
#include <QXmlStreamReader>

#include <cerrno>
#include <sys/stat.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <utility>
#include <vector>

namespace platform {

QString ListRow::text(QStringView name) const
{
    for (const auto &[field, text] : m_fields) {
        if (field == name)
            return text;
    }
    return {};
}

UnmappedElements::UnmappedElements(const ListRow &read, const ListRow &mapped)
{
    // Each element of the mapped row stands for the first element of its name not taken yet.
    const auto &known = mapped.fields();
    QVarLengthArray<bool, 32> taken(known.size(), false);
    const auto &fields = read.fields();
    for (qsizetype i = 0; i < fields.size(); ++i) {
        qsizetype k = 0;
        while (k < known.size() && (taken[k] || known[k].first != fields[i].first))
            ++k;
        if (k < known.size())
            taken[k] = true;
        else
            m_elements.append({ i, fields[i] });
    }
}

ListRow UnmappedElements::restored(const ListRow &mapped) const
{
    if (m_elements.isEmpty())
        return mapped;
    ListRow row;
    const auto &fields = mapped.fields();
    qsizetype next = 0;
    for (const auto &[place, element] : m_elements) {
        for (; row.fields().size() < place && next < fields.size(); ++next)
            row.append(fields[next].first, fields[next].second);
        row.append(element.first, element.second);
    }
    for (; next < fields.size(); ++next)
        row.append(fields[next].first, fields[next].second);
    return row;
}

namespace ListFile {

namespace {

// How many bytes of a file are read, decoded, compared at a time.
constexpr qint64 Piece = 65536;

// The names of the kept versions: see unreadableCopy(), changedCopy() and partialCopy().
const QLatin1String UnreadableSuffix(".unreadable");
const QLatin1String ChangedSuffix(".other");
const QLatin1String PartialSuffix(".original");

// The row number of an element name "P<digits>" as its digits without leading zeros ("0" for
// zero), so numbers of any length compare by length first; empty for any other name.
QString rowNumber(QStringView name)
{
    if (name.size() < 2 || name[0] != QLatin1Char('P'))
        return {};
    qsizetype first = 1;
    for (qsizetype i = 1; i < name.size(); ++i) {
        if (name[i] < QLatin1Char('0') || name[i] > QLatin1Char('9'))
            return {};
        if (first == i && name[i] == QLatin1Char('0') && i + 1 < name.size())
            ++first;
    }
    return name.mid(first).toString();
}

bool numberBefore(const QString &a, const QString &b)
{
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

// One shared copy of each element name: a list has a handful of names and many rows.
QString sharedName(QList<QString> &names, QStringView name)
{
    for (const QString &known : names) {
        if (known == name)
            return known;
    }
    names.append(name.toString());
    return names.last();
}

// Whether the encoding holds every character of every element name: a name cannot be written
// with references.
bool namesFit(const QList<ListRow> &rows, const QString &encoding)
{
    // UTF-16 holds every character.
    if (encoding == QLatin1String("unicode") || encoding == QLatin1String("UTF-16"))
        return true;
    QSet<QString> checked;
    for (const ListRow &row : rows) {
        for (const auto &field : row.fields()) {
            if (checked.contains(field.first))
                continue;
            checked.insert(field.first);
            QStringEncoder encoder(encoding.toLatin1().constData());
            // The conversion runs when its result is taken.
            const QByteArray bytes = encoder.encode(field.first);
            if (encoder.hasError())
                return false;
        }
    }
    return true;
}

void appendEscaped(QString &out, const QString &text)
{
    qsizetype done = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        QLatin1String reference;
        switch (text[i].unicode()) {
        case '&':
            reference = QLatin1String("&amp;");
            break;
        case '<':
            reference = QLatin1String("&lt;");
            break;
        case '>':
            reference = QLatin1String("&gt;");
            break;
        case '\r': // a raw one would read back as a line feed
            reference = QLatin1String("&#13;");
            break;
        default:
            continue;
        }
        out += QStringView(text).mid(done, i - done);
        out += reference;
        done = i + 1;
    }
    out += QStringView(text).mid(done);
}

// Makes the folder and its missing parents: 0, or the system's error number (ENOTDIR where a
// file stands in the way).
int makeFolder(const QString &folder)
{
    const QFileInfo info(folder);
    if (info.isDir())
        return 0;
    if (info.exists() || info.isSymLink())
        return ENOTDIR;
    const QString parent = info.absolutePath();
    if (parent != info.absoluteFilePath()) {
        if (const int error = makeFolder(parent))
            return error;
    }
    if (::mkdir(QFile::encodeName(folder).constData(), 0777) == 0)
        return 0;
    const int error = errno;
    // made meanwhile by someone else
    return error == EEXIST && QFileInfo(folder).isDir() ? 0 : error;
}

// A digest of bytes given in pieces of any size: the same bytes give the same digest, however
// they were cut. Never 0 (Version::digest's "not read"); it stands for the bytes within one run
// of the program only.
class Digest
{
public:
    void add(QByteArrayView bytes)
    {
        while (!bytes.isEmpty()) {
            if (m_block.isEmpty() && bytes.size() >= Piece) {
                m_value = qHashBits(bytes.data(), size_t(Piece), m_value);
                bytes = bytes.sliced(Piece);
                continue;
            }
            const qsizetype take = std::min(Piece - m_block.size(), bytes.size());
            m_block.append(bytes.first(take));
            bytes = bytes.sliced(take);
            if (m_block.size() == Piece) {
                m_value = qHashBits(m_block.constData(), size_t(Piece), m_value);
                m_block.resize(0);
            }
        }
    }
    quint64 value() const
    {
        return quint64(qHashBits(m_block.constData(), size_t(m_block.size()), m_value)) | 1;
    }

private:
    QByteArray m_block;
    size_t m_value = 0;
};

// The digest of a file's bytes; 0 when it cannot be read whole.
quint64 digestOfFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    Digest digest;
    for (QByteArray piece = file.read(Piece); !piece.isEmpty(); piece = file.read(Piece))
        digest.add(piece);
    return file.error() == QFileDevice::NoError ? digest.value() : 0;
}

// A document's text a piece at a time, decoded from the bytes `next` gives (empty at their end;
// false when they cannot be read), for the reader. Reading ends when the bytes or the text
// fail, or when `cancel` is set.
class DocumentText
{
public:
    using Bytes = std::function<bool(QByteArray &)>;

    DocumentText(Bytes next, const std::atomic<bool> *cancel)
        : m_next(std::move(next))
        , m_cancel(cancel)
    { }

    bool next(QString &piece)
    {
        while (!m_ended) {
            if (m_cancel && m_cancel->load(std::memory_order_relaxed)) {
                m_cancelled = m_ended = true;
                break;
            }
            QByteArray bytes;
            bool decoded = false;
            if (!m_next(bytes)) {
                m_ended = true;
            } else if (bytes.isEmpty()) {
                m_ended = true;
                decoded = m_decoder.finish(piece);
            } else {
                decoded = m_decoder.decode(bytes, piece);
            }
            m_failed = !decoded && !m_cancelled;
            if (!decoded)
                m_ended = true;
            else if (!piece.isEmpty())
                return true;
        }
        return false;
    }
    bool failed() const { return m_failed; }
    bool cancelled() const { return m_cancelled; }
    const XmlDecoder &decoder() const { return m_decoder; }

private:
    Bytes m_next;
    const std::atomic<bool> *m_cancel;
    XmlDecoder m_decoder;
    bool m_ended = false;
    bool m_failed = false;
    bool m_cancelled = false;
};

// Why the document is Unreadable, as far as its text tells.
void damage(const DocumentText &document, Version &version)
{
    const bool encoding = document.decoder().unknownEncoding();
    version.problem = encoding ? Problem::Encoding : Problem::Damaged;
    version.encoding = encoding ? document.decoder().declaredEncoding() : QString();
}

// The rows of the document; `partial` tells whether it holds anything else (see Version::partial).
Status readRows(DocumentText &document, QList<ListRow> &rows, bool &partial)
{
    partial = false;
    using Token = QXmlStreamReader::TokenType;
    rows.clear();
    ShallowXmlReader reader([&document](QString &piece) { return document.next(piece); });
    // Names are taken as written: a prefix without its declaration is no error here.
    reader.xml().setNamespaceProcessing(false);
    QList<ListRow> found;
    QList<QString> numbers, names;
    // The row being read (no number: another element of the root) and its field.
    QString number, name, value;
    ListRow row;
    for (Token token = reader.readNext(); token != Token::EndDocument; token = reader.readNext()) {
        switch (token) {
        case Token::StartDocument:
            // The decoder takes the declaration away: one the reader still meets was not at the
            // start (a second byte order mark before it) and may name another encoding.
            if (!reader.xml().documentVersion().isEmpty())
                return Status::Unreadable;
            break;
        case Token::StartElement:
            if (reader.level() == 2)
                number = rowNumber(reader.xml().qualifiedName());
            else if (reader.level() == 3 && !number.isEmpty())
                name = sharedName(names, reader.xml().qualifiedName());
            partial = partial || (reader.level() == 2 && number.isEmpty())
                || !reader.xml().attributes().isEmpty() || !reader.xml().namespaceDeclarations().isEmpty();
            break;
        case Token::Characters:
            if (reader.level() == 3 && !number.isEmpty())
                value += reader.xml().text();
            else
                partial = partial || !reader.xml().isWhitespace();
            break;
        case Token::EndElement:
            if (number.isEmpty())
                break;
            if (reader.level() == 3) {
                row.append(name, std::exchange(value, {}));
            } else if (reader.level() == 2) {
                found.append(std::exchange(row, {}));
                numbers.append(std::exchange(number, {}));
            }
            break;
        default: // not well-formed, damaged (ShallowXmlReader), or the text failed
            return document.cancelled() ? Status::Cancelled : Status::Unreadable;
        }
    }
    // The text may fail after the root (bytes that are no text, in what follows it).
    if (document.cancelled())
        return Status::Cancelled;
    if (document.failed())
        return Status::Unreadable;
    partial = partial || reader.passedOver();

    std::vector<qsizetype> order(found.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
        [&](qsizetype a, qsizetype b) { return numberBefore(numbers[a], numbers[b]); });
    rows.reserve(found.size());
    for (const qsizetype i : order)
        rows.append(std::move(found[i]));
    return Status::Loaded;
}

} // namespace

Status parse(const QByteArray &bytes, QList<ListRow> &rows)
{
    qsizetype given = 0;
    DocumentText document(
        [&](QByteArray &piece) {
            // Each piece shares the bytes.
            piece = QByteArray::fromRawData(
                bytes.constData() + given, std::min<qsizetype>(Piece, bytes.size() - given));
            given += piece.size();
            return true;
        },
        nullptr);
    bool partial = false;
    return readRows(document, rows, partial);
}

Status read(const QString &path, QList<ListRow> &rows, const std::atomic<bool> *cancel, Version *version)
{
    rows.clear();
    Version found;
    QFile file;
    const RegularFile opened = openRegularFile(path, LargestFile, file);
    found.identity = opened.identity.exists || opened.state == RegularFile::Missing ? opened.identity
                                                                                    : fileIdentity(path);
    if (opened.state == RegularFile::Failed) {
        found.status = Status::Unreadable;
        found.problem = opened.folder                         ? Problem::Folder
            : !opened.regular && opened.systemError == EISDIR ? Problem::Special
            : opened.systemError == EFBIG                     ? Problem::TooLarge
                                                              : Problem::System;
        found.systemError = found.problem == Problem::System ? opened.systemError : 0;
    } else if (opened.state == RegularFile::Read) {
        qint64 given = 0;
        int error = 0;
        bool whole = false;
        Digest digest;
        DocumentText document(
            [&](QByteArray &piece) {
                piece = file.read(Piece);
                given += piece.size();
                digest.add(piece);
                if (file.error() != QFileDevice::NoError) {
                    error = errno != 0 ? errno : EIO;
                    return false;
                }
                whole = piece.isEmpty();
                // A file that grew past the limit while it was read is refused as well.
                return given <= LargestFile;
            },
            cancel);
        found.status = readRows(document, rows, found.partial);
        if (whole)
            found.digest = digest.value();
        if (found.status == Status::Unreadable) {
            if (error != 0) {
                found.problem = Problem::System;
                found.systemError = error;
            } else if (given > LargestFile) {
                found.problem = Problem::TooLarge;
            } else {
                damage(document, found);
            }
        }
    }
    if (version)
        *version = found;
    return found.status;
}

QByteArray toBytes(const QList<ListRow> &rows, const QString &encoding)
{
    QString known = XmlDocument::knownEncoding(encoding);
    if (known.isEmpty() || !namesFit(rows, known))
        known = QStringLiteral("UTF-8");
    // One row a line: white space between elements would cost the reader a token each.
    QString out = XmlDocument::declaration(known) + QStringLiteral("<Polozky>\n");
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QString row = QLatin1Char('P') + QString::number(i);
        out += QLatin1Char('<') + row + QLatin1Char('>');
        for (const auto &[name, text] : rows[i].fields()) {
            out += QLatin1Char('<') + name + QLatin1Char('>');
            appendEscaped(out, XmlDocument::xmlText(text));
            out += QLatin1String("</") + name + QLatin1Char('>');
        }
        out += QLatin1String("</") + row + QLatin1String(">\n");
    }
    out += QLatin1String("</Polozky>\n");
    return XmlDocument::encode(out, known);
}

QString unreadableCopy(const QString &path, int number)
{
    return numberedCopy(path, UnreadableSuffix, number);
}

QString changedCopy(const QString &path, int number)
{
    return numberedCopy(path, ChangedSuffix, number);
}

QString partialCopy(const QString &path, int number)
{
    return numberedCopy(path, PartialSuffix, number);
}

namespace {

// What of the regular file at path a save must keep: see save().
SaveResult::Kept toKeep(const QString &path, const Version *read)
{
    using Kept = SaveResult::Kept;
    Version found;
    if (!read) {
        QList<ListRow> old;
        ListFile::read(path, old, nullptr, &found);
        read = &found;
    } else {
        const FileIdentity now = fileIdentity(path);
        // Another file, or written since: the same one still when it holds the same bytes.
        const bool same = now == read->identity
            || (read->digest != 0 && now.size == read->identity.size && digestOfFile(path) == read->digest);
        if (!same)
            return Kept::Changed;
    }
    return read->status == Status::Unreadable ? Kept::Unreadable
        : read->partial                       ? Kept::Partial
                                              : Kept::Nothing;
}

// Where a file kept for that reason goes.
QLatin1String keptSuffix(SaveResult::Kept kept)
{
    switch (kept) {
    case SaveResult::Kept::Changed:
        return ChangedSuffix;
    case SaveResult::Kept::Partial:
        return PartialSuffix;
    case SaveResult::Kept::Nothing:
    case SaveResult::Kept::Unreadable:
        break;
    }
    return UnreadableSuffix;
}

} // namespace

SaveResult save(const QString &path, const QList<ListRow> &rows, const QString &encoding, const Version *read)
{
    SaveResult result;
    const auto fail = [&result](SaveResult::Failure failure, int systemError, const QString &failedPath) {
        result.failure = failure;
        result.systemError = systemError;
        result.failedPath = failedPath;
        return result;
    };
    const QFileInfo info(path);
    const QString folder = info.absolutePath();
    if (const int error = makeFolder(folder))
        return fail(SaveResult::Failure::Folder, error, folder);
    if (info.exists() && !info.isFile())
        return fail(SaveResult::Failure::NotAFile, 0, path);
    if (info.isFile()) {
        const SaveResult::Kept keep = toKeep(path, read);
        if (keep != SaveResult::Kept::Nothing) {
            const KeptCopy kept = keepNumberedCopy(path, keptSuffix(keep));
            if (kept.systemError != 0)
                return fail(kept.unread ? SaveResult::Failure::Unread : SaveResult::Failure::Copy,
                    kept.systemError, kept.unread ? path : kept.path);
            result.kept = keep;
            result.keptCopy = kept.path;
        }
    }
    const QByteArray bytes = toBytes(rows, encoding);
    int error = 0;
    FileIdentity written;
    if (!writeAtomically(path, bytes, &error, &written).isEmpty())
        return fail(SaveResult::Failure::Write, error, path);
    Digest digest;
    digest.add(bytes);
    result.written = { Status::Loaded, Problem::None, 0, {}, written, digest.value(), false };
    return result;
}

} // namespace ListFile

} // namespace platform
