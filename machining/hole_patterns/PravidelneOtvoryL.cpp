// The regular-hole-pattern sheet: its layout, built from the row tables below, and its bindings.
#include "machining/hole_patterns/PravidelneOtvoryL.h"

#include "frame/Nastaveni.h"
#include "frame/Obrazky.h"
#include "frame/RegistrListu.h"
#include "frame/convar.h"
#include "machining/Obrabeni.h"
#include "platform/widgets/FieldPalette.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/Tag.h"

#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

PELVANT_LIST(TListPravidelneOtvory, TOblast::Obrabeni, 11, "tsPravidelneOtvory");

namespace {

constexpr int Kontext = 1232;
constexpr int MaxPocet = 9999;

using V = TVelicinaPO;
using J = TJednotkaPole;
using L = TListPravidelneOtvory;
using TRadek = L::TRadek;

// The input rows of the sub-pages, top to bottom. Unit buttons carry their units padded with
// spaces, as their captions print.
const QList<TRadek> &Vstupy(int Podlist)
{
    static const QList<TRadek> kruznice = {
        { V::Pocet, { "lblPravOtvPocetK", "Počet otvorů", "jvsePravOtvPocetK", nullptr, "" } },
        { V::Prumer,
            { "lblPravOtvRoztecnaD", "Průměr roztečné kružnice", "jvcePravOtvRoztecnaD", "sbPravOtvRoztecnaD",
                "mm  ", J::Milimetr } },
        { V::PrvniUhel,
            { "lblPravOtvPrvniUhel", "Úhel prvního otvoru", "jvcePravOtvPrvniUhel", "sbPravOtvPrvniUhel",
                "°  ", J::Stupen } },
    };
    static const QList<TRadek> primka = {
        { V::Pocet, { "lblPravOtvPocetP", "Počet otvorů", "jvsePravOtvPocetP", nullptr, "" } },
        { V::Vzdalenost,
            { "lblPravOtvVzdalenost", "Vzdálenost od počátku", "jvcePravOtvVzdalenost", "sbPravOtvVzdalenost",
                "mm  ", J::Milimetr } },
        { V::UhelPrimky,
            { "lblPravOtvUhelPrimky", "Úhel přímky otvorů", "jvcePravOtvUhelPrimky", "sbPravOtvUhelPrimky",
                "°  ", J::Stupen } },
        { V::Roztec,
            { "lblPravOtvRoztecP", "Rozteč mezi otvory", "jvcePravOtvRoztecP", "sbPravOtvRoztecP", "mm  ",
                J::Milimetr } },
        { V::PocatekV,
            { "lblPravOtvPocatekV", "Počátek (vodorovně)", "jvcePravOtvPocatekV", "sbPravOtvPocatekV", "mm  ",
                J::Milimetr } },
        { V::PocatekS,
            { "lblPravOtvPocatekS", "Počátek (svisle)", "jvcePravOtvPocatekS", "sbPravOtvPocatekS", "mm  ",
                J::Milimetr } },
    };
    return Podlist == L::Kruznice ? kruznice : primka;
}

// The circle's results, read only, with unit labels.
const QList<TRadek> &Vysledky()
{
    static const QList<TRadek> tabulka = {
        { V::Roztec,
            { "lblPravOtvRoztecK", "Vzdálenost mezi středy otvorů (l)", "jvcePravOtvRoztecK",
                "lblPravOtvRoztecKJ", "mm" } },
        { V::Polomer,
            { "lblPravOtvRoztecnaR", "Poloměr roztečné kružnice (R)", "jvcePravOtvRoztecnaR",
                "lblPravOtvRoztecnaRJ", "mm" } },
        { V::MeziUhel,
            { "lblPravOtvMeziUhel", "Úhel mezi otvory (β)", "jvcePravOtvMeziUhel", "lblPravOtvMeziUhelJ",
                "°" } },
    };
    return tabulka;
}

// What differs between the two sub-pages.
struct TPopis
{
    const char *List, *Titulek, *Skupina, *Osa1, *Osa2, *Tlacitko, *Seznam, *Obrazek, *Soubor;
};
const TPopis Popisy[] = {
    { "tsPravOtvKruznice", "Kružnice", "gbxPravOtvNastaveniK", "edtPravOtvNastaveniK1",
        "edtPravOtvNastaveniK2", "bbPravOtvSouradniceK", "lvPravOtvKruznice", "imgPravOtvKruznice",
        ":/machining/hole_patterns/art/kruznice.svg" },
    { "tsPravOtvPrimka", "Přímka", "gbxPravOtvNastaveniP", "edtPravOtvNastaveniP1", "edtPravOtvNastaveniP2",
        "bbPravOtvSouradniceP", "lvPravOtvPrimka", "imgPravOtvPrimka",
        ":/machining/hole_patterns/art/primka.svg" },
};

// An axis name: one character, shown in upper case whether typed or written from code.
QLineEdit *NovaOsa(QWidget *Rodic, const char *Nazev, const QString &Text)
{
    auto *osa = TKostraListu::NovyPrvek<QLineEdit>(Rodic, Nazev, 0, Kontext);
    osa->setMaxLength(1);
    osa->setFixedWidth(36);
    osa->setAlignment(Qt::AlignCenter);
    QObject::connect(osa, &QLineEdit::textChanged, osa, [osa](const QString &text) {
        if (text != text.toUpper())
            osa->setText(text.toUpper());
    });
    osa->setText(Text);
    hlavni::SvazatFokus(osa);
    return osa;
}

platform::ListView *NovySeznam(QWidget *Rodic, const char *Nazev)
{
    auto *seznam = TKostraListu::NovyPrvek<platform::ListView>(Rodic, Nazev, -1, Kontext);
    seznam->addColumn(QStringLiteral("Č."), 40, Qt::AlignLeft, -1);
    seznam->addColumn(QStringLiteral("1. osa"), 60, Qt::AlignHCenter, -1);
    seznam->addColumn(QStringLiteral("Souřadnice"), 80, Qt::AlignRight, -1);
    seznam->addColumn(QStringLiteral("2. osa"), 60, Qt::AlignHCenter, -1);
    seznam->addColumn(QStringLiteral("Souřadnice"), 80, Qt::AlignRight, -1);
    seznam->setMinimumWidth(340);
    if (THlavniRozhrani *okno = hlavni::Okno())
        okno->BarvenRadkuListView(seznam);
    return seznam;
}

} // namespace

