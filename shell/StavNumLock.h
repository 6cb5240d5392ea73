#pragma once

#include <QObject>

// Whether Num Lock is on. Qt has no query for it: the state is read from the keyboard LEDs the
// system publishes (/sys/class/leds/*::numlock) and, where there are none, followed from the
// keys the program sees: a Num Lock press toggles it, a keypad digit shows it on, a keypad
// cursor key shows it off.
class TStavNumLock : public QObject
{
    Q_OBJECT

public:
    explicit TStavNumLock(QObject *parent = nullptr);
    ~TStavNumLock() override;

    bool Zapnuty() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool FZapnuty = false;
};
