// The thread-deviation sheet: its layout and its bindings.
#include "precision/thread_deviations/UchylkyZavituL.h"

#include "frame/DataModul.h"
#include "frame/HlavniRozhrani.h"
#include "frame/KontextNapovedy.h"
#include "frame/RegistrListu.h"
#include "frame/Vlastnosti.h"
#include "platform/NumberText.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/FieldPalette.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/RadioGroup.h"
#include "platform/widgets/Tag.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

PELVANT_LIST(TListUchylkyZavitu, TOblast::Presnost, 7, "tsUchylkyZavitu");

namespace {

constexpr int Kontext = 1314;

// The sizes or pitches of a table in the user's number format ("M1,1"), as the pitches the
// thread models list.
template<std::size_t N> QStringList Texty(const char *Predpona, const std::array<double, N> &Tabulka)
{
    QStringList texty;
    for (const double hodnota : Tabulka)
        texty << QLatin1String(Predpona) + platform::formatGeneral(hodnota);
    return texty;
}

QStringList Texty(const char *Text)
{
    return QString::fromUtf8(Text).split(QLatin1Char(';'));
}

QLabel *Popisek(QWidget *Rodic, const char *Nazev, const char *Text)
{
    return TKostraListu::NovyPopisek(Rodic, QLatin1String(Nazev), QString::fromUtf8(Text), -1);
}

// A drop-down list with its design items, Vybrana chosen (-1: none).
platform::ComboBox *Vyber(
    QWidget *Rodic, const char *Nazev, const QStringList &Polozky = {}, int Vybrana = -1)
{
    auto *vyber = new platform::ComboBox(Rodic);
    vyber->setObjectName(QLatin1String(Nazev));
    platform::setTag(vyber, -1);
    vyber->setItems(Polozky);
    vyber->setItemIndex(Vybrana);
    vyber->setMaxVisibleItems(20);
    vyber->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    hlavni::SvazatFokus(vyber);
    return vyber;
}

// A box of tolerance positions, filled by the thread's type: G and H are a nut's, e to h a
// bolt's, so a letter never picks the position of the other case.
platform::ComboBox *VyberPolohy(QWidget *Rodic, const char *Nazev)
{
    platform::ComboBox *vyber = Vyber(Rodic, Nazev);
    vyber->setLetterCase(platform::ComboBox::LetterCase::Exact);
    return vyber;
}

// A caption over its combo box.
QVBoxLayout *Nad(QLabel *Popisek, QWidget *Vyber)
{
    auto *sloupec = new QVBoxLayout;
    sloupec->setSpacing(2);
    sloupec->addWidget(Popisek);
    sloupec->addWidget(Vyber);
    sloupec->addStretch(1);
    return sloupec;
}

struct TPopisRodiny
{
    const char *List, *Titulek, *Typ, *NazevZnaku, *Znak, *Popisek, *Zavit, *Vypocet;
};

const TPopisRodiny Rodiny[TListUchylkyZavitu::PocetRodin] = {
    { "tsUchylZavM", "Metrický", "rgpUchylZavTypM", "lblUchylZavMZnak", "M", "lblUchylZavMZavit",
        "cbxUchylZavMZavit", "bbUchylZavMVypocet" },
    { "tsUchylZavW", "Whitworthův", "rgpUchylZavTypW", "lblUchylZavWZnak", "W", "lblUchylZavWZavit",
        "cbxUchylZavWZavit", "bbUchylZavWVypocet" },
    { "tsUchylZavG", "Trubkový netěsnící", "rgpUchylZavTypG", "lblUchylZavGZnak", "G", "lblUchylZavGZavit",
        "cbxUchylZavGZavit", "bbUchylZavGVypocet" },
    { "tsUchylZavRx", "Trubkový těsnící", "rgpUchylZavTypRx", "lblUchylZavRxZnak", "Rx", "lblUchylZavRxZavit",
        "cbxUchylZavRxZavit", "bbUchylZavRxVypocet" },
    { "tsUchylZavP", "Pancéřový", "rgpUchylZavTypP", "lblUchylZavPZnak", "P", "lblUchylZavPZavit",
        "cbxUchylZavPZavit", "bbUchylZavPVypocet" },
    { "tsUchylZavTr", "Lichoběžníkový", "rgpUchylZavTypTr", "lblUchylZavTrZnak", "Tr", "lblUchylZavTrZavit",
        "cbxUchylZavTrZavit", "bbUchylZavTrVypocet" },
    { "tsUchylZavUnx", "Palcový ISO", "rgpUchylZavTypUNx", "lblUchylZavUNxZnak", "UNx", "lblUchylZavUNxZavit",
        "cbxUchylZavUNxZavit", "bbUchylZavUNxVypocet" },
};

// The design sizes of the families whose size combo does not change.
QStringList Rozmery(int Rodina)
{
    using L = TListUchylkyZavitu;
    switch (Rodina) {
    case L::M:
        return Texty("M", Zavity::PrumeryM);
    case L::W:
        return Texty(
            "W 3/16;W 1/4;W 5/16;W 3/8;W 7/16;W 1/2;W 9/16;W 5/8;W 3/4;W 7/8;W 1;W 1 1/8;W 1 1/4;"
            "W 1 3/8;W 1 1/2;W 1 5/8;W 1 3/4;W 1 7/8;W 2;W 2 1/4;W 2 1/2;W 2 3/4;W 3;W 3 1/4;W 3 1/2;"
            "W 3 3/4;W 4;W 4 1/2;W 5;W 5 1/2;W 6");
    case L::G:
        return Texty("G 1/16;G 1/8;G 1/4;G 3/8;G 1/2;G 5/8;G 3/4;G 7/8;G 1;G 1 1/8;G 1 1/4;G 1 1/2;G 1 3/4;"
                     "G 2;G 2 1/4;G 2 1/2;G 2 3/4;G 3;G 3 1/2;G 4;G 4 1/2;G 5;G 5 1/2;G 6");
    case L::P:
        return Texty("P ", std::array<double, 10> { 7, 9, 11, 13.5, 16, 21, 29, 36, 42, 48 });
    case L::Tr:
        return Texty("Tr ", Zavity::PrumeryTr);
    default:
        return {};
    }
}

} // namespace

