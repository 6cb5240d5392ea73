// The handlers of the chip-thickness sheet: opening, changes, the insert and cutter types, the
// result buttons with their choice of formula variant and the hints.
#include "machining/chip_thickness/TloustkaTriskyL.h"

#include "machining/Obrabeni.h"
#include "machining/chip_thickness/TloTrisky.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/RadioGroup.h"

namespace {

using V = TVelicinaTT;
using M = TloTrisky::TTloustkaTrisky;
using L = TListTloustkaTrisky;
using Obrabeni::StrankaTloustkaTrisky;
using TloTrisky::TloustkaTrisky;
using varianty::Bit;

// One mask for each situation, so that a table row can serve several of them joined with |. A face
// cutter with a round insert has no mask, because no formula covers it.
constexpr quint32 SoP = Bit(L::SoPrima);
constexpr quint32 SoR = Bit(L::SoKulata);
constexpr quint32 ValP = Bit(L::FrValcovaPrima);
constexpr quint32 ValR = Bit(L::FrValcovaKulata);
constexpr quint32 CelP = Bit(L::FrCelniPrima);
constexpr quint32 Vr = Bit(L::Vr);

// Formula variants of the result buttons, tried in this order: the first whose situation
// holds and whose model inputs are all given is computed.
const QList<varianty::TVarianta<V, M>> &Varianty()
{
    // The number in a row is the variant passed to the model method of that quantity, so it must
    // match the branch there, and the listed inputs must be the fields that the branch reads,
    // including those used by its terms. W(), for instance, brings in D and ae. Order decides when
    // several rows fit: for a cylindrical cutter with a straight edge, the setting angle comes
    // from h and fz (variant 2) even if D, ae and hm are given too, because that row stands before
    // variant 3.
    static const QList<varianty::TVarianta<V, M>> tabulka = {
        { V::Nastaveni, SoP, 1, { &M::PosuvNaOtacku, &M::TloustkaMaximalni } },
        { V::PosuvOt, SoP, 1, { &M::UhelNastaveni, &M::TloustkaMaximalni } },
        { V::PosuvOt, SoR, 2, { &M::PrumerDesticky, &M::HloubkaRezu, &M::TloustkaMaximalni } },
        { V::Maximalni, SoP, 1, { &M::UhelNastaveni, &M::PosuvNaOtacku } },
        { V::Maximalni, SoR, 2, { &M::PosuvNaOtacku, &M::PrumerDesticky, &M::HloubkaRezu } },
        { V::Nastaveni, ValP, 2, { &M::PosuvNaZub, &M::TloustkaMaximalni } },
        { V::Nastaveni, ValP, 3, { &M::PrumerFrezy, &M::PosuvNaZub, &M::SirkaRezu, &M::TloustkaStredni } },
        { V::Nastaveni, CelP, 4, { &M::PrumerFrezy, &M::PosuvNaZub, &M::SirkaRezu, &M::TloustkaStredni } },
        { V::Freza, ValP, 1, { &M::UhelNastaveni, &M::PosuvNaZub, &M::SirkaRezu, &M::TloustkaStredni } },
        { V::PosuvZ, ValP, 1, { &M::UhelNastaveni, &M::TloustkaMaximalni } },
        { V::PosuvZ, ValP, 3, { &M::PrumerFrezy, &M::UhelNastaveni, &M::SirkaRezu, &M::TloustkaStredni } },
        { V::PosuvZ, ValR, 2, { &M::PrumerDesticky, &M::HloubkaRezu, &M::TloustkaMaximalni } },
        { V::PosuvZ, CelP, 4, { &M::PrumerFrezy, &M::UhelNastaveni, &M::SirkaRezu, &M::TloustkaStredni } },
        { V::Hloubka, ValR, 2, { &M::PosuvNaZub, &M::PrumerDesticky, &M::TloustkaMaximalni } },
        { V::Sirka, ValP, 1, { &M::PrumerFrezy, &M::UhelNastaveni, &M::PosuvNaZub, &M::TloustkaStredni } },
        { V::Maximalni, ValP, 3, { &M::UhelNastaveni, &M::PosuvNaZub } },
        { V::Maximalni, ValR, 4, { &M::PosuvNaZub, &M::PrumerDesticky, &M::HloubkaRezu } },
        { V::Stredni, ValP, 1, { &M::PrumerFrezy, &M::UhelNastaveni, &M::PosuvNaZub, &M::SirkaRezu } },
        { V::Stredni, CelP, 2, { &M::PrumerFrezy, &M::UhelNastaveni, &M::PosuvNaZub, &M::SirkaRezu } },
        { V::Spicka, Vr, 1, { &M::PosuvNaOtacku, &M::TloustkaMaximalni } },
        { V::PosuvOt, Vr, 3, { &M::UhelSpicky, &M::TloustkaMaximalni } },
        { V::Maximalni, Vr, 5, { &M::UhelSpicky, &M::PosuvNaOtacku } },
    };
    return tabulka;
}

// The angles of the sub-pages: the thickness is the feed times the sine of the setting angle, or of
// half the point angle, so both lie between 0° and 180°.
const QList<Obrabeni::TUhelModelu<M>> &UhlyNastroje()
{
    // Ties each angle field of the model to its limits. VysledekClick() uses the list twice, for
    // the angles that enter a formula and for an angle that is the result.
    static const QList<Obrabeni::TUhelModelu<M>> uhly = {
        { &M::UhelNastaveni, Obrabeni::UhelNastaveni },
        { &M::UhelSpicky, Obrabeni::UhelSpicky },
    };
    return uhly;
}

// The hint of a result button: the captions of each input set in the situation.
const QList<varianty::TKombinace<V>> &Napovedy()
{
    // Has to be kept in step with Varianty(). Nepocita() takes a quantity without a row here as
    // having no formula, and VysledekClick() then stops, so a variant added only to the other
    // table could not be reached. Rows joined with | cover situations whose inputs are the same
    // though their variants differ: the feed per tooth from hm is variant 3 for a cylindrical
    // cutter and 4 for a face cutter, yet both ask for κ, D, ae and hm.
    static const QList<varianty::TKombinace<V>> tabulka = {
        { V::Nastaveni, SoP, { V::PosuvOt, V::Maximalni } },
        { V::PosuvOt, SoP, { V::Nastaveni, V::Maximalni } },
        { V::PosuvOt, SoR, { V::Prumer, V::Hloubka, V::Maximalni } },
        { V::Maximalni, SoP, { V::Nastaveni, V::PosuvOt } },
        { V::Maximalni, SoR, { V::PosuvOt, V::Prumer, V::Hloubka } },
        { V::Nastaveni, ValP, { V::PosuvZ, V::Maximalni } },
        { V::Nastaveni, ValP | CelP, { V::Freza, V::PosuvZ, V::Sirka, V::Stredni } },
        { V::Freza, ValP, { V::Nastaveni, V::PosuvZ, V::Sirka, V::Stredni } },
        { V::PosuvZ, ValP, { V::Nastaveni, V::Maximalni } },
        { V::PosuvZ, ValP | CelP, { V::Nastaveni, V::Freza, V::Sirka, V::Stredni } },
        { V::PosuvZ, ValR, { V::Prumer, V::Hloubka, V::Maximalni } },
        { V::Hloubka, ValR, { V::PosuvZ, V::Prumer, V::Maximalni } },
        { V::Sirka, ValP, { V::Nastaveni, V::Freza, V::PosuvZ, V::Stredni } },
        { V::Maximalni, ValP, { V::Nastaveni, V::PosuvZ } },
        { V::Maximalni, ValR, { V::PosuvZ, V::Prumer, V::Hloubka } },
        { V::Stredni, ValP | CelP, { V::Nastaveni, V::Freza, V::PosuvZ, V::Sirka } },
        { V::Spicka, Vr, { V::PosuvOt, V::Maximalni } },
        { V::PosuvOt, Vr, { V::Spicka, V::Maximalni } },
        { V::Maximalni, Vr, { V::Spicka, V::PosuvOt } },
    };
    return tabulka;
}

// What each quantity is in the model and in the page logic; the insert diameter is never a
// result.
using TVypocet = varianty::TVypocet<M, TDisciplina, Obrabeni::TTloustkaTrisky>;

// Indexed by the enum value, so the rows must follow the order of TVelicinaTT; a swapped pair
// would compile and compute or mark the wrong quantity. The null entries of the insert diameter
// are what VysledekClick() tests before it computes.
const TVypocet &Vypocet(V Velicina)
{
    using P = Obrabeni::TTloustkaTrisky;
    static const TVypocet tabulka[PocetVelicinTT] = {
        { &M::UhelNastaveni, &M::VypocetUhelNastaveni, &P::ObarveniUhelNastaveni },
        { &M::PrumerFrezy, &M::VypocetPrumerFrezy, &P::ObarveniPrumerFrezy },
        { &M::PosuvNaZub, &M::VypocetPosuvNaZub, &P::ObarveniPosuvNaZub },
        { &M::PosuvNaOtacku, &M::VypocetPosuvNaOtacku, &P::ObarveniPosuvNaOtacku },
        { &M::PrumerDesticky, nullptr, nullptr },
        { &M::HloubkaRezu, &M::VypocetHloubkaRezu, &P::ObarveniHloubkaRezu },
        { &M::SirkaRezu, &M::VypocetSirkaRezu, &P::ObarveniSirkaRezu },
        { &M::TloustkaMaximalni, &M::VypocetTloustkaMaximalni, &P::ObarveniMaximalniTloustka },
        { &M::TloustkaStredni, &M::VypocetTloustkaStredni, &P::ObarveniStredniTloustka },
        { &M::UhelSpicky, &M::VypocetUhelSpicky, &P::ObarveniUhelSpicky },
    };
    return tabulka[static_cast<int>(Velicina)];
}

// The computability methods of each sub-page, in the order the change handler calls them.
void VypoctyPodlistu(int Podlist)
{
    const Obrabeni::TTloustkaTrisky &s = StrankaTloustkaTrisky;
    // Calls only the methods of quantities that have a result button on the sub-page. Those shown
    // as labels, such as the insert diameter, are left out.
    switch (Podlist) {
    case L::Soustruzeni:
        s.VypoctyUhelNastaveni();
        s.VypoctyPosuvNaOtacku();
        s.VypoctyMaximalniTloustka();
        break;
    case L::Frezovani:
        s.VypoctyUhelNastaveni();
        s.VypoctyPrumerFrezy();
        s.VypoctyPosuvNaZub();
        s.VypoctyHloubkaRezu();
        s.VypoctySirkaRezu();
        s.VypoctyMaximalniTloustka();
        s.VypoctyStredniTloustka();
        break;
    default:
        s.VypoctyUhelSpicky();
        s.VypoctyPosuvNaOtacku();
        s.VypoctyMaximalniTloustka();
        break;
    }
}

// The milling rows each cutter type and insert type uses: κ, D, fz, d, ap, ae, h, hm.
struct TRadkyFrezovani
{
    // Index of the cutter radio group: 0 cylindrical, 1 face.
    int Freza;
    // Index of the milling insert list: 0 straight, 1 round.
    int Desticka;
    // Runs parallel to SloupceFrezovani: element i switches the row of quantity i there.
    bool Zapnuto[8];
};

// Holds each pair of selector indexes once. A row may be switched on only as an input: for a face
// cutter with a straight insert D and ae are enabled, yet pressing their buttons brings the
// message of Nepocita(). The last line switches off all eight rows, since that pair has no
// formula.
const TRadkyFrezovani RadkyFrezovani[] = {
    { 0, 0, { true, true, true, false, false, true, true, true } },
    { 0, 1, { false, true, true, true, true, true, true, false } },
    { 1, 0, { true, true, true, false, false, true, false, true } },
    { 1, 1, { false, false, false, false, false, false, false, false } },
};

// Gives the meaning of the columns in RadkyFrezovani; both must be reordered together.
const V SloupceFrezovani[8]
    = { V::Nastaveni, V::Freza, V::PosuvZ, V::Prumer, V::Hloubka, V::Sirka, V::Maximalni, V::Stredni };

} // namespace

