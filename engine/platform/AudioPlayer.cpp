/*
 * Plays one piece of background music and up to 16 overlapping effects through SDL_mixer, from a
 * single instance made on first use. The constructor opens a device, falling back to SDL's silent
 * driver; open_ records the outcome, and the playback calls do nothing while it is false. Effects
 * are decoded once into effects_ and reused, while a play at another pitch gets its own resampled
 * copy in pitched_, which must outlive its channel's use of it. Music is streamed from a file kept
 * open in musicSource_. Sounds are halted before the data they read is freed.
 */
#include "engine/platform/AudioPlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {
namespace {

constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
constexpr int kChunkSize = 1024;
// Also the limit on effects sounding at once; the loops and range checks over channels below rely
// on it.
constexpr int kEffectChannels = 16;
constexpr const char* kSilentDriver = "dummy";
constexpr float kMinPitch = 0.25f;
constexpr float kMaxPitch = 4.0f;

AudioPlayer* g_instance = nullptr;

// Maps 0..1 to the mixer's 0..128, clamping first: 0.5 gives 64 and 1.7 gives 128.
int toMixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// ALSA, which SDL loads to look for a device, prints its own lines to stderr when a machine has
// no sound card. No card is an expected absence (the silent driver takes over), so its
// messages go nowhere. It is reached at run time, so the program needs no ALSA to build.
using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);

void ignoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

// The ALSA library, loaded once and kept (SDL uses the same one); null when there is none.
void* alsaLibrary() {
    // RTLD_NOLOAD finds the library only if it is already in the process; otherwise the next line
    // loads it. The handle is not closed, so the handler set in silenceAlsa stays in place.
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
    return alsa ? alsa : dlopen("libasound.so.2", RTLD_LAZY);
}

void silenceAlsa() {
    void* alsa = alsaLibrary();
    if (!alsa) {
        return;
    }
    using SetHandler = int (*)(AlsaErrorHandler);
    if (auto setHandler = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) {
        setHandler(ignoreAlsaMessage);  // in place while the library stays loaded
    }
}

// Whether ALSA knows a sound card; false also when there is no ALSA library.
bool alsaHasCard() {
    void* alsa = alsaLibrary();
    if (!alsa) {
        return false;
    }
    using NextCard = int (*)(int*);
    auto nextCard = reinterpret_cast<NextCard>(dlsym(alsa, "snd_card_next"));
    // Starting from -1 asks for the first card; card is still -1 afterwards when there is none.
    int card = -1;
    return nextCard && nextCard(&card) == 0 && card >= 0;
}

std::vector<std::string> sdlAudioDrivers() {
    std::vector<std::string> drivers;
    for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) {
        if (const char* name = SDL_GetAudioDriver(i)) {
            drivers.emplace_back(name);
        }
    }
    return drivers;
}

// Leaves nothing half open: if the mixer fails, the audio subsystem is shut down again, so
// openDevice can call this a second time with another driver.
bool openMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kChannels, kChunkSize) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

}  // namespace

// A copy of an effect resampled for another pitch, kept until its channel is done with it.
struct AudioPlayer::PitchedChunk {
    // The mixer plays straight out of this buffer, so it must not be resized or freed while chunk
    // is in use.
    std::vector<Sint16> samples;
    Mix_Chunk* chunk = nullptr;
    int channel = -1;

    ~PitchedChunk() {
        // This body runs before samples is destroyed, so the chunk goes first and its buffer after
        // it.
        if (chunk) {
            Mix_FreeChunk(chunk);
        }
    }
};

AudioPlayer* AudioPlayer::getInstance() {
    if (!g_instance) {
        g_instance = new AudioPlayer();
    }
    return g_instance;
}

// A later getInstance builds a new player and opens the device again; pointers obtained before
// this call dangle.
void AudioPlayer::end() {
    delete g_instance;
    g_instance = nullptr;
}

AudioPlayer::AudioPlayer() {
    open_ = openDevice();
    if (open_) {
        // Decoders and channels are set up only with an open device. The silent driver counts as
        // open, so effects still get channels and music still runs there, unheard.
        Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
        Mix_AllocateChannels(kEffectChannels);
    }
}

