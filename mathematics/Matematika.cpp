#include "mathematics/Matematika.h"

#include "frame/Nastaveni.h"
#include "frame/ReportF.h"
#include "platform/widgets/FontStyle.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/SpinEdit.h"

namespace Matematika {

// In this order: the program creates them before any window.
TPrvocisla StrankaPrvocisla;
TGonFunkce StrankaGonFunkce;
TTrojuhelnik StrankaTrojuhelnik;
TPravouhelnik StrankaPravouhelnik;
TKosouhelnik StrankaKosouhelnik;
TLichobeznik StrankaLichobeznik;
TPravidelnyMnohouhelnik StrankaPravidelnyMnohouhelnik;
TKruh StrankaKruh;
TElipsa StrankaElipsa;
THranol StrankaHranol;
TValec StrankaValec;
TKoule StrankaKoule;
TMeziBody StrankaMeziBody;

namespace {

constexpr convar::TColor Spocitana = 0x0080FF80;
constexpr convar::TColor Nepocitana = 0x008080FF;
constexpr convar::TColor Stribrna = 0x00C0C0C0;

} // namespace

void TObrazec::ObarveniPole(QObject *Objekt, quint8 Obarvovat, convar::TColor Barva)
{
    if (!qobject_cast<platform::NumericEdit *>(Objekt) && !qobject_cast<platform::SpinEdit *>(Objekt))
        return;
    auto *pole = static_cast<QWidget *>(Objekt);
    if (Obarvovat == 0)
        Nastaveni.BarvaTextu(pole, Barva);
    else if (Obarvovat == 1)
        Nastaveni.BarvaPozadi(pole, Barva);
    if (Barva == Spocitana)
        platform::setFontStyle(pole, platform::FontStyleFlag::Bold);
    else if (Barva == Nepocitana || Barva == Stribrna)
        platform::setFontStyle(pole, platform::FontStyleFlag::StrikeOut);
}

void TObrazec::VycistitReport()
{
    if (ReportForm)
        ReportForm->VycistitReport();
}

} // namespace Matematika
