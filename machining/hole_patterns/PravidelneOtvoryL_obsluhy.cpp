// The handlers of the regular-hole-pattern sheet: opening, changes, the two result buttons, the
// switch of sub-pages and the pictures.
#include "machining/hole_patterns/PravidelneOtvoryL.h"

#include "frame/JazykXML.h"
#include "frame/Nastaveni.h"
#include "frame/ObrazekF.h"
#include "frame/Obrazky.h"
#include "frame/convar.h"
#include "machining/Obrabeni.h"
#include "machining/hole_patterns/PravidelneOtvory.h"
#include "platform/widgets/FieldPalette.h"
#include "platform/widgets/ListView.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using V = TVelicinaPO;
using Obrabeni::StrankaPravidelneOtvory;
using PravidelneOtvory::TOtvor;

PravidelneOtvory::TPravidelneOtvory &Model()
{
    return PravidelneOtvory::PravidelneOtvory;
}

int Pocet(const QWidget *Pole)
{
    return static_cast<int>(std::nearbyint(varianty::Hodnota(Pole)));
}

} // namespace

void TListPravidelneOtvory::aPravidelneOtvoryExecute(QObject *)
{
    ZapnoutPrikaz("aPravidelneOtvory", "A12");
    PrvniUhel();
    UkazatHlaseni();
    activate();
}

void TListPravidelneOtvory::ZmenaVstupu(int Podlist)
{
    ZrusitVysledek(Podlist);
    UkazatHlaseni();
}

void TListPravidelneOtvory::ZrusitVysledek(int p)
{
    if (p == AktivniPodlist())
        StrankaPravidelneOtvory.SpravnyVysledek = false;
    for (V v : Veliciny(p)) {
        const platform::NumericEdit *cislo = Radek(p, v).Cislo();
        if (!cislo || !cislo->isReadOnly())
            znaceni::Odznacit(Pole(p, v));
    }
    if (p == Kruznice)
        OdznacitVysledky();
    Seznam(p)->clearItems();
}

bool TListPravidelneOtvory::Zadano(int Podlist) const
{
    // An angle, a distance or an origin of 0 is one; an empty field gives none.
    const QList<V> veliciny = Podlist == Kruznice
        ? QList<V> { V::PrvniUhel }
        : QList<V> { V::Vzdalenost, V::UhelPrimky, V::PocatekV, V::PocatekS };
    return std::none_of(veliciny.begin(), veliciny.end(),
        [this, Podlist](V v) { return varianty::Prazdne(Pole(Podlist, v)); });
}

void TListPravidelneOtvory::UkazatHlaseni()
{
    const QWidget *uhel = Pole(Kruznice, V::PrvniUhel);
    const bool vOse
        = AktivniPodlist() == Kruznice && !varianty::Prazdne(uhel) && varianty::Hodnota(uhel) == 0;
    Napoveda().Zprava(vOse ? JazykXML.Obecne("rsOTVORVOSE") : QString());
    ObarvitSpodek();
}

void TListPravidelneOtvory::ObarvitSpodek() const
{
    platform::setCaptionColor(
        lblHlaseniPravOtv, lblPravOtvVyplnit->isHidden() ? QColor(0, 128, 0) : QColor(Qt::gray));
}

void TListPravidelneOtvory::ZobrazitCoVyplnitPravOtv(const QString &Text)
{
    Napoveda().Zobrazit(Text);
    ObarvitSpodek();
}

void TListPravidelneOtvory::SkrytCoVyplnitPravOtv()
{
    Napoveda().Skryt();
    ObarvitSpodek();
}

void TListPravidelneOtvory::bbPravOtvSouradniceKMouseMove()
{
    ZobrazitCoVyplnitPravOtv(TextNapovedy(Kruznice, { { V::Pocet, V::Prumer, V::PrvniUhel } }));
}

void TListPravidelneOtvory::bbPravOtvSouradnicePMouseMove()
{
    ZobrazitCoVyplnitPravOtv(TextNapovedy(Primka, { Veliciny(Primka) }));
}

void TListPravidelneOtvory::jvsePravOtvPocetKChange()
{
    PrvniUhel();
    ZmenaVstupu(Kruznice);
}

void TListPravidelneOtvory::PrvniUhel()
{
    Model().PocetOtvoru = Pocet(Pole(Kruznice, V::Pocet));
    // Fewer than one hole has no angle between holes: α stays.
    if (Model().VypocetPrvniUhel())
        varianty::NastavitHodnotu(Pole(Kruznice, V::PrvniUhel), Model().PrvniUhel);
}