// Applies the selectors of both sub-pages, not just the active one, so that turning and milling
// have the right rows enabled before the sheet appears.
void TListTloustkaTrisky::aTloustkaTriskyExecute(QObject *)
{
    ZapnoutPrikaz("aTloustkaTrisky", "A05");
    cbxTloTriskySoTypDestickyChange();
    cbxTloTriskyFrTypDestickyChange();
    activate();
}

// Runs after an edit or a new choice and also at the start of a press, so an old result loses its
// validity before a new one is computed. It acts on the active sub-page only.
void TListTloustkaTrisky::TloustkaTriskyChange()
{
    StrankaTloustkaTrisky.SpravnyVysledek = false;
    Napoveda().Zprava(QString());
    const int p = AktivniPodlist();
    Odznacit(p);
    VypoctyPodlistu(p);
}

// Copies the fields of the active sub-page into the shared model, whether their rows are enabled
// or not. Which of them count is decided later by the situation in Varianty().
void TListTloustkaTrisky::HodnotyDoModeluTloTrisky()
{
    const int p = AktivniPodlist();
    for (int v = 0; v < PocetVelicinTT; ++v) {
        // A quantity without a field here is skipped, and the model keeps what it held. The feed
        // per tooth from milling thus stays in the model during turning, where no variant reads
        // it.
        if (const platform::NumericEdit *cislo = Radek(p, static_cast<V>(v)).Cislo())
            TloustkaTrisky.*Vypocet(static_cast<V>(v)).Pole = cislo->value();
    }
}

