/*
 * Makes the write of one chosen key fail during a draw, an extension, an exchange and a coin pack
 * credit, and compares the whole store with its contents before the action. Each row pairs an
 * action with the key that fails; the test body is the same for all of them.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/base/Random.h"
#include "engine/platform/SettingsStore.h"
#include "game/data/DataTable.h"
#include "game/data/PurchaseData.h"
#include "game/rules/CageExtension.h"
#include "game/rules/HamGacha.h"
#include "game/rules/ItemPurchase.h"
#include "game/user/UserData.h"
#include "game/user/UserDataKeys.h"
#include "support/FailingStoreWrite.h"
#include "support/LotteryFixture.h"

namespace {

// An action whose last write fails (a full disk) leaves the store exactly as before it: the
// keys it wrote earlier are rolled back with it.
struct WholeCase {
    const char* what;
    const char* failingKey;
    std::function<bool()> act;  // true when the action went through
};

class WholeActionTest : public LotteryFixture, public ::testing::WithParamInterface<WholeCase> {};

TEST_P(WholeActionTest, AFailingWriteLeavesTheStoreAsBefore) {
    const WholeCase& c = GetParam();
    // A fixed seed makes the draw take the same course in each run.
    engine::Random::seed(5);
    // The exchange needs 1000 free seeds; with too few it would be refused before it could reach
    // the failing write.
    setSeeds(5000, 50);
    const std::vector<engine::SettingsStore::Entry> before = settings()->allEntries();
    {
        // The failing write exists for this block only and is gone before the entries are read
        // again.
        FailingStoreWrite failing(settings()->filePath(), c.failingKey);
        // If the failure were not in place, the action would go through and the comparison below
        // would blame the rollback.
        ASSERT_TRUE(failing.isArmed());
        c.act();
    }
    const std::vector<engine::SettingsStore::Entry> after = settings()->allEntries();
    // This check has to stop the test, because the loop uses the positions of the first list to
    // index the second.
    ASSERT_EQ(after.size(), before.size()) << c.what;
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(after[i].key, before[i].key) << c.what;
        EXPECT_EQ(after[i].intValue, before[i].intValue) << c.what << ": " << after[i].key;
        EXPECT_EQ(after[i].textValue, before[i].textValue) << c.what << ": " << after[i].key;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WholeActionTest,
    ::testing::Values(WholeCase{"a draw", UserDataKeys::NORMAL_COIN,
                                [] { return HamGacha::buyGacha() > 0; }},
                      WholeCase{"an extension", UserDataKeys::NORMAL_COIN,
                                [] { return CageExtension::extend() > 0; }},
                      WholeCase{"an exchange", UserDataKeys::GOLD_COIN,
                                [] { return ItemPurchase::exchange(31, 2, 1000, true); }},
                      WholeCase{"a coin pack credited", UserDataKeys::GOLD_COIN,
                                [] {
                                    return ItemPurchase::creditCoinPack(
                                        DataTable::getInstance()->getPurchaseData(2)->productId);
                                }}),
    [](const ::testing::TestParamInfo<WholeCase>& info) {
        return "Case" + std::to_string(info.index);
    });

}  // namespace
