#pragma once

namespace engine {
class Node;
}

// The petting view's friendliness meter, on the view's background: a bar over its base picture
// and the number at its right end; and the hearts that burst when the friendliness changes.
class FureaiMeter {
public:
    // The bar's fill for a friendliness v: 2v below 5, v + 5 below 93, 98 below 98, else v.
    static float percentage(int friendliness);
    // Shows the friendliness, building the meter the first time.
    static void draw(engine::Node* background, int friendliness);
    // One heart on `body`, somewhere about the background's middle; it leaves when its
    // movement is over. Nothing when the heart armature is not registered.
    static void createHeart(engine::Node* body, engine::Node* background);

    FureaiMeter() = delete;
};
