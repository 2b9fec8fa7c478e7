#pragma once

#include <functional>
#include <string>

#include "game/platform/NativeObserver.h"
#include "game/popup/BasePopup.h"

// One photo of the album, large, with its tape at the album's angle: share it (Instagram,
// Facebook, LINE, Twitter with the day's bonus mark), delete it after a question, or close.
class AlbumDetailPopup : public BasePopup, public NativeObserver {
public:
    // Called with the hamster id and the photo's path once the player confirmed the deletion.
    using DeleteHandler = std::function<void(int hamsterId, const std::string& path)>;

    static engine::RefPtr<AlbumDetailPopup> createWithParam(int hamsterId, const std::string& path,
                                                            int tapeAngle, DeleteHandler onDelete);

    bool isOutAreaGray() override { return true; }
    bool isOutAreaCancelable() override { return false; }
    engine::RefPtr<engine::ui::Layout> popupView() override;

    void onDeleteBtn(engine::Ref* sender);
    void onDeleteOk(engine::Ref* sender);
    void onDeleteCancel(engine::Ref* sender);
    void onInstagramBtn(engine::Ref* sender);
    void onFacebookBtn(engine::Ref* sender);
    void onLineBtn(engine::Ref* sender);
    void onTwitterBtn(engine::Ref* sender);
    // A completed tweet takes the bonus mark away.
    void onSNSComplete(_snsType type, int requestCode) override;

    int getHamsterId() const { return hamsterId_; }
    const std::string& getPath() const { return path_; }
    int getTapeAngle() const { return tapeAngle_; }
    engine::Node* getLayout() const { return layout_.get(); }

    void onEnter() override;
    void onExit() override;

protected:
    AlbumDetailPopup() = default;

private:
    void bindButton(const char* name, void (AlbumDetailPopup::*handler)(engine::Ref*));

    int hamsterId_ = 0;
    std::string path_;
    int tapeAngle_ = 0;
    DeleteHandler onDelete_;
    engine::RefPtr<engine::Node> layout_;
};
