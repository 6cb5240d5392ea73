// The amount-of-heat sheet: its layout, built from the row table below, and its bindings.
#include "machining/heat/MnozstviTeplaL.h"

#include "frame/KontextNapovedy.h"
#include "frame/RegistrListu.h"
#include "machining/Obrabeni.h"
#include "machining/OptimalizaceF.h"
#include "machining/heat/MnozstviTepla.h"
#include "platform/widgets/NumericEdit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

PELVANT_LIST(TListMnozstviTepla, TOblast::Obrabeni, 12, "tsMnozstviTepla");

namespace {

constexpr int Kontext = 1224;

using V = TVelicinaMT;
using J = TJednotkaPole;
using L = TListMnozstviTepla;

// The rows with a result button, top to bottom.
const QList<L::TRadek> &Radky()
{
    static const QList<L::TRadek> tabulka = {
        { V::Sila,
            { "bbMnozTeplaSila", "Tangenciální síla", "jvceMnozTeplaSila", "sbMnozTeplaSila", "N",
                J::Newton } },
        { V::Rychlost,
            { "bbMnozTeplaRychlost", "Řezná rychlost", "jvceMnozTeplaRychlost", "sbMnozTeplaRychlost",
                "m/min", J::MetrZaMinutu } },
        { V::Teplo,
            { "bbMnozTeplaTeplo", "Množství tepla", "jvceMnozTeplaTeplo", "sbMnozTeplaTeplo", "J/min",
                J::JouleZaMinutu } },
    };
    return tabulka;
}

// The named handlers of the result buttons, by quantity.
const QList<L::TObsluhy<L>> Obsluhy = {
    { 0, V::Sila, &L::bbMnozTeplaSilaClick, &L::bbMnozTeplaSilaMouseMove },
    { 0, V::Rychlost, &L::bbMnozTeplaRychlostClick, &L::bbMnozTeplaRychlostMouseMove },
    { 0, V::Teplo, &L::bbMnozTeplaTeploClick, &L::bbMnozTeplaTeploMouseMove },
};

} // namespace

TListMnozstviTepla::TListMnozstviTepla()
    : TListVelicin("tsMnozstviTepla", "Množství tepla", nullptr)
{
    VytvoritObsah();
    VytvoritNapovedu(QStringLiteral("MnozTepla"), lblMnozTeplaVyplnit, lblMnozTeplaCoVyplnit,
        TNapovedaVstupu::TStyl::ZpravovyPopisek);
    napoveda::NastavitKontext(lblMnozTeplaCoVyplnit, Kontext);
    imgMnozstviTepla = PridatIkonu(
        QStringLiteral("imgMnozstviTepla"), QStringLiteral(":/machining/heat/art/mnozstvi_tepla.svg"));
    Propojit();
}

void TListMnozstviTepla::VytvoritObsah()
{
    const TPodlist p = PridatObsah();
    p.Vedle->addStretch(1);
    const int radek = PridatRadky(0, p, 0, Radky(), Kontext);

    sbMnozTeplaOptim = TlacitkoOptimalizace(this, QStringLiteral("sbMnozTeplaOptim"), Kontext);
    p.Mrizka->addWidget(sbMnozTeplaOptim, RadekMrizky(0, V::Rychlost), 3);

    // The heat per second: no result button, read only, the heat per minute as its field holds it.
    jvceMnozTeplaTeploJ = new platform::NumericEdit(this);
    jvceMnozTeplaTeploJ->setObjectName(QStringLiteral("jvceMnozTeplaTeploJ"));
    jvceMnozTeplaTeploJ->setDecimalPlaces(platform::NumericEdit::MaxDecimalPlaces);
    jvceMnozTeplaTeploJ->setDisplayFormat(QStringLiteral(",0.###"));
    jvceMnozTeplaTeploJ->setReadOnly(true);
    jvceMnozTeplaTeploJ->setMinimumWidth(120);
    hlavni::SvazatFokus(jvceMnozTeplaTeploJ);
    lblMnozTeplaTeploJ = NovyPopisek(this, QStringLiteral("lblMnozTeplaTeploJ"), QStringLiteral("J/s"), 0);
    lblMnozTeplaTeploJ->setContentsMargins(4, 0, 0, 0);
    p.Mrizka->addWidget(jvceMnozTeplaTeploJ, radek, 1);
    p.Mrizka->addWidget(lblMnozTeplaTeploJ, radek, 2, Qt::AlignLeft | Qt::AlignVCenter);
    for (QWidget *w :
        { static_cast<QWidget *>(jvceMnozTeplaTeploJ), static_cast<QWidget *>(lblMnozTeplaTeploJ) })
        napoveda::NastavitKontext(w, Kontext);
}

void TListMnozstviTepla::Propojit()
{
    PropojitTlacitka(Obsluhy);
    PropojitPole(&L::MnozstviTeplaChange);
    Odvodit(Pole(V::Teplo), jvceMnozTeplaTeploJ, &MnozstviTepla::TMnozstviTepla::ZaSekundu);
    connect(sbMnozTeplaOptim, &QToolButton::clicked, this, &L::sbMnozTeplaOptimClick);
    RegistrovatPrikaz("aMnozstviTepla", "A13", &L::aMnozstviTeplaExecute, &L::SkrytCoVyplnitMnozTepla);
    VysledekPodlistu(Obrabeni::StrankaMnozstviTepla.SpravnyVysledek);
}
