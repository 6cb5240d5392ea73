#pragma once

#include <QString>

class QComboBox;

namespace platform {
class ListView;
}

// Main dimensions of transmission wheels: chain wheels for welded link chains and for roller
// chains, spur gears with straight and with helical teeth. Lengths in mm, angles in degrees,
// speeds in revolutions per minute. Each class holds its inputs and results as fields; nothing
// checks its inputs. A formula that divides by zero, overflows or does an invalid operation
// raises the platform's floating-point error: the fields computed before it keep their new
// values, the failing one and those after it their previous ones. The helix leads of straight
// teeth (β = 0) are no such error: they are infinite.
namespace PrevodKola {

// The selectors of the chain tables and of the wheel kinds, passed to the table library as one
// byte.
enum class TDruhRetezu : unsigned char { SvarovanyKratky, SvarovanyDlouhy, Valeckovy };
enum class TDruhPrevodovychKol : unsigned char {
    SvarenyRetez,
    ValeckovyRetez,
    OzubeneCelniPrime,
    OzubeneCelniSikme
};

// Chain wheel for a welded link chain.
class TSvarovane
{
public:
    double SirkaClanku = 0; // b, outer width of a link (input)
    double TloustkaRetezu = 0; // d, nominal link thickness (input)
    double Roztec = 0; // t, chain pitch (input)
    int PocetZubu = 0; // z (input)
    double RoztecnaKruznice = 0; // D
    double HlavovaKruznice = 0; // D1
    double PatniPrumer = 0; // D2
    double LuzkoOdStredu = 0; // k, distance of the link seat from the centre
    double StredOblouku = 0; // h
    double VuleLuzka = 0; // v
    double SirkaDrazky = 0; // c
    double SirkaVence = 0; // s
    double PolomerOblouku = 0; // R1
    double PatniPolomer = 0; // R2
    double HlavovyPolomer = 0; // R3
};

// Chain wheel for a roller chain.
class TValeckove
{
public:
    double PrumerValecku = 0; // d1 (input)
    double Roztec = 0; // p (input)
    double SirkaClanku = 0; // b1, inner width of a link (input)
    int PocetZubu = 0; // z (input)
    double RoztecnaKruznice = 0; // Dt
    double PatniKruznice = 0; // Df
    double HlavovaKruznice = 0; // Da
    double StredPolomeru = 0; // u
    double DnoPrechod = 0; // h
    double PolomerDna = 0; // R1
    double PolomerPrechodu = 0; // R2
    double PolomerZaobleni = 0; // R3
    QString HodnotaZaobleni; // c: "lower - upper"
    double SirkaZubu = 0; // B1
};

// A pair of gears, driving wheel 1 and driven wheel 2, and the helpers of the page.
class TOzubeneKolo
{
public:
    double Modul = 0; // m (normal module for helical teeth) (input)
    int HnaciZuby = 0; // z1 (input)
    int HnaciOtacky = 0; // n1 (input of the helpers)
    int HnaneZuby = 0; // z2
    int HnaneOtacky = 0; // n2
    double RoztecZubu = 0; // p (normal pitch pn for helical teeth)
    double VzdalenostOs = 0; // a
    double UhelZaberu = 0; // α (normal pressure angle for helical teeth) (input)
    double PrevodoveCislo = 0; // i
    double HlavovaVule = 0; // c
    double ZakladniRoztecZubu = 0; // pb (transverse base pitch ptb for helical teeth)
    double TloustkaZubu = 0; // s (transverse thickness st for helical teeth)
    double VyskaZubu = 0; // h
    double VyskaPatyZubu = 0; // hf
    double RoztecnaKruzHnaci = 0, RoztecnaKruzHnana = 0; // d1, d2
    double ZakladniKruzHnaci = 0, ZakladniKruzHnana = 0; // db1, db2
    double HlavovaKruzHnaci = 0, HlavovaKruzHnana = 0; // da1, da2
    double PatniKruzHnaci = 0, PatniKruzHnana = 0; // df1, df2
    double SoucinitelZaberu = 0; // εa, contact ratio

    // Modul := RoztecZubu / π.
    void VypocetModulu();
    // RoztecZubu := Modul × π.
    void VyslednaRoztecZubu();
    // HnaneZuby := Round(z1 × ((n1 / 60) / (n2 / 60))), halves to the even neighbour.
    void VypocetHnanychZubu();
    // HnaneOtacky := Round(z1 × n1 / z2), the product an integer one.
    void VypocetHnanychOtacek();
};

// Spur gears with straight teeth.
class TCelniPrime : public TOzubeneKolo
{
public:
    double ObvodRozKruzHnaci = 0, ObvodRozKruzHnane = 0; // O1, O2
};

// Spur gears with helical teeth.
class TCelniSikme : public TOzubeneKolo
{
public:
    double UhelSklonu = 0; // β (input)
    double UhelSklonuNaValci = 0; // βb
    double CelniUhel = 0; // αt
    double CelniModul = 0; // mt
    double CelniRoztec = 0; // pt
    double NormalovaTloustka = 0; // sn
    double StoupSroubHnaci = 0, StoupSroubHnane = 0; // L1, L2; infinite for β = 0

    // UhelSklonu := arccos((z1 + z2) × m / (2 × a)), the tooth sum an integer one. It states that
    // the cosine is at most 1 (a no shorter than that of straight teeth, modely::NejviceRovno) and
    // goes on from 1, 0°.
    void VypocetUhluSklonu();
};

// The dimensions of one kind of wheel and the fillers of the page's lists and combo boxes.
class TPrevodovaKola
{
public:
    // Every result field of the global instance of the kind, in the order of its formulas;
    // nothing for a kind outside the enumeration.
    void VysledneRozmery(TDruhPrevodovychKol DruhKola) const;

    // The fillers over the chain and gear tables library (built with the sheets, they use
    // widgets): each empties its control and adds one row or item per record.
    // Welded chains: caption the thickness, then pitch, outer width, load and mass per metre.
    void NaplnSvareneRetezy(TDruhRetezu DruhRetezu, platform::ListView *Seznam) const;
    // Roller chains: caption the type, then pitch, inner width, roller diameter, link height and
    // mass per metre.
    void NaplnValeckoveRetezy(TDruhRetezu DruhRetezu, platform::ListView *Seznam) const;
    // The standard modules as written by the library, each with the picture of its series.
    void NaplnModuly(QComboBox *Seznam) const;
    // The result rows of a kind: the dimension's name, its symbol, an empty value and the unit.
    void NactiPolozky(TDruhPrevodovychKol DruhKola, platform::ListView *Seznam) const;
};

// The single instances; they keep their last inputs and results for the whole run.
extern TPrevodovaKola PrevodovaKola;
extern TSvarovane Svarovane;
extern TValeckove Valeckove;
extern TOzubeneKolo OzubeneKolo;
extern TCelniPrime CelniPrime;
extern TCelniSikme CelniSikme;

} // namespace PrevodKola
