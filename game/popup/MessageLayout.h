#pragma once

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/Node.h"
#include "game/ui/CustomMenu.h"

// The text lines and buttons of the message popups, laid out on a window body.
class MessageLayout {
public:
    static constexpr int kMaxLines = 3;

    // The message split at line breaks; one to three lines are centred around the one-line
    // position (body height − 70); none, or more than three, show no text. Returns the line
    // nodes from the top.
    static std::vector<engine::Node*> addMessageLines(engine::Node* body, const std::string& text);
    // Where each of `count` lines of these heights lies, from the top; empty for no or too
    // many lines.
    static std::vector<float> lineYs(float bodyHeight, const std::vector<float>& heights);

    // One button centred near the bottom of the body; the item is tagged with `tag`.
    static void addSingleButton(engine::Node* body, const std::string& image,
                                CustomMenu::Callback callback, int tag);
    // Two buttons side by side around the centre: right and left.
    static void addButtonPair(engine::Node* body, const std::string& leftImage,
                              CustomMenu::Callback leftCallback, const std::string& rightImage,
                              CustomMenu::Callback rightCallback, int tag);

    // A line whose letters [first, first + count) (UTF-8 letters) are drawn in `highlight`,
    // as three labels side by side; a plain label when the range is outside the line.
    static engine::RefPtr<engine::Node> createHighlightedLine(const std::string& line, int first,
                                                              int count,
                                                              const engine::Color4B& highlight);

    MessageLayout() = delete;
};
