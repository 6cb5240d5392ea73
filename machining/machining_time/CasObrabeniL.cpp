// The machining-time sheet: its layout, built from the row tables below, its formula variants
// and its bindings.
#include "machining/machining_time/CasObrabeniL.h"

#include "frame/KontextNapovedy.h"
#include "frame/RegistrListu.h"
#include "machining/Obrabeni.h"
#include "machining/OptimalizaceF.h"
#include "machining/SeznamNaStrance.h"
#include "machining/machining_time/CasObr.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/RadioGroup.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

PELVANT_LIST(TListCasObrabeni, TOblast::Obrabeni, 5, "tsCasObrabeni");

namespace {

// One help context shared by the kind choices, the rows, the rounding marks and the hours and
// seconds fields.
constexpr int Kontext = 1208;

using V = TVelicinaCO;
using J = TJednotkaPole;
using L = TListCasObrabeni;

using varianty::Bit;

using TRadek = TListCasObrabeni::TRadek;
using TPopisPodlistu = TListCasObrabeni::TPopisPodlistu;

// The sub-pages and their rows, top to bottom. The turning depth of cut is an input only: its
// row has the caption lblCasObrSoHloubka in place of a result button.
const QList<TPopisPodlistu> &Podlisty()
{
    // The position of an entry is its sub-page number: Soustruzeni, Frezovani and Vrtani index
    // this list, Kody and the member arrays alike, so all have to keep one order. A row ties a
    // quantity to its control names, caption and unit. The drilling depth is V::Delka under
    // another caption, which lets drilling share the length formula of turning; the count of
    // passes has no unit, hence nullptr and an empty text. As a function-local static the table is
    // built on first use and stays put, so references into it remain valid.
    static const QList<TPopisPodlistu> tabulka = {
        { "tsCasObrSoustruzeni", "Soustružení",
            {
                { V::VelPrum,
                    { "bbCasObrSoVelPrum", "Velký průměr", "jvceCasObrSoVelPrum", "sbCasObrSoVelPrum", "mm",
                        J::Milimetr } },
                // A face turned or parted off to the centre ends at a diameter of 0.
                { V::MalPrum,
                    { "bbCasObrSoMalPrum", "Malý průměr", "jvceCasObrSoMalPrum", "sbCasObrSoMalPrum", "mm",
                        J::Milimetr, TNula::JeHodnota } },
                { V::Delka,
                    { "bbCasObrSoDelka", "Délka", "jvceCasObrSoDelka", "sbCasObrSoDelka", "mm",
                        J::Milimetr } },
                { V::Hloubka,
                    { "lblCasObrSoHloubka", "Hloubka řezu", "jvceCasObrSoHloubka", "sbCasObrSoHloubka", "mm",
                        J::Milimetr } },
                { V::Rezna,
                    { "bbCasObrSoRezna", "Řezná rychlost", "jvceCasObrSoRezna", "sbCasObrSoRezna", "m/min",
                        J::MetrZaMinutu } },
                { V::Otacky,
                    { "bbCasObrSoOtacky", "Otáčky vřetena", "jvceCasObrSoOtacky", "lblCasObrSoOtacky",
                        "1/min" } },
                { V::PosuvOt,
                    { "bbCasObrSoPosuvOt", "Posuv na otáčku", "jvceCasObrSoPosuvOt", "sbCasObrSoPosuvOt",
                        "mm/U", J::Milimetr } },
                { V::Zaberu, { "bbCasObrSoZaberu", "Počet záběrů", "jvseCasObrSoZaberu", nullptr, "" } },
                { V::Cas,
                    { "bbCasObrSoCas", "Čas obrábění", "jvceCasObrSoCas", "sbCasObrSoCas", "min",
                        J::Minuta } },
            } },
        { "tsCasObrFrezovani", "Frézování",
            {
                { V::Prumer,
                    { "bbCasObrFrPrumer", "Průměr frézy", "jvceCasObrFrPrumer", "sbCasObrFrPrumer", "mm",
                        J::Milimetr } },
                { V::Delka,
                    { "bbCasObrFrDelka", "Délka", "jvceCasObrFrDelka", "sbCasObrFrDelka", "mm",
                        J::Milimetr } },
                { V::Hloubka,
                    { "bbCasObrFrHloubka", "Hloubka řezu", "jvceCasObrFrHloubka", "sbCasObrFrHloubka", "mm",
                        J::Milimetr } },
                // A cutter may start at the work with no safety distance.
                { V::BezpVzd,
                    { "bbCasObrFrBezpVzd", "Bezp. vzdálenost", "jvceCasObrFrBezpVzd", "sbCasObrFrBezpVzd",
                        "mm", J::Milimetr, TNula::JeHodnota } },
                { V::PosuvMin,
                    { "bbCasObrFrPosuvMin", "Posuv na minutu", "jvceCasObrFrPosuvMin", "sbCasObrFrPosuvMin",
                        "mm/min", J::MilimetrZaMinutu } },
                { V::Zaberu, { "bbCasObrFrZaberu", "Počet záběrů", "jvseCasObrFrZaberu", nullptr, "" } },
                { V::Cas,
                    { "bbCasObrFrCas", "Čas obrábění", "jvceCasObrFrCas", "sbCasObrFrCas", "min",
                        J::Minuta } },
            } },
        { "tsCasObrVrtani", "Vrtání",
            {
                { V::Delka,
                    { "bbCasObrVrHloubka", "Hloubka otvoru", "jvceCasObrVrHloubka", "sbCasObrVrHloubka", "mm",
                        J::Milimetr } },
                { V::Otacky,
                    { "bbCasObrVrOtacky", "Otáčky vřetena", "jvceCasObrVrOtacky", "lblCasObrVrOtacky",
                        "1/min" } },
                { V::PosuvOt,
                    { "bbCasObrVrPosuvOt", "Posuv na otáčku", "jvceCasObrVrPosuvOt", "sbCasObrVrPosuvOt",
                        "mm/U", J::Milimetr } },
                { V::Zaberu, { "bbCasObrVrZaberu", "Počet záběrů", "jvseCasObrVrZaberu", nullptr, "" } },
                { V::Cas,
                    { "bbCasObrVrCas", "Čas obrábění", "jvceCasObrVrCas", "sbCasObrVrCas", "min",
                        J::Minuta } },
            } },
    };
    return tabulka;
}

// In the names of the controls of a sub-page: "CasObr" + its code.
const char *const Kody[3] = { "So", "Fr", "Vr" };

} // namespace

