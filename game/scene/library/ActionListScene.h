#pragma once

#include <map>

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace ui {
class ListView;
class Widget;
}  // namespace ui
}  // namespace engine
struct HamsterActionListData;

// One hamster's catalogue of actions, three a row: an action the player has seen shows its
// picture and opens its page, the others show a placeholder and do nothing; a mark flags the
// seen actions whose page has not been opened yet.
class ActionListScene : public engine::Layer {
public:
    // A new scene holding the screen (z 0, tag 1000012). Null when the screen cannot be built.
    static engine::RefPtr<engine::Scene> createScene(int hamsterId);
    static engine::RefPtr<ActionListScene> create(int hamsterId);
    using engine::Layer::init;
    virtual bool init(int hamsterId);

    // Every cell's new mark: shown exactly while its action's new flag is set.
    void updateViews();

    int getHamsterId() const { return hamsterId_; }
    engine::ui::ListView* getListView() const { return listView_; }
    // The cell of the action `number`, or null.
    engine::ui::Widget* getCell(int number) const;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void update(float delta) override;

protected:
    ActionListScene() = default;

private:
    void createView();
    void fitToScreen(engine::Node* layout);
    void addCell(engine::ui::Widget* row, int column, const HamsterActionListData& action);
    void onCellTouched(engine::ui::Widget* base, int number);

    int hamsterId_ = 0;
    bool viewBuilt_ = false;
    engine::ui::ListView* listView_ = nullptr;
    std::map<int, engine::ui::Widget*> cells_;
};
