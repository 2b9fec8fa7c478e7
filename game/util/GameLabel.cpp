/*
 * Builds text labels, trying a TTF font first and the system font second; the localized variant
 * only chooses the font name.
 */
#include "game/util/GameLabel.h"

#include "game/util/Localization.h"

engine::RefPtr<engine::Label> createGameLabel(const std::string& text, const std::string& fontFile,
                                              float fontSize) {
    if (!fontFile.empty()) {
        if (engine::RefPtr<engine::Label> label =
                engine::Label::createWithTTF(text, fontFile, fontSize)) {
            return label;
        }
    }
    // Reached for an empty font name, as getLocalizedFont gives for Chinese, and for a null TTF
    // label.
    return engine::Label::createWithSystemFont(text, fontSize);
}

engine::RefPtr<engine::Label> createLocalizedLabel(const std::string& text, float fontSize) {
    return createGameLabel(text, getLocalizedFont(), fontSize);
}
