/*
 * Describes a numbered text row that is filled column by column and looked up by its number.
 */
#pragma once

#include <string>
#include <vector>

// One row of "Data/hamster_cheek_pouch_data_list.txt".
struct HamCheekPouchData {
    static constexpr int kKeyColumn = 0;

    int number = 0;
    std::string text;

    void setColumn(int column, const std::string& text);
    int key() const { return number; }
    std::string toString() const;
};
