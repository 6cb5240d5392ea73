/*
 * Runs the modal form in which one cutting-speed row is typed in or edited. A caller first picks
 * the heading and the feed label with ZobrazitPridani or ZobrazitUpravu, fills the text fields and
 * runs the dialog. OK converts both texts, stores them in FRychlost and FPosuv and closes the
 * form, so the caller reads the two numbers after acceptance. Typing and conversion both use
 * convar::FormatCisel.
 */
#include "machining/RychlostiDataF.h"

#include "frame/convar.h"
#include "platform/widgets/NumberValidator.h"
#include "platform/widgets/Tag.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <utility>

TFormRychlostiData *FormRychlostiData = nullptr;

TFormRychlostiData::TFormRychlostiData(QWidget *parent)
    : TDialogRadku("FormRychlostiData", "Data řezné rychlosti",
        "Do níže uvedených polí zadejte hodnoty nové položky v seznamu řezných rychlostí:",
        "V níže uvedených polích změňte požadované údaje položky v seznamu řezných rychlostí:", parent)
{
    platform::setTag(this, -1);
    platform::setTag(edtPopis, 0);

    lblReznaRychlost = Prvek(new QLabel(QStringLiteral("Řezná rychlost"), this), "lblReznaRychlost");
    edtReznaRychlost = Prvek(new QLineEdit(this), "edtReznaRychlost", 0);
    lblReznaRychlostJ = Prvek(new QLabel(QStringLiteral("m/min."), this), "lblReznaRychlostJ");
    lblPosuvOt = Prvek(new QLabel(QStringLiteral("Posuv na otáčku"), this), "lblPosuvOt");
    lblPosuvOtJ = Prvek(new QLabel(QStringLiteral("mm/U"), this), "lblPosuvOtJ");
    lblPosuvZ = Prvek(new QLabel(QStringLiteral("Posuv na zub"), this), "lblPosuvZ");
    lblPosuvZJ = Prvek(new QLabel(QStringLiteral("mm/z"), this), "lblPosuvZJ");
    edtPosuv = Prvek(new QLineEdit(this), "edtPosuv", 0);

    for (QLineEdit *edit : { edtReznaRychlost, edtPosuv }) {
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        edit->setFixedWidth(120);
        // A number as the OK button reads it: with the separator of the number format, to the
        // places of a row.
        edit->setValidator(new platform::NumberValidator(edit, [] {
            // The lambda reads convar when it is called, not when the form is built.
            return platform::NumberRule { platform::decimalSeparator(convar::FormatCisel),
                platform::NumberKind::Real, convar::FormatCisel, DesetinnaMista() };
        }));
    }

    auto *pole = new QGridLayout;
    pole->addWidget(lblReznaRychlost, 1, 0);
    pole->addWidget(edtReznaRychlost, 1, 1);
    pole->addWidget(lblReznaRychlostJ, 1, 2);
    // Both feed labels share cell (2, 0) and both units cell (2, 2); ZobrazitPosuv keeps one of
    // each pair visible.
    pole->addWidget(lblPosuvOt, 2, 0);
    pole->addWidget(lblPosuvZ, 2, 0);
    pole->addWidget(edtPosuv, 2, 1);
    pole->addWidget(lblPosuvOtJ, 2, 2);
    pole->addWidget(lblPosuvZJ, 2, 2);
    Rozvrhnout(pole, { edtReznaRychlost, edtPosuv });

    connect(btnOK, &QPushButton::clicked, this, &TFormRychlostiData::btnOKClick);
    // Without this the label pairs would lie on top of each other until a caller chooses the feed.
    ZobrazitPosuv(false);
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
    TDialogRadku::ZobrazitPridani();
    ZobrazitPosuv(PosuvNaZub);
}

void TFormRychlostiData::ZobrazitUpravu(bool PosuvNaZub)
{
    TDialogRadku::ZobrazitUpravu();
    ZobrazitPosuv(PosuvNaZub);
}

int TFormRychlostiData::DesetinnaMista()
{
    // An option of 0 places still gives 1, while 3 stays 3.
    return std::max<int>(1, convar::DesetinnychMist);
}

void TFormRychlostiData::btnOKClick()
{
    // isVisibleTo asks whether the label was hidden explicitly, so the answer does not depend on
    // the dialog itself being on screen.
    const QLabel *posuv = lblPosuvZ->isVisibleTo(this) ? lblPosuvZ : lblPosuvOt;
    for (const auto &[edit, popisek] :
        { std::pair<QLineEdit *, const QLabel *>(edtReznaRychlost, lblReznaRychlost),
            std::pair<QLineEdit *, const QLabel *>(edtPosuv, posuv) }) {
        double hodnota = 0;
        // The first number that fails ends the handler before accept(), so the feed is looked at
        // only once the speed converts.
        if (!CisloRadku(edit, popisek, edit->text(), convar::FormatCisel, hodnota))
            return;
        (edit == edtReznaRychlost ? FRychlost : FPosuv) = hodnota;
    }
    accept();
}
