// The choice of hamster before petting: rows from the hamsters of the touched actions, the
// owned name and the can-pet line, and a chosen row giving way to the petting view.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Label.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewCell.h"
#include "game/popup/FureaiHamSelectPopup.h"
#include "game/popup/FureaiPopup.h"
#include "game/popup/PopupManager.h"
#include "game/user/UserData.h"
#include "support/FureaiFixture.h"

namespace {

// Walks the tree depth first, adding matches in child order with a parent ahead of its children.
// The root itself is not tested, and a match is searched further. The pointers are borrowed, so
// the tree must outlive the list.
template <typename T>
void collect(engine::Node* root, std::vector<T*>& found) {
    for (const auto& child : root->getChildren()) {
        if (auto* match = dynamic_cast<T*>(child.get())) {
            found.push_back(match);
        }
        collect(child.get(), found);
    }
}

class FureaiHamSelectPopupTest : public FureaiFixture {
protected:
    // The cage has to be open first, as the popup is shown over it. The result is looked up after
    // one step and is null if no list is showing.
    FureaiHamSelectPopup* openSelect(const std::vector<int>& actionIds) {
        EXPECT_NE(openCage(), nullptr);
        PopupManager::getInstance()->showFureaiHamSelectPopup(actionIds);
        driver().step();
        return selectPopup();
    }
    // The texts of row `index` as the table built it.
    std::vector<std::string> rowTexts(FureaiHamSelectPopup* popup, int index) {
        // Holding the cell keeps its labels alive while their texts are copied, so the returned
        // strings do not depend on it.
        engine::RefPtr<engine::ui::TableViewCell> cell =
            popup->tableCellAtIndex(popup->getTableView(), index);
        std::vector<engine::Label*> labels;
        collect(cell.get(), labels);
        std::vector<std::string> texts;
        for (engine::Label* label : labels) {
            texts.push_back(label->getString());
        }
        return texts;
    }
};

TEST_F(FureaiHamSelectPopupTest, RowsFollowTheActionsHamstersWithNamesAndTheCanPetLine) {
    importPettingSave();
    user()->doneHamNadenade(10);  // Poteto waits for its next stroke
    // 103 lists hamsters 5 and 10, 101 hamster 5 again; 999 is no action.
    FureaiHamSelectPopup* popup = openSelect({103, 999, 101});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getHamsterIds(), (std::vector<int>{5, 10, 5}));
    ASSERT_NE(popup->getTableView(), nullptr);
    EXPECT_EQ(popup->numberOfCellsInTableView(popup->getTableView()), 3);
    const std::vector<std::string> canPet = {"Daifuku", "Ready to be petted!"};
    EXPECT_EQ(rowTexts(popup, 0), canPet);
    // Hamster 10 was stroked above and still waits, so its row has the name alone, without the
    // can-pet line.
    EXPECT_EQ(rowTexts(popup, 1), std::vector<std::string>{"Poteto"});
    EXPECT_EQ(rowTexts(popup, 2), canPet) << "a hamster of two actions has two rows";
}

TEST_F(FureaiHamSelectPopupTest, NoHamstersLeaveAnEmptyListThatOnlyCloses) {
    importPettingSave();
    FureaiHamSelectPopup* popup = openSelect({999});
    ASSERT_NE(popup, nullptr);
    // An unknown action adds no row, yet the list still opens and can be closed.
    EXPECT_EQ(popup->numberOfCellsInTableView(popup->getTableView()), 0);
    popup->onCancelBtn(nullptr);
    driver().runFrames(2);
    EXPECT_EQ(selectPopup(), nullptr);
    // Cancelling must not fall through to the petting view.
    EXPECT_EQ(fureaiPopup(), nullptr);
}

TEST_F(FureaiHamSelectPopupTest, ARowClosesTheListAndOpensThePettingViewOfItsHamster) {
    importPettingSave();
    FureaiHamSelectPopup* popup = openSelect({103});
    ASSERT_NE(popup, nullptr);
    // Action 103 gives hamsters 5 and 10 in that order, so row 1 must open hamster 10.
    engine::ui::TableViewCell* cell = popup->getTableView()->cellAtIndex(1);
    ASSERT_NE(cell, nullptr);
    ASSERT_FALSE(cell->getChildren().empty());
    // The row's first child supplies a point inside the row, so the choice goes through a real tap
    // and not a direct call to the handler.
    driver().tap(worldPoint(cell->getChildren().front().get()));
    driver().step();
    EXPECT_EQ(selectPopup(), nullptr);
    ASSERT_NE(fureaiPopup(), nullptr);
    EXPECT_EQ(FureaiPopup::_ham_id, 10);
    // The list has to leave the stack before the petting view enters it, or two popups would be
    // counted.
    EXPECT_EQ(PopupManager::getInstance()->getStack().size(), 1u) << "one popup on screen";
}

}  // namespace
