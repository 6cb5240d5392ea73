// The handlers of the paper-formats sheet: opening, the two lists, the change of a field and
// the three result buttons.
#include "tables/paper_formats/FormatyPapiruL.h"

#include "frame/ChranenyVypocet.h"
#include "frame/Hlaseni.h"
#include "frame/JazykXML.h"
#include "frame/Nastaveni.h"
#include "frame/Varianty.h"
#include "frame/Znaceni.h"
#include "frame/convar.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/ResultButton.h"
#include "platform/widgets/SpinEdit.h"
#include "tables/Prehledy.h"
#include "tables/paper_formats/FormatPap.h"

#include <QLabel>

#include <cmath>

using FormatPap::FormatyPapiru;

void TListFormatyPapiru::aFormatyPapiruExecute(QObject *)
{
    ZapnoutPrikaz("aFormatyPapiru", "E08");
    FormatyPapiru.NactiDruhyFormatu(lvFpSeznam);
    activate();
}

void TListFormatyPapiru::lvFpSeznamSelectItem(platform::ListItem *Item, bool Selected)
{
    if (Selected) {
        FormatyPapiru.NaplnSeznam(lvFormatyPapiru, FormatPap::TDruhFormatu(lvFpSeznam->indexOf(Item)));
        lblFpFormat->setText(Item->caption());
    } else {
        lvFormatyPapiru->clearItems();
        lblFpFormat->clear();
    }
}

void TListFormatyPapiru::lvFormatyPapiruSelectItem(platform::ListItem *Item, bool Selected)
{
    if (Selected) {
        lblFpNazev->setText(Item->caption());
        // The library writes millimetres in the locale's format; a field it wrote before a text
        // that is no number keeps its new value.
        for (const auto &[pole, sloupec] : { std::pair { jvceFpSirka, 0 }, std::pair { jvceFpVyska, 1 } }) {
            const QString text = Item->subItems().value(sloupec);
            bool cislo = false;
            const double hodnota = convar::FormatCisel.toDouble(text, &cislo);
            if (!cislo) {
                Hlaseni.Dialog(tdChyba,
                    JazykXML.Obecne("rsCHPREVOD") + QStringLiteral(".\r(") + modely::TextNeniCislo(text)
                        + QStringLiteral(".)"),
                    convar::NadpisChyby(), 0);
                break;
            }
            varianty::NastavitHodnotu(pole, hodnota);
        }
    } else {
        lblFpNazev->clear();
        jvceFpSirka->clear();
        jvceFpVyska->clear();
    }
    for (platform::NumericEdit *pole : { jvceFpSirka, jvceFpVyska })
        Nastaveni.BarvaPozadi(pole, convar::clWindow);
}

void TListFormatyPapiru::FormatyPapiruChange(QObject *Sender)
{
    Prehledy::FormatyPapiru.SpravnyVysledek = false;
    for (platform::ResultButton *tlacitko : { bbFpPocetListu, bbFpGramaz, bbFpHmotnost })
        tlacitko->setUnderlined(false);
    const QList<QWidget *> pole = Pole();
    for (QWidget *p : pole)
        znaceni::Odznacit(p);
    // Typing keeps the field in the focus colour; a field written by a selection or a result
    // button does not take it.
    if (auto *pole = qobject_cast<QWidget *>(Sender); pole && pole->hasFocus())
        Nastaveni.BarvaPozadi(pole, convar::Kurzor);
    varianty::Podtrhnout(bbFpPocetListu, { VstupyPoctuListu() });
    varianty::Podtrhnout(bbFpGramaz, { VstupyGramaze() });
    varianty::Podtrhnout(bbFpHmotnost, { VstupyHmotnosti() });
    lblFpZaokrouhleni->hide();
}

