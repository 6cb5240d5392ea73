#include "tables/PorMatDataF.h"

#include "frame/DataModul.h"
#include "frame/HlavniRozhrani.h"
#include "frame/Nastaveni.h"
#include "frame/convar.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/FieldPalette.h"
#include "platform/widgets/Tag.h"
#include "tables/material_comparison/PorovnaniMat.h"
#include "tables/material_comparison/VlajkyPorMat.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

TFormPorMatData *FormPorMatData = nullptr;

namespace {

// Pictures of the two headings in the main menu's list: add and edit.
constexpr int ObrazekPridat = 21;
constexpr int ObrazekUpravit = 22;

template<typename T> T *Prvek(T *Ovladac, const char *Nazev, int Tag)
{
    Ovladac->setObjectName(QLatin1String(Nazev));
    platform::setTag(Ovladac, Tag);
    return Ovladac;
}

QLabel *Obrazek(QWidget *Rodic, int Index, const char *Nazev)
{
    auto *obrazek = Prvek(new QLabel(Rodic), Nazev, 0);
    if (dm)
        obrazek->setPixmap(dm->ilHlavniMenu->icon(Index).pixmap(32, 32));
    obrazek->setFixedSize(36, 36);
    obrazek->setAlignment(Qt::AlignCenter);
    return obrazek;
}

QLabel *Zahlavi(QWidget *Rodic, const char *Text, const char *Nazev)
{
    auto *popisek = Prvek(new QLabel(QString::fromUtf8(Text), Rodic), Nazev, -1);
    popisek->setWordWrap(true);
    platform::setCaptionColor(popisek, QColor(0x00, 0x00, 0x80), true);
    return popisek;
}

} // namespace

TFormPorMatData::TFormPorMatData(QWidget *parent)
    : QDialog(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("FormPorMatData"));
    platform::setTag(this, -1);
    setWindowTitle(QStringLiteral("Data porovnání materiálů"));

    imgPridat = Obrazek(this, ObrazekPridat, "imgPridat");
    lblPridat = Zahlavi(this,
        "Do níže uvedených polí zadejte požadované názvy norem položky v seznamu porovnávaných materiálů:",
        "lblPridat");
    imgUpravit = Obrazek(this, ObrazekUpravit, "imgUpravit");
    lblUpravit = Zahlavi(this,
        "V níže uvedených polích změňte požadované názvy norem položky v seznamu porovnávaných materiálů:",
        "lblUpravit");
    lblSkupina = Prvek(new QLabel(QStringLiteral("Skupina materiálů"), this), "lblSkupina", -1);
    cbxSkupina = Prvek(new platform::ComboBox(this), "cbxSkupina", -1);
    cbxSkupina->setIconSize(QSize(16, 16));

    auto *hlavni = new QVBoxLayout(this);
    hlavni->setContentsMargins(12, 12, 12, 12);
    hlavni->setSpacing(10);
    auto *zahlavi = new QGridLayout;
    zahlavi->addWidget(imgPridat, 0, 0);
    zahlavi->addWidget(imgUpravit, 0, 0);
    zahlavi->addWidget(lblPridat, 0, 1);
    zahlavi->addWidget(lblUpravit, 0, 1);
    zahlavi->setColumnStretch(1, 1);
    hlavni->addLayout(zahlavi);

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

    btnOK = Prvek(new QPushButton(QStringLiteral("OK"), this), "btnOK", 0);
    btnStorno = Prvek(new QPushButton(QStringLiteral("Storno"), this), "btnStorno", -1);
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnStorno, &QPushButton::clicked, this, &QDialog::reject);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch(1);
    tlacitka->addWidget(btnOK);
    tlacitka->addWidget(btnStorno);
    hlavni->addLayout(tlacitka);

    // Tab order: the buttons, the fourteen fields in column order, the group.
    setTabOrder(btnOK, btnStorno);
    QWidget *predchozi = btnStorno;
    for (QLineEdit *pole : Pole)
        setTabOrder(std::exchange(predchozi, pole), pole);
    setTabOrder(predchozi, cbxSkupina);
    SkrytZahlavi();
}

void TFormPorMatData::ZobrazitPridani()
{
    imgUpravit->hide();
    lblUpravit->hide();
    imgPridat->show();
    lblPridat->show();
}

void TFormPorMatData::ZobrazitUpravu()
{
    imgPridat->hide();
    lblPridat->hide();
    imgUpravit->show();
    lblUpravit->show();
}

void TFormPorMatData::SkrytZahlavi()
{
    for (QLabel *l : { imgPridat, lblPridat, imgUpravit, lblUpravit })
        l->hide();
}

void TFormPorMatData::PrvekEnter(QObject *Sender)
{
    Nastaveni.BarvaPozadi(Sender, convar::Kurzor);
}

void TFormPorMatData::PrvekExit(QObject *Sender)
{
    Nastaveni.BarvaPozadi(Sender, platform::colors::clWindow);
}

void TFormPorMatData::showEvent(QShowEvent *event)
{
    // Centred on the main window, which does not own the dialog.
    if (THlavniRozhrani *okno = hlavni::Okno(); okno && okno->Formular())
        move(okno->Formular()->frameGeometry().center() - rect().center());
    QDialog::showEvent(event);
}

bool TFormPorMatData::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn)
        PrvekEnter(watched);
    else if (event->type() == QEvent::FocusOut)
        PrvekExit(watched);
    return QDialog::eventFilter(watched, event);
}
