#pragma once

#include <QFrame>
#include <QPointer>

class QLabel;
class QTimer;

namespace platform {

// A small frameless bubble with an icon, a bold header and a text, shown at a control for a given
// time: below it, or, where that would cover another control of its window that takes a click (a
// button, a field, a box, a list, a tab), above, right or left of it, the nearest place that covers
// none; where every place covers one, the place that covers least of them, over a picture's blank
// margin rather than over the next field. It never takes a click or the focus: a click where it stands goes to what lies under it.
// isShowing() tells whether a balloon is on screen.
class BalloonHint : public QFrame
{
    Q_OBJECT

public:
    enum class Icon { None, Information, Warning, Error, Question };

    explicit BalloonHint(QWidget *parent = nullptr);

    // Shows the balloon anchored at `control` for `visibleMs` milliseconds (0: until
    // cancelHint()); a balloon already shown is replaced.
    void activateHint(QWidget *control, const QString &text, Icon icon, const QString &header, int visibleMs);
    void cancelHint();
    bool isShowing() const { return m_showing; }

    QString text() const;
    QString header() const;
    Icon icon() const { return m_icon; }
    QWidget *control() const { return m_control.data(); }

Q_SIGNALS:
    void closed();

private:
    QLabel *m_iconLabel = nullptr;
    QLabel *m_headerLabel = nullptr;
    QLabel *m_textLabel = nullptr;
    QTimer *m_timer = nullptr;
    QPointer<QWidget> m_control;
    Icon m_icon = Icon::None;
    bool m_showing = false;
};

} // namespace platform
