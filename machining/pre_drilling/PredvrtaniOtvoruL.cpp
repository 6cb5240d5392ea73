// The pre-drilling sheet: its two sheets, built from the tables below, and its bindings.
#include "machining/pre_drilling/PredvrtaniOtvoruL.h"

#include "frame/KontextNapovedy.h"
#include "frame/RegistrListu.h"
#include "frame/Vlastnosti.h"
#include "frame/convar.h"
#include "machining/Obrabeni.h"
#include "platform/NumberText.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/FieldPalette.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/NumberLabel.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/Tag.h"

#include <QAction>
#include <QActionGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

PELVANT_LIST(TListPredvrtaniOtvoru, TOblast::Obrabeni, 10, "tsPredvrtaniOtvoru");

namespace {

constexpr int Kontext = 1222;

using PredvrtaniOtvoru::TDruhZavitu;
using R = TRadekVys;

// The form's hints of the kind actions, by TDruhZavitu; the panel shows the language file's.
const char *const NapovedyDruhu[PredvrtaniOtvoru::PocetDruhuZavitu] = {
    "Metrický",
    "Whitworthův",
    "Trubkový netěsnící",
    "Trubkový těsnící válcový",
    "Trubkový těsnící kuželový",
    "Pancéřový",
    "Lichoběžníkový",
    "Britský",
    "Britský standard jemný",
    "Oblý",
    "Americký trubkový kuželový",
    "Americký trubkový kuželový těsnící",
    "Unifikovaný",
    "Unifikovaný hrubý",
    "Unifikovaný jemný",
    "Unifikovaný extra jemný",
    "Unifikovaný J hrubý",
    "Unifikovaný J jemný",
    "Unifikovaný speciální",
};

// The kinds of each tool bar, in their order; the metric kind stands first, so that its list
// can be chosen again after another kind.
const QList<TDruhZavitu> PrvniLista = { PredvrtaniOtvoru::tzM, PredvrtaniOtvoru::tzW, PredvrtaniOtvoru::tzG,
    PredvrtaniOtvoru::tzRp, PredvrtaniOtvoru::tzRc, PredvrtaniOtvoru::tzP, PredvrtaniOtvoru::tzTr,
    PredvrtaniOtvoru::tzBA, PredvrtaniOtvoru::tzBSF, PredvrtaniOtvoru::tzRd, PredvrtaniOtvoru::tzNPT,
    PredvrtaniOtvoru::tzNPTF };
const QList<TDruhZavitu> DruhaLista
    = { PredvrtaniOtvoru::tzUN, PredvrtaniOtvoru::tzUNC, PredvrtaniOtvoru::tzUNF, PredvrtaniOtvoru::tzUNEF,
          PredvrtaniOtvoru::tzUNJC, PredvrtaniOtvoru::tzUNJF, PredvrtaniOtvoru::tzUNS };

// The columns of the tap-drill list: caption, width, alignment.
struct TSloupec
{
    const char *Nadpis;
    int Sirka;
    Qt::Alignment Zarovnani;
};
const TSloupec Sloupce[] = {
    { "Označení závitu", 112, Qt::AlignLeft },
    { "Stoupání", 66, Qt::AlignRight },
    { "Závitů na palec", 105, Qt::AlignRight },
    { "Doporučený průměr vrtáku (řezání)", 222, Qt::AlignRight },
    { "Doporučený průměr vrtáku (tváření)", 222, Qt::AlignRight },
};

// The reaming rows: caption label, value control ("cbx" list, "jvce" read-only field or "lbl"
// value label), unit label (nullptr: none), by TRadekVys.
struct TPopisRadkuVys
{
    const char *Popisek;
    const char *Titulek;
    const char *Hodnota;
    const char *Jednotka;
};
const TPopisRadkuVys RadkyVys[PocetRadkuVys] = {
    { "lblPredvrtOtvVysPrumer", "Průměr otvoru", "cbxPredvrtOtvVysPrumer", "lblPredvrtOtvVysPrumerJ" },
    { "lblPredvrtOtvVysToler", "Tolerance", "cbxPredvrtOtvVysToler", nullptr },
    { "lblPredvrtOtvVysVrtak", "Vrták", "jvcePredvrtOtvVysVrtak", "lblPredvrtOtvVysVrtakJ" },
    { "lblPredvrtOtvVysPridavek", "Přídavek na obrábění", "lblPredvrtOtvVysPridavekV",
        "lblPredvrtOtvVysPridavekJ" },
    { "lblPredvrtOtvVysVyhrubnik", "Výhrubník", "jvcePredvrtOtvVysVyhrubnik", "lblPredvrtOtvVysVyhrubnikJ" },
    { "lblPredvrtOtvVysZmenseni", "Přídavek pro výstružník", "lblPredvrtOtvVysZmenseniV",
        "lblPredvrtOtvVysZmenseniJ" },
    { "lblPredvrtOtvVysVystruznik", "Výstružník", "jvcePredvrtOtvVysVystruznik",
        "lblPredvrtOtvVysVystruznikJ" },
};

QWidget *NovaHodnota(QWidget *Rodic, const QString &Nazev)
{
    if (Nazev.startsWith(QLatin1String("cbx"))) {
        auto *seznam = new platform::ComboBox(Rodic);
        hlavni::SvazatFokus(seznam);
        return seznam;
    }
    if (Nazev.startsWith(QLatin1String("jvce"))) {
        auto *pole = new platform::NumericEdit(Rodic);
        pole->setDecimalPlaces(platform::NumericEdit::MaxDecimalPlaces);
        pole->setDisplayFormat(QStringLiteral(",0.###"));
        pole->setReadOnly(true);
        hlavni::SvazatFokus(pole);
        return pole;
    }
    auto *popisek = new platform::NumberLabel(Rodic);
    popisek->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    popisek->setContentsMargins(0, 0, 6, 0);
    return popisek;
}

} // namespace

