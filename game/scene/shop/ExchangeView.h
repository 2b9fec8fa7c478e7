#pragma once

#include "engine/ui/ListView.h"

// The shop's exchange tab: the seed exchange packs and the coin purchase. Its tab button
// switches to it like the others; what it lists is not built yet, so it is an empty list.
class ExchangeView : public engine::ui::ListView {
public:
    static engine::RefPtr<ExchangeView> create();

private:
    ExchangeView() = default;
};
