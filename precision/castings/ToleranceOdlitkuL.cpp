// The casting sheet: its layout and its bindings.
#include "precision/castings/ToleranceOdlitkuL.h"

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

PELVANT_LIST(TListToleranceOdlitku, TOblast::Presnost, 6, "tsToleranceOdlitku");

namespace {

constexpr int Kontext = 1312;

using namespace presnost::prvky;

// A row of caption, field and unit.
void Radek(QGridLayout *M, int R, QWidget *Titulek, QWidget *Pole, QWidget *J)
{
    M->addWidget(Titulek, R, 0);
    M->addWidget(Pole, R, 1);
    if (J)
        M->addWidget(J, R, 2);
}

} // namespace

TListToleranceOdlitku::TListToleranceOdlitku()
    : TKostraListu("tsToleranceOdlitku", "Tolerance odlitků", "pcToleranceOdlitku")
{
    VytvoritPridavky();
    VytvoritTolerance();
    lblHlaseniTolOdl = PridatHlaseni(QStringLiteral("pnlTolOdlHlaseni"), QStringLiteral("lblHlaseniTolOdl"));
    Propojit();
    for (QWidget *prvek : findChildren<QWidget *>())
        napoveda::NastavitKontext(prvek, Kontext);
}

void TListToleranceOdlitku::VytvoritPridavky()
{
    const TPodlist s = PridatPodlist("tsTolOdlPridavky", "Přídavky");
    QWidget *p = s.List;
    QGridLayout *m = s.Mrizka;
    lblTolOdlPridRozmer = Popisek(p, "lblTolOdlPridRozmer", "Největší celkový rozměr");
    jvceTolOdlPridRozmer = Cislo(p, "jvceTolOdlPridRozmer", false);
    sbTolOdlPridRozmer = Jednotka(p, "sbTolOdlPridRozmer", jvceTolOdlPridRozmer);
    Radek(m, 0, lblTolOdlPridRozmer, jvceTolOdlPridRozmer, sbTolOdlPridRozmer);
    lblTolOdlPridStupen = Popisek(p, "lblTolOdlPridStupen", "Stupeň přídavku");
    QStringList stupne;
    for (const char *pismeno : { "A", "B", "C", "D", "E", "F", "G", "H", "J", "K" })
        stupne << QStringLiteral("RMAG ") + QLatin1String(pismeno);
    cbxTolOdlPridStupen = Vyber(p, "cbxTolOdlPridStupen", stupne);
    cbxTolOdlPridStupen->setCurrentIndex(2);
    Radek(m, 1, lblTolOdlPridStupen, cbxTolOdlPridStupen, nullptr);
    bbTolOdlPridavek = Tlacitko(p, "bbTolOdlPridavek", "Přídavek");
    Vlastnosti::setHint(bbTolOdlPridavek, QStringLiteral("Vypočítá požadovaný přídavek na obrábění odlitku"));
    jvceTolOdlPridavek = Cislo(p, "jvceTolOdlPridavek", true);
    lblTolOdlPridavekJ = Popisek(p, "lblTolOdlPridavekJ", "mm");
    Radek(m, 2, bbTolOdlPridavek, jvceTolOdlPridavek, lblTolOdlPridavekJ);
    m->setRowStretch(3, 1);
    lvTolOdlPridavky = new presnost::TSeznamVysledku(
        *presnost::DeklaraceSeznamu(QStringLiteral("lvTolOdlPridavky")), this, p);
    s.Vedle->addWidget(lvTolOdlPridavky->Panel(), 1);
}

