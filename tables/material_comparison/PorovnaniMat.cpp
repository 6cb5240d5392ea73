#include "tables/material_comparison/PorovnaniMat.h"

#include "frame/SouborSeznamu.h"
#include "platform/ListFile.h"

#include <QFileInfo>

#include <algorithm>
#include <numeric>

namespace PorovnaniMat {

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
    return c >= u'a' && c <= u'z' ? char16_t(c - u'a' + u'A') : c;
}

} // namespace

int Porovnat(const QString &A, const QString &B)
{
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

QString TPorMat::CestaUlozeni() const
{
    return SlozkaUzivatelskychDat() + QLatin1Char('/') + QLatin1String(Soubor);
}

void TPorMat::NactiSeznam(QString &Hlaseni)
{
    // Changes not yet written are newer than any file.
    if (!FUlozeno)
        return;
    QString cesta = CestaUlozeni();
    if (!QFileInfo::exists(cesta))
        cesta = QLatin1String(Soubor);
    QList<platform::ListRow> radky;
    if (SouborSeznamu::Nacist(cesta, radky, Hlaseni) == platform::ListFile::Status::Missing)
        return;
    FRadky.clear();
    FRadky.reserve(radky.size());
    for (const platform::ListRow &r : radky) {
        TRadekPorMat radek { r.text(QString::fromLatin1(Sloupce[0].Prvek)), {} };
        for (int k = 1; k <= PocetNorem; ++k)
            radek.Oznaceni.append(r.text(QString::fromLatin1(Sloupce[k].Prvek)));
        FRadky.append(radek);
    }
    Q_EMIT zmeneno();
}

void TPorMat::Ulozit() const
{
    QList<platform::ListRow> radky;
    radky.reserve(FRadky.size());
    for (const TRadekPorMat &r : FRadky) {
        platform::ListRow radek;
        radek.append(QLatin1String(Sloupce[0].Prvek), r.Typ);
        for (int k = 1; k <= PocetNorem; ++k)
            radek.append(QLatin1String(Sloupce[k].Prvek), r.Oznaceni.value(k - 1));
        radky.append(radek);
    }
    SouborSeznamu::Ulozit(CestaUlozeni(), radky);
}

int TPorMat::Pridat(const TRadekPorMat &Radek)
{
    FRadky.append(Radek);
    OznacitZmenu();
    return int(FRadky.size()) - 1;
}

void TPorMat::Zmenit(int Index, const TRadekPorMat &Radek)
{
    if (Index >= 0 && Index < FRadky.size())
        FRadky[Index] = Radek;
    OznacitZmenu();
}

void TPorMat::Smazat(int Index)
{
    if (Index >= 0 && Index < FRadky.size())
        FRadky.removeAt(Index);
    OznacitZmenu();
}

void TPorMat::OznacitZmenu()
{
    FUlozeno = false;
    Q_EMIT zmeneno();
}

int TPorMat::Seradit(int Sloupec, int Sledovany)
{
    if (Sloupec < 1 || Sloupec > PocetNorem)
        return Sledovany;
    QList<int> poradi(FRadky.size());
    std::iota(poradi.begin(), poradi.end(), 0);
    std::stable_sort(poradi.begin(), poradi.end(), [this, Sloupec](int a, int b) {
        return Porovnat(FRadky[a].Oznaceni.value(Sloupec - 1), FRadky[b].Oznaceni.value(Sloupec - 1)) < 0;
    });
    QList<TRadekPorMat> serazene;
    serazene.reserve(FRadky.size());
    int novy = -1;
    for (int i = 0; i < poradi.size(); ++i) {
        serazene.append(FRadky[poradi[i]]);
        if (poradi[i] == Sledovany)
            novy = i;
    }
    FRadky = serazene;
    return novy;
}

int TPorMat::Najit(const QString &Text) const
{
    for (int k = PocetNorem; k >= 1; --k) {
        for (int i = 0; i < FRadky.size(); ++i) {
            if (FRadky[i].Oznaceni.value(k - 1).compare(Text, Qt::CaseInsensitive) == 0)
                return i;
        }
    }
    return -1;
}

TPorMat &PorMat()
{
    static TPorMat Seznam;
    return Seznam;
}

} // namespace PorovnaniMat
