#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/platform/SettingsStore.h"
#include "game/app/SaveProblemNotice.h"
#include "game/data/DataTable.h"
#include "game/rules/BowlRefill.h"
#include "game/rules/ItemPurchase.h"
#include "game/rules/LayoutPlacement.h"
#include "game/user/TimeManager.h"
#include "game/user/UserData.h"
#include "game/user/UserDataKeys.h"
#include "game/util/StringUtil.h"
#include "support/CommitKill.h"
#include "support/ShopFixture.h"

namespace {

namespace fs = std::filesystem;

constexpr int kToy = 1;           // free seeds, 40, a small place
constexpr int kFood = 21;         // free seeds, 40, an hour
constexpr int kGoldPack = 31;     // 500 free seeds for 3 charge seeds
constexpr int kBowlPosition = 1;  // page 0
constexpr int kToyPosition = 2;   // page 0, small
// A child's exit: 5 + the action whose write failed, memory agreeing with the store after it;
// 4: memory and store disagreed.
constexpr int kFailedWrite = 5;
constexpr int kDisagreement = 4;

// A scripted play of every kind of player action through the rules the screens call: buying,
// placing, serving, catching up, collecting thanks, refilling, exchanging, a coin pack,
// removing, and a new day. Each action must reach the store whole or not at all, whether the
// process is killed after any commit or the disk fills.
class PlayCrashTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        // The toy offers action 101 (hamster 5, 25 free seeds) by day with food 21.
        writeDataFile("action_table_noon.txt", actionTableRow(kFood, kToy, {101}));
        reloadMasterData();
        rebuildUserData();
        setSeeds(1000, 20);
        settings()->setStringForKey(UserDataKeys::LAST_GET_TIME,
                                    formatString("%ld", static_cast<long>(START_TIME)));
        storePath_ = writableDir() + "/" + engine::SettingsStore::kFileName;
        copyPath_ = writableDir() + "/before.sqlite";
        boundaryDir_ = writableDir() + "/boundaries";
        fs::create_directories(boundaryDir_);
        CommitKill::snapshot();  // closes the store
        CommitKill::saveFiles(storePath_, copyPath_);
    }

    static void later(long seconds) { engine::Clock::setFixed(engine::Clock::now() + seconds); }

    static std::vector<std::function<void()>> actions() {
        UserData* (*user)() = &UserData::getInstance;
        return {
            [] { ItemPurchase::buy(kToy, 2, 80, true); },
            [] { ItemPurchase::buy(kFood, 3, 120, true); },
            [user] { LayoutPlacement::placeToy(user()->getObjectMappingData(kToyPosition), kToy); },
            [user] {
                LayoutPlacement::setFood(user()->getObjectMappingData(kBowlPosition), kFood);
            },
            [user] {
                later(30 * 60);
                user()->updateHamsterState();
            },
            [user] {
                later(40 * 60);
                user()->updateHamsterState();
            },
            [user] { user()->obtainThanksCoin(0, true); },
            [user] {
                later(20 * 60);
                user()->updateHamsterState();
            },
            [user] { user()->obtainAllThanksCoin(); },
            [user] {
                later(3 * 3600);
                user()->updateHamsterState();
            },
            [] { BowlRefill::fillFood(kBowlPosition, kFood); },
            [] { ItemPurchase::exchange(kGoldPack, 1, 500, true); },
            [] {
                ItemPurchase::creditCoinPack(
                    DataTable::getInstance()->getPurchaseData(3)->productId);
            },
            [user] { LayoutPlacement::removeToy(user()->getObjectMappingData(kToyPosition)); },
            [] {
                later(3 * 86400);
                TimeManager::updateDays();
            },
        };
    }

    // The play from its first action, with the clock and the draws as in every run;
    // `afterEach` runs after each action with its number (1 = the first), and may end it.
    static void play(const std::function<bool(int)>& afterEach) {
        engine::Clock::setFixed(START_TIME + 60);
        srand48(RANDOM_SEED);
        const auto all = actions();
        for (size_t i = 0; i < all.size(); ++i) {
            all[i]();
            if (!afterEach(static_cast<int>(i + 1))) {
                return;
            }
        }
    }

    // The store after every whole action of an uninterrupted play, the state before it first.
    std::set<std::string> boundaries() {
        const std::string dir = boundaryDir_;
        CommitKill::restoreFiles(copyPath_, storePath_);
        const auto outcome = CommitKill::runKilledAfterCommit(1 << 30, [dir] {
            std::ofstream(dir + "/0.json") << CommitKill::exportOpenStore();
            play([dir](int action) {
                std::ofstream(dir + "/" + std::to_string(action) + ".json")
                    << CommitKill::exportOpenStore();
                return true;
            });
        });
        EXPECT_EQ(outcome, CommitKill::Outcome::FINISHED);
        std::set<std::string> states;
        std::string previous;
        for (size_t i = 0; i <= actions().size(); ++i) {
            std::ifstream in(boundaryDir_ + "/" + std::to_string(i) + ".json");
            const std::string state(std::istreambuf_iterator<char>(in), {});
            EXPECT_NE(state, previous) << "action " << i << " changed nothing in the store";
            states.insert(state);
            previous = state;
        }
        EXPECT_EQ(states.size(), actions().size() + 1) << "every action should change the store";
        return states;
    }

    // What the player sees of the state the play changes.
    static std::vector<int> playerState() {
        UserData* user = UserData::getInstance();
        return {user->getFreeCoinNum(),
                user->getChargeCoinNum(),
                user->getPossessingItemNum(kToy),
                user->getPossessingItemNum(kFood),
                user->getThanksHamsterDataCount(),
                user->getFoodStatus(PAGE_FIRST),
                user->getFoodItemNo(PAGE_FIRST),
                user->getObjectMappingData(kToyPosition)->itemNo,
                user->getBuyCount(3),
                user->getPossessingHamsterData(5)->friendliness};
    }

    static std::string storeNow() {
        const std::string state = CommitKill::exportOpenStore();
        CommitKill::snapshot();  // closes it again
        return state;
    }

    std::string storePath_;
    std::string copyPath_;
    std::string boundaryDir_;
};