// Says which quantity can be computed in which situation, under which variant number and from
// which inputs. The number is the CisloVypoctu that the Vypocet method of the quantity serves for
// that discipline: V::Cas under S2 has 4, the case of VypocetCasObrabeni with D² − d². A number
// the method does not know would only get false back. The inputs listed are the fields the formula
// reads, so a changed formula needs its row changed too.
const QList<varianty::TVariantaVelicin<TVelicinaCO>> &VariantyCasObrabeni()
{
    // The masks follow the kind choices: S0 to S2 for turning, F0 and F1 for milling, and Vr for
    // drilling, which has no choice.
    constexpr quint32 S0 = Bit(scoPodelne), S1 = Bit(scoCelniOtacky), S2 = Bit(scoCelniRychlost);
    constexpr quint32 F0 = Bit(scoValcove), F1 = Bit(scoCelniFrezovani), Vr = Bit(scoVrtani);
    // Longitudinal turning has two rows for V::Cas: variant 1 takes the diameters, depth and
    // cutting speed and counts the passes itself, variant 2 takes the spindle speed and a given
    // count. Face milling does not list V::Hloubka, because its path is L + Df + 2 × s whatever
    // the depth.
    static const QList<varianty::TVariantaVelicin<V>> tabulka = {
        // Longitudinal turning: constant spindle speed, or constant cutting speed in passes.
        { V::Delka, S0, 1, { V::Otacky, V::PosuvOt, V::Zaberu, V::Cas } },
        { V::Otacky, S0, 1, { V::Delka, V::PosuvOt, V::Zaberu, V::Cas } },
        { V::PosuvOt, S0, 1, { V::Delka, V::Otacky, V::Zaberu, V::Cas } },
        { V::Zaberu, S0, 1, { V::Delka, V::Otacky, V::PosuvOt, V::Cas } },
        { V::Cas, S0, 1, { V::VelPrum, V::MalPrum, V::Delka, V::Hloubka, V::Rezna, V::PosuvOt } },
        { V::Cas, S0, 2, { V::Delka, V::Otacky, V::PosuvOt, V::Zaberu } },
        // Facing at constant spindle speed.
        { V::VelPrum, S1, 1, { V::MalPrum, V::Otacky, V::PosuvOt, V::Zaberu, V::Cas } },
        { V::MalPrum, S1, 1, { V::VelPrum, V::Otacky, V::PosuvOt, V::Zaberu, V::Cas } },
        { V::Otacky, S1, 2, { V::VelPrum, V::MalPrum, V::PosuvOt, V::Zaberu, V::Cas } },
        { V::PosuvOt, S1, 2, { V::VelPrum, V::MalPrum, V::Otacky, V::Zaberu, V::Cas } },
        { V::Zaberu, S1, 2, { V::VelPrum, V::MalPrum, V::Otacky, V::PosuvOt, V::Cas } },
        { V::Cas, S1, 3, { V::VelPrum, V::MalPrum, V::Otacky, V::PosuvOt, V::Zaberu } },
        // Facing at constant cutting speed.
        { V::VelPrum, S2, 2, { V::MalPrum, V::Rezna, V::PosuvOt, V::Zaberu, V::Cas } },
        { V::MalPrum, S2, 2, { V::VelPrum, V::Rezna, V::PosuvOt, V::Zaberu, V::Cas } },
        { V::Rezna, S2, 1, { V::VelPrum, V::MalPrum, V::PosuvOt, V::Zaberu, V::Cas } },
        { V::PosuvOt, S2, 3, { V::VelPrum, V::MalPrum, V::Rezna, V::Zaberu, V::Cas } },
        { V::Zaberu, S2, 3, { V::VelPrum, V::MalPrum, V::Rezna, V::PosuvOt, V::Cas } },
        { V::Cas, S2, 4, { V::VelPrum, V::MalPrum, V::Rezna, V::PosuvOt, V::Zaberu } },
        // Peripheral milling.
        { V::Prumer, F0, 1, { V::Delka, V::Hloubka, V::BezpVzd, V::PosuvMin, V::Zaberu, V::Cas } },
        { V::Delka, F0, 2, { V::Prumer, V::Hloubka, V::BezpVzd, V::PosuvMin, V::Zaberu, V::Cas } },
        { V::Hloubka, F0, 1, { V::Prumer, V::Delka, V::BezpVzd, V::PosuvMin, V::Zaberu, V::Cas } },
        { V::BezpVzd, F0, 1, { V::Prumer, V::Delka, V::Hloubka, V::PosuvMin, V::Zaberu, V::Cas } },
        { V::PosuvMin, F0, 1, { V::Prumer, V::Delka, V::Hloubka, V::BezpVzd, V::Zaberu, V::Cas } },
        { V::Zaberu, F0, 4, { V::Prumer, V::Delka, V::Hloubka, V::BezpVzd, V::PosuvMin, V::Cas } },
        { V::Cas, F0, 5, { V::Prumer, V::Delka, V::Hloubka, V::BezpVzd, V::PosuvMin, V::Zaberu } },
        // Face milling.
        { V::Prumer, F1, 2, { V::Delka, V::BezpVzd, V::PosuvMin, V::Zaberu, V::Cas } },
        { V::Delka, F1, 3, { V::Prumer, V::BezpVzd, V::PosuvMin, V::Zaberu, V::Cas } },
        { V::BezpVzd, F1, 2, { V::Prumer, V::Delka, V::PosuvMin, V::Zaberu, V::Cas } },
        { V::PosuvMin, F1, 2, { V::Prumer, V::Delka, V::BezpVzd, V::Zaberu, V::Cas } },
        { V::Zaberu, F1, 5, { V::Prumer, V::Delka, V::BezpVzd, V::PosuvMin, V::Cas } },
        { V::Cas, F1, 6, { V::Prumer, V::Delka, V::BezpVzd, V::PosuvMin, V::Zaberu } },
        // Drilling.
        { V::Delka, Vr, 1, { V::Otacky, V::PosuvOt, V::Zaberu, V::Cas } },
        { V::Otacky, Vr, 1, { V::Delka, V::PosuvOt, V::Zaberu, V::Cas } },
        { V::PosuvOt, Vr, 1, { V::Delka, V::Otacky, V::Zaberu, V::Cas } },
        { V::Zaberu, Vr, 1, { V::Delka, V::Otacky, V::PosuvOt, V::Cas } },
        { V::Cas, Vr, 2, { V::Delka, V::Otacky, V::PosuvOt, V::Zaberu } },
    };
    return tabulka;
}

