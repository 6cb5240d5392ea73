#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <array>

namespace tabulky {
class TPoleZaznamu;
struct TRadekSeznamu;
} // namespace tabulky

// The hardness conversion tables: one read-only table per material group, each row a set of
// equivalent values in hardness scales (and tensile strength) as the hardconv library gives
// them.
namespace TvrdostiMat {

// A table: its sheet and list view, the sheet's design caption, the column width in pixels and
// the column captions (scale symbols, not translated). The index is the table's selector.
struct TTabulka
{
    const char *List;
    const char *Seznam;
    const char *Nadpis; // UTF-8
    int Sirka;
    QStringList Sloupce;
};
extern const std::array<TTabulka, 6> Tabulky;

// The text of a cell from a record field: empty for a zero value, "(v)" for a value -v outside
// the test method's defined range (v in the general format of Format), the field's own text for
// a positive value. Throws platform::ConversionError when the field is no number in Format.
QString Bunka(const QString &Pole, const QLocale &Format);

// The row of table Druh made from a record: field 0 its caption, fields 1 to N - 1 its
// sub-items (N the table's columns), no picture; further fields are ignored. Throws
// tabulky::EChybiPole for a record with fewer fields.
tabulky::TRadekSeznamu Radek(const tabulky::TPoleZaznamu &Pole, int Druh, const QLocale &Format);

} // namespace TvrdostiMat
