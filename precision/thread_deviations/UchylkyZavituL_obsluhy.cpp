// The handlers of the thread-deviation sheet: opening, families and thread types, the size and
// pitch lists with the pitch checks, the empty result after a change, and the result buttons.
#include "precision/thread_deviations/UchylkyZavituL.h"

#include "frame/ChranenyVypocet.h"
#include "frame/Hlaseni.h"
#include "frame/JazykXML.h"
#include "frame/convar.h"
#include "platform/Exception.h"
#include "platform/Modal.h"
#include "platform/NumberText.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/RadioGroup.h"
#include "precision/AkceListu.h"
#include "precision/Presnost.h"
#include "precision/thread_deviations/RadkyZavitu.h"

#include <QInputDialog>
#include <QLabel>

using namespace Zavity;

namespace {

// The list view as the thread models fill it.
class TRadkySeznamu : public TSeznamRadku
{
public:
    explicit TRadkySeznamu(platform::ListView &Seznam)
        : FSeznam(Seznam)
    { }
    void Clear() override { FSeznam.clearItems(); }
    void BeginUpdate() override { FSeznam.beginUpdate(); }
    void EndUpdate() override { FSeznam.endUpdate(); }
    void Add(const TRadekSeznamu &Radek) override
    {
        FSeznam.addItem(Radek.Caption, Radek.SubItems, Radek.ImageIndex, Radek.GroupID)
            ->setStateIndex(Radek.StateIndex);
    }

private:
    platform::ListView &FSeznam;
};

QStringList Rozdelit(const char *Text)
{
    return QString::fromUtf8(Text).split(QLatin1Char(';'));
}

// The items of a combo box set from code, Vybrana chosen (none when it is not among them).
void Naplnit(platform::ComboBox *Vyber, const QStringList &Polozky, const QString &Vybrana)
{
    Vyber->setItems(Polozky);
    Vyber->setItemIndex(static_cast<int>(Polozky.indexOf(Vybrana)));
}

void Naplnit(platform::ComboBox *Vyber, const char *Polozky, const char *Vybrana)
{
    Naplnit(Vyber, Rozdelit(Polozky), QString::fromUtf8(Vybrana));
}

// "<text of the pitch check>: <limit>." in an error box.
void ChybaStoupani(const char *Klic, double Mez)
{
    const QString text = JazykXML.Retezec(QStringLiteral("Uchylky"), QLatin1String(Klic));
    Hlaseni.Dialog(tdChyba,
        QStringLiteral("%1: %2.").arg(text, platform::formatGeneral(Mez, convar::FormatCisel)),
        convar::rsCHYBA, 0);
}

// The sizes of unified inch series Rada; none for an index outside the series.
QStringList RozmeryUNx(int Rada)
{
    const QStringList *rady[] = { &RozmeryUNC, &RozmeryUNF, &RozmeryUNEF, &RozmeryUN4, &RozmeryUN6,
        &RozmeryUN8, &RozmeryUN12, &RozmeryUN16, &RozmeryUN20, &RozmeryUN28, &RozmeryUN32 };
    return Rada >= 0 && Rada < static_cast<int>(std::size(rady)) ? *rady[Rada] : QStringList();
}

// A byte index as the models take it: no selection (-1) becomes 255.
quint8 Index(const platform::ComboBox *Vyber)
{
    return static_cast<quint8>(Vyber->itemIndex());
}

QChar Poloha(const platform::ComboBox *Vyber)
{
    const QString text = Vyber->text();
    return text.isEmpty() ? QChar() : text.at(0);
}

} // namespace

void TListUchylkyZavitu::aUchylkyZavituExecute(QObject *)
{
    presnost::OtevritList(
        QStringLiteral("aUchylkyZavitu"), QStringLiteral("B08"), this,
        [this] {
            pcUchylkyZavitu->setActivePageIndex(M);
            pcUchylkyZavituChange();
            cbxUchylZavMZavitChange();
        },
        // A template that could not be read is told as the page shows, not at the first result.
        [this] { SablonaSedi(radkyzavitu::RadkyM(Typ(M)).size()); });
}

