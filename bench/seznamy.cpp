// Time to load, delete one row from, add one row to and save a user list of 1 000, 10 000 and
// 100 000 rows, as a user does it: in the real main window (offscreen), the page opened through
// its action, a row selected, the page's delete and add actions triggered (the question answered
// Yes, the row dialog filled and confirmed) and the changed list saved when the page is left.
// Two lists stand for the two kinds of user list: the cutting speeds of turning (A01) and the
// constants (E07). Settings and user lists live in a temporary folder.
//
//   bench_seznamy [largest [repeats]]   (default 100000 and 5; sizes are the powers of ten from
//                                        1 000 up to the largest; delete and add are repeated and
//                                        their median printed)
#include "bench/Median.h"
#include "bench/ProgramOffscreen.h"
#include "frame/JazykXML.h"
#include "frame/convar.h"
#include "machining/SeznamRychlosti.h"
#include "platform/ListFile.h"
#include "platform/Modal.h"
#include "platform/widgets/ListView.h"
#include "shell/HlavniF.h"
#include "tables/SeznamUprav.h"
#include "tables/constants/Konst.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

namespace {

// Answers the delete question with Yes and fills the row dialog with one row; any other box is
// a failure of the run.
class TUzivatel : public platform::ModalResponder
{
public:
    int messageBox(const platform::MessageBoxRequest &box) override
    {
        if (!(box.style & platform::mb::YesNo))
            Chyba = box.text;
        return platform::mb::IdYes;
    }
    int dialog(QDialog &dialog) override
    {
        const QStringList texty
            = { QStringLiteral("Nová položka"), QStringLiteral("125,5"), QStringLiteral("0,25") };
        const QList<QLineEdit *> pole = dialog.findChildren<QLineEdit *>(Qt::FindDirectChildrenOnly);
        int i = 0;
        for (QLineEdit *p : pole)
            p->setText(texty.value(i++));
        return QDialog::Accepted;
    }

    QString Chyba;
};

// One list as its page shows it.
struct TStranka
{
    const char *Nazev;
    const char *Akce; // opens the page
    const char *Seznam; // its list view
    const char *Smazat;
    const char *Pridat;
    QString Soubor; // the list file in the user data folder
    std::function<platform::ListRow(int)> Radek;
    std::function<void()> Ulozit; // what leaving the page does with a changed list
    std::function<bool()> Ulozeno;
};

void ZapsatSeznam(const TStranka &Stranka, int Pocet)
{
    QList<platform::ListRow> radky;
    radky.reserve(Pocet);
    for (int i = 0; i < Pocet; ++i)
        radky.append(Stranka.Radek(i));
    const platform::ListFile::SaveResult vysledek = platform::ListFile::save(Stranka.Soubor, radky);
    if (!vysledek.saved()) {
        std::fprintf(stderr, "%s cannot be written: %s\n", qPrintable(vysledek.failedPath),
            std::strerror(vysledek.systemError));
        std::exit(1);
    }
}

double Milisekundy(const std::function<void()> &Krok)
{
    QElapsedTimer hodiny;
    hodiny.start();
    Krok();
    // What the user sees: the list painted again.
    QApplication::processEvents();
    return static_cast<double>(hodiny.nsecsElapsed()) / 1e6;
}

void Zmerit(const TStranka &Stranka, long Nejvetsi, int Opakovani, TUzivatel &Uzivatel)
{
    std::printf("%s (delete and add: median of %d)\n%10s %12s %14s %12s %12s\n", Stranka.Nazev, Opakovani,
        "rows", "load (ms)", "delete (ms)", "add (ms)", "save (ms)");
    for (long pocet = 1000; pocet <= Nejvetsi; pocet *= 10) {
        ZapsatSeznam(Stranka, static_cast<int>(pocet));
        const double nacteni
            = Milisekundy([&] { FormHlavni->SpustitAkci(QLatin1String(Stranka.Akce), nullptr); });
        auto *seznam = FormHlavni->findChild<platform::ListView *>(QLatin1String(Stranka.Seznam));
        if (!seznam || seznam->itemCount() != pocet) {
            std::fprintf(stderr, "%s: %ld rows written, %d shown\n", Stranka.Nazev, pocet,
                seznam ? seznam->itemCount() : -1);
            std::exit(1);
        }
        auto *smazat = FormHlavni->findChild<QAction *>(QLatin1String(Stranka.Smazat));
        auto *pridat = FormHlavni->findChild<QAction *>(QLatin1String(Stranka.Pridat));
        std::vector<double> smazani, pridani;
        for (int i = 0; i < Opakovani; ++i) {
            // The first row: every row after it moves up.
            seznam->setSelectedItem(seznam->item(0));
            smazani.push_back(Milisekundy([&] { smazat->trigger(); }));
            pridani.push_back(Milisekundy([&] { pridat->trigger(); }));
        }
        const double ulozeni = Milisekundy(Stranka.Ulozit);
        if (seznam->itemCount() != pocet || !Stranka.Ulozeno() || !Uzivatel.Chyba.isEmpty()) {
            std::fprintf(stderr, "%s: %d rows after deletes and adds, box \"%s\"\n", Stranka.Nazev,
                seznam->itemCount(), qPrintable(Uzivatel.Chyba));
            std::exit(1);
        }
        std::printf(
            "%10ld %12.1f %14.1f %12.1f %12.1f\n", pocet, nacteni, Median(smazani), Median(pridani), ulozeni);
        std::fflush(stdout);
    }
}

} // namespace

