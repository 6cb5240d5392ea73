// Page logic of the cutting force (A14): its marking, computability and report.
#include "frame/StandardniSestava.h"
#include "frame/Varianty.h"
#include "frame/VystupyStranek.h"
#include "frame/Znaceni.h"
#include "machining/Obrabeni.h"
#include "machining/cutting_force/ReznaSilaL.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ResultButton.h"

#include <QLabel>

namespace Obrabeni {

namespace {

using V = TVelicinaRS;

// Marks a finished calculation on the sheet: Vstupy get the input colouring and Vysledky the mark
// of a computed field. If the sheet isn't found it returns before touching SpravnyVysledek, so the
// flag stays as it was.
void Oznacit(TReznaSila &Stranka, const QList<V> &Vstupy, const QList<V> &Vysledky)
{
    const TListReznaSila *list = TReznaSila::List();
    if (!list)
        return;
    // This is the flag that ReznaSilaChange clears and that the A14 registration below hands to
    // the outputs, so a marked sheet and a valid result go together.
    Stranka.SpravnyVysledek = true;
    for (V v : Vstupy)
        Stranka.ObarveniPole(list->Pole(v), convar::Obarvovat, convar::HodnotyVstupu);
    for (V v : Vysledky)
        znaceni::OznacitSpocitane(list->Pole(v));
}

// Each quantity here follows from exactly one pair of others, so the list of combinations holds
// the single pair A, B.
void Podtrhnout(platform::ResultButton *TlacitkoList, V A, V B)
{
    const TListReznaSila *list = TReznaSila::List();
    if (list)
        varianty::Podtrhnout(TlacitkoList, { { list->Pole(A), list->Pole(B) } });
}

// A caption that ends in "≈" as the report shows it: without that sign, with "(cca)".
QString Priblizne(const QLabel *Popisek)
{
    // Exactly one character is cut, whatever it is, and the space before it stays: "Y ≈" becomes
    // "Y (cca)". A caption without the sign would lose its last letter.
    return Popisek->text().chopped(1) + QStringLiteral("(cca)");
}

// Preview and print; the page has no export.
const bool Vystupy = VystupyStranek::Registrovat(QStringLiteral("A14"),
    { [] { return &StrankaReznaSila.SpravnyVysledek; }, [] { StrankaReznaSila.Nahled(); }, {} });

} // namespace

TListReznaSila *TReznaSila::List()
{
    // The name must match the one the sheet is registered and constructed with in ReznaSilaL.cpp.
    return NajitList<TListReznaSila>("tsReznaSila");
}

void TReznaSila::ObarveniPrurezTrisky()
{
    Oznacit(*this, { V::Odpor, V::SilaZ }, { V::Prurez });
}
void TReznaSila::ObarveniMernyOdpor()
{
    Oznacit(*this, { V::Prurez, V::SilaZ }, { V::Odpor });
}
void TReznaSila::ObarveniReznaSila()
{
    // One click yields all four forces, because Fy, Fx and F are derived from Fz alone, so all
    // four are marked as results.
    Oznacit(*this, { V::Prurez, V::Odpor }, { V::SilaZ, V::SilaY, V::SilaX, V::SilaXYZ });
}

void TReznaSila::VypoctyPrurezTrisky() const
{
    // The sheet is looked up here as well as in Podtrhnout because the button itself is read from
    // it.
    if (const TListReznaSila *list = List())
        Podtrhnout(list->bbRezSilaPrurez, V::Odpor, V::SilaZ);
}
void TReznaSila::VypoctyMernyOdpor() const
{
    if (const TListReznaSila *list = List())
        Podtrhnout(list->bbRezSilaOdpor, V::Prurez, V::SilaZ);
}
void TReznaSila::VypoctyReznaSila() const
{
    if (const TListReznaSila *list = List())
        Podtrhnout(list->bbRezSilaSila, V::Prurez, V::Odpor);
}

void TReznaSila::Nahled() const
{
    const TListReznaSila *list = List();
    if (!list)
        return;
    // The machining page's caption alone: the sheet has no sub-pages of its own.
    const platform::TabSheet *modul = list->pageControl() ? list->pageControl()->activePage() : list;
    // The report is built strictly between Zacit and Dokoncit, and the null check above comes
    // first, so a missing sheet starts no report.
    sestava::Zacit(modul->caption());
    sestava::Radek(1, list->bbRezSilaPrurez, list->jvceRezSilaPrurez, list->Jednotka(V::Prurez));
    sestava::Radek(2, list->bbRezSilaOdpor, list->jvceRezSilaOdpor, list->Jednotka(V::Odpor));
    // A heading for the forces below: it takes a row number but has no field, value or unit.
    sestava::Radek(3, list->bbRezSilaSila->text(), nullptr, QString(), QString());
    sestava::Radek(4, list->lblRezSilaSilaZ, list->jvceRezSilaSilaZ, list->Jednotka(V::SilaZ));
    // Fy, Fx and F go through Priblizne because their captions end in the sign; the caption of Fz
    // is plain "Z" and is passed as it is.
    sestava::Radek(5, Priblizne(list->lblRezSilaSilaY), list->jvceRezSilaSilaY, list->Jednotka(V::SilaY));
    sestava::Radek(6, Priblizne(list->lblRezSilaSilaX), list->jvceRezSilaSilaX, list->Jednotka(V::SilaX));
    sestava::Radek(
        7, Priblizne(list->lblRezSilaSilaXYZ), list->jvceRezSilaSilaXYZ, list->Jednotka(V::SilaXYZ));
    sestava::Dokoncit();
}

} // namespace Obrabeni