// Builds the three sub-pages before anything refers to them, because VytvoritPodlist fills the
// arrays and members that the rest of the constructor copies from or connects.
TListCasObrabeni::TListCasObrabeni()
    : TListVelicin("tsCasObrabeni", "Čas obrábění", "pcCasObrabeni")
{
    pcCasObrabeni = Stranky();
    for (int p = 0; p < 3; ++p)
        VytvoritPodlist(p);
    tsCasObrSoustruzeni = FPodlisty[Soustruzeni];
    tsCasObrFrezovani = FPodlisty[Frezovani];
    tsCasObrVrtani = FPodlisty[Vrtani];
    lblCasObrSoZaberu = FZaokrouhleni[Soustruzeni];
    lblCasObrFrZaberu = FZaokrouhleni[Frezovani];
    lblCasObrVrZaberu = FZaokrouhleni[Vrtani];
    VytvoritNapovedu(QStringLiteral("CasObr"), lblCasObrVyplnit, lblCasObrCoVyplnit);
    imgCasObrabeni = PridatIkonu(
        QStringLiteral("imgCasObrabeni"), QStringLiteral(":/machining/machining_time/art/cas_obrabeni.svg"));
    Propojit();
}

// Puts together one sub-page from its entry in the table: the kind choice on top, the rows, the
// rounding mark, then the hours and seconds below the rows. What differs between the sub-pages is
// decided by Podlist; the cutting-speed list and its button exist on turning alone.
void TListCasObrabeni::VytvoritPodlist(int Podlist)
{
    const TPopisPodlistu &popis = Podlisty()[Podlist];
    // Stem of the control names, CasObrSo on turning, from which names such as lblCasObrSoZaberu
    // and jvceCasObrSoCasH are formed.
    const QString kod = QStringLiteral("CasObr") + QLatin1String(Kody[Podlist]);
    const TPodlist p = PridatPodlist(popis);
    FPodlisty[Podlist] = p.List;

    // The kind of operation across the whole sub-page, the rows and the list below it.
    if (Podlist == Soustruzeni) {
        // The order of the captions is a contract with Situace, which adds the chosen index to
        // scoPodelne; moving a caption would select the formulas of another kind.
        rgpCasObrSoDruh = NovaVolba(p.List, "rgpCasObrSoDruh", "Druh soustružení",
            { QStringLiteral("Podélné"), QStringLiteral("Čelní (konstantní otáčky)"),
                QStringLiteral("Čelní (konstantní řezná rychlost)") },
            Kontext);
        p.Nahore->addWidget(rgpCasObrSoDruh);
    } else if (Podlist == Frezovani) {
        // The same holds here with scoValcove: index 0 is peripheral and 1 is face milling.
        rgpCasObrFrDruh = NovaVolba(p.List, "rgpCasObrFrDruh", "Druh frézování",
            { QStringLiteral("Válcové"), QStringLiteral("Čelní") }, Kontext);
        p.Nahore->addWidget(rgpCasObrFrDruh);
    }

    // The rows; the depth of cut of turning has a caption for its button.
    int radek = PridatRadky(Podlist, p, 0, popis.Radky, Kontext);
    if (Podlist == Soustruzeni)
        lblCasObrSoHloubka = Popisek(Podlist, V::Hloubka);

    // Passes are whole; "≈" beside them says that the count shown was rounded.
    platform::SpinEdit *zabery = Radek(Podlist, V::Zaberu).Spin();
    // Formulas divide by the number of passes, so the field starts at 1 and has 1 as its minimum.
    zabery->setMinValue(1);
    zabery->setValue(1);
    znaceni::Vychozi(zabery, 1);
    QLabel *priblizne = PopisekZaokrouhleni(p.List, QStringLiteral("lbl%1Zaberu").arg(kod), zabery);
    napoveda::NastavitKontext(priblizne, Kontext);
    // Column 2 is where the hours and seconds have their units; the passes row has an empty unit
    // text, so the mark can stand there.
    p.Mrizka->addWidget(priblizne, RadekMrizky(Podlist, V::Zaberu), 2);
    FZaokrouhleni[Podlist] = priblizne;
    // Podlist is captured by value, as the handler runs after this call has returned.
    PriUdalosti(
        priblizne, { QEvent::MouseMove, QEvent::Enter }, [this, Podlist] { ZaberuMouseMove(Podlist); });

    // The time in hours and in seconds, read only: the time as its field holds it.
    for (const bool hodiny : { true, false }) {
        // The first round makes the hours and the second the seconds, so the hours stand above.
        // The values come later, from the derivation set up in Propojit.
        auto *pole = new platform::NumericEdit(p.List);
        pole->setObjectName(
            QStringLiteral("jvce%1Cas%2").arg(kod, hodiny ? QStringLiteral("H") : QStringLiteral("S")));
        // The value keeps as many places as the control allows, while the format limits only what
        // is shown, to three decimals at most.
        pole->setDecimalPlaces(platform::NumericEdit::MaxDecimalPlaces);
        pole->setDisplayFormat(QStringLiteral(",0.###"));
        pole->setReadOnly(true);
        pole->setMinimumWidth(120);
        hlavni::SvazatFokus(pole);
        QLabel *jednotka = NovyPopisek(p.List,
            QStringLiteral("lbl%1Cas%2").arg(kod, hodiny ? QStringLiteral("H") : QStringLiteral("S")),
            hodiny ? QStringLiteral("h") : QStringLiteral("s"), 0);
        jednotka->setContentsMargins(4, 0, 0, 0);
        // radek starts at the row PridatRadky returned and goes up with the second addWidget, so
        // the field and its unit share a row and the next round takes the one below.
        p.Mrizka->addWidget(pole, radek, 1);
        p.Mrizka->addWidget(jednotka, radek++, 2, Qt::AlignLeft | Qt::AlignVCenter);
        // The casts give the list one element type; from a NumericEdit pointer and a QLabel
        // pointer the loop could not deduce one.
        for (QWidget *w : { static_cast<QWidget *>(pole), static_cast<QWidget *>(jednotka) })
            napoveda::NastavitKontext(w, Kontext);
        (hodiny ? FHodiny : FSekundy)[Podlist] = pole;
        (hodiny ? FJednotkaHodin : FJednotkaSekund)[Podlist] = jednotka;
    }

    if (Podlist != Soustruzeni) {
        // No list: the rows keep the width they have on turning.
        p.Vedle->addStretch(1);
        // From here on the code is for turning, so bbCasObrSoOptim, FSeznam and
        // lvCasObrSoustruzeni are set in that one call.
        return;
    }
    bbCasObrSoOptim = TlacitkoOptimalizace(p.List, QStringLiteral("bbCasObrSoOptim"), 0);
    p.Mrizka->addWidget(bbCasObrSoOptim, RadekMrizky(Podlist, V::Rezna), 3);
    // The list is given the number fields for cutting speed and feed per revolution, so
    // PridatRadky must have made those rows by now.
    FSeznam = new TSeznamNaStrance(odSoustruzeni, kod, false, Radek(Podlist, V::Rezna).Cislo(),
        Radek(Podlist, V::PosuvOt).Cislo(), 0, p.List);
    lvCasObrSoustruzeni = FSeznam->Seznam();
    lvCasObrSoustruzeni->setObjectName(QStringLiteral("lvCasObrSoustruzeni"));
    p.Vedle->addWidget(FSeznam->Panel(), 1);
}

