// The gauge-block sheet: its layout, bindings and handlers.
#include "precision/gauge_blocks/UchylkyMerekL.h"

#include "frame/KontextNapovedy.h"
#include "frame/RegistrListu.h"
#include "frame/convar.h"
#include "platform/widgets/ComboBox.h"
#include "precision/AkceListu.h"
#include "precision/Presnost.h"
#include "precision/PrvkyListu.h"
#include "precision/SeznamVysledku.h"
#include "precision/iso3650.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

PELVANT_LIST(TListUchylkyMerek, TOblast::Presnost, 8, "tsUchylkyMerek");

using namespace presnost::prvky;
using iso3650::UchylkyMerek;

namespace {

constexpr int Kontext = 1316;

QLabel *Znak(QWidget *Rodic, const char *Nazev, const QString &Text)
{
    auto *znak = new QLabel(Text, Rodic);
    znak->setObjectName(QLatin1String(Nazev));
    return znak;
}

} // namespace

TListUchylkyMerek::TListUchylkyMerek()
    : TKostraListu("tsUchylkyMerek", "Úchylky měrek", nullptr)
{
    Vytvorit();
    Propojit();
    for (QWidget *prvek : findChildren<QWidget *>())
        napoveda::NastavitKontext(prvek, Kontext);
}

