#pragma once

#include "frame/Varianty.h"
#include "frame/convar.h"

#include <QList>

#include <functional>

class QObject;
class QWidget;

// Marking of the fields of a calculation after a result: which fields were inputs, which the
// formula did not use and which one was computed. The fields are numeric edits, spin edits and
// combo boxes; any other control is left alone.
namespace znaceni {

// Marks one field with colour Barva: as its font colour (Obarvovat 0), its background (1) or
// not at all (other values). Then, whatever Obarvovat says, the font becomes bold alone when
// Barva is the default computed colour $0080FF80, struck out alone when it is the default
// not-used colour $008080FF or the read-only colour $00C0C0C0, and stays as it was otherwise.
void ObarveniPole(QObject *Objekt, quint8 Obarvovat, convar::TColor Barva);

// The computed result: HodnotySpocitane by Obarvovat (font colour, background or none) and the
// font bold alone, whatever the colour.
void OznacitSpocitane(QWidget *Pole);

// Inputs with HodnotyVstupu, then not-used fields with HodnotyNepocitane (nullptr entries are
// fields the sub-page lacks and are skipped).
void OznacitVstupy(const QList<QWidget *> &Vstupy, const QList<QWidget *> &Nepouzite);

// The unmarked state: window-text font colour, window background, empty font style, no computed
// mark. A number a press wrote stays the press's (see OznacitZapsane).
void Odznacit(QWidget *Pole);

// The computed mark of OznacitSpocitane alone, without its look: the result of a page whose
// colouring is off, or that gives its result a look of its own, is known as such all the same.
void OznacitBezVzhledu(QWidget *Pole);

// The written mark: a number a press wrote into Pole, its result or not (a length below zero, the 0
// of a press that computed nothing). A result marked computed carries it too. As long as the
// field shows that text and no person has edited it, the number is the press's, also after an
// input typed since took its look or a later press used it as an input, and a switch of the
// page's choice empties it as it empties a result.
void OznacitZapsane(QWidget *Pole);

// Runs Zmena, which writes the number Pole shows anew in another form (the options round it to
// other decimal places): a number a press wrote stays the press's, in the form it has now.
void ZmenitTvar(QWidget *Pole, const std::function<void()> &Zmena);

// Whether field Pole carries the computed mark, and the mark given or taken alone, its look left
// as it is (the look of a page opened again is given back with it).
bool Spocitano(const QWidget *Pole);
void NastavitSpocitano(QWidget *Pole, bool Ano);

// Whether a field of Cast (or Cast itself) carries the computed mark of OznacitSpocitane that no
// Odznacit has cleared since.
bool ObsahujeSpocitane(const QWidget *Cast);

// Empties a result field: a numeric or spin field shows nothing, or the start value it was given
// (Vychozi), its change handler runs, and it loses the computed and the written mark; its look is
// the change handler's to set.
void Vyprazdnit(QWidget *Pole);
// The value a fresh page shows in the field Pole (the passes' 1), which emptying it puts back.
void Vychozi(QWidget *Pole, double Hodnota);
// Empties every field of Cast (or Cast itself) that carries the computed mark or still holds the
// number of a press (OznacitZapsane):
// after a switch of the page's choice (kind, shape), no number a press gave for the choice before
// stays beside the new one.
void VyprazdnitSpocitane(QWidget *Cast);

// A row of a page's marking table: after quantity Vysledek was computed with variant Cislo on
// one of the sub-pages Podlisty, the fields Vstupy were its inputs and Nepouzite the inputs it
// did not use.
template<typename V> struct TRadekZnaceni
{
    V Vysledek;
    quint16 Cislo;
    quint32 Podlisty;
    QList<V> Vstupy;
    QList<V> Nepouzite;
};

// Marks the fields of sub-page Podlist after Vysledek was computed with variant Cislo: the
// table row's inputs and not-used fields (nothing when the table has no row for it), then the
// result field as computed. Pole(V) is the field of a quantity on that sub-page, or nullptr.
template<typename V, typename FPole>
void Oznacit(const QList<TRadekZnaceni<V>> &Tabulka, V Vysledek, quint16 Cislo, int Podlist, FPole Pole)
{
    for (const TRadekZnaceni<V> &r : Tabulka) {
        if (r.Vysledek != Vysledek || r.Cislo != Cislo || !(r.Podlisty & varianty::Bit(Podlist)))
            continue;
        QList<QWidget *> vstupy, nepouzite;
        for (V v : r.Vstupy)
            vstupy.append(Pole(v));
        for (V v : r.Nepouzite)
            nepouzite.append(Pole(v));
        OznacitVstupy(vstupy, nepouzite);
        break;
    }
    OznacitSpocitane(Pole(Vysledek));
}

} // namespace znaceni
