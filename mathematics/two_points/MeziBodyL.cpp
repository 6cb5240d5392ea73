// The two-points sheet: its layout and its bindings.
#include "mathematics/two_points/MeziBodyL.h"

#include "frame/KontextNapovedy.h"
#include "frame/Nastaveni.h"
#include "frame/RegistrListu.h"
#include "frame/convar.h"
#include "mathematics/two_points/GrafMeziBody.h"
#include "platform/NumberInput.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/Tag.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

PELVANT_LIST(TListMeziBody, TOblast::Matematika, 9, "tsMeziBody");

namespace {

// The help topic of the two points.
constexpr int Kontext = 1426;

platform::NumericEdit *Pole(QWidget *Rodic, const char *Nazev, bool Vysledek)
{
    auto *pole = new platform::NumericEdit(Rodic);
    pole->setObjectName(QLatin1String(Nazev));
    platform::setTag(pole, -1);
    pole->setNumberKind(platform::NumberKind::RealSigned);
    pole->setDecimalPlaces(platform::NumericEdit::MaxDecimalPlaces);
    pole->setDisplayFormat(QStringLiteral(",0.###"));
    pole->setMinimumWidth(110);
    napoveda::NastavitKontext(pole, Kontext);
    if (Vysledek) {
        pole->setReadOnly(true);
        Nastaveni.BarvaPozadi(pole, convar::JenProCteni);
    } else {
        hlavni::SvazatFokus(pole);
    }
    pole->setValue(0);
    return pole;
}

QLabel *Popisek(QWidget *Rodic, const char *Nazev, const char *Text)
{
    return TKostraListu::NovyPopisek(Rodic, QLatin1String(Nazev), QString::fromUtf8(Text), 0);
}

// A point's group: its caption in the point's colour, the rows X and Y.
QGroupBox *Skupina(QWidget *Rodic, const char *Nazev, const char *Titulek, const char *Barva,
    QLabel *&PopisekX, QLabel *&PopisekY, platform::NumericEdit *X, platform::NumericEdit *Y,
    const char *NazevX, const char *NazevY)
{
    auto *skupina = new QGroupBox(QString::fromUtf8(Titulek), Rodic);
    skupina->setObjectName(QLatin1String(Nazev));
    skupina->setStyleSheet(QStringLiteral("QGroupBox::title { color: %1; }").arg(QLatin1String(Barva)));
    auto *mrizka = new QGridLayout(skupina);
    PopisekX = Popisek(skupina, NazevX, "X");
    PopisekY = Popisek(skupina, NazevY, "Y");
    X->setParent(skupina);
    Y->setParent(skupina);
    mrizka->addWidget(PopisekX, 0, 0);
    mrizka->addWidget(X, 0, 1);
    mrizka->addWidget(PopisekY, 1, 0);
    mrizka->addWidget(Y, 1, 1);
    mrizka->setColumnStretch(1, 1);
    return skupina;
}

} // namespace

TListMeziBody::TListMeziBody()
    : TKostraListu("tsMeziBody", "Mezi body", nullptr)
{
    VytvoritObsah();
    Propojit();
}

void TListMeziBody::VytvoritObsah()
{
    const TPodlist p = PridatObsah();
    jvceMeziBodyBodAx = Pole(this, "jvceMeziBodyBodAx", false);
    jvceMeziBodyBodAy = Pole(this, "jvceMeziBodyBodAy", false);
    jvceMeziBodyBodBx = Pole(this, "jvceMeziBodyBodBx", false);
    jvceMeziBodyBodBy = Pole(this, "jvceMeziBodyBodBy", false);
    jvceMeziBodyBodSx = Pole(this, "jvceMeziBodyBodSx", true);
    jvceMeziBodyBodSy = Pole(this, "jvceMeziBodyBodSy", true);
    jvceMeziBodyVzdalenostAB = Pole(this, "jvceMeziBodyVzdalenostAB", true);
    jvceMeziBodyUhelAB = Pole(this, "jvceMeziBodyUhelAB", true);

    gbxMeziBodyBodA = Skupina(this, "gbxMeziBodyBodA", "Bod A", "green", lblMeziBodyAx, lblMeziBodyAy,
        jvceMeziBodyBodAx, jvceMeziBodyBodAy, "lblMeziBodyAx", "lblMeziBodyAy");
    gbxMeziBodyBodB = Skupina(this, "gbxMeziBodyBodB", "Bod B", "red", lblMeziBodyBx, lblMeziBodyBy,
        jvceMeziBodyBodBx, jvceMeziBodyBodBy, "lblMeziBodyBx", "lblMeziBodyBy");
    gbxMeziBodyBodS = Skupina(this, "gbxMeziBodyBodS", "Středový bod", "purple", lblMeziBodySx, lblMeziBodySy,
        jvceMeziBodyBodSx, jvceMeziBodyBodSy, "lblMeziBodySx", "lblMeziBodySy");

    auto *sloupec = new QVBoxLayout;
    for (QGroupBox *skupina : { gbxMeziBodyBodA, gbxMeziBodyBodB, gbxMeziBodyBodS })
        sloupec->addWidget(skupina);
    auto *vysledky = new QGridLayout;
    lblMeziBodyVzdalenostAB = Popisek(this, "lblMeziBodyVzdalenostAB", "Vzdálenost mezi body");
    lblMeziBodyUhelAB = Popisek(this, "lblMeziBodyUhelAB", "Úhel mezi body");
    vysledky->addWidget(lblMeziBodyVzdalenostAB, 0, 0);
    vysledky->addWidget(jvceMeziBodyVzdalenostAB, 0, 1);
    vysledky->addWidget(lblMeziBodyUhelAB, 1, 0);
    vysledky->addWidget(jvceMeziBodyUhelAB, 1, 1);
    sloupec->addLayout(vysledky);
    sloupec->addStretch(1);
    p.Vedle->addLayout(sloupec);

    chMeziBody = new TGrafMeziBody(this);
    chMeziBody->setObjectName(QStringLiteral("chMeziBody"));
    chMeziBody->setMinimumSize(420, 360);
    p.Vedle->addWidget(chMeziBody, 1);
}

void TListMeziBody::Propojit()
{
    for (platform::NumericEdit *pole :
        { jvceMeziBodyBodAx, jvceMeziBodyBodAy, jvceMeziBodyBodBx, jvceMeziBodyBodBy })
        connect(pole, &platform::NumericEdit::changed, this, &TListMeziBody::MeziBodyChange);
    hlavni::RegistrovatOtevreni(
        QStringLiteral("aMeziBody"), this, [this](QObject *Sender) { aMeziBodyExecute(Sender); });
}
