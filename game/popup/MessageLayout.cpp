/*
 * Arranges the contents of a message body: up to three centred lines of text, and one button or a
 * pair below them. addMessageLines creates and measures its labels first, gets their heights from
 * lineYs and only then attaches them. createHighlightedLine builds a line with one coloured
 * stretch and returns it for the caller to place. Each call works only on its arguments.
 */
#include "game/popup/MessageLayout.h"

#include "engine/render/Label.h"
#include "game/popup/PopupConstants.h"
#include "game/util/GameLabel.h"
#include "game/util/StringUtil.h"

namespace {

using namespace PopupConstants;

const engine::Color4B kMessageColor(38, 6, 6, 255);
constexpr float kMessageSideMargin = 24.0f;

// May return null, which the callers check: addMessageLines then gives up the whole message, while
// createHighlightedLine leaves out that piece.
engine::RefPtr<engine::Label> createMessageLabel(const std::string& text,
                                                 const engine::Color4B& color) {
    engine::RefPtr<engine::Label> label = createLocalizedLabel(text, kMessageFontSize);
    if (label) {
        label->setTextColor(color);
    }
    return label;
}

// The byte offsets at which each UTF-8 letter of `text` begins, and the end.
std::vector<size_t> letterOffsets(const std::string& text) {
    std::vector<size_t> offsets;
    for (size_t i = 0; i < text.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a letter, so they start none. For "aé", stored in
        // three bytes, the offsets are 0, 1 and 3: two letters and the end.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            offsets.push_back(i);
        }
    }
    offsets.push_back(text.size());
    return offsets;
}

// Null when the menu cannot be created; the callers then add nothing for that button.
engine::RefPtr<CustomMenu> createButton(const std::string& image, CustomMenu::Callback callback,
                                        int tag) {
    engine::RefPtr<CustomMenu> button = CustomMenu::create(image, std::move(callback), true);
    if (button) {
        button->setIndexTag(tag);
    }
    return button;
}

// Centred at x, its bottom kButtonBottom above the body's.
void placeButton(engine::Node* body, CustomMenu* button, float x) {
    button->setPosition(x, button->getRect().size.height / 2.0f + kButtonBottom);
    body->addChild(button->getMenu());
}

}  // namespace

// Gives the vertical centre of each line, top line first, with 2 points between lines of equal
// height. With the middle at 100 and heights of 30, two lines sit at 116 and 84, and three at 132,
// 100 and 68. Any other number of lines gives an empty list.
std::vector<float> MessageLayout::lineYs(float bodyHeight, const std::vector<float>& heights) {
    const float centre = bodyHeight - kMessageLineY;
    switch (heights.size()) {
        case 1:
            return {centre};
        case 2:
            return {centre + heights[0] / 2.0f + 1.0f, centre - heights[0] / 2.0f - 1.0f};
        case 3:
            return {centre + heights[0] + 2.0f, centre, centre - heights[2] - 2.0f};
        default:
            return {};
    }
}

std::vector<engine::Node*> MessageLayout::addMessageLines(engine::Node* body,
                                                          const std::string& text) {
    const std::vector<std::string> lines = splitUtil(text, '\n');
    // kMaxLines must not exceed the three lines that lineYs can place, or ys[i] below would read
    // past an empty list.
    if (lines.empty() || lines.size() > kMaxLines) {
        return {};
    }
    // All labels are created before the first is attached, so a failure halfway leaves the body
    // untouched. Until then these references keep them alive; the plain pointers returned rely on
    // the body holding its children.
    std::vector<engine::RefPtr<engine::Label>> labels;
    std::vector<float> heights;
    for (const std::string& line : lines) {
        engine::RefPtr<engine::Label> label = createMessageLabel(line, kMessageColor);
        if (!label) {
            return {};
        }
        // Measured before fitWidth, so the spacing follows the full-size text even when a line is
        // then drawn smaller.
        heights.push_back(label->getContentSize().height);
        labels.push_back(label);
    }
    const float bodyWidth = body->getContentSize().width;
    const std::vector<float> ys = lineYs(body->getContentSize().height, heights);
    std::vector<engine::Node*> added;
    for (size_t i = 0; i < labels.size(); ++i) {
        // Messages come from the message files and the remote configuration, in any
        // language: a line wider than the body's inside is drawn smaller until it fits.
        labels[i]->fitWidth(bodyWidth - 2.0f * kMessageSideMargin);
        labels[i]->setPosition(bodyWidth / 2.0f, ys[i]);
        added.push_back(labels[i].get());
        body->addChild(labels[i]);
    }
    return added;
}

