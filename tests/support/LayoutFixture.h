#pragma once

#include <string>
#include <vector>

#include "engine/base/Vec2.h"
#include "engine/platform/SettingsStore.h"
#include "support/CageFixture.h"

namespace engine {
class Node;
class Sprite;
namespace ui {
class TableView;
}
}  // namespace engine
class LayoutScene;

// CageFixture with a data set for the layout editor and the editor's own pictures (the built
// game's Layout, Shop, Common and Item pictures). The cage pictures, actions and action tables
// stay those of CageFixture.
//
// Positions on page 0: 1 bowl (150, 560); 2 small (300, 600) and 3 small (460, 600), both
// inside 4 large (380, 560); 5 small alone (200, 300); 6 large alone (470, 300); 9 small alone
// (560, 420); 10 small alone at the front (100, 100). Page 1: 7 bowl (150, 560), 8 small
// (400, 300).
// Toys: 1 "Wheel" (small, limit 3, 80 seeds), 2 "Tunnel" (large, limit 3, 150 seeds), 3 "House"
// (small, limit 3, 120 seeds), 4 "Swing" (large, no limit, 5 gold seeds). Food: 21 "Seeds" (50
// seeds, 60 minutes), 22 "Gold mix" (5 gold seeds, 30 minutes), 23 to 27 (free seeds, limit
// 99) and 28 "Clover" (no limit); exchange packs 31 (500 seeds for 3 gold) and 33 (5 gold for
// 500 seeds).
class LayoutFixture : public CageFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // A finished tutorial with the given extension pages, placements ("pos,item,actions,time"
    // lines joined by '\n'), owned items ("item,count" lines joined by '\n') and seeds.
    void importEditor(int extentionPages, const std::string& mappings,
                      const std::string& possessing, int freeSeeds = 1000, int goldSeeds = 20,
                      int tutorialState = 13);
    // Runs a new editor and lets its enter transition finish.
    LayoutScene* openEditor(int itemNo = 0, bool openTab = false, bool askFood = false,
                            const engine::Vec2& cagePosition = engine::Vec2::ZERO);
    LayoutScene* editor() const;
    engine::Node* editorCage() const;
    engine::Node* underMenuNode(int tag) const;
    engine::ui::TableView* itemTable() const;

    // The picture a node of the editor's cage shows, as its path below "res/" ("" when none).
    std::string pictureOf(engine::Node* node) const;
    std::string markerPicture(int positionId) const;
    engine::Node* marker(int positionId) const;

    void tapMarker(int positionId);
    // Taps a tab (2004 food, 2005 toys) and waits for the slide.
    void tapTab(int tag);
    // The base of an item in the rows the table shows; null when it is not shown.
    engine::Node* itemBase(int itemNo) const;
    engine::Node* itemIcon(int itemNo) const;
    // Taps the item's base in the table (the under menu must be up).
    void pickItem(int itemNo);
    // Waits for slides and tab hops to end.
    void settle();

    // The texts of the popup shown under `number`.
    std::vector<std::string> texts(int number) const;
    // Presses the yes (right) or no (left) button of a message popup.
    bool pressButton(int number, bool yes);

    // The stored placement of a position, as the store holds it now.
    std::string storedMapping(int positionId) const;
};
