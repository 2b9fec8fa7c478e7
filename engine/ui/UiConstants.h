#pragma once

namespace engine {
namespace ui {

// Tunings of the widgets, in one place.

// A touch that moves farther than this (design units, along either axis) from where it began
// is a drag of the container it began on, no longer a tap.
constexpr float kDefaultScrollThreshold = 10.0f;
// How much larger a button with the pressed action is drawn while pressed.
constexpr float kPressedZoomScale = 0.1f;
// Release speeds (design units a second) below this end a flick at once.
constexpr float kInertiaMinimumSpeed = 30.0f;
// The part of a flick's speed kept after each second.
constexpr float kInertiaFrictionPerSecond = 0.02f;
// How far back the release speed of a drag is measured, in seconds.
constexpr float kInertiaSampleSeconds = 0.1f;
// A page view without its own threshold turns the page when dragged this part of its width.
constexpr float kDefaultPageTurnFraction = 0.5f;
// How long a page view takes to settle on a page after the finger lets go, in seconds.
constexpr float kPageSettleSeconds = 0.3f;
// The text of an edit box keeps this far (design units) from the box's left edge.
constexpr float kEditBoxTextPadding = 6.0f;
// Fixed priority of the listener that ends editing when a touch begins outside the edit box:
// below every scene listener, so it sees the touch first and lets it go on.
constexpr int kEditBoxOutsideTouchPriority = -1000000;

}  // namespace ui
}  // namespace engine