void TListToleranceOdlitku::VytvoritTolerance()
{
    const TPodlist s = PridatPodlist("tsTolOdlTolerance", "Tolerance");
    QWidget *p = s.List;
    QGridLayout *m = s.Mrizka;
    rgpTolOdlDruh = NovaVolba(p, "rgpTolOdlDruh", "Druh tolerance",
        { QStringLiteral("Délkové rozměrové"), QStringLiteral("Geometrické pro Přímost"),
            QStringLiteral("Geometrické pro Rovinnost"),
            QStringLiteral("Geometrické pro Kruhovitost, Rovnoběžnost, Kolmost, Souměrnost"),
            QStringLiteral("Geometrické pro Souosost") },
        Kontext);
    rgpTolOdlDruh->setColumns(1);
    s.Nahore->addWidget(rgpTolOdlDruh);
    lblTolOdlTolRozmer = Popisek(p, "lblTolOdlTolRozmer", "Jmenovitý rozměr");
    jvceTolOdlTolRozmer = Cislo(p, "jvceTolOdlTolRozmer", false);
    sbTolOdlTolRozmer = Jednotka(p, "sbTolOdlTolRozmer", jvceTolOdlTolRozmer);
    Radek(m, 0, lblTolOdlTolRozmer, jvceTolOdlTolRozmer, sbTolOdlTolRozmer);
    lblTolOdlTolStupen = Popisek(p, "lblTolOdlTolStupen", "Toleranční stupeň");
    cbxTolOdlTolStupen = Vyber(p, "cbxTolOdlTolStupen", {});
    Radek(m, 1, lblTolOdlTolStupen, cbxTolOdlTolStupen, nullptr);
    bbTolOdlTolerance = Tlacitko(p, "bbTolOdlTolerance", "Tolerance");
    Vlastnosti::setHint(bbTolOdlTolerance, QStringLiteral("Vypočítá toleranci rozměru odlitku"));
    jvceTolOdlTolerance = Cislo(p, "jvceTolOdlTolerance", true);
    lblTolOdlToleranceJ = Popisek(p, "lblTolOdlToleranceJ", "mm");
    Radek(m, 2, bbTolOdlTolerance, jvceTolOdlTolerance, lblTolOdlToleranceJ);
    m->setRowStretch(3, 1);
    lvTolOdlTolerance = new presnost::TSeznamVysledku(
        *presnost::DeklaraceSeznamu(QStringLiteral("lvTolOdlTolerance")), this, p);
    s.Vedle->addWidget(lvTolOdlTolerance->Panel(), 1);
}

void TListToleranceOdlitku::Propojit()
{
    using L = TListToleranceOdlitku;
    connect(jvceTolOdlPridRozmer, &platform::NumericEdit::changed, this,
        [this] { PridavkyOdlitkuChange(jvceTolOdlPridRozmer); });
    PropojitVolbu(cbxTolOdlPridStupen, &platform::ComboBox::changed,
        [this] { PridavkyOdlitkuChange(cbxTolOdlPridStupen); });
    connect(jvceTolOdlTolRozmer, &platform::NumericEdit::changed, this,
        [this] { ToleranceOdlitkuChange(jvceTolOdlTolRozmer); });
    PropojitVolbu(cbxTolOdlTolStupen, &platform::ComboBox::changed,
        [this] { ToleranceOdlitkuChange(cbxTolOdlTolStupen); });
    // A switch of kind leaves no result of the kind before; opening the sheet runs the handler alone.
    connect(rgpTolOdlDruh, &platform::RadioGroup::itemIndexChanged, this, [this] {
        presnost::VyprazdnitVysledky("ToleranceOdlitkuChange", this);
        rgpTolOdlDruhClick();
    });
    connect(bbTolOdlPridavek, &QPushButton::clicked, this, &L::bbTolOdlPridavekClick);
    connect(bbTolOdlTolerance, &QPushButton::clicked, this, &L::bbTolOdlToleranceClick);
    // A result belongs to the sub-page it was computed on, and stays printable while another
    // sub-page is looked at.
    VysledekPodlistu(Presnost::ToleranceOdlitku.SpravnyVysledek);
    hlavni::RegistrovatOtevreni(QStringLiteral("aToleranceOdlitku"), this,
        [this](QObject *Sender) { aToleranceOdlitkuExecute(Sender); });
}