AudioPlayer::~AudioPlayer() {
    if (!open_) {
        return;
    }
    // Everything is stopped first, because the chunks and music freed below may still be playing;
    // the mixer and subsystem close last, after all that depends on them.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    pitched_.clear();
    for (auto& [file, chunk] : effects_) {
        Mix_FreeChunk(chunk);
    }
    freeMusic();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Keeps the sound-server drivers in the order given, as the comma-separated list SDL's driver hint
// takes: pulseaudio, alsa, pipewire gives "pulseaudio,pipewire".
std::string AudioPlayer::soundServerDrivers(const std::vector<std::string>& drivers) {
    std::string list;
    for (const std::string& driver : drivers) {
        if (driver == "pipewire" || driver == "pulseaudio") {
            list += (list.empty() ? "" : ",") + driver;
        }
    }
    return list;
}

bool AudioPlayer::soundServerReachable() {
    for (const char* named : {"PULSE_SERVER", "PIPEWIRE_REMOTE", "DISPLAY"}) {
        if (const char* value = std::getenv(named); value && *value) {
            return true;  // not looked for: it may well be there
        }
    }
    std::vector<std::string> sockets = {"/run/pulse/native", "/var/run/pulse/native"};
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // Without XDG_RUNTIME_DIR the usual per-user directory is assumed, such as /run/user/1000 for
    // user id 1000.
    const std::string userRuntime = runtime && *runtime
                                        ? std::string(runtime)
                                        : "/run/user/" + std::to_string(getuid());
    sockets.push_back(userRuntime + "/pulse/native");
    sockets.push_back(userRuntime + "/pipewire-0");
    if (const char* pipewire = std::getenv("PIPEWIRE_RUNTIME_DIR"); pipewire && *pipewire) {
        sockets.push_back(std::string(pipewire) + "/pipewire-0");
    }
    // A socket on disk is enough and no connection is made; whether the server really answers
    // shows when openMixer tries it.
    return std::any_of(sockets.begin(), sockets.end(), [](const std::string& path) {
        struct stat info {};
        return ::stat(path.c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
    });
}

bool AudioPlayer::openDevice() {
    silenceAlsa();
    const char* named = SDL_GetHint(SDL_HINT_AUDIODRIVER);
    // A driver named in the hint skips the card check, so that choice is tried as it stands.
    const bool cardless = (!named || !*named) && !alsaHasCard();
    // Without a card only a sound server can play, and only one that is running: nothing else
    // is tried then. ALSA, and the drivers that go through it, could only fail, and SDL would
    // then wait up to a tenth of a second for ALSA's device watcher before the silent driver
    // could be tried.
    if (!cardless || soundServerReachable()) {
        if (cardless) {
            SDL_SetHint(SDL_HINT_AUDIODRIVER, soundServerDrivers(sdlAudioDrivers()).c_str());
        }
        if (openMixer()) {
            return true;
        }
    }
    // No sound device: the game plays on, silently; nothing the player could fix.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, kSilentDriver, SDL_HINT_OVERRIDE);
    if (openMixer()) {
        return true;
    }
    log("AudioPlayer: sound is off: %s", SDL_GetError());
    return false;
}

// Frees the music before closing the file it reads from. Either may be null, so this also cleans
// up after a load that opened the file but could not decode it.
void AudioPlayer::freeMusic() {
    if (music_) {
        Mix_FreeMusic(music_);
        music_ = nullptr;
    }
    if (musicSource_) {
        SDL_RWclose(musicSource_);
        musicSource_ = nullptr;
    }
}

std::string AudioPlayer::getDriverName() const {
    const char* name = open_ ? SDL_GetCurrentAudioDriver() : nullptr;
    return name ? name : "";
}

// --- Background music ---------------------------------------------------------------------

void AudioPlayer::playBackgroundMusic(const std::string& file, bool loop) {
    if (!open_) {
        return;
    }
    const std::string path = FileUtils::getInstance()->fullPathForFilename(file);
    if (path.empty()) {
        log("AudioPlayer: no music file %s", file.c_str());
        return;
    }
    // The old piece is stopped and freed only once the new file has been found, so a missing file
    // leaves the current music playing.
    Mix_HaltMusic();
    freeMusic();
    // The music reads its file while it plays, so the file stays open until it is freed.
    // The player closes it itself: the mixer leaks it on some failures when asked to.
    musicSource_ = SDL_RWFromFile(path.c_str(), "rb");
    // The 0 keeps ownership of the source with the player, for freeMusic to close.
    music_ = musicSource_ ? Mix_LoadMUS_RW(musicSource_, 0) : nullptr;
    if (!music_) {
        log("AudioPlayer: cannot read music %s: %s", path.c_str(), Mix_GetError());
        freeMusic();
        return;
    }
    Mix_VolumeMusic(toMixVolume(musicVolume_));
    // A count of -1 repeats until halted, 1 plays through once.
    if (Mix_PlayMusic(music_, loop ? -1 : 1) != 0) {
        log("AudioPlayer: cannot play music %s: %s", path.c_str(), Mix_GetError());
        return;
    }
    // Reached only when the music has started, so a failed call changes neither the recorded name
    // nor the start count. The name is the one asked for, not the resolved path.
    musicFile_ = file;
    ++musicStarts_;
}

void AudioPlayer::stopBackgroundMusic() {
    if (open_) {
        // The piece stays loaded, with its file open, until the next one replaces it or the player
        // is destroyed.
        Mix_HaltMusic();
    }
}

void AudioPlayer::pauseBackgroundMusic() {
    if (open_) {
        Mix_PauseMusic();
    }
}

void AudioPlayer::resumeBackgroundMusic() {
    if (open_) {
        Mix_ResumeMusic();
    }
}

bool AudioPlayer::isBackgroundMusicPlaying() const {
    // The mixer still reports paused music as playing, hence the second test.
    return open_ && Mix_PlayingMusic() && !Mix_PausedMusic();
}

void AudioPlayer::setBackgroundMusicVolume(float volume) {
    // Remembered because playBackgroundMusic applies it again to each new piece.
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (open_) {
        Mix_VolumeMusic(toMixVolume(musicVolume_));
    }
}

// --- Effects ------------------------------------------------------------------------------

Mix_Chunk* AudioPlayer::loadEffect(const std::string& file) {
    // The cache is keyed by the name as given. Failures are not cached, so a missing file is
    // looked up and logged again on each request.
    const auto found = effects_.find(file);
    if (found != effects_.end()) {
        return found->second;
    }
    const std::string path = FileUtils::getInstance()->fullPathForFilename(file);
    if (path.empty()) {
        log("AudioPlayer: no effect file %s", file.c_str());
        return nullptr;
    }
    SDL_RWops* source = SDL_RWFromFile(path.c_str(), "rb");
    Mix_Chunk* chunk = source ? Mix_LoadWAV_RW(source, 0) : nullptr;
    // Unlike music, an effect is decoded whole into memory, so its file can be closed at once,
    // whether or not the load worked.
    if (source) {
        SDL_RWclose(source);
    }
    if (!chunk) {
        log("AudioPlayer: cannot read effect %s: %s", path.c_str(), Mix_GetError());
        return nullptr;
    }
    effects_[file] = chunk;
    return chunk;
}

// Resamples by linear interpolation, so a higher pitch also means a shorter sound: 100 frames at
// pitch 2 become 50, at 0.5 they become 200. When no copy can be made it returns the original
// chunk and leaves ownerIndex alone, and the effect plays at its normal pitch.
Mix_Chunk* AudioPlayer::pitchedCopy(Mix_Chunk* chunk, float pitch, int& ownerIndex) {
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    if (!Mix_QuerySpec(&frequency, &format, &channels) || format != AUDIO_S16SYS || channels < 1) {
        return chunk;
    }
    const auto* source = reinterpret_cast<const Sint16*>(chunk->abuf);
    // alen counts bytes: 16-bit stereo takes 4 per frame, so 400 bytes are 100 frames.
    const std::size_t frames = chunk->alen / (sizeof(Sint16) * channels);
    const std::size_t outFrames = static_cast<std::size_t>(frames / pitch);
    // Interpolation needs two neighbouring frames, and frames - 2 below would wrap around for a
    // shorter sound.
    if (frames < 2 || outFrames < 1) {
        return chunk;
    }
    auto copy = std::make_unique<PitchedChunk>();
    copy->samples.resize(outFrames * channels);
    for (std::size_t frame = 0; frame < outFrames; ++frame) {
        const double position = frame * static_cast<double>(pitch);
        // Keeps before + 1 inside the source. With 100 frames at pitch 0.5, output frame 3 reads
        // position 1.5, halfway between frames 1 and 2; frame 199 reads 99.5, which is held to
        // frame 98 with weight 1, the last frame.
        const std::size_t before = std::min(static_cast<std::size_t>(position), frames - 2);
        const double weight = std::min(position - before, 1.0);
        for (int c = 0; c < channels; ++c) {
            const double a = source[before * channels + c];
            const double b = source[(before + 1) * channels + c];
            copy->samples[frame * channels + c] = static_cast<Sint16>(a + (b - a) * weight);
        }
    }
    // The mixer does not copy the samples. Moving the unique_ptr into pitched_ leaves the buffer
    // where it is, so the chunk's pointer stays valid.
    copy->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(copy->samples.data()),
                                    static_cast<Uint32>(copy->samples.size() * sizeof(Sint16)));
    if (!copy->chunk) {
        return chunk;
    }
    pitched_.push_back(std::move(copy));
    // An index into pitched_ holds only until something is erased; playEffect uses it before the
    // next sweep.
    ownerIndex = static_cast<int>(pitched_.size()) - 1;
    return pitched_.back()->chunk;
}

void AudioPlayer::releaseFinishedPitchedChunks() {
    pitched_.erase(std::remove_if(pitched_.begin(), pitched_.end(),
                                  [](const std::unique_ptr<PitchedChunk>& copy) {
                                      // Channels are reused, so a busy channel is not enough: it
                                      // must still hold this very copy. A copy that never got a
                                      // channel goes too.
                                      return copy->channel < 0 || !Mix_Playing(copy->channel) ||
                                             Mix_GetChunk(copy->channel) != copy->chunk;
                                  }),
                   pitched_.end());
}

int AudioPlayer::playEffect(const std::string& file, bool loop, float pitch, float pan,
                            float gain) {
    if (!open_) {
        return -1;
    }
    releaseFinishedPitchedChunks();
    Mix_Chunk* chunk = loadEffect(file);
    if (!chunk) {
        return -1;
    }
    int ownerIndex = -1;
    // A pitch within 0.001 of 1, or one that is not a positive finite number, plays the cached
    // chunk without a copy.
    if (std::isfinite(pitch) && pitch > 0.0f && std::fabs(pitch - 1.0f) > 1e-3f) {
        chunk = pitchedCopy(chunk, std::clamp(pitch, kMinPitch, kMaxPitch), ownerIndex);
    }
    // The first -1 takes any free channel, and the call fails when all are busy; the loop count is
    // -1 for endless and 0 for a single play.
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) {
        log("AudioPlayer: cannot play effect %s: %s", file.c_str(), Mix_GetError());
        if (ownerIndex >= 0) {
            pitched_.erase(pitched_.begin() + ownerIndex);
        }
        return -1;
    }
    if (ownerIndex >= 0) {
        pitched_[ownerIndex]->channel = channel;
    }
    // Panning only lowers the far side: pan 0.5 gives left 128 and right 255, and the centre gives
    // 255 on both.
    const float side = std::isfinite(pan) ? std::clamp(pan, -1.0f, 1.0f) : 0.0f;
    const auto left = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1.0f - side)));
    const auto right = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1.0f + side)));
    Mix_SetPanning(channel, left, right);
    const float level = std::isfinite(gain) ? gain : 1.0f;
    // Set on each play, since a channel keeps the volume of the sound before it. Gain 0.5 with an
    // effects volume of 0.5 gives 32 of 128.
    Mix_Volume(channel, toMixVolume(level * effectsVolume_));
    // The channel number serves as the effect id, so it may name a different sound once this one
    // has ended.
    return channel;
}

