/*
 * Records how a sheet's controls and charts look, and puts that look back later. The constructor
 * walks the sheet once and stores palette, font and, by kind of control, the computed mark or the
 * text and hidden state. Obnovit goes through these records, charts first, and skips what the
 * caller excluded. Controls are held by QPointer, so one deleted in between is passed over.
 */
#include "frame/VzhledStranky.h"

#include "frame/Grafy.h"
#include "frame/Znaceni.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/ResultButton.h"
#include "platform/widgets/SpinEdit.h"
#include "platform/widgets/TabSheet.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace {

// A field's parts that carry its look: the field, and an editable box's editor.
bool Pole(const QWidget *w)
{
    return qobject_cast<const platform::NumericEdit *>(w) || qobject_cast<const platform::SpinEdit *>(w)
        || qobject_cast<const QComboBox *>(w)
        || (qobject_cast<const QLineEdit *>(w) && qobject_cast<const QComboBox *>(w->parentWidget()));
}

// The sub-page of sheet List that holds w, or the sheet where none does.
const QWidget *Cast(const QWidget *List, const QWidget *w)
{
    // The climb stops at the nearest TabSheet, so with nested sub-pages a control belongs to the
    // innermost one.
    for (const QWidget *c = w->parentWidget(); c && c != List; c = c->parentWidget()) {
        if (qobject_cast<const platform::TabSheet *>(c))
            return c;
    }
    return List;
}

} // namespace

TVzhledStranky::TVzhledStranky(QWidget *List)
    : FList(List)
{
    for (grafy::TGraf *graf : List->findChildren<grafy::TGraf *>())
        FGrafy.append({ graf, graf->Stav() });
    for (QWidget *w : List->findChildren<QWidget *>()) {
        // isHidden tells whether the control itself was hidden; a label on a sub-page that is not
        // showing therefore still counts as shown.
        TPrvek p { w, w->palette(), w->font(), {}, {}, w->isHidden() };
        if (Pole(w)) {
            p.Znacka = znaceni::Spocitano(w);
        } else if (const auto *popisek = qobject_cast<const QLabel *>(w)) {
            p.Text = popisek->text();
        } else if (!qobject_cast<const platform::ResultButton *>(w)) {
            // Result buttons get past this test and are stored with palette and font alone; other
            // kinds of widget are not recorded.
            continue;
        }
        FPrvky.append(std::move(p));
    }
}

void TVzhledStranky::Obnovit(const QList<QWidget *> &Vynechat, bool MimoPodlisty) const
{
    const auto vynechat = [this, &Vynechat, MimoPodlisty](const QWidget *w) {
        if (!w || !FList)
            return true;
        // Cast returns the sheet itself for a control outside all sub-pages, which is how such
        // controls are told apart.
        if (!MimoPodlisty && Cast(FList, w) == FList)
            return true;
        return std::any_of(Vynechat.begin(), Vynechat.end(),
            [w](const QWidget *Cast) { return Cast == w || Cast->isAncestorOf(w); });
    };
    for (const auto &[graf, stav] : FGrafy) {
        if (!vynechat(graf))
            graf->Obnovit(stav);
    }
    for (const TPrvek &p : FPrvky) {
        QWidget *w = p.Prvek;
        if (vynechat(w))
            continue;
        // A field that has the focus keeps the background that shows it.
        QPalette paleta = p.Paleta;
        // The focus may sit in an editor inside the field, hence the ancestor test. Only Base and
        // Button come from the present palette; the other roles are still restored.
        if (const QWidget *fokus = QApplication::focusWidget();
            fokus && (fokus == w || w->isAncestorOf(fokus))) {
            for (const auto skupina : { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
                for (const auto role : { QPalette::Base, QPalette::Button })
                    paleta.setColor(skupina, role, w->palette().color(skupina, role));
            }
        }
        if (w->palette() != paleta)
            w->setPalette(paleta);
        if (w->font() != p.Pismo)
            w->setFont(p.Pismo);
        if (Pole(w)) {
            // This sets the mark without touching the look, so the palette and font restored above
            // stay.
            znaceni::NastavitSpocitano(w, p.Znacka.toBool());
        } else if (auto *popisek = qobject_cast<QLabel *>(w)) {
            if (popisek->text() != p.Text)
                popisek->setText(p.Text);
            w->setHidden(p.Skryty);
        }
    }
}
