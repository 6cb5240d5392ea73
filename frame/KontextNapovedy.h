#pragma once

class QObject;

// The help context number a control carries (F1 opens that topic): the int dynamic property
// "HelpContext"; 0 when it has none.
namespace napoveda {

inline constexpr char KontextProperty[] = "HelpContext";

void NastavitKontext(QObject *Objekt, int Kontext);
int KontextOf(const QObject *Objekt);

} // namespace napoveda
