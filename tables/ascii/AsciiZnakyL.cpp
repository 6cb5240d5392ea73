#include "tables/ascii/AsciiZnakyL.h"

#include "frame/Nastaveni.h"
#include "frame/RegistrListu.h"
#include "frame/Vlastnosti.h"
#include "frame/convar.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/Tag.h"
#include "tables/SeznamPrehledu.h"
#include "tables/ascii/ZnakyASCII.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

PELVANT_LIST(TListAsciiZnaky, TOblast::Prehledy, 4, "tsAsciiZnaky");

using ZnakyASCII::AsciiZnaky;
using ZnakyASCII::TKodovani;

namespace {

QLineEdit *Pole(QWidget *Rodic, const char *Nazev)
{
    auto *pole = new QLineEdit(Rodic);
    pole->setObjectName(QLatin1String(Nazev));
    pole->setReadOnly(true);
    platform::setTag(pole, 0);
    return pole;
}

} // namespace

TListAsciiZnaky::TListAsciiZnaky()
    : TKostraListu("tsAsciiZnaky", "ASCII znaky", nullptr)
{
    lvAsciiZnaky = prehledy::NovySeznam(this, "lvAsciiZnaky", 0,
        { { "Znak", 60 }, { "Hodnota (dec)", 90, Qt::AlignHCenter },
            { "Hodnota (hex)", 90, Qt::AlignHCenter } });
    lblAsciiStranka
        = NovyPopisek(this, QStringLiteral("lblAsciiStranka"), QStringLiteral("Číslo kódové stránky:"), -1);
    lblAsciiKod = NovyPopisek(this, QStringLiteral("lblAsciiKod"), QString(), 0);
    lblAsciiVybranyZnak
        = NovyPopisek(this, QStringLiteral("lblAsciiVybranyZnak"), QStringLiteral("Vybraný znak"), -1);
    edtAsciiZnak = Pole(this, "edtAsciiZnak");
    platform::setTag(edtAsciiZnak, -1);
    Vlastnosti::setHint(
        edtAsciiZnak, QStringLiteral("Zobrazuje vybraný znak, který lze následně zkopírovat do schránky"));
    gbxAsciiKodovani
        = new QGroupBox(QStringLiteral("Znak na adrese vybraného znaku v různých kódováních"), this);
    gbxAsciiKodovani->setObjectName(QStringLiteral("gbxAsciiKodovani"));
    platform::setTag(gbxAsciiKodovani, -1);
    lblAsciiLatin2 = NovyPopisek(
        gbxAsciiKodovani, QStringLiteral("lblAsciiLatin2"), QStringLiteral("Latin II (CP852)"), -1);
    lblAsciiKamenickych = NovyPopisek(
        gbxAsciiKodovani, QStringLiteral("lblAsciiKamenickych"), QStringLiteral("Kamenických (CP895)"), -1);
    LblAscii88592 = NovyPopisek(
        gbxAsciiKodovani, QStringLiteral("LblAscii88592"), QStringLiteral("ISO-8859-2 (CP28592)"), -1);
    edtAsciiLatin2 = Pole(gbxAsciiKodovani, "edtAsciiLatin2");
    edtAsciiKamenickych = Pole(gbxAsciiKodovani, "edtAsciiKamenickych");
    edtAscii88592 = Pole(gbxAsciiKodovani, "edtAscii88592");

    auto *kodovani = new QGridLayout(gbxAsciiKodovani);
    int radek = 0;
    for (auto [popisek, pole] : { std::pair { lblAsciiLatin2, edtAsciiLatin2 },
             std::pair { lblAsciiKamenickych, edtAsciiKamenickych },
             std::pair { LblAscii88592, edtAscii88592 } }) {
        kodovani->addWidget(popisek, radek, 0);
        kodovani->addWidget(pole, radek++, 1);
    }
    auto *vpravo = new QVBoxLayout;
    auto *stranka = new QHBoxLayout;
    stranka->addWidget(lblAsciiStranka);
    stranka->addWidget(lblAsciiKod, 1);
    vpravo->addLayout(stranka);
    auto *vybrany = new QHBoxLayout;
    vybrany->addWidget(lblAsciiVybranyZnak);
    vybrany->addWidget(edtAsciiZnak, 1);
    vpravo->addLayout(vybrany);
    vpravo->addWidget(gbxAsciiKodovani);
    vpravo->addStretch(1);
    auto *obsah = new QHBoxLayout;
    obsah->addWidget(lvAsciiZnaky, 1);
    obsah->addLayout(vpravo, 1);
    static_cast<QVBoxLayout *>(layout())->addLayout(obsah, 1);
    Spodek(QStringLiteral("pnlAsciiZnaky"))->addStretch(1);
    imgAsciiZnaky
        = PridatIkonu(QStringLiteral("imgAsciiZnaky"), QStringLiteral(":/tables/ascii/art/ascii_znaky.svg"));

    connect(lvAsciiZnaky, &platform::ListView::changed, this, &TListAsciiZnaky::lvAsciiZnakyChange);
    connect(lvAsciiZnaky, &platform::ListView::selectItem, this, &TListAsciiZnaky::lvAsciiZnakySelectItem);
    hlavni::RegistrovatOtevreni(
        QStringLiteral("aAsciiZnaky"), this, [this](QObject *Sender) { aAsciiZnakyExecute(Sender); });
}

