#include "tables/UhelSklonuF.h"

#include "frame/Varianty.h"
#include "platform/Exception.h"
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
    FUhel = new vypocetf::TVysledek(p, this);
    connect(btnUhelSklonu, &QPushButton::clicked, this, &TFormUhelSklonu::btnUhelSklonuClick);
}

TFormUhelSklonu::TKolo TFormUhelSklonu::Kolo()
{
    const PrevodKola::TCelniSikme &k = PrevodKola::CelniSikme;
    return { k.Modul, k.HnaciZuby, k.HnaneZuby };
}

void TFormUhelSklonu::btnUhelSklonuClick()
{
    FKolo = Kolo();
    FUhel->Vypocitat([this](double Vzdalenost) -> std::optional<double> {
        using PrevodKola::TCelniSikme;
        TCelniSikme &kolo = PrevodKola::CelniSikme;
        kolo.VzdalenostOs = Vzdalenost;
        // A distance shorter than straight teeth take is no helix, unless its rounding explains it.
        const modely::TMeze meze;
        kolo.VypocetUhluSklonu();
        const std::function<bool(TCelniSikme &)> spocitat = [](TCelniSikme &Kolo) {
            try {
                Kolo.VypocetUhluSklonu();
                return true;
            } catch (const platform::Exception &) {
                return false;
            }
        };
        if (!varianty::Existuje(
                kolo, meze, jvceUhelSklonu, { { &TCelniSikme::VzdalenostOs, jvceVzdalenostOs } }, spocitat))
            return std::nullopt;
        return kolo.UhelSklonu;
    });
}

std::optional<double> TFormUhelSklonu::UhelSklonu() const
{
    return FUhel->Hodnota();
}

void TFormUhelSklonu::FormShow()
{
    vypocetf::ZobrazitVysledek(jvceUhelSklonu);
    // The angle of another wheel is none of this one.
    if (Kolo() != FKolo)
        FUhel->Vyprazdnit();
}

void TFormUhelSklonu::showEvent(QShowEvent *event)
{
    FormShow();
    QDialog::showEvent(event);
}
