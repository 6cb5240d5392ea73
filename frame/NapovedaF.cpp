#include "frame/NapovedaF.h"

#include "frame/JazykXML.h"
#include "frame/KontextNapovedy.h"
#include "frame/KostraListu.h"
#include "frame/NapovedaRozhrani.h"
#include "platform/ScreenFit.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/TabSheet.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QKeyEvent>
#include <QPointer>
#include <QStyle>
#include <QTabBar>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWindow>
#include <QXmlStreamReader>

TFormNapoveda *FormNapoveda = nullptr;

namespace {

const QString Sekce = QStringLiteral("FormNapoveda");
const QString SouborMapy = QStringLiteral("mapa.xml");
const QString VychoziObsah = QStringLiteral("obsah.html");

// The map of the help folder: the contents page and the page of each context number.
struct TMapa
{
    QString Obsah = VychoziObsah;
    QHash<int, QString> Temata;
};

// A missing or malformed map leaves the contents page and the "<number>.html" fallback.
TMapa NactiMapu(const QString &slozka)
{
    TMapa mapa;
    QFile soubor(QDir(slozka).filePath(SouborMapy));
    if (!soubor.open(QIODevice::ReadOnly))
        return mapa;
    QXmlStreamReader xml(&soubor);
    TMapa nactena;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("napoveda")) {
            const QString obsah = xml.attributes().value(QLatin1String("obsah")).toString();
            if (!obsah.isEmpty())
                nactena.Obsah = obsah;
            continue; // into the topics
        }
        if (xml.name() == QLatin1String("tema")) {
            bool cislo = false;
            const int kontext = xml.attributes().value(QLatin1String("kontext")).toInt(&cislo);
            const QString stranka = xml.attributes().value(QLatin1String("stranka")).toString();
            if (cislo && kontext > 0 && !stranka.isEmpty())
                nactena.Temata.insert(kontext, stranka);
        }
        xml.skipCurrentElement();
    }
    return xml.hasError() ? mapa : nactena;
}

} // namespace

// The browser of the help window: a page that is not there loads as the window's message.
class TProhlizecNapovedy : public QTextBrowser
{
public:
    TProhlizecNapovedy(TFormNapoveda *okno)
        : QTextBrowser(okno)
        , FOkno(okno)
    { }

    QVariant loadResource(int typ, const QUrl &jmeno) override
    {
        if (typ == QTextDocument::HtmlResource) {
            const QUrl adresa = jmeno.isRelative() ? source().resolved(jmeno) : jmeno;
            if (adresa.isLocalFile() && !QFileInfo(adresa.toLocalFile()).isFile())
                return FOkno->ZpravaChybiStranka(adresa);
        }
        return QTextBrowser::loadResource(typ, jmeno);
    }

private:
    TFormNapoveda *FOkno;
};

TFormNapoveda::TFormNapoveda(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , FNadpisChyby(QStringLiteral("Téma nápovědy není k dispozici"))
    , FTemaChybi(QStringLiteral("Pro téma nápovědy č. %1 nebyla nalezena žádná stránka."))
    , FStrankaChybi(QStringLiteral("Soubor „%1“ nebyl nalezen."))
    , FOdkazObsah(QStringLiteral("Přejít na obsah nápovědy"))
{
    setObjectName(QStringLiteral("FormNapoveda"));
    setWindowTitle(QStringLiteral("Pelvantor 8 - Nápověda"));
    // An open help window neither keeps the program running nor outlives the main window.
    setAttribute(Qt::WA_QuitOnClose, false);
    platform::fitToScreen(*this, QSize(800, 600));

    tbNastroje = new QToolBar(this);
    tbNastroje->setObjectName(QStringLiteral("tbNastroje"));
    tbNastroje->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    tbNastroje->setMovable(false);
    aObsah = tbNastroje->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), QStringLiteral("Obsah"));
    aObsah->setObjectName(QStringLiteral("aObsah"));
    aZpet = tbNastroje->addAction(style()->standardIcon(QStyle::SP_ArrowBack), QStringLiteral("Zpět"));
    aZpet->setObjectName(QStringLiteral("aZpet"));
    aZpet->setShortcut(QKeySequence::Back);
    aZpet->setEnabled(false);
    aVpred = tbNastroje->addAction(style()->standardIcon(QStyle::SP_ArrowForward), QStringLiteral("Vpřed"));
    aVpred->setObjectName(QStringLiteral("aVpred"));
    aVpred->setShortcut(QKeySequence::Forward);
    aVpred->setEnabled(false);

    tbNapoveda = new TProhlizecNapovedy(this);
    tbNapoveda->setObjectName(QStringLiteral("tbNapoveda"));
    tbNapoveda->setOpenExternalLinks(true);
    tbNapoveda->document()->setDocumentMargin(12);

    auto *rozlozeni = new QVBoxLayout(this);
    rozlozeni->setContentsMargins(0, 0, 0, 0);
    rozlozeni->setSpacing(0);
    rozlozeni->addWidget(tbNastroje);
    rozlozeni->addWidget(tbNapoveda);

    connect(aObsah, &QAction::triggered, this, &TFormNapoveda::ZobrazObsah);
    connect(aZpet, &QAction::triggered, tbNapoveda, &QTextBrowser::backward);
    connect(aVpred, &QAction::triggered, tbNapoveda, &QTextBrowser::forward);
    connect(tbNapoveda, &QTextBrowser::backwardAvailable, aZpet, &QAction::setEnabled);
    connect(tbNapoveda, &QTextBrowser::forwardAvailable, aVpred, &QAction::setEnabled);
}

