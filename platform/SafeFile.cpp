#include "platform/SafeFile.h"

#include "platform/Exception.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

bool isAsciiLetter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
        || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

// How many bytes are compared or copied at a time.
constexpr qint64 Piece = 65536;

FileIdentity identityOf(const struct stat &info)
{
    return { true, quint64(info.st_dev), quint64(info.st_ino), qint64(info.st_size),
        qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec };
}

// Whether two regular files hold the same bytes.
bool sameBytes(const QString &a, const QString &b)
{
    QFile first(a), second(b);
    if (first.size() != second.size() || !first.open(QIODevice::ReadOnly)
        || !second.open(QIODevice::ReadOnly))
        return false;
    while (!first.atEnd()) {
        const QByteArray piece = first.read(Piece);
        if (piece.isEmpty() || second.read(Piece) != piece)
            return false;
    }
    return true;
}

// Copies a file byte for byte to `to` (atomically, as every file is written): 0, or the system's
// error number; `unread` tells that the file itself could not be read.
int copyFile(const QString &from, const QString &to, bool &unread)
{
    QFile source(from);
    unread = !source.open(QIODevice::ReadOnly);
    if (unread)
        return errno != 0 ? errno : EIO;
    AtomicFile copy(to);
    if (!copy.open())
        return copy.systemError();
    while (!source.atEnd()) {
        const QByteArray piece = source.read(Piece);
        if (piece.isEmpty() && source.error() != QFileDevice::NoError) {
            unread = true;
            return errno != 0 ? errno : EIO;
        }
        if (!copy.write(piece))
            return copy.systemError();
    }
    return copy.commit() ? 0 : copy.systemError();
}

void removeLeftovers(const QString &path)
{
    // A link's target is what was saved: its leftovers lie beside the target.
    const QFileInfo link(path);
    const QFileInfo target(link.isSymLink() ? link.canonicalFilePath() : path);
    QDir folder = target.absoluteDir();
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        if (isSaveLeftover(name, target.fileName()))
            folder.remove(name);
    }
}

} // namespace

FileIdentity fileIdentity(const QString &path)
{
    struct stat info = {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return identityOf(info);
}

RegularFile openRegularFile(const QString &path, qint64 maxSize, QFile &file)
{
    const auto failed = [](bool regular, const QString &error, int systemError) {
        return RegularFile { RegularFile::Failed, regular, false, {}, error, systemError, {} };
    };
    // Without O_NONBLOCK, opening a FIFO would wait for a writer that never comes.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR)
            return {};
        return failed(false, qt_error_string(error), error);
    }
    struct stat info = {};
    const bool known = ::fstat(fd, &info) == 0;
    RegularFile result;
    if (!known || !S_ISREG(info.st_mode)) {
        result = failed(false, QStringLiteral("not a regular file"), EISDIR);
        result.folder = S_ISDIR(info.st_mode);
    } else if (info.st_size > maxSize) {
        result = failed(true, QStringLiteral("larger than %1 bytes").arg(maxSize), EFBIG);
    } else if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        const int error = errno;
        result = failed(true, file.errorString(), systemErrorOf(file.errorString(), error));
    } else {
        result.state = RegularFile::Read;
        result.regular = true;
    }
    if (result.state != RegularFile::Read)
        ::close(fd);
    if (known)
        result.identity = identityOf(info);
    return result;
}

RegularFile readRegularFile(const QString &path, qint64 maxSize)
{
    QFile file;
    RegularFile result = openRegularFile(path, maxSize, file);
    if (result.state != RegularFile::Read)
        return result;
    result.bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        const int error = errno;
        return { RegularFile::Failed, true, false, {}, file.errorString(),
            systemErrorOf(file.errorString(), error), {} };
    }
    return result;
}

bool isSaveLeftover(const QString &fileName, const QString &target)
{
    const qsizetype n = target.size();
    if (fileName.size() != n + 7 || !fileName.startsWith(target) || fileName[n] != QLatin1Char('.'))
        return false;
    const QStringView suffix = QStringView(fileName).mid(n + 1);
    bool small = false, laterCapital = false;
    for (qsizetype i = 0; i < suffix.size(); ++i) {
        if (!isAsciiLetter(suffix[i]))
            return false;
        small = small || suffix[i].isLower();
        laterCapital = laterCapital || (i > 0 && suffix[i].isUpper());
    }
    return small && laterCapital;
}

