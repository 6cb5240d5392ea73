// The numerals sheet: its two tabs and their bindings.
#include "tables/numerals/CisliceL.h"

#include "frame/DataModul.h"
#include "frame/KostraPaneluSeznamu.h"
#include "frame/Nastaveni.h"
#include "frame/RegistrListu.h"
#include "frame/Vlastnosti.h"
#include "platform/widgets/ImageList.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/PastedTextValidator.h"
#include "platform/widgets/ResultTextEdit.h"
#include "platform/widgets/Tag.h"
#include "tables/Prevod.h"
#include "tables/number_systems/CiselneSoustavyL.h"
#include "tables/numerals/Cislice.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

PELVANT_LIST(TListCislice, TOblast::Prevody, 4, "tsCislice");

namespace {

constexpr int Kontext = 1554;
constexpr int MaxZlomek = 100;
// Pictures of ilHlavniMenu: add and delete a row.
constexpr int ObrazekPridat = 21;
constexpr int ObrazekSmazat = 23;

QPushButton *Tlacitko(QWidget *Rodic, const char *Nazev, const char *Text)
{
    auto *tlacitko = TKostraListu::NovyPrvek<QPushButton>(Rodic, Nazev, -1, Kontext);
    tlacitko->setText(QString::fromUtf8(Text));
    tlacitko->setMinimumWidth(100);
    return tlacitko;
}

platform::SpinEdit *Cislo(QWidget *Rodic, const char *Nazev, int Max)
{
    auto *pole = TKostraListu::NovyPrvek<platform::SpinEdit>(Rodic, Nazev, 0, Kontext);
    pole->setBounds(1, Max);
    pole->setValue(1);
    pole->setMinimumWidth(90);
    hlavni::SvazatFokus(pole);
    return pole;
}

platform::ListView *Seznam(QWidget *Rodic, const char *Nazev)
{
    auto *seznam = TKostraListu::NovyPrvek<platform::ListView>(Rodic, Nazev, -1, Kontext);
    if (THlavniRozhrani *okno = hlavni::Okno())
        okno->BarvenRadkuListView(seznam);
    return seznam;
}

} // namespace

TListCislice::TListCislice()
    : TKostraListu("tsCislice", "Číslice", "pcCislice")
{
    pcCislice = Stranky();
    VytvoritRimske();
    VytvoritZlomky();
    Propojit();
}

void TListCislice::VytvoritRimske()
{
    const TPodlist s = PridatPodlist("tsRimskeCislice", "Římské číslice");
    tsRimskeCislice = s.List;
    QWidget *r = s.List;
    btnCiArabsky = Tlacitko(r, "btnCiArabsky", "Arabsky");
    jvseCiArabsky = Cislo(r, "jvseCiArabsky", Cislice::MaxCislo);
    btnCiRimsky = Tlacitko(r, "btnCiRimsky", "Římsky");
    auto *rimsky = TKostraListu::NovyPrvek<platform::ResultTextEdit>(r, "edtCiRimsky", 0, Kontext);
    // Room for every numeral a conversion writes, whole.
    QList<Cislice::TRadekCislic> cisla;
    Cislice::Cislice.RimskaCisla(cisla, 1, Cislice::MaxCislo);
    QStringList rimska;
    for (const Cislice::TRadekCislic &c : std::as_const(cisla))
        rimska << c.Rimsky;
    rimsky->setResultTexts(rimska);
    edtCiRimsky = rimsky;
    // Every typed or pasted letter in upper case; a paste loses the blanks and the line break of
    // a spreadsheet's cell around it.
    THlavniRozhrani *okno = hlavni::Okno();
    platform::PastedTextValidator::install(edtCiRimsky,
        okno ? okno->Akce(QStringLiteral("aVlozit")) : nullptr,
        [](const QString &Text) { return Text.toUpper(); });
    hlavni::SvazatFokus(edtCiRimsky);
    btnTabulka = Tlacitko(r, "btnTabulka", "Tabulka");
    jvseCiTabulkaOd = Cislo(r, "jvseCiTabulkaOd", Cislice::MaxCislo);
    jvseCiTabulkaDo = Cislo(r, "jvseCiTabulkaDo", Cislice::MaxCislo);
    btnCiVymazat = Tlacitko(r, "btnCiVymazat", "Vymazat");
    lvCiRimske = ::Seznam(r, "lvCiRimske");
    lvCiRimske->addColumn(QStringLiteral("Arabsky"), 150, Qt::AlignLeft, -1);
    lvCiRimske->addColumn(QStringLiteral("Římsky"), 200, Qt::AlignLeft, -1);
    lvCiRimske->setMinimumWidth(370);

    s.Mrizka->addWidget(btnCiArabsky, 0, 0);
    s.Mrizka->addWidget(jvseCiArabsky, 0, 1);
    s.Mrizka->addWidget(btnCiRimsky, 1, 0);
    s.Mrizka->addWidget(edtCiRimsky, 1, 1);
    s.Mrizka->setRowMinimumHeight(2, 16);
    s.Mrizka->addWidget(btnTabulka, 3, 0);
    s.Mrizka->addWidget(jvseCiTabulkaOd, 3, 1);
    s.Mrizka->addWidget(
        NovyPopisek(r, QStringLiteral("lblCiTabulkaPomlcka"), QStringLiteral("–"), 0), 3, 2, Qt::AlignCenter);
    s.Mrizka->addWidget(jvseCiTabulkaDo, 3, 3);
    s.Mrizka->addWidget(btnCiVymazat, 4, 0);
    s.Vedle->addWidget(lvCiRimske, 1);
}

