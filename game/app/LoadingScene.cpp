/*
 * Shows an animated waiting picture while a worker thread runs the catch-up, then hands over to
 * the cage. The work starts when the transition into the screen has ended: picture paths are
 * collected, the thread is started and a poll is scheduled on the frame loop. Worker and poll meet
 * in a flag and a path list under one mutex, while the progress numbers travel through atomics.
 * The poll builds the cage scene and waits for the bar to report full before changing to it. If no
 * thread can be started, the same work runs on the frame loop and ends through the same flag.
 */
#include "game/app/LoadingScene.h"

#include <pthread.h>

#include <chrono>
#include <thread>

#include "engine/action/Animate.h"
#include "engine/action/Animation.h"
#include "engine/action/RepeatForever.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Label.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "game/app/AppKeys.h"
#include "game/data/DataTable.h"
#include "game/platform/TrackingController.h"
#include "game/popup/PopupManager.h"
#include "game/scene/cage/MainScene.h"
#include "game/sim/HamController.h"
#include "game/ui/SceneChange.h"
#include "game/user/TimeManager.h"
#include "game/user/UserData.h"
#include "game/util/FilePath.h"
#include "game/util/GameLabel.h"
#include "game/util/Localization.h"
#include "game/util/StringUtil.h"

namespace {

// Used both to schedule the poll and to stop it in onNextScene; the two must match, or the poll
// would go on after the scene change.
constexpr const char* kPollKey = "LoadingScene::updateThreadProgress";
constexpr const char* kFallbackKey = "LoadingScene::runCatchUpOnFrameLoop";
constexpr float kWarningFontSize = 24.0f;
constexpr int kWarningZ = 2;
constexpr float kLoadingFrameSeconds = 0.1f;
constexpr float kNowLoadingFrameSeconds = 0.05f;

// Nobody joins the worker, so it is created detached and gives back its own resources when it
// ends. The result is 0 or the pthread error number, by which startLoadingThread chooses its
// fallback.
int startDetachedThread(void* (*body)(void*), void* argument) {
    pthread_attr_t attributes;
    int error = pthread_attr_init(&attributes);
    if (error != 0) {
        return error;
    }
    pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
    pthread_t thread;
    error = pthread_create(&thread, &attributes, body, argument);
    pthread_attr_destroy(&attributes);
    return error;
}

engine::RefPtr<engine::Animation> frameAnimation(const char* format,
                                                 std::initializer_list<int> numbers,
                                                 float seconds) {
    engine::RefPtr<engine::Animation> animation = engine::Animation::create();
    // Numbers may repeat and are shown in the order given: {1, 2, 1, 3} at 0.1 s a frame makes a
    // loop of 0.4 s that returns to picture 1 in between.
    for (int number : numbers) {
        animation->addSpriteFrame(engine::TextureCache::getInstance()->spriteFrameForImage(
            getFilePath(formatString(format, number))));
    }
    animation->setDelayPerUnit(seconds);
    animation->setRestoreOriginalFrame(true);
    return animation;
}

engine::RefPtr<engine::Sprite> animatedSprite(const char* format,
                                              std::initializer_list<int> numbers, float seconds) {
    // The first number also supplies the still picture, so the list must not be empty. If that
    // picture is missing the result is null, and the callers leave the sprite out.
    engine::RefPtr<engine::Sprite> sprite =
        engine::Sprite::create(getFilePath(formatString(format, *numbers.begin())));
    if (sprite) {
        sprite->runAction(engine::RepeatForever::create(
            engine::Animate::create(frameAnimation(format, numbers, seconds))));
    }
    return sprite;
}

// The bar's parts below the container; false when a picture is missing.
bool buildProgressBar(engine::Node* node, float target) {
    engine::RefPtr<engine::LayerColor> container =
        engine::LayerColor::create(engine::Color4B(0, 0, 0, 0));
    container->setPosition(node->getContentSize().width * 0.5f, AppKeys::kProgressY);
    // The container goes in before the pictures are checked. If one is missing it stays behind
    // empty, which keeps updateProgress from trying to build the bar again on every frame.
    node->addChild(container, 1, AppKeys::kProgressContainerTag);

    engine::RefPtr<engine::Sprite> base =
        engine::Sprite::create(getFilePath(AppKeys::kProgressBasePicture));
    engine::RefPtr<engine::Sprite> meterPicture =
        engine::Sprite::create(getFilePath(AppKeys::kProgressMeterPicture));
    engine::RefPtr<engine::Sprite> point =
        engine::Sprite::create(getFilePath(AppKeys::kProgressPointPicture));
    if (!base || !meterPicture || !point) {
        return false;
    }
    engine::RefPtr<engine::ProgressTimer> meter = engine::ProgressTimer::create(meterPicture);
    meter->setType(engine::ProgressTimer::Type::BAR);
    // Midpoint x 0 with a change rate of 1 in x and 0 in y lets the bar grow from its left edge at
    // full height.
    meter->setMidpoint(engine::Vec2(0.0f, 0.0f));
    meter->setBarChangeRate(engine::Vec2(1.0f, 0.0f));
    meter->setPercentage(target);
    const engine::Size baseSize = base->getContentSize();
    meter->setPosition(baseSize.width / 2.0f, baseSize.height / 2.0f);
    const engine::Size meterSize = meter->getContentSize();
    // The point marks the end of the filled part: on a meter 400 wide, 25 % puts it at x 100.
    point->setPosition(meterSize.width * target / 100.0f, meterSize.height / 2.0f);
    meter->addChild(point, 0, AppKeys::kProgressPointTag);
    base->addChild(meter, 0, AppKeys::kProgressMeterTag);
    container->addChild(base, 0, AppKeys::kProgressBaseTag);
    return true;
}

engine::ProgressTimer* findMeter(engine::Node* container) {
    engine::Node* base = container->getChildByTag(AppKeys::kProgressBaseTag);
    return base ? base->getChildByTag<engine::ProgressTimer*>(AppKeys::kProgressMeterTag) : nullptr;
}

}  // namespace

