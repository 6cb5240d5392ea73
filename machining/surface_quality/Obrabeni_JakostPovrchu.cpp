// Page logic of the surface quality (A07): its marking table, its computability and its
// report with the page's picture or the chart of peaks and valleys.
#include "frame/Obrazky.h"
#include "frame/ReportF.h"
#include "frame/StandardniSestava.h"
#include "frame/VystupyStranek.h"
#include "frame/convar.h"
#include "machining/Obrabeni.h"
#include "machining/surface_quality/GrafJakosti.h"
#include "machining/surface_quality/JakostPovrchuL.h"
#include "platform/report/ReportItems.h"
#include "platform/widgets/RadioGroup.h"

#include <QGroupBox>
#include <QLabel>
#include <QPicture>

namespace Obrabeni {

namespace {

using V = TVelicinaJP;
using L = TListJakostPovrchu;
using varianty::Bit;

// Masks for Podlisty. Oznacit tests them with a bitwise AND against the bit of the active
// sub-page, so one row could also serve both with So | Fr.
constexpr quint32 So = Bit(L::Soustruzeni);
constexpr quint32 Fr = Bit(L::Frezovani);

// After a computation on the variant's sub-page: its inputs, the fields it did not use, and
// the fields that get their read-only colour back (Ra, which only turning results show).
struct TRadekZnaceni
{
    // Vysledek, Cislo and the active sub-page together form the key by which Oznacit finds its
    // row.
    V Vysledek;
    quint16 Cislo;
    quint32 Podlisty;
    QList<V> Vstupy;
    // Ra of turning leaves Vyska out and the milling feed per tooth leaves out Bocni and Zubu, so
    // these are handed over apart from the inputs.
    QList<V> Nepouzite;
    QList<V> JenProCteni;
};

// The numbers are those of the formula variants, so a variant added there needs a row here or its
// inputs stay unmarked. The numbers of Vyska run on across the sub-pages: 1 is turning, 2 to 5 are
// milling.
const QList<TRadekZnaceni> &Znaceni()
{
    static const QList<TRadekZnaceni> tabulka = {
        { V::Polomer, 1, So, { V::PosuvOt, V::Vyska }, {}, { V::Uchylka } },
        { V::PosuvOt, 1, So, { V::Polomer, V::Vyska }, {}, { V::Uchylka } },
        { V::Vyska, 1, So, { V::Polomer, V::PosuvOt }, {}, { V::Uchylka } },
        { V::Uchylka, 1, So, { V::Polomer, V::PosuvOt }, { V::Vyska }, {} },
        { V::Prumer, 1, Fr, { V::PosuvZ, V::Vyska }, {}, {} },
        { V::Prumer, 2, Fr, { V::PosuvZ, V::Zubu, V::Vyska }, {}, {} },
        { V::Prumer, 3, Fr, { V::PosuvZ, V::Zubu, V::Vyska }, {}, {} },
        { V::Bocni, 1, Fr, { V::Prumer, V::Vyska }, {}, {} },
        { V::PosuvZ, 1, Fr, { V::Prumer, V::Vyska }, { V::Bocni, V::Zubu }, {} },
        { V::Zubu, 1, Fr, { V::Prumer, V::PosuvZ, V::Vyska }, {}, {} },
        { V::Zubu, 2, Fr, { V::Prumer, V::PosuvZ, V::Vyska }, {}, {} },
        { V::Vyska, 2, Fr, { V::Prumer, V::PosuvZ }, {}, {} },
        { V::Vyska, 3, Fr, { V::Prumer, V::PosuvZ, V::Zubu }, {}, {} },
        { V::Vyska, 4, Fr, { V::Prumer, V::PosuvZ, V::Zubu }, {}, {} },
        { V::Vyska, 5, Fr, { V::Prumer, V::Bocni }, {}, {} },
    };
    return tabulka;
}

// The constant exists for the effect of its initialiser, which registers the page before main
// runs. The lambdas touch the page object only when called, and the first returns the address of
// the flag, so its current value is read and not a copy from start-up.
const bool Vystupy = VystupyStranek::Registrovat(QStringLiteral("A07"),
    { [] { return &StrankaJakostPovrchu.SpravnyVysledek; }, [] { StrankaJakostPovrchu.Nahled(); }, {} });

const QString Mikrometr = QStringLiteral("µm");

// The conversion group from row N on: its caption, then Rz and Ra.
void RadkyPrepoctu(const L &List, int N)
{
    // Takes three rows, N to N + 2; Nahled counts on that when it places the group.
    sestava::Radek(N, List.gbxJakPovPrepocet->title(), List.gbxJakPovPrepocet, QString(), QString());
    sestava::Radek(N + 1, List.bbJakPovPrepRz, List.jvceJakPovPrepRz, Mikrometr);
    sestava::Radek(N + 2, List.bbJakPovPrepRa, List.jvceJakPovPrepRa, Mikrometr);
}

} // namespace

// The result can be null, so the callers in this file test it before use.
TListJakostPovrchu *TJakostPovrchu::List()
{
    return NajitList<TListJakostPovrchu>("tsJakostPovrchu");
}

// Marks the fields after variant CisloVypoctu gave Velicina: the row of the table supplies the
// inputs and unused fields, and the result field is marked last.
void TJakostPovrchu::Oznacit(TVelicinaJP Velicina, quint16 CisloVypoctu)
{
    // Set before the sheet is looked up, so the result counts as valid even when there is no sheet
    // to mark. JakostPovrchuChange sets it back to false at the next change.
    SpravnyVysledek = true;
    const TListJakostPovrchu *list = List();
    if (!list)
        return;
    const int p = list->AktivniPodlist();
    const auto pole = [list, p](const QList<V> &veliciny) {
        QList<QWidget *> seznam;
        for (V v : veliciny)
            seznam.append(list->Pole(p, v));
        return seznam;
    };
    for (const TRadekZnaceni &r : Znaceni()) {
        // The sub-page belongs to the test because the same field stands on both: Vyska 1 matches
        // on turning only, Vyska 2 to 5 on milling only.
        if (r.Vysledek != Velicina || r.Cislo != CisloVypoctu || !(r.Podlisty & Bit(p)))
            continue;
        znaceni::OznacitVstupy(pole(r.Vstupy), pole(r.Nepouzite));
        // Ra of turning is output only, so after another quantity is computed it gets the
        // read-only colour and not that of an input.
        for (QWidget *w : pole(r.JenProCteni))
            ObarveniPole(w, convar::Obarvovat, convar::JenProCteni);
        break;
    }
    // Outside the loop, so the result is marked even when the table has no row for the variant.
    znaceni::OznacitSpocitane(list->Pole(p, Velicina));
}

// Passes the input combinations from which Velicina can be computed in the current situation.
// Situace includes the milling kind, so the same field can have other combinations after the kind
// changes.
void TJakostPovrchu::Podtrhnout(TVelicinaJP Velicina) const
{
    if (const TListJakostPovrchu *list = List()) {
        const int p = list->AktivniPodlist();
        list->Podtrhnout(
            p, Velicina, varianty::Kombinace(VariantyJakostiPovrchu(), Velicina, list->Situace(p)));
    }
}

// The pairs from here on only bind one quantity each to Oznacit and Podtrhnout. The sheet's table
// of quantities holds pointers to them, so their signatures must stay alike.
void TJakostPovrchu::ObarveniPolomerSpicky(quint16 CisloVypoctu)
{
    Oznacit(V::Polomer, CisloVypoctu);
}
void TJakostPovrchu::VypoctyPolomerSpicky() const
{
    Podtrhnout(V::Polomer);
}
void TJakostPovrchu::ObarveniPrumerFrezy(quint16 CisloVypoctu)
{
    Oznacit(V::Prumer, CisloVypoctu);
}
void TJakostPovrchu::VypoctyPrumerFrezy() const
{
    Podtrhnout(V::Prumer);
}
void TJakostPovrchu::ObarveniBocniPresazeni(quint16 CisloVypoctu)
{
    Oznacit(V::Bocni, CisloVypoctu);
}
void TJakostPovrchu::VypoctyBocniPresazeni() const
{
    Podtrhnout(V::Bocni);
}
void TJakostPovrchu::ObarveniPosuvNaOtacku(quint16 CisloVypoctu)
{
    Oznacit(V::PosuvOt, CisloVypoctu);
}
void TJakostPovrchu::VypoctyPosuvNaOtacku() const
{
    Podtrhnout(V::PosuvOt);
}
void TJakostPovrchu::ObarveniPosuvNaZub(quint16 CisloVypoctu)
{
    Oznacit(V::PosuvZ, CisloVypoctu);
}
void TJakostPovrchu::VypoctyPosuvNaZub() const
{
    Podtrhnout(V::PosuvZ);
}
void TJakostPovrchu::ObarveniPocetZubu(quint16 CisloVypoctu)
{
    Oznacit(V::Zubu, CisloVypoctu);
}
void TJakostPovrchu::VypoctyPocetZubu() const
{
    Podtrhnout(V::Zubu);
}
void TJakostPovrchu::ObarveniVyskaRmax(quint16 CisloVypoctu)
{
    Oznacit(V::Vyska, CisloVypoctu);
}
void TJakostPovrchu::VypoctyVyskaRmax() const
{
    Podtrhnout(V::Vyska);
}
void TJakostPovrchu::ObarveniUchylkaRa(quint16 CisloVypoctu)
{
    Oznacit(V::Uchylka, CisloVypoctu);
}
void TJakostPovrchu::VypoctyUchylkaRa() const
{
    Podtrhnout(V::Uchylka);
}

// Fills the report from the active sub-page, between ZacitSestavu and Dokoncit. The fields are
// read as they stand; nothing is computed here.
void TJakostPovrchu::Nahled() const
{
    const TListJakostPovrchu *list = List();
    if (!list || !ReportForm)
        return;
    const int p = list->AktivniPodlist();
    list->ZacitSestavu();
    // Milling prints its kind in row 1, so its quantities start at row 2; those of turning start
    // at row 1.
    int n = 1;
    if (p == L::Frezovani)
        sestava::Radek(n++, list->rgpJakPovFrDruh);
    for (V v : L::Veliciny(p))
        sestava::Radek(n++, list->Tlacitko(p, v), list->Pole(p, v), list->Jednotka(p, v));
    if (p == L::Soustruzeni) {
        const PictureBox *obrazek = list->imgJakostiPovrchu;
        // A loaded picture goes over as SVG; otherwise the widget is rendered as an image at the
        // size of the report's picture frame.
        if (obrazek->hasPicture())
            ReportForm->rlimgZaklad->setSvg(obrazek->svg());
        else
            ReportForm->rlimgZaklad->setImage(obrazek->render(ReportForm->rlimgZaklad->geometry().size()));
    }
    if (p == L::Prepocty) {
        // The conversion is printed only as a pair, when both Rz and Ra are above zero.
        const bool prepocet = list->jvceJakPovPrepRz->value() > 0 && list->jvceJakPovPrepRa->value() > 0;
        if (list->jvceJakPovVysRz->value() > 0) {
            sestava::Radek(
                1, list->gbxJakPovNerovnosti->title(), list->gbxJakPovNerovnosti, QString(), QString());
            // Heights 1 to 5 take rows 2 to 6 under the caption in row 1, each as "peak / valley";
            // Rz follows in row 7.
            for (int i = 0; i < 5; ++i)
                sestava::Radek(i + 2,
                    list->lblJakPovVystupky->text() + QLatin1Char(' ')
                        + list->lblJakPovVystupkyCislo[i]->text(),
                    list->jvceJakPovVysV[i],
                    sestava::TextPole(list->jvceJakPovVysV[i]) + QStringLiteral(" / ")
                        + sestava::TextPole(list->jvceJakPovVysN[i]),
                    Mikrometr);
            sestava::Radek(7, list->bbJakPovVysRz, list->jvceJakPovVysRz, Mikrometr);
            // Drawn for the report at the picture's own size: never through the clipboard.
            ReportForm->rlimgTvorba->setPicture(
                list->chJakostPovrchu->Obrazek(ReportForm->rlimgTvorba->geometry().size()));
            // Row 8 stays empty between the two groups, so the conversion takes rows 9 to 11.
            if (prepocet)
                RadkyPrepoctu(*list, 9);
        } else if (prepocet) {
            // Without an Rz of the peaks and valleys the conversion moves up to rows 1 to 3 and no
            // chart is set.
            RadkyPrepoctu(*list, 1);
        }
    }
    sestava::Dokoncit();
}

} // namespace Obrabeni
