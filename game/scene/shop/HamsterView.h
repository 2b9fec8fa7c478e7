#pragma once

#include "engine/ui/ListView.h"

// The shop's hamster tab: the hamster lottery and the cage extension. Its tab button
// switches to it like the others; what it lists is not built yet, so it is an empty list.
class HamsterView : public engine::ui::ListView {
public:
    static engine::RefPtr<HamsterView> create();

private:
    HamsterView() = default;
};
