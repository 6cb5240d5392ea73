// The limits-and-fits sheet: its layout and its bindings.
#include "precision/limits_fits/ZakladniUchylkyL.h"

#include "frame/KontextNapovedy.h"
#include "frame/Nastaveni.h"
#include "frame/RegistrListu.h"
#include "frame/Vlastnosti.h"
#include "frame/convar.h"
#include "platform/widgets/ComboBox.h"
#include "precision/PrvkyListu.h"
#include "precision/SeznamVysledku.h"
#include "precision/ToleranceF.h"
#include "precision/limits_fits/GrafUchylek.h"
#include "precision/limits_fits/SignalniPruh.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

PELVANT_LIST(TListZakladniUchylky, TOblast::Presnost, 0, "tsZakladniUchylky");

using namespace presnost::prvky;

namespace {

constexpr int Kontext = 1302;
constexpr double NejvetsiRozmer = 99999;

} // namespace

TListZakladniUchylky::TListZakladniUchylky()
    : TKostraListu("tsZakladniUchylky", "Základní úchylky", nullptr)
{
    Vytvorit();
    Propojit();
    for (QWidget *prvek : findChildren<QWidget *>())
        napoveda::NastavitKontext(prvek, Kontext);
}

void TListZakladniUchylky::Vytvorit()
{
    const TPodlist s = PridatObsah();
    QGridLayout *m = s.Mrizka;
    int r = 0;
    lblZakUchylJmenovity = Popisek(this, "lblZakUchylJmenovity", "Jmenovitý rozměr");
    jvceZakUchylJmenovity = Cislo(this, "jvceZakUchylJmenovity", false);
    jvceZakUchylJmenovity->setRange(0, NejvetsiRozmer);
    sbZakUchylJmenovity = Jednotka(this, "sbZakUchylJmenovity", jvceZakUchylJmenovity);
    m->addWidget(lblZakUchylJmenovity, r, 0);
    m->addWidget(jvceZakUchylJmenovity, r, 1);
    m->addWidget(sbZakUchylJmenovity, r++, 2);

    gbxZakUchylSoustava = Prvek<QGroupBox>(this, "gbxZakUchylSoustava");
    gbxZakUchylSoustava->setTitle(QStringLiteral("Soustava tolerancí a uložení ISO"));
    auto *soustava = new QGridLayout(gbxZakUchylSoustava);
    chkZakUchylPouzivat = Prvek<QCheckBox>(gbxZakUchylSoustava, "chkZakUchylPouzivat");
    chkZakUchylPouzivat->setText(QStringLiteral("Používat"));
    chkZakUchylPouzivat->setChecked(true);
    lblZakUchylPole = Popisek(gbxZakUchylSoustava, "lblZakUchylPole", "Toleranční pole");
    cbxZakUchylPole = Prvek<platform::ComboBox>(gbxZakUchylSoustava, "cbxZakUchylPole");
    cbxZakUchylPole->addItems(presnost::TextyPoli());
    // H is a hole and h a shaft: a letter never picks the field of the other case
    cbxZakUchylPole->setLetterCase(platform::ComboBox::LetterCase::Exact);
    lblZakUchylStupen = Popisek(gbxZakUchylSoustava, "lblZakUchylStupen", "Stupeň přesnosti IT");
    cbxZakUchylStupen = Prvek<platform::ComboBox>(gbxZakUchylSoustava, "cbxZakUchylStupen");
    cbxZakUchylStupen->addItems(presnost::TextyStupnu());
    for (platform::ComboBox *vyber : { cbxZakUchylPole, cbxZakUchylStupen }) {
        vyber->setMaxVisibleItems(20);
        hlavni::SvazatFokus(vyber);
    }
    sbZakUchylOblibene = Prvek<QToolButton>(gbxZakUchylSoustava, "sbZakUchylOblibene");
    sbZakUchylOblibene->setText(QStringLiteral("★"));
    Vlastnosti::setHint(sbZakUchylOblibene, QStringLiteral("Výběr oblíbených tolerancí"));
    soustava->addWidget(chkZakUchylPouzivat, 0, 0, 1, 2);
    soustava->addWidget(lblZakUchylPole, 1, 0);
    soustava->addWidget(cbxZakUchylPole, 1, 1);
    soustava->addWidget(sbZakUchylOblibene, 1, 2, 2, 1);
    soustava->addWidget(lblZakUchylStupen, 2, 0);
    soustava->addWidget(cbxZakUchylStupen, 2, 1);
    m->addWidget(gbxZakUchylSoustava, r++, 0, 1, 3);

    // A result row: caption, field and unit label.
    auto radek
        = [&](QLabel *&Titulek, const char *NazevTitulku, const char *Text, platform::NumericEdit *&Pole,
              const char *NazevPole, QLabel *&J, const char *NazevJ, const char *TextJ, bool Vysledek) {
              if (NazevTitulku) {
                  Titulek = Popisek(this, NazevTitulku, Text);
                  m->addWidget(Titulek, r, 0);
              }
              Pole = Cislo(this, NazevPole, Vysledek);
              J = Popisek(this, NazevJ, TextJ);
              m->addWidget(Pole, r, 1);
              m->addWidget(J, r++, 2);
          };
    radek(lblZakUchylTolerance, "lblZakUchylTolerance", "Základní tolerance", jvceZakUchylTolerance,
        "jvceZakUchylTolerance", lblZakUchylToleranceJ, "lblZakUchylToleranceJ", "mm", true);
    QLabel *bezTitulku = nullptr;
    radek(bezTitulku, nullptr, nullptr, jvceZakUchylToleranceM, "jvceZakUchylToleranceM",
        lblZakUchylToleranceMJ, "lblZakUchylToleranceMJ", "µm", true);
    radek(lblZakUchylUchylkaHorni, "lblZakUchylUchylkaHorni", "Horní úchylka", jvceZakUchylUchylkaHorni,
        "jvceZakUchylUchylkaHorni", lblZakUchylUchylkaHorniJ, "lblZakUchylUchylkaHorniJ", "mm", false);
    radek(lblZakUchylUchylkaDolni, "lblZakUchylUchylkaDolni", "Dolní úchylka", jvceZakUchylUchylkaDolni,
        "jvceZakUchylUchylkaDolni", lblZakUchylUchylkaDolniJ, "lblZakUchylUchylkaDolniJ", "mm", false);
    // Typed while the ISO system is not used: a deviation takes either sign.
    for (platform::NumericEdit *uchylka : { jvceZakUchylUchylkaHorni, jvceZakUchylUchylkaDolni }) {
        uchylka->setNumberKind(platform::NumberKind::RealSigned);
        uchylka->setRange(-NejvetsiRozmer, NejvetsiRozmer);
        uchylka->setReadOnly(true);
        Nastaveni.BarvaPozadi(uchylka, convar::JenProCteni);
    }
    radek(lblZakUchylRozmerHorni, "lblZakUchylRozmerHorni", "Horní mezní rozměr", jvceZakUchylRozmerHorni,
        "jvceZakUchylRozmerHorni", lblZakUchylRozmerHorniJ, "lblZakUchylRozmerHorniJ", "mm", true);
    radek(lblZakUchylRozmerDolni, "lblZakUchylRozmerDolni", "Dolní mezní rozměr", jvceZakUchylRozmerDolni,
        "jvceZakUchylRozmerDolni", lblZakUchylRozmerDolniJ, "lblZakUchylRozmerDolniJ", "mm", true);
    bbZakUchylStred = Tlacitko(this, "bbZakUchylStred", "Střed");
    jvceZakUchylStred = Cislo(this, "jvceZakUchylStred", true);
    lblZakUchylStredJ = Popisek(this, "lblZakUchylStredJ", "mm");
    sbZakUchylPolovina = Prvek<QToolButton>(this, "sbZakUchylPolovina");
    sbZakUchylPolovina->setText(QStringLiteral("½"));
    Vlastnosti::setHint(sbZakUchylPolovina, QStringLiteral("Poloviční hodnota výsledku"));
    m->addWidget(bbZakUchylStred, r, 0);
    m->addWidget(jvceZakUchylStred, r, 1);
    m->addWidget(lblZakUchylStredJ, r, 2);
    m->addWidget(sbZakUchylPolovina, r++, 3);
    VytvoritMereni(m);

    chZakladniUchylky = new TGrafUchylek(this);
    chZakladniUchylky->setMinimumSize(340, 260);
    lvZakladniUchylky = new presnost::TSeznamVysledku(
        *presnost::DeklaraceSeznamu(QStringLiteral("lvZakladniUchylky")), this, this);
    auto *vpravo = new QVBoxLayout;
    vpravo->addWidget(chZakladniUchylky, 1);
    vpravo->addWidget(lvZakladniUchylky->Panel(), 1);
    s.Vedle->addLayout(vpravo, 1);

    lblHlaseniZaklUchyl
        = PridatHlaseni(QStringLiteral("pnlZakUchylHlaseni"), QStringLiteral("lblHlaseniZaklUchyl"));
}

