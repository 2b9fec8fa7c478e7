#pragma once

#include "engine/action/ProgressTarget.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

namespace engine {

// Shows part of a sprite's picture by a percentage (0 to 100): a bar growing from its midpoint
// along the axes its change rate names. Midpoint (0, 0) with change rate (1, 0) fills from the
// left; (1, 0) from the right; change rate (0, 1) grows upwards from the bottom. The sprite is
// drawn in the timer's place, with its colour and opacity times the timer's. ProgressTo and
// ProgressFromTo drive the percentage.
class ProgressTimer : public Node, public ProgressTarget {
public:
    // The only kind the game shows.
    enum class Type { BAR };

    // Null without a sprite.
    static RefPtr<ProgressTimer> create(RefPtr<Sprite> sprite);
    bool initWithSprite(RefPtr<Sprite> sprite);

    void setType(Type type) { type_ = type; }
    Type getType() const { return type_; }
    // Each coordinate from 0 to 1; other values are clamped.
    void setMidpoint(const Vec2& midpoint);
    const Vec2& getMidpoint() const { return midpoint_; }
    void setBarChangeRate(const Vec2& rate);
    const Vec2& getBarChangeRate() const { return barChangeRate_; }
    // Clamped to 0 … 100.
    void setPercentage(float percentage) override;
    float getPercentage() const override { return percentage_; }

    void setSprite(RefPtr<Sprite> sprite);
    Sprite* getSprite() const { return sprite_.get(); }

    void draw(Renderer& renderer, const AffineTransform& transform) override;

protected:
    ProgressTimer();

private:
    // The part of the picture shown, in fractions of its size from the bottom-left.
    Rect shownFraction() const;

    RefPtr<Sprite> sprite_;
    Type type_ = Type::BAR;
    Vec2 midpoint_ = Vec2(0.5f, 0.5f);
    Vec2 barChangeRate_ = Vec2(1.0f, 1.0f);
    float percentage_ = 0.0f;
};

}  // namespace engine
