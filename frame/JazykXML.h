#pragma once

#include "platform/XmlDocument.h"

#include <QString>

// Every user-visible text of the program, looked up by section and key in "lng/pelvant.xml".
class TJazykXML
{
public:
    platform::XmlDocument *Dokument() const { return FDokument; }
    // The document is not owned: the data module owns it.
    void setDokument(platform::XmlDocument *dokument) { FDokument = dokument; }

    // Text of key Objekt in section Formular; "" when either is missing, the key is not a valid
    // element name or no document is loaded. Never throws.
    QString Retezec(const QString &Formular, const QString &Objekt) const;

    QString AutorTextu() const { return Hlavicka(QStringLiteral("AUTOR")); }
    QString JazykTextu() const { return Hlavicka(QStringLiteral("JAZYK")); }
    QString VerzeTextu() const { return Hlavicka(QStringLiteral("VERZE")); }

private:
    QString Hlavicka(const QString &nazev) const;

    platform::XmlDocument *FDokument = nullptr;
};

extern TJazykXML JazykXML;
