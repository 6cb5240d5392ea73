/*
 * Creates the controls of a precision sheet as children of the given parent and gives each its
 * object name, by which other sheet code can find it. The labels, result buttons and selectors go
 * through Prvek and so get Tag -1, while number fields and unit buttons are created directly and
 * do not. A number field has to exist before its unit button, which is bound to it.
 */
#include "precision/PrvkyListu.h"

#include "frame/HlavniRozhrani.h"
#include "frame/Nastaveni.h"
#include "frame/convar.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/NumericEdit.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace presnost::prvky {

namespace {

constexpr double NejvetsiRozmer = 99999;

} // namespace

QLabel *Popisek(QWidget *Rodic, const char *Nazev, const char *Text)
{
    QLabel *popisek = Prvek<QLabel>(Rodic, Nazev);
    popisek->setText(QString::fromUtf8(Text));
    return popisek;
}

platform::NumericEdit *Cislo(QWidget *Rodic, const char *Nazev, bool Vysledek)
{
    auto *pole = new platform::NumericEdit(Rodic);
    pole->setObjectName(QLatin1String(Nazev));
    pole->setDecimalPlaces(platform::NumericEdit::MaxDecimalPlaces);
    pole->setDisplayFormat(QStringLiteral(",0.###"));
    pole->setMinimumWidth(110);
    if (Vysledek) {
        // The range reaches below zero because a result can be a negative deviation, such as
        // -0,025.
        pole->setRange(-NejvetsiRozmer, NejvetsiRozmer);
        pole->setReadOnly(true);
        Nastaveni.BarvaPozadi(pole, convar::JenProCteni);
    } else {
        pole->setRange(0, NejvetsiRozmer);
        hlavni::SvazatFokus(pole);
    }
    return pole;
}

QToolButton *Jednotka(QWidget *Rodic, const char *Nazev, platform::NumericEdit *Pole)
{
    auto *tlacitko = new QToolButton(Rodic);
    tlacitko->setObjectName(QLatin1String(Nazev));
    tlacitko->setText(QStringLiteral("mm"));
    hlavni::SvazatJednotku(tlacitko, Pole, TJednotkaPole::Milimetr);
    return tlacitko;
}

QPushButton *Tlacitko(QWidget *Rodic, const char *Nazev, const char *Titulek)
{
    QPushButton *tlacitko = Prvek<QPushButton>(Rodic, Nazev);
    tlacitko->setText(QString::fromUtf8(Titulek));
    return tlacitko;
}

platform::ComboBox *Vyber(QWidget *Rodic, const char *Nazev, const QStringList &Polozky)
{
    auto *vyber = Prvek<platform::ComboBox>(Rodic, Nazev);
    vyber->addItems(Polozky);
    // An empty list has no item 0 to choose, so the index is then -1.
    vyber->setCurrentIndex(Polozky.isEmpty() ? -1 : 0);
    hlavni::SvazatFokus(vyber);
    return vyber;
}

} // namespace presnost::prvky
