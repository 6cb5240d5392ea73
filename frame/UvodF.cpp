#include "frame/UvodF.h"

#include <QLabel>
#include <QVBoxLayout>

TFormUvod::TFormUvod(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("FormUvod"));
    auto *nazev = new QLabel(QStringLiteral("Pelvantor 8"), this);
    nazev->setObjectName(QStringLiteral("lblNazev"));
    QFont pismo = nazev->font();
    pismo.setPointSize(24);
    pismo.setBold(true);
    nazev->setFont(pismo);
    nazev->setAlignment(Qt::AlignCenter);
    auto *rozvrzeni = new QVBoxLayout(this);
    rozvrzeni->addWidget(nazev);
    resize(420, 240);
}