// A straight edge is described by κ, a round insert by d and ap, so the two groups are switched
// against each other. The feed and the thickness serve both types and are left alone.
void TListTloustkaTrisky::cbxTloTriskySoTypDestickyChange()
{
    const int desticka = cbxTloTriskySoTypDesticky->itemIndex();
    if (desticka == 0 || desticka == 1) {
        Radek(Soustruzeni, V::Nastaveni).Povolit(desticka == 0);
        Radek(Soustruzeni, V::Hloubka).Povolit(desticka == 1);
        Radek(Soustruzeni, V::Prumer).Povolit(desticka == 1);
    }
    // Runs even when the index is neither 0 nor 1: the rows then stay as they were, but the old
    // result still loses its validity.
    TloustkaTriskyChange();
}

void TListTloustkaTrisky::cbxTloTriskyFrTypDestickyChange()
{
    const int freza = rgpTloTriskyFrFreza->itemIndex();
    const int desticka = cbxTloTriskyFrTypDesticky->itemIndex();
    for (const TRadkyFrezovani &r : RadkyFrezovani) {
        // At most one entry matches. With a selector unset none does, and the rows keep their
        // state.
        if (r.Freza != freza || r.Desticka != desticka)
            continue;
        for (int i = 0; i < 8; ++i)
            Radek(Frezovani, SloupceFrezovani[i]).Povolit(r.Zapnuto[i]);
    }
    // Comes after the switching, so that the marks are renewed for the new situation.
    TloustkaTriskyChange();
}

