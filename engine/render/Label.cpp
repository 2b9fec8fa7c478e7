/*
 * Lays out UTF-8 text in a font and paints it into a texture that the label draws as one quad.
 * Setters that change the look call rebuild, which runs layOut, at smaller sizes too if the label
 * shrinks, then sets the content size and marks a painting as due. The picture itself is made by
 * paint when getTexture is first asked for it, so several changes in a row cost several layouts
 * but one painting. A letter colour leaves the measures alone and only discards the picture.
 * Lines, widths, line starts and drawnSize_ must come from the same layout, because paint combines
 * them.
 */
#include "engine/render/Label.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/render/FontCache.h"
#include "engine/render/Quad.h"
#include "engine/scene/Renderer.h"

namespace engine {
namespace {

// In UTF-8 the bytes after a character's first have the form 10xxxxxx.
bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The byte offset after the first `count` characters of `text`.
std::size_t byteOffsetOfCharacters(const std::string& text, int count) {
    // For "aé", where é takes two bytes, a count of 1 gives 1 and a count of 2 gives 3. A count
    // beyond the text gives its size.
    std::size_t offset = 0;
    for (int i = 0; i < count && offset < text.size(); ++i) {
        ++offset;
        while (offset < text.size() && isContinuationByte(text[offset])) {
            ++offset;
        }
    }
    return offset;
}

// Empty paragraphs are kept, so blank lines take up height: "a\n\nb" gives "a", "" and "b", and a
// final newline adds an empty last entry.
std::vector<std::string> splitParagraphs(const std::string& text) {
    std::vector<std::string> paragraphs;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        paragraphs.push_back(text.substr(start, end == std::string::npos ? end : end - start));
        if (end == std::string::npos) {
            return paragraphs;
        }
        start = end + 1;
    }
}

// Lays `source` over `target` at (x, y) from the top-left, both 32-bit ARGB with straight
// alpha: SDL's own blending would darken the half-covered edge pixels of the glyphs.
void blendOver(SDL_Surface* target, SDL_Surface* source, int x, int y) {
    // Works on a converted copy; the caller still owns source and frees it.
    SDL_Surface* src = SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!src) {
        return;
    }
    for (int row = 0; row < src->h; ++row) {
        const int targetRow = y + row;
        // Rows and columns outside the target are skipped, so x and y may be negative and text
        // larger than its box is simply cut off.
        if (targetRow < 0 || targetRow >= target->h) {
            continue;
        }
        const auto* in = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) +
                                                         row * src->pitch);
        auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target->pixels) +
                                              targetRow * target->pitch);
        for (int column = 0; column < src->w; ++column) {
            const int targetColumn = x + column;
            if (targetColumn < 0 || targetColumn >= target->w) {
                continue;
            }
            const Uint32 s = in[column];
            const Uint32 sa = s >> 24;
            // Besides saving work, this keeps total above zero for the division below.
            if (sa == 0) {
                continue;
            }
            const Uint32 d = out[targetColumn];
            const Uint32 da = d >> 24;
            // Weights in 1/65025ths: the source's alpha, and what shows of the target's.
            const Uint32 sw = sa * 255;
            // Source alpha 128 over an opaque pixel gives weights 32640 and 32385, together 65025,
            // so alpha stays 255 and white over black becomes 128. Over a fully transparent pixel
            // dw is 0, so the source colour is kept unchanged with alpha 128.
            const Uint32 dw = da * (255 - sa);
            const Uint32 total = sw + dw;
            auto channel = [&](int shift) {
                const Uint32 sc = (s >> shift) & 0xFF;
                const Uint32 dc = (d >> shift) & 0xFF;
                // Dividing by the combined weight keeps the colour straight, not multiplied by
                // alpha; adding half the divisor rounds to the nearest value.
                return ((sc * sw + dc * dw + total / 2) / total) << shift;
            };
            const Uint32 alpha = (total + 127) / 255;
            out[targetColumn] = (alpha << 24) | channel(16) | channel(8) | channel(0);
        }
    }
    SDL_FreeSurface(src);
}

SDL_Color toSdl(const Color4B& color) { return SDL_Color{color.r, color.g, color.b, color.a}; }

}  // namespace

