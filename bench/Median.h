#pragma once

#include <algorithm>
#include <vector>

// The median of a benchmark's runs.
inline double Median(std::vector<double> hodnoty)
{
    std::sort(hodnoty.begin(), hodnoty.end());
    const std::size_t n = hodnoty.size();
    return n % 2 ? hodnoty[n / 2] : (hodnoty[n / 2 - 1] + hodnoty[n / 2]) / 2;
}
