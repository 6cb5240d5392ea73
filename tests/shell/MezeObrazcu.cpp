#include "tests/shell/MezeObrazcu.h"

#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/SpinEdit.h"

#include <QWidget>

#include <cmath>
#include <optional>

namespace meze {

namespace {

// The number a field on screen holds, and half its last shown digit.
std::optional<std::pair<double, double>> Cislo(const QWidget *Pole)
{
    if (!Pole || !Pole->isVisible())
        return std::nullopt;
    if (const auto *cislo = qobject_cast<const platform::NumericEdit *>(Pole)) {
        if (cislo->isBlank() || !cislo->holdsValue())
            return std::nullopt;
        return std::pair { cislo->value(), 0.5 * std::pow(10.0, -cislo->decimalPlaces()) };
    }
    if (const auto *pocet = qobject_cast<const platform::SpinEdit *>(Pole)) {
        if (pocet->isEmpty())
            return std::nullopt;
        return std::pair { pocet->value(), 0.5 };
    }
    return std::nullopt;
}

} // namespace

const QList<TMez> &Meze()
{
    static const QList<TMez> meze = {
        // Peripheral milling: the table travels at least the length, and the cutter reaches no
        // deeper than the centre of its arbor.
        { QStringLiteral("A06"),
            { QStringLiteral("jvceCasObrFrCas"), QStringLiteral("jvceCasObrFrPosuvMin"),
                QStringLiteral("jvceCasObrFrDelka"), QStringLiteral("jvseCasObrFrZaberu") },
            [](const QList<double> &v) { return v[0] * v[1] / v[3] - v[2]; },
            QStringLiteral("the time covers the length's path") },
    };
    return meze;
}

QStringList Porusene(QWidget *List, const QString &Kod, const std::function<bool(const QWidget *)> &Vzata)
{
    QStringList porusene;
    for (const TMez &m : Meze()) {
        if (m.Kod != Kod)
            continue;
        QList<double> hodnoty, kroky;
        for (const QString &nazev : m.Pole) {
            const QWidget *pole = List->findChild<QWidget *>(nazev);
            const auto cislo = Cislo(pole);
            if (!cislo || !Vzata(pole))
                break;
            hodnoty << cislo->first;
            kroky << cislo->second;
        }
        if (hodnoty.size() != m.Pole.size())
            continue;
        const double okraj = m.Okraj(hodnoty);
        if (okraj >= 0)
            continue;
        double rozptyl = 0;
        for (qsizetype i = 0; i < hodnoty.size(); ++i) {
            double zmena = 0;
            for (const double posun : { kroky[i], -kroky[i] }) {
                QList<double> jine = hodnoty;
                jine[i] += posun;
                zmena = std::max(zmena, std::abs(m.Okraj(jine) - okraj));
            }
            rozptyl += zmena;
        }
        if (!(-okraj <= rozptyl))
            porusene << QStringLiteral("%1: %2 (by %3, the rounding %4)")
                            .arg(m.Popis, m.Pole.join(QLatin1Char(' ')))
                            .arg(-okraj)
                            .arg(rozptyl);
    }
    return porusene;
}

} // namespace meze