// Returns null when the font cannot be resolved or opened, or the size rounds to zero or less. The
// fields are set directly, not through the setters, so the layout runs once.
RefPtr<Label> Label::createWithTTF(const std::string& text, const std::string& fontFile,
                                   float fontSize, const Size& dimensions,
                                   TextHAlignment hAlignment, TextVAlignment vAlignment) {
    RefPtr<Label> label(new Label());
    if (!label->initWithFont(fontFile, fontSize)) {
        return nullptr;
    }
    label->text_ = text;
    label->dimensions_ = dimensions;
    label->hAlignment_ = hAlignment;
    label->vAlignment_ = vAlignment;
    label->rebuild();
    return label;
}

RefPtr<Label> Label::createWithSystemFont(const std::string& text, float fontSize,
                                          const Size& dimensions, TextHAlignment hAlignment,
                                          TextVAlignment vAlignment) {
    // The empty font name is what FontCache resolves to the system font.
    return createWithTTF(text, std::string(), fontSize, dimensions, hAlignment, vAlignment);
}

Label::Label() { setAnchorPoint(Vec2::ANCHOR_MIDDLE); }

bool Label::initWithFont(const std::string& fontFile, float fontSize) {
    if (!Node::init()) {
        return false;
    }
    // Fonts are opened at whole sizes: 12.5 becomes 13, and 0.4 becomes 0 and is refused.
    fontSize_ = static_cast<int>(std::lround(fontSize));
    if (fontSize_ <= 0) {
        log("Label: the font size %.1f is too small to draw", fontSize);
        return false;
    }
    fontPath_ = FontCache::getInstance()->resolve(fontFile);
    // Opening the font now makes creation fail early; the cache keeps it for the layout that
    // follows.
    return !fontPath_.empty() && FontCache::getInstance()->font(fontPath_, fontSize_, 0);
}

// --- Text and look ----------------------------------------------------------------------------

void Label::setString(const std::string& text) {
    if (text != text_) {
        text_ = text;
        // The colours are keyed by letter index and would land on unrelated letters of the new
        // text. Setting the same text again keeps them.
        letterColors_.clear();
        rebuild();
    }
}

void Label::setLetterColor(int index, const Color4B& color) {
    // The index counts characters of the whole text, not bytes, and includes newlines and the
    // spaces dropped at line breaks.
    if (index < 0 || static_cast<std::size_t>(index) >= utf8::length(text_)) {
        return;
    }
    letterColors_[index] = color;
    // Only the picture changes; the measures stay.
    const bool drawn = texture_ || paintPending_;
    texture_ = nullptr;
    paintPending_ = drawn;
}

Color4B Label::getLetterColor(int index) const {
    const auto found = letterColors_.find(index);
    return found == letterColors_.end() ? textColor_ : found->second;
}

void Label::setTextColor(const Color4B& color) {
    if (color != textColor_) {
        textColor_ = color;
        rebuild();
    }
}

void Label::enableOutline(const Color4B& color, int width) {
    const int newWidth = width > 0 ? width : 0;
    if (color != outlineColor_ || newWidth != outlineWidth_) {
        outlineColor_ = color;
        outlineWidth_ = newWidth;
        rebuild();
    }
}

void Label::setAlignment(TextHAlignment hAlignment) { setAlignment(hAlignment, vAlignment_); }

void Label::setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment) {
    if (hAlignment != hAlignment_ || vAlignment != vAlignment_) {
        hAlignment_ = hAlignment;
        vAlignment_ = vAlignment;
        rebuild();
    }
}

void Label::setDimensions(float width, float height) {
    // Zero stands for no limit in that direction, and negative values are turned into it.
    const Size dimensions(width > 0.0f ? width : 0.0f, height > 0.0f ? height : 0.0f);
    if (dimensions != dimensions_) {
        dimensions_ = dimensions;
        rebuild();
    }
}

// --- Layout -----------------------------------------------------------------------------------

Size Label::getTextSize() const {
    // The widths already include the outline on both sides, as textHeight_ does above and below.
    int width = 0;
    for (int line : lineWidths_) {
        width = std::max(width, line);
    }
    return Size(static_cast<float>(width), static_cast<float>(textHeight_));
}

void Label::setOverflow(Overflow overflow) {
    if (overflow != overflow_) {
        overflow_ = overflow;
        rebuild();
    }
}

