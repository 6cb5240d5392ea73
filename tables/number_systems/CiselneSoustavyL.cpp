// The number-systems sheet: its layout and bindings, and its handlers.
#include "tables/number_systems/CiselneSoustavyL.h"

#include "frame/RegistrListu.h"
#include "platform/NumberInput.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/PastedTextValidator.h"
#include "tables/Prevod.h"
#include "tables/number_systems/CiselneSoustavy.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

PELVANT_LIST(TListCiselneSoustavy, TOblast::Prevody, 3, "tsCiselneSoustavy");

namespace {

constexpr int Kontext = 1552;

// Whether a numeral holds no number: nothing but blanks, signs and separators ("-", ","), as
// platform::noNumberYet reads a number field; its "E" is a digit here (14 in base 16), and any
// other character an invalid one, which the library answers.
bool BezCisla(const QString &Cislo)
{
    return !Cislo.contains(u'E') && platform::noNumberYet(Cislo);
}

// The caption of an input as the hint names it, without its colon.
QString Titulek(const QLabel *Popisek)
{
    QString titulek = Popisek->text();
    if (titulek.endsWith(QLatin1Char(':')))
        titulek.chop(1);
    return titulek;
}

} // namespace

TListCiselneSoustavy::TListCiselneSoustavy()
    : TKostraListu("tsCiselneSoustavy", "Číselné soustavy", nullptr)
{
    const TPodlist s = PridatObsah();
    QWidget *r = s.List;
    lblCSPuvodniSoustava = NovyPopisek(
        r, QStringLiteral("lblCSPuvodniSoustava"), QStringLiteral("Původní číselná soustava:"), -1);
    jvseCSPuvodniSoustava
        = TKostraListu::NovyPrvek<platform::SpinEdit>(r, "jvseCSPuvodniSoustava", 0, Kontext);
    jvseCSPuvodniSoustava->setBounds(2, CiselneSoustavy::NejvyssiSoustava);
    jvseCSPuvodniSoustava->setValue(10);
    lblCSPuvodniHodnota
        = NovyPopisek(r, QStringLiteral("lblCSPuvodniHodnota"), QStringLiteral("Hodnota:"), -1);
    edtCSPuvodniHodnota = TKostraListu::NovyPrvek<QLineEdit>(r, "edtCSPuvodniHodnota", 0, Kontext);
    edtCSPuvodniHodnota->setAlignment(Qt::AlignRight);
    THlavniRozhrani *okno = hlavni::Okno();
    platform::PastedTextValidator::install(
        edtCSPuvodniHodnota, okno ? okno->Akce(QStringLiteral("aVlozit")) : nullptr);
    btnCSPrevest = TKostraListu::NovyPrvek<QPushButton>(r, "btnCSPrevest", -1, Kontext);
    btnCSPrevest->setText(QStringLiteral("Převést"));
    lblCSVybranaSoustava = NovyPopisek(
        r, QStringLiteral("lblCSVybranaSoustava"), QStringLiteral("Hodnota vybrané číselné soustavy:"), -1);
    edtCSVyber = TKostraListu::NovyPrvek<QLineEdit>(r, "edtCSVyber", 0, Kontext);
    edtCSVyber->setAlignment(Qt::AlignRight);
    edtCSVyber->setReadOnly(true);
    edtCSVyber->setPlaceholderText(QStringLiteral("výběr"));

    lvCiselneSoustavy = TKostraListu::NovyPrvek<platform::ListView>(r, "lvCiselneSoustavy", -1, Kontext);
    lvCiselneSoustavy->addColumn(QStringLiteral("Číselná soustava"), 120, Qt::AlignLeft, -1);
    lvCiselneSoustavy->addColumn(QStringLiteral("Hodnota"), 200, Qt::AlignLeft, -1);
    lvCiselneSoustavy->setMinimumWidth(320);
    if (okno)
        okno->BarvenRadkuListView(lvCiselneSoustavy);

    s.Mrizka->addWidget(lblCSPuvodniSoustava, 0, 0);
    s.Mrizka->addWidget(jvseCSPuvodniSoustava, 0, 1);
    s.Mrizka->addWidget(lblCSPuvodniHodnota, 1, 0);
    s.Mrizka->addWidget(edtCSPuvodniHodnota, 1, 1);
    s.Mrizka->addWidget(btnCSPrevest, 2, 1);
    s.Mrizka->setRowMinimumHeight(3, 16);
    s.Mrizka->addWidget(lblCSVybranaSoustava, 4, 0, 1, 2);
    s.Mrizka->addWidget(edtCSVyber, 5, 1);
    s.Mrizka->setColumnMinimumWidth(1, 180);
    s.Vedle->addWidget(lvCiselneSoustavy, 1);
    VytvoritNapovedu(QStringLiteral("CS"), lblCSVyplnit, lblCSCoVyplnit);

    hlavni::SvazatFokus(jvseCSPuvodniSoustava);
    hlavni::SvazatFokus(edtCSPuvodniHodnota);
    using L = TListCiselneSoustavy;
    connect(jvseCSPuvodniSoustava, &platform::SpinEdit::changed, this, &L::CiselneSoustavyChange);
    connect(edtCSPuvodniHodnota, &QLineEdit::textChanged, this, &L::CiselneSoustavyChange);
    connect(btnCSPrevest, &QPushButton::clicked, this, &L::btnCSPrevestClick);
    connect(lvCiselneSoustavy, &platform::ListView::selectItem, this, &L::lvCiselneSoustavySelectItem);
    hlavni::RegistrovatOtevreni(QStringLiteral("aCiselneSoustavy"), this,
        [this](QObject *Sender) { aCiselneSoustavyExecute(Sender); });
}

void TListCiselneSoustavy::aCiselneSoustavyExecute(QObject *)
{
    ZapnoutPrikaz("aCiselneSoustavy", "D04");
    activate();
}

void TListCiselneSoustavy::btnCSPrevestClick()
{
    // Without a base, or without a numeral (a lone sign or separator is none), there is no
    // number: no list, none of the press before either, and the hint names what a list needs.
    if (jvseCSPuvodniSoustava->isEmpty() || BezCisla(edtCSPuvodniHodnota->text())) {
        CiselneSoustavyChange();
        Napoveda().Zobrazit(
            TNapovedaVstupu::Text({ { Titulek(lblCSPuvodniSoustava), Titulek(lblCSPuvodniHodnota) } }));
        return;
    }
    QList<CiselneSoustavy::TRadekSoustavy> radky;
    CiselneSoustavy::CiselneSoustavy.PrevedCislo(
        radky, edtCSPuvodniHodnota->text(), static_cast<std::int32_t>(jvseCSPuvodniSoustava->value()));
    lvCiselneSoustavy->beginUpdate();
    lvCiselneSoustavy->clearItems();
    for (const CiselneSoustavy::TRadekSoustavy &radek : radky)
        lvCiselneSoustavy->addItem(radek.Soustava, { radek.Hodnota });
    lvCiselneSoustavy->endUpdate();
    Prevod::StrankaCiselneSoustavy.SpravnyVysledek = true;
}

void TListCiselneSoustavy::CiselneSoustavyChange()
{
    Prevod::StrankaCiselneSoustavy.SpravnyVysledek = false;
    Napoveda().Skryt();
    lvCiselneSoustavy->clearItems();
    edtCSVyber->clear();
}

void TListCiselneSoustavy::lvCiselneSoustavySelectItem(platform::ListItem *Item, bool Selected)
{
    if (Selected && Item)
        edtCSVyber->setText(Item->subItem(0));
}
