#include "frame/KostraListu.h"

#include "frame/DataModul.h"
#include "frame/Hlaseni.h"
#include "frame/JazykXML.h"
#include "frame/KontextNapovedy.h"
#include "frame/Obrazky.h"
#include "frame/SouborSeznamu.h"
#include "frame/StandardniSestava.h"
#include "frame/Vlastnosti.h"
#include "frame/VystupyStranek.h"
#include "frame/VzhledStranky.h"
#include "frame/convar.h"
#include "platform/NumberText.h"
#include "platform/widgets/BalloonHint.h"
#include "platform/widgets/FieldPalette.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/RadioGroup.h"
#include "platform/widgets/Tag.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPointer>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Runs a handler on events of a control that has no signal for them.
class TUdalost : public QObject
{
public:
    TUdalost(QWidget *Prvek, QList<QEvent::Type> Typy, std::function<void()> Obsluha)
        : QObject(Prvek)
        , FTypy(std::move(Typy))
        , FObsluha(std::move(Obsluha))
    {
        Prvek->setMouseTracking(true);
        Prvek->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (FTypy.contains(event->type()))
            FObsluha();
        return false;
    }

private:
    QList<QEvent::Type> FTypy;
    std::function<void()> FObsluha;
};

// Whether the item of a drop-down box changed since its list last opened: a box signals every
// item picked in its list, also the one it showed, and only a change of its item, by the list, the
// keys, the wheel or typing, is a switch.
class TPrepnutiSeznamu : public QObject
{
public:
    explicit TPrepnutiSeznamu(QComboBox *Seznam)
        : QObject(Seznam)
    {
        connect(Seznam, &QComboBox::currentIndexChanged, this, [this] { FZmena = true; });
        Seznam->view()->installEventFilter(this);
    }

    // Whether the item changed; the change is taken.
    bool Prevzit() { return std::exchange(FZmena, false); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            FZmena = false;
        return false;
    }

private:
    bool FZmena = false;
};

// The choices and inputs of a sheet, each with what it shows: radio groups, drop-down boxes,
// check boxes, radio buttons, the buttons of a tool bar of kinds, and the fields a person types
// into.
QList<std::pair<QPointer<QWidget>, QString>> Volby(QWidget *List)
{
    QList<std::pair<QPointer<QWidget>, QString>> volby;
    for (platform::RadioGroup *g : List->findChildren<platform::RadioGroup *>())
        volby.append({ g, QString::number(g->itemIndex()) });
    for (QComboBox *b : List->findChildren<QComboBox *>())
        volby.append({ b, b->currentText() });
    for (QAbstractButton *b : List->findChildren<QAbstractButton *>()) {
        if (b->isCheckable())
            volby.append({ b, b->isChecked() ? QStringLiteral("1") : QStringLiteral("0") });
    }
    for (platform::NumericEdit *c : List->findChildren<platform::NumericEdit *>()) {
        if (!c->isReadOnly())
            volby.append({ c, c->editText() });
    }
    for (platform::SpinEdit *s : List->findChildren<platform::SpinEdit *>()) {
        if (!s->isReadOnly())
            volby.append({ s, s->text() });
    }
    return volby;
}

// The sub-page each page control of a sheet shows.
QList<int> Podlisty(QWidget *List)
{
    QList<int> podlisty;
    for (const platform::PageControl *p : List->findChildren<platform::PageControl *>())
        podlisty.append(p->activePageIndex());
    return podlisty;
}

// The hint row is at least as high as two lines of its text, so a hint or message of one or two
// lines coming or going moves nothing above it; an icon makes it as high as the icon.
int VyskaNapovedy(const QWidget *Radek)
{
    return 2 * Radek->fontMetrics().lineSpacing();
}
constexpr int VelikostIkony = 32;

} // namespace

TKostraListu::TKostraListu(const char *Nazev, const char *Titulek, const char *Stranky)
{
    setObjectName(QLatin1String(Nazev));
    platform::setTag(this, -1);
    setCaption(QString::fromUtf8(Titulek));

    FRozvrzeni = new QVBoxLayout(this);
    FRozvrzeni->setContentsMargins(10, 10, 10, 6);
    FRozvrzeni->setSpacing(6);
    if (!Stranky)
        return;
    FStranky = new platform::PageControl(this);
    FStranky->setObjectName(QLatin1String(Stranky));
    FRozvrzeni->addWidget(FStranky, 1);
}

TKostraListu::~TKostraListu() = default;

