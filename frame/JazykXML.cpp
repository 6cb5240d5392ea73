#include "frame/JazykXML.h"

TJazykXML JazykXML;

QString TJazykXML::Retezec(const QString &Formular, const QString &Objekt) const
{
    if (!FDokument)
        return {};
    return FDokument->text(QStringList{Formular, Objekt});
}

QString TJazykXML::Hlavicka(const QString &nazev) const
{
    const QString text = FDokument ? FDokument->text(QStringList{nazev}) : QString();
    return text.isEmpty() ? QStringLiteral("?") : text;
}
