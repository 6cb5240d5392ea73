#pragma once

#include <QLocale>
#include <QRect>
#include <QString>

#include <optional>
#include <variant>

// Program-wide settings and shared texts. Every page reads these variables directly; the main
// window reads them from the registry when it is created and writes them back when it closes.
namespace convar {

// A colour as the registry stores it: 0x00BBGGRR, or 0xFF0000nn for system colour nn.
using TColor = quint32;
constexpr TColor clWindow = 0xFF000005;
constexpr TColor clInfoBk = 0xFF000018;
constexpr TColor clSilver = 0x00C0C0C0;

extern bool PouzivatBarvy;
extern quint8 Obarvovat; // 0: marking colour on the font, 1: on the background
extern TColor HodnotyVstupu;
extern TColor HodnotySpocitane;
extern TColor HodnotyNepocitane;
extern TColor Kurzor;
extern TColor JenProCteni;
extern bool BarvitRadkySeznamu;
extern TColor RadekSeznamu;
extern bool Kalkulacka;
extern bool VsechnaDesetinnaMista;
extern bool KoncoveNuly;
extern quint8 MaxDesetinnychMist;
extern quint8 DesetinnychMist;
extern QString DesetinnyFormat;
extern quint8 DesetinnychMistG;
extern QString DesetinnyFormatG;
extern quint8 DesetinnychMistT;
extern QString DesetinnyFormatT;
extern quint8 DesetinnychMist1;
extern QString DesetinnyFormat1;
extern bool JednotkyNadpisy;
extern bool ZaokrouhlovatJS;
extern bool DoSeznamu;
extern bool PrepocetUhlu;
extern bool TiskVypocitane;
extern bool NahledSestavy;
extern bool VyberPolozek;
extern int ZaklUchPoleIdx;
extern int ZaklUchStupenIdx;
extern bool NastaveniNactena;
extern QString PosledniPrikaz;
extern QString rsCHYBA, rsVAROVANI, rsINFORMACE, rsPOTVRZENI;
extern QString HlaseniSeznamu;
extern QString SlozkaDat;
extern QLocale FormatCisel;
// Designed column captions of the material-comparison page.
extern QString PorMatSloupce[15];

extern const QString HlavniKlic; // "Software\Kwerta\Pelvantor 8"
extern const QString NazevAplikace; // "Pelvantor 8"

// Puts every variable back to its initial value (program start; tests).
void NastavitVychoziHodnoty();

// ",0." followed by n times "0" (KoncoveNuly) or "#".
QString MaskaDesetinnychMist(quint8 n);

// The user's application-data folder, without a trailing separator.
QString SlozkaDatAplikace();

// Title of error boxes: rsCHYBA, or the built-in "Chyba" while the language file is not loaded.
QString NadpisChyby();
// Text of the box of a guarded step that failed: the error title (NadpisChyby), a blank, the
// step's seven-digit code and a colon, a line break and the reason.
QString ChybaKroku(const QString &Kod, const QString &Duvod);

// Settings that live in the main window's components; the registry sequences read them into and
// write them from this record. A value missing from the registry leaves its field empty.
struct TNastaveniOkna
{
    std::optional<int> StylMenu; // 0 platform default, 1 XP, else standard
    std::optional<bool> StinyMenu;
    std::optional<int> DruhAnimaceMenu;
    std::optional<int> DobaTrvaniAnimaceMenu;
    std::optional<bool> SkryvatPolozkyMenu;
    std::optional<int> DobaSkryvaniPolozekMenu;
    std::optional<bool> Maximalni;
    std::optional<int> Vlevo, Nahore, Vyska, Sirka;
    std::optional<int> RezneRychlosti; // active sub-page of the cutting-speed page
    std::optional<int> ZaklUchPole, ZaklUchStupen; // combo indexes written at close
};

// Reading sequence of the main window's creation: fills the variables and `okno`, builds and
// creates the user data folder. A settings file that cannot be read is reported (with the place
// of its copy) and the defaults stay; a value of the wrong type or out of range keeps its
// default, and one box names every such value; any other registry failure shows the reading
// box and ends the reading.
void CtiRegistr(TNastaveniOkna &okno);
// One value of the settings file as the writing sequence stores it.
struct THodnotaNastaveni
{
    // Values written only together: the window's place, a count of decimal places with its mask.
    enum class TSkupina { Zadna, Poloha, DesetinnaMista, DesetinnaMistaG };

    QString Klic; // below the main key: empty, "Pozice" or "Barvy"
    QString Nazev;
    std::variant<quint32, QString> Hodnota; // a DWORD or a string
    TSkupina Skupina = TSkupina::Zadna;
    // A mask, built from the count of its group: a change of its own is not one of the user's.
    bool Odvozena = false;
};
using THodnotyNastaveni = QList<THodnotaNastaveni>;

// What the writing sequence stores: the variables and `okno` (every component value), in the
// sequence's order.
THodnotyNastaveni HodnotyNastaveni(const TNastaveniOkna &okno);

// Writing sequence of the main window's close, over the settings file as it is at that moment
// (other windows of the program may have saved theirs since this one read it). `Nactene` holds
// the values as this window had them after reading the file (HodnotyNastaveni); a value the
// window has changed since is written, one it has not keeps what the file holds, unless the file
// holds nothing usable there. A group is written whole when one of its values is. The file is
// locked while it is read and written, and written at once. A file that cannot be read (damaged
// by another program while the window ran) is kept, as the start keeps it, the box of the start
// says so, and every value is written. After a write Nactene holds what was written.
void ZapisRegistr(const TNastaveniOkna &okno, THodnotyNastaveni &Nactene);
// The same with nothing read: every value is written.
void ZapisRegistr(const TNastaveniOkna &okno);

} // namespace convar
