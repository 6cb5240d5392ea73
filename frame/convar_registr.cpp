// The registry sequences of unit convar: reading at the main window's creation, writing at its
// close.
#include "frame/Hlaseni.h"
#include "frame/SoubUtility.h"
#include "frame/convar.h"
#include "frame/convar_duvody.h"
#include "platform/Exception.h"
#include "platform/RegistryStore.h"

namespace convar {

namespace {

const QString Pozice = QStringLiteral("Pozice");
const QString Barvy = QStringLiteral("Barvy");

// Reads the values of one key. A value that is there but unusable (another type, a number out
// of the DWORD range) leaves its variable as it was and is named in Chybne, as the box shows it:
// relative to the main key ("Pozice\PosledniPrikaz").
class TCtenar
{
public:
    TCtenar(platform::RegistryStore &Reg, QStringList &Chybne)
        : FReg(Reg)
        , FChybne(Chybne)
    { }

    // Opens the key (the main key for an empty Podklic); false when it is missing.
    bool Otevrit(const QString &Podklic)
    {
        FPredpona = Podklic.isEmpty() ? QString() : Podklic + QLatin1Char('\\');
        return FReg.openKey(Podklic.isEmpty() ? HlavniKlic : HlavniKlic + QLatin1Char('\\') + Podklic, false);
    }

    template<typename T> void Cti(const QString &Nazev, T &Cil)
    {
        if (!FReg.valueExists(Nazev))
            return;
        try {
            Precist(Nazev, Cil);
        } catch (const platform::RegistryError &) {
            FChybne << FPredpona + Nazev;
        }
    }

private:
    void Precist(const QString &n, bool &cil) { cil = FReg.readBool(n); }
    // A byte takes the low 8 bits of the stored number.
    void Precist(const QString &n, quint8 &cil) { cil = static_cast<quint8>(FReg.readInteger(n) & 0xFF); }
    void Precist(const QString &n, quint32 &cil) { cil = FReg.readInteger(n); }
    // Signed numbers (window positions) are stored as their 32-bit two's complement.
    void Precist(const QString &n, int &cil) { cil = static_cast<int>(FReg.readInteger(n)); }
    void Precist(const QString &n, QString &cil) { cil = FReg.readString(n); }
    template<typename T> void Precist(const QString &n, std::optional<T> &cil)
    {
        T hodnota {};
        Precist(n, hodnota);
        cil = hodnota;
    }

