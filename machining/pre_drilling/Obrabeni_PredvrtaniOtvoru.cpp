// Page logic of pre-drilling (A11): the marking of the reaming tools and the report.
#include "frame/ReportF.h"
#include "frame/StandardniSestava.h"
#include "frame/VystupyStranek.h"
#include "machining/Obrabeni.h"
#include "machining/pre_drilling/PredvrtaniOtvoruL.h"

#include <QLabel>

namespace Obrabeni {

namespace {

TListPredvrtaniOtvoru *ListStranky()
{
    return NajitList<TListPredvrtaniOtvoru>("tsPredvrtaniOtvoru");
}

// The shell previews and prints the reaming sheet only; the tapping sheet has no report.
const bool Vystupy = VystupyStranek::Registrovat(QStringLiteral("A11"),
    { [] { return &StrankaPredvrtaniOtvoru.SpravnyVysledek; }, [] { StrankaPredvrtaniOtvoru.Nahled(); },
        {} });

} // namespace

void TPredvrtaniOtvoru::ObarveniVystruzovani()
{
    SpravnyVysledek = true;
    if (const TListPredvrtaniOtvoru *list = ListStranky()) {
        for (QWidget *pole : { list->jvcePredvrtOtvVysVrtak, list->jvcePredvrtOtvVysVyhrubnik,
                 list->jvcePredvrtOtvVysVystruznik })
            znaceni::OznacitSpocitane(pole);
    }
}

void TPredvrtaniOtvoru::Nahled() const
{
    const TListPredvrtaniOtvoru *list = ListStranky();
    if (!list)
        return;
    list->ZacitSestavu();
    if (list->AktivniPodlist() == TListPredvrtaniOtvoru::Vystruzovani) {
        int n = 0;
        for (TRadekVys r : { TRadekVys::Prumer, TRadekVys::Toler, TRadekVys::Vrtak, TRadekVys::Pridavek,
                 TRadekVys::Vyhrubnik, TRadekVys::Zmenseni, TRadekVys::Vystruznik }) {
            const QLabel *jednotka = list->Jednotka(r);
            sestava::Radek(++n, list->Popisek(r), list->Hodnota(r), jednotka ? jednotka->text() : QString());
        }
        if (ReportForm) // the diameter is chosen from the table's list, yet a number
            ReportForm->rllblHodnota(1)->setCellType(report::CellType::Number);
    }
    sestava::Dokoncit();
}

} // namespace Obrabeni
