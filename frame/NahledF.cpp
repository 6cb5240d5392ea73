#include "frame/NahledF.h"

#include "frame/Hlaseni.h"
#include "frame/JazykXML.h"
#include "frame/convar.h"
#include "frame/convar_duvody.h"
#include "platform/Modal.h"
#include "platform/ScreenFit.h"
#include "platform/export/Writer.h"
#include "platform/widgets/Tag.h"

#include <QAction>
#include <QGuiApplication>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

TFormNahled *FormNahled = nullptr;

namespace {

QAction *Akce(
    QWidget *Okno, const char *Jmeno, const QString &Titulek, const QString &Napoveda, const char *Obrazek)
{
    auto *akce = new QAction(Titulek, Okno);
    akce->setObjectName(QString::fromLatin1(Jmeno));
    akce->setToolTip(Napoveda);
    akce->setStatusTip(Napoveda);
    if (Obrazek)
        akce->setIcon(QIcon(QStringLiteral(":/frame/art/%1.svg").arg(QString::fromLatin1(Obrazek))));
    platform::setTag(akce, -1);
    Okno->addAction(akce);
    return akce;
}

} // namespace

TFormNahled::TFormNahled(QWidget *parent)
    : QDialog(parent)
    , FUlozit(QStringLiteral("sdUlozit"), QStringLiteral("Rich Text Format|*.rtf"))
{
    setObjectName(QStringLiteral("FormNahled"));
    platform::setTag(this, -1);
    setWindowTitle(QStringLiteral("Náhled tisku"));
    setWindowFlag(Qt::Tool);
    platform::fitToScreen(*this, QSize(634, 506), true);

    aZavrit = Akce(
        this, "aZavrit", QStringLiteral("Zavřít"), QStringLiteral("Zavře okno s náhledem"), "nahled-zavrit");
    aTisk = Akce(this, "aTisk", QStringLiteral("Tisk"), QStringLiteral("Vytiskne zobrazená data na tiskárnu"),
        "nahled-tisk");
    aTiskNastaveni = Akce(this, "aTiskNastaveni", QStringLiteral("Nastavení tiskárny..."),
        QStringLiteral("Nastavení tiskárny pro tisk a jejich vlastností"), "nahled-nastaveni");
    aStrankaNastaveni = Akce(this, "aStrankaNastaveni", QStringLiteral("Nastavení stránky..."),
        QStringLiteral("Nastavení stránky pro tisk"), nullptr);
    aUlozit = Akce(this, "aUlozit", QStringLiteral("Uložit..."),
        QStringLiteral("Uložení tiskové sestavy do souboru formátu .RTF"), "nahled-ulozit");
    connect(aZavrit, &QAction::triggered, this, &TFormNahled::aZavritExecute);
    connect(aTisk, &QAction::triggered, this, &TFormNahled::aTiskExecute);
    connect(aTiskNastaveni, &QAction::triggered, this, &TFormNahled::aTiskNastaveniExecute);
    connect(aStrankaNastaveni, &QAction::triggered, this, &TFormNahled::aStrankaNastaveniExecute);
    connect(aUlozit, &QAction::triggered, this, &TFormNahled::aUlozitExecute);

    atbNahled = new QToolBar(this);
    atbNahled->setObjectName(QStringLiteral("atbNahled"));
    atbNahled->setFixedHeight(42);
    atbNahled->setIconSize(QSize(32, 32));
    atbNahled->setToolButtonStyle(Qt::ToolButtonIconOnly);
    atbNahled->addAction(aZavrit);
    atbNahled->addSeparator();
    atbNahled->addAction(aTisk);
    atbNahled->addAction(aTiskNastaveni);
    atbNahled->addSeparator();
    atbNahled->addAction(aUlozit);

    redtNahled = new QTextEdit(this);
    redtNahled->setObjectName(QStringLiteral("redtNahled"));
    redtNahled->setReadOnly(true);
    redtNahled->setLineWrapMode(QTextEdit::NoWrap);
    redtNahled->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    redtNahled->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont pismo(QStringLiteral("Tahoma"));
    pismo.setPixelSize(11);
    redtNahled->setFont(pismo);

    auto *rozlozeni = new QVBoxLayout(this);
    rozlozeni->setContentsMargins(0, 0, 0, 0);
    rozlozeni->setSpacing(0);
    rozlozeni->addWidget(atbNahled);
    rozlozeni->addWidget(redtNahled);
}

QPrinter &TFormNahled::Tiskarna()
{
    // Made when first needed: a printer asks the print system for its devices.
    if (!FTiskarna) {
        FTiskarna = std::make_unique<QPrinter>(QPrinter::HighResolution);
        FTiskarna->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
            QMarginsF(25, 25, 25, 25), QPageLayout::Millimeter, QMarginsF(0, 0, 0, 0)));
    }
    return *FTiskarna;
}

TFormNahled::~TFormNahled() = default;

void TFormNahled::NactiRtf(const QByteArray &Rtf)
{
    FRtf = Rtf;
    redtNahled->document()->clear();
    CtiRtf(Rtf, *redtNahled->document());
}

void TFormNahled::aZavritExecute()
{
    close();
}

void TFormNahled::aTiskExecute()
{
    // A copy paginated to the printer's page inside its margins, so that the page layout
    // alone decides where the text goes.
    Tiskarna().setDocName(QStringLiteral("Sestava"));
    std::unique_ptr<QTextDocument> kopie(redtNahled->document()->clone());
    const QScreen *obrazovka = QGuiApplication::primaryScreen();
    const qreal dpi = obrazovka ? obrazovka->logicalDotsPerInchX() : 96.0;
    const QSizeF oblast = Tiskarna().pageLayout().paintRect(QPageLayout::Inch).size();
    kopie->setPageSize(oblast * dpi);
    kopie->print(&Tiskarna());
}

void TFormNahled::aTiskNastaveniExecute()
{
    QPrintDialog dialog(&Tiskarna(), this);
    dialog.setObjectName(QStringLiteral("dlgTiskNastaveni"));
    platform::execDialog(dialog);
}

void TFormNahled::aStrankaNastaveniExecute()
{
    QPageSetupDialog dialog(&Tiskarna(), this);
    dialog.setObjectName(QStringLiteral("dlgStrankaNastaveni"));
    platform::execDialog(dialog);
}

void TFormNahled::aUlozitExecute()
{
    if (!FUlozit.execute(this))
        return;
    try {
        platform::exports::saveAtomically(FUlozit.fileName(), FRtf);
    } catch (const platform::exports::SaveError &chyba) {
        Hlaseni.Dialog(tdChyba, convar::NelzeUlozit(FUlozit.fileName(), convar::DuvodUlozeni(chyba)),
            convar::rsCHYBA, 0);
    }
}
