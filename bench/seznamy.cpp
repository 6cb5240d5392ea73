// Time to save and load a user cutting-speed list of 1 000, 10 000 and 100 000 rows through the
// program's own saver and loader (the list a page shows), in a temporary user data folder.
//
//   bench_seznamy [largest]     (default 100000; sizes are the powers of ten from 1 000 up to it)
#include "frame/convar.h"
#include "machining/SeznamRychlosti.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

// A list of Pocet rows like the ones a user keeps: a description and two decimal numbers.
void Naplnit(TSeznamRychlosti &Seznam, int Pocet)
{
    for (int i = 0; i < Pocet; ++i)
        Seznam.Pridat({ QStringLiteral("Ocel C45, SK, hrubování %1").arg(i),
            QStringLiteral("%1,5").arg(100 + i % 200), QStringLiteral("0,%1").arg(10 + i % 40) });
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication aplikace(argc, argv);
    const long nejvetsi = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 100000;
    QTemporaryDir slozka;
    if (!slozka.isValid())
        return 1;
    convar::SlozkaDat = slozka.path();
    convar::FormatCisel = QLocale(QLocale::Czech, QLocale::Czechia);

    std::printf("%10s %14s %14s %16s\n", "rows", "save (ms)", "load (ms)", "load/row (us)");
    for (long pocet = 1000; pocet <= nejvetsi; pocet *= 10) {
        TSeznamRychlosti zdroj(QStringLiteral("rychlostis.xml"));
        Naplnit(zdroj, static_cast<int>(pocet));
        QElapsedTimer hodiny;
        hodiny.start();
        zdroj.Ulozit();
        const double ulozeni = hodiny.nsecsElapsed() / 1e6;

        TSeznamRychlosti cil(QStringLiteral("rychlostis.xml"));
        QString hlaseni;
        hodiny.restart();
        cil.NactiSeznam(hlaseni);
        const double nacteni = hodiny.nsecsElapsed() / 1e6;
        if (cil.Radky().size() != pocet || !hlaseni.isEmpty()) {
            std::fprintf(stderr, "%ld rows: read %lld rows, message \"%s\"\n", pocet,
                static_cast<long long>(cil.Radky().size()), qPrintable(hlaseni));
            return 1;
        }
        std::printf("%10ld %14.1f %14.1f %16.3f\n", pocet, ulozeni, nacteni, nacteni * 1000 / pocet);
        std::fflush(stdout);
    }
    return 0;
}
