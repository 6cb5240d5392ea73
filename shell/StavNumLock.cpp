#include "shell/StavNumLock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>

namespace {

// -1 when the system publishes no Num Lock LED, otherwise 0 or 1.
int StavLed()
{
    const QDir leds(QStringLiteral("/sys/class/leds"));
    const QStringList nazvy = leds.entryList({ QStringLiteral("*::numlock") }, QDir::Dirs | QDir::System);
    if (nazvy.isEmpty())
        return -1;
    for (const QString &nazev : nazvy) {
        QFile jas(leds.filePath(nazev + QStringLiteral("/brightness")));
        if (jas.open(QIODevice::ReadOnly) && jas.readAll().trimmed().toInt() > 0)
            return 1;
    }
    return 0;
}

} // namespace

TStavNumLock::TStavNumLock(QObject *parent)
    : QObject(parent)
{
    QCoreApplication::instance()->installEventFilter(this);
}

TStavNumLock::~TStavNumLock()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool TStavNumLock::Zapnuty() const
{
    const int led = StavLed();
    return led < 0 ? FZapnuty : led == 1;
}

bool TStavNumLock::eventFilter(QObject *watched, QEvent *event)
{
    // A key reaches the window first and then each widget it propagates to; count it once.
    if (event->type() == QEvent::KeyPress && watched->isWindowType()) {
        const auto *klavesa = static_cast<QKeyEvent *>(event);
        if (!klavesa->isAutoRepeat()) {
            if (klavesa->key() == Qt::Key_NumLock)
                FZapnuty = !FZapnuty;
            else if (klavesa->modifiers() & Qt::KeypadModifier) {
                const int k = klavesa->key();
                if (k >= Qt::Key_0 && k <= Qt::Key_9)
                    FZapnuty = true;
                else if ((k >= Qt::Key_Home && k <= Qt::Key_PageDown) || k == Qt::Key_Insert)
                    FZapnuty = false;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}