void TListUchylkyZavitu::pcUchylkyZavituChange()
{
    const auto sloupec = [this](const char *Klic) {
        lvUchylkyZavitu->setColumnCaption(
            2, JazykXML.Retezec(QStringLiteral("FormHlavni"), QLatin1String(Klic)));
    };
    sloupec("lvUchylkyZavitu2");
    // A pitch hint belongs to the family it was given for: the metric and trapezoidal sheets
    // give theirs again.
    UkazatNapovedu(true, nullptr);
    switch (pcUchylkyZavitu->activePageIndex()) {
    case M:
        rgpUchylZavTypMClick();
        break;
    case W:
        rgpUchylZavTypWClick();
        break;
    case G:
        rgpUchylZavTypGClick();
        break;
    case Rx:
        rgpUchylZavTypRxClick();
        break;
    case P:
        rgpUchylZavTypPClick();
        break;
    case Tr:
        rgpUchylZavTypTrClick();
        break;
    case UNx:
        sloupec("lvUchylkyZavituUNx");
        rgpUchylZavTypUNxClick();
        break;
    default:
        break;
    }
}

TTypZavitu TListUchylkyZavitu::Typ(TRodina Rodina) const
{
    return static_cast<TTypZavitu>(static_cast<quint8>(rgpUchylZavTyp[Rodina]->itemIndex()));
}

template<typename Model> void TListUchylkyZavitu::NactiRadky(const Model &Zavit, TRodina Rodina)
{
    // The rows of another family never stay: a missing template leaves the list empty.
    UchylkyZavitu.SpravnyVysledek = false;
    lvUchylkyZavitu->clearItems();
    TRadkySeznamu radky(*lvUchylkyZavitu);
    FHlaseniSablony.clear();
    Zavit.NactiSeznam(Typ(Rodina), FSablona, radky, FHlaseniSablony);
}

template<typename Model>
void TListUchylkyZavitu::NaplnitStoupani(const Model &Zavit, TRodina Rodina, platform::ComboBox *Vyber,
    int Stoupani, void (TListUchylkyZavitu::*ZavitChange)(), const char *Klic)
{
    QStringList polozky;
    Zavit.SeznamStoupani(polozky);
    Vyber->setItems(polozky);
    if (Stoupani < 0) {
        (this->*ZavitChange)();
        return;
    }
    UchylkyZavituChange();
    Vyber->setItemIndex(Stoupani);
    UkazatNapovedu(Zavit.JeStandardniStoupani(Index(cbxUchylZavZavit[Rodina]), Index(Vyber)), Klic);
}

void TListUchylkyZavitu::rgpUchylZavTypMClick()
{
    const int typ = rgpUchylZavTyp[M]->itemIndex();
    const int stoupani = cbxUchylZavMStoupani->itemIndex();
    if (typ == tztVnitrni) {
        Naplnit(cbxUchylZavMStupenS, "4;5;6;7;8", "6");
        Naplnit(cbxUchylZavMPoleS, "G;H", "H");
        Naplnit(cbxUchylZavMStupenMV, cbxUchylZavMStupenS->items(), QStringLiteral("6"));
        Naplnit(cbxUchylZavMPoleMV, cbxUchylZavMPoleS->items(), QStringLiteral("H"));
    } else if (typ == tztVnejsi) {
        Naplnit(cbxUchylZavMStupenS, "3;4;5;6;7;8;9", "6");
        Naplnit(cbxUchylZavMPoleS, "e;f;g;h", "g");
        Naplnit(cbxUchylZavMStupenMV, "4;6;8", "6");
        Naplnit(cbxUchylZavMPoleMV, cbxUchylZavMPoleS->items(), QStringLiteral("g"));
    }
    if (typ == tztVnitrni || typ == tztVnejsi) {
        lblUchylZavMToleranceM->setVisible(typ == tztVnitrni);
        lblUchylZavMToleranceV->setVisible(typ == tztVnejsi);
    }
    NactiRadky(ZavitM, M);
    NaplnitStoupani(
        ZavitM, M, cbxUchylZavMStoupani, stoupani, &TListUchylkyZavitu::cbxUchylZavMZavitChange, "uch802");
}

void TListUchylkyZavitu::rgpUchylZavTypWClick()
{
    NactiRadky(ZavitW, W);
}

void TListUchylkyZavitu::rgpUchylZavTypGClick()
{
    const int typ = rgpUchylZavTyp[G]->itemIndex();
    if (typ == tztVnitrni || typ == tztVnejsi) {
        const bool sroub = typ == tztVnejsi;
        lblUchylZavGTrida->setEnabled(sroub);
        cbxUchylZavGTrida->setEnabled(sroub);
        cbxUchylZavGTrida->setItemIndex(sroub ? 0 : -1);
    }
    NactiRadky(ZavitG, G);
}