void TListCislice::VytvoritZlomky()
{
    const TPodlist s = PridatPodlist("tsCiZlomky", "Palcové zlomky");
    tsCiZlomky = s.List;
    QWidget *r = s.List;
    jvseCiZlomekCitatel = Cislo(r, "jvseCiZlomekCitatel", MaxZlomek);
    jvseCiZlomekJmenovatel = Cislo(r, "jvseCiZlomekJmenovatel", MaxZlomek);
    btnCiPrevestZlomek = Tlacitko(r, "btnCiPrevestZlomek", "Převést");
    const auto vysledek = [r](const char *Nazev) {
        auto *pole = TKostraListu::NovyPrvek<platform::NumericEdit>(r, Nazev, 0, Kontext);
        pole->setReadOnly(true);
        pole->setMinimumWidth(130);
        return pole;
    };
    jvceCiPalce = vysledek("jvceCiPalce");
    jvceCiMilimetry = vysledek("jvceCiMilimetry");
    lblCiPalce = NovyPopisek(r, QStringLiteral("lblCiPalce"), QStringLiteral("inch"), -1);
    lblCiMilimetry = NovyPopisek(r, QStringLiteral("lblCiMilimetry"), QStringLiteral("mm"), -1);

    s.Mrizka->addWidget(jvseCiZlomekCitatel, 0, 0);
    s.Mrizka->addWidget(
        NovyPopisek(r, QStringLiteral("lblCiZlomkovaCara"), QStringLiteral("/"), 0), 0, 1, Qt::AlignCenter);
    s.Mrizka->addWidget(jvseCiZlomekJmenovatel, 0, 2);
    s.Mrizka->addWidget(btnCiPrevestZlomek, 0, 3);
    s.Mrizka->setRowMinimumHeight(1, 16);
    s.Mrizka->addWidget(jvceCiPalce, 2, 0, 1, 3);
    s.Mrizka->addWidget(lblCiPalce, 2, 3);
    s.Mrizka->addWidget(jvceCiMilimetry, 3, 0, 1, 3);
    s.Mrizka->addWidget(lblCiMilimetry, 3, 3);

    const TKostraPaneluSeznamu panel = VytvoritPanelSeznamu(QStringLiteral("CiZlomky"), r);
    const auto akce
        = [&panel](const char *Nazev, const QString &Titulek, const QString &Napoveda, int Obrazek) {
              auto *a = new QAction(Titulek, panel.Lista);
              a->setObjectName(QLatin1String(Nazev));
              platform::setTag(a, -1);
              Vlastnosti::setHint(a, Napoveda);
              if (dm && dm->ilHlavniMenu)
                  a->setIcon(dm->ilHlavniMenu->icon(Obrazek));
              panel.Lista->addAction(a);
              return a;
          };
    aCiPridat = akce("aCiPridat", QStringLiteral("Přidat"),
        QStringLiteral("Přidá převedený zlomek do seznamu"), ObrazekPridat);
    aCiSmazat = akce(
        "aCiSmazat", QStringLiteral("Smazat"), QStringLiteral("Odstraní vybraný zlomek"), ObrazekSmazat);
    lvCiZlomky = ::Seznam(panel.Panel, "lvCiZlomky");
    lvCiZlomky->addColumn(QStringLiteral("Palcový zlomek"), 120, Qt::AlignLeft, -1);
    lvCiZlomky->addColumn(QStringLiteral("inch"), 150, Qt::AlignRight, -1);
    lvCiZlomky->addColumn(QStringLiteral("mm"), 150, Qt::AlignRight, -1);
    lvCiZlomky->setMinimumWidth(420);
    panel.Rozvrzeni->addWidget(lvCiZlomky, 1);
    s.Vedle->addWidget(panel.Panel, 1);
}

