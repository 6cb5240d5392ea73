// The entry of the chart module.
#include "frame/grafy/ModulGrafu.h"

#include <QByteArray>
#include <QHash>

namespace grafy {

namespace {

QHash<QByteArray, std::function<void *(QWidget *)>> &Vyrobci()
{
    static QHash<QByteArray, std::function<void *(QWidget *)>> vyrobci;
    return vyrobci;
}

} // namespace

bool Registrovat(const char *Druh, std::function<void *(QWidget *Rodic)> Vytvoreni)
{
    Vyrobci().insert(QByteArray(Druh), std::move(Vytvoreni));
    return true;
}

} // namespace grafy

extern "C" Q_DECL_EXPORT void *pelvantVytvoritGraf(const char *Druh, QWidget *Rodic)
{
    const auto vyrobce = grafy::Vyrobci().constFind(QByteArray(Druh));
    return vyrobce == grafy::Vyrobci().constEnd() ? nullptr : (*vyrobce)(Rodic);
}