bool TListFormatyPapiru::ZacitVypocet(const QList<QWidget *> &Vstupy, QWidget *Vysledek)
{
    FormatyPapiruChange(window());
    // The result of the press before goes: a press without its inputs shows none.
    znaceni::Vyprazdnit(Vysledek);
    FormatyPapiru.Sirka = varianty::Hodnota(jvceFpSirka);
    FormatyPapiru.Vyska = varianty::Hodnota(jvceFpVyska);
    FormatyPapiru.PocetListu = std::nearbyint(varianty::Hodnota(jvseFpPocetListu));
    FormatyPapiru.Gramaz = varianty::Hodnota(jvceFpGramaz);
    FormatyPapiru.Hmotnost = varianty::Hodnota(jvceFpHmotnost);
    if (std::all_of(Vstupy.begin(), Vstupy.end(), [](const QWidget *p) { return varianty::Hodnota(p) > 0; }))
        return true;
    ZobrazitCoVyplnitFp(Vstupy);
    return false;
}

void TListFormatyPapiru::OznacitVysledek(const QList<QWidget *> &Vstupy, QWidget *Vysledek) const
{
    Prehledy::FormatyPapiru.SpravnyVysledek = true;
    if (!convar::PouzivatBarvy)
        return;
    znaceni::OznacitVstupy(Vstupy, {});
    znaceni::OznacitSpocitane(Vysledek);
}

void TListFormatyPapiru::bbFpGramazClick()
{
    const QList<QWidget *> vstupy = VstupyGramaze();
    if (!ZacitVypocet(vstupy, jvceFpGramaz))
        return;
    FormatyPapiru.VyslednaGramaz();
    varianty::NastavitHodnotu(jvceFpGramaz, modely::Konecne(FormatyPapiru.Gramaz));
    if (jvceFpGramaz->value() > 0)
        OznacitVysledek(vstupy, jvceFpGramaz);
}

void TListFormatyPapiru::bbFpHmotnostClick()
{
    const QList<QWidget *> vstupy = VstupyHmotnosti();
    if (!ZacitVypocet(vstupy, jvceFpHmotnost))
        return;
    FormatyPapiru.VyslednaHmotnost();
    varianty::NastavitHodnotu(jvceFpHmotnost, modely::Konecne(FormatyPapiru.Hmotnost));
    if (jvceFpHmotnost->value() > 0)
        OznacitVysledek(vstupy, jvceFpHmotnost);
}

void TListFormatyPapiru::bbFpPocetListuClick()
{
    const QList<QWidget *> vstupy = VstupyPoctuListu();
    if (!ZacitVypocet(vstupy, jvseFpPocetListu))
        return;
    FormatyPapiru.VyslednyPocetListu();
    const double pocet = modely::Konecne(FormatyPapiru.PocetListu);
    // Rounded to the decimal places shown, which also drops the division's last-digit errors.
    FormatyPapiru.PocetListuPre
        = QString::number(FormatyPapiru.PocetListuPre, 'f', convar::DesetinnychMist).toDouble();
    // A count below one sheet or beyond the field's maximum is not written, not even at the
    // field's bound: a box gives it, and there is no result.
    if (ZapsatPocet(jvseFpPocetListu, pocet, FormatyPapiru.PocetListuPre, lblFpZaokrouhleni)
        && jvseFpPocetListu->value() > 0)
        OznacitVysledek(vstupy, jvseFpPocetListu);
}

void TListFormatyPapiru::lblFpZaokrouhleniMouseMove()
{
    PresneCislo(lblFpZaokrouhleni, FormatyPapiru.PocetListuPre, convar::FormatCisel);
}

void TListFormatyPapiru::ZobrazitCoVyplnitFp(const QList<QWidget *> &Vstupy)
{
    QStringList titulky;
    for (const QWidget *pole : Vstupy) {
        for (const TRadekVeliciny &r : FRadky) {
            if (r.Pole == pole)
                titulky << r.Titulek();
        }
    }
    Napoveda().Zobrazit(TNapovedaVstupu::Text({ titulky }));
}

void TListFormatyPapiru::bbFpPocetListuMouseMove()
{
    ZobrazitCoVyplnitFp(VstupyPoctuListu());
}

void TListFormatyPapiru::bbFpGramazMouseMove()
{
    ZobrazitCoVyplnitFp(VstupyGramaze());
}

void TListFormatyPapiru::bbFpHmotnostMouseMove()
{
    ZobrazitCoVyplnitFp(VstupyHmotnosti());
}

void TListFormatyPapiru::SkrytCoVyplnitFp()
{
    Napoveda().Skryt();
}
