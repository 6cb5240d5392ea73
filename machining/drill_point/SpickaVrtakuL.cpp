// The drill-point sheet: its layout, built from the row table below, and its bindings.
#include "machining/drill_point/SpickaVrtakuL.h"

#include "frame/KontextNapovedy.h"
#include "frame/Obrazky.h"
#include "frame/RegistrListu.h"
#include "frame/Vlastnosti.h"
#include "machining/Obrabeni.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/Tag.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

PELVANT_LIST(TListSpickaVrtaku, TOblast::Obrabeni, 9, "tsSpickaVrtaku");

namespace {

constexpr int Kontext = 1220;

using V = TVelicinaSV;
using J = TJednotkaPole;
using L = TListSpickaVrtaku;

// The rows, top to bottom.
const QList<L::TRadek> &Radky()
{
    static const QList<L::TRadek> tabulka = {
        { V::Prumer,
            { "bbSpicVrtPrumer", "Průměr vrtáku", "jvceSpicVrtPrumer", "sbSpicVrtPrumer", "mm",
                J::Milimetr } },
        { V::Uhel, { "bbSpicVrtUhel", "Úhel vrcholu", "jvceSpicVrtUhel", "sbSpicVrtUhel", "°", J::Stupen } },
        { V::Spicka,
            { "bbSpicVrtSpicka", "Délka špičky", "jvceSpicVrtSpicka", "sbSpicVrtSpicka", "mm",
                J::Milimetr } },
    };
    return tabulka;
}

const QList<L::TObsluhy<L>> Obsluhy = {
    { 0, V::Prumer, &L::bbSpicVrtPrumerClick, &L::bbSpicVrtPrumerMouseMove },
    { 0, V::Uhel, &L::bbSpicVrtUhelClick, &L::bbSpicVrtUhelMouseMove },
    { 0, V::Spicka, &L::bbSpicVrtSpickaClick, &L::bbSpicVrtSpickaMouseMove },
};

} // namespace

TListSpickaVrtaku::TListSpickaVrtaku()
    : TListVelicin("tsSpickaVrtaku", "Špička vrtáku", "pcSpickaVrtaku")
{
    VytvoritObsah();
    VytvoritNapovedu(QStringLiteral("SpicVrt"), lblSpicVrtVyplnit, lblSpicVrtCoVyplnit);
    napoveda::NastavitKontext(lblSpicVrtCoVyplnit, Kontext);
    imgSpicVrtIkona = PridatIkonu(
        QStringLiteral("imgSpicVrtIkona"), QStringLiteral(":/machining/drill_point/art/spicka_vrtaku.svg"));
    Propojit();
}

void TListSpickaVrtaku::VytvoritObsah()
{
    const TPodlist p = PridatPodlist("tsSpicVrtVrtani", "Vrtání");
    const int radek = PridatRadky(0, p, 0, Radky(), Kontext);
    Pole(V::Uhel)->setValue(118);

    sbSpicVrtUhelAkt = new QToolButton(p.List);
    sbSpicVrtUhelAkt->setObjectName(QStringLiteral("sbSpicVrtUhelAkt"));
    platform::setTag(sbSpicVrtUhelAkt, -1);
    sbSpicVrtUhelAkt->setIcon(QIcon(QStringLiteral(":/machining/drill_point/art/obnovit.svg")));
    sbSpicVrtUhelAkt->setIconSize(QSize(16, 16));
    sbSpicVrtUhelAkt->setAutoRaise(true);
    sbSpicVrtUhelAkt->setFocusPolicy(Qt::NoFocus);
    Vlastnosti::setHint(sbSpicVrtUhelAkt, QStringLiteral("Aktualizuje tabulku vrtáků na aktuální úhel"));
    p.Mrizka->addWidget(sbSpicVrtUhelAkt, RadekMrizky(0, V::Uhel), 3);

    // The picture below the rows.
    imgSpickaVrtaky = new PictureBox(p.List);
    imgSpickaVrtaky->setObjectName(QStringLiteral("imgSpickaVrtaky"));
    platform::setTag(imgSpickaVrtaky, -1);
    imgSpickaVrtaky->setMinimumSize(240, 198);
    imgSpickaVrtaky->setCursor(Qt::PointingHandCursor);
    Vlastnosti::setHint(imgSpickaVrtaky, QStringLiteral("Dvojklikem zobrazíte obrázek ve vlastním okně"));
    p.Mrizka->addWidget(imgSpickaVrtaky, radek, 0, 1, 4);
    p.Mrizka->setRowStretch(radek, 1);

    // The drill table with its heading and the angle it was filled for.
    auto *tabulka = new QVBoxLayout;
    auto *nadpis = new QHBoxLayout;
    lblSpicVrtVyber = NovyPopisek(
        p.List, QStringLiteral("lblSpicVrtVyber"), QStringLiteral("Výběrová řada průměrů vrtáků"), -1);
    lblSpicVrtUhel = NovyPopisek(p.List, QStringLiteral("lblSpicVrtUhel"), QStringLiteral("118°"), 0);
    lblSpicVrtUhel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    nadpis->addWidget(lblSpicVrtVyber);
    nadpis->addStretch(1);
    nadpis->addWidget(lblSpicVrtUhel);
    lvSpickaVrtaku = new platform::ListView(p.List);
    lvSpickaVrtaku->setObjectName(QStringLiteral("lvSpickaVrtaku"));
    lvSpickaVrtaku->addColumn(QStringLiteral("Průměr vrtáku (D)"), 115, Qt::AlignLeft, -1);
    lvSpickaVrtaku->addColumn(QStringLiteral("Špička vrtáku (h)"), 115, Qt::AlignRight, -1);
    lvSpickaVrtaku->setMinimumWidth(250);
    if (THlavniRozhrani *okno = hlavni::Okno())
        okno->BarvenRadkuListView(lvSpickaVrtaku);
    tabulka->addLayout(nadpis);
    tabulka->addWidget(lvSpickaVrtaku, 1);
    p.Vedle->addLayout(tabulka);
    for (QWidget *w : { static_cast<QWidget *>(sbSpicVrtUhelAkt), static_cast<QWidget *>(imgSpickaVrtaky),
             static_cast<QWidget *>(lblSpicVrtVyber), static_cast<QWidget *>(lblSpicVrtUhel),
             static_cast<QWidget *>(lvSpickaVrtaku) })
        napoveda::NastavitKontext(w, Kontext);
}

void TListSpickaVrtaku::Propojit()
{
    PropojitTlacitka(Obsluhy);
    PropojitPole(&L::SpickaVrtakuChange);
    Odvodit({ Pole(V::Uhel) }, [this] { jvceSpicVrtUhelChange(); });
    connect(sbSpicVrtUhelAkt, &QToolButton::clicked, this, &L::sbSpicVrtUhelAktClick);
    PriUdalosti(
        lvSpickaVrtaku->viewport(), { QEvent::MouseButtonDblClick }, [this] { lvSpickaVrtakuDblClick(); });
    PriUdalosti(imgSpickaVrtaky, { QEvent::MouseButtonDblClick }, [this] { imgSpickaVrtakyDblClick(); });
    VysledekPodlistu(Obrabeni::StrankaSpickaVrtaku.SpravnyVysledek);
    RegistrovatPrikaz("aSpickaVrtaku", "A10", &L::aSpickaVrtakuExecute, &L::SkrytCoVyplnitSpicVrt);
}
