/*
 * Helpers that walk a node tree and return what a popup test compares: the nodes of one type,
 * their label strings, or the path of a button's picture.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/ui/Menu.h"
#include "game/ui/CustomMenuItem.h"

namespace popuptest {

// Every node of type T below `root` (root excluded), in drawing order.
template <typename T>
void collect(engine::Node* root, std::vector<T*>& found) {
    for (const engine::RefPtr<engine::Node>& child : root->getChildren()) {
        if (auto* match = dynamic_cast<T*>(child.get())) {
            found.push_back(match);
        }
        // Runs for a match too, so a T nested inside another T is found, and a parent comes before
        // its children.
        collect(child.get(), found);
    }
}

template <typename T>
std::vector<T*> all(engine::Node* root) {
    std::vector<T*> found;
    if (root) {
        collect(root, found);
    }
    return found;
}

inline std::vector<std::string> texts(engine::Node* root) {
    std::vector<std::string> strings;
    for (engine::Label* label : all<engine::Label>(root)) {
        strings.push_back(label->getString());
    }
    return strings;
}

// The file a button's picture was read from.
inline std::string pictureOf(CustomMenuItem* item) {
    // A null or non-sprite image makes the cast null, which ends in an empty path.
    auto* sprite = dynamic_cast<engine::Sprite*>(item->getNormalImage());
    return sprite && sprite->getTexture() ? sprite->getTexture()->getPath() : std::string();
}

inline bool endsWith(const std::string& text, const std::string& end) {
    // The size check keeps the subtraction from wrapping when `end` is longer.
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace popuptest