void TListUchylkyMerek::Vytvorit()
{
    const TPodlist s = PridatObsah();
    QGridLayout *m = s.Mrizka;
    lblUchylMerDelka = Popisek(this, "lblUchylMerDelka", "Jmenovitá délka");
    jvceUchylMerDelka = Cislo(this, "jvceUchylMerDelka", false);
    sbUchylMerDelka = Jednotka(this, "sbUchylMerDelka", jvceUchylMerDelka);
    m->addWidget(lblUchylMerDelka, 0, 0);
    m->addWidget(jvceUchylMerDelka, 0, 2);
    m->addWidget(sbUchylMerDelka, 0, 3);

    lblUchylMerTrida = Popisek(this, "lblUchylMerTrida", "Třída přesnosti");
    cbxUchylMerTrida = Prvek<platform::ComboBox>(this, "cbxUchylMerTrida");
    cbxUchylMerTrida->addItems(
        { QStringLiteral("K"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2") });
    cbxUchylMerTrida->setCurrentIndex(0);
    hlavni::SvazatFokus(cbxUchylMerTrida);
    m->addWidget(lblUchylMerTrida, 1, 0);
    m->addWidget(cbxUchylMerTrida, 1, 2);

    bbUchylMerUchylky = Tlacitko(this, "bbUchylMerUchylky", "Úchylky");
    m->addWidget(bbUchylMerUchylky, 2, 0);

    // A result row: caption (none on the micrometre rows), the sign "±" where it has one (in the
    // column of the signs), the field and its unit.
    auto radek = [&](int Radek, QLabel *Titulek, QLabel *Plus, platform::NumericEdit *Pole, QLabel *J) {
        if (Titulek)
            m->addWidget(Titulek, Radek, 0);
        if (Plus)
            m->addWidget(Plus, Radek, 1);
        m->addWidget(Pole, Radek, 2);
        m->addWidget(J, Radek, 3);
    };
    const QString plus = QStringLiteral("±");
    lblUchylMerUchylka = Popisek(this, "lblUchylMerUchylka", "Dovolená úchylka délky");
    lblUchylMerUchylkaPM = Znak(this, "lblUchylMerUchylkaPM", plus);
    jvceUchylMerUchylka = Cislo(this, "jvceUchylMerUchylka", true);
    lblUchylMerUchylkaJ = Znak(this, "lblUchylMerUchylkaJ", QStringLiteral("mm"));
    lblUchylMerUchylkaPMM = Znak(this, "lblUchylMerUchylkaPMM", plus);
    jvceUchylMerUchylkaM = Cislo(this, "jvceUchylMerUchylkaM", true);
    lblUchylMerUchylkaJM = Znak(this, "lblUchylMerUchylkaJM", QStringLiteral("µm"));
    lblUchylMerTolerance = Popisek(this, "lblUchylMerTolerance", "Tolerance rozpětí délky");
    jvceUchylMerTolerance = Cislo(this, "jvceUchylMerTolerance", true);
    lblUchylMerToleranceJ = Znak(this, "lblUchylMerToleranceJ", QStringLiteral("mm"));
    jvceUchylMerToleranceM = Cislo(this, "jvceUchylMerToleranceM", true);
    lblUchylMerToleranceJM = Znak(this, "lblUchylMerToleranceJM", QStringLiteral("µm"));
    radek(3, lblUchylMerUchylka, lblUchylMerUchylkaPM, jvceUchylMerUchylka, lblUchylMerUchylkaJ);
    radek(4, nullptr, lblUchylMerUchylkaPMM, jvceUchylMerUchylkaM, lblUchylMerUchylkaJM);
    radek(5, lblUchylMerTolerance, nullptr, jvceUchylMerTolerance, lblUchylMerToleranceJ);
    radek(6, nullptr, nullptr, jvceUchylMerToleranceM, lblUchylMerToleranceJM);
    m->setRowStretch(7, 1);

    lvUchylkyMerek = new presnost::TSeznamVysledku(
        *presnost::DeklaraceSeznamu(QStringLiteral("lvUchylkyMerek")), this, this);
    s.Vedle->addWidget(lvUchylkyMerek->Panel(), 1);

    lblHlaseniUchylMer
        = PridatHlaseni(QStringLiteral("pnlUchylMerHlaseni"), QStringLiteral("lblHlaseniUchylMer"));
}

void TListUchylkyMerek::Propojit()
{
    connect(jvceUchylMerDelka, &platform::NumericEdit::changed, this,
        [this] { UchylkyMerekChange(jvceUchylMerDelka); });
    PropojitVolbu(
        cbxUchylMerTrida, &platform::ComboBox::changed, [this] { UchylkyMerekChange(cbxUchylMerTrida); });
    connect(bbUchylMerUchylky, &QPushButton::clicked, this, &TListUchylkyMerek::bbUchylMerUchylkyClick);
    hlavni::RegistrovatOtevreni(
        QStringLiteral("aUchylkyMerek"), this, [this](QObject *Sender) { aUchylkyMerekExecute(Sender); });
}

void TListUchylkyMerek::aUchylkyMerekExecute(QObject *)
{
    presnost::OtevritList(
        QStringLiteral("aUchylkyMerek"), QStringLiteral("B09"), this, [this] { UchylkyMerekChange(this); });
}

void TListUchylkyMerek::UchylkyMerekChange(QObject *Sender)
{
    presnost::ProvestZmenu(*presnost::ZmenaListu("UchylkyMerekChange"), Sender, this);
}

void TListUchylkyMerek::NactiVstupyUchylkyMerek()
{
    UchylkyMerek.Delka = jvceUchylMerDelka->value();
    UchylkyMerek.Tidx = cbxUchylMerTrida->currentIndex();
    UchylkyMerek.Uchylka = jvceUchylMerUchylka->value();
    UchylkyMerek.Tolerance = jvceUchylMerTolerance->value();
}

void TListUchylkyMerek::bbUchylMerUchylkyClick()
{
    UchylkyMerekChange(this);
    NactiVstupyUchylkyMerek();
    UchylkyMerek.Vypocet();
    const int kod = UchylkyMerek.CisloChyby;
    // A refused size puts the focus back into it; a failed computation (99) has its box and no
    // result.
    if (kod != 0) {
        presnost::Odmitnout("UchylkyMerekChange", this, kod, UchylkyMerek.TextChyby);
        if (kod != 99)
            jvceUchylMerDelka->setFocus();
        return;
    }
    jvceUchylMerUchylkaM->setValue(UchylkyMerek.Uchylka);
    jvceUchylMerUchylka->setValue(UchylkyMerek.Uchylka / 1000);
    jvceUchylMerToleranceM->setValue(UchylkyMerek.Tolerance);
    jvceUchylMerTolerance->setValue(UchylkyMerek.Tolerance / 1000);
    Presnost::UchylkyMerek.SpravnyVysledek = true;
    for (QWidget *pole :
        { jvceUchylMerUchylka, jvceUchylMerUchylkaM, jvceUchylMerTolerance, jvceUchylMerToleranceM })
        presnost::OznacitVypocet(pole);
    if (convar::DoSeznamu)
        lvUchylkyMerek->PridatExecute();
}
