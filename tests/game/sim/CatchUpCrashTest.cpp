/*
 * Stops a long catch-up run after its first commit, then after its second and so on, and demands
 * that the store then equals either its contents before the run or those after a complete one. The
 * fixture builds the starting store and keeps a copy of it; the test takes one complete run as its
 * reference and puts the copy back before each further run.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/base/Clock.h"
#include "engine/platform/SettingsStore.h"
#include "game/user/UserData.h"
#include "game/user/UserDataKeys.h"
#include "game/util/StringUtil.h"
#include "support/CommitKill.h"
#include "support/GameFixture.h"

namespace {

constexpr int kToy = 12;
constexpr int kFood = 21;
constexpr int kToyPosition = 2;

// A catch-up of eight hours over a cage with food, a toy whose visit has run out and a thanks
// list one short of full: it ends visits, pays the oldest thanks out into the seeds, starts new
// visits and moves "last_get_time".
class CatchUpCrashTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        user()->setFoodItemNo(PAGE_FIRST, kFood);
        user()->setFoodStatus(PAGE_FIRST, 3600, true);
        ObjectMappingData* mapping = user()->getObjectMappingData(kToyPosition);
        mapping->itemNo = kToy;
        mapping->actions = {101};
        mapping->timeLeft = 60;
        user()->saveObjectMappingData();
        // With one place free, the first visit to end only fills the list. A later one pushes out
        // the oldest entry, whose 20 coins go to the seeds.
        for (int i = 0; i < UserData::THANKS_LIST_MAX - 1; ++i) {
            user()->addThanksHamsterData(5, kToy, true, 20 + i, false);
        }
        user()->saveThanksHamsterDataList();
        user()->setFreeCoinNum(7, true);
        settings()->setStringForKey(UserDataKeys::LAST_GET_TIME,
                                    formatString("%ld", static_cast<long>(START_TIME - 8 * 3600)));
        storePath_ = writableDir() + "/" + engine::SettingsStore::kFileName;
        copyPath_ = writableDir() + "/before.sqlite";
        before_ = CommitKill::snapshot();  // closes the store
        CommitKill::saveFiles(storePath_, copyPath_);
    }

    static void catchUp() {
        // Seeding before each run repeats the same random draws, so a killed run can be compared
        // with the finished one.
        srand48(RANDOM_SEED);
        UserData::getInstance()->updateHamsterState();
    }

    std::string storePath_;
    std::string copyPath_;
    std::map<std::string, std::string> before_;
};

TEST_F(CatchUpCrashTest, AKillAfterAnyCommitLeavesTheStateBeforeOrAfterTheWholeRun) {
    ASSERT_EQ(CommitKill::runKilledAfterCommit(1 << 30, catchUp), CommitKill::Outcome::FINISHED);
    const std::map<std::string, std::string> after = CommitKill::snapshot();
    // With equal snapshots the check in the loop could not tell a partial run from a complete one.
    ASSERT_NE(after, before_);
    ASSERT_NE(after.at(UserDataKeys::NORMAL_COIN), before_.at(UserDataKeys::NORMAL_COIN))
        << "the run should pay thanks out of the full list";

    int kills = 0;
    // The loop ends at the first commit number the run does not reach.
    for (int commit = 1;; ++commit) {
        CommitKill::restoreFiles(copyPath_, storePath_);
        const CommitKill::Outcome outcome = CommitKill::runKilledAfterCommit(commit, catchUp);
        ASSERT_NE(outcome, CommitKill::Outcome::FAILED) << "commit " << commit;
        if (outcome == CommitKill::Outcome::FINISHED) {
            break;
        }
        ++kills;
        const std::map<std::string, std::string> state = CommitKill::snapshot();
        EXPECT_TRUE(state == before_ || state == after)
            << "killed after commit " << commit << ": the store holds part of the run";
    }
    // Without a single kill the loop would have compared nothing.
    EXPECT_GE(kills, 1);
}

}  // namespace
