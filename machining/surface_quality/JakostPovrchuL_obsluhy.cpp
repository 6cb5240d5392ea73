// The handlers of the surface-quality sheet: opening with its picture and lists, changes, the
// milling kind, the result buttons with their choice of formula variant, Rz from peaks and
// valleys, the Rz/Ra conversion, the hints, the rounded teeth and the picture window.
#include "machining/surface_quality/JakostPovrchuL.h"

#include "frame/DataModul.h"
#include "frame/Nastaveni.h"
#include "frame/ObrazekF.h"
#include "frame/Obrazky.h"
#include "frame/convar.h"
#include "machining/Obrabeni.h"
#include "machining/surface_quality/GrafJakosti.h"
#include "machining/surface_quality/JakostPovrchu.h"
#include "platform/widgets/ImageList.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/RadioGroup.h"

#include <QLabel>

namespace {

using V = TVelicinaJP;
using L = TListJakostPovrchu;
using M = JakostPovrchu::TJakostPovrchu;
using Obrabeni::StrankaJakostPovrchu;

// The model object (its namespace has its name).
M &Model()
{
    return JakostPovrchu::JakostPovrchu;
}

// What each quantity is in the model and in the page logic.
using TVypocet = varianty::TVypocet<M, TDisciplina, Obrabeni::TJakostPovrchu>;

const TVypocet &Vypocet(V Velicina)
{
    using P = Obrabeni::TJakostPovrchu;
    static const TVypocet tabulka[PocetVelicinJP] = {
        { &M::Polomer, &M::VypocetPolomer, &P::ObarveniPolomerSpicky, &P::VypoctyPolomerSpicky },
        { &M::PosuvNaOtacku, &M::VypocetPosuvNaOtacku, &P::ObarveniPosuvNaOtacku, &P::VypoctyPosuvNaOtacku },
        { &M::VyskaRmax, &M::VypocetVyskaRmax, &P::ObarveniVyskaRmax, &P::VypoctyVyskaRmax },
        { &M::UchylkaRa, &M::VypocetUchylkyRa, &P::ObarveniUchylkaRa, &P::VypoctyUchylkaRa },
        { &M::Prumer, &M::VypocetPrumer, &P::ObarveniPrumerFrezy, &P::VypoctyPrumerFrezy },
        { &M::Presazeni, &M::VypocetBocniPresazeni, &P::ObarveniBocniPresazeni, &P::VypoctyBocniPresazeni },
        { &M::PosuvNaZub, &M::VypocetPosuvNaZub, &P::ObarveniPosuvNaZub, &P::VypoctyPosuvNaZub },
        { &M::PocetZubu, &M::VypocetPocetZubu, &P::ObarveniPocetZubu, &P::VypoctyPocetZubu },
    };
    return tabulka[static_cast<int>(Velicina)];
}

// The computability methods of turning and milling, in the order the change handler calls
// them.
QList<V> PoradiVypoctu(int Podlist)
{
    if (Podlist == L::Soustruzeni)
        return { V::Polomer, V::PosuvOt, V::Vyska, V::Uchylka };
    return { V::Prumer, V::Bocni, V::PosuvZ, V::Zubu, V::Vyska };
}

// The ten symbols of the marking list, once for the data module's list.
void NaplnitZnacky()
{
    if (!dm || !dm->ilJakostPovrchuZnaceni || dm->ilJakostPovrchuZnaceni->count() > 0)
        return;
    for (int i = 0; i < 10; ++i)
        dm->ilJakostPovrchuZnaceni->addFile(
            QStringLiteral(":/machining/surface_quality/art/znaceni_%1.svg").arg(i));
}

// Shows the rows a loader read; a list whose file is missing keeps what it shows.
void Zobrazit(platform::ListView *Seznam, const JakostPovrchu::TNactenySeznam &Nacteny)
{
    if (Nacteny.Stav == platform::ListFile::Status::Missing)
        return;
    Seznam->beginUpdate();
    Seznam->clearItems();
    for (const JakostPovrchu::TPolozkaSeznamu &r : Nacteny.Polozky)
        Seznam->addItem(r.Titulek, r.Bunky, r.Obrazek, r.Skupina);
    Seznam->endUpdate();
}

} // namespace

void TListJakostPovrchu::aJakostPovrchuExecute(QObject *)
{
    ZapnoutPrikaz("aJakostPovrchu", "A07");
    rgpJakPovFrDruhClick();
    NactiObrazek(QStringLiteral("figures"), QStringLiteral("povrch_soustruzeni"), imgJakostiPovrchu);
    const bool nenacteny = NacistSeznamy();
    activate();
    // A list whose file is missing or could not be read is told at once, or it would stay empty
    // without a word.
    if (nenacteny)
        ZobrazitHlaseniSeznamu();
}

