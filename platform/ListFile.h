#pragma once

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

// The program's list files (user lists and the data files of the same shape): an XML document
// whose root element holds one element per row, named "P" and the row's number ("P0", "P1",
// ...), each row holding elements with text content. Files are written in windows-1250 (or
// the encoding asked for) with the root "Polozky".
//
// Reading walks the document once: every row element is read, in the order of the numbers, rows
// of the same number in file order, whatever the count of the root's children or gaps in the
// numbering. Other elements of the root, and attributes, are ignored. An element's text is all
// the text inside it, white space included; an element never holds another one, so no element
// nests deeper than root, row and field. Writing numbers the rows from P0 without gaps.
namespace ListFile {

enum class Status { Loaded, Missing, Unreadable, Cancelled };

// No list the program writes comes near this size (a list of 100 000 rows, far more than anyone
// types in, takes some 14 MB, and 28 MB in UTF-16); a larger file is no list of ours.
constexpr qint64 LargestFile = qint64(64) << 20;

// Reads the rows of a file, a piece at a time: the file is never held whole, and reading stops
// where it fails. Missing: no file of that name. Unreadable: not a regular file (a FIFO, a
// folder), larger than LargestFile (refused before it is read), not readable, not well-formed, in
// an encoding that is not known exactly (XmlDocument::knownEncoding), or damaged: nested deeper
// than the three levels, or with a text longer than any value (ShallowXmlReader). A damaged file
// is refused where the damage starts, however deep or long it goes on. Cancelled: `cancel` was
// set while the file was read (it is looked at before each piece). Rows stay empty unless the
// file was Loaded.
Status read(const QString &path, QList<ListRow> &rows, const std::atomic<bool> *cancel = nullptr);
// The same from a file's bytes: Loaded or Unreadable.
Status parse(const QByteArray &bytes, QList<ListRow> &rows);

// The file of the rows. What XML cannot hold is dropped from the texts (XmlDocument::xmlText);
// carriage returns are written as references, characters the encoding lacks as "&#N;". An
// encoding that is not known exactly, or that lacks a character of an element name (a name
// takes no references), gives UTF-8. Element names must be XML names.
QByteArray toBytes(const QList<ListRow> &rows, const QString &encoding = QStringLiteral("windows-1250"));

struct SaveResult
{
    enum class Failure {
        None, // the file was written
        Folder, // the folder failedPath could not be made
        NotAFile, // a folder or a special file stands at failedPath, the list's place
        Copy, // the unreadable file could not be copied to failedPath
        Write, // the file failedPath could not be written
    };
    Failure failure = Failure::None;
    int systemError = 0; // the system's error number of the failed step, 0 when it gave none
    QString failedPath;
    // The copy that keeps the unreadable file the save replaced (made now or found identical);
    // empty when there was none to keep.
    QString keptCopy;

    bool saved() const { return failure == Failure::None; }
};

// Where an unreadable file is kept: path + ".unreadable" for the first, then
// ".unreadable.2", ".unreadable.3" and so on.
QString unreadableCopy(const QString &path, int number);

// Writes the rows to path atomically (writeAtomically), creating missing folders. An existing
// regular file at path that cannot be read as a list (the user's data, perhaps repairable) is
// first copied byte for byte to the first free unreadableCopy() name, unless a copy already
// there holds the same bytes; so every damaged version a save replaced is kept. When the copy
// cannot be made, nothing is written. The file is written in `encoding` as toBytes does.
SaveResult save(const QString &path, const QList<ListRow> &rows,
    const QString &encoding = QStringLiteral("windows-1250"));

} // namespace ListFile

} // namespace platform