void TListZakladniUchylky::VytvoritMereni(QGridLayout *Mrizka)
{
    gbxZakUchylMereni = Prvek<QGroupBox>(this, "gbxZakUchylMereni");
    gbxZakUchylMereni->setTitle(QStringLiteral("Měření"));
    auto *m = new QGridLayout(gbxZakUchylMereni);
    auto pruh = [&](const char *Nazev) {
        auto *p = new TSignalniPruh(gbxZakUchylMereni);
        p->setObjectName(QLatin1String(Nazev));
        return p;
    };
    lblZakUchylZmereny = Popisek(gbxZakUchylMereni, "lblZakUchylZmereny", "Změřený rozměr");
    jvceZakUchylZmereny = Cislo(gbxZakUchylMereni, "jvceZakUchylZmereny", false);
    jvceZakUchylZmereny->setRange(0, NejvetsiRozmer);
    sbZakUchylZmereny = Jednotka(gbxZakUchylMereni, "sbZakUchylZmereny", jvceZakUchylZmereny);
    shpZakUchylZmereny = pruh("shpZakUchylZmereny");
    m->addWidget(lblZakUchylZmereny, 0, 0);
    m->addWidget(jvceZakUchylZmereny, 0, 1);
    m->addWidget(sbZakUchylZmereny, 0, 2);
    m->addWidget(shpZakUchylZmereny, 0, 3);
    bbZakUchylVzdalenosti
        = Tlacitko(gbxZakUchylMereni, "bbZakUchylVzdalenosti", "Vzdálenosti k mezním rozměrům");
    m->addWidget(bbZakUchylVzdalenosti, 1, 0, 1, 4);
    struct TVzdalenost
    {
        QLabel *&Titulek;
        const char *NazevTitulku, *Text;
        platform::NumericEdit *&Pole;
        const char *NazevPole;
        QLabel *&J;
        const char *NazevJ;
        TSignalniPruh *&Pruh;
        const char *NazevPruhu;
    };
    const TVzdalenost vzdalenosti[] = {
        { lblZakUchylOdHorniho, "lblZakUchylOdHorniho", "Od horního mezního rozměru", jvceZakUchylOdHorniho,
            "jvceZakUchylOdHorniho", lblZakUchylOdHornihoJ, "lblZakUchylOdHornihoJ", shpZakUchylOdHorniho,
            "shpZakUchylOdHorniho" },
        { lblZakUchylOdStredu, "lblZakUchylOdStredu", "Od středového rozměru", jvceZakUchylOdStredu,
            "jvceZakUchylOdStredu", lblZakUchylOdStreduJ, "lblZakUchylOdStreduJ", shpZakUchylOdStredu,
            "shpZakUchylOdStredu" },
        { lblZakUchylOdDolniho, "lblZakUchylOdDolniho", "Od dolního mezního rozměru", jvceZakUchylOdDolniho,
            "jvceZakUchylOdDolniho", lblZakUchylOdDolnihoJ, "lblZakUchylOdDolnihoJ", shpZakUchylOdDolniho,
            "shpZakUchylOdDolniho" },
    };
    int r = 2;
    for (const TVzdalenost &v : vzdalenosti) {
        v.Titulek = Popisek(gbxZakUchylMereni, v.NazevTitulku, v.Text);
        v.Pole = Cislo(gbxZakUchylMereni, v.NazevPole, true);
        v.J = Popisek(gbxZakUchylMereni, v.NazevJ, "mm");
        v.Pruh = pruh(v.NazevPruhu);
        m->addWidget(v.Titulek, r, 0);
        m->addWidget(v.Pole, r, 1);
        m->addWidget(v.J, r, 2);
        m->addWidget(v.Pruh, r++, 3);
    }
    Mrizka->addWidget(gbxZakUchylMereni, Mrizka->rowCount(), 0, 1, 4);
    Mrizka->setRowStretch(Mrizka->rowCount(), 1);
}

