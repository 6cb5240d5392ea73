// The window's structure: actions, menus, tool bar, area pages with their side bars and the
// calculation sheets.
#include "shell/HlavniF.h"

#include "frame/DataModul.h"
#include "frame/JazykXML.h"
#include "frame/Vlastnosti.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/Tag.h"
#include "platform/widgets/ThemeIcon.h"
#include "shell/BocniLista.h"
#include "shell/NahradniList.h"
#include "shell/Prikazy.h"

#include <QActionGroup>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>

#include <algorithm>

namespace {

QString BezAkceleratoru(QString text)
{
    text.remove(QLatin1Char('&'));
    if (text.endsWith(QStringLiteral("...")))
        text.chop(3);
    return text;
}

QIcon Ikona(const QString &nazev)
{
    return platform::themeIcon(nazev);
}

// A menu item or tool-bar item: an action name, or "-" for a separator.
const QString Oddelovac = QStringLiteral("-");

} // namespace

QAction *TFormHlavni::NovaAkce(QObject *Vlastnik, const QString &Nazev, const QString &Titulek,
    const QString &Popis, const QString &IkonaAkce)
{
    auto *akce = new QAction(Ikona(IkonaAkce), Titulek, Vlastnik);
    akce->setObjectName(Nazev);
    // Caption and hint come from the language file; the hint is "caption|description".
    platform::setTag(akce, -2);
    Vlastnosti::setHint(akce, BezAkceleratoru(Titulek) + QLatin1Char('|') + Popis);
    FAkce.insert(Nazev, akce);
    return akce;
}

