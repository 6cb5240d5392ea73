/*
 * Holds the list of materials in memory, converts it to and from the rows of the list file, and
 * sorts and searches it by designation. Reading replaces the rows only after every one has been
 * converted. Each edit clears the saved flag, and adding or changing a row also records it in
 * FMimo as possibly out of order. Seradit uses that with FRazeno to choose between moving one row
 * and a stable sort of the whole list. Writing does not set the saved flag; the caller does so
 * after success.
 */
#include "tables/material_comparison/PorovnaniMat.h"

#include "frame/SouborSeznamu.h"
#include "platform/ListFile.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace PorovnaniMat {

// Entry k describes the text at index k - 1 of Oznaceni, and the same order is used by the file
// conversion and the view's columns. Prvek is the name looked up in the file, so renaming one
// would leave that column of existing files unread. The two German columns share picture 2, so the
// picture numbers end at 12.
const std::array<TSloupec, PocetNorem + 1> Sloupce = { {
    { "Typ", "Skupina", 55, -1, "cbxSkupina" },
    { "CZ-CSN", "CZ (ČSN)", 90, 0, "edtCZ" },
    { "EU-En", "EU (En)", 125, 1, "edtEU" },
    { "D-W.-nr.", "D (W.-nr.)", 100, 2, "edtD_W" },
    { "D-DIN", "D (DIN)", 115, 2, "edtD_D" },
    { "F-AFNOR", "F (AFNOR)", 130, 3, "edtF" },
    { "I-UNI", "I (UNI)", 125, 4, "edtI" },
    { "S-SS", "S (SS)", 90, 5, "edtS" },
    { "PL-PN", "PL (PN)", 110, 6, "edtPL" },
    { "A-ONORM", "A (ÖNORM)", 120, 7, "edtA" },
    { "GB-BS", "GB (BS)", 85, 8, "edtGB" },
    { "RUS-GOST", "RUS (GOST)", 105, 9, "edtRUS" },
    { "USA-ASTM", "USA (ASTM)", 105, 10, "edtUSA" },
    { "PRC-GB", "PRC (GB)", 100, 11, "edtPRC" },
    { "J-JIS", "J (JIS)", 100, 12, "edtJ" },
} };

int SkupinaTypu(const QString &Typ)
{
    // The position of a letter is the group number, which the sheet also uses as group id and
    // state picture; its group names must stay in this order.
    static const QString Pismena[] = { QStringLiteral("P"), QStringLiteral("M"), QStringLiteral("K"),
        QStringLiteral("N"), QStringLiteral("S") };
    for (int i = 0; i < int(std::size(Pismena)); ++i) {
        if (Typ == Pismena[i])
            return i;
    }
    return -1;
}

namespace {

char16_t Velke(char16_t c)
{
    // Only a to z are changed, whatever the locale, so "č" and "Č" remain different.
    return c >= u'a' && c <= u'z' ? char16_t(c - u'a' + u'A') : c;
}

} // namespace

int Porovnat(const QString &A, const QString &B)
{
    // The common length decides first, then the shorter text goes first: "C45" comes before
    // "C45E". Digits are compared as characters, not as numbers, so "1.10" comes before "1.9".
    const qsizetype n = std::min(A.size(), B.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t a = Velke(A[i].unicode());
        const char16_t b = Velke(B[i].unicode());
        if (a != b)
            return a < b ? -1 : 1;
    }
    return A.size() == B.size() ? 0 : (A.size() < B.size() ? -1 : 1);
}

QString Oznaceni(const QString &Text)
{
    return Text.isEmpty() ? QStringLiteral("-") : Text;
}

namespace {

// A row of the file as the list holds it, and back: a missing element as an empty text.
TRadekPorMat RadekZeSouboru(const platform::ListRow &Zaznam)
{
    TRadekPorMat radek { Zaznam.text(QString::fromLatin1(Sloupce[0].Prvek)), {} };
    // A text is appended even for a missing element, so later columns do not slip to a lower
    // index.
    for (int k = 1; k <= PocetNorem; ++k)
        radek.Oznaceni.append(Zaznam.text(QString::fromLatin1(Sloupce[k].Prvek)));
    return radek;
}

platform::ListRow RadekSouboru(const TRadekPorMat &Radek)
{
    platform::ListRow radek;
    radek.append(QLatin1String(Sloupce[0].Prvek), Radek.Typ);
    // value() yields an empty text past the end of a short list, where indexing would be out of
    // range.
    for (int k = 1; k <= PocetNorem; ++k)
        radek.append(QLatin1String(Sloupce[k].Prvek), Radek.Oznaceni.value(k - 1));
    return radek;
}

} // namespace