void TListZakladniUchylky::Propojit()
{
    using L = TListZakladniUchylky;
    // Every numeric input runs the change handler, also when code writes it (the deviations
    // written by a result); the selectors run it on a user's choice only.
    for (platform::NumericEdit *vstup :
        { jvceZakUchylJmenovity, jvceZakUchylUchylkaHorni, jvceZakUchylUchylkaDolni })
        connect(
            vstup, &platform::NumericEdit::changed, this, [this, vstup] { ZakladniUchylkyChange(vstup); });
    connect(jvceZakUchylZmereny, &platform::NumericEdit::changed, this,
        [this] { jvceZakUchylZmerenyChange(jvceZakUchylZmereny); });
    // The results are those of the inputs as they stand, or none; a field or a grade takes them
    // when the typing ends on it, not for the items it passes.
    Odvodit({ jvceZakUchylJmenovity, jvceZakUchylUchylkaHorni, jvceZakUchylUchylkaDolni }, [this] {
        if (!FZapisVysledku)
            VyprazdnitVysledky();
    });
    for (platform::ComboBox *vyber : { cbxZakUchylPole, cbxZakUchylStupen })
        PropojitVolbu(vyber, &platform::ComboBox::changed, [this, vyber] {
            VyprazdnitVysledky();
            ZakladniUchylkyChange(vyber);
        });
    connect(bbZakUchylStred, &QPushButton::clicked, this, &L::bbZakUchylStredClick);
    connect(bbZakUchylVzdalenosti, &QPushButton::clicked, this, &L::bbZakUchylVzdalenostiClick);
    connect(sbZakUchylPolovina, &QToolButton::clicked, this, &L::sbZakUchylPolovinaClick);
    connect(chkZakUchylPouzivat, &QCheckBox::clicked, this, &L::chkZakUchylPouzivatClick);
    connect(sbZakUchylOblibene, &QToolButton::clicked, this, &L::sbZakUchylOblibeneClick);
    hlavni::RegistrovatOtevreni(QStringLiteral("aZakladniUchylky"), this,
        [this](QObject *Sender) { aZakladniUchylkyExecute(Sender); });
}
