#include "frame/ObrazekF.h"

#include "frame/HlavniRozhrani.h"
#include "frame/Obrazky.h"
#include "platform/widgets/Tag.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TFormObrazek *FormObrazek = nullptr;

TFormObrazek::TFormObrazek(QWidget *parent)
    : QDialog(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("FormObrazek"));
    platform::setTag(this, -1);
    setWindowTitle(QStringLiteral("Obrázek"));
    setSizeGripEnabled(true);
    setMinimumSize(596, 481);
    resize(784, 566);

    auto *rozvrzeni = new QVBoxLayout(this);
    rozvrzeni->setContentsMargins(6, 8, 8, 4);
    rozvrzeni->setSpacing(6);
    imgObrazek = new PictureBox(this);
    imgObrazek->setObjectName(QStringLiteral("imgObrazek"));
    imgObrazek->setProportional(true);
    imgObrazek->setCentered(true);
    rozvrzeni->addWidget(imgObrazek, 1);

    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch(1);
    btnZavrit = new QPushButton(QStringLiteral("Zavřít"), this);
    btnZavrit->setObjectName(QStringLiteral("btnZavrit"));
    platform::setTag(btnZavrit, -1);
    btnZavrit->setDefault(true);
    btnZavrit->setAutoDefault(true);
    tlacitka->addWidget(btnZavrit);
    rozvrzeni->addLayout(tlacitka);
    connect(btnZavrit, &QPushButton::clicked, this, &TFormObrazek::btnZavritClick);
}

void TFormObrazek::Prevzit(const PictureBox &Zdroj)
{
    imgObrazek->clear();
    if (Zdroj.hasPicture())
        imgObrazek->setSvg(Zdroj.svg());
    else if (!Zdroj.canvasText().isEmpty())
        imgObrazek->drawText(Zdroj.canvasTextPosition(), Zdroj.canvasText());
}

void ZobrazitObrazek(const PictureBox &Obrazek)
{
    if (!FormObrazek)
        return;
    FormObrazek->Prevzit(Obrazek);
    FormObrazek->show();
    FormObrazek->raise();
}

void TFormObrazek::btnZavritClick()
{
    close();
}

void TFormObrazek::showEvent(QShowEvent *event)
{
    // Centred on the main window the first time; where the user leaves it afterwards.
    if (!FUmisteno) {
        FUmisteno = true;
        if (THlavniRozhrani *okno = hlavni::Okno()) {
            QRect oblast = geometry();
            oblast.moveCenter(okno->Formular()->geometry().center());
            move(oblast.topLeft());
        }
    }
    QDialog::showEvent(event);
}
