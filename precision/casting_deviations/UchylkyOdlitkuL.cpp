// The casting-deviation sheet: its layout and handlers.
#include "precision/casting_deviations/UchylkyOdlitkuL.h"

#include "frame/RegistrListu.h"
#include "frame/Vlastnosti.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Tag.h"
#include "precision/AkceListu.h"
#include "precision/Presnost.h"
#include "precision/PrvkyListu.h"
#include "precision/SeznamVysledku.h"
#include "precision/csn014470.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

PELVANT_LIST(TListUchylkyOdlitku, TOblast::Presnost, 5, "tsUchylkyOdlitku");

using csn014470::UchylkyOdlitku;
using namespace presnost::prvky;

TListUchylkyOdlitku::TListUchylkyOdlitku()
    : TKostraListu("tsUchylkyOdlitku", "Úchylky odlitků", nullptr)
{
    const TPodlist s = PridatObsah();
    QGridLayout *m = s.Mrizka;
    lblUchylOdlJmenovity = Popisek(this, "lblUchylOdlJmenovity", "Jmenovitý rozměr");
    jvceUchylOdlJmenovity = Cislo(this, "jvceUchylOdlJmenovity", false);
    sbUchylOdlJmenovity = Jednotka(this, "sbUchylOdlJmenovity", jvceUchylOdlJmenovity);
    lblUchylOdlSmerodatny = Popisek(this, "lblUchylOdlSmerodatny", "Směrodatný rozměr");
    jvceUchylOdlSmerodatny = Cislo(this, "jvceUchylOdlSmerodatny", false);
    sbUchylOdlSmerodatny = Jednotka(this, "sbUchylOdlSmerodatny", jvceUchylOdlSmerodatny);
    lblUchylOdlStupen = Popisek(this, "lblUchylOdlStupen", "Stupeň přesnosti");
    // The grade names are the standard's and are not translated.
    cbxUchylOdlStupen = Vyber(this, "cbxUchylOdlStupen",
        { QStringLiteral(".1"), QStringLiteral(".2"), QStringLiteral(".3"), QStringLiteral(".4"),
            QStringLiteral(".5"), QStringLiteral(".6") });
    platform::setTag(cbxUchylOdlStupen, 0);
    bbUchylOdlUchylka = Tlacitko(this, "bbUchylOdlUchylka", "Mezní úchylka");
    Vlastnosti::setHint(bbUchylOdlUchylka, QStringLiteral("Vypočítá mezní úchylku rozměru odlitku"));
    lblUchylOdlUchylka = Popisek(this, "lblUchylOdlUchylka", "±");
    jvceUchylOdlUchylka = Cislo(this, "jvceUchylOdlUchylka", true);
    lblUchylOdlUchylkaJ = Popisek(this, "lblUchylOdlUchylkaJ", "mm");

    m->addWidget(lblUchylOdlJmenovity, 0, 0);
    m->addWidget(jvceUchylOdlJmenovity, 0, 1);
    m->addWidget(sbUchylOdlJmenovity, 0, 2);
    m->addWidget(lblUchylOdlSmerodatny, 1, 0);
    m->addWidget(jvceUchylOdlSmerodatny, 1, 1);
    m->addWidget(sbUchylOdlSmerodatny, 1, 2);
    m->addWidget(lblUchylOdlStupen, 2, 0);
    m->addWidget(cbxUchylOdlStupen, 2, 1);
    m->addWidget(bbUchylOdlUchylka, 3, 0);
    auto *vysledek = new QHBoxLayout;
    vysledek->addWidget(lblUchylOdlUchylka);
    vysledek->addWidget(jvceUchylOdlUchylka, 1);
    m->addLayout(vysledek, 3, 1);
    m->addWidget(lblUchylOdlUchylkaJ, 3, 2);
    m->setRowStretch(4, 1);
    lvUchylkyOdlitku = new presnost::TSeznamVysledku(
        *presnost::DeklaraceSeznamu(QStringLiteral("lvUchylkyOdlitku")), this, this);
    s.Vedle->addWidget(lvUchylkyOdlitku->Panel(), 1);
    lblHlaseniUchylOdlitku
        = PridatHlaseni(QStringLiteral("pnlUchylOdlHlaseni"), QStringLiteral("lblHlaseniUchylOdlitku"));

    for (platform::NumericEdit *vstup : { jvceUchylOdlJmenovity, jvceUchylOdlSmerodatny })
        connect(vstup, &platform::NumericEdit::changed, this, [this, vstup] { UchylkyOdlitkuChange(vstup); });
    PropojitVolbu(
        cbxUchylOdlStupen, &platform::ComboBox::changed, [this] { UchylkyOdlitkuChange(cbxUchylOdlStupen); });
    connect(bbUchylOdlUchylka, &QPushButton::clicked, this, &TListUchylkyOdlitku::bbUchylOdlUchylkaClick);
    hlavni::RegistrovatOtevreni(
        QStringLiteral("aUchylkyOdlitku"), this, [this](QObject *Sender) { aUchylkyOdlitkuExecute(Sender); });
}

void TListUchylkyOdlitku::aUchylkyOdlitkuExecute(QObject *)
{
    presnost::OtevritList(QStringLiteral("aUchylkyOdlitku"), QStringLiteral("B07"), this,
        [this] { UchylkyOdlitkuChange(this); });
}

void TListUchylkyOdlitku::UchylkyOdlitkuChange(QObject *Sender)
{
    presnost::ProvestZmenu(*presnost::ZmenaListu("UchylkyOdlitkuChange"), Sender, this);
}

void TListUchylkyOdlitku::NactiVstupyUchylkyOdlitku()
{
    UchylkyOdlitku.Jmenovity = jvceUchylOdlJmenovity->value();
    UchylkyOdlitku.Smerodatny = jvceUchylOdlSmerodatny->value();
    UchylkyOdlitku.Pidx = cbxUchylOdlStupen->currentIndex();
    UchylkyOdlitku.Uchylka = jvceUchylOdlUchylka->value();
}

void TListUchylkyOdlitku::bbUchylOdlUchylkaClick()
{
    UchylkyOdlitkuChange(this);
    NactiVstupyUchylkyOdlitku();
    UchylkyOdlitku.Vypocet();
    const int kod = UchylkyOdlitku.CisloChyby;
    if (kod != 0) {
        presnost::Odmitnout("UchylkyOdlitkuChange", this, kod, UchylkyOdlitku.TextChyby);
        return;
    }
    jvceUchylOdlUchylka->setValue(UchylkyOdlitku.Uchylka);
    // Added to the list only by "Přidat".
    presnost::OznacitVypocet(jvceUchylOdlUchylka);
}
