/*
 * Plays one looping background track at a time and fires one-shot sound effects through the
 * engine's audio player. Music and effect numbers become file names through a single shared table,
 * and a number outside it is ignored. The public instance methods hold the same mutex, so the
 * remembered track changes in step with the calls made to the player.
 */
#include "game/util/AudioManager.h"

#include "engine/platform/AudioPlayer.h"

namespace {

// The night music is "bgm_layout.mp3" and the layout editor's "bgm_night.mp3": the names do
// not follow the uses.
constexpr const char* kSoundFiles[AudioManager::BGM_COUNT + AudioManager::SE_COUNT] = {
    "bgm_day.mp3",    "bgm_layout.mp3", "bgm_night.mp3",    "se_fureai.mp3",
    "se_obj_set.mp3", "se_on_btn.mp3",  "se_use_seed.mp3",  "se_wait.mp3",
    "se_camera.mp3",  "se_gacha.mp3",   "se_gacha_end.mp3",
};

constexpr float kFullVolume = 1.0f;
constexpr float kEffectPitch = 1.0f;
constexpr float kEffectPan = 0.0f;
constexpr float kEffectGain = 1.0f;

}  // namespace

AudioManager* AudioManager::getInstance() {
    static AudioManager instance;
    return &instance;
}

AudioManager::AudioManager() {
    engine::AudioPlayer* player = engine::AudioPlayer::getInstance();
    player->setBackgroundMusicVolume(kFullVolume);
    player->setEffectsVolume(kFullVolume);
}

const char* AudioManager::getBGMFileName(int bgm) {
    return bgm >= 0 && bgm < BGM_COUNT ? kSoundFiles[bgm] : nullptr;
}

const char* AudioManager::getSEFileName(int se) {
    // The music entries must stay first in the table: SE_CAMERA, 5, reads index 3 + 5 = 8, which
    // is se_camera.mp3.
    return se >= 0 && se < SE_COUNT ? kSoundFiles[BGM_COUNT + se] : nullptr;
}

// The mutex is not recursive, so methods that already hold it read currentBgm_ directly; calling
// this from them would deadlock.
int AudioManager::getCurrentBGM() {
    std::lock_guard<std::mutex> lock(mutex_);
    return currentBgm_;
}

void AudioManager::playBGM(_e_bgm_ bgm) {
    std::lock_guard<std::mutex> lock(mutex_);
    const char* file = getBGMFileName(bgm);
    if (!file) {
        return;
    }
    engine::AudioPlayer* player = engine::AudioPlayer::getInstance();
    if (currentBgm_ != NO_BGM && bgm != currentBgm_ && player->isBackgroundMusicPlaying()) {
        player->stopBackgroundMusic();
    }
    if (bgm != currentBgm_) {
        player->playBackgroundMusic(file, true);
    }
    currentBgm_ = bgm;
}

// currentBgm_ keeps its number during a pause, so playBGM with the same track starts nothing;
// resumeBGM is what continues it.
void AudioManager::pauseBGM() {
    std::lock_guard<std::mutex> lock(mutex_);
    engine::AudioPlayer* player = engine::AudioPlayer::getInstance();
    if (player->isBackgroundMusicPlaying()) {
        player->pauseBackgroundMusic();
    }
}

void AudioManager::resumeBGM() {
    std::lock_guard<std::mutex> lock(mutex_);
    engine::AudioPlayer::getInstance()->resumeBackgroundMusic();
}

void AudioManager::playSE(_e_se_ se) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (const char* file = getSEFileName(se)) {
        engine::AudioPlayer::getInstance()->playEffect(file, false, kEffectPitch, kEffectPan,
                                                       kEffectGain);
    }
}
