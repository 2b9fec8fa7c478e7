/*
 * Turns a node tree into indented JSON by walking it depth first. dump sets up one writer and
 * hands it to writeNode, which writes a node's own fields and then calls itself for the children,
 * so the output nests as the tree does. The helpers work out what a node does not hold directly:
 * its box in world space, the name of its picture and its class name. Nodes are only read.
 */
#include "desktop/NodeTreeDumper.h"

#include <cxxabi.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/render/Label.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteBatchNode.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace {

using Writer = rapidjson::PrettyWriter<rapidjson::StringBuffer>;

void writeString(Writer& writer, const std::string& text) {
    // The length is passed along, so a zero byte inside the text does not cut it short.
    writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
}

void writeNumber(Writer& writer, float value) {
    // Whole numbers as integers keep the dump easy to read and compare.
    if (value == static_cast<float>(static_cast<long long>(value))) {
        writer.Int64(static_cast<long long>(value));
    } else {
        writer.Double(static_cast<double>(value));
    }
}

// All four corners are converted because a rotated parent or node can make any of them the
// outermost: a 100 x 50 node turned by 90 degrees yields a box 50 wide and 100 high.
engine::Rect worldBox(const engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    const engine::Vec2 corners[4] = {engine::Vec2(0.0f, 0.0f), engine::Vec2(size.width, 0.0f),
                                     engine::Vec2(0.0f, size.height),
                                     engine::Vec2(size.width, size.height)};
    float minX = 0.0f, minY = 0.0f, maxX = 0.0f, maxY = 0.0f;
    for (int i = 0; i < 4; ++i) {
        const engine::Vec2 p = node->convertToWorldSpace(corners[i]);
        // The first corner seeds the limits. Starting from the zeros above would stretch the box
        // of a node at x 200 to 300 back to x 0.
        minX = i == 0 ? p.x : std::min(minX, p.x);
        minY = i == 0 ? p.y : std::min(minY, p.y);
        maxX = i == 0 ? p.x : std::max(maxX, p.x);
        maxY = i == 0 ? p.y : std::max(maxY, p.y);
    }
    return engine::Rect(minX, minY, maxX - minX, maxY - minY);
}

// The picture a node draws itself, as the code asked for it.
std::string imageOf(engine::Node* node) {
    // These widgets answer with the file name they keep and return at once, even when it is empty.
    // The node types further down only have a texture, whose name is looked up in the texture
    // cache.
    if (auto* image = dynamic_cast<engine::ui::ImageView*>(node)) {
        return image->getTextureFile();
    }
    if (auto* button = dynamic_cast<engine::ui::Button*>(node)) {
        return button->getNormalFile();
    }
    if (auto* layout = dynamic_cast<engine::ui::Layout*>(node)) {
        return layout->getBackGroundImageFile();
    }
    const engine::Texture2D* texture = nullptr;
    if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) {
        texture = sprite->getTexture();
    } else if (auto* nine = dynamic_cast<engine::Scale9Sprite*>(node)) {
        texture = nine->getTexture();
    } else if (auto* bar = dynamic_cast<engine::ProgressTimer*>(node)) {
        // A progress bar may have no sprite, which leaves the texture null and the name empty.
        texture = bar->getSprite() ? bar->getSprite()->getTexture() : nullptr;
    } else if (auto* batch = dynamic_cast<engine::SpriteBatchNode*>(node)) {
        texture = batch->getTexture();
    }
    return texture ? engine::TextureCache::getInstance()->getRequestedName(texture) : std::string();
}

// The node must not be null. Hidden nodes are written too, with their children, so a reader has to
// check "visible" on the ancestors as well.
void writeNode(Writer& writer, engine::Node* node) {
    writer.StartObject();
    writer.Key("type");
    writeString(writer, NodeTreeDumper::typeName(node));
    writer.Key("tag");
    writer.Int(node->getTag());
    writer.Key("name");
    writeString(writer, node->getName());
    writer.Key("z");
    writer.Int(node->getLocalZOrder());
    writer.Key("pos");
    writer.StartArray();
    writeNumber(writer, node->getPositionX());
    writeNumber(writer, node->getPositionY());
    writer.EndArray();
    const engine::Rect box = worldBox(node);
    writer.Key("world");
    writer.StartArray();
    writeNumber(writer, box.origin.x);
    writeNumber(writer, box.origin.y);
    writeNumber(writer, box.size.width);
    writeNumber(writer, box.size.height);
    writer.EndArray();
    writer.Key("visible");
    writer.Bool(node->isVisible());
    writer.Key("opacity");
    writer.Int(node->getOpacity());
    // The image and text keys are left out when there is nothing to name, whereas "children" is
    // written even for a leaf, as an empty array.
    if (const std::string image = imageOf(node); !image.empty()) {
        writer.Key("image");
        writeString(writer, image);
    }
    if (auto* label = dynamic_cast<engine::Label*>(node)) {
        writer.Key("text");
        writeString(writer, label->getString());
    } else if (auto* text = dynamic_cast<engine::ui::Text*>(node)) {
        writer.Key("text");
        writeString(writer, text->getString());
    }
    writer.Key("children");
    writer.StartArray();
    for (const engine::RefPtr<engine::Node>& child : node->getChildren()) {
        writeNode(writer, child.get());
    }
    writer.EndArray();
    writer.EndObject();
}

}  // namespace

std::string NodeTreeDumper::typeName(const engine::Node* node) {
    // typeid on the dereferenced pointer gives the class of the actual object, not engine::Node.
    const char* mangled = typeid(*node).name();
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter. If it
    // fails, the mangled name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    const std::string prefix = "engine::";
    // Only the leading namespace goes: engine::ui::Button becomes ui::Button, and a game class
    // keeps its full name.
    if (name.compare(0, prefix.size(), prefix) == 0) {
        name = name.substr(prefix.size());
    }
    return name;
}

std::string NodeTreeDumper::dump(engine::Node* root) {
    if (!root) {
        return "null\n";
    }
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    writer.SetIndent(' ', 1);
    writeNode(writer, root);
    return std::string(buffer.GetString(), buffer.GetSize()) + "\n";
}

std::string NodeTreeDumper::dumpRunningScene() {
    return dump(engine::Director::getInstance()->getDestinationScene());
}
