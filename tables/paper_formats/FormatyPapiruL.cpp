// The paper-formats sheet: the series and format lists side by side, the size and stack rows
// below them, and its bindings.
#include "tables/paper_formats/FormatyPapiruL.h"

#include "frame/DataModul.h"
#include "frame/KontextNapovedy.h"
#include "frame/RadkyVelicin.h"
#include "frame/RegistrListu.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/ResultButton.h"
#include "platform/widgets/SpinEdit.h"
#include "platform/widgets/Tag.h"
#include "tables/SeznamPrehledu.h"
#include "tables/paper_formats/ObrazkyFormatu.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

PELVANT_LIST(TListFormatyPapiru, TOblast::Prehledy, 7, "tsFormatyPapiru");

namespace {

constexpr int Kontext = 1608;

using J = TJednotkaPole;

QLabel *TucnyPopisek(QWidget *Rodic, const char *Nazev)
{
    QLabel *popisek = TKostraListu::NovyPopisek(Rodic, QLatin1String(Nazev), QString(), 0);
    QFont pismo = popisek->font();
    pismo.setBold(true);
    popisek->setFont(pismo);
    return popisek;
}

} // namespace

TListFormatyPapiru::TListFormatyPapiru()
    : TKostraListu("tsFormatyPapiru", "Formáty papírů", nullptr)
{
    VytvoritObsah();
    Propojit();
}

void TListFormatyPapiru::VytvoritObsah()
{
    const TPodlist p = PridatObsah();

    lvFpSeznam = prehledy::NovySeznam(this, "lvFpSeznam", Kontext, { { "Formát", 240 } });
    QFont tucne = lvFpSeznam->font();
    tucne.setBold(true);
    lvFpSeznam->setFont(tucne);
    lvFormatyPapiru = prehledy::NovySeznam(this, "lvFormatyPapiru", Kontext,
        { { "Název", 100 }, { "š (mm)", 80, Qt::AlignRight }, { "v (mm)", 80, Qt::AlignRight },
            { "", 10, Qt::AlignHCenter }, { "š (in)", 80, Qt::AlignRight },
            { "v (in)", 80, Qt::AlignRight } });
    if (dm) {
        ObrazkyFormatu::Naplnit(dm->ilFormatyPapiru);
        lvFpSeznam->setSmallImages(dm->ilFormatyPapiru);
    }
    auto *delic = new QSplitter(Qt::Horizontal, this);
    delic->setObjectName(QStringLiteral("splFormatyPapiru"));
    delic->addWidget(lvFpSeznam);
    delic->addWidget(lvFormatyPapiru);
    delic->setStretchFactor(1, 1);
    delic->setMinimumHeight(240);
    p.Nahore->addWidget(delic, 1);

    lblFpFormat = TucnyPopisek(this, "lblFpFormat");
    lblFpNazev = TucnyPopisek(this, "lblFpNazev");
    p.Mrizka->addWidget(lblFpFormat, 0, 0);
    p.Mrizka->addWidget(lblFpNazev, 0, 1);
    FRadky = VytvoritRadky(this, p.Mrizka, 1,
        {
            { "lblFpSirka", "Šířka", "jvceFpSirka", "sbFpSirka", "mm", J::Milimetr },
            { "lblFpVyska", "Výška", "jvceFpVyska", "sbFpVyska", "mm", J::Milimetr },
            { "bbFpPocetListu", "Počet listů", "jvseFpPocetListu", "lblFpPocetListu", "ks" },
            { "bbFpGramaz", "Gramáž", "jvceFpGramaz", "sbFpGramaz", "g/m2", J::GramMetrCtverecny },
            { "bbFpHmotnost", "Hmotnost", "jvceFpHmotnost", "sbFpHmotnost", "g", J::Gram },
        },
        Kontext);
    const QList<TRadekVeliciny> &radky = FRadky;
    lblFpSirka = radky[0].Popisek;
    jvceFpSirka = radky[0].Cislo();
    sbFpSirka = radky[0].JednotkaTlacitko;
    lblFpVyska = radky[1].Popisek;
    jvceFpVyska = radky[1].Cislo();
    sbFpVyska = radky[1].JednotkaTlacitko;
    bbFpPocetListu = radky[2].Tlacitko;
    jvseFpPocetListu = radky[2].Spin();
    lblFpPocetListu = radky[2].JednotkaPopisek;
    bbFpGramaz = radky[3].Tlacitko;
    jvceFpGramaz = radky[3].Cislo();
    sbFpGramaz = radky[3].JednotkaTlacitko;
    bbFpHmotnost = radky[4].Tlacitko;
    jvceFpHmotnost = radky[4].Cislo();
    sbFpHmotnost = radky[4].JednotkaTlacitko;

    // Whole sheets, at least one.
    jvseFpPocetListu->setMinValue(1);
    jvseFpPocetListu->setValue(1);
    lblFpZaokrouhleni = PopisekZaokrouhleni(this, QStringLiteral("lblFpZaokrouhleni"), jvseFpPocetListu);
    napoveda::NastavitKontext(lblFpZaokrouhleni, Kontext);
    p.Mrizka->addWidget(lblFpZaokrouhleni, 3, 3);
    p.Vedle->addStretch(1);

    VytvoritNapovedu(QStringLiteral("Fp"), lblFpVyplnit, lblFpCoVyplnit);
    imgFormatyPapiru = PridatIkonu(
        QStringLiteral("imgFormatyPapiru"), QStringLiteral(":/tables/paper_formats/art/formaty_papiru.svg"));
}

