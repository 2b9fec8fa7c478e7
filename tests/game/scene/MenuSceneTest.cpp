/*
 * Opens the menu screen and checks its layout, the randomly drawn animals, the remote switches,
 * the change between day and night, coin purchases and the way to the other screens. Most tests
 * set the configuration or user data first, then open a new menu, because what it shows depends on
 * them. Nodes are found by tag or by the file name of their picture, and taps go to the item
 * inside a button. The accessors look up the menu afresh on each call, so they follow the scene
 * that is currently settled.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "engine/platform/SettingsStore.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "game/data/DataTable.h"
#include "game/data/PurchaseData.h"
#include "game/platform/MessageManager.h"
#include "game/popup/PopupManager.h"
#include "game/scene/cage/MainScene.h"
#include "game/scene/menu/MenuConstants.h"
#include "game/scene/menu/MenuScene.h"
#include "game/ui/CustomMenuItem.h"
#include "game/ui/UiConstants.h"
#include "game/user/UserData.h"
#include "game/util/AudioManager.h"
#include "game/util/Config.h"
#include "support/ScreenDriver.h"
#include "support/ShopFixture.h"

namespace {

using namespace MenuConstants;

bool endsWith(const std::string& text, const std::string& tail) {
    // The length is compared first: the sizes are unsigned, and the subtraction would wrap around
    // for a text shorter than the tail.
    return text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The picture a sprite draws, or that of a button's item (a menu holding one item).
std::string pictureOf(engine::Node* node) {
    if (!node) {
        return std::string();
    }
    // A node that is no sprite is taken for a button, and its item's normal image stands in for
    // it. Whatever has no sprite in the end gives an empty name, so callers can pass any child
    // without checking its type.
    if (!dynamic_cast<engine::Sprite*>(node) && !node->getChildren().empty()) {
        if (auto* item = dynamic_cast<CustomMenuItem*>(node->getChildren().front().get())) {
            node = item->getNormalImage();
        }
    }
    auto* sprite = dynamic_cast<engine::Sprite*>(node);
    return sprite ? engine::TextureCache::getInstance()->getRequestedName(sprite->getTexture())
                  : std::string();
}

// The item of a button: what a finger presses.
engine::Node* itemOf(engine::Node* button) {
    return button && !button->getChildren().empty() ? button->getChildren().front().get() : nullptr;
}

class MenuSceneTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        useBuiltAssets();
        setTutorialState(13);
    }
    MenuScene* openMenu() {
        engine::RefPtr<engine::Scene> scene = MenuScene::createScene();
        // An ASSERT can't be used in a function that returns a value, hence the expectation
        // followed by an explicit return of null.
        EXPECT_TRUE(scene);
        if (!scene) {
            return nullptr;
        }
        engine::Director::getInstance()->runWithScene(scene);
        driver().runFrames(3);
        return menu();
    }
    MenuScene* menu() const {
        engine::Scene* scene = settledScene();
        // Null as soon as another screen has taken over, since the tag is looked up in the settled
        // scene.
        return scene ? scene->getChildByTag<MenuScene*>(kScreenTag) : nullptr;
    }
    // This and the board need the menu on screen; the tests assert on openMenu() before using
    // them.
    engine::Node* frame() const { return menu()->getFrameLayer(); }
    engine::Node* board() const { return menu()->getBoard(); }
    // The "PR" labels on the frame layer at z.
    int prLabelsAt(int z) const {
        int count = 0;
        for (const auto& child : frame()->getChildren()) {
            // The z order alone is not enough, as a label can share it with an animal or a button,
            // so the picture is compared too.
            if (child->getLocalZOrder() == z && endsWith(pictureOf(child.get()), kPrLabel)) {
                ++count;
            }
        }
        return count;
    }
    engine::Node* walkingHamButton() const {
        // The kind is drawn at random and is part of the button's tag, so all tags from base + 1
        // upwards are tried until one is found.
        for (int kind = 1; kind <= kWalkingHamKinds; ++kind) {
            if (engine::Node* button = frame()->getChildByTag(kWalkingHamButtonTagBase + kind)) {
                return button;
            }
        }
        return nullptr;
    }
    ScreenDriver screen() { return ScreenDriver(driver()); }
};

TEST_F(MenuSceneTest, TheBoardHoldsEveryButtonAtItsPlaceWithItsTagAndPicture) {
    // The sticker button shows its normal picture only with this switch on; otherwise the table's
    // entry for tag 24 would not match.
    Config::getInstance()->parseConfig(R"({"ad": {"is_enable_line_stamp": true}})");
    ASSERT_NE(openMenu(), nullptr);
    // Positions are in the coordinates of the board, not of the screen.
    struct Expected {
        int tag;
        float x, y;
        const char* picture;
    };
    const Expected buttons[] = {
        {16, 188, 339, "MenuScene/btn_shop.png"},   {17, 134, 208, "MenuScene/btn_layout.png"},
        {18, 229, 98, "MenuScene/btn_zukan.png"},   {19, 426, 279, "MenuScene/btn_item.png"},
        {20, 417, 158, "MenuScene/btn_camera.png"}, {21, 426, 213, "MenuScene/btn_switch_noon.png"},
        {23, 425, 75, "MenuScene/btn_help.png"},    {24, 45, -36, "MenuScene/btn_line.png"},
        {25, 171, -36, "MenuScene/btn_tw.png"},     {26, 300, -36, "MenuScene/btn_osusume.png"},
    };
    for (const Expected& expected : buttons) {
        engine::Node* button = board()->getChildByTag(expected.tag);
        ASSERT_NE(button, nullptr) << expected.tag;
        EXPECT_EQ(button->getLocalZOrder(), 10) << expected.tag;
        EXPECT_FLOAT_EQ(button->getPositionX(), expected.x) << expected.tag;
        EXPECT_FLOAT_EQ(button->getPositionY(), expected.y) << expected.tag;
        // The item carries the same tag as its button, and the handlers log that number when it is
        // pressed.
        EXPECT_EQ(itemOf(button)->getTag(), expected.tag);
        EXPECT_TRUE(endsWith(pictureOf(button), expected.picture))
            << expected.tag << " " << pictureOf(button);
    }
    // The tags run from 16 to 26 with this one left out.
    EXPECT_EQ(board()->getChildByTag(22), nullptr);

    // The board hangs from its rope in the frame layer, which is raised by half the banner.
    EXPECT_FLOAT_EQ(frame()->getPositionX(), kWidth / 2.0f);
    EXPECT_FLOAT_EQ(frame()->getPositionY(), (kHeight + 100.0f) / 2.0f);
    const engine::Rect boardBox = board()->getBoundingBox();
    EXPECT_FLOAT_EQ(board()->getPositionY(), -18.0f);
    EXPECT_FLOAT_EQ(frame()->getChildByTag(kRopeTag)->getBoundingBox().getMinY(),
                    boardBox.getMaxY());
    // The cat sits on the board; the upper hamster's feet are 446 above the board's bottom.
    const engine::Rect cat = itemOf(frame()->getChildByTag(kCatTag))->getBoundingBox();
    const engine::Vec2 catAt = frame()->getChildByTag(kCatTag)->getPosition();
    // The 183 counts from the board's left edge, but the frame layer has its origin at the board's
    // middle, so half the width is subtracted. A board 500 wide would give 183 - 250 = -67.
    EXPECT_FLOAT_EQ(catAt.x, 183.0f - boardBox.size.width / 2.0f);
    // The item's box is relative to its button, so the button's position has to be added to get
    // the lower edge in the frame layer.
    EXPECT_FLOAT_EQ(catAt.y + cat.getMinY(), boardBox.getMaxY());
    const engine::Rect upper = itemOf(frame()->getChildByTag(kUpperHamTag))->getBoundingBox();
    const engine::Vec2 upperAt = frame()->getChildByTag(kUpperHamTag)->getPosition();
    EXPECT_FLOAT_EQ(upperAt.x, 510.0f - boardBox.size.width / 2.0f);
    EXPECT_FLOAT_EQ(upperAt.y + upper.getMinY(), boardBox.getMinY() + 446.0f);
    // On screen the walking hamster's button ends 20 from the right edge, 155 above the bottom.
    engine::Node* walking = walkingHamButton();
    ASSERT_NE(walking, nullptr);
    const engine::Rect walkingBox = itemOf(walking)->getBoundingBox();
    // The button's lower right corner is built in the frame layer and then converted, because the
    // margins are fixed on the screen while the layer itself is shifted.
    const engine::Vec2 corner = frame()->convertToWorldSpace(
        walking->getPosition() + engine::Vec2(walkingBox.getMaxX(), walkingBox.getMinY()));
    // The conversion works in floating point, so a small tolerance replaces the exact comparison.
    EXPECT_NEAR(corner.x, kWidth - 20.0f, 0.01);
    EXPECT_NEAR(corner.y, 155.0f, 0.01);
    EXPECT_EQ(menu()->getChildByTag(kBannerTag)->getLocalZOrder(), kBannerZ);
}

TEST_F(MenuSceneTest, OverFortySeedsEveryAnimalPictureAndWalkingHamsterComesUp) {
    std::set<std::string> cats;
    std::set<std::string> upperHams;
    std::set<int> walkingKinds;
    // Three visits to the menu per seed: every visit draws its animals anew.
    for (long visit = 0; visit < 3 * 40; ++visit) {
        // Visits 0 to 2 use seed 1 and visits 117 to 119 use seed 40. Within a seed the sequence
        // goes on, so its three visits draw different numbers.
        if (visit % 3 == 0) {
            srand48(visit / 3 + 1);
        }
        // The animals are drawn while the menu is created, so it needs no director or running
        // scene here.
        engine::RefPtr<MenuScene> menu = MenuScene::create();
        ASSERT_NE(menu, nullptr);
        engine::Node* frame = menu->getFrameLayer();
        const std::string cat = pictureOf(frame->getChildByTag(kCatTag));
        // Cuts off whatever stands before the folder, so the names can be compared with the
        // expected ones. If the folder were missing, substr() would throw and the test would fail.
        cats.insert(cat.substr(cat.find("MenuScene/")));
        const std::string upper = pictureOf(frame->getChildByTag(kUpperHamTag));
        upperHams.insert(upper.substr(upper.find("MenuScene/")));
        for (int kind = 1; kind <= kWalkingHamKinds; ++kind) {
            if (frame->getChildByTag(kWalkingHamButtonTagBase + kind)) {
                walkingKinds.insert(kind);
            }
        }
    }
    std::set<std::string> expectedCats = {"MenuScene/ad_cat_season_1.png"};  // a January day
    for (int i = 1; i <= 10; ++i) {
        expectedCats.insert("MenuScene/ad_cat_base_" + std::to_string(i) + ".png");
    }
    std::set<std::string> expectedUpper;
    for (int i = 1; i <= 15; ++i) {
        expectedUpper.insert("MenuScene/ad_upper_ham_base_" + std::to_string(i) + ".png");
    }
    // Whole sets are compared: a picture that never came up fails the test, and so does one that
    // isn't expected. That makes 11 cats, 15 upper hamsters and 5 walking ones.
    EXPECT_EQ(cats, expectedCats);
    EXPECT_EQ(upperHams, expectedUpper);
    EXPECT_EQ(walkingKinds, (std::set<int>{1, 2, 3, 4, 5}));
}

TEST_F(MenuSceneTest, TheWalkingHamsterPlaysTheFramesOfItsKind) {
    // The lists are loops: kind 1 goes up to frame 4 and back to 2, because the next round begins
    // with 1 again.
    const std::pair<int, std::vector<int>> cases[] = {
        {1, {1, 2, 3, 4, 3, 2}}, {2, {1, 2, 3, 2, 3}}, {3, {1, 2, 3, 2}}};
    for (const auto& [kind, frames] : cases) {
        EXPECT_EQ(MenuScene::getWalkingHamFrames(kind).frames, frames) << kind;
    }
    EXPECT_FLOAT_EQ(MenuScene::getWalkingHamFrames(2).delay, 0.2f);
    EXPECT_FLOAT_EQ(MenuScene::getWalkingHamFrames(5).delay, 0.4f);
    // A kind past the last one gives an empty list instead of the frames of another kind.
    EXPECT_TRUE(MenuScene::getWalkingHamFrames(6).frames.empty());
    // The sprite under the button shows the frames one after another.
    srand48(3);
    ASSERT_NE(openMenu(), nullptr);
    engine::Node* button = walkingHamButton();
    ASSERT_NE(button, nullptr);
    // The sprite and its button are separate children of the frame layer; the kind in the button's
    // tag tells which picture to look for.
    const int kind = button->getTag() - kWalkingHamButtonTagBase;
    engine::Sprite* walking = nullptr;
    for (const auto& child : frame()->getChildren()) {
        // The upper hamster's label can have the same z, so the picture name decides. The
        // underscore after the number keeps kind 1 from matching a longer number.
        if (child->getLocalZOrder() == kWalkingHamZ &&
            pictureOf(child.get()).find("ad_under_ham" + std::to_string(kind) + "_") !=
                std::string::npos) {
            walking = dynamic_cast<engine::Sprite*>(child.get());
        }
    }
    ASSERT_NE(walking, nullptr);
    // The one running action is the frame animation.
    EXPECT_EQ(walking->getNumberOfRunningActions(), 1);
}

TEST_F(MenuSceneTest, ThePrLabelsFollowTheRemoteSwitches) {
    struct Case {
        const char* config;
        int onCat, onUpper, onWalking;
    };
    // The cat and the walking hamster follow the interstitial switch, while the upper hamster has
    // its label when either switch is on. The last row comes after one with a switch on, so it
    // also shows that a switch absent from the new configuration counts as off and does not keep
    // its old value.
    const Case cases[] = {
        {R"({"ad": {"is_show_interstitial": true, "is_show_ad_wall": true}})", 1, 1, 1},
        {R"({"ad": {"is_show_interstitial": false, "is_show_ad_wall": true}})", 0, 1, 0},
        {R"({"ad": {"is_show_interstitial": true, "is_show_ad_wall": false}})", 1, 1, 1},
        {R"({"ad": {}})", 0, 0, 0},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Config::getInstance()->parseConfig(c.config));
        // The labels are decided when the menu is built, so each configuration gets a new one.
        ASSERT_NE(openMenu(), nullptr);
        // The cat's label shares z 12 with the cat; the upper hamster's z 22 with it and the
        // walking hamster's sprite; the walking hamster's z 23 with its button.
        EXPECT_EQ(prLabelsAt(kCatPrZ), c.onCat) << c.config;
        EXPECT_EQ(prLabelsAt(kUpperHamPrZ), c.onUpper) << c.config;
        EXPECT_EQ(prLabelsAt(kWalkingHamPrZ), c.onWalking) << c.config;
    }
}

TEST_F(MenuSceneTest, TheStickerButtonIsDisabledAndDoesNothingWithoutItsSwitch) {
    ASSERT_TRUE(Config::getInstance()->parseConfig(R"({"ad": {}})"));
    ASSERT_NE(openMenu(), nullptr);
    engine::Node* line = board()->getChildByTag(kLineButton);
    EXPECT_TRUE(endsWith(pictureOf(line), kLineDisabled));
    screen().tap(itemOf(line));
    // The log proves that the tap reached the handler. Without it, the missing browser launch
    // could simply mean that the tap had missed.
    EXPECT_TRUE(logContains("MenuScene::onFrameUnderMenuBtn() tag=24"));
    EXPECT_FALSE(logContains("BrowserLauncher"));
    EXPECT_EQ(menu(), settledScene()->getChildByTag(kScreenTag));
}

TEST_F(MenuSceneTest, TheSwitchAsksAndAfterYesTheCageIsDrawnByNight) {
    // 10:00 UTC: day by the clock.
    ASSERT_FALSE(user()->isNight());
    ASSERT_NE(openMenu(), nullptr);
    // Music must already be playing for the change to the night track to be visible.
    AudioManager::getInstance()->playBGM(BGM_DAY);
    screen().tap(itemOf(board()->getChildByTag(kSwitchButton)));
    ASSERT_NE(PopupManager::getInstance()->getPopup(POPUP_SWITCH_FROM_NOON_TO_NIGHT), nullptr);
    ASSERT_TRUE(screen().tapPopupButton(POPUP_SWITCH_FROM_NOON_TO_NIGHT, true));
    // The flag reverses the clock's answer: set at 10:00 it makes night, and once it is cleared
    // further down the day is back.
    EXPECT_TRUE(user()->isChangeNoonNight());
    EXPECT_TRUE(user()->isNight());
    // The choice is read from the settings as well, because it has to be stored and not just held
    // in memory.
    EXPECT_TRUE(settings()->getBoolForKey("is_change_noon_night", false));
    EXPECT_EQ(PopupManager::getInstance()->getPopup(POPUP_SWITCH_FROM_NOON_TO_NIGHT), nullptr);
    EXPECT_NE(PopupManager::getInstance()->getPopup(POPUP_SWITCH_FINISH_FROM_NOON_TO_NIGHT),
              nullptr);
    EXPECT_EQ(AudioManager::getInstance()->getCurrentBGM(), BGM_NIGHT);
    EXPECT_TRUE(endsWith(pictureOf(board()->getChildByTag(kSwitchButton)), kSwitchNight));
    // The closing message must go before the switch is tapped again; the next line makes sure that
    // no other popup remains.
    ASSERT_TRUE(screen().tapPopupButton(POPUP_SWITCH_FINISH_FROM_NOON_TO_NIGHT, true));
    EXPECT_FALSE(PopupManager::getInstance()->isShowingPopup());

    // Asked again, the switch offers the day; no leaves everything as it is.
    screen().tap(itemOf(board()->getChildByTag(kSwitchButton)));
    ASSERT_NE(PopupManager::getInstance()->getPopup(POPUP_SWITCH_FROM_NIGHT_TO_NOON), nullptr);
    ASSERT_TRUE(screen().tapPopupButton(POPUP_SWITCH_FROM_NIGHT_TO_NOON, false));
    // The flag still being set means night, so a no must neither clear it nor change the music.
    EXPECT_TRUE(user()->isChangeNoonNight());
    EXPECT_EQ(AudioManager::getInstance()->getCurrentBGM(), BGM_NIGHT);
    EXPECT_FALSE(PopupManager::getInstance()->isShowingPopup());

    // Yes this time: back to the day, popup 11.
    screen().tap(itemOf(board()->getChildByTag(kSwitchButton)));
    ASSERT_TRUE(screen().tapPopupButton(POPUP_SWITCH_FROM_NIGHT_TO_NOON, true));
    EXPECT_FALSE(user()->isChangeNoonNight());
    EXPECT_NE(PopupManager::getInstance()->getPopup(POPUP_SWITCH_FINISH_FROM_NIGHT_TO_NOON),
              nullptr);
    EXPECT_TRUE(endsWith(pictureOf(board()->getChildByTag(kSwitchButton)), kSwitchNoon));
    EXPECT_EQ(AudioManager::getInstance()->getCurrentBGM(), BGM_DAY);
}

TEST_F(MenuSceneTest, TheCloverMarksTheEncyclopediaOnlyWhileANewActionWaits) {
    for (const bool waiting : {false, true}) {
        // The status is set before the menu opens, so each round gets a menu built for its own
        // value.
        user()->setHamsterActionDataListStatusNewMain(waiting);
        ASSERT_NE(openMenu(), nullptr);
        // The clover is looked for by its picture, and null is the expected result in the first
        // round.
        engine::Node* clover = nullptr;
        for (const auto& child : board()->getChildren()) {
            if (endsWith(pictureOf(child.get()), kClover)) {
                clover = child.get();
            }
        }
        EXPECT_EQ(clover != nullptr, waiting);
        if (clover) {
            EXPECT_EQ(clover->getLocalZOrder(), kCloverZ);
            // The offsets are added to the place of the encyclopedia button, 229 and 98, which
            // puts the mark at 249 and 128.
            EXPECT_FLOAT_EQ(clover->getPositionX(), 229.0f + 20.0f);
            EXPECT_FLOAT_EQ(clover->getPositionY(), 98.0f + 30.0f);
            EXPECT_EQ(clover->getNumberOfRunningActions(), 1);
        }
    }
}

TEST_F(MenuSceneTest, ACoinPurchaseIsCreditedOnTheNextFrameOnSuccessOnly) {
    setSeeds(100, 20);
    ASSERT_NE(openMenu(), nullptr);
    const PurchaseData* pack = DataTable::getInstance()->getPurchaseData(2);
    ASSERT_NE(pack, nullptr);
    // A failed purchase and then a successful one of the same pack, both before the next frame. If
    // the failure were credited too, the balance would rise by twice the pack and the buy count
    // would be 2.
    MessageManager::getInstance()->notifyPurchase(pack->productId, 0, false);
    MessageManager::getInstance()->notifyPurchase(pack->productId, 0, true);
    // Still the old balance: a notice is only kept until the next frame and not handled inside the
    // call.
    EXPECT_EQ(user()->getChargeCoinNum(), 20);
    driver().step();
    EXPECT_EQ(user()->getChargeCoinNum(), 20 + pack->goldCoins);
    EXPECT_EQ(user()->getBuyCount(pack->packNo), 1);
    engine::Node* panel = menu()->getChildByTag(UiConstants::kStatusPanelTag);
    ASSERT_NE(panel, nullptr);
    // The amount shown has to follow the credit without reopening the menu, so the label is read
    // from the panel already on screen.
    auto* label = dynamic_cast<engine::Label*>(
        itemOf(panel)->getChildByTag(UiConstants::kChargeCoinLabelTag));
    ASSERT_NE(label, nullptr);
    char shown[16];
    // The panel pads to six digits, so a balance of 120 would read 000120.
    std::snprintf(shown, sizeof shown, "%06d", 20 + pack->goldCoins);
    EXPECT_EQ(label->getString(), shown);
}

TEST_F(MenuSceneTest, TheBoardButtonsLeadToTheirScreensAndTheBackKeyToTheCage) {
    struct Case {
        int tag;
        int layerTag;
    };
    const Case cases[] = {{kShopButton, 1000006},   {kItemButton, 1000008},
                          {kCameraButton, 1000000}, {kHelpButton, 1000012},
                          {kLayoutButton, 1000003}, {kZukanButton, 1000010}};
    for (const Case& c : cases) {
        // Each tap leaves the menu, so every round has to open it again.
        ASSERT_NE(openMenu(), nullptr);
        screen().tap(itemOf(board()->getChildByTag(c.tag)));
        driver().runSeconds(1.0);
        EXPECT_TRUE(logContains("MenuScene::onFrameMenuBtn() tag=" + std::to_string(c.tag)));
        EXPECT_NE(settledScene()->getChildByTag(c.layerTag), nullptr) << c.tag;
        // The camera button and the back key both lead to the cage with layer tag 1000000; only
        // the camera mode tells the two ways apart.
        if (c.tag == kCameraButton) {
            auto* cage = settledScene()->getChildByTag<MainScene*>(1000000);
            EXPECT_TRUE(cage && cage->isCameraMode());
        }
    }
    ASSERT_NE(openMenu(), nullptr);
    driver().pressBack();
    driver().runSeconds(1.0);
    auto* cage = settledScene()->getChildByTag<MainScene*>(1000000);
    // The cast lookup has to succeed before the mode can be read, and it also shows that the back
    // key led to the cage.
    ASSERT_NE(cage, nullptr);
    EXPECT_FALSE(cage->isCameraMode());
}

}  // namespace