void TListTloustkaTrisky::rgpTloTriskyFrFrezaClick()
{
    // The enabled rows depend on cutter and insert together, so both selectors share one handler.
    cbxTloTriskyFrTypDestickyChange();
}

// Carries out a press of a result button. The checks that can refuse it come first, while the
// sheet is still untouched; then the old result is dropped, the fields are copied into the model,
// a variant is chosen from the inputs given, its angles are checked and the formula runs. With fz
// = 0.2 and h = 0.1 on a cylindrical cutter with a straight edge, the setting angle gets variant 2
// and becomes 30°.
void TListTloustkaTrisky::VysledekClick(int Podlist, TVelicinaTT Velicina)
{
    // A button of a sub-page that is not shown cannot be pressed; keep the page's state whole.
    if (Podlist != AktivniPodlist())
        return;
    // A quantity the chosen types have no formula for: the press changes nothing and says so.
    if (const QString nepocita = Nepocita(Podlist, Velicina); !nepocita.isEmpty()) {
        Napoveda().Zprava(nepocita);
        return;
    }
    // Stops before the change handler runs, so a press refused here leaves the validity flag and
    // the marks as they are.
    if (!PoleCitelna(Podlist))
        return;
    QWidget *pole = Radek(Podlist, Velicina).Cislo();
    const TVypocet &vypocet = Vypocet(Velicina);
    // Leaves when the sub-page has no field for the quantity or the model no method for it, as
    // with the insert diameter.
    if (!pole || !vypocet.Vypocet)
        return;
    TloustkaTriskyChange();
    // Must come before the choice of variant, which looks at the inputs in the model and would
    // otherwise judge the values of an earlier press.
    HodnotyDoModeluTloTrisky();
    // Finds the field on this sub-page that belongs to a model input, by searching the table of
    // quantities for the same member. Each member stands there once, so the match is unique; a
    // member outside the table gives a null pointer.
    const auto poleVstupu = [this, Podlist](double M::*Vstup) -> const QWidget * {
        for (int v = 0; v < PocetVelicinTT; ++v) {
            if (Vypocet(static_cast<V>(v)).Pole == Vstup)
                return Pole(Podlist, static_cast<V>(v));
        }
        return nullptr;
    };
    // The number has meaning only together with the quantity and the situation, which is why the
    // lookups below pass all three again.
    const quint16 cislo = varianty::Vybrat(Varianty(), Velicina, Situace(), TloustkaTrisky, poleVstupu);
    // An angle the tool cannot have gives no thickness, feed or diameter: the press stops, and
    // the field is left empty.
    if (!Obrabeni::VstupyPlati(
            pole, TloustkaTrisky, varianty::Vstupy(Varianty(), Velicina, Situace(), cislo), UhlyNastroje()))
        return;
    // Done before the computation, because the limits concern the result about to be written to
    // this field.
    Obrabeni::MezeVysledku(pole, vypocet.Pole, UhlyNastroje());
    varianty::Vypocitat(cislo, TloustkaTrisky, DisciplinaPodlistu(Podlist), vypocet, StrankaTloustkaTrisky,
        pole, varianty::VstupyVarianty(Varianty(), Velicina, Situace(), cislo, poleVstupu));
}

