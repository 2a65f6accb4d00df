/*
 * Works out medians and per-round ratios, and throws std::invalid_argument for input that has
 * none.
 */
#include "bench/timer/Statistics.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>

double Median(std::vector<double> values)
{
    if (values.empty())
        throw std::invalid_argument("the median of nothing");
    // Sorts its own copy, so the caller's values stay in round order.
    std::ranges::sort(values);
    const std::size_t n = values.size();
    // For 1, 3, 5, 9 this averages indexes 1 and 2, giving 4.
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

Comparison Compare(const std::vector<double>& mine, const std::vector<double>& theirs)
{
    if (mine.size() != theirs.size())
        throw std::invalid_argument("figures of different rounds");
    Comparison result{mine, theirs, {}};
    for (std::size_t i = 0; i < mine.size(); ++i)
        result.Ratios.push_back(mine[i] / theirs[i]);
    return result;
}
