#pragma once

#include "platform/XmlDocument.h"

#include <QString>

#include <functional>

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

    // Called for every Retezec of a loaded document that finds no key, so that a test can name
    // the keys the program asks for and the file lacks. The window translation tries keys that a
    // file may leave out; its lookups are not reported.
    using TChybejiciKlic = std::function<void(const QString &Formular, const QString &Objekt)>;
    void setChybejiciKlic(TChybejiciKlic Sledovani) { FChybejiciKlic = std::move(Sledovani); }

private:
    // The lookup of Retezec, without reporting a missing key.
    QString Text(const QString &Formular, const QString &Objekt) const;
    QString Hlavicka(const QString &nazev) const;
    void PrelozitZapornyTag(QObject *Komponenta, const QString &Formular) const;
    void PrelozitKladnyTag(QObject *Komponenta, const QString &Formular) const;

    platform::XmlDocument *FDokument = nullptr;
    TChybejiciKlic FChybejiciKlic;
};

extern TJazykXML JazykXML;