    platform::RegistryStore &FReg;
    QStringList &FChybne;
    QString FPredpona;
};

void CtiHlavniKlic(TCtenar &cti, platform::RegistryStore &reg, TNastaveniOkna &okno, bool &resetBarev)
{
    if (!reg.valueExists(QStringLiteral("Poprve860"))) {
        // written by an older version: its number formats and colours are not trusted
        for (const char *nazev : { "VsechnaDesetinnaMista851", "DesetinnychMist", "DesetinnychMistG",
                 "KoncoveNuly", "VyberPolozek" })
            reg.deleteValue(QString::fromLatin1(nazev));
        resetBarev = true;
    }
    cti.Cti(QStringLiteral("StylMenu"), okno.StylMenu);
    cti.Cti(QStringLiteral("StinyMenu"), okno.StinyMenu);
    cti.Cti(QStringLiteral("DruhAnimaceMenu"), okno.DruhAnimaceMenu);
    cti.Cti(QStringLiteral("DobaTrvaniAnimaceMenu"), okno.DobaTrvaniAnimaceMenu);
    cti.Cti(QStringLiteral("SkryvatPolozkyMenu"), okno.SkryvatPolozkyMenu);
    cti.Cti(QStringLiteral("DobaSkryvaniPolozekMenu"), okno.DobaSkryvaniPolozekMenu);
    cti.Cti(QStringLiteral("Kalkulacka"), Kalkulacka);
    cti.Cti(QStringLiteral("ZaokrouhlovatJS"), ZaokrouhlovatJS);
    cti.Cti(QStringLiteral("TiskVypocitane"), TiskVypocitane);
    cti.Cti(QStringLiteral("VsechnaDesetinnaMista851"), VsechnaDesetinnaMista);
    cti.Cti(QStringLiteral("DesetinnychMist"), DesetinnychMist);
    cti.Cti(QStringLiteral("DesetinnychMistG"), DesetinnychMistG);
    cti.Cti(QStringLiteral("JednotkyNadpisy"), JednotkyNadpisy);
    cti.Cti(QStringLiteral("VyberPolozek"), VyberPolozek);
    cti.Cti(QStringLiteral("KoncoveNuly"), KoncoveNuly);
    cti.Cti(QStringLiteral("DoSeznamu"), DoSeznamu);
    cti.Cti(QStringLiteral("PrepocetUhlu"), PrepocetUhlu);
    cti.Cti(QStringLiteral("ZaklUchPoleIdx"), ZaklUchPoleIdx);
    cti.Cti(QStringLiteral("ZaklUchStupenIdx"), ZaklUchStupenIdx);
    NastaveniNactena = true;
    reg.closeKey();
}

void CtiPozici(TCtenar &cti, platform::RegistryStore &reg, TNastaveniOkna &okno)
{
    cti.Cti(QStringLiteral("Maximalni"), okno.Maximalni);
    if (!okno.Maximalni.value_or(false)) {
        cti.Cti(QStringLiteral("Vlevo"), okno.Vlevo);
        cti.Cti(QStringLiteral("Nahore"), okno.Nahore);
        cti.Cti(QStringLiteral("Vyska"), okno.Vyska);
        cti.Cti(QStringLiteral("Sirka"), okno.Sirka);
    }
    cti.Cti(QStringLiteral("PosledniPrikaz"), PosledniPrikaz);
    cti.Cti(QStringLiteral("RezneRychlosti"), okno.RezneRychlosti);
    reg.closeKey();
}

void CtiBarvy(TCtenar &cti, platform::RegistryStore &reg, bool resetBarev)
{
    if (resetBarev)
        for (const char *nazev : { "HodnotySpocitane", "HodnotyNepocitane", "JenProCteni" })
            reg.deleteValue(QString::fromLatin1(nazev));
    cti.Cti(QStringLiteral("PouzivatBarvy"), PouzivatBarvy);
    cti.Cti(QStringLiteral("Obarvovat"), Obarvovat);
    cti.Cti(QStringLiteral("HodnotyVstupu"), HodnotyVstupu);
    cti.Cti(QStringLiteral("HodnotySpocitane"), HodnotySpocitane);
    cti.Cti(QStringLiteral("HodnotyNepocitane"), HodnotyNepocitane);
    cti.Cti(QStringLiteral("Kurzor"), Kurzor);
    cti.Cti(QStringLiteral("JenProCteni"), JenProCteni);
    cti.Cti(QStringLiteral("BarvitRadkySeznamu"), BarvitRadkySeznamu);
    cti.Cti(QStringLiteral("RadekSeznamu"), RadekSeznamu);
    reg.closeKey();
}

void HlaseniCteni(TTextyObecne &texty, const QString &Zprava)
{
    Hlaseni.Dialog(tdChyba,
        texty("rsNELZEZEREGISTRU", "Nastavení programu nelze načíst z registru") + QStringLiteral(".\r")
            + texty("rsNAZEVKLICE", "Název klíče") + QStringLiteral(": ") + HlavniKlic
            + QStringLiteral(".\r(") + Zprava + QStringLiteral(".)"),
        NadpisChyby(), 0);
}

// The user data folder: built from the application-data folder, made when it is missing; a
// folder that cannot be made is told with why.
void VytvoritSlozkuDat(TTextyObecne &texty)
{
    SlozkaDat = SlozkaDatAplikace() + QLatin1Char('/') + NazevAplikace;
    const int chyba = VytvoritSlozku(SlozkaDat);
    if (chyba == 0)
        return;
    Hlaseni.Dialog(tdChyba,
        texty("rsNELZEVYTVORITSLOZKU", "Složku pro data programu nelze vytvořit") + QStringLiteral(": ")
            + SlozkaDat + QStringLiteral(".\r(") + Veta(DuvodSystemu(texty, chyba)) + QStringLiteral(".)"),
        NadpisChyby(), 0);
}

// The settings file is there but unreadable: which file, why, where its content is kept.
void HlaseniNecitelnehoSouboru(TTextyObecne &texty, const platform::RegistryStore &reg)
{
    using Kopie = platform::RegistryStore::Copy;
    const platform::RegistryStore::ReadFailure &selhani = *reg.readFailure();
    QString kopie;
    switch (selhani.copy) {
    case Kopie::Made:
        kopie = texty("rsKOPIEREGISTRU", "Jeho obsah je uschován v souboru") + QLatin1Char(' ')
            + reg.copyPath() + QLatin1Char('.');
        break;
    case Kopie::EarlierKept:
        kopie = texty("rsKOPIEREGISTRUZUSTAVA", "Tentýž obsah je už uschován v souboru") + QLatin1Char(' ')
            + reg.copyPath() + QLatin1Char('.');
        break;
    case Kopie::NotMade:
        kopie = texty("rsREGISTRNEZKOPIROVAN", "Soubor nebylo možné zkopírovat.");
        break;
    }
    Hlaseni.Dialog(tdChyba,
        texty("rsNECITELNYREGISTR", "Soubor s nastavením programu nelze přečíst") + QStringLiteral(": ")
            + reg.filePath() + QStringLiteral(".\r(") + Veta(DuvodNecitelnosti(texty, selhani))
            + QStringLiteral(".)\r") + kopie + QLatin1Char('\r')
            + texty("rsVYCHOZINASTAVENI",
                "Program pokračuje s výchozím nastavením a při ukončení jím soubor přepíše."),
        NadpisChyby(), 0);
}

void HlaseniChybnychHodnot(TTextyObecne &texty, const QStringList &chybne)
{
    Hlaseni.Dialog(tdChyba,
        texty("rsCHYBNEHODNOTYREGISTRU", "Tyto hodnoty nastavení jsou chybné a platí pro ně výchozí hodnoty")
            + QStringLiteral(":\r") + chybne.join(QLatin1Char('\r')) + QLatin1Char('\r')
            + texty("rsNAZEVKLICE", "Název klíče") + QStringLiteral(": ") + HlavniKlic + QLatin1Char('.'),
        NadpisChyby(), 0);
}

void HlaseniZapisu(TTextyObecne &texty, const QString &Zprava)
{
    Hlaseni.Dialog(tdChyba,
        texty("rsNELZEDOREGISTRU", "Nastavení programu nelze uložit do registru pod klíč") + QLatin1Char(' ')
            + HlavniKlic + QStringLiteral(".\r") + texty("rsNAZEVKLICE", "Název klíče") + QStringLiteral(": ")
            + HlavniKlic + QStringLiteral(".\r(") + Zprava + QStringLiteral(".)"),
        NadpisChyby(), 0);
}

} // namespace

void CtiRegistr(TNastaveniOkna &okno)
{
    TTextyObecne texty;
    QStringList chybne;
    try {
        platform::RegistryStore reg;
        if (reg.readFailure())
            HlaseniNecitelnehoSouboru(texty, reg);
        TCtenar cti(reg, chybne);
        bool resetBarev = false;
        if (cti.Otevrit({}))
            CtiHlavniKlic(cti, reg, okno, resetBarev);
        if (cti.Otevrit(Pozice))
            CtiPozici(cti, reg, okno);
        if (cti.Otevrit(Barvy))
            CtiBarvy(cti, reg, resetBarev);
    } catch (const platform::RegistryWriteError &e) {
        // the values of an older version could not be deleted from the file
        HlaseniCteni(texty, Veta(DuvodZapisu(texty, e)));
    } catch (const platform::Exception &e) {
        HlaseniCteni(texty, e.message());
    }
    if (!chybne.isEmpty())
        HlaseniChybnychHodnot(texty, chybne);
    // Built even after a failed read, so user lists never land in the file-system root.
    VytvoritSlozkuDat(texty);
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

        reg.openKey(HlavniKlic + QLatin1Char('\\') + Pozice, true);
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

        reg.openKey(HlavniKlic + QLatin1Char('\\') + Barvy, true);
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
    } catch (const platform::RegistryWriteError &e) {
        TTextyObecne texty;
        HlaseniZapisu(texty, Veta(DuvodZapisu(texty, e)));
    } catch (const platform::Exception &e) {
        TTextyObecne texty;
        HlaseniZapisu(texty, e.message());
    }
}

} // namespace convar
