#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "game/util/NtpManager.h"

// The loading screen: animations and a progress bar while one detached worker thread brings
// the cage up to the present (the catch-up simulation and its saves). The frame loop polls
// the worker's finished flag every frame, builds the cage screen once it is set, lets the bar
// run to 100 % (at most 5 points a frame, never backwards) and fades to the cage.
class LoadingScene : public engine::Layer {
public:
    // Starts a detached thread running `body(argument)`; 0 or an error number (pthread_create).
    using ThreadStarter = int (*)(void* (*body)(void*), void* argument);

    static engine::RefPtr<engine::Scene> createScene();
    static engine::RefPtr<LoadingScene> create();
    bool init() override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;

    // Builds the bar under `node` on the first call (returning false), afterwards advances it
    // towards current / maximum; true once the shown value has reached 100.
    static bool updateProgress(engine::Node* node, float current, float maximum);
    void updateThreadProgress(float delta);
    void onNextScene();
    void startLoadingThread();
    // The close handler of the network-error popup: asks for the network time again, with
    // the checking popup shown meanwhile, until an answer comes.
    void onCloseNetworkError(engine::Ref* sender);

    // --- Worker ---------------------------------------------------------------------------
    // Set by the worker when its work is done; read and cleared by the frame loop.
    static bool s_is_finish_loading;
    static std::mutex s_loading_mutex;
    // The work itself, on whichever thread runs it; `pause` is the worker's designed pause.
    static void runCatchUp(bool pause);
    // Waits until no worker runs any more, at most `seconds`; whether none runs.
    static bool waitForLoadingThread(double seconds);
    static int runningLoadingThreads() { return s_running_threads.load(); }
    // How workers are started; tests replace it to see a start fail. Null restores pthreads.
    static void setThreadStarter(ThreadStarter starter);

    bool isTimeConfirmed() const { return timeConfirmed_; }
    engine::Scene* getNextScene() const { return nextScene_.get(); }

protected:
    LoadingScene();
    ~LoadingScene() override;

private:
    static void* loadingThreadMain(void* argument);
    void createLoadingAnimation();
    void createLogoAndNowLoading();
    void createWarningTexts();
    void runCatchUpOnFrameLoop(float delta);
    void onNetworkTime(const std::string& answer);

    // During the worker's pause: decodes the cage's largest pictures, for the day or the night
    // the catch-up ended in, so that the frame that makes the cage does not wait for them.
    static void decodeOpeningPictures();

    static std::atomic<int> s_running_threads;
    static ThreadStarter s_thread_starter;
    // Those pictures' full paths by day [0] and by night [1], found on the frame loop before the
    // worker starts (finding files is not for other threads); under s_loading_mutex.
    static std::array<std::vector<std::string>, 2> s_opening_pictures;

    engine::RefPtr<NtpManager> ntpManager_;
    // What answers and popups that may outlive the screen call it through; null once it is
    // gone. Holding the screen itself there would keep it alive in a cycle.
    std::shared_ptr<LoadingScene*> handle_;
    engine::RefPtr<engine::Scene> nextScene_;
    bool workerFinished_ = false;
    bool timeConfirmed_ = false;
};
