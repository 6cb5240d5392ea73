// The indexable-insert sheet: the combo boxes of the nine positions, the ISO/ANSI tabs, the
// meaning labels, the letter pictures and the bindings.
#include "tables/indexable_inserts/BritoveDestickyL.h"

#include "frame/DataModul.h"
#include "frame/KontextNapovedy.h"
#include "frame/RegistrListu.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/ImageList.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/Tag.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

PELVANT_LIST(TListBritoveDesticky, TOblast::Prehledy, 8, "tsBritoveDesticky");

namespace {

constexpr int Kontext = 1612;

// The letters of the combo boxes; a position decoded by index has one picture per letter,
// ":/tables/indexable_inserts/art/<Obrazky>_<letter>.svg".
struct TPozice
{
    const char *Nazev;
    QStringList Polozky;
    const char *Obrazky;
};

const TPozice Tvar { "cbeBd1",
    { "H", "O", "P", "R", "S", "T", "C", "D", "E", "M", "V", "W", "L", "A", "B", "K" }, "tvar" };
const TPozice Hrbet { "cbeBd2", { "A", "B", "C", "D", "E", "F", "G", "N", "P", "O" }, "hrbet" };
const TPozice Tolerance { "cbeBd3", { "A", "F", "C", "H", "E", "G", "J", "K", "L", "M", "N", "U" }, nullptr };
const TPozice Provedeni { "cbeBd4",
    { "N", "A", "R", "M", "F", "G", "W", "Q", "B", "C", "H", "J", "T", "U", "X" }, "provedeni" };
const TPozice HranaIso { "cbeBd5Iso",
    { "03", "04", "05", "06", "07", "08", "09", "10", "11", "12", "15", "16", "19", "20", "22", "25", "27",
        "31", "32", "33" },
    nullptr };
const TPozice TloustkaIso { "cbeBd6Iso", { "01", "T1", "02", "03", "T3", "04", "05", "06", "07", "09" },
    nullptr };
const TPozice KruzniceAnsi { "cbeBd5Ansi", { "2", "3", "4", "5", "6", "8", "10" }, nullptr };
const TPozice TloustkaAnsi { "cbeBd6Ansi", { "2", "3", "4", "5", "6" }, nullptr };
const TPozice RadiusAnsi { "cbeBd7Ansi", { "0", "1", "2", "3", "4", "6", "8" }, nullptr };
const TPozice Hrana { "cbeBd8", { "F", "E", "T", "S", "K", "P" }, "hrana" };
const TPozice Posuv { "cbeBd9", { "R", "L", "N" }, "posuv" };

// The pictures of a position into its image list of the data module, once.
void NaplnitObrazky(platform::ImageList *Seznam, const TPozice &Pozice)
{
    if (!Seznam || Seznam->count() > 0)
        return;
    for (const QString &pismeno : Pozice.Polozky)
        Seznam->addFile(QStringLiteral(":/tables/indexable_inserts/art/%1_%2.svg")
                            .arg(QLatin1String(Pozice.Obrazky), pismeno));
}

platform::ComboBox *NovyVyber(QWidget *Rodic, const TPozice &Pozice, platform::ImageList *Obrazky)
{
    auto *vyber = new platform::ComboBox(Rodic);
    vyber->setObjectName(QLatin1String(Pozice.Nazev));
    platform::setTag(vyber, -1);
    vyber->setItems(Pozice.Polozky);
    if (Obrazky) {
        NaplnitObrazky(Obrazky, Pozice);
        for (int i = 0; i < vyber->count(); ++i)
            vyber->setItemIcon(i, Obrazky->icon(i));
    }
    napoveda::NastavitKontext(vyber, Kontext);
    return vyber;
}

// A letter on a yellow ground, bold.
QLabel *Pismeno(QWidget *Rodic, const char *Nazev)
{
    QLabel *pismeno = TKostraListu::NovyPopisek(Rodic, QLatin1String(Nazev), QString(), 0);
    pismeno->setStyleSheet(QStringLiteral("background: #FFFF00; font-weight: bold"));
    pismeno->setAlignment(Qt::AlignCenter);
    pismeno->setMinimumWidth(32);
    return pismeno;
}

// A meaning on a light-yellow ground.
QLabel *Vyznam(QWidget *Rodic, const char *Nazev)
{
    QLabel *vyznam = TKostraListu::NovyPopisek(Rodic, QLatin1String(Nazev), QString(), 0);
    vyznam->setStyleSheet(QStringLiteral("background: #FFFFE1"));
    vyznam->setMinimumWidth(260);
    vyznam->setWordWrap(true);
    return vyznam;
}

QLabel *Obrazek(QWidget *Rodic, const char *Nazev)
{
    auto *obrazek = new QLabel(Rodic);
    obrazek->setObjectName(QLatin1String(Nazev));
    obrazek->setFixedSize(16, 16);
    return obrazek;
}

QLabel *Titulek(QWidget *Rodic, const char *Nazev, const char *Text)
{
    return TKostraListu::NovyPopisek(Rodic, QLatin1String(Nazev), QString::fromUtf8(Text), -1);
}

// A caption and its field in a column of the selection row.
QVBoxLayout *Sloupec(QWidget *Pole, QLabel *Popisek = nullptr)
{
    auto *sloupec = new QVBoxLayout;
    if (Popisek)
        sloupec->addWidget(Popisek);
    sloupec->addWidget(Pole);
    return sloupec;
}

} // namespace

