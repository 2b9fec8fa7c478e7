#pragma once

#include <string>
#include <vector>

// Fills the "%s" and "%d" of a message text, in order, with `values` already written as text.
// The message files come from outside, so the text is never used as a printf format: other
// '%' signs stay as they are, "%%" becomes '%', and directives without a value are left out.
std::string formatMessage(const std::string& format, const std::vector<std::string>& values);
