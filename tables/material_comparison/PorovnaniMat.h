#pragma once

#include "frame/SouborSeznamu.h"
#include "platform/ListFile.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <array>

// The material comparison: the user's list of materials, each named in fourteen designation
// standards, with its machining group.
namespace PorovnaniMat {

// Designations of a row: columns 1 to 14 of the list.
inline constexpr int PocetNorem = 14;

// A column of the list: its element in the file, its design caption, its width in pixels, its
// flag picture (-1: none) and the row dialog's field.
struct TSloupec
{
    const char *Prvek;
    const char *Nadpis; // UTF-8
    int Sirka;
    int Vlajka;
    const char *Pole;
};
// Column 0 is the group ("Typ"), columns 1 to 14 the designations.
extern const std::array<TSloupec, PocetNorem + 1> Sloupce;

// The list file's name; the user's copy lives in the user data folder, the default copy under
// this bare name in the current folder.
inline constexpr char Soubor[] = "porovnanimaterialu.xml";

struct TRadekPorMat
{
    QString Typ; // the group letter as stored, any text
    QStringList Oznaceni; // always PocetNorem texts
    platform::UnmappedElements Nezname = {}; // the rest of the file's row

    bool operator==(const TRadekPorMat &) const = default;
};

// The group of a "Typ": "P" 0, "M" 1, "K" 2, "N" 3, "S" 4 (the whole text, upper case);
// anything else -1.
int SkupinaTypu(const QString &Typ);

// Sort order of designations: code units in order, the ASCII letters a to z taken as upper
// case (so "c45" equals "C45" and "Č" follows "Z"). Negative, zero or positive.
int Porovnat(const QString &A, const QString &B);

// A designation as the row dialog stores it: "-" for an empty text.
QString Oznaceni(const QString &Text);

// What a sort did to the rows: reordered them as a whole (Vse), or moved at most the one row
// Odkud to Kam (nothing moved when the two are equal). Sledovany: where the followed row went.
struct TRazeni
{
    int Sledovany = -1;
    bool Vse = false;
    int Odkud = -1;
    int Kam = -1;
};

// The list in memory, the one the page shows. Ulozeno is clear from the first change until the
// list is written. The list knows the column it stands sorted by, so that sorting again after
// an add or an edit moves only the row that changed.
class TPorMat : public QObject
{
    Q_OBJECT

public:
    const QList<TRadekPorMat> &Radky() const { return FRadky; }

    bool Ulozeno() const { return FUlozeno; }
    void setUlozeno(bool Ulozeno) { FUlozeno = Ulozeno; }

    // Reads the user's copy, else the default copy: every row of the file in the order of the
    // row numbers, a missing element as an empty text. A missing file keeps the rows and sets
    // Hlaseni to the "rsNENISOUBOR" message with the file's name; an unreadable one empties the
    // list and sets the message that says why (SouborSeznamu::Nacist). A list with unsaved changes
    // is not read again; one whose read or taking in a close stopped keeps its rows.
    void NactiSeznam(QString &Hlaseni);
    // Writes every row, in the list's order, atomically to the user's copy (folder created when
    // missing). Throws platform::Exception with the reason; the flag is the caller's.
    void Ulozit() const;
    QString CestaUlozeni() const;
    // The user's copy and the rows it is to hold.
    SouborSeznamu::TObsah Obsah() const;

    // Each edit clears the saved flag; an index out of range changes nothing else. Pridat
    // appends the row and returns its index. A changed row keeps what its file's row held beyond
    // its fields.
    int Pridat(const TRadekPorMat &Radek);
    void Zmenit(int Index, const TRadekPorMat &Radek);
    void Smazat(int Index);
    void OznacitZmenu();

    // Sorts the rows ascending by designation column Sloupec (1 to 14) with Porovnat, rows that
    // compare equal keeping their order; Sledovany -1 stays -1. Another column changes nothing.
    // A list sorted by that column but for one added or edited row moves that row alone.
    TRazeni Seradit(int Sloupec, int Sledovany = -1);

    // The row whose designation in the highest-numbered column equals Text as a whole, letter
    // case aside and "." and "," alike after a digit ("1,4301" finds "1.4301" and "1.4301"
    // finds "1,4301", whatever the locale); the first such row of that column; -1 when no
    // column has one.
    int Najit(const QString &Text) const;

private:
    // A changed row: the one row that may stand out of the sort order.
    void Zmeneny(int Index);
    // Puts row FMimo in its place by column FRazeno, as the stable sort would.
    TRazeni Zaradit(int Sledovany);

    QList<TRadekPorMat> FRadky;
    bool FUlozeno = true;
    int FRazeno = 0; // the column the rows stand sorted by, 0: none known
    int FMimo = -1; // the one row that may stand out of that order
};

// The program's list.
TPorMat &PorMat();

} // namespace PorovnaniMat
