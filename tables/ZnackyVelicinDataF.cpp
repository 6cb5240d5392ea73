#include "tables/ZnackyVelicinDataF.h"

#include "frame/DataModul.h"
#include "frame/HlavniRozhrani.h"
#include "frame/Nastaveni.h"
#include "frame/Vlastnosti.h"
#include "frame/convar.h"
#include "platform/widgets/FieldPalette.h"
#include "platform/widgets/Tag.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormZnackyVelicinData *FormZnackyVelicinData = nullptr;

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

TFormZnackyVelicinData::TFormZnackyVelicinData(QWidget *parent)
    : QDialog(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("FormZnackyVelicinData"));
    platform::setTag(this, -1);
    setWindowTitle(QStringLiteral("Data značky veličiny"));
    setSizeGripEnabled(true);

    imgPridat = Obrazek(this, ObrazekPridat, "imgPridat");
    lblPridat = Zahlavi(
        this, "Do níže uvedených polí zadejte hodnoty nové položky v seznamu značek veličin:", "lblPridat");
    imgUpravit = Obrazek(this, ObrazekUpravit, "imgUpravit");
    lblUpravit = Zahlavi(this,
        "V níže uvedených polích změňte požadované údaje položky v seznamu značek veličin:", "lblUpravit");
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
    mrizka->addWidget(lblZnacka, 0, 0);
    mrizka->addWidget(edtZnacka, 0, 1);
    mrizka->addWidget(lblVelicina, 1, 0);
    mrizka->addWidget(edtVelicina, 1, 1);
    mrizka->addWidget(lblJednotka, 2, 0);
    mrizka->addWidget(edtJednotka, 2, 1);
    mrizka->setColumnStretch(1, 1);
    hlavni->addLayout(mrizka);
    hlavni->addStretch(1);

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

    // Tab order: symbol, unit, the buttons, quantity.
    setTabOrder(edtZnacka, edtJednotka);
    setTabOrder(edtJednotka, btnOK);
    setTabOrder(btnOK, btnStorno);
    setTabOrder(btnStorno, edtVelicina);
    SkrytZahlavi();
}

void TFormZnackyVelicinData::ZobrazitPridani()
{
    imgUpravit->hide();
    lblUpravit->hide();
    imgPridat->show();
    lblPridat->show();
}

void TFormZnackyVelicinData::ZobrazitUpravu()
{
    imgPridat->hide();
    lblPridat->hide();
    imgUpravit->show();
    lblUpravit->show();
}

void TFormZnackyVelicinData::SkrytZahlavi()
{
    for (QLabel *l : { imgPridat, lblPridat, imgUpravit, lblUpravit })
        l->hide();
}

void TFormZnackyVelicinData::PrvekEnter(QObject *Sender)
{
    Nastaveni.BarvaPozadi(Sender, convar::Kurzor);
}

void TFormZnackyVelicinData::PrvekExit(QObject *Sender)
{
    Nastaveni.BarvaPozadi(Sender, platform::colors::clWindow);
}

void TFormZnackyVelicinData::showEvent(QShowEvent *event)
{
    // Centred on the main window, which does not own the dialog.
    if (THlavniRozhrani *okno = hlavni::Okno(); okno && okno->Formular())
        move(okno->Formular()->frameGeometry().center() - rect().center());
    QDialog::showEvent(event);
}

bool TFormZnackyVelicinData::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn)
        PrvekEnter(watched);
    else if (event->type() == QEvent::FocusOut)
        PrvekExit(watched);
    return QDialog::eventFilter(watched, event);
}
