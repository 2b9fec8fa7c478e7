#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "game/popup/CameraSaveConfirmPopup.h"
#include "game/popup/ModalLayer.h"
#include "game/popup/PopupConstants.h"

class IPopup;

// The registry of the numbered popups and the stack of every popup on screen. Showing and
// removing a numbered popup is carried out at the next frame, so a button callback may remove
// its own popup (and ask for another) without destroying the node that runs it. One popup per
// number: a request for a number that is requested or shown is ignored.
class PopupManager : public engine::Layer {
public:
    using Callback = std::function<void(engine::Ref* sender)>;

    // A button callback that runs `handler` of `target`; the target is kept alive as long as
    // the callback is, so a popup outliving its screen never calls into a freed one.
    template <typename T>
    static Callback memberCallback(T* target, void (T::*handler)(engine::Ref*)) {
        engine::RefPtr<T> self(target);
        return [self, handler](engine::Ref* sender) { (self.get()->*handler)(sender); };
    }

    static PopupManager* getInstance();
    // The manager if it was made; null otherwise (destructors use it).
    static PopupManager* existingInstance();
    // Drops the manager and everything it holds; the next getInstance() starts afresh (tests,
    // and a restart of the director).
    static void destroyInstance();

    // --- Requests -------------------------------------------------------------------------
    // The standard message popup of `number`; an empty message takes the number's text.
    void showPopup(int number, Callback okCallback, Callback cancelCallback,
                   const std::string& message);
    void showPopup(int number, Callback okCallback, Callback cancelCallback);
    void showPopup(int number, Callback okCallback);
    void showPopup(int number);
    // After `seconds`, popup `number` with `message` and onIgnore as its OK button.
    void showDelayPopup(float seconds, int number, const std::string& message);
    void showCageExtensionFinishPopup();
    // Popup 20, the thanks the hamsters left.
    void showThanksCoinPopup();
    // Popup 15: keep the photo at `path`? `target` is shown again when it is answered; `kept`
    // hears of the kept-photo popup that follows a yes.
    void showCameraSaveConfirmPopup(const std::string& path, engine::Node* target = nullptr,
                                    CameraSaveConfirmPopup::Kept kept = {});
    // Popup 16: the photo is kept; `onClosed` runs when it is closed.
    void showCameraSaveFinishPopup(const std::string& path,
                                   std::function<void()> onClosed = nullptr);
    // Popup 18: which hamster of these actions to photograph; `onTarget` aims the camera,
    // `onAlbum` opens the album of a hamster whose album is full.
    void showCameraHamSelectPopup(const std::vector<int>& actionIds,
                                  std::function<void(int hamsterId)> onTarget = nullptr,
                                  std::function<void(int hamsterId)> onAlbum = nullptr);
    // Popup 23, the petting view of one hamster.
    void showFureaiPopup(int hamsterId);
    // Popup 24, the choice among the hamsters of the given actions.
    void showFureaiHamSelectPopup(const std::vector<int>& actionIds);
    // A popup of its own class under `number` (the specific show operations use it); false
    // when the number is busy or the popup is null.
    bool requestPopup(int number, engine::RefPtr<ModalLayer> popup);

    void removePopup(int number);
    void removeAllPopup();
    // A button callback: removes the popup numbered by the sender's tag.
    void onIgnore(engine::Ref* sender);
    // The popup shown under `number`, or null.
    ModalLayer* getPopup(int number) const;
    bool isRequested(int number) const;

    // --- Stack ----------------------------------------------------------------------------
    void pushStack(IPopup* popup);
    // Removes every occurrence.
    void popStack(IPopup* popup);
    bool isShowingPopup() const { return !stack_.empty(); }
    const std::vector<IPopup*>& getStack() const { return stack_; }

    // The text key of a number, and the button layout showPopup builds for it.
    static const char* getPopupMessageKey(int number);
    static int getPopupType(int number);

    void update(float delta) override;

private:
    PopupManager() = default;
    bool init() override;
    static bool isValidNumber(int number);
    bool isBusy(int number) const;
    void carryOutRemoval(int number);

    std::array<engine::RefPtr<ModalLayer>, POPUP_MAX> g_show_req_pointer;
    std::array<engine::RefPtr<ModalLayer>, POPUP_MAX> g_pointer;
    std::array<engine::RefPtr<ModalLayer>, POPUP_MAX> g_remove_pointer;
    std::vector<IPopup*> stack_;
};
