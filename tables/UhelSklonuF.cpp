#include "tables/UhelSklonuF.h"

#include "platform/widgets/NumericEdit.h"
#include "tables/VypocetF.h"
#include "tables/transmission_wheels/PrevodKola.h"

#include <QPushButton>

TFormUhelSklonu *FormUhelSklonu = nullptr;

TFormUhelSklonu::TFormUhelSklonu(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormUhelSklonu"));
    const vypocetf::TPrvky p = vypocetf::Vytvorit(this,
        { "Výpočet úhlu sklonu zubu ozubeného kola", "lblVzdalenostOs", "Vzdálenost os", "lblVzdalenostOsJ",
            "jvceVzdalenostOs", "jvceUhelSklonu", "btnUhelSklonu", "Úhel sklonu", "btnStorno", "Storno" });
    lblVzdalenostOs = p.Popisek;
    lblVzdalenostOsJ = p.Jednotka;
    jvceVzdalenostOs = p.Vstup;
    jvceUhelSklonu = p.Vysledek;
    btnUhelSklonu = p.Vypocet;
    btnVlozit = p.Vlozit;
    btnStorno = p.Zavrit;
    setSizeGripEnabled(true);
    connect(btnUhelSklonu, &QPushButton::clicked, this, &TFormUhelSklonu::btnUhelSklonuClick);
}

void TFormUhelSklonu::btnUhelSklonuClick()
{
    PrevodKola::CelniSikme.VzdalenostOs = jvceVzdalenostOs->value();
    PrevodKola::CelniSikme.VypocetUhluSklonu();
    jvceUhelSklonu->setValue(PrevodKola::CelniSikme.UhelSklonu);
}

void TFormUhelSklonu::FormShow()
{
    vypocetf::ZobrazitVysledek(jvceUhelSklonu);
}

void TFormUhelSklonu::showEvent(QShowEvent *event)
{
    FormShow();
    QDialog::showEvent(event);
}
