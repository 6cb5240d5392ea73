#include "platform/widgets/BalloonHint.h"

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

} // namespace

BalloonHint::BalloonHint(QWidget *parent)
    : QFrame(parent, Qt::ToolTip | Qt::FramelessWindowHint)
{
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
    if (control) {
        QPoint position = control->mapToGlobal(QPoint(control->width() / 2, control->height()));
        if (const QScreen *screen = control->screen()) {
            const QRect area = screen->availableGeometry();
            position.setX(qBound(area.left(), position.x(), area.right() - width()));
            position.setY(qBound(area.top(), position.y(), area.bottom() - height()));
        }
        move(position);
    }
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

void BalloonHint::mousePressEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    cancelHint();
}

} // namespace platform