TFormNapoveda::~TFormNapoveda()
{
    if (FormNapoveda == this)
        FormNapoveda = nullptr;
}

QString TFormNapoveda::Slozka() const
{
    if (!FSlozka.isEmpty())
        return FSlozka;
    const QString umisteni = napoveda::Umisteni();
    return umisteni.isEmpty() ? QStringLiteral("lng/help") : umisteni;
}

QString TFormNapoveda::StrankaTematu(int kontext) const
{
    const TMapa mapa = NactiMapu(Slozka());
    if (kontext <= 0)
        return mapa.Obsah;
    const QString vlastni = QString::number(kontext) + QStringLiteral(".html");
    if (QFileInfo(QDir(Slozka()).filePath(vlastni)).isFile())
        return vlastni;
    return mapa.Temata.value(kontext, vlastni);
}

void TFormNapoveda::ZobrazTema(int kontext)
{
    Zobrazit(StrankaTematu(kontext), kontext);
}

void TFormNapoveda::ZobrazObsah()
{
    Zobrazit(StrankaTematu(0), 0);
}

QUrl TFormNapoveda::Stranka() const
{
    return tbNapoveda->source();
}

void TFormNapoveda::Zobrazit(const QString &stranka, int kontext)
{
    FKontext = kontext;
    tbNapoveda->setSource(AdresaStranky(stranka));
    FKontext = 0;
}

QUrl TFormNapoveda::AdresaStranky(const QString &stranka) const
{
    const qsizetype kotva = stranka.indexOf(QLatin1Char('#'));
    QUrl adresa = QUrl::fromLocalFile(QDir(Slozka()).absoluteFilePath(stranka.left(kotva)));
    if (kotva >= 0)
        adresa.setFragment(stranka.mid(kotva + 1));
    return adresa;
}

QString TFormNapoveda::ZpravaChybiStranka(const QUrl &stranka) const
{
    QString html = QStringLiteral("<html><head>");
    // the pages' own look, when the folder has it
    const QUrl styl = AdresaStranky(QStringLiteral("napoveda.css"));
    if (QFileInfo::exists(styl.toLocalFile()))
        html += QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"")
            + styl.toString(QUrl::FullyEncoded) + QStringLiteral("\">");
    html += QStringLiteral("</head><body><h1>") + FNadpisChyby.toHtmlEscaped() + QStringLiteral("</h1>");
    if (FKontext > 0)
        html += QStringLiteral("<p>") + FTemaChybi.arg(FKontext).toHtmlEscaped() + QStringLiteral("</p>");
    html += QStringLiteral("<p>")
        + FStrankaChybi.arg(QDir::toNativeSeparators(stranka.toLocalFile())).toHtmlEscaped()
        + QStringLiteral("</p><p><a href=\"") + AdresaStranky(StrankaTematu(0)).toString(QUrl::FullyEncoded)
        + QStringLiteral("\">") + FOdkazObsah.toHtmlEscaped() + QStringLiteral("</a></p></body></html>");
    return html;
}

void TFormNapoveda::NactiTexty()
{
    const auto prevzit = [](QString &cil, const QString &klic) {
        const QString text = JazykXML.Retezec(Sekce, klic);
        if (!text.isEmpty())
            cil = text;
    };
    QString titulek = windowTitle();
    prevzit(titulek, Sekce);
    setWindowTitle(titulek);
    for (QAction *akce : { aObsah, aZpet, aVpred }) {
        QString text = akce->text();
        prevzit(text, akce->objectName());
        akce->setText(text);
    }
    prevzit(FNadpisChyby, QStringLiteral("rsNAPOVEDANENI"));
    prevzit(FTemaChybi, QStringLiteral("rsTEMACHYBI"));
    prevzit(FStrankaChybi, QStringLiteral("rsSTRANKACHYBI"));
    prevzit(FOdkazObsah, QStringLiteral("rsOBSAHNAPOVEDY"));
}

bool TFormNapoveda::event(QEvent *event)
{
    if (event->type() == QEvent::WindowBlocked)
        NadDialogem();
    return QWidget::event(event);
}

void TFormNapoveda::showEvent(QShowEvent *event)
{
    NactiTexty();
    NadDialogem();
    QWidget::showEvent(event);
    platform::fitToScreen(*this, size()); // inside the screen it opens on
}

void TFormNapoveda::NadDialogem()
{
    // A modal dialog blocks every window but those that stand over it: as one of them, the help
    // window takes clicks, the wheel and keys while the dialog is open; with none open, it stands
    // on its own.
    if (windowHandle())
        windowHandle()->setTransientParent(QGuiApplication::modalWindow());
}

