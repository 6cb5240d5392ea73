#include "frame/convar.h"

#include "frame/Hlaseni.h"
#include "frame/JazykXML.h"
#include "platform/Exception.h"
#include "platform/RegistryStore.h"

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

const QString KlicPozice = HlavniKlic + QStringLiteral("\\Pozice");
const QString KlicBarvy = HlavniKlic + QStringLiteral("\\Barvy");

// Initial values at program start.
struct Inicializace
{
    Inicializace() { NastavitVychoziHodnoty(); }
} inicializace;

// The registry failure boxes come before the language document is loaded: read the text
// straight from the language file then, so the box still says what failed.
QString TextObecne(const QString &klic)
{
    if (JazykXML.Dokument())
        return JazykXML.Retezec(QStringLiteral("Obecne"), klic);
    TJazykXML docasny;
    platform::XmlDocument dokument;
    dokument.load(QStringLiteral("lng/pelvant.xml"));
    docasny.setDokument(&dokument);
    return docasny.Retezec(QStringLiteral("Obecne"), klic);
}

void CtiHodnotu(platform::RegistryStore &reg, const QString &nazev, bool &cil)
{
    if (reg.valueExists(nazev))
        cil = reg.readBool(nazev);
}

void CtiHodnotu(platform::RegistryStore &reg, const QString &nazev, quint8 &cil)
{
    if (reg.valueExists(nazev))
        cil = static_cast<quint8>(reg.readInteger(nazev) & 0xFF);
}

void CtiHodnotu(platform::RegistryStore &reg, const QString &nazev, quint32 &cil)
{
    if (reg.valueExists(nazev))
        cil = reg.readInteger(nazev);
}

void CtiHodnotu(platform::RegistryStore &reg, const QString &nazev, int &cil)
{
    if (reg.valueExists(nazev))
        cil = static_cast<int>(reg.readInteger(nazev));
}

template<typename T>
void CtiHodnotu(platform::RegistryStore &reg, const QString &nazev, std::optional<T> &cil)
{
    if (!reg.valueExists(nazev))
        return;
    if constexpr (std::is_same_v<T, bool>)
        cil = reg.readBool(nazev);
    else
        cil = static_cast<T>(reg.readInteger(nazev));
}

void CtiHlavniKlic(platform::RegistryStore &reg, TNastaveniOkna &okno, bool &resetBarev)
{
    reg.openKey(HlavniKlic, false);
    if (!reg.valueExists(QStringLiteral("Poprve860"))) {
        // written by an older version: its number formats and colours are not trusted
        for (const char *nazev : { "VsechnaDesetinnaMista851", "DesetinnychMist", "DesetinnychMistG",
                 "KoncoveNuly", "VyberPolozek" })
            reg.deleteValue(QString::fromLatin1(nazev));
        resetBarev = true;
    }
    CtiHodnotu(reg, QStringLiteral("StylMenu"), okno.StylMenu);
    CtiHodnotu(reg, QStringLiteral("StinyMenu"), okno.StinyMenu);
    CtiHodnotu(reg, QStringLiteral("DruhAnimaceMenu"), okno.DruhAnimaceMenu);
    CtiHodnotu(reg, QStringLiteral("DobaTrvaniAnimaceMenu"), okno.DobaTrvaniAnimaceMenu);
    CtiHodnotu(reg, QStringLiteral("SkryvatPolozkyMenu"), okno.SkryvatPolozkyMenu);
    CtiHodnotu(reg, QStringLiteral("DobaSkryvaniPolozekMenu"), okno.DobaSkryvaniPolozekMenu);
    CtiHodnotu(reg, QStringLiteral("Kalkulacka"), Kalkulacka);
    CtiHodnotu(reg, QStringLiteral("ZaokrouhlovatJS"), ZaokrouhlovatJS);
    CtiHodnotu(reg, QStringLiteral("TiskVypocitane"), TiskVypocitane);
    CtiHodnotu(reg, QStringLiteral("VsechnaDesetinnaMista851"), VsechnaDesetinnaMista);
    CtiHodnotu(reg, QStringLiteral("DesetinnychMist"), DesetinnychMist);
    CtiHodnotu(reg, QStringLiteral("DesetinnychMistG"), DesetinnychMistG);
    CtiHodnotu(reg, QStringLiteral("JednotkyNadpisy"), JednotkyNadpisy);
    CtiHodnotu(reg, QStringLiteral("VyberPolozek"), VyberPolozek);
    CtiHodnotu(reg, QStringLiteral("KoncoveNuly"), KoncoveNuly);
    CtiHodnotu(reg, QStringLiteral("DoSeznamu"), DoSeznamu);
    CtiHodnotu(reg, QStringLiteral("PrepocetUhlu"), PrepocetUhlu);
    CtiHodnotu(reg, QStringLiteral("ZaklUchPoleIdx"), ZaklUchPoleIdx);
    CtiHodnotu(reg, QStringLiteral("ZaklUchStupenIdx"), ZaklUchStupenIdx);
    NastaveniNactena = true;
    reg.closeKey();
}

