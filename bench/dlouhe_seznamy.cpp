// Opening a page whose user list is far out of the ordinary, against the same page with an
// ordinary list: the cutting speeds of turning (A01) in the real main window (offscreen), opened
// through its action, with a user's list of 1 000 rows, a list nested 200 000 deep inside one
// field, and lists whose first row holds one long description. Any box the page shows is
// answered at once. While the page opens, a timer of the window ticks every 10 ms: the longest
// pause between two ticks is how long the window did not answer. Settings and lists live in a
// temporary folder. Files far larger than any list (rows of valid data, or blanks between two
// rows) are made once in the system's temporary folder and reused by later runs; the list in the
// user data folder is a link to them. For each case: the time to the page painted and to the
// box, and the peak memory of the process while the page opened.
//
//   bench_dlouhe_seznamy [case ...]   (a case is "deep", "longest" (a field of the longest
//                                      text a list takes), a number of megabytes (one field
//                                      that long), "rowsN" (N megabytes of valid rows) or
//                                      "blanksN" (N megabytes of blanks); default
//                                      "deep longest 1 20 50"; "rows300 blanks500" are the
//                                      files far larger than any list)
#include "bench/ProgramOffscreen.h"
#include "bench/SouborRychlosti.h"
#include "frame/convar.h"
#include "machining/SeznamRychlosti.h"
#include "platform/ListFile.h"
#include "platform/Modal.h"
#include "shell/HlavniF.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// Answers every box at once and remembers the last one and when the first one came.
class TUzivatel : public platform::ModalResponder
{
public:
    int messageBox(const platform::MessageBoxRequest &box) override
    {
        Box = box.text;
        if (Hodiny && PrvniBox < 0)
            PrvniBox = double(Hodiny->nsecsElapsed()) / 1e6;
        return platform::mb::IdOk;
    }
    int dialog(QDialog &) override { return QDialog::Rejected; }

    QString Box;
    const QElapsedTimer *Hodiny = nullptr;
    double PrvniBox = -1; // ms after Hodiny started
};

// The peak resident memory of the process since the last reset, in MiB (Linux).
double SpickaPameti()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &radek : status.readAll().split('\n')) {
        if (radek.startsWith("VmHWM:"))
            return radek.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    }
    return -1;
}

void VynulovatSpickuPameti()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (clearRefs.open(QIODevice::WriteOnly))
        clearRefs.write("5");
}

QByteArray Obycejny()
{
    QByteArray radky;
    for (int i = 0; i < 1000; ++i)
        radky += Radek(i, "Ocel C45, SK, hrubov\xe1n\xed " + QByteArray::number(i));
    return Seznam(radky);
}

// One row whose description holds elements nested Hloubka deep.
QByteArray Vnoreny(int Hloubka)
{
    return Seznam(Radek(0, QByteArray("<a>").repeated(Hloubka) + QByteArray("</a>").repeated(Hloubka)));
}

// A row whose description is Delka characters on one line, then an ordinary row.
QByteArray DlouhePole(qsizetype Delka)
{
    return Seznam(Radek(0, QByteArray(Delka, 'x')) + Radek(1, "Ocel C45"));
}

struct TMereni
{
    double Otevreni = 0; // ms, the action to the page painted
    double Box = -1; // ms, the action to the first box; -1 without one
    double NejdelsiPauza = 0; // ms between two ticks of the window's timer
    double Pamet = 0; // MiB, the process's peak while the page opened
    int Radku = 0;
};

// A file of about Megabajtu MB kept in the temporary folder: rows of valid data, or one row, blanks
// and another row. Made once, piece by piece; later runs reuse it.
QString VelkySoubor(const QString &Druh, int Megabajtu)
{
    const QString cesta
        = QDir::temp().filePath(QStringLiteral("pelvant-bench-%1-%2MB.xml").arg(Druh).arg(Megabajtu));
    const qint64 velikost = qint64(Megabajtu) << 20;
    if (QFileInfo(cesta).size() >= velikost)
        return cesta;
    std::fprintf(stderr, "making %s once ...\n", qPrintable(cesta));
    QFile f(cesta);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "%s cannot be written\n", qPrintable(cesta));
        std::exit(1);
    }
    f.write("<?xml version=\"1.0\" encoding=\"windows-1250\"?>\n<Polozky>\n");
    f.write(Radek(0, "Ocel C45"));
    int cislo = 1;
    const QByteArray mezery(1 << 20, ' ');
    while (f.size() < velikost) {
        if (Druh == QLatin1String("blanks")) {
            f.write(mezery);
            continue;
        }
        QByteArray davka;
        for (int i = 0; i < 10000; ++i, ++cislo)
            davka += Radek(cislo, "Ocel C45, SK, hrubov\xe1n\xed " + QByteArray::number(cislo));
        f.write(davka);
    }
    f.write(Radek(cislo, "Ocel C45") + "</Polozky>\n");
    if (!f.flush()) {
        std::fprintf(stderr, "%s cannot be written\n", qPrintable(cesta));
        std::exit(1);
    }
    return cesta;
}

