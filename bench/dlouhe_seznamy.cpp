// Opening a page whose user list is far out of the ordinary, against the same page with an
// ordinary list: the cutting speeds of turning (A01) in the real main window (offscreen), opened
// through its action, with a user's list of 1 000 rows, a list nested 200 000 deep inside one
// field, and lists whose first row holds one long description. Any box the page shows is
// answered at once. While the page opens, a timer of the window ticks every 10 ms: the longest
// pause between two ticks is how long the window did not answer. Settings and lists live in a
// temporary folder.
//
//   bench_dlouhe_seznamy [case ...]   (a case is "deep", "longest" (a field of the longest
//                                      text a list takes) or a number of megabytes; default
//                                      "deep longest 1 20 50")
#include "bench/ProgramOffscreen.h"
#include "frame/convar.h"
#include "machining/SeznamRychlosti.h"
#include "platform/ListFile.h"
#include "platform/Modal.h"
#include "shell/HlavniF.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// Answers every box at once and remembers the last one.
class TUzivatel : public platform::ModalResponder
{
public:
    int messageBox(const platform::MessageBoxRequest &box) override
    {
        Box = box.text;
        return platform::mb::IdOk;
    }
    int dialog(QDialog &) override { return QDialog::Rejected; }

    QString Box;
};

QByteArray Radek(int Cislo, const QByteArray &Popis)
{
    const QByteArray p = "P" + QByteArray::number(Cislo);
    return "<" + p + "><Popis>" + Popis + "</Popis><RychlostC>120</RychlostC><RychlostD>5</RychlostD>"
        + "<PosuvC>0</PosuvC><PosuvD>25</PosuvD></" + p + ">\n";
}

QByteArray Seznam(const QByteArray &Radky)
{
    return "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\n<Polozky>\n" + Radky + "</Polozky>\n";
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
    double NejdelsiPauza = 0; // ms between two ticks of the window's timer
    int Radku = 0;
};

TMereni Otevrit(const QString &Soubor, const QByteArray &Obsah)
{
    QFile f(Soubor);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(Obsah) != Obsah.size()) {
        std::fprintf(stderr, "%s cannot be written\n", qPrintable(Soubor));
        std::exit(1);
    }
    f.close();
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
    hodiny.start();
    tik.start();
    okno.start();
    FormHlavni->SpustitAkci(QStringLiteral("aRezneRychlosti"), nullptr);
    // What the user sees: the page painted.
    QApplication::processEvents();
    mereni.NejdelsiPauza = std::max(mereni.NejdelsiPauza, double(tik.nsecsElapsed()) / 1e6);
    mereni.Otevreni = double(hodiny.nsecsElapsed()) / 1e6;
    okno.stop();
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

    std::printf("%-28s %12s %12s %18s %6s  %s\n", "list", "size (MB)", "open (ms)", "longest pause (ms)",
        "rows", "box");
    const auto radek = [&](const QString &nazev, const QByteArray &obsah) {
        uzivatel.Box.clear();
        const TMereni m = Otevrit(soubor, obsah);
        std::printf("%-28s %12.1f %12.1f %18.1f %6d  %s\n", qPrintable(nazev),
            double(obsah.size()) / (1 << 20), m.Otevreni, m.NejdelsiPauza, m.Radku,
            qPrintable(uzivatel.Box.left(60)));
        std::fflush(stdout);
    };
    radek(QStringLiteral("1 000 ordinary rows"), Obycejny());
    for (const QString &pripad : std::as_const(pripady)) {
        if (pripad == QLatin1String("deep"))
            radek(QStringLiteral("nested 200 000 deep"), Vnoreny(200000));
        else if (pripad == QLatin1String("longest"))
            radek(QStringLiteral("one field of 65 536 chars"), DlouhePole(65536));
        else
            radek(QStringLiteral("one field of %1 MB").arg(pripad),
                DlouhePole(qsizetype(pripad.toInt()) << 20));
    }

    platform::setModalResponder(nullptr);
    // No close: closing would write the settings.
    Spusteni::ZrusitOkna();
    return 0;
}
