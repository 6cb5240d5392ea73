// The colour buttons of the options dialog.
#include "frame/MoznostiF.h"

#include "platform/Modal.h"
#include "platform/widgets/Colors.h"

#include <QColorDialog>
#include <QEvent>
#include <QGridLayout>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QWidgetAction>

namespace {

constexpr int SloupcuPalety = 8;

QIcon Vzorek(const QColor &barva, const QSize &velikost, const QColor &okraj)
{
    QPixmap obrazek(velikost);
    obrazek.fill(Qt::transparent);
    QPainter malir(&obrazek);
    malir.setPen(okraj);
    malir.setBrush(barva);
    malir.drawRect(QRect(QPoint(0, 0), velikost).adjusted(0, 0, -1, -1));
    return QIcon(obrazek);
}

QString NazevBarvy(convar::TColor barva)
{
    for (const auto &b : TBarevneTlacitko::Paleta()) {
        if (b.Barva == barva)
            return b.Nazev;
    }
    const QColor c = platform::toQColor(barva);
    return QStringLiteral("R %1, G %2, B %3").arg(c.red()).arg(c.green()).arg(c.blue());
}

} // namespace

const QList<TBarevneTlacitko::TBarvaPalety> &TBarevneTlacitko::Paleta()
{
    static const QList<TBarvaPalety> paleta = {
        { 0x00000000, QStringLiteral("Černá") },
        { 0x00000080, QStringLiteral("Kaštanová") },
        { 0x00008000, QStringLiteral("Zelená") },
        { 0x00008080, QStringLiteral("Olivová") },
        { 0x00800000, QStringLiteral("Námořnická modrá") },
        { 0x00800080, QStringLiteral("Purpurová") },
        { 0x00808000, QStringLiteral("Modrozelená") },
        { 0x00808080, QStringLiteral("Šedá") },
        { 0x00C0C0C0, QStringLiteral("Stříbrná") },
        { 0x000000FF, QStringLiteral("Červená") },
        { 0x0000FF00, QStringLiteral("Limetková") },
        { 0x0000FFFF, QStringLiteral("Žlutá") },
        { 0x00FF0000, QStringLiteral("Modrá") },
        { 0x00FF00FF, QStringLiteral("Fuchsiová") },
        { 0x00FFFF00, QStringLiteral("Azurová") },
        { 0x00FFFFFF, QStringLiteral("Bílá") },
        { 0x00C0DCC0, QStringLiteral("Mentolová") },
        { 0x00F0CAA6, QStringLiteral("Blankytná") },
        { 0x00F0FBFF, QStringLiteral("Krémová") },
        { 0x00A4A0A0, QStringLiteral("Středně šedá") },
        { 0x0080FF80, QStringLiteral("Světle zelená") },
        { 0x008080FF, QStringLiteral("Světle červená") },
        { convar::clWindow, QStringLiteral("Barva okna") },
        { convar::clInfoBk, QStringLiteral("Barva bublinové nápovědy") },
    };
    return paleta;
}

TBarevneTlacitko::TBarevneTlacitko(QWidget *parent)
    : QToolButton(parent)
{
    // the swatch and the arrow both open the palette
    setPopupMode(QToolButton::MenuButtonPopup);
    connect(this, &QToolButton::clicked, this, &QToolButton::showMenu);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setIconSize(QSize(44, 14));

    auto *nabidka = new QMenu(this);
    auto *mrizka = new QWidget(nabidka);
    auto *rozlozeni = new QGridLayout(mrizka);
    rozlozeni->setContentsMargins(4, 4, 4, 4);
    rozlozeni->setSpacing(2);
    const QList<TBarvaPalety> &paleta = Paleta();
    for (int i = 0; i < paleta.size(); ++i) {
        auto *vzorek = new QToolButton(mrizka);
        vzorek->setAutoRaise(true);
        vzorek->setIconSize(QSize(16, 16));
        vzorek->setIcon(Vzorek(platform::toQColor(paleta[i].Barva), QSize(16, 16), Qt::darkGray));
        vzorek->setToolTip(paleta[i].Nazev);
        const convar::TColor barva = paleta[i].Barva;
        connect(vzorek, &QToolButton::clicked, this, [this, nabidka, barva] {
            nabidka->close();
            setBarva(barva);
        });
        rozlozeni->addWidget(vzorek, i / SloupcuPalety, i % SloupcuPalety);
    }
    auto *akcePalety = new QWidgetAction(nabidka);
    akcePalety->setDefaultWidget(mrizka);
    nabidka->addAction(akcePalety);
    nabidka->addSeparator();
    nabidka->addAction(QStringLiteral("Další barvy..."), this, &TBarevneTlacitko::VybratJinou);
    setMenu(nabidka);
    Prekreslit();
}

void TBarevneTlacitko::setBarva(convar::TColor Barva)
{
    FBarva = Barva;
    Prekreslit();
}

void TBarevneTlacitko::VybratJinou()
{
    QColorDialog dialog(platform::toQColor(FBarva), this);
    dialog.setWindowTitle(QStringLiteral("Barva"));
    if (platform::execDialog(dialog) == QDialog::Accepted)
        setBarva(platform::fromQColor(dialog.currentColor()));
}

void TBarevneTlacitko::changeEvent(QEvent *event)
{
    QToolButton::changeEvent(event);
    // a system colour follows the palette
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::EnabledChange)
        Prekreslit();
}

void TBarevneTlacitko::Prekreslit()
{
    const QColor barva
        = isEnabled() ? platform::toQColor(FBarva) : palette().color(QPalette::Disabled, QPalette::Button);
    setIcon(Vzorek(barva, iconSize(), palette().color(QPalette::Dark)));
    setToolTip(NazevBarvy(FBarva));
}
