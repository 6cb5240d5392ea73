#pragma once

#include "platform/XmlDocument.h"

#include <QByteArray>
#include <QHash>
#include <QList>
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
    // The document is not owned. Its texts are indexed when it is set, so the document must be
    // loaded before and not change while it is set; nullptr forgets every text.
    void setDokument(platform::XmlDocument *dokument);
    // Reads the language file straight into the index, in one pass and without keeping a
    // document, so that the start does not grow with the file. False when the file cannot be
    // read or is not well-formed, and Chyba then names the file and says why (and where in it),
    // in the program's built-in Czech; the texts held before then stay.
    // A file whose bytes are those the texts held were read from is not parsed again.
    bool Nacist(const QString &Soubor, QString *Chyba = nullptr);
    // Whether texts are loaded, from a file or a document.
    bool Nacteny() const { return FNacteny; }

    // Text of key Objekt in section Formular; "" when either is missing, the key is not a valid
    // element name or no document is loaded. Never throws.
    QString Retezec(const QString &Formular, const QString &Objekt) const;
    // Text of key Klic in section "Obecne", where the messages and texts every window shares are.
    QString Obecne(const char *Klic) const;

    // Translates the window and every object it holds, in creation order (children depth-first,
    // actions included), by the objects' names and tags. The window's section is its objectName.
    void RetezceFormulare(QWidget *TridaFormulare) const;
    // Translates Cast, a part of window Formular built after the window was translated (a sheet
    // built on demand), and everything it holds, as RetezceFormulare translates them.
    void RetezceCasti(QWidget *Cast, const QString &Formular) const;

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
    void PrelozitKomponenty(const QList<QObject *> &Komponenty, const QString &Formular) const;
    void PrelozitZapornyTag(QObject *Komponenta, const QString &Formular) const;
    void PrelozitKladnyTag(QObject *Komponenta, const QString &Formular) const;

    platform::XmlDocument *FDokument = nullptr;
    // Section -> key -> text, of the first element of each name as the file holds them, and the
    // texts of the header elements (AUTOR, JAZYK, VERZE).
    QHash<QString, QHash<QString, QString>> FTexty;
    QHash<QString, QString> FHlavicky;
    // The bytes of the file the texts were read from; empty for texts of a document.
    QByteArray FBajty;
    bool FNacteny = false;
    TChybejiciKlic FChybejiciKlic;
};

extern TJazykXML JazykXML;
