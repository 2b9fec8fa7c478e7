/*
 * Prepares a cage world for petting tests and drives the petting popup by touch. SetUp lays copied
 * pictures, petting rows, messages and a configuration over the cage's world; a test then imports
 * a save, opens the popup and strokes the hamster. The picture copy is shared between test
 * processes, while rows and messages go to the test's own resource root. The helpers look the
 * popup up anew on each call and answer null, zero or an empty text when it is absent, so they can
 * be used after it has closed.
 */
#include "support/FureaiFixture.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/platform/FileUtils.h"
#include "engine/render/ArmatureDataManager.h"
#include "engine/render/Label.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "game/popup/FureaiConstants.h"
#include "game/popup/FureaiHamSelectPopup.h"
#include "game/popup/FureaiPopup.h"
#include "game/popup/PopupManager.h"
#include "game/user/UserData.h"
#include "game/util/Localization.h"
#include "support/BuiltAssets.h"

namespace {

namespace fs = std::filesystem;

// Starts with a slash because it is appended to a directory path that has none at its end.
constexpr const char* kHeartArmatureFile = "/ja/res/anim/HeartAnime/HeartAnime.ExportJson";

// The folders of the built tree the petting view draws from; the rest of the tree (its master
// data above all) stays out of the tests' search paths.
const char* const kBuiltFolders[] = {"Popup/fureai", "Common",          "Hamster/fureai", "Sns",
                                     "Movie",        "anim/HeartAnime", "Tutorial"};

// A name for what the built folders hold now: their files' sizes and times, so that pictures
// drawn anew are copied anew.
std::string builtFoldersKey() {
    std::uintmax_t key = 0;
    std::error_code error;
    for (const char* folder : kBuiltFolders) {
        // A folder that cannot be opened gives an empty walk through the error code and adds
        // nothing to the key.
        for (const auto& entry : fs::recursive_directory_iterator(
                 fs::path(BuiltAssets::root()) / "ja/res" / folder, error)) {
            // Two files of size 100 and 50 with times 7 and 2 give 107, then 107 * 31 + 52 = 3369.
            // Unsigned arithmetic wraps around, which does no harm to a name. File names are not
            // part of the key.
            key = key * 31 + entry.file_size(error) +
                  static_cast<std::uintmax_t>(
                      entry.last_write_time(error).time_since_epoch().count());
        }
    }
    char text[32];
    std::snprintf(text, sizeof text, "%016jx", key);
    return text;
}

// Copied once per build tree and picture set, into a directory that takes its final name in one
// step (tests run side by side).
const std::string& pettingPictureDirectory() {
    // The lambda runs once per process, at the first call; its result is kept for later calls,
    // even the empty one of a failure.
    static const std::string directory = [] {
        const fs::path final =
            fs::path(HAMCAGE_TEST_WORK_DIR) / ("petting-pictures-" + builtFoldersKey());
        std::error_code error;
        // An earlier run or another process has already made the copy for this picture set.
        if (fs::is_directory(final, error)) {
            return final.string();
        }
        fs::create_directories(final.parent_path(), error);
        // Made beside the final directory, so both are on one file system and the rename below can
        // be a single step. mkdtemp() writes the unique letters into this string.
        std::string pattern = (final.parent_path() / "petting-pictures-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            // The empty path makes the assertion in SetUp fail the test.
            return std::string();
        }
        for (const char* folder : kBuiltFolders) {
            const fs::path to = fs::path(pattern) / "ja/res" / folder;
            fs::create_directories(to, error);
            fs::copy(fs::path(BuiltAssets::root()) / "ja/res" / folder, to,
                     fs::copy_options::recursive, error);
        }
        // When another process finished first, its filled directory makes this rename fail; the
        // private copy is then removed and the other one used.
        fs::rename(pattern, final, error);
        if (error) {
            fs::remove_all(pattern, error);
        }
        return final.string();
    }();
    return directory;
}

// Columns are told apart by position. After the frames come the fixed values and the balloons as
// pairs of number and text, from "0, Hello" to "3, Three", then "friends" again, the closing pair
// "3, Thanks" and the animation list. petRow(51, 5, 0, "a.png", "4") begins with 51, 5, 0,
// friends, a.png.
std::string petRow(int id, int hamster, int threshold, const std::string& frames,
                   const std::string& animations) {
    return std::to_string(id) + "\t" + std::to_string(hamster) + "\t" + std::to_string(threshold) +
           "\tfriends\t" + frames +
           "\t0.5\t0\tHello\t1\tOne\t2\tTwo\t3\tThree\tfriends\t3\tThanks\t" + animations;
}

}  // namespace

