// The prime search to a maximum (default 10^8): the median time of five runs, the primes found
// and the last one, the bytes of the list and how much the peak resident memory grew. Then the
// same search on the sheet, offscreen: the time from the button press to the list shown and the
// longest gap of a 10 ms GUI timer meanwhile; and the time and peak memory growth of the TXT and
// HTML exports of that list.
//
//   bench_prvocisla [maximum]
#include "mathematics/primes/Prvocisla.h"
#include "bench/Median.h"
#include "frame/Vystupy.h"
#include "mathematics/Matematika.h"
#include "mathematics/primes/PrvocislaL.h"
#include "mathematics/primes/SeznamPrvocisel.h"
#include "platform/widgets/SpinEdit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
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

// Resets the peak to the current resident set, so that the next peak belongs to what follows.
void NulovatSpicku()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

void Model(qint32 Max)
{
    const std::atomic<bool> nerusit { false };
    const long pred = Spicka();
    std::vector<double> casy;
    std::size_t pocet = 0, bajty = 0;
    quint32 posledni = 0;
    for (int beh = 0; beh < 5; ++beh) {
        QElapsedTimer hodiny;
        hodiny.start();
        const std::vector<quint32> seznam = Prvocisla::Hledat(Max, {}, nerusit).value();
        casy.push_back(double(hodiny.nsecsElapsed()) / 1e6);
        pocet = seznam.size();
        posledni = seznam.back();
        bajty = seznam.capacity() * sizeof(quint32);
    }
    std::printf("maximum %d: %zu primes, the last %u\n", Max, pocet, posledni);
    std::printf("search: median %.1f ms of 5 runs\n", Median(casy));
    std::printf("list: %.1f MB reserved; peak RSS grew by %.1f MB\n", double(bajty) / 1e6,
        double(Spicka() - pred) / 1e3);
}

void List(qint32 Max)
{
    TListPrvocisla list;
    list.resize(800, 600);
    list.show();
    list.jvsePrvocisla->setValue(Max);
    QElapsedTimer hodiny, tik;
    qint64 mezera = 0;
    QTimer casovac;
    casovac.setInterval(10);
    QObject::connect(&casovac, &QTimer::timeout, [&] {
        mezera = std::max(mezera, tik.nsecsElapsed());
        tik.restart();
    });
    QEventLoop smycka;
    QObject::connect(&list, &TListPrvocisla::VypocetSkoncil, &smycka, &QEventLoop::quit);
    casovac.start();
    tik.start();
    hodiny.start();
    list.btnPrvocisla->click();
    smycka.exec();
    const double doba = double(hodiny.nsecsElapsed()) / 1e6;
    casovac.stop();
    std::printf("sheet: %lld rows shown %.1f ms after the press; longest gap of the 10 ms timer %.1f ms\n",
        static_cast<long long>(list.Seznam().Pocet()), doba, double(mezera) / 1e6);

    QTemporaryDir slozka;
    const platform::exports::Document obsah = Matematika::TPrvocisla::Obsah(list);
    for (const auto &[typ, nazev] :
        { std::pair { int(teTxt), "primes.txt" }, std::pair { int(teHtml), "primes.html" } }) {
        const QString soubor = slozka.filePath(QLatin1String(nazev));
        NulovatSpicku();
        const long pred = Spicka();
        hodiny.restart();
        const bool zapsano = Export.Zapsat(typ, obsah, soubor);
        const double cas = double(hodiny.nsecsElapsed()) / 1e6;
        std::printf("export %s: %s in %.1f ms, %.1f MB; peak RSS grew by %.1f MB\n", nazev,
            zapsano ? "written" : "FAILED", cas, double(QFile(soubor).size()) / 1e6,
            double(Spicka() - pred) / 1e3);
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikace(argc, argv);
    const auto max = qint32(argc > 1 ? std::strtol(argv[1], nullptr, 10) : 100000000);
    Model(max);
    List(max);
    return 0;
}
