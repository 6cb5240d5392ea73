// Page logic of the solid and hollow cylinder (C12): its marking, computability and report tables.
#include "frame/VystupyStranek.h"
#include "mathematics/Matematika.h"
#include "mathematics/cylinder/ValecL.h"

namespace Matematika {

namespace {

using obrazec::A;
using namespace valec;

// Runs its initialiser for the registration alone; the constant itself is not read here. The page
// is filed under "C12" with two functions: one gives the address of the result flag, so its
// current state can be read at any time, the other builds the preview. The last, empty entry
// supplies nothing.
const bool Vystupy = VystupyStranek::Registrovat(QStringLiteral("C12"),
    { [] { return &StrankaValec.SpravnyVysledek; }, [] { StrankaValec.Nahled(); }, {} });

// The name must be the one the cylinder sheet goes by. A null result is expected and handled: the
// four functions that use the sheet then skip their work on it.
TListValec *ListStranky()
{
    return NajitList<TListValec>("tsValec");
}

// By result and variant: the inputs, then the fields not used, each in this order. The variant
// numbers of the two shapes do not overlap (variant 1 of D and R serves both), so every line
// serves every shape; a solid cylinder's variant marks the disabled d, r and t as not used too.
const QList<obrazec::TZnaceni<TVelicinaValec>> &Znaceni()
{
    // The numbers are those of the formula tables in Valec.cpp, and the inputs are the fields
    // those formulas read. For example, variant 10 of h there computes V ÷ (t · π · (D − t)), so
    // its row here lists D, t and V as inputs. When a formula is added or changes its inputs, its
    // row has to change with it. In each row the result, the inputs and the unused fields name all
    // nine quantities exactly once, so a new mark fully replaces the marks of the variant before
    // it. The number means something only together with the result: variant 1 takes R for D, but r
    // for d.
    static const QList<obrazec::TZnaceni<TVelicinaValec>> tabulka = {
        { D, 1, Kazdy, { R }, { d, r, h, t, Sp, V, S } },
        { D, 2, Kazdy, { h, V }, { R, d, r, t, Sp, S } },
        { D, 3, Kazdy, { h, Sp }, { R, d, r, t, V, S } },
        { D, 4, Kazdy, { d, t }, { R, r, h, Sp, V, S } },
        { D, 5, Kazdy, { d, h, V }, { R, r, t, Sp, S } },
        { D, 6, Kazdy, { d, h, Sp }, { R, r, t, V, S } },
        { D, 7, Kazdy, { r, t }, { R, d, h, Sp, V, S } },
        { D, 8, Kazdy, { r, h, V }, { R, d, t, Sp, S } },
        { D, 9, Kazdy, { r, h, Sp }, { R, d, t, V, S } },
        { D, 10, Kazdy, { h, t, V }, { R, d, r, Sp, S } },

        { R, 1, Kazdy, { D }, { d, r, h, t, Sp, V, S } },
        { R, 2, Kazdy, { h, V }, { D, d, r, t, Sp, S } },
        { R, 3, Kazdy, { h, Sp }, { D, d, r, t, V, S } },
        { R, 4, Kazdy, { d, t }, { D, r, h, Sp, V, S } },
        { R, 5, Kazdy, { d, h, V }, { D, r, t, Sp, S } },
        { R, 6, Kazdy, { d, h, Sp }, { D, r, t, V, S } },
        { R, 7, Kazdy, { r, t }, { D, d, h, Sp, V, S } },
        { R, 8, Kazdy, { r, h, V }, { D, d, t, Sp, S } },
        { R, 9, Kazdy, { r, h, Sp }, { D, d, t, V, S } },
        { R, 10, Kazdy, { h, t, V }, { D, d, r, Sp, S } },

        { d, 1, Kazdy, { r }, { D, R, h, t, Sp, V, S } },
        { d, 2, Kazdy, { D, t }, { r, R, h, Sp, V, S } },
        { d, 3, Kazdy, { D, h, V }, { r, R, t, Sp, S } },
        { d, 4, Kazdy, { D, h, Sp }, { r, R, t, V, S } },
        { d, 5, Kazdy, { R, t }, { D, r, h, Sp, V, S } },
        { d, 6, Kazdy, { R, h, V }, { D, r, t, Sp, S } },
        { d, 7, Kazdy, { R, h, Sp }, { D, r, t, V, S } },
        { d, 8, Kazdy, { h, t, V }, { D, r, R, Sp, S } },

        { r, 1, Kazdy, { d }, { D, R, h, t, Sp, V, S } },
        { r, 2, Kazdy, { D, t }, { d, R, h, Sp, V, S } },
        { r, 3, Kazdy, { D, h, V }, { d, R, t, Sp, S } },
        { r, 4, Kazdy, { D, h, Sp }, { d, R, t, V, S } },
        { r, 5, Kazdy, { R, t }, { D, d, h, Sp, V, S } },
        { r, 6, Kazdy, { R, h, V }, { D, d, t, Sp, S } },
        { r, 7, Kazdy, { R, h, Sp }, { D, d, t, V, S } },
        { r, 8, Kazdy, { h, t, V }, { D, d, R, Sp, S } },

        { h, 1, Kazdy, { D, V }, { d, R, r, t, Sp, S } },
        { h, 2, Kazdy, { D, Sp }, { d, R, r, t, V, S } },
        { h, 3, Kazdy, { D, S }, { d, R, r, t, Sp, V } },
        { h, 4, Kazdy, { R, V }, { D, d, r, t, Sp, S } },
        { h, 5, Kazdy, { R, Sp }, { D, d, r, t, V, S } },
        { h, 6, Kazdy, { R, S }, { D, d, r, t, Sp, V } },
        { h, 7, Kazdy, { D, d, V }, { R, r, t, Sp, S } },
        { h, 8, Kazdy, { D, d, Sp }, { R, r, t, V, S } },
        { h, 9, Kazdy, { D, d, S }, { R, r, t, Sp, V } },
        { h, 10, Kazdy, { D, t, V }, { d, R, r, Sp, S } },
        { h, 11, Kazdy, { d, t, V }, { D, R, r, Sp, S } },
        { h, 12, Kazdy, { R, r, V }, { D, d, t, Sp, S } },
        { h, 13, Kazdy, { R, r, Sp }, { D, d, t, V, S } },
        { h, 14, Kazdy, { R, r, S }, { D, d, t, Sp, V } },
        { h, 15, Kazdy, { R, t, V }, { D, d, r, Sp, S } },
        { h, 16, Kazdy, { r, t, V }, { D, d, R, Sp, S } },

        { t, 1, Kazdy, { D, d }, { R, r, h, Sp, V, S } },
        { t, 2, Kazdy, { R, r }, { D, d, h, Sp, V, S } },

        { Sp, 1, Kazdy, { D, h }, { d, R, r, t, V, S } },
        { Sp, 2, Kazdy, { R, h }, { D, d, r, t, V, S } },
        { Sp, 3, Kazdy, { D, d, h }, { R, r, t, V, S } },
        { Sp, 4, Kazdy, { R, r, h }, { D, d, t, V, S } },

        { V, 1, Kazdy, { D, h }, { d, R, r, t, Sp, S } },
        { V, 2, Kazdy, { R, h }, { D, d, r, t, Sp, S } },
        { V, 3, Kazdy, { D, d, h }, { R, r, t, Sp, S } },
        { V, 4, Kazdy, { D, h, t }, { d, R, r, Sp, S } },
        { V, 5, Kazdy, { d, h, t }, { D, R, r, Sp, S } },
        { V, 6, Kazdy, { R, r, h }, { D, d, t, Sp, S } },
        { V, 7, Kazdy, { R, h, t }, { D, d, r, Sp, S } },
        { V, 8, Kazdy, { r, h, t }, { D, d, R, Sp, S } },

        { S, 1, Kazdy, { D, h }, { d, R, r, t, V, Sp } },
        { S, 2, Kazdy, { R, h }, { D, d, r, t, V, Sp } },
        { S, 3, Kazdy, { D, d, h }, { R, r, t, V, Sp } },
        { S, 4, Kazdy, { R, r, h }, { D, d, t, V, Sp } },
    };
    return tabulka;
}

// The underline chains: each button's conditions for the solid, for the hollow cylinder, then
// the other size of D and R, tried last for every shape.
const QList<obrazec::TPodminka<TVelicinaValec>> &Podminky()
{
    // Each input set matches one variant of Znaceni(), but the rows carry no numbers, so nothing
    // links the two tables except their content. For D there are two sets for the solid cylinder,
    // seven for the hollow one and one for both, which together are its ten variants. A set under
    // the wrong shape would underline a button whose formula Valec.cpp refuses for that shape. The
    // sets with t belong to the hollow cylinder alone, as a solid one has no wall.
    static const QList<obrazec::TPodminka<TVelicinaValec>> tabulka = {
        { D, Plny, A(h, V) },
        { D, Plny, A(h, Sp) },
        { D, Duty, A(d, t) },
        { D, Duty, A(d, h, V) },
        { D, Duty, A(d, h, Sp) },
        { D, Duty, A(r, t) },
        { D, Duty, A(r, h, V) },
        { D, Duty, A(r, h, Sp) },
        { D, Duty, A(h, t, V) },
        { D, Kazdy, A(R) },

        // The solid cylinder leaves the buttons of d, r and t alone.
        { d, Duty, A(r) },
        { d, Duty, A(D, t) },
        { d, Duty, A(D, h, V) },
        { d, Duty, A(D, h, Sp) },
        { d, Duty, A(R, t) },
        { d, Duty, A(R, h, V) },
        { d, Duty, A(R, h, Sp) },
        { d, Duty, A(h, t, V) },

        { R, Plny, A(h, V) },
        { R, Plny, A(h, Sp) },
        { R, Duty, A(d, t) },
        { R, Duty, A(d, h, V) },
        { R, Duty, A(d, h, Sp) },
        { R, Duty, A(r, t) },
        { R, Duty, A(r, h, V) },
        { R, Duty, A(r, h, Sp) },
        { R, Duty, A(h, t, V) },
        { R, Kazdy, A(D) },

        { r, Duty, A(d) },
        { r, Duty, A(D, t) },
        { r, Duty, A(D, h, V) },
        { r, Duty, A(D, h, Sp) },
        { r, Duty, A(R, t) },
        { r, Duty, A(R, h, V) },
        { r, Duty, A(R, h, Sp) },
        { r, Duty, A(h, t, V) },

        { h, Plny, A(D, V) },
        { h, Plny, A(D, Sp) },
        { h, Plny, A(D, S) },
        { h, Plny, A(R, V) },
        { h, Plny, A(R, Sp) },
        { h, Plny, A(R, S) },
        { h, Duty, A(D, d, V) },
        { h, Duty, A(D, d, Sp) },
        { h, Duty, A(D, d, S) },
        { h, Duty, A(D, t, V) },
        { h, Duty, A(d, t, V) },
        { h, Duty, A(R, r, V) },
        { h, Duty, A(R, r, Sp) },
        { h, Duty, A(R, r, S) },
        { h, Duty, A(R, t, V) },
        { h, Duty, A(r, t, V) },

        { t, Duty, A(D, d) },
        { t, Duty, A(R, r) },

        { Sp, Plny, A(D, h) },
        { Sp, Plny, A(R, h) },
        { Sp, Duty, A(D, d, h) },
        { Sp, Duty, A(R, r, h) },

        { V, Plny, A(D, h) },
        { V, Plny, A(R, h) },
        { V, Duty, A(D, d, h) },
        { V, Duty, A(D, h, t) },
        { V, Duty, A(d, h, t) },
        { V, Duty, A(R, r, h) },
        { V, Duty, A(R, h, t) },
        { V, Duty, A(r, h, t) },

        { S, Plny, A(D, h) },
        { S, Plny, A(R, h) },
        { S, Duty, A(D, d, h) },
        { S, Duty, A(R, r, h) },
    };
    return tabulka;
}

// The report's rows: the solid cylinder has none of d, r and t.
const QList<obrazec::TRadkySestavy<TVelicinaValec>> &RadkySestavy()
{
    // Each shape has a row of its own here, unlike the cuboid page, where one row serves both. The
    // hollow cylinder lists all nine quantities, with each inner size right after the outer one;
    // the solid one lists six.
    static const QList<obrazec::TRadkySestavy<TVelicinaValec>> tabulka = {
        { Plny, { D, R, h, Sp, V, S } },
        { Duty, { D, d, R, r, h, t, Sp, V, S } },
    };
    return tabulka;
}

// The shared end of the nine Obarveni methods. It declares the result valid first and only then
// marks the fields, so the flag does not depend on the sheet being found. No check of the result
// is made here; that has to be done before the call.
void Oznacit(TVelicinaValec Vysledek, quint16 Cislo)
{
    StrankaValec.SpravnyVysledek = true;
    if (const TListValec *list = ListStranky())
        list->Oznacit(Znaceni(), Vysledek, Cislo);
}

// The shared end of the nine Vypocty methods. It works on the sheet only and leaves
// SpravnyVysledek alone, so it can be repeated after each change of input without making an old
// result look valid.
void Podtrhnout(TVelicinaValec Vysledek)
{
    if (const TListValec *list = ListStranky())
        list->Podtrhnout(Podminky(), Vysledek);
}

} // namespace

// Each of these methods fixes one quantity and adds the variant number it was given. A number that
// has no row for that quantity in Znaceni() is not caught here, since the number is passed on
// unchecked.
void TValec::ObarveniPrumer(quint16 CisloVypoctu)
{
    Oznacit(D, CisloVypoctu);
}
// Only the case of the letter separates the inner size from the outer one: d and r are inner, D
// and R outer. A slip still compiles and marks the fields of another variant, as most numbers
// exist for both.
void TValec::ObarveniPrumerVnitrni(quint16 CisloVypoctu)
{
    Oznacit(d, CisloVypoctu);
}
void TValec::ObarveniPolomer(quint16 CisloVypoctu)
{
    Oznacit(R, CisloVypoctu);
}
void TValec::ObarveniPolomerVnitrni(quint16 CisloVypoctu)
{
    Oznacit(r, CisloVypoctu);
}
void TValec::ObarveniVyska(quint16 CisloVypoctu)
{
    Oznacit(h, CisloVypoctu);
}
void TValec::ObarveniTloustka(quint16 CisloVypoctu)
{
    Oznacit(t, CisloVypoctu);
}
// Sp is the lateral area and S the whole surface; both have variants 1 to 4 with the same inputs,
// so mixing them up would show only in which field is marked as the result.
void TValec::ObarveniObsahPlaste(quint16 CisloVypoctu)
{
    Oznacit(Sp, CisloVypoctu);
}
void TValec::ObarveniObjem(quint16 CisloVypoctu)
{
    Oznacit(V, CisloVypoctu);
}
void TValec::ObarveniObsahPovrchu(quint16 CisloVypoctu)
{
    Oznacit(S, CisloVypoctu);
}

// These methods take no variant, because underlining asks whether any input set of the quantity is
// filled in, not which formula was used.
void TValec::VypoctyPrumer() const
{
    Podtrhnout(D);
}
// For a solid cylinder Podminky() has no row for d, r or t, so the calls for these three find
// nothing to apply.
void TValec::VypoctyPrumerVnitrni() const
{
    Podtrhnout(d);
}
void TValec::VypoctyPolomer() const
{
    Podtrhnout(R);
}
void TValec::VypoctyPolomerVnitrni() const
{
    Podtrhnout(r);
}
void TValec::VypoctyVyska() const
{
    Podtrhnout(h);
}
void TValec::VypoctyTloustka() const
{
    Podtrhnout(t);
}
void TValec::VypoctyObsahPlaste() const
{
    Podtrhnout(Sp);
}
void TValec::VypoctyObjem() const
{
    Podtrhnout(V);
}
void TValec::VypoctyObsahPovrchu() const
{
    Podtrhnout(S);
}

// Passes the row table for both shapes; the shape is not chosen here. The second argument is left
// empty, as the rows are all this page adds.
void TValec::Nahled() const
{
    if (const TListValec *list = ListStranky())
        list->Nahled(RadkySestavy(), {});
}

// Printing gets no table from the page, so a change to RadkySestavy() is made for the preview and
// not handed over here.
void TValec::Tisk() const
{
    if (const TListValec *list = ListStranky())
        list->Tisk();
}

} // namespace Matematika
