#pragma once

namespace engine {
class Node;
}
class MainScene;

// The cage screen's notices: the news icons on the button layer (lottery, cage extension,
// new actions) and the present box that walks along the menu layer and gives seeds for a
// reward movie. Owned by its cage screen. Not built yet: each call writes a log line (the
// ones made on every refresh or scroll only their first time) and shows nothing.
class CageNotices {
public:
    explicit CageNotices(MainScene* screen) : screen_(screen) {}

    void createNewsIcon(engine::Node* buttonLayer);
    // Every header refresh.
    void updateNewsIcon(engine::Node* buttonLayer);
    void createPresentBox(engine::Node* menuLayer);
    // The box faces the way the cage scrolls.
    void mirrorPresentBox(engine::Node* presentBox, bool mirrored);
    // The present box's reward movie ended (the platform's answer).
    void onAdComplete(int network, int event, int requestCode);

private:
    MainScene* screen_;
};
