// The cutting-power sheet: its layout, built from the row tables below, and its bindings.
#include "machining/cutting_power/VykonL.h"

#include "frame/KontextNapovedy.h"
#include "frame/RegistrListu.h"
#include "machining/Obrabeni.h"
#include "machining/OdporyNaStrance.h"
#include "machining/OptimalizaceF.h"
#include "machining/SeznamNaStrance.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/Tag.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QToolButton>

PELVANT_LIST(TListVykon, TOblast::Obrabeni, 14, "tsVykon");

namespace {

// The one help context of the whole sheet: the rows, the angle, the optimisation buttons and the
// list panels of all three sub-pages are given it.
constexpr int Kontext = 1228;

using V = TVelicinaVY;
using J = TJednotkaPole;
using L = TListVykon;
using TRadek = TListVykon::TRadek;
using TPopisPodlistu = TListVykon::TPopisPodlistu;

// The sub-pages and their rows, top to bottom; also the rows of the report. The milling angle
// (after the resistance) is a list the sheet builds itself.
const QList<TPopisPodlistu> &Podlisty()
{
    // The order of the entries has to match Soustruzeni, Frezovani, Vrtani and the array Kody,
    // since all are indexed by the same sub-page number. A row holds the quantity, then the names
    // and captions of its widgets and its unit; the efficiency and the number of teeth have no
    // unit, so nullptr stands in place of the unit button. The table is built on the first call
    // and lives on, which lets callers keep references into it.
    static const QList<TPopisPodlistu> tabulka = {
        { "tsVykonSoustruzeni", "Soustružení",
            {
                { V::Hloubka,
                    { "bbVykonSoHloubka", "Hloubka řezu", "jvceVykonSoHloubka", "sbVykonSoHloubka", "mm",
                        J::Milimetr } },
                { V::Rezna,
                    { "bbVykonSoRezna", "Řezná rychlost", "jvceVykonSoRezna", "sbVykonSoRezna", "m/min",
                        J::MetrZaMinutu } },
                { V::Odpor,
                    { "bbVykonSoOdpor", "Měrný odpor", "jvceVykonSoOdpor", "sbVykonSoOdpor", "N/mm²",
                        J::MegaPascal } },
                { V::PosuvOt,
                    { "bbVykonSoPosuvOt", "Posuv na otáčku", "jvceVykonSoPosuvOt", "sbVykonSoPosuvOt", "mm/U",
                        J::Milimetr } },
                { V::Ucinnost, { "bbVykonSoUcinnost", "Účinnost", "jvceVykonSoUcinnost", nullptr, "" } },
                { V::Vykon,
                    { "bbVykonSoVykon", "Výkon", "jvceVykonSoVykon", "sbVykonSoVykon", "kW", J::KiloWatt } },
            } },
        { "tsVykonFrezovani", "Frézování",
            {
                { V::Hloubka,
                    { "bbVykonFrHloubka", "Hloubka řezu", "jvceVykonFrHloubka", "sbVykonFrHloubka", "mm",
                        J::Milimetr } },
                { V::Sirka,
                    { "bbVykonFrSirka", "Šířka řezu", "jvceVykonFrSirka", "sbVykonFrSirka", "mm",
                        J::Milimetr } },
                { V::Odpor,
                    { "bbVykonFrOdpor", "Měrný odpor", "jvceVykonFrOdpor", "sbVykonFrOdpor", "N/mm²",
                        J::MegaPascal } },
                { V::PosuvMin,
                    { "bbVykonFrPosuvMin", "Posuv za minutu", "jvceVykonFrPosuvMin", "sbVykonFrPosuvMin",
                        "mm/min", J::MilimetrZaMinutu } },
                { V::Ucinnost, { "bbVykonFrUcinnost", "Účinnost", "jvceVykonFrUcinnost", nullptr, "" } },
                { V::Vykon,
                    { "bbVykonFrVykon", "Výkon", "jvceVykonFrVykon", "sbVykonFrVykon", "kW", J::KiloWatt } },
            } },
        { "tsVykonVrtani", "Vrtání",
            {
                { V::Prumer,
                    { "bbVykonVrPrumer", "Průměr vrtáku", "jvceVykonVrPrumer", "sbVykonVrPrumer", "mm",
                        J::Milimetr } },
                { V::Rezna,
                    { "bbVykonVrRezna", "Řezná rychlost", "jvceVykonVrRezna", "sbVykonVrRezna", "m/min",
                        J::MetrZaMinutu } },
                { V::Zubu, { "bbVykonVrZubu", "Počet zubů", "jvseVykonVrZubu", nullptr, "" } },
                { V::Odpor,
                    { "bbVykonVrOdpor", "Měrný odpor", "jvceVykonVrOdpor", "sbVykonVrOdpor", "N/mm²",
                        J::MegaPascal } },
                { V::PosuvOt,
                    { "bbVykonVrPosuvOt", "Posuv na otáčku", "jvceVykonVrPosuvOt", "sbVykonVrPosuvOt", "mm/U",
                        J::Milimetr } },
                { V::Ucinnost, { "bbVykonVrUcinnost", "Účinnost", "jvceVykonVrUcinnost", nullptr, "" } },
                { V::Vykon,
                    { "bbVykonVrVykon", "Výkon", "jvceVykonVrVykon", "sbVykonVrVykon", "kW", J::KiloWatt } },
            } },
    };
    return tabulka;
}

// The milling rows above the angle.
constexpr int RadkyNadUhlem = 3;

// In the names of the lists: "Vykon" + the sub-page's code.
const char *const Kody[3] = { "So", "Fr", "Vr" };

// The names of a list panel: "lvVykon" + code + Druh, its actions "aVykon" + code + "Pridat" +
// Druh and so on ("Rezna": cutting data, "Odpor": resistances).
TNazvySeznamu Nazvy(int Podlist, const char *Druh)
{
    // Sub-page 0 with "Rezna" gives the list lvVykonSoRezna and the actions aVykonSoPridatRezna,
    // aVykonSoUpravitRezna and aVykonSoSmazatRezna. The result is filled by position: list, add,
    // edit, delete.
    const QString kod = QStringLiteral("Vykon") + QLatin1String(Kody[Podlist]);
    const QString druh = QLatin1String(Druh);
    return { QStringLiteral("lv") + kod + druh, QStringLiteral("a%1Pridat%2").arg(kod, druh),
        QStringLiteral("a%1Upravit%2").arg(kod, druh), QStringLiteral("a%1Smazat%2").arg(kod, druh) };
}

} // namespace

