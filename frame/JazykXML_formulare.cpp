#include "frame/JazykXML.h"

#include "frame/Obrazky.h"
#include "frame/Vlastnosti.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/RadioGroup.h"
#include "platform/widgets/TabSheet.h"
#include "platform/widgets/Tag.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

// How the component classes of the translation rules map onto our controls. A component is
// any object the window holds (children depth-first, in creation order, actions included);
// windows of their own inside it (dialogs) are translated with their own section.
//
//   rule class           our class
//   TControl             any QWidget but a QMenu
//   TButton, TBitBtn     QPushButton (platform::ResultButton included); both rules set the same
//   TLabel               QLabel that shows no pixmap (a captioned panel is a framed QLabel)
//   TMenuItem            QMenu (its title) and a QAction whose parent is a QMenu
//   TCustomAction        any other QAction (not the menuAction of a QMenu)
//   TGroupBox            QGroupBox but platform::RadioGroup
//   TTabSheet            platform::TabSheet
//   TListView            platform::ListView
//   TSpeedButton         QToolButton
//   TRadioGroup          platform::RadioGroup
//   TCheckBox            QCheckBox
//   TPanel               framed QLabel (the label rule sets the same); a plain QFrame has no
//                        caption and gets rule 1 only
//   TCustomCombo         QComboBox (platform::ComboBox included)
//   TValueListEditor     none: no window of the program has one
//   TRadioButton         QRadioButton
//   TCheckListBox        QListWidget (items with check boxes)
//   TImage               PictureBox, or a QLabel that shows a pixmap
//
// The hint is the "Hint" property of Vlastnosti; ShowHint its "ShowHint" property.

namespace {

using Vlastnosti::hintOf;
using Vlastnosti::setHint;

// Every object the window holds, parents before their children, in creation order.
void Komponenty(const QObject *rodic, QList<QObject *> &seznam)
{
    for (QObject *dite : rodic->children()) {
        auto *okno = qobject_cast<QWidget *>(dite);
        if (okno && okno->isWindow() && !qobject_cast<QMenu *>(okno))
            continue;
        seznam << dite;
        Komponenty(dite, seznam);
    }
}

bool JeObrazek(const QObject *k)
{
    if (qobject_cast<const PictureBox *>(k))
        return true;
    const auto *label = qobject_cast<const QLabel *>(k);
    return label && !label->pixmap().isNull();
}

QLabel *Popisek(QObject *k)
{
    return JeObrazek(k) ? nullptr : qobject_cast<QLabel *>(k);
}

QGroupBox *Skupina(QObject *k)
{
    return qobject_cast<platform::RadioGroup *>(k) ? nullptr : qobject_cast<QGroupBox *>(k);
}

bool JePolozkaNabidky(const QAction *akce)
{
    return qobject_cast<const QMenu *>(akce->parent()) != nullptr;
}

bool JeAkceNabidky(const QAction *akce)
{
    const auto *nabidka = qobject_cast<const QMenu *>(akce->parent());
    return nabidka && nabidka->menuAction() == akce;
}

// A control with a hint gets the text as its short hint, or as its long hint when it shows no
// tool tips; a control without one gets none.
void PravidloNapovedy(QObject *k, const QString &text)
{
    if (text.isEmpty() || hintOf(k).isEmpty())
        return;
    setHint(k, Vlastnosti::showHintOf(k) ? text + QLatin1Char('|') : QLatin1Char('|') + text);
}

template<typename Nastavit> void PravidloTitulku(const QString &text, Nastavit nastavit)
{
    if (!text.isEmpty())
        nastavit(text);
}

} // namespace

void TJazykXML::RetezceFormulare(QWidget *TridaFormulare) const
{
    if (!TridaFormulare)
        return;
    const QString formular = TridaFormulare->objectName();
    if (platform::tagOf(TridaFormulare) == -1)
        TridaFormulare->setWindowTitle(Text(formular, formular));
    QList<QObject *> komponenty;
    Komponenty(TridaFormulare, komponenty);
    PrelozitKomponenty(komponenty, formular);
}

void TJazykXML::RetezceCasti(QWidget *Cast, const QString &Formular) const
{
    if (!Cast)
        return;
    QList<QObject *> komponenty { Cast };
    Komponenty(Cast, komponenty);
    PrelozitKomponenty(komponenty, Formular);
}

void TJazykXML::PrelozitKomponenty(const QList<QObject *> &Komponenty, const QString &Formular) const
{
    for (QObject *k : Komponenty) {
        const int tag = platform::tagOf(k);
        if (tag < 0)
            PrelozitZapornyTag(k, Formular);
        else if (tag > 0)
            PrelozitKladnyTag(k, Formular);
    }
}