int TKostraListu::AktivniPodlist() const
{
    if (!FStranky)
        return 0;
    return qBound(0, FStranky->activePageIndex(), qMax(0, FStranky->pageCount() - 1));
}

void TKostraListu::ZacitSestavu() const
{
    const platform::TabSheet *modul = pageControl() ? pageControl()->activePage() : this;
    const platform::TabSheet *podlist = FStranky ? FStranky->activePage() : nullptr;
    sestava::Zacit(modul->caption(), podlist ? podlist->caption() : QString());
}

void TKostraListu::Pojmenovat(QWidget *Prvek, const char *Nazev, int Tag, int Kontext)
{
    Prvek->setObjectName(QLatin1String(Nazev));
    platform::setTag(Prvek, Tag);
    if (Kontext)
        napoveda::NastavitKontext(Prvek, Kontext);
}

QLabel *TKostraListu::NovyPopisek(QWidget *Rodic, const QString &Nazev, const QString &Text, int Tag)
{
    auto *popisek = new QLabel(Text, Rodic);
    popisek->setObjectName(Nazev);
    platform::setTag(popisek, Tag);
    return popisek;
}

platform::RadioGroup *TKostraListu::NovaVolba(
    QWidget *Rodic, const char *Nazev, const char *Titulek, const QStringList &Polozky, int Kontext)
{
    auto *volba = new platform::RadioGroup(Rodic);
    volba->setObjectName(QLatin1String(Nazev));
    platform::setTag(volba, -1);
    volba->setCaption(QString::fromUtf8(Titulek));
    volba->setItems(Polozky);
    volba->setColumns(static_cast<int>(Polozky.size()));
    volba->setItemIndex(0);
    napoveda::NastavitKontext(volba, Kontext);
    return volba;
}

QLabel *TKostraListu::PopisekZaokrouhleni(QWidget *Rodic, const QString &Nazev, QWidget *Pole)
{
    QLabel *znak = NovyPopisek(Rodic, Nazev, QStringLiteral("≈"), 0);
    if (auto *pocet = qobject_cast<platform::SpinEdit *>(Pole))
        connect(pocet, &platform::SpinEdit::changed, znak, &QWidget::hide);
    else if (auto *cislo = qobject_cast<platform::NumericEdit *>(Pole))
        connect(cislo, &platform::NumericEdit::changed, znak, &QWidget::hide);
    QFont pismo = znak->font();
    pismo.setBold(true);
    pismo.setPointSizeF(pismo.pointSizeF() * 1.4);
    znak->setFont(pismo);
    znak->setContentsMargins(6, 0, 0, 0);
    QSizePolicy misto = znak->sizePolicy();
    misto.setRetainSizeWhenHidden(true);
    znak->setSizePolicy(misto);
    znak->hide();
    return znak;
}

bool TKostraListu::Zaokrouhleno(double Cely, double Presny)
{
    return !(std::abs(Cely - Presny) <= 1e-9 * std::abs(Cely));
}

double TKostraListu::CelyPocet(double Presny)
{
    const double pul = std::nearbyint(Presny * 2) / 2;
    return std::nearbyint(Zaokrouhleno(pul, Presny) ? Presny : pul);
}

bool TKostraListu::ZapsatPocet(platform::SpinEdit *Pole, double Cely, double Presny, QLabel *Znak)
{
    if (Cely >= Pole->minValue() && Cely <= Pole->maxValue()) {
        Pole->setValue(Cely);
        if (Znak)
            Znak->setVisible(Zaokrouhleno(Cely, Presny));
        return true;
    }
    Pole->clear();
    if (Znak)
        Znak->hide();
    const auto text = [](double Hodnota) {
        return platform::formatNonZero(convar::DesetinnyFormat, Hodnota, convar::FormatCisel);
    };
    Hlaseni.Dialog(tdInformace,
        JazykXML.Obecne("rsPOCETMIMOROZSAH")
            .arg(varianty::Titulek(Pole), text(Presny), text(Pole->minValue()), text(Pole->maxValue())),
        convar::rsINFORMACE, 0);
    return false;
}

QString TKostraListu::NepocitaSe(
    const platform::ResultButton *Tlacitko, bool BezVzorce, const QString &Titulek, const QString &Volba)
{
    if (!Tlacitko || !Tlacitko->isEnabled() || !BezVzorce)
        return QString();
    return JazykXML.Obecne("rsVOLBANEPOCITA").arg(Titulek, Volba);
}

