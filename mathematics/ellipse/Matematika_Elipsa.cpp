// Page logic of the ellipse (C09): its marking, computability and report tables.
#include "frame/Tisk.h"
#include "frame/VystupyStranek.h"
#include "mathematics/Matematika.h"
#include "mathematics/ellipse/ElipsaL.h"
#include "platform/widgets/NumericEdit.h"

namespace Matematika {

namespace {

using V = TVelicinaElipsa;
using obrazec::A;
using namespace elipsa;

// Initialising this constant is what registers the page's outputs, before any sheet is opened. The
// lambdas touch StrankaElipsa only when they are called, so registering does not depend on that
// object being constructed already. The key "C09" is the same as .Kod in the sheet's description.
const bool Vystupy = VystupyStranek::Registrovat(QStringLiteral("C09"),
    { [] { return &StrankaElipsa.SpravnyVysledek; }, [] { StrankaElipsa.Nahled(); }, {} });

TListElipsa *ListStranky()
{
    // The name must match the one in PELVANT_LIST and in the sheet's constructor. The result may
    // be null, and each caller tests it before use.
    return NajitList<TListElipsa>("tsElipsa");
}

// By result and variant: the inputs, then the fields not used, each in this order.
const QList<obrazec::TZnaceni<V>> &Znaceni()
{
    // In each line the result, the inputs and the unused fields together make up all six
    // quantities, so no field is left without a marking. For { D, 2 }: D is the result, d and S
    // are the inputs, and a, b and O are unused.
    static const QList<obrazec::TZnaceni<V>> tabulka = {
        { D, 1, Vzdy, { a }, { d, b, O, S } },
        { D, 2, Vzdy, { d, S }, { a, b, O } },
        { d, 1, Vzdy, { b }, { D, a, O, S } },
        { d, 2, Vzdy, { D, S }, { a, b, O } },
        { a, 1, Vzdy, { D }, { d, b, O, S } },
        { a, 2, Vzdy, { b, S }, { D, d, O } },
        { b, 1, Vzdy, { d }, { D, a, O, S } },
        { b, 2, Vzdy, { a, S }, { D, d, O } },
        { O, 1, Vzdy, { D, d }, { a, b, S } },
        { O, 2, Vzdy, { a, b }, { D, d, S } },
        { S, 1, Vzdy, { D, d }, { a, b, O } },
        { S, 2, Vzdy, { a, b }, { D, d, O } },
    };
    return tabulka;
}

// The underline chains: each button's first condition, then its second.
const QList<obrazec::TPodminka<V>> &Podminky()
{
    // The conditions repeat the input sets of Poradi without the variant number. A(d, S) names
    // both quantities as one condition, while two lines for the same button are alternatives.
    static const QList<obrazec::TPodminka<V>> tabulka = {
        { D, Vzdy, A(a) },
        { D, Vzdy, A(d, S) },
        { d, Vzdy, A(b) },
        { d, Vzdy, A(D, S) },
        { a, Vzdy, A(D) },
        { a, Vzdy, A(b, S) },
        { b, Vzdy, A(d) },
        { b, Vzdy, A(a, S) },
        { O, Vzdy, A(D, d) },
        { O, Vzdy, A(a, b) },
        { S, Vzdy, A(D, d) },
        { S, Vzdy, A(a, b) },
    };
    return tabulka;
}

const QList<obrazec::TRadkySestavy<V>> &RadkySestavy()
{
    // One line is enough, as Vzdy covers every case; it puts the axes first, then the semi-axes,
    // perimeter and area.
    static const QList<obrazec::TRadkySestavy<V>> tabulka = {
        { Vzdy, { D, d, a, b, O, S } },
    };
    return tabulka;
}

// The flag is set before the sheet is looked up, so it becomes true even when no sheet is found
// and nothing gets marked. It is the same flag whose address the registration above gives out.
void Oznacit(V Vysledek, quint16 Cislo)
{
    StrankaElipsa.SpravnyVysledek = true;
    if (const TListElipsa *list = ListStranky())
        list->Oznacit(Znaceni(), Vysledek, Cislo);
}

// Unlike Oznacit, this leaves SpravnyVysledek alone: underlining tells what could be computed, not
// that a result is valid.
void Podtrhnout(V Vysledek)
{
    if (const TListElipsa *list = ListStranky())
        list->Podtrhnout(Podminky(), Vysledek);
}

} // namespace

// The Vazby table of the sheet holds pointers to these six methods. CisloVypoctu is the variant
// number and selects the line of Znaceni(): for D, 1 marks a as the input, 2 marks d and S.
void TElipsa::ObarveniOsaHlavni(quint16 CisloVypoctu)
{
    Oznacit(D, CisloVypoctu);
}
void TElipsa::ObarveniOsaVedlejsi(quint16 CisloVypoctu)
{
    Oznacit(d, CisloVypoctu);
}
void TElipsa::ObarveniPoloosaHlavni(quint16 CisloVypoctu)
{
    Oznacit(a, CisloVypoctu);
}
void TElipsa::ObarveniPoloosaVedlejsi(quint16 CisloVypoctu)
{
    Oznacit(b, CisloVypoctu);
}
void TElipsa::ObarveniObvod(quint16 CisloVypoctu)
{
    Oznacit(O, CisloVypoctu);
}
void TElipsa::ObarveniObsah(quint16 CisloVypoctu)
{
    Oznacit(S, CisloVypoctu);
}

void TElipsa::VypoctyOsaHlavni() const
{
    Podtrhnout(D);
}
void TElipsa::VypoctyOsaVedlejsi() const
{
    Podtrhnout(d);
}
void TElipsa::VypoctyPoloosaHlavni() const
{
    Podtrhnout(a);
}
void TElipsa::VypoctyPoloosaVedlejsi() const
{
    Podtrhnout(b);
}
void TElipsa::VypoctyObvod() const
{
    Podtrhnout(O);
}
void TElipsa::VypoctyObsah() const
{
    Podtrhnout(S);
}

void TElipsa::Nahled() const
{
    if (const TListElipsa *list = ListStranky())
        list->Nahled(RadkySestavy(), {});
}

void TElipsa::Tisk() const
{
    const TListElipsa *list = ListStranky();
    if (!list)
        return;
    // The perimeter is an approximation either way: its line always, its value after "cca ".
    list->Tisk([list](const TRadekVeliciny &Radek) {
        // The perimeter's row is recognised by its field pointer. Its number is taken as the field
        // displays it, so a field showing 48,44 is printed as "cca 48,44". Here both variants get
        // the prefix, while the sign "≈" on the sheet appears for variant 1 only.
        if (Radek.Pole != list->Pole(O))
            obrazec::TiskRadku(Radek);
        else
            TiskRTF.TiskParametru(
                Radek.Titulek(), QStringLiteral("cca ") + Radek.Cislo()->displayText(), Radek.Jednotka());
    });
}

} // namespace Matematika
