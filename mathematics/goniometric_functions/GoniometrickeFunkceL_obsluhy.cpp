// The handlers of the goniometric functions sheet: the function, the two buttons, the fields and
// the table's selection.
#include "mathematics/GonioFunkce.h"
#include "mathematics/Matematika.h"
#include "mathematics/goniometric_functions/GoniometrickeFunkceL.h"
#include "mathematics/goniometric_functions/GrafGonioFunkce.h"

#include "frame/JazykXML.h"
#include "frame/Nastaveni.h"
#include "frame/Varianty.h"
#include "frame/convar.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/FontStyle.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/RadioGroup.h"

#include <QLabel>
#include <QLocale>

#include <cmath>

using GonioFunkce::TGonioFunkceTyp;
using Matematika::StrankaGonFunkce;

namespace {

TGonioFunkceTyp Typ(const platform::RadioGroup *Volba)
{
    return static_cast<TGonioFunkceTyp>(Volba->itemIndex());
}

// Whether function Typ has a pole at the whole angle Uhel (0 to 360): tangent and secant at 90
// and 270, cotangent and cosecant at 0, 180 and 360.
bool Pol(TGonioFunkceTyp Typ, int Uhel)
{
    if (Uhel % 90 != 0)
        return false;
    const bool liche = (Uhel / 90) % 2 == 1;
    switch (Typ) {
    case GonioFunkce::gtTangens:
    case GonioFunkce::gtSecant:
        return liche;
    case GonioFunkce::gtCotangens:
    case GonioFunkce::gtCosecant:
        return !liche;
    default:
        return false;
    }
}

// The locale's number format without group separators, as the table shows its values.
QLocale FormatTabulky()
{
    QLocale format;
    format.setNumberOptions(QLocale::OmitGroupSeparator);
    return format;
}

} // namespace

void TListGoniometrickeFunkce::aGoniometrickeFunkceExecute(QObject *)
{
    ZapnoutPrikaz("aGoniometrickeFunkce", "C02");
    rgpGonioFunkceClick();
    activate();
}

void TListGoniometrickeFunkce::Odbarvit()
{
    for (platform::NumericEdit *pole : { jvceGfUhel, jvceGfHodnota }) {
        Nastaveni.BarvaTextu(pole, platform::colors::clWindowText);
        Nastaveni.BarvaPozadi(pole, platform::colors::clWindow);
    }
}

void TListGoniometrickeFunkce::rgpGonioFunkceClick()
{
    StrankaGonFunkce.SpravnyVysledek = false;
    lblHlaseniGonioFunkce->clear();
    Odbarvit();
    for (platform::NumericEdit *pole : { jvceGfUhel, jvceGfHodnota })
        platform::setFontStyle(pole, {});
    const TGonioFunkceTyp typ = Typ(rgpGonioFunkce);
    if (const QString vzorec = Vzorec(typ); !vzorec.isEmpty())
        lblGonioFunkce->setText(vzorec);

    lvGonioFunkce->clearItems();
    for (int rada : { TGrafGonioFunkce::Krivka, TGrafGonioFunkce::Vypocet, TGrafGonioFunkce::Vyber })
        chGonioFunkce->NastavitBody(rada, {});
    const QLocale format = FormatTabulky();
    QList<QPointF> krivka;
    lvGonioFunkce->beginUpdate();
    for (int i = 0; i <= MaxUhel; ++i) {
        if (Pol(typ, i)) {
            lvGonioFunkce->addItem(QString::number(i), { QStringLiteral("N/A") });
            continue;
        }
        GonioFunkce::GonioFunkce.Uhel = i;
        GonioFunkce::GonioFunkce.GoniometrickeFunkceHodnota(typ);
        const double hodnota = GonioFunkce::GonioFunkce.Hodnota;
        lvGonioFunkce->addItem(
            QString::number(i), { format.toString(hodnota, 'f', convar::DesetinnychMistG) });
        krivka.append(QPointF(i, hodnota));
    }
    lvGonioFunkce->endUpdate();
    chGonioFunkce->NastavitBody(TGrafGonioFunkce::Krivka, krivka);
}

void TListGoniometrickeFunkce::GonioFunkceChange(QObject *Sender)
{
    StrankaGonFunkce.SpravnyVysledek = false;
    lblHlaseniGonioFunkce->clear();
    Odbarvit();
    // Typing keeps the field in the focus colour; a field a press writes or empties does not
    // take it.
    if ((Sender == jvceGfUhel || Sender == jvceGfHodnota) && static_cast<QWidget *>(Sender)->hasFocus())
        Nastaveni.BarvaPozadi(Sender, convar::Kurzor);
}