TMereni Otevrit(TUzivatel &Uzivatel)
{
    // Another page first, so that the action opens the cutting speeds and reads the list.
    FormHlavni->SpustitAkci(QStringLiteral("aKuzelovitost"), nullptr);
    QApplication::processEvents();

    TMereni mereni;
    QElapsedTimer hodiny, tik;
    QTimer okno;
    okno.setInterval(10);
    QObject::connect(&okno, &QTimer::timeout, [&] {
        mereni.NejdelsiPauza = std::max(mereni.NejdelsiPauza, double(tik.nsecsElapsed()) / 1e6);
        tik.restart();
    });
    Uzivatel.Box.clear();
    Uzivatel.Hodiny = &hodiny;
    Uzivatel.PrvniBox = -1;
    VynulovatSpickuPameti();
    hodiny.start();
    tik.start();
    okno.start();
    FormHlavni->SpustitAkci(QStringLiteral("aRezneRychlosti"), nullptr);
    // What the user sees: the page painted.
    QApplication::processEvents();
    mereni.NejdelsiPauza = std::max(mereni.NejdelsiPauza, double(tik.nsecsElapsed()) / 1e6);
    mereni.Otevreni = double(hodiny.nsecsElapsed()) / 1e6;
    okno.stop();
    mereni.Box = Uzivatel.PrvniBox;
    mereni.Pamet = SpickaPameti();
    Uzivatel.Hodiny = nullptr;
    mereni.Radku = int(SeznamRychlosti(odSoustruzeni).Radky().size());
    return mereni;
}

} // namespace

int main(int argc, char **argv)
{
    QStringList pripady;
    for (int i = 1; i < argc; ++i)
        pripady << QString::fromLocal8Bit(argv[i]);
    if (pripady.isEmpty())
        pripady = { QStringLiteral("deep"), QStringLiteral("longest"), QStringLiteral("1"),
            QStringLiteral("20"), QStringLiteral("50") };
    TUzivatel uzivatel;
    TProgramOffscreen program(argc, argv, uzivatel);
    if (!program.Bezi())
        return 1;
    const QString soubor = convar::SlozkaDat + QStringLiteral("/rychlostis.xml");

    std::printf("%-28s %10s %10s %10s %18s %12s %8s  %s\n", "list", "size (MB)", "open (ms)", "box (ms)",
        "longest pause (ms)", "memory (MiB)", "rows", "box");
    const auto radek = [&](const QString &nazev) {
        const TMereni m = Otevrit(uzivatel);
        std::printf("%-28s %10.1f %10.1f %10.1f %18.1f %12.0f %8d  %s\n", qPrintable(nazev),
            double(QFileInfo(soubor).size()) / (1 << 20), m.Otevreni, m.Box, m.NejdelsiPauza, m.Pamet,
            m.Radku, qPrintable(uzivatel.Box.left(60)));
        std::fflush(stdout);
    };
    Zapsat(soubor, Obycejny());
    radek(QStringLiteral("1 000 ordinary rows"));
    for (const QString &pripad : std::as_const(pripady)) {
        if (pripad == QLatin1String("deep")) {
            Zapsat(soubor, Vnoreny(200000));
            radek(QStringLiteral("nested 200 000 deep"));
        } else if (pripad == QLatin1String("longest")) {
            Zapsat(soubor, DlouhePole(65536));
            radek(QStringLiteral("one field of 65 536 chars"));
        } else if (pripad.startsWith(QLatin1String("rows")) || pripad.startsWith(QLatin1String("blanks"))) {
            const bool radky = pripad.startsWith(QLatin1String("rows"));
            const QString megabajtu = pripad.mid(radky ? 4 : 6);
            QFile::remove(soubor);
            QFile::link(
                VelkySoubor(radky ? QStringLiteral("rows") : QStringLiteral("blanks"), megabajtu.toInt()),
                soubor);
            radek(QStringLiteral("%1 MB of %2")
                      .arg(megabajtu, radky ? QStringLiteral("valid rows") : QStringLiteral("blanks")));
        } else {
            Zapsat(soubor, DlouhePole(qsizetype(pripad.toInt()) << 20));
            radek(QStringLiteral("one field of %1 MB").arg(pripad));
        }
    }
    QFile::remove(soubor);

    platform::setModalResponder(nullptr);
    // No close: closing would write the settings.
    Spusteni::ZrusitOkna();
    return 0;
}
