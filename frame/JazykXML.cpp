#include "frame/JazykXML.h"

#include "frame/convar_duvody.h"
#include "platform/SafeFile.h"
#include "platform/ShallowXmlReader.h"

#include <cerrno>

TJazykXML JazykXML;

void TJazykXML::setDokument(platform::XmlDocument *dokument)
{
    FDokument = dokument;
    FBajty.clear();
    FTexty.clear();
    FHlavicky.clear();
    FNacteny = FDokument != nullptr;
    if (!FDokument)
        return;
    for (QDomElement sekce = FDokument->root().firstChildElement(); !sekce.isNull();
         sekce = sekce.nextSiblingElement()) {
        if (!FHlavicky.contains(sekce.tagName()))
            FHlavicky.insert(sekce.tagName(), sekce.text());
        if (FTexty.contains(sekce.tagName()))
            continue; // the first section of a name counts
        QHash<QString, QString> &texty = FTexty[sekce.tagName()];
        for (QDomElement klic = sekce.firstChildElement(); !klic.isNull(); klic = klic.nextSiblingElement()) {
            if (!texty.contains(klic.tagName()))
                texty.insert(klic.tagName(), klic.text());
        }
    }
}

namespace {

// A language file holds some hundreds of kilobytes; a far larger file is not one and is not read.
constexpr qint64 NejvetsiSoubor = qint64(64) << 20;

// Why the language file could not be read, in the program's own Czech: the file's texts are
// what failed. Before the reason, the file.
QString Necitelny(const QString &Soubor, const QString &Duvod)
{
    return QStringLiteral("Jazykový soubor %1 nelze načíst: %2.").arg(Soubor, Duvod);
}

QString DuvodSouboru(const platform::RegularFile &Soubor)
{
    if (Soubor.systemError == EFBIG)
        return QStringLiteral("je větší než %1 MiB, což jazykový soubor nikdy není")
            .arg(NejvetsiSoubor / (1024 * 1024));
    return convar::DuvodSystemu(Soubor.systemError);
}

// Why the reader refused the file, and where. KorenUzavren: the root element had ended.
QString DuvodObsahu(const platform::ShallowXmlReader &Cteni, bool KorenUzavren)
{
    const QXmlStreamReader &xml = Cteni.xml();
    QString duvod;
    if (xml.error() == QXmlStreamReader::CustomError) {
        if (KorenUzavren)
            duvod = QStringLiteral("za kořenovým prvkem následuje další obsah");
        else if (Cteni.level() > platform::ShallowXmlReader::Deepest)
            duvod = QStringLiteral("jeho prvky jsou vnořeny hlouběji než do %1 úrovní")
                        .arg(platform::ShallowXmlReader::Deepest);
        else
            duvod = QStringLiteral("obsahuje řetězec delší než %1 znaků")
                        .arg(platform::ShallowXmlReader::LongestText);
    } else if (xml.error() == QXmlStreamReader::PrematureEndOfDocumentError) {
        duvod = QStringLiteral("končí dřív, než se uzavřou všechny jeho prvky");
    } else {
        duvod = QStringLiteral("není platný zápis XML");
    }
    return duvod + QStringLiteral(" (řádek %1, sloupec %2)").arg(xml.lineNumber()).arg(xml.columnNumber());
}

} // namespace

bool TJazykXML::Nacist(const QString &Soubor, QString *Chyba)
{
    // Only a regular file is read: a FIFO in its place would block the start.
    const platform::RegularFile soubor = platform::readRegularFile(Soubor, NejvetsiSoubor);
    if (soubor.state != platform::RegularFile::Read) {
        if (Chyba)
            *Chyba = Necitelny(Soubor,
                soubor.state == platform::RegularFile::Missing ? QStringLiteral("soubor neexistuje")
                                                               : DuvodSouboru(soubor));
        return false;
    }
    // The texts held are those of these very bytes: nothing to read again.
    if (FNacteny && !FDokument && soubor.bytes == FBajty)
        return true;
    QString dokument, kodovani;
    if (!platform::XmlDocument::decode(soubor.bytes, dokument, kodovani)) {
        if (Chyba)
            *Chyba = Necitelny(Soubor,
                QStringLiteral("není zapsán ve známém kódování, nebo obsahuje znaky, které XML nedovoluje"));
        return false;
    }
    QHash<QString, QHash<QString, QString>> texty;
    QHash<QString, QString> hlavicky;
    // Root, sections, keys: a key holds its text alone. A file nested deeper or with a text
    // longer than any is damaged, and is refused there (ShallowXmlReader).
    platform::ShallowXmlReader cteni(dokument);
    const QXmlStreamReader &xml = cteni.xml();
    // The section being read, its header text (all the text in it) and the key being read.
    QString sekce, text, klic, hodnota;
    QHash<QString, QString> *klice = nullptr; // of the section's first element of its name
    bool korenUzavren = false;
    for (auto token = cteni.readNext();
         token != QXmlStreamReader::EndDocument && token != QXmlStreamReader::Invalid;
         token = cteni.readNext()) {
        if (token == QXmlStreamReader::StartElement && cteni.level() == 2) {
            sekce = xml.name().toString();
            klice = texty.contains(sekce) ? nullptr : &texty[sekce];
            text.clear();
        } else if (token == QXmlStreamReader::StartElement && cteni.level() == 3) {
            klic = xml.name().toString();
            hodnota.clear();
        } else if (token == QXmlStreamReader::Characters && cteni.level() == 3) {
            hodnota += xml.text();
        } else if (token == QXmlStreamReader::Characters && cteni.level() == 2 && !xml.isWhitespace()) {
            text += xml.text();
        } else if (token == QXmlStreamReader::EndElement && cteni.level() == 3) {
            text += hodnota;
            if (klice && !klice->contains(klic))
                klice->insert(klic, hodnota);
        } else if (token == QXmlStreamReader::EndElement && cteni.level() == 2 && !hlavicky.contains(sekce)) {
            hlavicky.insert(sekce, text);
        } else if (token == QXmlStreamReader::EndElement && cteni.level() == 1) {
            korenUzavren = true;
        }
    }
    if (xml.hasError() || (texty.isEmpty() && hlavicky.isEmpty())) {
        if (Chyba)
            *Chyba = Necitelny(Soubor,
                xml.hasError() ? DuvodObsahu(cteni, korenUzavren) : QStringLiteral("neobsahuje žádné texty"));
        return false;
    }
    FDokument = nullptr;
    FBajty = soubor.bytes;
    FTexty = std::move(texty);
    FHlavicky = std::move(hlavicky);
    FNacteny = true;
    return true;
}

QString TJazykXML::Obecne(const char *Klic) const
{
    return Retezec(QStringLiteral("Obecne"), QLatin1String(Klic));
}

QString TJazykXML::Retezec(const QString &Formular, const QString &Objekt) const
{
    if (!FNacteny)
        return {};
    const auto sekce = FTexty.constFind(Formular);
    if (sekce != FTexty.constEnd()) {
        if (const auto text = sekce->constFind(Objekt); text != sekce->constEnd())
            return *text;
    }
    if (FChybejiciKlic)
        FChybejiciKlic(Formular, Objekt);
    return {};
}

QString TJazykXML::Text(const QString &Formular, const QString &Objekt) const
{
    const auto sekce = FTexty.constFind(Formular);
    return sekce == FTexty.constEnd() ? QString() : sekce->value(Objekt);
}

QString TJazykXML::Hlavicka(const QString &nazev) const
{
    const QString text = FHlavicky.value(nazev);
    return text.isEmpty() ? QStringLiteral("?") : text;
}
