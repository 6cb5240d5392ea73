// The coordinates sheet: its two groups, their buttons and diagrams, and its bindings.
#include "tables/coordinates/SouradniceL.h"

#include "frame/KontextNapovedy.h"
#include "frame/Obrazky.h"
#include "frame/RegistrListu.h"
#include "platform/NumberInput.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/Tag.h"

#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

PELVANT_LIST(TListSouradnice, TOblast::Prevody, 6, "tsSouradnice");

namespace {

constexpr int Kontext = 1560;

using J = TJednotkaPole;

// One group: its rows, its conversion button and its diagram, in a column.
struct TSkupina
{
    QGroupBox *Ramec;
    QList<TRadekVeliciny> Radky;
    QPushButton *Tlacitko;
    PictureBox *Obrazek;
};

TSkupina Skupina(QWidget *List, const char *Nazev, const char *Titulek, const QList<TPopisRadku> &Radky,
    const char *Tlacitko, const char *Popis, const char *ObrazekNazev, const char *Soubor)
{
    TSkupina s;
    s.Ramec = new QGroupBox(QString::fromUtf8(Titulek), List);
    s.Ramec->setObjectName(QLatin1String(Nazev));
    platform::setTag(s.Ramec, -1);
    auto *mrizka = new QGridLayout(s.Ramec);
    mrizka->setColumnStretch(1, 1);
    s.Radky = VytvoritRadky(s.Ramec, mrizka, 0, Radky, Kontext);

    s.Tlacitko = new QPushButton(QString::fromUtf8(Popis), List);
    s.Tlacitko->setObjectName(QLatin1String(Tlacitko));
    platform::setTag(s.Tlacitko, -1);
    napoveda::NastavitKontext(s.Tlacitko, Kontext);

    s.Obrazek = new PictureBox(List);
    s.Obrazek->setObjectName(QLatin1String(ObrazekNazev));
    s.Obrazek->setFixedSize(273, 249);
    QFile svg { QString::fromLatin1(Soubor) };
    if (svg.open(QIODevice::ReadOnly))
        s.Obrazek->setSvg(svg.readAll());
    return s;
}

} // namespace

TListSouradnice::TListSouradnice()
    : TKostraListu("tsSouradnice", "Souřadnice", nullptr)
{
    VytvoritObsah();
    Propojit();
}

void TListSouradnice::VytvoritObsah()
{
    const TPodlist p = PridatObsah();
    const TSkupina polarni = Skupina(this, "gbSoPolarni", "Polární souřadnice bodu",
        {
            { "lblSoPruvodic", "Průvodič", "jvceSoPruvodic", "sbSoPruvodic", "mm", J::Milimetr },
            { "lblSoAmplituda", "Amplituda", "jvceSoAmplituda", "sbSoAmplituda", "°", J::Stupen },
        },
        "bbtnSoPolarni", "Převést na kartézské »", "imgSoPolarni", ":/tables/coordinates/art/polarni.svg");
    const TSkupina kartezske = Skupina(this, "gbSoKartezske", "Kartézské souřadnice bodu",
        {
            { "lblSoVzdalenostX", "Vzdálenost X", "jvceSoVzdalenostX", "sbSoVzdalenostX", "mm", J::Milimetr },
            { "lblSoVzdalenostY", "Vzdálenost Y", "jvceSoVzdalenostY", "sbSoVzdalenostY", "mm", J::Milimetr },
        },
        "bbtnSoKartezske", "« Převést na polární", "imgSoKartezske",
        ":/tables/coordinates/art/kartezske.svg");

    gbSoPolarni = polarni.Ramec;
    lblSoPruvodic = polarni.Radky[0].Popisek;
    jvceSoPruvodic = polarni.Radky[0].Cislo();
    lblSoAmplituda = polarni.Radky[1].Popisek;
    jvceSoAmplituda = polarni.Radky[1].Cislo();
    jvceSoAmplituda->setRange(0, 359.99999999);
    bbtnSoPolarni = polarni.Tlacitko;
    imgSoPolarni = polarni.Obrazek;
    gbSoKartezske = kartezske.Ramec;
    lblSoVzdalenostX = kartezske.Radky[0].Popisek;
    jvceSoVzdalenostX = kartezske.Radky[0].Cislo();
    lblSoVzdalenostY = kartezske.Radky[1].Popisek;
    jvceSoVzdalenostY = kartezske.Radky[1].Cislo();
    bbtnSoKartezske = kartezske.Tlacitko;
    imgSoKartezske = kartezske.Obrazek;
    // Radius and distances take any sign; the angle only 0 to below 360.
    for (platform::NumericEdit *pole : { jvceSoPruvodic, jvceSoVzdalenostX, jvceSoVzdalenostY })
        pole->setNumberKind(platform::NumberKind::RealSigned);

    for (const TSkupina *s : { &polarni, &kartezske }) {
        auto *sloupec = new QVBoxLayout;
        sloupec->addWidget(s->Ramec);
        sloupec->addWidget(s->Tlacitko, 0, Qt::AlignRight);
        sloupec->addWidget(s->Obrazek, 0, Qt::AlignHCenter);
        sloupec->addStretch(1);
        p.Vedle->addLayout(sloupec);
    }
    p.Vedle->addStretch(1);
    VytvoritNapovedu(QStringLiteral("So"), lblSoVyplnit, lblSoCoVyplnit);
}

void TListSouradnice::Propojit()
{
    for (platform::NumericEdit *pole :
        { jvceSoPruvodic, jvceSoAmplituda, jvceSoVzdalenostX, jvceSoVzdalenostY })
        connect(pole, &platform::NumericEdit::changed, this, [this, pole] { SouradniceChange(pole); });
    connect(bbtnSoPolarni, &QPushButton::clicked, this, &TListSouradnice::bbtnSoPolarniClick);
    connect(bbtnSoKartezske, &QPushButton::clicked, this, &TListSouradnice::bbtnSoKartezskeClick);
    hlavni::RegistrovatOtevreni(
        QStringLiteral("aSouradnice"), this, [this](QObject *Sender) { aSouradniceExecute(Sender); });
}
