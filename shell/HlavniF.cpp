#include "shell/HlavniF.h"

#include "frame/Hlaseni.h"
#include "frame/MoznostiF.h"
#include "frame/NapovedaF.h"
#include "frame/NapovedaRozhrani.h"
#include "frame/Nastaveni.h"
#include "frame/SouborSeznamu.h"
#include "frame/UvodF.h"
#include "frame/VyberF.h"
#include "platform/Exception.h"
#include "platform/Modal.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/StatusBar.h"
#include "platform/widgets/TabSheet.h"
#include "shell/PolohaOkna.h"
#include "shell/StavNumLock.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScreen>
#include <QStatusTipEvent>
#include <QTimer>

#include <functional>

TFormHlavni *FormHlavni = nullptr;

namespace {

// The smallest window; larger where a page needs more.
constexpr QSize NejmensiOkno(925, 600);

} // namespace

TFormHlavni::TFormHlavni(QWidget *parent)
    : QMainWindow(parent)
{
    hlavni::NastavitOkno(this);
    SouborSeznamu::PozadatZavreni(false);
    setObjectName(QStringLiteral("FormHlavni"));
    setWindowTitle(convar::NazevAplikace);
    setMinimumSize(NejmensiOkno);
    resize(1000, 700);
    FNastaveniMenu.StylMenu = 0;
    FNastaveniMenu.StinyMenu = true;
    FNastaveniMenu.DruhAnimaceMenu = 1;
    FNastaveniMenu.DobaTrvaniAnimaceMenu = 150;
    FNastaveniMenu.SkryvatPolozkyMenu = false;
    FNastaveniMenu.DobaSkryvaniPolozekMenu = 4000;

    VytvoritAkce();
    VytvoritNabidky();
    VytvoritNastroje();
    VytvoritOblasti();
    FJvStatusBar1 = new platform::StatusBar(this);
    FJvStatusBar1->setObjectName(QStringLiteral("JvStatusBar1"));
    setStatusBar(FJvStatusBar1);

    FNumLock = new TStavNumLock(this);
    FNecinnost = new QTimer(this);
    FNecinnost->setInterval(250);
    connect(FNecinnost, &QTimer::timeout, this, &TFormHlavni::AplikaceIdle);
    FOdlozeneZavreni = new QTimer(this);
    FOdlozeneZavreni->setSingleShot(true);
    FOdlozeneZavreni->setInterval(50);
    connect(FOdlozeneZavreni, &QTimer::timeout, this, &QWidget::close);
    // The edit commands act on the numeric fields also when their keys reach a field first.
    qApp->installEventFilter(this);
    FormCreate();
}

TFormHlavni::~TFormHlavni()
{
    qApp->removeEventFilter(this);
    if (hlavni::Okno() == this)
        hlavni::NastavitOkno(nullptr);
}

void TFormHlavni::FormCreate()
{
    convar::TNastaveniOkna okno;
    convar::CtiRegistr(okno);
    PouzitNastaveniOkna(okno);
    moznosti::PouzitMenu(FNastaveniMenu);
    FNactenaNastaveni = convar::HodnotyNastaveni(NastaveniOkna());
    // The hint handler is the status-tip branch of event().
    napoveda::NastavitUmisteni(QStringLiteral("lng/help"));
    InstalovatNapovedu();
    FormatVstupu = QLocale();
}

