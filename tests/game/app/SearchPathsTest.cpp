#include <gtest/gtest.h>

#include <string>

#include "engine/platform/FileUtils.h"
#include "engine/platform/Language.h"
#include "game/app/AppDelegate.h"
#include "support/BuiltAssets.h"

namespace {

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Pictures named without a language folder, as the layout files name them: the device
// language's own version where the build drew one, else the Japanese set's. The languages
// follow one another in one process, as the tests and the desktop program's runs do.
TEST(SearchPathsTest, APictureNamedPlainlyIsTheLanguagesOwnElseTheJapaneseOne) {
    const char* const kLabelled = "Shop/shop_ham_title_get.png";   // drawn in every language
    const char* const kUnlabelled = "Shop/shop_ham_getwindow.png";  // one picture for all
    BuiltAssets assets("en");
    engine::FileUtils* files = engine::FileUtils::getInstance();
    for (const char* language : {"en", "zh", "ja", "en", "ja"}) {
        SCOPED_TRACE(language);
        engine::Language::setOverride(language);
        AppDelegate::addSearchPaths();
        EXPECT_TRUE(endsWith(files->fullPathForFilename(kLabelled),
                             std::string("/") + language + "/res/" + kLabelled))
            << files->fullPathForFilename(kLabelled);
        EXPECT_TRUE(endsWith(files->fullPathForFilename(kUnlabelled),
                             std::string("/ja/res/") + kUnlabelled))
            << files->fullPathForFilename(kUnlabelled);
    }
}

}  // namespace