void TListPravidelneOtvory::NactiHodnotyPravOtv()
{
    PravidelneOtvory::TPravidelneOtvory &m = Model();
    const int p = AktivniPodlist();
    const auto hodnota = [this, p](V v) { return varianty::Hodnota(Pole(p, v)); };
    m.PocetOtvoru = Pocet(Pole(p, V::Pocet));
    if (p == Kruznice) {
        m.PrumerKruznice = hodnota(V::Prumer);
        m.PrvniUhel = hodnota(V::PrvniUhel);
        m.Roztec = m.PolomerKruznice = m.MeziUhel = 0;
    } else {
        m.Vzdalenost = hodnota(V::Vzdalenost);
        m.UhelPrimky = hodnota(V::UhelPrimky);
        m.Roztec = hodnota(V::Roztec);
        m.PocatekV = hodnota(V::PocatekV);
        m.PocatekS = hodnota(V::PocatekS);
    }
}

void TListPravidelneOtvory::bbPravOtvSouradniceKClick()
{
    // A press changes no input: the note stays as it was, and the hint it may cover too.
    ZrusitVysledek(Kruznice);
    // The results of the last press go; a press without its inputs shows none.
    for (V v : { V::Roztec, V::Polomer, V::MeziUhel })
        varianty::NastavitHodnotu(Pole(Kruznice, v), std::numeric_limits<double>::quiet_NaN());
    NactiHodnotyPravOtv();
    if (!(Model().PrumerKruznice > 0) || !Zadano(Kruznice) || !Naplnit(Kruznice))
        return;
    varianty::NastavitHodnotu(Pole(Kruznice, V::Roztec), Model().Roztec);
    varianty::NastavitHodnotu(Pole(Kruznice, V::Polomer), Model().PolomerKruznice);
    varianty::NastavitHodnotu(Pole(Kruznice, V::MeziUhel), Model().MeziUhel);
    // Valid whether or not the results are marked (colouring may be off).
    varianty::Vysledek(Pole(Kruznice, V::Prumer), StrankaPravidelneOtvory.SpravnyVysledek,
        [] { StrankaPravidelneOtvory.ObarveniSouradniceKruznice(); });
}

void TListPravidelneOtvory::bbPravOtvSouradnicePClick()
{
    ZrusitVysledek(Primka);
    NactiHodnotyPravOtv();
    // The line has no marks: a computed list is valid at once.
    if (Model().Roztec > 0 && Zadano(Primka) && Naplnit(Primka))
        StrankaPravidelneOtvory.SpravnyVysledek = true;
}

bool TListPravidelneOtvory::Naplnit(int Podlist)
{
    QList<TOtvor> otvory;
    if (!Model().VypocetSouradnice(
            Podlist == Kruznice ? PravidelneOtvory::dotKruznice : PravidelneOtvory::dotPrimka, otvory))
        return false;
    platform::ListView *seznam = Seznam(Podlist);
    const QString osa1 = Osa(Podlist, 1)->text(), osa2 = Osa(Podlist, 2)->text();
    seznam->beginUpdate();
    seznam->clearItems();
    for (const TOtvor &o : otvory) {
        const QStringList radek = PravidelneOtvory::TPravidelneOtvory::RadekSeznamu(o, osa1, osa2);
        seznam->addItem(radek.first(), radek.mid(1));
    }
    seznam->endUpdate();
    return true;
}

void TListPravidelneOtvory::OdznacitVysledky() const
{
    for (V v : { V::Roztec, V::Polomer, V::MeziUhel }) {
        QWidget *pole = Pole(Kruznice, v);
        const QColor pismo = platform::fieldTextColor(pole);
        znaceni::Odznacit(pole);
        platform::setFieldTextColor(pole, pismo);
        Nastaveni.BarvaPozadi(pole, convar::JenProCteni);
    }
}

void TListPravidelneOtvory::ZmenaPodlistu()
{
    StrankaPravidelneOtvory.SpravnyVysledek = false;
    OdznacitVysledky();
    UkazatHlaseni();
}

void TListPravidelneOtvory::ZobrazitObrazek(const PictureBox *Obrazek)
{
    ::ZobrazitObrazek(*Obrazek);
}

void TListPravidelneOtvory::imgPravOtvKruzniceDblClick()
{
    ZobrazitObrazek(imgPravOtvKruznice);
}

void TListPravidelneOtvory::imgPravOtvPrimkaDblClick()
{
    ZobrazitObrazek(imgPravOtvPrimka);
}