TListPredvrtaniOtvoru::TListPredvrtaniOtvoru()
    : TKostraListu("tsPredvrtaniOtvoru", "Předvrtání otvorů", "pcPredvrtaniOtvoru")
{
    pcPredvrtaniOtvoru = Stranky();
    VytvoritZavitovani();
    VytvoritVystruzovani();

    lblHlaseniPredvrtOt
        = PridatHlaseni(QStringLiteral("pnlPredvrtOtvHlaseni"), QStringLiteral("lblHlaseniPredvrtOt"));
    platform::setCaptionColor(lblHlaseniPredvrtOt, QColor(0, 0x80, 0));
    imgPredvrtaniOtvoru = PridatIkonu(QStringLiteral("imgPredvrtaniOtvoru"),
        QStringLiteral(":/machining/pre_drilling/art/predvrtani_otvoru.svg"));
    Propojit();
}

void TListPredvrtaniOtvoru::VytvoritZavitovani()
{
    tsPredvrtOtZavitovani = NovyPodlist("tsPredvrtOtZavitovani", "Závitování");
    auto *svisle = new QVBoxLayout(tsPredvrtOtZavitovani);
    svisle->setContentsMargins(8, 8, 8, 8);
    svisle->setSpacing(4);

    FDruhy = new QActionGroup(this);
    FDruhy->setExclusive(true);
    const auto lista = [this, svisle](const char *Nazev, const QList<TDruhZavitu> &Druhy) {
        auto *tb = new QToolBar(tsPredvrtOtZavitovani);
        tb->setObjectName(QLatin1String(Nazev));
        tb->setToolButtonStyle(Qt::ToolButtonTextOnly);
        for (TDruhZavitu druh : Druhy) {
            const QString zkratka = PredvrtaniOtvoru::ZkratkaDruhu(druh);
            auto *akce = new QAction(zkratka, this);
            akce->setObjectName(QStringLiteral("aPredvrtOtv") + zkratka);
            platform::setTag(akce, -1);
            Vlastnosti::setHint(akce, QString::fromUtf8(NapovedyDruhu[druh]));
            akce->setCheckable(true);
            FDruhy->addAction(akce);
            if (!tb->actions().isEmpty())
                tb->addSeparator();
            tb->addAction(akce);
            FAkce[druh] = akce;
        }
        napoveda::NastavitKontext(tb, Kontext);
        svisle->addWidget(tb);
        return tb;
    };
    atbPredvrtOtvZavitovani = lista("atbPredvrtOtvZavitovani", PrvniLista);
    atbPredvrtOtvZavitovani2 = lista("atbPredvrtOtvZavitovani2", DruhaLista);
    FAkce[PredvrtaniOtvoru::tzM]->setChecked(true);

    pnlPredvrtOtvZavitovani = NovyPopisek(tsPredvrtOtZavitovani, QStringLiteral("pnlPredvrtOtvZavitovani"),
        QString::fromUtf8(NapovedyDruhu[PredvrtaniOtvoru::tzM]), 0);
    pnlPredvrtOtvZavitovani->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pnlPredvrtOtvZavitovani->setAlignment(Qt::AlignCenter);
    pnlPredvrtOtvZavitovani->setMinimumHeight(24);
    QFont pismo = pnlPredvrtOtvZavitovani->font();
    pismo.setBold(true);
    pnlPredvrtOtvZavitovani->setFont(pismo);
    svisle->addWidget(pnlPredvrtOtvZavitovani);

    lvPredvrtaniOtvoru = new platform::ListView(tsPredvrtOtZavitovani);
    lvPredvrtaniOtvoru->setObjectName(QStringLiteral("lvPredvrtaniOtvoru"));
    platform::setTag(lvPredvrtaniOtvoru, -1);
    for (const TSloupec &s : Sloupce)
        lvPredvrtaniOtvoru->addColumn(QString::fromUtf8(s.Nadpis), s.Sirka, s.Zarovnani, -1);
    lvPredvrtaniOtvoru->setEditTriggers(QAbstractItemView::NoEditTriggers);
    napoveda::NastavitKontext(lvPredvrtaniOtvoru, Kontext);
    if (THlavniRozhrani *okno = hlavni::Okno())
        okno->BarvenRadkuListView(lvPredvrtaniOtvoru);
    svisle->addWidget(lvPredvrtaniOtvoru, 1);
}

