// The Edit and Help menus and the handlers the pages' fields and lists share.
#include "shell/HlavniF.h"

#include "frame/Grafy.h"

#include "frame/NapovedaRozhrani.h"
#include "frame/Nastaveni.h"
#include "frame/OAplikaciF.h"
#include "platform/Modal.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/FieldKeys.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/TabSheet.h"
#include "shell/Prikazy.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

#include <algorithm>

namespace {

// The fields that clear-all empties: the numeric fields whose parent is the container, or with
// Vnorena every numeric field inside it.
struct TKontejner
{
    QWidget *Widget = nullptr;
    bool Vnorena = false;
};

// The active sub-sheet of the calculation's own page control ("pc" + the sheet's name).
QWidget *AktivniPodlist(const platform::TabSheet *list)
{
    const QString nazev = QStringLiteral("pc") + list->objectName().mid(2);
    const auto *pc = list->findChild<platform::PageControl *>(nazev);
    return pc ? pc->activePage() : nullptr;
}

TKontejner KontejnerVymazani(TOblast oblast, int index, platform::TabSheet *list)
{
    if (!list)
        return {};
    const auto je = [index](std::initializer_list<int> indexy) {
        return std::find(indexy.begin(), indexy.end(), index) != indexy.end();
    };
    switch (oblast) {
    case TOblast::Obrabeni:
        // The power page keeps its fields on the sub-sheets of its page control, as the other
        // machining pages with sub-sheets do.
        if (je({ 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 14 }))
            return { AktivniPodlist(list), false };
        if (je({ 12, 13, 15 }))
            return { list, false };
        return {};
    case TOblast::Presnost:
        if (je({ 0, 1, 2, 3, 5, 8 }))
            return { list, false };
        if (je({ 4, 6 }))
            return { AktivniPodlist(list), false };
        return {};
    case TOblast::Matematika:
        if (je({ 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12 }))
            return { list, false };
        return {};
    case TOblast::Prevody:
        if (index == 5)
            return { list, false };
        // The coordinates keep their fields in group boxes.
        if (index == 6)
            return { list, true };
        return {};
    case TOblast::Prehledy:
        if (index == 11)
            return { list, false };
        // The paper formats keep their fields in group boxes.
        if (index == 7)
            return { list, true };
        return {};
    }
    return {};
}

bool JeEdit(const QObject *o)
{
    return qobject_cast<const QLineEdit *>(o) || qobject_cast<const QAbstractSpinBox *>(o);
}

bool JenProCteni(const QObject *o)
{
    if (const auto *edit = qobject_cast<const QLineEdit *>(o))
        return edit->isReadOnly();
    if (const auto *spin = qobject_cast<const QAbstractSpinBox *>(o))
        return spin->isReadOnly();
    return false;
}

} // namespace

QList<platform::NumericEdit *> TFormHlavni::ZamerenaPole() const
{
    QList<platform::NumericEdit *> pole;
    for (platform::NumericEdit *p : findChildren<platform::NumericEdit *>()) {
        if (p->hasFocus())
            pole << p;
    }
    return pole;
}

// A read-only field (a result) keeps its text: cut only copies it and paste leaves it, as the
// keys do. (QLineEdit's cut() and paste() themselves do not look at the read-only flag.)
void TFormHlavni::aVyjmoutExecute()
{
    for (platform::NumericEdit *p : ZamerenaPole()) {
        p->selectAll();
        if (p->isReadOnly())
            p->copy();
        else
            p->cut();
        p->setCursorPosition(0);
    }
}

void TFormHlavni::aKopirovatExecute()
{
    for (platform::NumericEdit *p : ZamerenaPole()) {
        p->selectAll();
        p->copy();
    }
}

void TFormHlavni::aVlozitExecute()
{
    // With no text to paste (an empty clipboard, a picture only) the field keeps its text.
    if (QGuiApplication::clipboard()->text().isEmpty())
        return;
    for (platform::NumericEdit *p : ZamerenaPole()) {
        if (p->isReadOnly())
            continue;
        p->selectAll();
        p->paste();
        p->end(false);
    }
}

void TFormHlavni::aVymazatExecute()
{
    for (platform::NumericEdit *p : ZamerenaPole())
        p->clear();
}

