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

// Initialising this constant performs the registration during static initialisation, before main
// runs. The lambdas put off touching BritoveDesticky until they are called, so the order in which
// the two globals are constructed does not matter.
const bool Vystupy = VystupyStranek::Registrovat(QStringLiteral("E09"),
    { [] { return &BritoveDesticky.SpravnyVysledek; }, [] { BritoveDesticky.Nahled(); }, {} });

} // namespace

void TBritoveDesticky::Nahled() const
{
    // The texts come from the labels of the sheet itself, so the report follows whatever the sheet
    // currently shows. The sheet and the report form are both checked before the report is
    // cleared, so an early return leaves it as it stood.
    const TListBritoveDesticky *l = NajitList<TListBritoveDesticky>("tsBritoveDesticky");
    if (!l || !ReportForm)
        return;
    VycistitReport();
    ReportForm->rllblPolozka->setCaption(l->caption());
    using sestava::TRadekSestavy;
    // Text, empty value in plain style, and the meaning in the unit column; a meaning that is a
    // size or an angle ("12,700 mm", "80°") is a value there.
    const auto radek = [](int N, const QString &Text, const QString &Vyznam) {
        return TRadekSestavy(N, Text, QString(), sestava::TStylHodnoty::Zadny, nullptr, Vyznam);
    };
    const auto rozmer = [&](int N, const QString &Text, const QLabel *Vyznam) {
        return radek(N, Text, Vyznam->text()).HodnotaVJednotce();
    };
    // The caption is put together from the shared tolerance label, a space and the label of the
    // kind, so rows 6 to 8 share their first part and differ in Druh and in the value.
    const auto tolerance = [&](int N, const QLabel *Druh, const QLabel *Vyznam) {
        return radek(N, l->lblBdTolerance->text() + QLatin1Char(' ') + Druh->text(), Vyznam->text())
            .HodnotaVJednotce(QStringLiteral("± "));
    };
    // The first argument numbers the rows 1 to 17 in the order listed; a row put in between means
    // renumbering those after it. Row 1 alone takes its meaning from Kod(), the others from a
    // label.
    sestava::Radky({
        radek(1, l->lblBdKod->text(), l->Kod()),
        radek(2, l->lblBdTvar->text(), l->lblBdZnak1Popis->text()),
        rozmer(3, l->lblBdUhelSpicky->text(), l->lblBdZnak1Uhel),
        radek(4, l->lblBdSkupina->text(), l->lblBdZnak1Skupina->text()),
        rozmer(5, l->lblBdUhelHrbetu->text(), l->lblBdZnak2Popis),
        tolerance(6, l->lblBdTolVepsKruznice, l->lblBdZnak3Kruznice),
        tolerance(7, l->lblBdTolTlousDesticky, l->lblBdZnak3Tloustka),
        tolerance(8, l->lblBdRozmerM, l->lblBdZnak3RozmerM),
        radek(9, l->lblBdProvedeni->text(), l->lblBdZnak4Popis->text()),
        rozmer(10, l->lblBdDelkaRezneHrany->text(), l->lblBdZnak5Popis),
        rozmer(11, l->lblBdVepsanaKruznice->text(), l->lblZnak5Kruznice),
        rozmer(12, l->lblBdTloustkaDesticky->text(), l->lblBdZnak6Popis),
        rozmer(13, l->lblBdPolomerSpicky->text(), l->lblBdZnak7Popis),
        rozmer(14, l->lblBdUhelNastaveni->text(), l->lblBdZnak7UhNastaveni),
        rozmer(15, l->lblBdUhelFazetky->text(), l->lblBdZnak7UhFazetky),
        radek(16, l->lblBdReznaHrana->text(), l->lblBdZnak8Popis->text()),
        radek(17, l->lblBdSmerPosuvu->text(), l->lblBdZnak9Popis->text()),
    });
    sestava::Dokoncit();
}

} // namespace Prehledy
