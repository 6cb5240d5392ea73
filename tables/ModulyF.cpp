#include "tables/ModulyF.h"

#include "platform/widgets/NumericEdit.h"
#include "tables/VypocetF.h"
#include "tables/transmission_wheels/PrevodKola.h"

#include <QPushButton>

TFormModuly *FormModuly = nullptr;

TFormModuly::TFormModuly(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormModuly"));
    const vypocetf::TPrvky p = vypocetf::Vytvorit(this,
        { "Výpočet modulu ozubeného kola", "lblRoztecZubu", "Rozteč zubů", "lblRoztecZubuJ", "jvceRoztecZubu",
            "jvceModul", "btnModul", "Modul", "btnZavrit", "Zavřít" });
    lblRoztecZubu = p.Popisek;
    lblRoztecZubuJ = p.Jednotka;
    jvceRoztecZubu = p.Vstup;
    jvceModul = p.Vysledek;
    btnModul = p.Vypocet;
    btnVlozit = p.Vlozit;
    btnZavrit = p.Zavrit;
    FModul = new vypocetf::TVysledek(p, this);
    connect(btnModul, &QPushButton::clicked, this, &TFormModuly::btnModulClick);
}

void TFormModuly::btnModulClick()
{
    FModul->Vypocitat([](double Roztec) -> std::optional<double> {
        PrevodKola::TOzubeneKolo &kolo = PrevodKola::OzubeneKolo;
        kolo.RoztecZubu = Roztec;
        kolo.VypocetModulu();
        return kolo.Modul;
    });
}

std::optional<double> TFormModuly::Modul() const
{
    return FModul->Hodnota();
}

void TFormModuly::FormShow()
{
    vypocetf::ZobrazitVysledek(jvceModul);
}

void TFormModuly::showEvent(QShowEvent *event)
{
    FormShow();
    QDialog::showEvent(event);
}
