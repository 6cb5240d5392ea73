#include "frame/Materialy.h"

#include "frame/JazykXML.h"
#include "frame/SouborSeznamu.h"
#include "frame/convar.h"
#include "platform/ListFile.h"
#include "platform/NumberText.h"

namespace materialy {

namespace {

// The records of a file; false, with the message in Hlaseni, when it is missing or cannot be
// read.
bool Nacist(const QString &Soubor, QList<platform::ListRow> &Zaznamy, QString &Hlaseni)
{
    return SouborSeznamu::Nacist(Soubor, Zaznamy, Hlaseni) == platform::ListFile::Status::Loaded;
}

} // namespace

bool NactiMaterialy(QStringList &Seznam, QString &Hlaseni)
{
    QList<platform::ListRow> zaznamy;
    if (!Nacist(SouborMaterialu(), zaznamy, Hlaseni))
        return false;
    QStringList polozky { QString() };
    for (const platform::ListRow &z : zaznamy)
        polozky << z.text(u"Nazev");
    Seznam = polozky;
    return true;
}

double HustotaMaterialu(const QString &Material, QString &Hlaseni)
{
    double hustota = 0;
    QString znacka, druh;
    QList<platform::ListRow> zaznamy;
    if (!Nacist(SouborMaterialu(), zaznamy, Hlaseni))
        return 0;
    // Every record is read: the last one of the name counts.
    for (const platform::ListRow &z : zaznamy) {
        if (z.text(u"Nazev") == Material) {
            znacka = z.text(u"Znacka");
            druh = z.text(u"Druh");
        }
    }
    if (Nacist(SouborHustot(), zaznamy, Hlaseni)) {
        // Whole and decimal part are joined by the separator the conversion expects.
        const QString oddelovac = convar::FormatCisel.decimalPoint();
        for (const platform::ListRow &z : zaznamy) {
            if (z.text(u"Znacka") != znacka)
                continue;
            double hodnota = 0;
            if (platform::tryStringToFloat(
                    z.text(u"HustotaC") + oddelovac + z.text(u"HustotaD"), hodnota, convar::FormatCisel))
                hustota = hodnota;
            else
                Hlaseni = JazykXML.Obecne("rsCHVSTUP");
        }
    }
    if (!druh.isEmpty() && hustota == 0)
        Hlaseni = JazykXML.Obecne("rsVYJIMKA");
    return hustota;
}

} // namespace materialy
