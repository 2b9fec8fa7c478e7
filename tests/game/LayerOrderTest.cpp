/*
 * Enforces the layer order of the game's source folders by reading the sources as text. The README
 * list gives each layer a rank, folderOf and layerOf turn a path into a layer, and includesOf
 * collects the include lines that name game/ files. The tests then compare the ranks at both ends
 * of each include and gather the offending lines into one message, so a single run shows them all.
 * A new folder therefore needs an entry in the README, at the right height.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::string kGame = HAMCAGE_GAME_SOURCES;
// The engine is looked up as a sibling of the game folder, so the two must stay side by side.
const std::string kEngine = std::string(HAMCAGE_GAME_SOURCES) + "/../engine";
// Every screen folder under scene/ but the shared one sits on this entry of the list.
const std::string kScreenEntry = "scene/<screen>";

// The layer order as game/README.md lists it: "- `folder/` — ...", lowest first.
std::map<std::string, int> readLayers() {
    std::map<std::string, int> ranks;
    std::ifstream in(kGame + "/README.md");
    // Only lines that start as a list item with a lowercase folder name in backticks count. The
    // closing slash stays outside the group, so an entry `scene/common/` is stored as
    // "scene/common".
    const std::regex entry(R"(^- `([a-z<>/]+)/`)");
    std::string line;
    while (std::getline(in, line)) {
        std::smatch found;
        if (std::regex_search(line, found, entry)) {
            // The rank is the number of entries stored so far: 0 for the first, 1 for the second.
            // A repeated folder keeps its first rank and uses up no number.
            ranks.emplace(found[1].str(), static_cast<int>(ranks.size()));
        }
    }
    // A README that cannot be opened gives an empty map, not an error, so callers have to check
    // for what they need.
    return ranks;
}

// The folder a path below game/ belongs to: "popup", "scene/common", "scene/cage".
std::string folderOf(const std::string& relative) {
    const size_t slash = relative.find('/');
    // A file directly in game/ has no folder and gives "", which no README entry can match.
    if (slash == std::string::npos) {
        return "";
    }
    const std::string top = relative.substr(0, slash);
    if (top != "scene") {
        return top;
    }
    // Below scene/ the second part counts too: "scene/cage/MainScene.h" is cut at its second slash
    // and gives "scene/cage".
    const size_t next = relative.find('/', slash + 1);
    return next == std::string::npos ? top : relative.substr(0, next);
}

std::string layerOf(const std::string& folder) {
    // All screens share one entry and so one rank; the folder name itself is still needed to tell
    // two screens apart.
    return folder.rfind("scene/", 0) == 0 && folder != "scene/common" ? kScreenEntry : folder;
}

struct Include {
    std::string file;  // relative to the repository
    int line;
    std::string target;  // as written, "game/..."
};

std::vector<Include> includesOf(const std::string& root, const std::string& shownRoot) {
    std::vector<Include> found;
    // Only quoted paths that begin with game/ match; spaces around the # are allowed. The group
    // leaves out the quotes.
    const std::regex include(R"(^\s*#\s*include\s*"(game/[^"]+)\")");
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) {
            continue;
        }
        std::ifstream in(entry.path());
        std::string text;
        // Counting starts at 1 so that the reported file:line agrees with an editor.
        for (int number = 1; std::getline(in, text); ++number) {
            std::smatch match;
            if (std::regex_search(text, match, include)) {
                found.push_back({shownRoot + fs::relative(entry.path(), root).string(), number,
                                 match[1].str()});
            }
        }
    }
    return found;
}

std::string describe(const Include& include, const std::string& why) {
    return include.file + ":" + std::to_string(include.line) + ": #include \"" + include.target +
           "\" — " + why + "\n";
}

TEST(LayerOrderTest, TheReadmeListsTheLayers) {
    const std::map<std::string, int> layers = readLayers();
    // Only presence is checked, so the order of this list means nothing: tutorial comes before
    // scene/common here although its rank is higher.
    for (const char* folder : {"util", "data", "user", "rules", "ui", "popup", "tutorial",
                               "scene/common", "scene/<screen>", "app"}) {
        EXPECT_EQ(layers.count(folder), 1u) << folder;
    }
}

TEST(LayerOrderTest, EveryFolderOfGameIsALayer) {
    const std::map<std::string, int> layers = readLayers();
    std::string unknown;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(kGame)) {
        // The README describes the layers and belongs to none, so it is left out; any other file
        // directly in game/ is reported.
        if (!entry.is_regular_file() || entry.path().filename() == "README.md") {
            continue;
        }
        const std::string folder = folderOf(fs::relative(entry.path(), kGame).string());
        if (!layers.count(layerOf(folder))) {
            unknown +=
                fs::relative(entry.path(), kGame).string() + " is in no layer of README.md\n";
        }
    }
    EXPECT_TRUE(unknown.empty()) << unknown;
}

TEST(LayerOrderTest, NoFolderIncludesAHigherOneOrAnotherScreen) {
    const std::map<std::string, int> layers = readLayers();
    // Without any layers every include between folders would be reported as unknown, so stop at
    // the real cause.
    ASSERT_FALSE(layers.empty());
    std::string violations;
    for (const Include& include : includesOf(kGame, "game/")) {
        // Both paths start with "game/", whose 5 characters are dropped because folderOf expects a
        // path below game/.
        const std::string from = folderOf(include.file.substr(5));
        const std::string to = folderOf(include.target.substr(5));
        // This must come before the ranks are compared: files of one folder have equal ranks,
        // which further down counts as a violation.
        if (from == to) {
            continue;
        }
        const auto fromLayer = layers.find(layerOf(from));
        const auto toLayer = layers.find(layerOf(to));
        if (fromLayer == layers.end() || toLayer == layers.end()) {
            violations += describe(include, "a folder in no layer of game/README.md");
        } else if (toLayer->second > fromLayer->second) {
            // A lower rank may be included, a higher one may not: popup may use rules, but rules
            // may not use popup.
            violations += describe(include, from + "/ may not include the higher " + to + "/");
        } else if (toLayer->second == fromLayer->second) {
            // Each README entry has its own rank, so equal ranks in different folders can only be
            // two screens.
            violations += describe(include, "one screen may not include another (" + to +
                                                "/); go there through the navigator");
        }
    }
    EXPECT_TRUE(violations.empty()) << violations;
}

TEST(LayerOrderTest, TheEngineNeverIncludesTheGame) {
    std::string violations;
    for (const Include& include : includesOf(kEngine, "engine/")) {
        // includesOf returns nothing but includes of game/ files, so for the engine each one found
        // is a violation.
        violations += describe(include, "the engine may not include the game");
    }
    EXPECT_TRUE(violations.empty()) << violations;
}

// How a path is placed: a screen's folder is the screens' layer, the shared folder its own.
TEST(LayerOrderTest, TheFolderOfAPathIsItsLayer) {
    EXPECT_EQ(folderOf("popup/BuyConfirmPopup.cpp"), "popup");
    EXPECT_EQ(folderOf("scene/cage/MainScene.h"), "scene/cage");
    EXPECT_EQ(layerOf("scene/cage"), kScreenEntry);
    EXPECT_EQ(layerOf("scene/common"), "scene/common");
    const std::map<std::string, int> layers = readLayers();
    // map::at throws on a missing key, so the entries used below are checked first.
    ASSERT_TRUE(layers.count("popup") && layers.count("rules") && layers.count(kScreenEntry));
    EXPECT_LT(layers.at("rules"), layers.at("popup"));
    EXPECT_LT(layers.at("popup"), layers.at(kScreenEntry));
    EXPECT_LT(layers.at("scene/common"), layers.at("tutorial"));
}

}  // namespace
