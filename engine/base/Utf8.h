#pragma once

#include <cstddef>
#include <string>

namespace engine {

// UTF-8 text counted in characters (code points), as players count the letters of a name.
namespace utf8 {

// The characters of `text`; a byte that starts no valid sequence counts as one.
std::size_t length(const std::string& text);
// The first `count` characters of `text` (all of it when it is shorter).
std::string truncate(const std::string& text, std::size_t count);
// `text` without its last character.
std::string dropLast(const std::string& text);
// `text` with every byte that is not part of a well-formed sequence removed.
std::string sanitize(const std::string& text);

}  // namespace utf8
}  // namespace engine