QList<TVelicinaCO> TListCasObrabeni::Veliciny(int Podlist)
{
    QList<TVelicinaCO> veliciny;
    // value() gives a default entry for a number outside the table, so the result is then an empty
    // list. It returns a copy, and the loop may run over Radky because binding directly to a
    // member of that temporary keeps the whole copy alive.
    for (const TRadek &r : Podlisty().value(Podlist).Radky)
        veliciny.append(r.Velicina);
    return veliciny;
}

// The same range check stands in Sekundy, JednotkaHodin, JednotkaSekund and Zaokrouhleni: a number
// other than 0, 1 or 2 gives nullptr, so a caller with an unchecked number has to test the result.
platform::NumericEdit *TListCasObrabeni::Hodiny(int Podlist) const
{
    return Podlist >= 0 && Podlist < 3 ? FHodiny[Podlist] : nullptr;
}

platform::NumericEdit *TListCasObrabeni::Sekundy(int Podlist) const
{
    return Podlist >= 0 && Podlist < 3 ? FSekundy[Podlist] : nullptr;
}

QLabel *TListCasObrabeni::JednotkaHodin(int Podlist) const
{
    return Podlist >= 0 && Podlist < 3 ? FJednotkaHodin[Podlist] : nullptr;
}

QLabel *TListCasObrabeni::JednotkaSekund(int Podlist) const
{
    return Podlist >= 0 && Podlist < 3 ? FJednotkaSekund[Podlist] : nullptr;
}