void MessageLayout::addSingleButton(engine::Node* body, const std::string& image,
                                    CustomMenu::Callback callback, int tag) {
    engine::RefPtr<CustomMenu> button = createButton(image, std::move(callback), tag);
    if (button) {
        placeButton(body, button, body->getContentSize().width / 2.0f);
    }
}

// The buttons stand on either side of the body's centre, their inner edges kButtonGap away from
// it. With the centre at 300 and buttons 200 wide, the right one is centred at 400 plus the gap
// and the left one at 200 minus it. Both get the same tag, and if one cannot be created the other
// keeps its place.
void MessageLayout::addButtonPair(engine::Node* body, const std::string& leftImage,
                                  CustomMenu::Callback leftCallback, const std::string& rightImage,
                                  CustomMenu::Callback rightCallback, int tag) {
    const float centre = body->getContentSize().width / 2.0f;
    if (engine::RefPtr<CustomMenu> right =
            createButton(rightImage, std::move(rightCallback), tag)) {
        placeButton(body, right, centre + right->getRect().size.width / 2.0f + kButtonGap);
    }
    if (engine::RefPtr<CustomMenu> left = createButton(leftImage, std::move(leftCallback), tag)) {
        placeButton(body, left, centre - left->getRect().size.width / 2.0f - kButtonGap);
    }
}

// Here first and count are in letters, not bytes. For "aéb" with first 1 and count 1, the offsets
// 0, 1, 3, 4 cut the line into "a", "é" and "b", so no letter is split in the middle.
engine::RefPtr<engine::Node> MessageLayout::createHighlightedLine(
    const std::string& line, int first, int count, const engine::Color4B& highlight) {
    const std::vector<size_t> offsets = letterOffsets(line);
    const int letters = static_cast<int>(offsets.size()) - 1;
    // A range that is empty or does not fit the line gives one plain label instead of a row, so
    // callers must not count on the result having children.
    if (first < 0 || count <= 0 || first + count > letters) {
        return createMessageLabel(line, kMessageColor);
    }
    const std::string pieces[3] = {
        line.substr(0, offsets[first]),
        line.substr(offsets[first], offsets[first + count] - offsets[first]),
        line.substr(offsets[first + count]),
    };
    const engine::Color4B colors[3] = {kMessageColor, highlight, kMessageColor};
    engine::RefPtr<engine::Node> row = engine::Node::create();
    row->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    float x = 0.0f;
    float height = 0.0f;
    for (int i = 0; i < 3; ++i) {
        // Empty when the highlight touches the start or end of the line; no label is needed there.
        if (pieces[i].empty()) {
            continue;
        }
        engine::RefPtr<engine::Label> label = createMessageLabel(pieces[i], colors[i]);
        if (!label) {
            continue;
        }
        // Anchored at the bottom left so that x is where each piece begins and the widths simply
        // add up.
        label->setAnchorPoint(engine::Vec2::ANCHOR_BOTTOM_LEFT);
        label->setPosition(x, 0.0f);
        x += label->getContentSize().width;
        height = std::max(height, label->getContentSize().height);
        row->addChild(label);
    }
    // The size is known only after the last piece: the summed widths and the tallest height. The
    // row's middle anchor needs it to centre the line as a whole.
    row->setContentSize(engine::Size(x, height));
    return row;
}