void TFormHlavni::VytvoritAkce()
{
    Tdm::PripravitTemaIkon();

    FamHlavniMenu = new QObject(this);
    FamHlavniMenu->setObjectName(QStringLiteral("amHlavniMenu"));
    FamNastroje = new QObject(this);
    FamNastroje->setObjectName(QStringLiteral("amNastroje"));
    FamPolozky = new QObject(this);
    FamPolozky->setObjectName(QStringLiteral("amPolozky"));

    QObject *m = FamHlavniMenu;
    NovaAkce(m, QStringLiteral("aNahled"), QStringLiteral("&Náhled..."),
        QStringLiteral("Zobrazí náhled tiskové sestavy otevřeného výpočtu"),
        QStringLiteral("document-print-preview-symbolic"));
    NovaAkce(m, QStringLiteral("aTisk"), QStringLiteral("&Tisk..."),
        QStringLiteral("Vytiskne sestavu otevřeného výpočtu"), QStringLiteral("document-print-symbolic"))
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    NovaAkce(m, QStringLiteral("aTiskFormulare"), QStringLiteral("Tisk &formuláře"),
        QStringLiteral("Vytiskne obraz hlavního okna"), QStringLiteral("printer-symbolic"));
    NovaAkce(m, QStringLiteral("aExport"), QStringLiteral("&Export..."),
        QStringLiteral("Uloží výsledky otevřeného výpočtu do souboru"),
        QStringLiteral("document-save-as-symbolic"))
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    for (const auto &[nazev, obsluha] :
        { std::pair { "aNahled", &TFormHlavni::aNahledExecute }, { "aTisk", &TFormHlavni::aTiskExecute },
            { "aTiskFormulare", &TFormHlavni::aTiskFormulareExecute },
            { "aExport", &TFormHlavni::aExportExecute } }) {
        QAction *akce = FAkce.value(QLatin1String(nazev));
        connect(akce, &QAction::triggered, this, [this, akce, obsluha = obsluha] { (this->*obsluha)(akce); });
    }
    QAction *konec = NovaAkce(m, QStringLiteral("aKonec"), QStringLiteral("&Konec"),
        QStringLiteral("Ukončí aplikaci"), QStringLiteral("application-exit-symbolic"));
    konec->setMenuRole(QAction::QuitRole);
    connect(konec, &QAction::triggered, this, &QWidget::close);

    NovaAkce(m, QStringLiteral("aVyjmout"), QStringLiteral("Vyj&mout"),
        QStringLiteral("Vyjme hodnotu vybraného pole do schránky"), QStringLiteral("edit-cut-symbolic"))
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    NovaAkce(m, QStringLiteral("aKopirovat"), QStringLiteral("&Kopírovat"),
        QStringLiteral("Zkopíruje hodnotu vybraného pole do schránky"), QStringLiteral("edit-copy-symbolic"))
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    NovaAkce(m, QStringLiteral("aVlozit"), QStringLiteral("V&ložit"),
        QStringLiteral("Vloží obsah schránky do vybraného pole"), QStringLiteral("edit-paste-symbolic"))
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    NovaAkce(m, QStringLiteral("aVymazat"), QStringLiteral("&Vymazat"),
        QStringLiteral("Vymaže hodnotu vybraného pole"), QStringLiteral("edit-clear-symbolic"))
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    NovaAkce(m, QStringLiteral("aVymazatVse"), QStringLiteral("Vymazat &vše"),
        QStringLiteral("Vymaže všechna pole otevřeného výpočtu"), QStringLiteral("edit-clear-all-symbolic"))
        ->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_Delete));
    connect(
        FAkce.value(QStringLiteral("aVyjmout")), &QAction::triggered, this, &TFormHlavni::aVyjmoutExecute);
    connect(FAkce.value(QStringLiteral("aKopirovat")), &QAction::triggered, this,
        &TFormHlavni::aKopirovatExecute);
    connect(FAkce.value(QStringLiteral("aVlozit")), &QAction::triggered, this, &TFormHlavni::aVlozitExecute);
    connect(
        FAkce.value(QStringLiteral("aVymazat")), &QAction::triggered, this, &TFormHlavni::aVymazatExecute);
    connect(FAkce.value(QStringLiteral("aVymazatVse")), &QAction::triggered, this,
        &TFormHlavni::aVymazatVseExecute);

    NovaAkce(m, QStringLiteral("aMoznosti"), QStringLiteral("&Možnosti..."),
        QStringLiteral("Nastavení desetinných míst, barev a nabídek"),
        QStringLiteral("preferences-system-symbolic"))
        ->setShortcut(QKeySequence(Qt::Key_F12));
    connect(
        FAkce.value(QStringLiteral("aMoznosti")), &QAction::triggered, this, &TFormHlavni::aMoznostiExecute);
    NovaAkce(m, QStringLiteral("asTemata"), QStringLiteral("&Témata nápovědy"),
        QStringLiteral("Zobrazí obsah nápovědy"), QStringLiteral("help-browser-symbolic"));
    NovaAkce(m, QStringLiteral("aLicence"), QStringLiteral("&Licenční ujednání"),
        QStringLiteral("Zobrazí licenční ujednání"), QStringLiteral("text-x-generic-symbolic"));
    NovaAkce(m, QStringLiteral("aSeznamNorem"), QStringLiteral("&Seznam použitých norem"),
        QStringLiteral("Zobrazí seznam norem, z nichž výpočty vycházejí"),
        QStringLiteral("accessories-dictionary-symbolic"));
    NovaAkce(m, QStringLiteral("aOAplikaci"), QStringLiteral("&O aplikaci..."),
        QStringLiteral("Zobrazí verzi a informace o aplikaci"), QStringLiteral("help-about-symbolic"));
    connect(
        FAkce.value(QStringLiteral("asTemata")), &QAction::triggered, this, &TFormHlavni::asTemataExecute);
    connect(
        FAkce.value(QStringLiteral("aLicence")), &QAction::triggered, this, &TFormHlavni::aLicenceExecute);
    connect(FAkce.value(QStringLiteral("aSeznamNorem")), &QAction::triggered, this,
        &TFormHlavni::aSeznamNoremExecute);
    connect(FAkce.value(QStringLiteral("aOAplikaci")), &QAction::triggered, this,
        &TFormHlavni::aOAplikaciExecute);

    // The calculations: one checked at a time.
    FSkupinaVypoctu = new QActionGroup(FamHlavniMenu);
    FSkupinaVypoctu->setExclusive(true);
    for (const Prikazy::TPrikaz &p : Prikazy::Vse()) {
        QAction *akce = NovaAkce(m, p.Akce(), p.Titulek, p.Popis);
        akce->setIcon(Tdm::ObrazekHlavnihoMenu(p.Obrazek));
        akce->setCheckable(true);
        akce->setVisible(p.Viditelny);
        FSkupinaVypoctu->addAction(akce);
        const QString nazev = p.Akce();
        connect(akce, &QAction::triggered, this, [this, akce, nazev] { SpustitAkci(nazev, akce); });
    }

    // The tool bar's own actions and the area buttons.
    QObject *n = FamNastroje;
    QAction *nahled = NovaAkce(n, QStringLiteral("aNastrojeNahled"), QStringLiteral("Náhled"),
        QStringLiteral("Zobrazí náhled tiskové sestavy otevřeného výpočtu"),
        QStringLiteral("document-print-preview-symbolic"));
    connect(nahled, &QAction::triggered, FAkce.value(QStringLiteral("aNahled")), &QAction::trigger);
    QAction *tisk = NovaAkce(n, QStringLiteral("aNastrojeTisk"), QStringLiteral("Tisk"),
        QStringLiteral("Vytiskne sestavu otevřeného výpočtu"), QStringLiteral("document-print-symbolic"));
    connect(tisk, &QAction::triggered, FAkce.value(QStringLiteral("aTisk")), &QAction::trigger);

    FSkupinaOblasti = new QActionGroup(FamNastroje);
    FSkupinaOblasti->setExclusive(true);
    const Qt::Key klavesy[Prikazy::PocetOblasti]
        = { Qt::Key_F4, Qt::Key_F5, Qt::Key_F6, Qt::Key_F7, Qt::Key_F8 };
    void (TFormHlavni::*const obsluhy[Prikazy::PocetOblasti])(QObject *)
        = { &TFormHlavni::aNastrojeObrabeniExecute, &TFormHlavni::aNastrojePresnostExecute,
              &TFormHlavni::aNastrojeMatematikaExecute, &TFormHlavni::aNastrojePrevodyExecute,
              &TFormHlavni::aNastrojePrehledyExecute };
    for (int i = 0; i < Prikazy::PocetOblasti; ++i) {
        const auto oblast = static_cast<TOblast>(i);
        const Prikazy::TOblastInfo &info = Prikazy::Oblast(oblast);
        QAction *akce
            = NovaAkce(n, QStringLiteral("aNastroje") + info.Nazev, info.Titulek, info.Popis, info.Ikona);
        akce->setShortcut(QKeySequence(klavesy[i]));
        akce->setCheckable(true);
        FSkupinaOblasti->addAction(akce);
        const auto obsluha = obsluhy[i];
        connect(akce, &QAction::triggered, this, [this, akce, obsluha] { (this->*obsluha)(akce); });
    }
}

