/*
 * Copies the built language tables to a temporary folder, spoils one of them and runs the data
 * check on the copy. The untouched copy must pass with exit code 0; each spoiled one must give 1
 * and a message that names the place. The cases are independent because the copy is thrown away
 * and made anew before each.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "desktop/SaveCommand.h"
#include "support/BuiltAssets.h"

namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The temporary stream is closed when the statement ends, so the check that follows sees the whole
// text.
void writeFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Replaces the first `from` in the file by `to`.
void edit(const fs::path& path, const std::string& from, const std::string& to) {
    // Only the first match is changed. A text that is not found fails the test, since otherwise
    // the table would stay as built and the case would prove nothing.
    std::string text = readFile(path);
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from << " in " << path;
    text.replace(at, from.size(), to);
    writeFile(path, text);
}

// `hamcage data check` on a copy of the built tables (the Japanese ones and their English and
// Chinese copies), one of them spoiled in a way a hand edit or a careless generator could.
class DataCheckLanguagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/hamcage-datacheck-XXXXXX";
        dir_ = mkdtemp(pattern);
        for (const char* part : {"ja/res/Data", "en/res/Data", "zh/res/Data"}) {
            fs::create_directories(dir_ / part);
            fs::copy(fs::path(BuiltAssets::root()) / part, dir_ / part,
                     fs::copy_options::recursive);
        }
        // This one lies outside the Data folders, so the loop above does not bring it along.
        fs::copy_file(fs::path(BuiltAssets::root()) / "ja/Localizable.strings",
                      dir_ / "ja/Localizable.strings");
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Joins both streams, so a case can look for its message without knowing which one carries it.
    int check(std::string& output) const {
        std::ostringstream out;
        std::ostringstream err;
        const int code = runDataCommand({"check", "--assets", dir_.string()}, out, err);
        output = out.str() + err.str();
        return code;
    }

    fs::path dir_;
};

TEST_F(DataCheckLanguagesTest, TheBuiltTablesAgreeInEveryLanguage) {
    std::string output;
    EXPECT_EQ(check(output), 0) << output;
    EXPECT_NE(output.find("no problems"), std::string::npos) << output;
}

TEST_F(DataCheckLanguagesTest, EachDifferenceFromTheJapaneseIsNamedWithFileLineAndColumn) {
    // The folders of the copy in use (each case gets a fresh one).
    const auto english = [this] { return dir_ / "en/res/Data"; };
    // A function and not a stored path, because SetUp changes dir_ for each case and an older path
    // would point to a removed folder.
    const auto chinese = [this] { return dir_ / "zh/res/Data"; };
    const struct {
        const char* label;
        std::function<void()> spoil;
        const char* named;
    } cases[] = {
        {"a price changed",
         [&] {
             // The neighbouring columns are part of the search, so that a bare 80 elsewhere in the
             // table is not hit first.
             edit(english() / "master_item_data.txt", "\t0\t80\ttoy_01.png", "\t0\t81\ttoy_01.png");
         },
         "en/res/Data/master_item_data.txt:1: column 6: \"81\" where the Japanese table "
         "has \"80\""},
        {"a picture renamed",
         [&] { edit(chinese() / "master_item_data.txt", "toy_02.png", "toy_2.png"); },
         "zh/res/Data/master_item_data.txt:2: column 7"},
        {"a text left empty",
         [&] { edit(english() / "hamster_data_list.txt", "\tMochi\t", "\t\t"); },
         "en/res/Data/hamster_data_list.txt:1: column 6: no text"},
        {"Japanese left in the English",
         [&] { edit(english() / "hamster_data_list.txt", "\tMochi\t", "\tもち\t"); },
         "en/res/Data/hamster_data_list.txt:1: column 6: \"もち\" holds U+3082"},
        {"the rows lost", [&] { writeFile(english() / "master_item_data.txt", ""); },
         "en/res/Data/master_item_data.txt:1: column 0: 0 rows, the Japanese table has 36"},
        {"a table missing", [&] { fs::remove(chinese() / "freai_data_list.txt"); },
         "zh/res/Data/freai_data_list.txt: missing, so its texts would show in Japanese"},
    };
    for (const auto& c : cases) {
        // The framework has already called SetUp once and will call TearDown once at the end, so
        // this pair in the middle keeps the calls balanced and leaves no folder behind. Without it
        // the damage of earlier cases would pile up and their messages would appear in later ones.
        TearDown();  // a fresh copy for each case
        SetUp();
        c.spoil();
        std::string output;
        EXPECT_EQ(check(output), 1) << c.label << "\n" << output;
        // A part of the output is enough, as one edit may lead to more than one message.
        EXPECT_NE(output.find(c.named), std::string::npos) << c.label << "\n" << output;
    }
}

}  // namespace
