// How soon the program ends when a close is asked for while a long user list is read: the real
// start (offscreen) with the cutting speeds of turning (A01) opened at start or later through
// its action, and a list of 100 000 rows, also one damaged at its end by a field of 34 MB (50 MB
// in all). As soon as the read runs, the close request goes to the window a user has in front
// (the splash at start, the main window later), as the window manager sends it for Alt+F4. The
// time from the request to the end of the start is what the user waits; the whole read of the
// same list, without a close, is what the close saves. Settings and lists live in a temporary
// folder. The window-manager test of tests/app bounds the first figure at many times what this
// measures in its build (the sanitizer tree).
//
//   bench_zavreni_pri_cteni [repeats]   (default 5; the median and the least of the runs)
#include "bench/Median.h"
#include "bench/ProgramOffscreen.h"
#include "bench/SouborRychlosti.h"
#include "frame/SouborSeznamu.h"
#include "frame/convar.h"
#include "machining/SeznamRychlosti.h"
#include "platform/ListFile.h"
#include "platform/Modal.h"
#include "platform/RegistryStore.h"
#include "shell/HlavniF.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Answers every box at once and counts them.
class TUzivatel : public platform::ModalResponder
{
public:
    int messageBox(const platform::MessageBoxRequest &) override
    {
        ++Boxu;
        return platform::mb::IdOk;
    }
    int dialog(QDialog &) override { return QDialog::Rejected; }

    int Boxu = 0;
};

struct TPripad
{
    const char *Nazev;
    bool Poskozeny; // a field of 34 MB after the rows
    bool PriStartu; // the page reopened at start, else opened through its action
};

QString CestaSeznamu()
{
    return convar::SlozkaDatAplikace() + QLatin1Char('/') + convar::NazevAplikace
        + QStringLiteral("/rychlostis.xml");
}

void ZapsatSeznam(bool Poskozeny)
{
    QByteArray radky;
    for (int i = 0; i < 100000; ++i)
        radky += Radek(i, "Ocel " + QByteArray::number(i));
    if (Poskozeny)
        radky += Radek(9999999, QByteArray(qsizetype(34) << 20, 'x'));
    QDir().mkpath(QFileInfo(CestaSeznamu()).path());
    Zapsat(CestaSeznamu(), Seznam(radky));
}

// The settings of a user whose last calculation was the page of code Kod.
void OtevritPriStartu(const QString &Kod)
{
    platform::RegistryStore registr;
    if (!registr.openKey(QStringLiteral("Software\\Kwerta\\Pelvantor 8\\Pozice"), true)) {
        std::fprintf(stderr, "the settings cannot be written\n");
        std::exit(1);
    }
    registr.writeString(QStringLiteral("PosledniPrikaz"), Kod);
    registr.closeKey();
}

// One start to its end with the close asked for during the read: ms from the request to the
// end; -1 when no read lasted long enough to take it.
double Zavrit(const TPripad &Pripad)
{
    OtevritPriStartu(Pripad.PriStartu ? QStringLiteral("A01") : QStringLiteral("A08"));
    const QString okno = Pripad.PriStartu ? QStringLiteral("FormUvod") : QStringLiteral("FormHlavni");
    bool otevreno = Pripad.PriStartu;
    bool pozadano = false;
    QElapsedTimer odPozadavku;
    QTimer uzivatel;
    uzivatel.setInterval(0);
    QObject::connect(&uzivatel, &QTimer::timeout, [&] {
        if (!otevreno) {
            if (FormHlavni && FormHlavni->isVisible() && !QApplication::activeModalWidget()) {
                otevreno = true;
                QTimer::singleShot(0, FormHlavni,
                    [] { FormHlavni->SpustitAkci(QStringLiteral("aRezneRychlosti"), nullptr); });
            }
            return;
        }
        if (pozadano)
            return;
        if (!SouborSeznamu::NacitaSe()) {
            // The rows were handed over before a read took long enough for a request.
            if (!SeznamRychlosti(odSoustruzeni).Radky().isEmpty())
                QCoreApplication::exit(1);
            return;
        }
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->objectName() == okno && w->isVisible()) {
                pozadano = true;
                odPozadavku.start();
                QCoreApplication::postEvent(w->windowHandle(), new QCloseEvent);
                return;
            }
        }
    });
    uzivatel.start();
    const int vysledek = Spusteni::Spustit(*qApp);
    const double ms = double(odPozadavku.nsecsElapsed()) / 1e6;
    return pozadano && vysledek == 0 ? ms : -1;
}

double CelaCteni()
{
    QList<platform::ListRow> radky;
    QElapsedTimer hodiny;
    hodiny.start();
    platform::ListFile::read(CestaSeznamu(), radky);
    return double(hodiny.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    const int opakovani = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    TProstrediOffscreen prostredi;
    Spusteni::TAplikace aplikace(argc, argv);
    if (!prostredi.Pripraveno())
        return 1;
    TUzivatel uzivatel;
    platform::useQtModals();
    platform::setModalResponder(&uzivatel);
    TProstrediOffscreen::DataProgramu();

    const TPripad pripady[] = {
        { "100 000 rows, at start", false, true },
        { "damaged 50 MB list, at start", true, true },
        { "100 000 rows, opening the page", false, false },
    };
    std::printf("%-32s %22s %22s %16s\n", "list (median of runs, least)", "close to end (ms)",
        "whole read (ms)", "boxes");
    for (const TPripad &pripad : pripady) {
        ZapsatSeznam(pripad.Poskozeny);
        std::vector<double> konec, cteni;
        uzivatel.Boxu = 0;
        for (int i = 0; i < opakovani; ++i) {
            const double ms = Zavrit(pripad);
            if (ms < 0) {
                std::fprintf(stderr, "%s: the read ended before the close was asked for\n", pripad.Nazev);
                return 1;
            }
            konec.push_back(ms);
            cteni.push_back(CelaCteni());
        }
        std::printf("%-32s %12.1f %9.1f %12.1f %9.1f %16d\n", pripad.Nazev, Median(konec),
            *std::min_element(konec.begin(), konec.end()), Median(cteni),
            *std::min_element(cteni.begin(), cteni.end()), uzivatel.Boxu);
        std::fflush(stdout);
    }
    QFile::remove(CestaSeznamu());
    platform::setModalResponder(nullptr);
    return 0;
}