void TListUchylkyZavitu::rgpUchylZavTypRxClick()
{
    const int typ = rgpUchylZavTyp[Rx]->itemIndex();
    if (typ == tztVnitrni || typ == tztVnejsi) {
        const auto polozka = [](const char *Klic) {
            return JazykXML.Retezec(QStringLiteral("Polozky"), QLatin1String(Klic));
        };
        cbxUchylZavRxDruh->setItems(typ == tztVnitrni
                ? QStringList { polozka("RxVnitrni0"), polozka("RxVnitrni1") }
                : QStringList { polozka("RxVnejsi0") });
        cbxUchylZavRxDruh->setItemIndex(0);
        cbxUchylZavRxDruhChange();
    }
    NactiRadky(ZavitRx, Rx);
}

void TListUchylkyZavitu::rgpUchylZavTypPClick()
{
    UchylkyZavituChange();
    NactiRadky(ZavitP, P);
}

void TListUchylkyZavitu::rgpUchylZavTypTrClick()
{
    const int typ = rgpUchylZavTyp[Tr]->itemIndex();
    const int stoupani = cbxUchylZavTrStoupani->itemIndex();
    if (typ == tztVnitrni) {
        Naplnit(cbxUchylZavTrStupenS, "6;7;8;9", "6");
        Naplnit(cbxUchylZavTrPoleS, "H", "H");
        Naplnit(cbxUchylZavTrStupenMV, "4", "4");
        Naplnit(cbxUchylZavTrPoleMV, cbxUchylZavTrPoleS->items(), QStringLiteral("H"));
    } else if (typ == tztVnejsi) {
        Naplnit(cbxUchylZavTrStupenS, "6;7;8;9", "6");
        Naplnit(cbxUchylZavTrPoleS, "e;g", "g");
        Naplnit(cbxUchylZavTrStupenMV, "4;6", "4");
        Naplnit(cbxUchylZavTrPoleMV, "h", "h");
    }
    if (typ == tztVnitrni || typ == tztVnejsi) {
        lblUchylZavTrToleranceM->setVisible(typ == tztVnitrni);
        lblUchylZavTrToleranceV->setVisible(typ == tztVnejsi);
    }
    NactiRadky(ZavitTr, Tr);
    NaplnitStoupani(ZavitTr, Tr, cbxUchylZavTrStoupani, stoupani,
        &TListUchylkyZavitu::cbxUchylZavTrZavitChange, "uch805");
}

void TListUchylkyZavitu::rgpUchylZavTypUNxClick()
{
    const int typ = rgpUchylZavTyp[UNx]->itemIndex();
    if (typ == tztVnitrni)
        Naplnit(cbxUchylZavUNxTrida, "1B;2B;3B", "2B");
    else if (typ == tztVnejsi)
        Naplnit(cbxUchylZavUNxTrida, "1A;2A;3A", "2A");
    NactiRadky(ZavitUNx, UNx);
    cbxUchylZavUNxRadaChange();
}

void TListUchylkyZavitu::cbxUchylZavMZavitChange()
{
    UchylkyZavituChange();
    const double zakladni = ZavitM.ZakladniStoupani(Index(cbxUchylZavZavit[M]));
    cbxUchylZavMStoupani->setItemIndex(
        static_cast<int>(cbxUchylZavMStoupani->items().indexOf(platform::formatGeneral(zakladni))));
    lblUchylZavVyplnit->hide();
    lblHlaseniUchylZav->clear();
}

void TListUchylkyZavitu::cbxUchylZavTrZavitChange()
{
    UchylkyZavituChange();
    const double zakladni = ZavitTr.ZakladniStoupani(Index(cbxUchylZavZavit[Tr]));
    cbxUchylZavTrStoupani->setItemIndex(
        static_cast<int>(cbxUchylZavTrStoupani->items().indexOf(platform::formatGeneral(zakladni))));
    lblUchylZavVyplnit->hide();
    lblHlaseniUchylZav->clear();
}

