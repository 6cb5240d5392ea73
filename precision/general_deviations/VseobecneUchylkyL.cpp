// The general-deviations sheet: its layout, bindings and handlers.
#include "precision/general_deviations/VseobecneUchylkyL.h"

#include "frame/DataModul.h"
#include "frame/KontextNapovedy.h"
#include "frame/RegistrListu.h"
#include "frame/convar.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/ImageList.h"
#include "platform/widgets/RadioGroup.h"
#include "precision/AkceListu.h"
#include "precision/Presnost.h"
#include "precision/PrvkyListu.h"
#include "precision/SeznamVysledku.h"
#include "precision/iso2768.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

PELVANT_LIST(TListVseobecneUchylky, TOblast::Presnost, 1, "tsVseobecneUchylky");

using namespace presnost::prvky;
using iso2768::VseobecneUchylky;

namespace {

constexpr int Kontext = 1304;
constexpr int Stredni = 1;

} // namespace

TListVseobecneUchylky::TListVseobecneUchylky()
    : TKostraListu("tsVseobecneUchylky", "Všeobecné úchylky", nullptr)
{
    Vytvorit();
    Propojit();
    for (QWidget *prvek : findChildren<QWidget *>())
        napoveda::NastavitKontext(prvek, Kontext);
}

void TListVseobecneUchylky::Vytvorit()
{
    const TPodlist s = PridatObsah();
    rgpVseUchylky = NovaVolba(this, "rgpVseUchylky", "Druhy rozměrů",
        { QStringLiteral("Délkové"), QStringLiteral("Zkosení a zaoblení"), QStringLiteral("Úhlové") },
        Kontext);
    s.Nahore->addWidget(rgpVseUchylky);

    QGridLayout *m = s.Mrizka;
    lblVseUchylJmenovity = Popisek(this, "lblVseUchylJmenovity", "Jmenovitý rozměr");
    lblVseUchylDelka = Popisek(this, "lblVseUchylDelka", "Délka kratšího ramene");
    jvceVseUchylkyJmenovity = Cislo(this, "jvceVseUchylkyJmenovity", false);
    sbVseUchylkyJmenovity = Jednotka(this, "sbVseUchylkyJmenovity", jvceVseUchylkyJmenovity);
    m->addWidget(lblVseUchylJmenovity, 0, 0);
    m->addWidget(lblVseUchylDelka, 0, 0);
    m->addWidget(jvceVseUchylkyJmenovity, 0, 2);
    m->addWidget(sbVseUchylkyJmenovity, 0, 3);

    lblVseUchylTrida = Popisek(this, "lblVseUchylTrida", "Třída přesnosti");
    cbeVseUchylTrida = Prvek<platform::ComboBox>(this, "cbeVseUchylTrida");
    const char *const tridy[] = { "jemná", "střední", "hrubá", "velmi hrubá" };
    for (int i = 0; i < 4; ++i)
        cbeVseUchylTrida->addItem(dm ? dm->ilVseUchylky->icon(i) : QIcon(), QString::fromUtf8(tridy[i]));
    cbeVseUchylTrida->setCurrentIndex(Stredni);
    hlavni::SvazatFokus(cbeVseUchylTrida);
    m->addWidget(lblVseUchylTrida, 1, 0);
    m->addWidget(cbeVseUchylTrida, 1, 2);

    // The deviation: result button, "±" in the column of the signs, the field and its unit (mm,
    // or ° for an angle).
    bbVseUchylTolerance = Tlacitko(this, "bbVseUchylTolerance", "Tolerance");
    lblVseUchylTolerance = new QLabel(QStringLiteral("±"), this);
    lblVseUchylTolerance->setObjectName(QStringLiteral("lblVseUchylTolerance"));
    jvceVseUchylTolerance = Cislo(this, "jvceVseUchylTolerance", true);
    lblVseUchylToleranceJ = new QLabel(QStringLiteral("mm"), this);
    lblVseUchylToleranceJ->setObjectName(QStringLiteral("lblVseUchylToleranceJ"));
    m->addWidget(bbVseUchylTolerance, 2, 0);
    m->addWidget(lblVseUchylTolerance, 2, 1);
    m->addWidget(jvceVseUchylTolerance, 2, 2);
    m->addWidget(lblVseUchylToleranceJ, 2, 3);

    auto mez = [&](int Radek, QLabel *&Titulek, const char *Nazev, const char *Text,
                   platform::NumericEdit *&Pole, const char *NazevPole, QLabel *&J, const char *NazevJ) {
        Titulek = Popisek(this, Nazev, Text);
        Pole = Cislo(this, NazevPole, true);
        J = Popisek(this, NazevJ, "mm");
        m->addWidget(Titulek, Radek, 0);
        m->addWidget(Pole, Radek, 2);
        m->addWidget(J, Radek, 3);
    };
    mez(3, lblVseUchylHorni, "lblVseUchylHorni", "Horní mezní rozměr", jvceVseUchylHorni, "jvceVseUchylHorni",
        lblVseUchylHorniJ, "lblVseUchylHorniJ");
    mez(4, lblVseUchylDolni, "lblVseUchylDolni", "Dolní mezní rozměr", jvceVseUchylDolni, "jvceVseUchylDolni",
        lblVseUchylDolniJ, "lblVseUchylDolniJ");
    m->setRowStretch(5, 1);

    lvVseobecneUchylky = new presnost::TSeznamVysledku(
        *presnost::DeklaraceSeznamu(QStringLiteral("lvVseobecneUchylky")), this, this);
    s.Vedle->addWidget(lvVseobecneUchylky->Panel(), 1);

    lblHlaseniVseUchyl
        = PridatHlaseni(QStringLiteral("pnlVseUchylHlaseni"), QStringLiteral("lblHlaseniVseUchyl"));
}