TListUchylkyZavitu::TListUchylkyZavitu()
    : TKostraListu("tsUchylkyZavitu", "Úchylky závitů", nullptr)
{
    Vytvorit();
    Propojit();
    for (QWidget *prvek : findChildren<QWidget *>())
        napoveda::NastavitKontext(prvek, Kontext);
}

void TListUchylkyZavitu::Vytvorit()
{
    const TPodlist s = PridatObsah();
    pcUchylkyZavitu = new platform::PageControl(this);
    pcUchylkyZavitu->setObjectName(QStringLiteral("pcUchylkyZavitu"));
    pcUchylkyZavitu->setFixedHeight(150);
    if (dm)
        pcUchylkyZavitu->setImages(dm->ilZavity);
    s.Nahore->addWidget(pcUchylkyZavitu);

    std::array<QHBoxLayout *, PocetRodin> radky {};
    for (int r = 0; r < PocetRodin; ++r) {
        const TPopisRodiny &p = Rodiny[r];
        platform::TabSheet *list
            = pcUchylkyZavitu->addPage(QLatin1String(p.List), QString::fromUtf8(p.Titulek));
        platform::setTag(list, -1);
        list->setImageIndex(r);
        auto *radek = new QHBoxLayout(list);
        radek->setContentsMargins(8, 6, 8, 6);
        radek->setSpacing(12);
        radky[r] = radek;

        rgpUchylZavTyp[r] = NovaVolba(list, p.Typ, "Typ závitu", Texty("Vnitřní;Vnější"), Kontext);
        rgpUchylZavTyp[r]->setColumns(1);
        lblUchylZavZnak[r] = NovyPopisek(list, QLatin1String(p.NazevZnaku), QLatin1String(p.Znak), 0);
        QFont pismo = lblUchylZavZnak[r]->font();
        pismo.setBold(true);
        pismo.setPixelSize(32);
        lblUchylZavZnak[r]->setFont(pismo);
        lblUchylZavZnak[r]->setMinimumWidth(64);
        lblUchylZavZavit[r] = Popisek(list, p.Popisek, "Závit");
        const QStringList rozmery = Rozmery(r);
        cbxUchylZavZavit[r] = Vyber(list, p.Zavit, rozmery, rozmery.isEmpty() ? -1 : 0);
        bbUchylZavVypocet[r] = new QPushButton(QStringLiteral("Rozměry"), list);
        bbUchylZavVypocet[r]->setObjectName(QLatin1String(p.Vypocet));
        platform::setTag(bbUchylZavVypocet[r], -1);
        Vlastnosti::setHint(
            bbUchylZavVypocet[r], QStringLiteral("Vypočítá tolerance, úchylky a rozměry závitu"));

        radek->addWidget(rgpUchylZavTyp[r]);
        radek->addWidget(lblUchylZavZnak[r]);
        radek->addLayout(Nad(lblUchylZavZavit[r], cbxUchylZavZavit[r]));
    }
    tsUchylZavM = pcUchylkyZavitu->page(M);
    tsUchylZavW = pcUchylkyZavitu->page(W);
    tsUchylZavG = pcUchylkyZavitu->page(G);
    tsUchylZavRx = pcUchylkyZavitu->page(Rx);
    tsUchylZavP = pcUchylkyZavitu->page(P);
    tsUchylZavTr = pcUchylkyZavitu->page(Tr);
    tsUchylZavUnx = pcUchylkyZavitu->page(UNx);
    VytvoritM(radky[M]);
    VytvoritG(radky[G]);
    VytvoritRx(radky[Rx]);
    VytvoritTr(radky[Tr]);
    VytvoritUNx(radky[UNx]);
    for (int r = 0; r < PocetRodin; ++r) {
        radky[r]->addStretch(1);
        radky[r]->addWidget(bbUchylZavVypocet[r], 0, Qt::AlignBottom);
    }

    VytvoritSeznam();
    // The list takes the whole width: the sheet has no rows beside it.
    s.Vedle->setSpacing(0);
    s.Mrizka->setColumnMinimumWidth(2, 0);
    s.Vedle->addWidget(lvUchylkyZavitu, 1);

    QHBoxLayout *spodek = Spodek(QStringLiteral("pnlUchylZavHlaseni"));
    lblUchylZavVyplnit = NovyPopisek(
        this, QStringLiteral("lblUchylZavVyplnit"), QStringLiteral("Doplňkové informace"), 1003);
    platform::setCaptionColor(lblUchylZavVyplnit, Qt::gray, true);
    lblUchylZavVyplnit->hide();
    spodek->addWidget(lblUchylZavVyplnit);
    lblHlaseniUchylZav
        = PridatHlaseni(QStringLiteral("pnlUchylZavHlaseni"), QStringLiteral("lblHlaseniUchylZav"));
    platform::setCaptionColor(lblHlaseniUchylZav, Qt::red);
    imgUchylkyZavitu = PridatIkonu(QStringLiteral("imgUchylkyZavitu"),
        QStringLiteral(":/precision/thread_deviations/art/uchylky_zavitu.svg"));
}

