#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace ui {
class ListView;
class Widget;
}  // namespace ui
}  // namespace engine

// The album of one hamster: its kept photos two to a row, each taped on at its own slight
// angle, with a check box. The delete button removes the checked photos after a question; a
// tap on a photo opens it large (AlbumDetailPopup), where it can be shared or deleted.
class AlbumScene : public engine::Layer {
public:
    // A new scene with the album of `hamsterId` (z 0, tag 1000007); null when it cannot be built.
    static engine::RefPtr<engine::Scene> createScene(int hamsterId);
    static engine::RefPtr<AlbumScene> create();
    bool init() override;

    // --- The list ---------------------------------------------------------------------------
    void initView();
    // Builds the list again from the stored photos.
    void updateView();
    bool isDeleteChkSelected(const std::string& path) const;

    // --- Handlers ---------------------------------------------------------------------------
    // A photo's check box: checked photos join the delete list (once), unchecked ones leave it.
    void onCheckBoxEvent(const std::string& path, bool selected);
    void onDeleteBtn(engine::Ref* sender);
    void onDeleteOk(engine::Ref* sender);
    void onDeleteCancel(engine::Ref* sender);
    void onDeleteNoTarget(engine::Ref* sender);
    // A tap on a photo's picture; a drag, or a release outside the list, opens nothing.
    void onPhotoClicked(engine::ui::Widget* photo, const std::string& path);
    // The detail popup deleted the photo.
    void onDetailDeleted(int hamsterId, const std::string& path);

    // --- State ------------------------------------------------------------------------------
    int getHamsterId() const { return hamsterId_; }
    const std::vector<std::string>& getDeleteList() const { return deleteList_; }
    // The tape angle of a photo shown so far; 0 when it has none yet.
    int getTapeAngle(const std::string& path) const;
    engine::ui::ListView* getListView() const;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void update(float delta) override;

protected:
    AlbumScene() = default;

private:
    void createBanner();
    void createBackground();
    void fitToScreen(engine::Node* root);
    void showHamsterAndTitle(engine::Node* root);
    void fillList(engine::ui::ListView* list);
    void addCell(engine::ui::Widget* row, const std::string& path, float x);
    int tapeAngleFor(const std::string& path);
    bool isClick(const engine::ui::Widget* photo) const;
    bool isTutorialFinished() const;

    int hamsterId_ = 0;
    std::vector<std::string> deleteList_;
    std::map<std::string, int> tapeAngles_;
};
