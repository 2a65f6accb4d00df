#pragma once

#include <vector>

// The middle value; the mean of the two middle ones for an even count.
double Median(std::vector<double> values);

// A figure of one program against the same figure of another, run in the
// same rounds: both series and the ratio within each round.
struct Comparison {
    std::vector<double> Mine;
    std::vector<double> Theirs;
    std::vector<double> Ratios;
};

Comparison Compare(const std::vector<double>& mine, const std::vector<double>& theirs);
