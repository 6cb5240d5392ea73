// The handlers of the torque sheet: opening, changes, the result buttons and the hint.
#include "machining/torque/KrouticiMomentL.h"

#include "machining/Obrabeni.h"
#include "machining/torque/KrouticiMoment.h"

namespace {

using V = TVelicinaKM;
using M = KrouticiMoment::TKrouticiMoment;
using P = Obrabeni::TKrouticiMoment;
using KrouticiMoment::Model;
using Obrabeni::StrankaKrouticiMoment;

// Each quantity's formula: its model field, method, the model fields it needs given and its
// marking, by the order of TVelicinaKM.
const varianty::TVzorec<M, P> &Vzorec(V Velicina)
{
    static const varianty::TVzorec<M, P> tabulka[] = {
        { &M::Prumer, &M::VypocetPrumer, { &M::Sila, &M::KrouticiMoment }, &P::ObarveniPrumer },
        { &M::Sila, &M::VypocetSila, { &M::Prumer, &M::KrouticiMoment }, &P::ObarveniSila },
        { &M::KrouticiMoment, &M::VypocetKrouticiMoment, { &M::Prumer, &M::Sila },
            &P::ObarveniKrouticiMoment },
    };
    return tabulka[static_cast<int>(Velicina)];
}

// The hint of a result button: the captions of the buttons of its inputs.
QList<V> VstupyNapovedy(V Velicina)
{
    switch (Velicina) {
    case V::Prumer:
        return { V::Sila, V::Moment };
    case V::Sila:
        return { V::Prumer, V::Moment };
    case V::Moment:
        return { V::Prumer, V::Sila };
    }
    return {};
}

} // namespace

void TListKrouticiMoment::aKrouticiMomentExecute(QObject *)
{
    ZapnoutPrikaz("aKrouticiMoment", "A16");
    activate();
}

void TListKrouticiMoment::KrouticiMomentChange()
{
    StrankaKrouticiMoment.SpravnyVysledek = false;
    Odznacit(0);
    StrankaKrouticiMoment.VypoctyPrumer();
    StrankaKrouticiMoment.VypoctySila();
    StrankaKrouticiMoment.VypoctyKrouticiMoment();
}

void TListKrouticiMoment::NactiHodnotyKroMom()
{
    for (V v : { V::Prumer, V::Sila, V::Moment })
        Model.*Vzorec(v).Pole = varianty::Hodnota(Pole(v));
}

void TListKrouticiMoment::VysledekClick(TVelicinaKM Velicina)
{
    if (!PoleCitelna(0))
        return;
    platform::NumericEdit *pole = Pole(Velicina);
    KrouticiMomentChange();
    NactiHodnotyKroMom();
    varianty::Vypocitat(
        Model, Vzorec(Velicina), StrankaKrouticiMoment, pole, [this](double M::*Vstup) -> const QWidget * {
            for (V v : { V::Prumer, V::Sila, V::Moment }) {
                if (Vzorec(v).Pole == Vstup)
                    return Pole(v);
            }
            return nullptr;
        });
}

void TListKrouticiMoment::VysledekMouseMove(TVelicinaKM Velicina)
{
    ZobrazitCoVyplnitKroMom(TextNapovedy(0, { VstupyNapovedy(Velicina) }));
}

void TListKrouticiMoment::ZobrazitCoVyplnitKroMom(const QString &Text)
{
    Napoveda().Zobrazit(Text);
}

void TListKrouticiMoment::SkrytCoVyplnitKroMom()
{
    Napoveda().Skryt();
}

void TListKrouticiMoment::bbKroMomPrumerClick()
{
    VysledekClick(V::Prumer);
}
void TListKrouticiMoment::bbKroMomSilaClick()
{
    VysledekClick(V::Sila);
}
void TListKrouticiMoment::bbKroMomMomentClick()
{
    VysledekClick(V::Moment);
}

void TListKrouticiMoment::bbKroMomPrumerMouseMove()
{
    VysledekMouseMove(V::Prumer);
}
void TListKrouticiMoment::bbKroMomSilaMouseMove()
{
    VysledekMouseMove(V::Sila);
}
void TListKrouticiMoment::bbKroMomMomentMouseMove()
{
    VysledekMouseMove(V::Moment);
}
