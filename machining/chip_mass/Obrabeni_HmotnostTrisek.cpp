// Page logic of the chip mass (A03): its marking and report tables.
#include "frame/StandardniSestava.h"
#include "frame/VystupyStranek.h"
#include "machining/Obrabeni.h"
#include "machining/chip_mass/HmotnostTrisekL.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/RadioGroup.h"

#include <QLabel>

namespace Obrabeni {

namespace {

using V = TVelicinaHT;
using L = TListHmotnostTrisek;

// The rows stand for both kinds of turning: a variant number tells its kind, and the radio
// group does not decide the marking.
constexpr quint32 Obe = varianty::Bit(0);

// After a computation: the inputs of the variant and the field of the other kind it did not
// use. The inputs of a quantity's rows of the chosen kind, in table order, are also the
// combinations that make its result button computable (a disabled one too).
const QList<znaceni::TRadekZnaceni<V>> &Znaceni()
{
    static const QList<znaceni::TRadekZnaceni<V>> tabulka = {
        { V::Vnejsi, 1, Obe, { V::Delka, V::Hloubka, V::Hustota, V::Hmotnost }, { V::Vnitrni } },
        { V::Vnejsi, 2, Obe, { V::Vnitrni, V::Hloubka, V::Hustota, V::Hmotnost }, { V::Delka } },
        { V::Vnitrni, 1, Obe, { V::Vnejsi, V::Hloubka, V::Hustota, V::Hmotnost }, { V::Delka } },
        { V::Delka, 1, Obe, { V::Vnejsi, V::Hloubka, V::Hustota, V::Hmotnost }, { V::Vnitrni } },
        { V::Hloubka, 2, Obe, { V::Vnejsi, V::Vnitrni, V::Hustota, V::Hmotnost }, { V::Delka } },
        { V::Hustota, 1, Obe, { V::Vnejsi, V::Delka, V::Hloubka, V::Hmotnost }, { V::Vnitrni } },
        { V::Hustota, 2, Obe, { V::Vnejsi, V::Vnitrni, V::Hloubka, V::Hmotnost }, { V::Delka } },
        { V::Hmotnost, 1, Obe, { V::Vnejsi, V::Delka, V::Hloubka, V::Hustota }, { V::Vnitrni } },
        { V::Hmotnost, 2, Obe, { V::Vnejsi, V::Vnitrni, V::Hloubka, V::Hustota }, { V::Delka } },
    };
    return tabulka;
}

const bool Vystupy = VystupyStranek::Registrovat(QStringLiteral("A03"),
    { [] { return &StrankaHmotnostTrisek.SpravnyVysledek; }, [] { StrankaHmotnostTrisek.Nahled(); }, {} });

} // namespace

TListHmotnostTrisek *THmotnostTrisek::List()
{
    return NajitList<TListHmotnostTrisek>("tsHmotnostTrisek");
}

void THmotnostTrisek::Oznacit(TVelicinaHT Velicina, quint16 CisloVypoctu)
{
    SpravnyVysledek = true;
    if (const TListHmotnostTrisek *list = List())
        list->Oznacit(Znaceni(), Velicina, CisloVypoctu, 0);
}

void THmotnostTrisek::Podtrhnout(TVelicinaHT Velicina) const
{
    const TListHmotnostTrisek *list = List();
    if (!list)
        return;
    // The field of the other kind is no input of the chosen kind. The inner diameter gives an
    // input at 0 as well: the 0 it shows while longitudinal turning disables it makes no row that
    // takes it computable.
    const V jiny = list->Druh() == L::Celni ? V::Delka : V::Vnitrni;
    QList<QList<V>> kombinace;
    for (const znaceni::TRadekZnaceni<V> &r : Znaceni()) {
        if (r.Vysledek == Velicina && !r.Vstupy.contains(jiny))
            kombinace.append(r.Vstupy);
    }
    list->Podtrhnout(0, Velicina, kombinace);
}

void THmotnostTrisek::ObarveniVnejsiPrumer(quint16 CisloVypoctu)
{
    Oznacit(V::Vnejsi, CisloVypoctu);
}
void THmotnostTrisek::ObarveniVnitrniPrumer(quint16 CisloVypoctu)
{
    Oznacit(V::Vnitrni, CisloVypoctu);
}
void THmotnostTrisek::ObarveniDelka(quint16 CisloVypoctu)
{
    Oznacit(V::Delka, CisloVypoctu);
}
void THmotnostTrisek::ObarveniHloubkaRezu(quint16 CisloVypoctu)
{
    Oznacit(V::Hloubka, CisloVypoctu);
}
void THmotnostTrisek::ObarveniHustota(quint16 CisloVypoctu)
{
    Oznacit(V::Hustota, CisloVypoctu);
}
void THmotnostTrisek::ObarveniHmotnostTrisek(quint16 CisloVypoctu)
{
    Oznacit(V::Hmotnost, CisloVypoctu);
}

void THmotnostTrisek::VypoctyVnejsiPrumer() const
{
    Podtrhnout(V::Vnejsi);
}
void THmotnostTrisek::VypoctyVnitrniPrumer() const
{
    Podtrhnout(V::Vnitrni);
}
void THmotnostTrisek::VypoctyDelka() const
{
    Podtrhnout(V::Delka);
}
void THmotnostTrisek::VypoctyHloubkaRezu() const
{
    Podtrhnout(V::Hloubka);
}
void THmotnostTrisek::VypoctyHustota() const
{
    Podtrhnout(V::Hustota);
}
void THmotnostTrisek::VypoctyHmotnostTrisek() const
{
    Podtrhnout(V::Hmotnost);
}

void THmotnostTrisek::Nahled() const
{
    const TListHmotnostTrisek *list = List();
    if (!list)
        return;
    list->ZacitSestavu();
    sestava::Radek(1, list->rgpHmoTrisekSoDruh);
    int n = 2;
    for (V v : { V::Vnejsi, V::Vnitrni, V::Delka, V::Hloubka })
        sestava::Radek(n++, list->Tlacitko(v), list->Pole(v), list->Jednotka(v));
    sestava::Radek(n++, list->lblHmoTrisekSoMaterial, list->cbxHmoTrisekSoMaterial);
    for (V v : { V::Hustota, V::Hmotnost })
        sestava::Radek(n++, list->Tlacitko(v), list->Pole(v), list->Jednotka(v));
    sestava::Dokoncit();
}

} // namespace Obrabeni
