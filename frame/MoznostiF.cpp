#include "frame/MoznostiF.h"

#include "frame/HlavniRozhrani.h"
#include "frame/KontextNapovedy.h"
#include "frame/Nastaveni.h"
#include "frame/Vlastnosti.h"
#include "platform/Modal.h"
#include "platform/widgets/CheckBox.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/RadioGroup.h"
#include "platform/widgets/SpinEdit.h"
#include "platform/widgets/TabSheet.h"
#include "platform/widgets/Tag.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <cmath>

TFormMoznosti *FormMoznosti = nullptr;

namespace {

// The designed menu values of the main window, for fields its settings leave empty.
constexpr int VychoziStylMenu = 0;
constexpr bool VychoziStinyMenu = true;
constexpr int VychoziDruhAnimace = 1;
constexpr int VychoziDobaAnimace = 150;
constexpr int VychoziDobaZobrazeni = 4000;

// Every control that the language file captions carries Tag -1.
template<typename T> T *Prvek(T *prvek, const char *jmeno, const QString &hint = QString())
{
    prvek->setObjectName(QLatin1String(jmeno));
    platform::setTag(prvek, -1);
    if (!hint.isEmpty())
        Vlastnosti::setHint(prvek, hint);
    return prvek;
}

platform::CheckBox *Zaskrtavatko(const char *jmeno, const QString &text, const QString &hint, QWidget *rodic)
{
    return Prvek(new platform::CheckBox(text, rodic), jmeno, hint);
}

QLabel *Popisek(const char *jmeno, const QString &text, QWidget *rodic)
{
    return Prvek(new QLabel(text, rodic), jmeno);
}

platform::SpinEdit *Cislo(const char *jmeno, double od, double po, double krok, QWidget *rodic)
{
    auto *pole = new platform::SpinEdit(rodic);
    pole->setObjectName(QLatin1String(jmeno));
    pole->setBounds(od, po);
    pole->setSingleStep(krok);
    pole->setMinimumWidth(64);
    return pole;
}

TBarevneTlacitko *Barva(const char *jmeno, QWidget *rodic)
{
    auto *tlacitko = new TBarevneTlacitko(rodic);
    tlacitko->setObjectName(QLatin1String(jmeno));
    return tlacitko;
}

int Cela(double hodnota)
{
    return static_cast<int>(std::trunc(hodnota));
}

} // namespace

TFormMoznosti::TFormMoznosti(QWidget *parent)
    : QDialog(parent,
        Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("FormMoznosti"));
    // F1 here explains the whole program, not the page on screen.
    napoveda::NastavitBezStranky(this);
    platform::setTag(this, -1);
    setWindowTitle(QStringLiteral("Možnosti nastavení"));

    pcMoznosti = new platform::PageControl(this);
    pcMoznosti->setObjectName(QStringLiteral("pcMoznosti"));
    tsObecne = Prvek(pcMoznosti->addPage(QStringLiteral("tsObecne"), QStringLiteral("Obecné")), "tsObecne");
    tsBarvy = Prvek(pcMoznosti->addPage(QStringLiteral("tsBarvy"), QStringLiteral("Barvy")), "tsBarvy");
    VytvoritObecne();
    VytvoritBarvy();

    Label2 = Popisek("Label2",
        QStringLiteral("Volby označené hvězdičkou (*) se projeví až po novém spuštění programu."), this);
    Label2->setWordWrap(true);
    btnOK = Prvek(new QPushButton(QStringLiteral("OK"), this), "btnOK");
    btnStorno = Prvek(new QPushButton(QStringLiteral("Storno"), this), "btnStorno");
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnStorno, &QPushButton::clicked, this, &QDialog::reject);

    auto *tlacitka = new QHBoxLayout;
    tlacitka->addWidget(Label2, 1);
    tlacitka->addSpacing(12);
    tlacitka->addWidget(btnOK);
    tlacitka->addWidget(btnStorno);
    auto *hlavni = new QVBoxLayout(this);
    hlavni->addWidget(pcMoznosti);
    hlavni->addLayout(tlacitka);
    // a fixed dialog border
    hlavni->setSizeConstraint(QLayout::SetFixedSize);

    connect(cbDruhAnimace, &platform::ComboBox::entered, this, [this] { PrvekEnter(cbDruhAnimace); });
    connect(cbDruhAnimace, &platform::ComboBox::exited, this, [this] { PrvekExit(cbDruhAnimace); });
    for (platform::SpinEdit *pole : { jvseDobaZobrazeni, jvseDobaAnimace }) {
        connect(pole, &platform::SpinEdit::entered, this, [this, pole] { PrvekEnter(pole); });
        connect(pole, &platform::SpinEdit::exited, this, [this, pole] { PrvekExit(pole); });
    }
    connect(btnPuvodniBarvy, &QPushButton::clicked, this, &TFormMoznosti::btnPuvodniBarvyClick);
}