namespace {

TFormNapoveda *OknoNapovedy()
{
    if (!FormNapoveda) {
        FormNapoveda = new TFormNapoveda;
        static const bool uklid = [] {
            QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { delete FormNapoveda; });
            return true;
        }();
        Q_UNUSED(uklid)
    }
    return FormNapoveda;
}

void Ukazat(TFormNapoveda *okno)
{
    okno->setWindowState(okno->windowState() & ~Qt::WindowMinimized);
    okno->show();
    okno->raise();
    okno->activateWindow();
}

} // namespace

void NapovedaTema(int kontext)
{
    TFormNapoveda *okno = OknoNapovedy();
    okno->NactiTexty(); // the message of a missing page is built while the topic loads
    okno->ZobrazTema(kontext);
    Ukazat(okno);
}

void NapovedaObsah()
{
    NapovedaTema(0);
}

namespace {

// The topic of the controls on a page: the first of them that carries one.
int KontextStranky(const QWidget *Stranka)
{
    if (!Stranka)
        return 0;
    const QList<QWidget *> prvky = Stranka->findChildren<QWidget *>();
    for (const QWidget *prvek : prvky) {
        if (const int kontext = napoveda::KontextOf(prvek); kontext > 0)
            return kontext;
    }
    return 0;
}

// The topic a dialog takes from the window it was opened over (KontextNad), set when it is shown.
constexpr char KontextNadProperty[] = "HelpContextOfOpener";

// The tabs of a page control stand for the page they show, which is not among their parents.
int KontextZalozek(const QWidget *W)
{
    const auto *stranky = qobject_cast<const platform::PageControl *>(W->parentWidget());
    return stranky && stranky->tabBar() == W ? KontextStranky(stranky->activePage()) : 0;
}

} // namespace

int KontextPrvku(const QWidget *W)
{
    for (const QWidget *w = W; w; w = w->parentWidget()) {
        if (const int kontext = napoveda::KontextOf(w); kontext > 0)
            return kontext;
        if (const int kontext = KontextZalozek(w); kontext > 0)
            return kontext;
        // A control of a calculation sheet without a topic of its own (a sub-page built later, its
        // tab) has the sheet's; the area above it holds other sheets' topics.
        if (qobject_cast<const TKostraListu *>(w)) {
            const int kontext = KontextStranky(w);
            return kontext > 0 ? kontext : napoveda::Obsah;
        }
        // A dialog without a topic of its own has that of the page it was opened over.
        if (w->isWindow()) {
            if (napoveda::BezStranky(w))
                return napoveda::Obsah;
            if (const int kontext = w->property(KontextNadProperty).toInt(); kontext > 0)
                return kontext;
        }
    }
    return napoveda::Obsah;
}

namespace {

// The topic of the window a dialog opens over: that of the control focused there (or of the
// window itself, a dialog over a dialog), else that of the calculation sheet shown there, as when
// the focus is on the main window's side bar.
int KontextNad(const QWidget *Okno)
{
    if (!Okno)
        return napoveda::Obsah;
    if (const int kontext = KontextPrvku(Okno->focusWidget() ? Okno->focusWidget() : Okno); kontext > 0)
        return kontext;
    for (const TKostraListu *list : Okno->findChildren<TKostraListu *>()) {
        if (list->isVisible())
            return KontextStranky(list);
    }
    return napoveda::Obsah;
}

// F1 anywhere in the program: the key goes to the focused widget first, so its topic wins. A
// dialog takes the topic of the window it opens over as it is shown.
class TKlavesaNapovedy : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *objekt, QEvent *udalost) override
    {
        if (udalost->type() == QEvent::Show && !udalost->spontaneous()) {
            auto *dialog = qobject_cast<QDialog *>(objekt);
            if (dialog && dialog->isWindow() && !napoveda::BezStranky(dialog)) {
                const QWidget *nad = QApplication::activeWindow();
                if (!nad || nad == dialog)
                    nad = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
                dialog->setProperty(KontextNadProperty, KontextNad(nad));
            }
        }
        if (udalost->type() == QEvent::KeyPress) {
            const auto *klavesa = static_cast<QKeyEvent *>(udalost);
            if (klavesa->key() == Qt::Key_F1 && klavesa->modifiers() == Qt::NoModifier) {
                const QWidget *prvek = QApplication::focusWidget();
                if (!prvek)
                    prvek = qobject_cast<const QWidget *>(objekt);
                napoveda::Zobrazit(KontextPrvku(prvek));
                return true;
            }
        }
        return QObject::eventFilter(objekt, udalost);
    }
};

} // namespace

void InstalovatNapovedu()
{
    napoveda::NastavitZobrazeni(NapovedaTema);
    static QPointer<TKlavesaNapovedy> klavesa;
    if (!klavesa) {
        klavesa = new TKlavesaNapovedy(qApp);
        qApp->installEventFilter(klavesa);
    }
}