void AudioPlayer::stopEffect(int effectId) {
    // The mixer takes -1 as all channels, so without this test the id of a failed playEffect would
    // stop every effect.
    if (open_ && effectId >= 0) {
        Mix_HaltChannel(effectId);
    }
}

void AudioPlayer::stopAllEffects() {
    if (open_) {
        // Music has its own channel in the mixer and plays on.
        Mix_HaltChannel(-1);
    }
}

bool AudioPlayer::isEffectPlaying(int effectId) const {
    // Mix_Playing(-1) would count all busy channels, so a failed id has to be ruled out first.
    return open_ && effectId >= 0 && effectId < kEffectChannels && Mix_Playing(effectId);
}

void AudioPlayer::preloadEffect(const std::string& file) {
    if (open_) {
        loadEffect(file);
    }
}

void AudioPlayer::unloadEffect(const std::string& file) {
    const auto found = effects_.find(file);
    if (found == effects_.end()) {
        return;
    }
    // A chunk must not be freed while a channel plays it.
    for (int channel = 0; channel < kEffectChannels; ++channel) {
        // Pitched copies hold their own samples, so they do not match here and play on to their
        // end.
        if (Mix_GetChunk(channel) == found->second) {
            Mix_HaltChannel(channel);
        }
    }
    Mix_FreeChunk(found->second);
    // Dropping the entry with the chunk keeps effects_ free of dangling pointers; the next play
    // loads the file again.
    effects_.erase(found);
}

void AudioPlayer::setEffectsVolume(float volume) {
    // Kept for later playEffect calls, which multiply it by their own gain.
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (open_) {
        Mix_Volume(-1, toMixVolume(effectsVolume_));
    }
}

}  // namespace engine