void TFormMoznosti::VytvoritObecne()
{
    QWidget *s = tsObecne;

    auto *gbCisla = Prvek(new QGroupBox(QStringLiteral("Čísla"), s), "gbCisla");
    jvseDesetinnaMista = Cislo("jvseDesetinnaMista", 1, 15, 1, gbCisla);
    jvseDesetinnaMistaG = Cislo("jvseDesetinnaMistaG", 1, 15, 1, gbCisla);
    jvseDesetinnaMista->setValue(3);
    jvseDesetinnaMistaG->setValue(5);
    chkKalkulacka = Zaskrtavatko("chkKalkulacka", QStringLiteral("Tlačítko kalkulačky v číselných polích"),
        QStringLiteral("Zobrazí u upravitelných číselných polí tlačítko s kalkulačkou"), gbCisla);
    chkKalkulacka->setVisible(false);
    chkVsechnaDesetinnaMista
        = Zaskrtavatko("chkVsechnaDesetinnaMista", QStringLiteral("Počítat se všemi desetinnými místy *"),
            QStringLiteral("Pole uchovávají 15 desetinných míst, zobrazují jen nastavený počet"), gbCisla);
    chkKoncovenuly = Zaskrtavatko("chkKoncovenuly", QStringLiteral("Zobrazovat koncové nuly *"),
        QStringLiteral("Čísla se zobrazují vždy s nastaveným počtem desetinných míst, i s nulami na konci"),
        gbCisla);
    chkZaokrouhlovatJS = Zaskrtavatko("chkZaokrouhlovatJS", QStringLiteral("Zaokrouhlovat úchylky js a JS"),
        QStringLiteral("Zaokrouhlí souměrné úchylky js a JS základních úchylek podle normy"), gbCisla);
    auto *cisla = new QGridLayout(gbCisla);
    cisla->addWidget(
        Popisek("lblDesetinnaMista", QStringLiteral("Desetinná místa výsledků:"), gbCisla), 0, 0);
    cisla->addWidget(jvseDesetinnaMista, 0, 1);
    cisla->addWidget(
        Popisek("lblDesetinnaMistaG", QStringLiteral("Desetinná místa speciálních funkcí:"), gbCisla), 1, 0);
    cisla->addWidget(jvseDesetinnaMistaG, 1, 1);
    cisla->addWidget(chkVsechnaDesetinnaMista, 2, 0, 1, 2);
    cisla->addWidget(chkKoncovenuly, 3, 0, 1, 2);
    cisla->addWidget(chkZaokrouhlovatJS, 4, 0, 1, 2);
    cisla->addWidget(chkKalkulacka, 5, 0, 1, 2);
    cisla->setColumnStretch(0, 1);
    cisla->setRowStretch(6, 1);

    auto *gbChovani = Prvek(new QGroupBox(QStringLiteral("Chování programu"), s), "gbChovani");
    chkJednotkyNadpisy = Zaskrtavatko("chkJednotkyNadpisy", QStringLiteral("Popisky tlačítek jednotek"),
        QStringLiteral("Tlačítka druhů jednotek na stránce Jednotky zobrazují svůj název"), gbChovani);
    chkTiskPocitane = Zaskrtavatko("chkTiskPocitane", QStringLiteral("Tisknout jen vypočtené hodnoty"),
        QStringLiteral("Sestava obsahuje jen hodnoty, ze kterých se počítalo, a výsledek"), gbChovani);
    chkDoSeznamu = Zaskrtavatko("chkDoSeznamu", QStringLiteral("Přidávat výsledky do seznamu"),
        QStringLiteral("Každý výsledek se na stránkách se seznamem automaticky přidá do seznamu"), gbChovani);
    chkPrepocetUhlu = Zaskrtavatko("chkPrepocetUhlu", QStringLiteral("Přepočítávat tabulku špiček vrtáků"),
        QStringLiteral("Tabulka délek špiček se přepočítá pro zadaný vrcholový úhel"), gbChovani);
    chkVyberPolozek = Zaskrtavatko("chkVyberPolozek", QStringLiteral("Při spuštění nabídnout rychlý výběr"),
        QStringLiteral("Po spuštění se zobrazí okno se všemi výpočty k rychlému výběru"), gbChovani);
    auto *chovani = new QVBoxLayout(gbChovani);
    for (QWidget *w : { chkJednotkyNadpisy, chkTiskPocitane, chkDoSeznamu, chkPrepocetUhlu, chkVyberPolozek })
        chovani->addWidget(w);
    chovani->addStretch(1);

    gbMenu = Prvek(new QGroupBox(QStringLiteral("Nabídky"), s), "gbMenu");
    rgMenu = Prvek(new platform::RadioGroup(gbMenu), "rgMenu");
    rgMenu->setCaption(QStringLiteral("Styl"));
    rgMenu->setColumns(3);
    rgMenu->setItems({ QStringLiteral("Automatické"), QStringLiteral("XP"), QStringLiteral("Standardní") });
    chkStiny = Zaskrtavatko("chkStiny", QStringLiteral("Stíny nabídek"), QString(), gbMenu);
    chkSkryvani = Zaskrtavatko("chkSkryvani", QStringLiteral("Skrývat méně používané položky"),
        QStringLiteral("Nabídky nejprve ukazují jen často používané položky"), gbMenu);
    cbDruhAnimace = Prvek(new platform::ComboBox(gbMenu), "cbDruhAnimace");
    cbDruhAnimace->setItems({ QStringLiteral("Žádná"), QStringLiteral("Systémová"),
        QStringLiteral("Diagonální"), QStringLiteral("Svislá"), QStringLiteral("Vystupující") });
    jvseDobaAnimace = Cislo("jvseDobaAnimace", 50, 1000, 50, gbMenu);
    jvseDobaAnimace->setValue(150);
    jvseDobaZobrazeni = Cislo("jvseDobaZobrazeni", 1, 10, 1, gbMenu);
    jvseDobaZobrazeni->setValue(1);
    auto *menu = new QGridLayout(gbMenu);
    menu->addWidget(rgMenu, 0, 0, 1, 4);
    menu->addWidget(chkStiny, 1, 0, 1, 2);
    menu->addWidget(chkSkryvani, 1, 2, 1, 2);
    menu->addWidget(Popisek("lblDruhAnimace", QStringLiteral("Animace:"), gbMenu), 2, 0);
    menu->addWidget(cbDruhAnimace, 2, 1);
    menu->addWidget(Popisek("lblDobaAnimace", QStringLiteral("Doba animace (ms):"), gbMenu), 2, 2);
    menu->addWidget(jvseDobaAnimace, 2, 3);
    menu->addWidget(
        Popisek("lblDobaZobrazeni", QStringLiteral("Rozbalit skryté položky po (s):"), gbMenu), 3, 2);
    menu->addWidget(jvseDobaZobrazeni, 3, 3);
    menu->setColumnStretch(1, 1);

    auto *obecne = new QGridLayout(s);
    obecne->addWidget(gbCisla, 0, 0);
    obecne->addWidget(gbChovani, 0, 1);
    obecne->addWidget(gbMenu, 1, 0, 1, 2);
    obecne->setRowStretch(2, 1);
}

