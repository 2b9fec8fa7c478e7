#pragma once

namespace engine {
class Node;
}
class MainScene;

// The animals outside the cage: the birds and insects that pass the window by day and the
// cat (one of four pictures, MainScene::cat_type) that looks in. Owned by its cage screen.
// Not built yet: each call writes a log line and shows nothing.
class CageOutsideAnimals {
public:
    explicit CageOutsideAnimals(MainScene* screen) : screen_(screen) {}

    // By day, once the tutorial is over.
    void createOutsideAnimals(engine::Node* cageLayer);
    void createNuko(engine::Node* cageLayer, int catType);

private:
    MainScene* screen_;
};
