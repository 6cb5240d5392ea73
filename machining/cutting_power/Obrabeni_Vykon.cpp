// Page logic of the cutting power (A15): its marking, computability and report.
#include "frame/StandardniSestava.h"
#include "frame/VystupyStranek.h"
#include "machining/Obrabeni.h"
#include "machining/cutting_power/VykonL.h"

#include <QLabel>

namespace Obrabeni {

namespace {

using V = TVelicinaVY;
using L = TListVykon;
using varianty::Bit;

// After a computation every other field of the sub-page (the angle and the teeth included) was
// an input: one row per variant and sub-page.
const QList<znaceni::TRadekZnaceni<V>> &Znaceni()
{
    // Built once, on the first call, and then shared. A variant valid on two sub-pages gives two
    // rows, since the set of inputs differs with the fields each sub-page has.
    static const QList<znaceni::TRadekZnaceni<V>> tabulka = [] {
        QList<znaceni::TRadekZnaceni<V>> radky;
        for (const varianty::TVariantaVelicin<V> &v : L::Varianty()) {
            for (int p = L::Soustruzeni; p <= L::Vrtani; ++p) {
                // Situace is a set of bits, one per sub-page; a variant is skipped where its bit
                // is missing.
                if (!(v.Situace & Bit(p)))
                    continue;
                // Starts from all quantities of the sub-page and takes out the computed one; what
                // remains is the list of inputs.
                QList<V> vstupy = L::Veliciny(p);
                vstupy.removeAll(v.Vysledek);
                radky.append({ v.Vysledek, v.Cislo, Bit(p), vstupy, {} });
            }
        }
        return radky;
    }();
    return tabulka;
}

// Runs during static initialisation. StrankaVykon is named only inside the lambdas, so it is not
// touched until they are called.
const bool Vystupy = VystupyStranek::Registrovat(QStringLiteral("A15"),
    { [] { return &StrankaVykon.SpravnyVysledek; }, [] { StrankaVykon.Nahled(); }, {} });

} // namespace

TListVykon *TVykon::List()
{
    return NajitList<TListVykon>("tsVykon");
}

// Selects the marking row by three keys: the computed quantity, the variant number and the active
// sub-page. The flag is set before the sheet is looked up, so the result counts as valid even when
// no sheet is found.
void TVykon::Oznacit(TVelicinaVY Velicina, quint16 CisloVypoctu)
{
    SpravnyVysledek = true;
    if (const TListVykon *list = List())
        list->Oznacit(Znaceni(), Velicina, CisloVypoctu, list->AktivniPodlist());
}

void TVykon::Podtrhnout(TVelicinaVY Velicina) const
{
    if (const TListVykon *list = List()) {
        const int p = list->AktivniPodlist();
        // Only the combinations of the active sub-page are offered, so the same quantity can be
        // computable from different inputs on another one.
        list->Podtrhnout(p, Velicina, varianty::Kombinace(L::Varianty(), Velicina, p));
    }
}

// This and the following Obarveni methods differ only in the quantity they name. CisloVypoctu must
// be the number of the variant that was really computed, because it picks the row of the table.
void TVykon::ObarveniHloubkaRezu(quint16 CisloVypoctu)
{
    Oznacit(V::Hloubka, CisloVypoctu);
}
void TVykon::ObarveniPrumerVrtaku(quint16 CisloVypoctu)
{
    Oznacit(V::Prumer, CisloVypoctu);
}
void TVykon::ObarveniReznaRychlost(quint16 CisloVypoctu)
{
    Oznacit(V::Rezna, CisloVypoctu);
}
void TVykon::ObarveniSirkaRezu(quint16 CisloVypoctu)
{
    Oznacit(V::Sirka, CisloVypoctu);
}
void TVykon::ObarveniPocetZubu(quint16 CisloVypoctu)
{
    Oznacit(V::Zubu, CisloVypoctu);
}
void TVykon::ObarveniMernyOdpor(quint16 CisloVypoctu)
{
    Oznacit(V::Odpor, CisloVypoctu);
}
void TVykon::ObarveniPosuvNaOtacku(quint16 CisloVypoctu)
{
    Oznacit(V::PosuvOt, CisloVypoctu);
}
void TVykon::ObarveniPosuvZaMinutu(quint16 CisloVypoctu)
{
    Oznacit(V::PosuvMin, CisloVypoctu);
}
void TVykon::ObarveniUcinnost(quint16 CisloVypoctu)
{
    Oznacit(V::Ucinnost, CisloVypoctu);
}
void TVykon::ObarveniVykon(quint16 CisloVypoctu)
{
    Oznacit(V::Vykon, CisloVypoctu);
}

// The Vypocty methods pair with the Obarveni ones but take no variant number: they look at all the
// combinations for their quantity on the active sub-page.
void TVykon::VypoctyHloubkaRezu() const
{
    Podtrhnout(V::Hloubka);
}
void TVykon::VypoctyPrumerVrtaku() const
{
    Podtrhnout(V::Prumer);
}
void TVykon::VypoctyReznaRychlost() const
{
    Podtrhnout(V::Rezna);
}
void TVykon::VypoctySirkaRezu() const
{
    Podtrhnout(V::Sirka);
}
void TVykon::VypoctyPocetZubu() const
{
    Podtrhnout(V::Zubu);
}
void TVykon::VypoctyMernyOdpor() const
{
    Podtrhnout(V::Odpor);
}
void TVykon::VypoctyPosuvNaOtacku() const
{
    Podtrhnout(V::PosuvOt);
}
void TVykon::VypoctyPosuvZaMinutu() const
{
    Podtrhnout(V::PosuvMin);
}
void TVykon::VypoctyUcinnost() const
{
    Podtrhnout(V::Ucinnost);
}
void TVykon::VypoctyVykon() const
{
    Podtrhnout(V::Vykon);
}

void TVykon::Nahled() const
{
    const TListVykon *list = List();
    if (!list)
        return;
    // Read once, so that the rows, fields, captions and units all come from the same sub-page.
    const int p = list->AktivniPodlist();
    list->ZacitSestavu();
    const QList<V> radky = L::Veliciny(p);
    // Report rows count from 1 while the list is indexed from 0, hence n - 1 below.
    for (int n = 1; n <= radky.size(); ++n) {
        const V v = radky[n - 1];
        QWidget *pole = list->Pole(p, v);
        // The angle is captioned by a label and not by a result button, so it cannot go through
        // the general branch.
        if (v == V::Uhel) {
            sestava::Radek(n, list->lblVykonFrUhel, pole);
        } else if (v == V::Zubu) {
            // A rounded count is approximate.
            QString text = list->Titulek(p, v);
            // isHidden reports whether the label itself was hidden, regardless of its parents.
            // isVisible would also be false whenever the sheet is not on screen, and the "(cca)"
            // would be lost.
            if (!list->lblVykonVrZubu->isHidden())
                text += QStringLiteral(" (cca)");
            // The count is printed as the text of its field, with an empty unit.
            sestava::Radek(n, text, pole, sestava::TextPole(pole), QString());
        } else {
            sestava::Radek(n, list->Tlacitko(p, v), pole, list->Jednotka(p, v));
        }
    }
    sestava::Dokoncit();
}

} // namespace Obrabeni
