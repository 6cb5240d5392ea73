#include "machining/UzivatelskySeznam.h"

#include "frame/Hlaseni.h"
#include "frame/JazykXML.h"
#include "frame/SouborSeznamu.h"
#include "frame/convar.h"
#include "platform/Exception.h"
#include "platform/ListFile.h"

#include <QFileInfo>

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
    QString cesta = CestaUlozeni();
    if (!QFileInfo::exists(cesta))
        cesta = QStringLiteral("lng/") + FSoubor;
    QList<platform::ListRow> radky;
    if (SouborSeznamu::Nacist(cesta, radky, Hlaseni) == platform::ListFile::Status::Missing)
        return;
    Prevzit(radky);
    Q_EMIT nacteno();
}

void TUzivatelskySeznam::Ulozit() const
{
    SouborSeznamu::Ulozit(CestaUlozeni(), RadkySouboru());
}

void UlozitZmeny(TUzivatelskySeznam &Seznam)
{
    if (Seznam.Ulozeno())
        return;
    try {
        Seznam.Ulozit();
        Seznam.setUlozeno(true);
    } catch (const platform::Exception &e) {
        Hlaseni.Dialog(tdChyba,
            JazykXML.Obecne("rsNELZEULOZITSOUBOR") + QStringLiteral(": ") + Seznam.Soubor()
                + QStringLiteral(".\r(") + e.message() + QStringLiteral(".)"),
            convar::rsCHYBA, 0);
    }
}