const QList<TVelicinaPO> &TListPravidelneOtvory::Veliciny(int Podlist)
{
    static const QList<V> kruznice
        = { V::Pocet, V::Prumer, V::PrvniUhel, V::Roztec, V::Polomer, V::MeziUhel };
    static const QList<V> primka
        = { V::Pocet, V::Vzdalenost, V::UhelPrimky, V::Roztec, V::PocatekV, V::PocatekS };
    return Podlist == Kruznice ? kruznice : primka;
}

TListPravidelneOtvory::TListPravidelneOtvory()
    : TListVelicin("tsPravidelneOtvory", "Pravidelné otvory", "pcPravidelneOtvory")
{
    pcPravidelneOtvory = Stranky();
    VytvoritPodlist(Kruznice);
    VytvoritPodlist(Primka);
    Radek(Kruznice, V::Pocet).Spin()->setValue(8);
    Radek(Primka, V::Pocet).Spin()->setValue(4);

    VytvoritNapovedu(QStringLiteral("PravOtv"), lblPravOtvVyplnit, lblHlaseniPravOtv);
    // The hint's text label is also the green note.
    lblHlaseniPravOtv->setObjectName(QStringLiteral("lblHlaseniPravOtv"));
    ObarvitSpodek();
    imgPravidelneOtvory = PridatIkonu(QStringLiteral("imgPravidelneOtvory"),
        QStringLiteral(":/machining/hole_patterns/art/pravidelne_otvory.svg"));
    Propojit();
}

