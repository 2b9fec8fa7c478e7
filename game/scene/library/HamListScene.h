#pragma once

#include <map>

#include "engine/base/Vec2.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EditBoxDelegate.h"
#include "game/scene/library/HamListCell.h"

namespace engine {
namespace ui {
class ListView;
class Text;
class Widget;
}  // namespace ui
}  // namespace engine

// The hamster encyclopedia: every hamster of the master data in id order, two a row, below a
// banner to the shop's hamster lottery. Owned hamsters show their picture and their name, which
// can be edited in place, and buttons to their profile, album and action list; the others are
// silhouettes named "???". The list remembers where it was scrolled when the player leaves it,
// so that coming back from a hamster's screens finds the same place.
class HamListScene : public engine::Layer, public engine::ui::EditBoxDelegate {
public:
    // The inner container's position when the list was last left; (-1, -1) before that.
    static engine::Vec2 _prevScrollPos;

    // A new scene holding the screen (z 0, tag 1000010); with `restoreScroll` the list opens
    // where it was left. Null when the screen cannot be built.
    static engine::RefPtr<engine::Scene> createScene(bool restoreScroll);
    static engine::RefPtr<HamListScene> create(bool restoreScroll);
    using engine::Layer::init;
    virtual bool init(bool restoreScroll);

    engine::ui::ListView* getListView() const { return listView_; }

    // Renaming: every change is stored and the stored name shown.
    void editBoxTextChanged(engine::ui::EditBox* editBox, const std::string& text) override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void update(float delta) override;

protected:
    HamListScene() = default;

private:
    bool createList();
    void fitToScreen(engine::Node* layout);
    engine::ui::Widget* appendRow();
    void addGachaBanner(engine::ui::Widget* row, float x);
    void addHamsterCell(engine::ui::Widget* row, float x, const HamsterData& hamster);
    void onGachaBannerTouched(engine::ui::Widget* banner);
    void onCellButton(HamListCell::Button button, int hamsterId, engine::ui::Widget* sender);
    bool endsInsideList(const engine::ui::Widget* sender) const;
    bool isTutorialOver() const;

    bool restoreScroll_ = false;
    int tutorialState_ = 0;
    engine::ui::ListView* listView_ = nullptr;
    engine::Node* body_ = nullptr;
    std::map<engine::ui::EditBox*, engine::ui::Text*> nameLabels_;
};