void Label::fitWidth(float width) {
    if (width <= 0.0f || getContentSize().width <= width) {
        return;
    }
    // A height of 0 together with SHRINK makes layOut keep the lines whole and reduce the font
    // size instead of wrapping. Each setter lays out again from fontSize_, so the wrapped layout
    // in between leaves no trace.
    setDimensions(width, 0.0f);
    setAlignment(TextHAlignment::CENTER);
    setOverflow(Overflow::SHRINK);
}

// Returns at least one line per paragraph. Without a width limit or a font, the paragraphs are
// returned as they are.
std::vector<std::string> Label::breakLines(const std::string& text, int maxWidth, int size) const {
    TTF_Font* font = FontCache::getInstance()->font(fontPath_, size, 0);
    std::vector<std::string> lines;
    for (const std::string& paragraph : splitParagraphs(text)) {
        if (maxWidth <= 0 || !font) {
            lines.push_back(paragraph);
            continue;
        }
        std::string rest = paragraph;
        while (true) {
            int extent = 0;
            int fitting = 0;
            TTF_MeasureUTF8(font, rest.c_str(), maxWidth, &extent, &fitting);
            // At least one character goes on a line even when none fits; otherwise rest would
            // never get shorter and the loop would not end.
            std::size_t end = byteOffsetOfCharacters(rest, std::max(fitting, 1));
            if (end >= rest.size()) {
                lines.push_back(rest);
                break;
            }
            // Break at the last space that keeps something on the line, if there is one.
            const std::size_t space = rest.rfind(' ', end);
            // The search includes the character at end, so a word that just fits stays whole. In
            // "hello world", with 5 or 7 characters fitting, the space at 5 is found: the line is
            // "hello" and the rest "world", without the space. Text without spaces is cut between
            // characters, and a space at position 0 is passed over because it would give an empty
            // line.
            if (space != std::string::npos && space > 0) {
                lines.push_back(rest.substr(0, space));
                rest = rest.substr(space + 1);
            } else {
                lines.push_back(rest.substr(0, end));
                rest = rest.substr(end);
            }
        }
    }
    return lines;
}

// Replaces the lines and all their measures with those for this font size, and returns whether the
// text fits the dimensions. The results stay in the fields even when it does not fit, so the last
// call decides what is painted.
bool Label::layOut(int size) {
    TTF_Font* fill = FontCache::getInstance()->font(fontPath_, size, 0);
    const int border = outlineWidth_ > 0 ? outlineWidth_ : 0;
    // A shrinking label with a width alone keeps its lines and makes them fit that width.
    const bool keepLines = overflow_ == Overflow::SHRINK && dimensions_.height <= 0.0f;
    // The outline takes its width on both sides: a width of 100 with an outline of 2 leaves 96 for
    // the glyphs. Zero turns wrapping off.
    const int wrapWidth = dimensions_.width > 0.0f && !keepLines
                              ? static_cast<int>(dimensions_.width) - 2 * border
                              : 0;
    // An empty text gets no lines at all, where splitting it would give one empty line with a
    // height.
    lines_ = text_.empty() ? std::vector<std::string>() : breakLines(text_, wrapWidth, size);
    lineWidths_.clear();
    lineStarts_.clear();
    // Each line is a piece of the text, in order; its first letter's index locates it.
    std::size_t searchFrom = 0;
    for (const std::string& line : lines_) {
        // Searching from the end of the previous line steps over the space or newline dropped
        // there: in "ab cd" the second search starts at 2 and finds "cd" at 3.
        const std::size_t at = text_.find(line, searchFrom);
        const std::size_t start = at == std::string::npos ? searchFrom : at;
        // Stored in characters, because letterColors_ is keyed by character and not by byte.
        lineStarts_.push_back(static_cast<int>(utf8::length(text_.substr(0, start))));
        searchFrom = start + line.size();
    }
    int textWidth = 0;
    for (const std::string& line : lines_) {
        int width = 0;
        int height = 0;
        if (fill && !line.empty()) {
            TTF_SizeUTF8(fill, line.c_str(), &width, &height);
        }
        lineWidths_.push_back(width + 2 * border);
        textWidth = std::max(textWidth, width + 2 * border);
    }
    lineSkip_ = fill ? TTF_FontLineSkip(fill) : 0;
    // Three lines with a skip of 20 and an outline of 2 give 64: the outline is added once above
    // and below the block, not per line.
    textHeight_ = lines_.empty() ? 0 : static_cast<int>(lines_.size()) * lineSkip_ + 2 * border;
    // A dimension of zero sets no limit, so it always fits. Rounding up matches the box size that
    // rebuild uses.
    const bool fitsWidth =
        dimensions_.width <= 0.0f || textWidth <= static_cast<int>(std::ceil(dimensions_.width));
    const bool fitsHeight = dimensions_.height <= 0.0f ||
                            textHeight_ <= static_cast<int>(std::ceil(dimensions_.height));
    return fitsWidth && fitsHeight;
}

