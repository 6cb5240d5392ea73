#pragma once

#include "frame/NapovedaVstupu.h"
#include "frame/RadkyVelicin.h"
#include "platform/widgets/TabSheet.h"

#include <QList>

#include <memory>

class PictureBox;
class QGroupBox;
class QLabel;
class TGrafJakosti;

namespace platform {
class ListView;
class NumericEdit;
class PageControl;
class RadioGroup;
class ResultButton;
} // namespace platform

// The quantities of the turning and milling sub-pages of the surface quality, named by their
// control codes; Rmax has a field on both.
enum class TVelicinaJP : quint8 { Polomer, PosuvOt, Vyska, Uchylka, Prumer, Bocni, PosuvZ, Zubu };
inline constexpr int PocetVelicinJP = 8;

// Where a calculation stands: turning, or milling with its kind (general, climb, conventional,
// ball-end cutter); the variants, hints and computable buttons depend on it.
enum TSituaceJP : quint8 { sjpSoustruzeni, sjpObecne, sjpSousledne, sjpNesousledne, sjpKulova, sjpZadna };

// A formula variant: quantity Vysledek is computed with variant Cislo in the situations of the
// mask Situace (bit i = TSituaceJP i) from the inputs Vstupy, tested and named in this order.
struct TVariantaJP
{
    TVelicinaJP Vysledek;
    quint32 Situace;
    quint16 Cislo;
    QList<TVelicinaJP> Vstupy;
};
const QList<TVariantaJP> &VariantyJakostiPovrchu();

// The surface-quality sheet (A07, "tsJakostPovrchu"): roughness from the turning data (with the
// page's picture) and from the milling data (with the milling kind), the conversions (Rz from
// peaks and valleys with their chart, Rz and Ra into each other) and three reference lists:
// comparison of roughness parameters, roughness by size and IT grade, marking symbols. The hint
// of the inputs a result needs is at the bottom. The page object
// Obrabeni::StrankaJakostPovrchu marks the fields and fills the report.
class TListJakostPovrchu : public platform::TabSheet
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

    // The controls of quantity V on sub-page Podlist (turning or milling); nullptr (or "")
    // where it has none.
    platform::ResultButton *Tlacitko(int Podlist, TVelicinaJP V) const;
    QWidget *Pole(int Podlist, TVelicinaJP V) const;
    QString Jednotka(int Podlist, TVelicinaJP V) const;
    // The quantities of a sub-page, top to bottom.
    static QList<TVelicinaJP> Veliciny(int Podlist);
    int AktivniPodlist() const;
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
    void ZobrazitCoVyplnitJakPov(const QString &Text);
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
    void PrepocetClick(bool NaRz);
    void NacistSeznamy();

    TRadekVeliciny FRadky[2][PocetVelicinJP];
    std::unique_ptr<TNapovedaVstupu> FNapoveda;
};
