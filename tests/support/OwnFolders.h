#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace testsupport {

// While it lives, the user's home folder and the system's temporary folder (HOME and TMPDIR, as
// QDir::homePath() and QDir::tempPath() read them) are empty folders of its own, so what the
// program writes there is the test's to look at.
class OwnFolders
{
public:
    OwnFolders();
    ~OwnFolders();
    OwnFolders(const OwnFolders &) = delete;
    OwnFolders &operator=(const OwnFolders &) = delete;

    QString home() const;
    QString temp() const;

private:
    QTemporaryDir m_folders;
    QByteArray m_home;
    QByteArray m_temp;
};

} // namespace testsupport
