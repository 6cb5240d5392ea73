// The handlers of the coordinates sheet: opening, the two conversions and the change of a field.
#include "tables/coordinates/SouradniceL.h"

#include "frame/ChranenyVypocet.h"
#include "frame/Nastaveni.h"
#include "frame/Varianty.h"
#include "frame/Znaceni.h"
#include "frame/convar.h"
#include "platform/widgets/NumericEdit.h"
#include "tables/Prevod.h"
#include "tables/coordinates/Souradnice.h"

#include <QLabel>

using Prevod::StrankaSouradnice;

void TListSouradnice::aSouradniceExecute(QObject *)
{
    ZapnoutPrikaz("aSouradnice", "D07");
    activate();
}

void TListSouradnice::SouradniceChange(QObject *Sender)
{
    StrankaSouradnice.SpravnyVysledek = false;
    Napoveda().Skryt();
    for (platform::NumericEdit *pole :
        { jvceSoPruvodic, jvceSoAmplituda, jvceSoVzdalenostX, jvceSoVzdalenostY })
        znaceni::Odznacit(pole);
    // Typing keeps the field in the focus colour; a field written by a conversion does not take it.
    if (auto *pole = qobject_cast<QWidget *>(Sender); pole && pole->hasFocus())
        Nastaveni.BarvaPozadi(pole, convar::Kurzor);
}

void TListSouradnice::ZapsatVysledky(
    platform::NumericEdit *Prvni, double PrvniHodnota, platform::NumericEdit *Druhe, double DruhaHodnota)
{
    // Each write runs the change handler, which unmarks all four fields: mark after both.
    varianty::NastavitHodnotu(Prvni, PrvniHodnota);
    varianty::NastavitHodnotu(Druhe, DruhaHodnota);
    if (convar::PouzivatBarvy) {
        znaceni::OznacitSpocitane(Prvni);
        znaceni::OznacitSpocitane(Druhe);
    }
    StrankaSouradnice.SpravnyVysledek = true;
}

bool TListSouradnice::Zadany(platform::NumericEdit *Prvni, const QLabel *PrvniPopisek,
    platform::NumericEdit *Druhe, const QLabel *DruhyPopisek, platform::NumericEdit *PrvniVysledek,
    platform::NumericEdit *DruhyVysledek)
{
    // Any number, 0 and below it too, is a coordinate; a field that holds no number (empty, a lone
    // sign or separator) gives none, and the conversion then shows no result, neither one of the
    // conversion before.
    if (!varianty::Prazdne(Prvni) && !varianty::Prazdne(Druhe))
        return true;
    znaceni::Vyprazdnit(PrvniVysledek);
    znaceni::Vyprazdnit(DruhyVysledek);
    Napoveda().Zobrazit(TNapovedaVstupu::Text({ { PrvniPopisek->text(), DruhyPopisek->text() } }));
    return false;
}

void TListSouradnice::bbtnSoKartezskeClick()
{
    SouradniceChange(nullptr);
    if (!Zadany(jvceSoVzdalenostX, lblSoVzdalenostX, jvceSoVzdalenostY, lblSoVzdalenostY, jvceSoPruvodic,
            jvceSoAmplituda))
        return;
    Souradnice::TSouradnice &model = Souradnice::Souradnice;
    model.VzdalenostX = jvceSoVzdalenostX->value();
    model.VzdalenostY = jvceSoVzdalenostY->value();
    model.VyslednePolarniSouradnice();
    // A radius beyond a double is reported, and nothing is written.
    ZapsatVysledky(jvceSoPruvodic, modely::Konecne(model.Pruvodic), jvceSoAmplituda, model.Amplituda);
}

void TListSouradnice::bbtnSoPolarniClick()
{
    SouradniceChange(nullptr);
    if (!Zadany(jvceSoPruvodic, lblSoPruvodic, jvceSoAmplituda, lblSoAmplituda, jvceSoVzdalenostX,
            jvceSoVzdalenostY))
        return;
    Souradnice::TSouradnice &model = Souradnice::Souradnice;
    model.Pruvodic = jvceSoPruvodic->value();
    model.Amplituda = jvceSoAmplituda->value();
    model.VysledneKartezskeSouradnice();
    ZapsatVysledky(jvceSoVzdalenostX, model.VzdalenostX, jvceSoVzdalenostY, model.VzdalenostY);
}
