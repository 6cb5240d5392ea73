// Page logic of the triangle (C03): marking, computable buttons and the report, from the
// sheet's tables.
#include "frame/ReportF.h"
#include "frame/StandardniSestava.h"
#include "frame/VystupyStranek.h"
#include "frame/convar.h"
#include "mathematics/Matematika.h"
#include "mathematics/triangle/TrojuhelnikL.h"
#include "mathematics/triangle/TrojuhelnikTabulky.h"
#include "platform/report/ReportItems.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/RadioGroup.h"

namespace Matematika {

namespace {

using V = TVelicinaTroj;

// Marks fields, underlines buttons and builds the report for the triangle page, with every
// decision depending on the triangle type selected on the sheet. The Obarveni methods pass a
// result and its variant to Oznacit, which raises SpravnyVysledek and colours inputs, unused
// fields and the result by the trojuhelnik tables. The Vypocty methods pass a quantity to
// Podtrhnout, which checks whether the filled fields suffice for it. Nahled picks the rows for the
// type and writes them into the shared ReportForm. The sheet is looked up anew each time and may
// be null.
TListTrojuhelnik *ListStranky()
{
    return NajitList<TListTrojuhelnik>("tsTrojuhelnik");
}

// Runs during static initialization; the lambdas reach StrankaTrojuhelnik only when they are
// called later.
const bool Vystupy = VystupyStranek::Registrovat(QStringLiteral("C03"),
    { [] { return &StrankaTrojuhelnik.SpravnyVysledek; }, [] { StrankaTrojuhelnik.Nahled(); }, {} });

// Marks the fields after Vysledek was computed with variant Cislo: the inputs, the fields not
// used (all but those the variant's row leaves alone for the type selected now), the result.
void Oznacit(V Vysledek, quint16 Cislo)
{
    // Raised before the sheet is looked up, so a missing sheet costs only the colours, not the
    // validity of the result.
    StrankaTrojuhelnik.SpravnyVysledek = true;
    const TListTrojuhelnik *list = ListStranky();
    if (!list)
        return;
    const int typ = list->Typ();
    const auto pole = [list](V v) { return list->Pole(v); };
    // The row must fit both the result and the variant; one row can serve several variants through
    // Cisla.
    for (const trojuhelnik::TZnaceni &z : trojuhelnik::Znaceni()) {
        if (z.Vysledek != Vysledek || !z.Cisla.contains(Cislo))
            continue;
        // A type without an entry yields an empty list, so no field is exempt from marking.
        const QList<V> neoznacene = z.Neoznacene.value(typ);
        const QList<V> vstupy = trojuhelnik::Vstupy(Vysledek, Cislo);
        for (V v : vstupy) {
            // An input exempt for this type is still coloured when the row has PevneVstupy.
            // Otherwise it keeps its look, because the loop below skips inputs as well.
            if (z.PevneVstupy || !neoznacene.contains(v))
                TObrazec::ObarveniPole(pole(v), convar::Obarvovat, convar::HodnotyVstupu);
        }
        for (V v : trojuhelnik::Vsechny()) {
            // The result is left out here because it gets its own colour at the end.
            if (v != Vysledek && !vstupy.contains(v) && !neoznacene.contains(v))
                TObrazec::ObarveniPole(pole(v), convar::Obarvovat, convar::HodnotyNepocitane);
        }
        // The first matching row decides; later rows are not looked at.
        break;
    }
    // Stands outside the loop, so the result is coloured even when no row matches.
    TObrazec::ObarveniPole(pole(Vysledek), convar::Obarvovat, convar::HodnotySpocitane);
}

// Underlines the button of Vysledek while one of its checks for the selected type holds.
void Podtrhnout(V Vysledek)
{
    const TListTrojuhelnik *list = ListStranky();
    if (!list)
        return;
    // The type index becomes a mask here, because a condition can apply to several types; Oznacit
    // uses the plain index instead.
    const quint32 typ = varianty::Bit(list->Typ());
    bool podtrzeno = false;
    for (const trojuhelnik::TPodminka &p : trojuhelnik::Podminky()) {
        // Once one condition holds, the remaining rows are skipped, so a later failing row cannot
        // take the underline away.
        if (podtrzeno || p.Vysledek != Vysledek || !(p.Typy & typ))
            continue;
        // Each group needs at least one filled field. With the groups {a, b} and {c}, filling b
        // and c is enough, while a and b without c is not. A condition with no groups would hold
        // at once.
        podtrzeno = std::all_of(p.Skupiny.begin(), p.Skupiny.end(), [list](const QList<V> &skupina) {
            return std::any_of(
                skupina.begin(), skupina.end(), [list](V v) { return varianty::Vyplneno(list->Pole(v)); });
        });
    }
    // Called with false too, which removes an underline left from earlier input.
    list->Tlacitko(Vysledek)->setUnderlined(podtrzeno);
}

// The report's rows by type: right, isosceles, equilateral, general.
const QList<V> &RadkySestavy(int Typ)
{
    // The right triangle has the longest list, 22 rows, and is the only one with the projections
    // PrumetnaA and PrumetnaB.
    static const QList<V> pravouhly = { V::StranaA, V::StranaB, V::StranaC, V::PolomerO, V::PolomerV,
        V::MeziStredy, V::VyskaA, V::VyskaB, V::VyskaC, V::TezniceA, V::TezniceB, V::TezniceC, V::PrumetnaA,
        V::PrumetnaB, V::UhelA, V::UhelB, V::UhelC, V::UhelA1, V::UhelB1, V::UhelC1, V::Obvod, V::Obsah };
    static const QList<V> obecny = { V::StranaA, V::StranaB, V::StranaC, V::PolomerO, V::PolomerV,
        V::MeziStredy, V::VyskaA, V::VyskaB, V::VyskaC, V::TezniceA, V::TezniceB, V::TezniceC, V::UhelA,
        V::UhelB, V::UhelC, V::UhelA1, V::UhelB1, V::UhelC1, V::Obvod, V::Obsah };
    // The 19 rows here are the general list without MeziStredy.
    static const QList<V> rovnostranny = { V::StranaA, V::StranaB, V::StranaC, V::PolomerO, V::PolomerV,
        V::VyskaA, V::VyskaB, V::VyskaC, V::TezniceA, V::TezniceB, V::TezniceC, V::UhelA, V::UhelB, V::UhelC,
        V::UhelA1, V::UhelB1, V::UhelC1, V::Obvod, V::Obsah };
    // A static empty list, so that an unknown type can also be answered with a valid reference.
    static const QList<V> zadne;
    switch (Typ) {
    case 0:
        return pravouhly;
    // The isosceles type and the general one share the same 20 rows.
    case 1:
    case 3:
        return obecny;
    case 2:
        return rovnostranny;
    }
    return zadne;
}

// The letters the symbol font shows as alpha, beta, gamma; the exterior angles with 1.
QString SymbolUhlu(V Velicina)
{
    // The empty default does a second job: Nahled takes a quantity with an empty symbol as not
    // being an angle.
    switch (Velicina) {
    case V::UhelA:
        return QStringLiteral("(a)");
    case V::UhelB:
        return QStringLiteral("(b)");
    case V::UhelC:
        return QStringLiteral("(g)");
    case V::UhelA1:
        return QStringLiteral("(a1)");
    case V::UhelB1:
        return QStringLiteral("(b1)");
    case V::UhelC1:
        return QStringLiteral("(g1)");
    default:
        return QString();
    }
}

// An angle's caption without its symbol: what stands before the blank and "(" ("Úhel (α)":
// "Úhel"); empty without "(".
QString BezSymbolu(const QString &Titulek)
{
    // In "Úhel (α)" the bracket is at index 5, so the first 4 characters remain. A missing bracket
    // gives -1, which fails the test just as a bracket at index 0 or 1 does.
    const qsizetype zavorka = Titulek.indexOf(QLatin1Char('('));
    return zavorka > 1 ? Titulek.left(zavorka - 1).trimmed() : QString();
}

} // namespace

// From here to ObarveniObsah each method only names its quantity; the variant number must be one
// the tables know for it.
void TTrojuhelnik::ObarveniStranaA(quint16 CisloVypoctu)
{
    Oznacit(V::StranaA, CisloVypoctu);
}
void TTrojuhelnik::ObarveniStranaB(quint16 CisloVypoctu)
{
    Oznacit(V::StranaB, CisloVypoctu);
}
void TTrojuhelnik::ObarveniStranaC(quint16 CisloVypoctu)
{
    Oznacit(V::StranaC, CisloVypoctu);
}
void TTrojuhelnik::ObarveniUhelA(quint16 CisloVypoctu)
{
    Oznacit(V::UhelA, CisloVypoctu);
}
void TTrojuhelnik::ObarveniUhelB(quint16 CisloVypoctu)
{
    Oznacit(V::UhelB, CisloVypoctu);
}
void TTrojuhelnik::ObarveniUhelC(quint16 CisloVypoctu)
{
    Oznacit(V::UhelC, CisloVypoctu);
}
void TTrojuhelnik::ObarveniUhelA1(quint16 CisloVypoctu)
{
    Oznacit(V::UhelA1, CisloVypoctu);
}
void TTrojuhelnik::ObarveniUhelB1(quint16 CisloVypoctu)
{
    Oznacit(V::UhelB1, CisloVypoctu);
}
void TTrojuhelnik::ObarveniUhelC1(quint16 CisloVypoctu)
{
    Oznacit(V::UhelC1, CisloVypoctu);
}
void TTrojuhelnik::ObarveniVyskaA(quint16 CisloVypoctu)
{
    Oznacit(V::VyskaA, CisloVypoctu);
}
void TTrojuhelnik::ObarveniVyskaB(quint16 CisloVypoctu)
{
    Oznacit(V::VyskaB, CisloVypoctu);
}
void TTrojuhelnik::ObarveniVyskaC(quint16 CisloVypoctu)
{
    Oznacit(V::VyskaC, CisloVypoctu);
}
void TTrojuhelnik::ObarveniTezniceA(quint16 CisloVypoctu)
{
    Oznacit(V::TezniceA, CisloVypoctu);
}
void TTrojuhelnik::ObarveniTezniceB(quint16 CisloVypoctu)
{
    Oznacit(V::TezniceB, CisloVypoctu);
}
void TTrojuhelnik::ObarveniTezniceC(quint16 CisloVypoctu)
{
    Oznacit(V::TezniceC, CisloVypoctu);
}
void TTrojuhelnik::ObarveniPolomerV(quint16 CisloVypoctu)
{
    Oznacit(V::PolomerV, CisloVypoctu);
}
void TTrojuhelnik::ObarveniPolomerO(quint16 CisloVypoctu)
{
    Oznacit(V::PolomerO, CisloVypoctu);
}
void TTrojuhelnik::ObarveniPrumetnaA(quint16 CisloVypoctu)
{
    Oznacit(V::PrumetnaA, CisloVypoctu);
}
void TTrojuhelnik::ObarveniPrumetnaB(quint16 CisloVypoctu)
{
    Oznacit(V::PrumetnaB, CisloVypoctu);
}
void TTrojuhelnik::ObarveniMeziStredy(quint16 CisloVypoctu)
{
    Oznacit(V::MeziStredy, CisloVypoctu);
}
void TTrojuhelnik::ObarveniObvod(quint16 CisloVypoctu)
{
    Oznacit(V::Obvod, CisloVypoctu);
}
void TTrojuhelnik::ObarveniObsah(quint16 CisloVypoctu)
{
    Oznacit(V::Obsah, CisloVypoctu);
}

// The const counterparts of the methods above; each rechecks a single button against the type
// selected at that moment.
void TTrojuhelnik::VypoctyStranaA() const
{
    Podtrhnout(V::StranaA);
}
void TTrojuhelnik::VypoctyStranaB() const
{
    Podtrhnout(V::StranaB);
}
void TTrojuhelnik::VypoctyStranaC() const
{
    Podtrhnout(V::StranaC);
}
void TTrojuhelnik::VypoctyUhelA() const
{
    Podtrhnout(V::UhelA);
}
void TTrojuhelnik::VypoctyUhelB() const
{
    Podtrhnout(V::UhelB);
}
void TTrojuhelnik::VypoctyUhelC() const
{
    Podtrhnout(V::UhelC);
}
void TTrojuhelnik::VypoctyUhelA1() const
{
    Podtrhnout(V::UhelA1);
}
void TTrojuhelnik::VypoctyUhelB1() const
{
    Podtrhnout(V::UhelB1);
}
void TTrojuhelnik::VypoctyUhelC1() const
{
    Podtrhnout(V::UhelC1);
}
void TTrojuhelnik::VypoctyVyskaA() const
{
    Podtrhnout(V::VyskaA);
}
void TTrojuhelnik::VypoctyVyskaB() const
{
    Podtrhnout(V::VyskaB);
}
void TTrojuhelnik::VypoctyVyskaC() const
{
    Podtrhnout(V::VyskaC);
}
void TTrojuhelnik::VypoctyTezniceA() const
{
    Podtrhnout(V::TezniceA);
}
void TTrojuhelnik::VypoctyTezniceB() const
{
    Podtrhnout(V::TezniceB);
}
void TTrojuhelnik::VypoctyTezniceC() const
{
    Podtrhnout(V::TezniceC);
}
void TTrojuhelnik::VypoctyPolomerV() const
{
    Podtrhnout(V::PolomerV);
}
void TTrojuhelnik::VypoctyPolomerO() const
{
    Podtrhnout(V::PolomerO);
}
void TTrojuhelnik::VypoctyPrumetnaA() const
{
    Podtrhnout(V::PrumetnaA);
}
void TTrojuhelnik::VypoctyPrumetnaB() const
{
    Podtrhnout(V::PrumetnaB);
}
void TTrojuhelnik::VypoctyMeziStredy() const
{
    Podtrhnout(V::MeziStredy);
}
void TTrojuhelnik::VypoctyObvod() const
{
    Podtrhnout(V::Obvod);
}
void TTrojuhelnik::VypoctyObsah() const
{
    Podtrhnout(V::Obsah);
}

void TTrojuhelnik::Nahled() const
{
    const TListTrojuhelnik *list = ListStranky();
    // Both are needed: the sheet supplies captions, values and units, the form receives them.
    if (!list || !ReportForm)
        return;
    // Has to come before anything is written, as the number of rows differs between types.
    VycistitReport();
    // Read once, so the heading and the choice of rows describe the same type.
    const int typ = list->Typ();
    ReportForm->rllblPolozka->setCaption(
        list->caption() + QStringLiteral(" (") + list->rgpTrojuhelnik->item(typ) + QStringLiteral(" )"));
    int n = 0;
    for (V v : RadkySestavy(typ)) {
        // Rows count from 1, and the same n addresses the row and its symbol label, which keeps
        // the two side by side.
        ++n;
        const QString symbol = SymbolUhlu(v);
        const QString titulek = list->Tlacitko(v)->text();
        platform::NumericEdit *pole = list->Pole(v);
        // An angle loses the bracketed part of its caption here, because its symbol goes into a
        // label of its own; other captions are printed whole.
        sestava::Radek(n, symbol.isEmpty() ? titulek : BezSymbolu(titulek), pole, sestava::TextPole(pole),
            list->Jednotka(v));
        if (!symbol.isEmpty())
            ReportForm->rllblSymbolRadku(n)->setCaption(symbol);
    }
    sestava::Obrazek(*list->imgTrojuhelniky);
    // Closes the report, so it stays behind the rows and the picture.
    sestava::Dokoncit();
}

} // namespace Matematika
