#pragma once

#include <mutex>

// Background music numbers.
enum _e_bgm_ {
    BGM_DAY = 0,
    BGM_NIGHT = 1,
    BGM_LAYOUT = 2,
};

// Sound effect numbers; SE_ON_BTN is the standard button click.
enum _e_se_ {
    SE_FUREAI = 0,
    SE_OBJ_SET = 1,
    SE_ON_BTN = 2,
    SE_USE_SEED = 3,
    SE_WAIT = 4,
    SE_CAMERA = 5,
    SE_GACHA = 6,
    SE_GACHA_END = 7,
};

// The one way the game plays sound. It remembers the current music, so asking for the track
// already playing does not restart it, and it serialises every call with its own mutex,
// because requests come from the frame loop and from platform callbacks.
class AudioManager {
public:
    static constexpr int BGM_COUNT = 3;
    static constexpr int SE_COUNT = 8;
    static constexpr int NO_BGM = -1;

    // Made on first use, which sets the music and effects volumes to 1.
    static AudioManager* getInstance();

    void playBGM(_e_bgm_ bgm);
    void pauseBGM();
    void resumeBGM();
    void playSE(_e_se_ se);

    int getCurrentBGM();
    // The file of a music or effect: the three music files, then the eight effects; null
    // outside the table.
    static const char* getBGMFileName(int bgm);
    static const char* getSEFileName(int se);

    AudioManager(const AudioManager&) = delete;
    AudioManager& operator=(const AudioManager&) = delete;

private:
    AudioManager();
    ~AudioManager() = default;

    int currentBgm_ = NO_BGM;
    std::mutex mutex_;
};
