/*
 * Checks one hamster's profile screen: its texts, rank stars, friendliness meter and name box. The
 * screen joins two sources, the master row for kind, build, character, likes and rank, and the
 * player's own data for the name and friendliness. Tests change one or both, open the scene, and
 * read the result from nodes found by name under the scene's layer.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/NodeLookup.h"
#include "engine/ui/Text.h"
#include "game/data/DataTable.h"
#include "game/data/HamCheekPouchData.h"
#include "game/data/HamsterData.h"
#include "game/scene/library/HamDetailScene.h"
#include "game/scene/library/LibraryConstants.h"
#include "game/user/PossessingHamsterData.h"
#include "game/user/UserData.h"
#include "game/util/StringUtil.h"
#include "support/LibraryFixture.h"

namespace {

using engine::ui::NodeLookup;
using namespace LibraryConstants;

class HamDetailSceneTest : public LibraryFixture {
protected:
    HamDetailScene* openDetail(int hamsterId) {
        runScreen(HamDetailScene::createScene(hamsterId));
        return screenOf<HamDetailScene>(kHamDetailLayerTag);
    }
    // A missing label gives "(none)", so the comparison fails with a readable value instead of a
    // null dereference.
    std::string text(const char* name) const {
        auto* label = NodeLookup::seekByName<engine::ui::Text>(
            screenOf<HamDetailScene>(kHamDetailLayerTag), name);
        return label ? label->getString() : "(none)";
    }
    engine::Node* node(const std::string& name) const {
        return NodeLookup::seekNodeByName(screenOf<HamDetailScene>(kHamDetailLayerTag), name);
    }
    // The master hamster row of `id` with its lottery rank replaced.
    static std::string rowWithRank(const HamsterData& h, int rank) {
        std::string frames;
        for (const std::string& frame : h.frames) {
            frames += (frames.empty() ? "" : ",") + frame;
        }
        // The order of the tab-separated columns has to match what the master data loader reads,
        // with the frames joined by commas in a single column. A column added to the table must be
        // added here too.
        return formatString("%d\t%d\t%s\t%s\t%g\t%s\t%s\t%s\t%s\t%s\t0\t%d\t%s", h.number,
                            h.hamsterId, h.icon.c_str(), frames.c_str(), h.frameDelay,
                            h.kind.c_str(), h.name.c_str(), h.personality.c_str(), h.likes.c_str(),
                            h.build.c_str(), rank, h.extraText.c_str());
    }
};

TEST_F(HamDetailSceneTest, TheMeterFillsAsThePettingMeterDoes) {
    // The pairs sit at the bends of the curve. They fit a value doubled up to 5, then raised by 5
    // (92 gives 97), then held at 98 from 93 to 98, and full only at 100.
    const std::pair<int, float> cases[] = {{0, 0},   {4, 8},   {5, 10},  {92, 97},
                                           {93, 98}, {97, 98}, {98, 98}, {100, 100}};
    for (const auto& [v, percent] : cases) {
        EXPECT_FLOAT_EQ(HamDetailScene::friendlinessPercent(v), percent) << v;
    }
}

TEST_F(HamDetailSceneTest, TheProfileShowsTheHamstersTextsItsStarsAndItsFriendliness) {
    // Taken as a copy, because each pass of the loop below reloads the table that the pointer
    // leads into.
    const HamsterData master = *DataTable::getInstance()->getHamsterData(5);
    std::set<std::string> lines;
    for (const auto& [number, line] : DataTable::getInstance()->getHamCheekPouchDataMap()) {
        lines.insert(line.text);
    }
    struct Case {
        int rank;
        int stars;
    };
    // Rank 3 lights three stars, while rank 7 is capped at the five that the screen has.
    for (const Case& c : {Case{0, 0}, Case{3, 3}, Case{7, 5}}) {
        SCOPED_TRACE(c.rank);
        writeDataFile("hamster_data_list.txt", rowWithRank(master, c.rank));
        reloadMasterData();
        // Points are added, not set, so the difference to 40 is passed: the first pass brings the
        // hamster to 40 and later passes add 0.
        user()->addPossessingHamsterFriendlyPoint(
            5, 40 - user()->getPossessingHamsterData(5)->friendliness, true);
        ASSERT_NE(openDetail(5), nullptr);
        EXPECT_EQ(text(kNodeName), user()->getPossessingHamsterData(5)->name);
        EXPECT_EQ(text(kNodeKind), master.kind);
        EXPECT_EQ(text(kNodeBuild), master.build);
        EXPECT_EQ(text(kNodeCharacter), master.personality);
        EXPECT_EQ(text(kNodeFavourite), master.likes);
        // Any line of the table will do, as the test does not fix which one the profile picks.
        EXPECT_EQ(lines.count(text(kNodeCheekPouch)), 1u) << text(kNodeCheekPouch);
        for (int k = 1; k <= 5; ++k) {
            engine::Node* star = node(formatString("rank%d", k));
            ASSERT_NE(star, nullptr);
            EXPECT_EQ(star->isVisible(), k <= c.stars) << k;
        }
        EXPECT_EQ(text(kNodeFriendlyText), "40");
        auto* bar = dynamic_cast<engine::ui::LoadingBar*>(node(kNodeFriendlyBar));
        ASSERT_NE(bar, nullptr);
        // Friendliness 40 fills the bar to 45 by the meter's curve, while the label shows the
        // plain 40.
        EXPECT_FLOAT_EQ(bar->getPercent(), 45.0f);
        auto* picture = dynamic_cast<engine::Sprite*>(node(kNodeHamster));
        ASSERT_NE(picture, nullptr);
        EXPECT_GT(picture->getNumberOfRunningActions(), 0) << "its frames play";
    }
}

TEST_F(HamDetailSceneTest, RenamingOnTheProfileStoresTheCappedName) {
    user()->setPossessingHamsterName(5, "Ab");
    HamDetailScene* detail = openDetail(5);
    ASSERT_NE(detail, nullptr);
    engine::ui::EditBox* box = nullptr;
    // The edit box is found by type among the name label's siblings.
    for (const auto& child : detail->getNameLabel()->getParent()->getChildren()) {
        if ((box = dynamic_cast<engine::ui::EditBox*>(child.get()))) {
            break;
        }
    }
    ASSERT_NE(box, nullptr);
    touch().tap(box);
    driver().typeText("cdefghijk");
    // "Ab" plus nine typed letters would make eleven; the cap of eight keeps six of them. Store,
    // label and box must all agree on the shortened name.
    EXPECT_EQ(user()->getPossessingHamsterData(5)->name, "Abcdefgh");
    EXPECT_EQ(detail->getNameLabel()->getString(), "Abcdefgh");
    EXPECT_EQ(box->getText(), "Abcdefgh");
}

}  // namespace
