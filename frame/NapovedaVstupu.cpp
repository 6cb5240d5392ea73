#include "frame/NapovedaVstupu.h"

#include <QAbstractButton>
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

QString TNapovedaVstupu::Text(const QList<QList<const QAbstractButton *>> &Kombinace)
{
    QStringList kombinace;
    for (const QList<const QAbstractButton *> &k : Kombinace) {
        QStringList titulky;
        for (const QAbstractButton *tlacitko : k) {
            if (tlacitko)
                titulky << tlacitko->text();
        }
        kombinace << titulky.join(QLatin1Char('+'));
    }
    return kombinace.join(QStringLiteral(" / "));
}