void FureaiFixture::SetUp() {
    CageFixture::SetUp();
    // A failed ASSERT in the base SetUp leaves only that function, so without this check the code
    // below would go on in a half-built world.
    if (HasFatalFailure()) {
        return;
    }
    // The petting pictures, the heart and the sharing files come from the built tree, after the
    // cage's own plain pictures.
    engine::FileUtils* files = engine::FileUtils::getInstance();
    ASSERT_FALSE(pettingPictureDirectory().empty());
    files->addSearchPath(pettingPictureDirectory(), false);
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(pettingPictureDirectory() +
                                                                    kHeartArmatureFile);

    // Each hamster gets one row per threshold: 51 and 101 for 0, 52 and 102 for 50. Hamster 10's
    // two rows split the animations between them, 0, 1 and 4 to 7 in the first, 2 and 3 in the
    // second.
    writeDataFile(
        "freai_data_list.txt",
        joinLines(
            {petRow(51, 5, 0, "ham05_fureai_1.png,ham05_fureai_2.png", "4"),
             petRow(52, 5, 50, "ham05_fureai_happy_1.png,ham05_fureai_happy_2.png", "4"),
             petRow(101, 10, 0, "ham10_fureai_1.png,ham10_fureai_2.png", "0,1,4,5,6,7"),
             petRow(102, 10, 50, "ham10_fureai_happy_1.png,ham10_fureai_happy_2.png", "2,3")}));
    reloadMasterData();

    const fs::path messages =
        fs::path(files->getResourceRoot()) / getLocalizedFolder() / "Localizable.strings";
    // Opened for appending, so messages already in the file stay. The temporary stream closes at
    // the end of the statement, so the text is on file before the strings are reset.
    std::ofstream(messages, std::ios::binary | std::ios::app)
        << "\"fureai_short_seed\" = \"Not enough seeds.\";\n"
           "\"fureai_need_seed_n\" = \"Pet now for %d seeds\";\n"
           "\"fureai_need_seed_g\" = \"Pet now for %d gold seeds\";\n"
           "\"fureai_can_nadenade\" = \"Ready to be petted!\";\n"
           "\"popup_add_coin_text\" = \"You got %d %s!\";\n";
    resetLocalizedStrings();

    // seed_num 3 is the same price as kWaitPrice; the two have to change together.
    useConfig(R"({
  "next_fureai_seed": {"is_free_seed": false, "seed_num": 3},
  "twitter_insentive": {"is_free_seed": true, "present_num": 50},
  "sns": {
    "facebook": {"post_string_1": "Petting time on Facebook"},
    "line": {"post_string_1": "Petting time on LINE"},
    "twitter": {"post_string_1": "Petting time on Twitter"}
  }
})");
}

void FureaiFixture::TearDown() {
    // These are static members that outlive the popup and would carry one test's state into the
    // next.
    FureaiPopup::_ham_id = 0;
    FureaiPopup::req_update_nadenade = false;
    engine::ArmatureDataManager::getInstance()->clear();
    CageFixture::TearDown();
}

void FureaiFixture::importPettingSave(int goldSeeds, int friendliness,
                                      const std::string& extraKeys) {
    const std::string f = std::to_string(friendliness);
    // The doubled backslashes leave \n and \t escapes in the JSON, which turn into line breaks and
    // tabs when it is parsed: friendliness 50 gives the rows "5, Daifuku, 50" and "10, Poteto,
    // 50". The times are START_TIME. extraKeys follows the last value directly, so it must begin
    // with a comma.
    importSave(
        "{\n"
        "  \"tutorial_state\": 13,\n"
        "  \"is_finish_fureai_tutorial\": true,\n"
        "  \"extention_pages\": 0,\n"
        "  \"normal_coin\": 1000,\n"
        "  \"gold_coin\": " +
        std::to_string(goldSeeds) +
        ",\n"
        "  \"food_item_no_0\": 21,\n"
        "  \"food_status_0\": 3600,\n"
        "  \"last_get_time\": \"" +
        std::to_string(START_TIME) +
        "\",\n"
        "  \"object_mapping_data\": \"2,1,101," +
        std::to_string(START_TIME) + "\\n3,2,103," + std::to_string(START_TIME) +
        "\\n\",\n"
        "  \"possessing_hamster_data\": \"5\\tDaifuku\\t" +
        f + "\\n10\\tPoteto\\t" + f +
        "\\n\",\n"
        "  \"possessing_item_data\": \"1,1\\n2,1\\n21,2\\n\"" +
        extraKeys + "\n}\n");
}

