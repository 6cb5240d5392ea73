#pragma once

#include "frame/KostraListu.h"

#include <QList>

class PictureBox;
class QGroupBox;
class QLabel;
class TGrafJakosti;

namespace platform {
class ListView;
class NumericEdit;
class PageControl;
class RadioGroup;
} // namespace platform

// The quantities of the turning and milling sub-pages of the surface quality, named by their
// control codes; Rmax has a field on both.
enum class TVelicinaJP : quint8 { Polomer, PosuvOt, Vyska, Uchylka, Prumer, Bocni, PosuvZ, Zubu };
inline constexpr int PocetVelicinJP = 8;

// Where a calculation stands: turning, or milling with its kind (general, climb, conventional,
// ball-end cutter); the variants, hints and computable buttons depend on it.
enum TSituaceJP : quint8 { sjpSoustruzeni, sjpObecne, sjpSousledne, sjpNesousledne, sjpKulova, sjpZadna };

// The formula variants (situation i = TSituaceJP i), tested and named in table order; the
// hints and the computable buttons read them too.
const QList<varianty::TVariantaVelicin<TVelicinaJP>> &VariantyJakostiPovrchu();

// The surface-quality sheet (A07, "tsJakostPovrchu"): roughness from the turning data (with the
// page's picture) and from the milling data (with the milling kind), the conversions (Rz from
// peaks and valleys with their chart, Rz and Ra into each other) and three reference lists:
// comparison of roughness parameters, roughness by size and IT grade, marking symbols. The
// read-only results (Ra of turning, Rz of the peaks and valleys) go when an input beside them
// changes. The hint
// of the inputs a result needs is at the bottom. The page object
// Obrabeni::StrankaJakostPovrchu marks the fields and fills the report.
class TListJakostPovrchu : public TListVelicin<TVelicinaJP>
{
    Q_OBJECT

public:
    static constexpr int Soustruzeni = 0, Frezovani = 1, Prepocty = 2, Porovnani = 3, Presnosti = 4,
                         Znaceni = 5;

    TListJakostPovrchu();

    platform::PageControl *pcJakostPovrchu;
    platform::TabSheet *tsJakPovSoustruzeni, *tsJakPovFrezovani, *tsJakPovPrepocty, *tsJakPovPorovnani,
        *tsJakPovPresnosti, *tsJakPovZnaceni;
    PictureBox *imgJakostiPovrchu;
    platform::RadioGroup *rgpJakPovFrDruh;
    QLabel *lblJakPovFrZubu; // "≈": the number of teeth shown was rounded
    QGroupBox *gbxJakPovNerovnosti, *gbxJakPovPrepocet;
    QLabel *lblJakPovVystupky, *lblJakPovVystupkyV, *lblJakPovVystupkyN;
    QLabel *lblJakPovVystupkyCislo[5]; // lblJakPovVystupky1 .. 5
    platform::NumericEdit *jvceJakPovVysV[5], *jvceJakPovVysN[5]; // jvceJakPovVysV1 .. 5, N1 .. 5
    platform::ResultButton *bbJakPovVysRz, *bbJakPovPrepRz, *bbJakPovPrepRa;
    platform::NumericEdit *jvceJakPovVysRz, *jvceJakPovPrepRz, *jvceJakPovPrepRa;
    TGrafJakosti *chJakostPovrchu;
    platform::ListView *lvJakPovPorovnani, *lvJakPovPresnosti, *lvJakPovZnaceni;
    QLabel *lblJakPovVyplnit, *lblJakPovCoVyplnit;
    QLabel *imgJakostPovrchu; // the page icon

    // The quantities of a sub-page (turning or milling), top to bottom.
    static QList<TVelicinaJP> Veliciny(int Podlist);
    TSituaceJP Situace(int Podlist) const;

    // The calculation's action: reapplies the milling kind, loads the picture and the three
    // lists and opens the sheet; a list message stays pending.
    void aJakostPovrchuExecute(QObject *Sender);
    void rgpJakPovFrDruhClick();
    // A field of the active sub-page changed: no valid result, marks removed, computable
    // buttons underlined again; on the conversions the chart follows the peaks and valleys.
    void JakostPovrchuChange();
    void HodnotyDoModeluJakPov();

    void bbJakPovSoPolomerClick();
    void bbJakPovSoPosuvOtClick();
    void bbJakPovSoVyskaClick();
    void bbJakPovSoUchylkaClick();
    void bbJakPovFrPrumerClick();
    void bbJakPovFrBocniClick();
    void bbJakPovFrPosuvZClick();
    void bbJakPovFrZubuClick();
    void bbJakPovFrVyskaClick();
    void bbJakPovVysRzClick();
    void bbJakPovPrepRzClick();
    void bbJakPovPrepRaClick();
    void jvceJakPovPrepRzChange();
    void jvceJakPovPrepRaChange();

    void bbJakPovSoPolomerMouseMove();
    void bbJakPovSoPosuvOtMouseMove();
    void bbJakPovSoVyskaMouseMove(); // also of "Úchylka Ra"
    void bbJakPovFrPrumerMouseMove();
    void bbJakPovFrBocniMouseMove();
    void bbJakPovFrPosuvZMouseMove();
    void bbJakPovFrZubuMouseMove();
    void bbJakPovFrVyskaMouseMove();
    // The conversions' hints: Rz needs the ten heights, each conversion the other value.
    void bbJakPovVysRzMouseMove();
    void bbJakPovPrepRzMouseMove();
    void bbJakPovPrepRaMouseMove();
    void ZobrazitCoVyplnitJakPov(const QString &Text);
    // Hides the hint and what a button said of a quantity its milling kind does not compute.
    void SkrytCoVyplnitJakPov();

    // The balloon with the unrounded number of teeth.
    void lblJakPovFrZubuMouseMove();
    // The page's picture in the picture window.
    void imgJakostiPovrchuDblClick();

private:
    void VytvoritSoustruzeniFrezovani();
    void VytvoritPrepocty();
    void VytvoritSeznamy();
    void Propojit();
    void VysledekClick(int Podlist, TVelicinaJP V);
    void VysledekMouseMove(int Podlist, TVelicinaJP V);
    // What the hint row says of quantity V on sub-page Podlist where the milling kind has no
    // formula for it ("rsVOLBANEPOCITA" with its caption and the kind's); empty where it has one or
    // its button is switched off. The button's mouse and press say it; the press changes nothing.
    QString Nepocita(int Podlist, TVelicinaJP V) const;
    void PrepocetClick(bool NaRz);
    // Loads the three reference lists; true when a file of them is missing or could not be
    // read, the message of each such file then pending in convar::HlaseniSeznamu, one a line.
    bool NacistSeznamy();
};
