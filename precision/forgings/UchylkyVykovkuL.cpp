// The forging sheet: its layout and its bindings.
#include "precision/forgings/UchylkyVykovkuL.h"

#include "frame/KontextNapovedy.h"
#include "frame/RegistrListu.h"
#include "frame/Vlastnosti.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/RadioGroup.h"
#include "precision/Presnost.h"
#include "precision/PrvkyListu.h"
#include "precision/SeznamVysledku.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

PELVANT_LIST(TListUchylkyVykovku, TOblast::Presnost, 4, "tsUchylkyVykovku");

namespace {

constexpr int Kontext = 1310;

using namespace presnost::prvky;

// A row of an input: caption, field, unit button.
void Vstup(QGridLayout *M, int R, QLabel *Titulek, platform::NumericEdit *Pole, QToolButton *J)
{
    M->addWidget(Titulek, R, 0);
    M->addWidget(Pole, R, 1);
    M->addWidget(J, R, 2);
}

} // namespace

TListUchylkyVykovku::TListUchylkyVykovku()
    : TKostraListu("tsUchylkyVykovku", "Úchylky výkovků", "pcUchylkyVykovku")
{
    VytvoritPridavky();
    VytvoritUchylky();
    lblHlaseniUchylVyk
        = PridatHlaseni(QStringLiteral("pnlUchylVykHlaseni"), QStringLiteral("lblHlaseniUchylVyk"));
    Propojit();
    for (QWidget *prvek : findChildren<QWidget *>())
        napoveda::NastavitKontext(prvek, Kontext);
}

void TListUchylkyVykovku::VytvoritPridavky()
{
    const TPodlist s = PridatPodlist("tsUchylVykPridavky", "Přídavky");
    QWidget *p = s.List;
    QGridLayout *m = s.Mrizka;
    lblPridVykKolmo = Popisek(p, "lblPridVykKolmo", "Rozměr kolmo ke směru rázu");
    jvcePridVykKolmo = Cislo(p, "jvcePridVykKolmo", false);
    sbPridVykKolmo = Jednotka(p, "sbPridVykKolmo", jvcePridVykKolmo);
    Vstup(m, 0, lblPridVykKolmo, jvcePridVykKolmo, sbPridVykKolmo);
    lblPridVykVyska = Popisek(p, "lblPridVykVyska", "Největší výška hotového výkovku");
    jvcePridVykVyska = Cislo(p, "jvcePridVykVyska", false);
    sbPridVykVyska = Jednotka(p, "sbPridVykVyska", jvcePridVykVyska);
    Vstup(m, 1, lblPridVykVyska, jvcePridVykVyska, sbPridVykVyska);
    lblPridVykProvedeni = Popisek(p, "lblPridVykProvedeni", "Provedení");
    cbxPridVykProvedeni = Vyber(p, "cbxPridVykProvedeni",
        { QStringLiteral("Obvyklé"), QStringLiteral("Přesné"), QStringLiteral("Velmi přesné") });
    m->addWidget(lblPridVykProvedeni, 2, 0);
    m->addWidget(cbxPridVykProvedeni, 2, 1);
    bbPridVykPridavek = Tlacitko(p, "bbPridVykPridavek", "Přídavek");
    Vlastnosti::setHint(bbPridVykPridavek, QStringLiteral("Vypočítá přídavek na obrábění plochy výkovku"));
    jvcePridVykPridavek = Cislo(p, "jvcePridVykPridavek", true);
    lblPridVykPridavekJ = Popisek(p, "lblPridVykPridavekJ", "mm");
    m->addWidget(bbPridVykPridavek, 3, 0);
    m->addWidget(jvcePridVykPridavek, 3, 1);
    m->addWidget(lblPridVykPridavekJ, 3, 2);
    m->setRowStretch(4, 1);
    lvPridVykPridavek = new presnost::TSeznamVysledku(
        *presnost::DeklaraceSeznamu(QStringLiteral("lvPridVykPridavek")), this, p);
    s.Vedle->addWidget(lvPridVykPridavek->Panel(), 1);
}

