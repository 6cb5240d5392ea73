/*
 * Checks typed characters for input fields, colours those fields and moves rows of a list view. A
 * FiltrKlaves event filter passes each typed character by reference to a key rule or to a handler
 * of its own, which leaves it, replaces it or sets it to null. The filter then lets the original
 * event through, sends a replacement or swallows the key. Refusals by the built-in rules go
 * through TNastaveni::Odmitnout.
 */
#include "frame/Nastaveni.h"

#include "frame/DataModul.h"
#include "frame/OdmitnutyVstup.h"
#include "platform/NumberInput.h"
#include "platform/widgets/FieldPalette.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

// The number rules read this on each key, so a change applies from the next key typed.
QLocale FormatVstupu;
TNastaveni Nastaveni;

namespace {

// The edit-like controls: line edits (numeric fields too), combo boxes, spin boxes, memos.
bool JePole(const QObject *objekt)
{
    return qobject_cast<const QLineEdit *>(objekt) || qobject_cast<const QComboBox *>(objekt)
        || qobject_cast<const QAbstractSpinBox *>(objekt) || qobject_cast<const QTextEdit *>(objekt)
        || qobject_cast<const QPlainTextEdit *>(objekt);
}

// The number rule of the numeric fields, with the separator of FormatVstupu.
void KlavesaCisla(QLineEdit *Edit, QChar &Klavesa, platform::NumberKind Druh)
{
    const platform::NumberRule pravidlo { platform::decimalSeparator(FormatVstupu), Druh, FormatVstupu };
    if (Klavesa == u'\b')
        return;
    // The key judged on the text it leaves, in place of the selection or at the caret.
    const QString pred = Edit ? Edit->text() : QString();
    // selectionStart gives -1 without a selection, so the caret position is used then. Without an
    // edit the key is judged as the whole text.
    const qsizetype od = !Edit    ? 0
        : Edit->hasSelectedText() ? Edit->selectionStart()
                                  : Edit->cursorPosition();
    const qsizetype vybrano = Edit ? Edit->selectedText().size() : 0;
    // With "12,5", the part "2," selected (od 1, vybrano 2) and the key 7, this gives "1" + "7" +
    // "5" = "175".
    const QString po = pred.left(od) + Klavesa + pred.mid(od + vybrano);
    const platform::Accepted klavesa
        = platform::acceptEdit(pred, po, pravidlo, platform::EditPlace { od, od + 1 });
    // The character is read back from the accepted text at the place of the key, so a rule that
    // substitutes it hands the substitute to the caller.
    if (klavesa)
        Klavesa = klavesa.text.at(od);
    else
        Nastaveni.Odmitnout(Edit, Klavesa, TextOdmitnuti({ klavesa.refusal, pravidlo, klavesa.character }));
}

} // namespace

void TNastaveni::BarvaPozadi(QObject *Objekt, platform::TColor Barva) const
{
    if (!JePole(Objekt))
        return;
    // The cast relies on JePole, which accepts widget classes only and turns down a null Objekt.
    auto *pole = static_cast<QWidget *>(Objekt);
    const QColor barva = platform::toQColor(Barva);
    platform::setFieldBackground(pole, barva);
    // An editable combo box shows its text in an inner line edit, which needs the colour too;
    // lineEdit is null when the box is not editable.
    if (auto *combo = qobject_cast<QComboBox *>(pole); combo && combo->lineEdit())
        platform::setFieldBackground(combo->lineEdit(), barva);
}

void TNastaveni::BarvaTextu(QObject *Objekt, platform::TColor Barva) const
{
    if (!JePole(Objekt))
        return;
    auto *pole = static_cast<QWidget *>(Objekt);
    const QColor barva = platform::toQColor(Barva);
    platform::setFieldTextColor(pole, barva);
    if (auto *combo = qobject_cast<QComboBox *>(pole); combo && combo->lineEdit())
        platform::setFieldTextColor(combo->lineEdit(), barva);
}

void TNastaveni::Odmitnout(QLineEdit *Edit, QChar &Klavesa, const QString &Duvod) const
{
    // The null character tells FiltrKlaves::eventFilter to swallow the key.
    Klavesa = QChar();
    QApplication::beep();
    if (dm && Edit)
        dm->ZobrazitOdmitnuti(Edit, Duvod);
}

void TNastaveni::StiskKlavesyReal(QLineEdit *Edit, QChar &Klavesa, bool Znamenko) const
{
    KlavesaCisla(Edit, Klavesa, Znamenko ? platform::NumberKind::RealSigned : platform::NumberKind::Real);
}

void TNastaveni::StiskKlavesyRealVeda(QLineEdit *Edit, QChar &Klavesa) const
{
    KlavesaCisla(Edit, Klavesa, platform::NumberKind::Scientific);
}

void TNastaveni::StiskKlavesySoubor(QLineEdit *Edit, QChar &Klavesa) const
{
    static const QString zakazane = QStringLiteral("\"*/:<>?\\|");
    if (zakazane.contains(Klavesa))
        Odmitnout(Edit, Klavesa, TextObecne("rsZAKAZANYZNAK"));
}

