// The thread-milling sheet: its layout, built from the row table below, and its bindings.
#include "machining/thread_milling/FrezovaniZavituL.h"

#include "frame/KontextNapovedy.h"
#include "frame/Nastaveni.h"
#include "frame/Obrazky.h"
#include "frame/RegistrListu.h"
#include "frame/Vlastnosti.h"
#include "frame/convar.h"
#include "machining/Obrabeni.h"
#include "platform/NumberText.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/SpinEdit.h"
#include "platform/widgets/Tag.h"
#include "threads/Zavity.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

#include <limits>

PELVANT_LIST(TListFrezovaniZavitu, TOblast::Obrabeni, 8, "tsFrezovaniZavitu");

namespace {

constexpr int Kontext = 1218;

using V = TVelicinaFZ;
using J = TJednotkaPole;
using L = TListFrezovaniZavitu;

// The rows below the two lists, top to bottom.
const QList<L::TRadek> &Radky()
{
    static const QList<L::TRadek> tabulka = {
        { V::Prumer,
            { "lblFrezZavPrumer", "Průměr nástroje", "jvceFrezZavPrumer", "sbFrezZavPrumer", "mm",
                J::Milimetr } },
        { V::Otacky,
            { "lblFrezZavOtacky", "Otáčky vřetena", "jvceFrezZavOtacky", "lblFrezZavOtackyJ", "1/min" } },
        { V::Zubu, { "lblFrezZavZubu", "Počet zubů", "jvseFrezZavZubu", nullptr, "" } },
        { V::PosuvZ,
            { "lblFrezZavPosuvZ", "Posuv na zub", "jvceFrezZavPosuvZ", "sbFrezZavPosuvZ", "mm/z",
                J::Milimetr } },
        { V::Vyoseni, { "bbFrezZavVyoseni", "Vyosení", "jvceFrezZavVyoseni", "lblFrezZavVyoseni", "mm" } },
        { V::PosuvMin,
            { "bbFrezZavPosuvMin", "Posuv za minutu", "jvceFrezZavPosuvMin", "lblFrezZavPosuvMin",
                "mm/min" } },
    };
    return tabulka;
}

const QList<L::TObsluhy<L>> Obsluhy = {
    { 0, V::Vyoseni, &L::bbFrezZavVyoseniClick, &L::bbFrezZavVyoseniMouseMove },
    { 0, V::PosuvMin, &L::bbFrezZavPosuvMinClick, &L::bbFrezZavPosuvMinMouseMove },
};

// Numbers as the user's locale writes them, shortest form ("1,1", "0,75").
QStringList Polozky(const auto &Hodnoty)
{
    QStringList polozky;
    for (const double h : Hodnoty)
        polozky << platform::formatGeneral(h, convar::FormatCisel);
    return polozky;
}

platform::ComboBox *Seznam(QWidget *Rodic, const char *Nazev, const QStringList &Polozky, const QString &Text)
{
    auto *seznam = new platform::ComboBox(Rodic);
    seznam->setObjectName(QLatin1String(Nazev));
    seznam->setEditable(true);
    seznam->setInsertPolicy(QComboBox::NoInsert);
    seznam->setTakesNumbers(true);
    seznam->setMaxVisibleItems(16);
    seznam->setItems(Polozky);
    seznam->setText(Text);
    seznam->setMinimumWidth(110);
    napoveda::NastavitKontext(seznam, Kontext);
    return seznam;
}

} // namespace

TListFrezovaniZavitu::TListFrezovaniZavitu()
    : TListVelicin("tsFrezovaniZavitu", "Frézování závitů", "pcFrezovaniZavitu")
{
    VytvoritObsah();
    VytvoritNapovedu(QStringLiteral("FrezZav"), lblFrezZavVyplnit, lblFrezZavCoVyplnit);
    napoveda::NastavitKontext(lblFrezZavCoVyplnit, Kontext);
    imgFrezZavIkona = PridatIkonu(QStringLiteral("imgFrezZavIkona"),
        QStringLiteral(":/machining/thread_milling/art/frezovani_zavitu.svg"));
    Propojit();
}

