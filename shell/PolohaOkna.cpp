#include "shell/PolohaOkna.h"

#include <algorithm>
#include <utility>

std::optional<QRect> PolohaNaObrazovce(
    int Vlevo, int Nahore, int Sirka, int Vyska, const QList<QRect> &Obrazovky)
{
    if (Sirka <= 0 || Vyska <= 0)
        return std::nullopt;
    // 64-bit: the far edge of a rectangle near the end of the int range does not fit an int.
    const qint64 vpravo = qint64(Vlevo) + Sirka;
    const qint64 dole = qint64(Nahore) + Vyska;
    const QRect *obrazovka = nullptr;
    qint64 nejvetsiPrekryv = 0;
    for (const QRect &o : Obrazovky) {
        const qint64 sirka
            = std::min<qint64>(vpravo, qint64(o.left()) + o.width()) - std::max(Vlevo, o.left());
        const qint64 vyska = std::min<qint64>(dole, qint64(o.top()) + o.height()) - std::max(Nahore, o.top());
        if (sirka > 0 && vyska > 0 && sirka * vyska > nejvetsiPrekryv) {
            nejvetsiPrekryv = sirka * vyska;
            obrazovka = &o;
        }
    }
    if (!obrazovka)
        return std::nullopt;
    // Clamped before a QRect is made of it: QRect computes its far edge in int.
    const auto naObrazovce = [](int zacatek, int delka, int obrazovkaZacatek, int obrazovkaDelka) {
        return delka > obrazovkaDelka ? std::pair { obrazovkaZacatek, obrazovkaDelka }
                                      : std::pair { zacatek, delka };
    };
    const auto [vlevo, sirka] = naObrazovce(Vlevo, Sirka, obrazovka->left(), obrazovka->width());
    const auto [nahore, vyska] = naObrazovce(Nahore, Vyska, obrazovka->top(), obrazovka->height());
    return QRect(vlevo, nahore, sirka, vyska);
}
