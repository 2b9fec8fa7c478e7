/*
 * Holds compile-time constants only, so it can be included from many sources without a definition
 * of its own. The values depend on each other in places: the tab tables are parallel arrays read
 * by position, the z-orders form one stack, and the two repeat times work as a pair in
 * QuantitySelector::update(). Some names also exist in PurchaseConstants with other values.
 */
#pragma once

#include "game/ui/SceneChange.h"

// Tags, z-orders, pictures, layout files, node names and message keys of the shop, the
// owned-items screen and their popups, in one place.
namespace ShopConstants {

// --- Screen layers other screens look for ------------------------------------------------
constexpr int kShopLayerTag = 1000006;
constexpr int kItemLayerTag = 1000008;
// Tied to the scene change's own tag on purpose: a separate number here would leave the
// placeholder where that removal no longer finds it.
constexpr int kBannerTag = kSceneOverlayTag;  // the footer placeholder; the scene change removes it
constexpr int kBannerZ = 1000000;
constexpr const char* kBannerPicture = "Common/banner.png";

// --- Screen frame ------------------------------------------------------------------------
constexpr float kLayoutTopOffset = 145.0f;  // the layout hangs this far below the top
constexpr float kContentBottom = 106.0f;    // the lists end above the footer banner
constexpr float kBackgroundSpeed = 1.0f;
constexpr float kBackgroundDirection = 45.0f;
constexpr const char* kShopBackground = "Shop/shop_bg.png";
constexpr const char* kItemBackground = "ItemScene/item_bg.png";

// z-orders of the layout's parts, set by initTab.
constexpr int kContentZ = 5;
// From back to front the values run: tab buttons 1, decoration behind 2, list header and
// background 3, decoration in front 4, content 5. Header and background share 3, so these numbers
// do not settle which of those two is in front.
constexpr int kListHeaderZ = 3;
constexpr int kListBackgroundZ = 3;
constexpr int kTabButtonZ = 1;
constexpr int kDecorationBehindZ = 2;
constexpr int kDecorationInFrontZ = 4;
constexpr float kTabSeconds = 0.1f;

// --- Layout files and the names looked up in them -----------------------------------------
constexpr const char* kSceneShopLayout = "SceneShop.csb";
constexpr const char* kItemShopLayout = "ItemShop.csb";
constexpr const char* kPopupBuyConfirmLayout = "PopupBuyConfirm.csb";
constexpr const char* kSceneItemLayout = "SceneItem.csb";
constexpr const char* kItemItemLayout = "ItemItem.csb";
constexpr const char* kPopupItemDetailLayout = "PopupItemDetail.csb";
constexpr const char* kPopupFillFoodLayout = "PopupFillFood.csb";

// Node names are plain strings matched at run time. A misspelling, or a node renamed in the layout
// file alone, still compiles and shows up only as a lookup that finds nothing.
constexpr const char* kNodeContent = "content";
constexpr const char* kNodeListHeader = "list_header";
constexpr const char* kNodeListBackground = "list_bg";
constexpr const char* kNodeRoot = "root";
constexpr const char* kNodeBase = "base";
constexpr const char* kNodeItemImage = "img_item";
constexpr const char* kNodeName = "txt_name";
constexpr const char* kNodeDescFormat = "txt_desc_%d";  // 1 to 3
// The highest number to put into kNodeDescFormat: 1 gives "txt_desc_1" and 3 gives "txt_desc_3".
// Raising it needs a node of the matching name in the layout.
constexpr int kDescriptionLines = 3;
constexpr const char* kNodePrice = "txt_tane";
constexpr const char* kNodeBuyButton = "btn_buy";
constexpr const char* kNodeSize = "img_size";
constexpr const char* kNodePriceBase = "tane_base";

// --- Shop tabs ---------------------------------------------------------------------------
constexpr const char* kShopTabNames[] = {"tab_food", "tab_hobby", "tab_hamster", "tab_exchange"};
// Runs in the order of kShopTabNames, as does the picture table below: 0 food, 1 hobby, 2 hamster,
// 3 exchange. A tab added or moved in one table has to be added or moved in all three, or a tab
// gets another one's decoration or picture.
constexpr const char* kShopDecorationNames[] = {"ham_food", "ham_hobby", "ham_hamster",
                                                "ham_exchange"};
// The picture files say "toy" where the node names say "hobby"; both stand at index 1.
constexpr const char* kShopTabPictures[] = {
    "Shop/shop_btn_tab_food.png", "Shop/shop_btn_tab_toy.png", "Shop/shop_btn_tab_ham.png",
    "Shop/shop_btn_tab_exchange.png"};

// --- Shop rows ---------------------------------------------------------------------------
constexpr const char* kItemPictureFormat = "Item/%s";
constexpr const char* kBuyOn = "Shop/shop_btn_tab_buy_on.png";
constexpr const char* kBuyOff = "Shop/shop_btn_tab_buy_off.png";
constexpr const char* kSizeSmall = "Shop/shop_size_s.png";
constexpr const char* kSizeLarge = "Shop/shop_size_l.png";
constexpr const char* kGoldWindow = "Shop/shop_mado_gold.png";
constexpr const char* kGoldPriceBase = "Shop/shop_price_gold.png";
constexpr int kSizeClassLarge = 2;

// --- Buy confirmation --------------------------------------------------------------------
constexpr float kRepeatAfterSeconds = 1.0f;
// The first repeat comes once a button has been held for kRepeatAfterSeconds, later ones at this
// interval. update() steps at most once a frame, so a value shorter than a frame, such as 0.01 at
// 60 frames a second, would still give one step a frame.
constexpr float kRepeatEverySeconds = 0.1f;
constexpr const char* kConfirmTitles[] = {"title_price", "title_num", "title_have"};
// The same string as kNodePrice. Only the layout being searched tells the two nodes apart, so a
// lookup has to start inside the right one.
constexpr const char* kNodeTotal = "txt_tane";
constexpr const char* kNodeCount = "txt_num";
constexpr const char* kNodeItemBack = "item_back";
constexpr const char* kNodeSeedIcon = "img_tane";
constexpr const char* kNodeHeaderFrame = "header_frame";
constexpr const char* kNodeHaveSeeds = "txt_have_tane";
constexpr const char* kNodeHaveItems = "txt_have_item";
constexpr const char* kNodeConfirm = "txt_confirm";
constexpr const char* kNodeMinus = "btn_minus";
constexpr const char* kNodeMinusArea = "btn_minus_sub";
constexpr const char* kNodePlus = "btn_plus";
constexpr const char* kNodePlusArea = "btn_plus_sub";
constexpr const char* kNodeOk = "btn_ok";
constexpr const char* kNodeCancel = "btn_cancel";
// Base, seed and frame come as a normal set and a gold set. The frame files differ from the seed
// files only by the missing "shop_popup_" prefix, so they are easy to mix up.
constexpr const char* kConfirmNormalBase = "Shop/Confirm/shop_popup_normalbase.png";
constexpr const char* kConfirmNormalSeed = "Shop/Confirm/shop_popup_normalseed.png";
constexpr const char* kConfirmNormalFrame = "Shop/Confirm/normalseed.png";
constexpr const char* kConfirmGoldBase = "Shop/Confirm/shop_popup_goldbase.png";
constexpr const char* kConfirmGoldSeed = "Shop/Confirm/shop_popup_goldseed.png";
constexpr const char* kConfirmGoldFrame = "Shop/Confirm/goldseed.png";
constexpr const char* kButtonYes = "Popup/btn_yes.png";
constexpr const char* kButtonNo = "Popup/btn_no.png";

// --- Message keys ------------------------------------------------------------------------
constexpr const char* kConfirmBuy = "shop_confirm_buy";
constexpr const char* kConfirmExchange = "shop_confirm_exchange";

// --- Owned items -------------------------------------------------------------------------
constexpr const char* kItemTabNames[] = {"tab_food", "tab_hobby"};
// The owned-items tables have two entries, food at 0 and hobby at 1, which match the first two
// shop tabs. Shop indexes 2 and 3 would read past their end.
constexpr const char* kItemDecorationNames[] = {"ham_food", "ham_hobby"};
constexpr const char* kItemTabPictures[] = {"ItemScene/item_btn_tab_food.png",
                                            "ItemScene/item_btn_tab_toy.png"};
// In the tab order of kItemTabNames, so each tab has its own shortcut picture.
constexpr const char* kShopShortcutPictures[] = {"ItemScene/item_btn_shop_food.png",
                                                 "ItemScene/item_btn_shop_toy.png"};
constexpr float kGridRowHeight = 210.0f;
constexpr float kGridColumnStep = 196.0f;
// Belongs with kGridColumnStep: three columns of 196 span 588, while a fourth would bring the grid
// to 784.
constexpr int kGridColumns = 3;
constexpr float kTapSlop = 20.0f;  // a touch that moved further is a scroll
constexpr const char* kNodeCellBase = "img_base";
constexpr const char* kGoldCell = "ItemScene/item_g.png";
constexpr const char* kGoldSeedIcon = "ItemScene/item_icon_gseed.png";

// --- Item detail -------------------------------------------------------------------------
constexpr const char* kNodePutTitle = "img_put_num";
// Not to be confused with kNodeTitleHave of the food refill, which names a different node,
// "title_have".
constexpr const char* kNodeHaveTitle = "img_have_num";
constexpr const char* kPutTitle = "ItemScene/item_text_setti.png";
constexpr const char* kHaveTitle = "ItemScene/item_text_syoji.png";
constexpr const char* kNodePut = "txt_put";
constexpr const char* kNodeHave = "txt_have";
constexpr const char* kNodeClose = "btn_close";
constexpr const char* kNodePutButton = "btn_put";
// PurchaseConstants has a kCloseButton too, with another picture. A source that opens both
// namespaces with using-directives must qualify the name, or it is ambiguous and does not compile.
constexpr const char* kCloseButton = "ItemScene/btn_item_tojiru.png";
constexpr const char* kPutButton = "ItemScene/btn_item_put.png";
constexpr const char* kGoldDetailBack = "ItemScene/item_g2.png";
// A text, not a number, so it cannot go through a "%d" format. The character is outside ASCII: the
// file's encoding has to be kept, and the font needs a glyph for it.
constexpr const char* kUnlimited = "∞";

// --- Food refill -------------------------------------------------------------------------
constexpr const char* kNodeFoodBase = "img_food_base";
constexpr const char* kNodeMeter = "meter";
constexpr const char* kNodeOther = "btn_other";
// The same string as the last entry of kConfirmTitles, so renaming the node in one layout does not
// mean changing both constants.
constexpr const char* kNodeTitleHave = "title_have";
constexpr const char* kNodeFill = "btn_fill";
constexpr const char* kFoodBaseNormal = "Popup/fillFood/food_popup_normal.png";
constexpr const char* kFoodBaseGold = "Popup/fillFood/food_popup_gold.png";
constexpr const char* kFoodCountTitle = "Popup/fillFood/food_popup_count.png";
constexpr const char* kOtherFoodButton = "Popup/fillFood/btn_another.png";
constexpr const char* kSameFoodButton = "Popup/fillFood/btn_same.png";

}  // namespace ShopConstants
