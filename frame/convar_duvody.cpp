#include "frame/convar_duvody.h"

#include <cerrno>

namespace convar {

QString TTextyObecne::operator()(const char *klic, const char *vestavene)
{
    const QString nazev = QString::fromLatin1(klic);
    QString text;
    if (JazykXML.Nacteny()) {
        text = JazykXML.Retezec(QStringLiteral("Obecne"), nazev);
    } else {
        if (!FNacteno) {
            FJazyk.Nacist(QStringLiteral("lng/pelvant.xml"));
            FNacteno = true;
        }
        text = FJazyk.Retezec(QStringLiteral("Obecne"), nazev);
    }
    return text.isEmpty() ? QString::fromUtf8(vestavene) : text;
}

QString TTextyObecne::operator()(const char *klic, const char *vestavene, const QString &hodnota)
{
    QString text = (*this)(klic, vestavene);
    const qsizetype misto = text.indexOf(QLatin1String("%s"));
    return misto < 0 ? text : text.replace(misto, 2, hodnota);
}

QString DuvodSystemu(TTextyObecne &Texty, int Chyba)
{
    switch (Chyba) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: // the system lets no file of the program grow that large
        return Texty("rsMALOMISTA", "na disku není pro soubor dost místa");
    case EACCES:
    case EPERM:
        return Texty("rsBEZOPRAVNENI", "program k tomu nemá oprávnění");
    case EROFS:
        return Texty("rsJENPROCTENI", "disk je připojen jen pro čtení");
    case ENOTDIR:
        return Texty("rsSOUBORMISTOSLOZKY", "v cestě stojí soubor tam, kde má být složka");
    case ENOENT:
        return Texty("rsCHYBISLOZKA", "složka v cestě neexistuje");
    case EISDIR:
        return Texty("rsNENIBEZNYSOUBOR", "na jeho místě je složka nebo zvláštní soubor");
    case ENAMETOOLONG:
        return Texty("rsDLOUHYNAZEV", "název souboru nebo cesta k němu je příliš dlouhá");
    case EIO:
        return Texty("rsCHYBADISKU", "disk ohlásil chybu čtení nebo zápisu");
    case ENOMEM:
        return Texty("rsMALOPAMETI", "programu nestačí paměť");
    case ELIBACC:
        return Texty("rsCHYBIKNIHOVNA", "potřebnou knihovnu programu nelze načíst");
    case 0:
        return Texty("rsBEZDUVODU", "systém důvod neuvedl");
    default:
        return Texty("rsCHYBASYSTEMU", "systém ohlásil chybu číslo %s", QString::number(Chyba));
    }
}

QString DuvodSystemu(int Chyba)
{
    TTextyObecne texty;
    return DuvodSystemu(texty, Chyba);
}

QString DuvodUlozeni(const platform::exports::SaveError &Chyba)
{
    using Mez = platform::exports::SaveError::Limit;
    TTextyObecne texty;
    switch (Chyba.limit()) {
    case Mez::WorksheetRows:
        return texty("rsRADKYSESITU", "tabulka má víc řádků, než pojme list sešitu");
    case Mez::ArchiveSize:
        return texty("rsVELKYARCHIV", "soubor by byl větší, než jeho formát dovoluje");
    case Mez::None:
        break;
    }
    return DuvodSystemu(texty, Chyba.systemError());
}

QString NelzeUlozit(const QString &Soubor, const QString &Duvod)
{
    TTextyObecne texty;
    return texty("rsNELZEULOZITSOUBOR", "Nelze uložit soubor") + QLatin1Char(' ') + Soubor
        + QStringLiteral(" (") + Duvod + QLatin1Char(')');
}

QString DuvodNecitelnosti(TTextyObecne &Texty, const platform::RegistryStore::ReadFailure &Selhani)
{
    using Pricina = platform::RegistryStore::Cause;
    switch (Selhani.cause) {
    case Pricina::NotRegular:
        return DuvodSystemu(Texty, EISDIR);
    case Pricina::TooLarge:
        return Texty("rsVELKYREGISTR", "je větší než %s MiB, což soubor s nastavením nikdy není",
            QString::number(platform::RegistryStore::MaxFileSize / (1024 * 1024)));
    case Pricina::NotJson:
        // counted from 1, as a person counts
        return Texty("rsNENIJSON", "jeho obsah není platný zápis JSON, chyba je na %s. bajtu",
            QString::number(Selhani.offset + 1));
    case Pricina::NotObject:
        return Texty("rsNENIOBJEKTJSON", "jeho obsah je platný zápis JSON, ale bez klíčů nastavení");
    case Pricina::System:
        break;
    }
    return DuvodSystemu(Texty, Selhani.systemError);
}

QString DuvodZapisu(TTextyObecne &Texty, const platform::RegistryWriteError &Chyba)
{
    return Texty("rsSOUBORNELZEZAPSAT", "soubor %s nelze zapsat", Chyba.filePath()) + QStringLiteral(": ")
        + DuvodSystemu(Texty, Chyba.systemError());
}

QString Veta(QString Text)
{
    if (!Text.isEmpty())
        Text[0] = Text[0].toUpper();
    return Text;
}

} // namespace convar