bool TListJakostPovrchu::NacistSeznamy()
{
    if (!dm)
        return false;
    NaplnitZnacky();
    lvJakPovZnaceni->setSmallImages(dm->ilJakostPovrchuZnaceni);
    // The message of every file that is missing or could not be read, one a line.
    QStringList nenactene;
    const auto nacist = [&nenactene](platform::ListView *Seznam,
                            JakostPovrchu::TNactenySeznam (M::*Nacti)(QString &) const) {
        QString hlaseni;
        const JakostPovrchu::TNactenySeznam nacteny = (Model().*Nacti)(hlaseni);
        Zobrazit(Seznam, nacteny);
        if (nacteny.Stav != platform::ListFile::Status::Loaded)
            nenactene << hlaseni;
    };
    nacist(lvJakPovPorovnani, &M::NactiSeznamPorovnani);
    nacist(lvJakPovPresnosti, &M::NactiSeznamPresnosti);
    nacist(lvJakPovZnaceni, &M::NactiSeznamZnaceni);
    if (nenactene.isEmpty())
        return false;
    convar::HlaseniSeznamu = nenactene.join(QLatin1Char('\r'));
    return true;
}

void TListJakostPovrchu::rgpJakPovFrDruhClick()
{
    JakostPovrchuChange();
    const int druh = rgpJakPovFrDruh->itemIndex();
    if (druh < 0 || druh > 3)
        return;
    Radek(Frezovani, V::Bocni).Povolit(druh == 3);
    Radek(Frezovani, V::Zubu).Povolit(druh == 1 || druh == 2);
    Radek(Frezovani, V::PosuvZ).Povolit(druh != 3);
}

void TListJakostPovrchu::JakostPovrchuChange()
{
    StrankaJakostPovrchu.SpravnyVysledek = false;
    Napoveda().Zprava(QString());
    const int p = AktivniPodlist();
    if (p == Soustruzeni || p == Frezovani) {
        Odznacit(p);
        if (p == Soustruzeni) {
            // Ra is output only: its normal background is the read-only colour.
            Nastaveni.BarvaPozadi(Pole(p, V::Uchylka), convar::JenProCteni);
        } else {
            lblJakPovFrZubu->hide();
        }
        for (V v : PoradiVypoctu(p))
            (StrankaJakostPovrchu.*Vypocet(v).Vypocty)();
    } else if (p == Prepocty) {
        znaceni::Odznacit(jvceJakPovVysRz);
        // The conversion fields keep their look, a result its bold too (the page opened again
        // shows it as a fresh press does): their own change handlers clear it.
        chJakostPovrchu->VyprazdnitRz();
        for (int i = 0; i < 5; ++i) {
            chJakostPovrchu->NastavitVysku(TGrafJakosti::Vystupky, i, jvceJakPovVysV[i]->value());
            chJakostPovrchu->NastavitVysku(TGrafJakosti::Prohlubne, i, jvceJakPovVysN[i]->value());
        }
    }
}

void TListJakostPovrchu::HodnotyDoModeluJakPov()
{
    const int p = AktivniPodlist();
    for (V v : Veliciny(p))
        Model().*Vypocet(v).Pole = varianty::Hodnota(Pole(p, v));
}

void TListJakostPovrchu::VysledekClick(int Podlist, TVelicinaJP Velicina)
{
    // A button of a sub-page that is not shown cannot be pressed; keep the page's state whole.
    if (Podlist != AktivniPodlist())
        return;
    // A quantity the milling kind has no formula for: the press changes nothing and says so.
    if (const QString nepocita = Nepocita(Podlist, Velicina); !nepocita.isEmpty()) {
        Napoveda().Zprava(nepocita);
        return;
    }
    if (!PoleCitelna(Podlist))
        return;
    QWidget *pole = Pole(Podlist, Velicina);
    JakostPovrchuChange();
    HodnotyDoModeluJakPov();
    const quint16 cislo = varianty::Vybrat(
        VariantyJakostiPovrchu(), Velicina, Situace(Podlist), [](V v) { return Model().*Vypocet(v).Pole; },
        [this, Podlist](V v) { return Pole(Podlist, v); });
    // Whole teeth; a half goes to the even neighbour. A count the field cannot hold (a negative
    // one) is no result.
    const auto zuby = [this, pole](double Hodnota) {
        return ZapsatPocet(
            qobject_cast<platform::SpinEdit *>(pole), CelyPocet(Hodnota), Hodnota, lblJakPovFrZubu);
    };
    varianty::Vypocitat(cislo, Model(), Podlist == Soustruzeni ? odSoustruzeni : odFrezovani,
        Vypocet(Velicina), StrankaJakostPovrchu, pole,
        varianty::VstupyVarianty<M>(
            VariantyJakostiPovrchu(), Velicina, Situace(Podlist), cislo, [](V v) { return Vypocet(v).Pole; },
            [this, Podlist](V v) { return Pole(Podlist, v); }),
        Velicina == V::Zubu ? std::function<bool(double)>(zuby) : nullptr);
}

