/*
 * Defines the program-wide settings and gives them their start values, and builds a few texts from
 * them: the decimal mask, the data folder and the error texts. The variables have no initialisers
 * of their own; a static object calls NastavitVychoziHodnoty during static initialisation, and the
 * same function can reset them later.
 */
#include "frame/convar.h"

#include <QDir>
#include <QStandardPaths>

namespace convar {

bool PouzivatBarvy;
quint8 Obarvovat;
TColor HodnotyVstupu;
TColor HodnotySpocitane;
TColor HodnotyNepocitane;
TColor Kurzor;
TColor JenProCteni;
bool BarvitRadkySeznamu;
TColor RadekSeznamu;
bool Kalkulacka;
bool VsechnaDesetinnaMista;
bool KoncoveNuly;
quint8 MaxDesetinnychMist;
quint8 DesetinnychMist;
QString DesetinnyFormat;
quint8 DesetinnychMistG;
QString DesetinnyFormatG;
quint8 DesetinnychMistT;
QString DesetinnyFormatT;
quint8 DesetinnychMist1;
QString DesetinnyFormat1;
bool JednotkyNadpisy;
bool ZaokrouhlovatJS;
bool DoSeznamu;
bool PrepocetUhlu;
bool TiskVypocitane;
bool NahledSestavy;
bool VyberPolozek;
int ZaklUchPoleIdx;
int ZaklUchStupenIdx;
bool NastaveniNactena;
QString PosledniPrikaz;
QString rsCHYBA, rsVAROVANI, rsINFORMACE, rsPOTVRZENI;
QString HlaseniSeznamu;
QString SlozkaDat;
QLocale FormatCisel;
QString PorMatSloupce[15];

const QString HlavniKlic = QStringLiteral("Software\\Kwerta\\Pelvantor 8");
const QString NazevAplikace = QStringLiteral("Pelvantor 8");

namespace {

// Initial values at program start.
struct Inicializace
{
    // Must stay below the variables: objects in one source file are constructed in order of
    // definition, and the strings have to exist before they are assigned.
    Inicializace() { NastavitVychoziHodnoty(); }
} inicializace;

} // namespace

void NastavitVychoziHodnoty()
{
    PouzivatBarvy = true;
    Obarvovat = 1;
    HodnotyVstupu = clWindow;
    // Read as 0x00BBGGRR this is blue 80, green FF, red 80, a light green; the next value has red
    // FF and is a light red.
    HodnotySpocitane = 0x0080FF80;
    HodnotyNepocitane = 0x008080FF;
    Kurzor = clInfoBk;
    JenProCteni = clSilver;
    BarvitRadkySeznamu = true;
    RadekSeznamu = 0x00F0FBFF;
    Kalkulacka = false;
    VsechnaDesetinnaMista = false;
    KoncoveNuly = false;
    MaxDesetinnychMist = 15;
    DesetinnychMist = 3;
    // Count and mask belong together: 3 places, three digits after the point. Change one and the
    // other must follow, here and in the pairs below.
    DesetinnyFormat = QStringLiteral(",0.000");
    DesetinnychMistG = 5;
    DesetinnyFormatG = QStringLiteral("0.00000");
    DesetinnychMistT = 4;
    DesetinnyFormatT = QStringLiteral("0.0000");
    DesetinnychMist1 = 1;
    DesetinnyFormat1 = QStringLiteral("0.0");
    JednotkyNadpisy = true;
    ZaokrouhlovatJS = true;
    DoSeznamu = true;
    PrepocetUhlu = true;
    TiskVypocitane = true;
    NahledSestavy = true;
    VyberPolozek = false;
    ZaklUchPoleIdx = 0;
    ZaklUchStupenIdx = 0;
    NastaveniNactena = false;
    PosledniPrikaz.clear();
    rsCHYBA.clear();
    rsVAROVANI.clear();
    rsINFORMACE.clear();
    rsPOTVRZENI.clear();
    HlaseniSeznamu.clear();
    SlozkaDat.clear();
    FormatCisel = QLocale();
    for (QString &s : PorMatSloupce)
        s.clear();
}

QString MaskaDesetinnychMist(quint8 n)
{
    // For n = 3 this gives ",0.000" with KoncoveNuly and ",0.###" without. The flag is read at the
    // call, so a mask stored earlier does not follow a later change.
    return QStringLiteral(",0.") + QString(n, KoncoveNuly ? QLatin1Char('0') : QLatin1Char('#'));
}

QString SlozkaDatAplikace()
{
    QString slozka = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    while (slozka.endsWith(QLatin1Char('/')))
        slozka.chop(1);
    return slozka;
}

QString NadpisChyby()
{
    // The defaults leave rsCHYBA empty, so an error raised before the texts are loaded still gets
    // a title.
    return rsCHYBA.isEmpty() ? QStringLiteral("Chyba") : rsCHYBA;
}

QString ChybaKroku(const QString &Kod, const QString &Duvod)
{
    return NadpisChyby() + QLatin1Char(' ') + Kod + QStringLiteral(":\r") + Duvod;
}

} // namespace convar
