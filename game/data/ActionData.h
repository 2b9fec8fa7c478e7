#pragma once

#include <string>
#include <vector>

// One row of "Data/action_data_list.txt": something one or more hamsters do at an item.
struct ActionData {
    static constexpr int kKeyColumn = 1;

    int extra = 0;
    int actionId = 0;
    std::vector<std::string> frames;  // put into "Hamster/%s"
    float frameDelay = 0.0f;
    float shiftX = 0.0f;
    float shiftY = 0.0f;
    int zAdd = 0;
    int depthClass = 0;
    int rotation = 0;
    bool flip = false;
    bool itemVisible = false;
    int extra2 = 0;
    bool isNormalCoin = false;  // thanks paid in free seeds (the column holds the negation)
    int thanksCoins = 0;
    int probability = 0;        // percent
    int friendlyNeeded = 0;     // 0 or less = no condition
    std::string extraText;
    int priorityGroup = 0;
    std::vector<int> actionListEntries;  // HamsterActionListData keys seen with the action
    std::vector<int> hamsters;
    std::vector<int> moveX;
    std::vector<int> moveY;
    std::vector<float> moveTime;
    std::vector<bool> moveFlip;
    bool repeatMove = false;

    void setColumn(int column, const std::string& text);
    int key() const { return actionId; }
    std::string toString() const;
};
