#pragma once

#include <string>
#include <vector>

// One row of "Data/object_pos_data.txt": a fixed place in a cage page.
struct ObjectPositionData {
    static constexpr int kKeyColumn = 1;

    int extra = 0;
    int positionId = 0;  // also the depth band of what is drawn there
    int placementKind = 0;
    int page = 0;        // 0-based (1-based in the file)
    float x = 0.0f;
    float y = 0.0f;
    std::vector<int> relatedPositions;  // a first entry of 0 means none
    int extra2 = 0;

    void setColumn(int column, const std::string& text);
    int key() const { return positionId; }
    std::string toString() const;
};
