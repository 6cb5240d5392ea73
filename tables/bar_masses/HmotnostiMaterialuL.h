#pragma once

#include "frame/KostraListu.h"

class PictureBox;
class QGroupBox;
class QLabel;

namespace platform {
class ComboBox;
class NumberLabel;
class NumericEdit;
class PageControl;
} // namespace platform

// The quantities of the bar-mass sheet, named by their control codes: density, the six
// cross-section dimensions, the length and the mass.
enum class TVelicinaHm : quint8 {
    Hustota,
    KruhovaD,
    CtvercovaA,
    PlochaB,
    PlochaH,
    SestihrannaS,
    TrojuhelnikovaB,
    TycL,
    Hmotnost
};

// The bar-mass sheet (E11, "tsHmotnostiMaterialu"): the semi-product kind and the material
// (whose density the lookup fills in), the density, the kind's cross-section dimensions on a
// page of their own, the length and the mass, each quantity with its result button; beside them
// the mass of one metre and the cross-section's picture; below, the hint of the inputs a result
// needs. The handlers compute through the model HmotMat::HmotnostiMat and mark the fields; the
// page object Prehledy::HmotnostiMaterialu fills the report.
class TListHmotnostiMaterialu : public TListVelicin<TVelicinaHm>
{
    Q_OBJECT

public:
    // The kinds, in the order of the kind list and of the dimension pages.
    enum TDruh { Kruhova, Ctvercova, Plocha, Sestihranna, Trojuhelnikova };

    TListHmotnostiMaterialu();

    QLabel *lblHmPolotovar, *lblHmMaterial;
    platform::ComboBox *cbeHmPolotovar, *cbxHmMaterial;
    platform::PageControl *pcHmRozmeryPolotovaru;
    QGroupBox *gbHMInfo, *gbHmObrazek;
    QLabel *lblHmHmotnost1mP, *lblHmHmotnost1mJ;
    platform::NumberLabel *lblHmHmotnost1m;
    PictureBox *imgHmPolotovary;
    QLabel *lblHmVyplnit, *lblHlaseniHmotnostiMaterialu;
    QLabel *imgHmotnostiMaterialu; // the page icon

    platform::ResultButton *Tlacitko(TVelicinaHm V) const { return TListVelicin::Tlacitko(0, V); }
    platform::NumericEdit *Pole(TVelicinaHm V) const { return Radek(0, V).Cislo(); }
    QWidget *JednotkaPrvek(TVelicinaHm V) const { return TListVelicin::JednotkaPrvek(0, V); }
    QString Jednotka(TVelicinaHm V) const { return TListVelicin::Jednotka(0, V); }
    // The density's caption label (the density has no result button).
    QLabel *lblMhHustota() const { return Popisek(0, TVelicinaHm::Hustota); }
    // The selected kind, -1 when none is.
    int Druh() const;
    // The dimensions of kind Druh, as the report and the hints list them (flat: width, then
    // thickness); none for -1.
    static QList<TVelicinaHm> Rozmery(int Druh);

    // Opens the sheet: fills the kind and material lists, selects the round bar and no material,
    // applies both and shows a pending list message once.
    void aHmotnostiMaterialuExecute(QObject *Sender);
    // The kind changed: its dimension page and picture, then as a field change.
    void cbeHmPolotovarChange();
    // The material changed: its density is looked up and written.
    void cbxHmMaterialChange();
    // A field (Sender; the sheet itself for none) changed: no valid result, no mass of one
    // metre, no marks; the buttons of the selected kind whose inputs are filled underlined.
    void HmotnostiMaterialuChange(QObject *Sender);

    void bbHmHmotnostClick();
    void bbHmTycLClick();
    void bbHmTycKruhovaDClick();
    void bbHmTycCtvercovaAClick();
    void bbHmTycPlochaBClick();
    void bbHmTycPlochaHClick();
    void bbHmTycSestihrannaSClick();
    void bbHmTycTrjuhelnikovaBClick();

    void bbHmHmotnostMouseMove();
    void bbHmTycLMouseMove();
    void bbHmTycKruhovaDMouseMove();
    void bbHmTycCtvercovaAMouseMove();
    void bbHmTycPlochaBMouseMove();
    void bbHmTycPlochaHMouseMove();
    void bbHmTycSestihrannaSMouseMove();
    void bbHmTycTrjuhelnikovaBMouseMove();
    void ZobrazitCoVyplnitHm(const QString &Text);
    void SkrytCoVyplnitHm();

private:
    void VytvoritObsah();
    void Propojit();
    // Computes quantity Vysledek of kind Druh (-1: nothing) from the fields.
    void Vypocitat(TVelicinaHm Vysledek, int Druh);
    // The inputs quantity Vysledek needs on kind Druh, in the order the hint names them.
    static QList<TVelicinaHm> Vstupy(TVelicinaHm Vysledek, int Druh);
    void Napoveda(TVelicinaHm Vysledek, int Druh);
};
