#include "frame/JazykXML.h"

TJazykXML JazykXML;

void TJazykXML::setDokument(platform::XmlDocument *dokument)
{
    FDokument = dokument;
    FTexty.clear();
    if (!FDokument)
        return;
    // One walk over the file instead of a search of its sections for every lookup: a window's
    // translation asks for thousands of keys.
    for (QDomElement sekce = FDokument->root().firstChildElement(); !sekce.isNull();
         sekce = sekce.nextSiblingElement()) {
        auto it = FTexty.find(sekce.tagName());
        if (it != FTexty.end())
            continue; // the first section of a name counts
        QHash<QString, QString> &texty = FTexty[sekce.tagName()];
        for (QDomElement klic = sekce.firstChildElement(); !klic.isNull(); klic = klic.nextSiblingElement()) {
            if (!texty.contains(klic.tagName()))
                texty.insert(klic.tagName(), klic.text());
        }
    }
}

QString TJazykXML::Retezec(const QString &Formular, const QString &Objekt) const
{
    if (!FDokument)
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
    return FTexty.value(Formular).value(Objekt);
}

QString TJazykXML::Hlavicka(const QString &nazev) const
{
    const QString text = FDokument ? FDokument->text(QStringList { nazev }) : QString();
    return text.isEmpty() ? QStringLiteral("?") : text;
}
