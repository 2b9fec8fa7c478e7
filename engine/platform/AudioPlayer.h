#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;
struct SDL_RWops;
typedef struct _Mix_Music Mix_Music;

namespace engine {

// The simple audio player on SDL2_mixer: one background music, short effects on their own
// channels. Files are found through FileUtils' search paths; the format is read from the
// file's contents, not its name. Without a sound device it plays on SDL's silent driver,
// so everything behaves the same, only nothing is heard. Not locked: call it from one thread
// at a time (AudioManager serialises the game's calls).
class AudioPlayer {
public:
    static AudioPlayer* getInstance();
    // Closes the device and frees every sound; the next getInstance() opens it again.
    static void end();

    // --- Background music ------------------------------------------------------------------
    // Starts `file` from its beginning, replacing whatever music was playing.
    void playBackgroundMusic(const std::string& file, bool loop);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    // Playing and not paused.
    bool isBackgroundMusicPlaying() const;
    // 0 (silent) to 1.
    void setBackgroundMusicVolume(float volume);
    float getBackgroundMusicVolume() const { return musicVolume_; }

    // --- Effects -----------------------------------------------------------------------------
    // pitch 1 keeps the speed (2 is an octave up), pan -1 (left) to 1 (right), gain 0 to 1.
    // Returns the effect's id (its channel), or -1 when it could not be played.
    int playEffect(const std::string& file, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                   float gain = 1.0f);
    void stopEffect(int effectId);
    void stopAllEffects();
    bool isEffectPlaying(int effectId) const;
    void preloadEffect(const std::string& file);
    void unloadEffect(const std::string& file);
    void setEffectsVolume(float volume);
    float getEffectsVolume() const { return effectsVolume_; }

    // --- Diagnostics -------------------------------------------------------------------------
    bool isOpen() const { return open_; }
    // The SDL audio driver in use ("dummy" when there is no device).
    std::string getDriverName() const;
    // What SDL is asked to try when ALSA has no sound card and the user named no driver: those
    // of `drivers` (SDL's, in its order) that play through a sound server, PipeWire or
    // PulseAudio. The silent driver is tried on its own when they fail. Empty when SDL has
    // neither, which leaves the choice to SDL.
    static std::string soundServerDrivers(const std::vector<std::string>& drivers);
    // Whether a sound server may be running, when ALSA has no card (without one the silent
    // driver is opened at once): one named in the environment (PULSE_SERVER,
    // PIPEWIRE_REMOTE) or announced on an X display (DISPLAY) counts, as does a socket where
    // PulseAudio or PipeWire listens (in XDG_RUNTIME_DIR, else /run/user/<uid>; in
    // PIPEWIRE_RUNTIME_DIR; PulseAudio's system-wide one).
    static bool soundServerReachable();
    // The music file last started, and how many times music was started in all.
    const std::string& getBackgroundMusicFile() const { return musicFile_; }
    int getBackgroundMusicStartCount() const { return musicStarts_; }

    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;

private:
    struct PitchedChunk;

    AudioPlayer();
    ~AudioPlayer();

    bool openDevice();
    void freeMusic();
    Mix_Chunk* loadEffect(const std::string& file);
    Mix_Chunk* pitchedCopy(Mix_Chunk* chunk, float pitch, int& ownerIndex);
    void releaseFinishedPitchedChunks();

    bool open_ = false;
    Mix_Music* music_ = nullptr;
    SDL_RWops* musicSource_ = nullptr;
    std::string musicFile_;
    int musicStarts_ = 0;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    std::map<std::string, Mix_Chunk*> effects_;
    std::vector<std::unique_ptr<PitchedChunk>> pitched_;
};

}  // namespace engine
