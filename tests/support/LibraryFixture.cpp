/*
 * Replaces the shop fixture's hamster tables with those of the built game and offers helpers that
 * mark hamsters as owned and actions as seen. Tests set up the player data with these helpers,
 * then show a scene with runScreen.
 */
#include "support/LibraryFixture.h"

#include "engine/scene/Director.h"
#include "game/data/DataTable.h"
#include "game/data/HamsterActionListData.h"
#include "game/user/UserData.h"
#include "game/util/CSCacheManager.h"
#include "support/BuiltAssets.h"

void LibraryFixture::SetUp() {
    ShopFixture::SetUp();
    useBuiltAssets();
    for (const char* table : {"hamster_data_list.txt", "hamster_cheek_pouch_data_list.txt",
                              "hamster_action_list_data_list.txt"}) {
        writeDataFile(table, BuiltAssets::read(std::string("ja/res/Data/") + table));
    }
    reloadMasterData();
    rebuildUserData();
    // Cells are cloned from cached layouts; each test reads them from its own tree.
    CSCacheManager::getInstance()->clear();
    setTutorialState(13);
}

void LibraryFixture::own(int hamsterId, const std::string& name) const {
    user()->addHaveHamId(hamsterId);
    if (!name.empty()) {
        user()->setPossessingHamsterName(hamsterId, name);
    }
}

void LibraryFixture::see(int hamsterId, int number, bool isNew) const {
    // The seen and new flags are kept under the entry's own id, so the hamster and number are
    // first looked up in the table; a pair without an entry fails the test.
    const HamsterActionListData* action =
        DataTable::getInstance()->getHamsterActionListData(hamsterId, number);
    ASSERT_NE(action, nullptr) << hamsterId << "/" << number;
    user()->setHamsterActionDataListStatus(action->entryId, true);
    user()->setHamsterActionDataListStatusNew(action->entryId, isNew);
}

engine::Scene* LibraryFixture::runScreen(engine::RefPtr<engine::Scene> scene) {
    // ASSERT_TRUE cannot be used in a function that returns a value, hence the explicit return
    // below.
    EXPECT_TRUE(scene);
    if (!scene) {
        return nullptr;
    }
    engine::Director::getInstance()->runWithScene(scene);
    driver().runFrames(3);
    return settledScene();
}