void TFormHlavni::aVymazatVseExecute()
{
    const int oblast = FpcModuly->activePageIndex();
    if (oblast < 0 || oblast >= Prikazy::PocetOblasti)
        return;
    platform::PageControl *vypocty = FVypocty[oblast];
    const TKontejner kontejner
        = KontejnerVymazani(static_cast<TOblast>(oblast), vypocty->activePageIndex(), vypocty->activePage());
    if (kontejner.Widget) {
        for (platform::NumericEdit *p : findChildren<platform::NumericEdit *>()) {
            if (p->parentWidget() == kontejner.Widget
                || (kontejner.Vnorena && kontejner.Widget->isAncestorOf(p)))
                p->clear();
        }
        hlavni::Vymazano(vypocty->activePage());
    }

    // The two-points sheet: its chart and its eight fields, while the mathematics area is shown.
    platform::PageControl *matematika = FVypocty[static_cast<int>(TOblast::Matematika)];
    if (oblast == static_cast<int>(TOblast::Matematika) && matematika->activePageIndex() == 9) {
        if (auto *graf = findChild<grafy::TGraf *>(QStringLiteral("chMeziBody")))
            graf->Vycistit();
        for (const char *nazev : { "jvceMeziBodyBodAx", "jvceMeziBodyBodAy", "jvceMeziBodyBodBx",
                 "jvceMeziBodyBodBy", "jvceMeziBodyBodSx", "jvceMeziBodyBodSy", "jvceMeziBodyVzdalenostAB",
                 "jvceMeziBodyUhelAB" }) {
            if (auto *p = findChild<platform::NumericEdit *>(QLatin1String(nazev)))
                p->clear();
        }
    }
}

void TFormHlavni::PrvekEnter(QObject *Sender)
{
    if (!Sender)
        return;
    Nastaveni.BarvaPozadi(
        Sender, JeEdit(Sender) && JenProCteni(Sender) ? convar::JenProCteni : convar::Kurzor);
}

void TFormHlavni::PrvekExit(QObject *Sender)
{
    if (!Sender)
        return;
    Nastaveni.BarvaPozadi(
        Sender, JeEdit(Sender) && JenProCteni(Sender) ? convar::JenProCteni : platform::colors::clWindow);
}

void TFormHlavni::BarvenRadkuListView(platform::ListView *Seznam)
{
    if (!Seznam)
        return;
    if (!FBarveneSeznamy.contains(Seznam))
        FBarveneSeznamy.append(Seznam);
    Seznam->setAlternateRowColors(convar::BarvitRadkySeznamu, platform::toQColor(convar::RadekSeznamu));
}

void TFormHlavni::PrebarvitSeznamy()
{
    FBarveneSeznamy.removeAll(nullptr);
    for (const QPointer<platform::ListView> &seznam : std::as_const(FBarveneSeznamy))
        BarvenRadkuListView(seznam);
}

void TFormHlavni::asTemataExecute()
{
    napoveda::Zobrazit(napoveda::Obsah);
}

void TFormHlavni::aLicenceExecute()
{
    napoveda::Zobrazit(napoveda::Licence);
}

void TFormHlavni::aSeznamNoremExecute()
{
    napoveda::Zobrazit(napoveda::SeznamNorem);
}

void TFormHlavni::aOAplikaciExecute()
{
    VytvoritOdlozenaOkna();
    if (FormOAplikaci)
        platform::execDialog(*FormOAplikaci);
}

bool TFormHlavni::PrikazPole(const QObject *Pole, const QKeyEvent &Klavesa) const
{
    const auto *pole = qobject_cast<const platform::NumericEdit *>(Pole);
    if (!pole || pole->window() != this)
        return false;
    const QKeySequence klavesy(Klavesa.keyCombination());
    for (const char *nazev : { "aVyjmout", "aKopirovat", "aVlozit", "aVymazat", "aVymazatVse" }) {
        const QAction *akce = FAkce.value(QLatin1String(nazev));
        if (akce && akce->isEnabled() && akce->shortcut() == klavesy)
            return true;
    }
    return false;
}

bool TFormHlavni::eventFilter(QObject *watched, QEvent *event)
{
    // The user's first key or click may choose a command before the windows that open later are
    // made; they are made before it is carried out.
    if (FOdlozenaOkna) {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            VytvoritOdlozenaOkna();
            break;
        default:
            break;
        }
    }
    // A field would take many keys for its own editing before any shortcut sees them (on X11
    // Ctrl+E moves to the end of the line). The shortcuts come first: the field keeps only its
    // typing, its caret keys and its clipboard, undo and select-all keys, and still gets a key no
    // shortcut takes. A numeric field of this window gives even those to the Edit commands, which
    // act on it as a whole.
    if (event->type() == QEvent::ShortcutOverride && platform::editsText(watched)) {
        const auto *klavesa = static_cast<QKeyEvent *>(event);
        if (!platform::fieldKeepsKey(*klavesa) || PrikazPole(watched, *klavesa)) {
            event->ignore();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}