void TListAsciiZnaky::aAsciiZnakyExecute(QObject *)
{
    ZapnoutPrikaz("aAsciiZnaky", "E05");
    AsciiZnaky.VytvorSeznam(lvAsciiZnaky);
    // The DOS (OEM) and Windows (ANSI) code pages of a Czech system.
    lblAsciiKod->setText(QStringLiteral("DOS - 852 / Windows - 1250"));
    activate();
}

void TListAsciiZnaky::showEvent(QShowEvent *Event)
{
    TKostraListu::showEvent(Event);
    tsAsciiZnakyShow();
}

void TListAsciiZnaky::tsAsciiZnakyShow()
{
    for (QLineEdit *pole : { edtAsciiZnak, edtAsciiLatin2, edtAsciiKamenickych, edtAscii88592 }) {
        pole->clear();
        Nastaveni.BarvaPozadi(pole, convar::JenProCteni);
    }
    gbxAsciiKodovani->setVisible(AsciiZnaky.Je1250());
}

void TListAsciiZnaky::lvAsciiZnakyChange(platform::ListItem *Item)
{
    if (Item && lvAsciiZnaky->selectedItem())
        return;
    for (QLineEdit *pole : { edtAsciiZnak, edtAsciiLatin2, edtAsciiKamenickych, edtAscii88592 })
        pole->clear();
}

void TListAsciiZnaky::lvAsciiZnakySelectItem(platform::ListItem *Item, bool Selected)
{
    if (!Selected || !Item)
        return;
    edtAsciiZnak->setText(Item->caption());
    if (!AsciiZnaky.Je1250())
        return;
    const int kod = Item->subItems().value(0).toInt();
    if (kod < 128) {
        for (QLineEdit *pole : { edtAsciiLatin2, edtAsciiKamenickych, edtAscii88592 })
            pole->setText(edtAsciiZnak->text());
        return;
    }
    const auto znak = [kod](TKodovani Kodovani) {
        return ZnakyASCII::TAsciiZnaky::AnsiZnak(
            ZnakyASCII::TAsciiZnaky::KodovanyZnak(static_cast<unsigned char>(kod), Kodovani));
    };
    edtAsciiLatin2->setText(znak(TKodovani::Latin2));
    edtAsciiKamenickych->setText(znak(TKodovani::Kamenickych));
    edtAscii88592->setText(znak(TKodovani::ISO88592));
}