TListVykon::TListVykon()
    : TListVelicin("tsVykon", "Výkon", "pcVykon")
{
    // The order matters: the sub-pages are built first and fill the arrays, the named members are
    // then copied from these, and Propojit comes last because it connects widgets that must exist
    // by then.
    pcVykon = Stranky();
    for (int p = 0; p < 3; ++p)
        VytvoritPodlist(p);
    tsVykonSoustruzeni = FPodlisty[Soustruzeni];
    tsVykonFrezovani = FPodlisty[Frezovani];
    tsVykonVrtani = FPodlisty[Vrtani];
    // The named members point to the same objects as the arrays. Milling has neither an
    // optimisation button nor a cutting-data list, so only its resistance list gets a name here.
    sbVykonSoReznaOpt = FOptim[Soustruzeni];
    sbVykonVrReznaOpt = FOptim[Vrtani];
    lvVykonSoRezna = FRychlosti[Soustruzeni]->Seznam();
    lvVykonVrRezna = FRychlosti[Vrtani]->Seznam();
    lvVykonSoOdpor = FOdpory[Soustruzeni]->Seznam();
    lvVykonFrOdpor = FOdpory[Frezovani]->Seznam();
    lvVykonVrOdpor = FOdpory[Vrtani]->Seznam();
    VytvoritNapovedu(QStringLiteral("Vykon"), lblVykonVyplnit, lblVykonCoVyplnit);
    imgVykon
        = PridatIkonu(QStringLiteral("imgVykon"), QStringLiteral(":/machining/cutting_power/art/vykon.svg"));
    Propojit();
}

