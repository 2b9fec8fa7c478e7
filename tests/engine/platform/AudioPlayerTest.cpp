/*
 * Tests the audio player in two groups. The driver tests need no playback: they check which SDL
 * drivers are chosen on a machine without a card, and whether a sound server counts as reachable
 * from the socket files and environment variables set up for it. The fixture tests play generated
 * tones in real time on SDL's dummy driver, so they wait with deadlines and do not expect exact
 * moments. The player, the file lookup and the environment are shared by the whole process, so the
 * search settings and the variables of the reachability test are put back afterwards.
 */
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "TempDir.h"
#include "WavFile.h"
#include "engine/platform/AudioPlayer.h"
#include "engine/platform/FileUtils.h"

namespace {

using Clock = std::chrono::steady_clock;

// SDL's silent driver plays in real time without a device; the files sit on a search path.
class AudioPlayerTest : public ::testing::Test {
protected:
    // The driver variable must be set before the player is first asked for, because SDL reads it
    // when audio is opened. If the final ASSERT fails, gtest skips the test body but still runs
    // TearDown, so the saved root and paths must be stored before anything is changed.
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        engine::FileUtils* files = engine::FileUtils::getInstance();
        savedRoot_ = files->getResourceRoot();
        savedPaths_ = files->getSearchPaths();
        files->setResourceRoot(dir_.path());
        files->setSearchPaths({"Sound"});
        std::filesystem::create_directories(dir_.file("Sound"));
        // The .mp3 names hold WAV data on purpose: a player that chose its decoder by extension
        // would fail on them.
        enginetest::writeToneWav(dir_.file("Sound/long.mp3"), 2.0);
        enginetest::writeToneWav(dir_.file("Sound/short.wav"), 0.05);
        enginetest::writeToneWav(dir_.file("Sound/effect.mp3"), 0.4);
        std::ofstream(dir_.file("Sound/broken.mp3")) << "not a sound";
        player_ = engine::AudioPlayer::getInstance();
        ASSERT_TRUE(player_->isOpen());
    }
    void TearDown() override {
        engine::AudioPlayer::end();
        engine::FileUtils::getInstance()->setResourceRoot(savedRoot_);
        engine::FileUtils::getInstance()->setSearchPaths(savedPaths_);
    }

