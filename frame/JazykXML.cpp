#include "frame/JazykXML.h"

TJazykXML JazykXML;

QString TJazykXML::Retezec(const QString &Formular, const QString &Objekt) const
{
    if (!FDokument)
        return {};
    const QDomElement klic
        = platform::XmlDocument::child(platform::XmlDocument::child(FDokument->root(), Formular), Objekt);
    if (klic.isNull() && FChybejiciKlic)
        FChybejiciKlic(Formular, Objekt);
    return klic.text();
}

QString TJazykXML::Text(const QString &Formular, const QString &Objekt) const
{
    return FDokument ? FDokument->text(QStringList { Formular, Objekt }) : QString();
}

QString TJazykXML::Hlavicka(const QString &nazev) const
{
    const QString text = FDokument ? FDokument->text(QStringList { nazev }) : QString();
    return text.isEmpty() ? QStringLiteral("?") : text;
}