void TFormHlavni::VytvoritNabidky()
{
    FMenu = new QMenuBar(this);
    FMenu->setObjectName(QStringLiteral("ActionMainMenuBar1"));
    setMenuBar(FMenu);

    const auto vypocty = [](const QStringList &kody) {
        QStringList akce;
        for (const QString &kod : kody)
            akce << (kod == Oddelovac ? kod : Prikazy::PodleKodu(kod)->Akce());
        return akce;
    };
    const QString s = Oddelovac;
    const struct
    {
        int Tag;
        const char *Titulek;
        QStringList Polozky;
    } nabidky[] = {
        { 1, "&Soubor",
            { QStringLiteral("aNahled"), QStringLiteral("aTisk"), QStringLiteral("aTiskFormulare"), s,
                QStringLiteral("aExport"), s, QStringLiteral("aKonec") } },
        { 2, "Ú&pravy",
            { QStringLiteral("aVyjmout"), QStringLiteral("aKopirovat"), QStringLiteral("aVlozit"), s,
                QStringLiteral("aVymazat"), QStringLiteral("aVymazatVse") } },
        { 3, "&Obrábění",
            vypocty({ "A01", s, "A02", s, "A03", "A04", "A05", s, "A06", s, "A07", "A08", "A09", s, "A10",
                "A11", "A12", s, "A13", "A14", "A15", "A16" }) },
        { 4, "Př&esnost", vypocty({ "B01", "B02", s, "B03", "B04", s, "B05", "B07", s, "B08", s, "B09" }) },
        { 5, "&Matematika",
            vypocty({ "C01", s, "C02", s, "C03", "C04", "C05", "C06", "C07", "C08", "C09", s, "C10", s, "C11",
                "C12", "C13" }) },
        { 6, "Pře&vody", vypocty({ "D01", "D02", s, "D03", s, "D04", "D05", "D06", "D07" }) },
        { 7, "Pře&hledy",
            vypocty({ "E01", "E02", "E14", "E03", "E04", "E05", "E06", "E07", s, "E08", s, "E09", "E10",
                "E11", "E12", "E13" }) },
        { 8, "Nás&troje", { QStringLiteral("mnPuvodniNabidky"), s, QStringLiteral("aMoznosti") } },
        { 9, "&Nápověda",
            { QStringLiteral("asTemata"), QStringLiteral("aLicence"), QStringLiteral("aSeznamNorem"), s,
                QStringLiteral("aOAplikaci") } },
    };

    QList<TPolozka> polozky;
    for (const auto &n : nabidky) {
        auto *menu = new QMenu(QString::fromUtf8(n.Titulek), FMenu);
        menu->setObjectName(QStringLiteral("mnNabidka%1").arg(n.Tag));
        platform::setTag(menu, n.Tag);
        for (const QString &polozka : n.Polozky) {
            if (polozka == Oddelovac) {
                menu->addSeparator();
            } else if (polozka == QLatin1String("mnPuvodniNabidky")) {
                // The menus of former versions: the casting deviations live only here.
                auto *puvodni = menu->addMenu(QStringLiteral("&Původní nabídky"));
                puvodni->setObjectName(polozka);
                platform::setTag(puvodni, 81);
                puvodni->addAction(FAkce.value(QStringLiteral("aUchylkyOdlitku")));
            } else {
                menu->addAction(FAkce.value(polozka));
            }
        }
        FMenu->addMenu(menu);
        polozky.append({ n.Tag, menu, QString() });
    }
    FPruhy.append(polozky);
}

