// Preview, print and export of the open calculation: which sheets have an output, the size
// limits checked before the result, the refusals, and the print of the window's picture.
#include "shell/HlavniF.h"

#include "frame/Hlaseni.h"
#include "frame/JazykXML.h"
#include "frame/VystupyStranek.h"
#include "platform/Modal.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/TabSheet.h"
#include "shell/Prikazy.h"

#include <QDoubleSpinBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSpinBox>

namespace {

enum class TPrikazVystupu { Nahled, Tisk, Export };

// What a sheet answers to one of the three commands.
enum class TOdpoved {
    Zadna, // no output: "rsNENITISK" or "rsNENIEXPORT"
    Vystup, // the page's output once it has a result
    LimitOtvoru, // hole patterns: more than 50 holes refuse
    LimitPrvocisel, // primes: a maximum of 100 or more refuses
    LimitRadku, // numerals: a list of more than 50 rows refuses
    PodleListu, // pre-drilling: tapping none, reaming output
};

struct TVystupyListu
{
    TOdpoved Nahled, Tisk, Export;
};

// Sheets whose answers differ from those of their area.
const struct
{
    const char *Nazev;
    TVystupyListu Vystupy;
} Vyjimky[] = {
    { "PredvrtaniOtvoru", { TOdpoved::PodleListu, TOdpoved::PodleListu, TOdpoved::Zadna } },
    { "PravidelneOtvory", { TOdpoved::LimitOtvoru, TOdpoved::LimitOtvoru, TOdpoved::Vystup } },
    { "ZakladniUchylky", { TOdpoved::Vystup, TOdpoved::Vystup, TOdpoved::Vystup } },
    { "VseobecneUchylky", { TOdpoved::Vystup, TOdpoved::Vystup, TOdpoved::Vystup } },
    { "VseobecneTolerance", { TOdpoved::Vystup, TOdpoved::Vystup, TOdpoved::Vystup } },
    { "GeometrickeTolerance", { TOdpoved::Vystup, TOdpoved::Vystup, TOdpoved::Vystup } },
    { "UchylkyVykovku", { TOdpoved::Vystup, TOdpoved::Vystup, TOdpoved::Vystup } },
    { "UchylkyOdlitku", { TOdpoved::Zadna, TOdpoved::Zadna, TOdpoved::Zadna } },
    { "ToleranceOdlitku", { TOdpoved::Vystup, TOdpoved::Vystup, TOdpoved::Vystup } },
    { "UchylkyMerek", { TOdpoved::Vystup, TOdpoved::Vystup, TOdpoved::Vystup } },
    { "Prvocisla", { TOdpoved::LimitPrvocisel, TOdpoved::LimitPrvocisel, TOdpoved::Vystup } },
    { "CiselneSoustavy", { TOdpoved::Vystup, TOdpoved::Vystup, TOdpoved::Vystup } },
    { "Cislice", { TOdpoved::LimitRadku, TOdpoved::LimitRadku, TOdpoved::Vystup } },
    { "ZobrazeniUhlu", { TOdpoved::Vystup, TOdpoved::Vystup, TOdpoved::Zadna } },
    { "Souradnice", { TOdpoved::Vystup, TOdpoved::Vystup, TOdpoved::Zadna } },
    { "FormatyPapiru", { TOdpoved::Vystup, TOdpoved::Vystup, TOdpoved::Zadna } },
    { "BritoveDesticky", { TOdpoved::Vystup, TOdpoved::Vystup, TOdpoved::Zadna } },
    { "HmotnostiMaterialu", { TOdpoved::Vystup, TOdpoved::Vystup, TOdpoved::Zadna } },
};

// Machining, precision and mathematics preview and print every sheet; the conversions and the
// reference tables only the sheets listed above. Export only the listed sheets.
TOdpoved Odpoved(const Prikazy::TPrikaz &Prikaz, TPrikazVystupu Druh)
{
    TVystupyListu vystupy { TOdpoved::Zadna, TOdpoved::Zadna, TOdpoved::Zadna };
    if (Prikaz.Oblast == TOblast::Obrabeni || Prikaz.Oblast == TOblast::Presnost
        || Prikaz.Oblast == TOblast::Matematika)
        vystupy = { TOdpoved::Vystup, TOdpoved::Vystup, TOdpoved::Zadna };
    for (const auto &vyjimka : Vyjimky)
        if (Prikaz.Nazev == QLatin1String(vyjimka.Nazev))
            vystupy = vyjimka.Vystupy;
    switch (Druh) {
    case TPrikazVystupu::Nahled:
        return vystupy.Nahled;
    case TPrikazVystupu::Tisk:
        return vystupy.Tisk;
    case TPrikazVystupu::Export:
        return vystupy.Export;
    }
    return TOdpoved::Zadna;
}

void Zprava(TTypDialogu Typ, const char *Klic)
{
    Hlaseni.Dialog(Typ, JazykXML.Obecne(Klic), Typ == tdInformace ? convar::rsINFORMACE : convar::rsCHYBA, 0);
}

// The active page of the page control Nazev inside the sheet; -1 without one.
int AktivniPodlist(const QWidget *List, const char *Nazev)
{
    const auto *pc = List->findChild<platform::PageControl *>(QLatin1String(Nazev));
    return pc ? pc->activePageIndex() : -1;
}

// The value of a numeric or spin field of the sheet; 0 when there is none.
double HodnotaPole(const QWidget *List, const QString &Nazev)
{
    const QWidget *pole = List->findChild<QWidget *>(Nazev);
    if (const auto *cislo = qobject_cast<const platform::NumericEdit *>(pole))
        return cislo->value();
    if (const auto *realny = qobject_cast<const QDoubleSpinBox *>(pole))
        return realny->value();
    if (const auto *cely = qobject_cast<const QSpinBox *>(pole))
        return cely->value();
    return 0.0;
}

// The refusal of a size limit, before the page is asked for its result; nullptr when the
// sheet is within its limit.
const char *PrekrocenyLimit(TOdpoved Odpoved, const QWidget *List)
{
    switch (Odpoved) {
    case TOdpoved::LimitOtvoru: {
        const bool primka = AktivniPodlist(List, "pcPravidelneOtvory") == 1;
        const double pocet = HodnotaPole(
            List, primka ? QStringLiteral("jvsePravOtvPocetP") : QStringLiteral("jvsePravOtvPocetK"));
        return pocet > 50 ? "rsMNOHOOTVORUPROTISK" : nullptr;
    }
    case TOdpoved::LimitPrvocisel:
        return HodnotaPole(List, QStringLiteral("jvsePrvocisla")) >= 100 ? "rsMNOHOPOLOZEKPROTISK" : nullptr;
    case TOdpoved::LimitRadku: {
        const bool zlomky = AktivniPodlist(List, "pcCislice") == 1;
        const auto *seznam = List->findChild<platform::ListView *>(
            zlomky ? QStringLiteral("lvCiZlomky") : QStringLiteral("lvCiRimske"));
        return seznam && seznam->itemCount() > 50 ? "rsMNOHOPOLOZEKPROTISK" : nullptr;
    }
    default:
        return nullptr;
    }
}

void Vystup(TFormHlavni &Okno, TPrikazVystupu Druh)
{
    if (Druh != TPrikazVystupu::Export)
        convar::NahledSestavy = Druh == TPrikazVystupu::Nahled;

    const int oblast = Okno.pcModuly()->activePageIndex();
    if (oblast < 0 || oblast >= Prikazy::PocetOblasti)
        return;
    const platform::PageControl *vypocty = Okno.Vypocty(static_cast<TOblast>(oblast));
    const platform::TabSheet *list = vypocty->activePage();
    if (!list)
        return;
    const Prikazy::TPrikaz *prikaz = nullptr;
    for (const Prikazy::TPrikaz &p : Prikazy::Vse())
        if (static_cast<int>(p.Oblast) == oblast && p.Index == vypocty->activePageIndex())
            prikaz = &p;
    if (!prikaz)
        return;

    TOdpoved odpoved = Odpoved(*prikaz, Druh);
    if (odpoved == TOdpoved::PodleListu)
        odpoved = AktivniPodlist(list, "pcPredvrtaniOtvoru") == 1 ? TOdpoved::Vystup : TOdpoved::Zadna;

    // A page that has not registered its outputs has none yet.
    const std::optional<TVystupStranky> stranka = VystupyStranek::Najit(prikaz->Kod);
    std::function<void()> vystup;
    if (stranka)
        vystup = Druh == TPrikazVystupu::Export ? stranka->ExportDat : stranka->Nahled;
    if (odpoved == TOdpoved::Zadna || !vystup) {
        if (Druh == TPrikazVystupu::Export)
            Zprava(tdChyba, "rsNENIEXPORT");
        else
            Zprava(Druh == TPrikazVystupu::Nahled ? tdInformace : tdChyba, "rsNENITISK");
        return;
    }
    if (const char *limit = PrekrocenyLimit(odpoved, list)) {
        Zprava(tdChyba, limit);
        return;
    }
    if (!stranka->SpravnyVysledek || !stranka->SpravnyVysledek()) {
        Zprava(tdChyba, "rsNENIVYPOCITANO");
        return;
    }
    vystup();
}

} // namespace

void TFormHlavni::aNahledExecute(QObject *)
{
    Vystup(*this, TPrikazVystupu::Nahled);
}

void TFormHlavni::aTiskExecute(QObject *)
{
    Vystup(*this, TPrikazVystupu::Tisk);
}

void TFormHlavni::aExportExecute(QObject *)
{
    Vystup(*this, TPrikazVystupu::Export);
}

void TFormHlavni::aTiskFormulareExecute(QObject *)
{
    const QImage obraz = grab().toImage();
    QPrinter tiskarna(QPrinter::HighResolution);
    tiskarna.setDocName(windowTitle());
    QPrintDialog dialog(&tiskarna, this);
    dialog.setObjectName(QStringLiteral("PrintDialog"));
    if (platform::execDialog(dialog) != QDialog::Accepted)
        return;
    QPainter painter;
    if (!painter.begin(&tiskarna))
        return;
    // The window at its screen proportions, as large as the printable area allows.
    const QRect plocha = painter.viewport();
    const QSize velikost = obraz.size().scaled(plocha.size(), Qt::KeepAspectRatio);
    painter.drawImage(QRect(plocha.topLeft(), velikost), obraz);
    painter.end();
}
