#include "mathematics/two_points/GrafMeziBody.h"

TGrafMeziBody::TGrafMeziBody(QWidget *parent)
    : grafy::TGraf(parent)
{
    QString chyba;
    FGraf = grafy::Vytvorit<IGrafMeziBody>(IGrafMeziBody::Druh, this, &chyba);
    grafy::Umistit(this, FGraf ? FGraf->Widget() : nullptr, chyba);
}

void TGrafMeziBody::NastavitBody(int Rada, const QList<QPointF> &Body)
{
    if (FGraf)
        FGraf->NastavitBody(Rada, Body);
}

QList<QPointF> TGrafMeziBody::Body(int Rada) const
{
    return FGraf ? FGraf->Body(Rada) : QList<QPointF>();
}

QString TGrafMeziBody::NazevRady(int Rada) const
{
    return FGraf ? FGraf->NazevRady(Rada) : QString();
}

void TGrafMeziBody::NastavitMaxima(double MaxX, double MaxY)
{
    if (FGraf)
        FGraf->NastavitMaxima(MaxX, MaxY);
}

double TGrafMeziBody::MaximumX() const
{
    return FGraf ? FGraf->MaximumX() : 0;
}

double TGrafMeziBody::MaximumY() const
{
    return FGraf ? FGraf->MaximumY() : 0;
}

double TGrafMeziBody::MinimumX() const
{
    return FGraf ? FGraf->MinimumX() : 0;
}

double TGrafMeziBody::MinimumY() const
{
    return FGraf ? FGraf->MinimumY() : 0;
}

QPicture TGrafMeziBody::Obrazek(const QSize &Velikost) const
{
    return FGraf ? FGraf->Obrazek(Velikost) : QPicture();
}

void TGrafMeziBody::Vycistit()
{
    if (FGraf)
        FGraf->Vycistit();
}

namespace {
// What the two points' chart shows: its series and its axes' maxima.
struct TStavMeziBody
{
    QList<QList<QPointF>> Rady;
    double MaxX, MaxY;
};
} // namespace

std::any TGrafMeziBody::Stav() const
{
    return TStavMeziBody { { Body(Vzdalenost), Body(BodyAB), Body(Stred) }, MaximumX(), MaximumY() };
}

void TGrafMeziBody::Obnovit(const std::any &Stav)
{
    const auto &stav = std::any_cast<const TStavMeziBody &>(Stav);
    Vycistit();
    NastavitMaxima(stav.MaxX, stav.MaxY);
    for (int rada : { Vzdalenost, BodyAB, Stred })
        NastavitBody(rada, stav.Rady.value(rada));
}
