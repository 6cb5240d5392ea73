#include "tables/KonstantyDataF.h"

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

TFormKonstantyData *FormKonstantyData = nullptr;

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

TFormKonstantyData::TFormKonstantyData(QWidget *parent)
    : QDialog(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("FormKonstantyData"));
    platform::setTag(this, -1);
    setWindowTitle(QStringLiteral("Data konstanty"));

    imgPridat = Obrazek(this, ObrazekPridat, "imgPridat");
    lblPridat = Zahlavi(
        this, "Do níže uvedených polí zadejte hodnoty nové položky v seznamu konstant:", "lblPridat");
    imgUpravit = Obrazek(this, ObrazekUpravit, "imgUpravit");
    lblUpravit = Zahlavi(
        this, "V níže uvedených polích změňte požadované údaje položky v seznamu konstant:", "lblUpravit");
    lblNazev = Prvek(new QLabel(QStringLiteral("Název"), this), "lblNazev", -1);
    lblHodnota = Prvek(new QLabel(QStringLiteral("Hodnota"), this), "lblHodnota", -1);
    lblJednotka = Prvek(new QLabel(QStringLiteral("Jednotka"), this), "lblJednotka", -1);
    edtNazev = Prvek(new QLineEdit(this), "edtNazev", -1);
    edtHodnota = Prvek(new QLineEdit(this), "edtHodnota", -1);
    edtJednotka = Prvek(new QLineEdit(this), "edtJednotka", -1);
    edtHodnota->setAlignment(Qt::AlignRight);
    Vlastnosti::setHint(edtNazev, QStringLiteral("Zadejte název konstanty"));
    Vlastnosti::setHint(edtHodnota, QStringLiteral("Zadejte hodnotu konstanty"));
    Vlastnosti::setHint(edtJednotka, QStringLiteral("Zadejte jednotku konstanty"));
    // Keys that type nothing (Tab, Enter) pass unchanged, so the focus still leaves the field.
    edtHodnota->installEventFilter(new FiltrKlaves(
        [this](QChar &Klavesa) {
            if (Klavesa.isPrint() || Klavesa == QLatin1Char('\b'))
                KlavesaRealVeda(Klavesa);
        },
        edtHodnota));
    for (QLineEdit *pole : { edtNazev, edtHodnota, edtJednotka }) {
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
    mrizka->addWidget(lblNazev, 0, 0);
    mrizka->addWidget(edtNazev, 0, 1);
    mrizka->addWidget(lblHodnota, 1, 0);
    mrizka->addWidget(edtHodnota, 1, 1);
    mrizka->addWidget(lblJednotka, 2, 0);
    mrizka->addWidget(edtJednotka, 2, 1);
    mrizka->setColumnStretch(1, 1);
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

    setTabOrder(edtNazev, edtHodnota);
    setTabOrder(edtHodnota, edtJednotka);
    setTabOrder(edtJednotka, btnOK);
    setTabOrder(btnOK, btnStorno);
    SkrytZahlavi();
}

void TFormKonstantyData::ZobrazitPridani()
{
    imgUpravit->hide();
    lblUpravit->hide();
    imgPridat->show();
    lblPridat->show();
}

void TFormKonstantyData::ZobrazitUpravu()
{
    imgPridat->hide();
    lblPridat->hide();
    imgUpravit->show();
    lblUpravit->show();
}

void TFormKonstantyData::SkrytZahlavi()
{
    for (QLabel *l : { imgPridat, lblPridat, imgUpravit, lblUpravit })
        l->hide();
}

void TFormKonstantyData::PrvekEnter(QObject *Sender)
{
    Nastaveni.BarvaPozadi(Sender, convar::Kurzor);
}

void TFormKonstantyData::PrvekExit(QObject *Sender)
{
    Nastaveni.BarvaPozadi(Sender, platform::colors::clWindow);
}

void TFormKonstantyData::KlavesaRealVeda(QChar &Klavesa) const
{
    Klavesa = Klavesa.toUpper();
    Nastaveni.StiskKlavesyRealVeda(edtHodnota, Klavesa);
}

void TFormKonstantyData::showEvent(QShowEvent *event)
{
    // Centred on the main window, which does not own the dialog.
    if (THlavniRozhrani *okno = hlavni::Okno(); okno && okno->Formular())
        move(okno->Formular()->frameGeometry().center() - rect().center());
    QDialog::showEvent(event);
    edtNazev->setFocus();
}

bool TFormKonstantyData::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn)
        PrvekEnter(watched);
    else if (event->type() == QEvent::FocusOut)
        PrvekExit(watched);
    return QDialog::eventFilter(watched, event);
}
