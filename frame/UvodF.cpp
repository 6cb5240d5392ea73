/*
 * Builds a small borderless splash window out of four labels laid over a fixed-size picture, and
 * fills in the version text only when the window is shown. Each show first positions the window
 * over the visible main window, or on the screen if there is none, and then reads the version from
 * the chosen program file. The placement and the file therefore have to be set before showing, or
 * they wait for the next show. A close request is turned into a signal and leaves the window open.
 */
#include "frame/UvodF.h"

#include "frame/Hlaseni.h"
#include "frame/SoubUtility.h"
#include "frame/convar.h"
#include "platform/Exception.h"
#include "platform/Modal.h"
#include "platform/widgets/FieldPalette.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPixmap>
#include <QPixmapCache>
#include <QScreen>

namespace {

constexpr int Sirka = 450, Vyska = 250;

QFont Pismo(const QString &rodina, int pixely, bool tucne = false)
{
    // Sized in pixels, not points, so the text keeps its proportion to the labels' fixed pixel
    // positions whatever the font DPI.
    QFont pismo(rodina);
    pismo.setPixelSize(pixely);
    pismo.setBold(tucne);
    return pismo;
}

// The artwork, rendered from art/uvod.svg when the program was built, sharp on a screen of
// double density too.
QPixmap Obrazek(qreal pomer)
{
    // A ratio of 1.25 or 1.5 still takes the single picture; 1.75 or 2 takes the double one.
    const bool dvojity = pomer > 1.5;
    const QString soubor
        = dvojity ? QStringLiteral(":/frame/art/uvod@2x.png") : QStringLiteral(":/frame/art/uvod.png");
    // Read once: the splash shows again when the main window is first shown.
    QPixmap obrazek;
    if (!QPixmapCache::find(soubor, &obrazek)) {
        obrazek.load(soubor);
        QPixmapCache::insert(soubor, obrazek);
    }
    obrazek.setDevicePixelRatio(dvojity ? 2 : 1);
    return obrazek;
}

} // namespace

TFormUvod::TFormUvod(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , FSouborProgramu(QCoreApplication::applicationFilePath())
{
    setObjectName(QStringLiteral("FormUvod"));
    setFixedSize(Sirka, Vyska);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, Qt::white);
    setPalette(paleta);
    setAutoFillBackground(true);
    // every child shows it too, as none sets its own
    setCursor(Qt::BusyCursor);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, Sirka, Vyska);
    Image1->setPixmap(Obrazek(devicePixelRatioF()));

    lblFirma = new QLabel(QStringLiteral("Kwerta · software pro strojírenskou praxi"), this);
    lblFirma->setObjectName(QStringLiteral("lblFirma"));
    lblFirma->setFont(Pismo(QStringLiteral("Verdana"), 13));
    lblFirma->move(8, 188);
    lblFirma->adjustSize();

    Label1 = new QLabel(QStringLiteral("8"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(Pismo(QStringLiteral("Verdana"), 48));
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    platform::setCaptionColor(Label1, QColor(0xd9, 0x82, 0x2b));
    Label1->move(403, 34);
    Label1->adjustSize();

    // This text stays on screen if reading the version in FormShow throws.
    lblVerze = new QLabel(QStringLiteral("8.0.0"), this);
    lblVerze->setObjectName(QStringLiteral("lblVerze"));
    lblVerze->setFont(Pismo(QStringLiteral("Tahoma"), 19, true));
    platform::setCaptionColor(lblVerze, QColor(0x00, 0x00, 0x40));
    // The box spans x = 450 - 8 - 200 = 242 to 442, so a longer version grows to the left.
    lblVerze->setAlignment(Qt::AlignRight | Qt::AlignTop);
    // right-aligned: the text ends where the designed "8.0.0" ends
    lblVerze->setGeometry(Sirka - 8 - 200, 182, 200, 26);
}

void TFormUvod::showEvent(QShowEvent *event)
{
    // Placed before FormShow, which may raise an error box, so the window is already in position
    // by then.
    Umistit();
    QWidget::showEvent(event);
    FormShow();
}

void TFormUvod::closeEvent(QCloseEvent *event)
{
    // An ignored event also makes a call of close() fail, so code that wants the splash gone must
    // hide or destroy it.
    event->ignore();
    Q_EMIT zavritPozadano();
}

void TFormUvod::FormShow()
{
    try {
        lblVerze->setText(SouboroveInfo.Verze(FSouborProgramu, vtOprava));
    } catch (const platform::Exception &e) {
        Hlaseni.Dialog(tdChyba, convar::ChybaKroku(QStringLiteral("0800001"), e.message()),
            convar::NadpisChyby(), platform::mb::Ok);
    }
}

void TFormUvod::Umistit()
{
    // Stays null until a visible main window is found, which selects the screen fallback below.
    QRect kolem;
    if (FPlacement == Placement::MainWindowCentre) {
        for (QWidget *okno : QApplication::topLevelWidgets()) {
            if (okno->objectName() == QLatin1String("FormHlavni") && okno->isVisible())
                kolem = okno->frameGeometry();
        }
    }
    if (kolem.isNull()) {
        const QScreen *obrazovka = screen() ? screen() : QGuiApplication::primaryScreen();
        if (!obrazovka)
            return;
        kolem = obrazovka->availableGeometry();
    }
    // On a free area of 1920 by 1040 at the origin, the centre (959, 519) puts the top left corner
    // at (735, 395).
    QRect misto = geometry();
    misto.moveCenter(kolem.center());
    move(misto.topLeft());
}