void TListPredvrtaniOtvoru::VytvoritVystruzovani()
{
    const TPodlist p = PridatPodlist("tsPredvrtOtvVystruzovani", "Vystružování");
    tsPredvrtOtvVystruzovani = p.List;
    p.Vedle->addStretch(1);

    int radek = 0;
    for (int i = 0; i < PocetRadkuVys; ++i) {
        const TPopisRadkuVys &popis = RadkyVys[i];
        TPrvkyRadku &r = FRadky[i];
        r.Popisek = NovyPopisek(p.List, QLatin1String(popis.Popisek), QString::fromUtf8(popis.Titulek), -1);
        r.Popisek->setContentsMargins(6, 0, 0, 0);
        r.Hodnota = NovaHodnota(p.List, QLatin1String(popis.Hodnota));
        r.Hodnota->setObjectName(QLatin1String(popis.Hodnota));
        r.Hodnota->setMinimumWidth(120);
        p.Mrizka->addWidget(r.Popisek, radek, 0);
        p.Mrizka->addWidget(r.Hodnota, radek, 1);
        if (popis.Jednotka) {
            r.Jednotka = NovyPopisek(p.List, QLatin1String(popis.Jednotka), QStringLiteral("mm"), 0);
            r.Jednotka->setContentsMargins(4, 0, 0, 0);
            p.Mrizka->addWidget(r.Jednotka, radek, 2, Qt::AlignLeft | Qt::AlignVCenter);
        }
        for (QWidget *w :
            { static_cast<QWidget *>(r.Popisek), r.Hodnota, static_cast<QWidget *>(r.Jednotka) })
            if (w)
                napoveda::NastavitKontext(w, Kontext);
        ++radek;
        // The button stands between the choice and the tools.
        if (static_cast<R>(i) == R::Toler) {
            bbPredvrtOtvPrumery = new QPushButton(QStringLiteral("Průměry nástrojů"), p.List);
            bbPredvrtOtvPrumery->setObjectName(QStringLiteral("bbPredvrtOtvPrumery"));
            platform::setTag(bbPredvrtOtvPrumery, -1);
            Vlastnosti::setHint(bbPredvrtOtvPrumery,
                QStringLiteral(
                    "Vyhledá vrták, výhrubník a výstružník pro zvolený průměr otvoru a toleranci"));
            napoveda::NastavitKontext(bbPredvrtOtvPrumery, Kontext);
            p.Mrizka->addWidget(bbPredvrtOtvPrumery, radek++, 1);
        }
    }

    cbxPredvrtOtvVysPrumer = static_cast<platform::ComboBox *>(Hodnota(R::Prumer));
    cbxPredvrtOtvVysToler = static_cast<platform::ComboBox *>(Hodnota(R::Toler));
    jvcePredvrtOtvVysVrtak = static_cast<platform::NumericEdit *>(Hodnota(R::Vrtak));
    jvcePredvrtOtvVysVyhrubnik = static_cast<platform::NumericEdit *>(Hodnota(R::Vyhrubnik));
    jvcePredvrtOtvVysVystruznik = static_cast<platform::NumericEdit *>(Hodnota(R::Vystruznik));
    lblPredvrtOtvVysPridavekV = static_cast<platform::NumberLabel *>(Hodnota(R::Pridavek));
    lblPredvrtOtvVysZmenseniV = static_cast<platform::NumberLabel *>(Hodnota(R::Zmenseni));

    // The finished diameters as the reaming table lists them, in the user's number format
    // ("3,5"), the tolerance classes by the model's order.
    QStringList prumery;
    for (const PredvrtaniOtvoru::TRadekVystruzovani &r : PredvrtaniOtvoru::Tabulky::TabulkaVystruzovani)
        prumery << platform::formatGeneral(r.Prumer, convar::FormatCisel);
    cbxPredvrtOtvVysPrumer->setItems(prumery);
    cbxPredvrtOtvVysPrumer->setItemIndex(0);
    cbxPredvrtOtvVysToler->setItems(
        { QStringLiteral("H7"), QStringLiteral("H8"), QStringLiteral("H11"), QStringLiteral("H12") });
    cbxPredvrtOtvVysToler->setItemIndex(0);
}

