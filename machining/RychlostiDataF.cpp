#include "machining/RychlostiDataF.h"

#include "frame/Hlaseni.h"
#include "frame/HlavniRozhrani.h"
#include "frame/JazykXML.h"
#include "frame/Nastaveni.h"
#include "frame/convar.h"
#include "platform/NumberText.h"
#include "platform/widgets/FieldPalette.h"
#include "platform/widgets/FileTextValidator.h"
#include "platform/widgets/NumberValidator.h"
#include "platform/widgets/Tag.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormRychlostiData *FormRychlostiData = nullptr;

namespace {

template<typename T> T *Prvek(T *prvek, const char *nazev, int tag = -1)
{
    prvek->setObjectName(QLatin1String(nazev));
    platform::setTag(prvek, tag);
    return prvek;
}

QLabel *Obrazek(QWidget *rodic, const char *nazev, const char *soubor)
{
    auto *obrazek = Prvek(new QLabel(rodic), nazev, 0);
    obrazek->setPixmap(QIcon(QStringLiteral(":/machining/art/%1").arg(QLatin1String(soubor))).pixmap(32, 32));
    obrazek->setFixedSize(36, 36);
    obrazek->setAlignment(Qt::AlignCenter);
    return obrazek;
}

QLabel *Zahlavi(QWidget *rodic, const char *nazev, const char *text)
{
    auto *popisek = Prvek(new QLabel(QString::fromUtf8(text), rodic), nazev);
    popisek->setWordWrap(true);
    platform::setCaptionColor(popisek, QColor(0x00, 0x00, 0x80), true);
    return popisek;
}

} // namespace

TFormRychlostiData::TFormRychlostiData(QWidget *parent)
    : QDialog(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("FormRychlostiData"));
    platform::setTag(this, -1);
    setWindowTitle(QStringLiteral("Data řezné rychlosti"));

    imgPridat = Obrazek(this, "imgPridat", "pridat.svg");
    lblPridat = Zahlavi(this, "lblPridat",
        "Do níže uvedených polí zadejte hodnoty nové položky v seznamu řezných rychlostí:");
    imgUpravit = Obrazek(this, "imgUpravit", "upravit.svg");
    lblUpravit = Zahlavi(this, "lblUpravit",
        "V níže uvedených polích změňte požadované údaje položky v seznamu řezných rychlostí:");

    lblPopis = Prvek(new QLabel(QStringLiteral("Popis"), this), "lblPopis");
    edtPopis = Prvek(new QLineEdit(this), "edtPopis", 0);
    lblReznaRychlost = Prvek(new QLabel(QStringLiteral("Řezná rychlost"), this), "lblReznaRychlost");
    edtReznaRychlost = Prvek(new QLineEdit(this), "edtReznaRychlost", 0);
    lblReznaRychlostJ = Prvek(new QLabel(QStringLiteral("m/min."), this), "lblReznaRychlostJ");
    lblPosuvOt = Prvek(new QLabel(QStringLiteral("Posuv na otáčku"), this), "lblPosuvOt");
    lblPosuvOtJ = Prvek(new QLabel(QStringLiteral("mm/U"), this), "lblPosuvOtJ");
    lblPosuvZ = Prvek(new QLabel(QStringLiteral("Posuv na zub"), this), "lblPosuvZ");
    lblPosuvZJ = Prvek(new QLabel(QStringLiteral("mm/z"), this), "lblPosuvZJ");
    edtPosuv = Prvek(new QLineEdit(this), "edtPosuv", 0);
    btnOK = Prvek(new QPushButton(QStringLiteral("OK"), this), "btnOK");
    btnStorno = Prvek(new QPushButton(QStringLiteral("Storno"), this), "btnStorno");

    for (QLineEdit *edit : { edtReznaRychlost, edtPosuv }) {
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        edit->setFixedWidth(120);
        // A number as the OK button reads it: with the separator of the number format.
        edit->setValidator(new platform::NumberValidator(
            edit, [] { return platform::decimalSeparator(convar::FormatCisel); }));
    }
    edtPopis->setMinimumWidth(260);
    for (QLineEdit *edit : { edtPopis, edtReznaRychlost, edtPosuv })
        edit->installEventFilter(this);
    // The description goes into the list's file: what no file can hold is refused. The numbers
    // take digits and the separator alone.
    platform::FileTextValidator::install(edtPopis);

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

    auto *pole = new QGridLayout;
    pole->setHorizontalSpacing(8);
    pole->addWidget(lblPopis, 0, 0);
    pole->addWidget(edtPopis, 0, 1, 1, 2);
    pole->addWidget(lblReznaRychlost, 1, 0);
    pole->addWidget(edtReznaRychlost, 1, 1);
    pole->addWidget(lblReznaRychlostJ, 1, 2);
    pole->addWidget(lblPosuvOt, 2, 0);
    pole->addWidget(lblPosuvZ, 2, 0);
    pole->addWidget(edtPosuv, 2, 1);
    pole->addWidget(lblPosuvOtJ, 2, 2);
    pole->addWidget(lblPosuvZJ, 2, 2);
    pole->setColumnStretch(2, 1);
    hlavni->addLayout(pole);

    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch(1);
    tlacitka->addWidget(btnOK);
    tlacitka->addWidget(btnStorno);
    hlavni->addLayout(tlacitka);

    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &TFormRychlostiData::btnOKClick);
    connect(btnStorno, &QPushButton::clicked, this, &QDialog::reject);

    SkrytZahlavi();
    ZobrazitPosuv(false);
    setFixedWidth(420);
}