void TFormMoznosti::VytvoritBarvy()
{
    QWidget *s = tsBarvy;

    auto *gbZnaceni = Prvek(new QGroupBox(QStringLiteral("Označení hodnot"), s), "gbZnaceni");
    chkPouzivatBarvy = Zaskrtavatko("chkPouzivatBarvy", QStringLiteral("Barevně označovat hodnoty výpočtu"),
        QStringLiteral("Po výpočtu se barevně odliší vstupní hodnoty, nepoužité hodnoty a výsledek"),
        gbZnaceni);
    rgObarvovat = Prvek(new platform::RadioGroup(gbZnaceni), "rgObarvovat");
    rgObarvovat->setCaption(QStringLiteral("Obarvovat"));
    rgObarvovat->setColumns(2);
    rgObarvovat->setItems({ QStringLiteral("Text"), QStringLiteral("Pozadí") });
    jvcbVstup = Barva("jvcbVstup", gbZnaceni);
    jvcbVypocet = Barva("jvcbVypocet", gbZnaceni);
    jvcbNepocitano = Barva("jvcbNepocitano", gbZnaceni);
    auto *znaceni = new QGridLayout(gbZnaceni);
    znaceni->addWidget(chkPouzivatBarvy, 0, 0, 1, 2);
    znaceni->addWidget(rgObarvovat, 1, 0, 1, 2);
    znaceni->addWidget(Popisek("lblVstup", QStringLiteral("Vstupní hodnoty:"), gbZnaceni), 2, 0);
    znaceni->addWidget(jvcbVstup, 2, 1);
    znaceni->addWidget(Popisek("lblVypocet", QStringLiteral("Vypočtená hodnota:"), gbZnaceni), 3, 0);
    znaceni->addWidget(jvcbVypocet, 3, 1);
    znaceni->addWidget(Popisek("lblNepocitano", QStringLiteral("Nepoužité hodnoty:"), gbZnaceni), 4, 0);
    znaceni->addWidget(jvcbNepocitano, 4, 1);
    znaceni->setColumnStretch(0, 1);
    znaceni->setRowStretch(5, 1);

    auto *gbPole = Prvek(new QGroupBox(QStringLiteral("Pole"), s), "gbPole");
    jvcbKurzor = Barva("jvcbKurzor", gbPole);
    jvcbJenProCteni = Barva("jvcbJenProCteni", gbPole);
    auto *pole = new QGridLayout(gbPole);
    pole->addWidget(Popisek("lblKurzor", QStringLiteral("Pole s kurzorem:"), gbPole), 0, 0);
    pole->addWidget(jvcbKurzor, 0, 1);
    pole->addWidget(Popisek("lblJenProCteni", QStringLiteral("Pole jen pro čtení:"), gbPole), 1, 0);
    pole->addWidget(jvcbJenProCteni, 1, 1);
    pole->setColumnStretch(0, 1);
    pole->setRowStretch(2, 1);

    gbRadkySeznamu = Prvek(new QGroupBox(QStringLiteral("Řádky seznamů"), s), "gbRadkySeznamu");
    chkBarvitRadky = Zaskrtavatko("chkBarvitRadky", QStringLiteral("Střídat barvy řádků"),
        QStringLiteral("Řádky seznamů a tabulek se střídavě podbarví pro snazší čtení"), gbRadkySeznamu);
    jvcbRadekSeznamu = Barva("jvcbRadekSeznamu", gbRadkySeznamu);
    auto *radky = new QGridLayout(gbRadkySeznamu);
    radky->addWidget(chkBarvitRadky, 0, 0, 1, 2);
    radky->addWidget(
        Popisek("lblRadekSeznamu", QStringLiteral("Barva podbarvených řádků:"), gbRadkySeznamu), 1, 0);
    radky->addWidget(jvcbRadekSeznamu, 1, 1);
    radky->setColumnStretch(0, 1);
    radky->setRowStretch(2, 1);

    btnPuvodniBarvy = Prvek(new QPushButton(QStringLiteral("Původní"), s), "btnPuvodniBarvy",
        QStringLiteral("Vrátí všem barvám jejich výchozí hodnoty"));

    // the groups take the sheet's whole height, which the general sheet sets
    auto *barvy = new QGridLayout(s);
    barvy->addWidget(gbZnaceni, 0, 0, 2, 1);
    barvy->addWidget(gbPole, 0, 1);
    barvy->addWidget(gbRadkySeznamu, 1, 1);
    barvy->addWidget(btnPuvodniBarvy, 2, 1, Qt::AlignRight);
    barvy->setColumnStretch(0, 1);
    barvy->setColumnStretch(1, 1);
}