void TFormHlavni::VytvoritNastroje()
{
    FatbNastroje = new QToolBar(this);
    FatbNastroje->setObjectName(QStringLiteral("atbNastroje"));
    FatbNastroje->setMovable(false);
    FatbNastroje->setFloatable(false);
    FatbNastroje->setIconSize(QSize(32, 32));
    FatbNastroje->setToolButtonStyle(Qt::ToolButtonIconOnly);
    FatbNastroje->toggleViewAction()->setEnabled(false);
    FatbNastroje->addAction(FAkce.value(QStringLiteral("aKonec")));
    FatbNastroje->addSeparator();
    FatbNastroje->addAction(FAkce.value(QStringLiteral("aNastrojeNahled")));
    FatbNastroje->addAction(FAkce.value(QStringLiteral("aNastrojeTisk")));
    FatbNastroje->addSeparator();
    for (int i = 0; i < Prikazy::PocetOblasti; ++i)
        FatbNastroje->addAction(
            FAkce.value(QStringLiteral("aNastroje") + Prikazy::Oblast(static_cast<TOblast>(i)).Nazev));
    FatbNastroje->addSeparator();
    addToolBar(Qt::TopToolBarArea, FatbNastroje);
    setContextMenuPolicy(Qt::NoContextMenu);
}

QToolBar *TFormHlavni::VytvoritBocniListu(TOblast Oblast)
{
    const Prikazy::TOblastInfo &info = Prikazy::Oblast(Oblast);
    auto *lista = new TBocniLista;
    lista->setObjectName(QStringLiteral("atb") + info.Nazev);
    // Narrow margins: the longest caption ("Pravidelný mnohoúhelník") fills the bar.
    lista->setFixedWidth(200);

    // The area's name over its items; it follows the area sheet's (translated) caption.
    FNadpisyListy[static_cast<int>(Oblast)] = lista->PridatNadpis(info.Titulek.toUpper());
    FBocniListy[static_cast<int>(Oblast)] = lista;
    return lista;
}