QString TPorMat::CestaUlozeni() const
{
    return SlozkaUzivatelskychDat() + QLatin1Char('/') + QLatin1String(Soubor);
}

void TPorMat::NactiSeznam(QString &Hlaseni)
{
    // Changes not yet written are newer than any file.
    if (!FUlozeno)
        return;
    using platform::ListFile::Status;
    QList<platform::ListRow> radky;
    const Status stav = SouborSeznamu::Nacist(CestaUlozeni(), QLatin1String(Soubor), radky, Hlaseni);
    if (stav == Status::Missing || stav == Status::Cancelled)
        return;
    // Taken in whole or not at all: a close may stop it.
    SouborSeznamu::TPruchod pruchod;
    QList<TRadekPorMat> prevzate;
    prevzate.reserve(radky.size());
    for (const platform::ListRow &r : std::as_const(radky)) {
        if (!pruchod.Dalsi())
            return;
        prevzate.append(SouborSeznamu::Prevzit<TRadekPorMat>(r, RadekZeSouboru, RadekSouboru));
    }
    FRadky = std::move(prevzate);
    // The order of the file is not known to be sorted, so the next Seradit must sort the whole
    // list. FMimo would otherwise point into the replaced rows.
    FRazeno = 0;
    FMimo = -1;
}

void TPorMat::Ulozit() const
{
    SouborSeznamu::Ulozit(Obsah());
}

SouborSeznamu::TObsah TPorMat::Obsah() const
{
    QList<platform::ListRow> radky;
    radky.reserve(FRadky.size());
    for (const TRadekPorMat &r : FRadky)
        radky.append(SouborSeznamu::Zapsat(r, RadekSouboru));
    return { CestaUlozeni(), radky };
}

int TPorMat::Pridat(const TRadekPorMat &Radek)
{
    FRadky.append(Radek);
    OznacitZmenu();
    Zmeneny(int(FRadky.size()) - 1);
    return int(FRadky.size()) - 1;
}

void TPorMat::Zmenit(int Index, const TRadekPorMat &Radek)
{
    OznacitZmenu();
    if (Index < 0 || Index >= FRadky.size())
        return;
    SouborSeznamu::Nahradit(FRadky[Index], Radek);
    Zmeneny(Index);
}

void TPorMat::Smazat(int Index)
{
    OznacitZmenu();
    if (Index < 0 || Index >= FRadky.size())
        return;
    FRadky.removeAt(Index);
    // Removing a row leaves the others in order, so FRazeno stays valid and only the noted index
    // is adjusted: with FMimo 5, deleting row 3 makes it 4.
    if (FMimo == Index)
        FMimo = -1;
    else if (FMimo > Index)
        --FMimo;
}

void TPorMat::OznacitZmenu()
{
    FUlozeno = false;
}

void TPorMat::Zmeneny(int Index)
{
    // Changing row 3 twice keeps FMimo at 3; changing row 7 after that clears FRazeno, and the
    // next sort goes over the whole list.
    if (FMimo < 0 || FMimo == Index)
        FMimo = Index;
    else
        FRazeno = 0; // two rows out of order: only a whole sort helps
}

