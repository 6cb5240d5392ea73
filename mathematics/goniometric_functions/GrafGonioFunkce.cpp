#include "mathematics/goniometric_functions/GrafGonioFunkce.h"

TGrafGonioFunkce::TGrafGonioFunkce(QWidget *parent)
    : grafy::TGraf(parent)
{
    QString chyba;
    FGraf = grafy::Vytvorit<IGrafGonioFunkce>(IGrafGonioFunkce::Druh, this, &chyba);
    grafy::Umistit(this, FGraf ? FGraf->Widget() : nullptr, chyba);
}

void TGrafGonioFunkce::NastavitBody(int Rada, const QList<QPointF> &Body)
{
    if (FGraf)
        FGraf->NastavitBody(Rada, Body);
}

QList<QPointF> TGrafGonioFunkce::Body(int Rada) const
{
    return FGraf ? FGraf->Body(Rada) : QList<QPointF>();
}

QPicture TGrafGonioFunkce::Obrazek(const QSize &Velikost) const
{
    return FGraf ? FGraf->Obrazek(Velikost) : QPicture();
}

void TGrafGonioFunkce::Vycistit()
{
    for (int rada : { Krivka, Vypocet, Vyber })
        NastavitBody(rada, {});
}

std::any TGrafGonioFunkce::Stav() const
{
    return QList<QList<QPointF>> { Body(Krivka), Body(Vypocet), Body(Vyber) };
}

void TGrafGonioFunkce::Obnovit(const std::any &Stav)
{
    const auto &rady = std::any_cast<const QList<QList<QPointF>> &>(Stav);
    for (int rada : { Krivka, Vypocet, Vyber })
        NastavitBody(rada, rady.value(rada));
}