void TListPredvrtaniOtvoru::PovolitRadek(TRadekVys Radek, bool Povolit) const
{
    for (QWidget *w :
        { static_cast<QWidget *>(Popisek(Radek)), Hodnota(Radek), static_cast<QWidget *>(Jednotka(Radek)) })
        if (w)
            w->setEnabled(Povolit);
}

void TListPredvrtaniOtvoru::Propojit()
{
    for (int d = 0; d < PredvrtaniOtvoru::PocetDruhuZavitu; ++d) {
        const auto druh = static_cast<TDruhZavitu>(d);
        if (druh == PredvrtaniOtvoru::tzM)
            connect(FAkce[d], &QAction::triggered, this, &TListPredvrtaniOtvoru::aPredvrtOtvMExecute);
        else
            connect(FAkce[d], &QAction::triggered, this, [this, druh] { aPredvrtOtvDruhExecute(druh); });
    }
    for (platform::ComboBox *seznam : { cbxPredvrtOtvVysPrumer, cbxPredvrtOtvVysToler })
        PropojitVolbu(seznam, &platform::ComboBox::changed, &TListPredvrtaniOtvoru::VysPrumerTolerChange);
    connect(
        bbPredvrtOtvPrumery, &QPushButton::clicked, this, &TListPredvrtaniOtvoru::bbPredvrtOtvPrumeryClick);
    connect(pcPredvrtaniOtvoru, &platform::PageControl::activePageChanged, this,
        &TListPredvrtaniOtvoru::pcPredvrtaniOtvoruChange);
    connect(tsPredvrtOtZavitovani, &platform::TabSheet::shown, this,
        &TListPredvrtaniOtvoru::tsPredvrtOtZavitovaniShow);
    connect(tsPredvrtOtvVystruzovani, &platform::TabSheet::shown, this,
        &TListPredvrtaniOtvoru::tsPredvrtOtvVystruzovaniShow);
    // The page has no hint to hide when a result button is left.
    hlavni::RegistrovatOtevreni(QStringLiteral("aPredvrtaniOtvoru"), this,
        [this](QObject *Sender) { aPredvrtaniOtvoruExecute(Sender); });
    VysledekPodlistu(Obrabeni::StrankaPredvrtaniOtvoru.SpravnyVysledek);
}