void TListPravidelneOtvory::VytvoritPodlist(int Podlist)
{
    const TPopis &popis = Popisy[Podlist];
    const TPodlist s = PridatPodlist(popis.List, popis.Titulek);
    (Podlist == Kruznice ? tsPravOtvKruznice : tsPravOtvPrimka) = s.List;
    int radek = PridatRadky(Podlist, s, 0, Vstupy(Podlist), Kontext);
    // The count's caption is not translated; its field counts whole holes up to 9999.
    platform::setTag(Radek(Podlist, V::Pocet).Popisek, 0);
    platform::SpinEdit *pocet = Radek(Podlist, V::Pocet).Spin();
    platform::setTag(pocet, -1);
    pocet->setBounds(0, MaxPocet);
    // Angles turn either way and the line's start and origin lie anywhere on the axes, 0 among
    // them, which they start at.
    for (V v : { V::PrvniUhel, V::Vzdalenost, V::UhelPrimky, V::PocatekV, V::PocatekS }) {
        if (platform::NumericEdit *pole = Radek(Podlist, v).Cislo()) {
            pole->setNumberKind(platform::NumberKind::RealSigned);
            pole->setValue(0);
        }
    }

    auto *osy = TKostraListu::NovyPrvek<QGroupBox>(s.List, popis.Skupina, -1, Kontext);
    osy->setTitle(QStringLiteral("Označení os"));
    auto *radekOs = new QHBoxLayout(osy);
    QLineEdit *osa1 = NovaOsa(osy, popis.Osa1, QStringLiteral("X"));
    QLineEdit *osa2 = NovaOsa(osy, popis.Osa2, QStringLiteral("Y"));
    radekOs->addWidget(osa1);
    radekOs->addWidget(osa2);
    radekOs->addStretch(1);
    s.Mrizka->addWidget(osy, radek, 0);

    auto *tlacitko = TKostraListu::NovyPrvek<platform::ResultButton>(s.List, popis.Tlacitko, -1, Kontext);
    tlacitko->setText(QStringLiteral("Souřadnice"));
    tlacitko->setMinimumWidth(130);
    hlavni::SvazatVysledek(tlacitko);
    s.Mrizka->addWidget(tlacitko, radek++, 1, 1, 2, Qt::AlignBottom);

    if (Podlist == Kruznice) {
        gbxPravOtvNastaveniK = osy;
        edtPravOtvNastaveniK1 = osa1;
        edtPravOtvNastaveniK2 = osa2;
        bbPravOtvSouradniceK = tlacitko;
        gbxPravOtvInfo = TKostraListu::NovyPrvek<QGroupBox>(s.List, "gbxPravOtvInfo", -1, Kontext);
        gbxPravOtvInfo->setTitle(QStringLiteral("Informace"));
        auto *mrizka = new QGridLayout(gbxPravOtvInfo);
        mrizka->setColumnMinimumWidth(2, 30);
        QList<TPopisRadku> radky;
        for (const TRadek &r : Vysledky())
            radky.append(r.Popis);
        const QList<TRadekVeliciny> vysledky = VytvoritRadky(gbxPravOtvInfo, mrizka, 0, radky, Kontext);
        for (int i = 0; i < vysledky.size(); ++i) {
            platform::NumericEdit *pole = vysledky[i].Cislo();
            pole->setReadOnly(true);
            Nastaveni.BarvaPozadi(pole, convar::JenProCteni);
            PridatRadek(Kruznice, Vysledky()[i].Velicina, vysledky[i], i);
        }
        s.Mrizka->addWidget(gbxPravOtvInfo, radek++, 0, 1, 3);
    } else {
        gbxPravOtvNastaveniP = osy;
        edtPravOtvNastaveniP1 = osa1;
        edtPravOtvNastaveniP2 = osa2;
        bbPravOtvSouradniceP = tlacitko;
    }

    // The drawing under the rows, the list beside them.
    auto *obrazek = TKostraListu::NovyPrvek<PictureBox>(s.List, popis.Obrazek, 1005, Kontext);
    obrazek->setFixedSize(200, 200);
    obrazek->setCursor(Qt::PointingHandCursor);
    QFile svg(QLatin1String(popis.Soubor));
    if (svg.open(QIODevice::ReadOnly))
        obrazek->setSvg(svg.readAll());
    s.Mrizka->addWidget(obrazek, radek, 0, 1, 3, Qt::AlignHCenter | Qt::AlignTop);
    platform::ListView *seznam = NovySeznam(s.List, popis.Seznam);
    s.Vedle->addWidget(seznam, 1);
    if (Podlist == Kruznice) {
        lvPravOtvKruznice = seznam;
        imgPravOtvKruznice = obrazek;
    } else {
        lvPravOtvPrimka = seznam;
        imgPravOtvPrimka = obrazek;
    }
}

