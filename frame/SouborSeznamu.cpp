#include "frame/SouborSeznamu.h"

#include "frame/Hlaseni.h"
#include "frame/JazykXML.h"
#include "frame/convar.h"
#include "platform/Exception.h"

namespace SouborSeznamu {

namespace { } // namespace

platform::ListFile::Status Nacist(const QString &Soubor, QList<platform::ListRow> &Radky, QString &Hlaseni)
{
    using platform::ListFile::Status;
    const Status stav = platform::ListFile::read(Soubor, Radky);
    if (stav == Status::Missing)
        Hlaseni = JazykXML.Obecne("rsNENISOUBOR") + QLatin1Char(' ') + Soubor;
    else if (stav == Status::Unreadable)
        Hlaseni = JazykXML.Obecne("rsCHYBNYSOUBOR") + QLatin1Char(' ') + Soubor;
    return stav;
}

void Ulozit(const QString &Soubor, const QList<platform::ListRow> &Radky, const QString &Kodovani)
{
    const platform::ListFile::SaveResult vysledek = platform::ListFile::save(Soubor, Radky, Kodovani);
    if (!vysledek.keptCopy.isEmpty())
        Hlaseni.Dialog(tdInformace,
            JazykXML.Obecne("rsKOPIENECITELNEHO") + QLatin1Char(' ') + vysledek.keptCopy, convar::rsINFORMACE,
            0);
    if (!vysledek.error.isEmpty())
        throw platform::Exception(vysledek.error);
}

} // namespace SouborSeznamu

QString SlozkaUzivatelskychDat()
{
    if (!convar::SlozkaDat.isEmpty())
        return convar::SlozkaDat;
    return convar::SlozkaDatAplikace() + QLatin1Char('/') + convar::NazevAplikace;
}
