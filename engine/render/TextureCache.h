#pragma once

#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/action/SpriteFrame.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Texture2D.h"

namespace engine {

// The pictures of the process, read once and shared by every sprite that shows them. A
// picture is known by the full path FileUtils finds for its name.
class TextureCache {
public:
    static TextureCache* getInstance();

    // The picture of `file`, read on first use; null, with one log line naming the file, when
    // it is found nowhere or cannot be read.
    RefPtr<Texture2D> addImage(const std::string& file);
    // The same, except that a PNG picture not read yet is read only when first drawn: for one
    // that starts hidden and may never be shown (other pictures are read at once). Null, with
    // the log line, as addImage.
    RefPtr<Texture2D> addImageReadWhenDrawn(const std::string& file);
    // While one lives, the pictures its thread asks for with addImage are asked for as with
    // addImageReadWhenDrawn: for nodes built ahead of when they are needed (their clones are
    // what is shown, often much later or never).
    class ReadWhenDrawnScope {
    public:
        ReadWhenDrawnScope();
        ~ReadWhenDrawnScope();
        ReadWhenDrawnScope(const ReadWhenDrawnScope&) = delete;
        ReadWhenDrawnScope& operator=(const ReadWhenDrawnScope&) = delete;

    private:
        bool outer_;
    };
    // Null when the picture was never read (or was removed).
    Texture2D* getTextureForKey(const std::string& fullPath) const;
    // A frame showing the whole picture of `file`, named by its full path; null as addImage.
    RefPtr<SpriteFrame> spriteFrameForImage(const std::string& file);

    // The name a picture was first asked for by (what the code called it), or its full path.
    std::string getRequestedName(const Texture2D* texture) const;

    // Decodes the pictures at these full paths now, on the calling thread (any thread; the
    // cache's own maps are not touched), for addImage to take when they are first asked for
    // instead of decoding them then: a worker can decode during a pause what a screen will show.
    void decodeAhead(const std::vector<std::string>& fullPaths);
    // Frees what was decoded ahead and not asked for.
    void dropDecodedAhead();
    // Called by a thread that decoded ahead, and that SDL did not start, as it ends: SDL keeps
    // data per thread (its error text) that is freed only then.
    static void endDecodingThread();

    // Pictures still shown by a node stay alive there; they are read anew when asked again.
    void removeTexture(Texture2D* texture);
    void removeUnusedTextures();
    void removeAllTextures();
    int getTextureCount() const { return static_cast<int>(textures_.size()); }

private:
    TextureCache() = default;

    enum class Reading { Now, WhenDrawn };
    // The cached picture of `file`, else one made from its full path (and kept); null with a
    // log line when it is not found or cannot be made.
    RefPtr<Texture2D> findOrMake(const std::string& file, Reading reading);
    // A new texture of the file: from what was decoded ahead if there is any, else read as
    // `reading` says.
    RefPtr<Texture2D> make(const std::string& fullPath, Reading reading);
    // The surface decoded ahead for `fullPath`, taken out; null when there is none.
    SDL_Surface* takeDecodedAhead(const std::string& fullPath);

    std::unordered_map<std::string, RefPtr<Texture2D>> textures_;
    std::unordered_map<std::string, std::string> requestedNames_;  // by full path
    std::mutex aheadMutex_;
    std::unordered_map<std::string, SDL_Surface*> decodedAhead_;  // by full path, owned
};

}  // namespace engine
