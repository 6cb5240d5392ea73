// The report of the limits-and-fits sheet and its outputs for the main window.
#include "frame/KostraListu.h"
#include "frame/ReportF.h"
#include "frame/StandardniSestava.h"
#include "frame/VystupyStranek.h"
#include "platform/report/ReportItems.h"
#include "platform/widgets/ComboBox.h"
#include "precision/Presnost.h"
#include "precision/limits_fits/GrafUchylek.h"
#include "precision/limits_fits/ZakladniUchylkyL.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {

const bool Vystupy = VystupyStranek::Registrovat(QStringLiteral("B01"),
    { [] { return &Presnost::ZakladniUchylky.SpravnyVysledek; }, [] { Presnost::ZakladniUchylky.Nahled(); },
        [] { Presnost::ZakladniUchylky.ExportDat(); } });

// What follows the nominal size: " H7" of "25 H7" in the ISO system, " [0,1/-0,2 ]" of
// "25 [0,1/-0,2 ]" with deviations typed by the user.
QString Tolerovani(const TListZakladniUchylky &L)
{
    if (L.chkZakUchylPouzivat->isChecked())
        return QLatin1Char(' ') + L.cbxZakUchylPole->currentText() + L.cbxZakUchylStupen->currentText();
    return QStringLiteral(" [") + sestava::TextPole(L.jvceZakUchylUchylkaHorni) + QLatin1Char('/')
        + sestava::TextPole(L.jvceZakUchylUchylkaDolni) + QStringLiteral(" ]");
}

} // namespace

namespace Presnost {

void TZakladniUchylky::Nahled() const
{
    const auto *l = NajitList<TListZakladniUchylky>("tsZakladniUchylky");
    if (!l || !ReportForm)
        return;
    using sestava::TRadekSestavy;
    using S = sestava::TStylHodnoty;
    const auto pole = [](int N, const QLabel *Titulek, const platform::NumericEdit *Pole, const QString &J) {
        return TRadekSestavy(
            N, Titulek ? Titulek->text() : QString(), sestava::TextPole(Pole), S::Pole, Pole, J);
    };
    const bool mereni = l->jvceZakUchylZmereny->value() > 0 && l->VzdalenostiPlati();
    sestava::Zacit(l->caption());
    sestava::Radky({
        TRadekSestavy::ZPole(1, l->lblZakUchylJmenovity->text(), l->jvceZakUchylJmenovity)
            .SPriponou(Tolerovani(*l)),
        pole(2, l->lblZakUchylTolerance, l->jvceZakUchylTolerance, l->lblZakUchylToleranceJ->text()),
        pole(3, nullptr, l->jvceZakUchylToleranceM, l->lblZakUchylToleranceMJ->text()),
        pole(4, l->lblZakUchylUchylkaHorni, l->jvceZakUchylUchylkaHorni, l->lblZakUchylUchylkaHorniJ->text()),
        pole(5, l->lblZakUchylUchylkaDolni, l->jvceZakUchylUchylkaDolni, l->lblZakUchylUchylkaDolniJ->text()),
        pole(6, l->lblZakUchylRozmerHorni, l->jvceZakUchylRozmerHorni, l->lblZakUchylRozmerHorniJ->text()),
        pole(7, l->lblZakUchylRozmerDolni, l->jvceZakUchylRozmerDolni, l->lblZakUchylRozmerDolniJ->text()),
        TRadekSestavy(8, l->bbZakUchylStred->text(), sestava::TextPole(l->jvceZakUchylStred), S::Pole,
            l->jvceZakUchylStred, l->lblZakUchylStredJ->text()),
        pole(9, l->lblZakUchylZmereny, l->jvceZakUchylZmereny, l->sbZakUchylZmereny->text()).Kdyz(mereni),
        TRadekSestavy(10, l->bbZakUchylVzdalenosti->text(), QString()).Kdyz(mereni),
        pole(11, l->lblZakUchylOdHorniho, l->jvceZakUchylOdHorniho, l->lblZakUchylOdHornihoJ->text())
            .Kdyz(mereni),
        pole(12, l->lblZakUchylOdStredu, l->jvceZakUchylOdStredu, l->lblZakUchylOdStreduJ->text())
            .Kdyz(mereni),
        pole(13, l->lblZakUchylOdDolniho, l->jvceZakUchylOdDolniho, l->lblZakUchylOdDolnihoJ->text())
            .Kdyz(mereni),
    });
    // Drawn for the report at the picture's own size: never through the clipboard.
    ReportForm->rlimgTvorba->setPicture(
        l->chZakladniUchylky->Obrazek(ReportForm->rlimgTvorba->geometry().size()));
    sestava::Dokoncit();
}

} // namespace Presnost
