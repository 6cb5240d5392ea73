// The machining-time sheet: its layout, built from the row tables below, its formula variants
// and its bindings.
#include "machining/CasObrabeniL.h"

#include "frame/HlavniRozhrani.h"
#include "frame/KontextNapovedy.h"
#include "frame/RegistrListu.h"
#include "frame/Vlastnosti.h"
#include "machining/Obrabeni.h"
#include "machining/SeznamNaStrance.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/RadioGroup.h"
#include "platform/widgets/ResultButton.h"
#include "platform/widgets/SpinEdit.h"
#include "platform/widgets/Tag.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

PELVANT_LIST(TListCasObrabeni, TOblast::Obrabeni, 5, "tsCasObrabeni");

namespace {

// The one help context shared by the controls of all three sub-pages.
constexpr int Kontext = 1208;

using V = TVelicinaCO;
using J = TJednotkaPole;
using L = TListCasObrabeni;

// Turns a situation into a mask with a single bit set, for example the value 3 into 8, so that one
// variant can name several situations joined with "|". The enum values must stay below 32, the
// width of the mask.
constexpr quint32 Bit(TSituaceCO s)
{
    return 1u << s;
}

// Ties a quantity to the description of its row. The quantity is also the index under which
// VytvoritPodlist stores the finished row in FRadky, so it may occur only once in a sub-page; a
// second row would overwrite the first.
struct TRadek
{
    V Velicina;
    TPopisRadku Popis;
};

// The rows of each sub-page, top to bottom. The turning depth of cut is an input only: its
// row has the caption lblCasObrSoHloubka in place of a result button.
const QList<TRadek> &Radky(int Podlist)
{
    // The list is built on the first call and lives to the end of the program, so the returned
    // reference stays valid. The passes row has no unit name, which leaves the third grid column
    // free for the "≈" label. The depth of cut must keep its unit conversion, because RadekPopisku
    // dereferences it.
    static const QList<TRadek> soustruzeni = {
        { V::VelPrum,
            { "bbCasObrSoVelPrum", "Velký průměr", "jvceCasObrSoVelPrum", "sbCasObrSoVelPrum", "mm",
                J::Milimetr } },
        { V::MalPrum,
            { "bbCasObrSoMalPrum", "Malý průměr", "jvceCasObrSoMalPrum", "sbCasObrSoMalPrum", "mm",
                J::Milimetr } },
        { V::Delka,
            { "bbCasObrSoDelka", "Délka", "jvceCasObrSoDelka", "sbCasObrSoDelka", "mm", J::Milimetr } },
        { V::Hloubka,
            { "lblCasObrSoHloubka", "Hloubka řezu", "jvceCasObrSoHloubka", "sbCasObrSoHloubka", "mm",
                J::Milimetr } },
        { V::Rezna,
            { "bbCasObrSoRezna", "Řezná rychlost", "jvceCasObrSoRezna", "sbCasObrSoRezna", "m/min",
                J::MetrZaMinutu } },
        { V::Otacky,
            { "bbCasObrSoOtacky", "Otáčky vřetena", "jvceCasObrSoOtacky", "lblCasObrSoOtacky", "1/min" } },
        { V::PosuvOt,
            { "bbCasObrSoPosuvOt", "Posuv na otáčku", "jvceCasObrSoPosuvOt", "sbCasObrSoPosuvOt", "mm/U",
                J::Milimetr } },
        { V::Zaberu, { "bbCasObrSoZaberu", "Počet záběrů", "jvseCasObrSoZaberu", nullptr, "" } },
        { V::Cas, { "bbCasObrSoCas", "Čas obrábění", "jvceCasObrSoCas", "sbCasObrSoCas", "min", J::Minuta } },
    };
    // Here the depth of cut is an ordinary row with a result button, because peripheral milling
    // has a variant that calculates it. The feed is per minute, and there is no row for cutting
    // speed or spindle speed.
    static const QList<TRadek> frezovani = {
        { V::Prumer,
            { "bbCasObrFrPrumer", "Průměr frézy", "jvceCasObrFrPrumer", "sbCasObrFrPrumer", "mm",
                J::Milimetr } },
        { V::Delka,
            { "bbCasObrFrDelka", "Délka", "jvceCasObrFrDelka", "sbCasObrFrDelka", "mm", J::Milimetr } },
        { V::Hloubka,
            { "bbCasObrFrHloubka", "Hloubka řezu", "jvceCasObrFrHloubka", "sbCasObrFrHloubka", "mm",
                J::Milimetr } },
        { V::BezpVzd,
            { "bbCasObrFrBezpVzd", "Bezp. vzdálenost", "jvceCasObrFrBezpVzd", "sbCasObrFrBezpVzd", "mm",
                J::Milimetr } },
        { V::PosuvMin,
            { "bbCasObrFrPosuvMin", "Posuv na minutu", "jvceCasObrFrPosuvMin", "sbCasObrFrPosuvMin", "mm/min",
                J::MilimetrZaMinutu } },
        { V::Zaberu, { "bbCasObrFrZaberu", "Počet záběrů", "jvseCasObrFrZaberu", nullptr, "" } },
        { V::Cas, { "bbCasObrFrCas", "Čas obrábění", "jvceCasObrFrCas", "sbCasObrFrCas", "min", J::Minuta } },
    };
    // The depth of the hole is kept under the quantity Delka, although its controls are named
    // Hloubka. The variants and the handler table look it up as Delka too, so asking this sub-page
    // for Hloubka does not find that row.
    static const QList<TRadek> vrtani = {
        { V::Delka,
            { "bbCasObrVrHloubka", "Hloubka otvoru", "jvceCasObrVrHloubka", "sbCasObrVrHloubka", "mm",
                J::Milimetr } },
        { V::Otacky,
            { "bbCasObrVrOtacky", "Otáčky vřetena", "jvceCasObrVrOtacky", "lblCasObrVrOtacky", "1/min" } },
        { V::PosuvOt,
            { "bbCasObrVrPosuvOt", "Posuv na otáčku", "jvceCasObrVrPosuvOt", "sbCasObrVrPosuvOt", "mm/U",
                J::Milimetr } },
        { V::Zaberu, { "bbCasObrVrZaberu", "Počet záběrů", "jvseCasObrVrZaberu", nullptr, "" } },
        { V::Cas, { "bbCasObrVrCas", "Čas obrábění", "jvceCasObrVrCas", "sbCasObrVrCas", "min", J::Minuta } },
    };
    // Any number other than milling or drilling gives the turning rows. The widget accessors of
    // the class differ: they return null for a number outside 0 to 2.
    switch (Podlist) {
    case L::Frezovani:
        return frezovani;
    case L::Vrtani:
        return vrtani;
    default:
        return soustruzeni;
    }
}

struct TPodlistInfo
{
    const char *List;
    const char *Titulek;
    const char *Kod; // in the names of the controls: "CasObr" + So, Fr, Vr
};

// Indexed by the sub-page number, so the order must match Soustruzeni, Frezovani and Vrtani. Kod
// becomes part of the object names: "So" gives "rgpCasObrSoDruh" and "jvceCasObrSoCasH".
const TPodlistInfo Podlisty[3] = {
    { "tsCasObrSoustruzeni", "Soustružení", "So" },
    { "tsCasObrFrezovani", "Frézování", "Fr" },
    { "tsCasObrVrtani", "Vrtání", "Vr" },
};

// Runs a handler while the mouse moves over a control (a label has no such signal).
class TPohybMysi : public QObject
{
public:
    // The watched control becomes the parent, so the filter is deleted together with it and the
    // caller need not keep the pointer. Without mouse tracking Qt would report moves only while a
    // button is held down.
    TPohybMysi(QWidget *Prvek, std::function<void()> Obsluha)
        : QObject(Prvek)
        , FObsluha(std::move(Obsluha))
    {
        Prvek->setMouseTracking(true);
        Prvek->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Enter is included so that the handler runs as soon as the pointer arrives, even if it
        // then stays still. Returning false passes the event on, so the control still handles it
        // as usual.
        if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter)
            FObsluha();
        return false;
    }

private:
    std::function<void()> FObsluha;
};

