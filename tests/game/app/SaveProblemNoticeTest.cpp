#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/SettingsStore.h"
#include "engine/platform/SettingsTransaction.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "game/app/AppKeys.h"
#include "game/app/SaveProblemNotice.h"
#include "game/popup/PopupConstants.h"
#include "game/popup/PopupManager.h"
#include "game/user/UserData.h"
#include "game/user/UserDataKeys.h"
#include "support/ScreenDriver.h"
#include "support/ShellFixture.h"

namespace {

constexpr int kFood = 21;  // three in the starting inventory
const std::string kFailedText = "saving failed";
const std::string kSalvagedText = "save salvaged";

class SaveProblemNoticeTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        writeMessages("\"popup_save_failed\" = \"" + kFailedText +
                      "\";\n\"popup_save_salvaged\" = \"" + kSalvagedText + "\";\n");
    }

    std::string storePath() const { return writableDir() + "/" + engine::SettingsStore::kFileName; }
    // The file may not grow any more: a write that needs a new page fails as on a full disk.
    void fillTheDisk() {
        settings()->flush();
        ASSERT_TRUE(settings()->setSizeLimit(
            static_cast<long long>(std::filesystem::file_size(storePath()))));
    }
    // A purchase of two food for 50 seeds, whose last write does not fit.
    bool failingPurchase() {
        engine::SettingsTransaction action;
        user()->addFreeCoinNum(-50, true);
        user()->addPossessingItemNum(kFood, 2);
        settings()->setStringForKey("filler", std::string(64 * 1024, 'x'));
        return action.commit();
    }
    static bool popupShown() { return PopupManager::getInstance()->getPopup(POPUP_MESSAGE); }
};

TEST_F(SaveProblemNoticeTest, AFailedActionIsUndoneInMemoryAndToldOnce) {
    SaveProblemNotice::getInstance()->install();
    runEmptyScene();
    user()->setFreeCoinNum(100, true);
    fillTheDisk();

    EXPECT_FALSE(failingPurchase());
    // Screen and store agree on the state before the purchase.
    EXPECT_EQ(user()->getFreeCoinNum(), 100);
    EXPECT_EQ(user()->getPossessingItemNum(kFood), 3);
    EXPECT_EQ(settings()->getIntegerForKey(UserDataKeys::NORMAL_COIN), 100);
    EXPECT_FALSE(settings()->hasKey("filler"));

    driver().runFrames(3);
    EXPECT_EQ(ScreenDriver::popupText(POPUP_MESSAGE), kFailedText);
    // A second failure before the player read the first is not told again.
    EXPECT_FALSE(failingPurchase());
    driver().runFrames(3);
    ScreenDriver screen(driver());
    ASSERT_TRUE(screen.tapPopupButton(POPUP_MESSAGE, true));
    driver().runFrames(5);
    EXPECT_FALSE(popupShown());

    // A failure after that is a new one.
    EXPECT_FALSE(failingPurchase());
    driver().runFrames(3);
    EXPECT_EQ(ScreenDriver::popupText(POPUP_MESSAGE), kFailedText);
}

TEST_F(SaveProblemNoticeTest, ANoticeTakenAwayUnreadComesBackOnThePlayScreenAfterLoading) {
    SaveProblemNotice::getInstance()->install();
    runEmptyScene();
    fillTheDisk();
    EXPECT_FALSE(failingPurchase());
    driver().runFrames(3);
    ASSERT_TRUE(popupShown());

    // A scene change takes every popup away; the loading screen shows none.
    PopupManager::getInstance()->removeAllPopup();
    engine::RefPtr<engine::Scene> loading = engine::Scene::create();
    loading->addChild(engine::Node::create(), 0, AppKeys::kLoadingLayerTag);
    engine::Director::getInstance()->replaceScene(loading);
    driver().runFrames(5);
    EXPECT_FALSE(popupShown());

    runEmptyScene();
    driver().runFrames(3);
    EXPECT_EQ(ScreenDriver::popupText(POPUP_MESSAGE), kFailedText);
}

TEST_F(SaveProblemNoticeTest, ADamagedStoreSalvagedAtOpenIsTold) {
    for (int i = 0; i < 40; ++i) {
        settings()->setStringForKey(("key" + std::to_string(i)).c_str(),
                                    "<<" + std::to_string(i) + ">>" + std::string(1000, 'v'));
    }
    UserData::destroyInstance();
    engine::SettingsStore::resetInstance();
    std::string bytes;
    {
        std::ifstream in(storePath(), std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    bytes[bytes.find("<<20>>") / 4096 * 4096] = '\x42';
    std::ofstream(storePath(), std::ios::binary | std::ios::trunc) << bytes;

    SaveProblemNotice::getInstance()->install();  // opens the store, which salvages it
    ASSERT_TRUE(settings()->salvageReport().has_value());
    EXPECT_EQ(settings()->getStringForKey("key3"), "<<3>>" + std::string(1000, 'v'));
    runEmptyScene();
    driver().runFrames(3);
    EXPECT_EQ(ScreenDriver::popupText(POPUP_MESSAGE), kSalvagedText);
    ScreenDriver screen(driver());
    ASSERT_TRUE(screen.tapPopupButton(POPUP_MESSAGE, true));
    driver().runFrames(5);
    EXPECT_FALSE(popupShown());
}

}  // namespace
