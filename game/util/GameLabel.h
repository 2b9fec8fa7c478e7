#pragma once

#include <string>

#include "engine/render/Label.h"

// A text label in `fontFile`, or in the system font when the name is empty or the font file
// cannot be used, so that a missing font file costs the look, never the text.
engine::RefPtr<engine::Label> createGameLabel(const std::string& text, const std::string& fontFile,
                                              float fontSize);

// The same in the localized font (getLocalizedFont).
engine::RefPtr<engine::Label> createLocalizedLabel(const std::string& text, float fontSize);
