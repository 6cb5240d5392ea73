// The report of the indexable-insert sheet: the designation and the meaning of each position
// as the sheet shows them.
#include "frame/ReportF.h"
#include "frame/StandardniSestava.h"
#include "frame/VystupyStranek.h"
#include "tables/Prehledy.h"
#include "tables/indexable_inserts/BritoveDestickyL.h"

#include <QLabel>

namespace Prehledy {

namespace {

const bool Vystupy = VystupyStranek::Registrovat(QStringLiteral("E09"),
    { [] { return BritoveDesticky.SpravnyVysledek; }, [] { BritoveDesticky.Nahled(); }, {} });

} // namespace

void TBritoveDesticky::Nahled() const
{
    const TListBritoveDesticky *l = NajitList<TListBritoveDesticky>("tsBritoveDesticky");
    if (!l || !ReportForm)
        return;
    VycistitReport();
    ReportForm->rllblPolozka->setCaption(l->caption());
    using sestava::TRadekSestavy;
    // Text, empty value in plain style, and the meaning in the unit column.
    const auto radek = [](int N, const QString &Text, const QString &Vyznam) {
        return TRadekSestavy(N, Text, QString(), sestava::TStylHodnoty::Zadny, nullptr, Vyznam);
    };
    const auto tolerance
        = [&](const QLabel *Druh) { return l->lblBdTolerance->text() + QLatin1Char(' ') + Druh->text(); };
    const QString plusMinus = QStringLiteral("± ");
    sestava::Radky({
        radek(1, l->lblBdKod->text(), l->Kod()),
        radek(2, l->lblBdTvar->text(), l->lblBdZnak1Popis->text()),
        radek(3, l->lblBdUhelSpicky->text(), l->lblBdZnak1Uhel->text()),
        radek(4, l->lblBdSkupina->text(), l->lblBdZnak1Skupina->text()),
        radek(5, l->lblBdUhelHrbetu->text(), l->lblBdZnak2Popis->text()),
        radek(6, tolerance(l->lblBdTolVepsKruznice), plusMinus + l->lblBdZnak3Kruznice->text()),
        radek(7, tolerance(l->lblBdTolTlousDesticky), plusMinus + l->lblBdZnak3Tloustka->text()),
        radek(8, tolerance(l->lblBdRozmerM), plusMinus + l->lblBdZnak3RozmerM->text()),
        radek(9, l->lblBdProvedeni->text(), l->lblBdZnak4Popis->text()),
        radek(10, l->lblBdDelkaRezneHrany->text(), l->lblBdZnak5Popis->text()),
        radek(11, l->lblBdVepsanaKruznice->text(), l->lblZnak5Kruznice->text()),
        radek(12, l->lblBdTloustkaDesticky->text(), l->lblBdZnak6Popis->text()),
        radek(13, l->lblBdPolomerSpicky->text(), l->lblBdZnak7Popis->text()),
        radek(14, l->lblBdUhelNastaveni->text(), l->lblBdZnak7UhNastaveni->text()),
        radek(15, l->lblBdUhelFazetky->text(), l->lblBdZnak7UhFazetky->text()),
        radek(16, l->lblBdReznaHrana->text(), l->lblBdZnak8Popis->text()),
        radek(17, l->lblBdSmerPosuvu->text(), l->lblBdZnak9Popis->text()),
    });
    sestava::Dokoncit();
}

} // namespace Prehledy
