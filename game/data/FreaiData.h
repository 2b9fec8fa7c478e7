#pragma once

#include <string>
#include <vector>

// One row of "Data/freai_data_list.txt": the petting view of a hamster from a friendliness up.
struct FreaiData {
    static constexpr int kKeyColumn = 0;

    int rowId = 0;
    int hamsterId = 0;
    int threshold = 0;
    std::string text;
    std::vector<std::string> frames;  // put into "Hamster/fureai/%s"
    float frameDelay = 0.0f;
    int greetingImage = 0;
    std::string greetingText;
    std::vector<int> randomImages = std::vector<int>(3, 0);             // columns 8, 10, 12
    std::vector<std::string> randomTexts = std::vector<std::string>(3);  // columns 9, 11, 13
    std::string text2;
    int afterImage = 0;
    std::string afterText;
    std::vector<int> animations;

    void setColumn(int column, const std::string& text);
    int key() const { return rowId; }
    std::string toString() const;
};
