#pragma once

#include <memory>
#include <string>
#include <vector>

// What stands at one cage position and which hamster actions run there.
class ObjectMappingData {
public:
    // An empty action list becomes [0] (nobody visiting).
    static std::unique_ptr<ObjectMappingData> create(int positionId, int itemNo,
                                                     const std::vector<int>& actions, int timeLeft);
    // Null for an empty line or one with fewer than two fields.
    static std::unique_ptr<ObjectMappingData> parse(const std::string& line);

    // "position,item,action<TAB>action…,timeLeft"
    std::string toString() const;

    // Nobody visits any more: actions [0], time 0.
    void resetActionNo();

    int positionId = 0;
    int itemNo = 0;            // 0 = nothing placed
    std::vector<int> actions;  // [0] = no action running
    int timeLeft = 0;          // seconds the current actions still last
};
