// The close of the program with the constants (E07) on a long list. Each run is a user's: the real
// main window (offscreen) made anew, the page opened through its action, then the window's close
// request; the time runs from the request to the windows gone, as the program ends. Settings and
// lists live in a temporary folder. The cases:
// - the list of 100 000 rows open, once with one row added (the close saves the list: the add
//   action triggered and its dialog filled) and once with none (the close saves the settings);
// - the close requested while the page is opened on a list of 557 364 rows, once the file has
//   been read: a quarter longer after the action than a read of the file alone takes (the median
//   of three), while the rows are taken in and put into the view.
//
//   bench_zavreni [rows [repeats [rows read]]]   (default 100000, 5 and 557364; the median of the
//                                                 repeats is printed, with the least and most)
#include "app/Spusteni.h"
#include "bench/Median.h"
#include "bench/ProgramOffscreen.h"
#include "frame/convar.h"
#include "platform/ListFile.h"
#include "platform/Modal.h"
#include "platform/widgets/ListView.h"
#include "shell/HlavniF.h"
#include "tables/constants/Konst.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>

#include <QCloseEvent>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

// Fills the row dialog with one row; any box is a failure of the run.
class TUzivatel : public platform::ModalResponder
{
public:
    int messageBox(const platform::MessageBoxRequest &box) override
    {
        Chyba = box.text;
        return platform::mb::IdOk;
    }
    int dialog(QDialog &dialog) override
    {
        const QStringList texty
            = { QStringLiteral("Nová konstanta"), QStringLiteral("1,5"), QStringLiteral("m") };
        int i = 0;
        for (QLineEdit *pole : dialog.findChildren<QLineEdit *>(Qt::FindDirectChildrenOnly))
            pole->setText(texty.value(i++));
        return QDialog::Accepted;
    }

    QString Chyba;
};

[[noreturn]] void Selhani(const char *Co, const QString &Text = {})
{
    std::fprintf(stderr, "%s %s\n", Co, qPrintable(Text));
    std::exit(1);
}

// Rows of some 95 bytes: 557 364 of them stay below the largest list file.
void ZapsatSeznam(const QString &Soubor, int Pocet)
{
    QList<platform::ListRow> radky;
    radky.reserve(Pocet);
    for (int i = 0; i < Pocet; ++i)
        radky.append({ { QStringLiteral("Nazev"), QStringLiteral("K%1").arg(i, 6, 10, QLatin1Char('0')) },
            { QStringLiteral("Hodnota"), QString::number(i % 1000) },
            { QStringLiteral("HodnotaD"), QStringLiteral("5") },
            { QStringLiteral("Jednotka"), QStringLiteral("m") } });
    if (!platform::ListFile::save(Soubor, radky).saved())
        Selhani("cannot write", Soubor);
}

void Okno()
{
    if (!FormHlavni) {
        Spusteni::VytvoritOkna(Spusteni::KrokyVytvoreni());
        if (!FormHlavni)
            Selhani("no main window");
        FormHlavni->show();
    }
    QApplication::processEvents();
}

platform::ListView *Seznam()
{
    return FormHlavni->findChild<platform::ListView *>(QStringLiteral("lvKonstanty"));
}

// Milliseconds from the close request to the windows gone.
double Konec(const QElapsedTimer &Pozadavek)
{
    while (FormHlavni->isVisible())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    Spusteni::ZrusitOkna();
    return double(Pozadavek.nsecsElapsed()) / 1e6;
}

// One run with the list open: milliseconds from the close request to the windows gone.
double Zavreni(const QString &Soubor, int Pocet, bool Pridat, TUzivatel &Uzivatel)
{
    ZapsatSeznam(Soubor, Pocet);
    Okno();
    FormHlavni->SpustitAkci(QStringLiteral("aKonstanty"), nullptr);
    QApplication::processEvents();
    platform::ListView *seznam = Seznam();
    if (!seznam || seznam->itemCount() != Pocet)
        Selhani("the list was not shown whole");
    if (Pridat) {
        FormHlavni->findChild<QAction *>(QStringLiteral("aKonstantyPridat"))->trigger();
        if (seznam->itemCount() != Pocet + 1)
            Selhani("no row was added");
    }
    QElapsedTimer hodiny;
    hodiny.start();
    QCoreApplication::postEvent(FormHlavni->windowHandle(), new QCloseEvent);
    const double ms = Konec(hodiny);
    if (!Uzivatel.Chyba.isEmpty())
        Selhani("box:", Uzivatel.Chyba);
    QList<platform::ListRow> radky;
    if (platform::ListFile::read(Soubor, radky) != platform::ListFile::Status::Loaded
        || radky.size() != Pocet + (Pridat ? 1 : 0))
        Selhani("the list was not saved");
    return ms;
}

// One run of the close requested Po milliseconds after the page's action, from another thread
// as a window manager's request comes: milliseconds from the request to the windows gone.
double ZavreniPoCteni(double Po)
{
    Okno();
    QElapsedTimer hodiny;
    QWindow *okno = FormHlavni->windowHandle();
    std::thread uzivatel([&] {
        std::this_thread::sleep_for(std::chrono::microseconds(qint64(Po * 1000)));
        hodiny.start();
        QCoreApplication::postEvent(okno, new QCloseEvent);
    });
    FormHlavni->SpustitAkci(QStringLiteral("aKonstanty"), nullptr);
    uzivatel.join();
    return Konec(hodiny);
}

} // namespace

int main(int argc, char **argv)
{
    const int pocet = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int opakovani = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    const int cteno = argc > 3 ? std::atoi(argv[3]) : 557364;
    TUzivatel uzivatel;
    TProgramOffscreen program(argc, argv, uzivatel);
    if (!program.Bezi())
        return 1;
    const QString soubor = convar::SlozkaDat + QLatin1Char('/') + QLatin1String(Konst::Soubor);
    const auto radek = [&](const char *Pripad, std::vector<double> Casy) {
        std::printf("%-44s %10.1f ms  (%.1f to %.1f)\n", Pripad, Median(Casy),
            *std::min_element(Casy.begin(), Casy.end()), *std::max_element(Casy.begin(), Casy.end()));
        std::fflush(stdout);
    };
    std::printf("constants (E07): the close request to the windows gone (median of %d)\n", opakovani);
    for (const bool pridat : { false, true }) {
        std::vector<double> casy;
        for (int i = 0; i < opakovani; ++i)
            casy.push_back(Zavreni(soubor, pocet, pridat, uzivatel));
        radek(qPrintable(
                  QStringLiteral("%1 rows, %2").arg(pocet).arg(pridat ? "one row added" : "nothing changed")),
            casy);
    }
    ZapsatSeznam(soubor, cteno);
    std::vector<double> cteni;
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer hodiny;
        hodiny.start();
        QList<platform::ListRow> radky;
        if (platform::ListFile::read(soubor, radky) != platform::ListFile::Status::Loaded)
            Selhani("cannot read", soubor);
        cteni.push_back(double(hodiny.nsecsElapsed()) / 1e6);
    }
    const double po = 1.25 * Median(cteni);
    std::vector<double> casy;
    for (int i = 0; i < opakovani; ++i)
        casy.push_back(ZavreniPoCteni(po));
    radek(qPrintable(QStringLiteral("%1 rows, close %2 ms after the action").arg(cteno).arg(po, 0, 'f', 0)),
        casy);
    if (!uzivatel.Chyba.isEmpty())
        Selhani("box:", uzivatel.Chyba);
    platform::setModalResponder(nullptr);
    return 0;
}