bool TFormMoznosti::Spustit(convar::TNastaveniOkna &Menu, const TKrokyOkna &Okno)
{
    Naplnit(Menu);
    Umistit();
    if (platform::execDialog(*this) != QDialog::Accepted)
        return false;
    Pouzit(Menu, Okno);
    return true;
}

void TFormMoznosti::Naplnit(const convar::TNastaveniOkna &Menu)
{
    using namespace convar;
    chkKalkulacka->setChecked(Kalkulacka);
    jvseDesetinnaMista->setValue(DesetinnychMist);
    jvseDesetinnaMistaG->setValue(DesetinnychMistG);
    chkJednotkyNadpisy->setChecked(JednotkyNadpisy);
    chkZaokrouhlovatJS->setChecked(ZaokrouhlovatJS);
    chkTiskPocitane->setChecked(TiskVypocitane);
    chkVyberPolozek->setChecked(VyberPolozek);
    chkVsechnaDesetinnaMista->setChecked(VsechnaDesetinnaMista);
    chkKoncovenuly->setChecked(KoncoveNuly);
    chkDoSeznamu->setChecked(DoSeznamu);
    chkPrepocetUhlu->setChecked(PrepocetUhlu);

    const int styl = Menu.StylMenu.value_or(VychoziStylMenu);
    rgMenu->setItemIndex(styl == 0 ? 0 : styl == 1 ? 1 : 2);
    chkStiny->setChecked(Menu.StinyMenu.value_or(VychoziStinyMenu));
    cbDruhAnimace->setItemIndex(Menu.DruhAnimaceMenu.value_or(VychoziDruhAnimace));
    jvseDobaAnimace->setValue(Menu.DobaTrvaniAnimaceMenu.value_or(VychoziDobaAnimace));
    chkSkryvani->setChecked(Menu.SkryvatPolozkyMenu.value_or(false));
    // Seconds, with a tenth where the stored delay has one; the range widens to take a stored
    // delay outside 1 to 10 s, so that the dialog never changes a value the user left alone.
    FDobaZobrazeni = Menu.DobaSkryvaniPolozekMenu.value_or(VychoziDobaZobrazeni);
    const double sekundy = FDobaZobrazeni / 1000.0;
    jvseDobaZobrazeni->setDecimals(FDobaZobrazeni % 1000 == 0 ? 0 : 1);
    jvseDobaZobrazeni->setBounds(std::min(1.0, sekundy), std::max(10.0, sekundy));
    jvseDobaZobrazeni->setValue(sekundy);
    FDobaZobrazeniZobrazena = jvseDobaZobrazeni->value();

    chkPouzivatBarvy->setChecked(PouzivatBarvy);
    rgObarvovat->setItemIndex(Obarvovat);
    jvcbVstup->setBarva(HodnotyVstupu);
    jvcbVypocet->setBarva(HodnotySpocitane);
    jvcbNepocitano->setBarva(HodnotyNepocitane);
    jvcbKurzor->setBarva(Kurzor);
    jvcbJenProCteni->setBarva(JenProCteni);
    chkBarvitRadky->setChecked(BarvitRadkySeznamu);
    jvcbRadekSeznamu->setBarva(RadekSeznamu);
}

