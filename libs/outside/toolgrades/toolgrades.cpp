#include "libs/outside/toolgrades/toolgrades.h"

#include <QLocale>

namespace {

// Rows are written in UTF-8 with "." as the decimal point of their numbers; no other field of
// these tables holds a ".", so the locale's separator replaces every one.
template<qsizetype N> void Vypsat(QStringList &Seznam, const char *const (&Radky)[N])
{
    const QString oddelovac = QLocale().decimalPoint();
    Seznam.clear();
    Seznam.reserve(N);
    for (const char *radek : Radky)
        Seznam.append(QString::fromUtf8(radek).replace(QLatin1Char('.'), oddelovac));
}

constexpr const char *Druhy[] = {
    "NmKarbidHW;HW;0",
    "NmKarbidHF;HF;0",
    "NmKarbidHT;HT;0",
    "NmKarbidHC;HC;0",
    "NmKeramikaCA;CA;1",
    "NmKeramikaCM;CM;1",
    "NmKeramikaCN;CN;1",
    "NmKeramikaCR;CR;1",
    "NmKeramikaCC;CC;1",
    "NmDiamantDP;DP;2",
    "NmDiamantDM;DM;2",
    "NmNitridBoruBL;BL;3",
    "NmNitridBoruBH;BH;3",
    "NmNitridBoruBC;BC;3",
};

// WC–Co carbides with TiC and TaC in the P and M groups: strength rises and hardness falls with
// the cobalt content from 01 to 50.
constexpr const char *Karbidy[] = {
    "HW;750;1800;7.2;P01",
    "HW;1300;1600;10.7;P10",
    "HW;1500;1500;11.9;P20",
    "HW;1700;1450;12.5;P30",
    "HW;1900;1350;13.1;P40",
    "HW;2100;1250;13.4;P50",
    "HW;1350;1650;13.1;M10",
    "HW;1600;1550;13.4;M20",
    "HW;1800;1450;14.4;M30",
    "HW;2000;1300;13.5;M40",
    "HW;1200;1800;15.0;K01",
    "HW;1500;1700;14.8;K10",
    "HW;1700;1550;14.7;K20",
    "HW;1900;1450;14.5;K30",
    "HW;2100;1300;14.3;K40",
};

constexpr const char *Keramika[] = {
    "CA;Al₂O₃;Al₂O₃ + MgO;NmKeramikaOxidova",
    "CA;Al₂O₃ + ZrO₂;Al₂O₃ + 10 % ZrO₂;NmKeramikaZpevnena",
    "CM;Al₂O₃ + TiC;Al₂O₃ + 30 % TiC;NmKeramikaSmesna",
    "CR;Al₂O₃ + SiCw;Al₂O₃ + 25 % SiC;NmKeramikaVyztuzena",
    "CN;Si₃N₄;Si₃N₄ + Y₂O₃ + MgO;NmKeramikaNitridova",
    "CN;sialon;Si₃N₄ + Al₂O₃ + Y₂O₃;NmKeramikaSialon",
    "CC;Si₃N₄ + Al₂O₃/TiN;Si₃N₄ + Y₂O₃, CVD Al₂O₃ + TiN;NmKeramikaPovlakovana",
};

// Micro-hardness HV, density g/cm³, thermal conductivity W/(m·K). Finer polycrystalline grades
// hold more cobalt binder: denser, less conductive.
constexpr const char *Diamant[] = {
    "DP;PCD 2 µm;8000;4.1;500;NmDiamantJemnozrnny",
    "DP;PCD 10 µm;8500;4.0;540;NmDiamantStredni",
    "DP;PCD 25 µm;9000;3.9;560;NmDiamantHrubozrnny",
    "DP;CVD;9500;3.5;1000;NmDiamantCVD",
    "DM;MCD;10000;3.52;2000;NmDiamantPrirodni",
    "DM;MCD HPHT;10000;3.52;2200;NmDiamantSynteticky",
};

constexpr const char *NitridBoru[] = {
    "BL;PCBN 50 %;3000;4.3;40;NmNitridBoruKeramicke",
    "BL;PCBN 65 %;3300;4.2;60;NmNitridBoruKeramicke",
    "BH;PCBN 85 %;3800;3.9;100;NmNitridBoruKovove",
    "BH;PCBN 95 %;4500;3.5;130;NmNitridBoruKovove",
    "BC;PCBN 50 % + TiAlN;3000;4.3;40;NmNitridBoruPovlakovany",
    "BC;PCBN 65 % + TiN;3300;4.2;60;NmNitridBoruPovlakovany",
};

constexpr const char *Pouziti[] = {
    "0;P;NmPouzitiP;01–50",
    "1;M;NmPouzitiM;01–40",
    "2;K;NmPouzitiK;01–40",
    "3;N;NmPouzitiN;01–30",
    "4;S;NmPouzitiS;01–30",
    "5;H;NmPouzitiH;01–30",
};

// Annealed hardness HB (maximum), then normalising, soft annealing, stress-relief annealing,
// hardening in water, in oil, tempering and forming (from–to), °C.
constexpr const char *Oceli[] = {
    "0;19 065;183;800–830;680–710;600–650;790–820;810–840;150–300;1050–800",
    "0;19 083;192;790–820;680–710;600–650;780–810;800–830;150–300;1050–800",
    "0;19 132;207;780–810;680–710;600–650;770–800;790–820;150–250;1050–800",
    "0;19 152;212;820–850;690–720;600–650;760–790;780–810;150–250;1050–800",
    "0;19 191;217;850–880;700–730;600–650;760–790;780–810;150–250;1000–800",
    "1;19 312;229;820–850;680–720;600–650;–;790–820;150–250;1050–850",
    "1;19 421;223;840–870;720–760;600–650;–;830–860;150–250;1050–850",
    "1;19 436;248;–;800–840;650–700;–;940–970;150–400;1050–850",
    "1;19 437;255;–;800–840;650–700;–;950–980;150–400;1050–850",
    "1;19 552;229;–;750–800;600–650;–;1020–1060;550–650;1100–900",
    "1;19 573;255;–;830–860;650–700;–;1020–1050;150–550;1050–850",
    "1;19 662;248;850–880;650–700;600–650;–;840–870;400–600;1050–850",
    "1;19 721;241;–;800–830;600–650;–;1050–1100;550–650;1100–900",
    "1;19 802;269;–;820–860;600–650;–;1260–1290;550–570;1100–900",
    "1;19 830;269;–;770–840;600–650;–;1200–1230;540–570;1100–900",
    "1;19 852;269;–;770–840;600–650;–;1200–1230;540–580;1100–900",
};

} // namespace

void TvrdeMaterialy(QStringList &Seznam)
{
    Vypsat(Seznam, Druhy);
}

void OznaceniSlinuteKarbidy(QStringList &Seznam)
{
    Vypsat(Seznam, Karbidy);
}

void OznaceniKeramika(QStringList &Seznam)
{
    Vypsat(Seznam, Keramika);
}

void OznaceniDiamant(QStringList &Seznam)
{
    Vypsat(Seznam, Diamant);
}

void OznaceniNitridBoru(QStringList &Seznam)
{
    Vypsat(Seznam, NitridBoru);
}

void PouzitiReznychMaterialu(QStringList &Seznam)
{
    Vypsat(Seznam, Pouziti);
}

void NastrojoveOceli(QStringList &Seznam)
{
    Vypsat(Seznam, Oceli);
}