void TListVseobecneUchylky::Propojit()
{
    using L = TListVseobecneUchylky;
    connect(jvceVseUchylkyJmenovity, &platform::NumericEdit::changed, this,
        [this] { VseobecneUchylkyChange(jvceVseUchylkyJmenovity); });
    PropojitVolbu(
        cbeVseUchylTrida, &platform::ComboBox::changed, [this] { VseobecneUchylkyChange(cbeVseUchylTrida); });
    // A switch of kind leaves no result of the kind before; opening the sheet runs the handler alone.
    connect(rgpVseUchylky, &platform::RadioGroup::itemIndexChanged, this, [this] {
        presnost::VyprazdnitVysledky("VseobecneUchylkyChange", this);
        rgpVseUchylkyClick();
    });
    connect(bbVseUchylTolerance, &QPushButton::clicked, this, &L::bbVseUchylToleranceClick);
    hlavni::RegistrovatOtevreni(QStringLiteral("aVseobecneUchylky"), this,
        [this](QObject *Sender) { aVseobecneUchylkyExecute(Sender); });
}

void TListVseobecneUchylky::aVseobecneUchylkyExecute(QObject *)
{
    presnost::OtevritList(
        QStringLiteral("aVseobecneUchylky"), QStringLiteral("B02"), this, [this] { rgpVseUchylkyClick(); });
}

void TListVseobecneUchylky::VseobecneUchylkyChange(QObject *Sender)
{
    presnost::ProvestZmenu(*presnost::ZmenaListu("VseobecneUchylkyChange"), Sender, this);
}

void TListVseobecneUchylky::rgpVseUchylkyClick()
{
    const bool uhel = rgpVseUchylky->itemIndex() == iso2768::drtUhlove;
    lblVseUchylJmenovity->setVisible(!uhel);
    lblVseUchylDelka->setVisible(uhel);
    for (QWidget *mez : std::initializer_list<QWidget *> { lblVseUchylHorni, jvceVseUchylHorni,
             lblVseUchylHorniJ, lblVseUchylDolni, jvceVseUchylDolni, lblVseUchylDolniJ })
        mez->setVisible(!uhel);
    lblVseUchylToleranceJ->setText(uhel ? QStringLiteral("°") : QStringLiteral("mm"));
    {
        const QSignalBlocker ticho(cbeVseUchylTrida);
        cbeVseUchylTrida->setCurrentIndex(Stredni);
    }
    VseobecneUchylkyChange(this);
}

void TListVseobecneUchylky::NactiVstupyVseobecneUchylky()
{
    VseobecneUchylky.Rozmer = jvceVseUchylkyJmenovity->value();
    VseobecneUchylky.Tidx = cbeVseUchylTrida->currentIndex();
    VseobecneUchylky.Tolerance = jvceVseUchylTolerance->value();
    VseobecneUchylky.RozmerHorni = jvceVseUchylHorni->value();
    VseobecneUchylky.RozmerDolni = jvceVseUchylDolni->value();
}

void TListVseobecneUchylky::bbVseUchylToleranceClick()
{
    VseobecneUchylkyChange(this);
    NactiVstupyVseobecneUchylky();
    const auto druh = iso2768::TDruhRozmeru(rgpVseUchylky->itemIndex());
    VseobecneUchylky.Vypocet(druh);
    const int kod = VseobecneUchylky.CisloChyby;
    // A refused size puts the focus back into it; a failed computation (99) has its box and no
    // result.
    if (kod != 0) {
        presnost::Odmitnout("VseobecneUchylkyChange", this, kod, VseobecneUchylky.TextChyby);
        if (kod != 99)
            jvceVseUchylkyJmenovity->setFocus();
        return;
    }
    // An angle without a leg has no deviation: no number, none of the press before either.
    if (druh == iso2768::drtUhlove && !(VseobecneUchylky.Rozmer > 0)) {
        presnost::VyprazdnitVysledky("VseobecneUchylkyChange", this);
        return;
    }
    jvceVseUchylTolerance->setValue(VseobecneUchylky.Tolerance);
    jvceVseUchylHorni->setValue(VseobecneUchylky.RozmerHorni);
    jvceVseUchylDolni->setValue(VseobecneUchylky.RozmerDolni);
    Presnost::VseobecneUchylky.SpravnyVysledek = true;
    for (QWidget *pole : { jvceVseUchylTolerance, jvceVseUchylHorni, jvceVseUchylDolni })
        presnost::OznacitVypocet(pole);
    if (convar::DoSeznamu)
        lvVseobecneUchylky->PridatExecute();
}
