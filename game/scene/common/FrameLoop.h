#pragma once

#include <string>
#include <vector>

namespace engine {
class Sprite;
}

// The endless frame animation of a cage picture (an item or a hamster): the named pictures of
// `folder` shown in turn at `delay` seconds each, back to the first after every pass.
class FrameLoop {
public:
    // Runs it on the sprite when there are two or more pictures; false (nothing runs) otherwise
    // or when no picture can be read.
    static bool run(engine::Sprite* sprite, const std::string& folder,
                    const std::vector<std::string>& names, float delay);

    FrameLoop() = delete;
};
