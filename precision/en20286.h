#pragma once

#include "frame/SouborSeznamu.h"
#include "platform/ListFile.h"

#include <QList>
#include <QString>

// The ISO system of limits and fits (ISO 286-1, EN 20286-1) for one nominal size up to 3150 mm:
// the standard tolerance, the two deviations of a tolerance field and grade, the limit, mean and
// half sizes, and the distances of a measured size from the limit sizes. Lengths in millimetres.
// The model also keeps the user's favourite tolerances ("oblibenetolerance.xml").
namespace en20286 {

// One favourite: the tolerance field text ("H", "js") and the grade text ("7", "01"), as shown.
struct TOblibenaTolerance
{
    QString Pole;
    QString Stupen;
    platform::UnmappedElements Nezname = {}; // the rest of the file's row
    bool operator==(const TOblibenaTolerance &) const = default;
};

class TZakladniUchylky
{
public:
    double Rozmer = 0; // nominal size
    // Tolerance field: 0..10 shafts a .. h, 11 js, 12..27 j, k, m .. zc; 28..38 holes A .. H,
    // 39 JS, 40..55 J, K, M .. ZC. Other values look up nothing.
    int Pidx = 0;
    // Grade: 0 IT01, 1 IT0, n + 1 ITn for n = 1..18. Other values look up nothing.
    int ITidx = 0;
    double Tolerance = 0; // standard tolerance IT
    double ToleranceMikro = 0; // the same in micrometres
    // es / ES and ei / EI: computed when Vypocet follows the ISO system, given by the caller
    // otherwise.
    double UchylkaHorni = 0;
    double UchylkaDolni = 0;
    double RozmerHorni = 0; // upper limit size
    double RozmerDolni = 0; // lower limit size
    double RozmerStred = 0; // mean of the limit sizes
    double RozmerPolovina = 0; // half of the mean size
    // 0 success, 1 lower deviation above the upper one, 99 a failed size computation (message in
    // TextChyby), 102 the warning for IT1..IT5 above 500 mm (all computed), 100..116 otherwise a
    // refused combination (nothing looked up), BezRozmeru no nominal size above 0 (in either
    // mode, nothing computed: the system's sizes start above 0).
    quint8 CisloChyby = 0;
    static constexpr quint8 BezRozmeru = 117;
    QString TextChyby;
    double RozmerZmereny = 0; // measured size
    // The measured size minus the upper limit, the mean and the lower limit size.
    double VzdalenostHorni = 0;
    double VzdalenostStred = 0;
    double VzdalenostDolni = 0;

    // ISO: compute the tolerance and deviations from Rozmer, Pidx and ITidx; otherwise take the
    // deviations as set. ZaokrouhlitJS: js and JS of IT7..IT11 go to whole micrometres, a half
    // towards zero. Resets the tolerance and sizes first; the caller reads CisloChyby.
    void Vypocet(bool ISO, bool ZaokrouhlitJS);
    // The three distances from whatever the size fields hold.
    void VypocetVzdalenosti();

    // Favourite tolerances. The file is read from the user data folder, else from the current
    // folder, and written atomically to the user data folder.
    //
    // Reads the list: no file gives an empty list (a first start); a file that cannot be read
    // gives an empty list and the error box "rsCHYBA 0812001:" with the reason. The list then
    // counts as saved, so an unchanged list is never written over the file.
    void NactiSeznam(QList<TOblibenaTolerance> &Seznam);
    // Writes the list; on success it counts as saved. Throws platform::Exception with the reason
    // when the file cannot be written (the list then stays unsaved).
    void Ulozit(const QList<TOblibenaTolerance> &Seznam);
    // The file the list is written to and the rows it is to hold.
    static SouborSeznamu::TObsah Obsah(const QList<TOblibenaTolerance> &Seznam);
    bool Ulozeno() const { return FUlozeno; }
    // The dialog's list was changed (a row added or deleted).
    void OznacitZmenu() { FUlozeno = false; }

private:
    static quint8 KontrolaRozmeru(double Rozmer, int Pidx, int ITidx);
    static double ZakladniTolerance(double Rozmer, int ITidx);
    static double ZakladniUchylkaHridele(double Rozmer, int Pidx, int ITidx);
    static double ZakladniUchylkaDiry(double Rozmer, int Pidx, int ITidx);
    static double NaMikrometry(double Hodnota) { return Hodnota * 1000; }
    void Uchylky(bool ZaokrouhlitJS);
    void Rozmery();

    bool FUlozeno = true;
};

// The favourites file's name.
inline constexpr char SouborOblibenych[] = "oblibenetolerance.xml";

// The model object of the limits-and-fits page and the favourites dialog.
extern TZakladniUchylky ZakladniUchylky;

} // namespace en20286
