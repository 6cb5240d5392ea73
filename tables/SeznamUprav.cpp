#include "tables/SeznamUprav.h"

#include "frame/DataModul.h"
#include "frame/Hlaseni.h"
#include "frame/SouborSeznamu.h"
#include "frame/Vlastnosti.h"
#include "platform/Exception.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/Tag.h"

#include <QAction>
#include <QSignalBlocker>
#include <QToolBar>
#include <QTreeWidgetItem>

namespace seznamy {

namespace {

// Pictures of the main menu's list.
constexpr int ObrazekPridat = 21;
constexpr int ObrazekUpravit = 22;
constexpr int ObrazekSmazat = 23;
constexpr int ObrazekRazeni = 24;

} // namespace

QAction *NovaAkce(
    QToolBar *Lista, const QString &Nazev, const char *Titulek, const char *Napoveda, int Obrazek, int Tag)
{
    auto *akce = new QAction(QString::fromUtf8(Titulek), Lista);
    akce->setObjectName(Nazev);
    platform::setTag(akce, Tag);
    Vlastnosti::setHint(akce, QString::fromUtf8(Napoveda));
    if (dm)
        akce->setIcon(dm->ilHlavniMenu->icon(Obrazek));
    Lista->addAction(akce);
    return akce;
}

TAkceUprav PridatAkceUprav(QToolBar *Lista, const char *Kod)
{
    const QString a = QStringLiteral("a") + QLatin1String(Kod);
    return { NovaAkce(Lista, a + QStringLiteral("Pridat"), "Přidat...", "Přidá do seznamu další položku",
                 ObrazekPridat),
        NovaAkce(Lista, a + QStringLiteral("Upravit"), "Upravit...", "Umožní upravit vybranou položku",
            ObrazekUpravit),
        NovaAkce(Lista, a + QStringLiteral("Smazat"), "Smazat", "Odstraní vybranou položku", ObrazekSmazat) };
}

void Zobrazit(platform::ListView *Seznam, const QList<TRadek> &Radky, int Vybrany)
{
    // The program ends: the view stays as it is.
    if (SouborSeznamu::ZavreniPozadano())
        return;
    {
        const QSignalBlocker ticho(Seznam);
        Seznam->beginUpdate();
        Seznam->clearItems();
        // A close stops it: the program ends.
        SouborSeznamu::TPruchod pruchod;
        for (const TRadek &r : Radky) {
            if (!pruchod.Dalsi())
                break;
            Seznam->addItem(r.Nazev, { r.Text1, r.Text2 }, -1);
        }
        Seznam->endUpdate();
    }
    if (Vybrany >= 0 && Vybrany < Seznam->itemCount()) {
        platform::ListItem *polozka = Seznam->item(Vybrany);
        Seznam->setSelectedItem(polozka);
        Seznam->scrollToItem(polozka);
    }
}

void PridatRadek(platform::ListView *Seznam, TSeznamTrojic &Radky, const TRadek &Radek)
{
    const bool jenRadek = Radky.Serazeno();
    const int novy = Radky.Pridat(Radek);
    if (!jenRadek) {
        Zobrazit(Seznam, Radky.Radky(), novy);
        return;
    }
    platform::ListItem *polozka = nullptr;
    {
        const QSignalBlocker ticho(Seznam);
        polozka = Seznam->insertItem(novy, Radek.Nazev, { Radek.Text1, Radek.Text2 }, -1);
    }
    Seznam->setSelectedItem(polozka);
    Seznam->scrollToItem(polozka);
}

void ZmenitRadek(platform::ListView *Seznam, TSeznamTrojic &Radky, int Index, const TRadek &Radek)
{
    Radky.Zmenit(Index, Radek);
    if (platform::ListItem *polozka = Seznam->item(Index)) {
        polozka->setCaption(Radek.Nazev);
        polozka->setSubItems({ Radek.Text1, Radek.Text2 });
    }
}

void OznacitRazeni(platform::ListView *Seznam)
{
    if (dm)
        Seznam->headerItem()->setIcon(0, dm->ilHlavniMenu->icon(ObrazekRazeni));
}

int VybranyRadek(const platform::ListView *Seznam, const TSeznamTrojic &Radky)
{
    const int vybrany = Seznam->itemIndex();
    if (vybrany >= 0 && vybrany < Radky.Radky().size())
        return vybrany;
    Hlaseni.NeniVybrano();
    return -1;
}

void SmazatVybrany(platform::ListView *Seznam, TSeznamTrojic &Radky)
{
    const int vybrany = VybranyRadek(Seznam, Radky);
    if (vybrany < 0)
        return;
    if (!Hlaseni.PotvrditSmazani()) {
        Radky.OznacitZmenu();
        return;
    }
    Radky.Smazat(vybrany);
    Seznam->removeItem(Seznam->item(vybrany));
}

bool UlozitZmeny(TSeznamTrojic &Radky)
{
    if (Radky.Ulozeno())
        return true;
    try {
        Radky.Ulozit();
        Radky.setUlozeno(true);
        return true;
    } catch (const platform::Exception &e) {
        SouborSeznamu::HlasitNeulozeni(Radky.Soubor(), e.message());
        return false;
    }
}

} // namespace seznamy