bool LoadingScene::s_is_finish_loading = false;
std::mutex LoadingScene::s_loading_mutex;
std::atomic<int> LoadingScene::s_running_threads{0};
LoadingScene::ThreadStarter LoadingScene::s_thread_starter = &startDetachedThread;
std::array<std::vector<std::string>, 2> LoadingScene::s_opening_pictures;

engine::RefPtr<engine::Scene> LoadingScene::createScene() {
    // Each new screen starts from the plain maximum, whatever an earlier run left there. Relaxed
    // order is enough because the number only feeds the bar; the finished flag has its own mutex.
    HamController::max_load_progress.store(100, std::memory_order_relaxed);
    engine::RefPtr<LoadingScene> layer = create();
    if (!layer) {
        return nullptr;
    }
    engine::RefPtr<engine::Scene> scene = engine::Scene::create();
    scene->addChild(layer, 0, AppKeys::kLoadingLayerTag);
    return scene;
}

// The handle is a shared slot holding this screen's address. Callbacks copy the shared pointer, so
// the slot outlives the screen, and the destructor empties it for them to test.
LoadingScene::LoadingScene() : handle_(std::make_shared<LoadingScene*>(this)) {}

LoadingScene::~LoadingScene() { *handle_ = nullptr; }

engine::RefPtr<LoadingScene> LoadingScene::create() {
    engine::RefPtr<LoadingScene> layer(new LoadingScene());
    return layer->init() ? layer : nullptr;
}

bool LoadingScene::init() {
    if (!Layer::init()) {
        return false;
    }
    ntpManager_ = NtpManager::create();
    nextScene_ = nullptr;
    workerFinished_ = false;
    timeConfirmed_ = false;
    return ntpManager_ != nullptr;
}

// --- Visuals ------------------------------------------------------------------------------

void LoadingScene::onEnter() {
    Layer::onEnter();
    TrackingController::sendScreenTracking(SCREEN_LOADING, "");
    createLoadingAnimation();
    createLogoAndNowLoading();
    // The bar hangs under the loading picture, which is why that is created first. This call
    // builds it at 0 %, so it can be seen before any work starts.
    updateProgress(getChildByTag(AppKeys::kMainSpriteTag), 0.0f, 100.0f);
    if (isLocalizedJapan()) {
        createWarningTexts();
    }
}

void LoadingScene::createLoadingAnimation() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    engine::RefPtr<engine::Sprite> loading =
        animatedSprite(AppKeys::kLoadingFrameFormat, {1, 2, 1, 3}, kLoadingFrameSeconds);
    if (!loading) {
        return;
    }
    loading->setPosition(visible.width / 2.0f, loading->getContentSize().height / 2.0f);
    addChild(loading, 0, AppKeys::kMainSpriteTag);
}

void LoadingScene::createLogoAndNowLoading() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    engine::RefPtr<engine::Sprite> logo =
        engine::Sprite::create(getFilePath(AppKeys::kLogoPicture));
    if (!logo) {
        return;
    }
    const float logoHeight = logo->getContentSize().height;
    // Leaves 66 above the logo: with a visible height of 1136 and a logo 200 high, the centre is
    // at 1136 - 100 - 66 = 970.
    logo->setPosition(visible.width / 2.0f, visible.height - logoHeight / 2.0f - 66.0f);
    addChild(logo);

    engine::RefPtr<engine::Sprite> nowLoading =
        animatedSprite(AppKeys::kNowLoadingFrameFormat, {1, 2, 3}, kNowLoadingFrameSeconds);
    if (!nowLoading) {
        return;
    }
    // Leaves 28 between the two pictures. With the logo centred at 970 and 200 high, a picture 40
    // high is centred at 970 - 28 - 100 - 20 = 822.
    nowLoading->setPosition(visible.width / 2.0f, logo->getPositionY() - 28.0f - logoHeight / 2.0f -
                                                      nowLoading->getContentSize().height / 2.0f);
    addChild(nowLoading);
}

