#pragma once

#include "game/ui/SceneChange.h"
#include "game/ui/UiConstants.h"
#include "game/util/TutorialState.h"

// Tags, z-orders, pictures, settings keys, messages and timings of the layout editor, in one
// place. The header menu, the tutorial and the item screens find the editor's nodes by these
// tags; the cage nodes it shares with the cage screen keep the cage's tags.
namespace LayoutConstants {

// --- Node tree ------------------------------------------------------------------------------
constexpr int kScreenTag = UiConstants::kLayoutSceneLayerTag;  // the LayoutScene layer
constexpr int kScreenZ = 0;
constexpr int kBannerTag = kSceneOverlayTag;  // the footer placeholder
constexpr int kBannerZ = 1000000;
constexpr int kCageLayerTag = UiConstants::kCageLayerTag;
constexpr int kCageLayerZ = 0;
constexpr int kBackgroundTag = 1001;
constexpr int kBackgroundZ = 0;
constexpr int kCageTag = UiConstants::kCageTag;
constexpr int kCageZ = 3;

// In the cage picture, per position n.
constexpr int kRemoveButtonTagBase = 9000;
constexpr int kRemoveButtonZ = 180000;
constexpr int kMarkerTagBase = 3000;
constexpr int kMarkerZBase = 80000;

constexpr int kMenuLayerTag = 2000;
constexpr int kMenuLayerZ = 100000;
constexpr int kButtonLayerTag = 2003;
constexpr int kButtonLayerZ = 100001;
constexpr int kUnderMenuTag = UiConstants::kLayoutUnderMenuTag;
constexpr int kUnderMenuZ = 100001;
constexpr int kTopStripTag = 2034;
constexpr int kTopStripZ = 100008;
constexpr int kMenuBackgroundTag = 2012;
constexpr int kMenuBackgroundZ = 100008;
constexpr int kFoodTabTag = 2004;
constexpr int kFoodTabZ = 100002;
constexpr int kToyTabTag = 2005;
constexpr int kToyTabZ = 100003;
constexpr int kCloseTabTag = 2013;
constexpr int kCloseTabZ = 100001;
constexpr int kFoodHamsterTag = 2016;
constexpr int kToyHamsterTag = 2017;
constexpr int kTabHamsterZ = 100007;
constexpr int kTabHamsterFrontZ = 100010;  // in front of the strip while its tab is open
constexpr int kItemTableTag = 2015;
constexpr int kItemTableZ = 100009;
constexpr int kSelectPanelTag = UiConstants::kLayoutSelectPanelTag;
constexpr int kSelectPanelZ = 100001;

// A row of the item table and what lies on each icon.
constexpr int kCellLayerTag = 100;
constexpr int kButtonGroupTag = 101;
constexpr int kCountLabelTag = 2018;
constexpr int kCountLabelZ = 1;
constexpr int kStampTag = 2035;
constexpr int kStampZ = 5;
constexpr int kBuyBadgeTag = 2041;

// --- Layout ---------------------------------------------------------------------------------
// The banner's height: the cage and the menus stand on it.
constexpr float kBannerHeight = 100.0f;
// Item images stand at x + page × the design width, whatever the visible width.
constexpr float kDesignPageWidth = 640.0f;
constexpr float kFoodTabX = 90.0f;
constexpr float kToyTabX = 247.0f;
constexpr float kTabRaise = 2.0f;  // a raised tab moves by a quarter of its height less this
constexpr float kTableTopGap = 16.0f;
constexpr float kRowGap = 24.0f;
constexpr float kCellGap = 16.0f;
constexpr int kItemsPerRow = 4;
constexpr int kTutorialRows = 2;
constexpr float kRemoveDropSmall = 34.0f;
constexpr float kRemoveDropLarge = 40.0f;
constexpr float kPanelMargin = 10.0f;
constexpr float kCaptionLift = 10.0f;
constexpr float kCountPlateLift = 2.0f;
constexpr float kCountFontSize = 28.0f;
constexpr int kCountOutline = 2;

// --- Touch ----------------------------------------------------------------------------------
// A touch that stays within this many points of its start (in x and in y) is a tap.
constexpr float kTapSlop = 20.0f;

// --- Pictures -------------------------------------------------------------------------------
constexpr const char* kBanner = "Common/banner.png";
constexpr const char* kBackgroundFormat = "Background/bk%d.png";
constexpr const char* kCageFormat = "Background/cage%d.png";
constexpr int kDayPicture = 1;
constexpr int kNightPicture = 2;
constexpr const char* kRemoveButton = "Layout/btn_remove_obj.png";
constexpr const char* kMarkerSmall = "Layout/object_pos_1.png";
constexpr const char* kMarkerSmallDisabled = "Layout/object_pos_1_disable.png";
constexpr const char* kMarkerLarge = "Layout/object_pos_2.png";
constexpr const char* kMarkerLargeDisabled = "Layout/object_pos_2_disable.png";
constexpr const char* kTopStrip = "Shop/shop_top.png";
constexpr const char* kMenuBackground = "Layout/layout_menu_bg.png";
constexpr const char* kFoodTab = "Shop/shop_btn_tab_food.png";
constexpr const char* kToyTab = "Shop/shop_btn_tab_toy.png";
constexpr const char* kCloseTab = "Layout/btn_tab_close.png";
constexpr const char* kFoodHamster = "Shop/shop_ham_food.png";
constexpr const char* kToyHamster = "Shop/shop_ham_toy.png";
constexpr const char* kSelectPanel = "Layout/layout_select_bg.png";
constexpr const char* kSelectNothing = "Layout/layout_unselect.png";
constexpr const char* kSelectCaption = "Layout/layout_select.png";
constexpr const char* kSelectButton = "Layout/layout_select_btn.png";
constexpr const char* kSelectFrame = "Layout/select_item.png";
constexpr const char* kBaseGold = "Layout/layout_base_gold.png";
constexpr const char* kBaseNormal = "Layout/layout_base_normal.png";
constexpr const char* kSizeSmall = "Shop/shop_size_s.png";
constexpr const char* kSizeLarge = "Shop/shop_size_l.png";
constexpr const char* kStampNo = "Layout/layout_stamp_no.png";
constexpr const char* kCountPlateFood = "Layout/layout_count_food.png";
constexpr const char* kCountPlateToy = "Layout/layout_count_toy.png";
constexpr const char* kBuyBadge = "Layout/layout_btn_buy.png";
constexpr const char* kItemFolder = "Item/";

// --- Tutorial -------------------------------------------------------------------------------
constexpr int kTutorialFinished = TUTORIAL_STATE_FINISHED;
// The tutorial states in which the tabs react and the table takes its pointed pick.
constexpr int kTutorialFoodTabState = TUTORIAL_STATE_LAYOUT_FOOD_TAB;
constexpr int kTutorialFoodPickState = TUTORIAL_STATE_LAYOUT_FOOD_ITEM;
constexpr int kTutorialToyTabState = TUTORIAL_STATE_LAYOUT_TOY_TAB;
constexpr int kTutorialToyPickState = TUTORIAL_STATE_LAYOUT_TOY_ITEM;

// --- Messages -------------------------------------------------------------------------------
constexpr const char* kNoItemMessage = "layout_no_have_item_msg";
constexpr const char* kAllPlacedMessage = "layout_all_setting_msg";
constexpr const char* kSetFoodMessage = "layout_set_food_msg";
constexpr const char* kEmptyCountText = "empty_food_text";
constexpr const char* kUnlimitedFood = "∞";
constexpr const char* kUnlimitedToy = "∞/∞";

// --- Timings --------------------------------------------------------------------------------
constexpr float kSlideSeconds = 0.2f;
constexpr float kTabSeconds = 0.1f;

}  // namespace LayoutConstants