void CtiPozici(platform::RegistryStore &reg, TNastaveniOkna &okno)
{
    reg.openKey(KlicPozice, false);
    CtiHodnotu(reg, QStringLiteral("Maximalni"), okno.Maximalni);
    if (!okno.Maximalni.value_or(false)) {
        CtiHodnotu(reg, QStringLiteral("Vlevo"), okno.Vlevo);
        CtiHodnotu(reg, QStringLiteral("Nahore"), okno.Nahore);
        CtiHodnotu(reg, QStringLiteral("Vyska"), okno.Vyska);
        CtiHodnotu(reg, QStringLiteral("Sirka"), okno.Sirka);
    }
    if (reg.valueExists(QStringLiteral("PosledniPrikaz")))
        PosledniPrikaz = reg.readString(QStringLiteral("PosledniPrikaz"));
    CtiHodnotu(reg, QStringLiteral("RezneRychlosti"), okno.RezneRychlosti);
    reg.closeKey();
}

void CtiBarvy(platform::RegistryStore &reg, bool resetBarev)
{
    reg.openKey(KlicBarvy, false);
    if (resetBarev)
        for (const char *nazev : { "HodnotySpocitane", "HodnotyNepocitane", "JenProCteni" })
            reg.deleteValue(QString::fromLatin1(nazev));
    CtiHodnotu(reg, QStringLiteral("PouzivatBarvy"), PouzivatBarvy);
    CtiHodnotu(reg, QStringLiteral("Obarvovat"), Obarvovat);
    CtiHodnotu(reg, QStringLiteral("HodnotyVstupu"), HodnotyVstupu);
    CtiHodnotu(reg, QStringLiteral("HodnotySpocitane"), HodnotySpocitane);
    CtiHodnotu(reg, QStringLiteral("HodnotyNepocitane"), HodnotyNepocitane);
    CtiHodnotu(reg, QStringLiteral("Kurzor"), Kurzor);
    CtiHodnotu(reg, QStringLiteral("JenProCteni"), JenProCteni);
    CtiHodnotu(reg, QStringLiteral("BarvitRadkySeznamu"), BarvitRadkySeznamu);
    CtiHodnotu(reg, QStringLiteral("RadekSeznamu"), RadekSeznamu);
    reg.closeKey();
}

void VytvoritSlozkuDat()
{
    SlozkaDat = SlozkaDatAplikace() + QLatin1Char('/') + NazevAplikace;
    if (!QDir().mkpath(SlozkaDat))
        throw platform::Exception(QStringLiteral("Unable to create directory %1").arg(SlozkaDat));
}

void HlaseniCteni(const QString &Zprava)
{
    Hlaseni.Dialog(tdChyba,
        TextObecne(QStringLiteral("rsNELZEZEREGISTRU")) + QStringLiteral(".\r")
            + TextObecne(QStringLiteral("rsNAZEVKLICE")) + QStringLiteral(": ") + HlavniKlic
            + QStringLiteral(".\r(") + Zprava + QStringLiteral(".)"),
        rsCHYBA, 0);
}

} // namespace

void NastavitVychoziHodnoty()
{
    PouzivatBarvy = true;
    Obarvovat = 1;
    HodnotyVstupu = clWindow;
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
    return QStringLiteral(",0.") + QString(n, KoncoveNuly ? QLatin1Char('0') : QLatin1Char('#'));
}

QString SlozkaDatAplikace()
{
    QString slozka = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    while (slozka.endsWith(QLatin1Char('/')))
        slozka.chop(1);
    return slozka;
}

void CtiRegistr(TNastaveniOkna &okno)
{
    try {
        platform::RegistryStore reg;
        bool resetBarev = false;
        if (reg.keyExists(HlavniKlic))
            CtiHlavniKlic(reg, okno, resetBarev);
        if (reg.keyExists(KlicPozice))
            CtiPozici(reg, okno);
        if (reg.keyExists(KlicBarvy))
            CtiBarvy(reg, resetBarev);
    } catch (const platform::Exception &e) {
        HlaseniCteni(e.message());
    }
    // Built even after a failed read, so user lists never land in the file-system root; a folder
    // that cannot be made is reported with the same box.
    try {
        VytvoritSlozkuDat();
    } catch (const platform::Exception &e) {
        HlaseniCteni(e.message());
    }
}

