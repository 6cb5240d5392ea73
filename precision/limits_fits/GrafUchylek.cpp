#include "precision/limits_fits/GrafUchylek.h"

#include "frame/Vlastnosti.h"

#include <QLocale>

TGrafUchylek::TGrafUchylek(QWidget *parent)
    : grafy::TGraf(parent)
{
    setObjectName(QStringLiteral("chZakladniUchylky"));
    Vlastnosti::setShowHint(this, false);
    QString chyba;
    FGraf = grafy::Vytvorit<IGrafUchylek>(IGrafUchylek::Druh, this, &chyba);
    if (FGraf)
        FGraf->PriKliknuti([this](double Y) { ClickSeries(Y); });
    grafy::Umistit(this, FGraf ? FGraf->Widget() : nullptr, chyba);
}

void TGrafUchylek::Vyprazdnit(int Rada)
{
    if (FGraf)
        FGraf->Vyprazdnit(Rada);
}

void TGrafUchylek::PridatBod(int Rada, double Y)
{
    if (FGraf)
        FGraf->PridatBod(Rada, Y);
}

QList<QPointF> TGrafUchylek::Body(int Rada) const
{
    return FGraf ? FGraf->Body(Rada) : QList<QPointF>();
}

QString TGrafUchylek::NazevRady(int Rada) const
{
    return FGraf ? FGraf->NazevRady(Rada) : QString();
}

QPicture TGrafUchylek::Obrazek(const QSize &Velikost) const
{
    return FGraf ? FGraf->Obrazek(Velikost) : QPicture();
}

void TGrafUchylek::Vycistit()
{
    for (int rada = 0; rada < IGrafUchylek::PocetRad; ++rada)
        Vyprazdnit(rada);
}

std::any TGrafUchylek::Stav() const
{
    QList<QList<QPointF>> rady;
    for (int rada = 0; rada < IGrafUchylek::PocetRad; ++rada)
        rady.append(Body(rada));
    return rady;
}

void TGrafUchylek::Obnovit(const std::any &Stav)
{
    const auto &rady = std::any_cast<const QList<QList<QPointF>> &>(Stav);
    for (int rada = 0; rada < rady.size(); ++rada) {
        Vyprazdnit(rada);
        for (const QPointF &bod : rady[rada])
            PridatBod(rada, bod.y());
    }
}

void TGrafUchylek::ClickSeries(double Y)
{
    Vlastnosti::setShowHint(this, true);
    Vlastnosti::setHint(this, QLocale().toString(Y, 'g', 15) + QLatin1Char('|'));
}

void TGrafUchylek::MouseLeave()
{
    Vlastnosti::setShowHint(this, false);
}

void TGrafUchylek::leaveEvent(QEvent *event)
{
    MouseLeave();
    grafy::TGraf::leaveEvent(event);
}