// Builds one sub-page from its table entry: first the rows, then the settings and extra widgets
// that look a row up by its quantity, and finally the lists, which are tied to fields of those
// rows. Radek and RadekMrizky are asked only for rows that have been added before.
void TListVykon::VytvoritPodlist(int Podlist)
{
    const TPopisPodlistu &popis = Podlisty()[Podlist];
    const TPodlist p = PridatPodlist(popis);
    FPodlisty[Podlist] = p.List;
    if (Podlist != Frezovani) {
        PridatRadky(Podlist, p, 0, popis.Radky, Kontext);
    } else {
        // Milling: the angle between the resistance and the feed.
        const int radekUhlu = PridatRadky(Podlist, p, 0, popis.Radky.mid(0, RadkyNadUhlem), Kontext);
        TRadekVeliciny uhel;
        lblVykonFrUhel = uhel.Popisek
            = NovyPopisek(p.List, QStringLiteral("lblVykonFrUhel"), QStringLiteral("Úhel nastavení"), -1);
        lblVykonFrUhel->setContentsMargins(6, 0, 0, 0);
        cbxVykonFrUhel = new platform::ComboBox(p.List);
        cbxVykonFrUhel->setObjectName(QStringLiteral("cbxVykonFrUhel"));
        platform::setTag(cbxVykonFrUhel, -1);
        // The items stand in the order of UhelNastIdx and of the table c in TVykon::K, so an
        // item's index is the index of its factor: "60°" is item 3, which means 4 / 100 + 1 =
        // 1.04. Adding or moving an item here requires the same change there.
        cbxVykonFrUhel->setItems({ QStringLiteral("-"), QStringLiteral("90°"), QStringLiteral("75°"),
            QStringLiteral("60°"), QStringLiteral("45°") });
        // Starts at "-", whose factor is 1, so that a calculation works without a chosen angle.
        cbxVykonFrUhel->setItemIndex(0);
        uhel.Pole = cbxVykonFrUhel;
        hlavni::SvazatFokus(cbxVykonFrUhel);
        // The casts give both pointers one type; a braced list of a label and a combo box would
        // not compile in this loop.
        for (QWidget *w : { static_cast<QWidget *>(lblVykonFrUhel), static_cast<QWidget *>(cbxVykonFrUhel) })
            napoveda::NastavitKontext(w, Kontext);
        p.Mrizka->addWidget(lblVykonFrUhel, radekUhlu, 0);
        p.Mrizka->addWidget(cbxVykonFrUhel, radekUhlu, 1);
        // The angle has no entry in Podlisty, so it is added to the sheet's rows by hand. Doing it
        // between the two PridatRadky calls keeps the rows in the order they have on screen.
        PridatRadek(Frezovani, V::Uhel, uhel, radekUhlu);
        // The feed, the efficiency and the power follow one grid row below the angle.
        PridatRadky(Podlist, p, radekUhlu + 1, popis.Radky.mid(RadkyNadUhlem), Kontext);
    }

    // The efficiency is a fraction, 1 = 100 %: a value above 1 shows as 1.
    Radek(Podlist, V::Ucinnost).Cislo()->setRange(0, 1);

    if (Podlist == Vrtani) {
        platform::SpinEdit *zubu = Radek(Podlist, V::Zubu).Spin();
        zubu->setBounds(1, 10);
        zubu->setValue(2);
        // The model can arrive at a fraction of a tooth, say 2.4, which a field for whole numbers
        // cannot show. The label next to the field is there for this rounding.
        lblVykonVrZubu = PopisekZaokrouhleni(p.List, QStringLiteral("lblVykonVrZubu"), zubu);
        p.Mrizka->addWidget(lblVykonVrZubu, RadekMrizky(Podlist, V::Zubu), 2);
        // Enter is watched as well because Qt, unless mouse tracking is on, sends MouseMove only
        // while a button is held; with Enter, simply pointing at the label is enough.
        PriUdalosti(
            lblVykonVrZubu, { QEvent::MouseMove, QEvent::Enter }, [this] { lblVykonVrZubuMouseMove(); });
    }

    // Only turning and drilling have a cutting-speed row to put the button in. On milling, asking
    // RadekMrizky for V::Rezna would look for a row that was never added.
    if (Podlist != Frezovani) {
        const char *nazev = Podlist == Soustruzeni ? "sbVykonSoReznaOpt" : "sbVykonVrReznaOpt";
        FOptim[Podlist] = TlacitkoOptimalizace(p.List, QLatin1String(nazev), Kontext);
        p.Mrizka->addWidget(FOptim[Podlist], RadekMrizky(Podlist, V::Rezna), 3);
    }
    VytvoritSeznamy(Podlist, p);
}

