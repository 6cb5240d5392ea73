// Page logic of the removed material (A02): its marking and report tables.
#include "frame/StandardniSestava.h"
#include "frame/VystupyStranek.h"
#include "machining/Obrabeni.h"
#include "machining/removed_material/OdebranyMaterialL.h"

namespace Obrabeni {

namespace {

using V = TVelicinaOM;
using L = TListOdebranyMaterial;
using varianty::Bit;

constexpr quint32 So = Bit(L::Soustruzeni);
constexpr quint32 Fr = Bit(L::Frezovani);
constexpr quint32 Vr = Bit(L::Vrtani);

// After a computation: the inputs of the variant and the fields of the sub-page it did not
// use. The inputs of a quantity's rows on a sub-page, in variant order, are also the
// combinations that make its result button computable.
const QList<znaceni::TRadekZnaceni<V>> &Znaceni()
{
    static const QList<znaceni::TRadekZnaceni<V>> tabulka = {
        { V::Rezna, 1, So, { V::Hloubka, V::PosuvOt, V::Objem }, {} },
        { V::Rezna, 2, Vr, { V::Prumer, V::PosuvOt, V::Objem }, { V::PosuvMin } },
        { V::Hloubka, 1, So, { V::Rezna, V::PosuvOt, V::Objem }, {} },
        { V::Hloubka, 2, Fr, { V::Sirka, V::PosuvMin, V::Objem }, {} },
        { V::PosuvOt, 1, So, { V::Rezna, V::Hloubka, V::Objem }, {} },
        { V::PosuvOt, 2, Vr, { V::Rezna, V::Prumer, V::Objem }, { V::PosuvMin } },
        { V::Objem, 1, So, { V::Rezna, V::Hloubka, V::PosuvOt }, {} },
        { V::Objem, 2, Fr, { V::Sirka, V::Hloubka, V::PosuvMin }, {} },
        { V::Objem, 3, Vr, { V::Rezna, V::Prumer, V::PosuvOt }, { V::PosuvMin } },
        { V::Objem, 4, Vr, { V::Prumer, V::PosuvMin }, { V::Rezna, V::PosuvOt } },
        { V::Sirka, 1, Fr, { V::Hloubka, V::PosuvMin, V::Objem }, {} },
        { V::PosuvMin, 1, Fr, { V::Sirka, V::Hloubka, V::Objem }, {} },
        { V::PosuvMin, 2, Vr, { V::Prumer, V::Objem }, { V::Rezna, V::PosuvOt } },
        { V::Prumer, 1, Vr, { V::PosuvMin, V::Objem }, { V::Rezna, V::PosuvOt } },
    };
    return tabulka;
}

const bool Vystupy = VystupyStranek::Registrovat(QStringLiteral("A02"),
    { [] { return &StrankaOdebranyMaterial.SpravnyVysledek; }, [] { StrankaOdebranyMaterial.Nahled(); },
        {} });

} // namespace

TListOdebranyMaterial *TOdebranyMaterial::List()
{
    return NajitList<TListOdebranyMaterial>("tsOdebranyMaterial");
}

void TOdebranyMaterial::Oznacit(TVelicinaOM Velicina, quint16 CisloVypoctu)
{
    SpravnyVysledek = true;
    if (const TListOdebranyMaterial *list = List())
        list->Oznacit(Znaceni(), Velicina, CisloVypoctu, list->AktivniPodlist());
}

void TOdebranyMaterial::Podtrhnout(TVelicinaOM Velicina) const
{
    const TListOdebranyMaterial *list = List();
    if (!list)
        return;
    const int p = list->AktivniPodlist();
    QList<QList<V>> kombinace;
    for (const znaceni::TRadekZnaceni<V> &r : Znaceni()) {
        if (r.Vysledek == Velicina && (r.Podlisty & Bit(p)))
            kombinace.append(r.Vstupy);
    }
    list->Podtrhnout(p, Velicina, kombinace);
}

void TOdebranyMaterial::ObarveniReznaRychlost(quint16 CisloVypoctu)
{
    Oznacit(V::Rezna, CisloVypoctu);
}
void TOdebranyMaterial::ObarveniHloubkaRezu(quint16 CisloVypoctu)
{
    Oznacit(V::Hloubka, CisloVypoctu);
}
void TOdebranyMaterial::ObarveniPosuvNaOtacku(quint16 CisloVypoctu)
{
    Oznacit(V::PosuvOt, CisloVypoctu);
}
void TOdebranyMaterial::ObarveniObjem(quint16 CisloVypoctu)
{
    Oznacit(V::Objem, CisloVypoctu);
}
void TOdebranyMaterial::ObarveniSirkaRezu(quint16 CisloVypoctu)
{
    Oznacit(V::Sirka, CisloVypoctu);
}
void TOdebranyMaterial::ObarveniPosuvZaMinutu(quint16 CisloVypoctu)
{
    Oznacit(V::PosuvMin, CisloVypoctu);
}
void TOdebranyMaterial::ObarveniPrumerVrtaku(quint16 CisloVypoctu)
{
    Oznacit(V::Prumer, CisloVypoctu);
}

void TOdebranyMaterial::VypoctyReznaRychlost() const
{
    Podtrhnout(V::Rezna);
}
void TOdebranyMaterial::VypoctyHloubkaRezu() const
{
    Podtrhnout(V::Hloubka);
}
void TOdebranyMaterial::VypoctyPosuvNaOtacku() const
{
    Podtrhnout(V::PosuvOt);
}
void TOdebranyMaterial::VypoctyObjem() const
{
    Podtrhnout(V::Objem);
}
void TOdebranyMaterial::VypoctySirkaRezu() const
{
    Podtrhnout(V::Sirka);
}
void TOdebranyMaterial::VypoctyPosuvZaMinutu() const
{
    Podtrhnout(V::PosuvMin);
}
void TOdebranyMaterial::VypoctyPrumerVrtaku() const
{
    Podtrhnout(V::Prumer);
}

void TOdebranyMaterial::Nahled() const
{
    const TListOdebranyMaterial *list = List();
    if (!list)
        return;
    const int p = list->AktivniPodlist();
    list->ZacitSestavu();
    const QList<V> radky = L::Veliciny(p);
    for (int n = 0; n < radky.size(); ++n)
        sestava::Radek(
            n + 1, list->Tlacitko(p, radky[n]), list->Pole(p, radky[n]), list->Jednotka(p, radky[n]));
    sestava::Dokoncit();
}

} // namespace Obrabeni
