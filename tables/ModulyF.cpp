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
    connect(btnModul, &QPushButton::clicked, this, &TFormModuly::btnModulClick);
}

void TFormModuly::btnModulClick()
{
    PrevodKola::OzubeneKolo.RoztecZubu = jvceRoztecZubu->value();
    PrevodKola::OzubeneKolo.VypocetModulu();
    jvceModul->setValue(PrevodKola::OzubeneKolo.Modul);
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
