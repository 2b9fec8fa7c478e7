/*
 * Fills a save folder with one hamster's album of 48 photo files, plays an input script on the
 * built game from that save, then checks what the run left behind. importSave has to come first,
 * because the scripted run reads the save it makes. The checks compare image files in the save
 * folder and in the gallery folder below it, the JSON dumps in the out folder and the log of Java
 * calls. All of these lie under dir_, so the one removal in TearDown clears them.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/PixelBuffer.h"
#include "support/GameProgram.h"

namespace {

namespace fs = std::filesystem;

// The camera and the album played by an input script on the built game, with the Java side
// for the gallery: see tests/game/scene/scripts/camera_album.txt.
class CameraScriptJavaTest : public ::testing::Test {
protected:
    static constexpr long kStart = 1767258307;  // 2026-01-01 09:05:07 UTC
    static constexpr int kSeedPhotos = 48;

    void SetUp() override {
        dir_ = GameProgram::makePlayDir("camera-script");
        save_ = dir_ + "/save";
    }
    void TearDown() override { fs::remove_all(dir_); }

    static int run(const std::string& arguments, std::string& output) {
        GameProgram::Settings settings;
        // kStart reads 09:05:07 only in UTC. The gallery names expected below carry the hour 09,
        // which a local time zone could shift.
        settings.utc = true;
        return GameProgram::run(arguments, output, settings);
    }
    std::string seedPhoto(int i) const {
        char name[64];
        // Photo 7 becomes 5_screenshot_20251201100007.png. The year 2025 keeps the seeded photos
        // apart from those the run takes, which are dated 2026.
        std::snprintf(name, sizeof(name), "/5_screenshot_2025120110%04d.png", i);
        return save_ + name;
    }
    // The save of the script with hamster 5's album holding 48 photos, each a file.
    void importSave() {
        std::string photos;
        for (int i = 0; i < kSeedPhotos; ++i) {
            engine::PixelBuffer picture(212, 192);
            for (int row = 0; row < 192; ++row) {
                for (int x = 0; x < 212; ++x) {
                    // One flat colour for each photo. The last, i = 47, gives 59, 214 and 231;
                    // blue would pass 255 from i = 56 on, so a much larger kSeedPhotos needs
                    // smaller steps.
                    picture.set(x, row, engine::Color4B(200 - 3 * i, 120 + 2 * i, 90 + 3 * i, 255));
                }
            }
            ASSERT_TRUE(picture.savePng(seedPhoto(i)));
            photos += (i > 0 ? "," : "") + seedPhoto(i);
        }
        std::string json = GameProgram::readFile(std::string(HAMCAGE_TEST_SOURCE_DIR) +
                                                 "/game/scene/saves/camera_cage.json");
        // The last brace closes the root object, so text inserted before it becomes one more
        // member. The leading comma relies on the root already having a member, and the doubled
        // backslashes leave \t and \n in the file as JSON escapes.
        const size_t end = json.rfind('}');
        ASSERT_NE(end, std::string::npos);
        json.insert(end, ",\n  \"ham_camera_img_data\": \"5\\t" + photos + "\\n\"\n");
        // The temporary stream is flushed and closed at the end of this statement, so the file is
        // complete before the import opens it.
        std::ofstream(dir_ + "/save.json", std::ios::binary) << json;
        std::string output;
        ASSERT_EQ(run("save import --save-dir " + save_ + " " + dir_ + "/save.json", output), 0)
            << output;
    }
    static engine::PixelBuffer png(const fs::path& path) {
        SDL_Surface* surface = IMG_Load(path.string().c_str());
        engine::PixelBuffer pixels = engine::PixelBuffer::fromSurface(surface);
        if (surface) {
            SDL_FreeSurface(surface);
        }
        return pixels;
    }
    std::vector<std::string> saveFiles(const std::string& prefix) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(save_)) {
            const std::string name = entry.path().filename().string();
            // A backward search from position 0 can match only at the start of the name, so
            // "screenshot_" does not pick up "1_screenshot_" files.
            if (name.rfind(prefix, 0) == 0) {
                names.push_back(name);
            }
        }
        return names;
    }

    std::string dir_;
    std::string save_;
};

TEST_F(CameraScriptJavaTest, PicturesGoToTheGalleryPhotosToTheAlbumAndTheAlbumDeletes) {
    importSave();
    std::string output;
    ASSERT_EQ(run("--save-dir " + save_ + " --lang ja --seed 7 --headless --now " +
                      std::to_string(kStart) + " --out-dir " + dir_ + "/out --script " +
                      std::string(HAMCAGE_TEST_SOURCE_DIR) + "/game/scene/scripts/camera_album.txt",
                  output),
              0)
        << output;
    // The run's own output tells whether Java took part, so the question can be asked only after
    // the run.
    if (!GameProgram::javaRan(output)) {
        GTEST_SKIP() << "no Java VM for the game: " << output;
    }

    // The page and the whole cage: in the gallery at their sizes, gone from the save.
    std::vector<fs::path> gallery;
    for (const auto& entry : fs::directory_iterator(save_ + "/external_storage/Pellomir")) {
        gallery.push_back(entry.path());
    }
    // Directory order is unspecified. Sorted, "screenshot_2..." comes before "screenshot_full_..."
    // because '2' is less than 'f', so index 0 is the page and index 1 the whole cage.
    std::sort(gallery.begin(), gallery.end());
    ASSERT_EQ(gallery.size(), 2u);
    EXPECT_EQ(gallery[0].filename().string().rfind("screenshot_2026010109", 0), 0u);
    EXPECT_EQ(gallery[1].filename().string().rfind("screenshot_full_2026010109", 0), 0u);
    EXPECT_EQ(png(gallery[0]).getWidth(), 640);
    EXPECT_EQ(png(gallery[1]).getWidth(), 3 * 640);
    EXPECT_EQ(png(gallery[1]).getHeight(), 1136);
    // saveFiles lists only the direct entries of the save folder, so the gallery copies deeper
    // down do not count here.
    EXPECT_TRUE(saveFiles("screenshot_").empty());
    const std::string calls = GameProgram::readFile(save_ + "/java_calls.jsonl");
    for (const fs::path& copy : gallery) {
        EXPECT_NE(calls.find("\"updateGallery\",\"args\":[\"" + copy.string() + "\"]"),
                  std::string::npos)
            << copy;
    }

    // Hamster 1's photo: kept, its file of the frame's size in the save.
    const std::vector<std::string> ham1 = saveFiles("1_screenshot_");
    ASSERT_EQ(ham1.size(), 1u);
    // The dump is searched as raw text, where the tab between the hamster and its photo's path is
    // still the two characters \t.
    EXPECT_NE(GameProgram::readFile(dir_ + "/out/kept_one.json")
                  .find("1\\t" + save_ + "/" + ham1.front()),
              std::string::npos);
    const engine::PixelBuffer photo = png(save_ + "/" + ham1.front());
    EXPECT_EQ(photo.getWidth(), 212);
    EXPECT_EQ(photo.getHeight(), 192);

    // Hamster 5: two more photos filled its album; two checked photos were deleted.
    const std::string deleted = GameProgram::readFile(dir_ + "/out/album_deleted.json");
    EXPECT_EQ(deleted.find(seedPhoto(0)), std::string::npos);
    EXPECT_EQ(deleted.find(seedPhoto(1)), std::string::npos);
    EXPECT_FALSE(fs::exists(seedPhoto(0)));
    EXPECT_FALSE(fs::exists(seedPhoto(1)));
    EXPECT_TRUE(fs::exists(seedPhoto(2)));
    const std::vector<std::string> ham5 = saveFiles("5_screenshot_2026");
    ASSERT_EQ(ham5.size(), 2u);
    for (const std::string& name : ham5) {
        EXPECT_NE(deleted.find(save_ + "/" + name), std::string::npos) << name;
    }
    // 48 seeded, plus 2 taken, minus 2 deleted, is 48 again; this also catches a deletion that
    // took more files than the two checked.
    EXPECT_EQ(saveFiles("5_screenshot_").size(), 48u);
    // The review question was answered "later" (5 occasions to wait), then one occasion passed.
    EXPECT_NE(deleted.find("\"review_later_counter\": 4"), std::string::npos) << deleted;
}

}  // namespace
