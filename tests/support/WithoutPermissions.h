#pragma once

#include <QFile>
#include <QString>

#include <linux/capability.h>

namespace testsupport {

// While it lives, `path` lacks the permissions `removed` as it would for an ordinary user: they
// are cleared, and for this thread the privileges that override them (a root's
// CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH) are set aside.
class WithoutPermissions
{
public:
    WithoutPermissions(const QString &path, QFile::Permissions removed);
    ~WithoutPermissions();
    WithoutPermissions(const WithoutPermissions &) = delete;
    WithoutPermissions &operator=(const WithoutPermissions &) = delete;

private:
    QString m_path;
    QFile::Permissions m_permissions;
    __user_cap_header_struct m_header { _LINUX_CAPABILITY_VERSION_3, 0 };
    __user_cap_data_struct m_capabilities[2] {};
};

// A folder in which nothing can be made, removed or renamed.
inline constexpr QFile::Permissions NoWrite
    = QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup | QFile::WriteOther;
// A file that cannot be read.
inline constexpr QFile::Permissions NoRead
    = QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup | QFile::ReadOther;

} // namespace testsupport
