#pragma once

#include "frame/PlatnyVysledek.h"

#include <QString>
#include <QStringList>

class QObject;
class QWidget;

// The page logic of the precision sheets: one object per class, created before any window in
// the order below and living until the program ends, never copied. Preview, print and export
// reach the object only while SpravnyVysledek holds.
class TPresnost
{
public:
    TPresnost() = default;
    TPresnost(const TPresnost &) = delete;
    TPresnost &operator=(const TPresnost &) = delete;

    // True while the sheet shows a result it computed. A sheet without sub-pages sets it when it
    // shows a result, and its change handlers clear it. A sheet with sub-pages binds it to them
    // (TKostraListu::VysledekPodlistu), and the computed mark of a result (OznacitVypocet) makes
    // the flag of its sub-page: a result stays printable while another sub-page is looked at, and
    // goes with its marks whichever sub-page is shown when a handler clears them (the opening).
    TPlatnyVysledek SpravnyVysledek;
};

namespace Presnost {

class TZakladniUchylky : public TPresnost
{
public:
    // Fills the standard report with the sheet's sizes, the measurement when its distances are
    // shown, and the chart; then previews or prints it.
    void Nahled() const;
    // Asks for a file and writes the sheet's result list there.
    void ExportDat() const;
};

class TVseobecneUchylky : public TPresnost
{
public:
    // Fills the standard report with the kind, the size or leg, the class, the deviation and, but for an
    // angle, the limit sizes; then previews or prints it.
    void Nahled() const;
    // Asks for a file and writes the sheet's result list there.
    void ExportDat() const;
};

class TVseobecneTolerance : public TPresnost
{
public:
    // Fills the standard report with the kind, the length, the class and the tolerance; then previews or
    // prints it.
    void Nahled() const;
    // Asks for a file and writes the sheet's result list there.
    void ExportDat() const;
};

class TGeometrickeTolerance : public TPresnost
{
public:
    // Fills the standard report with the kind, the size, the degree, for the kinds by IT grade
    // the level, and the tolerance in mm and µm; then previews or prints it.
    void Nahled() const;
    // Asks for a file and writes the sheet's result list there.
    void ExportDat() const;
};

class TUchylkyVykovku : public TPresnost
{
public:
    // Fills the standard report with the inputs and results of the sub-page shown (allowance or
    // deviations); then previews or prints it.
    void Nahled() const;
    // Asks for a file and writes the sheet's result list there.
    void ExportDat() const;
};

class TToleranceOdlitku : public TPresnost
{
public:
    // Fills the standard report with the inputs and results of the sub-page shown (allowance or
    // tolerance); then previews or prints it.
    void Nahled() const;
    // Asks for a file and writes the sheet's result list there.
    void ExportDat() const;
};

class TUchylkyMerek : public TPresnost
{
public:
    // Fills the standard report with the length, the class, the deviation and the variation tolerance in mm
    // and µm; then previews or prints it.
    void Nahled() const;
    // Asks for a file and writes the sheet's result list there.
    void ExportDat() const;
};

extern TZakladniUchylky ZakladniUchylky;
extern TVseobecneUchylky VseobecneUchylky;
extern TVseobecneTolerance VseobecneTolerance;
extern TGeometrickeTolerance GeometrickeTolerance;
extern TUchylkyVykovku UchylkyVykovku;
extern TToleranceOdlitku ToleranceOdlitku;
extern TUchylkyMerek UchylkyMerek;

} // namespace Presnost

// The page logic of the thread-deviation sheet, whose report has its own layout.
class TUchylkyZavitu : public TPresnost
{
public:
    // Fills the thread report with the active family's inputs and the list as a text table;
    // then previews or prints it.
    void Nahled() const;
};

extern TUchylkyZavitu UchylkyZavitu;

// What the precision sheets' handlers share.
namespace presnost {

// One change handler of a sheet: the inputs it serves, the flag it clears, the result fields it
// returns to the read-only look and the message label it empties.
struct TZmenaListu
{
    const char *Obsluha;
    QStringList Vstupy;
    // nullptr: the sheet has no page logic.
    TPresnost *Priznak;
    // Fields that take the read-only background, lose the computed colour and mark.
    QStringList Pozadi;
    // Fields whose font style is emptied.
    QStringList Styl;
    // Fields of Pozadi that are reset only while the check box Podminka is ticked.
    QStringList PozadiKdyz;
    QString Podminka;
    QString Hlaseni;
};

// The eleven change handlers of the precision sheets.
const QList<TZmenaListu> &ZmenyListu();
// The row of handler Obsluha; nullptr when there is none.
const TZmenaListu *ZmenaListu(const char *Obsluha);

// The shared steps of a change handler, on the controls found by name under Okno: the sender
// takes the focus colour while it has the focus (edit-like controls only), the flag is cleared, the result
// fields return to the read-only look (background, font colour, plain font, no computed mark) and the message
// label is emptied. A sender that is one of the handler's inputs but no number field (a class, a
// grade: a choice) empties the result fields first (VyprazdnitVysledky).
void ProvestZmenu(const TZmenaListu &Zmena, QObject *Sender, QWidget *Okno);

// Empties the result fields of Zmena (those whose look it resets: the deviations of the limits
// and fits only while the ISO system computes them), so that after a refused or failed
// calculation no result of earlier inputs stands beside the inputs the box refused, and after a
// switch of the sheet's kind or class no result of the choice before stands beside the new one.
void VyprazdnitVysledky(const TZmenaListu &Zmena, QWidget *Okno);
// The same for the change handler named Obsluha.
void VyprazdnitVysledky(const char *Obsluha, QWidget *Okno);
// A calculation that ends without a result: the result fields of change handler Obsluha emptied,
// then the box of the model's code Kod (see Hlasit).
void Odmitnout(const char *Obsluha, QWidget *Okno, int Kod, const QString &TextChyby = QString());

// The computed look of a result field: HodnotySpocitane on its font (Obarvovat 0) or background
// (1), bold, and the computed mark that the result lists test before adding.
void OznacitVypocet(QWidget *Pole);
// Whether Pole carries the computed mark that no change handler has cleared since.
bool JeVypocteno(const QWidget *Pole);

// The box of a model's result code: 99 the failed-calculation box with TextChyby; 1 an error,
// 102 a warning, any other code information; the text of "Uchylky" / "uch" + three digits.
void Hlasit(int Kod, const QString &TextChyby = QString());

} // namespace presnost
