#pragma once

#include <string>
#include <vector>

// One row of "Data/ham_gacha_ratio_data.txt": the weight of a lottery rank.
struct HamGachaRatioData {
    static constexpr int kKeyColumn = 1;

    int extra = 0;
    int rank = 0;
    int weight = 0;

    void setColumn(int column, const std::string& text);
    int key() const { return rank; }
    std::string toString() const;
};