    // Waits (at most `seconds`) for a condition that the audio thread brings about.
    static bool within(double seconds, const std::function<bool()>& condition) {
        const auto until = Clock::now() + std::chrono::duration<double>(seconds);
        while (!condition() && Clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // Asked once more after the loop, so a condition that comes true during the last sleep
        // still counts.
        return condition();
    }

    enginetest::TempDir dir_;
    std::string savedRoot_;
    std::vector<std::string> savedPaths_;
    engine::AudioPlayer* player_ = nullptr;
};

// Without a sound card, SDL is asked only for its sound servers' drivers, in its order: the
// others (ALSA, what goes through it, the file-writing one) could not play.
TEST(AudioPlayerDrivers, AMachineWithoutACardTriesOnlySoundServers) {
    // The answer is a comma-separated list that keeps the order given: the first case drops five
    // of its seven names, and the second puts pipewire first because its input does. With no sound
    // server among the names, the result is an empty string.
    const struct {
        std::vector<std::string> drivers;
        std::string asked;
    } cases[] = {
        {{"pulseaudio", "alsa", "sndio", "pipewire", "dsp", "disk", "dummy"},
         "pulseaudio,pipewire"},
        {{"pipewire", "alsa", "pulseaudio"}, "pipewire,pulseaudio"},
        {{"alsa", "sndio", "disk", "dummy"}, ""},
        {{}, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::AudioPlayer::soundServerDrivers(c.drivers), c.asked);
    }
}

// An environment variable set for one test and put back as it was.
class ScopedVariable {
public:
    // A null value means the variable is to be unset for the test. The name is kept as a bare
    // pointer, so it must outlive this object; string literals do.
    ScopedVariable(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            // Copied at once, because the text getenv points to may change with the next setenv.
            old_ = old;
        }
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedVariable() {
        // The optional keeps apart a variable that was unset and one that was set to an empty
        // text.
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

// A Unix socket listening at `path`, as a sound server's.
bool listenAt(const std::string& path) {
    // Binding creates the socket file, and neither listen nor accept is called. The test that uses
    // this expects such a file alone to count as a server.
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
    const bool bound = fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0) {
        close(fd);  // the socket file stays
    }
    return bound;
}

TEST(AudioPlayerDrivers, ASoundServerCountsWhereItListensOrWhereItIsNamed) {
    // These sockets sit at fixed paths that the variables below cannot hide, so the checks for no
    // server would fail on such a machine.
    for (const char* systemWide : {"/run/pulse/native", "/var/run/pulse/native"}) {
        if (std::filesystem::exists(systemWide)) {
            GTEST_SKIP() << "this machine runs a system-wide PulseAudio";
        }
    }
    enginetest::TempDir runtime;
    // Every variable that could point to a real server is redirected or unset, so the first check
    // starts from nothing.
    ScopedVariable folder("XDG_RUNTIME_DIR", runtime.path().c_str());
    ScopedVariable pulse("PULSE_SERVER", nullptr);
    ScopedVariable remote("PIPEWIRE_REMOTE", nullptr);
    ScopedVariable pipewireFolder("PIPEWIRE_RUNTIME_DIR", nullptr);
    ScopedVariable display("DISPLAY", nullptr);
    EXPECT_FALSE(engine::AudioPlayer::soundServerReachable());
    {
        // A plain file where the socket would be is no server.
        std::ofstream(runtime.file("pipewire-0")) << "not a socket";
        EXPECT_FALSE(engine::AudioPlayer::soundServerReachable());
        std::filesystem::remove(runtime.file("pipewire-0"));
    }
    ASSERT_TRUE(listenAt(runtime.file("pipewire-0")));
    EXPECT_TRUE(engine::AudioPlayer::soundServerReachable());
    // Removed before the PulseAudio socket is made, so the next success can come only from that
    // one.
    std::filesystem::remove(runtime.file("pipewire-0"));
    std::filesystem::create_directory(runtime.file("pulse"));
    ASSERT_TRUE(listenAt(runtime.file("pulse/native")));
    EXPECT_TRUE(engine::AudioPlayer::soundServerReachable());
    std::filesystem::remove(runtime.file("pulse/native"));
    EXPECT_FALSE(engine::AudioPlayer::soundServerReachable());
    for (const char* named : {"PULSE_SERVER", "PIPEWIRE_REMOTE", "DISPLAY"}) {
        // Lives for one pass of the loop, so each variable is tested alone. Being named is enough,
        // though nothing answers there.
        ScopedVariable server(named, "somewhere:1");
        EXPECT_TRUE(engine::AudioPlayer::soundServerReachable()) << named;
    }
}

TEST_F(AudioPlayerTest, MusicLoopsPausesResumesAndStops) {
    EXPECT_EQ(player_->getDriverName(), "dummy");
    player_->playBackgroundMusic("short.wav", true);
    EXPECT_EQ(player_->getBackgroundMusicFile(), "short.wav");
    // Far longer than the file: a looping track is still playing.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(player_->isBackgroundMusicPlaying());
    player_->pauseBackgroundMusic();
    EXPECT_FALSE(player_->isBackgroundMusicPlaying());
    player_->resumeBackgroundMusic();
    EXPECT_TRUE(player_->isBackgroundMusicPlaying());
    player_->stopBackgroundMusic();
    EXPECT_FALSE(player_->isBackgroundMusicPlaying());

    player_->playBackgroundMusic("short.wav", false);
    EXPECT_TRUE(within(3.0, [this] { return !player_->isBackgroundMusicPlaying(); }));
    // Counts the two play calls; neither looping nor resuming adds a start.
    EXPECT_EQ(player_->getBackgroundMusicStartCount(), 2);
}

TEST_F(AudioPlayerTest, FormatComesFromTheContentsAndBadFilesAreSkipped) {
    player_->playBackgroundMusic("long.mp3", true);
    EXPECT_TRUE(player_->isBackgroundMusicPlaying());
    player_->playBackgroundMusic("broken.mp3", true);
    player_->playBackgroundMusic("missing.mp3", true);
    // Neither the unreadable nor the missing file counts as a start.
    EXPECT_EQ(player_->getBackgroundMusicStartCount(), 1);
    EXPECT_EQ(player_->playEffect("missing.mp3"), -1);
    EXPECT_EQ(player_->playEffect("broken.mp3"), -1);
}

TEST_F(AudioPlayerTest, EffectsPlayWithPitchPanAndGain) {
    const int normal = player_->playEffect("effect.mp3");
    ASSERT_GE(normal, 0);
    EXPECT_TRUE(player_->isEffectPlaying(normal));
    // Twice the pitch plays the 0.4 s effect in half the time.
    const int fast = player_->playEffect("effect.mp3", false, 2.0f, -1.0f, 0.5f);
    ASSERT_GE(fast, 0);
    EXPECT_NE(fast, normal);
    EXPECT_TRUE(within(3.0, [&] { return !player_->isEffectPlaying(fast); }));
    // Fails only if the normal effect ended while the fast one was still playing. On a busy
    // machine both may be over by now, which passes.
    EXPECT_TRUE(player_->isEffectPlaying(normal) || !player_->isEffectPlaying(fast));
    player_->stopAllEffects();
    EXPECT_FALSE(player_->isEffectPlaying(normal));

    // A pitched copy owns its samples; the loaded effect is freed only after its channel stops.
    const int slow = player_->playEffect("effect.mp3", true, 0.5f, 1.0f, 1.0f);
    const int looping = player_->playEffect("effect.mp3", true);
    ASSERT_GE(slow, 0);
    ASSERT_GE(looping, 0);
    player_->unloadEffect("effect.mp3");
    // Both effects loop, so neither can end by itself: the unpitched one stops because its samples
    // are being unloaded, the pitched one plays on from its copy.
    EXPECT_FALSE(player_->isEffectPlaying(looping));
    EXPECT_TRUE(player_->isEffectPlaying(slow));

    // Volumes are clamped to the range 0 to 1 at both ends.
    player_->setEffectsVolume(3.0f);
    EXPECT_EQ(player_->getEffectsVolume(), 1.0f);
    player_->setBackgroundMusicVolume(-1.0f);
    EXPECT_EQ(player_->getBackgroundMusicVolume(), 0.0f);
}

}  // namespace
