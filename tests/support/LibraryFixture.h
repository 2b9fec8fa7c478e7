#pragma once

#include <string>

#include "support/ScreenDriver.h"
#include "support/ShopFixture.h"

namespace engine {
class Scene;
}
class HamListScene;

// ShopFixture with the game's own hamsters: the built asset tree's pictures, layouts and font,
// and the game's hamster, cheek-pouch and action-list tables (fifteen hamsters), with a finished
// tutorial and no hamster owned. Screens are run at once with runScreen.
class LibraryFixture : public ShopFixture {
protected:
    void SetUp() override;

    // Owns the hamster, under `name` when one is given.
    void own(int hamsterId, const std::string& name = "") const;
    // Marks the action `number` of the hamster seen (and new when asked).
    void see(int hamsterId, int number, bool isNew) const;
    // Runs `scene` at once and lets a few frames pass; the settled scene.
    engine::Scene* runScreen(engine::RefPtr<engine::Scene> scene);
    // The screen of `tag` in the settled scene, or null.
    template <typename T>
    T* screenOf(int tag) const {
        engine::Scene* scene = settledScene();
        return scene ? scene->getChildByTag<T*>(tag) : nullptr;
    }
    ScreenDriver touch() { return ScreenDriver(driver()); }
};
