#pragma once

#include <string>

#include "engine/base/Size.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TableViewDataSource.h"

// One help topic's page: its title on a plate and one tall picture that scrolls vertically.
class HelpDetailScene : public engine::Layer, public engine::ui::TableViewDataSource {
public:
    // Null when the screen cannot be built; a topic outside the table shows the first one.
    static engine::RefPtr<engine::Scene> createScene(int topic);
    static engine::RefPtr<HelpDetailScene> create(int topic);
    using engine::Layer::init;
    bool init(int topic);

    int getTopic() const { return topic_; }
    const std::string& getDetailPicture() const { return detailPicture_; }

    // The page: one cell as tall as the picture. The table has no delegate: touching it does
    // nothing.
    engine::Size tableCellSizeForIndex(engine::ui::TableView* table, ssize_t idx) override;
    engine::RefPtr<engine::ui::TableViewCell> tableCellAtIndex(engine::ui::TableView* table,
                                                               ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::ui::TableView* table) override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;

protected:
    HelpDetailScene() = default;

private:
    void createTitle(engine::Node* body, float bottomHeight);
    void createPage();

    int topic_ = 0;
    std::string detailPicture_;
    engine::Size pictureSize_;
    bool pageShown_ = false;
};