// The metric and trapezoidal sheets: pitch, the grade and position of the pitch diameter and of
// the second diameter, the length of engagement.
void TListUchylkyZavitu::VytvoritM(QHBoxLayout *Radek)
{
    lblUchylZavMStoupani = Popisek(tsUchylZavM, "lblUchylZavMStoupani", "Stoupání");
    cbxUchylZavMStoupani = Vyber(tsUchylZavM, "cbxUchylZavMStoupani");
    Radek->addLayout(Nad(lblUchylZavMStoupani, cbxUchylZavMStoupani));
    gbxUchylZavMTolerance = new QGroupBox(QStringLiteral("Tolerance"), tsUchylZavM);
    gbxUchylZavMTolerance->setObjectName(QStringLiteral("gbxUchylZavMTolerance"));
    platform::setTag(gbxUchylZavMTolerance, -1);
    auto *m = new QGridLayout(gbxUchylZavMTolerance);
    lblUchylZavMToleranceS = Popisek(gbxUchylZavMTolerance, "lblUchylZavMToleranceS", "Střední průměr");
    lblUchylZavMToleranceM = Popisek(gbxUchylZavMTolerance, "lblUchylZavMToleranceM", "Malý průměr");
    lblUchylZavMToleranceV = Popisek(gbxUchylZavMTolerance, "lblUchylZavMToleranceV", "Velký průměr");
    cbxUchylZavMStupenS = Vyber(gbxUchylZavMTolerance, "cbxUchylZavMStupenS");
    cbxUchylZavMPoleS = VyberPolohy(gbxUchylZavMTolerance, "cbxUchylZavMPoleS");
    cbxUchylZavMStupenMV = Vyber(gbxUchylZavMTolerance, "cbxUchylZavMStupenMV");
    cbxUchylZavMPoleMV = VyberPolohy(gbxUchylZavMTolerance, "cbxUchylZavMPoleMV");
    m->addWidget(lblUchylZavMToleranceS, 0, 0, 1, 2);
    m->addWidget(lblUchylZavMToleranceM, 0, 2, 1, 2);
    m->addWidget(lblUchylZavMToleranceV, 0, 2, 1, 2);
    m->addWidget(cbxUchylZavMStupenS, 1, 0);
    m->addWidget(cbxUchylZavMPoleS, 1, 1);
    m->addWidget(cbxUchylZavMStupenMV, 1, 2);
    m->addWidget(cbxUchylZavMPoleMV, 1, 3);
    lblUchylZavMToleranceV->hide();
    Radek->addWidget(gbxUchylZavMTolerance);
    lblUchylZavMDelka = Popisek(tsUchylZavM, "lblUchylZavMDelka", "Délka");
    cbxUchylZavMDelka = Vyber(tsUchylZavM, "cbxUchylZavMDelka", Texty("S;N;L"), 1);
    Radek->addLayout(Nad(lblUchylZavMDelka, cbxUchylZavMDelka));
}

