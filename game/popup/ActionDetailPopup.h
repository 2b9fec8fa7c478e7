#pragma once

#include "game/platform/NativeObserver.h"
#include "game/popup/PagerPopup.h"

struct HamsterActionListData;

// One action of a hamster's catalogue shown large, with its number and up to three lines of
// description, paged left and right through the actions the player has seen, and shared to
// Instagram, Facebook, LINE or Twitter. Showing an action's page clears its new mark.
class ActionDetailPopup : public PagerPopup, public NativeObserver {
public:
    // Null when the hamster has no action `number`. The caller shows it.
    static engine::RefPtr<ActionDetailPopup> createWithParam(int hamsterId, int number);

    // --- Paging through the seen actions (numbers 1 to the hamster's action count) ---------
    // The first seen action after `number`, wrapping; `number` itself when no other is seen.
    static int nextSeenNumber(int hamsterId, int number);
    // The same, going backwards.
    static int prevSeenNumber(int hamsterId, int number);
    static int seenCount(int hamsterId);

    bool isOutAreaGray() override { return true; }
    bool isOutAreaCancelable() override { return false; }

    // The page of one action; its user data is the action's row.
    engine::RefPtr<engine::ui::Layout> createView(int number);
    engine::RefPtr<engine::ui::Layout> initView() override;
    engine::RefPtr<engine::ui::Layout> prevView(engine::ui::Layout* layout) override;
    engine::RefPtr<engine::ui::Layout> nextView(engine::ui::Layout* layout) override;
    void onDisplay(engine::ui::Layout* layout) override;
    int pageNum() override;

    // A completed tweet earned the day's bonus: no page shows its mark any more.
    void onSNSComplete(_snsType type, int requestCode) override;

    int getHamsterId() const { return hamsterId_; }
    int getNumber() const { return number_; }
    engine::Node* getLastBuiltPage() const { return lastBuilt_; }
    // The action number a page shows (its user data), or 0.
    static int numberOf(const engine::Node* page);

    void onEnter() override;
    void onExit() override;

protected:
    ActionDetailPopup() = default;

private:
    void bindClose(engine::Node* layout);
    void bindShares(engine::Node* layout, const HamsterActionListData& action);
    void hideTwitterBonus(engine::Node* layout);

    int hamsterId_ = 0;
    int number_ = 0;
    engine::Node* lastBuilt_ = nullptr;
};