void LoadingScene::createWarningTexts() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const struct {
        const char* text;
        float y;
    } warnings[] = {{"アプリを終了しないでください！", 52.0f},
                    {"データが破損する可能性があります", 24.0f}};
    for (const auto& warning : warnings) {
        engine::RefPtr<engine::Label> label = createLocalizedLabel(warning.text, kWarningFontSize);
        if (!label) {
            continue;
        }
        label->setTextColor(engine::Color4B(255, 0, 0, 255));
        label->enableOutline(engine::Color4B::WHITE, 2);
        label->setPosition(visible.width / 2.0f, warning.y);
        addChild(label, kWarningZ);
    }
}

// --- The bar ------------------------------------------------------------------------------

bool LoadingScene::updateProgress(engine::Node* node, float current, float maximum) {
    // A maximum of 0 or less counts as complete, which also avoids a division by zero.
    const float target = maximum > 0.0f ? current * 100.0f / maximum : 100.0f;
    if (!node) {
        // Without the loading picture there is no bar to fill; the screen must still end.
        return target >= 100.0f;
    }
    engine::Node* container = node->getChildByTag(AppKeys::kProgressContainerTag);
    if (!container) {
        if (!buildProgressBar(node, target)) {
            engine::log("LoadingScene: the progress bar pictures are missing; no bar is shown");
        }
        return false;
    }
    engine::ProgressTimer* meter = findMeter(container);
    // A container without a meter is left from a failed build. There is nothing to animate, so the
    // numbers alone decide when the screen may end.
    if (!meter) {
        return target >= 100.0f;
    }
    float shown = meter->getPercentage();
    // With a step of 5, a shown 50 becomes 55 for a target of 90 and 52 for a target of 52, and
    // stays 50 for a target of 40.
    if (shown < target) {
        shown = std::min(shown + AppKeys::kProgressStep, target);
    }
    meter->setPercentage(shown);
    if (engine::Node* point = meter->getChildByTag(AppKeys::kProgressPointTag)) {
        point->setPositionX(meter->getContentSize().width * shown / 100.0f);
    }
    // The shown value decides, not the target, so the scene does not change before the bar looks
    // full. From 0 that takes at least 20 calls.
    return shown >= 100.0f;
}

// --- The worker ---------------------------------------------------------------------------

void LoadingScene::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    // Finishes before the worker is started, so the two do not overlap.
    TimeManager::updateDays();
    startLoadingThread();
    schedule([this](float delta) { updateThreadProgress(delta); }, kPollKey);
    timeConfirmed_ = true;
}

void LoadingScene::setThreadStarter(ThreadStarter starter) {
    s_thread_starter = starter ? starter : &startDetachedThread;
}

void LoadingScene::startLoadingThread() {
    {
        std::lock_guard<std::mutex> lock(s_loading_mutex);
        // Cleared before the new worker can run; a flag left from an earlier run would otherwise
        // end this one at the first poll.
        s_is_finish_loading = false;
        // Both lists are filled because day or night is settled only by the catch-up. Pictures
        // that cannot be found are left out.
        for (const bool night : {false, true}) {
            std::vector<std::string>& paths = s_opening_pictures[night ? 1 : 0];
            paths.clear();
            for (const std::string& picture : MainScene::openingPictures(night)) {
                const std::string path =
                    engine::FileUtils::getInstance()->fullPathForFilename(picture);
                if (!path.empty()) {
                    paths.push_back(path);
                }
            }
        }
    }
    // Counted before the start, so that waitForLoadingThread cannot see 0 while the new thread has
    // yet to run. A failed start takes the count back below.
    s_running_threads.fetch_add(1);
    const int error = s_thread_starter(&LoadingScene::loadingThreadMain, nullptr);
    if (error == 0) {
        return;
    }
    s_running_threads.fetch_sub(1);
    engine::log(
        "LoadingScene::startLoadingThread: the loading thread could not be started (error %d); "
        "catching up on the frame loop instead",
        error);
    // Scheduled rather than called directly, so the work does not run inside the transition
    // callback. The poll then finds the flag as usual.
    scheduleOnce([this](float delta) { runCatchUpOnFrameLoop(delta); }, 0.0f, kFallbackKey);
}

void* LoadingScene::loadingThreadMain(void*) {
    runCatchUp(true);
    engine::TextureCache::endDecodingThread();
    // The count drops last, so once waitForLoadingThread sees 0 the catch-up and the decoding are
    // over.
    s_running_threads.fetch_sub(1);
    return nullptr;
}

