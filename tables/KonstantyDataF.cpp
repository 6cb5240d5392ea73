#include "tables/KonstantyDataF.h"

#include "frame/Hlaseni.h"
#include "frame/JazykXML.h"
#include "frame/Nastaveni.h"
#include "frame/Vlastnosti.h"
#include "frame/convar.h"
#include "platform/NumberInput.h"
#include "platform/widgets/NumberValidator.h"
#include "platform/widgets/Tag.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormKonstantyData *FormKonstantyData = nullptr;

namespace {

// The number rule of a field that shows its letters in upper case: what a person puts in is
// taken in upper case, then judged.
class TVelkaPismena : public platform::NumberValidator
{
public:
    using NumberValidator::NumberValidator;

    State validate(QString &input, int &pos) const override
    {
        input = input.toUpper();
        return NumberValidator::validate(input, pos);
    }
};

} // namespace

TFormKonstantyData::TFormKonstantyData(QWidget *parent)
    : TDialogZahlavi("FormKonstantyData",
        "Do níže uvedených polí zadejte hodnoty nové položky v seznamu konstant:",
        "V níže uvedených polích změňte požadované údaje položky v seznamu konstant:", parent)
{
    platform::setTag(this, -1);
    setWindowTitle(QStringLiteral("Data konstanty"));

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
    // A paste or a drop goes through the same rule as the keys, its letters in upper case.
    edtHodnota->setValidator(new TVelkaPismena(edtHodnota, [] {
        return platform::NumberRule { platform::decimalSeparator(FormatVstupu),
            platform::NumberKind::Scientific, FormatVstupu };
    }));
    for (QLineEdit *pole : { edtNazev, edtHodnota, edtJednotka }) {
        pole->setMinimumWidth(260);
        pole->installEventFilter(this);
    }

    QVBoxLayout *hlavni = RozvrzeniSeZahlavim();

    auto *mrizka = new QGridLayout;
    mrizka->addWidget(lblNazev, 0, 0);
    mrizka->addWidget(edtNazev, 0, 1);
    mrizka->addWidget(lblHodnota, 1, 0);
    mrizka->addWidget(edtHodnota, 1, 1);
    mrizka->addWidget(lblJednotka, 2, 0);
    mrizka->addWidget(edtJednotka, 2, 1);
    mrizka->setColumnStretch(1, 1);
    hlavni->addLayout(mrizka);

    TlacitkaOKStorno(hlavni, btnOK, btnStorno);

    setTabOrder(edtNazev, edtHodnota);
    setTabOrder(edtHodnota, edtJednotka);
    setTabOrder(edtJednotka, btnOK);
    setTabOrder(btnOK, btnStorno);
    SkrytZahlavi();
}

void TFormKonstantyData::KlavesaRealVeda(QChar &Klavesa) const
{
    Klavesa = Klavesa.toUpper();
    Nastaveni.StiskKlavesyRealVeda(edtHodnota, Klavesa);
}

void TFormKonstantyData::accept()
{
    if (platform::noNumberYet(edtHodnota->text())) {
        Hlaseni.Dialog(
            tdChyba, JazykXML.Obecne("rsZADEJHODNOTU").arg(lblHodnota->text()), convar::rsCHYBA, 0);
        edtHodnota->setFocus();
        return;
    }
    TDialogZahlavi::accept();
}

void TFormKonstantyData::showEvent(QShowEvent *event)
{
    TDialogZahlavi::showEvent(event);
    edtNazev->setFocus();
}
