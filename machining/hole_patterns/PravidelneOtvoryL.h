#pragma once

#include "frame/KostraListu.h"

#include <QList>

class PictureBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace platform {
class ListView;
class PageControl;
} // namespace platform

// The quantities of the hole-pattern sheets, named by their control codes. The circle has the
// count, D, α and the results l, R and β; the line the count, L, θ, the pitch p (Roztec) and the
// origin Px, Py.
enum class TVelicinaPO : quint8 {
    Pocet,
    Prumer,
    PrvniUhel,
    Roztec,
    Polomer,
    MeziUhel,
    Vzdalenost,
    UhelPrimky,
    PocatekV,
    PocatekS
};

// The regular-hole-pattern sheet (A12, "tsPravidelneOtvory"): the centres of n holes on a pitch
// circle (sub-page "Kružnice") or along a line (sub-page "Přímka"), listed one row per hole with
// the axis names typed beside the inputs, and a drawing of each pattern. Below the sub-pages the
// hint names the inputs a press needs, and a note says when the first hole lies on the first
// axis. The page object Obrabeni::StrankaPravidelneOtvory marks the circle's results and fills
// the report and the export.
class TListPravidelneOtvory : public TListVelicin<TVelicinaPO>
{
    Q_OBJECT

public:
    static constexpr int Kruznice = 0, Primka = 1;

    TListPravidelneOtvory();

    platform::PageControl *pcPravidelneOtvory;
    platform::TabSheet *tsPravOtvKruznice, *tsPravOtvPrimka;
    QGroupBox *gbxPravOtvNastaveniK, *gbxPravOtvNastaveniP, *gbxPravOtvInfo;
    QLineEdit *edtPravOtvNastaveniK1, *edtPravOtvNastaveniK2, *edtPravOtvNastaveniP1, *edtPravOtvNastaveniP2;
    platform::ResultButton *bbPravOtvSouradniceK, *bbPravOtvSouradniceP;
    platform::ListView *lvPravOtvKruznice, *lvPravOtvPrimka;
    PictureBox *imgPravOtvKruznice, *imgPravOtvPrimka;
    // The row below the sub-pages: the heading of the hint of what a press needs, and its text
    // label, which shows the hint in grey and otherwise the green note "rsOTVORVOSE".
    QLabel *lblPravOtvVyplnit, *lblHlaseniPravOtv;
    QLabel *imgPravidelneOtvory; // the page icon

    // The rows of sub-page Podlist in report and export order: the count, then five values.
    static const QList<TVelicinaPO> &Veliciny(int Podlist);
    // The sub-page's own controls: its result button, list, picture and axis names.
    platform::ResultButton *Tlacitko(int Podlist) const;
    platform::ListView *Seznam(int Podlist) const;
    PictureBox *Obrazek(int Podlist) const;
    QLineEdit *Osa(int Podlist, int Cislo) const;
    using TListVelicin::Tlacitko;

    // The page's action: checks it, stores the command code, sets α for the circle's count
    // (PrvniUhel) and shows the sheet.
    void aPravidelneOtvoryExecute(QObject *Sender);
    // The circle's count changed: α := 360 / n / 2 (kept for n below 1), then the circle's change.
    void jvsePravOtvPocetKChange();
    // Copies the active sub-page's fields into the model.
    void NactiHodnotyPravOtv();
    // The coordinates of the circle (with l, R and β) while D is above 0, and of the line while
    // its pitch is above 0. A press without them leaves the hint of what it needs showing.
    void bbPravOtvSouradniceKClick();
    void bbPravOtvSouradnicePClick();
    // The mouse over a result button: the hint names the rows its sub-page's press needs.
    void bbPravOtvSouradniceKMouseMove();
    void bbPravOtvSouradnicePMouseMove();
    void ZobrazitCoVyplnitPravOtv(const QString &Text);
    void SkrytCoVyplnitPravOtv();
    // The sub-page's drawing in the picture window.
    void imgPravOtvKruzniceDblClick();
    void imgPravOtvPrimkaDblClick();

private:
    void VytvoritPodlist(int Podlist);
    void Propojit();
    // A result belongs to the sub-page it was computed on: switching sub-pages invalidates it. So
    // does the note: the sub-page shown has its own.
    void ZmenaPodlistu();
    // The note of the sub-page shown: on the circle whether α is 0, on the line none. It stands
    // in the hint's text label as the sheet's message, which a hint covers while it shows.
    void UkazatHlaseni();
    // The text label in the colour of what it shows: grey for a hint, green for the note.
    void ObarvitSpodek() const;
    // An input of sub-page Podlist changed: its result goes (ZrusitVysledek) and the note tells
    // whether α is 0. The values stay, and so does the other sub-page's result.
    void ZmenaVstupu(int Podlist);
    // α for the circle's count, written where it differs from what the field holds (its change
    // empties the circle's result).
    void PrvniUhel();
    // No valid result on sub-page Podlist: its inputs lose their marks, the circle's results
    // their background and bold (their font colour stays), and its list is emptied.
    void ZrusitVysledek(int Podlist);
    // Whether the angles, distance and origin of sub-page Podlist each hold a number (0 is one).
    bool Zadano(int Podlist) const;
    // The circle's results lose their background and bold; their font colour stays.
    void OdznacitVysledky() const;
    // Computes the holes of sub-page Podlist from the model into its list; false, and the list
    // left empty, when the model computed nothing.
    bool Naplnit(int Podlist);
    void ZobrazitObrazek(const PictureBox *Obrazek);
};