// Run after any change that affects the measures. It starts again from fontSize_, so a label that
// had shrunk can grow back when its text gets shorter.
void Label::rebuild() {
    texture_ = nullptr;
    paintPending_ = false;
    drawnSize_ = fontSize_;
    // Below a third of its size a text stops being read; it is cut off there instead.
    const int smallest = std::max(1, fontSize_ / 3);
    // layOut comes first in the condition because labels that do not shrink need its results as
    // well. A size of 30 is tried downwards to 10 at the lowest, and the loop ends with the fields
    // laid out for the final drawnSize_.
    while (!layOut(drawnSize_) && overflow_ == Overflow::SHRINK && drawnSize_ > smallest) {
        --drawnSize_;
    }
    TTF_Font* fill = FontCache::getInstance()->font(fontPath_, drawnSize_, 0);
    int textWidth = 0;
    for (int width : lineWidths_) {
        textWidth = std::max(textWidth, width);
    }
    // A set dimension fixes the box even when the text is larger or smaller; otherwise the box
    // takes the size of the text.
    const int boxWidth =
        dimensions_.width > 0.0f ? static_cast<int>(std::ceil(dimensions_.width)) : textWidth;
    const int boxHeight =
        dimensions_.height > 0.0f ? static_cast<int>(std::ceil(dimensions_.height)) : textHeight_;
    setContentSize(Size(static_cast<float>(boxWidth), static_cast<float>(boxHeight)));
    // Nothing becomes due for a blank or empty picture, so getTexture returns null and draw does
    // nothing.
    paintPending_ = fill && textWidth > 0 && boxWidth > 0 && boxHeight > 0;
}

void Label::paint() const {
    // Cleared before anything can fail, so a failed painting is not tried again at each draw; the
    // next change to the label makes it due again.
    paintPending_ = false;
    FontCache* fonts = FontCache::getInstance();
    TTF_Font* fill = fonts->font(fontPath_, drawnSize_, 0);
    TTF_Font* outline =
        outlineWidth_ > 0 ? fonts->font(fontPath_, drawnSize_, outlineWidth_) : nullptr;
    if (!fill) {
        return;
    }
    // Without an outline font the fill is not shifted, as there is no border to make room for.
    const int border = outline ? outlineWidth_ : 0;
    const int boxWidth = static_cast<int>(getContentSize().width);
    const int boxHeight = static_cast<int>(getContentSize().height);
    SDL_Surface* picture =
        SDL_CreateRGBSurfaceWithFormat(0, boxWidth, boxHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!picture) {
        log("Label: no %d x %d picture for \"%s\": %s", boxWidth, boxHeight, text_.c_str(),
            SDL_GetError());
        return;
    }
    int top = 0;
    if (vAlignment_ == TextVAlignment::CENTER) {
        // Negative when the text is taller than its box: 60 in a box of 40 gives -10, and
        // blendOver cuts off 10 rows at the top and 10 at the bottom.
        top = (boxHeight - textHeight_) / 2;
    } else if (vAlignment_ == TextVAlignment::BOTTOM) {
        top = boxHeight - textHeight_;
    }
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].empty()) {
            continue;
        }
        int left = 0;
        if (hAlignment_ == TextHAlignment::CENTER) {
            left = (boxWidth - lineWidths_[i]) / 2;
        } else if (hAlignment_ == TextHAlignment::RIGHT) {
            left = boxWidth - lineWidths_[i];
        }
        const int y = top + static_cast<int>(i) * lineSkip_;
        // The outline goes down first so that the fill covers its inner part. Its glyphs are wider
        // by the border on each side, so the fill is moved by the border to sit in the middle.
        if (outline) {
            if (SDL_Surface* glyphs =
                    TTF_RenderUTF8_Blended(outline, lines_[i].c_str(), toSdl(outlineColor_))) {
                blendOver(picture, glyphs, left, y);
                SDL_FreeSurface(glyphs);
            }
        }
        if (!letterColors_.empty()) {
            paintLineInColors(picture, fill, i, left + border, y + border);
        } else if (SDL_Surface* glyphs =
                       TTF_RenderUTF8_Blended(fill, lines_[i].c_str(), toSdl(textColor_))) {
            blendOver(picture, glyphs, left + border, y + border);
            SDL_FreeSurface(glyphs);
        }
    }
    texture_ = Texture2D::createWithSurface(picture);
}

