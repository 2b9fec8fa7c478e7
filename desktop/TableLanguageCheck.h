#pragma once

#include <string>
#include <vector>

#include "game/data/DataChecker.h"

// Compares the master data tables of every other language with the Japanese ones in an asset
// tree: a translated table has the same rows, the same columns and the same numbers, names and
// keys as the Japanese one, and a text wherever the Japanese has one, in its own language
// (English with no Japanese or Chinese characters, Chinese with no kana). A Japanese table with
// texts needs its translated copy in every language, or the player would read Japanese.
class TableLanguageCheck {
public:
    static constexpr const char* kLanguages[] = {"en", "zh"};

    // Every difference, file by file, line by line; the file is named below the tree's root
    // ("en/res/Data/master_item_data.txt").
    static std::vector<DataProblem> check(const std::string& assetsRoot);

    // The code points of UTF-8 text; a byte that starts no sequence stands for itself.
    static std::vector<char32_t> codePoints(const std::string& text);
};
