#pragma once

class QObject;

// The help context number a control carries (F1 opens that topic): the int dynamic property
// "HelpContext"; 0 when it has none.
namespace napoveda {

inline constexpr char KontextProperty[] = "HelpContext";

void NastavitKontext(QObject *Objekt, int Kontext);
int KontextOf(const QObject *Objekt);

// A dialog of the whole program (options, about, quick selection) rather than of a page: F1 in
// it opens the topics its controls carry, or the contents, never the topic of the page that was
// on screen when it opened. The bool dynamic property "HelpOfItsOwn".
inline constexpr char VlastniProperty[] = "HelpOfItsOwn";
void NastavitBezStranky(QObject *Okno);
bool BezStranky(const QObject *Okno);

} // namespace napoveda
