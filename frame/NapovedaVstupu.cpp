#include "frame/NapovedaVstupu.h"

#include <QLabel>
#include <QStringList>

TNapovedaVstupu::TNapovedaVstupu(QLabel *Vyplnit, QLabel *CoVyplnit)
    : FVyplnit(Vyplnit)
    , FCoVyplnit(CoVyplnit)
{ }

void TNapovedaVstupu::Zobrazit(const QString &Text) const
{
    FVyplnit->show();
    FCoVyplnit->setText(Text);
    FCoVyplnit->show();
}

void TNapovedaVstupu::Skryt() const
{
    FVyplnit->hide();
    FCoVyplnit->clear();
    FCoVyplnit->hide();
}

QString TNapovedaVstupu::Text(const QList<QStringList> &Kombinace)
{
    QStringList kombinace;
    for (const QStringList &k : Kombinace) {
        QStringList titulky = k;
        titulky.removeAll(QString());
        kombinace << titulky.join(QLatin1Char('+'));
    }
    return kombinace.join(QStringLiteral(" / "));
}
