/*
 * Looks up a post's text by service and place; a missing setting counts as empty text.
 */
#include "game/platform/SnsPostText.h"

#include "game/util/Config.h"
#include "game/util/StringUtil.h"

std::string SnsPostText::get(const char* service, int place) {
    const std::string key = formatString("post_string_%d", place);
    const char* text = Config::getInstance()->getString("sns", service, key.c_str(), nullptr);
    return replaceSNSMessage(text ? text : "");
}