void TKostraListu::PriUdalosti(
    QWidget *Prvek, const QList<QEvent::Type> &Udalosti, std::function<void()> Obsluha)
{
    new TUdalost(Prvek, Udalosti, std::move(Obsluha));
}

void TKostraListu::PresneCislo(QWidget *Znak, double Hodnota, const QLocale &Format)
{
    if (!dm || !dm->jvbhNapoveda || dm->jvbhNapoveda->isShowing())
        return;
    dm->jvbhNapoveda->activateHint(Znak,
        JazykXML.Obecne("rsPRESNECISLO") + QStringLiteral(": ") + platform::formatGeneral(Hodnota, Format),
        platform::BalloonHint::Icon::Information, JazykXML.Obecne("rsINFORMACE"), 5000);
}

void TKostraListu::ZobrazitHlaseniSeznamu()
{
    // The user asked to close while the list was read: the message waits for the next start.
    if (SouborSeznamu::ZavreniPozadano())
        return;
    if (!convar::HlaseniSeznamu.isEmpty())
        Hlaseni.Dialog(tdChyba, convar::HlaseniSeznamu, convar::rsCHYBA, 0);
    convar::HlaseniSeznamu.clear();
}

void TKostraListu::Otevrit(
    QWidget *List, const std::function<void()> &Otevreni, const TPriznakVysledku &SpravnyVysledek)
{
    if (!List) {
        Otevreni();
        return;
    }
    const auto pred = Volby(List);
    const QList<int> podlisty = Podlisty(List);
    const TVzhledStranky vzhled(List);
    auto *kostra = qobject_cast<TKostraListu *>(List);
    const QString zprava = kostra && kostra->FNapoveda ? kostra->FNapoveda->UlozenaZprava() : QString();
    const bool platny = SpravnyVysledek && SpravnyVysledek();
    // The first opening sets the page up (its picture, a chart's curve, a formula): there is
    // nothing of before to keep.
    constexpr char Otevreno[] = "PelvantOtevreno";
    const bool poprve = !List->property(Otevreno).toBool();
    List->setProperty(Otevreno, true);
    Otevreni();
    const auto po = Volby(List);
    QList<QWidget *> zmenene;
    for (const auto &[volba, stav] : pred) {
        const auto zustala = std::find_if(
            po.begin(), po.end(), [&volba = volba](const auto &v) { return v.first == volba; });
        if (volba && zustala != po.end() && zustala->second != stav) {
            zmenene.append(Cast(volba));
            VyprazdnitPodlist(volba);
        }
    }
    // What the opening's handlers took of the sub-pages it changed nothing on goes back: the
    // marks, the signs, the charts. What the sheet shows outside its sub-pages (the hint row, the
    // messages) and its valid-result flag speak of the sub-page shown, and go back only where
    // the opening changed nothing at all, not even the sub-page shown.
    if (poprve)
        return;
    if (!zmenene.isEmpty() || Podlisty(List) != podlisty) {
        vzhled.Obnovit(zmenene, false);
        return;
    }
    if (kostra && kostra->FNapoveda)
        kostra->FNapoveda->Zprava(zprava);
    vzhled.Obnovit({}, true);
    if (platny && !SpravnyVysledek())
        SpravnyVysledek.Nastavit(true);
}

platform::TabSheet *TKostraListu::NovyPodlist(const char *Nazev, const char *Titulek)
{
    platform::TabSheet *list = FStranky->addPage(QLatin1String(Nazev), QString::fromUtf8(Titulek));
    platform::setTag(list, -1);
    return list;
}

TPodlist TKostraListu::PridatPodlist(const char *Nazev, const char *Titulek)
{
    platform::TabSheet *list = NovyPodlist(Nazev, Titulek);
    return Rozlozit(new QVBoxLayout(list), list);
}

TPodlist TKostraListu::PridatObsah()
{
    // Framed as a sub-page is by its page control, so the sheets look alike; the frame lies
    // behind the rows, which stay children of the sheet.
    auto *ramec = new QFrame(this);
    ramec->setFrameShape(QFrame::StyledPanel);
    auto *vrstvy = new QGridLayout;
    vrstvy->setContentsMargins(0, 0, 0, 0);
    FRozvrzeni->insertLayout(0, vrstvy, 1);
    vrstvy->addWidget(ramec, 0, 0);
    auto *obsah = new QVBoxLayout;
    vrstvy->addLayout(obsah, 0, 0);
    ramec->lower();
    return Rozlozit(obsah, this);
}

