#pragma once

#include <string>

// The text of a social post: the remote setting "sns" / service / "post_string_<number>",
// with its placeholders filled in. The number names the place of the game that posts.
class SnsPostText {
public:
    static constexpr const char* kFacebook = "facebook";
    static constexpr const char* kTwitter = "twitter";
    static constexpr const char* kLine = "line";

    // Place numbers.
    static constexpr int kFureai = 1;
    static constexpr int kCamera = 2;
    static constexpr int kAlbum = 3;
    static constexpr int kAction = 4;

    static std::string get(const char* service, int place);

    SnsPostText() = delete;
};
