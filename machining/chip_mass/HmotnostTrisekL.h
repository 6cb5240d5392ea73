#pragma once

#include "frame/KostraListu.h"

class QLabel;

namespace platform {
class ComboBox;
class NumericEdit;
class PageControl;
class RadioGroup;
} // namespace platform

// The quantities of the chip-mass page, named by their control codes.
enum class TVelicinaHT : quint8 { Vnejsi, Vnitrni, Delka, Hloubka, Hustota, Hmotnost };
inline constexpr int PocetVelicinHT = 6;

// The chip-mass sheet (A03, "tsHmotnostTrisek"): one turning sub-page with the kind of turning
// (longitudinal or facing), a row per quantity (result button, field, unit) and, above the
// density, the list of materials whose density the lookup fills in. The kind enables the
// inner diameter (facing) or the length (longitudinal). The hint of the inputs a result needs is
// at the bottom. It carries the handlers of the calculation; the page object
// Obrabeni::StrankaHmotnostTrisek marks the fields and fills the report.
class TListHmotnostTrisek : public TListVelicin<TVelicinaHT>
{
    Q_OBJECT

public:
    static constexpr int Podelne = 0, Celni = 1; // the kinds of turning

    TListHmotnostTrisek();

    platform::PageControl *pcHmotnostTrisek;
    platform::TabSheet *tsHmoTrisekSoustruzeni;
    platform::RadioGroup *rgpHmoTrisekSoDruh;
    QLabel *lblHmoTrisekSoMaterial;
    platform::ComboBox *cbxHmoTrisekSoMaterial;
    QLabel *lblHmoTrisekVyplnit, *lblHmoTrisekCoVyplnit;
    QLabel *imgHmotnostTrisek; // the page icon

    // The controls of quantity V on the page's only sub-page.
    platform::ResultButton *Tlacitko(TVelicinaHT V) const { return TListVelicin::Tlacitko(0, V); }
    platform::NumericEdit *Pole(TVelicinaHT V) const { return Radek(0, V).Cislo(); }
    QString Jednotka(TVelicinaHT V) const { return TListVelicin::Jednotka(0, V); }
    QWidget *JednotkaPrvek(TVelicinaHT V) const { return TListVelicin::JednotkaPrvek(0, V); }
    // The chosen kind of turning: Podelne, Celni, or -1.
    int Druh() const;

    // The calculation's action: fills the material list, applies the kind, looks up the
    // density of no material, opens the sheet and shows a pending message.
    void aHmotnostTrisekExecute(QObject *Sender);
    // A field other than the density changed: no valid result, marks removed, computable
    // buttons underlined again.
    void HmotnostTrisekChange();
    // The density changed; typed by the user, it belongs to no material of the list.
    void jvceHmoTrisekSoHustotaChange();
    // A material was chosen: its density is looked up and written.
    void cbxHmoTrisekSoMaterialChange();
    // The kind of turning: enables the rows it uses and zeroes the field of the other kind.
    void rgpHmoTrisekSoDruhClick();
    void HodnotyDoModeluHmoTrisek();

    void bbHmoTrisekSoVnejsiClick();
    void bbHmoTrisekSoVnitrniClick();
    void bbHmoTrisekSoDelkaClick();
    void bbHmoTrisekSoHloubkaClick();
    void bbHmoTrisekSoHustotaClick();
    void bbHmoTrisekSoHmotnostClick();

    void bbHmoTrisekSoVnejsiMouseMove();
    void bbHmoTrisekSoVnitrniMouseMove();
    void bbHmoTrisekSoDelkaMouseMove();
    void bbHmoTrisekSoHloubkaMouseMove();
    void bbHmoTrisekSoHustotaMouseMove();
    void bbHmoTrisekSoHmotnostMouseMove();
    void ZobrazitCoVyplnitHmoTrisek(const QString &Text);
    void SkrytCoVyplnitHmoTrisek();

private:
    void VytvoritPodlist();
    void Propojit();
    void VysledekClick(TVelicinaHT V);
    void VysledekMouseMove(TVelicinaHT V);
};