// Draws one line as runs of equal colour: if only the third letter of "abcd" is red, the runs are
// "ab", "c" and "d". x and y are where the fill of the line starts.
void Label::paintLineInColors(SDL_Surface* picture, TTF_Font* font, std::size_t line, int x,
                              int y) const {
    // Runs of letters of one colour, each drawn where the line's text before it ends.
    const std::string& text = lines_[line];
    const int first = line < lineStarts_.size() ? lineStarts_[line] : 0;
    std::size_t runStart = 0;
    int letter = 0;
    while (runStart < text.size()) {
        const Color4B color = getLetterColor(first + letter);
        std::size_t runEnd = runStart;
        // The first letter of a run always matches its own colour, so each run takes at least one
        // character and the outer loop ends.
        while (runEnd < text.size() && getLetterColor(first + letter) == color) {
            runEnd = runEnd + byteOffsetOfCharacters(text.substr(runEnd), 1);
            ++letter;
        }
        int offset = 0;
        if (runStart > 0) {
            // The whole text before the run is measured, not the earlier runs added up, so spacing
            // between letters of different runs is counted.
            TTF_SizeUTF8(font, text.substr(0, runStart).c_str(), &offset, nullptr);
        }
        const std::string run = text.substr(runStart, runEnd - runStart);
        if (SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, run.c_str(), toSdl(color))) {
            blendOver(picture, glyphs, x + offset, y);
            SDL_FreeSurface(glyphs);
        }
        runStart = runEnd;
    }
}

// Paints if a painting is due, even though it is const; null means there is nothing to show or
// painting failed.
Texture2D* Label::getTexture() const {
    if (paintPending_) {
        paint();
    }
    return texture_.get();
}

RefPtr<Label> Label::copy() const {
    RefPtr<Label> label(new Label());
    // The layout is copied below, not computed again. Of the node's own state only the content
    // size is carried over; position, scale and the like keep their initial values.
    label->Node::init();
    label->text_ = text_;
    label->fontPath_ = fontPath_;
    label->fontSize_ = fontSize_;
    label->drawnSize_ = drawnSize_;
    label->overflow_ = overflow_;
    label->textColor_ = textColor_;
    label->outlineColor_ = outlineColor_;
    label->outlineWidth_ = outlineWidth_;
    label->hAlignment_ = hAlignment_;
    label->vAlignment_ = vAlignment_;
    label->dimensions_ = dimensions_;
    label->lines_ = lines_;
    label->lineWidths_ = lineWidths_;
    label->lineStarts_ = lineStarts_;
    label->letterColors_ = letterColors_;
    label->textHeight_ = textHeight_;
    label->lineSkip_ = lineSkip_;
    // Paint once here so both share the picture instead of each painting its own.
    getTexture();
    // The shared picture is not altered by later changes: a setter on either label drops only that
    // label's reference and paints a new one.
    label->texture_ = texture_;
    label->paintPending_ = false;
    label->setContentSize(getContentSize());
    return label;
}

void Label::draw(Renderer& renderer, const AffineTransform& transform) {
    // Opacity is tested first, so an invisible label does not paint its picture until it is shown.
    if (getDisplayedOpacity() == 0 || !getTexture()) {
        return;
    }
    const Rect whole(Vec2::ZERO, texture_->getContentSize());
    RenderVertex vertices[4];
    // The text, outline and letter colours are already in the picture; the vertices add only the
    // node's displayed colour and opacity, so fading or tinting needs no repaint.
    Quad::ofRect(whole, whole, texture_->getContentSize())
        .toVertices(vertices, transform, Color4B(getDisplayedColor(), getDisplayedOpacity()));
    renderer.drawTriangles(texture_.get(), vertices, 4, Quad::kIndices, 6);
}

}  // namespace engine