void TListJakostPovrchu::bbJakPovVysRzClick()
{
    double H[5], N[5];
    bool vse = true;
    for (int i = 0; i < 5; ++i) {
        H[i] = jvceJakPovVysV[i]->value();
        N[i] = jvceJakPovVysN[i]->value();
        vse = vse && varianty::Vstup(H[i], jvceJakPovVysV[i]) && varianty::Vstup(N[i], jvceJakPovVysN[i]);
    }
    // A height the model refused, or one of the ten not given, shows nothing; without a height
    // above zero no Rz of an earlier press waits for the conversion (an Rz typed there stays).
    const auto bezRz = [this] {
        if (!jvceJakPovPrepRz->isModified())
            jvceJakPovPrepRz->clear();
    };
    if (!vse || !Model().VypocetVyskaRzV(H[0], H[1], H[2], H[3], H[4], N[0], N[1], N[2], N[3], N[4])) {
        znaceni::Vyprazdnit(jvceJakPovVysRz);
        bezRz();
        return;
    }
    const double rz = Model().VyskaRz;
    jvceJakPovVysRz->setValue(rz);
    znaceni::Odznacit(jvceJakPovVysRz);
    // Valleys above the peaks give no roughness: the height is shown, unmarked, and is
    // neither converted nor printable.
    const bool vysledek = jvceJakPovVysRz->value() > 0;
    if (vysledek) {
        jvceJakPovPrepRz->setValue(rz);
        if (convar::PouzivatBarvy)
            znaceni::OznacitSpocitane(jvceJakPovVysRz);
    } else {
        bezRz();
    }
    chJakostPovrchu->NastavitRz(rz);
    StrankaJakostPovrchu.SpravnyVysledek = vysledek;
}

void TListJakostPovrchu::PrepocetClick(bool NaRz)
{
    platform::NumericEdit *vstup = NaRz ? jvceJakPovPrepRa : jvceJakPovPrepRz;
    platform::NumericEdit *vystup = NaRz ? jvceJakPovPrepRz : jvceJakPovPrepRa;
    NaRz ? jvceJakPovPrepRaChange() : jvceJakPovPrepRzChange();
    // Only a conversion that was computed is a result; without one the field shows nothing, no
    // number of an earlier press or typed there before.
    const bool hotovo = vstup->value() > 0
        && (NaRz ? Model().VypocetVyskaRzA(vstup->value()) : Model().VypocetUchylkaRa(vstup->value()));
    if (!hotovo) {
        vystup->clear();
        return;
    }
    vystup->setValue(NaRz ? Model().VyskaRz : Model().UchylkaRa);
    if (vystup->value() <= 0)
        return;
    StrankaJakostPovrchu.SpravnyVysledek = true;
    if (convar::PouzivatBarvy)
        znaceni::OznacitSpocitane(vystup);
}

void TListJakostPovrchu::bbJakPovPrepRzClick()
{
    PrepocetClick(true);
}

void TListJakostPovrchu::bbJakPovPrepRaClick()
{
    PrepocetClick(false);
}

void TListJakostPovrchu::jvceJakPovPrepRzChange()
{
    for (QWidget *pole : { jvceJakPovPrepRz, jvceJakPovPrepRa })
        znaceni::Odznacit(pole);
    StrankaJakostPovrchu.SpravnyVysledek = false;
}

void TListJakostPovrchu::jvceJakPovPrepRaChange()
{
    jvceJakPovPrepRzChange();
}

QString TListJakostPovrchu::Nepocita(int Podlist, TVelicinaJP Velicina) const
{
    const TSituaceJP situace = Situace(Podlist);
    return NepocitaSe(Tlacitko(Podlist, Velicina),
        situace != sjpZadna && varianty::Kombinace(VariantyJakostiPovrchu(), Velicina, situace).isEmpty(),
        Titulek(Podlist, Velicina), rgpJakPovFrDruh->item(rgpJakPovFrDruh->itemIndex()));
}

