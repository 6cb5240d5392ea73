#pragma once

#include <QtGlobal>

#include <atomic>
#include <functional>
#include <optional>
#include <vector>

// Prime numbers: the verdict on one whole number and the list of all primes up to a maximum.
namespace Prvocisla {

class TPrvocisla
{
public:
    // The number whose verdict is shown.
    qint32 Hodnota = 0;
    // The maximum of the prime list (0 to 100 000 000).
    qint32 MaxHodnota = 0;

    // Whether Hodnota is prime: trial division by 2, 3, 4 … up to its square root.
    bool JePrvocislo() const;
};

extern TPrvocisla Prvocisla;

// Odd numbers in one segment of the search: 2^16, a 64 KiB sieve that stays in the cache.
inline constexpr quint32 DelkaUseku = 1u << 16;

// The last odd candidate of a search up to Max: the largest odd number not above Max; 1 below a
// maximum of 3 (no odd candidate).
quint32 PosledniKandidat(qint32 Max);

// An upper bound of the number of primes up to x, for reserving the list.
std::size_t HorniOdhadPoctu(quint32 x);

// All primes up to Max, ascending: 2 first (from a maximum of 2 on), then the odd primes; empty
// below 2. A segmented sieve of Eratosthenes over the odd numbers. After each segment Prubeh gets the
// last candidate done and Zrusit is read; a set Zrusit ends the search with no list.
// Throws std::bad_alloc when the list does not fit into memory.
std::optional<std::vector<quint32>> Hledat(
    qint32 Max, const std::function<void(quint32)> &Prubeh, const std::atomic<bool> &Zrusit);

} // namespace Prvocisla
