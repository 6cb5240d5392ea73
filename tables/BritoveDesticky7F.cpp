#include "tables/BritoveDesticky7F.h"

#include "platform/widgets/ComboBox.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/TabSheet.h"
#include "platform/widgets/Tag.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFormBritoveDesticky7 *FormBritoveDesticky7 = nullptr;

namespace {

platform::ComboBox *Vyber(QWidget *Rodic, const char *Nazev, const QStringList &Polozky)
{
    auto *vyber = new platform::ComboBox(Rodic);
    vyber->setObjectName(QLatin1String(Nazev));
    platform::setTag(vyber, -1);
    vyber->setItems(Polozky);
    return vyber;
}

QPushButton *Tlacitko(QWidget *Rodic, const char *Nazev, const char *Text)
{
    auto *tlacitko = new QPushButton(QLatin1String(Text), Rodic);
    tlacitko->setObjectName(QLatin1String(Nazev));
    platform::setTag(tlacitko, -1);
    return tlacitko;
}

} // namespace

TFormBritoveDesticky7::TFormBritoveDesticky7(QWidget *parent)
    : QDialog(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("FormBritoveDesticky7"));
    platform::setTag(this, -1);
    setWindowTitle(QStringLiteral("Výběr ISO kódu"));

    pcBritoveDesticky7 = new platform::PageControl(this);
    pcBritoveDesticky7->setObjectName(QStringLiteral("pcBritoveDesticky7"));
    tsBdRadius = pcBritoveDesticky7->addPage(QStringLiteral("tsBdRadius"), QStringLiteral("Rádius"));
    tsBdUhly = pcBritoveDesticky7->addPage(QStringLiteral("tsBdUhly"), QStringLiteral("Úhly"));
    for (platform::TabSheet *list : { tsBdRadius, tsBdUhly })
        platform::setTag(list, -1);
    cbeBd7IsoR
        = Vyber(tsBdRadius, "cbeBd7IsoR", { "00", "02", "04", "08", "12", "16", "24", "32", "M0", "X" });
    (new QVBoxLayout(tsBdRadius))->addWidget(cbeBd7IsoR);
    cbeBd7IsoUN = Vyber(tsBdUhly, "cbeBd7IsoUN", { "A", "D", "E", "F", "P", "Z" });
    cbeBd7IsoUH = Vyber(tsBdUhly, "cbeBd7IsoUH", { "A", "B", "C", "D", "E", "F", "G", "N", "P", "Z" });
    auto *uhly = new QHBoxLayout(tsBdUhly);
    uhly->addWidget(cbeBd7IsoUN);
    uhly->addWidget(cbeBd7IsoUH);

    btnOK = Tlacitko(this, "btnOK", "OK");
    btnOK->setDefault(true);
    btnStorno = Tlacitko(this, "btnStorno", "Storno");
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnStorno, &QPushButton::clicked, this, &QDialog::reject);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch(1);
    tlacitka->addWidget(btnOK);
    tlacitka->addWidget(btnStorno);

    auto *rozvrzeni = new QVBoxLayout(this);
    rozvrzeni->addWidget(pcBritoveDesticky7);
    rozvrzeni->addLayout(tlacitka);
}

void TFormBritoveDesticky7::FormClose(int Vysledek)
{
    if (Vysledek != QDialog::Accepted)
        return;
    if (pcBritoveDesticky7->activePageIndex() == 0) {
        if (cbeBd7IsoR->itemIndex() >= 0) {
            sKod7 = cbeBd7IsoR->text();
            bRadius = true;
        }
    } else if (cbeBd7IsoUN->itemIndex() >= 0 && cbeBd7IsoUH->itemIndex() >= 0) {
        sKod7 = cbeBd7IsoUN->text() + cbeBd7IsoUH->text();
        bRadius = false;
    }
}