void TListCislice::Propojit()
{
    using L = TListCislice;
    connect(btnCiArabsky, &QPushButton::clicked, this, &L::btnCiArabskyClick);
    connect(btnCiRimsky, &QPushButton::clicked, this, &L::btnCiRimskyClick);
    connect(btnTabulka, &QPushButton::clicked, this, &L::btnTabulkaClick);
    connect(btnCiVymazat, &QPushButton::clicked, this, &L::btnCiVymazatClick);
    connect(btnCiPrevestZlomek, &QPushButton::clicked, this, &L::btnCiPrevestZlomekClick);
    connect(aCiPridat, &QAction::triggered, this, &L::aCiPridatExecute);
    connect(aCiSmazat, &QAction::triggered, this, &L::aCiSmazatExecute);
    for (platform::SpinEdit *pole : { jvseCiArabsky, jvseCiZlomekCitatel, jvseCiZlomekJmenovatel })
        connect(pole, &platform::SpinEdit::changed, this, [this, pole] { CislaChange(pole); });
    connect(edtCiRimsky, &QLineEdit::textChanged, this, [this] { CislaChange(edtCiRimsky); });
    // The range of the table is watched by the number-systems page (its list, selection and
    // result are reset); nothing of this page reacts to it.
    for (platform::SpinEdit *pole : { jvseCiTabulkaOd, jvseCiTabulkaDo })
        connect(pole, &platform::SpinEdit::changed, this, [] {
            THlavniRozhrani *okno = hlavni::Okno();
            if (auto *soustavy = okno
                    ? qobject_cast<TListCiselneSoustavy *>(okno->List(QStringLiteral("tsCiselneSoustavy")))
                    : nullptr)
                soustavy->CiselneSoustavyChange();
        });
    // Typed characters pass the sheet's filter; keys that type nothing (Tab, Enter, Delete) pass
    // unchanged, so the focus still leaves the field.
    edtCiRimsky->installEventFilter(new FiltrKlaves(
        [this](QChar &Klavesa) {
            if (Klavesa.isPrint() || Klavesa == QLatin1Char('\b'))
                KlavesaRimska(edtCiRimsky, Klavesa);
        },
        edtCiRimsky));
    // A result belongs to the tab it was computed on: a switch of tabs drops it.
    connect(pcCislice, &platform::PageControl::activePageChanged, this,
        [] { Prevod::StrankaCislice.SpravnyVysledek = false; });
    hlavni::RegistrovatOtevreni(
        QStringLiteral("aCislice"), this, [this](QObject *Sender) { aCisliceExecute(Sender); });
}

platform::ListView *TListCislice::Seznam() const
{
    return AktivniPodlist() == Zlomky ? lvCiZlomky : lvCiRimske;
}