void TFormHlavni::PouzitNastaveniOkna(const convar::TNastaveniOkna &okno)
{
    for (auto [cil, zdroj] : { std::pair { &FNastaveniMenu.StylMenu, &okno.StylMenu },
             { &FNastaveniMenu.DruhAnimaceMenu, &okno.DruhAnimaceMenu },
             { &FNastaveniMenu.DobaTrvaniAnimaceMenu, &okno.DobaTrvaniAnimaceMenu },
             { &FNastaveniMenu.DobaSkryvaniPolozekMenu, &okno.DobaSkryvaniPolozekMenu } })
        if (zdroj->has_value())
            *cil = *zdroj;
    if (okno.StinyMenu)
        FNastaveniMenu.StinyMenu = okno.StinyMenu;
    if (okno.SkryvatPolozkyMenu)
        FNastaveniMenu.SkryvatPolozkyMenu = okno.SkryvatPolozkyMenu;
    if (okno.RezneRychlosti) {
        FRezneRychlosti = *okno.RezneRychlosti;
        if (auto *pc = findChild<platform::PageControl *>(QStringLiteral("pcRezneRychlosti")))
            pc->setActivePageIndex(FRezneRychlosti);
    }
    if (okno.Maximalni.value_or(false)) {
        setWindowState(windowState() | Qt::WindowMaximized);
        return;
    }
    if (!okno.Vlevo && !okno.Nahore && !okno.Vyska && !okno.Sirka)
        return; // designed size, placed by the window manager
    const QRect r = geometry();
    QList<QRect> obrazovky;
    for (const QScreen *obrazovka : QGuiApplication::screens())
        obrazovky << obrazovka->availableGeometry();
    // A geometry on no screen keeps the designed one.
    if (const auto poloha = PolohaNaObrazovce(okno.Vlevo.value_or(r.left()), okno.Nahore.value_or(r.top()),
            okno.Sirka.value_or(r.width()), okno.Vyska.value_or(r.height()), obrazovky))
        setGeometry(*poloha);
}

convar::TNastaveniOkna TFormHlavni::NastaveniOkna() const
{
    convar::TNastaveniOkna okno = FNastaveniMenu;
    okno.Maximalni = isMaximized();
    const QRect r = normalGeometry().isValid() ? normalGeometry() : geometry();
    okno.Vlevo = r.left();
    okno.Nahore = r.top();
    okno.Vyska = r.height();
    okno.Sirka = r.width();
    const auto *rezne = findChild<platform::PageControl *>(QStringLiteral("pcRezneRychlosti"));
    okno.RezneRychlosti = rezne ? rezne->activePageIndex() : FRezneRychlosti;
    const auto *pole = findChild<platform::ComboBox *>(QStringLiteral("cbxZakUchylPole"));
    const auto *stupen = findChild<platform::ComboBox *>(QStringLiteral("cbxZakUchylStupen"));
    okno.ZaklUchPole = pole ? pole->itemIndex() : convar::ZaklUchPoleIdx;
    okno.ZaklUchStupen = stupen ? stupen->itemIndex() : convar::ZaklUchStupenIdx;
    return okno;
}

void TFormHlavni::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (FZobrazeno)
        return;
    FZobrazeno = true;
    FormShow();
}

void TFormHlavni::FormShow()
{
    FPripravuje = true;
    // A second splash stands over the screen's centre while the window is being prepared; a
    // close request that reaches it is one for the program.
    std::unique_ptr<TFormUvod> uvod = FUvod ? std::move(FUvod) : std::make_unique<TFormUvod>();
    uvod->setPlacement(TFormUvod::Placement::ScreenCentre);
    connect(uvod.get(), &TFormUvod::zavritPozadano, this, &QWidget::close);
    uvod->show();
    uvod->repaint();

    const QList<std::pair<const char *, std::function<void()>>> kroky = {
        { "0801001", [this] { NactiJazyk(); } },
        { "0801002", [this] { ObarviJenProCteni(); } },
        { "0801003",
            [this] {
                NastavNadpisyJednotek();
                NastavFormatyCisel();
                NastavFormatyCisel();
            } },
        { "0801004",
            [this] {
                FPripraveno = true;
                ObnovPosledniPrikaz();
            } },
        { "0801005",
            [this] {
                if (convar::VyberPolozek)
                    ZobrazitVyber();
            } },
        { "0801006",
            [this] {
                if (convar::VyberPolozek)
                    ObnovPosledniPrikaz();
            } },
    };
    for (const auto &[kod, krok] : kroky) {
        // A close asked for while a step read a list ends the program; no step after it
        // (the quick selection) holds that up.
        if (SouborSeznamu::ZavreniPozadano())
            break;
        try {
            krok();
        } catch (const platform::Exception &e) {
            Hlaseni.Dialog(
                tdChyba, convar::ChybaKroku(QLatin1String(kod), e.message()), convar::NadpisChyby(), 0);
        }
    }
    // The splash goes from the screen but is kept: a close request the window manager sent it
    // while the steps ran (a list being read holds back the user's input, and this request with
    // it) reaches it once the message loop takes input again, and then closes the program.
    uvod->hide();
    FUvod = std::move(uvod);
    FPripravuje = false;
}

