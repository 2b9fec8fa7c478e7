#pragma once

#include <string>
#include <vector>

#include "desktop/BalanceSimulator.h"

// The seeds of a balance run over its days: free and gold seeds held at each day's end, one
// line each, with a mark on the day each lottery price or extension first became affordable.
class BalanceChart {
public:
    static std::string toSvg(const std::vector<BalanceDay>& days);
    // The chart as a PNG file (the SVG drawn by rsvg-convert); false with the reason in `error`.
    static bool writePng(const std::vector<BalanceDay>& days, const std::string& path,
                         std::string& error);

    BalanceChart() = delete;
};
