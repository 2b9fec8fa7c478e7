#pragma once

#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>

namespace engine {

// The TrueType fonts labels draw with, opened once per file, size and outline width. The
// empty font name means the system font, which covers Japanese.
class FontCache {
public:
    static FontCache* getInstance();

    // The file a font name stands for: the system font for "", otherwise the file found
    // through FileUtils; empty, with a log line, when there is none.
    std::string resolve(const std::string& name);
    // Null, with a log line, when the font cannot be opened at that size.
    TTF_Font* font(const std::string& path, int size, int outline);

    // fontconfig's choice for Japanese, else the first of the usual Debian font files that
    // exists; empty (logged once) when the system has none.
    const std::string& systemFontPath();

private:
    FontCache();

    std::map<std::tuple<std::string, int, int>, TTF_Font*> fonts_;
    std::string systemFontPath_;
    bool systemFontLookedUp_ = false;
    bool ready_ = false;
};

}  // namespace engine
