#pragma once

#include <QString>

#include <functional>

// The help: where its pages are and the viewer that shows a topic. The main window sets the
// location when it is created; the help window installs its viewer.
namespace napoveda {

// Topic numbers: the table of contents and the two fixed topics of the help menu.
inline constexpr int Obsah = 0;
inline constexpr int Licence = 1906;
inline constexpr int SeznamNorem = 1914;

// Folder of the help pages, relative to the data folder; empty until the main window sets it.
QString Umisteni();
void NastavitUmisteni(const QString &Umisteni);

// Shows topic Kontext (Obsah: the table of contents).
using TZobrazeni = std::function<void(int Kontext)>;
void NastavitZobrazeni(TZobrazeni Zobrazeni);
// False when no viewer is installed.
bool Zobrazit(int Kontext);

} // namespace napoveda