void TListPravidelneOtvory::Propojit()
{
    for (int p : { Kruznice, Primka }) {
        for (const TRadek &r : Vstupy(p)) {
            QWidget *pole = Pole(p, r.Velicina);
            const bool pocetK = p == Kruznice && r.Velicina == V::Pocet;
            if (auto *cislo = qobject_cast<platform::NumericEdit *>(pole))
                connect(cislo, &platform::NumericEdit::changed, this, [this, p] { ZmenaVstupu(p); });
            else if (auto *spin = qobject_cast<platform::SpinEdit *>(pole); spin && pocetK)
                connect(spin, &platform::SpinEdit::changed, this, &L::jvsePravOtvPocetKChange);
            else if (spin)
                connect(spin, &platform::SpinEdit::changed, this, [this, p] { ZmenaVstupu(p); });
        }
    }
    connect(bbPravOtvSouradniceK, &QAbstractButton::clicked, this, &L::bbPravOtvSouradniceKClick);
    connect(bbPravOtvSouradniceP, &QAbstractButton::clicked, this, &L::bbPravOtvSouradnicePClick);
    connect(
        bbPravOtvSouradniceK, &platform::ResultButton::mouseMoved, this, &L::bbPravOtvSouradniceKMouseMove);
    connect(
        bbPravOtvSouradniceP, &platform::ResultButton::mouseMoved, this, &L::bbPravOtvSouradnicePMouseMove);
    PriUdalosti(
        imgPravOtvKruznice, { QEvent::MouseButtonDblClick }, [this] { imgPravOtvKruzniceDblClick(); });
    PriUdalosti(imgPravOtvPrimka, { QEvent::MouseButtonDblClick }, [this] { imgPravOtvPrimkaDblClick(); });
    VysledekPodlistu(Obrabeni::StrankaPravidelneOtvory.SpravnyVysledek);
    // Before the switch the left sub-page's result is dropped, after it the new one's.
    connect(
        pcPravidelneOtvory, &platform::PageControl::pageAboutToActivate, this, [this] { ZmenaPodlistu(); });
    connect(pcPravidelneOtvory, &platform::PageControl::activePageChanged, this, [this] { ZmenaPodlistu(); });
    RegistrovatPrikaz("aPravidelneOtvory", "A12", &L::aPravidelneOtvoryExecute, &L::SkrytCoVyplnitPravOtv);
}

platform::ResultButton *TListPravidelneOtvory::Tlacitko(int Podlist) const
{
    return Podlist == Kruznice ? bbPravOtvSouradniceK : bbPravOtvSouradniceP;
}

platform::ListView *TListPravidelneOtvory::Seznam(int Podlist) const
{
    return Podlist == Kruznice ? lvPravOtvKruznice : lvPravOtvPrimka;
}

PictureBox *TListPravidelneOtvory::Obrazek(int Podlist) const
{
    return Podlist == Kruznice ? imgPravOtvKruznice : imgPravOtvPrimka;
}

QLineEdit *TListPravidelneOtvory::Osa(int Podlist, int Cislo) const
{
    if (Podlist == Kruznice)
        return Cislo == 1 ? edtPravOtvNastaveniK1 : edtPravOtvNastaveniK2;
    return Cislo == 1 ? edtPravOtvNastaveniP1 : edtPravOtvNastaveniP2;
}
