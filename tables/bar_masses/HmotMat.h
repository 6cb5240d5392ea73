#pragma once

#include "tables/ZaznamyTabulky.h"

#include <QList>
#include <QString>

// Masses of bar stock of five cross-sections: round (diameter d), square (side a), flat (width b
// and thickness h), hexagonal (distance across flats s) and equilateral triangular (side b).
// Each formula computes one quantity from the others: the mass m, a cross-section dimension or
// the length L. Lengths in mm, density ρ in kg/m³, mass in kg.
namespace HmotMat {

// A semi-product kind of the kind list: its caption and the index of its picture in the
// semi-product image list.
struct TPolotovar
{
    QString Nazev;
    int Obrazek = -1;
};

// Positions of the kinds in the kind list, fixed by the library's record order.
enum TDruhPolotovaru { dpKruhova, dpCtvercova, dpPlocha, dpSestihranna, dpTrojuhelnikova };

class THmotnostiMat
{
public:
    double MernaHmotnost = 0; // density ρ, kg/m³
    double Prumer = 0; // diameter d of the round bar, mm
    double HranaC = 0; // side a of the square bar, mm
    double Sirka = 0; // width b of the flat bar, mm
    double Tloustka = 0; // thickness h of the flat bar, mm
    double Delka = 0; // bar length L, mm
    double Vzdalenost = 0; // distance across flats s of the hexagonal bar, mm
    double HranaT = 0; // side b of the triangular bar, mm
    double Hmotnost = 0; // mass m, kg

    // Each formula reads its inputs and writes one field. The callers call a formula only when
    // all of its inputs are above zero; the formulas check nothing.
    void HmotnostTycKruhova();
    void PrumerTycKruhova();
    void DelkaTycKruhova();
    void HmotnostTycCtvercova();
    void HranaTycCtvercova();
    void DelkaTycCtvercova();
    void HmotnostTycPlocha();
    void SirkaTycPlocha();
    void TloustkaTycPlocha();
    void DelkaTycPlocha();
    void HmotnostTycSestihranna();
    void VzdalenostTycSestihranna();
    void DelkaTycSestihranna();
    void HmotnostTycTrojuhelnikova();
    void HranaTycTrojuhelnikova();
    void DelkaTycTrojuhelnikova();

    // Empties Seznam and appends one kind per record of Volani (by default the materials
    // library's semi-product list), "key;picture": the key's text in section "Polozky" and the
    // picture index; further fields are ignored. A short record (tabulky::EChybiPole) or a
    // picture index that is no integer (platform::ConversionError) stops the filling there,
    // the kinds before it stay.
    static void NaplnPolotovary(QList<TPolotovar> &Seznam, const tabulky::TVolani &Volani = {});

    // The materials lookup of the chip-mass page, shared: the items of the material list (an
    // empty first entry, then the names) and the density of a material in kg/m³ (0 when none
    // is found). Problems are left in Hlaseni as there.
    static bool NactiMaterialy(QStringList &Seznam, QString &Hlaseni);
    static double Hustota(const QString &Material, QString &Hlaseni);
};

extern THmotnostiMat HmotnostiMat;

} // namespace HmotMat
