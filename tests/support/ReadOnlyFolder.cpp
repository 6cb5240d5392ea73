#include "tests/support/ReadOnlyFolder.h"

#include <QTest>

#include <sys/syscall.h>
#include <unistd.h>

namespace testsupport {

ReadOnlyFolder::ReadOnlyFolder(const QString &folder)
    : m_folder(folder)
    , m_permissions(QFile::permissions(folder))
{
    QVERIFY(QFile::setPermissions(folder, m_permissions & ~(QFile::WriteOwner | QFile::WriteUser)));
    QCOMPARE(syscall(SYS_capget, &m_header, m_capabilities), 0L);
    __user_cap_data_struct without[2] = { m_capabilities[0], m_capabilities[1] };
    without[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
    QCOMPARE(syscall(SYS_capset, &m_header, without), 0L);
}

ReadOnlyFolder::~ReadOnlyFolder()
{
    syscall(SYS_capset, &m_header, m_capabilities);
    QFile::setPermissions(m_folder, m_permissions);
}

} // namespace testsupport