void TFormHlavni::NaplnitBocniListu(TOblast Oblast)
{
    bool &naplnena = FBocniListaNaplnena[static_cast<int>(Oblast)];
    if (naplnena)
        return;
    naplnena = true;
    QToolBar *lista = FBocniListy[static_cast<int>(Oblast)];
    for (int tag : Prikazy::TagyBocniListy(Oblast)) {
        const Prikazy::TPrikaz *p = Prikazy::PodleTagu(tag);
        QAction *akce = FAkce.value(p->Akce());
        // Text only: the long captions need the bar's whole width.
        auto *tlacitko = new TPolozkaBocniListy(p->Titulek, lista);
        // The item's own caption ("Nabidka" + tag) may differ from the action's.
        tlacitko->setObjectName(QStringLiteral("sb%1").arg(tag));
        tlacitko->setProperty("NabidkaTag", tag);
        QAction *polozka = lista->addWidget(tlacitko);
        const auto sladit = [akce, tlacitko, polozka] {
            tlacitko->setChecked(akce->isChecked());
            tlacitko->setEnabled(akce->isEnabled());
            tlacitko->setToolTip(akce->toolTip());
            tlacitko->setStatusTip(akce->statusTip());
            polozka->setVisible(akce->isVisible());
        };
        sladit();
        connect(akce, &QAction::changed, tlacitko, sladit);
        connect(tlacitko, &QPushButton::clicked, akce, [akce, tlacitko] {
            akce->trigger();
            tlacitko->setChecked(akce->isChecked());
        });
        FPolozkyListy.insert(p->Akce(), tlacitko);
        if (JazykXML.Nacteny())
            tlacitko->setText(JazykXML.Retezec(objectName(), QStringLiteral("Nabidka%1").arg(tag)));
    }
}

void TFormHlavni::VytvoritOblasti()
{
    FpcModuly = new platform::PageControl(this);
    FpcModuly->setObjectName(QStringLiteral("pcModuly"));
    FpcModuly->setTabsVisible(false);
    for (int i = 0; i < Prikazy::PocetOblasti; ++i) {
        const auto oblast = static_cast<TOblast>(i);
        const Prikazy::TOblastInfo &info = Prikazy::Oblast(oblast);
        platform::TabSheet *list = FpcModuly->addPage(QStringLiteral("ts") + info.Nazev, info.Titulek);
        platform::setTag(list, -1);
        FListy.insert(list->objectName(), list);
        auto *rozvrzeni = new QHBoxLayout(list);
        rozvrzeni->setContentsMargins(0, 0, 0, 0);
        rozvrzeni->setSpacing(0);
        rozvrzeni->addWidget(VytvoritBocniListu(oblast));
        auto *vypocty = new platform::PageControl(list);
        vypocty->setObjectName(QStringLiteral("pc") + info.Nazev);
        vypocty->setTabsVisible(false);
        rozvrzeni->addWidget(vypocty, 1);
        FVypocty[i] = vypocty;
    }
    // Order of the main action manager's bars.
    for (TOblast oblast :
        { TOblast::Obrabeni, TOblast::Prehledy, TOblast::Prevody, TOblast::Matematika, TOblast::Presnost }) {
        QList<TPolozka> polozky;
        for (int tag : Prikazy::TagyBocniListy(oblast))
            polozky.append({ tag, nullptr, Prikazy::PodleTagu(tag)->Akce() });
        FPruhy.append(polozky);
    }
    VytvoritListy();

    // As designed: the conversions area with the numerals sheet, no calculation opened.
    FVypocty[static_cast<int>(TOblast::Prevody)]->setActivePageIndex(4);
    FpcModuly->setActivePageIndex(static_cast<int>(TOblast::Prevody));
    setCentralWidget(FpcModuly);

    FAktualniList = AktualniList();
    connect(FpcModuly, &platform::PageControl::activePageChanged, this, &TFormHlavni::ZmenaVypoctu);
    for (platform::PageControl *pc : FVypocty)
        connect(pc, &platform::PageControl::activePageChanged, this, &TFormHlavni::ZmenaVypoctu);
}

