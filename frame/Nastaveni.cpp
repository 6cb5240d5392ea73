#include "frame/Nastaveni.h"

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

void Odmitnout(QChar &Klavesa)
{
    Klavesa = QChar();
    QApplication::beep();
}

const QChar Backspace(u'\b');

QChar DesetinnyOddelovac()
{
    const QString ds = FormatVstupu.decimalPoint();
    return ds.size() == 1 ? ds.front() : QChar();
}

// The other of "." and "," becomes the locale's separator; any other separator replaces nothing.
void NahraditOddelovac(QChar &Klavesa, QChar ds)
{
    if (ds == u'.' && Klavesa == u',')
        Klavesa = u'.';
    else if (ds == u',' && Klavesa == u'.')
        Klavesa = u',';
}

// A second separator would leave a text that reads as no number: it is taken only when it
// replaces a selection that holds the one already there.
bool DruhyOddelovac(const QLineEdit *Edit, QChar ds)
{
    if (!Edit || !Edit->text().contains(ds))
        return false;
    return !Edit->selectedText().contains(ds);
}

bool JeCislice(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

void TNastaveni::BarvaPozadi(QObject *Objekt, platform::TColor Barva) const
{
    if (!JePole(Objekt))
        return;
    auto *pole = static_cast<QWidget *>(Objekt);
    const QColor barva = platform::toQColor(Barva);
    platform::setFieldBackground(pole, barva);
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

void TNastaveni::StiskKlavesyReal(const QLineEdit *Edit, QChar &Klavesa, bool Znamenko) const
{
    const QChar ds = DesetinnyOddelovac();
    NahraditOddelovac(Klavesa, ds);
    if (Klavesa == Backspace || JeCislice(Klavesa))
        return;
    if (!ds.isNull() && Klavesa == ds) {
        if (DruhyOddelovac(Edit, ds))
            Odmitnout(Klavesa);
        return;
    }
    if (Znamenko && Klavesa == u'-') {
        if (Edit && Edit->text().contains(u'-'))
            Odmitnout(Klavesa);
        return;
    }
    Odmitnout(Klavesa);
}

void TNastaveni::StiskKlavesyRealVeda(const QLineEdit *Edit, QChar &Klavesa) const
{
    const QChar ds = DesetinnyOddelovac();
    NahraditOddelovac(Klavesa, ds);
    if (Klavesa == Backspace || JeCislice(Klavesa) || Klavesa == u'-' || Klavesa == u'E')
        return;
    if (!ds.isNull() && Klavesa == ds) {
        if (DruhyOddelovac(Edit, ds))
            Odmitnout(Klavesa);
        return;
    }
    Odmitnout(Klavesa);
}

void TNastaveni::StiskKlavesySoubor(const QLineEdit *, QChar &Klavesa) const
{
    static const QString zakazane = QStringLiteral("\"*/:<>?\\|");
    if (zakazane.contains(Klavesa))
        Odmitnout(Klavesa);
}

void TNastaveni::StiskKlavesyRimsky(const QLineEdit *, QChar &Klavesa) const
{
    static const QString povolene = QStringLiteral("\bCDILMVXcdilmvx");
    if (!povolene.contains(Klavesa))
        Odmitnout(Klavesa);
}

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

FiltrKlaves *FiltrKlaves::Instaluj(QWidget *Pole, TDruhFiltru Druh)
{
    if (!Pole)
        return nullptr;
    QWidget *edit = Pole;
    if (!qobject_cast<QLineEdit *>(Pole)) {
        if (auto *vnitrni = Pole->findChild<QLineEdit *>())
            edit = vnitrni;
    }
    auto *filtr = new FiltrKlaves(Druh, edit);
    edit->installEventFilter(filtr);
    return filtr;
}

bool FiltrKlaves::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || FPreposila)
        return false;
    auto *stisk = static_cast<QKeyEvent *>(event);
    if (stisk->text().size() != 1
        || (stisk->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    const QChar puvodni = stisk->text().front();
    QChar klavesa = puvodni;
    const auto *edit = qobject_cast<const QLineEdit *>(watched);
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
    if (klavesa == puvodni)
        return false;
    if (klavesa.isNull())
        return true;
    // The field gets the replacement as if it had been typed.
    const int kod = klavesa == u',' ? Qt::Key_Comma : klavesa == u'.' ? Qt::Key_Period : stisk->key();
    QKeyEvent nahrada(QEvent::KeyPress, kod, stisk->modifiers(), QString(klavesa), stisk->isAutoRepeat());
    FPreposila = true;
    QCoreApplication::sendEvent(watched, &nahrada);
    FPreposila = false;
    return true;
}
