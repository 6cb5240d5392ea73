#include "tables/greek_alphabet/ReckaAbecedaL.h"

#include "frame/DataModul.h"
#include "frame/MoznostiF.h"
#include "frame/RegistrListu.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/Tag.h"
#include "tables/SeznamPrehledu.h"
#include "tables/greek_alphabet/ReckaABC.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

PELVANT_LIST(TListReckaAbeceda, TOblast::Prehledy, 3, "tsReckaAbeceda");

using ReckaABC::TReckaAbeceda;

namespace {

// A large letter in its group box.
QLabel *VelkePismeno(QGroupBox *Ramec, const char *Nazev)
{
    auto *pismeno = TKostraListu::NovyPopisek(Ramec, QLatin1String(Nazev), QString(), 0);
    QFont pismo = pismeno->font();
    pismo.setBold(true);
    pismo.setPixelSize(48);
    pismeno->setFont(pismo);
    pismeno->setAlignment(Qt::AlignCenter);
    pismeno->setMinimumSize(90, 70);
    (new QVBoxLayout(Ramec))->addWidget(pismeno);
    return pismeno;
}

QLabel *Poznamka(QWidget *Rodic, const char *Nazev, const char *Text)
{
    // The notes keep their design text in every language.
    auto *poznamka = TKostraListu::NovyPopisek(Rodic, QLatin1String(Nazev), QString::fromUtf8(Text), 0);
    poznamka->setStyleSheet(QStringLiteral("color: grey"));
    poznamka->setWordWrap(true);
    poznamka->hide();
    return poznamka;
}

} // namespace

TListReckaAbeceda::TListReckaAbeceda()
    : TKostraListu("tsReckaAbeceda", "Řecká abeceda", nullptr)
{
    lvReckaAbeceda = prehledy::NovySeznam(this, "lvReckaAbeceda", 1606,
        { { "Název", 80 }, { "Unicode kód (velké)", 110, Qt::AlignHCenter },
            { "Unicode kód (malé)", 110, Qt::AlignHCenter }, { "HTML kód", 70 }, { "P (m)", 0 },
            { "P (v)", 0 } });
    if (dm)
        lvReckaAbeceda->setSmallImages(dm->ilReckaAbeceda);

    lblReckaAbeceda = NovyPopisek(this, QStringLiteral("lblReckaAbeceda"), QString(), 0);
    QFont nazev = lblReckaAbeceda->font();
    nazev.setBold(true);
    nazev.setPixelSize(21);
    lblReckaAbeceda->setFont(nazev);
    lblReckaAbeceda->setAlignment(Qt::AlignCenter);
    gbxReckyVelkyZnak = new QGroupBox(QStringLiteral("Velké písmeno"), this);
    gbxReckyVelkyZnak->setObjectName(QStringLiteral("gbxReckyVelkyZnak"));
    platform::setTag(gbxReckyVelkyZnak, -1);
    gbxReckyMalyZnak = new QGroupBox(QStringLiteral("Malé písmeno"), this);
    gbxReckyMalyZnak->setObjectName(QStringLiteral("gbxReckyMalyZnak"));
    platform::setTag(gbxReckyMalyZnak, -1);
    lblReckyVelkyZnak = VelkePismeno(gbxReckyVelkyZnak, "lblReckyVelkyZnak");
    lblReckyMalyZnak = VelkePismeno(gbxReckyMalyZnak, "lblReckyMalyZnak");
    lblReckyZnakMalyPouziti = Poznamka(this, "lblReckyZnakMalyPouziti",
        "Z důvodu podobnosti s latinkou se malý znak jako symbol nepoužívá.");
    lblReckyZnakVelkyPouziti = Poznamka(this, "lblReckyZnakVelkyPouziti",
        "Z důvodu podobnosti s latinkou se velký znak jako symbol nepoužívá.");

    auto *pismena = new QHBoxLayout;
    pismena->addWidget(gbxReckyVelkyZnak);
    pismena->addWidget(gbxReckyMalyZnak);
    auto *vpravo = new QVBoxLayout;
    vpravo->addWidget(lblReckaAbeceda);
    vpravo->addLayout(pismena);
    vpravo->addWidget(lblReckyZnakVelkyPouziti);
    vpravo->addWidget(lblReckyZnakMalyPouziti);
    vpravo->addStretch(1);
    auto *radek = new QHBoxLayout;
    radek->addWidget(lvReckaAbeceda, 1);
    radek->addLayout(vpravo);
    static_cast<QVBoxLayout *>(layout())->addLayout(radek, 1);

    connect(
        lvReckaAbeceda, &platform::ListView::selectItem, this, &TListReckaAbeceda::lvReckaAbecedaSelectItem);
    connect(lvReckaAbeceda, &platform::ListView::changed, this, &TListReckaAbeceda::lvReckaAbecedaChange);
    hlavni::RegistrovatOtevreni(
        QStringLiteral("aReckaAbeceda"), this, [this](QObject *Sender) { aReckaAbecedaExecute(Sender); });
    // Confirmed options refill the showing alphabet and choose its first letter.
    moznosti::RegistrovatObnovu(this, [this] {
        if (!isVisible())
            return;
        Naplnit();
        if (lvReckaAbeceda->itemCount() > 0)
            lvReckaAbeceda->setSelectedItem(lvReckaAbeceda->item(0));
    });
}

void TListReckaAbeceda::aReckaAbecedaExecute(QObject *)
{
    ZapnoutPrikaz("aReckaAbeceda", "E04");
    // Opened again, the alphabet keeps the letter chosen.
    if (lvReckaAbeceda->itemCount() == 0)
        Naplnit();
    activate();
}

void TListReckaAbeceda::Naplnit()
{
    ReckaABC::ReckaAbeceda.NaplnSeznam(lvReckaAbeceda);
    for (QLabel *popisek : { lblReckaAbeceda, lblReckyVelkyZnak, lblReckyMalyZnak })
        popisek->clear();
}

void TListReckaAbeceda::lvReckaAbecedaSelectItem(platform::ListItem *Item, bool Selected)
{
    if (!Item)
        return;
    if (Selected) {
        const auto index = static_cast<unsigned char>(lvReckaAbeceda->indexOf(Item));
        lblReckaAbeceda->setText(Item->caption());
        lblReckyVelkyZnak->setText(TReckaAbeceda::PismenoSymbolu(TReckaAbeceda::Znak(index, true)));
        lblReckyMalyZnak->setText(TReckaAbeceda::PismenoSymbolu(TReckaAbeceda::Znak(index, false)));
    }
    const QStringList pole = Item->subItems();
    lblReckyZnakMalyPouziti->setVisible(pole.value(3) != QLatin1String("1"));
    lblReckyZnakVelkyPouziti->setVisible(pole.value(4) != QLatin1String("1"));
}

void TListReckaAbeceda::lvReckaAbecedaChange(platform::ListItem *Item)
{
    if (Item)
        return;
    lblReckyVelkyZnak->clear();
    lblReckyMalyZnak->clear();
}
