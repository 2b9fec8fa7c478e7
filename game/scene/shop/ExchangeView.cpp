#include "game/scene/shop/ExchangeView.h"

engine::RefPtr<ExchangeView> ExchangeView::create() {
    engine::RefPtr<ExchangeView> view(new ExchangeView());
    if (!view->init()) {
        return nullptr;
    }
    view->setDirection(Direction::VERTICAL);
    return view;
}
