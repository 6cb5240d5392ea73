#pragma once

class QWidget;

namespace Obrabeni {

// The write of a press (varianty::Vypocitat's Zapsat) of a diameter that lies on one side of
// another: the outer diameter of a face above its inner one, a drill above its pre-drilled hole.
// Hodnota is written into Pole and kept where the field, as it holds it rounded to its places,
// shows it above (Nad) or below the other diameter's field Jiny; where the rounding makes the two
// equal, the chip has no figure: Pole is emptied again and the box of varianty::Neexistuje gives
// the reason of key Klic. True when the field keeps the result.
bool ZapsatOdlisnyPrumer(QWidget *Pole, double Hodnota, const QWidget *Jiny, bool Nad, const char *Klic);

} // namespace Obrabeni
