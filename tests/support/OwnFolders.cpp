/*
 * Points HOME and TMPDIR at two sub-folders of one temporary folder, and on destruction sets them
 * from the values read beforehand.
 */
#include "tests/support/OwnFolders.h"

#include <QDir>
#include <QFile>

namespace testsupport {

OwnFolders::OwnFolders()
    : m_home(qgetenv("HOME"))
    , m_temp(qgetenv("TMPDIR"))
{
    QDir().mkpath(home());
    QDir().mkpath(temp());
    // m_folders already exists by now, created under the former TMPDIR.
    qputenv("HOME", QFile::encodeName(home()));
    qputenv("TMPDIR", QFile::encodeName(temp()));
}

OwnFolders::~OwnFolders()
{
    qputenv("HOME", m_home);
    qputenv("TMPDIR", m_temp);
}

QString OwnFolders::home() const
{
    return m_folders.filePath(QStringLiteral("home"));
}

QString OwnFolders::temp() const
{
    return m_folders.filePath(QStringLiteral("tmp"));
}

} // namespace testsupport
