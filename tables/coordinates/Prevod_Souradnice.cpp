// The report of the coordinates page: both groups with their diagrams on the coordinates layout.
#include "frame/Obrazky.h"
#include "frame/ReportF.h"
#include "frame/StandardniSestava.h"
#include "frame/VystupyStranek.h"
#include "platform/widgets/PageControl.h"
#include "tables/Prevod.h"
#include "tables/coordinates/SouradniceL.h"

#include <QGroupBox>
#include <QLabel>

namespace Prevod {

namespace {

const bool Vystupy = VystupyStranek::Registrovat(QStringLiteral("D07"),
    { [] { return &StrankaSouradnice.SpravnyVysledek; }, [] { StrankaSouradnice.Nahled(); }, {} });

// Row N of the layout: the field's caption, and its shown text in its font style.
void Radek(TReportForm &r, int N, const QLabel *Popisek, const QWidget *Pole)
{
    r.rllblTextSo(N)->setCaption(Popisek->text());
    r.rllblHodnotaSo(N)->setFontStyle(Pole->font());
    r.rllblHodnotaSo(N)->setCaption(sestava::TextPole(Pole));
}

} // namespace

void TSouradnice::Nahled() const
{
    const TListSouradnice *list = NajitList<TListSouradnice>("tsSouradnice");
    if (!list || !ReportForm)
        return;
    VycistitReport();
    TReportForm &r = *ReportForm;
    const platform::TabSheet *stranka = list->pageControl() ? list->pageControl()->activePage() : list;
    r.rllblPolozkaSo->setCaption(stranka->caption());
    r.rllblTextSo(1)->setCaption(list->gbSoPolarni->title());
    Radek(r, 2, list->lblSoPruvodic, list->jvceSoPruvodic);
    Radek(r, 3, list->lblSoAmplituda, list->jvceSoAmplituda);
    r.rllblTextSo(4)->setCaption(list->gbSoKartezske->title());
    Radek(r, 5, list->lblSoVzdalenostX, list->jvceSoVzdalenostX);
    Radek(r, 6, list->lblSoVzdalenostY, list->jvceSoVzdalenostY);
    r.rlimgPolarniSo->setSvg(list->imgSoPolarni->svg());
    r.rlimgKartezskeSo->setSvg(list->imgSoKartezske->svg());
    r.Dokoncit(r.rlrptSouradnice, r.rllblInfoSo);
}

} // namespace Prevod
