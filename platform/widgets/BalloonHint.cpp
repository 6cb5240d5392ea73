#include "platform/widgets/BalloonHint.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QTabBar>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <optional>
#include <utility>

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

// The controls of the window of `control` that a click lands on, where they stand on the screen,
// on screen and enabled: its buttons, fields, boxes, lists and tabs (`controls`), and apart from
// them what shows a pointing hand (`pictures`: a picture a double click opens, mostly blank space
// round its drawing). The control itself, what it holds and what holds it are left out.
struct Beside
{
    QList<QRect> controls, pictures;
};

// Walks the widgets under `parent` that are shown: a hidden widget hides all it holds (the pages
// not shown hold most of a window's widgets), and a window of its own stands apart.
void collectBeside(const QWidget *parent, const QWidget *control, Beside &beside)
{
    for (const QObject *child : parent->children()) {
        const auto *w = qobject_cast<const QWidget *>(child);
        if (!w || w->isWindow() || !w->isVisible() || w == control)
            continue;
        if (w->isEnabled() && !w->testAttribute(Qt::WA_TransparentForMouseEvents)
            && !w->isAncestorOf(control)) {
            const QRect place(w->mapToGlobal(QPoint(0, 0)), w->size());
            if (qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QTabBar *>(w)
                || (w->focusPolicy() & Qt::ClickFocus))
                beside.controls << place;
            else if (w->testAttribute(Qt::WA_SetCursor) && w->cursor().shape() == Qt::PointingHandCursor)
                beside.pictures << place;
        }
        collectBeside(w, control, beside);
    }
}

Beside controlsBeside(const QWidget *control)
{
    Beside beside;
    collectBeside(control->window(), control, beside);
    return beside;
}

// How much of the controls a balloon at `place` covers.
qint64 coveredArea(const QRect &place, const QList<QRect> &controls)
{
    qint64 area = 0;
    for (const QRect &c : controls) {
        const QRect covered = place.intersected(c);
        if (!covered.isEmpty())
            area += qint64(covered.width()) * covered.height();
    }
    return area;
}

// The offsets worth trying on a slide of a balloon `extent` long from `from` along one axis, no
// farther than `toLower` one way and `toHigher` the other, nearest first and of two as near the
// one towards higher first: the first place, the slide's ends, and where an edge of the balloon
// meets an edge of a control (`spans`) or where the screen (`lowest` to `highest`) stops it.
// Between two of them the area the balloon covers changes evenly, so the nearest place that
// covers nothing and the nearest that covers least are among them.
QList<int> slideStops(int from, int extent, int toLower, int toHigher, const QList<QPair<int, int>> &spans,
    int lowest, int highest)
{
    QList<int> stops { 0, -toLower, toHigher, lowest - from, highest - from };
    for (const auto &[low, high] : spans)
        stops << low - extent - from << low - from << high - extent + 1 - from << high + 1 - from;
    stops.removeIf([=](int d) { return d < -toLower || d > toHigher; });
    std::sort(stops.begin(), stops.end(),
        [](int a, int b) { return std::abs(a) != std::abs(b) ? std::abs(a) < std::abs(b) : a > b; });
    stops.erase(std::unique(stops.begin(), stops.end()), stops.end());
    return stops;
}