// Drilling has a single kind and so no choice: it gets nullptr just like an unknown sub-page, and
// Situace reads that as index 0.
platform::RadioGroup *TListCasObrabeni::Druh(int Podlist) const
{
    switch (Podlist) {
    case Soustruzeni:
        return rgpCasObrSoDruh;
    case Frezovani:
        return rgpCasObrFrDruh;
    default:
        return nullptr;
    }
}

QLabel *TListCasObrabeni::Zaokrouhleni(int Podlist) const
{
    return Podlist >= 0 && Podlist < 3 ? FZaokrouhleni[Podlist] : nullptr;
}

// Maps the sub-page and its chosen kind to the situation by which VariantyCasObrabeni sorts its
// rows.
TSituaceCO TListCasObrabeni::Situace(int Podlist) const
{
    const int druh = Druh(Podlist) ? Druh(Podlist)->itemIndex() : 0;
    switch (Podlist) {
    case Soustruzeni:
        // Index 0, 1 or 2 is added to scoPodelne, which needs the three turning situations to be
        // consecutive and in the order of the captions. An index outside that range, such as −1
        // for nothing chosen, gives scoZadna, as the sum would name a situation that does not
        // belong to turning.
        return druh >= 0 && druh <= 2 ? static_cast<TSituaceCO>(scoPodelne + druh) : scoZadna;
    case Frezovani:
        return druh >= 0 && druh <= 1 ? static_cast<TSituaceCO>(scoValcove + druh) : scoZadna;
    case Vrtani:
        return scoVrtani;
    default:
        return scoZadna;
    }
}

