#pragma once

#include "platform/XmlDocument.h"

#include <QString>

class QObject;
class QWidget;

// Every user-visible text of the program, looked up by section and key in "lng/pelvant.xml",
// and the translation of whole windows from the same file.
class TJazykXML
{
public:
    platform::XmlDocument *Dokument() const { return FDokument; }
    // The document is not owned: the data module owns it.
    void setDokument(platform::XmlDocument *dokument) { FDokument = dokument; }

    // Text of key Objekt in section Formular; "" when either is missing, the key is not a valid
    // element name or no document is loaded. Never throws.
    QString Retezec(const QString &Formular, const QString &Objekt) const;

    // Translates the window and every object it holds, in creation order (children depth-first,
    // actions included), by the objects' names and tags. The window's section is its objectName.
    void RetezceFormulare(QWidget *TridaFormulare) const;

    QString AutorTextu() const { return Hlavicka(QStringLiteral("AUTOR")); }
    QString JazykTextu() const { return Hlavicka(QStringLiteral("JAZYK")); }
    QString VerzeTextu() const { return Hlavicka(QStringLiteral("VERZE")); }

private:
    QString Hlavicka(const QString &nazev) const;
    void PrelozitZapornyTag(QObject *Komponenta, const QString &Formular) const;
    void PrelozitKladnyTag(QObject *Komponenta, const QString &Formular) const;

    platform::XmlDocument *FDokument = nullptr;
};

extern TJazykXML JazykXML;