TListBritoveDesticky::TListBritoveDesticky()
    : TKostraListu("tsBritoveDesticky", "Břitové destičky", nullptr)
{
    VytvoritObsah();
    Propojit();
}

void TListBritoveDesticky::VytvoritObsah()
{
    const TPodlist p = PridatObsah();
    const Tdm *d = dm;
    lblBdKod = Titulek(this, "lblBdKod", "Kód vyměnitelné břitové destičky:");
    cbeBd1 = NovyVyber(this, Tvar, d ? d->ilBd1 : nullptr);
    cbeBd2 = NovyVyber(this, Hrbet, d ? d->ilBd2 : nullptr);
    cbeBd3 = NovyVyber(this, Tolerance, nullptr);
    cbeBd4 = NovyVyber(this, Provedeni, d ? d->ilBd4 : nullptr);
    cbeBd8 = NovyVyber(this, Hrana, d ? d->ilBd8 : nullptr);
    cbeBd9 = NovyVyber(this, Posuv, d ? d->ilBd9 : nullptr);

    pgBritoveDesticky = new platform::PageControl(this);
    pgBritoveDesticky->setObjectName(QStringLiteral("pgBritoveDesticky"));
    tsBdISO = pgBritoveDesticky->addPage(QStringLiteral("tsBdISO"), QStringLiteral("ISO"));
    tsBdANSI = pgBritoveDesticky->addPage(QStringLiteral("tsBdANSI"), QStringLiteral("ANSI"));
    cbeBd5Iso = NovyVyber(tsBdISO, HranaIso, nullptr);
    cbeBd6Iso = NovyVyber(tsBdISO, TloustkaIso, nullptr);
    edtBd7Iso = new QLineEdit(tsBdISO);
    edtBd7Iso->setObjectName(QStringLiteral("edtBd7Iso"));
    edtBd7Iso->setReadOnly(true);
    edtBd7Iso->setMaximumWidth(60);
    sbBd7Iso = new QToolButton(tsBdISO);
    sbBd7Iso->setObjectName(QStringLiteral("sbBd7Iso"));
    sbBd7Iso->setText(QStringLiteral("..."));
    auto *iso = new QHBoxLayout(tsBdISO);
    iso->addWidget(cbeBd5Iso);
    iso->addWidget(cbeBd6Iso);
    iso->addWidget(edtBd7Iso);
    iso->addWidget(sbBd7Iso);
    cbeBd5Ansi = NovyVyber(tsBdANSI, KruzniceAnsi, nullptr);
    cbeBd6Ansi = NovyVyber(tsBdANSI, TloustkaAnsi, nullptr);
    cbeBd7Ansi = NovyVyber(tsBdANSI, RadiusAnsi, nullptr);
    auto *ansi = new QHBoxLayout(tsBdANSI);
    for (QWidget *vyber : { cbeBd5Ansi, cbeBd6Ansi, cbeBd7Ansi })
        ansi->addWidget(vyber);

    btnBdVyznam = new QPushButton(QStringLiteral("Význam"), this);
    btnBdVyznam->setObjectName(QStringLiteral("btnBdVyznam"));
    platform::setTag(btnBdVyznam, -1);
    napoveda::NastavitKontext(btnBdVyznam, Kontext);

    auto *vyber = new QHBoxLayout;
    for (QWidget *pole : { cbeBd1, cbeBd2, cbeBd3, cbeBd4 })
        vyber->addLayout(Sloupec(pole));
    vyber->addWidget(pgBritoveDesticky);
    for (QWidget *pole : { cbeBd8, cbeBd9 })
        vyber->addLayout(Sloupec(pole));
    vyber->addWidget(btnBdVyznam, 0, Qt::AlignBottom);
    vyber->addStretch(1);
    p.Nahore->addWidget(lblBdKod);
    p.Nahore->addLayout(vyber);

    lblBdTvar = Titulek(this, "lblBdTvar", "Tvar destičky");
    lblBdUhelSpicky = Titulek(this, "lblBdUhelSpicky", "Úhel špičky");
    lblBdSkupina = Titulek(this, "lblBdSkupina", "Skupina");
    lblBdUhelHrbetu = Titulek(this, "lblBdUhelHrbetu", "Úhel hřbetu");
    lblBdTolerance = Titulek(this, "lblBdTolerance", "Tolerance");
    lblBdTolVepsKruznice = Titulek(this, "lblBdTolVepsKruznice", "průměru vepsané kružnice");
    lblBdTolTlousDesticky = Titulek(this, "lblBdTolTlousDesticky", "tloušťky destičky");
    lblBdRozmerM = Titulek(this, "lblBdRozmerM", "rozměru m");
    lblBdProvedeni = Titulek(this, "lblBdProvedeni", "Provedení");
    lblBdDelkaRezneHrany = Titulek(this, "lblBdDelkaRezneHrany", "Délka řezné hrany");
    lblBdVepsanaKruznice = Titulek(this, "lblBdVepsanaKruznice", "Průměr vepsané kružnice");
    lblBdTloustkaDesticky = Titulek(this, "lblBdTloustkaDesticky", "Tloušťka destičky");
    lblBdPolomerSpicky = Titulek(this, "lblBdPolomerSpicky", "Poloměr špičky");
    lblBdUhelNastaveni = Titulek(this, "lblBdUhelNastaveni", "Úhel nastavení");
    lblBdUhelFazetky = Titulek(this, "lblBdUhelFazetky", "Úhel hřbetu fazetky");
    lblBdReznaHrana = Titulek(this, "lblBdReznaHrana", "Provedení řezné hrany");
    lblBdSmerPosuvu = Titulek(this, "lblBdSmerPosuvu", "Směr posuvu");

    lblBdZnak1 = Pismeno(this, "lblBdZnak1");
    imgBdZnak1 = Obrazek(this, "imgBdZnak1");
    lblBdZnak1Popis = Vyznam(this, "lblBdZnak1Popis");
    lblBdZnak1Uhel = Vyznam(this, "lblBdZnak1Uhel");
    lblBdZnak1Skupina = Vyznam(this, "lblBdZnak1Skupina");
    lblBdZnak2 = Pismeno(this, "lblBdZnak2");
    imgBdZnak2 = Obrazek(this, "imgBdZnak2");
    lblBdZnak2Popis = Vyznam(this, "lblBdZnak2Popis");
    lblBdZnak3 = Pismeno(this, "lblBdZnak3");
    lblBdZnak3Kruznice = Vyznam(this, "lblBdZnak3Kruznice");
    lblBdZnak3Tloustka = Vyznam(this, "lblBdZnak3Tloustka");
    lblBdZnak3RozmerM = Vyznam(this, "lblBdZnak3RozmerM");
    lblBdZnak4 = Pismeno(this, "lblBdZnak4");
    imgBdZnak4 = Obrazek(this, "imgBdZnak4");
    lblBdZnak4Popis = Vyznam(this, "lblBdZnak4Popis");
    lblBdZnak5 = Pismeno(this, "lblBdZnak5");
    lblBdZnak5Popis = Vyznam(this, "lblBdZnak5Popis");
    lblZnak5Kruznice = Vyznam(this, "lblZnak5Kruznice");
    lblBdZnak6 = Pismeno(this, "lblBdZnak6");
    lblBdZnak6Popis = Vyznam(this, "lblBdZnak6Popis");
    lblBdZnak7 = Pismeno(this, "lblBdZnak7");
    lblBdZnak7Popis = Vyznam(this, "lblBdZnak7Popis");
    lblBdZnak7UhNastaveni = Vyznam(this, "lblBdZnak7UhNastaveni");
    lblBdZnak7UhFazetky = Vyznam(this, "lblBdZnak7UhFazetky");
    lblBdZnak8 = Pismeno(this, "lblBdZnak8");
    imgBdZnak8 = Obrazek(this, "imgBdZnak8");
    lblBdZnak8Popis = Vyznam(this, "lblBdZnak8Popis");
    lblBdZnak9 = Pismeno(this, "lblBdZnak9");
    imgBdZnak9 = Obrazek(this, "imgBdZnak9");
    lblBdZnak9Popis = Vyznam(this, "lblBdZnak9Popis");

    // One grid row per meaning: caption, the position's letter and picture on its first row,
    // "±" before a tolerance, the meaning.
    struct TRadek
    {
        QLabel *Titulek, *Pismeno, *Obrazek;
        bool Plus;
        QLabel *Vyznam;
    };
    const TRadek radky[] = {
        { lblBdTvar, lblBdZnak1, imgBdZnak1, false, lblBdZnak1Popis },
        { lblBdUhelSpicky, nullptr, nullptr, false, lblBdZnak1Uhel },
        { lblBdSkupina, nullptr, nullptr, false, lblBdZnak1Skupina },
        { lblBdUhelHrbetu, lblBdZnak2, imgBdZnak2, false, lblBdZnak2Popis },
        { lblBdTolerance, lblBdZnak3, nullptr, false, nullptr },
        { lblBdTolVepsKruznice, nullptr, nullptr, true, lblBdZnak3Kruznice },
        { lblBdTolTlousDesticky, nullptr, nullptr, true, lblBdZnak3Tloustka },
        { lblBdRozmerM, nullptr, nullptr, true, lblBdZnak3RozmerM },
        { lblBdProvedeni, lblBdZnak4, imgBdZnak4, false, lblBdZnak4Popis },
        { lblBdDelkaRezneHrany, lblBdZnak5, nullptr, false, lblBdZnak5Popis },
        { lblBdVepsanaKruznice, nullptr, nullptr, false, lblZnak5Kruznice },
        { lblBdTloustkaDesticky, lblBdZnak6, nullptr, false, lblBdZnak6Popis },
        { lblBdPolomerSpicky, lblBdZnak7, nullptr, false, lblBdZnak7Popis },
        { lblBdUhelNastaveni, nullptr, nullptr, false, lblBdZnak7UhNastaveni },
        { lblBdUhelFazetky, nullptr, nullptr, false, lblBdZnak7UhFazetky },
        { lblBdReznaHrana, lblBdZnak8, imgBdZnak8, false, lblBdZnak8Popis },
        { lblBdSmerPosuvu, lblBdZnak9, imgBdZnak9, false, lblBdZnak9Popis },
    };
    int r = 0;
    for (const TRadek &radek : radky) {
        if (radek.Plus)
            radek.Titulek->setIndent(16);
        p.Mrizka->addWidget(radek.Titulek, r, 0);
        if (radek.Pismeno)
            p.Mrizka->addWidget(radek.Pismeno, r, 1);
        if (radek.Obrazek)
            p.Mrizka->addWidget(radek.Obrazek, r, 2);
        if (radek.Vyznam) {
            auto *vyznam = new QHBoxLayout;
            if (radek.Plus)
                vyznam->addWidget(NovyPopisek(this, QString(), QStringLiteral("±"), 0));
            vyznam->addWidget(radek.Vyznam, 1);
            p.Mrizka->addLayout(vyznam, r, 3);
        }
        ++r;
    }
    p.Mrizka->setColumnStretch(3, 1);
    p.Vedle->addStretch(1);
    Spodek(QStringLiteral("pnlBdSpodek"))->addStretch(1);
    PridatIkonu(
        QStringLiteral("imgBritoveDesticky"), QStringLiteral(":/tables/indexable_inserts/art/ikona.svg"));
}

