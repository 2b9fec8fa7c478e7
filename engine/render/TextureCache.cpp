/*
 * Maps full paths to shared textures, so that a file asked for under several names is read once.
 * The addImage calls meet in findOrMake, which looks the picture up and otherwise has make build
 * it from a surface decoded ahead, from the header alone, or from the whole file. decodeAhead may
 * fill its own map from other threads under aheadMutex_. textures_ and requestedNames_ have no
 * lock, so everything that touches them belongs on one thread.
 */
#include "engine/render/TextureCache.h"

#include <SDL.h>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {
namespace {

// Whether a ReadWhenDrawnScope lives on this thread.
thread_local bool t_readWhenDrawn = false;

}  // namespace

// The old value is kept so that scopes nest: when an inner one ends, the flag returns to true and
// the outer one stays in force. The flag is per thread, so a scope must end on the thread that
// began it.
TextureCache::ReadWhenDrawnScope::ReadWhenDrawnScope() : outer_(t_readWhenDrawn) {
    t_readWhenDrawn = true;
}

TextureCache::ReadWhenDrawnScope::~ReadWhenDrawnScope() { t_readWhenDrawn = outer_; }

TextureCache* TextureCache::getInstance() {
    // Never destroyed, like the textures' renderers.
    static auto* instance = new TextureCache();
    return instance;
}

RefPtr<Texture2D> TextureCache::addImage(const std::string& file) {
    return findOrMake(file, t_readWhenDrawn ? Reading::WhenDrawn : Reading::Now);
}

RefPtr<Texture2D> TextureCache::addImageReadWhenDrawn(const std::string& file) {
    return findOrMake(file, Reading::WhenDrawn);
}

RefPtr<Texture2D> TextureCache::findOrMake(const std::string& file, Reading reading) {
    // An absolute name is its own key: no file lookup for pictures already read.
    if (!file.empty() && file.front() == '/') {
        auto found = textures_.find(file);
        if (found != textures_.end()) {
            return found->second;
        }
    }
    const std::string fullPath = FileUtils::getInstance()->fullPathForFilename(file);
    if (fullPath.empty()) {
        log("TextureCache: the picture \"%s\" is not found", file.c_str());
        return nullptr;
    }
    auto found = textures_.find(fullPath);
    if (found != textures_.end()) {
        return found->second;
    }
    // The reading mode matters only here; a picture found above is returned however it was first
    // made. Failures are not stored, so the next request tries, and logs, again.
    RefPtr<Texture2D> texture = make(fullPath, reading);
    if (!texture) {
        log("TextureCache: the picture %s cannot be read: %s", fullPath.c_str(), SDL_GetError());
        return nullptr;
    }
    textures_.emplace(fullPath, texture);
    // emplace does not overwrite, and removing a texture leaves this entry in place, so the first
    // name still holds after the picture is removed and read again.
    requestedNames_.emplace(fullPath, file);
    return texture;
}

RefPtr<Texture2D> TextureCache::make(const std::string& fullPath, Reading reading) {
    // Comes before the mode is looked at: pixels already decoded are used even where reading could
    // wait.
    if (SDL_Surface* decoded = takeDecodedAhead(fullPath)) {
        return Texture2D::createWithDecodedFile(decoded, fullPath);
    }
    if (reading == Reading::WhenDrawn) {
        // A picture whose size its header does not give (not a PNG) is read now.
        if (RefPtr<Texture2D> texture = Texture2D::createReadWhenDrawn(fullPath)) {
            return texture;
        }
    }
    return Texture2D::createWithImageFile(fullPath);
}

// The paths must be spelled as FileUtils returns them, since make looks surfaces up by that
// string. textures_ is not consulted, so a picture already cached is decoded too and stays until
// dropDecodedAhead.
void TextureCache::decodeAhead(const std::vector<std::string>& fullPaths) {
    for (const std::string& fullPath : fullPaths) {
        {
            std::lock_guard<std::mutex> lock(aheadMutex_);
            if (decodedAhead_.count(fullPath) > 0) {
                continue;
            }
        }
        // Decoded outside the lock: addImage on the frame loop never waits for a decode.
        SDL_Surface* decoded = Texture2D::decodeImageFile(fullPath);
        if (!decoded) {
            continue;  // addImage tries again and says why
        }
        std::lock_guard<std::mutex> lock(aheadMutex_);
        // Another thread may have decoded the same file meanwhile; the first surface stays and
        // this one is freed.
        if (!decodedAhead_.emplace(fullPath, decoded).second) {
            SDL_FreeSurface(decoded);
        }
    }
}

void TextureCache::dropDecodedAhead() {
    std::lock_guard<std::mutex> lock(aheadMutex_);
    for (auto& entry : decodedAhead_) {
        SDL_FreeSurface(entry.second);
    }
    decodedAhead_.clear();
}

void TextureCache::endDecodingThread() { SDL_TLSCleanup(); }

SDL_Surface* TextureCache::takeDecodedAhead(const std::string& fullPath) {
    std::lock_guard<std::mutex> lock(aheadMutex_);
    const auto found = decodedAhead_.find(fullPath);
    if (found == decodedAhead_.end()) {
        return nullptr;
    }
    SDL_Surface* decoded = found->second;
    // Erasing the entry passes ownership to the caller, so dropDecodedAhead can no longer free a
    // surface that a texture holds.
    decodedAhead_.erase(found);
    return decoded;
}

std::string TextureCache::getRequestedName(const Texture2D* texture) const {
    if (!texture) {
        return std::string();
    }
    auto found = requestedNames_.find(texture->getPath());
    return found == requestedNames_.end() ? texture->getPath() : found->second;
}

// The pointer is borrowed: a caller that keeps it past a removal needs a RefPtr of its own.
Texture2D* TextureCache::getTextureForKey(const std::string& fullPath) const {
    auto found = textures_.find(fullPath);
    return found == textures_.end() ? nullptr : found->second.get();
}

RefPtr<SpriteFrame> TextureCache::spriteFrameForImage(const std::string& file) {
    RefPtr<Texture2D> texture = addImage(file);
    if (!texture) {
        return nullptr;
    }
    return SpriteFrame::create(texture->getPath(), Rect(Vec2::ZERO, texture->getContentSize()));
}

void TextureCache::removeTexture(Texture2D* texture) {
    for (auto it = textures_.begin(); it != textures_.end(); ++it) {
        if (it->second.get() == texture) {
            textures_.erase(it);
            return;
        }
    }
}

void TextureCache::removeUnusedTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // A count of one is the map's own reference, so nobody else holds the texture.
        if (it->second->getReferenceCount() == 1) {
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::removeAllTextures() { textures_.clear(); }

}  // namespace engine