void LoadingScene::runCatchUpOnFrameLoop(float) {
    // No designed pause here: it would only freeze the animation.
    runCatchUp(false);
}

void LoadingScene::runCatchUp(bool pause) {
    // Has to come before decodeOpeningPictures, which asks whether it is night once the catch-up
    // is done.
    UserData::getInstance()->updateHamsterState();
    DataTable::getInstance();
    if (pause) {
        // The end of the pause is fixed before decoding begins, so decoding uses up part of it:
        // 120 ms of decoding leaves 180 ms of sleep, 400 ms leaves none.
        const auto pauseEnd = std::chrono::steady_clock::now() +
                              std::chrono::milliseconds(AppKeys::kWorkerPauseMilliseconds);
        decodeOpeningPictures();
        std::this_thread::sleep_until(pauseEnd);
    }
    // The flag is set last, since the poll builds the cage as soon as it sees it. The mutex also
    // makes the worker's earlier writes visible to the frame loop.
    std::lock_guard<std::mutex> lock(s_loading_mutex);
    s_is_finish_loading = true;
}

void LoadingScene::decodeOpeningPictures() {
    const bool night = UserData::getInstance()->isNight();
    std::vector<std::string> paths;
    {
        // Copied under the lock but decoded outside it: the poll takes the same mutex every frame
        // and would stall until decoding ended.
        std::lock_guard<std::mutex> lock(s_loading_mutex);
        paths = s_opening_pictures[night ? 1 : 0];
    }
    engine::TextureCache::getInstance()->decodeAhead(paths);
}

bool LoadingScene::waitForLoadingThread(double seconds) {
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                              std::chrono::duration<double>(seconds));
    // The count is tested before the deadline, so with no worker running the answer is true even
    // for 0 seconds.
    while (s_running_threads.load() > 0) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void LoadingScene::updateThreadProgress(float) {
    {
        std::lock_guard<std::mutex> lock(s_loading_mutex);
        // Taking the flag over and clearing it makes one finished run build one scene.
        if (s_is_finish_loading) {
            workerFinished_ = true;
            s_is_finish_loading = false;
        }
    }
    // The extra 10 keeps the catch-up from filling the bar alone: 100 of 100 gives 100 * 100 /
    // 110, about 90.9 %.
    const float maximum =
        static_cast<float>(HamController::max_load_progress.load(std::memory_order_relaxed) +
                           AppKeys::kProgressExtraMaximum);
    float current =
        static_cast<float>(HamController::load_progress.load(std::memory_order_relaxed));
    if (workerFinished_) {
        workerFinished_ = false;
        nextScene_ = MainScene::createScene(false, false);
        // What the cage did not ask for (the night changed meanwhile) is not kept.
        engine::TextureCache::getInstance()->dropDecodedAhead();
    }
    // Once the scene is ready and the time confirmed, the target jumps to 100 % and the bar covers
    // the rest in steps: 90.9, 95.9, 100.
    if (nextScene_ && timeConfirmed_) {
        current = maximum;
    }
    // updateProgress stands first in the condition so that the bar moves on at each poll, with or
    // without a next scene.
    if (updateProgress(getChildByTag(AppKeys::kMainSpriteTag), current, maximum) && nextScene_) {
        onNextScene();
    }
}

void LoadingScene::onNextScene() {
    unschedule(kPollKey);
    changeScene(std::move(nextScene_), kSceneChangeSeconds);
    nextScene_ = nullptr;
}

// --- Network time retry -------------------------------------------------------------------

void LoadingScene::onCloseNetworkError(engine::Ref*) {
    PopupManager* popups = PopupManager::getInstance();
    popups->removePopup(POPUP_ERROR_CONNECTION);
    popups->showPopup(POPUP_CHECKING);
    // The answer may come after the screen is gone, so the callback holds the slot and tests it
    // instead of capturing the screen.
    std::shared_ptr<LoadingScene*> handle = handle_;
    ntpManager_->request([handle](const std::string& answer) {
        if (LoadingScene* screen = *handle) {
            screen->onNetworkTime(answer);
        }
    });
}

void LoadingScene::onNetworkTime(const std::string& answer) {
    PopupManager* popups = PopupManager::getInstance();
    popups->removePopup(POPUP_CHECKING);
    // An empty answer counts as a failure: the error popup returns with the same close handler, so
    // closing it asks again. A filled one only sets the flag, which the next poll reads.
    if (!answer.empty()) {
        timeConfirmed_ = true;
        return;
    }
    std::shared_ptr<LoadingScene*> handle = handle_;
    popups->showPopup(POPUP_ERROR_CONNECTION, [handle](engine::Ref* sender) {
        if (LoadingScene* screen = *handle) {
            screen->onCloseNetworkError(sender);
        }
    });
}
