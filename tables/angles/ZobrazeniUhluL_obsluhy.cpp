// The handlers of the angle sheet: opening, the two conversions, the list and the change of a
// field.
#include "tables/angles/ZobrazeniUhluL.h"

#include "frame/Hlaseni.h"
#include "frame/JazykXML.h"
#include "frame/Nastaveni.h"
#include "frame/Retezce.h"
#include "frame/StandardniSestava.h"
#include "frame/Varianty.h"
#include "frame/Znaceni.h"
#include "frame/convar.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/SpinEdit.h"
#include "tables/Prevod.h"
#include "tables/angles/Obrazky.h"
#include "tables/angles/ZobrazeniUhlu.h"

#include <QLabel>
#include <QPixmap>

#include <algorithm>
#include <cmath>

using Prevod::StrankaZobrazeniUhlu;

namespace {

ZobrazeniUhlu::TZobrazeniUhlu &Model = ZobrazeniUhlu::ZobrazeniUhlu;

// A spin field's value as a whole number, halves to even.
quint16 Cele(const platform::SpinEdit *Pole)
{
    return static_cast<quint16>(std::nearbyint(Pole->value()));
}

} // namespace

void TListZobrazeniUhlu::aZobrazeniUhluExecute(QObject *)
{
    ZapnoutPrikaz("aZobrazeniUhlu", "D06");
    activate();
}

void TListZobrazeniUhlu::ZobrazeniUhluChange(QObject *Sender)
{
    StrankaZobrazeniUhlu.SpravnyVysledek = false;
    lblZuNazevTypuUhlu->clear();
    Napoveda().Skryt();
    FObrazek = QImage();
    imgObrazekUhlu->clear();
    for (QWidget *pole : Pole())
        znaceni::Odznacit(pole);
    // Typing keeps the field in the focus colour; a field written by a conversion does not take it.
    if (auto *pole = qobject_cast<QWidget *>(Sender); pole && pole->hasFocus())
        Nastaveni.BarvaPozadi(pole, convar::Kurzor);
}

void TListZobrazeniUhlu::btnZuDekadickyClick()
{
    // The marks of the conversion before go, also where this one writes the numbers the fields
    // hold (which changes no field): a result it took as an input is an input now.
    ZobrazeniUhluChange(nullptr);
    // Degrees, minutes or seconds not given make no angle (0 of each is one).
    if (!Zadano({ jvseZuStupne, jvseZuMinuty, jvceZuVteriny }, PotrebneStupne(), { jvceZuDekadicky }))
        return;
    const double x
        = Model.VyslednyDesetinnyStupen(Cele(jvseZuStupne), Cele(jvseZuMinuty), jvceZuVteriny->value());
    varianty::NastavitHodnotu(jvceZuDekadicky, x);
    Dokoncit({ jvseZuStupne, jvseZuMinuty, jvceZuVteriny }, { jvceZuDekadicky });
}

void TListZobrazeniUhlu::btnZuStupneClick()
{
    ZobrazeniUhluChange(nullptr);
    if (!Zadano({ jvceZuDekadicky }, TNapovedaVstupu::Text({ { btnZuDekadicky->text() } }),
            { jvseZuStupne, jvseZuMinuty, jvceZuVteriny }))
        return;
    Model.VyslednyStupen(jvceZuDekadicky->value());
    varianty::NastavitHodnotu(jvseZuStupne, Model.Stupne);
    varianty::NastavitHodnotu(jvseZuMinuty, Model.Minuty);
    varianty::NastavitHodnotu(jvceZuVteriny, Model.Vteriny);
    Dokoncit({ jvceZuDekadicky }, { jvseZuStupne, jvseZuMinuty, jvceZuVteriny });
}

bool TListZobrazeniUhlu::Zadano(
    const QList<QWidget *> &Vstupy, const QString &Potreba, const QList<QWidget *> &Vysledky)
{
    if (std::all_of(Vstupy.begin(), Vstupy.end(),
            [](const QWidget *v) { return varianty::Vstup(varianty::Hodnota(v), v); }))
        return true;
    // No angle: the results show none, neither one of the conversion before.
    for (QWidget *pole : Vysledky)
        znaceni::Vyprazdnit(pole);
    Napoveda().Zobrazit(Potreba);
    return false;
}

void TListZobrazeniUhlu::Dokoncit(const QList<QWidget *> &Vstupy, const QList<QWidget *> &Vysledky)
{
    const double uhel = jvceZuDekadicky->value();
    if (uhel >= 0) {
        StrankaZobrazeniUhlu.SpravnyVysledek = true;
        if (convar::PouzivatBarvy) {
            znaceni::OznacitVstupy(Vstupy, {});
            for (QWidget *pole : Vysledky)
                znaceni::OznacitSpocitane(pole);
        }
    }
    lblZuNazevTypuUhlu->setText(Model.NazevUhlu(uhel));
    FObrazek = QImage(imgObrazekUhlu->size(), QImage::Format_RGB32);
    Obrazky::ImageDraw.AngleView(FObrazek, uhel);
    imgObrazekUhlu->setPixmap(QPixmap::fromImage(FObrazek));
    if (convar::DoSeznamu)
        aZuPridatExecute();
}

void TListZobrazeniUhlu::aZuPridatExecute()
{
    if (!(jvceZuDekadicky->value() > 0))
        return;
    const QString stupne = sestava::TextPole(jvseZuStupne) + QStringLiteral("° ")
        + sestava::TextPole(jvseZuMinuty) + QStringLiteral("' ") + sestava::TextPole(jvceZuVteriny)
        + QLatin1Char('"');
    Retezce.PridatDoListView(
        lvZuStupne, sestava::TextPole(jvceZuDekadicky) + QStringLiteral("°"), stupne, -1);
}

void TListZobrazeniUhlu::aZuSmazatExecute()
{
    platform::ListItem *radek = lvZuStupne->selectedItem();
    if (!radek)
        Hlaseni.NeniVybrano();
    else if (Hlaseni.PotvrditSmazani())
        lvZuStupne->removeItem(radek);
}
