// The prime search to a maximum (default 10^8): the median time of five runs, the primes found
// and the last one, the bytes of the list and how much the peak resident memory grew.
//
//   bench_prvocisla [maximum]
#include "mathematics/primes/Prvocisla.h"
#include "bench/Median.h"

#include <QElapsedTimer>
#include <QFile>

#include <cstdio>
#include <cstdlib>

namespace {

// The peak resident set of this process (VmHWM), in kB.
long Spicka()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray radek = status.readLine(); !radek.isEmpty(); radek = status.readLine())
        if (radek.startsWith("VmHWM:"))
            return radek.mid(6).trimmed().split(' ').constFirst().toLong();
    return -1;
}

} // namespace

int main(int argc, char **argv)
{
    const auto max = qint32(argc > 1 ? std::strtol(argv[1], nullptr, 10) : 100000000);
    const std::atomic<bool> nerusit { false };
    const long pred = Spicka();
    std::vector<double> casy;
    std::size_t pocet = 0, bajty = 0;
    quint32 posledni = 0;
    for (int beh = 0; beh < 5; ++beh) {
        QElapsedTimer hodiny;
        hodiny.start();
        const std::vector<quint32> seznam = Prvocisla::Hledat(max, {}, nerusit).value();
        casy.push_back(double(hodiny.nsecsElapsed()) / 1e6);
        pocet = seznam.size();
        posledni = seznam.back();
        bajty = seznam.capacity() * sizeof(quint32);
    }
    std::printf("maximum %d: %zu primes, the last %u\n", max, pocet, posledni);
    std::printf("search: median %.1f ms of 5 runs\n", Median(casy));
    std::printf("list: %.1f MB reserved; peak RSS grew by %.1f MB\n", double(bajty) / 1e6,
        double(Spicka() - pred) / 1e3);
    return 0;
}
