#pragma once

#include "tests/shell/VolbyStranek.h"
#include "tests/shell/ZametaniStranek.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <utility>

class QLabel;
class QPushButton;
class QWidget;

// What the sweeps of a page's paths read of it besides its picture: the items its choices show,
// what a press wrote, and the signs "≈" beside its counts.
namespace stav {

// The items a sheet shows: the page of every page control, then every other choice a person can
// change, then the boxes another choice disabled.
using TStavVoleb = QList<std::pair<volby::TVolba, int>>;
TStavVoleb StavVoleb(QWidget *List);
// Gives the choices of List the items of Stav, in turn, until they all show them (a choice may
// change another); false when they do not.
bool Obnovit(QWidget *List, const TStavVoleb &Stav);
// Whether List shows the items of Stav.
bool Ukazuje(QWidget *List, const TStavVoleb &Stav);

// The inputs of a sheet by name, with the text each holds.
using TVstupy = QList<std::pair<QString, QString>>;
// Types the texts of Vstupy into the inputs of List in Okno, until they all hold them (a field may
// fill another); false when an input is not there or cannot be typed.
bool Zadat(QWidget &Okno, QWidget *List, const TVstupy &Vstupy);
// What a fresh window of a case is given, as a text for telling cases apart: what the caller
// names first (the page, the options, the press), then the choices and the inputs.
QString Zadani(QStringList Pred, const TStavVoleb &Volby, const TVstupy &Vstupy);

// The fields, labels and lists whose text or rows differ between two pictures.
QSet<QString> Zmenene(const zametani::TObraz &Pred, const zametani::TObraz &Po);
// The lists of results that a press adds a row to (a record of earlier results), between two
// pictures.
QSet<QString> Zaznamy(const zametani::TObraz &Pred, const zametani::TObraz &Po);

// What a control shows without the ranges of a chart's axes: a chart fits them to its plot in
// pixels, as the layouts before left it; its points are the page's numbers.
QString BezOs(const QString &Text);
// Whether Text is Cerstvy but for numbers written with more decimals, each of which rounds to the
// one Cerstvy shows: a label a press wrote before the options changed its decimal places keeps
// those it was written with (the options round fields anew, not the words around a number).
bool Zaokrouhleny(const QString &Text, const QString &Cerstvy);

// The sign "≈" beside a computed count, with the count's field and result button in its row.
struct TZnak
{
    QLabel *Znak;
    QWidget *Pole;
    QPushButton *Tlacitko;
};
// The signs on the page List shows now whose result button can be pressed (a count of the kind
// shown).
QList<TZnak> Znaky(QWidget *List);

} // namespace stav
