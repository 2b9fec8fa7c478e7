#pragma once

#include <unordered_map>

#include "engine/base/RefPtr.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace ui {

// Grey copies of pictures, for widgets shown disabled without a picture of their own for it.
// A copy is made once per picture and kept.
class GreyTextures {
public:
    static GreyTextures* getInstance();

    // The grey copy of `texture`, read again from its file; null (with a log line) for a
    // texture that has no file, such as rendered text.
    RefPtr<Texture2D> greyOf(Texture2D* texture);
    void clear() { entries_.clear(); }

private:
    GreyTextures() = default;

    struct Entry {
        RefPtr<Texture2D> source;  // keeps the key's address from being reused
        RefPtr<Texture2D> grey;
    };
    std::unordered_map<const Texture2D*, Entry> entries_;
};

}  // namespace ui
}  // namespace engine
