// The angle sheet: its rows, the class and picture of the angle, the list panel and the bindings.
#include "tables/angles/ZobrazeniUhluL.h"

#include "frame/KontextNapovedy.h"
#include "frame/KostraPaneluSeznamu.h"
#include "frame/RegistrListu.h"
#include "frame/Varianty.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/ResultButton.h"
#include "platform/widgets/SpinEdit.h"
#include "platform/widgets/Tag.h"
#include "platform/widgets/ThemeIcon.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

PELVANT_LIST(TListZobrazeniUhlu, TOblast::Prevody, 5, "tsZobrazeniUhlu");

namespace {

constexpr int Kontext = 1556;

using J = TJednotkaPole;

} // namespace

TListZobrazeniUhlu::TListZobrazeniUhlu()
    : TKostraListu("tsZobrazeniUhlu", "Zobrazení úhlu", nullptr)
{
    VytvoritObsah();
    Propojit();
}

void TListZobrazeniUhlu::VytvoritObsah()
{
    const TPodlist p = PridatObsah();
    const QList<TRadekVeliciny> dekadicky = VytvoritRadky(p.List, p.Mrizka, 0,
        { { "btnZuDekadicky", "Dekadicky", "jvceZuDekadicky", "sbZuDekadicky", "°", J::Stupen } }, Kontext);
    btnZuDekadicky = dekadicky[0].Tlacitko;
    jvceZuDekadicky = dekadicky[0].Cislo();
    sbZuDekadicky = dekadicky[0].JednotkaTlacitko;
    jvceZuDekadicky->setRange(0, 359.99999999);

    btnZuStupne = new QPushButton(QStringLiteral("Stupně"), p.List);
    btnZuStupne->setObjectName(QStringLiteral("btnZuStupne"));
    platform::setTag(btnZuStupne, -1);
    p.Mrizka->addWidget(btnZuStupne, 1, 0);

    const QList<TRadekVeliciny> stupne = VytvoritRadky(p.List, p.Mrizka, 2,
        {
            { "lblZuStupne", "Stupně", "jvseZuStupne", "lblZuStupneJednotka", "°" },
            { "lblZuMinuty", "Minuty", "jvseZuMinuty", "lblZuMinutyJednotky", "'" },
            { "lblZuVteriny", "Vteřiny", "jvceZuVteriny", "lblZuVterinyJednotky", "\"" },
        },
        Kontext);
    lblZuStupne = stupne[0].Popisek;
    jvseZuStupne = stupne[0].Spin();
    lblZuStupneJednotka = stupne[0].JednotkaPopisek;
    lblZuMinuty = stupne[1].Popisek;
    jvseZuMinuty = stupne[1].Spin();
    lblZuMinutyJednotky = stupne[1].JednotkaPopisek;
    lblZuVteriny = stupne[2].Popisek;
    jvceZuVteriny = stupne[2].Cislo();
    lblZuVterinyJednotky = stupne[2].JednotkaPopisek;
    jvseZuStupne->setBounds(0, 359);
    jvseZuMinuty->setBounds(0, 59);
    // Typed seconds stay below a minute; a conversion's seconds just below 60 (10.1° gives
    // 59.99999999999872") round up to 60 at the field's decimal places and are shown so, not
    // clamped to a wrong value.
    jvceZuVteriny->setRange(0, 60);
    // An angle of 0 is shown as 0, not as an empty field; 0 of each part is a value.
    for (platform::NumericEdit *pole : { jvceZuDekadicky, jvceZuVteriny }) {
        pole->setZeroEmpty(false);
        pole->setValue(0);
    }
    for (QWidget *pole : Pole())
        varianty::PovolitNulu(pole);

    auto *typ = new QHBoxLayout;
    lblZuTypUhluP = NovyPopisek(p.List, QStringLiteral("lblZuTypUhluP"), QStringLiteral("Typ úhlu:"), -1);
    lblZuNazevTypuUhlu = NovyPopisek(p.List, QStringLiteral("lblZuNazevTypuUhlu"), QString(), 0);
    QFont tucne = lblZuNazevTypuUhlu->font();
    tucne.setBold(true);
    lblZuNazevTypuUhlu->setFont(tucne);
    QPalette zelena = lblZuNazevTypuUhlu->palette();
    zelena.setColor(QPalette::WindowText, QColor(0, 128, 0));
    lblZuNazevTypuUhlu->setPalette(zelena);
    typ->addWidget(lblZuTypUhluP);
    typ->addWidget(lblZuNazevTypuUhlu, 1);
    p.Mrizka->addLayout(typ, 5, 0, 1, 3);

    imgObrazekUhlu = new QLabel(p.List);
    imgObrazekUhlu->setObjectName(QStringLiteral("imgObrazekUhlu"));
    imgObrazekUhlu->setFixedSize(268, 265);
    imgObrazekUhlu->setFrameShape(QFrame::StyledPanel);
    imgObrazekUhlu->setStyleSheet(QStringLiteral("background: white"));
    p.Mrizka->addWidget(imgObrazekUhlu, 6, 0, 1, 3, Qt::AlignLeft | Qt::AlignTop);
    p.Mrizka->setRowStretch(7, 1);

    const TKostraPaneluSeznamu panel = VytvoritPanelSeznamu(QStringLiteral("ZuStupne"), p.List);
    aZuPridat
        = panel.Lista->addAction(platform::themeIcon(QStringLiteral("list-add")), QStringLiteral("Přidat"));
    aZuPridat->setObjectName(QStringLiteral("aZuPridat"));
    aZuSmazat = panel.Lista->addAction(
        platform::themeIcon(QStringLiteral("list-remove")), QStringLiteral("Smazat"));
    aZuSmazat->setObjectName(QStringLiteral("aZuSmazat"));
    for (QAction *a : { aZuPridat, aZuSmazat })
        platform::setTag(a, -1);
    lvZuStupne = new platform::ListView(panel.Panel);
    lvZuStupne->setObjectName(QStringLiteral("lvZuStupne"));
    platform::setTag(lvZuStupne, -1);
    lvZuStupne->addColumn(QStringLiteral("Desetinný formát"), 150, Qt::AlignLeft);
    lvZuStupne->addColumn(QStringLiteral("Stupňový formát"), 150, Qt::AlignRight);
    if (THlavniRozhrani *okno = hlavni::Okno())
        okno->BarvenRadkuListView(lvZuStupne);
    panel.Rozvrzeni->addWidget(lvZuStupne, 1);
    p.Vedle->addWidget(panel.Panel, 1);

    for (QWidget *w : { static_cast<QWidget *>(btnZuStupne), static_cast<QWidget *>(lvZuStupne),
             static_cast<QWidget *>(panel.Panel) })
        napoveda::NastavitKontext(w, Kontext);
    VytvoritNapovedu(QStringLiteral("Zu"), lblZuVyplnit, lblZuCoVyplnit);
}