void TJazykXML::PrelozitZapornyTag(QObject *k, const QString &F) const
{
    const QString N = k->objectName();
    const auto text = [&](const QString &klic) { return Text(F, klic); };
    const QString H = N + QStringLiteral("-H");

    if (auto *akce = qobject_cast<QAction *>(k)) {
        if (JeAkceNabidky(akce))
            return;
        if (JePolozkaNabidky(akce)) {
            PravidloTitulku(text(N), [&](const QString &t) { akce->setText(t); });
            return;
        }
        const QString C = text(N);
        const QString hint = text(H);
        PravidloTitulku(C, [&](const QString &t) { akce->setText(t); });
        if (hint.endsWith(QLatin1Char('|')) || platform::tagOf(akce) == -2)
            setHint(akce, C + QLatin1Char('|') + hint);
        else
            setHint(akce, hint);
        return;
    }
    if (auto *nabidka = qobject_cast<QMenu *>(k)) {
        PravidloTitulku(text(N), [&](const QString &t) { nabidka->setTitle(t); });
        return;
    }
    if (!qobject_cast<QWidget *>(k))
        return;

    PravidloNapovedy(k, text(H));
    if (auto *tlacitko = qobject_cast<QPushButton *>(k)) {
        PravidloTitulku(text(N), [&](const QString &t) { tlacitko->setText(t); });
        PravidloNapovedy(k, text(H));
    }
    if (auto *popisek = Popisek(k)) {
        PravidloTitulku(text(N), [&](const QString &t) { popisek->setText(t); });
        PravidloNapovedy(k, text(H));
    }
    if (auto *skupina = Skupina(k))
        PravidloTitulku(text(N), [&](const QString &t) { skupina->setTitle(t); });
    if (auto *list = qobject_cast<platform::TabSheet *>(k))
        PravidloTitulku(text(N), [&](const QString &t) { list->setCaption(t); });
    if (auto *seznam = qobject_cast<platform::ListView *>(k)) {
        const QString napoveda = text(N);
        if (!napoveda.isEmpty() && !hintOf(k).isEmpty())
            setHint(k, QLatin1Char('|') + napoveda);
        for (int i = 0; i < seznam->columnCount(); ++i) {
            if (seznam->columnTag(i) == -1)
                PravidloTitulku(
                    text(N + QString::number(i)), [&](const QString &t) { seznam->setColumnCaption(i, t); });
        }
        if (platform::tagOf(k) == -1) {
            for (int i = 0; i < seznam->groupCount(); ++i)
                PravidloTitulku(text(N + QStringLiteral("GroupH") + QString::number(i)),
                    [&](const QString &t) { seznam->setGroupHeaderAt(i, t); });
        }
    }
    if (auto *rychle = qobject_cast<QToolButton *>(k)) {
        PravidloTitulku(text(N), [&](const QString &t) { rychle->setText(t); });
        PravidloNapovedy(k, text(H));
    }
    if (auto *volba = qobject_cast<platform::RadioGroup *>(k)) {
        PravidloTitulku(text(N), [&](const QString &t) { volba->setCaption(t); });
        PravidloNapovedy(k, text(H));
        const int pocet = volba->itemCount();
        for (int i = 0; i < pocet; ++i) {
            const QString t = text(N + QString::number(i));
            volba->setItem(i, t.isEmpty() ? QStringLiteral("?") : t);
        }
    }
    if (auto *zaskrtavatko = qobject_cast<QCheckBox *>(k))
        PravidloTitulku(text(N), [&](const QString &t) { zaskrtavatko->setText(t); });
    if (auto *combo = qobject_cast<QComboBox *>(k)) {
        PravidloNapovedy(k, text(H));
        const int pocet = combo->count();
        for (int i = 0; i < pocet; ++i)
            PravidloTitulku(
                text(N + QString::number(i)), [&](const QString &t) { combo->setItemText(i, t); });
    }
    if (auto *prepinac = qobject_cast<QRadioButton *>(k))
        PravidloTitulku(text(N), [&](const QString &t) { prepinac->setText(t); });
    if (auto *zaskrtavaciSeznam = qobject_cast<QListWidget *>(k)) {
        PravidloNapovedy(k, text(H));
        const int pocet = zaskrtavaciSeznam->count();
        for (int i = 0; i < pocet; ++i) {
            const QString t = text(N + QString::number(i));
            zaskrtavaciSeznam->item(i)->setText(t.isEmpty() ? QStringLiteral("?") : t);
        }
    }
    if (JeObrazek(k))
        PravidloNapovedy(k, text(N));
}

void TJazykXML::PrelozitKladnyTag(QObject *k, const QString &F) const
{
    const QString K = QLatin1Char('K') + QString::number(platform::tagOf(k));
    const auto text = [&](const QString &klic) { return Text(F, klic); };
    const QString H = K + QStringLiteral("-H");

    if (auto *rychle = qobject_cast<QToolButton *>(k)) {
        PravidloTitulku(text(K), [&](const QString &t) { rychle->setText(t); });
        PravidloNapovedy(k, text(H));
    }
    if (auto *skupina = Skupina(k))
        PravidloTitulku(text(K), [&](const QString &t) { skupina->setTitle(t); });
    if (JeObrazek(k))
        PravidloNapovedy(k, text(K));
    if (auto *popisek = Popisek(k)) {
        PravidloTitulku(text(K), [&](const QString &t) { popisek->setText(t); });
        PravidloNapovedy(k, text(H));
    }
}