void TListVykon::VytvoritSeznamy(int Podlist, const TPodlist &Stranka)
{
    // The panel is handed the number field of this sub-page's own resistance row, so each of the
    // three sub-pages has a panel and a field of its own.
    FOdpory[Podlist] = new TOdporyNaStrance(
        Nazvy(Podlist, "Odpor"), Radek(Podlist, V::Odpor).Cislo(), Kontext, Stranka.List);
    // The cutting data consist of a cutting speed and a feed per revolution, and milling has
    // neither row. Its resistance panel therefore fills the side alone, and FRychlosti gets no
    // panel, which Propojit checks for.
    if (Podlist == Frezovani) {
        Stranka.Vedle->addWidget(FOdpory[Podlist]->Panel(), 1);
        return;
    }
    // The cutting data above the resistances, divided by a splitter.
    FRychlosti[Podlist] = new TSeznamNaStrance(DisciplinaPodlistu(Podlist), Nazvy(Podlist, "Rezna"), false,
        Radek(Podlist, V::Rezna).Cislo(), Radek(Podlist, V::PosuvOt).Cislo(), Kontext, Stranka.List);
    auto *delic = new QSplitter(Qt::Vertical, Stranka.List);
    delic->setObjectName(QStringLiteral("splVykon") + QLatin1String(Kody[Podlist]));
    // By default a splitter lets a child be dragged down to nothing; this keeps both lists in
    // view.
    delic->setChildrenCollapsible(false);
    delic->addWidget(FRychlosti[Podlist]->Panel());
    delic->addWidget(FOdpory[Podlist]->Panel());
    Stranka.Vedle->addWidget(delic, 1);
}

QList<TVelicinaVY> TListVykon::Veliciny(int Podlist)
{
    // Lists the quantities of a sub-page from top to bottom. For a number outside the table,
    // value() gives an empty entry and so the result is empty, where operator[] would not allow
    // such an index.
    QList<TVelicinaVY> veliciny;
    for (const TRadek &r : Podlisty().value(Podlist).Radky)
        veliciny.append(r.Velicina);
    // The angle is put in at index 3, matching the grid built by VytvoritPodlist: depth, width,
    // resistance, angle, feed, efficiency, power.
    if (Podlist == Frezovani)
        veliciny.insert(RadkyNadUhlem, V::Uhel);
    return veliciny;
}

