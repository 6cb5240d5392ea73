#include "platform/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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

RegularFile readRegularFile(const QString &path, qint64 maxSize)
{
    // Without O_NONBLOCK, opening a FIFO would wait for a writer that never comes.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR)
            return {};
        return { RegularFile::Failed, false, {}, qt_error_string(error) };
    }
    struct stat info = {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return { RegularFile::Failed, false, {}, QStringLiteral("not a regular file") };
    }
    if (info.st_size > maxSize) {
        ::close(fd);
        return { RegularFile::Failed, true, {}, QStringLiteral("larger than %1 bytes").arg(maxSize) };
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return { RegularFile::Failed, true, {}, file.errorString() };
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return { RegularFile::Failed, true, {}, file.errorString() };
    return { RegularFile::Read, true, bytes, {} };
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

QString writeAtomically(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    removeLeftovers(path);
    return {};
}

} // namespace platform