QLabel *Popisek(QWidget *rodic, const QString &nazev, const QString &text, int tag)
{
    auto *popisek = new QLabel(text, rodic);
    popisek->setObjectName(nazev);
    platform::setTag(popisek, tag);
    return popisek;
}

// The input-only depth of cut of turning: caption, field and unit button in the row's cells.
TRadekVeliciny RadekPopisku(QWidget *Rodic, QGridLayout *Mrizka, int Radek, const TPopisRadku &Popis)
{
    // The button of the row is not filled in, as there is nothing to calculate here. Code that
    // goes through the rows must not expect one, and the handler table for that reason has no
    // entry for the turning depth.
    TRadekVeliciny r;
    // In this row the button name of the description serves as the object name of the caption.
    // VytvoritPodlist finds the label again by that name to set lblCasObrSoHloubka.
    QLabel *titulek = Popisek(Rodic, QLatin1String(Popis.Tlacitko), QString::fromUtf8(Popis.Titulek), -1);
    titulek->setContentsMargins(6, 0, 0, 0);
    auto *pole = new platform::NumericEdit(Rodic);
    pole->setObjectName(QLatin1String(Popis.Pole));
    pole->setDecimalPlaces(platform::NumericEdit::MaxDecimalPlaces);
    pole->setDisplayFormat(QStringLiteral(",0.###"));
    pole->setMinimumWidth(120);
    hlavni::SvazatFokus(pole);
    r.Pole = pole;
    r.JednotkaTlacitko = new QToolButton(Rodic);
    r.JednotkaTlacitko->setObjectName(QLatin1String(Popis.JednotkaNazev));
    r.JednotkaTlacitko->setText(QString::fromUtf8(Popis.Jednotka));
    r.JednotkaTlacitko->setAutoRaise(true);
    r.JednotkaTlacitko->setFocusPolicy(Qt::NoFocus);
    // The conversion is dereferenced without a test, so a row built here must name a unit that can
    // be converted. The spindle speed and passes rows, which give none, could not be built this
    // way.
    hlavni::SvazatJednotku(r.JednotkaTlacitko, pole, *Popis.Konverze);
    Mrizka->addWidget(titulek, Radek, 0);
    Mrizka->addWidget(pole, Radek, 1);
    Mrizka->addWidget(r.JednotkaTlacitko, Radek, 2, Qt::AlignLeft | Qt::AlignVCenter);
    for (QWidget *w : { static_cast<QWidget *>(titulek), r.Pole, r.JednotkaPrvek() })
        napoveda::NastavitKontext(w, Kontext);
    return r;
}

} // namespace

