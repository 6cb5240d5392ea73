// The report of the thread-deviation sheet and its outputs for the main window.
#include "frame/HlavniRozhrani.h"
#include "frame/KostraListu.h"
#include "frame/ReportF.h"
#include "frame/Tisk.h"
#include "frame/VystupyStranek.h"
#include "platform/report/ReportItems.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/RadioGroup.h"
#include "precision/Presnost.h"
#include "precision/thread_deviations/UchylkyZavituL.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

// Preview and print only: the sheet has no export.
const bool Vystupy = VystupyStranek::Registrovat(QStringLiteral("B08"),
    { [] { return &UchylkyZavitu.SpravnyVysledek; }, [] { UchylkyZavitu.Nahled(); }, {} });

// A caption and a value of the report's head.
struct TPar
{
    QString Titulek;
    QString Hodnota;
};

QString Volba(const platform::RadioGroup *Typ)
{
    return Typ->item(Typ->itemIndex());
}

// The inputs of the active family, in the order of the report's pairs.
QList<TPar> Pary(const TListUchylkyZavitu &L, int Rodina)
{
    using T = TListUchylkyZavitu;
    const TPar zavit { L.lblUchylZavZavit[Rodina]->text(), L.cbxUchylZavZavit[Rodina]->text() };
    const TPar typ { L.rgpUchylZavTyp[Rodina]->caption(), Volba(L.rgpUchylZavTyp[Rodina]) };
    const auto tolerance
        = [](const QGroupBox *Skupina, std::initializer_list<const platform::ComboBox *> Vybery) {
              QString text;
              for (const platform::ComboBox *v : Vybery)
                  text += v->text();
              return TPar { Skupina->title(), text };
          };
    switch (Rodina) {
    case T::M:
        return { { zavit.Titulek, zavit.Hodnota + QStringLiteral(" x ") + L.cbxUchylZavMStoupani->text() },
            typ,
            tolerance(L.gbxUchylZavMTolerance,
                { L.cbxUchylZavMStupenS, L.cbxUchylZavMPoleS, L.cbxUchylZavMStupenMV, L.cbxUchylZavMPoleMV }),
            { L.lblUchylZavMDelka->text(), L.cbxUchylZavMDelka->text() } };
    case T::G:
        if (!L.cbxUchylZavGTrida->isEnabled())
            return { zavit, typ };
        return { zavit, typ, { L.lblUchylZavGTrida->text(), L.cbxUchylZavGTrida->text() } };
    case T::Rx:
        return { zavit, typ, { L.lblUchylZavRxDruh->text(), L.cbxUchylZavRxDruh->text() } };
    case T::Tr:
        return { { zavit.Titulek, zavit.Hodnota + QStringLiteral(" x ") + L.cbxUchylZavTrStoupani->text() },
            typ,
            tolerance(L.gbxUchylZavTrTolerance,
                { L.cbxUchylZavTrStupenS, L.cbxUchylZavTrPoleS, L.cbxUchylZavTrStupenMV,
                    L.cbxUchylZavTrPoleMV }),
            { L.lblUchylZavTrDelka->text(), L.cbxUchylZavTrDelka->text() } };
    case T::UNx:
        return { { zavit.Titulek, zavit.Hodnota + QLatin1Char('-') + L.lblUchylZavUNxStoupani->text() }, typ,
            { L.lblUchylZavUNxRada->text(), L.cbxUchylZavUNxRada->text() },
            { L.lblUchylZavUNxTrida->text(), L.cbxUchylZavUNxTrida->text() },
            { L.lblUchylZavUNxDelka->text(), L.cbxUchylZavUNxDelka->text() } };
    default:
        return { zavit, typ };
    }
}

} // namespace

void TUchylkyZavitu::Nahled() const
{
    const auto *l = NajitList<TListUchylkyZavitu>("tsUchylkyZavitu");
    if (!l || !ReportForm)
        return;
    TReportForm &f = *ReportForm;
    // Labels with their design styles, memos and picture: nothing of an earlier report stays.
    f.VycistitReport(f.rlrptUchylkyZavitu);
    const int rodina = l->pcUchylkyZavitu->activePageIndex();
    const platform::TabSheet *list = l->pcUchylkyZavitu->activePage();
    f.rllblPolozkaUz->setCaption(
        l->caption() + QStringLiteral(" (") + (list ? list->caption() : QString()) + QStringLiteral(" )"));
    if (rodina < 0 || rodina >= TListUchylkyZavitu::PocetRodin)
        return;
    const QList<TPar> pary = Pary(*l, rodina);
    for (int i = 0; i < pary.size(); ++i) {
        f.rllblTextUz(i + 1)->setCaption(pary[i].Titulek);
        f.rllblHodnotaUz(i + 1)->setCaption(pary[i].Hodnota);
        // a thread's size, kind, tolerance and length are designations
        f.rllblHodnotaUz(i + 1)->setCellType(report::CellType::Text);
    }
    f.rllblHodnotaUz(1)->setFontStyle(report::FontStyle::Bold);
    f.rllblText_Rozmery->setCaption(l->bbUchylZavVypocet[rodina]->text() + QLatin1Char(':'));

    const platform::ListView *seznam = l->lvUchylkyZavitu;
    if (seznam->itemCount() > 0) {
        TiskRTF.TabulkaTxt(*f.rlmHlavickaUz,
            { { seznam->columnCaption(0), seznam->columnCaption(1), seznam->columnCaption(2) } }, {});
        QList<QStringList> radky;
        for (int i = 0; i < seznam->itemCount(); ++i) {
            const platform::ListItem *radek = seznam->item(i);
            radky << QStringList { radek->caption(), radek->subItem(0), radek->subItem(1) };
        }
        using report::CellType;
        TiskRTF.TabulkaTxt(*f.rlmRozmeryUz, radky, { CellType::Text, CellType::Number, CellType::Number });
    }
    f.Dokoncit(f.rlrptUchylkyZavitu, f.rllblInfoUz);
}