void TListUchylkyZavitu::VytvoritG(QHBoxLayout *Radek)
{
    lblUchylZavGTrida = Popisek(tsUchylZavG, "lblUchylZavGTrida", "Třída přesnosti");
    cbxUchylZavGTrida = Vyber(tsUchylZavG, "cbxUchylZavGTrida", Texty("A;B"));
    lblUchylZavGTrida->setEnabled(false);
    cbxUchylZavGTrida->setEnabled(false);
    Radek->addLayout(Nad(lblUchylZavGTrida, cbxUchylZavGTrida));
}

void TListUchylkyZavitu::VytvoritRx(QHBoxLayout *Radek)
{
    lblUchylZavRxDruh = Popisek(tsUchylZavRx, "lblUchylZavRxDruh", "Tvar závitu");
    cbxUchylZavRxDruh = Vyber(tsUchylZavRx, "cbxUchylZavRxDruh");
    cbxUchylZavRxDruh->setMinimumWidth(180);
    Radek->addLayout(Nad(lblUchylZavRxDruh, cbxUchylZavRxDruh));
}

void TListUchylkyZavitu::VytvoritTr(QHBoxLayout *Radek)
{
    lblUchylZavTrStoupani = Popisek(tsUchylZavTr, "lblUchylZavTrStoupani", "Stoupání");
    cbxUchylZavTrStoupani = Vyber(tsUchylZavTr, "cbxUchylZavTrStoupani", Texty("", Zavity::StoupaniTr), 0);
    Radek->addLayout(Nad(lblUchylZavTrStoupani, cbxUchylZavTrStoupani));
    gbxUchylZavTrTolerance = new QGroupBox(QStringLiteral("Tolerance"), tsUchylZavTr);
    gbxUchylZavTrTolerance->setObjectName(QStringLiteral("gbxUchylZavTrTolerance"));
    platform::setTag(gbxUchylZavTrTolerance, -1);
    auto *m = new QGridLayout(gbxUchylZavTrTolerance);
    lblUchylZavTrToleranceS = Popisek(gbxUchylZavTrTolerance, "lblUchylZavTrToleranceS", "Střední průměr");
    lblUchylZavTrToleranceM = Popisek(gbxUchylZavTrTolerance, "lblUchylZavTrToleranceM", "Malý průměr");
    lblUchylZavTrToleranceV = Popisek(gbxUchylZavTrTolerance, "lblUchylZavTrToleranceV", "Velký průměr");
    cbxUchylZavTrStupenS = Vyber(gbxUchylZavTrTolerance, "cbxUchylZavTrStupenS");
    cbxUchylZavTrPoleS = VyberPolohy(gbxUchylZavTrTolerance, "cbxUchylZavTrPoleS");
    cbxUchylZavTrStupenMV = Vyber(gbxUchylZavTrTolerance, "cbxUchylZavTrStupenMV");
    cbxUchylZavTrPoleMV = VyberPolohy(gbxUchylZavTrTolerance, "cbxUchylZavTrPoleMV");
    m->addWidget(lblUchylZavTrToleranceS, 0, 0, 1, 2);
    m->addWidget(lblUchylZavTrToleranceM, 0, 2, 1, 2);
    m->addWidget(lblUchylZavTrToleranceV, 0, 2, 1, 2);
    m->addWidget(cbxUchylZavTrStupenS, 1, 0);
    m->addWidget(cbxUchylZavTrPoleS, 1, 1);
    m->addWidget(cbxUchylZavTrStupenMV, 1, 2);
    m->addWidget(cbxUchylZavTrPoleMV, 1, 3);
    lblUchylZavTrToleranceV->hide();
    Radek->addWidget(gbxUchylZavTrTolerance);
    lblUchylZavTrDelka = Popisek(tsUchylZavTr, "lblUchylZavTrDelka", "Délka");
    cbxUchylZavTrDelka = Vyber(tsUchylZavTr, "cbxUchylZavTrDelka", Texty("N;L"), 0);
    Radek->addLayout(Nad(lblUchylZavTrDelka, cbxUchylZavTrDelka));
}

