#include "mathematics/primes/Prvocisla.h"

#include <algorithm>
#include <cmath>

namespace Prvocisla {

TPrvocisla Prvocisla;

bool TPrvocisla::JePrvocislo() const
{
    if (Hodnota <= 1)
        return false;
    const double odmocnina = std::sqrt(double(Hodnota));
    for (qint32 d = 2; d <= odmocnina; ++d)
        if (Hodnota % d == 0)
            return false;
    return true;
}

quint32 PosledniKandidat(qint32 Max)
{
    const auto max = quint32(std::max(Max, 1));
    return max % 2 == 1 ? max : max - 1;
}

std::size_t HorniOdhadPoctu(quint32 x)
{
    // π(x) < 1.25506 · x / ln x for every x > 1 (Rosser and Schoenfeld).
    if (x < 3)
        return 1;
    return std::size_t(1.25506 * x / std::log(double(x))) + 1;
}

namespace {

// The odd primes up to Mez, by a plain sieve: the primes that cross out the segments.
std::vector<quint32> LichaPrvocislaDo(quint32 Mez)
{
    std::vector<quint32> prvocisla;
    if (Mez < 3)
        return prvocisla;
    // Index k stands for the odd number 2k + 1.
    const quint32 pocet = (Mez - 1) / 2;
    std::vector<char> slozene(pocet + 1, 0);
    for (quint32 k = 1; k <= pocet; ++k) {
        if (slozene[k])
            continue;
        const quint32 p = 2 * k + 1;
        prvocisla.push_back(p);
        for (quint64 j = (quint64(p) * p - 1) / 2; j <= pocet; j += p)
            slozene[j] = 1;
    }
    return prvocisla;
}

quint32 CelaOdmocnina(quint32 x)
{
    auto r = quint32(std::sqrt(double(x)));
    while (quint64(r) * r > x)
        --r;
    while (quint64(r + 1) * (r + 1) <= x)
        ++r;
    return r;
}

} // namespace

std::optional<std::vector<quint32>> Hledat(
    qint32 Max, const std::function<void(quint32)> &Prubeh, const std::atomic<bool> &Zrusit)
{
    const quint32 posledni = PosledniKandidat(Max);
    std::vector<quint32> prvocisla;
    if (Max < 2)
        return prvocisla;
    prvocisla.reserve(HorniOdhadPoctu(posledni));
    prvocisla.push_back(2);
    if (posledni < 3)
        return prvocisla;

    const std::vector<quint32> zaklad = LichaPrvocislaDo(CelaOdmocnina(posledni));
    // For each prime of the base, the index of its next odd multiple still to cross out,
    // starting at its square.
    std::vector<quint64> dalsi(zaklad.size());
    for (std::size_t i = 0; i < zaklad.size(); ++i)
        dalsi[i] = (quint64(zaklad[i]) * zaklad[i] - 1) / 2;

    // The odd candidates 3 … posledni are the indexes 1 … konec.
    const quint64 konec = (posledni - 1) / 2;
    std::vector<char> usek(DelkaUseku);
    std::size_t aktivni = 0;
    for (quint64 od = 1; od <= konec; od += DelkaUseku) {
        const quint64 po = std::min<quint64>(od + DelkaUseku - 1, konec);
        const std::size_t delka = std::size_t(po - od + 1);
        std::fill_n(usek.begin(), delka, char(1));
        // Primes whose square lies beyond the segment have nothing to cross out yet.
        while (aktivni < zaklad.size() && (quint64(zaklad[aktivni]) * zaklad[aktivni] - 1) / 2 <= po)
            ++aktivni;
        for (std::size_t i = 0; i < aktivni; ++i) {
            const quint32 p = zaklad[i];
            quint64 j = dalsi[i];
            for (; j <= po; j += p)
                usek[std::size_t(j - od)] = 0;
            dalsi[i] = j;
        }
        for (std::size_t i = 0; i < delka; ++i)
            if (usek[i])
                prvocisla.push_back(quint32(2 * (od + i) + 1));
        if (Prubeh)
            Prubeh(quint32(2 * po + 1));
        if (Zrusit.load(std::memory_order_relaxed))
            return std::nullopt;
    }
    return prvocisla;
}

} // namespace Prvocisla