QList<QWidget *> TListZobrazeniUhlu::Pole() const
{
    return { jvceZuDekadicky, jvseZuStupne, jvseZuMinuty, jvceZuVteriny };
}

QString TListZobrazeniUhlu::PotrebneStupne() const
{
    return TNapovedaVstupu::Text({ { lblZuStupne->text(), lblZuMinuty->text(), lblZuVteriny->text() } });
}

void TListZobrazeniUhlu::SkrytNapovedu()
{
    Napoveda().Skryt();
}

void TListZobrazeniUhlu::Propojit()
{
    connect(jvceZuDekadicky, &platform::NumericEdit::changed, this,
        [this] { ZobrazeniUhluChange(jvceZuDekadicky); });
    connect(
        jvceZuVteriny, &platform::NumericEdit::changed, this, [this] { ZobrazeniUhluChange(jvceZuVteriny); });
    connect(jvseZuStupne, &platform::SpinEdit::changed, this, [this] { ZobrazeniUhluChange(jvseZuStupne); });
    connect(jvseZuMinuty, &platform::SpinEdit::changed, this, [this] { ZobrazeniUhluChange(jvseZuMinuty); });
    connect(btnZuDekadicky, &QAbstractButton::clicked, this, &TListZobrazeniUhlu::btnZuDekadickyClick);
    connect(btnZuStupne, &QPushButton::clicked, this, &TListZobrazeniUhlu::btnZuStupneClick);
    connect(aZuPridat, &QAction::triggered, this, &TListZobrazeniUhlu::aZuPridatExecute);
    connect(aZuSmazat, &QAction::triggered, this, &TListZobrazeniUhlu::aZuSmazatExecute);
    connect(btnZuDekadicky, &platform::ResultButton::mouseMoved, this,
        [this] { Napoveda().Zobrazit(PotrebneStupne()); });
    RegistrovatPrikaz("aZobrazeniUhlu", "D06", &TListZobrazeniUhlu::aZobrazeniUhluExecute,
        &TListZobrazeniUhlu::SkrytNapovedu);
}