void TFormHlavni::VytvoritListy()
{
    QList<const Prikazy::TPrikaz *> poradi;
    for (const Prikazy::TPrikaz &p : Prikazy::Vse())
        poradi << &p;
    std::stable_sort(poradi.begin(), poradi.end(), [](const Prikazy::TPrikaz *a, const Prikazy::TPrikaz *b) {
        return std::pair(a->Oblast, a->Index) < std::pair(b->Oblast, b->Index);
    });
    for (const Prikazy::TPrikaz *p : std::as_const(poradi)) {
        const QString nazev = p->List();
        platform::TabSheet *list = nullptr;
        const auto registrace = RegistrListu::Najit(nazev);
        if (registrace && registrace->Oblast == p->Oblast && registrace->Index == p->Index
            && registrace->Tvorba) {
            // A sheet costs its building only when it is shown or asked for (Postavit); until
            // then an empty sheet with its name and caption holds its place.
            list = new platform::TabSheet;
            list->setObjectName(nazev);
            list->setCaption(p->Titulek);
            platform::setTag(list, -1);
            FCekajici.insert(nazev, { list, registrace->Tvorba });
        } else {
            if (registrace)
                qWarning("Sheet %s is registered for another place; a stand-in takes its place",
                    qPrintable(nazev));
            list = new TNahradniList(nazev, p->Titulek);
        }
        list->setTabVisible(false);
        FVypocty[static_cast<int>(p->Oblast)]->addPage(list);
        FListy.insert(nazev, list);
    }
    // The sheet an area shows is built before it is shown: when its calculation becomes the
    // active one, and when its area does.
    for (platform::PageControl *pc : FVypocty)
        connect(pc, &platform::PageControl::pageAboutToActivate, this,
            [this, pc](int index) { PostavitNaMiste(pc, index); });
    // An area's side bar gets its items, and its sheet is built, before the area is shown.
    connect(FpcModuly, &platform::PageControl::pageAboutToActivate, this, [this](int oblast) {
        if (oblast < 0 || oblast >= Prikazy::PocetOblasti)
            return;
        NaplnitBocniListu(static_cast<TOblast>(oblast));
        PostavitNaMiste(FVypocty[oblast], FVypocty[oblast]->activePageIndex());
    });
}

void TFormHlavni::PostavitNaMiste(const platform::PageControl *Pc, int Index)
{
    if (const platform::TabSheet *misto = Pc->page(Index); misto && FCekajici.contains(misto->objectName()))
        Postavit(misto->objectName());
}

platform::TabSheet *TFormHlavni::Postavit(const QString &Nazev)
{
    const auto cekajici = FCekajici.constFind(Nazev);
    if (cekajici == FCekajici.constEnd())
        return nullptr;
    const TCekajici c = *cekajici;
    FCekajici.erase(cekajici);
    platform::TabSheet *list = c.Tvorba();
    list->setObjectName(Nazev);
    if (list->caption().isEmpty())
        list->setCaption(c.Misto->caption());
    list->setTabVisible(false);
    platform::PageControl *pc = c.Misto->pageControl();
    pc->replacePage(pc->indexOf(c.Misto), list);
    FListy.insert(Nazev, list);
    if (FAktualniList == c.Misto)
        FAktualniList = list;
    delete c.Misto;
    PripravitList(list);
    return list;
}

QAction *TFormHlavni::Akce(const QString &Nazev) const
{
    return FAkce.value(Nazev);
}

platform::TabSheet *TFormHlavni::List(const QString &Nazev)
{
    if (platform::TabSheet *list = Postavit(Nazev))
        return list;
    return FListy.value(Nazev);
}

platform::PageControl *TFormHlavni::Vypocty(TOblast Oblast) const
{
    return FVypocty[static_cast<int>(Oblast)];
}

QToolBar *TFormHlavni::BocniLista(TOblast Oblast)
{
    NaplnitBocniListu(Oblast);
    return FBocniListy[static_cast<int>(Oblast)];
}

QPushButton *TFormHlavni::PolozkaBocniListy(const QString &Akce)
{
    if (const Prikazy::TPrikaz *p = Prikazy::PodleAkce(Akce))
        NaplnitBocniListu(p->Oblast);
    return FPolozkyListy.value(Akce);
}