TRazeni TPorMat::Seradit(int Sloupec, int Sledovany)
{
    if (Sloupec < 1 || Sloupec > PocetNorem)
        return { Sledovany };
    // FRazeno 0 cannot match here, as Sloupec is at least 1, so a list of unknown order goes on to
    // the whole sort.
    if (Sloupec == FRazeno)
        return Zaradit(Sledovany);
    // Indexes are sorted instead of rows, so the followed row can be recognised by its old index.
    // With poradi 2, 0, 1 and Sledovany 0, the row is found at i = 1.
    QList<int> poradi(FRadky.size());
    std::iota(poradi.begin(), poradi.end(), 0);
    std::stable_sort(poradi.begin(), poradi.end(), [this, Sloupec](int a, int b) {
        return Porovnat(FRadky[a].Oznaceni.value(Sloupec - 1), FRadky[b].Oznaceni.value(Sloupec - 1)) < 0;
    });
    QList<TRadekPorMat> serazene;
    serazene.reserve(FRadky.size());
    TRazeni razeni { -1, true };
    for (int i = 0; i < poradi.size(); ++i) {
        serazene.append(FRadky[poradi[i]]);
        if (poradi[i] == Sledovany)
            razeni.Sledovany = i;
    }
    FRadky = serazene;
    FRazeno = Sloupec;
    FMimo = -1;
    return razeni;
}

TRazeni TPorMat::Zaradit(int Sledovany)
{
    const int odkud = std::exchange(FMimo, -1);
    if (odkud < 0)
        return { Sledovany, false, -1, -1 };
    const int k = FRazeno - 1;
    // The row is taken out first because the binary searches below need the remaining rows to be
    // sorted. The positions od, po and kam are therefore counted without it.
    const TRadekPorMat radek = FRadky.takeAt(odkud);
    const QString klic = radek.Oznaceni.value(k);
    const auto mensi
        = [k](const TRadekPorMat &r, const QString &t) { return Porovnat(r.Oznaceni.value(k), t) < 0; };
    const auto vetsi
        = [k](const QString &t, const TRadekPorMat &r) { return Porovnat(t, r.Oznaceni.value(k)) < 0; };
    // Among rows of an equal designation the row keeps its place, as a stable sort keeps it.
    const int od = int(std::lower_bound(FRadky.cbegin(), FRadky.cend(), klic, mensi) - FRadky.cbegin());
    const int po = int(std::upper_bound(FRadky.cbegin(), FRadky.cend(), klic, vetsi) - FRadky.cbegin());
    // The range od to po is where the row may stand among its equals. For od 2 and po 4, a row
    // from 0 goes to 2, one from 3 stays, and one from 6 goes to 4.
    const int kam = std::clamp(odkud, od, po);
    FRadky.insert(kam, radek);
    // The followed row shifts by one when the moved row passes over it. Moving 2 to 5 turns a
    // followed 4 into 3; moving 5 to 2 turns a followed 2 into 3.
    int sledovany = Sledovany;
    if (Sledovany == odkud)
        sledovany = kam;
    else if (odkud < Sledovany && Sledovany <= kam)
        --sledovany;
    else if (kam <= Sledovany && Sledovany < odkud)
        ++sledovany;
    return { sledovany, false, odkud, kam };
}

namespace {

// A decimal separator of either locale.
bool Oddelovac(QChar Znak)
{
    return Znak == u'.' || Znak == u',';
}

// Whether the designation is the searched text: letter case aside, and either decimal separator
// after a digit for either ("1,4301" is "1.4301").
bool JeHledany(const QString &Oznaceni, const QString &Text)
{
    if (Oznaceni.size() != Text.size())
        return false;
    for (qsizetype i = 0; i < Text.size(); ++i) {
        if (QStringView(Oznaceni).mid(i, 1).compare(QStringView(Text).mid(i, 1), Qt::CaseInsensitive) == 0)
            continue;
        // Different characters pass only if both are separators and a digit stands before:
        // "1,4301" matches "1.4301", but "A,B" does not match "A.B".
        if (!(Oddelovac(Oznaceni[i]) && Oddelovac(Text[i]) && i > 0 && Oznaceni[i - 1].isDigit()))
            return false;
    }
    return true;
}

} // namespace

int TPorMat::Najit(const QString &Text) const
{
    // A whole column is searched before the next lower one, so a match in column 9 of row 20 wins
    // over one in column 3 of row 0.
    for (int k = PocetNorem; k >= 1; --k) {
        for (int i = 0; i < FRadky.size(); ++i) {
            if (JeHledany(FRadky[i].Oznaceni.value(k - 1), Text))
                return i;
        }
    }
    return -1;
}

TPorMat &PorMat()
{
    // Built on the first call, so it can be used whatever the order of static initialisation.
    static TPorMat Seznam;
    return Seznam;
}

} // namespace PorovnaniMat
