#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {
namespace ui {

class Widget;

// Finding nodes anywhere below a root (a loaded layout): the root itself first, then its
// children depth first in drawing order, into the content of scroll views. The first match
// wins; null when there is none.
class NodeLookup {
public:
    static Node* seekNodeByName(Node* root, const std::string& name);
    static Node* seekNodeByTag(Node* root, int tag);
    // Null also when the node of that name is not a widget.
    static Widget* seekWidgetByName(Node* root, const std::string& name);
    // Null also when the node of that name is not a T.
    template <typename T>
    static T* seekByName(Node* root, const std::string& name) {
        return dynamic_cast<T*>(seekNodeByName(root, name));
    }
};

}  // namespace ui
}  // namespace engine