void TListJakostPovrchu::VysledekMouseMove(int Podlist, TVelicinaJP Velicina)
{
    const QList<QList<V>> kombinace
        = varianty::Kombinace(VariantyJakostiPovrchu(), Velicina, Situace(Podlist));
    // A milling kind without a variant of the quantity says so, as its press does; a button the
    // kind switches off leaves the row as it is.
    if (const QString nepocita = Nepocita(Podlist, Velicina); !nepocita.isEmpty())
        Napoveda().Zprava(nepocita);
    else if (!kombinace.isEmpty())
        ZobrazitCoVyplnitJakPov(TextNapovedy(Podlist, kombinace));
}

void TListJakostPovrchu::bbJakPovVysRzMouseMove()
{
    // The ten heights of the table: its two columns, each in its rows from the first to the last.
    const QString radky
        = lblJakPovVystupkyCislo[0]->text() + QChar(0x2013) + lblJakPovVystupkyCislo[4]->text();
    ZobrazitCoVyplnitJakPov(TNapovedaVstupu::Text({ { lblJakPovVystupkyV->text() + QLatin1Char(' ') + radky,
        lblJakPovVystupkyN->text() + QLatin1Char(' ') + radky } }));
}

// Each conversion is computed from the other value: Rz from Ra, Ra from Rz.
void TListJakostPovrchu::bbJakPovPrepRzMouseMove()
{
    ZobrazitCoVyplnitJakPov(TNapovedaVstupu::Text({ { bbJakPovPrepRa->text() } }));
}
void TListJakostPovrchu::bbJakPovPrepRaMouseMove()
{
    ZobrazitCoVyplnitJakPov(TNapovedaVstupu::Text({ { bbJakPovPrepRz->text() } }));
}

void TListJakostPovrchu::ZobrazitCoVyplnitJakPov(const QString &Text)
{
    Napoveda().Zobrazit(Text);
}

void TListJakostPovrchu::SkrytCoVyplnitJakPov()
{
    // What a button said of its quantity goes with the hint, when the mouse leaves it.
    Napoveda().Zprava(QString());
    Napoveda().Skryt();
}

void TListJakostPovrchu::lblJakPovFrZubuMouseMove()
{
    PresneCislo(lblJakPovFrZubu, Model().PocetZubu, convar::FormatCisel);
}

void TListJakostPovrchu::imgJakostiPovrchuDblClick()
{
    ZobrazitObrazek(*imgJakostiPovrchu);
}

// The named handlers of the sheet: each acts on its own sub-page and quantity.

void TListJakostPovrchu::bbJakPovSoPolomerClick()
{
    VysledekClick(Soustruzeni, V::Polomer);
}
void TListJakostPovrchu::bbJakPovSoPosuvOtClick()
{
    VysledekClick(Soustruzeni, V::PosuvOt);
}
void TListJakostPovrchu::bbJakPovSoVyskaClick()
{
    VysledekClick(Soustruzeni, V::Vyska);
}
void TListJakostPovrchu::bbJakPovSoUchylkaClick()
{
    VysledekClick(Soustruzeni, V::Uchylka);
}
void TListJakostPovrchu::bbJakPovFrPrumerClick()
{
    VysledekClick(Frezovani, V::Prumer);
}
void TListJakostPovrchu::bbJakPovFrBocniClick()
{
    VysledekClick(Frezovani, V::Bocni);
}
void TListJakostPovrchu::bbJakPovFrPosuvZClick()
{
    VysledekClick(Frezovani, V::PosuvZ);
}
void TListJakostPovrchu::bbJakPovFrZubuClick()
{
    VysledekClick(Frezovani, V::Zubu);
}
void TListJakostPovrchu::bbJakPovFrVyskaClick()
{
    VysledekClick(Frezovani, V::Vyska);
}

void TListJakostPovrchu::bbJakPovSoPolomerMouseMove()
{
    VysledekMouseMove(Soustruzeni, V::Polomer);
}
void TListJakostPovrchu::bbJakPovSoPosuvOtMouseMove()
{
    VysledekMouseMove(Soustruzeni, V::PosuvOt);
}
void TListJakostPovrchu::bbJakPovSoVyskaMouseMove()
{
    VysledekMouseMove(Soustruzeni, V::Vyska);
}
void TListJakostPovrchu::bbJakPovFrPrumerMouseMove()
{
    VysledekMouseMove(Frezovani, V::Prumer);
}
void TListJakostPovrchu::bbJakPovFrBocniMouseMove()
{
    VysledekMouseMove(Frezovani, V::Bocni);
}
void TListJakostPovrchu::bbJakPovFrPosuvZMouseMove()
{
    VysledekMouseMove(Frezovani, V::PosuvZ);
}
void TListJakostPovrchu::bbJakPovFrZubuMouseMove()
{
    VysledekMouseMove(Frezovani, V::Zubu);
}
void TListJakostPovrchu::bbJakPovFrVyskaMouseMove()
{
    VysledekMouseMove(Frezovani, V::Vyska);
}
