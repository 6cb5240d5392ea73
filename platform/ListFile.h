#pragma once

#include "platform/SafeFile.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>

#include <atomic>
#include <initializer_list>
#include <utility>

namespace platform {

// One row of a list file: the names and texts of its elements, in file order.
class ListRow
{
public:
    ListRow() = default;
    ListRow(std::initializer_list<std::pair<QString, QString>> fields)
        : m_fields(fields)
    { }

    // The text of the row's first element of that name; "" when it has none.
    QString text(QStringView name) const;
    void append(const QString &name, const QString &text) { m_fields.append({ name, text }); }
    const QList<std::pair<QString, QString>> &fields() const { return m_fields; }

    bool operator==(const ListRow &) const = default;

private:
    QList<std::pair<QString, QString>> m_fields;
};

// The elements of a file's row that a list does not take into its fields (elements of names it
// does not know, and every element after the first of a name), each with its place in the row,
// so that a save writes them back as they were read, where they were.
class UnmappedElements
{
public:
    UnmappedElements() = default;
    // Those of `read` that `mapped` does not stand for; `mapped` is the row the list writes of
    // what it took from `read`.
    UnmappedElements(const ListRow &read, const ListRow &mapped);

    // `mapped` with the elements put back at their places (after its last element when it is
    // shorter): a row written as it was read gives the row read.
    ListRow restored(const ListRow &mapped) const;
    bool isEmpty() const { return m_elements.isEmpty(); }

    bool operator==(const UnmappedElements &) const = default;

private:
    // Each element's place in the row read, ascending.
    QList<std::pair<qsizetype, std::pair<QString, QString>>> m_elements;
};

// The program's list files (user lists and the data files of the same shape): an XML document
// whose root element holds one element per row, named "P" and the row's number ("P0", "P1",
// ...), each row holding elements with text content. Files are written in windows-1250 (or
// the encoding asked for) with the root "Polozky".
//
// Reading walks the document once: every row element is read, in the order of the numbers, rows
// of the same number in file order, whatever the count of the root's children or gaps in the
// numbering. Other elements of the root, attributes, comments, processing instructions, a
// document type and text outside the rows' elements are no part of the rows (a file that holds
// any is partial: Version::partial). An element's text is all the text inside it, white space
// included; an element never holds another one, so no element nests deeper than root, row and
// field. Writing numbers the rows from P0 without gaps.
namespace ListFile {

enum class Status { Loaded, Missing, Unreadable, Cancelled };

// Why a file that is there could not be read.
enum class Problem {
    None,
    Folder, // a folder stands in its place
    Special, // a special file (a FIFO, a device) stands in its place
    TooLarge, // larger than LargestFile
    System, // the system refused to read it: Version::systemError says why
    Encoding, // it names an encoding the program does not read: Version::encoding
    Damaged, // not a well-formed list (or bytes that are not valid in its encoding)
};

// A file as a read found it: enough for a save to know whether the file on disk is still the one
// read, without reading it again.
struct Version
{
    Status status = Status::Missing;
    Problem problem = Problem::None; // why it is Unreadable
    int systemError = 0;
    QString encoding; // the encoding a file of Problem::Encoding names
    FileIdentity identity; // the file read (exists is false when there was none)
    // Of all its bytes, when they were all read: a file written again with the same bytes is
    // still the one read. 0 when they were not.
    quint64 digest = 0;
    // A file Loaded that holds what its rows do not (see above): the rows written back lack it.
    bool partial = false;
};

// No list the program writes comes near this size (a list of 100 000 rows, far more than anyone
// types in, takes some 14 MB, and 28 MB in UTF-16); a larger file is no list of ours.
constexpr qint64 LargestFile = qint64(64) << 20;

// Reads the rows of a file, a piece at a time: the file is never held whole, and reading stops
// where it fails. Missing: no file of that name. Unreadable: not a regular file (a FIFO, a
// folder), larger than LargestFile (refused before it is read), not readable, not well-formed, in
// an encoding that is not known (XmlDocument::knownEncoding), or damaged: nested deeper than the
// three levels, or with a text longer than any value (ShallowXmlReader). A damaged file is
// refused where the damage starts, however deep or long it goes on. Cancelled: `cancel` was set
// while the file was read (it is looked at before each piece). Rows stay empty unless the file
// was Loaded. `version`, when given, gets what the read found (the status too).
Status read(const QString &path, QList<ListRow> &rows, const std::atomic<bool> *cancel = nullptr,
    Version *version = nullptr);
// The same from a file's bytes: Loaded or Unreadable.
Status parse(const QByteArray &bytes, QList<ListRow> &rows);

// The file of the rows. What XML cannot hold is dropped from the texts (XmlDocument::xmlText);
// carriage returns are written as references, characters the encoding lacks as "&#N;". An
// encoding that is not known, or that lacks a character of an element name (a name takes no
// references), gives UTF-8. Element names must be XML names.
QByteArray toBytes(const QList<ListRow> &rows, const QString &encoding = QStringLiteral("windows-1250"));

struct SaveResult
{
    enum class Failure {
        None, // the file was written
        Folder, // the folder failedPath could not be made
        NotAFile, // a folder or a special file stands at failedPath, the list's place
        Unread, // the file failedPath could not be read to keep a copy of it
        Copy, // the file could not be copied to failedPath
        Write, // the file failedPath could not be written
    };
    // Why the file there was kept before the save replaced it.
    enum class Kept {
        Nothing,
        Unreadable, // it could not be read
        Changed, // it is no longer the file that was read (another program wrote it meanwhile)
        Partial, // it holds what its rows do not (Version::partial)
    };
    Failure failure = Failure::None;
    int systemError = 0; // the system's error number of the failed step, 0 when it gave none
    QString failedPath;
    Kept kept = Kept::Nothing;
    // The copy that keeps the file the save replaced (made now or found identical); empty when
    // there was none to keep.
    QString keptCopy;
    // The file as the save left it, to be given to the next save of it.
    Version written;

    bool saved() const { return failure == Failure::None; }
};

// Where an unreadable file is kept: path + ".unreadable" for the first, then
// ".unreadable.2", ".unreadable.3" and so on.
QString unreadableCopy(const QString &path, int number);
// Where a file written meanwhile is kept: path + ".other", ".other.2", ...
QString changedCopy(const QString &path, int number);
// Where a partial file is kept: path + ".original", ".original.2", ...
QString partialCopy(const QString &path, int number);

// Writes the rows to path atomically (writeAtomically), creating missing folders, and keeps what
// the user could lose by it first, byte for byte, in the first free numbered copy (unless a copy
// there holds the same bytes already; so every version is kept once):
// - `read` given (what the last read or save of path in this program found): a file there that is
//   no longer that one (another file, size or time, and other bytes) as changedCopy(), else one
//   that could not be read as unreadableCopy(), else a partial one as partialCopy(). The file is
//   not read again unless it changed.
// - `read` not given: a file there that cannot be read as a list as unreadableCopy(), a partial
//   one as partialCopy() (it is read to learn that).
// When the copy cannot be made (or the file to keep cannot be read), nothing is written. The file
// is written in `encoding` as toBytes does.
SaveResult save(const QString &path, const QList<ListRow> &rows,
    const QString &encoding = QStringLiteral("windows-1250"), const Version *read = nullptr);

} // namespace ListFile

} // namespace platform
