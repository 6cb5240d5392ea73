#include "tests/support/WithoutPermissions.h"

#include <QTest>

#include <sys/syscall.h>
#include <unistd.h>

namespace testsupport {

WithoutPermissions::WithoutPermissions(const QString &path, QFile::Permissions removed)
    : m_path(path)
    , m_permissions(QFile::permissions(path))
{
    QVERIFY(QFile::setPermissions(path, m_permissions & ~removed));
    QCOMPARE(syscall(SYS_capget, &m_header, m_capabilities), 0L);
    __user_cap_data_struct without[2] = { m_capabilities[0], m_capabilities[1] };
    without[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    QCOMPARE(syscall(SYS_capset, &m_header, without), 0L);
}

WithoutPermissions::~WithoutPermissions()
{
    syscall(SYS_capset, &m_header, m_capabilities);
    QFile::setPermissions(m_path, m_permissions);
}

} // namespace testsupport
