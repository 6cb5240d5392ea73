#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// The conditions every figure of a page meets, known from its geometry and not from the program's
// formulas: a cut no deeper than the bar's radius, no wider than the cutter, a time no shorter
// than the path of the length alone, a temperature not below absolute zero. The sweeps hold the
// numbers of every press to them.
namespace meze {

struct TMez
{
    // The page's command code and the fields the condition ties, by name (the condition is checked
    // where they are all on screen and hold numbers).
    QString Kod;
    QStringList Pole;
    // 0 or above where the condition holds, of the fields' values in the order of Pole.
    std::function<double(const QList<double> &)> Okraj;
    QString Popis;
};

const QList<TMez> &Meze();

// The conditions of page Kod that what List shows breaks by more than the rounding of the fields
// as they show their numbers may move them (each field moved by half its last shown digit either
// way, the larger change of each summed), a line each: of the conditions whose fields the press
// took or wrote, as Vzata says.
QStringList Porusene(QWidget *List, const QString &Kod, const std::function<bool(const QWidget *)> &Vzata);

} // namespace meze
