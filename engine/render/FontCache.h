#pragma once

#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>

namespace engine {

// The TrueType fonts labels draw with, opened once per file, size and outline width. The
// empty font name means the system font, which covers Japanese, or on a Chinese device the
// face fontconfig picks for Chinese when there is one.
class FontCache {
public:
    static FontCache* getInstance();

    // The file a font name stands for: the system font for "" (the Chinese one on a Chinese
    // device), otherwise the file found through FileUtils; empty, with a log line, when there
    // is none.
    std::string resolve(const std::string& name);
    // Null, with a log line, when the font cannot be opened at that size.
    TTF_Font* font(const std::string& path, int size, int outline);

    // fontconfig's choice for Japanese, else the first of the usual Debian font files that
    // exists; empty (logged once) when the system has none.
    const std::string& systemFontPath();
    // fontconfig's choice for simplified Chinese; empty when no face covers it.
    const std::string& chineseFontPath();

private:
    // The bytes of a font file.
    struct MappedFile {
        const void* data = nullptr;
        std::size_t size = 0;
    };

    FontCache();
    // The file's bytes mapped into memory, once for the process; null data when it cannot be.
    const MappedFile& mapped(const std::string& path);

    std::map<std::tuple<std::string, int, int>, TTF_Font*> fonts_;
    // FreeType reads the faces straight from here: a stream of the file would cost it a read
    // and a seek for each of the many small pieces it takes.
    std::map<std::string, MappedFile> files_;
    std::string systemFontPath_;
    bool systemFontLookedUp_ = false;
    std::string chineseFontPath_;
    bool chineseFontLookedUp_ = false;
    bool ready_ = false;
};

}  // namespace engine
