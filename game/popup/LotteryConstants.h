#pragma once

// Layout files, node names, pictures, timings and message keys of the shop's hamster tab and
// of the lottery's result and hamster-list popups, in one place.
namespace LotteryConstants {

// --- Hamster tab ("ItemShopHam.csb") -----------------------------------------------------
constexpr const char* kItemShopHamLayout = "ItemShopHam.csb";
constexpr const char* kNodeGachaBase = "ham_base";
constexpr const char* kNodeBubble = "txt_hukidashi";
constexpr const char* kNodeGachaPrice = "txt_tane_1";
constexpr const char* kNodeGachaPriceBase = "tane_base_1";
constexpr const char* kNodeGachaButton = "btn_gacha";
constexpr const char* kNodeExtendBase = "extend_base";
constexpr const char* kNodeExtendImage = "img_extend";
constexpr const char* kNodeExtendPrice = "txt_tane_2";
constexpr const char* kNodeExtendPriceBase = "tane_base_2";
constexpr const char* kNodeExtendTitle = "txt_cage_title";
constexpr const char* kNodeExtendDescFormat = "txt_cage_desc_%d";  // 1 to 3
constexpr int kExtendDescLines = 3;
constexpr const char* kNodeExtendButton = "btn_extend";
constexpr const char* kNodeHamListButton = "btn_ham_list";

constexpr const char* kGachaPanel = "Shop/shop_hamgacha.png";
constexpr const char* kGachaButtonOn = "Shop/shop_btn_gacha.png";
constexpr const char* kGachaButtonOff = "Shop/shop_btn_gacha_off.png";
constexpr const char* kExtendButtonOn = "Shop/shop_btn_tab_buy_on.png";
constexpr const char* kExtendButtonOff = "Shop/shop_btn_tab_extension_off.png";
constexpr const char* kHamListButton = "Shop/shop_btn_gachalist.png";
constexpr const char* kGoldPriceBase = "Shop/shop_price_gold.png";
constexpr const char* kNoPrice = "---";

// The bubble's two numbers in the Japanese text, highlighted.
constexpr int kBubbleHaveStart = 6;
constexpr int kBubbleFreeOffset = 8;  // letters between the end of the first number and the second

// The list button slides in from off screen and then wiggles now and then.
constexpr float kHamListHiddenX = 820.0f;
constexpr float kHamListHiddenRotation = 45.0f;
constexpr float kHamListX = 543.0f;
constexpr float kHamListSlideDelay = 0.5f;
constexpr float kHamListWigglePause = 4.0f;

constexpr const char* kHaveHamStatus = "shop_have_ham_status";
constexpr const char* kCannotHaveHam = "shop_cannot_have_ham";
constexpr const char* kMaxHaveHam = "shop_max_have_ham";
constexpr const char* kCageTitleMax = "shop_cage_title_max";
constexpr const char* kCageDescMax = "shop_cage_desc_max";
constexpr const char* kConfirmGacha = "shop_confirm_gacha";
constexpr const char* kConfirmCageExtend = "shop_confirm_cage_extend";

// --- Hamster profile (result popup and list rows) ----------------------------------------
constexpr const char* kHamsterPictureFormat = "Hamster/%s";
constexpr const char* kNodeHamster = "img_ham";
constexpr const char* kNodeName = "txt_name";
constexpr const char* kNodeKind = "txt_syurui";
constexpr const char* kNodePersonality = "txt_seikaku";
constexpr const char* kNodeLikes = "txt_like";
constexpr const char* kNodeRankFormat = "rank%d";  // 1 to 5
constexpr int kRankStars = 5;
constexpr const char* kProfileBase = "Shop/shop_ham_profile.png";

// --- Result popup ("PopupGetHamResult.csb") ----------------------------------------------
constexpr const char* kPopupGetHamResultLayout = "PopupGetHamResult.csb";
constexpr const char* kNodeWindow = "base1";
constexpr const char* kNodeProfile = "base2";
constexpr const char* kNodeRankBackground = "bg";
constexpr const char* kNodeLight = "light";
constexpr const char* kNodeCageButton = "btn_cage";
constexpr const char* kNodeShopButton = "btn_shop";
constexpr const char* kResultWindow = "Shop/shop_ham_getwindow.png";
constexpr const char* kRankBackgroundFormat = "Shop/shop_ham_getright_bg%d.png";
constexpr const char* kCageButton = "Shop/shop_btn_gethome.png";
constexpr const char* kShopButton = "Shop/shop_btn_getshop.png";
constexpr float kLightTurnSeconds = 20.0f;

constexpr const char* kCapsuleFrameFormat = "Shop/Gacha/gacha_%d.png";
constexpr int kCapsuleFirstFrame = 1;
constexpr int kCapsuleLastFrame = 17;
constexpr float kCapsuleFrameSeconds = 0.1f;
constexpr float kWhiteFadeSeconds = 0.5f;
constexpr float kTutorialAfterRevealSeconds = 2.0f;

// The names of the result popup's three parts inside its container.
constexpr const char* kResultPartName = "result";
constexpr const char* kCapsulePartName = "capsule";
constexpr const char* kWhitePartName = "white";

// --- Hamster list popup ("PopupGetHamList.csb", rows "ItemGetHam.csb") --------------------
constexpr const char* kPopupGetHamListLayout = "PopupGetHamList.csb";
constexpr const char* kItemGetHamLayout = "ItemGetHam.csb";
constexpr const char* kNodeClose = "btn_close";
constexpr const char* kNodeTitle = "img_title";
constexpr const char* kNodeBalloon = "img_fukidasi";
constexpr const char* kNodeList = "listview";
constexpr const char* kNodeRoot = "root";
constexpr const char* kNodeRowBase = "img_base";
constexpr const char* kNodeGotMask = "img_got_mask";
constexpr const char* kListTitle = "Shop/shop_ham_title_list.png";
constexpr const char* kListBalloon = "Shop/shop_ham_hamfukidasi.png";
constexpr const char* kGotMask = "Shop/shop_ham_profile_sumi.png";
constexpr int kGotMaskZ = 2;

}  // namespace LotteryConstants
