/*
 * Builds a tree of nodes from a JSON layout. The text is parsed and its format and version are
 * checked, then buildNode looks up a maker by the node's type, applies the properties common to
 * nodes, then the settings of scrolling views, and finally recurses into the children. That order
 * matters, because view settings rely on the size set before them. Values that are absent or of
 * the wrong kind fall back to defaults, while a node of unknown type is logged and dropped with
 * its subtree, leaving its siblings in place.
 */
#include "engine/ui/LayoutLoader.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <functional>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/PageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace engine {
namespace ui {
namespace {

using Json = rapidjson::Value;

// Both must match the file's "format" and "version" exactly; a newer version is refused just like
// an older one.
const char* const kFormat = "hamcage-layout";
const int kVersion = 1;
const char* const kCsbSuffix = ".csb";
const char* const kJsonSuffix = ".json";

// --- Reading members: absent or of the wrong kind leaves the fallback -------------------------

const Json* member(const Json& object, const char* name) {
    // FindMember needs an object, so callers check IsObject() before they read from a value. The
    // pointer returned leads into the parsed document and is good only while that document lives.
    auto it = object.FindMember(name);
    return it == object.MemberEnd() ? nullptr : &it->value;
}

bool has(const Json& object, const char* name) { return member(object, name) != nullptr; }

std::string readString(const Json& object, const char* name, const std::string& fallback = "") {
    const Json* value = member(object, name);
    // The length is passed along, so a string holding a zero character is not cut short.
    return value && value->IsString() ? std::string(value->GetString(), value->GetStringLength())
                                      : fallback;
}

float readFloat(const Json& object, const char* name, float fallback) {
    const Json* value = member(object, name);
    return value && value->IsNumber() ? static_cast<float>(value->GetDouble()) : fallback;
}

int readInt(const Json& object, const char* name, int fallback) {
    const Json* value = member(object, name);
    // IsInt() refuses numbers written with a fraction, so "tag": 3.0 gives the fallback, as does a
    // value too large for an int.
    return value && value->IsInt() ? value->GetInt() : fallback;
}

bool readBool(const Json& object, const char* name, bool fallback) {
    const Json* value = member(object, name);
    return value && value->IsBool() ? value->GetBool() : fallback;
}

// An array of `count` numbers; false otherwise.
bool readNumbers(const Json& object, const char* name, float* out, unsigned count) {
    const Json* value = member(object, name);
    if (!value || !value->IsArray() || value->Size() != count) {
        return false;
    }
    // The whole array is checked before anything is written, so a failed read leaves `out`
    // untouched. readColor depends on this when it tries two lengths in turn.
    for (unsigned i = 0; i < count; ++i) {
        if (!(*value)[i].IsNumber()) {
            return false;
        }
    }
    for (unsigned i = 0; i < count; ++i) {
        out[i] = static_cast<float>((*value)[i].GetDouble());
    }
    return true;
}

bool readVec2(const Json& object, const char* name, Vec2& out) {
    float numbers[2];
    if (!readNumbers(object, name, numbers, 2)) {
        return false;
    }
    out = Vec2(numbers[0], numbers[1]);
    return true;
}

bool readSize(const Json& object, const char* name, Size& out) {
    float numbers[2];
    // A negative width or height makes the whole size count as absent; zero is accepted.
    if (!readNumbers(object, name, numbers, 2) || numbers[0] < 0.0f || numbers[1] < 0.0f) {
        return false;
    }
    out = Size(numbers[0], numbers[1]);
    return true;
}

bool readRect(const Json& object, const char* name, Rect& out) {
    float numbers[4];
    if (!readNumbers(object, name, numbers, 4)) {
        return false;
    }
    out = Rect(numbers[0], numbers[1], numbers[2], numbers[3]);
    return true;
}

std::uint8_t toByte(float value) {
    // Clamped before the cast, because converting a float outside the byte's range is undefined.
    // Fractions are cut off: 300 gives 255, -5 gives 0 and 127.9 gives 127.
    return static_cast<std::uint8_t>(value < 0.0f ? 0.0f : (value > 255.0f ? 255.0f : value));
}

// [r, g, b] or [r, g, b, a]; alpha 255 when not given.
bool readColor(const Json& object, const char* name, Color4B& out) {
    float numbers[4] = {0.0f, 0.0f, 0.0f, 255.0f};
    // The two lengths exclude each other, since readNumbers wants an exact count. With [255, 128,
    // 0] the first call succeeds and numbers[3] keeps its 255; with four numbers the first call
    // writes nothing and the second fills them all.
    if (!readNumbers(object, name, numbers, 3) && !readNumbers(object, name, numbers, 4)) {
        return false;
    }
    out = Color4B(toByte(numbers[0]), toByte(numbers[1]), toByte(numbers[2]), toByte(numbers[3]));
    return true;
}

TextHAlignment readHAlignment(const Json& object) {
    // A missing or unknown word ends up as left.
    const std::string value = readString(object, "hAlign");
    if (value == "center") {
        return TextHAlignment::CENTER;
    }
    return value == "right" ? TextHAlignment::RIGHT : TextHAlignment::LEFT;
}

TextVAlignment readVAlignment(const Json& object) {
    // A missing or unknown word ends up as top.
    const std::string value = readString(object, "vAlign");
    if (value == "center") {
        return TextVAlignment::CENTER;
    }
    return value == "bottom" ? TextVAlignment::BOTTOM : TextVAlignment::TOP;
}

// --- Making each kind -------------------------------------------------------------------------

RefPtr<Node> makeSprite(const Json& json) {
    const std::string image = readString(json, "image");
    RefPtr<Sprite> sprite = image.empty() ? nullptr : Sprite::create(image);
    // A picture that is not named or cannot be loaded still yields an empty sprite, so the node
    // keeps its place, its properties and its children.
    return sprite ? sprite : Sprite::create();
}

RefPtr<Node> makeImage(const Json& json) {
    RefPtr<ImageView> view = ImageView::create();
    // The result is not checked: without its picture the view stays in the tree, empty, and can be
    // given one later by name or tag.
    view->loadTexture(readString(json, "image"));
    view->setScale9Enabled(readBool(json, "scale9", false));
    Rect insets;
    if (readRect(json, "capInsets", insets)) {
        view->setCapInsets(insets);
    }
    return view;
}

RefPtr<Node> makeButton(const Json& json) {
    RefPtr<Button> button = Button::create();
    button->loadTextures(readString(json, "normal"), readString(json, "pressed"),
                         readString(json, "disabled"));
    button->setScale9Enabled(readBool(json, "scale9", false));
    Rect insets;
    if (readRect(json, "capInsets", insets)) {
        button->setCapInsets(insets);
    }
    button->setPressedActionEnabled(readBool(json, "pressedAction", false));
    // From here on the title is touched only for keys that are present, so a button without them
    // keeps the defaults it was created with.
    Color4B color;
    if (readColor(json, "titleColor", color)) {
        button->setTitleColor(Color3B(color));
    }
    if (has(json, "font")) {
        button->setTitleFontName(readString(json, "font"));
    }
    if (has(json, "fontSize")) {
        // A size of the wrong kind falls back to the one the button already has.
        button->setTitleFontSize(readFloat(json, "fontSize", button->getTitleFontSize()));
    }
    if (has(json, "title")) {
        button->setTitleText(readString(json, "title"));
    }
    return button;
}

RefPtr<Node> makeText(const Json& json) {
    RefPtr<Text> text = Text::create(readString(json, "text"), readString(json, "font"),
                                     readFloat(json, "fontSize", 20.0f));
    Color4B color;
    if (readColor(json, "textColor", color)) {
        text->setTextColor(color);
    }
    text->setTextHorizontalAlignment(readHAlignment(json));
    text->setTextVerticalAlignment(readVAlignment(json));
    Size area;
    // Without a valid area the text keeps the area it was created with.
    if (readSize(json, "area", area)) {
        text->setTextAreaSize(area);
    }
    if (readString(json, "overflow") == "shrink") {
        text->setOverflow(Overflow::SHRINK);
    }
    if (const Json* outline = member(json, "outline")) {
        if (outline->IsObject()) {
            // readColor leaves its output alone on failure, so an outline without a colour is
            // black. A missing width counts as 1, and an outline that is not an object is ignored.
            Color4B outlineColor = Color4B::BLACK;
            readColor(*outline, "color", outlineColor);
            text->enableOutline(outlineColor, readInt(*outline, "width", 1));
        }
    }
    return text;
}

RefPtr<Node> makeCheckBox(const Json& json) {
    RefPtr<CheckBox> box = CheckBox::create();
    box->loadTextures(readString(json, "background"), readString(json, "backgroundSelected"),
                      readString(json, "cross"), readString(json, "backgroundDisabled"),
                      readString(json, "crossDisabled"));
    // Set after the textures, from the file alone; a box without the key starts unselected.
    box->setSelected(readBool(json, "selected", false));
    return box;
}

RefPtr<Node> makeLoadingBar(const Json& json) {
    RefPtr<LoadingBar> bar = LoadingBar::create();
    bar->loadTexture(readString(json, "image"));
    bar->setScale9Enabled(readBool(json, "scale9", false));
    Rect insets;
    if (readRect(json, "capInsets", insets)) {
        bar->setCapInsets(insets);
    }
    // Any word other than "right", or none, means left.
    bar->setDirection(readString(json, "direction") == "right" ? LoadingBar::Direction::RIGHT
                                                               : LoadingBar::Direction::LEFT);
    // A bar without the key starts full.
    bar->setPercent(readFloat(json, "percent", 100.0f));
    return bar;
}

void applyLayoutLook(Layout* layout, const Json& json) {
    // The container's own setting is the fallback, so a kind that clips from the start goes on
    // clipping unless the file says otherwise.
    layout->setClippingEnabled(readBool(json, "clipping", layout->isClippingEnabled()));
    Color4B color;
    if (readColor(json, "backgroundColor", color)) {
        // There is no separate key for the fill type: giving a valid colour is what turns the fill
        // on. Its alpha goes to the background's opacity and leaves the node's own opacity alone.
        layout->setBackGroundColorType(Layout::BackGroundColorType::SOLID);
        layout->setBackGroundColor(Color3B(color));
        layout->setBackGroundColorOpacity(color.a);
    }
    if (has(json, "backgroundImage")) {
        // Scale9 and the insets are read only along with a background image; without that key they
        // have no effect.
        layout->setBackGroundImageScale9Enabled(readBool(json, "backgroundScale9", false));
        Rect insets;
        if (readRect(json, "backgroundCapInsets", insets)) {
            layout->setBackGroundImageCapInsets(insets);
        }
        layout->setBackGroundImage(readString(json, "backgroundImage"));
    }
}

// T has to be a Layout or derive from it, since the shared look is applied through a Layout
// pointer. Settings peculiar to the scrolling kinds wait for applyViewSettings.
template <typename T>
RefPtr<Node> makeContainer(const Json& json) {
    RefPtr<T> layout = T::create();
    applyLayoutLook(layout.get(), json);
    return layout;
}

ScrollView::Direction readDirection(const Json& json, ScrollView::Direction fallback) {
    const std::string value = readString(json, "direction");
    if (value == "vertical") {
        return ScrollView::Direction::VERTICAL;
    }
    if (value == "horizontal") {
        return ScrollView::Direction::HORIZONTAL;
    }
    if (value == "both") {
        return ScrollView::Direction::BOTH;
    }
    // The caller passes the view's present direction, so a missing or unknown word changes
    // nothing.
    return fallback;
}

ListView::Gravity readGravity(const Json& json, ListView::Direction direction) {
    const std::string value = readString(json, "gravity");
    static const std::unordered_map<std::string, ListView::Gravity> kGravities = {
        {"left", ListView::Gravity::LEFT},
        {"right", ListView::Gravity::RIGHT},
        {"top", ListView::Gravity::TOP},
        {"bottom", ListView::Gravity::BOTTOM},
    };
    auto found = kGravities.find(value);
    if (found != kGravities.end()) {
        return found->second;
    }
    // The default centres items across the scrolling direction: a horizontal list centres them
    // vertically, any other list horizontally.
    return direction == ListView::Direction::HORIZONTAL ? ListView::Gravity::CENTER_VERTICAL
                                                        : ListView::Gravity::CENTER_HORIZONTAL;
}

// What the views take once their own size is known.
void applyViewSettings(Node* node, const Json& json) {
    // Page views are tested first and leave early, so they take none of the direction, inertia or
    // list keys below, even where one of the later casts would match them too.
    if (auto* pages = dynamic_cast<PageView*>(node)) {
        if (has(json, "turnThreshold")) {
            pages->setCustomScrollThreshold(readFloat(json, "turnThreshold", 0.0f));
        }
        return;
    }
    auto* scroll = dynamic_cast<ScrollView*>(node);
    // Nodes that do not scroll have nothing to take here.
    if (!scroll) {
        return;
    }
    // The direction goes first, because the default gravity below is chosen from the list's
    // direction.
    scroll->setDirection(readDirection(json, scroll->getDirection()));
    scroll->setInertiaScrollEnabled(readBool(json, "inertia", scroll->isInertiaScrollEnabled()));
    if (auto* list = dynamic_cast<ListView*>(node)) {
        list->setGravity(readGravity(json, list->getDirection()));
        list->setItemsMargin(readFloat(json, "itemsMargin", 0.0f));
        // Lists stop here, so "innerSize" is read for plain scroll views only.
        return;
    }
    Size inner;
    if (readSize(json, "innerSize", inner)) {
        scroll->setInnerContainerSize(inner);
        // Placed after the new inner size, so that the top is that of the resized container.
        scroll->jumpToTop();
    }
}

using Maker = std::function<RefPtr<Node>(const Json&)>;

const std::unordered_map<std::string, Maker>& makers() {
    // Built on the first call and shared afterwards. The keys are the exact, case-sensitive words
    // a file may use as "type", so a new kind needs an entry here before any file can name it.
    static const std::unordered_map<std::string, Maker> kMakers = {
        {"node", [](const Json&) { return Node::create(); }},
        {"sprite", makeSprite},
        {"image", makeImage},
        {"button", makeButton},
        {"text", makeText},
        {"checkbox", makeCheckBox},
        {"loadingbar", makeLoadingBar},
        {"layout", makeContainer<Layout>},
        {"scrollview", makeContainer<ScrollView>},
        {"listview", makeContainer<ListView>},
        {"pageview", makeContainer<PageView>},
    };
    return kMakers;
}

// --- What every node has ----------------------------------------------------------------------

void applyNodeProperties(Node* node, const Json& json) {
    // Name and tag fall back to what the node already has.
    node->setName(readString(json, "name", node->getName()));
    node->setTag(readInt(json, "tag", node->getTag()));
    Vec2 vector;
    if (readVec2(json, "anchor", vector)) {
        node->setAnchorPoint(vector);
    }
    Size size;
    if (readSize(json, "size", size)) {
        if (auto* widget = dynamic_cast<Widget*>(node)) {
            // Comes before the size is set, so the widget keeps the size from the file instead of
            // the one its content would give it. Without a valid "size" the widget's mode is left
            // as it was.
            widget->ignoreContentAdaptWithSize(false);
        }
        node->setContentSize(size);
    }
    if (readVec2(json, "position", vector)) {
        node->setPosition(vector);
    }
    // Two forms are taken: [2, 3] scales the axes apart, a single 2 scales both. A value that is
    // neither gives 1.
    if (readVec2(json, "scale", vector)) {
        node->setScale(vector.x, vector.y);
    } else if (has(json, "scale")) {
        node->setScale(readFloat(json, "scale", 1.0f));
    }
    // Unlike the tag or the anchor, the properties from here to the opacity are set even when
    // their key is absent, so the defaults written here replace whatever the maker left in the
    // node.
    node->setRotation(readFloat(json, "rotation", 0.0f));
    node->setVisible(readBool(json, "visible", true));
    node->setFlippedX(readBool(json, "flipX", false));
    node->setFlippedY(readBool(json, "flipY", false));
    node->setCascadeOpacityEnabled(readBool(json, "cascadeOpacity", false));
    node->setCascadeColorEnabled(readBool(json, "cascadeColor", false));
    // Opacity is on the 0 to 255 scale, not 0 to 1: a value of 0.5 would be cut to 0 and hide the
    // node.
    node->setOpacity(toByte(readFloat(json, "opacity", 255.0f)));
    Color4B color;
    if (readColor(json, "color", color)) {
        node->setColor(Color3B(color));
    }
    if (auto* widget = dynamic_cast<Widget*>(node)) {
        // The kinds of widget start with different touch settings, so each one's current value
        // serves as the fallback.
        widget->setTouchEnabled(readBool(json, "touchEnabled", widget->isTouchEnabled()));
        widget->setSwallowTouches(readBool(json, "swallowTouches", widget->isSwallowTouches()));
        widget->setPropagateTouchEvents(
            readBool(json, "propagateTouches", widget->isPropagateTouchEvents()));
        // These two are called only when the key is present; otherwise the widget's state is not
        // touched at all.
        if (has(json, "enabled")) {
            widget->setEnabled(readBool(json, "enabled", true));
        }
        if (has(json, "bright")) {
            widget->setBright(readBool(json, "bright", true));
        }
    }
}

// Declared ahead because addChildren and buildNode call each other.
RefPtr<Node> buildNode(const Json& json, const std::string& source);

void addChildren(Node* parent, const Json& json, const std::string& source) {
    const Json* children = member(json, "children");
    // Having no "children", or something other than an array, simply makes the node a leaf.
    if (!children || !children->IsArray()) {
        return;
    }
    for (const Json& entry : children->GetArray()) {
        // A child that could not be built is skipped, and the loop goes on with the next one.
        if (RefPtr<Node> child = buildNode(entry, source)) {
            const int z = readInt(entry, "z", 0);
            // Read before the call, since the order in which arguments are evaluated is not fixed
            // and `child` may already be moved from. The tag set by applyNodeProperties is handed
            // on so that adding the child keeps it.
            const int tag = child->getTag();
            parent->addChild(std::move(child), z, tag);
        }
    }
}

RefPtr<Node> buildNode(const Json& json, const std::string& source) {
    if (!json.IsObject()) {
        log("LayoutLoader: %s: a node that is not an object is left out", source.c_str());
        return nullptr;
    }
    // A missing "type" reads as an empty string, which has no maker, so it is reported as an
    // unknown type.
    const std::string type = readString(json, "type");
    auto maker = makers().find(type);
    if (maker == makers().end()) {
        log("LayoutLoader: %s: the node \"%s\" has the unknown type \"%s\"; it is left out with "
            "what is below it",
            source.c_str(), readString(json, "name").c_str(), type.c_str());
        return nullptr;
    }
    RefPtr<Node> node = maker->second(json);
    if (!node) {
        return nullptr;
    }
    // Size first, then the view settings that need it, then the children, which are thus added to
    // a parent that is already configured.
    applyNodeProperties(node.get(), json);
    applyViewSettings(node.get(), json);
    addChildren(node.get(), json, source);
    return node;
}

bool endsWith(const std::string& text, const std::string& suffix) {
    // The length is compared first; otherwise the unsigned subtraction would wrap for a text
    // shorter than the suffix.
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

std::string LayoutLoader::layoutFileFor(const std::string& name) {
    if (endsWith(name, kCsbSuffix)) {
        // Only the ending is exchanged: "ui/Menu.csb" becomes "ui/Menu.json". Names with another
        // ending pass through unchanged, so a .json name can be given directly.
        return name.substr(0, name.size() - std::string(kCsbSuffix).size()) + kJsonSuffix;
    }
    return name;
}

RefPtr<Node> LayoutLoader::createNode(const std::string& name) {
    const std::string file = layoutFileFor(name);
    const std::string text = FileUtils::getInstance()->getStringFromFile(file);
    if (text.empty()) {
        log("LayoutLoader: the layout %s (file %s) is missing or empty", name.c_str(),
            file.c_str());
        return nullptr;
    }
    // The file name after the exchange is passed on, so later log lines name the file that was
    // really read.
    return createNodeFromString(text, file);
}

RefPtr<Node> LayoutLoader::createNodeFromString(const std::string& json,
                                                const std::string& sourceName) {
    // The document owns all the values the builders point into, and it lives until the finished
    // tree is returned.
    rapidjson::Document document;
    document.Parse(json.c_str(), json.size());
    if (document.HasParseError()) {
        log("LayoutLoader: %s is not JSON: %s at byte %zu", sourceName.c_str(),
            rapidjson::GetParseError_En(document.GetParseError()), document.GetErrorOffset());
        return nullptr;
    }
    // IsObject() has to come first, since the reads after it need an object. A missing version
    // reads as 0 and is therefore refused.
    if (!document.IsObject() || readString(document, "format") != kFormat ||
        readInt(document, "version", 0) != kVersion) {
        log("LayoutLoader: %s is not a layout (it needs \"format\": \"%s\", \"version\": %d)",
            sourceName.c_str(), kFormat, kVersion);
        return nullptr;
    }
    const Json* node = member(document, "node");
    if (!node || !node->IsObject()) {
        log("LayoutLoader: %s has no \"node\" object", sourceName.c_str());
        return nullptr;
    }
    // A top node that cannot be built has said why in its one line.
    return buildNode(*node, sourceName);
}

}  // namespace ui
}  // namespace engine