namespace {

// The named handlers of the result buttons, by sub-page and quantity.
const QList<L::TObsluhy<L>> Obsluhy = {
    { L::Soustruzeni, V::VelPrum, &L::bbCasObrSoVelPrumClick, &L::bbCasObrSoVelPrumMouseMove },
    { L::Soustruzeni, V::MalPrum, &L::bbCasObrSoMalPrumClick, &L::bbCasObrSoMalPrumMouseMove },
    { L::Soustruzeni, V::Delka, &L::bbCasObrSoDelkaClick, &L::bbCasObrSoDelkaMouseMove },
    { L::Soustruzeni, V::Rezna, &L::bbCasObrSoReznaClick, &L::bbCasObrSoReznaMouseMove },
    { L::Soustruzeni, V::Otacky, &L::bbCasObrSoOtackyClick, &L::bbCasObrSoOtackyMouseMove },
    { L::Soustruzeni, V::PosuvOt, &L::bbCasObrSoPosuvOtClick, &L::bbCasObrSoPosuvOtMouseMove },
    { L::Soustruzeni, V::Zaberu, &L::bbCasObrSoZaberuClick, &L::bbCasObrSoZaberuMouseMove },
    { L::Soustruzeni, V::Cas, &L::bbCasObrSoCasClick, &L::bbCasObrSoCasMouseMove },
    { L::Frezovani, V::Prumer, &L::bbCasObrFrPrumerClick, &L::bbCasObrFrPrumerMouseMove },
    { L::Frezovani, V::Delka, &L::bbCasObrFrDelkaClick, &L::bbCasObrFrDelkaMouseMove },
    { L::Frezovani, V::Hloubka, &L::bbCasObrFrHloubkaClick, &L::bbCasObrFrHloubkaMouseMove },
    { L::Frezovani, V::BezpVzd, &L::bbCasObrFrBezpVzdClick, &L::bbCasObrFrBezpVzdMouseMove },
    { L::Frezovani, V::PosuvMin, &L::bbCasObrFrPosuvMinClick, &L::bbCasObrFrPosuvMinMouseMove },
    { L::Frezovani, V::Zaberu, &L::bbCasObrFrZaberuClick, &L::bbCasObrFrZaberuMouseMove },
    { L::Frezovani, V::Cas, &L::bbCasObrFrCasClick, &L::bbCasObrFrCasMouseMove },
    { L::Vrtani, V::Delka, &L::bbCasObrVrHloubkaClick, &L::bbCasObrVrHloubkaMouseMove },
    { L::Vrtani, V::Otacky, &L::bbCasObrVrOtackyClick, &L::bbCasObrVrOtackyMouseMove },
    { L::Vrtani, V::PosuvOt, &L::bbCasObrVrPosuvOtClick, &L::bbCasObrVrPosuvOtMouseMove },
    { L::Vrtani, V::Zaberu, &L::bbCasObrVrZaberuClick, &L::bbCasObrVrZaberuMouseMove },
    { L::Vrtani, V::Cas, &L::bbCasObrVrCasClick, &L::bbCasObrVrCasMouseMove },
};

} // namespace