PictureBox *TKostraListu::PridatObrazek(
    const TPodlist &Stranka, const QString &Nazev, int Kontext, std::function<void()> DblClick)
{
    auto *obrazek = new PictureBox(Stranka.List);
    obrazek->setObjectName(Nazev);
    platform::setTag(obrazek, 1005);
    obrazek->setCursor(Qt::PointingHandCursor);
    Vlastnosti::setHint(obrazek, QStringLiteral("Dvojklikem zobrazíte obrázek ve vlastním okně"));
    napoveda::NastavitKontext(obrazek, Kontext);
    Stranka.Vedle->addWidget(obrazek, 1);
    PriUdalosti(obrazek, { QEvent::MouseButtonDblClick }, std::move(DblClick));
    return obrazek;
}

TPodlist TKostraListu::Rozlozit(QVBoxLayout *Svisle, platform::TabSheet *List)
{
    TPodlist p;
    p.List = List;
    Svisle->setContentsMargins(8, 12, 8, 8);
    Svisle->setSpacing(8);
    p.Nahore = new QVBoxLayout;
    p.Nahore->setSpacing(8);
    Svisle->addLayout(p.Nahore);
    p.Vedle = new QHBoxLayout;
    p.Vedle->setSpacing(14);
    Svisle->addLayout(p.Vedle, 1);
    p.Mrizka = new QGridLayout;
    p.Mrizka->setHorizontalSpacing(8);
    p.Mrizka->setVerticalSpacing(6);
    p.Mrizka->setColumnMinimumWidth(2, 50);
    p.Vedle->addLayout(p.Mrizka);
    p.Vedle->setAlignment(p.Mrizka, Qt::AlignTop);
    return p;
}

QHBoxLayout *TKostraListu::Spodek(const QString &Nazev)
{
    if (FSpodek)
        return FSpodek;
    if (!FStranky) {
        // Without sub-pages the hint's labels are the sheet's own children.
        FSpodek = new QHBoxLayout;
        FSpodek->setContentsMargins(2, 0, 2, 0);
        // The row keeps its height without a panel: a strut as high as the panel would be. A
        // widget, not a spacer: a row of spacers and hidden labels counts as empty, and the page
        // would lose the spacing above it while no hint shows and gain it with the first one.
        auto *strut = new QWidget(this);
        strut->setFixedSize(0, VyskaNapovedy(this));
        FSpodek->addWidget(strut);
        FRozvrzeni->addLayout(FSpodek);
        return FSpodek;
    }
    FPanelNapovedy = new QWidget(this);
    FPanelNapovedy->setObjectName(Nazev);
    FPanelNapovedy->setMinimumHeight(VyskaNapovedy(FPanelNapovedy));
    FSpodek = new QHBoxLayout(FPanelNapovedy);
    FSpodek->setContentsMargins(2, 0, 2, 0);
    FRozvrzeni->addWidget(FPanelNapovedy);
    return FSpodek;
}

void TKostraListu::VytvoritNapovedu(
    const QString &Kod, QLabel *&Vyplnit, QLabel *&CoVyplnit, TNapovedaVstupu::TStyl Styl)
{
    Spodek(QStringLiteral("pnl%1Napoveda").arg(Kod));
    QWidget *rodic = FPanelNapovedy ? FPanelNapovedy : this;
    Vyplnit = NovyPopisek(
        rodic, QStringLiteral("lbl%1Vyplnit").arg(Kod), QStringLiteral("Potřebná pole pro vyplnění:"), 1004);
    platform::setCaptionColor(Vyplnit, Qt::gray, true);
    CoVyplnit = NovyPopisek(rodic, QStringLiteral("lbl%1CoVyplnit").arg(Kod), QString(), 0);
    CoVyplnit->setWordWrap(true);
    platform::setCaptionColor(CoVyplnit, Qt::gray);
    FSpodek->addWidget(Vyplnit);
    FSpodek->addWidget(CoVyplnit, 1);
    FNapoveda = std::make_unique<TNapovedaVstupu>(Vyplnit, CoVyplnit, Styl);
    FNapoveda->Skryt();
}

QLabel *TKostraListu::PridatHlaseni(const QString &Panel, const QString &Nazev)
{
    QHBoxLayout *spodek = Spodek(Panel);
    QLabel *hlaseni = NovyPopisek(FPanelNapovedy ? FPanelNapovedy : this, Nazev, QString(), 0);
    hlaseni->setWordWrap(true);
    spodek->addWidget(hlaseni, 1);
    return hlaseni;
}