void TListUchylkyZavitu::VytvoritUNx(QHBoxLayout *Radek)
{
    lblUchylZavUNxStoupani
        = NovyPopisek(tsUchylZavUnx, QStringLiteral("lblUchylZavUNxStoupani"), QStringLiteral("64"), 0);
    QFont pismo = lblUchylZavUNxStoupani->font();
    pismo.setBold(true);
    lblUchylZavUNxStoupani->setFont(pismo);
    lblUchylZavUNxStoupani->setMinimumWidth(28);
    // Beside the size, on the line of the combo boxes.
    Radek->addLayout(Nad(new QLabel(tsUchylZavUnx), lblUchylZavUNxStoupani));
    lblUchylZavUNxRada = Popisek(tsUchylZavUnx, "lblUchylZavUNxRada", "Řada");
    cbxUchylZavUNxRada = Vyber(
        tsUchylZavUnx, "cbxUchylZavUNxRada", Texty("UNC;UNF;UNEF;UN4;UN6;UN8;UN12;UN16;UN20;UN28;UN32"), 0);
    Radek->addLayout(Nad(lblUchylZavUNxRada, cbxUchylZavUNxRada));
    lblUchylZavUNxTrida = Popisek(tsUchylZavUnx, "lblUchylZavUNxTrida", "Třída přesnosti");
    cbxUchylZavUNxTrida = Vyber(tsUchylZavUnx, "cbxUchylZavUNxTrida");
    Radek->addLayout(Nad(lblUchylZavUNxTrida, cbxUchylZavUNxTrida));
    lblUchylZavUNxDelka = Popisek(tsUchylZavUnx, "lblUchylZavUNxDelka", "Délka");
    cbxUchylZavUNxDelka = Vyber(tsUchylZavUnx, "cbxUchylZavUNxDelka");
    Radek->addLayout(Nad(lblUchylZavUNxDelka, cbxUchylZavUNxDelka));
}