const QList<varianty::TVariantaVelicin<TVelicinaVY>> &TListVykon::Varianty()
{
    using varianty::Bit;
    // One bit for each sub-page, so the second column of the table is a mask of the sub-pages a
    // row applies to.
    constexpr quint32 So = Bit(Soustruzeni), Fr = Bit(Frezovani), Vr = Bit(Vrtani);
    // Each row names the quantity to calculate, its sub-page, the formula variant and the inputs
    // needed, which are all the other quantities of that sub-page except the angle. The angle is
    // left out because a missing one simply counts as a factor of 1. The variant has to be one
    // that the model's method serves for that discipline: resistance in drilling is 3, as in
    // TVykon::VypocetMernyOdpor, and any other number there would calculate nothing.
    static const QList<varianty::TVariantaVelicin<V>> tabulka = {
        { V::Hloubka, So, 1, { V::Rezna, V::Odpor, V::PosuvOt, V::Ucinnost, V::Vykon } },
        { V::Rezna, So, 1, { V::Hloubka, V::Odpor, V::PosuvOt, V::Ucinnost, V::Vykon } },
        { V::Odpor, So, 1, { V::Hloubka, V::Rezna, V::PosuvOt, V::Ucinnost, V::Vykon } },
        { V::PosuvOt, So, 1, { V::Hloubka, V::Rezna, V::Odpor, V::Ucinnost, V::Vykon } },
        { V::Ucinnost, So, 1, { V::Hloubka, V::Rezna, V::Odpor, V::PosuvOt, V::Vykon } },
        { V::Vykon, So, 1, { V::Hloubka, V::Rezna, V::Odpor, V::PosuvOt, V::Ucinnost } },
        { V::Hloubka, Fr, 2, { V::Sirka, V::Odpor, V::PosuvMin, V::Ucinnost, V::Vykon } },
        { V::Sirka, Fr, 1, { V::Hloubka, V::Odpor, V::PosuvMin, V::Ucinnost, V::Vykon } },
        { V::Odpor, Fr, 2, { V::Hloubka, V::Sirka, V::PosuvMin, V::Ucinnost, V::Vykon } },
        { V::PosuvMin, Fr, 1, { V::Hloubka, V::Sirka, V::Odpor, V::Ucinnost, V::Vykon } },
        { V::Ucinnost, Fr, 2, { V::Hloubka, V::Sirka, V::Odpor, V::PosuvMin, V::Vykon } },
        { V::Vykon, Fr, 2, { V::Hloubka, V::Sirka, V::Odpor, V::PosuvMin, V::Ucinnost } },
        // Every drilling formula takes the drill's teeth: an emptied count is no input.
        { V::Prumer, Vr, 1, { V::Rezna, V::Zubu, V::Odpor, V::PosuvOt, V::Ucinnost, V::Vykon } },
        { V::Rezna, Vr, 2, { V::Prumer, V::Zubu, V::Odpor, V::PosuvOt, V::Ucinnost, V::Vykon } },
        { V::Zubu, Vr, 1, { V::Prumer, V::Rezna, V::Odpor, V::PosuvOt, V::Ucinnost, V::Vykon } },
        { V::Odpor, Vr, 3, { V::Prumer, V::Rezna, V::Zubu, V::PosuvOt, V::Ucinnost, V::Vykon } },
        { V::PosuvOt, Vr, 2, { V::Prumer, V::Rezna, V::Zubu, V::Odpor, V::Ucinnost, V::Vykon } },
        { V::Ucinnost, Vr, 3, { V::Prumer, V::Rezna, V::Zubu, V::Odpor, V::PosuvOt, V::Vykon } },
        { V::Vykon, Vr, 3, { V::Prumer, V::Rezna, V::Zubu, V::Odpor, V::PosuvOt, V::Ucinnost } },
    };
    return tabulka;
}

