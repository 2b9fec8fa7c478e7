#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

struct SDL_Surface;
struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace engine {

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

// What a label does with a text larger than its dimensions. NONE cuts off what does not fit.
// SHRINK draws the text smaller until it fits: with a width and a height, broken at the width
// into the box; with a width alone, on its own lines, each at most that wide.
enum class Overflow { NONE, SHRINK };

// Text in a TrueType font, drawn as one picture: its colour, an optional outline around every
// glyph, lines broken at "\n" and, with a width, where a line would grow wider (at a space
// when the line has one, otherwise between characters). Without dimensions the content size
// is the text's; with them the text is aligned inside that box and what does not fit is cut
// off. The empty font name means the system font, which covers Japanese. Anchored in the
// middle; the node's colour and opacity multiply the picture.
class Label : public Node {
public:
    // Null, with a log line, when the font is found nowhere or cannot be opened.
    static RefPtr<Label> createWithTTF(const std::string& text, const std::string& fontFile,
                                       float fontSize, const Size& dimensions = Size::ZERO,
                                       TextHAlignment hAlignment = TextHAlignment::LEFT,
                                       TextVAlignment vAlignment = TextVAlignment::TOP);
    static RefPtr<Label> createWithSystemFont(const std::string& text, float fontSize,
                                              const Size& dimensions = Size::ZERO,
                                              TextHAlignment hAlignment = TextHAlignment::LEFT,
                                              TextVAlignment vAlignment = TextVAlignment::TOP);
    // A label showing the same text in the same way, with the node state of a fresh label.
    // It shares the finished picture, so copying costs no text rendering.
    RefPtr<Label> copy() const;

    // --- Text -----------------------------------------------------------------------------
    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    // The lines drawn, after breaking.
    int getStringNumLines() const { return static_cast<int>(lines_.size()); }
    float getFontSize() const { return static_cast<float>(fontSize_); }
    // The font file used.
    const std::string& getFontPath() const { return fontPath_; }

    // --- Look -----------------------------------------------------------------------------
    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return textColor_; }
    // `width` pixels of `color` around the glyphs; a width of 0 or less removes the outline.
    void enableOutline(const Color4B& color, int width);
    void disableOutline() { enableOutline(outlineColor_, 0); }
    int getOutlineWidth() const { return outlineWidth_; }
    // One letter in its own colour: `index` counts the characters of the text from 0, line
    // breaks included. Kept until the text changes; an index beyond the text is ignored.
    void setLetterColor(int index, const Color4B& color);
    // The colour the letter at `index` is drawn in.
    Color4B getLetterColor(int index) const;

    // --- Layout ---------------------------------------------------------------------------
    void setAlignment(TextHAlignment hAlignment);
    void setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment);
    TextHAlignment getHorizontalAlignment() const { return hAlignment_; }
    TextVAlignment getVerticalAlignment() const { return vAlignment_; }
    // A width of 0 never breaks lines; a height of 0 fits the text.
    void setDimensions(float width, float height);
    const Size& getDimensions() const { return dimensions_; }
    void setOverflow(Overflow overflow);
    Overflow getOverflow() const { return overflow_; }
    // Keeps a text without a box within `width`: one wider is given a box of that width,
    // centred, and drawn smaller until it fits (its lines kept); one that fits is left as it is.
    void fitWidth(float width);
    // The size the text is drawn at: the font size, or less where SHRINK made it fit.
    float getDrawnFontSize() const { return static_cast<float>(drawnSize_); }
    // The text as drawn: its widest line and the height of its lines, outline included.
    Size getTextSize() const;

    void draw(Renderer& renderer, const AffineTransform& transform) override;
    // The picture drawn; null for empty text. The text is measured at once (the content size
    // is always right) but painted only when first drawn or asked for here.
    Texture2D* getTexture() const;

protected:
    Label();

private:
    bool initWithFont(const std::string& fontFile, float fontSize);
    void rebuild();
    void paint() const;
    std::vector<std::string> breakLines(const std::string& text, int maxWidth, int size) const;
    // Lines, their widths and their height at `size`; whether they fit the dimensions.
    bool layOut(int size);
    void paintLineInColors(SDL_Surface* picture, TTF_Font* font, std::size_t line, int x,
                           int y) const;

    std::string text_;
    std::string fontPath_;
    int fontSize_ = 0;
    int drawnSize_ = 0;
    Overflow overflow_ = Overflow::NONE;
    Color4B textColor_ = Color4B::WHITE;
    Color4B outlineColor_ = Color4B::BLACK;
    int outlineWidth_ = 0;
    TextHAlignment hAlignment_ = TextHAlignment::LEFT;
    TextVAlignment vAlignment_ = TextVAlignment::TOP;
    Size dimensions_;
    std::vector<std::string> lines_;
    // Measured by rebuild, for paint.
    std::vector<int> lineWidths_;
    std::vector<int> lineStarts_;  // the index of each line's first letter in the text
    std::map<int, Color4B> letterColors_;
    int textHeight_ = 0;
    int lineSkip_ = 0;
    mutable RefPtr<Texture2D> texture_;
    mutable bool paintPending_ = false;
};

}  // namespace engine
