#pragma once

// Tags, z-orders and action tags of the header menus, the image buttons and the drifting
// background, in one place.
namespace UiConstants {

// CustomMenuItem
constexpr int kPressOverlayTag = 2048;
// The scale action of a press; a second press finds the first one by it.
constexpr int kPressActionTag = 0x5cae;
constexpr float kPressScale = 0.9f;
constexpr float kPressSeconds = 0.05f;
constexpr int kClickSound = 2;  // sound effect 2, the standard button click

// MenuController: header nodes in the screen node
constexpr int kMoveButtonTagBase = 2600;
constexpr int kMoveButtonZ = 100011;
constexpr int kStatusPanelTag = 2008;
constexpr int kStatusPanelZ = 100006;
constexpr int kFreeCoinLabelTag = 2009;
constexpr int kChargeCoinLabelTag = 2010;
constexpr int kHaveHamsterLabelTag = 2022;
constexpr int kMaxHamsterLabelTag = 2023;
constexpr int kLabelZ = 1;
constexpr int kCoinPlusTag = 2024;
constexpr int kHamsterPlusTag = 2025;
constexpr int kPlusZ = 100013;
constexpr int kCoinAreaTag = 2042;
constexpr int kHamsterAreaTag = 2043;
constexpr int kAreaZ = 100014;

// Screen layers other Parts look for (the cage screen and the layout editor) and the
// scrolling cage inside them.
constexpr int kMainSceneLayerTag = 1000000;
constexpr int kLayoutSceneLayerTag = 1000003;
constexpr int kCageLayerTag = 1000;
constexpr int kCageTag = 1004;  // the cage picture in the cage layer
// The layout editor's under menu (its tabs and table) and picked-item panel, on its button
// layer; the tutorial lifts them.
constexpr int kLayoutUnderMenuTag = 2014;
constexpr int kLayoutSelectPanelTag = 2019;

// MoveTiledSprite
constexpr int kTileTagBase = 1000000;
constexpr int kTileRowStride = 1000;
constexpr int kTileBatchCapacity = 29;
constexpr int kMaxFirstGridTiles = 1001;

}  // namespace UiConstants
