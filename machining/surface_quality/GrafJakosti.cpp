#include "machining/surface_quality/GrafJakosti.h"

#include "frame/Grafy.h"
#include "frame/JazykXML.h"

#include <QLabel>
#include <QVBoxLayout>

TGrafJakosti::TGrafJakosti(QWidget *parent)
    : grafy::TGraf(parent)
{
    auto *rozvrzeni = new QVBoxLayout(this);
    rozvrzeni->setContentsMargins(0, 0, 0, 0);
    QString chyba;
    FGraf = grafy::Vytvorit<IGrafJakosti>(IGrafJakosti::Druh, this, &chyba);
    if (FGraf) {
        rozvrzeni->addWidget(FGraf->Widget());
        return;
    }
    auto *popis = new QLabel(
        JazykXML.Retezec(QStringLiteral("Obecne"), QStringLiteral("rsNENIGRAF")) + QLatin1Char('\n') + chyba,
        this);
    popis->setAlignment(Qt::AlignCenter);
    popis->setWordWrap(true);
    rozvrzeni->addWidget(popis);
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
