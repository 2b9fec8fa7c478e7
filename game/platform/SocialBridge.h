#pragma once

#include <string>

// Posting to social networks on the Java side; completions come back as onSNSComplete.
class SocialBridge {
public:
    static void postFaceBook(const std::string& text, const std::string& imagePath,
                             int requestCode);
    // imagePath may be empty (a text-only tweet).
    static void postTwitter(const std::string& text, const std::string& imagePath, int requestCode);
    static void postLine(const std::string& text, int requestCode);
    // isAsset: one of the app's packaged files; isMovie: a movie rather than a picture.
    static void postInstagram(const std::string& path, bool isAsset, bool isMovie, int requestCode);

    SocialBridge() = delete;
};
