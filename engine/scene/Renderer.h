#pragma once

namespace engine {

// What a frame is drawn with. The director visits the running scene with it once per frame
// (nodes paint themselves in Node::draw); without one, frames run without drawing.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void beginFrame() {}
    virtual void endFrame() {}
};

}  // namespace engine