int main(int argc, char **argv)
{
    const long nejvetsi = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 100000;
    const int opakovani = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    TUzivatel uzivatel;
    TProgramOffscreen program(argc, argv, uzivatel);
    if (!program.Bezi())
        return 1;
    convar::FormatCisel = QLocale(QLocale::Czech, QLocale::Czechia);
    const QString data = convar::SlozkaDat;

    const TStranka stranky[] = {
        { "cutting speeds, turning (A01)", "aRezneRychlosti", "lvRezRychSo", "aRezRychSoSmazat",
            "aRezRychSoPridat", data + QStringLiteral("/rychlostis.xml"),
            [](int i) {
                return platform::ListRow { { QStringLiteral("Popis"),
                                               QStringLiteral("Ocel C45, SK, hrubování %1").arg(i) },
                    { QStringLiteral("RychlostC"), QString::number(100 + i % 200) },
                    { QStringLiteral("RychlostD"), QStringLiteral("5") },
                    { QStringLiteral("PosuvC"), QStringLiteral("0") },
                    { QStringLiteral("PosuvD"), QString::number(10 + i % 40) } };
            },
            [] { UlozitZmeny(SeznamRychlosti(odSoustruzeni)); },
            [] { return SeznamRychlosti(odSoustruzeni).Ulozeno(); } },
        { "constants (E07)", "aKonstanty", "lvKonstanty", "aKonstantySmazat", "aKonstantyPridat",
            data + QStringLiteral("/konstanty.xml"),
            [](int i) {
                return platform::ListRow {
                    { QStringLiteral("Nazev"),
                        QStringLiteral("Konstanta %1").arg(i, 6, 10, QLatin1Char('0')) },
                    { QStringLiteral("Hodnota"), QString::number(i) },
                    { QStringLiteral("HodnotaD"), QStringLiteral("5") },
                    { QStringLiteral("Jednotka"), QStringLiteral("m/s") }
                };
            },
            [] { seznamy::UlozitZmeny(Konst::Konstanty()); }, [] { return Konst::Konstanty().Ulozeno(); } },
    };
    for (const TStranka &stranka : stranky)
        Zmerit(stranka, nejvetsi, opakovani, uzivatel);

    platform::setModalResponder(nullptr);
    // No close: closing would write the settings.
    Spusteni::ZrusitOkna();
    return 0;
}
