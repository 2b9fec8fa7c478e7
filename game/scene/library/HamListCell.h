#pragma once

#include <functional>

#include "engine/base/RefPtr.h"

struct HamsterData;
namespace engine {
class Node;
namespace ui {
class Button;
class EditBox;
class EditBoxDelegate;
class Text;
class Widget;
}  // namespace ui
}  // namespace engine

// One hamster of the hamster list, cloned from the list-cell layout: an owned hamster with its
// picture (animated when it has several frames), its name to edit in place and its buttons to
// the profile, the album and the action list; one not owned as a silhouette named "???" with
// no buttons. While the tutorial runs only the tutorial hamster's album button works.
class HamListCell {
public:
    enum Button { BUTTON_DETAIL, BUTTON_ALBUM, BUTTON_ACTION };
    using ButtonHandler =
        std::function<void(Button button, int hamsterId, engine::ui::Widget* sender)>;

    struct Options {
        bool tutorialOver = true;
        int tutorialHamsterId = 0;
        engine::ui::EditBoxDelegate* nameDelegate = nullptr;
        ButtonHandler onButton;
        // Called with the tutorial hamster's album button while the tutorial runs.
        std::function<void(engine::ui::Button*)> pointAtAlbumButton;
    };

    // The cell's root, or null when the cell layout cannot be had. The edit box, when there is
    // one, carries `hamster` as its user data and `label` is its name label.
    static engine::RefPtr<engine::ui::Widget> create(const HamsterData& hamster,
                                                     const Options& options,
                                                     engine::ui::EditBox** box,
                                                     engine::ui::Text** label);

    HamListCell() = delete;
};
