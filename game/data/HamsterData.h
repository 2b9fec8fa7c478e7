#pragma once

#include <string>
#include <vector>

// One row of "Data/hamster_data_list.txt".
struct HamsterData {
    static constexpr int kKeyColumn = 1;

    int number = 0;  // the value the lottery candidate lists carry
    int hamsterId = 0;
    std::string icon;                 // put into "Hamster/%s"
    std::vector<std::string> frames;  // put into "Hamster/%s"
    float frameDelay = 0.0f;
    std::string kind;
    std::string name;
    std::string personality;
    std::string likes;
    std::string build;
    int extra = 0;
    int gachaRank = 0;  // 1 to 5
    std::string extraText;

    void setColumn(int column, const std::string& text);
    int key() const { return hamsterId; }
    std::string toString() const;
};
