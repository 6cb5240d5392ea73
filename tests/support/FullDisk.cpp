/*
 * Ignores SIGXFSZ before lowering the file-size limit and restores the two in reverse, so no
 * oversized write ends the process in between.
 */
#include "tests/support/FullDisk.h"

#include <QTest>

namespace testsupport {

FullDisk::FullDisk(qint64 bytes)
{
    struct sigaction ignore
    {
    };
    ignore.sa_handler = SIG_IGN;
    QVERIFY(::sigaction(SIGXFSZ, &ignore, &m_previousSignal) == 0);
    QVERIFY(::getrlimit(RLIMIT_FSIZE, &m_previous) == 0);
    rlimit limit = m_previous;
    // The hard limit stays, so the destructor can raise the soft one again.
    limit.rlim_cur = rlim_t(bytes);
    QVERIFY(::setrlimit(RLIMIT_FSIZE, &limit) == 0);
}

FullDisk::~FullDisk()
{
    ::setrlimit(RLIMIT_FSIZE, &m_previous);
    ::sigaction(SIGXFSZ, &m_previousSignal, nullptr);
}

} // namespace testsupport