// Where a balloon of `size` stands at `control`: beside it, nearest first, and of the places as
// near, below its middle, above it, right of it, left of it, each slid along its side only as far
// as it still touches the control's extent; each kept on the screen. The first place that covers
// no control of the window that takes a click (see controlsBeside) wins; where every place covers
// one, the one that covers least of the buttons and fields, and of those as good, least of the
// pictures: a picture's margin hides less than the next field.
QPoint placeAt(const QWidget *control, QSize size)
{
    // How far from the control a balloon may stand, and the step it is moved away in.
    constexpr int FarthestGap = 48, GapStep = 2;
    const QRect at(control->mapToGlobal(QPoint(0, 0)), control->size());
    QRect area;
    if (const QScreen *screen = control->screen())
        area = screen->availableGeometry();
    const auto onScreen = [&area, size](QPoint place) {
        if (area.isValid()) {
            place.setX(qBound(area.left(), place.x(), area.right() - size.width()));
            place.setY(qBound(area.top(), place.y(), area.bottom() - size.height()));
        }
        return place;
    };
    // Only the controls within the farthest reach of a balloon count. The control itself is not
    // to be covered either: a place the screen's edge pushes over it is no better than one over
    // its neighbour.
    const QRect reach(
        onScreen(at.topLeft() - QPoint(size.width(), size.height()) - QPoint(FarthestGap, FarthestGap)),
        onScreen(at.bottomRight() + QPoint(1 + FarthestGap, 1 + FarthestGap))
            + QPoint(size.width() - 1, size.height() - 1));
    const Beside beside = controlsBeside(control);
    QList<QRect> controls { at }, pictures;
    QList<QPair<int, int>> columns { { at.left(), at.right() } }, rows { { at.top(), at.bottom() } };
    const auto near = [&](const QList<QRect> &all, QList<QRect> &kept) {
        for (const QRect &c : all) {
            if (c.intersects(reach)) {
                kept << c;
                columns.append({ c.left(), c.right() });
                rows.append({ c.top(), c.bottom() });
            }
        }
    };
    near(beside.controls, controls);
    near(beside.pictures, pictures);
    const int lowestX = area.isValid() ? area.left() : INT_MIN / 2;
    const int highestX = area.isValid() ? area.right() - size.width() : INT_MAX / 2;
    const int lowestY = area.isValid() ? area.top() : INT_MIN / 2;
    const int highestY = area.isValid() ? area.bottom() - size.height() : INT_MAX / 2;
    const QList<int> across
        = slideStops(at.center().x(), size.width(), at.center().x() - (at.left() - size.width() + 1),
            at.right() - at.center().x(), columns, lowestX, highestX);
    const QList<int> along
        = slideStops(at.top(), size.height(), size.height() - 1, at.height() - 1, rows, lowestY, highestY);
    QPoint best = onScreen(QPoint(at.center().x(), at.bottom() + 1));
    std::pair<qint64, qint64> least { -1, -1 };
    // One side at a distance: its places and the band (a row or a column) they all lie in, clamped
    // to the screen; what lies outside the band cannot be covered there.
    const auto side = [&](const QList<QPoint> &places, const QRect &band) -> std::optional<QPoint> {
        const auto inBand = [&band](const QList<QRect> &all) {
            QList<QRect> kept;
            for (const QRect &c : all)
                if (c.intersects(band))
                    kept << c;
            return kept;
        };
        const QList<QRect> bandControls = inBand(controls), bandPictures = inBand(pictures);
        for (const QPoint &p : places) {
            const QPoint place = onScreen(p);
            const QRect shown(place, size);
            const std::pair covered { coveredArea(shown, bandControls), coveredArea(shown, bandPictures) };
            if (covered == std::pair<qint64, qint64> { 0, 0 })
                return place;
            if (least.first < 0 || covered < least) {
                best = place;
                least = covered;
            }
        }
        return std::nullopt;
    };
    const auto row = [&](int y) {
        QList<QPoint> places;
        for (int dx : across)
            places << QPoint(at.center().x() + dx, y);
        const int top = onScreen(QPoint(0, y)).y();
        return side(places, QRect(INT_MIN / 4, top, INT_MAX / 2, size.height()));
    };
    const auto column = [&](int x) {
        QList<QPoint> places;
        for (int dy : along)
            places << QPoint(x, at.top() + dy);
        const int left = onScreen(QPoint(x, 0)).x();
        return side(places, QRect(left, INT_MIN / 4, size.width(), INT_MAX / 2));
    };
    for (int gap = 0; gap <= FarthestGap; gap += GapStep) {
        if (const auto free = row(at.bottom() + 1 + gap))
            return *free;
        if (const auto free = row(at.top() - size.height() - gap))
            return *free;
        if (const auto free = column(at.right() + 1 + gap))
            return *free;
        if (const auto free = column(at.left() - size.width() - gap))
            return *free;
    }
    return best;
}

} // namespace

BalloonHint::BalloonHint(QWidget *parent)
    // Qt's X11 platform adds "stays on top" and "bypass the window manager" to a tool tip when it
    // makes its window, and makes a window whose flags it so changed anew at its first show, which
    // then loses the input region that lets clicks through. Given them from the start, the window
    // is made once, clicks going through it.
    : QFrame(parent,
        Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput | Qt::WindowStaysOnTopHint
            | Qt::X11BypassWindowManagerHint)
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
