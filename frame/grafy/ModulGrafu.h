#pragma once

#include <QList>

#include <functional>

class QWidget;

// The chart module's side of frame/Grafy.h: one exported function makes a chart of a kind; each
// chart's source registers the kinds it makes.
namespace grafy {

using TVytvoreniGrafu = void *(*)(const char *Druh, QWidget *Rodic);
inline constexpr char NazevVytvoreni[] = "pelvantVytvoritGraf";

// Registers the maker of kind Druh (in the module). Returns true, so it can initialise a static.
bool Registrovat(const char *Druh, std::function<void *(QWidget *Rodic)> Vytvoreni);

} // namespace grafy