void TFormRychlostiData::ZobrazitPosuv(bool PosuvNaZub)
{
    lblPosuvOt->setVisible(!PosuvNaZub);
    lblPosuvOtJ->setVisible(!PosuvNaZub);
    lblPosuvZ->setVisible(PosuvNaZub);
    lblPosuvZJ->setVisible(PosuvNaZub);
}

void TFormRychlostiData::ZobrazitPridani(bool PosuvNaZub)
{
    imgUpravit->hide();
    lblUpravit->hide();
    imgPridat->show();
    lblPridat->show();
    ZobrazitPosuv(PosuvNaZub);
}

void TFormRychlostiData::ZobrazitUpravu(bool PosuvNaZub)
{
    imgPridat->hide();
    lblPridat->hide();
    imgUpravit->show();
    lblUpravit->show();
    ZobrazitPosuv(PosuvNaZub);
}

void TFormRychlostiData::SkrytZahlavi()
{
    for (QLabel *l : { imgPridat, lblPridat, imgUpravit, lblUpravit })
        l->hide();
}

void TFormRychlostiData::FormShow()
{
    edtPopis->setFocus();
}

void TFormRychlostiData::PrvekEnter(QObject *Sender)
{
    Nastaveni.BarvaPozadi(Sender, convar::Kurzor);
}

void TFormRychlostiData::PrvekExit(QObject *Sender)
{
    Nastaveni.BarvaPozadi(Sender, platform::colors::clWindow);
}

void TFormRychlostiData::btnOKClick()
{
    for (QLineEdit *edit : { edtReznaRychlost, edtPosuv }) {
        double hodnota = 0;
        if (!platform::tryStringToFloat(edit->text(), hodnota, convar::FormatCisel)) {
            Hlaseni.Dialog(tdChyba,
                JazykXML.Retezec(QStringLiteral("Obecne"), QStringLiteral("rsNEPLATNECISLO"))
                    + QStringLiteral(" \"") + edit->text() + QLatin1Char('"'),
                convar::rsCHYBA, 0);
            edit->setFocus();
            return;
        }
        (edit == edtReznaRychlost ? FRychlost : FPosuv) = hodnota;
    }
    accept();
}

void TFormRychlostiData::showEvent(QShowEvent *event)
{
    // Centred on the main window, which does not own the dialog.
    if (THlavniRozhrani *okno = hlavni::Okno(); okno && okno->Formular())
        move(okno->Formular()->frameGeometry().center() - rect().center());
    QDialog::showEvent(event);
    FormShow();
}

bool TFormRychlostiData::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn)
        PrvekEnter(watched);
    else if (event->type() == QEvent::FocusOut)
        PrvekExit(watched);
    return QDialog::eventFilter(watched, event);
}
