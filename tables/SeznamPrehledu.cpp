#include "tables/SeznamPrehledu.h"

#include "frame/HlavniRozhrani.h"
#include "frame/KontextNapovedy.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/Tag.h"

#include <QHeaderView>

namespace prehledy {

platform::ListView *NovySeznam(QWidget *Rodic, const char *Nazev, int Kontext, const QList<TSloupec> &Sloupce)
{
    auto *seznam = new platform::ListView(Rodic);
    seznam->setObjectName(QLatin1String(Nazev));
    platform::setTag(seznam, -1);
    for (const TSloupec &s : Sloupce) {
        const int sloupec = seznam->addColumn(QString::fromUtf8(s.Nadpis), s.Sirka, s.Zarovnani, -1);
        if (s.Sirka == 0)
            seznam->header()->hideSection(sloupec);
    }
    napoveda::NastavitKontext(seznam, Kontext);
    if (THlavniRozhrani *okno = hlavni::Okno())
        okno->BarvenRadkuListView(seznam);
    return seznam;
}

} // namespace prehledy
