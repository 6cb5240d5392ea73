// Page logic of the rhombus and rhomboid (C05): its marking, computability and report tables.
#include "frame/VystupyStranek.h"
#include "mathematics/Matematika.h"
#include "mathematics/rhombus/KosouhelnikL.h"

namespace Matematika {

namespace {

using V = TVelicinaKosouh;
using obrazec::A;
using namespace kosouhelnik;

// Supplies what surrounds a result: the marks on the fields after a calculation, the underlining
// of computable buttons and the rows of the report. The Obarveni and Vypocty methods pass their
// quantity to one of two helpers, which find the sheet by name and hand it a table built once, on
// first use. A computed result also sets SpravnyVysledek, the flag offered to the registry here
// under the code C05. The registration runs as a static initializer, so its lambdas capture
// nothing and touch the page object only when called.
const bool Vystupy = VystupyStranek::Registrovat(QStringLiteral("C05"),
    { [] { return &StrankaKosouhelnik.SpravnyVysledek; }, [] { StrankaKosouhelnik.Nahled(); }, {} });

// Looks the sheet up on each call and keeps no pointer, so callers test the result for null. The
// name must be the one the sheet passes to its base.
TListKosouhelnik *ListStranky()
{
    return NajitList<TListKosouhelnik>("tsKosouhelnik");
}

// A line of the marking table: after Vysledek was computed with variant Cislo, the fields Vstupy
// were its inputs and every other field but the result was not used, the disabled r of the
// rhomboid among them. The marks follow the variant alone, whatever shape is chosen, so every
// line serves both shapes.
obrazec::TZnaceni<V> Radek(V Vysledek, quint16 Cislo, const QList<V> &Vstupy)
{
    // Collects what the result and the inputs leave of the ten quantities: for Radek(a, 1, { h, al
    // }) these are b, p, q, r, be, O and S. The table thus spells out only the inputs, and the two
    // lists cannot overlap.
    QList<V> nepouzite;
    // The quantities are written out, so one added to the enum has to be added here too, or it
    // would be missing from the unused fields.
    for (V v : { a, b, h, p, q, r, al, be, O, S }) {
        // The result is skipped along with the inputs, or it would count as unused in its own
        // line.
        if (v != Vysledek && !Vstupy.contains(v))
            nepouzite.append(v);
    }
    return { Vysledek, Cislo, Oba, Vstupy, nepouzite };
}

// By result and variant: the inputs, in the order of the fields.
const QList<obrazec::TZnaceni<V>> &Znaceni()
{
    // Each variant in the sheet's .Poradi and .Posledni has its line here, and a new one needs its
    // own. No pair of result and number occurs twice, so the numbers can simply rise within a
    // result instead of following the priorities. Two numbers may share their inputs: h from a and
    // S is 5 for the rhomboid and 41 for the rhombus, with the same marks.
    static const QList<obrazec::TZnaceni<V>> tabulka = {
        Radek(a, 1, { h, al }),
        Radek(a, 2, { h, be }),
        Radek(a, 3, { p, al }),
        Radek(a, 4, { q, be }),
        Radek(a, 5, { q, al }),
        Radek(a, 6, { p, be }),
        Radek(a, 7, { r, al }),
        Radek(a, 8, { r, be }),
        Radek(a, 9, { al, S }),
        Radek(a, 10, { be, S }),
        Radek(a, 11, { O }),
        Radek(a, 12, { b, O }),
        Radek(a, 13, { b, al, S }),
        Radek(a, 14, { b, be, S }),
        Radek(a, 15, { h, S }),
        Radek(a, 16, { b }),

        Radek(b, 1, { h, al }),
        Radek(b, 2, { h, be }),
        Radek(b, 3, { p, al }),
        Radek(b, 4, { q, be }),
        Radek(b, 5, { q, al }),
        Radek(b, 6, { p, be }),
        Radek(b, 7, { r, al }),
        Radek(b, 8, { r, be }),
        Radek(b, 9, { al, S }),
        Radek(b, 10, { be, S }),
        Radek(b, 11, { O }),
        Radek(b, 12, { a, O }),
        Radek(b, 13, { a, al, S }),
        Radek(b, 14, { a, be, S }),
        Radek(b, 16, { a }),

        Radek(h, 1, { r }),
        Radek(h, 3, { b, al }),
        Radek(h, 5, { a, S }),
        Radek(h, 21, { a, al }),
        Radek(h, 22, { b, al }),
        Radek(h, 41, { a, S }),
        Radek(h, 42, { b, S }),

        Radek(p, 2, { r, al }),
        Radek(p, 3, { r, be }),
        Radek(p, 4, { q, S }),
        Radek(p, 5, { a, b, al }),
        Radek(p, 7, { a, b, be }),
        Radek(p, 11, { a, al }),
        Radek(p, 12, { b, al }),
        Radek(p, 61, { a, be }),
        Radek(p, 62, { b, be }),

        Radek(q, 2, { r, be }),
        Radek(q, 3, { r, al }),
        Radek(q, 4, { p, S }),
        Radek(q, 5, { a, b, be }),
        Radek(q, 7, { a, b, al }),
        Radek(q, 11, { a, be }),
        Radek(q, 12, { b, be }),
        Radek(q, 61, { a, al }),
        Radek(q, 62, { b, al }),

        Radek(r, 1, { h }),
        Radek(r, 2, { p, al }),
        Radek(r, 3, { q, be }),
        Radek(r, 4, { p, be }),
        Radek(r, 5, { q, al }),
        Radek(r, 61, { a, al }),
        Radek(r, 62, { b, al }),
        Radek(r, 71, { a, be }),
        Radek(r, 72, { b, be }),

        Radek(al, 1, { be }),
        Radek(al, 4, { p, r }),
        Radek(al, 5, { q, r }),
        Radek(al, 9, { a, b, S }),
        Radek(al, 10, { a, b, p }),
        Radek(al, 11, { a, b, q }),
        Radek(al, 21, { a, S }),
        Radek(al, 22, { b, S }),
        Radek(al, 31, { a, h }),
        Radek(al, 32, { b, h }),
        Radek(al, 61, { a, r }),
        Radek(al, 62, { b, r }),
        Radek(al, 71, { a, p }),
        Radek(al, 72, { b, p }),
        Radek(al, 81, { a, q }),
        Radek(al, 82, { b, q }),

        Radek(be, 1, { al }),
        Radek(be, 4, { q, r }),
        Radek(be, 5, { p, r }),
        Radek(be, 9, { a, b, S }),
        Radek(be, 10, { a, b, q }),
        Radek(be, 11, { a, b, p }),
        Radek(be, 21, { a, S }),
        Radek(be, 22, { b, S }),
        Radek(be, 31, { a, h }),
        Radek(be, 32, { b, h }),
        Radek(be, 61, { a, r }),
        Radek(be, 62, { b, r }),
        Radek(be, 71, { a, q }),
        Radek(be, 72, { b, q }),
        Radek(be, 81, { a, p }),
        Radek(be, 82, { b, p }),

        Radek(O, 2, { a, b }),
        Radek(O, 11, { a }),
        Radek(O, 12, { b }),

        Radek(S, 4, { p, q }),
        Radek(S, 5, { a, b, al }),
        Radek(S, 6, { a, b, be }),
        Radek(S, 11, { a, al }),
        Radek(S, 12, { b, al }),
        Radek(S, 21, { a, be }),
        Radek(S, 22, { b, be }),
        Radek(S, 31, { a, h }),
        Radek(S, 32, { b, h }),
    };
    return tabulka;
}

// The underline chains: each button's conditions for the rhombus, for the rhomboid, then for
// either shape. The rhomboid leaves the button of r alone.
const QList<obrazec::TPodminka<V>> &Podminky()
{
    // Repeats, result by result and in the same order, the lines of the sheet's .Poradi and then
    // of .Posledni. The variant behind each line is a comment, not data, so nothing but care keeps
    // the tables in step: a line missing here would leave a computable button plain, and one too
    // many would underline a button that has no formula for those inputs.
    static const QList<obrazec::TPodminka<V>> tabulka = {
        { a, Kosoctverec, A(h, al) }, // 1
        { a, Kosoctverec, A(h, be) }, // 2
        { a, Kosoctverec, A(p, al) }, // 3
        { a, Kosoctverec, A(q, be) }, // 4
        { a, Kosoctverec, A(q, al) }, // 5
        { a, Kosoctverec, A(p, be) }, // 6
        { a, Kosoctverec, A(r, al) }, // 7
        { a, Kosoctverec, A(r, be) }, // 8
        { a, Kosoctverec, A(al, S) }, // 9
        { a, Kosoctverec, A(be, S) }, // 10
        { a, Kosoctverec, A(O) }, // 11
        { a, Kosoctverec, A(b) }, // 16
        { a, Kosodelnik, A(b, O) }, // 12
        { a, Kosodelnik, A(b, al, S) }, // 13
        { a, Kosodelnik, A(b, be, S) }, // 14
        { a, Oba, A(h, S) }, // 15

        { b, Kosoctverec, A(h, be) }, // 2
        { b, Kosoctverec, A(p, al) }, // 3
        { b, Kosoctverec, A(q, be) }, // 4
        { b, Kosoctverec, A(q, al) }, // 5
        { b, Kosoctverec, A(p, be) }, // 6
        { b, Kosoctverec, A(r, al) }, // 7
        { b, Kosoctverec, A(r, be) }, // 8
        { b, Kosoctverec, A(al, S) }, // 9
        { b, Kosoctverec, A(be, S) }, // 10
        { b, Kosoctverec, A(O) }, // 11
        { b, Kosoctverec, A(a) }, // 16
        { b, Kosodelnik, A(a, O) }, // 12
        { b, Kosodelnik, A(a, al, S) }, // 13
        { b, Kosodelnik, A(a, be, S) }, // 14
        { b, Oba, A(h, al) }, // 1

        { h, Kosoctverec, A(r) }, // 1
        { h, Kosoctverec, A(a, al) }, // 21
        { h, Kosoctverec, A(b, al) }, // 22
        { h, Kosoctverec, A(a, S) }, // 41
        { h, Kosoctverec, A(b, S) }, // 42
        { h, Kosodelnik, A(b, al) }, // 3
        { h, Kosodelnik, A(a, S) }, // 5

        { p, Kosoctverec, A(a, al) }, // 11
        { p, Kosoctverec, A(b, al) }, // 12
        { p, Kosoctverec, A(r, al) }, // 2
        { p, Kosoctverec, A(r, be) }, // 3
        { p, Kosoctverec, A(q, S) }, // 4
        { p, Kosoctverec, A(a, be) }, // 61
        { p, Kosoctverec, A(b, be) }, // 62
        { p, Kosodelnik, A(a, b, al) }, // 5
        { p, Kosodelnik, A(a, b, be) }, // 7

        { q, Kosoctverec, A(a, be) }, // 11
        { q, Kosoctverec, A(b, be) }, // 12
        { q, Kosoctverec, A(r, be) }, // 2
        { q, Kosoctverec, A(r, al) }, // 3
        { q, Kosoctverec, A(p, S) }, // 4
        { q, Kosoctverec, A(a, al) }, // 61
        { q, Kosoctverec, A(b, al) }, // 62
        { q, Kosodelnik, A(a, b, be) }, // 5
        { q, Kosodelnik, A(a, b, al) }, // 7

        { r, Kosoctverec, A(h) }, // 1
        { r, Kosoctverec, A(p, al) }, // 2
        { r, Kosoctverec, A(q, be) }, // 3
        { r, Kosoctverec, A(p, be) }, // 4
        { r, Kosoctverec, A(q, al) }, // 5
        { r, Kosoctverec, A(a, al) }, // 61
        { r, Kosoctverec, A(b, al) }, // 62
        { r, Kosoctverec, A(a, be) }, // 71
        { r, Kosoctverec, A(b, be) }, // 72

        { al, Kosoctverec, A(a, S) }, // 21
        { al, Kosoctverec, A(b, S) }, // 22
        { al, Kosoctverec, A(a, h) }, // 31
        { al, Kosoctverec, A(p, r) }, // 4
        { al, Kosoctverec, A(q, r) }, // 5
        { al, Kosoctverec, A(a, r) }, // 61
        { al, Kosoctverec, A(b, r) }, // 62
        { al, Kosoctverec, A(a, p) }, // 71
        { al, Kosoctverec, A(b, p) }, // 72
        { al, Kosoctverec, A(a, q) }, // 81
        { al, Kosoctverec, A(b, q) }, // 82
        { al, Kosodelnik, A(a, b, S) }, // 9
        { al, Kosodelnik, A(a, b, p) }, // 10
        { al, Kosodelnik, A(a, b, q) }, // 11
        { al, Oba, A(be) }, // 1
        { al, Oba, A(b, h) }, // 32

        { be, Kosoctverec, A(a, S) }, // 21
        { be, Kosoctverec, A(b, S) }, // 22
        { be, Kosoctverec, A(a, h) }, // 31
        { be, Kosoctverec, A(q, r) }, // 4
        { be, Kosoctverec, A(p, r) }, // 5
        { be, Kosoctverec, A(a, r) }, // 61
        { be, Kosoctverec, A(b, r) }, // 62
        { be, Kosoctverec, A(a, q) }, // 71
        { be, Kosoctverec, A(b, q) }, // 72
        { be, Kosoctverec, A(a, p) }, // 81
        { be, Kosoctverec, A(b, p) }, // 82
        { be, Kosodelnik, A(a, b, S) }, // 9
        { be, Kosodelnik, A(a, b, q) }, // 10
        { be, Kosodelnik, A(a, b, p) }, // 11
        { be, Oba, A(al) }, // 1
        { be, Oba, A(b, h) }, // 32

        { O, Kosoctverec, A(a) }, // 11
        { O, Kosoctverec, A(b) }, // 12
        { O, Kosodelnik, A(a, b) }, // 2

        { S, Kosoctverec, A(a, al) }, // 11
        { S, Kosoctverec, A(b, al) }, // 12
        { S, Kosoctverec, A(a, be) }, // 21
        { S, Kosoctverec, A(b, be) }, // 22
        { S, Kosoctverec, A(b, h) }, // 32
        { S, Kosoctverec, A(p, q) }, // 4
        { S, Kosodelnik, A(a, b, al) }, // 5
        { S, Kosodelnik, A(a, b, be) }, // 6
        { S, Oba, A(a, h) }, // 31
    };
    return tabulka;
}

// The report's rows: the rhomboid has no row of r.
const QList<obrazec::TRadkySestavy<V>> &RadkySestavy()
{
    // Only a parallelogram with equal sides has an inscribed circle, hence nine rows against ten;
    // the order is otherwise the same, that of the enum.
    static const QList<obrazec::TRadkySestavy<V>> tabulka = {
        { Kosoctverec, { a, b, h, p, q, r, al, be, O, S } },
        { Kosodelnik, { a, b, h, p, q, al, be, O, S } },
    };
    return tabulka;
}

// The angle rows print their Greek letter in the report's Symbol font.
const QList<obrazec::TSymbol<V>> &Symboly()
{
    // The strings hold the Latin letters a and b, which the Symbol font draws as α and β; in
    // another font they would read like the names of the sides.
    static const QList<obrazec::TSymbol<V>> tabulka = { { al, "(a)" }, { be, "(b)" } };
    return tabulka;
}

// Common end of the Obarveni methods. Cislo has to be the variant that wrote the field, as the
// marks follow from it: 9 for side a means α and S were the inputs.
void Oznacit(V Vysledek, quint16 Cislo)
{
    // Set on the global page object, whose flag the registry was given, and before the lookup, so
    // it does not depend on the sheet being found.
    StrankaKosouhelnik.SpravnyVysledek = true;
    if (const TListKosouhelnik *list = ListStranky())
        list->Oznacit(Znaceni(), Vysledek, Cislo);
}

// Common end of the Vypocty methods. It leaves SpravnyVysledek alone, since a computable button is
// not yet a result.
void Podtrhnout(V Vysledek)
{
    if (const TListKosouhelnik *list = ListStranky())
        list->Podtrhnout(Podminky(), Vysledek);
}

} // namespace

// Bound in the sheet's .Vazby beside VypocetStranaA, whose variant numbers it shares. After
// variant 16 the one input is b, and eight fields are unused.
void TKosouhelnik::ObarveniStranaA(quint16 CisloVypoctu)
{
    Oznacit(a, CisloVypoctu);
}
void TKosouhelnik::ObarveniStranaB(quint16 CisloVypoctu)
{
    Oznacit(b, CisloVypoctu);
}
void TKosouhelnik::ObarveniVyska(quint16 CisloVypoctu)
{
    Oznacit(h, CisloVypoctu);
}
// The rhomboid's variants have three inputs: 5 means a, b and α, which leaves six fields unused.
void TKosouhelnik::ObarveniUhloprickaP(quint16 CisloVypoctu)
{
    Oznacit(p, CisloVypoctu);
}
// The numbers match those of p with α and β exchanged, so 11 means a and β here.
void TKosouhelnik::ObarveniUhloprickaQ(quint16 CisloVypoctu)
{
    Oznacit(q, CisloVypoctu);
}
void TKosouhelnik::ObarveniPolomerV(quint16 CisloVypoctu)
{
    Oznacit(r, CisloVypoctu);
}
void TKosouhelnik::ObarveniUhelA(quint16 CisloVypoctu)
{
    Oznacit(al, CisloVypoctu);
}
// A number has its meaning only together with the result: 4 means q and r here, but p and r for α.
void TKosouhelnik::ObarveniUhelB(quint16 CisloVypoctu)
{
    Oznacit(be, CisloVypoctu);
}
void TKosouhelnik::ObarveniObvod(quint16 CisloVypoctu)
{
    Oznacit(O, CisloVypoctu);
}
void TKosouhelnik::ObarveniObsah(quint16 CisloVypoctu)
{
    Oznacit(S, CisloVypoctu);
}

// Takes no shape, because the lines of both shapes are in one table and carry their own. It can be
// const, unlike the Obarveni methods, as it reports only to the sheet.
void TKosouhelnik::VypoctyStranaA() const
{
    Podtrhnout(a);
}
void TKosouhelnik::VypoctyStranaB() const
{
    Podtrhnout(b);
}
void TKosouhelnik::VypoctyVyska() const
{
    Podtrhnout(h);
}
void TKosouhelnik::VypoctyUhloprickaP() const
{
    Podtrhnout(p);
}
void TKosouhelnik::VypoctyUhloprickaQ() const
{
    Podtrhnout(q);
}
void TKosouhelnik::VypoctyPolomerV() const
{
    Podtrhnout(r);
}
void TKosouhelnik::VypoctyUhelA() const
{
    Podtrhnout(al);
}
void TKosouhelnik::VypoctyUhelB() const
{
    Podtrhnout(be);
}
void TKosouhelnik::VypoctyObvod() const
{
    Podtrhnout(O);
}
void TKosouhelnik::VypoctyObsah() const
{
    Podtrhnout(S);
}

// Called by the registered lambda for C05. The sheet gets the rows of both shapes and the angle
// symbols; without a sheet nothing happens.
void TKosouhelnik::Nahled() const
{
    if (const TListKosouhelnik *list = ListStranky())
        list->Nahled(RadkySestavy(), Symboly());
}

// Hands over no tables, unlike Nahled(), and likewise does nothing when the sheet is not found.
void TKosouhelnik::Tisk() const
{
    if (const TListKosouhelnik *list = ListStranky())
        list->Tisk();
}

} // namespace Matematika
