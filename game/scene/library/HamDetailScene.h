#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EditBoxDelegate.h"

namespace engine {
namespace ui {
class Text;
}
}  // namespace engine
struct HamsterData;

// One hamster's profile: its animated picture, its name to edit, breed, build, character,
// favourite food, a cheek-pouch line drawn anew on every visit, its rarity as one to five stars
// and the friendliness meter.
class HamDetailScene : public engine::Layer, public engine::ui::EditBoxDelegate {
public:
    // A new scene holding the screen (z 0, tag 1000011). Null when the screen cannot be built.
    static engine::RefPtr<engine::Scene> createScene(int hamsterId);
    static engine::RefPtr<HamDetailScene> create(int hamsterId);
    using engine::Layer::init;
    virtual bool init(int hamsterId);

    // The meter's fill for friendliness `v`, as the petting meter fills: fast at first, held
    // short of full until the very top.
    static float friendlinessPercent(int v);

    int getHamsterId() const { return hamsterId_; }
    engine::ui::Text* getNameLabel() const { return nameLabel_; }

    // Renaming: every change is stored and the stored name shown.
    void editBoxTextChanged(engine::ui::EditBox* editBox, const std::string& text) override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void update(float delta) override;

protected:
    HamDetailScene() = default;

private:
    void createView();
    void fitToScreen(engine::Node* layout);
    void setPicture(engine::Node* content, const HamsterData& hamster);
    void createName(engine::Node* layout);
    void setTexts(engine::Node* content, const HamsterData& hamster);
    void setStars(engine::Node* content, const HamsterData& hamster);
    void setFriendliness(engine::Node* content);

    int hamsterId_ = 0;
    bool viewBuilt_ = false;
    engine::ui::Text* nameLabel_ = nullptr;
};
