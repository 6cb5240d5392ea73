#include "machining/OdporyDataF.h"

#include "machining/SeznamOdporu.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/Tag.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

TFormOdporyData *FormOdporyData = nullptr;

TFormOdporyData::TFormOdporyData(QWidget *parent)
    : TDialogRadku("FormOdporyData", "Data měrného řezného odporu",
        "Do níže uvedených polí zadejte hodnoty nové položky v seznamu měrných řezných odporů:",
        "V níže uvedených polích změňte požadované údaje položky v seznamu měrných řezných odporů:", parent)
{
    // The window's own caption and the OK button keep their texts in every language.
    platform::setTag(this, 0);
    platform::setTag(btnOK, 0);

    lblMernyOdpor = Prvek(new QLabel(QStringLiteral("Měrný odpor"), this), "lblMernyOdpor");
    jvceMernyOdpor = Prvek(new platform::NumericEdit(this), "jvceMernyOdpor");
    lblMernyOdporJ = Prvek(new QLabel(QStringLiteral("N/mm²"), this), "lblMernyOdporJ");
    // The list keeps the places it holds: what is typed is what goes in, a decimal more is refused.
    jvceMernyOdpor->setDecimalPlaces(odpor::DesetinnaMista);
    jvceMernyOdpor->setKeepsTypedDigits(true);
    jvceMernyOdpor->setDisplayFormat(QStringLiteral(",0.#"));
    jvceMernyOdpor->setRange(0, 999999);
    jvceMernyOdpor->setShowButton(false);
    jvceMernyOdpor->setFixedWidth(120);

    auto *pole = new QGridLayout;
    pole->addWidget(lblMernyOdpor, 1, 0);
    pole->addWidget(jvceMernyOdpor, 1, 1);
    pole->addWidget(lblMernyOdporJ, 1, 2);
    Rozvrhnout(pole, { jvceMernyOdpor });
    connect(btnOK, &QPushButton::clicked, this, &TFormOdporyData::btnOKClick);
}

void TFormOdporyData::btnOKClick()
{
    // A text that is no number comes from a row of an earlier file, opened for editing: it stays
    // as it is.
    const QString text = jvceMernyOdpor->editText();
    double odpor = 0;
    if (text.isEmpty() || jvceMernyOdpor->holdsValue()) {
        if (!CisloRadku(jvceMernyOdpor, lblMernyOdpor, text, QLocale(), odpor))
            return;
    }
    accept();
}