void TFormMoznosti::Pouzit(convar::TNastaveniOkna &Menu, const TKrokyOkna &Okno)
{
    using namespace convar;
    const auto krok = [](const std::function<void()> &f) {
        if (f)
            f();
    };

    Kalkulacka = chkKalkulacka->isChecked();
    // A field left empty keeps its setting.
    if (!jvseDesetinnaMista->isEmpty())
        DesetinnychMist = static_cast<quint8>(Cela(jvseDesetinnaMista->value()));
    if (!jvseDesetinnaMistaG->isEmpty())
        DesetinnychMistG = static_cast<quint8>(Cela(jvseDesetinnaMistaG->value()));
    // The two options marked "*" still hold their old values here: the formats built now
    // follow them only from the next start.
    krok(Okno.NastavFormatyCisel);

    JednotkyNadpisy = chkJednotkyNadpisy->isChecked();
    krok(Okno.NastavNadpisyJednotek);

    ZaokrouhlovatJS = chkZaokrouhlovatJS->isChecked();
    TiskVypocitane = chkTiskPocitane->isChecked();
    VyberPolozek = chkVyberPolozek->isChecked();
    VsechnaDesetinnaMista = chkVsechnaDesetinnaMista->isChecked();
    KoncoveNuly = chkKoncovenuly->isChecked();
    DoSeznamu = chkDoSeznamu->isChecked();
    PrepocetUhlu = chkPrepocetUhlu->isChecked();

    Menu.StylMenu = rgMenu->itemIndex() == 0 ? 0 : rgMenu->itemIndex() == 1 ? 1 : 2;
    Menu.StinyMenu = chkStiny->isChecked();
    Menu.DruhAnimaceMenu = cbDruhAnimace->itemIndex();
    if (!jvseDobaAnimace->isEmpty())
        Menu.DobaTrvaniAnimaceMenu = Cela(jvseDobaAnimace->value());
    Menu.SkryvatPolozkyMenu = chkSkryvani->isChecked();
    if (!jvseDobaZobrazeni->isEmpty() && jvseDobaZobrazeni->value() != FDobaZobrazeniZobrazena)
        Menu.DobaSkryvaniPolozekMenu = static_cast<int>(std::nearbyint(jvseDobaZobrazeni->value() * 1000));
    else
        Menu.DobaSkryvaniPolozekMenu = FDobaZobrazeni;
    moznosti::PouzitMenu(Menu);

    PouzivatBarvy = chkPouzivatBarvy->isChecked();
    Obarvovat = static_cast<quint8>(rgObarvovat->itemIndex());
    HodnotyVstupu = jvcbVstup->Barva();
    HodnotySpocitane = jvcbVypocet->Barva();
    HodnotyNepocitane = jvcbNepocitano->Barva();
    Kurzor = jvcbKurzor->Barva();
    JenProCteni = jvcbJenProCteni->Barva();
    BarvitRadkySeznamu = chkBarvitRadky->isChecked();
    RadekSeznamu = jvcbRadekSeznamu->Barva();

    krok(Okno.PrebarvitSeznamy);
    krok(Okno.ObarviJenProCteni);
    moznosti::Obnovit();
}