void TListFrezovaniZavitu::VytvoritObsah()
{
    const TPodlist p = PridatPodlist("tsFrezZavFrezovani", "Frézování");

    // The size, with the bold "M" before its list, and the pitch.
    TRadekVeliciny zavit, stoupani;
    zavit.Popisek
        = NovyPopisek(p.List, QStringLiteral("lblFrezZavZavit"), QStringLiteral("Průměr závitu"), -1);
    stoupani.Popisek
        = NovyPopisek(p.List, QStringLiteral("lblFrezZavStoupani"), QStringLiteral("Stoupání závitu"), -1);
    cbxFrezZavZavit = Seznam(p.List, "cbxFrezZavZavit", Polozky(Zavity::PrumeryM), QStringLiteral("24"));
    cbxFrezZavStoupani
        = Seznam(p.List, "cbxFrezZavStoupani", Polozky(Zavity::StoupaniM), QStringLiteral("3"));
    // Indented as the caption labels of the rows below.
    for (QLabel *popisek : { zavit.Popisek, stoupani.Popisek })
        popisek->setContentsMargins(6, 0, 0, 0);
    zavit.Pole = cbxFrezZavZavit;
    stoupani.Pole = cbxFrezZavStoupani;
    lblFrezZavZavitZ = NovyPopisek(p.List, QStringLiteral("lblFrezZavZavitZ"), QStringLiteral("M"), 0);
    QFont tucne = lblFrezZavZavitZ->font();
    tucne.setBold(true);
    lblFrezZavZavitZ->setFont(tucne);
    auto *radekZavitu = new QHBoxLayout;
    radekZavitu->setContentsMargins(0, 0, 0, 0);
    radekZavitu->addWidget(lblFrezZavZavitZ);
    radekZavitu->addWidget(cbxFrezZavZavit, 1);
    p.Mrizka->addWidget(zavit.Popisek, 0, 0);
    p.Mrizka->addLayout(radekZavitu, 0, 1);
    p.Mrizka->addWidget(stoupani.Popisek, 1, 0);
    p.Mrizka->addWidget(cbxFrezZavStoupani, 1, 1);
    for (QWidget *w : { static_cast<QWidget *>(zavit.Popisek), static_cast<QWidget *>(stoupani.Popisek),
             static_cast<QWidget *>(lblFrezZavZavitZ) })
        napoveda::NastavitKontext(w, Kontext);
    PridatRadek(0, V::Zavit, zavit, 0);
    PridatRadek(0, V::Stoupani, stoupani, 1);

    PridatRadky(0, p, 2, Radky(), Kontext);
    platform::SpinEdit *zubu = Radek(0, V::Zubu).Spin();
    // A cutter has at least one tooth.
    zubu->setBounds(1, std::numeric_limits<qint32>::max());
    zubu->setValue(4);
    for (V v : { V::Vyoseni, V::PosuvMin }) {
        Cislo(v)->setReadOnly(true);
        Nastaveni.BarvaPozadi(Cislo(v), convar::JenProCteni);
    }

    imgFrezovaniZavity = new PictureBox(p.List);
    imgFrezovaniZavity->setObjectName(QStringLiteral("imgFrezovaniZavity"));
    platform::setTag(imgFrezovaniZavity, -1);
    imgFrezovaniZavity->setMinimumSize(300, 248);
    imgFrezovaniZavity->setCursor(Qt::PointingHandCursor);
    Vlastnosti::setHint(imgFrezovaniZavity, QStringLiteral("Dvojklikem zobrazíte obrázek ve vlastním okně"));
    napoveda::NastavitKontext(imgFrezovaniZavity, Kontext);
    p.Vedle->addWidget(imgFrezovaniZavity, 1);
}

void TListFrezovaniZavitu::Propojit()
{
    PropojitTlacitka(Obsluhy);
    PropojitPole(&L::FrezovaniZavituChange);
    // The results are those of the inputs as they stand, or none: a press gives the one it
    // computes, any edit of an input takes both away.
    Vyprazdnovat({ Cislo(V::Vyoseni), Cislo(V::PosuvMin) },
        { Pole(V::Zavit), Pole(V::Stoupani), Pole(V::Prumer), Pole(V::Otacky), Pole(V::Zubu),
            Pole(V::PosuvZ) });
    connect(cbxFrezZavZavit, &platform::ComboBox::changed, this, &L::cbxFrezZavZavitChange);
    connect(cbxFrezZavStoupani, &platform::ComboBox::changed, this, &L::cbxFrezZavStoupaniChange);
    // Each typed character of both lists passes the sheet's key filter before the list sees it.
    for (platform::ComboBox *seznam : { cbxFrezZavZavit, cbxFrezZavStoupani })
        seznam->installEventFilter(new FiltrKlaves(
            [this, seznam](QChar &Klavesa) { FrezZavComboKeyPress(seznam, Klavesa); }, seznam));
    hlavni::SvazatFokus(cbxFrezZavZavit);
    connect(cbxFrezZavStoupani, &platform::ComboBox::entered, this, [this] {
        if (THlavniRozhrani *okno = hlavni::Okno())
            okno->PrvekEnter(cbxFrezZavStoupani);
    });
    connect(cbxFrezZavStoupani, &platform::ComboBox::exited, this, &L::cbxFrezZavStoupaniExit);
    PriUdalosti(
        imgFrezovaniZavity, { QEvent::MouseButtonDblClick }, [this] { imgFrezovaniZavityDblClick(); });
    VysledekPodlistu(Obrabeni::StrankaFrezovaniZavitu.SpravnyVysledek);
    RegistrovatPrikaz("aFrezovaniZavitu", "A09", &L::aFrezovaniZavituExecute, &L::SkrytCoVyplnitFrezZav);
}
