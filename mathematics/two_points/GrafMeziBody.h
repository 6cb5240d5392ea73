#pragma once

#include "frame/Grafy.h"
#include "mathematics/two_points/GrafMeziBodyRozhrani.h"

// The chart of the two points on the page (see IGrafMeziBody), drawn by the chart module; while
// the module is missing the place shows why and the chart holds no points.
class TGrafMeziBody : public grafy::TGraf
{
    Q_OBJECT

public:
    static constexpr int Vzdalenost = IGrafMeziBody::Vzdalenost, BodyAB = IGrafMeziBody::BodyAB,
                         Stred = IGrafMeziBody::Stred;

    explicit TGrafMeziBody(QWidget *parent = nullptr);

    void NastavitBody(int Rada, const QList<QPointF> &Body);
    QList<QPointF> Body(int Rada) const;
    QString NazevRady(int Rada) const;
    void NastavitMaxima(double MaxX, double MaxY);
    double MaximumX() const;
    double MaximumY() const;
    double MinimumX() const;
    double MinimumY() const;
    QPicture Obrazek(const QSize &Velikost) const;
    void Vycistit() override;
    std::any Stav() const override;
    void Obnovit(const std::any &Stav) override;

private:
    IGrafMeziBody *FGraf = nullptr;
};
