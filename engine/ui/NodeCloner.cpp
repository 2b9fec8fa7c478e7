/*
 * Copies a node tree recursively: clone makes one node, copyNodeProperties carries over the common
 * settings, and cloneChildren calls clone for each child. Widgets copy themselves through their
 * own clone. A node of an unsupported kind is logged and left out together with what lies below
 * it.
 */
#include "engine/ui/NodeCloner.h"

#include <typeinfo>

#include "engine/base/Log.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace ui {
namespace {

RefPtr<Sprite> cloneSprite(const Sprite* model) {
    SpriteFrame* frame = model->getSpriteFrame();
    Texture2D* texture = model->getTexture();
    RefPtr<Sprite> copy;
    if (!texture) {
        copy = Sprite::create();
    } else if (frame && (frame->isRotated() || frame->getOffset() != Vec2::ZERO)) {
        copy = Sprite::createWithSpriteFrame(frame);
    } else {
        // The texture itself: no lookup, and right for pictures that have no file.
        copy = Sprite::createWithTexture(texture, model->getTextureRect());
    }
    return copy;
}

}  // namespace

RefPtr<Node> NodeCloner::clone(const Node* node) {
    if (!node) {
        return nullptr;
    }
    if (const auto* widget = dynamic_cast<const Widget*>(node)) {
        return widget->clone();
    }
    RefPtr<Node> copy;
    // Compares the exact type: a class derived from Sprite does not match and is refused, rather
    // than copied as a plain Sprite without its additions.
    const std::type_info& type = typeid(*node);
    if (type == typeid(Node)) {
        copy = Node::create();
    } else if (type == typeid(Sprite)) {
        copy = cloneSprite(static_cast<const Sprite*>(node));
    } else if (type == typeid(Label)) {
        copy = static_cast<const Label*>(node)->copy();
    }
    if (!copy) {
        log("NodeCloner: the node \"%s\" (tag %d) is of a kind that cannot be copied; the copy "
            "leaves it out",
            node->getName().c_str(), node->getTag());
        return nullptr;
    }
    copyNodeProperties(node, copy.get());
    cloneChildren(node, copy.get());
    return copy;
}

void NodeCloner::copyNodeProperties(const Node* from, Node* to) {
    to->setName(from->getName());
    to->setTag(from->getTag());
    to->setIgnoreAnchorPointForPosition(from->isIgnoreAnchorPointForPosition());
    to->setAnchorPoint(from->getAnchorPoint());
    // Set after the copy has its picture, so a sprite stretched to another size keeps that size.
    to->setContentSize(from->getContentSize());
    to->setPosition(from->getPosition());
    to->setScale(from->getScaleX(), from->getScaleY());
    to->setRotation(from->getRotation());
    to->setFlippedX(from->isFlippedX());
    to->setFlippedY(from->isFlippedY());
    to->setVisible(from->isVisible());
    to->setLocalZOrder(from->getLocalZOrder());
    to->setCascadeOpacityEnabled(from->isCascadeOpacityEnabled());
    to->setCascadeColorEnabled(from->isCascadeColorEnabled());
    to->setOpacity(from->getOpacity());
    to->setColor(from->getColor());
}

void NodeCloner::cloneChildren(const Node* from, Node* to) {
    for (const RefPtr<Node>& child : from->getChildren()) {
        // A child that cannot be copied is skipped, and its siblings are still copied in their
        // order.
        if (RefPtr<Node> copy = clone(child.get())) {
            // Z-order and tag are read from the original and passed on, so that addChild gives the
            // copy the same ones.
            const int z = child->getLocalZOrder();
            const int tag = child->getTag();
            to->addChild(std::move(copy), z, tag);
        }
    }
}

}  // namespace ui
}  // namespace engine
