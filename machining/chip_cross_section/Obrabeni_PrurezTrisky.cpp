// Page logic of the chip cross-section (A04): its marking, computability and report tables.
#include "frame/ReportF.h"
#include "frame/StandardniSestava.h"
#include "frame/VystupyStranek.h"
#include "machining/Obrabeni.h"
#include "machining/chip_cross_section/PrurezTriskyL.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/RadioGroup.h"

#include <QLabel>

namespace Obrabeni {

namespace {

using V = TVelicinaPT;
using L = TListPrurezTrisky;
using varianty::Bit;

// Sub-pages (marking) and situations (computability: drilling by hole type).
constexpr quint32 So = Bit(L::Soustruzeni);
constexpr quint32 Fr = Bit(L::Frezovani);
constexpr quint32 Vr = Bit(L::Vrtani);
constexpr quint32 Plny = Bit(L::VrtaniPlny);
// The two hole types are situations of their own, used only in the computability table. The
// marking table uses the one drilling bit, because its variant numbers already separate the hole
// types.
constexpr quint32 Predvrtany = Bit(L::VrtaniPredvrtany);

// After a computation: the inputs of the variant and the field it did not use. The variant
// number alone tells drilling into solid material from a pre-drilled hole.
const QList<znaceni::TRadekZnaceni<V>> &Znaceni()
{
    // A row reads: computed quantity, variant number, sub-pages, inputs, unused fields. Diameter
    // variant 2 in drilling marks feed, cutting edges and cross-section as inputs and the
    // pre-drilled diameter as unused; variant 3 has that diameter among the inputs instead.
    // Variant numbers count per quantity across the sub-pages, so they must agree with the ones
    // the Vypocet methods of PruTrisky test.
    static const QList<znaceni::TRadekZnaceni<V>> tabulka = {
        { V::Hloubka, 1, So, { V::PosuvOt, V::Prurez }, {} },
        { V::PosuvOt, 1, So, { V::Hloubka, V::Prurez }, {} },
        { V::Prurez, 1, So, { V::Hloubka, V::PosuvOt }, {} },
        { V::Sirka, 1, Fr, { V::Prumer, V::Hloubka, V::PosuvZ, V::Prurez }, {} },
        { V::PosuvZ, 1, Fr, { V::Prumer, V::Hloubka, V::Sirka, V::Prurez }, {} },
        { V::Prurez, 2, Fr, { V::Prumer, V::Hloubka, V::Sirka, V::PosuvZ }, {} },
        { V::Prumer, 2, Vr, { V::PosuvOt, V::Zubu, V::Prurez }, { V::Predvrtany } },
        { V::Prumer, 3, Vr, { V::Predvrtany, V::PosuvOt, V::Zubu, V::Prurez }, {} },
        { V::Predvrtany, 1, Vr, { V::Prumer, V::PosuvOt, V::Zubu, V::Prurez }, {} },
        { V::PosuvOt, 2, Vr, { V::Prumer, V::Zubu, V::Prurez }, { V::Predvrtany } },
        { V::PosuvOt, 3, Vr, { V::Prumer, V::Predvrtany, V::Zubu, V::Prurez }, {} },
        { V::Prurez, 3, Vr, { V::Prumer, V::PosuvOt, V::Zubu }, { V::Predvrtany } },
        { V::Prurez, 4, Vr, { V::Prumer, V::Predvrtany, V::PosuvOt, V::Zubu }, {} },
    };
    return tabulka;
}

// The inputs that make a result button computable in a situation; the cutting edges count
// when the list has a choice.
const QList<varianty::TKombinace<V>> &Kombinace()
{
    // These rows carry no variant number, since nothing has been computed yet when they are
    // consulted; the situation picks the row. The feed per revolution has three: turning, solid
    // drilling and pre-drilled drilling. The input sets repeat those of the marking table, so a
    // changed formula input has to be changed in both.
    static const QList<varianty::TKombinace<V>> tabulka = {
        { V::Hloubka, So, { V::PosuvOt, V::Prurez } },
        { V::PosuvOt, So, { V::Hloubka, V::Prurez } },
        { V::Prurez, So, { V::Hloubka, V::PosuvOt } },
        { V::Sirka, Fr, { V::Prumer, V::Hloubka, V::PosuvZ, V::Prurez } },
        { V::PosuvZ, Fr, { V::Prumer, V::Hloubka, V::Sirka, V::Prurez } },
        { V::Prurez, Fr, { V::Prumer, V::Hloubka, V::Sirka, V::PosuvZ } },
        { V::Prumer, Plny, { V::PosuvOt, V::Zubu, V::Prurez } },
        { V::Prumer, Predvrtany, { V::Predvrtany, V::PosuvOt, V::Zubu, V::Prurez } },
        { V::Predvrtany, Predvrtany, { V::Prumer, V::PosuvOt, V::Zubu, V::Prurez } },
        { V::PosuvOt, Plny, { V::Prumer, V::Zubu, V::Prurez } },
        { V::PosuvOt, Predvrtany, { V::Prumer, V::Predvrtany, V::Zubu, V::Prurez } },
        { V::Prurez, Plny, { V::Prumer, V::PosuvOt, V::Zubu } },
        { V::Prurez, Predvrtany, { V::Prumer, V::Predvrtany, V::PosuvOt, V::Zubu } },
    };
    return tabulka;
}

// Initialising this constant is what runs the registration, before any code here asks for it. The
// page object is reached only inside the lambdas, when they are called, so the registration does
// not depend on that object being constructed first.
const bool Vystupy = VystupyStranek::Registrovat(QStringLiteral("A04"),
    { [] { return &StrankaPrurezTrisky.SpravnyVysledek; }, [] { StrankaPrurezTrisky.Nahled(); }, {} });

} // namespace

// The result can be null, and each method here that uses the page tests it first.
TListPrurezTrisky *TPrurezTrisky::List()
{
    return NajitList<TListPrurezTrisky>("tsPrurezTrisky");
}

void TPrurezTrisky::Oznacit(TVelicinaPT Velicina, quint16 CisloVypoctu)
{
    // Set before the page is looked up, so the flag the outputs read is true even when there is no
    // page to mark, and also for the milling quantities that return early below.
    SpravnyVysledek = true;
    const TListPrurezTrisky *list = List();
    if (!list)
        return;
    const int p = list->AktivniPodlist();
    // No variant computes the milling cutter's diameter or the depth: their fields stay as
    // they are.
    if (p == L::Frezovani && (Velicina == V::Prumer || Velicina == V::Hloubka))
        return;
    // The sub-page goes in along with the variant number because the number alone is not unique:
    // variant 1 of the cross-section is turning, variant 1 of the cutting width is milling.
    list->Oznacit(Znaceni(), Velicina, CisloVypoctu, p);
}

void TPrurezTrisky::Podtrhnout(TVelicinaPT Velicina) const
{
    // The inputs are looked up by situation, which tells the two hole types apart, while the
    // fields to underline are found by sub-page, which is the same for both.
    if (const TListPrurezTrisky *list = List())
        list->Podtrhnout(
            list->AktivniPodlist(), Velicina, varianty::Kombinace(Kombinace(), Velicina, list->Situace()));
}

// From here down each quantity has a pair of entry points. The Obarveni one hands on the variant
// that was computed; the Vypocty one needs no number, as the current situation decides the inputs.
void TPrurezTrisky::ObarveniPrumerNastroje(quint16 CisloVypoctu)
{
    Oznacit(V::Prumer, CisloVypoctu);
}
void TPrurezTrisky::VypoctyPrumerNastroje() const
{
    Podtrhnout(V::Prumer);
}
void TPrurezTrisky::ObarveniPredvrtanyPrumer(quint16 CisloVypoctu)
{
    Oznacit(V::Predvrtany, CisloVypoctu);
}
void TPrurezTrisky::VypoctyPredvrtanyPrumer() const
{
    Podtrhnout(V::Predvrtany);
}
// In milling this only sets the result flag, because Oznacit leaves the depth fields alone there.
void TPrurezTrisky::ObarveniHloubkaRezu(quint16 CisloVypoctu)
{
    Oznacit(V::Hloubka, CisloVypoctu);
}
void TPrurezTrisky::VypoctyHloubkaRezu() const
{
    Podtrhnout(V::Hloubka);
}
void TPrurezTrisky::ObarveniSirkaRezu(quint16 CisloVypoctu)
{
    Oznacit(V::Sirka, CisloVypoctu);
}
void TPrurezTrisky::VypoctySirkaRezu() const
{
    Podtrhnout(V::Sirka);
}
// Variant 1 is turning, 2 drilling into solid material and 3 opening a pre-drilled hole.
void TPrurezTrisky::ObarveniPosuvNaOtacku(quint16 CisloVypoctu)
{
    Oznacit(V::PosuvOt, CisloVypoctu);
}
void TPrurezTrisky::VypoctyPosuvNaOtacku() const
{
    Podtrhnout(V::PosuvOt);
}
void TPrurezTrisky::ObarveniPosuvNaZub(quint16 CisloVypoctu)
{
    Oznacit(V::PosuvZ, CisloVypoctu);
}
void TPrurezTrisky::VypoctyPosuvNaZub() const
{
    Podtrhnout(V::PosuvZ);
}
// Variant 1 is turning, 2 milling, 3 drilling into solid material and 4 opening a pre-drilled
// hole.
void TPrurezTrisky::ObarveniPrurezTrisky(quint16 CisloVypoctu)
{
    Oznacit(V::Prurez, CisloVypoctu);
}
void TPrurezTrisky::VypoctyPrurezTrisky() const
{
    Podtrhnout(V::Prurez);
}

void TPrurezTrisky::Nahled() const
{
    const TListPrurezTrisky *list = List();
    if (!list)
        return;
    const int p = list->AktivniPodlist();
    // Opens the report before the first row is written; Dokoncit closes it after the last one, for
    // every sub-page.
    list->ZacitSestavu();
    // Takes the button, field and unit of a quantity from the active sub-page, so the same
    // quantity can stand at a different row number on each: the cross-section is row 3 in turning,
    // 5 in milling and 6 in drilling.
    const auto radek = [list, p](int N, V v) {
        sestava::Radek(N, list->Tlacitko(p, v), list->Pole(p, v), list->Jednotka(p, v));
    };
    switch (p) {
    case L::Soustruzeni:
        radek(1, V::Hloubka);
        radek(2, V::PosuvOt);
        radek(3, V::Prurez);
        break;
    case L::Frezovani:
        radek(1, V::Prumer);
        radek(2, V::Hloubka);
        radek(3, V::Sirka);
        radek(4, V::PosuvZ);
        radek(5, V::Prurez);
        break;
    // Drilling. The hole type is printed first, and the pre-drilled diameter keeps its row for
    // both hole types, so the numbers of the rows after it do not shift.
    default:
        sestava::Radek(1, list->rgpPruTriskyVrOtvor);
        radek(2, V::Prumer);
        radek(3, V::Predvrtany);
        radek(4, V::PosuvOt);
        // The cutting edges come from a combo box and have no unit, so this row bypasses the
        // lambda.
        sestava::Radek(5, list->lblPruTriskyVrZubu, list->cbxPruTriskyVrZubu);
        if (ReportForm) // chosen from a list, yet a count
            ReportForm->rllblHodnota(5)->setCellType(report::CellType::Number);
        // The cell type above is addressed by row number 5; inserting a row before the cutting
        // edges means changing both numbers there.
        radek(6, V::Prurez);
        break;
    }
    sestava::Dokoncit();
}

} // namespace Obrabeni
