// The registry sequences of unit convar: reading at the main window's creation, writing at its
// close.
#include "frame/Hlaseni.h"
#include "frame/SoubUtility.h"
#include "frame/convar.h"
#include "frame/convar_duvody.h"
#include "platform/Exception.h"
#include "platform/RegistryStore.h"

#include <QStringList>

#include <algorithm>
#include <optional>

namespace convar {

namespace {

const QString Pozice = QStringLiteral("Pozice");
const QString Barvy = QStringLiteral("Barvy");

// The key below the main key (the main key itself for an empty Podklic).
QString CelyKlic(const QString &Podklic)
{
    return Podklic.isEmpty() ? HlavniKlic : HlavniKlic + QLatin1Char('\\') + Podklic;
}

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
        return FReg.openKey(CelyKlic(Podklic), false);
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

// A settings file that is there but could not be read, or not whole: what of it could not be
// read, why, and where its content is kept.
struct TNecitelnySoubor
{
    std::optional<platform::RegistryStore::ReadFailure> Selhani; // none: read but for Casti
    QStringList Casti; // the parts left out of a file read
    platform::RegistryStore::Copy Uschova = platform::RegistryStore::Copy::NotMade;
    QString Soubor;
    QString Kopie;
};

std::optional<TNecitelnySoubor> Necitelny(const platform::RegistryStore &reg)
{
    if (const auto &selhani = reg.readFailure())
        return TNecitelnySoubor { selhani, {}, selhani->copy, reg.filePath(), reg.copyPath() };
    if (const auto &poskozeni = reg.damage())
        return TNecitelnySoubor { {}, poskozeni->parts, poskozeni->copy, reg.filePath(), reg.copyPath() };
    return std::nullopt;
}

// The parts a box names, a line each: so many that a box holds them, and how many more there are.
QString SeznamCasti(TTextyObecne &texty, const QStringList &Casti)
{
    constexpr qsizetype Nejvice = 10;
    QString seznam = Casti.first(std::min(Nejvice, Casti.size())).join(QLatin1Char('\r'));
    if (Casti.size() > Nejvice)
        seznam += QLatin1Char('\r')
            + texty("rsDALSICASTI", "(a dalších %s)", QString::number(Casti.size() - Nejvice));
    return seznam;
}

// Which file, what of it could not be read and why, where its content is kept, and what the
// program does with it (Zaver).
void HlaseniNecitelnehoSouboru(TTextyObecne &texty, const TNecitelnySoubor &soubor, const QString &Zaver)
{
    using Kopie = platform::RegistryStore::Copy;
    QString kopie;
    switch (soubor.Uschova) {
    case Kopie::Made:
        kopie = texty("rsKOPIEREGISTRU", "Jeho obsah je uschován v souboru") + QLatin1Char(' ') + soubor.Kopie
            + QLatin1Char('.');
        break;
    case Kopie::EarlierKept:
        kopie = texty("rsKOPIEREGISTRUZUSTAVA", "Tentýž obsah je už uschován v souboru") + QLatin1Char(' ')
            + soubor.Kopie + QLatin1Char('.');
        break;
    case Kopie::NotMade:
        kopie = texty("rsREGISTRNEZKOPIROVAN", "Soubor nebylo možné zkopírovat.");
        break;
    }
    const QString co = soubor.Selhani
        ? texty("rsNECITELNYREGISTR", "Soubor s nastavením programu nelze přečíst") + QStringLiteral(": ")
            + soubor.Soubor + QStringLiteral(".\r(") + Veta(DuvodNecitelnosti(texty, *soubor.Selhani))
            + QStringLiteral(".)")
        : texty("rsPOSKOZENYREGISTR", "Soubor s nastavením programu nelze přečíst celý")
            + QStringLiteral(": ") + soubor.Soubor + QStringLiteral(".\r")
            + texty(
                "rsCASTIREGISTRU", "Tyto jeho části nemají podobu nastavení programu a program je vynechá")
            + QStringLiteral(":\r") + SeznamCasti(texty, soubor.Casti);
    Hlaseni.Dialog(tdChyba, co + QLatin1Char('\r') + kopie + QLatin1Char('\r') + Zaver, NadpisChyby(), 0);
}

// What the start does with a file it could not read, or not whole.
QString ZaverStartu(TTextyObecne &texty, const TNecitelnySoubor &soubor)
{
    if (soubor.Selhani)
        return texty("rsVYCHOZINASTAVENI",
            "Program pokračuje s výchozím nastavením a při ukončení jím soubor přepíše.");
    return texty(
        "rsBEZPOSKOZENYCHCASTI", "Ostatní nastavení program použije a soubor přepíše bez těchto částí.");
}

// Whether the close found the file unreadable or damaged in a version the user has not been told
// of: one it kept now, or one whose content could not be kept (it is lost by the write). A copy
// kept earlier was named by the box of the start or close that kept it; a folder or special file
// in the file's place holds nothing to keep, and the write says why it fails.
bool NovaNecitelnost(const TNecitelnySoubor &soubor)
{
    using Kopie = platform::RegistryStore::Copy;
    return soubor.Uschova == Kopie::Made
        || (soubor.Uschova == Kopie::NotMade
            && !(soubor.Selhani && soubor.Selhani->cause == platform::RegistryStore::Cause::NotRegular));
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

// Whether the file holds a value of the type of `hodnota` under its name.
bool MaHodnotu(platform::RegistryStore &reg, const THodnotaNastaveni &hodnota)
{
    if (!reg.openKey(CelyKlic(hodnota.Klic), false) || !reg.valueExists(hodnota.Nazev))
        return false;
    try {
        if (std::holds_alternative<quint32>(hodnota.Hodnota))
            reg.readInteger(hodnota.Nazev);
        else
            reg.readString(hodnota.Nazev);
        return true;
    } catch (const platform::RegistryError &) {
        return false;
    }
}

// What the close writes over the file as it is: each value the window changed since it read the
// file (a mask follows its count), each the file lacks or holds unusable, and the rest of their
// groups.
THodnotyNastaveni KZapisu(
    platform::RegistryStore &reg, const THodnotyNastaveni &hodnoty, const THodnotyNastaveni &nactene)
{
    using S = THodnotaNastaveni::TSkupina;
    const auto zmenena = [&](const THodnotaNastaveni &h) {
        if (h.Odvozena)
            return false;
        for (const THodnotaNastaveni &n : nactene) {
            if (n.Klic == h.Klic && n.Nazev == h.Nazev)
                return n.Hodnota != h.Hodnota;
        }
        return true;
    };
    QList<bool> zapsat;
    QList<S> skupiny;
    for (const THodnotaNastaveni &h : hodnoty) {
        zapsat << (zmenena(h) || !MaHodnotu(reg, h));
        if (zapsat.last() && h.Skupina != S::Zadna)
            skupiny << h.Skupina;
    }
    THodnotyNastaveni vysledek;
    for (qsizetype i = 0; i < hodnoty.size(); ++i) {
        if (zapsat[i] || (hodnoty[i].Skupina != S::Zadna && skupiny.contains(hodnoty[i].Skupina)))
            vysledek << hodnoty[i];
    }
    return vysledek;
}

void Zapsat(platform::RegistryStore &reg, const THodnotaNastaveni &hodnota)
{
    reg.openKey(CelyKlic(hodnota.Klic), true);
    if (const auto *cislo = std::get_if<quint32>(&hodnota.Hodnota))
        reg.writeInteger(hodnota.Nazev, *cislo);
    else
        reg.writeString(hodnota.Nazev, std::get<QString>(hodnota.Hodnota));
}

} // namespace

void CtiRegistr(TNastaveniOkna &okno)
{
    TTextyObecne texty;
    QStringList chybne;
    try {
        platform::RegistryStore reg;
        if (const std::optional<TNecitelnySoubor> necitelny = Necitelny(reg))
            HlaseniNecitelnehoSouboru(texty, *necitelny, ZaverStartu(texty, *necitelny));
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

THodnotyNastaveni HodnotyNastaveni(const TNastaveniOkna &okno)
{
    using S = THodnotaNastaveni::TSkupina;
    THodnotyNastaveni hodnoty;
    QString klic;
    const auto pridat = [&](const char *nazev, std::variant<quint32, QString> hodnota, S skupina = S::Zadna,
                            bool odvozena = false) {
        hodnoty.append({ klic, QString::fromLatin1(nazev), std::move(hodnota), skupina, odvozena });
    };
    const auto ano = [](bool b) { return quint32(b ? 1 : 0); };
    const auto cislo = [](int n) { return static_cast<quint32>(n); }; // two's complement

    const int styl = okno.StylMenu.value_or(0);
    pridat("StylMenu", cislo(styl == 0 || styl == 1 ? styl : 2));
    pridat("StinyMenu", ano(okno.StinyMenu.value_or(true)));
    pridat("DruhAnimaceMenu", cislo(okno.DruhAnimaceMenu.value_or(1)));
    pridat("DobaTrvaniAnimaceMenu", cislo(okno.DobaTrvaniAnimaceMenu.value_or(150)));
    pridat("SkryvatPolozkyMenu", ano(okno.SkryvatPolozkyMenu.value_or(false)));
    pridat("DobaSkryvaniPolozekMenu", cislo(okno.DobaSkryvaniPolozekMenu.value_or(4000)));
    pridat("Kalkulacka", ano(Kalkulacka));
    pridat("DesetinnychMist", quint32(DesetinnychMist), S::DesetinnaMista);
    pridat("FormatDesetinnychMist", DesetinnyFormat, S::DesetinnaMista, true);
    pridat("DesetinnychMistG", quint32(DesetinnychMistG), S::DesetinnaMistaG);
    pridat("FormatDesetinnychMistG", DesetinnyFormatG, S::DesetinnaMistaG, true);
    pridat("JednotkyNadpisy", ano(JednotkyNadpisy));
    pridat("ZaokrouhlovatJS", ano(ZaokrouhlovatJS));
    pridat("TiskVypocitane", ano(TiskVypocitane));
    pridat("VyberPolozek", ano(VyberPolozek));
    pridat("VsechnaDesetinnaMista851", ano(VsechnaDesetinnaMista));
    pridat("KoncoveNuly", ano(KoncoveNuly));
    pridat("Poprve860", ano(true));
    pridat("DoSeznamu", ano(DoSeznamu));
    pridat("PrepocetUhlu", ano(PrepocetUhlu));
    pridat("ZaklUchPoleIdx", cislo(okno.ZaklUchPole.value_or(ZaklUchPoleIdx)));
    pridat("ZaklUchStupenIdx", cislo(okno.ZaklUchStupen.value_or(ZaklUchStupenIdx)));

    klic = Pozice;
    // A maximised window leaves its last normal place as stored.
    const bool maximalni = okno.Maximalni.value_or(false);
    pridat("Maximalni", ano(maximalni), S::Poloha);
    if (!maximalni) {
        pridat("Vlevo", cislo(okno.Vlevo.value_or(0)), S::Poloha);
        pridat("Nahore", cislo(okno.Nahore.value_or(0)), S::Poloha);
        pridat("Vyska", cislo(okno.Vyska.value_or(0)), S::Poloha);
        pridat("Sirka", cislo(okno.Sirka.value_or(0)), S::Poloha);
    }
    pridat("PosledniPrikaz", PosledniPrikaz);
    pridat("RezneRychlosti", cislo(okno.RezneRychlosti.value_or(0)));

    klic = Barvy;
    pridat("PouzivatBarvy", ano(PouzivatBarvy));
    pridat("Obarvovat", quint32(Obarvovat));
    pridat("HodnotyVstupu", HodnotyVstupu);
    pridat("HodnotySpocitane", HodnotySpocitane);
    pridat("HodnotyNepocitane", HodnotyNepocitane);
    pridat("Kurzor", Kurzor);
    pridat("JenProCteni", JenProCteni);
    pridat("BarvitRadkySeznamu", ano(BarvitRadkySeznamu));
    pridat("RadekSeznamu", RadekSeznamu);
    return hodnoty;
}

void ZapisRegistr(const TNastaveniOkna &okno, THodnotyNastaveni &Nactene)
{
    TTextyObecne texty;
    const THodnotyNastaveni hodnoty = HodnotyNastaveni(okno);
    std::optional<TNecitelnySoubor> necitelny;
    QString chyba;
    try {
        // Locked from the reading to the write, so that no other window's save falls between.
        platform::RegistryStore reg(
            platform::RegistryStore::defaultFilePath(), platform::RegistryStore::Lock::Exclusive);
        necitelny = Necitelny(reg);
        if (necitelny && !NovaNecitelnost(*necitelny))
            necitelny.reset();
        for (const THodnotaNastaveni &hodnota : KZapisu(reg, hodnoty, Nactene))
            Zapsat(reg, hodnota);
        reg.closeKey();
        Nactene = hodnoty;
    } catch (const platform::RegistryWriteError &e) {
        chyba = Veta(DuvodZapisu(texty, e));
    } catch (const platform::Exception &e) {
        chyba = e.message();
    }
    // The boxes wait until the file is unlocked, so that no other window waits for an answer.
    if (necitelny)
        HlaseniNecitelnehoSouboru(texty, *necitelny,
            texty("rsPREPSANIPRIUKONCENI", "Program jej nyní přepíše nastavením, se kterým běžel."));
    if (!chyba.isEmpty())
        HlaseniZapisu(texty, chyba);
}

void ZapisRegistr(const TNastaveniOkna &okno)
{
    THodnotyNastaveni nic;
    ZapisRegistr(okno, nic);
}

} // namespace convar
