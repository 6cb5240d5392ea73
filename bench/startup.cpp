// Time from the construction of QApplication to the end of the main window's first show (the
// language loaded, every window translated, the number formats applied and the last calculation
// reopened), measured in-process over several runs. Each run starts from scratch: a new
// application object, all windows created in the program's order, the settings of a user whose last
// calculation was the cutting speeds. Settings live in a temporary folder, so the user's own are
// never touched.
//
//   bench_startup [runs]     (default 7; QT_QPA_PLATFORM=offscreen for a headless machine)
#include "app/Spusteni.h"
#include "bench/Median.h"
#include "frame/JazykXML.h"
#include "frame/UvodF.h"
#include "frame/convar.h"
#include "platform/Modal.h"
#include "platform/RegistryStore.h"
#include "shell/HlavniF.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// A start that shows a box (a missing language file, a failed step) is no start to measure: the
// box is answered at once and the run counts as failed.
class TZaznamBoxu : public platform::ModalResponder
{
public:
    int messageBox(const platform::MessageBoxRequest &box) override
    {
        Text = box.text;
        return platform::mb::IdOk;
    }
    int dialog(QDialog &) override { return 0; }

    QString Text;
};

void UlozitPosledniPrikaz(const QString &kod)
{
    platform::RegistryStore reg;
    reg.openKey(QStringLiteral("Software\\Kwerta\\Pelvantor 8\\Pozice"), true);
    reg.writeString(QStringLiteral("PosledniPrikaz"), kod);
    reg.closeKey();
}

// One start; returns the milliseconds until the first show ended, or -1 when the main window
// was not created or a box was shown.
double Start(int argc, char *argv[])
{
    TZaznamBoxu boxy;
    QElapsedTimer hodiny;
    hodiny.start();
    Spusteni::TAplikace aplikace(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    platform::useQtModals();
    platform::setModalResponder(&boxy);
    QDir::setCurrent(QCoreApplication::applicationDirPath() + QStringLiteral("/data"));
    QApplication::setApplicationName(convar::NazevAplikace);
    {
        auto uvod = std::make_unique<TFormUvod>();
        uvod->show();
        uvod->repaint();
        aplikace.processEvents();
        Spusteni::VytvoritOkna(Spusteni::KrokyVytvoreni());
    }
    double ms = -1;
    if (FormHlavni) {
        FormHlavni->show(); // the first show runs inside show()
        ms = static_cast<double>(hodiny.nsecsElapsed()) / 1e6;
        if (!JazykXML.Nacteny() || !FormHlavni->Akce(QStringLiteral("aRezneRychlosti"))->isChecked()) {
            std::fprintf(stderr, "the window was not translated or the last calculation not reopened\n");
            ms = -1;
        }
    }
    // No close: closing would write the settings of this run for the next one.
    Spusteni::ZrusitOkna();
    JazykXML.setDokument(nullptr);
    convar::NastavitVychoziHodnoty();
    platform::setModalResponder(nullptr);
    if (!boxy.Text.isEmpty()) {
        std::fprintf(stderr, "box shown: %s\n", qPrintable(boxy.Text));
        return -1;
    }
    return ms;
}

} // namespace

int main(int argc, char *argv[])
{
    const int pocet = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    QTemporaryDir uzivatel;
    if (!uzivatel.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(uzivatel.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(uzivatel.filePath(QStringLiteral("data"))));
    UlozitPosledniPrikaz(QStringLiteral("A01"));

    std::vector<double> casy;
    for (int i = 0; i < pocet; ++i) {
        const double ms = Start(argc, argv);
        if (ms < 0) {
            std::fprintf(stderr, "run %d failed\n", i + 1);
            return 1;
        }
        casy.push_back(ms);
        std::printf("run %d: %.1f ms\n", i + 1, ms);
    }
    std::printf("startup: first (cold) %.1f ms, median of %d runs %.1f ms, min %.1f ms, max %.1f ms\n",
        casy.front(), pocet, Median(casy), *std::min_element(casy.begin(), casy.end()),
        *std::max_element(casy.begin(), casy.end()));
    return 0;
}
