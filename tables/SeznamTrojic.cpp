#include "tables/SeznamTrojic.h"

#include "frame/SouborSeznamu.h"

#include <QCollator>
#include <QFileInfo>

#include <algorithm>
#include <numeric>

namespace seznamy {

namespace {

QCollator Razeni()
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseSensitive);
    return collator;
}

} // namespace

int Porovnat(const QString &A, const QString &B)
{
    return Razeni().compare(A, B);
}

TSeznamTrojic::TSeznamTrojic(const QString &Soubor, QObject *parent)
    : QObject(parent)
    , FSoubor(Soubor)
{ }

QString TSeznamTrojic::CestaUlozeni() const
{
    return SlozkaUzivatelskychDat() + QLatin1Char('/') + FSoubor;
}

platform::ListFile::Status TSeznamTrojic::NactiSeznam(const QString &Soubor, QString &Hlaseni)
{
    // Changes not yet written are newer than any file, and belong to their own file.
    if (!FUlozeno)
        return platform::ListFile::Status::Loaded;
    FSoubor = Soubor;
    QString cesta = CestaUlozeni();
    if (!QFileInfo::exists(cesta))
        cesta = QStringLiteral("lng/") + Soubor;
    QList<platform::ListRow> radky;
    const platform::ListFile::Status stav = SouborSeznamu::Nacist(cesta, radky, Hlaseni);
    if (stav == platform::ListFile::Status::Missing)
        return stav;
    FRadky.clear();
    FRadky.reserve(radky.size());
    for (const platform::ListRow &r : radky)
        FRadky.append(Prevzit(r));
    return stav;
}

void TSeznamTrojic::Ulozit() const
{
    QList<platform::ListRow> radky;
    radky.reserve(FRadky.size());
    for (const TRadek &r : FRadky)
        radky.append(RadekSouboru(r));
    SouborSeznamu::Ulozit(CestaUlozeni(), radky, Kodovani());
}

int TSeznamTrojic::Pridat(const TRadek &Radek)
{
    FRadky.append(Radek);
    const int novy = Seradit(int(FRadky.size()) - 1);
    OznacitZmenu();
    return novy;
}

void TSeznamTrojic::Zmenit(int Index, const TRadek &Radek)
{
    if (Index >= 0 && Index < FRadky.size())
        FRadky[Index] = Radek;
    OznacitZmenu();
}

void TSeznamTrojic::Smazat(int Index)
{
    if (Index >= 0 && Index < FRadky.size())
        FRadky.removeAt(Index);
    OznacitZmenu();
}

void TSeznamTrojic::Vyprazdnit()
{
    FRadky.clear();
}

void TSeznamTrojic::OznacitZmenu()
{
    FUlozeno = false;
}

int TSeznamTrojic::Seradit(int Sledovany)
{
    const QCollator collator = Razeni();
    QList<int> poradi(FRadky.size());
    std::iota(poradi.begin(), poradi.end(), 0);
    std::stable_sort(poradi.begin(), poradi.end(),
        [&](int a, int b) { return collator.compare(FRadky[a].Nazev, FRadky[b].Nazev) < 0; });
    QList<TRadek> serazene;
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

} // namespace seznamy