// Each entry gives the quantity to calculate, the mask of situations in which it applies, a
// variant number and the quantities that must be filled in. The result itself never stands among
// its own inputs. The turning depth of cut appears only as an input, which is why its row needs no
// button.
const QList<TVariantaCO> &VariantyCasObrabeni()
{
    constexpr quint32 S0 = Bit(scoPodelne), S1 = Bit(scoCelniOtacky), S2 = Bit(scoCelniRychlost);
    constexpr quint32 F0 = Bit(scoValcove), F1 = Bit(scoCelniFrezovani), Vr = Bit(scoVrtani);
    // Numbers count the variants of one quantity across turning and milling: Cas runs from 1 to 6
    // there. Drilling does not continue the count but repeats the number of the longitudinal
    // turning entry with the same inputs, so its Cas is 2, from length, spindle speed, feed and
    // passes. A pair of quantity and number can therefore occur twice, and only the situation
    // tells the two entries apart.
    static const QList<TVariantaCO> tabulka = {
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

TListCasObrabeni::TListCasObrabeni()
{
    setObjectName(QStringLiteral("tsCasObrabeni"));
    platform::setTag(this, -1);
    setCaption(QStringLiteral("Čas obrábění"));

    auto *rozvrzeni = new QVBoxLayout(this);
    rozvrzeni->setContentsMargins(10, 10, 10, 6);
    rozvrzeni->setSpacing(6);

    pcCasObrabeni = new platform::PageControl(this);
    pcCasObrabeni->setObjectName(QStringLiteral("pcCasObrabeni"));
    rozvrzeni->addWidget(pcCasObrabeni, 1);
    // The pages must be added in the order 0, 1, 2, because AktivniPodlist takes the index of the
    // active page directly as the sub-page number.
    for (int p = 0; p < 3; ++p)
        VytvoritPodlist(p);
    // The named members are second pointers to widgets already held in the arrays. They can be set
    // only after the loop has built all three sub-pages.
    tsCasObrSoustruzeni = FPodlisty[Soustruzeni];
    tsCasObrFrezovani = FPodlisty[Frezovani];
    tsCasObrVrtani = FPodlisty[Vrtani];
    lblCasObrSoZaberu = FZaokrouhleni[Soustruzeni];
    lblCasObrFrZaberu = FZaokrouhleni[Frezovani];
    lblCasObrVrZaberu = FZaokrouhleni[Vrtani];

    // The hint area keeps its height, so showing the hint moves nothing.
    auto *napoveda = new QWidget(this);
    napoveda->setObjectName(QStringLiteral("pnlCasObrNapoveda"));
    napoveda->setFixedHeight(22);
    auto *radekNapovedy = new QHBoxLayout(napoveda);
    radekNapovedy->setContentsMargins(2, 0, 2, 0);
    lblCasObrVyplnit = Popisek(
        napoveda, QStringLiteral("lblCasObrVyplnit"), QStringLiteral("Potřebná pole pro vyplnění:"), 1004);
    lblCasObrVyplnit->setStyleSheet(QStringLiteral("color: gray; font-weight: bold;"));
    lblCasObrCoVyplnit = Popisek(napoveda, QStringLiteral("lblCasObrCoVyplnit"), QString(), 0);
    lblCasObrCoVyplnit->setStyleSheet(QStringLiteral("color: gray;"));
    radekNapovedy->addWidget(lblCasObrVyplnit);
    radekNapovedy->addWidget(lblCasObrCoVyplnit, 1);
    rozvrzeni->addWidget(napoveda);
    FNapoveda = std::make_unique<TNapovedaVstupu>(lblCasObrVyplnit, lblCasObrCoVyplnit);
    SkrytCoVyplnitCasObr();

    // Connecting comes last for two reasons: it uses the rows, radio groups and list made above,
    // and the starting values set while building, such as 1 pass, do not reach the change
    // handlers.
    Propojit();
}

// Builds one sub-page from its row table: the radio group on top, below it the grid of rows and,
// on turning only, the list to the right of the grid. The finished controls are stored in the
// member arrays under the sub-page number, where the accessors and Propojit find them. It relies
// on pcCasObrabeni being there already.
void TListCasObrabeni::VytvoritPodlist(int Podlist)
{
    const TPodlistInfo &info = Podlisty[Podlist];
    const QString kod = QStringLiteral("CasObr") + QLatin1String(info.Kod);
    platform::TabSheet *list
        = pcCasObrabeni->addPage(QLatin1String(info.List), QString::fromUtf8(info.Titulek));
    platform::setTag(list, -1);
    FPodlisty[Podlist] = list;

    // The kind of operation across the whole sub-page, the rows and the list below it.
    auto *svisle = new QVBoxLayout(list);
    svisle->setContentsMargins(8, 8, 8, 8);
    svisle->setSpacing(8);
    auto *rozvrzeni = new QHBoxLayout;
    rozvrzeni->setSpacing(14);
    auto *mrizka = new QGridLayout;
    mrizka->setHorizontalSpacing(8);
    mrizka->setVerticalSpacing(6);

    int radek = 0;
    // Drilling has a single situation and so no radio group; Druh returns null for it.
    if (Podlist != Vrtani) {
        auto *druh = new platform::RadioGroup(list);
        druh->setObjectName(QStringLiteral("rgp%1Druh").arg(kod));
        platform::setTag(druh, -1);
        if (Podlist == Soustruzeni) {
            druh->setCaption(QStringLiteral("Druh soustružení"));
            // The order of the items is significant: Situace adds the chosen index to scoPodelne,
            // so the third item stands for the value scoPodelne + 2. Reordering the items without
            // the enum would select the wrong formulas.
            druh->setItems({ QStringLiteral("Podélné"), QStringLiteral("Čelní (konstantní otáčky)"),
                QStringLiteral("Čelní (konstantní řezná rychlost)") });
            druh->setColumns(3);
            rgpCasObrSoDruh = druh;
        } else {
            druh->setCaption(QStringLiteral("Druh frézování"));
            // As on turning, the index is added to the first situation, here scoValcove, so the
            // second item gives scoValcove + 1.
            druh->setItems({ QStringLiteral("Válcové"), QStringLiteral("Čelní") });
            druh->setColumns(2);
            rgpCasObrFrDruh = druh;
        }
        druh->setItemIndex(0);
        napoveda::NastavitKontext(druh, Kontext);
        svisle->addWidget(druh);
    }

    // The rows, one grid row each; the depth of cut of turning has a caption for its button.
    int radekZaberu = 0, radekRezne = 0;
    for (const TRadek &r : Radky(Podlist)) {
        // A reference, so both branches below write straight into the member array. Entries of
        // quantities that this sub-page does not show are left as they were.
        TRadekVeliciny &cil = FRadky[Podlist][static_cast<int>(r.Velicina)];
        if (Podlist == Soustruzeni && r.Velicina == V::Hloubka) {
            cil = RadekPopisku(list, mrizka, radek, r.Popis);
            lblCasObrSoHloubka = list->findChild<QLabel *>(QLatin1String(r.Popis.Tlacitko));
        } else {
            // The rows are created one at a time, so that each result can be stored under its own
            // quantity; the first element returned is the row just made.
            cil = VytvoritRadky(list, mrizka, radek, { r.Popis }, Kontext).constFirst();
        }
        // The grid rows of the passes and of the cutting speed are remembered for the controls
        // placed beside them later. On turning they are 7 and 4, counted from 0.
        if (r.Velicina == V::Zaberu)
            radekZaberu = radek;
        if (r.Velicina == V::Rezna)
            radekRezne = radek;
        // After the loop the counter equals the number of rows and so points at the first free
        // grid row: 9 on turning, 7 on milling and 5 on drilling. The hours go there and the
        // seconds one row lower.
        ++radek;
    }

    // Passes are whole; "≈" beside them says that the count shown was rounded.
    platform::SpinEdit *zabery = FRadky[Podlist][static_cast<int>(V::Zaberu)].Spin();
    zabery->setMinValue(1);
    zabery->setValue(1);
    QLabel *priblizne = Popisek(list, QStringLiteral("lbl%1Zaberu").arg(kod), QStringLiteral("≈"), 0);
    QFont pismo = priblizne->font();
    pismo.setBold(true);
    pismo.setPointSizeF(pismo.pointSizeF() * 1.4);
    priblizne->setFont(pismo);
    priblizne->setContentsMargins(6, 0, 0, 0);
    // Hidden from the start, since the initial count of 1 is not a rounded result.
    priblizne->hide();
    napoveda::NastavitKontext(priblizne, Kontext);
    mrizka->addWidget(priblizne, radekZaberu, 2);
    FZaokrouhleni[Podlist] = priblizne;
    // The filter belongs to the label, which deletes it, so the pointer is not kept. The sub-page
    // number is captured by value because the parameter is gone by the time the mouse moves.
    new TPohybMysi(priblizne, [this, Podlist] { ZaberuMouseMove(Podlist); });

    // The time in hours and in seconds, read only.
    for (const bool hodiny : { true, false }) {
        // These two fields are not entered in FRadky, so Propojit does not connect them and
        // writing the converted time into them does not start the change handler.
        auto *pole = new platform::NumericEdit(list);
        pole->setObjectName(
            QStringLiteral("jvce%1Cas%2").arg(kod, hodiny ? QStringLiteral("H") : QStringLiteral("S")));
        pole->setDecimalPlaces(platform::NumericEdit::MaxDecimalPlaces);
        pole->setDisplayFormat(QStringLiteral(",0.###"));
        pole->setReadOnly(true);
        pole->setValue(0);
        pole->setMinimumWidth(120);
        hlavni::SvazatFokus(pole);
        QLabel *jednotka = Popisek(list,
            QStringLiteral("lbl%1Cas%2").arg(kod, hodiny ? QStringLiteral("H") : QStringLiteral("S")),
            hodiny ? QStringLiteral("h") : QStringLiteral("s"), 0);
        jednotka->setContentsMargins(4, 0, 0, 0);
        mrizka->addWidget(pole, radek, 1);
        // The counter advances only here, after the field has been placed, so the field and its
        // unit share a grid row and the next pass starts one lower.
        mrizka->addWidget(jednotka, radek++, 2, Qt::AlignLeft | Qt::AlignVCenter);
        for (QWidget *w : { static_cast<QWidget *>(pole), static_cast<QWidget *>(jednotka) })
            napoveda::NastavitKontext(w, Kontext);
        (hodiny ? FHodiny : FSekundy)[Podlist] = pole;
        (hodiny ? FJednotkaHodin : FJednotkaSekund)[Podlist] = jednotka;
    }
    mrizka->setColumnMinimumWidth(2, 50);
    // The empty row below the last one takes up all spare height. Without it the rows would spread
    // apart when the sheet grows.
    mrizka->setRowStretch(radek, 1);
    rozvrzeni->addLayout(mrizka);
    svisle->addLayout(rozvrzeni, 1);

    // Milling and drilling end here. What follows exists once, for turning, so FSeznam,
    // lvCasObrSoustruzeni and bbCasObrSoOptim are set only when that sub-page is built.
    if (Podlist != Soustruzeni) {
        // No list: the rows keep the width they have on turning.
        rozvrzeni->addStretch(1);
        return;
    }
    bbCasObrSoOptim = new QToolButton(list);
    bbCasObrSoOptim->setObjectName(QStringLiteral("bbCasObrSoOptim"));
    platform::setTag(bbCasObrSoOptim, -1);
    bbCasObrSoOptim->setIcon(QIcon(QStringLiteral(":/machining/art/optimalizace.svg")));
    bbCasObrSoOptim->setIconSize(QSize(16, 16));
    bbCasObrSoOptim->setAutoRaise(true);
    bbCasObrSoOptim->setFocusPolicy(Qt::NoFocus);
    Vlastnosti::setHint(bbCasObrSoOptim, QStringLiteral("Optimalizační tabulka"));
    // The fourth column of the cutting speed row, to the right of the unit button; no other
    // control uses that column.
    mrizka->addWidget(bbCasObrSoOptim, radekRezne, 3);

    // The list is handed the cutting speed and feed fields of this sub-page, so it can be created
    // only after the loop that builds the rows.
    FSeznam
        = new TSeznamNaStrance(odSoustruzeni, kod, false, FRadky[Podlist][static_cast<int>(V::Rezna)].Cislo(),
            FRadky[Podlist][static_cast<int>(V::PosuvOt)].Cislo(), 0, list);
    lvCasObrSoustruzeni = FSeznam->Seznam();
    lvCasObrSoustruzeni->setObjectName(QStringLiteral("lvCasObrSoustruzeni"));
    rozvrzeni->addWidget(FSeznam->Panel(), 1);
}

// Only the sub-page number is checked; a number outside 0 to 2 gives null. The quantity is used as
// an array index as it is and must be a real value of the enum. For the depth of cut on turning
// the result is not a usable button, since that row has only a caption.
platform::ResultButton *TListCasObrabeni::Tlacitko(int Podlist, TVelicinaCO V) const
{
    return Podlist >= 0 && Podlist < 3 ? FRadky[Podlist][static_cast<int>(V)].Tlacitko : nullptr;
}

QWidget *TListCasObrabeni::Pole(int Podlist, TVelicinaCO V) const
{
    return Podlist >= 0 && Podlist < 3 ? FRadky[Podlist][static_cast<int>(V)].Pole : nullptr;
}

QString TListCasObrabeni::Jednotka(int Podlist, TVelicinaCO V) const
{
    return Podlist >= 0 && Podlist < 3 ? FRadky[Podlist][static_cast<int>(V)].Jednotka() : QString();
}

// Lists the quantities in the order in which the rows stand on the sheet. It reads the static
// tables rather than the widgets, and takes over their fallback: an unknown sub-page gives the
// quantities of turning, not an empty list.
QList<TVelicinaCO> TListCasObrabeni::Veliciny(int Podlist)
{
    QList<TVelicinaCO> veliciny;
    for (const TRadek &r : Radky(Podlist))
        veliciny.append(r.Velicina);
    return veliciny;
}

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

// Null for drilling as well as for an unknown sub-page, so callers must test the result.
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

// The bounds make the result usable as an array index in every case: when no page is active and
// the index is -1, it gives 0, turning.
int TListCasObrabeni::AktivniPodlist() const
{
    return qBound(0, pcCasObrabeni->activePageIndex(), 2);
}

// Combines the sub-page and the chosen kind into the situation that the masks in
// VariantyCasObrabeni are tested against. It relies on the enum values of one sub-page following
// each other in the order of the radio items.
TSituaceCO TListCasObrabeni::Situace(int Podlist) const
{
    const int druh = Druh(Podlist) ? Druh(Podlist)->itemIndex() : 0;
    switch (Podlist) {
    case Soustruzeni:
        // With no item chosen the index is -1, and the result is scoZadna instead of a
        // neighbouring situation from the enum.
        return druh >= 0 && druh <= 2 ? static_cast<TSituaceCO>(scoPodelne + druh) : scoZadna;
    case Frezovani:
        return druh >= 0 && druh <= 1 ? static_cast<TSituaceCO>(scoValcove + druh) : scoZadna;
    case Vrtani:
        return scoVrtani;
    default:
        return scoZadna;
    }
}

// An unknown sub-page counts as turning, in agreement with Radky.
TDisciplina TListCasObrabeni::Disciplina(int Podlist)
{
    switch (Podlist) {
    case Frezovani:
        return odFrezovani;
    case Vrtani:
        return odVrtani;
    default:
        return odSoustruzeni;
    }
}

namespace {

// The named handlers of the result buttons, by sub-page and quantity.
struct TObsluhy
{
    int Podlist;
    V Velicina;
    void (L::*Click)();
    void (L::*MouseMove)();
};

// There is one entry for each row that has a result button: 8 on turning, 7 on milling and 5 on
// drilling. A new row needs an entry too, otherwise its button does nothing when clicked; an entry
// for a row without a button would give connect nothing to attach to.
const TObsluhy Obsluhy[] = {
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

// Meant to run once, at the end of the constructor; a second call would connect the signals again
// and each handler would then run twice.
void TListCasObrabeni::Propojit()
{
    for (const TObsluhy &o : Obsluhy) {
        const TRadekVeliciny &r = FRadky[o.Podlist][static_cast<int>(o.Velicina)];
        connect(r.Tlacitko, &QAbstractButton::clicked, this, o.Click);
        connect(r.Tlacitko, &platform::ResultButton::mouseMoved, this, o.MouseMove);
    }
    // Every input field of the three sub-pages runs the change handler, also when code writes it.
    for (const auto &podlist : FRadky) {
        // The array has a place for every quantity on every sub-page. Entries that hold neither a
        // number field nor a spin edit are passed over.
        for (const TRadekVeliciny &r : podlist) {
            if (platform::NumericEdit *cislo = r.Cislo())
                connect(cislo, &platform::NumericEdit::changed, this, &L::CasObrabeniChange);
            else if (platform::SpinEdit *spin = r.Spin())
                connect(spin, &platform::SpinEdit::changed, this, &L::CasObrabeniChange);
        }
    }
    // The handlers are named after clicks but are tied to the change of the index, so choosing the
    // item that is already selected does not run them.
    connect(rgpCasObrSoDruh, &platform::RadioGroup::itemIndexChanged, this, &L::rgpCasObrSoDruhClick);
    connect(rgpCasObrFrDruh, &platform::RadioGroup::itemIndexChanged, this, &L::rgpCasObrFrDruhClick);

    // The three actions come from the list object, which only turning has, so FSeznam must have
    // been created before this point.
    connect(FSeznam->Pridat(), &QAction::triggered, this, &L::aCasObrSoPridatExecute);
    connect(FSeznam->Upravit(), &QAction::triggered, this, &L::aCasObrSoUpravitExecute);
    connect(FSeznam->Smazat(), &QAction::triggered, this, &L::aCasObrSoSmazatExecute);
    connect(lvCasObrSoustruzeni, &platform::ListView::selectItem, this, &L::lvCasObrSoustruzeniSelectItem);
    connect(bbCasObrSoOptim, &QToolButton::clicked, this, &L::bbCasObrSoOptimClick);
    // The turning sub-page's show event: the sheet opened on it, or the user chose its tab.
    connect(tsCasObrSoustruzeni, &platform::TabSheet::shown, this, &L::tsCasObrSoustruzeniShow);
    hlavni::RegistrovatOpusteni(tsCasObrSoustruzeni, [this] { tsCasObrSoustruzeniExit(); });
    hlavni::SledovatOpusteni(pcCasObrabeni);
    // A result belongs to its sub-page.
    connect(pcCasObrabeni, &platform::PageControl::activePageChanged, this,
        [] { Obrabeni::StrankaCasObrabeni.SpravnyVysledek = false; });
    hlavni::RegistrovatOtevreni(
        QStringLiteral("aCasObrabeni"), this, [this](QObject *Sender) { aCasObrabeniExecute(Sender); });
    hlavni::RegistrovatSkryti(QStringLiteral("A06"), this, [this] { SkrytCoVyplnitCasObr(); });
}
