#pragma once

#include "platform/Exception.h"

#include <QScopeGuard>
#include <QString>
#include <QStringList>

#include <functional>

// Reading the lists the table libraries return: every export takes a fresh list the caller
// owns, appends one ";"-separated record per row, and the caller splits each record into its
// fields. The fillers of the conversion and reference pages all read their records here.
namespace tabulky {

// A record with fewer fields than the table it belongs to. Raised while a list is filled, it
// reaches the application's error handler, which shows its message; the rows added before stay.
class EChybiPole : public platform::Exception
{
public:
    EChybiPole(const QString &Zaznam, qsizetype Pole);
    const QString &Zaznam() const { return FZaznam; }
    qsizetype Pole() const { return FPole; }

private:
    QString FZaznam;
    qsizetype FPole;
};

// One call of an export: it receives the fresh list (and its own selector, if any, bound by the
// caller).
using TVolani = std::function<void(QStringList &)>;

// The records of one call, in the library's order, however many there are.
QStringList Zaznamy(const TVolani &Volani);

// The fields of one record, split with TRetezce::Parse at ";": two adjacent separators give an
// empty field, a trailing ";" no empty last field.
class TPoleZaznamu
{
public:
    explicit TPoleZaznamu(const QString &Zaznam);

    const QString &Zaznam() const { return FZaznam; }
    qsizetype Pocet() const { return FPole.size(); }
    // Field Index (from 0); EChybiPole when the record has no such field.
    const QString &operator[](qsizetype Index) const;
    // The first Pocet fields; EChybiPole when the record has fewer. Further fields are ignored.
    QStringList Prvni(qsizetype Pocet) const;
    // Field Index taken as a key of section "Polozky" of the language file: its text there.
    QString Polozka(qsizetype Index) const;

private:
    QString FZaznam;
    QStringList FPole;
};

// The text of key Klic of section "Polozky", where the keys the libraries deliver are named.
QString Polozka(const QString &Klic);

// One row of a list view made from a record.
struct TRadekSeznamu
{
    QString Nadpis;
    QStringList Polozky;
    int Obrazek = -1;
    int Skupina = -1;
};

using TPrevodRadku = std::function<TRadekSeznamu(const TPoleZaznamu &)>;

// Suspends the updates of Seznam (a list view) until the returned guard ends, also when a row
// fails on the way.
template<typename TListView> [[nodiscard]] auto Pozastavit(TListView *Seznam)
{
    Seznam->beginUpdate();
    return qScopeGuard([Seznam] { Seznam->endUpdate(); });
}

// Empties Seznam (a platform::ListView) and fills it with one row per record of Volani, made by
// Radek, with the list's updates suspended. When Radek raises (EChybiPole for a short record),
// the rows before it stay, the updates are resumed and the error goes on to the caller.
template<typename TListView>
void NaplnitSeznam(TListView *Seznam, const TVolani &Volani, const TPrevodRadku &Radek)
{
    Seznam->clearItems();
    const QStringList zaznamy = Zaznamy(Volani);
    const auto pozastaveni = Pozastavit(Seznam);
    for (const QString &zaznam : zaznamy) {
        const TRadekSeznamu radek = Radek(TPoleZaznamu(zaznam));
        Seznam->addItem(radek.Nadpis, radek.Polozky, radek.Obrazek, radek.Skupina);
    }
}

} // namespace tabulky
