#include "tables/ZnackyVelicinDataF.h"

#include "frame/Vlastnosti.h"
#include "platform/widgets/Tag.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormZnackyVelicinData *FormZnackyVelicinData = nullptr;

TFormZnackyVelicinData::TFormZnackyVelicinData(QWidget *parent)
    : TDialogZahlavi("FormZnackyVelicinData",
        "Do níže uvedených polí zadejte hodnoty nové položky v seznamu značek veličin:",
        "V níže uvedených polích změňte požadované údaje položky v seznamu značek veličin:", parent)
{
    platform::setTag(this, -1);
    setWindowTitle(QStringLiteral("Data značky veličiny"));
    setSizeGripEnabled(true);

    lblZnacka = Prvek(new QLabel(QStringLiteral("Značka"), this), "lblZnacka", -1);
    lblVelicina = Prvek(new QLabel(QStringLiteral("Veličina"), this), "lblVelicina", -1);
    lblJednotka = Prvek(new QLabel(QStringLiteral("Jednotka"), this), "lblJednotka", -1);
    edtZnacka = Prvek(new QLineEdit(this), "edtZnacka", -1);
    edtVelicina = Prvek(new QLineEdit(this), "edtVelicina", -1);
    edtJednotka = Prvek(new QLineEdit(this), "edtJednotka", -1);
    Vlastnosti::setHint(edtZnacka, QStringLiteral("Zadejte značku veličiny"));
    Vlastnosti::setHint(edtJednotka, QStringLiteral("Zadejte jednotku veličiny"));
    for (QLineEdit *pole : { edtZnacka, edtVelicina, edtJednotka }) {
        pole->setMinimumWidth(260);
        pole->installEventFilter(this);
    }

    QVBoxLayout *hlavni = RozvrzeniSeZahlavim();

    auto *mrizka = new QGridLayout;
    mrizka->addWidget(lblZnacka, 0, 0);
    mrizka->addWidget(edtZnacka, 0, 1);
    mrizka->addWidget(lblVelicina, 1, 0);
    mrizka->addWidget(edtVelicina, 1, 1);
    mrizka->addWidget(lblJednotka, 2, 0);
    mrizka->addWidget(edtJednotka, 2, 1);
    mrizka->setColumnStretch(1, 1);
    hlavni->addLayout(mrizka);
    hlavni->addStretch(1);

    TlacitkaOKStorno(hlavni, btnOK, btnStorno);

    // Tab order: the three fields as they are read (symbol, quantity, unit), then the buttons.
    setTabOrder(edtZnacka, edtVelicina);
    setTabOrder(edtVelicina, edtJednotka);
    setTabOrder(edtJednotka, btnOK);
    setTabOrder(btnOK, btnStorno);
    SkrytZahlavi();
}

void TFormZnackyVelicinData::showEvent(QShowEvent *event)
{
    TDialogZahlavi::showEvent(event);
    edtZnacka->setFocus();
}
