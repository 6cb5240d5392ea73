#include "platform/AtomicFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace platform {

namespace {

bool isAsciiLetter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
        || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

void removeLeftovers(const QString &path)
{
    const QFileInfo target(path);
    QDir folder = target.absoluteDir();
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        if (isSaveLeftover(name, target.fileName()))
            folder.remove(name);
    }
}

} // namespace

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
