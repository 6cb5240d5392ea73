// Page logic of the two points (C10): the report of the sheet with its chart.
#include "frame/ReportF.h"
#include "frame/StandardniSestava.h"
#include "frame/VystupyStranek.h"
#include "mathematics/Matematika.h"
#include "mathematics/two_points/GrafMeziBody.h"
#include "mathematics/two_points/MeziBodyL.h"
#include "platform/report/ReportItems.h"

#include <QGroupBox>
#include <QLabel>

namespace Matematika {

namespace {

const bool Vystupy = VystupyStranek::Registrovat(QStringLiteral("C10"),
    { [] { return &StrankaMeziBody.SpravnyVysledek; }, [] { StrankaMeziBody.Nahled(); }, {} });

} // namespace

void TMeziBody::Nahled() const
{
    const TListMeziBody *list = NajitList<TListMeziBody>("tsMeziBody");
    if (!list || !ReportForm)
        return;
    VycistitReport();
    ReportForm->rllblPolozka->setCaption(list->caption());
    const auto skupina = [](int N, const QGroupBox *Skupina) {
        sestava::Radek(N, Skupina->title(), nullptr, QString(), QString());
    };
    skupina(1, list->gbxMeziBodyBodA);
    sestava::Radek(2, list->lblMeziBodyAx, list->jvceMeziBodyBodAx);
    sestava::Radek(3, list->lblMeziBodyAy, list->jvceMeziBodyBodAy);
    skupina(5, list->gbxMeziBodyBodB);
    sestava::Radek(6, list->lblMeziBodyBx, list->jvceMeziBodyBodBx);
    sestava::Radek(7, list->lblMeziBodyBy, list->jvceMeziBodyBodBy);
    skupina(9, list->gbxMeziBodyBodS);
    sestava::Radek(10, list->lblMeziBodySx, list->jvceMeziBodyBodSx);
    sestava::Radek(11, list->lblMeziBodySy, list->jvceMeziBodyBodSy);
    sestava::Radek(13, list->lblMeziBodyVzdalenostAB, list->jvceMeziBodyVzdalenostAB);
    sestava::Radek(14, list->lblMeziBodyUhelAB, list->jvceMeziBodyUhelAB, QStringLiteral("°"));
    // Drawn for the report at the picture's own size: never through the clipboard.
    ReportForm->rlimgTvorba->setPicture(
        list->chMeziBody->Obrazek(ReportForm->rlimgTvorba->geometry().size()));
    sestava::Dokoncit();
}

} // namespace Matematika
