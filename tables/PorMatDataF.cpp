#include "tables/PorMatDataF.h"

#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Tag.h"
#include "tables/material_comparison/PorovnaniMat.h"
#include "tables/material_comparison/VlajkyPorMat.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

TFormPorMatData *FormPorMatData = nullptr;

TFormPorMatData::TFormPorMatData(QWidget *parent)
    : TDialogZahlavi("FormPorMatData",
        "Do níže uvedených polí zadejte požadované názvy norem položky v seznamu porovnávaných materiálů:",
        "V níže uvedených polích změňte požadované názvy norem položky v seznamu porovnávaných materiálů:",
        parent)
{
    platform::setTag(this, -1);
    setWindowTitle(QStringLiteral("Data porovnání materiálů"));

    lblSkupina = Prvek(new QLabel(QStringLiteral("Skupina materiálů"), this), "lblSkupina", -1);
    cbxSkupina = Prvek(new platform::ComboBox(this), "cbxSkupina", -1);
    cbxSkupina->setIconSize(QSize(16, 16));

    QVBoxLayout *hlavni = RozvrzeniSeZahlavim();

    auto *mrizka = new QGridLayout;
    mrizka->setHorizontalSpacing(8);
    mrizka->addWidget(lblSkupina, 0, 1);
    mrizka->addWidget(cbxSkupina, 0, 2);
    for (int k = 1; k <= PorovnaniMat::PocetNorem; ++k) {
        const PorovnaniMat::TSloupec &s = PorovnaniMat::Sloupce[k];
        auto *vlajka = new QLabel(this);
        vlajka->setPixmap(VlajkyPorMat::Vlajka(s.Vlajka).pixmap(24, 16));
        auto *popisek = new QLabel(QString::fromUtf8(s.Nadpis), this);
        auto *pole = Prvek(new QLineEdit(this), s.Pole, -1);
        pole->setMinimumWidth(220);
        pole->installEventFilter(this);
        mrizka->addWidget(vlajka, k, 0);
        mrizka->addWidget(popisek, k, 1);
        mrizka->addWidget(pole, k, 2);
        Pole[k - 1] = pole;
    }
    mrizka->setColumnStretch(2, 1);
    hlavni->addLayout(mrizka);

    TlacitkaOKStorno(hlavni, btnOK, btnStorno);

    // Tab order: top to bottom, the group and the fourteen fields in column order, then OK and
    // Storno; Enter anywhere but on Storno is OK.
    QWidget *predchozi = cbxSkupina;
    for (QLineEdit *pole : Pole)
        setTabOrder(std::exchange(predchozi, pole), pole);
    setTabOrder(predchozi, btnOK);
    setTabOrder(btnOK, btnStorno);
    SkrytZahlavi();
}