FureaiPopup* FureaiFixture::openPetting(int hamsterId) {
    PopupManager::getInstance()->showFureaiPopup(hamsterId);
    driver().step();
    // Null when the choice of hamsters opened instead; selectPopup() finds that one.
    return fureaiPopup();
}

FureaiPopup* FureaiFixture::fureaiPopup() const {
    return dynamic_cast<FureaiPopup*>(PopupManager::getInstance()->getPopup(POPUP_FUREAI));
}

FureaiHamSelectPopup* FureaiFixture::selectPopup() const {
    return dynamic_cast<FureaiHamSelectPopup*>(
        PopupManager::getInstance()->getPopup(POPUP_FUREAI_HAM_SELECT));
}

engine::Node* FureaiFixture::bodyChild(int tag) const {
    FureaiPopup* popup = fureaiPopup();
    engine::Node* body = popup ? popup->getFrameBody() : nullptr;
    return body ? body->getChildByTag(tag) : nullptr;
}

engine::Node* FureaiFixture::backgroundChild(int tag) const {
    // The background is itself a child of the frame body, so these tags are searched one level
    // deeper than bodyChild() does.
    engine::Node* background = bodyChild(FureaiConstants::kBackgroundTag);
    return background ? background->getChildByTag(tag) : nullptr;
}

engine::Vec2 FureaiFixture::hamsterPoint() const {
    FureaiPopup* popup = fureaiPopup();
    engine::Sprite* hamster = popup ? popup->getHamsterSprite() : nullptr;
    return hamster ? worldPoint(hamster) : engine::Vec2::ZERO;
}

engine::Vec2 FureaiFixture::hamsterLowerEdge() const {
    FureaiPopup* popup = fureaiPopup();
    engine::Sprite* hamster = popup ? popup->getHamsterSprite() : nullptr;
    if (!hamster) {
        return engine::Vec2::ZERO;
    }
    const engine::Size size = hamster->getContentSize();
    // Middle of the width and 4 units above the bottom in the sprite's own space: a sprite of 100
    // by 80 gives (50, 4) before the conversion.
    return hamster->convertToWorldSpace(engine::Vec2(size.width / 2.0f, 4.0f));
}

void FureaiFixture::strokeDown(int moves) {
    // Read once, so the moves stay around one place even if the sprite moves between frames.
    const engine::Vec2 point = hamsterPoint();
    driver().touchBegan(point);
    driver().step();
    for (int i = 0; i < moves; ++i) {
        // Small steps around the centre keep the finger on the hamster.
        driver().touchMoved(point + engine::Vec2(static_cast<float>(i % 5), 0.0f));
        driver().step();
    }
}

void FureaiFixture::liftFinger() {
    // With the popup gone the point is zero, but the touch is still ended.
    driver().touchEnded(hamsterPoint());
    driver().step();
}

void FureaiFixture::stroke() {
    strokeDown(40);
    liftFinger();
}

int FureaiFixture::friendliness(int hamsterId) const {
    const PossessingHamsterData* hamster = user()->getPossessingHamsterData(hamsterId);
    // -1 tells a hamster that is not owned from one with friendliness 0.
    return hamster ? hamster->friendliness : -1;
}

void FureaiFixture::tapNode(engine::Node* node) {
    // A missing node is passed over without a tap, so the test has to notice it by what does not
    // happen.
    if (!node) {
        return;
    }
    engine::Node* target = node->getChildren().empty() ? node : node->getChildren().front().get();
    driver().tap(worldPoint(target));
    driver().step();
}

std::string FureaiFixture::labelText(engine::Node* node) const {
    // A missing node, a node that is no label and an empty label all give the same empty text.
    auto* label = dynamic_cast<engine::Label*>(node);
    return label ? label->getString() : std::string();
}
