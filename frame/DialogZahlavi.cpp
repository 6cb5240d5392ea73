#include "frame/DialogZahlavi.h"

#include "frame/DataModul.h"
#include "frame/HlavniRozhrani.h"
#include "frame/Nastaveni.h"
#include "frame/convar.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/FieldPalette.h"
#include "platform/widgets/Tag.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLabel *Obrazek(QWidget *Rodic, const QIcon &Ikona)
{
    auto *obrazek = new QLabel(Rodic);
    obrazek->setPixmap(Ikona.pixmap(32, 32));
    obrazek->setFixedSize(36, 36);
    obrazek->setAlignment(Qt::AlignCenter);
    return obrazek;
}

// The main menu's picture Index; none before the data module exists.
QIcon ObrazekNabidky(int Index)
{
    return dm ? dm->ilHlavniMenu->icon(Index) : QIcon();
}

// Pictures of the two headings in the main menu's list: add and edit.
constexpr int ObrazekPridani = 21;
constexpr int ObrazekUpravy = 22;

QLabel *Zahlavi(QWidget *Rodic, const char *Text)
{
    auto *popisek = new QLabel(QString::fromUtf8(Text), Rodic);
    popisek->setWordWrap(true);
    platform::setCaptionColor(popisek, QColor(0x00, 0x00, 0x80), true);
    return popisek;
}

} // namespace

TDialogZahlavi::TDialogZahlavi(const char *Nazev, const QIcon &Pridat, const char *TextPridani,
    const QIcon &Upravit, const char *TextUpravy, QWidget *parent)
    : QDialog(parent, Qt::Tool)
{
    setObjectName(QLatin1String(Nazev));
    imgPridat = Prvek(Obrazek(this, Pridat), "imgPridat", 0);
    lblPridat = Prvek(Zahlavi(this, TextPridani), "lblPridat");
    imgUpravit = Prvek(Obrazek(this, Upravit), "imgUpravit", 0);
    lblUpravit = Prvek(Zahlavi(this, TextUpravy), "lblUpravit");
    SkrytZahlavi();
}

TDialogZahlavi::TDialogZahlavi(
    const char *Nazev, const char *TextPridani, const char *TextUpravy, QWidget *parent)
    : TDialogZahlavi(
        Nazev, ObrazekNabidky(ObrazekPridani), TextPridani, ObrazekNabidky(ObrazekUpravy), TextUpravy, parent)
{ }

void TDialogZahlavi::Pojmenovat(QObject *Ovladac, const char *Nazev, int Tag)
{
    Ovladac->setObjectName(QLatin1String(Nazev));
    platform::setTag(Ovladac, Tag);
}

QVBoxLayout *TDialogZahlavi::RozvrzeniSeZahlavim()
{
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
    return hlavni;
}

void TDialogZahlavi::TlacitkaOKStorno(QVBoxLayout *Rozvrzeni, QPushButton *&OK, QPushButton *&Storno)
{
    OK = Prvek(new QPushButton(QStringLiteral("OK"), this), "btnOK", 0);
    Storno = Prvek(new QPushButton(QStringLiteral("Storno"), this), "btnStorno", -1);
    OK->setDefault(true);
    connect(OK, &QPushButton::clicked, this, &QDialog::accept);
    connect(Storno, &QPushButton::clicked, this, &QDialog::reject);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch(1);
    tlacitka->addWidget(OK);
    tlacitka->addWidget(Storno);
    Rozvrzeni->addLayout(tlacitka);
}

void TDialogZahlavi::ZobrazitPridani()
{
    imgUpravit->hide();
    lblUpravit->hide();
    imgPridat->show();
    lblPridat->show();
}

void TDialogZahlavi::ZobrazitUpravu()
{
    imgPridat->hide();
    lblPridat->hide();
    imgUpravit->show();
    lblUpravit->show();
}

void TDialogZahlavi::SkrytZahlavi()
{
    for (QLabel *l : { imgPridat, lblPridat, imgUpravit, lblUpravit })
        l->hide();
}

void TDialogZahlavi::PrvekEnter(QObject *Sender)
{
    Nastaveni.BarvaPozadi(Sender, convar::Kurzor);
}

void TDialogZahlavi::PrvekExit(QObject *Sender)
{
    Nastaveni.BarvaPozadi(Sender, platform::colors::clWindow);
}

void TDialogZahlavi::showEvent(QShowEvent *event)
{
    // Centred on the main window, which does not own the dialog.
    if (THlavniRozhrani *okno = hlavni::Okno(); okno && okno->Formular())
        move(okno->Formular()->frameGeometry().center() - rect().center());
    QDialog::showEvent(event);
}

bool TDialogZahlavi::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn)
        PrvekEnter(watched);
    else if (event->type() == QEvent::FocusOut)
        PrvekExit(watched);
    return QDialog::eventFilter(watched, event);
}
