#pragma once

#include <QtGlobal>

#include <signal.h>
#include <sys/resource.h>

namespace testsupport {

// While it lives, no file of this process can grow past `bytes`: a write beyond fails in the
// kernel as on a full disk (RLIMIT_FSIZE; EFBIG in place of ENOSPC), whichever layer buffered
// it. The signal that would end the process on such a write is ignored meanwhile.
class FullDisk
{
public:
    explicit FullDisk(qint64 bytes = 0);
    ~FullDisk();
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

private:
    rlimit m_previous {};
    struct sigaction m_previousSignal
    {
    };
};

} // namespace testsupport
