#include "tables/RetezyF.h"

#include "frame/convar.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/TabSheet.h"
#include "platform/widgets/Tag.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TFormRetezy *FormRetezy = nullptr;

namespace {

struct TSloupec
{
    const char *Titulek;
    int Sirka;
};

platform::ListView *Seznam(
    platform::TabSheet *List, const char *Nazev, std::initializer_list<TSloupec> Sloupce, int Tag)
{
    auto *lv = new platform::ListView(List);
    lv->setObjectName(QLatin1String(Nazev));
    platform::setTag(lv, Tag);
    for (const TSloupec &s : Sloupce)
        lv->setColumnTag(lv->addColumn(QString::fromUtf8(s.Titulek), s.Sirka), Tag);
    auto *svisle = new QVBoxLayout(List);
    svisle->setContentsMargins(0, 0, 0, 0);
    svisle->addWidget(lv);
    return lv;
}

} // namespace

TFormRetezy::TFormRetezy(QWidget *parent)
    : QDialog(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("FormRetezy"));
    setWindowTitle(QStringLiteral("Řetězy"));
    resize(560, 380);

    pcRetezy = new platform::PageControl(this);
    pcRetezy->setObjectName(QStringLiteral("pcRetezy"));
    pcRetezy->setTabsVisible(false);
    // The welded chains are translated, the roller chains keep their designed captions.
    lvRetezyS = Seznam(pcRetezy->addPage(QStringLiteral("tsSvarovane"), QString()), "lvRetezyS",
        { { "Tloušťka (mm)", 85 }, { "Rozteč (mm)", 85 }, { "Vnější šířka (mm)", 100 },
            { "Nosnost (kg)", 85 }, { "Hmotnost (kg/m)", 95 } },
        -1);
    lvRetezyV = Seznam(pcRetezy->addPage(QStringLiteral("tsValeckove"), QString()), "lvRetezyV",
        { { "Typ", 35 }, { "Rozteč (mm)", 75 }, { "Vnitřní šířka (mm)", 100 }, { "Průměr válečku (mm)", 115 },
            { "Výška článku (mm)", 105 }, { "Hmotnost (kg/m)", 95 } },
        0);

    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnStorno = new QPushButton(QStringLiteral("Storno"), this);
    btnStorno->setObjectName(QStringLiteral("btnStorno"));
    for (QPushButton *b : { btnOK, btnStorno })
        platform::setTag(b, -1);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnStorno, &QPushButton::clicked, this, &QDialog::reject);

    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch(1);
    tlacitka->addWidget(btnOK);
    tlacitka->addWidget(btnStorno);
    auto *svisle = new QVBoxLayout(this);
    svisle->addWidget(pcRetezy, 1);
    svisle->addLayout(tlacitka);
    BarvenRadkuListView();
}

void TFormRetezy::BarvenRadkuListView()
{
    for (platform::ListView *lv : { lvRetezyS, lvRetezyV })
        lv->setAlternateRowColors(convar::BarvitRadkySeznamu, platform::toQColor(convar::RadekSeznamu));
}

void TFormRetezy::showEvent(QShowEvent *event)
{
    BarvenRadkuListView();
    QDialog::showEvent(event);
}
