#include "game/scene/shop/HamsterView.h"

engine::RefPtr<HamsterView> HamsterView::create() {
    engine::RefPtr<HamsterView> view(new HamsterView());
    if (!view->init()) {
        return nullptr;
    }
    view->setDirection(Direction::VERTICAL);
    return view;
}
