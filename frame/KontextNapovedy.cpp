#include "frame/KontextNapovedy.h"

#include <QObject>
#include <QVariant>

namespace napoveda {

void NastavitKontext(QObject *Objekt, int Kontext)
{
    if (Objekt)
        Objekt->setProperty(KontextProperty, Kontext);
}

int KontextOf(const QObject *Objekt)
{
    return Objekt ? Objekt->property(KontextProperty).toInt() : 0;
}

void NastavitBezStranky(QObject *Okno)
{
    if (Okno)
        Okno->setProperty(VlastniProperty, true);
}

bool BezStranky(const QObject *Okno)
{
    return Okno && Okno->property(VlastniProperty).toBool();
}

} // namespace napoveda
