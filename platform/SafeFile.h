#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// A file read whole: Missing when there is none, Failed when it is not a regular file (a FIFO,
// a device, a folder), is larger than the limit or cannot be read.
struct RegularFile
{
    enum State { Missing, Read, Failed } state = Missing;
    bool regular = false; // a regular file (or a link to one) is there
    QByteArray bytes;
    QString error;
};

// Reads path only when it is a regular file or a link to one; anything else is not read, so a
// FIFO in a file's place never blocks the program.
RegularFile readRegularFile(const QString &path, qint64 maxSize);

// Writes bytes to path through a temporary file beside it that replaces the file only once it is
// complete (QSaveFile), so a failed or killed save leaves the old file whole. Returns an empty
// text on success, else the reason.
//
// After a successful save, the temporary files that earlier killed saves of the same file left
// behind ("<name>.XXXXXX") are removed. Such a name ends in six random ASCII letters of both
// cases; a suffix that reads as a word ("zaloha", "Backup", "KOPIE": no capital after the
// first letter, or no small letter) is never taken for one, so a user's own copy stays.
QString writeAtomically(const QString &path, const QByteArray &bytes);

// Whether fileName is the name of such a leftover temporary file of a save of target.
bool isSaveLeftover(const QString &fileName, const QString &target);

} // namespace platform