void TListUchylkyZavitu::cbxUchylZavMStoupaniChange()
{
    UchylkyZavituChange();
    const int rozmer = cbxUchylZavZavit[M]->itemIndex();
    const int radek = cbxUchylZavMStoupani->itemIndex();
    if (rozmer < 0 || rozmer >= int(PrumeryM.size()) || radek < 0 || radek >= int(StoupaniM.size()))
        return;
    ZavitM.Stoupani = StoupaniM[radek];
    const double zakladni = ZavitM.ZakladniStoupani(quint8(rozmer));
    ZavitM.Prumer = PrumeryM[rozmer];
    const double nejmensi = ZavitM.MinimalniStoupani(ZavitM.Prumer);
    // Both checks compare the pitch chosen, also after the first has reset the list.
    const double stoupani = ZavitM.Stoupani;
    if (stoupani > zakladni) {
        ChybaStoupani("uch801", zakladni);
        cbxUchylZavMZavitChange();
        cbxUchylZavMStoupani->setFocus();
    }
    // The sizes below M5 have fine pitches below the smallest of the check (M1 x 0,2): a pitch
    // the standard lists for the size passes.
    if (nejmensi > stoupani && !ZavitM.JeStandardniStoupani(quint8(rozmer), quint8(radek))) {
        ChybaStoupani("uch803", nejmensi);
        if (cbxUchylZavMStoupani->itemIndex() + 1 < cbxUchylZavMStoupani->count())
            cbxUchylZavMStoupani->setItemIndex(cbxUchylZavMStoupani->itemIndex() + 1);
    }
    UkazatNapovedu(
        ZavitM.JeStandardniStoupani(Index(cbxUchylZavZavit[M]), Index(cbxUchylZavMStoupani)), "uch802");
}

void TListUchylkyZavitu::cbxUchylZavTrStoupaniChange()
{
    UchylkyZavituChange();
    if (!ZavitTr.JeSpravneStoupani(Index(cbxUchylZavZavit[Tr]), Index(cbxUchylZavTrStoupani))) {
        Hlaseni.Dialog(tdChyba, JazykXML.Retezec(QStringLiteral("Uchylky"), QStringLiteral("uch804")),
            convar::rsCHYBA, 0);
        cbxUchylZavTrZavitChange();
        cbxUchylZavTrStoupani->setFocus();
    }
    UkazatNapovedu(
        ZavitTr.JeStandardniStoupani(Index(cbxUchylZavZavit[Tr]), Index(cbxUchylZavTrStoupani)), "uch805");
}

void TListUchylkyZavitu::UkazatNapovedu(bool Standardni, const char *Klic)
{
    lblUchylZavVyplnit->setVisible(!Standardni);
    lblHlaseniUchylZav->setText(
        Standardni ? QString() : JazykXML.Retezec(QStringLiteral("Uchylky"), QLatin1String(Klic)));
}

void TListUchylkyZavitu::cbxUchylZavTrStupenSChange()
{
    UchylkyZavituChange();
    if (rgpUchylZavTyp[Tr]->itemIndex() != tztVnejsi)
        return;
    switch (cbxUchylZavTrStupenS->itemIndex()) {
    case 0:
    case 1:
        Naplnit(cbxUchylZavTrPoleS, "e;g", "g");
        break;
    case 2:
        Naplnit(cbxUchylZavTrPoleS, "c;e", "c");
        break;
    case 3:
        Naplnit(cbxUchylZavTrPoleS, "c", "c");
        break;
    default:
        break;
    }
}

void TListUchylkyZavitu::cbxUchylZavRxDruhChange()
{
    UchylkyZavituChange();
    platform::ComboBox *rozmery = cbxUchylZavZavit[Rx];
    const int pozice = rozmery->itemIndex();
    const int druh = cbxUchylZavRxDruh->itemIndex();
    QString predpona;
    if (rgpUchylZavTyp[Rx]->itemIndex() == tztVnitrni) {
        if (druh == dzrValcovy)
            predpona = QStringLiteral("Rp ");
        else if (druh == dzrKuzelovy)
            predpona = QStringLiteral("Rc ");
    } else if (druh == dzrValcovy) {
        predpona = QStringLiteral("R ");
    }
    QStringList polozky;
    if (!predpona.isEmpty()) {
        for (const QString &rozmer : RozmeryRx)
            polozky << predpona + rozmer;
    }
    rozmery->setItems(polozky);
    rozmery->setItemIndex(pozice < 0 ? 0 : pozice);
}

