#include "platform/ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace platform {

QRect fitInside(const QRect &frame, const QRect &available)
{
    QRect fitted(frame.topLeft(), frame.size().boundedTo(available.size()));
    if (fitted.right() > available.right())
        fitted.moveRight(available.right());
    if (fitted.bottom() > available.bottom())
        fitted.moveBottom(available.bottom());
    if (fitted.left() < available.left())
        fitted.moveLeft(available.left());
    if (fitted.top() < available.top())
        fitted.moveTop(available.top());
    return fitted;
}

void fitToScreen(QWidget &window, const QSize &size, bool fixed)
{
    const QScreen *screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    QSize client = size;
    // until the window manager has framed the window, a title bar is what its frame adds
    QMargins frame(0, window.style()->pixelMetric(QStyle::PM_TitleBarHeight), 0, 0);
    if (screen) {
        const QRect outer = window.frameGeometry(), inner = window.geometry();
        if (window.isVisible() && outer != inner) {
            frame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                outer.right() - inner.right(), outer.bottom() - inner.bottom());
        }
        const QRect available = screen->availableGeometry();
        client = fitInside(QRect(QPoint(), size.grownBy(frame)), available).size().shrunkBy(frame);
        if (window.isVisible())
            window.move(fitInside(QRect(window.frameGeometry().topLeft(), client.grownBy(frame)), available)
                            .topLeft());
    }
    if (fixed)
        window.setFixedSize(client);
    else
        window.resize(client);
}

} // namespace platform