// Ties the controls to their handlers in one place. It has to follow the building of all
// sub-pages, because the time rows, FSeznam and the optimization button are used here without a
// test for null.
void TListCasObrabeni::Propojit()
{
    // Turning has no entry for V::Hloubka in the table, since that row carries a caption and no
    // button.
    PropojitTlacitka(Obsluhy);
    PropojitPole(&L::CasObrabeniChange);
    for (int p = 0; p < 3; ++p) {
        platform::NumericEdit *cas = Radek(p, V::Cas).Cislo();
        // Both fields are derived from the time field alone, through the static converters: 1.5
        // min becomes 0.025 h and 90 s.
        Odvodit(cas, Hodiny(p), &CasObr::TCasObrabeni::VHodinach);
        Odvodit(cas, Sekundy(p), &CasObr::TCasObrabeni::VSekundach);
    }
    PropojitVolbu(rgpCasObrSoDruh, &platform::RadioGroup::itemIndexChanged, &L::rgpCasObrSoDruhClick);
    PropojitVolbu(rgpCasObrFrDruh, &platform::RadioGroup::itemIndexChanged, &L::rgpCasObrFrDruhClick);

    FSeznam->Propojit(this, &L::aCasObrSoPridatExecute, &L::aCasObrSoUpravitExecute,
        &L::aCasObrSoSmazatExecute, &L::lvCasObrSoustruzeniSelectItem);
    connect(bbCasObrSoOptim, &QToolButton::clicked, this, &L::bbCasObrSoOptimClick);
    // The turning sub-page's show event: the sheet opened on it, or the user chose its tab.
    connect(tsCasObrSoustruzeni, &platform::TabSheet::shown, this, &L::tsCasObrSoustruzeniShow);
    // The exit handler belongs to the turning sheet alone, whereas the watch on the next line is
    // set on the page control that holds the three sub-pages.
    hlavni::RegistrovatOpusteni(tsCasObrSoustruzeni, [this] { tsCasObrSoustruzeniExit(); });
    hlavni::SledovatOpusteni(pcCasObrabeni);
    VysledekPodlistu(Obrabeni::StrankaCasObrabeni.SpravnyVysledek);
    // What a button said of its quantity belongs to its sub-page.
    connect(pcCasObrabeni, &platform::PageControl::activePageChanged, this,
        [this] { Napoveda().Zprava(QString()); });
    RegistrovatPrikaz("aCasObrabeni", "A06", &L::aCasObrabeniExecute, &L::SkrytCoVyplnitCasObr);
}