void TListUchylkyZavitu::cbxUchylZavUNxRadaChange()
{
    UchylkyZavituChange();
    platform::ComboBox *rozmery = cbxUchylZavZavit[UNx];
    const QString zvoleny = rozmery->text();
    const int rada = cbxUchylZavUNxRada->itemIndex();
    rozmery->setItems(RozmeryUNx(rada));
    const int pozice = static_cast<int>(rozmery->items().indexOf(zvoleny));
    rozmery->setItemIndex(pozice >= 0 ? pozice : 0);
    cbxUchylZavUNxZavitChange();
    // Lengths of engagement by the diameter for the coarse series, by the pitch for the fine.
    QStringList delky;
    if (rada == prUNC || rada == prUNF || rada == prUN4 || rada == prUN6 || rada == prUN8)
        delky = Rozdelit("<= 1.5D;> 1.5D <= 3D;> 3D");
    else if (rada == prUNEF || (rada >= prUN12 && rada <= prUN32))
        delky = Rozdelit("<= 15P;> 15P <= 30P;> 30P");
    cbxUchylZavUNxDelka->setItems(delky);
    cbxUchylZavUNxDelka->setItemIndex(0);
}

void TListUchylkyZavitu::cbxUchylZavUNxZavitChange()
{
    UchylkyZavituChange();
    const double zavitu = ZavitUNx.PocetZavituNaPalec(
        static_cast<TRadaUNx>(Index(cbxUchylZavUNxRada)), Index(cbxUchylZavZavit[UNx]));
    lblUchylZavUNxStoupani->setText(platform::formatGeneral(zavitu));
}

void TListUchylkyZavitu::UchylkyZavituChange()
{
    UchylkyZavitu.SpravnyVysledek = false;
    for (int i = 0; i < lvUchylkyZavitu->itemCount(); ++i) {
        platform::ListItem *radek = lvUchylkyZavitu->item(i);
        radek->setSubItem(0, QString());
        radek->setSubItem(1, QString());
    }
}

void TListUchylkyZavitu::lvUchylkyZavituDblClick()
{
    const platform::ListItem *radek = lvUchylkyZavitu->selectedItem();
    if (!radek)
        return;
    QInputDialog okno(this);
    okno.setObjectName(QStringLiteral("InputBox"));
    okno.setWindowTitle(radek->caption());
    okno.setLabelText(lvUchylkyZavitu->columnCaption(1));
    okno.setTextValue(radek->subItem(0));
    platform::execDialog(okno);
}

void TListUchylkyZavitu::NactiVstupyUchylkyZavitu()
{
    const int aktivni = pcUchylkyZavitu->activePageIndex();
    if (aktivni == M) {
        const int rozmer = cbxUchylZavZavit[M]->itemIndex();
        const int radek = cbxUchylZavMStoupani->itemIndex();
        if (rozmer >= 0 && rozmer < int(PrumeryM.size()) && radek >= 0 && radek < int(StoupaniM.size())) {
            ZavitM.Prumer = PrumeryM[rozmer];
            ZavitM.Stoupani = StoupaniM[radek];
        }
    } else if (aktivni == Tr) {
        const int rozmer = cbxUchylZavZavit[Tr]->itemIndex();
        const int radek = cbxUchylZavTrStoupani->itemIndex();
        if (rozmer >= 0 && rozmer < int(PrumeryTr.size()) && radek >= 0 && radek < int(StoupaniTr.size())) {
            ZavitTr.Prumer = PrumeryTr[rozmer];
            ZavitTr.Stoupani = StoupaniTr[radek];
        }
    }
}

template<typename Model, typename Tabulka, typename FVypocet>
void TListUchylkyZavitu::Vypocitat(const Model &Zavit, const Tabulka &Radky, int n, FVypocet Vypocet)
{
    UchylkyZavituChange();
    if (!SablonaSedi(Radky.size()))
        return;
    NactiVstupyUchylkyZavitu();
    try {
        Vypocet();
        radkyzavitu::ZapsatRadky(*lvUchylkyZavitu, Radky, Zavit, n, convar::FormatCisel);
    } catch (const platform::Exception &e) {
        modely::ZobrazitChybu(e);
        return;
    }
    UchylkyZavitu.SpravnyVysledek = true;
}

