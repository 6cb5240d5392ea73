// Page logic of the machining time (A06): its marking table, its computability and its report.
#include "machining/Obrabeni.h"
#include "frame/StandardniSestava.h"
#include "frame/VystupyStranek.h"
#include "machining/machining_time/CasObrabeniL.h"
#include "platform/widgets/RadioGroup.h"

#include <QLabel>

namespace Obrabeni {

namespace {

using V = TVelicinaCO;
using L = TListCasObrabeni;
using varianty::Bit;

// Sub-page masks for the table below. Variant numbers repeat between sub-pages, so a row is found
// only by quantity, number and mask together: time variant 2 exists for turning, with four unused
// fields, and for drilling, with none.
constexpr quint32 So = Bit(L::Soustruzeni);
constexpr quint32 Fr = Bit(L::Frezovani);
constexpr quint32 Vr = Bit(L::Vrtani);

// After a computation: the inputs of the variant and the fields it did not use, found by the
// variant and the active sub-page alone. The pass loop (time, variant 1) also names the
// passes it set.
const QList<znaceni::TRadekZnaceni<V>> &Znaceni()
{
    // The fields that the length-based turning variants leave unused; shared by six rows. The
    // table keeps its own copies, so this list may go when the function returns.
    const QList<V> podelne = { V::VelPrum, V::MalPrum, V::Hloubka, V::Rezna };
    // Each row holds the quantity, the variant number, the sub-page mask, the inputs read and the
    // fields left unused. The numbers must agree with those in VariantyCasObrabeni(), from which
    // the press takes its variant. Within one sub-page a quantity and number occur once, which is
    // why the kind of operation need not be stored: on turning, spindle speed variant 1 means the
    // length formula and variant 2 the one from the two diameters.
    static const QList<znaceni::TRadekZnaceni<V>> tabulka = {
        { V::Delka, 1, So, { V::Otacky, V::PosuvOt, V::Zaberu, V::Cas }, podelne },
        { V::Otacky, 1, So, { V::Delka, V::PosuvOt, V::Zaberu, V::Cas }, podelne },
        { V::PosuvOt, 1, So, { V::Delka, V::Otacky, V::Zaberu, V::Cas }, podelne },
        { V::Zaberu, 1, So, { V::Delka, V::Otacky, V::PosuvOt, V::Cas }, podelne },
        { V::Cas, 1, So, { V::VelPrum, V::MalPrum, V::Delka, V::Hloubka, V::Rezna, V::PosuvOt, V::Zaberu },
            { V::Otacky } },
        { V::Cas, 2, So, { V::Delka, V::Otacky, V::PosuvOt, V::Zaberu }, podelne },
        { V::VelPrum, 1, So, { V::MalPrum, V::Otacky, V::PosuvOt, V::Zaberu, V::Cas },
            { V::Delka, V::Hloubka, V::Rezna } },
        { V::MalPrum, 1, So, { V::VelPrum, V::Otacky, V::PosuvOt, V::Zaberu, V::Cas },
            { V::Delka, V::Hloubka, V::Rezna } },
        { V::Otacky, 2, So, { V::VelPrum, V::MalPrum, V::PosuvOt, V::Zaberu, V::Cas }, {} },
        { V::PosuvOt, 2, So, { V::VelPrum, V::MalPrum, V::Otacky, V::Zaberu, V::Cas }, {} },
        { V::Zaberu, 2, So, { V::VelPrum, V::MalPrum, V::Otacky, V::PosuvOt, V::Cas }, {} },
        { V::Cas, 3, So, { V::VelPrum, V::MalPrum, V::Otacky, V::PosuvOt, V::Zaberu }, {} },
        { V::VelPrum, 2, So, { V::MalPrum, V::Rezna, V::PosuvOt, V::Zaberu, V::Cas },
            { V::Delka, V::Hloubka, V::Otacky } },
        { V::MalPrum, 2, So, { V::VelPrum, V::Rezna, V::PosuvOt, V::Zaberu, V::Cas },
            { V::Delka, V::Hloubka, V::Otacky } },
        { V::Rezna, 1, So, { V::VelPrum, V::MalPrum, V::PosuvOt, V::Zaberu, V::Cas }, {} },
        { V::PosuvOt, 3, So, { V::VelPrum, V::MalPrum, V::Rezna, V::Zaberu, V::Cas }, {} },
        { V::Zaberu, 3, So, { V::VelPrum, V::MalPrum, V::Rezna, V::PosuvOt, V::Cas }, {} },
        { V::Cas, 4, So, { V::VelPrum, V::MalPrum, V::Rezna, V::PosuvOt, V::Zaberu }, {} },
        { V::Prumer, 1, Fr, { V::Delka, V::Hloubka, V::BezpVzd, V::PosuvMin, V::Zaberu, V::Cas }, {} },
        { V::Delka, 2, Fr, { V::Prumer, V::Hloubka, V::BezpVzd, V::PosuvMin, V::Zaberu, V::Cas }, {} },
        { V::Hloubka, 1, Fr, { V::Prumer, V::Delka, V::BezpVzd, V::PosuvMin, V::Zaberu, V::Cas }, {} },
        { V::BezpVzd, 1, Fr, { V::Prumer, V::Delka, V::Hloubka, V::PosuvMin, V::Zaberu, V::Cas }, {} },
        { V::PosuvMin, 1, Fr, { V::Prumer, V::Delka, V::Hloubka, V::BezpVzd, V::Zaberu, V::Cas }, {} },
        { V::Zaberu, 4, Fr, { V::Prumer, V::Delka, V::Hloubka, V::BezpVzd, V::PosuvMin, V::Cas }, {} },
        { V::Cas, 5, Fr, { V::Prumer, V::Delka, V::Hloubka, V::BezpVzd, V::PosuvMin, V::Zaberu }, {} },
        { V::Prumer, 2, Fr, { V::Delka, V::BezpVzd, V::PosuvMin, V::Zaberu, V::Cas }, { V::Hloubka } },
        { V::Delka, 3, Fr, { V::Prumer, V::BezpVzd, V::PosuvMin, V::Zaberu, V::Cas }, { V::Hloubka } },
        { V::BezpVzd, 2, Fr, { V::Prumer, V::Delka, V::PosuvMin, V::Zaberu, V::Cas }, { V::Hloubka } },
        { V::PosuvMin, 2, Fr, { V::Prumer, V::Delka, V::BezpVzd, V::Zaberu, V::Cas }, { V::Hloubka } },
        { V::Zaberu, 5, Fr, { V::Prumer, V::Delka, V::BezpVzd, V::PosuvMin, V::Cas }, { V::Hloubka } },
        { V::Cas, 6, Fr, { V::Prumer, V::Delka, V::BezpVzd, V::PosuvMin, V::Zaberu }, { V::Hloubka } },
        { V::Delka, 1, Vr, { V::Otacky, V::PosuvOt, V::Zaberu, V::Cas }, {} },
        { V::Otacky, 1, Vr, { V::Delka, V::PosuvOt, V::Zaberu, V::Cas }, {} },
        { V::PosuvOt, 1, Vr, { V::Delka, V::Otacky, V::Zaberu, V::Cas }, {} },
        { V::Zaberu, 1, Vr, { V::Delka, V::Otacky, V::PosuvOt, V::Cas }, {} },
        { V::Cas, 2, Vr, { V::Delka, V::Otacky, V::PosuvOt, V::Zaberu }, {} },
    };
    return tabulka;
}

// The constant exists so that its initialiser registers the page during static initialisation. The
// page object is touched only inside the lambdas, when they are called, so the registration does
// not depend on which global is constructed first. The first hands out the address of the flag, so
// its reader sees the current state.
const bool Vystupy = VystupyStranek::Registrovat(QStringLiteral("A06"),
    { [] { return &StrankaCasObrabeni.SpravnyVysledek; }, [] { StrankaCasObrabeni.Nahled(); }, {} });

} // namespace

// Looks the sheet up by name at each call; the result may be null, and the callers here test it
// before use.
TListCasObrabeni *TCasObrabeni::List()
{
    return NajitList<TListCasObrabeni>("tsCasObrabeni");
}

// Has to run after the last write of a result: every write to a field goes through
// CasObrabeniChange(), which clears this flag and takes the marks away again.
void TCasObrabeni::Oznacit(TVelicinaCO Velicina, quint16 CisloVypoctu)
{
    SpravnyVysledek = true;
    if (const TListCasObrabeni *list = List())
        list->Oznacit(Znaceni(), Velicina, CisloVypoctu, list->AktivniPodlist());
}

// Reached through the Vypocet() table from the change handler, once for each quantity of the
// active sub-page.
void TCasObrabeni::Podtrhnout(TVelicinaCO Velicina) const
{
    if (const TListCasObrabeni *list = List()) {
        const int p = list->AktivniPodlist();
        // The same combinations feed the hint, so the underlining and the hint cannot disagree.
        // They depend on the chosen kind and are empty where it has no formula for the quantity.
        list->Podtrhnout(p, Velicina, varianty::Kombinace(VariantyCasObrabeni(), Velicina, list->Situace(p)));
    }
}

// From here on the methods come in pairs, one marking after a computation and one refreshing the
// underlining after a change. Vypocet() stores their addresses, so both signatures must stay
// uniform.
void TCasObrabeni::ObarveniPrumerVelky(quint16 CisloVypoctu)
{
    Oznacit(V::VelPrum, CisloVypoctu);
}
void TCasObrabeni::VypoctyPrumerVelky() const
{
    Podtrhnout(V::VelPrum);
}
void TCasObrabeni::ObarveniPrumerMaly(quint16 CisloVypoctu)
{
    Oznacit(V::MalPrum, CisloVypoctu);
}
void TCasObrabeni::VypoctyPrumerMaly() const
{
    Podtrhnout(V::MalPrum);
}
void TCasObrabeni::ObarveniPrumerFrezy(quint16 CisloVypoctu)
{
    Oznacit(V::Prumer, CisloVypoctu);
}
void TCasObrabeni::VypoctyPrumerFrezy() const
{
    Podtrhnout(V::Prumer);
}
// Variant 1 serves turning and drilling; 2 and 3 are milling with and without the depth of cut.
void TCasObrabeni::ObarveniDelka(quint16 CisloVypoctu)
{
    Oznacit(V::Delka, CisloVypoctu);
}
void TCasObrabeni::VypoctyDelka() const
{
    Podtrhnout(V::Delka);
}
void TCasObrabeni::ObarveniHloubkaRezu(quint16 CisloVypoctu)
{
    Oznacit(V::Hloubka, CisloVypoctu);
}
// Runs for turning too, where the depth is only an input and has no result button.
void TCasObrabeni::VypoctyHloubkaRezu() const
{
    Podtrhnout(V::Hloubka);
}
void TCasObrabeni::ObarveniBezpecnaVzdalenost(quint16 CisloVypoctu)
{
    Oznacit(V::BezpVzd, CisloVypoctu);
}
void TCasObrabeni::VypoctyBezpecnaVzdalenost() const
{
    Podtrhnout(V::BezpVzd);
}
void TCasObrabeni::ObarveniReznaRychlost(quint16 CisloVypoctu)
{
    Oznacit(V::Rezna, CisloVypoctu);
}
void TCasObrabeni::VypoctyReznaRychlost() const
{
    Podtrhnout(V::Rezna);
}
void TCasObrabeni::ObarveniOtacky(quint16 CisloVypoctu)
{
    Oznacit(V::Otacky, CisloVypoctu);
}
void TCasObrabeni::VypoctyOtacky() const
{
    Podtrhnout(V::Otacky);
}
void TCasObrabeni::ObarveniPosuvNaOtacku(quint16 CisloVypoctu)
{
    Oznacit(V::PosuvOt, CisloVypoctu);
}
void TCasObrabeni::VypoctyPosuvNaOtacku() const
{
    Podtrhnout(V::PosuvOt);
}
void TCasObrabeni::ObarveniPosuvZaMinutu(quint16 CisloVypoctu)
{
    Oznacit(V::PosuvMin, CisloVypoctu);
}
void TCasObrabeni::VypoctyPosuvZaMinutu() const
{
    Podtrhnout(V::PosuvMin);
}
void TCasObrabeni::ObarveniPocetZaberu(quint16 CisloVypoctu)
{
    Oznacit(V::Zaberu, CisloVypoctu);
}
void TCasObrabeni::VypoctyPocetZaberu() const
{
    Podtrhnout(V::Zaberu);
}
// Variant 1 is the pass loop, which also writes the depth and the passes; those writes precede
// this marking.
void TCasObrabeni::ObarveniCasObrabeni(quint16 CisloVypoctu)
{
    Oznacit(V::Cas, CisloVypoctu);
}
void TCasObrabeni::VypoctyCasObrabeni() const
{
    Podtrhnout(V::Cas);
}

// Prints the active sub-page from its fields as they stand, without recomputing. It does not test
// SpravnyVysledek itself; that flag is registered beside it.
void TCasObrabeni::Nahled() const
{
    const TListCasObrabeni *list = List();
    if (!list)
        return;
    const int p = list->AktivniPodlist();
    list->ZacitSestavu();
    // Advances only when a row is printed, so leaving one out makes no gap. In milling the kind is
    // row 1 and the length row 2; drilling has no kind, so its first quantity is row 1.
    int n = 1;
    if (const platform::RadioGroup *druh = list->Druh(p))
        sestava::Radek(n++, druh);
    // The milling report starts with the length: the cutter diameter is not printed.
    for (V v : L::Veliciny(p)) {
        if (p != L::Frezovani || v != V::Prumer)
            sestava::Radek(n++, list->Titulek(p, v), list->Pole(p, v), list->Jednotka(p, v));
    }
    // Hours and seconds restate the time in other units, hence the empty caption.
    for (const auto &[pole, jednotka] : { std::pair { list->Hodiny(p), list->JednotkaHodin(p) },
             std::pair { list->Sekundy(p), list->JednotkaSekund(p) } })
        sestava::Radek(n++, QString(), pole, jednotka->text());
    sestava::Dokoncit();
}

} // namespace Obrabeni