namespace {

// The named handlers of the result buttons, by sub-page and quantity.
const QList<L::TObsluhy<L>> Obsluhy = {
    { L::Soustruzeni, V::Hloubka, &L::bbVykonSoHloubkaClick, &L::bbVykonSoHloubkaMouseMove },
    { L::Soustruzeni, V::Rezna, &L::bbVykonSoReznaClick, &L::bbVykonSoReznaMouseMove },
    { L::Soustruzeni, V::Odpor, &L::bbVykonSoOdporClick, &L::bbVykonSoOdporMouseMove },
    { L::Soustruzeni, V::PosuvOt, &L::bbVykonSoPosuvOtClick, &L::bbVykonSoPosuvOtMouseMove },
    { L::Soustruzeni, V::Ucinnost, &L::bbVykonSoUcinnostClick, &L::bbVykonSoUcinnostMouseMove },
    { L::Soustruzeni, V::Vykon, &L::bbVykonSoVykonClick, &L::bbVykonSoVykonMouseMove },
    { L::Frezovani, V::Hloubka, &L::bbVykonFrHloubkaClick, &L::bbVykonFrHloubkaMouseMove },
    { L::Frezovani, V::Sirka, &L::bbVykonFrSirkaClick, &L::bbVykonFrSirkaMouseMove },
    { L::Frezovani, V::Odpor, &L::bbVykonFrOdporClick, &L::bbVykonFrOdporMouseMove },
    { L::Frezovani, V::PosuvMin, &L::bbVykonFrPosuvMinClick, &L::bbVykonFrPosuvMinMouseMove },
    { L::Frezovani, V::Ucinnost, &L::bbVykonFrUcinnostClick, &L::bbVykonFrUcinnostMouseMove },
    { L::Frezovani, V::Vykon, &L::bbVykonFrVykonClick, &L::bbVykonFrVykonMouseMove },
    { L::Vrtani, V::Prumer, &L::bbVykonVrPrumerClick, &L::bbVykonVrPrumerMouseMove },
    { L::Vrtani, V::Rezna, &L::bbVykonVrReznaClick, &L::bbVykonVrReznaMouseMove },
    { L::Vrtani, V::Zubu, &L::bbVykonVrZubuClick, &L::bbVykonVrZubuMouseMove },
    { L::Vrtani, V::Odpor, &L::bbVykonVrOdporClick, &L::bbVykonVrOdporMouseMove },
    { L::Vrtani, V::PosuvOt, &L::bbVykonVrPosuvOtClick, &L::bbVykonVrPosuvOtMouseMove },
    { L::Vrtani, V::Ucinnost, &L::bbVykonVrUcinnostClick, &L::bbVykonVrUcinnostMouseMove },
    { L::Vrtani, V::Vykon, &L::bbVykonVrVykonClick, &L::bbVykonVrVykonMouseMove },
};

// The handlers of each sub-page's lists; the cutting data's are missing on milling.
struct TObsluhySeznamu
{
    // Pointers to member functions of the sheet, passed on to the list panel by Propojit. The
    // order of the fields matters, since the table below fills them by position.
    void (L::*Pridat)();
    void (L::*Upravit)();
    void (L::*Smazat)();
    void (L::*SelectItem)(platform::ListItem *, bool);
};
struct TObsluhyPodlistu
{
    // For milling all four pointers are null; Propojit does not read them there because that
    // sub-page has no cutting-data panel.
    TObsluhySeznamu Rychlosti;
    TObsluhySeznamu Odpory;
    // Registered by Propojit as the handler for leaving the sub-page.
    void (L::*Exit)();
};

// Indexed by the sub-page number, like FPodlisty, FRychlosti and FOdpory, so the entries must stay
// in the order turning, milling, drilling. The empty braces in the milling entry set its
// cutting-data handlers to null.
const TObsluhyPodlistu ObsluhyPodlistu[3] = {
    { { &L::aVykonSoPridatReznaExecute, &L::aVykonSoUpravitReznaExecute, &L::aVykonSoSmazatReznaExecute,
          &L::lvVykonSoReznaSelectItem },
        { &L::aVykonSoPridatOdporExecute, &L::aVykonSoUpravitOdporExecute, &L::aVykonSoSmazatOdporExecute,
            &L::lvVykonSoOdporSelectItem },
        &L::tsVykonSoustruzeniExit },
    { {},
        { &L::aVykonFrPridatOdporExecute, &L::aVykonFrUpravitOdporExecute, &L::aVykonFrSmazatOdporExecute,
            &L::lvVykonFrOdporSelectItem },
        &L::tsVykonFrezovaniExit },
    { { &L::aVykonVrPridatReznaExecute, &L::aVykonVrUpravitReznaExecute, &L::aVykonVrSmazatReznaExecute,
          &L::lvVykonVrReznaSelectItem },
        { &L::aVykonVrPridatOdporExecute, &L::aVykonVrUpravitOdporExecute, &L::aVykonVrSmazatOdporExecute,
            &L::lvVykonVrOdporSelectItem },
        &L::tsVykonVrtaniExit },
};

// True when the sheet is on screen whenever its window is: it and every sheet above it are
// the active pages of their page controls.
bool NaObrazovce(const QWidget *List)
{
    // The walk starts at the sheet itself and goes up to the window. A sheet that is the active
    // page of its own page control still gives false when a sheet further up is not the active
    // one. QWidget::isVisible would not do, as it is also false while the window itself is hidden.
    for (const QWidget *w = List; w; w = w->parentWidget()) {
        const auto *sheet = qobject_cast<const platform::TabSheet *>(w);
        if (sheet && sheet->pageControl() && sheet->pageControl()->activePage() != sheet)
            return false;
    }
    return true;
}

} // namespace