void TListUchylkyZavitu::VytvoritSeznam()
{
    lvUchylkyZavitu = new platform::ListView(this);
    lvUchylkyZavitu->setObjectName(QStringLiteral("lvUchylkyZavitu"));
    platform::setTag(lvUchylkyZavitu, -1);
    lvUchylkyZavitu->addColumn(QStringLiteral("Rozměr"), 400, Qt::AlignLeft, -1);
    lvUchylkyZavitu->addColumn(QStringLiteral("Hodnota (mm)"), 140, Qt::AlignRight, -1);
    lvUchylkyZavitu->addColumn(QStringLiteral("Hodnota (µm)"), 100, Qt::AlignRight, -1);
    const QStringList skupiny
        = Texty("Velký průměr (D);Velký průměr (D4);Střední průměr (D2);Malý průměr (D1);"
                "Velký průměr (d);Střední průměr (d2);Malý průměr (d1);Malý průměr (d3);"
                "Profil");
    for (int i = 0; i < skupiny.size(); ++i)
        lvUchylkyZavitu->addGroup(i, skupiny[i]);
    lvUchylkyZavitu->setGroupView(true);
    if (THlavniRozhrani *okno = hlavni::Okno())
        okno->BarvenRadkuListView(lvUchylkyZavitu);
}

void TListUchylkyZavitu::Propojit()
{
    using L = TListUchylkyZavitu;
    connect(pcUchylkyZavitu, &platform::PageControl::changed, this, &L::pcUchylkyZavituChange);
    void (L::*typy[PocetRodin])() = { &L::rgpUchylZavTypMClick, &L::rgpUchylZavTypWClick,
        &L::rgpUchylZavTypGClick, &L::rgpUchylZavTypRxClick, &L::rgpUchylZavTypPClick,
        &L::rgpUchylZavTypTrClick, &L::rgpUchylZavTypUNxClick };
    void (L::*vypocty[PocetRodin])() = { &L::bbUchylZavMVypocetClick, &L::bbUchylZavWVypocetClick,
        &L::bbUchylZavGVypocetClick, &L::bbUchylZavRxVypocetClick, &L::bbUchylZavPVypocetClick,
        &L::bbUchylZavTrVypocetClick, &L::bbUchylZavUNxVypocetClick };
    for (int r = 0; r < PocetRodin; ++r) {
        connect(rgpUchylZavTyp[r], &platform::RadioGroup::itemIndexChanged, this, typy[r]);
        connect(bbUchylZavVypocet[r], &QPushButton::clicked, this, vypocty[r]);
    }
    const auto zmena = [this](platform::ComboBox *Vyber, void (L::*Obsluha)()) {
        PropojitVolbu(Vyber, &platform::ComboBox::changed, Obsluha);
    };
    zmena(cbxUchylZavZavit[M], &L::cbxUchylZavMZavitChange);
    zmena(cbxUchylZavMStoupani, &L::cbxUchylZavMStoupaniChange);
    zmena(cbxUchylZavZavit[Tr], &L::cbxUchylZavTrZavitChange);
    zmena(cbxUchylZavTrStoupani, &L::cbxUchylZavTrStoupaniChange);
    zmena(cbxUchylZavTrStupenS, &L::cbxUchylZavTrStupenSChange);
    zmena(cbxUchylZavRxDruh, &L::cbxUchylZavRxDruhChange);
    zmena(cbxUchylZavUNxRada, &L::cbxUchylZavUNxRadaChange);
    zmena(cbxUchylZavZavit[UNx], &L::cbxUchylZavUNxZavitChange);
    for (platform::ComboBox *vyber :
        { cbxUchylZavMStupenS, cbxUchylZavMPoleS, cbxUchylZavMStupenMV, cbxUchylZavMPoleMV, cbxUchylZavMDelka,
            cbxUchylZavZavit[W], cbxUchylZavZavit[G], cbxUchylZavGTrida, cbxUchylZavZavit[Rx],
            cbxUchylZavZavit[P], cbxUchylZavTrPoleS, cbxUchylZavTrStupenMV, cbxUchylZavTrPoleMV,
            cbxUchylZavTrDelka, cbxUchylZavUNxTrida, cbxUchylZavUNxDelka })
        zmena(vyber, &L::UchylkyZavituChange);
    connect(lvUchylkyZavitu, &platform::ListView::listItemDoubleClicked, this, &L::lvUchylkyZavituDblClick);
    hlavni::RegistrovatOtevreni(
        QStringLiteral("aUchylkyZavitu"), this, [this](QObject *Sender) { aUchylkyZavituExecute(Sender); });
}
