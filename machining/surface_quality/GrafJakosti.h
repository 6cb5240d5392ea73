#pragma once

#include "frame/Grafy.h"
#include "machining/surface_quality/GrafJakostiRozhrani.h"

// The chart of the surface-quality conversions on the page (see IGrafJakosti), drawn by the chart
// module; while the module is missing the place shows why and the chart holds no values.
class TGrafJakosti : public grafy::TGraf
{
    Q_OBJECT

public:
    static constexpr int Vystupky = IGrafJakosti::Vystupky, Rz = IGrafJakosti::Rz,
                         Prohlubne = IGrafJakosti::Prohlubne;

    explicit TGrafJakosti(QWidget *parent = nullptr);

    void NastavitVysku(int Rada, int Bod, double Vyska);
    void VyprazdnitRz();
    void NastavitRz(double Vyska);
    QList<double> Vysky(int Rada) const;
    QString NazevRady(int Rada) const;
    QPicture Obrazek(const QSize &Velikost) const;
    // Heights 0, no Rz line.
    void Vycistit() override;
    std::any Stav() const override;
    void Obnovit(const std::any &Stav) override;

private:
    IGrafJakosti *FGraf = nullptr;
};
