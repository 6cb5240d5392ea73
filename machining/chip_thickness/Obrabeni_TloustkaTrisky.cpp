// Page logic of the chip thickness (A05): its marking, computability and report tables.
#include "frame/StandardniSestava.h"
#include "frame/VystupyStranek.h"
#include "machining/Obrabeni.h"
#include "machining/chip_thickness/TloustkaTriskyL.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/RadioGroup.h"

#include <QLabel>

namespace Obrabeni {

namespace {

using V = TVelicinaTT;
using L = TListTloustkaTrisky;
using varianty::Bit;

// Sub-pages: the discipline a variant belongs to.
constexpr quint32 So = Bit(L::Soustruzeni);
constexpr quint32 Fr = Bit(L::Frezovani);
constexpr quint32 Vr = Bit(L::Vrtani);

// After a computation: the inputs of the variant and the fields it did not use, marked only
// while the variant's sub-page is active.
const QList<znaceni::TRadekZnaceni<V>> &Znaceni()
{
    using Z = znaceni::TRadekZnaceni<V>;
    static const QList<Z> tabulka = {
        { V::Nastaveni, 1, So, { V::PosuvOt, V::Maximalni }, { V::Prumer, V::Hloubka } },
        { V::Nastaveni, 2, Fr, { V::PosuvZ, V::Maximalni },
            { V::Freza, V::Prumer, V::Hloubka, V::Sirka, V::Stredni } },
        { V::Nastaveni, 3, Fr, { V::Freza, V::PosuvZ, V::Sirka, V::Stredni },
            { V::Prumer, V::Hloubka, V::Maximalni } },
        { V::Nastaveni, 4, Fr, { V::Freza, V::PosuvZ, V::Sirka, V::Stredni },
            { V::Prumer, V::Hloubka, V::Maximalni } },
        { V::Freza, 1, Fr, { V::Nastaveni, V::PosuvZ, V::Sirka, V::Stredni },
            { V::Prumer, V::Hloubka, V::Maximalni } },
        { V::PosuvOt, 1, So, { V::Nastaveni, V::Maximalni }, { V::Prumer, V::Hloubka } },
        { V::PosuvOt, 2, So, { V::Prumer, V::Hloubka, V::Maximalni }, { V::Nastaveni } },
        { V::PosuvOt, 3, Vr, { V::Maximalni, V::Spicka }, {} },
        { V::PosuvZ, 1, Fr, { V::Nastaveni, V::Maximalni },
            { V::Freza, V::Prumer, V::Hloubka, V::Sirka, V::Stredni } },
        { V::PosuvZ, 2, Fr, { V::Prumer, V::Hloubka, V::Maximalni },
            { V::Nastaveni, V::Freza, V::Sirka, V::Stredni } },
        { V::PosuvZ, 3, Fr, { V::Nastaveni, V::Freza, V::Sirka, V::Stredni },
            { V::Prumer, V::Hloubka, V::Maximalni } },
        { V::PosuvZ, 4, Fr, { V::Nastaveni, V::Freza, V::Sirka, V::Stredni },
            { V::Prumer, V::Hloubka, V::Maximalni } },
        { V::Hloubka, 2, Fr, { V::PosuvZ, V::Prumer, V::Maximalni },
            { V::Nastaveni, V::Freza, V::Sirka, V::Stredni } },
        { V::Sirka, 1, Fr, { V::Nastaveni, V::Freza, V::PosuvZ, V::Stredni },
            { V::Prumer, V::Hloubka, V::Maximalni } },
        { V::Maximalni, 1, So, { V::Nastaveni, V::PosuvOt }, { V::Prumer, V::Hloubka } },
        { V::Maximalni, 2, So, { V::PosuvOt, V::Prumer, V::Hloubka }, { V::Nastaveni } },
        { V::Maximalni, 3, Fr, { V::Nastaveni, V::PosuvZ },
            { V::Freza, V::Prumer, V::Hloubka, V::Sirka, V::Stredni } },
        { V::Maximalni, 4, Fr, { V::PosuvZ, V::Prumer, V::Hloubka },
            { V::Nastaveni, V::Freza, V::Sirka, V::Stredni } },
        { V::Maximalni, 5, Vr, { V::PosuvOt, V::Spicka }, {} },
        { V::Stredni, 1, Fr, { V::Nastaveni, V::Freza, V::PosuvZ, V::Sirka },
            { V::Prumer, V::Hloubka, V::Maximalni } },
        { V::Stredni, 2, Fr, { V::Nastaveni, V::Freza, V::PosuvZ, V::Sirka },
            { V::Prumer, V::Hloubka, V::Maximalni } },
        { V::Spicka, 1, Vr, { V::PosuvOt, V::Maximalni }, {} },
    };
    return tabulka;
}

constexpr quint32 SoP = Bit(L::SoPrima);
constexpr quint32 SoR = Bit(L::SoKulata);
constexpr quint32 ValP = Bit(L::FrValcovaPrima);
constexpr quint32 ValR = Bit(L::FrValcovaKulata);
constexpr quint32 CelP = Bit(L::FrCelniPrima);
constexpr quint32 CelR = Bit(L::FrCelniKulata);
constexpr quint32 VrS = Bit(L::Vr);

// The input sets that make a result button computable, by situation, tried in this order.
// The cutter diameter, the depth, the width and the mean thickness do not look at the insert
// type, so they can be underlined where the handler computes nothing.
const QList<varianty::TKombinace<V>> &Kombinace()
{
    static const QList<varianty::TKombinace<V>> tabulka = {
        { V::Nastaveni, SoP, { V::PosuvOt, V::Maximalni } },
        { V::Nastaveni, ValP, { V::PosuvZ, V::Maximalni } },
        { V::Nastaveni, ValP | CelP, { V::Freza, V::PosuvZ, V::Sirka, V::Stredni } },
        { V::Freza, ValP | ValR, { V::Nastaveni, V::PosuvZ, V::Sirka, V::Stredni } },
        { V::PosuvOt, SoP, { V::Nastaveni, V::Maximalni } },
        { V::PosuvOt, SoR, { V::Prumer, V::Hloubka, V::Maximalni } },
        { V::PosuvOt, VrS, { V::Spicka, V::Maximalni } },
        { V::PosuvZ, ValP, { V::Nastaveni, V::Maximalni } },
        { V::PosuvZ, ValP | CelP, { V::Freza, V::Nastaveni, V::Sirka, V::Stredni } },
        { V::PosuvZ, ValR, { V::Prumer, V::Hloubka, V::Maximalni } },
        { V::Hloubka, ValP | ValR, { V::PosuvZ, V::Prumer, V::Maximalni } },
        { V::Sirka, ValP | ValR, { V::Freza, V::Nastaveni, V::PosuvZ, V::Stredni } },
        { V::Maximalni, SoP, { V::Nastaveni, V::PosuvOt } },
        { V::Maximalni, SoR, { V::PosuvOt, V::Prumer, V::Hloubka } },
        { V::Maximalni, ValP, { V::Nastaveni, V::PosuvZ } },
        { V::Maximalni, ValR, { V::PosuvZ, V::Prumer, V::Hloubka } },
        { V::Maximalni, VrS, { V::Spicka, V::PosuvOt } },
        { V::Stredni, ValP | ValR | CelP | CelR, { V::Freza, V::Nastaveni, V::PosuvZ, V::Sirka } },
        { V::Spicka, VrS, { V::PosuvOt, V::Maximalni } },
    };
    return tabulka;
}

const bool Vystupy = VystupyStranek::Registrovat(QStringLiteral("A05"),
    { [] { return &StrankaTloustkaTrisky.SpravnyVysledek; }, [] { StrankaTloustkaTrisky.Nahled(); }, {} });

} // namespace

TListTloustkaTrisky *TTloustkaTrisky::List()
{
    return NajitList<TListTloustkaTrisky>("tsTloustkaTrisky");
}

void TTloustkaTrisky::Oznacit(TVelicinaTT Velicina, quint16 CisloVypoctu)
{
    SpravnyVysledek = true;
    if (const TListTloustkaTrisky *list = List())
        list->Oznacit(Znaceni(), Velicina, CisloVypoctu, list->AktivniPodlist());
}

void TTloustkaTrisky::Podtrhnout(TVelicinaTT Velicina) const
{
    if (const TListTloustkaTrisky *list = List())
        list->Podtrhnout(
            list->AktivniPodlist(), Velicina, varianty::Kombinace(Kombinace(), Velicina, list->Situace()));
}

void TTloustkaTrisky::ObarveniUhelSpicky(quint16 CisloVypoctu)
{
    Oznacit(V::Spicka, CisloVypoctu);
}
void TTloustkaTrisky::ObarveniUhelNastaveni(quint16 CisloVypoctu)
{
    Oznacit(V::Nastaveni, CisloVypoctu);
}
void TTloustkaTrisky::ObarveniPosuvNaOtacku(quint16 CisloVypoctu)
{
    Oznacit(V::PosuvOt, CisloVypoctu);
}
void TTloustkaTrisky::ObarveniPosuvNaZub(quint16 CisloVypoctu)
{
    Oznacit(V::PosuvZ, CisloVypoctu);
}
void TTloustkaTrisky::ObarveniPrumerFrezy(quint16 CisloVypoctu)
{
    Oznacit(V::Freza, CisloVypoctu);
}
void TTloustkaTrisky::ObarveniHloubkaRezu(quint16 CisloVypoctu)
{
    Oznacit(V::Hloubka, CisloVypoctu);
}
void TTloustkaTrisky::ObarveniSirkaRezu(quint16 CisloVypoctu)
{
    Oznacit(V::Sirka, CisloVypoctu);
}
void TTloustkaTrisky::ObarveniMaximalniTloustka(quint16 CisloVypoctu)
{
    Oznacit(V::Maximalni, CisloVypoctu);
}
void TTloustkaTrisky::ObarveniStredniTloustka(quint16 CisloVypoctu)
{
    Oznacit(V::Stredni, CisloVypoctu);
}

void TTloustkaTrisky::VypoctyUhelSpicky() const
{
    Podtrhnout(V::Spicka);
}
void TTloustkaTrisky::VypoctyUhelNastaveni() const
{
    Podtrhnout(V::Nastaveni);
}
void TTloustkaTrisky::VypoctyPosuvNaOtacku() const
{
    Podtrhnout(V::PosuvOt);
}
void TTloustkaTrisky::VypoctyPosuvNaZub() const
{
    Podtrhnout(V::PosuvZ);
}
void TTloustkaTrisky::VypoctyPrumerFrezy() const
{
    Podtrhnout(V::Freza);
}
void TTloustkaTrisky::VypoctyHloubkaRezu() const
{
    Podtrhnout(V::Hloubka);
}
void TTloustkaTrisky::VypoctySirkaRezu() const
{
    Podtrhnout(V::Sirka);
}
void TTloustkaTrisky::VypoctyMaximalniTloustka() const
{
    Podtrhnout(V::Maximalni);
}
void TTloustkaTrisky::VypoctyStredniTloustka() const
{
    Podtrhnout(V::Stredni);
}

void TTloustkaTrisky::Nahled() const
{
    const TListTloustkaTrisky *list = List();
    if (!list)
        return;
    const int p = list->AktivniPodlist();
    list->ZacitSestavu();
    int n = 0;
    const auto velicina = [&n, list, p](V v) {
        sestava::Radek(++n, list->Titulek(p, v), list->Pole(p, v), list->Jednotka(p, v));
    };
    switch (p) {
    case L::Soustruzeni:
        sestava::Radek(++n, list->lblTloTriskySoTypDesticky, list->cbxTloTriskySoTypDesticky);
        for (V v : { V::Nastaveni, V::PosuvOt, V::Prumer, V::Hloubka, V::Maximalni })
            velicina(v);
        break;
    case L::Frezovani:
        sestava::Radek(++n, list->rgpTloTriskyFrFreza);
        sestava::Radek(++n, list->lblTloTriskyFrTypDesticky, list->cbxTloTriskyFrTypDesticky);
        for (V v :
            { V::Nastaveni, V::Freza, V::PosuvZ, V::Prumer, V::Hloubka, V::Sirka, V::Maximalni, V::Stredni })
            velicina(v);
        break;
    default:
        for (V v : { V::Spicka, V::PosuvOt, V::Maximalni })
            velicina(v);
        break;
    }
    sestava::Dokoncit();
}

} // namespace Obrabeni