void TFormMoznosti::btnPuvodniBarvyClick()
{
    chkPouzivatBarvy->setChecked(true);
    rgObarvovat->setItemIndex(1);
    jvcbVstup->setBarva(convar::clWindow);
    jvcbVypocet->setBarva(0x0080FF80);
    jvcbNepocitano->setBarva(0x008080FF);
    jvcbKurzor->setBarva(convar::clInfoBk);
    jvcbJenProCteni->setBarva(convar::clSilver);
    chkBarvitRadky->setChecked(true);
    jvcbRadekSeznamu->setBarva(0x00F0FBFF);
}

void TFormMoznosti::PrvekEnter(QObject *Sender)
{
    Nastaveni.BarvaPozadi(Sender, convar::clInfoBk);
}

void TFormMoznosti::PrvekExit(QObject *Sender)
{
    Nastaveni.BarvaPozadi(Sender, convar::clWindow);
}

void TFormMoznosti::Umistit()
{
    adjustSize();
    const QWidget *hlavni = hlavni::Okno() ? hlavni::Okno()->Formular() : nullptr;
    QRect kolem;
    if (hlavni && hlavni->isVisible())
        kolem = hlavni->frameGeometry();
    else if (const QScreen *obrazovka = QGuiApplication::primaryScreen())
        kolem = obrazovka->availableGeometry();
    if (kolem.isNull())
        return;
    QRect misto = frameGeometry();
    misto.moveCenter(kolem.center());
    move(misto.topLeft());
}

namespace moznosti {

namespace {

struct TObnova
{
    QPointer<QObject> Vlastnik;
    bool MaVlastnika;
    std::function<void()> Obnova;
};

QList<TObnova> &Obnovy()
{
    static QList<TObnova> obnovy;
    return obnovy;
}

} // namespace

void RegistrovatObnovu(QObject *Vlastnik, std::function<void()> Obnova)
{
    Obnovy().append({ Vlastnik, Vlastnik != nullptr, std::move(Obnova) });
}

void Obnovit()
{
    Obnovy().removeIf([](const TObnova &o) { return o.MaVlastnika && o.Vlastnik.isNull(); });
    // a hook may register further hooks; those run from the next call on
    const QList<TObnova> obnovy = Obnovy();
    for (const TObnova &o : obnovy) {
        if (!o.MaVlastnika || !o.Vlastnik.isNull())
            o.Obnova();
    }
}

void PouzitMenu(const convar::TNastaveniOkna &Menu)
{
    // the platform's own choice, as it was before the settings first changed it
    static const bool obecne = QApplication::isEffectEnabled(Qt::UI_General);
    static const bool rozbalovat = QApplication::isEffectEnabled(Qt::UI_AnimateMenu);
    static const bool prolinat = QApplication::isEffectEnabled(Qt::UI_FadeMenu);
    const auto nastavit = [](bool animovat, bool prolnout) {
        if (animovat)
            QApplication::setEffectEnabled(Qt::UI_General, true);
        QApplication::setEffectEnabled(Qt::UI_AnimateMenu, animovat);
        QApplication::setEffectEnabled(Qt::UI_FadeMenu, prolnout);
    };
    switch (Menu.DruhAnimaceMenu.value_or(VychoziDruhAnimace)) {
    case 0:
        nastavit(false, false);
        break;
    case 2: // unfolding and sliding are one scrolling effect in Qt
    case 3:
        nastavit(true, false);
        break;
    case 4:
        nastavit(true, true);
        break;
    default:
        QApplication::setEffectEnabled(Qt::UI_General, obecne);
        QApplication::setEffectEnabled(Qt::UI_AnimateMenu, rozbalovat);
        QApplication::setEffectEnabled(Qt::UI_FadeMenu, prolinat);
        break;
    }
}

} // namespace moznosti