void TNastaveni::StiskKlavesyRimsky(QLineEdit *Edit, QChar &Klavesa) const
{
    // Backspace must be among the allowed characters, because the filter submits it to the rule as
    // well and it would be refused otherwise.
    static const QString povolene = QStringLiteral("\bCDILMVXcdilmvx");
    if (!povolene.contains(Klavesa))
        Odmitnout(Edit, Klavesa, TextObecne("rsJENRIMSKE"));
}

// Copies the row to Kam, a position counted before the original is removed; Kam equal to the item
// count appends. Moving 1 to 3 in A B C D gives A B C B D after the insertion and A C B D at the
// end.
bool TNastaveni::PresunPolozkyListView(platform::ListView *ListView, int Odkud, int Kam) const
{
    if (!ListView || Odkud < 0 || Odkud >= ListView->itemCount() || Kam < 0 || Kam > ListView->itemCount())
        return false;
    const platform::ListItem *puvodni = ListView->item(Odkud);
    ListView->beginUpdate();
    platform::ListItem *nova = ListView->insertItem(
        Kam, puvodni->caption(), puvodni->subItems(), puvodni->imageIndex(), puvodni->groupId());
    nova->setStateIndex(puvodni->stateIndex());
    // The insertion moved the old item one down when it stood at or after Kam.
    ListView->removeItem(ListView->item(Odkud >= Kam ? Odkud + 1 : Odkud));
    ListView->endUpdate();
    ListView->setSelectedItem(nova);
    return true;
}

FiltrKlaves::FiltrKlaves(TDruhFiltru Druh, QObject *parent)
    : QObject(parent)
    , FDruh(Druh)
{ }

FiltrKlaves::FiltrKlaves(std::function<void(QChar &Klavesa)> Obsluha, QObject *parent)
    : QObject(parent)
    , FObsluha(std::move(Obsluha))
{ }

FiltrKlaves *FiltrKlaves::Instaluj(QWidget *Pole, TDruhFiltru Druh)
{
    if (!Pole)
        return nullptr;
    // An editable combo box hands the keys to its edit itself, past the edit's filters.
    QWidget *edit = Pole;
    // A compound field such as a spin box takes its typing in an inner line edit, so the filter
    // goes there; a field without one gets the filter itself.
    if (!qobject_cast<QLineEdit *>(Pole) && !qobject_cast<QComboBox *>(Pole)) {
        if (auto *vnitrni = Pole->findChild<QLineEdit *>())
            edit = vnitrni;
    }
    // The filtered widget is the parent of the filter and deletes it, so the caller must not keep
    // the returned pointer beyond the field's life.
    auto *filtr = new FiltrKlaves(Druh, edit);
    edit->installEventFilter(filtr);
    return filtr;
}

bool FiltrKlaves::eventFilter(QObject *watched, QEvent *event)
{
    // FPreposila is set while the replacement is being delivered; without this test the
    // replacement would enter the filter again and be judged a second time.
    if (event->type() != QEvent::KeyPress || FPreposila)
        return false;
    auto *stisk = static_cast<QKeyEvent *>(event);
    if (stisk->text().size() != 1
        || (stisk->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    const QChar puvodni = stisk->text().front();
    // Keys that type nothing (Enter, Tab, Escape) pass unchanged; backspace goes to the filter.
    if (!puvodni.isPrint() && puvodni != u'\b')
        return false;
    QChar klavesa = puvodni;
    auto *edit = qobject_cast<QLineEdit *>(watched);
    if (auto *seznam = qobject_cast<QComboBox *>(watched))
        edit = seznam->lineEdit();
    // A handler given at construction takes the place of the built-in rules, and FDruh is not
    // consulted.
    if (FObsluha)
        FObsluha(klavesa);
    else {
        switch (FDruh) {
        case TDruhFiltru::Real:
            Nastaveni.StiskKlavesyReal(edit, klavesa, false);
            break;
        case TDruhFiltru::RealZnamenko:
            Nastaveni.StiskKlavesyReal(edit, klavesa, true);
            break;
        case TDruhFiltru::RealVeda:
            Nastaveni.StiskKlavesyRealVeda(edit, klavesa);
            break;
        case TDruhFiltru::Soubor:
            Nastaveni.StiskKlavesySoubor(edit, klavesa);
            break;
        case TDruhFiltru::Rimsky:
            Nastaveni.StiskKlavesyRimsky(edit, klavesa);
            break;
        }
    }
    // An unchanged character needs no new event: returning false lets the field process the
    // original one.
    if (klavesa == puvodni)
        return false;
    if (klavesa.isNull())
        return true;
    // The field gets the replacement as if it had been typed.
    const int kod = klavesa == u',' ? Qt::Key_Comma : klavesa == u'.' ? Qt::Key_Period : stisk->key();
    QKeyEvent nahrada(QEvent::KeyPress, kod, stisk->modifiers(), QString(klavesa), stisk->isAutoRepeat());
    FPreposila = true;
    // sendEvent delivers before it returns, so the event can live on the stack and the flag covers
    // exactly this delivery.
    QCoreApplication::sendEvent(watched, &nahrada);
    FPreposila = false;
    return true;
}
