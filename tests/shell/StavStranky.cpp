#include "tests/shell/StavStranky.h"

#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SpinEdit.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

#include <algorithm>

namespace stav {

using volby::TVolba;
using zametani::TObraz;

namespace {

// The grid of the layout tree of Rodic that holds Prvek.
QGridLayout *Mrizka(QLayout *Rozvrzeni, QWidget *Prvek)
{
    if (!Rozvrzeni)
        return nullptr;
    if (auto *mrizka = qobject_cast<QGridLayout *>(Rozvrzeni); mrizka && mrizka->indexOf(Prvek) >= 0)
        return mrizka;
    for (int i = 0; i < Rozvrzeni->count(); ++i) {
        if (QGridLayout *m = Mrizka(Rozvrzeni->itemAt(i)->layout(), Prvek))
            return m;
    }
    return nullptr;
}

} // namespace

TStavVoleb StavVoleb(QWidget *List)
{
    TStavVoleb stav;
    for (int i = 0; i < List->findChildren<platform::PageControl *>().size(); ++i)
        stav.append({ { TVolba::Zalozky, i }, volby::Polozka(List, { TVolba::Zalozky, i }) });
    for (const TVolba &v : volby::Volby(List)) {
        if (v.Druh != TVolba::Zalozky)
            stav.append({ v, volby::Polozka(List, v) });
    }
    // A box that another choice disabled still shows its item.
    for (TVolba v { TVolba::Seznam, 0 }; volby::Prvek(List, v); ++v.Poradi) {
        if (std::none_of(stav.begin(), stav.end(), [&v](const auto &s) { return s.first == v; }))
            stav.append({ v, volby::Polozka(List, v) });
    }
    return stav;
}

bool Obnovit(QWidget *List, const TStavVoleb &Stav)
{
    for (int pokus = 0; pokus < 3; ++pokus) {
        for (const auto &[volba, polozka] : Stav)
            volby::Nastavit(List, volba, polozka);
        if (Ukazuje(List, Stav))
            return true;
    }
    return false;
}

bool Ukazuje(QWidget *List, const TStavVoleb &Stav)
{
    return std::all_of(Stav.begin(), Stav.end(),
        [List](const auto &s) { return volby::Polozka(List, s.first) == s.second; });
}

bool Zadat(QWidget &Okno, QWidget *List, const TVstupy &Vstupy)
{
    for (int pokus = 0; pokus < 3; ++pokus) {
        bool vse = true;
        for (const auto &[nazev, text] : Vstupy) {
            QWidget *pole = nullptr;
            for (QWidget *w : zametani::Vstupy(List)) {
                if (zametani::Nazev(w) == nazev)
                    pole = w;
            }
            if (!pole)
                return false;
            if (zametani::Psany(pole) != text) {
                vse = false;
                if (!zametani::Napsat(Okno, pole, text))
                    return false;
            }
        }
        if (vse)
            return true;
    }
    return false;
}

QString Zadani(QStringList Pred, const TStavVoleb &Volby, const TVstupy &Vstupy)
{
    for (const auto &[volba, polozka] : Volby)
        Pred << QStringLiteral("%1.%2=%3").arg(int(volba.Druh)).arg(volba.Poradi).arg(polozka);
    for (const auto &[nazev, text] : Vstupy)
        Pred << nazev + QLatin1Char('=') + text;
    return Pred.join(QLatin1Char('\n'));
}

QSet<QString> Zmenene(const TObraz &Pred, const TObraz &Po)
{
    QSet<QString> zmenene;
    for (auto it = Po.Prvky.begin(); it != Po.Prvky.end(); ++it) {
        if (Pred.Prvky.value(it.key()) != it.value())
            zmenene.insert(it.key());
    }
    return zmenene;
}

QSet<QString> Zaznamy(const TObraz &Pred, const TObraz &Po)
{
    QSet<QString> zaznamy;
    for (auto it = Po.Prvky.begin(); it != Po.Prvky.end(); ++it) {
        const QString radky = Pred.Prvky.value(it.key());
        if (!radky.isEmpty() && it->startsWith(radky + QLatin1Char('\n')))
            zaznamy.insert(it.key());
    }
    return zaznamy;
}

QString BezOs(const QString &Text)
{
    QStringList radky = Text.split(QLatin1Char('\n'));
    radky.removeIf([](const QString &r) { return r.startsWith(QLatin1String("axis ")); });
    return radky.join(QLatin1Char('\n'));
}

bool Zaokrouhleny(const QString &Text, const QString &Cerstvy)
{
    static const QRegularExpression cislo(QStringLiteral("\\d+([.,](\\d+))?"));
    if (Text == Cerstvy)
        return true;
    QRegularExpressionMatchIterator a = cislo.globalMatch(Text), b = cislo.globalMatch(Cerstvy);
    qsizetype za = 0, zb = 0;
    while (a.hasNext() && b.hasNext()) {
        const QRegularExpressionMatch x = a.next(), y = b.next();
        if (Text.mid(za, x.capturedStart() - za) != Cerstvy.mid(zb, y.capturedStart() - zb))
            return false;
        const qsizetype mista = y.capturedLength(2);
        QString zaokrouhleno = QString::number(x.captured().replace(u',', u'.').toDouble(), 'f', int(mista));
        if (!y.captured(1).isEmpty())
            zaokrouhleno.replace(u'.', y.captured(1).front());
        if (zaokrouhleno != y.captured())
            return false;
        za = x.capturedEnd();
        zb = y.capturedEnd();
    }
    return !a.hasNext() && !b.hasNext() && Text.mid(za) == Cerstvy.mid(zb);
}

QList<TZnak> Znaky(QWidget *List)
{
    QList<TZnak> znaky;
    for (QLabel *l : List->findChildren<QLabel *>()) {
        if (l->text() != QStringLiteral("≈") || !l->parentWidget()->isVisible())
            continue;
        QGridLayout *m = Mrizka(l->parentWidget()->layout(), l);
        if (!m)
            continue;
        int radek = 0, sloupec = 0, r = 0, s = 0;
        m->getItemPosition(m->indexOf(l), &radek, &sloupec, &r, &s);
        TZnak znak { l, nullptr, nullptr };
        for (int i = 0; i < m->columnCount(); ++i) {
            QLayoutItem *polozka = m->itemAtPosition(radek, i);
            QWidget *w = polozka ? polozka->widget() : nullptr;
            if (qobject_cast<platform::SpinEdit *>(w) || qobject_cast<platform::NumericEdit *>(w))
                znak.Pole = w;
            else if (auto *b = qobject_cast<QPushButton *>(w))
                znak.Tlacitko = b;
        }
        // A count of the kind shown, whose button can be pressed.
        if (znak.Pole && znak.Tlacitko && znak.Tlacitko->isEnabled())
            znaky.append(znak);
    }
    return znaky;
}

} // namespace stav