void TListBritoveDesticky::Propojit()
{
    const std::pair<platform::ComboBox *, void (TListBritoveDesticky::*)()> zmeny[] = {
        { cbeBd1, &TListBritoveDesticky::cbeBd1Change },
        { cbeBd2, &TListBritoveDesticky::cbeBd2Change },
        { cbeBd3, &TListBritoveDesticky::cbeBd3Change },
        { cbeBd4, &TListBritoveDesticky::cbeBd4Change },
        { cbeBd5Iso, &TListBritoveDesticky::cbeBd5IsoChange },
        { cbeBd6Iso, &TListBritoveDesticky::cbeBd6IsoChange },
        { cbeBd5Ansi, &TListBritoveDesticky::cbeBd5IsoChange },
        { cbeBd6Ansi, &TListBritoveDesticky::cbeBd6IsoChange },
        { cbeBd7Ansi, &TListBritoveDesticky::edtBd7IsoChange },
        { cbeBd8, &TListBritoveDesticky::cbeBd8Change },
        { cbeBd9, &TListBritoveDesticky::cbeBd9Change },
    };
    for (const auto &[vyber, zmena] : zmeny)
        PropojitVolbu(vyber, &platform::ComboBox::changed, zmena);
    connect(edtBd7Iso, &QLineEdit::textChanged, this, &TListBritoveDesticky::edtBd7IsoChange);
    connect(pgBritoveDesticky, &platform::PageControl::changed, this,
        &TListBritoveDesticky::pgBritoveDestickyChange);
    connect(sbBd7Iso, &QToolButton::clicked, this, &TListBritoveDesticky::sbBd7IsoClick);
    connect(btnBdVyznam, &QPushButton::clicked, this, &TListBritoveDesticky::btnBdVyznamClick);
    hlavni::RegistrovatOtevreni(QStringLiteral("aBritoveDesticky"), this,
        [this](QObject *Sender) { aBritoveDestickyExecute(Sender); });
}

void TListBritoveDesticky::UkazatObrazek(QLabel *Obrazek, const platform::ImageList *Obrazky, int Index)
{
    Obrazek->setPixmap(Obrazky ? Obrazky->pixmap(Index) : QPixmap());
}
