#pragma once

#include "machining/Disciplina.h"
#include "platform/ListFile.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// The roughness a cutting tool leaves and its inverse questions: in turning the
// peak-to-valley height Rmax = f² / (8 rε) and the theoretical Ra = f² / (31.2 rε); in milling
// Rmax = fz² / (4 D), with the number of teeth fz² / (8 (D / 2 ∓ z fz / π)) (minus: climb,
// plus: conventional milling), and for a ball-end cutter the cusp D / 2 − √(D² / 4 − a² / 4)
// left between two paths a apart (a no wider than the cutter). No cusp is deeper than the radius
// of the edge that cuts it: a formula refuses a figure whose Rmax exceeds rε or D / 2. Lengths in
// mm, heights in µm. Also Rz from five peaks and five valleys, the conversion
// Rz = 10^0.645 × Ra^0.97 both ways, and the page's three reference lists.
namespace JakostPovrchu {

// A row of a reference list as its list view shows it: the caption, the cells of the other
// columns, the group (-1: none) and the picture (-1: none).
struct TPolozkaSeznamu
{
    QString Titulek;
    QStringList Bunky;
    int Skupina = -1;
    int Obrazek = -1;

    bool operator==(const TPolozkaSeznamu &) const = default;
};

// What a reference-list loader read: the state of the file and, unless it was missing, the
// rows the list is to show.
struct TNactenySeznam
{
    platform::ListFile::Status Stav = platform::ListFile::Status::Missing;
    QList<TPolozkaSeznamu> Polozky;
};

// The roughness values in µm that the accuracy list's indexes point into.
inline constexpr std::array<double, 48> RadaDrsnosti = { 0.008, 0.01, 0.012, 0.016, 0.02, 0.025, 0.032, 0.04,
    0.05, 0.063, 0.08, 0.1, 0.125, 0.16, 0.2, 0.25, 0.32, 0.4, 0.5, 0.63, 0.8, 1, 1.25, 1.6, 2, 2.5, 3.2, 4,
    5, 6.3, 8, 10, 12.5, 16, 20, 25, 32, 40, 50, 63, 80, 100, 125, 160, 200, 250, 320, 400 };

class TJakostPovrchu
{
public:
    double Polomer = 0; // mm, nose radius rε of the turning insert
    double Prumer = 0; // mm, cutter diameter D
    double Presazeni = 0; // mm, side step a between two paths of a ball-end cutter
    double PosuvNaOtacku = 0; // mm per revolution (turning)
    double PosuvNaZub = 0; // mm per tooth (milling)
    double PocetZubu = 0; // teeth; real here, whole on the page
    double VyskaRmax = 0; // µm
    double VyskaRz = 0; // µm
    double UchylkaRa = 0; // µm

    // Each writes only its own quantity and returns true when it did. A (discipline, variant)
    // pair the method does not serve, or a formula that fails (the error box is then shown),
    // leaves the field as it was and returns false.
    bool VypocetPolomer(TDisciplina Disciplina, quint16 CisloVypoctu);
    bool VypocetPrumer(TDisciplina Disciplina, quint16 CisloVypoctu);
    bool VypocetBocniPresazeni(TDisciplina Disciplina, quint16 CisloVypoctu);
    bool VypocetPosuvNaOtacku(TDisciplina Disciplina, quint16 CisloVypoctu);
    bool VypocetPosuvNaZub(TDisciplina Disciplina, quint16 CisloVypoctu);
    bool VypocetPocetZubu(TDisciplina Disciplina, quint16 CisloVypoctu);
    bool VypocetVyskaRmax(TDisciplina Disciplina, quint16 CisloVypoctu);
    // The theoretical Ra of turning.
    bool VypocetUchylkyRa(TDisciplina Disciplina, quint16 CisloVypoctu);

    // VyskaRz from the five highest peaks H and the five lowest valleys L, unchecked: valleys
    // above the peaks give a negative height.
    bool VypocetVyskaRzV(double H1, double H2, double H3, double H4, double H5, double L1, double L2,
        double L3, double L4, double L5);
    // VyskaRz that belongs to the given Ra; the field UchylkaRa is not touched.
    bool VypocetVyskaRzA(double UchylkaRa);
    // UchylkaRa that belongs to the given Rz; the field VyskaRz is not touched.
    bool VypocetUchylkaRa(double VyskaRz);

    // The reference lists: the comparison of roughness parameters ("povrch_porovnani.xml"),
    // the roughness of size ranges and IT grades ("povrch_presnosti.xml"), both looked for in
    // the user data folder first and then in the current folder, and the marking symbols
    // ("lng/jakost_znaceni.xml"). A missing file sets Hlaseni to the "rsNENISOUBOR" message and
    // gives no rows, so the list keeps what it shows; a file that cannot be read sets the
    // "rsCHYBNYSOUBOR" message and gives an empty list. Rows are the root's elements "P<number>"
    // in the order of their numbers (platform::ListFile); a missing element reads as an empty
    // text.
    TNactenySeznam NactiSeznamPorovnani(QString &Hlaseni) const;
    TNactenySeznam NactiSeznamPresnosti(QString &Hlaseni) const;
    TNactenySeznam NactiSeznamZnaceni(QString &Hlaseni) const;

private:
    // The formulas' steps that state the condition of every figure: no cusp is deeper than the
    // radius of the edge that cuts it (Rmax ≤ rε in turning, Rmax ≤ D / 2 in milling). Each gives
    // its value, or the bound where the condition is broken (see modely::TMeze).
    // The feed per revolution, at most √8 · rε: the feed whose cusp f² / (8 rε) reaches rε.
    double PosuvSpicky() const;
    // Rmax, at most the cutter's radius in µm.
    double RmaxFrezy() const;
    // A cutter diameter D computed from Rmax, at least the diameter whose radius is Rmax.
    double PrumerNadRmax(double D) const;
    // The radius ρ of a tooth's path at the bottom of the cut (D / 2 ∓ z fz / π), at least the
    // radius whose cusp fz² / (8 ρ) reaches the cutter's radius.
    double PolomerDrahy(double Hodnota) const;
};

// The model object of the surface-quality page.
extern TJakostPovrchu JakostPovrchu;

// A number split at the decimal separator as the comparison list stores it: the whole part,
// the separator of the user's number format and the decimals; decimals "0" give the whole
// part alone. With Pomlcka, a whole part "-" (not defined for the row) gives "-".
QString CisloPorovnani(const QString &Cela, const QString &Desetinna, bool Pomlcka);

// The roughness at index Index of RadaDrsnosti in the user's general number format; "?" for a
// text that is no whole number or an index outside the series.
QString HodnotaRady(const QString &Index);

} // namespace JakostPovrchu
