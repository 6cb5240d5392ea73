#pragma once

#include "frame/Grafy.h"
#include "mathematics/goniometric_functions/GrafGonioFunkceRozhrani.h"

// The chart of the goniometric page (see IGrafGonioFunkce), drawn by the chart module; while the
// module is missing the place shows why and the chart holds no points.
class TGrafGonioFunkce : public grafy::TGraf
{
    Q_OBJECT

public:
    static constexpr int Krivka = IGrafGonioFunkce::Krivka, Vypocet = IGrafGonioFunkce::Vypocet,
                         Vyber = IGrafGonioFunkce::Vyber;

    explicit TGrafGonioFunkce(QWidget *parent = nullptr);

    void NastavitBody(int Rada, const QList<QPointF> &Body);
    QList<QPointF> Body(int Rada) const;
    QPicture Obrazek(const QSize &Velikost) const;
    void Vycistit() override;
    std::any Stav() const override;
    void Obnovit(const std::any &Stav) override;

private:
    IGrafGonioFunkce *FGraf = nullptr;
};
