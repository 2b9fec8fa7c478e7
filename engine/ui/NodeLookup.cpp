/*
 * Searches by recursion: a call tests its own node, then tries its children in turn and hands the
 * first non-null answer straight up.
 */
#include "engine/ui/NodeLookup.h"

#include "engine/ui/Widget.h"

namespace engine {
namespace ui {

Node* NodeLookup::seekNodeByName(Node* root, const std::string& name) {
    if (!root || name.empty()) {
        return nullptr;
    }
    if (root->getName() == name) {
        return root;
    }
    for (const RefPtr<Node>& child : root->getChildren()) {
        if (Node* found = seekNodeByName(child.get(), name)) {
            return found;
        }
    }
    return nullptr;
}

Node* NodeLookup::seekNodeByTag(Node* root, int tag) {
    // Without this check, INVALID_TAG would match the first node carrying that value.
    if (!root || tag == Node::INVALID_TAG) {
        return nullptr;
    }
    if (root->getTag() == tag) {
        return root;
    }
    for (const RefPtr<Node>& child : root->getChildren()) {
        if (Node* found = seekNodeByTag(child.get(), tag)) {
            return found;
        }
    }
    return nullptr;
}

Widget* NodeLookup::seekWidgetByName(Node* root, const std::string& name) {
    // The cast comes after the search: a plain node found first hides a widget of the same name
    // further on.
    return seekByName<Widget>(root, name);
}

}  // namespace ui
}  // namespace engine
