#include "frame/JazykXML.h"

#include "platform/SafeFile.h"
#include "platform/ShallowXmlReader.h"

TJazykXML JazykXML;

void TJazykXML::setDokument(platform::XmlDocument *dokument)
{
    FDokument = dokument;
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

bool TJazykXML::Nacist(const QString &Soubor, QString *Chyba)
{
    // Only a regular file is read: a FIFO in its place would block the start.
    const platform::RegularFile soubor = platform::readRegularFile(Soubor, qint64(64) << 20);
    if (soubor.state != platform::RegularFile::Read) {
        if (Chyba)
            *Chyba = soubor.state == platform::RegularFile::Missing
                ? QStringLiteral("%1: missing").arg(Soubor)
                : QStringLiteral("%1: %2").arg(Soubor, soubor.error);
        return false;
    }
    QString dokument, kodovani;
    if (!platform::XmlDocument::decode(soubor.bytes, dokument, kodovani)) {
        if (Chyba)
            *Chyba = QStringLiteral("%1: not in a known encoding, or holding what XML cannot").arg(Soubor);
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
        }
    }
    if (xml.hasError() || (texty.isEmpty() && hlavicky.isEmpty())) {
        if (Chyba)
            *Chyba = xml.hasError() ? QStringLiteral("%1 (%2:%3:%4)")
                                          .arg(xml.errorString(), Soubor)
                                          .arg(xml.lineNumber())
                                          .arg(xml.columnNumber())
                                    : QStringLiteral("%1: no root element").arg(Soubor);
        return false;
    }
    FDokument = nullptr;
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