TEST_F(PlayCrashTest, AKillAfterAnyCommitLeavesTheStoreBetweenTwoWholeActions) {
    const std::set<std::string> states = boundaries();
    int kills = 0;
    for (int commit = 1;; ++commit) {
        CommitKill::restoreFiles(copyPath_, storePath_);
        const auto outcome =
            CommitKill::runKilledAfterCommit(commit, [] { play([](int) { return true; }); });
        ASSERT_NE(outcome, CommitKill::Outcome::FAILED) << "commit " << commit;
        if (outcome == CommitKill::Outcome::FINISHED) {
            break;
        }
        ++kills;
        EXPECT_TRUE(states.count(storeNow()))
            << "killed after commit " << commit << ": the store holds part of an action";
    }
    EXPECT_GE(kills, static_cast<int>(actions().size()));
}

// A full disk: at the first action whose commit does not fit, the store stays as before that
// action, and the player data in memory is read back to agree with it.
TEST_F(PlayCrashTest, AFullDiskLeavesTheStoreAtTheLastWholeActionAndMemoryAgreesWithIt) {
    const std::set<std::string> states = boundaries();
    std::set<int> failedActions;
    // Files may not grow past a limit, as on a small disk: each limit runs out of room at a
    // later commit of the play.
    for (long limit = 2048; limit <= 160 * 1024; limit += 2048) {
        CommitKill::restoreFiles(copyPath_, storePath_);
        const int code = CommitKill::runInChild([limit] {
            signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of ending us
            const rlimit size{static_cast<rlim_t>(limit), static_cast<rlim_t>(limit)};
            setrlimit(RLIMIT_FSIZE, &size);
            SaveProblemNotice::getInstance()->install();
            bool failed = false;
            engine::SettingsStore::getInstance()->setWriteFailureHandler([&failed] {
                failed = true;
                SaveProblemNotice::getInstance()->onWriteFailed();
            });
            int result = 0;
            int failedAt = 0;
            play([&failed, &result, &failedAt](int action) {
                if (!failed) {
                    return true;
                }
                failedAt = action;
                // What the screens show now against what the store holds.
                const std::vector<int> shown = playerState();
                UserData::destroyInstance();
                result = playerState() == shown ? kFailedWrite + failedAt : kDisagreement;
                return false;
            });
            SaveProblemNotice::destroyInstance();
            return result;
        });
        ASSERT_NE(code, kDisagreement)
            << "limit " << limit << ": memory and store disagree after a failed write";
        ASSERT_TRUE(code == 0 || code > kFailedWrite) << "limit " << limit << ": exit " << code;
        if (code > kFailedWrite) {
            failedActions.insert(code - kFailedWrite);
        }
        EXPECT_TRUE(states.count(storeNow()))
            << "limit " << limit << ": the store holds part of an action";
    }
    // The limits met the play at many of its actions, not only at one.
    EXPECT_GE(failedActions.size(), actions().size() / 2) << failedActions.size();
}

}  // namespace