// Shows which inputs a button needs. Several sets can apply at once: for κ with a cylindrical
// cutter and a straight edge the text is built from two, fz with h, or D, fz, ae and hm.
void TListTloustkaTrisky::VysledekMouseMove(int Podlist, TVelicinaTT Velicina)
{
    if (Podlist != AktivniPodlist())
        return;
    const QList<QList<V>> kombinace = varianty::Kombinace(Napovedy(), Velicina, Situace());
    // A situation without a formula for the button says so, as its press does; a button the
    // types switch off shows nothing.
    if (const QString nepocita = Nepocita(Podlist, Velicina); !nepocita.isEmpty())
        Napoveda().Zprava(nepocita);
    else if (!kombinace.isEmpty())
        ZobrazitCoVyplnitTloTrisky(TextNapovedy(Podlist, kombinace));
}

QString TListTloustkaTrisky::Nepocita(int Podlist, TVelicinaTT Velicina) const
{
    // The choices of the sub-page: the insert type, on milling after the cutter type.
    QString volba = (Podlist == Soustruzeni ? cbxTloTriskySoTypDesticky : cbxTloTriskyFrTypDesticky)->text();
    // Puts the cutter type in front, which gives for example "Válcová / R".
    if (Podlist == Frezovani)
        volba.prepend(rgpTloTriskyFrFreza->item(rgpTloTriskyFrFreza->itemIndex()) + QStringLiteral(" / "));
    // The condition holds only if a valid choice has no row in Napovedy(). Drilling is excluded
    // because each of its three buttons has a formula, and an unset selector because there is no
    // situation to report on.
    return NepocitaSe(Tlacitko(Podlist, Velicina),
        Podlist != Vrtani && Situace() >= 0 && varianty::Kombinace(Napovedy(), Velicina, Situace()).isEmpty(),
        Titulek(Podlist, Velicina), volba);
}

void TListTloustkaTrisky::ZobrazitCoVyplnitTloTrisky(const QString &Text)
{
    Napoveda().Zobrazit(Text);
}

// Also registered with the sheet's command in Propojit(), so its signature has to stay free of
// parameters.
void TListTloustkaTrisky::SkrytCoVyplnitTloTrisky()
{
    // What a button said of its quantity goes with the hint, when the mouse leaves it.
    Napoveda().Zprava(QString());
    Napoveda().Skryt();
}

// The named handlers of the sheet: each acts on its own sub-page and quantity.

