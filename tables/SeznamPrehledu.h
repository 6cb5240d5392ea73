#pragma once

#include <QList>
#include <Qt>

class QWidget;

namespace platform {
class ListView;
}

namespace prehledy {

struct TSloupec
{
    const char *Nadpis; // UTF-8 design caption
    int Sirka; // 0: present but not shown (it carries data for the handlers)
    Qt::Alignment Zarovnani = Qt::AlignLeft;
};

// A read-only list of a reference sheet: its columns, captioned from the language file, its help
// context and the program's alternating row colours.
platform::ListView *NovySeznam(
    QWidget *Rodic, const char *Nazev, int Kontext, const QList<TSloupec> &Sloupce);

} // namespace prehledy
