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

RegularFile openRegularFile(const QString &path, qint64 maxSize, QFile &file)
{
    const auto failed = [](bool regular, const QString &error, int systemError) {
        return RegularFile { RegularFile::Failed, regular, {}, error, systemError };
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
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return failed(false, QStringLiteral("not a regular file"), EISDIR);
    }
    if (info.st_size > maxSize) {
        ::close(fd);
        return failed(true, QStringLiteral("larger than %1 bytes").arg(maxSize), EFBIG);
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        const int error = errno;
        ::close(fd);
        return failed(true, file.errorString(), systemErrorOf(file.errorString(), error));
    }
    return { RegularFile::Read, true, {}, {} };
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
        return { RegularFile::Failed, true, {}, file.errorString(),
            systemErrorOf(file.errorString(), error) };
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
    return m_file.commit() || failed(errno);
}

QString writeAtomically(const QString &path, const QByteArray &bytes, int *systemError)
{
    AtomicFile file(path);
    if (!file.open() || !file.write(bytes) || !file.commit()) {
        if (systemError)
            *systemError = file.systemError();
        return file.errorString();
    }
    removeLeftovers(path);
    return {};
}

} // namespace platform
