/*
 * Checks which file belongs to each track and effect, and when the manager starts, pauses or
 * continues music. SetUp writes short tones under the names from the manager's own table, so the
 * player can find what it is asked to play. The manager keeps its current track between tests
 * while the player is ended after each one, so starts are counted from a baseline taken inside the
 * test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/WavFile.h"
#include "engine/platform/AudioPlayer.h"
#include "engine/platform/FileUtils.h"
#include "game/util/AudioManager.h"
#include "support/GameFixture.h"

namespace {

// The eleven files on the "Sound" search path, played on SDL's silent driver.
class AudioManagerTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // SDL reads this variable when its audio starts, so it must be set before the player is
        // first fetched below. The 1 replaces a value already in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        engine::FileUtils* files = engine::FileUtils::getInstance();
        const std::filesystem::path sound =
            std::filesystem::path(files->getResourceRoot()) / "Sound";
        std::filesystem::create_directories(sound);
        // The names come from the table, so these files hold WAV data even though their names end
        // in .mp3.
        for (int i = 0; i < AudioManager::BGM_COUNT; ++i) {
            enginetest::writeToneWav((sound / AudioManager::getBGMFileName(i)).string(), 1.0);
        }
        for (int i = 0; i < AudioManager::SE_COUNT; ++i) {
            enginetest::writeToneWav((sound / AudioManager::getSEFileName(i)).string(), 0.5);
        }
        files->setSearchPaths({"Sound"});
        player_ = engine::AudioPlayer::getInstance();
    }
    void TearDown() override {
        // The player is closed before the base class takes down the rest of the fixture.
        engine::AudioPlayer::end();
        GameFixture::TearDown();
    }

    engine::AudioPlayer* player_ = nullptr;
};

TEST_F(AudioManagerTest, TheFileTableMixesUpNightAndLayoutOnPurpose) {
    EXPECT_STREQ(AudioManager::getBGMFileName(BGM_DAY), "bgm_day.mp3");
    EXPECT_STREQ(AudioManager::getBGMFileName(BGM_NIGHT), "bgm_layout.mp3");
    EXPECT_STREQ(AudioManager::getBGMFileName(BGM_LAYOUT), "bgm_night.mp3");
    EXPECT_STREQ(AudioManager::getSEFileName(SE_FUREAI), "se_fureai.mp3");
    EXPECT_STREQ(AudioManager::getSEFileName(SE_ON_BTN), "se_on_btn.mp3");
    EXPECT_STREQ(AudioManager::getSEFileName(SE_GACHA_END), "se_gacha_end.mp3");
    // Valid tracks are 0 to 2, so 3 is the first number past the end. Numbers out of range give
    // null, not a neighbouring entry.
    EXPECT_EQ(AudioManager::getBGMFileName(3), nullptr);
    EXPECT_EQ(AudioManager::getSEFileName(-1), nullptr);
}

TEST_F(AudioManagerTest, MusicStartsOnlyWhenItChangesAndContinuesAfterAPause) {
    AudioManager* audio = AudioManager::getInstance();
    ASSERT_TRUE(player_->isOpen());
    // The manager may have a current track from an earlier test in this process.
    audio->playBGM(BGM_NIGHT);
    // Taken after switching to the night track, so that the day track below is a real change
    // whatever played before.
    const int startsBefore = player_->getBackgroundMusicStartCount();

    audio->playBGM(BGM_DAY);
    // Asking for the current track again must not restart it, so the two calls add one start.
    audio->playBGM(BGM_DAY);
    EXPECT_EQ(player_->getBackgroundMusicStartCount(), startsBefore + 1);
    EXPECT_EQ(player_->getBackgroundMusicFile(), "bgm_day.mp3");
    EXPECT_TRUE(player_->isBackgroundMusicPlaying());

    audio->playBGM(BGM_LAYOUT);
    EXPECT_EQ(player_->getBackgroundMusicStartCount(), startsBefore + 2);
    EXPECT_EQ(player_->getBackgroundMusicFile(), "bgm_night.mp3");
    EXPECT_EQ(audio->getCurrentBGM(), BGM_LAYOUT);

    audio->pauseBGM();
    EXPECT_FALSE(player_->isBackgroundMusicPlaying());
    // Pausing twice is harmless: a single resume is enough to bring the music back.
    audio->pauseBGM();
    audio->resumeBGM();
    EXPECT_TRUE(player_->isBackgroundMusicPlaying());
    EXPECT_EQ(player_->getBackgroundMusicFile(), "bgm_night.mp3");
    // The count has not risen, which shows that the track went on from the pause and was not
    // started anew.
    EXPECT_EQ(player_->getBackgroundMusicStartCount(), startsBefore + 2);

    audio->playSE(SE_ON_BTN);
    // The effects are numbered 0 to 7, so 8 is just past the end. Neither this call nor the track
    // -1 may disturb the current music.
    audio->playSE(static_cast<_e_se_>(8));
    audio->playBGM(static_cast<_e_bgm_>(-1));
    EXPECT_EQ(audio->getCurrentBGM(), BGM_LAYOUT);
}

}  // namespace
