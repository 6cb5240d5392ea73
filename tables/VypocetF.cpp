#include "tables/VypocetF.h"

#include "frame/Hlaseni.h"
#include "frame/JazykXML.h"
#include "frame/Nastaveni.h"
#include "frame/convar.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/Tag.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace vypocetf {

namespace {

platform::NumericEdit *Pole(QDialog *Okno, const char *Nazev)
{
    auto *pole = new platform::NumericEdit(Okno);
    pole->setObjectName(QLatin1String(Nazev));
    platform::setTag(pole, -1);
    pole->setDecimalPlaces(3);
    pole->setDisplayFormat(QStringLiteral("0.000"));
    pole->setZeroEmpty(false);
    // The entered field in the cursor colour, the left one in the window colour.
    QObject::connect(pole, &platform::NumericEdit::entered, pole, [pole] {
        if (!pole->isReadOnly())
            Nastaveni.BarvaPozadi(pole, convar::Kurzor);
    });
    QObject::connect(pole, &platform::NumericEdit::exited, pole, [pole] {
        if (!pole->isReadOnly())
            Nastaveni.BarvaPozadi(pole, platform::colors::clWindow);
    });
    return pole;
}

QPushButton *Tlacitko(QDialog *Okno, const char *Nazev, const char *Text)
{
    auto *t = new QPushButton(QString::fromUtf8(Text), Okno);
    t->setObjectName(QLatin1String(Nazev));
    platform::setTag(t, -1);
    return t;
}

} // namespace

TPrvky Vytvorit(QDialog *Okno, const TNazvy &Nazvy)
{
    Okno->setWindowFlag(Qt::Tool);
    platform::setTag(Okno, -1);
    Okno->setWindowTitle(QString::fromUtf8(Nazvy.Titulek));
    TPrvky p;
    p.Popisek = new QLabel(QString::fromUtf8(Nazvy.PopisekText), Okno);
    p.Popisek->setObjectName(QLatin1String(Nazvy.Popisek));
    platform::setTag(p.Popisek, -1);
    p.Jednotka = new QLabel(QStringLiteral("mm"), Okno);
    p.Jednotka->setObjectName(QLatin1String(Nazvy.Jednotka));
    p.Vstup = Pole(Okno, Nazvy.Vstup);
    p.Vstup->setDecimalPlaces(platform::NumericEdit::MaxDecimalPlaces);
    p.Vstup->setKeepsTypedDigits(true);
    p.Vysledek = Pole(Okno, Nazvy.Vysledek);
    p.Vysledek->setReadOnly(true);
    p.Vypocet = Tlacitko(Okno, Nazvy.Vypocet, Nazvy.VypocetText);
    p.Vlozit = Tlacitko(Okno, "btnVlozit", "Vložit");
    p.Vlozit->setDefault(true);
    p.Zavrit = Tlacitko(Okno, Nazvy.Zavrit, Nazvy.ZavritText);
    QObject::connect(p.Zavrit, &QPushButton::clicked, Okno, &QDialog::reject);

    auto *mrizka = new QGridLayout;
    mrizka->addWidget(p.Popisek, 0, 0);
    mrizka->addWidget(p.Vstup, 0, 1);
    mrizka->addWidget(p.Jednotka, 0, 2);
    mrizka->addWidget(p.Vypocet, 1, 0);
    mrizka->addWidget(p.Vysledek, 1, 1);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch(1);
    tlacitka->addWidget(p.Vlozit);
    tlacitka->addWidget(p.Zavrit);
    auto *svisle = new QVBoxLayout(Okno);
    svisle->addLayout(mrizka);
    svisle->addLayout(tlacitka);
    return p;
}

void ZobrazitVysledek(platform::NumericEdit *Vysledek)
{
    Nastaveni.BarvaPozadi(Vysledek, convar::JenProCteni);
}

TVysledek::TVysledek(const TPrvky &Prvky, QObject *Rodic)
    : QObject(Rodic)
    , FPopisek(Prvky.Popisek)
    , FVstup(Prvky.Vstup)
    , FPole(Prvky.Vysledek)
{
    connect(Prvky.Vstup, &platform::NumericEdit::changed, this, &TVysledek::Vyprazdnit);
    // "Vložit" (also Enter, the default button) inserts the result shown; where none shows, the
    // calculation button computes it from the input as it stands first, and a press that gives
    // none leaves the dialog open.
    connect(Prvky.Vlozit, &QPushButton::clicked, this, [this, Prvky] {
        if (!FHodnota)
            Prvky.Vypocet->click();
        if (auto *okno = qobject_cast<QDialog *>(Prvky.Vlozit->window()); okno && FHodnota)
            okno->accept();
    });
}

void TVysledek::Vypocitat(const std::function<std::optional<double>(double Vstup)> &Vzorec)
{
    Vyprazdnit();
    if (FVstup->isBlank() || !FVstup->holdsValue() || !(FVstup->value() > 0)) {
        Hlaseni.Dialog(tdChyba, JazykXML.Obecne("rsZADEJKLADNOU").arg(FPopisek->text()), convar::rsCHYBA, 0);
        return;
    }
    const std::optional<double> hodnota = Vzorec(FVstup->value());
    if (!hodnota || !std::isfinite(*hodnota))
        return;
    FHodnota = hodnota;
    FPole->setValue(*hodnota);
}

void TVysledek::Vyprazdnit()
{
    FHodnota.reset();
    FPole->clear();
}

} // namespace vypocetf
