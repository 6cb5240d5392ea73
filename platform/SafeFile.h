#pragma once

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QString>

namespace platform {

// Which file a path names and how it stood: a file replaced since (another device or inode) or
// written (another size or time of its last change) compares unequal.
struct FileIdentity
{
    bool exists = false;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modified = 0; // nanoseconds since the epoch

    bool operator==(const FileIdentity &) const = default;
};

// The file path names now (a link: its target); exists is false when there is none.
FileIdentity fileIdentity(const QString &path);

// A file read whole: Missing when there is none, Failed when it is not a regular file (a FIFO,
// a device, a folder), is larger than the limit or cannot be read.
struct RegularFile
{
    enum State { Missing, Read, Failed } state = Missing;
    bool regular = false; // a regular file (or a link to one) is there
    bool folder = false; // a folder (or a link to one) is there
    QByteArray bytes;
    QString error;
    // Why it Failed, for the program to word: the system's error number, EISDIR for what is no
    // regular file, EFBIG for a file larger than the limit.
    int systemError = 0;
    // The file that was opened, as it stood then (exists is false when none was).
    FileIdentity identity;
};

// Reads path only when it is a regular file or a link to one; anything else is not read, so a
// FIFO in a file's place never blocks the program.
RegularFile readRegularFile(const QString &path, qint64 maxSize);
// Opens path for reading as readRegularFile would read it, and leaves the reading to the caller:
// state Read when `file` is open (bytes stay empty).
RegularFile openRegularFile(const QString &path, qint64 maxSize, QFile &file);

// A file that is replaced whole or not at all: its bytes go to a temporary file beside it
// (QSaveFile), which takes the file's place at commit() only when every step succeeded: each
// write, the flush of the write buffer, the sync to the disk and the rename. On any failure the
// temporary file goes and the old file (or its absence) stays as it was, byte for byte, also on
// a full disk. A file that is never committed is dropped.
class AtomicFile
{
public:
    explicit AtomicFile(const QString &path);
    AtomicFile(const AtomicFile &) = delete;
    AtomicFile &operator=(const AtomicFile &) = delete;

    // Makes the temporary file; false when it cannot be made.
    bool open();
    // The temporary file, for writers that stream into a device; a write that fails there makes
    // commit() fail.
    QIODevice &device() { return m_file; }
    // Writes all of bytes; false when they could not be written (the save is then cancelled).
    bool write(const QByteArray &bytes);
    // Puts the file in place; false when any step failed, the old file then untouched.
    bool commit();
    // Why the last step failed, and the system's error number of that step (0 when it gave
    // none).
    QString errorString() const { return m_error; }
    // The file as commit() put it in place.
    const FileIdentity &written() const { return m_written; }
    // The same as the system's error number, for the program to word: ENOSPC (or EFBIG, EDQUOT)
    // a full disk, EACCES no permission, ENOTDIR a file where a folder should be, EISDIR a
    // folder where the file should be, ...; 0 when the system named none.
    int systemError() const { return m_systemError; }
    // The failure of the last step on the file, device() included, with errno as it was right
    // after it: the save is cancelled with that reason. Returns false.
    bool failed(int errorNumber);

private:
    bool fail(const QString &reason, int systemError);
    bool usable();

    QSaveFile m_file;
    QString m_error;
    int m_systemError = 0;
    FileIdentity m_written;
};

// Writes bytes to path as one AtomicFile, so a failed or killed save leaves the old file whole.
// Returns an empty text on success, else the reason (and its number in systemError, see
// AtomicFile::systemError); `written` then gets the identity of the file as it was put in place.
//
// After a successful save, the temporary files that earlier killed saves of the same file left
// behind ("<name>.XXXXXX") are removed. Such a name ends in six random ASCII letters of both
// cases; a suffix that reads as a word ("zaloha", "Backup", "KOPIE": no capital after the
// first letter, or no small letter) is never taken for one, so a user's own copy stays.
QString writeAtomically(const QString &path, const QByteArray &bytes, int *systemError = nullptr,
    FileIdentity *written = nullptr);

// Whether fileName is the name of such a leftover temporary file of a save of target.
bool isSaveLeftover(const QString &fileName, const QString &target);

// Where the versions of a file that are kept go: path + suffix for the first, then
// path + suffix + ".2", ".3" and so on.
QString numberedCopy(const QString &path, const QString &suffix, int number);

// A version of a file kept as a numbered copy.
struct KeptCopy
{
    QString path; // the copy that holds the bytes, or where it could not be made
    bool made = false; // made now; false when a copy there held the same bytes already
    bool unread = false; // the file itself could not be read (systemError says why)
    int systemError = 0; // why it could not be kept; 0 when it was
};

// Keeps the bytes of the file at path in its first free numbered copy, made as every file is
// written (AtomicFile), unless a copy before that holds the same bytes already: so every version
// is kept once. A name taken by something else than a regular file is passed over.
KeptCopy keepNumberedCopy(const QString &path, const QString &suffix);

} // namespace platform
