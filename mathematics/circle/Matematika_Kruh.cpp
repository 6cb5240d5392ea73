// Page logic of the circle (C08): its marking, computability and report tables.
#include "frame/VystupyStranek.h"
#include "mathematics/Matematika.h"
#include "mathematics/circle/KruhL.h"

namespace Matematika {

namespace {

using V = TVelicinaKruh;
using obrazec::A;
using namespace kruh;

// The initializer runs for its side effect: it registers the page's outputs under C08 during
// static initialization, and nothing here reads the constant. The entries are lambdas, so
// StrankaKruh is only touched when one is called, not while statics are still being built. The
// third entry is left empty.
const bool Vystupy = VystupyStranek::Registrovat(
    QStringLiteral("C08"), { [] { return &StrankaKruh.SpravnyVysledek; }, [] { StrankaKruh.Nahled(); }, {} });

// Looks the sheet up by name at each use instead of keeping a pointer. The callers below test the
// result for null, so without a sheet their marking, underlining and output do nothing.
TListKruh *ListStranky()
{
    return NajitList<TListKruh>("tsKruh");
}

// A line of the marking table: the inputs of variant Cislo of Vysledek. Every other field but the
// result is not used, also one the shape disables, and the shape does not choose the line (the
// shapes a variant serves are those of the priority lists).
obrazec::TZnaceni<V> Z(V Vysledek, quint16 Cislo, const QList<V> &Vstupy)
{
    // Has to hold all thirteen quantities. One missing here would end up in neither the inputs nor
    // the unused list, and the marking would get no instruction for its field.
    static const QList<V> vsechny = { D, d, R, r, alfa, l, h, t, w, Ov, Sv, O, S };
    QList<V> nepouzite;
    for (V v : vsechny) {
        // For example Z(D, 4, { alfa, l }) skips D as the result and alfa and l as inputs, which
        // leaves ten unused: d, R, r, h, t, w, Ov, Sv, O and S.
        if (v != Vysledek && !Vstupy.contains(v))
            nepouzite.append(v);
    }
    return { Vysledek, Cislo, Kazdy, Vstupy, nepouzite };
}

// By result and variant, the inputs.
const QList<obrazec::TZnaceni<V>> &Znaceni()
{
    // Built once, on the first call, so the returned reference stays valid afterwards. The numbers
    // are the calculation's variant numbers, not positions: D goes from 10 to 13 and d from 1 to
    // 4, so closing the gaps would mark the wrong fields. Equal inputs may appear under two
    // numbers, as { D, alfa } does for O in 5 and 8.
    static const QList<obrazec::TZnaceni<V>> tabulka = {
        Z(D, 1, { R }),
        Z(D, 2, { O }),
        Z(D, 3, { S }),
        Z(D, 4, { alfa, l }),
        Z(D, 5, { l, O }),
        Z(D, 6, { l, S }),
        Z(D, 7, { h, t }),
        Z(D, 8, { alfa, t }),
        Z(D, 9, { alfa, h }),
        Z(D, 10, { alfa, S }),
        Z(D, 13, { d, O }),
        Z(D, 14, { r, O }),
        Z(D, 15, { d, w }),
        Z(D, 16, { d, S }),
        Z(D, 17, { d, alfa, Sv }),
        Z(D, 18, { r, w }),
        Z(D, 19, { r, S }),
        Z(D, 20, { r, alfa, Sv }),

        Z(R, 1, { D }),
        Z(R, 2, { O }),
        Z(R, 3, { S }),
        Z(R, 4, { alfa, l }),
        Z(R, 5, { l, O }),
        Z(R, 6, { l, S }),
        Z(R, 7, { h, t }),
        Z(R, 8, { alfa, t }),
        Z(R, 9, { alfa, h }),
        Z(R, 10, { alfa, S }),
        Z(R, 13, { d, O }),
        Z(R, 14, { r, O }),
        Z(R, 15, { d, w }),
        Z(R, 16, { d, S }),
        Z(R, 17, { d, alfa, Sv }),
        Z(R, 18, { r, w }),
        Z(R, 19, { r, S }),
        Z(R, 20, { r, alfa, Sv }),

        Z(d, 1, { r }),
        Z(d, 4, { D, O }),
        Z(d, 5, { R, O }),
        Z(d, 6, { D, w }),
        Z(d, 7, { D, S }),
        Z(d, 8, { D, alfa, Sv }),
        Z(d, 9, { R, w }),
        Z(d, 10, { R, S }),
        Z(d, 11, { R, alfa, Sv }),

        Z(r, 1, { d }),
        Z(r, 4, { D, O }),
        Z(r, 5, { R, O }),
        Z(r, 6, { D, w }),
        Z(r, 7, { D, S }),
        Z(r, 8, { D, alfa, Sv }),
        Z(r, 9, { R, w }),
        Z(r, 10, { R, S }),
        Z(r, 11, { R, alfa, Sv }),

        // Variants 2 and 5 of the angle read no arc: l is not used.
        Z(alfa, 1, { D, l }),
        Z(alfa, 2, { D, O }),
        Z(alfa, 3, { D, S }),
        Z(alfa, 4, { R, l }),
        Z(alfa, 5, { R, O }),
        Z(alfa, 6, { R, S }),
        Z(alfa, 7, { D, t }),
        Z(alfa, 8, { D, h }),
        Z(alfa, 9, { R, t }),
        Z(alfa, 10, { R, h }),
        Z(alfa, 11, { h, t }),
        Z(alfa, 12, { D, d, Sv }),
        Z(alfa, 14, { R, r, Sv }),

        // Variants 2 and 5 of the arc read no angle: α is not used.
        Z(l, 1, { D, alfa }),
        Z(l, 2, { D, O }),
        Z(l, 3, { D, S }),
        Z(l, 4, { R, alfa }),
        Z(l, 5, { R, O }),
        Z(l, 6, { R, S }),
        Z(l, 7, { D, h, t, S }),
        Z(l, 8, { R, h, t, S }),
        Z(l, 9, { t, O }),

        Z(h, 1, { D, t }),
        Z(h, 2, { D, alfa }),
        Z(h, 3, { R, t }),
        Z(h, 4, { R, alfa }),
        Z(h, 5, { alfa, t }),

        Z(t, 1, { D, h }),
        Z(t, 2, { D, alfa }),
        Z(t, 3, { R, h }),
        Z(t, 4, { R, alfa }),
        Z(t, 5, { alfa, h }),
        Z(t, 6, { l, O }),

        Z(w, 1, { D, d }),
        Z(w, 4, { R, r }),

        Z(Ov, 1, { D, d, alfa }),
        Z(Ov, 2, { R, r, alfa }),

        Z(Sv, 1, { D, d, alfa }),
        Z(Sv, 3, { R, r, alfa }),

        Z(O, 1, { D }),
        Z(O, 2, { R }),
        Z(O, 3, { S }),
        Z(O, 4, { D, l }),
        Z(O, 5, { D, alfa }),
        Z(O, 6, { R, l }),
        Z(O, 7, { R, alfa }),
        Z(O, 8, { D, alfa }),
        Z(O, 9, { R, alfa }),
        Z(O, 10, { l, t }),
        Z(O, 11, { D, d }),
        Z(O, 12, { R, r }),

        Z(S, 1, { D }),
        Z(S, 2, { R }),
        Z(S, 3, { O }),
        Z(S, 4, { D, l }),
        Z(S, 5, { D, alfa }),
        Z(S, 6, { R, l }),
        Z(S, 7, { R, alfa }),
        Z(S, 8, { D, alfa }),
        Z(S, 9, { D, l, h, t }),
        Z(S, 10, { R, alfa }),
        Z(S, 11, { R, l, h, t }),
        Z(S, 12, { D, d }),
        Z(S, 14, { R, r }),
    };
    return tabulka;
}

// The underline chains: each button's conditions by shape, in the order tested; the diameter's R
// and the radius's D come after the shape's own, on every shape.
const QList<obrazec::TPodminka<V>> &Podminky()
{
    // Rows carry no variant number, so they are tied to the marking table only by their inputs: a
    // new condition needs a line with the same result and inputs there too. A row names one shape
    // or Kazdy, which is why O from D and alfa stands twice, for Vysec and for Usec. The
    // quantities d, r, w, Ov and Sv have rows only for Mezikruzi, h and t only for Usec; on other
    // shapes nothing makes them computable.
    static const QList<obrazec::TPodminka<V>> tabulka = {
        { D, Cely, A(O) },
        { D, Cely, A(S) },
        { D, Vysec, A(alfa, l) },
        { D, Vysec, A(l, O) },
        { D, Vysec, A(l, S) },
        { D, Usec, A(alfa, l) },
        { D, Usec, A(h, t) },
        { D, Usec, A(alfa, t) },
        { D, Usec, A(alfa, h) },
        { D, Usec, A(alfa, S) },
        { D, Mezikruzi, A(d, O) },
        { D, Mezikruzi, A(r, O) },
        { D, Mezikruzi, A(d, w) },
        { D, Mezikruzi, A(d, S) },
        { D, Mezikruzi, A(d, alfa, Sv) },
        { D, Mezikruzi, A(r, w) },
        { D, Mezikruzi, A(r, S) },
        { D, Mezikruzi, A(r, alfa, Sv) },
        { D, Kazdy, A(R) },

        { R, Cely, A(O) },
        { R, Cely, A(S) },
        { R, Vysec, A(alfa, l) },
        { R, Vysec, A(l, O) },
        { R, Vysec, A(l, S) },
        { R, Usec, A(alfa, l) },
        { R, Usec, A(h, t) },
        { R, Usec, A(alfa, t) },
        { R, Usec, A(alfa, h) },
        { R, Usec, A(alfa, S) },
        { R, Mezikruzi, A(d, O) },
        { R, Mezikruzi, A(r, O) },
        { R, Mezikruzi, A(d, w) },
        { R, Mezikruzi, A(d, S) },
        { R, Mezikruzi, A(d, alfa, Sv) },
        { R, Mezikruzi, A(r, w) },
        { R, Mezikruzi, A(r, S) },
        { R, Mezikruzi, A(r, alfa, Sv) },
        { R, Kazdy, A(D) },

        { d, Mezikruzi, A(r) },
        { d, Mezikruzi, A(D, O) },
        { d, Mezikruzi, A(R, O) },
        { d, Mezikruzi, A(D, w) },
        { d, Mezikruzi, A(D, S) },
        { d, Mezikruzi, A(D, alfa, Sv) },
        { d, Mezikruzi, A(R, w) },
        { d, Mezikruzi, A(R, S) },
        { d, Mezikruzi, A(R, alfa, Sv) },

        { r, Mezikruzi, A(d) },
        { r, Mezikruzi, A(D, O) },
        { r, Mezikruzi, A(R, O) },
        { r, Mezikruzi, A(D, w) },
        { r, Mezikruzi, A(D, S) },
        { r, Mezikruzi, A(D, alfa, Sv) },
        { r, Mezikruzi, A(R, w) },
        { r, Mezikruzi, A(R, S) },
        { r, Mezikruzi, A(R, alfa, Sv) },

        { alfa, Vysec, A(D, l) },
        { alfa, Vysec, A(D, O) },
        { alfa, Vysec, A(D, S) },
        { alfa, Vysec, A(R, l) },
        { alfa, Vysec, A(R, O) },
        { alfa, Vysec, A(R, S) },
        { alfa, Usec, A(D, l) },
        { alfa, Usec, A(R, l) },
        { alfa, Usec, A(D, t) },
        { alfa, Usec, A(D, h) },
        { alfa, Usec, A(R, t) },
        { alfa, Usec, A(R, h) },
        { alfa, Usec, A(h, t) },
        { alfa, Mezikruzi, A(D, d, Sv) },
        { alfa, Mezikruzi, A(R, r, Sv) },

        { l, Vysec, A(D, alfa) },
        { l, Vysec, A(D, O) },
        { l, Vysec, A(D, S) },
        { l, Vysec, A(R, alfa) },
        { l, Vysec, A(R, O) },
        { l, Vysec, A(R, S) },
        { l, Usec, A(D, alfa) },
        { l, Usec, A(R, alfa) },
        { l, Usec, A(D, h, t, S) },
        { l, Usec, A(R, h, t, S) },
        { l, Usec, A(t, O) },

        { h, Usec, A(D, t) },
        { h, Usec, A(D, alfa) },
        { h, Usec, A(R, t) },
        { h, Usec, A(R, alfa) },
        { h, Usec, A(alfa, t) },

        { t, Usec, A(D, h) },
        { t, Usec, A(D, alfa) },
        { t, Usec, A(R, h) },
        { t, Usec, A(R, alfa) },
        { t, Usec, A(alfa, h) },
        { t, Usec, A(l, O) },

        { w, Mezikruzi, A(D, d) },
        { w, Mezikruzi, A(R, r) },

        { Ov, Mezikruzi, A(D, d, alfa) },
        { Ov, Mezikruzi, A(R, r, alfa) },

        { Sv, Mezikruzi, A(D, d, alfa) },
        { Sv, Mezikruzi, A(R, r, alfa) },

        { O, Cely, A(D) },
        { O, Cely, A(R) },
        { O, Cely, A(S) },
        { O, Vysec, A(D, l) },
        { O, Vysec, A(D, alfa) },
        { O, Vysec, A(R, l) },
        { O, Vysec, A(R, alfa) },
        { O, Usec, A(D, alfa) },
        { O, Usec, A(R, alfa) },
        { O, Usec, A(l, t) },
        { O, Mezikruzi, A(D, d) },
        { O, Mezikruzi, A(R, r) },

        { S, Cely, A(D) },
        { S, Cely, A(R) },
        { S, Cely, A(O) },
        { S, Vysec, A(D, l) },
        { S, Vysec, A(D, alfa) },
        { S, Vysec, A(R, l) },
        { S, Vysec, A(R, alfa) },
        { S, Usec, A(D, alfa) },
        { S, Usec, A(D, l, h, t) },
        { S, Usec, A(R, alfa) },
        { S, Usec, A(R, l, h, t) },
        { S, Mezikruzi, A(D, d) },
        { S, Mezikruzi, A(R, r) },
    };
    return tabulka;
}

// The report's rows by shape.
const QList<obrazec::TRadkySestavy<V>> &RadkySestavy()
{
    // The lists give the printed order. Each holds every quantity that the shape's own conditions
    // above read or produce, so a condition with a new quantity for a shape needs that quantity
    // here as well, or the report would leave it out.
    static const QList<obrazec::TRadkySestavy<V>> tabulka = {
        { Cely, { D, R, O, S } },
        { Vysec, { D, R, alfa, l, O, S } },
        { Usec, { D, R, alfa, l, h, t, O, S } },
        { Mezikruzi, { D, d, R, r, alfa, w, Ov, Sv, O, S } },
    };
    return tabulka;
}

// The flag is set before the sheet is looked up, so the result counts as valid even when there is
// no sheet to mark. It is the same flag whose address the registration hands out.
void Oznacit(V Vysledek, quint16 Cislo)
{
    StrankaKruh.SpravnyVysledek = true;
    if (const TListKruh *list = ListStranky())
        list->Oznacit(Znaceni(), Vysledek, Cislo);
}

// Passes the whole table and the result but no shape, and leaves the validity flag alone. It can
// therefore run again after every change of a field.
void Podtrhnout(V Vysledek)
{
    if (const TListKruh *list = ListStranky())
        list->Podtrhnout(Podminky(), Vysledek);
}

} // namespace

// Like its siblings below, only binds its quantity to the shared marking. The number must come
// from the calculation of the same quantity, because equal numbers mean different inputs
// elsewhere: 4 is alfa and l here, but D and O for d.
void TKruh::ObarveniPrumer(quint16 CisloVypoctu)
{
    Oznacit(D, CisloVypoctu);
}
// Has lines for 1 and 4 to 11; there are none for 2 and 3.
void TKruh::ObarveniPrumerVnitrni(quint16 CisloVypoctu)
{
    Oznacit(d, CisloVypoctu);
}
// Takes the same numbers as the diameter with the same inputs, except 1, which reads D instead of
// R.
void TKruh::ObarveniPolomer(quint16 CisloVypoctu)
{
    Oznacit(R, CisloVypoctu);
}
void TKruh::ObarveniPolomerVnitrni(quint16 CisloVypoctu)
{
    Oznacit(r, CisloVypoctu);
}
// Has lines for 1 to 12 and 14. Number 7, for instance, marks D and t as inputs and the other ten
// fields as unused.
void TKruh::ObarveniUhel(quint16 CisloVypoctu)
{
    Oznacit(alfa, CisloVypoctu);
}
// Numbers 7 and 8 mark four inputs: h, t and S together with D or R.
void TKruh::ObarveniDelka(quint16 CisloVypoctu)
{
    Oznacit(l, CisloVypoctu);
}
void TKruh::ObarveniVyska(quint16 CisloVypoctu)
{
    Oznacit(h, CisloVypoctu);
}
void TKruh::ObarveniTetiva(quint16 CisloVypoctu)
{
    Oznacit(t, CisloVypoctu);
}
// Only 1 and 4 have lines, for the pairs D, d and R, r.
void TKruh::ObarveniSirka(quint16 CisloVypoctu)
{
    Oznacit(w, CisloVypoctu);
}
void TKruh::ObarveniObvodVysece(quint16 CisloVypoctu)
{
    Oznacit(Ov, CisloVypoctu);
}
// The inputs R, r and alfa have number 3 here but 2 for Ov, so the two numberings cannot be
// swapped.
void TKruh::ObarveniObsahVysece(quint16 CisloVypoctu)
{
    Oznacit(Sv, CisloVypoctu);
}
void TKruh::ObarveniObvod(quint16 CisloVypoctu)
{
    Oznacit(O, CisloVypoctu);
}
// The pair D and alfa is both 5 and 8, R and alfa both 7 and 10. The unused fields come out the
// same, so either number of a pair gives the same marking.
void TKruh::ObarveniObsah(quint16 CisloVypoctu)
{
    Oznacit(S, CisloVypoctu);
}

// The last row of this chain holds for every shape, so R alone is enough whichever shape is
// selected.
void TKruh::VypoctyPrumer() const
{
    Podtrhnout(D);
}
void TKruh::VypoctyPrumerVnitrni() const
{
    Podtrhnout(d);
}
void TKruh::VypoctyPolomer() const
{
    Podtrhnout(R);
}
void TKruh::VypoctyPolomerVnitrni() const
{
    Podtrhnout(r);
}
// With D or R known, l is enough on a sector or a segment; an annulus needs Sv and both diameters
// or both radii.
void TKruh::VypoctyUhel() const
{
    Podtrhnout(alfa);
}
void TKruh::VypoctyDelka() const
{
    Podtrhnout(l);
}
void TKruh::VypoctyVyska() const
{
    Podtrhnout(h);
}
void TKruh::VypoctyTetiva() const
{
    Podtrhnout(t);
}
void TKruh::VypoctySirka() const
{
    Podtrhnout(w);
}
// The pair must be of one kind: D with d or R with r, plus alfa. D with r is no condition of its
// own.
void TKruh::VypoctyObvodVysece() const
{
    Podtrhnout(Ov);
}
void TKruh::VypoctyObsahVysece() const
{
    Podtrhnout(Sv);
}
void TKruh::VypoctyObvod() const
{
    Podtrhnout(O);
}
// The shape decides how much is needed: D and l suffice for a sector, while a segment also asks
// for h and t with them.
void TKruh::VypoctyObsah() const
{
    Podtrhnout(S);
}

// Also reached through the registered lambda. The row list follows the shape, and alfa is the one
// quantity passed with a text of its own.
void TKruh::Nahled() const
{
    if (const TListKruh *list = ListStranky())
        list->Nahled(RadkySestavy(), { { alfa, "(a)" } });
}

// Hands over no tables, unlike the preview, and does not consult the validity flag here.
void TKruh::Tisk() const
{
    if (const TListKruh *list = ListStranky())
        list->Tisk();
}

} // namespace Matematika
