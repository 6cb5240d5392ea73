#include "machining/surface_quality/GrafJakosti.h"

#include "frame/Grafy.h"

TGrafJakosti::TGrafJakosti(QWidget *parent)
    : grafy::TGraf(parent)
{
    QString chyba;
    FGraf = grafy::Vytvorit<IGrafJakosti>(IGrafJakosti::Druh, this, &chyba);
    grafy::Umistit(this, FGraf ? FGraf->Widget() : nullptr, chyba);
}

void TGrafJakosti::NastavitVysku(int Rada, int Bod, double Vyska)
{
    if (FGraf)
        FGraf->NastavitVysku(Rada, Bod, Vyska);
}

void TGrafJakosti::VyprazdnitRz()
{
    if (FGraf)
        FGraf->VyprazdnitRz();
}

void TGrafJakosti::NastavitRz(double Vyska)
{
    if (FGraf)
        FGraf->NastavitRz(Vyska);
}

QList<double> TGrafJakosti::Vysky(int Rada) const
{
    return FGraf ? FGraf->Vysky(Rada) : QList<double>();
}

QString TGrafJakosti::NazevRady(int Rada) const
{
    return FGraf ? FGraf->NazevRady(Rada) : QString();
}

QPicture TGrafJakosti::Obrazek(const QSize &Velikost) const
{
    return FGraf ? FGraf->Obrazek(Velikost) : QPicture();
}

void TGrafJakosti::Vycistit()
{
    for (int rada : { Vystupky, Prohlubne })
        for (int bod = 0; bod < 5; ++bod)
            NastavitVysku(rada, bod, 0);
    VyprazdnitRz();
}

std::any TGrafJakosti::Stav() const
{
    return QList<QList<double>> { Vysky(Vystupky), Vysky(Rz), Vysky(Prohlubne) };
}

void TGrafJakosti::Obnovit(const std::any &Stav)
{
    const auto &rady = std::any_cast<const QList<QList<double>> &>(Stav);
    for (int rada : { Vystupky, Prohlubne }) {
        const QList<double> &vysky = rady.value(rada);
        for (int bod = 0; bod < vysky.size(); ++bod)
            NastavitVysku(rada, bod, vysky[bod]);
    }
    if (rady.value(Rz).isEmpty())
        VyprazdnitRz();
    else
        NastavitRz(rady.value(Rz).first());
}
