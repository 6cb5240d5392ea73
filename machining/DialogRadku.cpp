#include "machining/DialogRadku.h"

#include "frame/Hlaseni.h"
#include "frame/JazykXML.h"
#include "frame/convar.h"
#include "platform/NumberText.h"
#include "platform/widgets/FileTextValidator.h"
#include "platform/widgets/NumericEdit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

TDialogRadku::TDialogRadku(
    const char *Nazev, const char *Titulek, const char *TextPridani, const char *TextUpravy, QWidget *parent)
    : TDialogZahlavi(Nazev, QIcon(QStringLiteral(":/machining/art/pridat.svg")), TextPridani,
        QIcon(QStringLiteral(":/machining/art/upravit.svg")), TextUpravy, parent)
{
    setWindowTitle(QString::fromUtf8(Titulek));
    lblPopis = Prvek(new QLabel(QStringLiteral("Popis"), this), "lblPopis");
    edtPopis = Prvek(new QLineEdit(this), "edtPopis");
    edtPopis->setMinimumWidth(260);
    // The description goes into the list's file: what no file can hold is refused.
    platform::FileTextValidator::install(edtPopis);
    btnOK = Prvek(new QPushButton(QStringLiteral("OK"), this), "btnOK");
    btnStorno = Prvek(new QPushButton(QStringLiteral("Storno"), this), "btnStorno");
    btnOK->setDefault(true);
    connect(btnStorno, &QPushButton::clicked, this, &QDialog::reject);
}

void TDialogRadku::Rozvrhnout(QGridLayout *Pole, std::initializer_list<QLineEdit *> Vlastni)
{
    QVBoxLayout *hlavni = RozvrzeniSeZahlavim();

    Pole->setHorizontalSpacing(8);
    Pole->addWidget(lblPopis, 0, 0);
    Pole->addWidget(edtPopis, 0, 1, 1, 2);
    Pole->setColumnStretch(2, 1);
    hlavni->addLayout(Pole);

    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch(1);
    tlacitka->addWidget(btnOK);
    tlacitka->addWidget(btnStorno);
    hlavni->addLayout(tlacitka);

    edtPopis->installEventFilter(this);
    QWidget *predchozi = edtPopis;
    for (QLineEdit *edit : Vlastni) {
        edit->installEventFilter(this);
        setTabOrder(std::exchange(predchozi, edit), edit);
    }
    setTabOrder(predchozi, btnOK);
    setTabOrder(btnOK, btnStorno);
    setFixedWidth(420);
}

void TDialogRadku::FormShow()
{
    edtPopis->setFocus();
}

void TDialogRadku::showEvent(QShowEvent *event)
{
    TDialogZahlavi::showEvent(event);
    FormShow();
}

bool TDialogRadku::CisloRadku(
    QWidget *Pole, const QLabel *Popisek, const QString &Text, const QLocale &Format, double &Hodnota)
{
    const bool cislo = platform::tryStringToFloat(Text, Hodnota, Format);
    if (cislo && Hodnota > 0)
        return true;
    // A row of no number, or of 0, gives the page nothing to compute with.
    const QString duvod = cislo || platform::noNumberYet(Text)
        ? JazykXML.Obecne("rsZADEJKLADNOU").arg(Popisek->text())
        : JazykXML.Obecne("rsNEPLATNECISLO") + QStringLiteral(" \"") + Text + QLatin1Char('"');
    Hlaseni.Dialog(tdChyba, duvod, convar::rsCHYBA, 0);
    Pole->setFocus();
    return false;
}
