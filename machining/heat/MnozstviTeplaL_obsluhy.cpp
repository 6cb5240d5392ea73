// The handlers of the amount-of-heat sheet: opening, changes, the result buttons, the hint and
// the optimisation of the cutting speed.
#include "machining/heat/MnozstviTeplaL.h"

#include "frame/Nastaveni.h"
#include "frame/convar.h"
#include "machining/Obrabeni.h"
#include "machining/OptimalizaceF.h"
#include "machining/heat/MnozstviTepla.h"
#include "platform/widgets/NumericEdit.h"

namespace {

using V = TVelicinaMT;
using M = MnozstviTepla::TMnozstviTepla;
using P = Obrabeni::TMnozstviTepla;
using MnozstviTepla::Model;
using Obrabeni::StrankaMnozstviTepla;

// Each quantity's formula: its model field, method, the model fields it needs given and its
// marking, by the order of TVelicinaMT.
const varianty::TVzorec<M, P> &Vzorec(V Velicina)
{
    static const varianty::TVzorec<M, P> tabulka[] = {
        { &M::Sila, &M::VypocetSila, { &M::ReznaRychlost, &M::MnozstviTepla }, &P::ObarveniSila },
        { &M::ReznaRychlost, &M::VypocetRychlost, { &M::Sila, &M::MnozstviTepla },
            &P::ObarveniReznaRychlost },
        { &M::MnozstviTepla, &M::VypocetMnozstviTepla, { &M::Sila, &M::ReznaRychlost },
            &P::ObarveniMnozstviTepla },
    };
    return tabulka[static_cast<int>(Velicina)];
}

// The hint of a result button: the captions of the buttons of its inputs. The heat names the
// speed before the force.
QList<V> VstupyNapovedy(V Velicina)
{
    switch (Velicina) {
    case V::Sila:
        return { V::Rychlost, V::Teplo };
    case V::Rychlost:
        return { V::Sila, V::Teplo };
    case V::Teplo:
        return { V::Rychlost, V::Sila };
    }
    return {};
}

} // namespace

void TListMnozstviTepla::aMnozstviTeplaExecute(QObject *)
{
    ZapnoutPrikaz("aMnozstviTepla", "A13");
    activate();
}

void TListMnozstviTepla::MnozstviTeplaChange()
{
    StrankaMnozstviTepla.SpravnyVysledek = false;
    Odznacit(0);
    znaceni::Odznacit(jvceMnozTeplaTeploJ);
    Nastaveni.BarvaPozadi(jvceMnozTeplaTeploJ, convar::JenProCteni);
    StrankaMnozstviTepla.VypoctySila();
    StrankaMnozstviTepla.VypoctyReznaRychlost();
    StrankaMnozstviTepla.VypoctyMnozstviTepla();
}

void TListMnozstviTepla::NactiHodnotyMnozTepla()
{
    for (V v : { V::Sila, V::Rychlost, V::Teplo })
        Model.*Vzorec(v).Pole = varianty::Hodnota(Pole(v));
}

void TListMnozstviTepla::VysledekClick(TVelicinaMT Velicina)
{
    if (!PoleCitelna(0))
        return;
    platform::NumericEdit *pole = Pole(Velicina);
    MnozstviTeplaChange();
    NactiHodnotyMnozTepla();
    varianty::Vypocitat(
        Model, Vzorec(Velicina), StrankaMnozstviTepla, pole, [this](double M::*Vstup) -> const QWidget * {
            for (V v : { V::Sila, V::Rychlost, V::Teplo }) {
                if (Vzorec(v).Pole == Vstup)
                    return Pole(v);
            }
            return nullptr;
        });
}

void TListMnozstviTepla::VysledekMouseMove(TVelicinaMT Velicina)
{
    ZobrazitCoVyplnitMnozTepla(TextNapovedy(0, { VstupyNapovedy(Velicina) }));
}

void TListMnozstviTepla::ZobrazitCoVyplnitMnozTepla(const QString &Text)
{
    Napoveda().Zobrazit(Text);
}

void TListMnozstviTepla::SkrytCoVyplnitMnozTepla()
{
    Napoveda().Skryt();
}

void TListMnozstviTepla::sbMnozTeplaOptimClick()
{
    Optimalizovat(Pole(V::Rychlost));
}

void TListMnozstviTepla::bbMnozTeplaSilaClick()
{
    VysledekClick(V::Sila);
}
void TListMnozstviTepla::bbMnozTeplaRychlostClick()
{
    VysledekClick(V::Rychlost);
}
void TListMnozstviTepla::bbMnozTeplaTeploClick()
{
    VysledekClick(V::Teplo);
}

void TListMnozstviTepla::bbMnozTeplaSilaMouseMove()
{
    VysledekMouseMove(V::Sila);
}
void TListMnozstviTepla::bbMnozTeplaRychlostMouseMove()
{
    VysledekMouseMove(V::Rychlost);
}
void TListMnozstviTepla::bbMnozTeplaTeploMouseMove()
{
    VysledekMouseMove(V::Teplo);
}