void TListVykon::Propojit()
{
    // Obsluhy is filled during the static initialisation of this source, so the sheet may be
    // created only after that; before it, the list would be empty and no result button would get
    // its handlers.
    PropojitTlacitka(Obsluhy);
    PropojitPole(&L::VykonChange);
    // The angle is a combo box and is connected through its own signal, but to the same handler as
    // the number fields, so a new angle is treated like any other changed input.
    PropojitVolbu(cbxVykonFrUhel, &platform::ComboBox::changed, &L::VykonChange);
    connect(sbVykonSoReznaOpt, &QToolButton::clicked, this, &L::sbVykonSoReznaOptClick);
    connect(sbVykonVrReznaOpt, &QToolButton::clicked, this, &L::sbVykonVrReznaOptClick);
    for (int p = 0; p < 3; ++p) {
        const TObsluhyPodlistu &o = ObsluhyPodlistu[p];
        // Null on milling, where VytvoritSeznamy returns before making the cutting-data panel.
        if (FRychlosti[p])
            FRychlosti[p]->Propojit(
                this, o.Rychlosti.Pridat, o.Rychlosti.Upravit, o.Rychlosti.Smazat, o.Rychlosti.SelectItem);
        FOdpory[p]->Propojit(this, o.Odpory.Pridat, o.Odpory.Upravit, o.Odpory.Smazat, o.Odpory.SelectItem);
        // The handler pointer is copied into the lambda, because the lambda runs long after this
        // turn of the loop, when the reference o no longer exists.
        hlavni::RegistrovatOpusteni(FPodlisty[p], [this, exit = o.Exit] { (this->*exit)(); });
    }
    hlavni::SledovatOpusteni(pcVykon);
    // A result belongs to its sub-page: on another sub-page the page has none to print. The
    // lists of the new sub-page are read when it is shown.
    VysledekPodlistu(Obrabeni::StrankaVykon.SpravnyVysledek);
    // Passing this as the context object ends the connection when the sheet is destroyed, so the
    // lambda cannot run on a deleted sheet.
    connect(pcVykon, &platform::PageControl::activePageChanged, this, [this](int Index) {
        // The active sub-page can change while the sheet lies behind another one; PodlistShow is
        // then not called from here, and the lists are not read for a page nobody sees.
        if (NaObrazovce(this))
            PodlistShow(Index);
    });
    RegistrovatPrikaz("aVykon", "A15", &L::aVykonExecute, &L::SkrytCoVyplnitVykon);
}
