// Widget costs: loading a layout file of 200 nodes (a screen-sized list of 18 rows of ten
// widgets, pictures and texts cached after the first load), and copying its root, as lists
// copy a cell layout once per row.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/NodeLookup.h"
#include "engine/ui/Widget.h"

namespace {

using namespace engine;

// With the root and the list this gives 1 + 1 + 18 * 11 = 200 nodes. Both benchmarks check for
// exactly 200, so a change here or to the children of a row needs that check and the names changed
// too.
constexpr int kRows = 18;
// Pausing and resuming the timer costs time itself, so a whole batch of copies is made for each
// pause.
constexpr int kClonesPerIteration = 100;

void writePicture(const std::string& path, int width, int height, Uint32 argb) {
    // The pixel format matches the byte order of argb, so a colour such as 0xFFF0E0C0 can go to
    // the fill as it stands, without being mapped first.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(surface, nullptr, argb);
    IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
}

// One row: a container with ten widgets and pictures below it (eleven nodes with the row).
std::string row(int index) {
    std::ostringstream out;
    // Rows lie 50 apart, so row 0 is at y 1000 and row 17 at 1000 - 17 * 50 = 150.
    out << R"({"type": "layout", "name": "row_)" << index << R"(", "size": [600, 120], )"
        << R"("position": [20, )" << (1000 - index * 50) << R"(], "children": [
      {"type": "image", "name": "img_base", "image": "base.png", "position": [300, 60],
       "size": [600, 120], "scale9": true},
      {"type": "image", "name": "img_item", "image": "item.png", "position": [60, 60]},
      {"type": "sprite", "name": "ic_new", "image": "badge.png", "position": [100, 100]},
      {"type": "text", "name": "txt_name", "text": "ひまわりのたね", "fontSize": 24,
       "textColor": [0, 0, 0], "position": [250, 90]},
      {"type": "text", "name": "txt_desc_1", "text": "ハムスターの大好物", "fontSize": 18,
       "position": [250, 60]},
      {"type": "text", "name": "txt_tane", "text": "120", "fontSize": 22, "position": [450, 30]},
      {"type": "button", "name": "btn_buy", "normal": "button.png", "pressed": "button.png",
       "disabled": "button_off.png", "pressedAction": true, "position": [540, 40],
       "swallowTouches": false},
      {"type": "checkbox", "name": "chk_delete", "background": "box.png", "cross": "cross.png",
       "position": [580, 100]},
      {"type": "loadingbar", "name": "lb_natuki", "image": "bar.png", "percent": 60,
       "position": [300, 10]},
      {"type": "node", "name": "holder", "position": [10, 10]}
    ]})";
    return out.str();
}

// The root, its list and 18 rows of eleven nodes: 200 nodes below the file's own node.
std::string layoutText() {
    std::ostringstream out;
    out << R"({"format": "hamcage-layout", "version": 1, "node": {"type": "node", "children": [)"
        << R"({"type": "layout", "name": "root", "size": [640, 1136], "children": [)"
        << R"({"type": "listview", "name": "listview", "size": [640, 1000], "children": [)";
    for (int i = 0; i < kRows; ++i) {
        // The comma goes before each row but the first, as JSON takes none after the last element.
        out << (i ? "," : "") << row(i);
    }
    out << "]}]}]}}";
    return out.str();
}

// Counts the node itself too, so a leaf gives 1 and a row with its ten children 11. The node must
// not be null.
int countNodes(Node* node) {
    int count = 1;
    for (const RefPtr<Node>& child : node->getChildren()) {
        count += countNodes(child.get());
    }
    return count;
}

// Pictures and the layout in a temporary resource root, with the director made.
class LayoutFixture {
public:
    LayoutFixture() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "hamcage-bench-XXXXXX").string();
        // mkdtemp fills in the X's within the buffer itself, so pattern holds the folder's real
        // name only after the call.
        directory_ = mkdtemp(pattern.data()) ? pattern : std::string();
        writePicture(directory_ + "/base.png", 30, 30, 0xFFF0E0C0);
        writePicture(directory_ + "/item.png", 80, 80, 0xFF80C040);
        writePicture(directory_ + "/badge.png", 30, 20, 0xFFFF2020);
        writePicture(directory_ + "/button.png", 100, 50, 0xFF2080FF);
        writePicture(directory_ + "/button_off.png", 100, 50, 0xFF808080);
        writePicture(directory_ + "/box.png", 30, 30, 0xFFFFFFFF);
        writePicture(directory_ + "/cross.png", 30, 30, 0xFF000000);
        writePicture(directory_ + "/bar.png", 400, 12, 0xFFFF80A0);
        // The unnamed stream closes at the end of this statement, so the layout is complete on
        // disk before a benchmark loads it. They ask for it as SceneBench.csb, though the file
        // written is the .json one.
        std::ofstream(directory_ + "/SceneBench.json") << layoutText();
        Director::getInstance()->reset();
        FileUtils* files = FileUtils::getInstance();
        files->setResourceRoot(directory_ + "/");
        files->setSearchPaths({});
    }
    ~LayoutFixture() {
        Director::getInstance()->reset();
        // With an error code the removal reports its failure there and does not throw out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(directory_, ignored);
    }

private:
    std::string directory_;
};

void BM_Load200NodeLayout(benchmark::State& state) {
    // Declared first and so destroyed last: the nodes below are released before the director is
    // reset and the pictures are deleted.
    LayoutFixture fixture;
    // This untimed load fills the caches, so that the loop measures building the nodes and not the
    // first decoding of pictures.
    RefPtr<Node> warm = ui::LayoutLoader::createNode("SceneBench.csb");
    Node* root = warm ? ui::NodeLookup::seekNodeByName(warm, "root") : nullptr;
    // A missing or partial layout would load faster and give a flattering time, so anything but
    // the full tree ends the benchmark with an error.
    if (!root || countNodes(root) != 200) {
        state.SkipWithError("the layout did not load as 200 nodes");
        return;
    }
    for (auto _ : state) {
        // The reference is dropped at the end of each pass, inside the timed part, so the time
        // covers letting go of the tree as well as loading it.
        RefPtr<Node> loaded = ui::LayoutLoader::createNode("SceneBench.csb");
        benchmark::DoNotOptimize(loaded.get());
    }
}
BENCHMARK(BM_Load200NodeLayout)->Unit(benchmark::kMillisecond);

void BM_Clone200NodeLayout(benchmark::State& state) {
    LayoutFixture fixture;
    RefPtr<Node> loaded = ui::LayoutLoader::createNode("SceneBench.csb");
    auto* root = loaded ? ui::NodeLookup::seekWidgetByName(loaded, "root") : nullptr;
    if (!root || countNodes(root) != 200) {
        state.SkipWithError("the layout did not load as 200 nodes");
        return;
    }
    std::vector<RefPtr<ui::Widget>> clones;
    // The room is made once, before timing. clear() keeps the capacity, so no pass measures the
    // vector growing.
    clones.reserve(kClonesPerIteration);
    for (auto _ : state) {
        for (int i = 0; i < kClonesPerIteration; ++i) {
            clones.push_back(root->clone());
        }
        // Destroying the copies is kept out of the time, unlike in the load benchmark.
        state.PauseTiming();
        clones.clear();
        state.ResumeTiming();
    }
    // Seconds per copy.
    state.counters["per_clone"] =
        benchmark::Counter(kClonesPerIteration, benchmark::Counter::kIsIterationInvariantRate |
                                                    benchmark::Counter::kInvert);
}
BENCHMARK(BM_Clone200NodeLayout)->Unit(benchmark::kMillisecond);

}  // namespace
