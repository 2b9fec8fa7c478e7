/*
 * Turns font names into file paths and paths into open SDL_ttf fonts. A caller passes a name
 * through resolve, then gives the path to font, which opens it over a read-only mapping of the
 * file. Sizes and outlines of one file share that mapping, and the fonts and mappings stay in maps
 * for the life of the process, so callers borrow the pointers and must not close them. The system
 * font lookups run once each and remember failure too.
 */
#include "engine/render/FontCache.h"

#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <limits>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Language.h"

namespace engine {
namespace {

// Japanese faces Debian installs, in order of preference, for when fontconfig has no answer.
const char* const kJapaneseFontFiles[] = {
    "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
    "/usr/share/fonts/truetype/fonts-japanese-gothic.ttf",
    "/usr/share/fonts/opentype/ipaexfont-gothic/ipaexg.ttf",
    "/usr/share/fonts/truetype/vlgothic/VL-Gothic-Regular.ttf",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
};

// stat follows symbolic links, so a link to a regular font file counts as well.
bool isFile(const char* path) {
    struct stat info {};
    return ::stat(path, &info) == 0 && S_ISREG(info.st_mode);
}

// The file fontconfig picks for `language` ("ja", "zh-cn"), when that file really covers it.
std::string fontconfigFont(const std::string& language) {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) {
        return {};
    }
    std::string path;
    const std::string query = ":lang=" + language;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(query.c_str()));
    if (pattern) {
        // Both substitutions must come before the match: they apply the configured rules and fill
        // in the defaults that FcFontMatch expects.
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcPattern* match = FcFontMatch(config, pattern, &result);
        if (match) {
            FcChar8* file = nullptr;
            FcLangSet* languages = nullptr;
            // Matching gives the nearest font even when none fits, so the language is checked
            // here. FcLangEqual is required: a face that covers the language only for another
            // territory is refused.
            if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
                FcPatternGetLangSet(match, FC_LANG, 0, &languages) == FcResultMatch &&
                FcLangSetHasLang(languages, reinterpret_cast<const FcChar8*>(language.c_str())) ==
                    FcLangEqual) {
                // The string belongs to match, so it is copied before match is destroyed.
                path = reinterpret_cast<const char*>(file);
            }
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pattern);
    }
    FcConfigDestroy(config);
    return path;
}

}  // namespace

FontCache* FontCache::getInstance() {
    // Never destroyed: fonts stay open for the process.
    static auto* instance = new FontCache();
    return instance;
}

FontCache::FontCache() {
    // TTF_Init returns 0 on success; a library already started elsewhere is used as it is.
    ready_ = TTF_WasInit() > 0 || TTF_Init() == 0;
    if (!ready_) {
        log("FontCache: SDL_ttf cannot start, so no text is drawn: %s", TTF_GetError());
    }
}

const std::string& FontCache::systemFontPath() {
    if (systemFontLookedUp_) {
        return systemFontPath_;
    }
    // Set before the search, so a system without a font is searched and logged only once.
    systemFontLookedUp_ = true;
    systemFontPath_ = fontconfigFont("ja");
    // The test at the top ends the loop once a path is known, so a fontconfig answer skips the
    // list and the first existing file wins.
    for (const char* candidate : kJapaneseFontFiles) {
        if (!systemFontPath_.empty()) {
            break;
        }
        if (isFile(candidate)) {
            systemFontPath_ = candidate;
        }
    }
    if (systemFontPath_.empty()) {
        log("FontCache: no system font covers Japanese, so system-font labels draw nothing; "
            "install fonts-ipafont-gothic");
    }
    return systemFontPath_;
}

const std::string& FontCache::chineseFontPath() {
    if (!chineseFontLookedUp_) {
        chineseFontLookedUp_ = true;
        chineseFontPath_ = fontconfigFont("zh-cn");
    }
    return chineseFontPath_;
}

std::string FontCache::resolve(const std::string& name) {
    if (name.empty()) {
        // A Japanese face lacks many simplified characters, so Chinese devices get their own.
        if (Language::getCurrentLanguage() == LanguageType::CHINESE && !chineseFontPath().empty()) {
            return chineseFontPath();
        }
        return systemFontPath();
    }
    std::string path = FileUtils::getInstance()->fullPathForFilename(name);
    if (path.empty()) {
        log("FontCache: the font \"%s\" is not found", name.c_str());
    }
    return path;
}

// A file that cannot be mapped is remembered with null data and not tried again. The returned
// reference stays valid as other files are added, because map entries do not move.
const FontCache::MappedFile& FontCache::mapped(const std::string& path) {
    auto found = files_.find(path);
    if (found != files_.end()) {
        return found->second;
    }
    MappedFile file;
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat info {};
    // mmap refuses a length of zero, and SDL_RWFromConstMem takes the size as an int, which sets
    // the upper limit.
    if (descriptor >= 0 && ::fstat(descriptor, &info) == 0 && info.st_size > 0 &&
        info.st_size <= std::numeric_limits<int>::max()) {
        void* data = ::mmap(nullptr, static_cast<std::size_t>(info.st_size), PROT_READ, MAP_PRIVATE,
                            descriptor, 0);
        if (data != MAP_FAILED) {
            file.data = data;
            file.size = static_cast<std::size_t>(info.st_size);
        }
    }
    if (descriptor >= 0) {
        ::close(descriptor);  // the mapping stays
    }
    return files_.emplace(path, file).first->second;
}

TTF_Font* FontCache::font(const std::string& path, int size, int outline) {
    if (!ready_ || path.empty() || size <= 0) {
        return nullptr;
    }
    // The outline is a setting of the TTF_Font itself, so each width needs a font of its own;
    // otherwise outlined and plain text would change each other.
    const auto key = std::make_tuple(path, size, outline);
    auto found = fonts_.find(key);
    if (found != fonts_.end()) {
        return found->second;
    }
    const MappedFile& file = mapped(path);
    SDL_RWops* bytes =
        file.data ? SDL_RWFromConstMem(file.data, static_cast<int>(file.size)) : nullptr;
    // A file that cannot be mapped is read as a stream; SDL_ttf frees the stream with the font.
    TTF_Font* font = bytes ? TTF_OpenFontRW(bytes, 1, size) : TTF_OpenFont(path.c_str(), size);
    // A failure is not remembered: the next call with this key tries again and logs again.
    if (!font) {
        log("FontCache: the font %s cannot be opened at size %d: %s", path.c_str(), size,
            TTF_GetError());
        return nullptr;
    }
    if (outline > 0) {
        TTF_SetFontOutline(font, outline);
    }
    fonts_.emplace(key, font);
    return font;
}

}  // namespace engine
