#pragma once

#include <string>
#include <vector>

// Placement kinds shared by items and cage positions.
enum _e_object_pos_type_ {
    OBJECT_POS_TYPE_FOOD = 0,
    OBJECT_POS_TYPE_SMALL = 1,
    OBJECT_POS_TYPE_LARGE = 2,
};

// One row of "Data/object_data.txt": how a toy or food bowl is drawn.
struct ObjectData {
    static constexpr int kKeyColumn = 1;

    int extra = 0;
    int itemNo = 0;
    int placementKind = 0;
    int animationType = 0;  // 1 = frames play during an action, 2 = always, other = never
    std::vector<std::string> images;      // put into "Object/%s"
    std::vector<std::string> backImages;
    std::vector<int> fillThresholds;      // food bowls: percentages choosing the front frame
    float frameDelay = 0.0f;

    void setColumn(int column, const std::string& text);
    int key() const { return itemNo; }
    std::string toString() const;
};
