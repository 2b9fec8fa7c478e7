#pragma once

#include <memory>
#include <string>

#include "support/ShellFixture.h"

namespace engine {
class SdlRenderer;
}

// ShellFixture with a small shop: the master items, their object, food and shop rows, and a
// starting inventory of nothing.
//
// Free-seed toys 1 (small, 40, at most 3) and 2 (large, 100, at most 3); charge-seed toy 3
// (small, 5, at most 1); free-seed food 21 (40, no limit, 60 minutes) and 22 (30, at most 99,
// 30 minutes, a two-line description "Crunchy\nseeds"); charge-seed food 23 (3, at most 99,
// 90 minutes); exchange packs 31 (500 free seeds for 3 charge seeds) and 33 (5 charge seeds
// for 500 free seeds). The shop table lists 1, 2, 3, 21, 22, 23, 31, 33.
class ShopFixture : public ShellFixture {
public:
    ShopFixture();
    ~ShopFixture() override;

protected:
    void SetUp() override;
    void TearDown() override;

    // kind: 0 toy, 1 food, 2 exchange pack; the file stores "paid in charge seeds".
    static std::string itemRow(int itemNo, int kind, const std::string& name, bool chargeSeeds,
                               int price, int maximum,
                               const std::string& description = "Nice\\nthing");
    // The game's own pictures, layouts, font and message files from the built asset tree, with
    // this fixture's master data: the screens look and read as they do in the game.
    void useBuiltAssets() const;
    // Every frame from now on is drawn by a headless renderer of the screen's size.
    void drawFrames();
    // The last drawn frame as "<build>/screenshots/<name>.png".
    bool saveScreenshot(const std::string& name);
    void setSeeds(int freeSeeds, int chargeSeeds) const;
    void setOwned(int itemNo, int count) const;

private:
    std::unique_ptr<engine::SdlRenderer> renderer_;
};