void TListGoniometrickeFunkce::Oznacit(platform::NumericEdit *Vstup, platform::NumericEdit *Vysledek)
{
    StrankaGonFunkce.SpravnyVysledek = true;
    if (convar::PouzivatBarvy) {
        if (convar::Obarvovat == 0) {
            Nastaveni.BarvaTextu(Vstup, convar::HodnotyVstupu);
            Nastaveni.BarvaTextu(Vysledek, convar::HodnotySpocitane);
        } else if (convar::Obarvovat == 1) {
            Nastaveni.BarvaPozadi(Vstup, convar::HodnotyVstupu);
            Nastaveni.BarvaPozadi(Vysledek, convar::HodnotySpocitane);
        }
    }
    platform::setFontStyle(Vstup, {});
    platform::setFontStyle(Vysledek, platform::FontStyleFlag::Bold);
}

void TListGoniometrickeFunkce::btnGfHodnotaClick()
{
    GonioFunkceChange(this);
    chGonioFunkce->NastavitBody(TGrafGonioFunkce::Vypocet, {});
    GonioFunkce::TGonioFunkce &model = GonioFunkce::GonioFunkce;
    model.Uhel = jvceGfUhel->value();
    // No angle given (0° is one): no value, none of the press before either, and the message
    // line names the field the value needs.
    if (!varianty::Vstup(model.Uhel, jvceGfUhel)) {
        jvceGfHodnota->clear();
        lblHlaseniGonioFunkce->setText(JazykXML.Obecne("rsPOTREBNAPOLE").arg(btnGfUhel->text()));
        return;
    }
    const TGonioFunkceTyp typ = Typ(rgpGonioFunkce);
    if (model.Uhel == std::trunc(model.Uhel) && Pol(typ, static_cast<int>(model.Uhel))) {
        znaceni::Vyprazdnit(jvceGfHodnota);
        lblHlaseniGonioFunkce->setText(JazykXML.Obecne("rsFUNKCENEDEFINOVANA"));
        return;
    }
    model.GoniometrickeFunkceHodnota(typ);
    jvceGfHodnota->setValue(model.Hodnota);
    znaceni::OznacitZapsane(jvceGfHodnota);
    if (model.Uhel > 0 && model.Uhel < MaxUhel)
        chGonioFunkce->NastavitBody(TGrafGonioFunkce::Vypocet, { QPointF(model.Uhel, model.Hodnota) });
    // Every value the function has is a result: 0 (sin 0°) and below (cos 120°) too.
    if (std::isfinite(model.Hodnota))
        Oznacit(jvceGfUhel, jvceGfHodnota);
}

void TListGoniometrickeFunkce::btnGfUhelClick()
{
    GonioFunkceChange(this);
    chGonioFunkce->NastavitBody(TGrafGonioFunkce::Vypocet, {});
    GonioFunkce::TGonioFunkce &model = GonioFunkce::GonioFunkce;
    model.Hodnota = jvceGfHodnota->value();
    // No value given (0 is one, a value below it none the angle is sought for): no angle, none
    // of the press before either, and the message line says what the angle needs.
    if (!varianty::Vstup(model.Hodnota, jvceGfHodnota)) {
        jvceGfUhel->clear();
        lblHlaseniGonioFunkce->setText(varianty::Prazdne(jvceGfHodnota) || !varianty::Citelne(jvceGfHodnota)
                ? JazykXML.Obecne("rsPOTREBNAPOLE").arg(btnGfHodnota->text())
                : JazykXML.Obecne("rsZAPORNAHODNOTA"));
        return;
    }
    model.GoniometrickeFunkceUhel(Typ(rgpGonioFunkce));
    // NaN (sine or cosine beyond 1, secant or cosecant between 0 and 1) and +infinity (secant and
    // cosecant of 0): no angle has the value.
    if (!std::isfinite(model.Uhel)) {
        znaceni::Vyprazdnit(jvceGfUhel);
        lblHlaseniGonioFunkce->setText(JazykXML.Obecne("rsMIMODEFINICNIOBOR"));
        return;
    }
    jvceGfUhel->setValue(model.Uhel);
    znaceni::OznacitZapsane(jvceGfUhel);
    if (model.Uhel > 0 && model.Uhel < MaxUhel)
        chGonioFunkce->NastavitBody(TGrafGonioFunkce::Vypocet, { QPointF(model.Uhel, model.Hodnota) });
    // An angle of 0 (the arc sine of 0) is a result too.
    Oznacit(jvceGfHodnota, jvceGfUhel);
}

void TListGoniometrickeFunkce::lvGonioFunkceSelectItem(platform::ListItem *Item)
{
    chGonioFunkce->NastavitBody(TGrafGonioFunkce::Vyber, {});
    if (!Item)
        return;
    const QLocale format;
    bool uhelOk = false, hodnotaOk = false;
    const double uhel = format.toDouble(Item->caption(), &uhelOk);
    const double hodnota = format.toDouble(Item->subItem(0), &hodnotaOk);
    if (uhelOk && hodnotaOk)
        chGonioFunkce->NastavitBody(TGrafGonioFunkce::Vyber, { QPointF(uhel, hodnota) });
}