void TListUchylkyVykovku::VytvoritUchylky()
{
    const TPodlist s = PridatPodlist("tsUchylVykUchylky", "Úchylky");
    QWidget *p = s.List;
    QGridLayout *m = s.Mrizka;
    rgpUchylVykRozmer = NovaVolba(p, "rgpUchylVykRozmer", "Druh rozměru",
        { QStringLiteral("Vnější"), QStringLiteral("Vnitřní") }, Kontext);
    s.Nahore->addWidget(rgpUchylVykRozmer);
    lblUchylVykKolmo = Popisek(p, "lblUchylVykKolmo", "Rozměr kolmo ke směru rázu");
    jvceUchylVykKolmo = Cislo(p, "jvceUchylVykKolmo", false);
    sbUchylVykKolmo = Jednotka(p, "sbUchylVykKolmo", jvceUchylVykKolmo);
    Vstup(m, 0, lblUchylVykKolmo, jvceUchylVykKolmo, sbUchylVykKolmo);
    lblUchylVykSmer = Popisek(p, "lblUchylVykSmer", "Rozměr ve směru rázu");
    jvceUchylVykSmer = Cislo(p, "jvceUchylVykSmer", false);
    sbUchylVykSmer = Jednotka(p, "sbUchylVykSmer", jvceUchylVykSmer);
    Vstup(m, 1, lblUchylVykSmer, jvceUchylVykSmer, sbUchylVykSmer);
    lblUchylVykStupen = Popisek(p, "lblUchylVykStupen", "Stupeň přesnosti");
    cbxUchylVykStupen = Vyber(p, "cbxUchylVykStupen",
        { QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"),
            QStringLiteral("7") });
    m->addWidget(lblUchylVykStupen, 2, 0);
    m->addWidget(cbxUchylVykStupen, 2, 1);
    bbUchylVykUchylky = Tlacitko(p, "bbUchylVykUchylky", "Úchylky");
    Vlastnosti::setHint(
        bbUchylVykUchylky, QStringLiteral("Vypočítá mezní úchylky a toleranci rozměru výkovku"));
    m->addWidget(bbUchylVykUchylky, 3, 0);
    const auto vysledek
        = [&](int R, QLabel *&Titulek, const char *NazevTitulku, const char *Text,
              platform::NumericEdit *&Pole, const char *NazevPole, QLabel *&J, const char *NazevJ) {
              Titulek = Popisek(p, NazevTitulku, Text);
              Pole = Cislo(p, NazevPole, true);
              J = Popisek(p, NazevJ, "mm");
              m->addWidget(Titulek, R, 0);
              m->addWidget(Pole, R, 1);
              m->addWidget(J, R, 2);
          };
    vysledek(4, lblUchylVykHorni, "lblUchylVykHorni", "Horní úchylka", jvceUchylVykHorni, "jvceUchylVykHorni",
        lblUchylVykHorniJ, "lblUchylVykHorniJ");
    vysledek(5, lblUchylVykDolni, "lblUchylVykDolni", "Dolní úchylka", jvceUchylVykDolni, "jvceUchylVykDolni",
        lblUchylVykDolniJ, "lblUchylVykDolniJ");
    vysledek(6, lblUchylVykTolerance, "lblUchylVykTolerance", "Tolerance", jvceUchylVykTolerance,
        "jvceUchylVykTolerance", lblUchylVykToleranceJ, "lblUchylVykToleranceJ");
    m->setRowStretch(7, 1);
    lvUchylVykUchylky = new presnost::TSeznamVysledku(
        *presnost::DeklaraceSeznamu(QStringLiteral("lvUchylVykUchylky")), this, p);
    s.Vedle->addWidget(lvUchylVykUchylky->Panel(), 1);
}

void TListUchylkyVykovku::Propojit()
{
    using L = TListUchylkyVykovku;
    for (platform::NumericEdit *vstup : { jvcePridVykKolmo, jvcePridVykVyska })
        connect(
            vstup, &platform::NumericEdit::changed, this, [this, vstup] { PridavkyVykovkuChange(vstup); });
    PropojitVolbu(cbxPridVykProvedeni, &platform::ComboBox::changed,
        [this] { PridavkyVykovkuChange(cbxPridVykProvedeni); });
    for (platform::NumericEdit *vstup : { jvceUchylVykKolmo, jvceUchylVykSmer })
        connect(vstup, &platform::NumericEdit::changed, this, [this, vstup] { UchylkyVykovkuChange(vstup); });
    PropojitVolbu(
        cbxUchylVykStupen, &platform::ComboBox::changed, [this] { UchylkyVykovkuChange(cbxUchylVykStupen); });
    connect(rgpUchylVykRozmer, &platform::RadioGroup::itemIndexChanged, this, &L::rgpUchylVykRozmerClick);
    connect(bbPridVykPridavek, &QPushButton::clicked, this, &L::bbPridVykPridavekClick);
    connect(bbUchylVykUchylky, &QPushButton::clicked, this, &L::bbUchylVykUchylkyClick);
    // A result belongs to the sub-page it was computed on, and stays printable while another
    // sub-page is looked at.
    VysledekPodlistu(Presnost::UchylkyVykovku.SpravnyVysledek);
    hlavni::RegistrovatOtevreni(
        QStringLiteral("aUchylkyVykovku"), this, [this](QObject *Sender) { aUchylkyVykovkuExecute(Sender); });
}
