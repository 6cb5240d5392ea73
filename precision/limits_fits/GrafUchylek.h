#pragma once

#include "frame/Grafy.h"
#include "precision/limits_fits/GrafUchylekRozhrani.h"

// The limits-and-fits chart on the page (see IGrafUchylek), drawn by the chart module; while the
// module is missing the place shows why and the chart holds no points. A click on a point shows
// its value as the chart's hint until the mouse leaves the chart.
class TGrafUchylek : public grafy::TGraf
{
    Q_OBJECT

public:
    explicit TGrafUchylek(QWidget *parent = nullptr);

    void Vyprazdnit(int Rada);
    void PridatBod(int Rada, double Y);
    QList<QPointF> Body(int Rada) const;
    QString NazevRady(int Rada) const;
    QPicture Obrazek(const QSize &Velikost) const;
    // Every series empty.
    void Vycistit() override;
    std::any Stav() const override;
    void Obnovit(const std::any &Stav) override;

    // The click on a point of value Y: the hint becomes Y in the general number format of the
    // user's locale (up to 15 significant digits) and "|", and hints are shown.
    void ClickSeries(double Y);
    // Leaving the chart stops showing hints.
    void MouseLeave();

protected:
    void leaveEvent(QEvent *event) override;

private:
    IGrafUchylek *FGraf = nullptr;
};