void TListFormatyPapiru::Propojit()
{
    connect(lvFpSeznam, &platform::ListView::selectItem, this, &TListFormatyPapiru::lvFpSeznamSelectItem);
    connect(lvFormatyPapiru, &platform::ListView::selectItem, this,
        &TListFormatyPapiru::lvFormatyPapiruSelectItem);
    connect(jvceFpSirka, &platform::NumericEdit::changed, this, [this] { FormatyPapiruChange(jvceFpSirka); });
    connect(jvceFpVyska, &platform::NumericEdit::changed, this, [this] { FormatyPapiruChange(jvceFpVyska); });
    connect(jvseFpPocetListu, &platform::SpinEdit::changed, this,
        [this] { FormatyPapiruChange(jvseFpPocetListu); });
    connect(
        jvceFpGramaz, &platform::NumericEdit::changed, this, [this] { FormatyPapiruChange(jvceFpGramaz); });
    connect(jvceFpHmotnost, &platform::NumericEdit::changed, this,
        [this] { FormatyPapiruChange(jvceFpHmotnost); });
    connect(bbFpPocetListu, &QAbstractButton::clicked, this, &TListFormatyPapiru::bbFpPocetListuClick);
    connect(bbFpGramaz, &QAbstractButton::clicked, this, &TListFormatyPapiru::bbFpGramazClick);
    connect(bbFpHmotnost, &QAbstractButton::clicked, this, &TListFormatyPapiru::bbFpHmotnostClick);
    connect(bbFpPocetListu, &platform::ResultButton::mouseMoved, this,
        &TListFormatyPapiru::bbFpPocetListuMouseMove);
    connect(bbFpGramaz, &platform::ResultButton::mouseMoved, this, &TListFormatyPapiru::bbFpGramazMouseMove);
    connect(
        bbFpHmotnost, &platform::ResultButton::mouseMoved, this, &TListFormatyPapiru::bbFpHmotnostMouseMove);
    PriUdalosti(
        lblFpZaokrouhleni, { QEvent::MouseMove, QEvent::Enter }, [this] { lblFpZaokrouhleniMouseMove(); });
    RegistrovatPrikaz("aFormatyPapiru", "E08", &TListFormatyPapiru::aFormatyPapiruExecute,
        &TListFormatyPapiru::SkrytCoVyplnitFp);
}

QList<QWidget *> TListFormatyPapiru::Pole() const
{
    return { jvceFpSirka, jvceFpVyska, jvseFpPocetListu, jvceFpGramaz, jvceFpHmotnost };
}

QList<QWidget *> TListFormatyPapiru::VstupyPoctuListu() const
{
    return { jvceFpSirka, jvceFpVyska, jvceFpGramaz, jvceFpHmotnost };
}

QList<QWidget *> TListFormatyPapiru::VstupyGramaze() const
{
    return { jvceFpSirka, jvceFpVyska, jvseFpPocetListu, jvceFpHmotnost };
}

QList<QWidget *> TListFormatyPapiru::VstupyHmotnosti() const
{
    return { jvceFpSirka, jvceFpVyska, jvseFpPocetListu, jvceFpGramaz };
}
