#pragma once

// The texts of the settings boxes and the reasons they give, in the program's language. Used by
// the registry sequences (convar_registr.cpp) and by every box that says why a file could not be
// read or written.
#include "frame/JazykXML.h"
#include "platform/RegistryStore.h"
#include "platform/export/Writer.h"

namespace convar {

// Texts of section "Obecne" for the registry boxes. The reading boxes come before the language
// document is loaded: their texts are then read straight from the language file, and a key that
// it lacks (or a missing file) gives the built-in Czech text.
class TTextyObecne
{
public:
    QString operator()(const char *klic, const char *vestavene);
    // The text with its "%s" filled.
    QString operator()(const char *klic, const char *vestavene, const QString &hodnota);

private:
    TJazykXML FJazyk;
    bool FNacteno = false;
};

// Why a file or folder could not be read, made or written, from the system's error number (or
// one the platform chose, platform::AtomicFile::systemError).
QString DuvodSystemu(TTextyObecne &Texty, int Chyba);
QString DuvodSystemu(int Chyba);
// Why an export could not be written: what its format cannot hold, or the system's reason.
QString DuvodUlozeni(const platform::exports::SaveError &Chyba);
// The box of a file that could not be saved (an export, a report, a preview): "Nelze uložit
// soubor" ("rsNELZEULOZITSOUBOR"), the file and, in brackets, why.
QString NelzeUlozit(const QString &Soubor, const QString &Duvod);
// Why the settings file could not be read.
QString DuvodNecitelnosti(TTextyObecne &Texty, const platform::RegistryStore::ReadFailure &Selhani);
// The settings file that could not be written, and why.
QString DuvodZapisu(TTextyObecne &Texty, const platform::RegistryWriteError &Chyba);

// A reason that stands as a sentence of its own: its first letter a capital.
QString Veta(QString Text);

} // namespace convar
