#pragma once

#include <QFile>
#include <QString>

#include <linux/capability.h>

namespace testsupport {

// While it lives, the folder is read-only as it is for an ordinary user: its write bits are
// cleared, and for this thread the privilege to write anywhere (a root's CAP_DAC_OVERRIDE) is set
// aside.
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(const QString &folder);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder &) = delete;
    ReadOnlyFolder &operator=(const ReadOnlyFolder &) = delete;

private:
    QString m_folder;
    QFile::Permissions m_permissions;
    __user_cap_header_struct m_header { _LINUX_CAPABILITY_VERSION_3, 0 };
    __user_cap_data_struct m_capabilities[2] {};
};

} // namespace testsupport