AtomicFile::AtomicFile(const QString &path)
    : m_file(path)
{ }

bool AtomicFile::open()
{
    if (m_file.fileName().isEmpty())
        return fail(QStringLiteral("No file name"), ENOENT);
    // A folder in the file's place is refused with a text of its own and no error number.
    if (QFileInfo(m_file.fileName()).isDir())
        return fail(QStringLiteral("A folder stands in the file's place"), EISDIR);
    return m_file.open(QIODevice::WriteOnly) || failed(errno);
}

bool AtomicFile::fail(const QString &reason, int systemError)
{
    m_error = reason;
    m_systemError = systemError;
    // A cancelled file is never renamed; the temporary file goes when m_file is destroyed or
    // committed.
    if (m_file.isOpen())
        m_file.cancelWriting();
    return false;
}

bool AtomicFile::failed(int errorNumber)
{
    // A write that the system cut short (a full disk) is told by Qt with no text of the system's:
    // errno is then the number of the write that failed, and nothing ran after it.
    const QString reason = m_file.error() == QFileDevice::NoError ? QString() : m_file.errorString();
    const int number = systemErrorOf(reason, errorNumber);
    return fail(number == 0 ? qt_error_string(errorNumber) : reason, number == 0 ? errorNumber : number);
}

bool AtomicFile::usable()
{
    // after a failure the file stays cancelled, with the first reason
    if (!m_error.isEmpty())
        return false;
    return m_file.isOpen() || fail(QStringLiteral("The file is not open"), EBADF);
}

bool AtomicFile::write(const QByteArray &bytes)
{
    if (!usable())
        return false;
    return m_file.write(bytes) == bytes.size() || failed(errno);
}

bool AtomicFile::commit()
{
    if (!usable())
        return false;
    // write() often only fills a buffer: a full disk shows when it is flushed. QSaveFile::commit()
    // flushes it too, but renames the temporary file over the old one even when that flush
    // failed, and ignores a failed sync; so both are done, and checked, before it.
    if (m_file.error() != QFileDevice::NoError || !m_file.flush())
        return failed(errno);
    // A file system that cannot sync (EINVAL and the like) has nothing more to report.
    const int handle = m_file.handle();
    if (handle >= 0 && ::fsync(handle) != 0 && errno != EINVAL && errno != ENOTSUP && errno != ENOSYS) {
        const int error = errno;
        return fail(qt_error_string(error), error);
    }
    // The rename changes neither the file's size nor its time.
    struct stat info = {};
    m_written = handle >= 0 && ::fstat(handle, &info) == 0 ? identityOf(info) : FileIdentity();
    return m_file.commit() || failed(errno);
}

QString writeAtomically(const QString &path, const QByteArray &bytes, int *systemError, FileIdentity *written)
{
    AtomicFile file(path);
    if (!file.open() || !file.write(bytes) || !file.commit()) {
        if (systemError)
            *systemError = file.systemError();
        return file.errorString();
    }
    if (written)
        *written = file.written();
    removeLeftovers(path);
    return {};
}

QString numberedCopy(const QString &path, const QString &suffix, int number)
{
    const QString first = path + suffix;
    return number <= 1 ? first : first + QLatin1Char('.') + QString::number(number);
}

KeptCopy keepNumberedCopy(const QString &path, const QString &suffix)
{
    for (int number = 1;; ++number) {
        const QString copy = numberedCopy(path, suffix, number);
        const QFileInfo taken(copy);
        if (!taken.exists() && !taken.isSymLink()) {
            KeptCopy kept { copy };
            kept.systemError = copyFile(path, copy, kept.unread);
            kept.made = kept.systemError == 0;
            return kept;
        }
        if (taken.isFile() && sameBytes(path, copy))
            return { copy };
    }
}

} // namespace platform
