#include "tables/SeznamTrojic.h"

#include "frame/SouborSeznamu.h"

#include <QCollator>

#include <algorithm>
#include <numeric>
#include <vector>

namespace seznamy {

namespace {

// The program's collation, made again only when the program's locale changed.
const QCollator &Razeni()
{
    static QCollator collator = [] {
        QCollator c;
        c.setCaseSensitivity(Qt::CaseSensitive);
        return c;
    }();
    if (collator.locale() != QLocale())
        collator.setLocale(QLocale());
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
    using platform::ListFile::Status;
    FSoubor = Soubor;
    QList<platform::ListRow> radky;
    const Status stav
        = SouborSeznamu::Nacist(CestaUlozeni(), QStringLiteral("lng/") + Soubor, radky, Hlaseni);
    if (stav == Status::Missing || stav == Status::Cancelled)
        return stav;
    // Taken in whole or not at all: a close may stop it.
    SouborSeznamu::TPruchod pruchod;
    QList<TRadek> prevzate;
    prevzate.reserve(radky.size());
    const auto cist = [this](const platform::ListRow &r) { return Prevzit(r); };
    const auto psat = [this](const TRadek &r) { return RadekSouboru(r); };
    for (const platform::ListRow &r : std::as_const(radky)) {
        if (!pruchod.Dalsi())
            return Status::Cancelled;
        prevzate.append(SouborSeznamu::Prevzit<TRadek>(r, cist, psat));
    }
    bool serazeno = true;
    for (int i = 0; serazeno && i + 1 < prevzate.size(); ++i) {
        if (!pruchod.Dalsi())
            return Status::Cancelled;
        serazeno = Porovnat(prevzate[i].Nazev, prevzate[i + 1].Nazev) <= 0;
    }
    FRadky = std::move(prevzate);
    FSerazeno = serazeno;
    return stav;
}

void TSeznamTrojic::Ulozit() const
{
    SouborSeznamu::Ulozit(Obsah());
}

SouborSeznamu::TObsah TSeznamTrojic::Obsah() const
{
    QList<platform::ListRow> radky;
    radky.reserve(FRadky.size());
    const auto psat = [this](const TRadek &r) { return RadekSouboru(r); };
    for (const TRadek &r : FRadky)
        radky.append(SouborSeznamu::Zapsat(r, psat));
    return { CestaUlozeni(), radky, Kodovani() };
}

int TSeznamTrojic::Pridat(const TRadek &Radek)
{
    OznacitZmenu();
    if (!FSerazeno) {
        FRadky.append(Radek);
        return Seradit(int(FRadky.size()) - 1);
    }
    const QCollator &collator = Razeni();
    const auto misto = std::upper_bound(FRadky.cbegin(), FRadky.cend(), Radek,
        [&](const TRadek &a, const TRadek &b) { return collator.compare(a.Nazev, b.Nazev) < 0; });
    const int novy = int(misto - FRadky.cbegin());
    FRadky.insert(novy, Radek);
    return novy;
}

void TSeznamTrojic::Zmenit(int Index, const TRadek &Radek)
{
    OznacitZmenu();
    if (Index < 0 || Index >= FRadky.size())
        return;
    SouborSeznamu::Nahradit(FRadky[Index], Radek);
    // A new caption may stand out of order; the list is not sorted again.
    if (FSerazeno)
        FSerazeno = VPoradi(Index - 1) && VPoradi(Index);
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
    FSerazeno = true;
}

void TSeznamTrojic::OznacitZmenu()
{
    FUlozeno = false;
}

bool TSeznamTrojic::VPoradi(int Index) const
{
    if (Index < 0 || Index + 1 >= FRadky.size())
        return true;
    return Porovnat(FRadky[Index].Nazev, FRadky[Index + 1].Nazev) <= 0;
}

int TSeznamTrojic::Seradit(int Sledovany)
{
    // One key per row, so the sort compares keys instead of collating the texts again.
    const QCollator &collator = Razeni();
    std::vector<QCollatorSortKey> klice;
    klice.reserve(FRadky.size());
    for (const TRadek &r : std::as_const(FRadky))
        klice.push_back(collator.sortKey(r.Nazev));
    QList<int> poradi(FRadky.size());
    std::iota(poradi.begin(), poradi.end(), 0);
    std::stable_sort(
        poradi.begin(), poradi.end(), [&](int a, int b) { return klice[a].compare(klice[b]) < 0; });
    QList<TRadek> serazene;
    serazene.reserve(FRadky.size());
    int novy = -1;
    for (int i = 0; i < poradi.size(); ++i) {
        serazene.append(FRadky[poradi[i]]);
        if (poradi[i] == Sledovany)
            novy = i;
    }
    FRadky = serazene;
    FSerazeno = true;
    return novy;
}

} // namespace seznamy