void TFormHlavni::PrevzitUvod(std::unique_ptr<TFormUvod> Uvod)
{
    FUvod = std::move(Uvod);
}

void TFormHlavni::ZobrazitVyber()
{
    // The window stores the chosen calculation's code in PosledniPrikaz when it is confirmed.
    if (FormVyber)
        platform::execDialog(*FormVyber);
}

void TFormHlavni::FormActivate()
{
    FNecinnost->start();
}

void TFormHlavni::AplikaceIdle()
{
    FJvStatusBar1->setPanelText(platform::StatusBar::HintPanel, FHint);
    FJvStatusBar1->setPanelText(
        platform::StatusBar::NumLockPanel, FNumLock->Zapnuty() ? QStringLiteral("NUM") : QString());
}

void TFormHlavni::AplikaceHint(const QString &Hint)
{
    FHint = Hint;
    FJvStatusBar1->setPanelText(platform::StatusBar::HintPanel, Hint);
}

bool TFormHlavni::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::StatusTip:
        // The long hint of the control or action under the mouse; the panels stay.
        AplikaceHint(static_cast<QStatusTipEvent *>(event)->tip());
        return true;
    case QEvent::WindowActivate:
        FormActivate();
        break;
    case QEvent::LayoutRequest: {
        // Never smaller than its pages need: a page squeezed below that lays its fields over
        // their captions and units and cuts their numbers.
        const bool vysledek = QMainWindow::event(event);
        setMinimumSize(NejmensiOkno.expandedTo(layout()->totalMinimumSize()));
        return vysledek;
    }
    default:
        break;
    }
    return QMainWindow::event(event);
}

bool TFormHlavni::UlozitSeznamy()
{
    // Every user list that changed since it was last saved. One that cannot be saved is not let
    // go without the user's choice: he may keep the window open, or have the rows saved to a copy.
    for (const hlavni::TSeznam &seznam : hlavni::Seznamy()) {
        if (!seznam.Ulozeno || !seznam.Ulozit || seznam.Ulozeno())
            continue;
        try {
            seznam.Ulozit();
        } catch (const platform::Exception &e) {
            if (!SouborSeznamu::NabidnoutKopii(seznam.Obsah(), e.message()))
                return false;
        }
    }
    return true;
}

bool TFormHlavni::FormClose()
{
    // The lists first: a close called off there writes nothing more, the settings neither.
    if (!UlozitSeznamy())
        return false;
    convar::ZapisRegistr(NastaveniOkna(), FNactenaNastaveni);
    return true;
}

bool TFormHlavni::MuzeZavrit() const
{
    // Not while the first show runs (the program could not end with the window yet), nor while
    // a list is read (the page that reads it has not finished) or a box waits for its answer.
    return !FPripravuje && !SouborSeznamu::NacitaSe() && !SouborSeznamu::Prochazi()
        && !QApplication::activeModalWidget();
}

void TFormHlavni::closeEvent(QCloseEvent *event)
{
    // A request that comes too early is kept, not lost: the window closes once it can. One that
    // comes while a list is read or taken in stops that, so that is soon.
    if (!MuzeZavrit()) {
        if (SouborSeznamu::NacitaSe() || SouborSeznamu::Prochazi())
            SouborSeznamu::PozadatZavreni(true);
        event->ignore();
        FOdlozeneZavreni->start();
        return;
    }
    FOdlozeneZavreni->stop();
    if (!FormClose()) {
        // The window stays as it was: the lists read from now on are read again.
        SouborSeznamu::PozadatZavreni(false);
        event->ignore();
        return;
    }
    FNecinnost->stop();
    event->accept();
}