bool TListUchylkyZavitu::SablonaSedi(qsizetype Radku) const
{
    if (FHlaseniSablony.isEmpty() && lvUchylkyZavitu->itemCount() == Radku)
        return true;
    // Rows that do not fit this family and type come from a template of other rows.
    Hlaseni.Dialog(tdChyba,
        FHlaseniSablony.isEmpty() ? JazykXML.Obecne("rsCHYBNYSOUBOR") + QStringLiteral(" lng/zavity.xml")
                                  : FHlaseniSablony,
        convar::rsCHYBA, 0);
    return false;
}

void TListUchylkyZavitu::bbUchylZavMVypocetClick()
{
    const TTypZavitu typ = Typ(M);
    Vypocitat(ZavitM, radkyzavitu::RadkyM(typ), convar::DesetinnychMist, [&] {
        ZavitM.VypocetRozmeru(typ, ZavitM.Prumer, ZavitM.Stoupani, Index(cbxUchylZavMStoupani),
            Index(cbxUchylZavMStupenS), Index(cbxUchylZavMPoleS), Index(cbxUchylZavMStupenMV),
            Index(cbxUchylZavMPoleMV), Index(cbxUchylZavMDelka));
        // The bolt's minor diameter is given by its tolerance alone.
        if (typ == tztVnejsi)
            ZavitM.ZakladniUchylkaMaly = 0;
    });
}

void TListUchylkyZavitu::bbUchylZavWVypocetClick()
{
    const TTypZavitu typ = Typ(W);
    Vypocitat(ZavitW, radkyzavitu::RadkyW(), convar::DesetinnychMist,
        [&] { ZavitW.VypocetRozmeru(typ, Index(cbxUchylZavZavit[W])); });
}

void TListUchylkyZavitu::bbUchylZavGVypocetClick()
{
    const TTypZavitu typ = Typ(G);
    Vypocitat(ZavitG, radkyzavitu::RadkyG(), convar::DesetinnychMist,
        [&] { ZavitG.VypocetRozmeru(typ, Index(cbxUchylZavZavit[G]), Index(cbxUchylZavGTrida)); });
}

void TListUchylkyZavitu::bbUchylZavRxVypocetClick()
{
    const TTypZavitu typ = Typ(Rx);
    Vypocitat(ZavitRx, radkyzavitu::RadkyRx(typ), convar::DesetinnychMist, [&] {
        ZavitRx.VypocetRozmeru(
            typ, static_cast<TDruhZavituRx>(Index(cbxUchylZavRxDruh)), Index(cbxUchylZavZavit[Rx]));
    });
}

void TListUchylkyZavitu::bbUchylZavPVypocetClick()
{
    const TTypZavitu typ = Typ(P);
    Vypocitat(
        ZavitP, radkyzavitu::RadkyP(), 2, [&] { ZavitP.VypocetRozmeru(typ, Index(cbxUchylZavZavit[P])); });
}

void TListUchylkyZavitu::bbUchylZavTrVypocetClick()
{
    const TTypZavitu typ = Typ(Tr);
    Vypocitat(ZavitTr, radkyzavitu::RadkyTr(typ), convar::DesetinnychMist, [&] {
        ZavitTr.VypocetRozmeru(typ, ZavitTr.Prumer, ZavitTr.Stoupani, Index(cbxUchylZavZavit[Tr]),
            Index(cbxUchylZavTrStoupani), Index(cbxUchylZavTrStupenS), Index(cbxUchylZavTrStupenMV),
            Index(cbxUchylZavTrDelka), Poloha(cbxUchylZavTrPoleS), Poloha(cbxUchylZavTrPoleMV));
        // A nut's major diameter has no tolerance and no upper limit.
        if (typ == tztVnitrni) {
            ZavitTr.ToleranceVelky = -1;
            ZavitTr.RozmerHorniVelky = -1.0;
        }
    });
}

void TListUchylkyZavitu::bbUchylZavUNxVypocetClick()
{
    const TTypZavitu typ = Typ(UNx);
    Vypocitat(ZavitUNx, radkyzavitu::RadkyUNx(), 0, [&] {
        ZavitUNx.VypocetRozmeru(typ, cbxUchylZavZavit[UNx]->text(),
            static_cast<TRadaUNx>(Index(cbxUchylZavUNxRada)),
            static_cast<TTridaPresnostiUNx>(Index(cbxUchylZavUNxTrida)), Index(cbxUchylZavZavit[UNx]),
            Index(cbxUchylZavUNxDelka));
    });
}
