/*
 * Loads and saves a user list through SouborSeznamu, with the saved flag steering both directions:
 * a list with unsaved changes is not read again, and a list without them is not written by
 * UlozitZmeny.
 */
#include "machining/UzivatelskySeznam.h"

#include "frame/SouborSeznamu.h"
#include "platform/Exception.h"
#include "platform/ListFile.h"

TUzivatelskySeznam::TUzivatelskySeznam(const QString &Soubor, QObject *parent)
    : QObject(parent)
    , FSoubor(Soubor)
{ }

QString TUzivatelskySeznam::CestaUlozeni() const
{
    return SlozkaUzivatelskychDat() + QLatin1Char('/') + FSoubor;
}

void TUzivatelskySeznam::NactiSeznam(QString &Hlaseni)
{
    // Changes not yet written are newer than any file.
    if (!FUlozeno)
        return;
    using platform::ListFile::Status;
    QList<platform::ListRow> radky;
    const Status stav
        = SouborSeznamu::Nacist(CestaUlozeni(), QStringLiteral("lng/") + FSoubor, radky, Hlaseni);
    if (stav == Status::Missing || stav == Status::Cancelled)
        return;
    SouborSeznamu::TPruchod pruchod;
    // A stopped pass leaves the old rows in place, so nacteno is held back and the views have
    // nothing to show anew.
    if (Prevzit(radky, pruchod))
        Q_EMIT nacteno();
}

void TUzivatelskySeznam::Ulozit() const
{
    SouborSeznamu::Ulozit(Obsah());
}

SouborSeznamu::TObsah TUzivatelskySeznam::Obsah() const
{
    return { CestaUlozeni(), RadkySouboru() };
}

void UlozitZmeny(TUzivatelskySeznam &Seznam)
{
    if (Seznam.Ulozeno())
        return;
    try {
        Seznam.Ulozit();
        // Reached only when Ulozit did not throw, so after a failure the next call tries the write
        // again.
        Seznam.setUlozeno(true);
    } catch (const platform::Exception &e) {
        SouborSeznamu::HlasitNeulozeni(Seznam.Soubor(), e.message());
    }
}