QLabel *TKostraListu::PridatIkonu(const QString &Nazev, const QString &Obrazek)
{
    QLabel *ikona = NovyPopisek(FPanelNapovedy ? FPanelNapovedy : this, Nazev, QString(), 0);
    ikona->setPixmap(QIcon(Obrazek).pixmap(VelikostIkony, VelikostIkony));
    ikona->setFixedSize(VelikostIkony, VelikostIkony);
    FSpodek->addWidget(ikona, 0, Qt::AlignRight);
    if (FPanelNapovedy)
        FPanelNapovedy->setMinimumHeight(std::max(VelikostIkony, FPanelNapovedy->minimumHeight()));
    return ikona;
}

void TKostraListu::ZapnoutPrikaz(const char *Akce, const char *Kod)
{
    if (THlavniRozhrani *okno = hlavni::Okno())
        okno->ZapnoutAkci(QLatin1String(Akce));
    convar::PosledniPrikaz = QLatin1String(Kod);
}

void TKostraListu::PriOpusteni(std::function<void()> Obsluha)
{
    hlavni::RegistrovatOpusteni(this, std::move(Obsluha));
}

void TKostraListu::PoVymazani(std::function<void()> Obsluha)
{
    hlavni::RegistrovatVymazani(this, std::move(Obsluha));
}

void TKostraListu::Odvodit(const QList<QWidget *> &Vstupy, std::function<void()> Obnovit)
{
    for (QWidget *vstup : Vstupy) {
        if (auto *cislo = qobject_cast<platform::NumericEdit *>(vstup)) {
            connect(cislo, &platform::NumericEdit::changed, this, Obnovit);
        } else if (auto *spin = qobject_cast<platform::SpinEdit *>(vstup)) {
            connect(spin, &platform::SpinEdit::changed, this, Obnovit);
        } else if (auto *vyber = qobject_cast<QComboBox *>(vstup)) {
            // A choice from the list and the text of an editable box, from code too.
            connect(vyber, &QComboBox::currentTextChanged, this, Obnovit);
            connect(vyber, &QComboBox::editTextChanged, this, Obnovit);
        }
    }
}

void TKostraListu::Odvodit(
    platform::NumericEdit *Vstup, platform::NumericEdit *Figura, double (*Vzorec)(double))
{
    Odvodit({ Vstup }, [Vstup, Figura, Vzorec] {
        if (Vstup->isBlank() || !Vstup->holdsValue())
            Figura->clear();
        else
            Figura->setValue(Vzorec(Vstup->value()));
    });
}

void TKostraListu::Vyprazdnovat(const QList<QWidget *> &Vysledky, const QList<QWidget *> &Vstupy)
{
    Odvodit(Vstupy, [Vysledky] {
        for (QWidget *vysledek : Vysledky) {
            if (auto *popisek = qobject_cast<QLabel *>(vysledek))
                popisek->clear();
            else if (auto *seznam = qobject_cast<platform::ListView *>(vysledek))
                seznam->clearItems();
            else
                znaceni::Vyprazdnit(vysledek);
        }
    });
}

void TKostraListu::VysledekPodlistu(TPlatnyVysledek &SpravnyVysledek)
{
    SpravnyVysledek.Svazat(this, FStranky && FStranky->pageCount() > 0 ? FStranky : nullptr);
}

std::function<bool()> TKostraListu::SledovatVolbu(QWidget *Volba)
{
    if (auto *prepinac = qobject_cast<QAbstractButton *>(Volba); prepinac && prepinac->autoExclusive())
        return [prepinac] { return prepinac->isChecked(); };
    auto *seznam = qobject_cast<QComboBox *>(Volba);
    if (!seznam || seznam->isEditable())
        return [] { return true; };
    const QPointer<TPrepnutiSeznamu> prepnuti = new TPrepnutiSeznamu(seznam);
    return [prepnuti] { return prepnuti && prepnuti->Prevzit(); };
}

QWidget *TKostraListu::Cast(QWidget *Volba)
{
    QWidget *cast = Volba;
    while (cast->parentWidget() && !qobject_cast<platform::TabSheet *>(cast))
        cast = cast->parentWidget();
    return cast;
}

void TKostraListu::VyprazdnitPodlist(QWidget *Volba)
{
    znaceni::VyprazdnitSpocitane(Cast(Volba));
}