void ZapisRegistr(const TNastaveniOkna &okno)
{
    try {
        platform::RegistryStore reg;
        reg.openKey(HlavniKlic, true);
        const int styl = okno.StylMenu.value_or(0);
        reg.writeInteger(QStringLiteral("StylMenu"), styl == 0 || styl == 1 ? styl : 2);
        reg.writeBool(QStringLiteral("StinyMenu"), okno.StinyMenu.value_or(true));
        reg.writeInteger(QStringLiteral("DruhAnimaceMenu"), okno.DruhAnimaceMenu.value_or(1));
        reg.writeInteger(QStringLiteral("DobaTrvaniAnimaceMenu"), okno.DobaTrvaniAnimaceMenu.value_or(150));
        reg.writeBool(QStringLiteral("SkryvatPolozkyMenu"), okno.SkryvatPolozkyMenu.value_or(false));
        reg.writeInteger(
            QStringLiteral("DobaSkryvaniPolozekMenu"), okno.DobaSkryvaniPolozekMenu.value_or(4000));
        reg.writeBool(QStringLiteral("Kalkulacka"), Kalkulacka);
        reg.writeInteger(QStringLiteral("DesetinnychMist"), DesetinnychMist);
        reg.writeString(QStringLiteral("FormatDesetinnychMist"), DesetinnyFormat);
        reg.writeInteger(QStringLiteral("DesetinnychMistG"), DesetinnychMistG);
        reg.writeString(QStringLiteral("FormatDesetinnychMistG"), DesetinnyFormatG);
        reg.writeBool(QStringLiteral("JednotkyNadpisy"), JednotkyNadpisy);
        reg.writeBool(QStringLiteral("ZaokrouhlovatJS"), ZaokrouhlovatJS);
        reg.writeBool(QStringLiteral("TiskVypocitane"), TiskVypocitane);
        reg.writeBool(QStringLiteral("VyberPolozek"), VyberPolozek);
        reg.writeBool(QStringLiteral("VsechnaDesetinnaMista851"), VsechnaDesetinnaMista);
        reg.writeBool(QStringLiteral("KoncoveNuly"), KoncoveNuly);
        reg.writeBool(QStringLiteral("Poprve860"), true);
        reg.writeBool(QStringLiteral("DoSeznamu"), DoSeznamu);
        reg.writeBool(QStringLiteral("PrepocetUhlu"), PrepocetUhlu);
        reg.writeInteger(QStringLiteral("ZaklUchPoleIdx"),
            static_cast<quint32>(okno.ZaklUchPole.value_or(ZaklUchPoleIdx)));
        reg.writeInteger(QStringLiteral("ZaklUchStupenIdx"),
            static_cast<quint32>(okno.ZaklUchStupen.value_or(ZaklUchStupenIdx)));
        reg.closeKey();

        reg.openKey(KlicPozice, true);
        if (okno.Maximalni.value_or(false)) {
            reg.writeBool(QStringLiteral("Maximalni"), true);
        } else {
            reg.writeBool(QStringLiteral("Maximalni"), false);
            reg.writeInteger(QStringLiteral("Vlevo"), static_cast<quint32>(okno.Vlevo.value_or(0)));
            reg.writeInteger(QStringLiteral("Nahore"), static_cast<quint32>(okno.Nahore.value_or(0)));
            reg.writeInteger(QStringLiteral("Vyska"), static_cast<quint32>(okno.Vyska.value_or(0)));
            reg.writeInteger(QStringLiteral("Sirka"), static_cast<quint32>(okno.Sirka.value_or(0)));
        }
        reg.writeString(QStringLiteral("PosledniPrikaz"), PosledniPrikaz);
        reg.writeInteger(
            QStringLiteral("RezneRychlosti"), static_cast<quint32>(okno.RezneRychlosti.value_or(0)));
        reg.closeKey();

        reg.openKey(KlicBarvy, true);
        reg.writeBool(QStringLiteral("PouzivatBarvy"), PouzivatBarvy);
        reg.writeInteger(QStringLiteral("Obarvovat"), Obarvovat);
        reg.writeInteger(QStringLiteral("HodnotyVstupu"), HodnotyVstupu);
        reg.writeInteger(QStringLiteral("HodnotySpocitane"), HodnotySpocitane);
        reg.writeInteger(QStringLiteral("HodnotyNepocitane"), HodnotyNepocitane);
        reg.writeInteger(QStringLiteral("Kurzor"), Kurzor);
        reg.writeInteger(QStringLiteral("JenProCteni"), JenProCteni);
        reg.writeBool(QStringLiteral("BarvitRadkySeznamu"), BarvitRadkySeznamu);
        reg.writeInteger(QStringLiteral("RadekSeznamu"), RadekSeznamu);
        reg.closeKey();
    } catch (const platform::Exception &e) {
        const QString klic = HlavniKlic;
        Hlaseni.Dialog(tdChyba,
            TextObecne(QStringLiteral("rsNELZEDOREGISTRU")) + QLatin1Char(' ') + klic + QStringLiteral(".\r")
                + TextObecne(QStringLiteral("rsNAZEVKLICE")) + QStringLiteral(": ") + klic
                + QStringLiteral(".\r(") + e.message() + QStringLiteral(".)"),
            rsCHYBA, 0);
    }
}

} // namespace convar