void TListTloustkaTrisky::bbTloTriskySoNastaveniClick()
{
    VysledekClick(Soustruzeni, V::Nastaveni);
}
void TListTloustkaTrisky::bbTloTriskySoPosuvOtClick()
{
    // Reaches variant 1 with a straight edge, from the setting angle, and variant 2 with a round
    // insert, from its diameter and the depth of cut.
    VysledekClick(Soustruzeni, V::PosuvOt);
}
void TListTloustkaTrisky::bbTloTriskySoMaximalniClick()
{
    VysledekClick(Soustruzeni, V::Maximalni);
}
void TListTloustkaTrisky::bbTloTriskyFrNastaveniClick()
{
    VysledekClick(Frezovani, V::Nastaveni);
}
void TListTloustkaTrisky::bbTloTriskyFrFrezaClick()
{
    // Computes only for a cylindrical cutter with a straight insert, the one situation that has a
    // variant for the cutter diameter.
    VysledekClick(Frezovani, V::Freza);
}
void TListTloustkaTrisky::bbTloTriskyFrPosuvZClick()
{
    VysledekClick(Frezovani, V::PosuvZ);
}
void TListTloustkaTrisky::bbTloTriskyFrHloubkaClick()
{
    // Computes only for a cylindrical cutter with a round insert, where the depth follows from h,
    // fz and d.
    VysledekClick(Frezovani, V::Hloubka);
}
void TListTloustkaTrisky::bbTloTriskyFrSirkaClick()
{
    VysledekClick(Frezovani, V::Sirka);
}
void TListTloustkaTrisky::bbTloTriskyFrMaximalniClick()
{
    VysledekClick(Frezovani, V::Maximalni);
}
void TListTloustkaTrisky::bbTloTriskyFrStredniClick()
{
    // A straight insert is needed here: the cylindrical cutter uses variant 1, the face cutter
    // variant 2, both from the same four inputs.
    VysledekClick(Frezovani, V::Stredni);
}
void TListTloustkaTrisky::bbTloTriskyVrSpickaClick()
{
    // On drilling the situation is fixed, so this press leads to a single formula, the point angle
    // from feed and thickness.
    VysledekClick(Vrtani, V::Spicka);
}
void TListTloustkaTrisky::bbTloTriskyVrPosuvOtClick()
{
    VysledekClick(Vrtani, V::PosuvOt);
}
void TListTloustkaTrisky::bbTloTriskyVrMaximalniClick()
{
    VysledekClick(Vrtani, V::Maximalni);
}

void TListTloustkaTrisky::bbTloTriskySoNastaveniMouseMove()
{
    // The mouse handlers pass the same sub-page and quantity as the click handlers of their
    // buttons, so the hint speaks of the inputs that the press would use.
    VysledekMouseMove(Soustruzeni, V::Nastaveni);
}
void TListTloustkaTrisky::bbTloTriskySoPosuvOtMouseMove()
{
    VysledekMouseMove(Soustruzeni, V::PosuvOt);
}
void TListTloustkaTrisky::bbTloTriskySoMaximalniMouseMove()
{
    VysledekMouseMove(Soustruzeni, V::Maximalni);
}
void TListTloustkaTrisky::bbTloTriskyFrNastaveniMouseMove()
{
    VysledekMouseMove(Frezovani, V::Nastaveni);
}
void TListTloustkaTrisky::bbTloTriskyFrFrezaMouseMove()
{
    VysledekMouseMove(Frezovani, V::Freza);
}
void TListTloustkaTrisky::bbTloTriskyFrPosuvZMouseMove()
{
    VysledekMouseMove(Frezovani, V::PosuvZ);
}
void TListTloustkaTrisky::bbTloTriskyFrHloubkaMouseMove()
{
    VysledekMouseMove(Frezovani, V::Hloubka);
}
void TListTloustkaTrisky::bbTloTriskyFrSirkaMouseMove()
{
    VysledekMouseMove(Frezovani, V::Sirka);
}
void TListTloustkaTrisky::bbTloTriskyFrMaximalniMouseMove()
{
    VysledekMouseMove(Frezovani, V::Maximalni);
}
void TListTloustkaTrisky::bbTloTriskyFrStredniMouseMove()
{
    VysledekMouseMove(Frezovani, V::Stredni);
}
void TListTloustkaTrisky::bbTloTriskyVrSpickaMouseMove()
{
    VysledekMouseMove(Vrtani, V::Spicka);
}
void TListTloustkaTrisky::bbTloTriskyVrPosuvOtMouseMove()
{
    VysledekMouseMove(Vrtani, V::PosuvOt);
}
void TListTloustkaTrisky::bbTloTriskyVrMaximalniMouseMove()
{
    VysledekMouseMove(Vrtani, V::Maximalni);
}
