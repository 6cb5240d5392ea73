#include "platform/widgets/BalloonHint.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QTimer>

namespace platform {

namespace {

// The widest a balloon's text runs before it wraps, in pixels.
constexpr int TextWidth = 400;

QStyle::StandardPixmap pixmapOf(BalloonHint::Icon icon)
{
    switch (icon) {
    case BalloonHint::Icon::Warning:
        return QStyle::SP_MessageBoxWarning;
    case BalloonHint::Icon::Error:
        return QStyle::SP_MessageBoxCritical;
    case BalloonHint::Icon::Question:
        return QStyle::SP_MessageBoxQuestion;
    default:
        return QStyle::SP_MessageBoxInformation;
    }
}

// The buttons on screen in the window of `control`, where they stand on the screen.
QList<QRect> buttonsBeside(const QWidget *control)
{
    QList<QRect> buttons;
    for (const QAbstractButton *button : control->window()->findChildren<QAbstractButton *>()) {
        if (button != control && button->isVisible())
            buttons << QRect(button->mapToGlobal(QPoint(0, 0)), button->size());
    }
    return buttons;
}

// How much of the buttons a balloon at `place` covers.
qint64 coveredArea(const QRect &place, const QList<QRect> &buttons)
{
    qint64 area = 0;
    for (const QRect &button : buttons) {
        const QRect covered = place.intersected(button);
        if (!covered.isEmpty())
            area += qint64(covered.width()) * covered.height();
    }
    return area;
}

// Where a balloon of `size` stands at `control`: below its middle, or where that covers a button
// of its window (the OK of a dialog below its last field), above it, right of it or left of it;
// each kept on the screen. Where every place covers a button, the one that covers least.
QPoint placeAt(const QWidget *control, QSize size)
{
    const QRect at(control->mapToGlobal(QPoint(0, 0)), control->size());
    QList<QPoint> places { QPoint(at.center().x(), at.bottom() + 1),
        QPoint(at.center().x(), at.top() - size.height()), QPoint(at.right() + 1, at.top()),
        QPoint(at.left() - size.width(), at.top()) };
    if (const QScreen *screen = control->screen()) {
        const QRect area = screen->availableGeometry();
        for (QPoint &place : places) {
            place.setX(qBound(area.left(), place.x(), area.right() - size.width()));
            place.setY(qBound(area.top(), place.y(), area.bottom() - size.height()));
        }
    }
    const QList<QRect> buttons = buttonsBeside(control);
    QPoint best = places.front();
    qint64 least = -1;
    for (const QPoint &place : std::as_const(places)) {
        const qint64 covered = coveredArea(QRect(place, size), buttons);
        if (least < 0 || covered < least) {
            best = place;
            least = covered;
        }
    }
    return best;
}

} // namespace

BalloonHint::BalloonHint(QWidget *parent)
    : QFrame(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput)
{
    // A click where the balloon stands goes to what lies under it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::ToolTipBase);
    setForegroundRole(QPalette::ToolTipText);
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    m_iconLabel = new QLabel(this);
    m_headerLabel = new QLabel(this);
    QFont bold = m_headerLabel->font();
    bold.setBold(true);
    m_headerLabel->setFont(bold);
    m_textLabel = new QLabel(this);
    m_textLabel->setWordWrap(true);
    m_textLabel->setMaximumWidth(TextWidth);
    layout->addWidget(m_iconLabel, 0, 0, 2, 1, Qt::AlignTop);
    layout->addWidget(m_headerLabel, 0, 1);
    layout->addWidget(m_textLabel, 1, 1);
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &BalloonHint::cancelHint);
}

void BalloonHint::activateHint(
    QWidget *control, const QString &text, Icon icon, const QString &header, int visibleMs)
{
    m_control = control;
    m_icon = icon;
    m_textLabel->setText(text);
    // A text that fits the balloon's width stays on one line; a longer one wraps at that width.
    m_textLabel->setWordWrap(false);
    const int oneLine = m_textLabel->sizeHint().width();
    m_textLabel->setWordWrap(true);
    m_textLabel->setMinimumWidth(qMin(oneLine, TextWidth));
    m_headerLabel->setText(header);
    m_headerLabel->setVisible(!header.isEmpty());
    if (icon == Icon::None) {
        m_iconLabel->clear();
        m_iconLabel->hide();
    } else {
        const int size = style()->pixelMetric(QStyle::PM_SmallIconSize);
        m_iconLabel->setPixmap(style()->standardIcon(pixmapOf(icon)).pixmap(size, size));
        m_iconLabel->show();
    }
    adjustSize();
    if (control)
        move(placeAt(control, size()));
    m_showing = true;
    show();
    raise();
    if (visibleMs > 0)
        m_timer->start(visibleMs);
    else
        m_timer->stop();
}

void BalloonHint::cancelHint()
{
    m_timer->stop();
    const bool wasShowing = m_showing;
    m_showing = false;
    m_control = nullptr;
    hide();
    if (wasShowing)
        Q_EMIT closed();
}

QString BalloonHint::text() const
{
    return m_textLabel->text();
}

QString BalloonHint::header() const
{
    return m_headerLabel->text();
}

} // namespace platform
