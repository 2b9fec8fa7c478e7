// The asset tree the build assembled: every picture the manifest and the master data name,
// the font, the music and effects, the heart armature and the shared clip.

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/AudioPlayer.h"
#include "engine/platform/FileUtils.h"
#include "game/data/DataTable.h"
#include "game/util/AudioManager.h"
#include "game/util/Localization.h"
#include "support/BuiltAssets.h"

namespace {

// Gathers count bytes from offset at into one number, highest byte first: 00 00 02 80 gives 640.
// Reading stops at the end of the string, so an offset past it yields 0 and a field cut short
// yields only the bytes present. Callers that must notice this test the size first, as pngSize and
// mp3Seconds do.
uint32_t bigEndian(const std::string& bytes, size_t at, int count) {
    uint32_t value = 0;
    for (int i = 0; i < count && at + i < bytes.size(); ++i) {
        // A plain char may be signed, and 0x89 would then widen to 0xFFFFFF89 and overwrite the
        // bytes already gathered.
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

struct PngSize {
    // While this is false, width and height are just zeros, not a measured size.
    bool valid = false;
    int width = 0;
    int height = 0;
};

// Looks at the header alone and decodes no pixels, so a valid result says nothing about the
// picture data behind it.
PngSize pngSize(const std::string& bytes) {
    static const std::string signature("\x89PNG\r\n\x1a\n", 8);
    PngSize size;
    // 33 bytes are the 8 of the signature plus the whole IHDR chunk: length 4, type 4, data 13,
    // checksum 4. Testing the size first keeps the compares and reads below inside the string.
    if (bytes.size() < 33 || bytes.compare(0, 8, signature) != 0 ||
        bytes.compare(12, 4, "IHDR") != 0) {
        return size;
    }
    size.valid = true;
    size.width = static_cast<int>(bigEndian(bytes, 16, 4));
    size.height = static_cast<int>(bigEndian(bytes, 20, 4));
    return size;
}

TEST(AssetTreeTest, EveryManifestPictureIsAPngOfItsSize) {
    const auto rows = BuiltAssets::sourceTable("pictures/manifest.tsv");
    // An empty table would let the loop pass without checking anything.
    ASSERT_GT(rows.size(), 1000u) << "the picture manifest was not found";
    for (const std::vector<std::string>& row : rows) {
        // Must come before row[1] and row[2] are indexed for the width and height.
        ASSERT_GE(row.size(), 4u) << row[0];
        const PngSize size = pngSize(BuiltAssets::read("ja/res/" + row[0]));
        if (!size.valid) {
            ADD_FAILURE() << "ja/res/" << row[0] << " is missing or not a PNG";
            // Skips the size checks, which would only repeat the failure with zeros, and goes on
            // so that one run lists every bad picture.
            continue;
        }
        EXPECT_EQ(size.width, std::stoi(row[1])) << row[0];
        EXPECT_EQ(size.height, std::stoi(row[2])) << row[0];
    }
}

// The picture names of the master data, each with the table that names it.
std::map<std::string, std::string> masterDataPictures(const DataTable& table) {
    // Keyed by path below the res folder, the form of the manifest's first column, so the caller
    // can compare the two directly.
    std::map<std::string, std::string> pictures;
    auto add = [&pictures](const std::string& folder, const std::string& name, const char* file) {
        if (!name.empty()) {
            // emplace keeps the first entry, so a picture named by several tables is reported
            // under the one read first: a frame shared by a hamster and an action counts as the
            // hamster table's.
            pictures.emplace(folder + name, file);
        }
    };
    for (const auto& [no, item] : table.getMasterItemDataMap()) {
        add("Item/", item.image, DataTable::kMasterItemFile);
    }
    for (const auto& [no, object] : table.getObjectDataMap()) {
        for (const std::string& image : object.images) {
            add("Object/", image, DataTable::kObjectFile);
        }
        for (const std::string& image : object.backImages) {
            add("Object/", image, DataTable::kObjectFile);
        }
    }
    for (const auto& [id, hamster] : table.getHamsterDataMap()) {
        add("Hamster/", hamster.icon, DataTable::kHamsterFile);
        for (const std::string& frame : hamster.frames) {
            add("Hamster/", frame, DataTable::kHamsterFile);
        }
        add("Hamster/", hamster.extraText, DataTable::kHamsterFile);  // the silhouette
    }
    for (const auto& [id, action] : table.getActionDataMap()) {
        for (const std::string& frame : action.frames) {
            add("Hamster/", frame, DataTable::kActionFile);
        }
    }
    for (const auto& [id, entry] : table.getHamsterActionListDataMap()) {
        add("Hamster/", entry.seenImage, DataTable::kHamsterActionListFile);
        add("Hamster/", entry.unseenImage, DataTable::kHamsterActionListFile);
    }
    for (const auto& [id, row] : table.getFreaiDataMap()) {
        for (const std::string& frame : row.frames) {
            add("Hamster/fureai/", frame, DataTable::kFreaiFile);
        }
        // Balloon image numbers count from 0, their pictures from 1.
        auto balloon = [&add](int image) {
            // Image 0 becomes fureai_fukidashi_1.png. The name is never empty, so unlike the other
            // columns a balloon number always adds a picture.
            add("Popup/fureai/", "fureai_fukidashi_" + std::to_string(image + 1) + ".png",
                DataTable::kFreaiFile);
        };
        balloon(row.greetingImage);
        for (int image : row.randomImages) {
            balloon(image);
        }
        balloon(row.afterImage);
    }
    return pictures;
}

TEST(AssetTreeTest, EveryPictureTheMasterDataNamesIsInTheTree) {
    BuiltAssets assets;
    DataTable* table = DataTable::getInstance();
    table->load();
    // Doubles as proof that the load worked; a change in the number of hamsters has to be made
    // here too.
    ASSERT_EQ(table->getHamsterDataSize(), 15) << "the master data was not found in the tree";
    std::set<std::string> listed;
    for (const std::vector<std::string>& row : BuiltAssets::sourceTable("pictures/manifest.tsv")) {
        listed.insert(row[0]);
    }
    const std::map<std::string, std::string> pictures = masterDataPictures(*table);
    EXPECT_GT(pictures.size(), 700u);
    for (const auto& [picture, file] : pictures) {
        // Found the way the screens find it: the language's variant, else the Japanese one.
        EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(LocalizedRes(picture)))
            << file << " names " << picture << ", which the tree lacks";
        // Checked apart from the file itself: only pictures in the manifest have their size
        // compared by the test above.
        EXPECT_TRUE(listed.count(picture))
            << file << " names " << picture << ", which the manifest lacks";
    }
    table->load();
}

// The TrueType font's character map, as format 4 segments or format 12 groups.
class CharacterMap {
public:
    // Walks the table directory, which follows a 12-byte header in records of 16 bytes: the tag
    // comes first and the table's offset 8 bytes in. The font string is kept by reference, so it
    // must outlive this object; a temporary would not do.
    explicit CharacterMap(const std::string& font) : font_(font) {
        const int tables = static_cast<int>(bigEndian(font, 4, 2));
        for (int i = 0; i < tables; ++i) {
            const size_t record = 12 + 16 * static_cast<size_t>(i);
            if (font.compare(record, 4, "cmap") == 0) {
                readCmap(bigEndian(font, record + 8, 4));
            }
        }
    }
    // True when a range of any subtable read contains the code point. Glyph numbers are not read,
    // so this does not prove that the font draws a shape for it.
    bool covers(uint32_t codepoint) const {
        for (const auto& [first, last] : ranges_) {
            if (codepoint >= first && codepoint <= last) {
                return true;
            }
        }
        return false;
    }
    bool empty() const { return ranges_.empty(); }

private:
    // The subtable records start 4 bytes into the table and take 8 bytes each, the last 4 being an
    // offset counted from the start of cmap, not of the file. Subtables of other formats add
    // nothing, and the same range may be stored twice, which does not change what covers()
    // answers.
    void readCmap(size_t cmap) {
        const int subtables = static_cast<int>(bigEndian(font_, cmap + 2, 2));
        for (int i = 0; i < subtables; ++i) {
            const size_t at = cmap + bigEndian(font_, cmap + 4 + 8 * i + 4, 4);
            const uint32_t format = bigEndian(font_, at, 2);
            if (format == 4) {
                // The header stores twice the segment count, hence the halving.
                const int segments = static_cast<int>(bigEndian(font_, at + 6, 2) / 2);
                for (int s = 0; s < segments; ++s) {
                    const uint32_t last = bigEndian(font_, at + 14 + 2 * s, 2);
                    // Two padding bytes separate the end codes from the start codes. With 3
                    // segments the ends lie at 14, 16 and 18, the padding at 20 and the starts at
                    // 22, 24 and 26.
                    const uint32_t first = bigEndian(font_, at + 16 + 2 * (segments + s), 2);
                    // Format 4 closes its list with a segment at 0xFFFF that stands for no
                    // character.
                    if (first != 0xFFFF) {
                        ranges_.emplace_back(first, last);
                    }
                }
            } else if (format == 12) {
                const uint32_t groups = bigEndian(font_, at + 12, 4);
                for (uint32_t g = 0; g < groups; ++g) {
                    // Each 12-byte group holds its first code point, its last one and a glyph
                    // number, which is not needed here.
                    ranges_.emplace_back(bigEndian(font_, at + 16 + 12 * g, 4),
                                         bigEndian(font_, at + 20 + 12 * g, 4));
                }
            }
        }
    }

    const std::string& font_;
    std::vector<std::pair<uint32_t, uint32_t>> ranges_;
};

TEST(AssetTreeTest, FontIsATrueTypeFontForJapaneseWithItsLicence) {
    BuiltAssets assets;
    const std::string path = engine::FileUtils::getInstance()->fullPathForFilename("uzura.ttf");
    ASSERT_FALSE(path.empty()) << "uzura.ttf is not found through the search paths";
    const std::string font = BuiltAssets::read("fonts/uzura.ttf");
    ASSERT_EQ(bigEndian(font, 0, 4), 0x00010000u) << "not a TrueType font";
    // The map refers to the string above, which therefore has to stay a named variable in this
    // scope.
    const CharacterMap characters(font);
    ASSERT_FALSE(characters.empty()) << "no character map";
    // Kana, the long vowel mark, kanji of the texts, full-width punctuation and Latin letters.
    for (uint32_t codepoint : {0x3042u, 0x3093u, 0x30CFu, 0x30E0u, 0x30FCu, 0x732Bu, 0x5339u,
                               0x4E2Du, 0xFF01u, 0x3001u, 0x0041u, 0x007Au, 0x0030u}) {
        EXPECT_TRUE(characters.covers(codepoint)) << "U+" << std::hex << codepoint;
    }
    EXPECT_GT(BuiltAssets::read("fonts/uzura.ttf.copyright").size(), 100u);
    EXPECT_NE(BuiltAssets::read("fonts/uzura.ttf.Apache-2.0").find("Apache License"),
              std::string::npos);
}

// Seconds of an MPEG-1 or MPEG-2 layer III file, summed over its frames; negative when a frame
// header is broken or there is none.
double mp3Seconds(const std::string& bytes) {
    // Kilobits per second by the header's 4-bit index. The zeros at both ends, like those in the
    // rate tables, mark entries whose frame length cannot be computed, and they make the function
    // return -1.
    static const int kBitrates[16] = {0,   32,  40,  48,  56,  64,  80,  96,
                                      112, 128, 160, 192, 224, 256, 320, 0};
    static const int kBitrates2[16] = {0,  8,  16, 24,  32,  40,  48,  56,
                                       64, 80, 96, 112, 128, 144, 160, 0};
    static const int kRates[4] = {44100, 48000, 32000, 0};
    static const int kRates2[4] = {22050, 24000, 16000, 0};  // MPEG-2: half the samples
    size_t at = 0;
    if (bytes.compare(0, 3, "ID3") == 0 && bytes.size() > 10) {
        // An ID3 tag gives its size in four bytes of 7 bits each, not counting its own 10-byte
        // header. Size bytes 00 00 02 01 mean 2 * 128 + 1 = 257, so the first frame is sought at
        // 267.
        at = 10 + ((bytes[6] & 0x7F) << 21 | (bytes[7] & 0x7F) << 14 | (bytes[8] & 0x7F) << 7 |
                   (bytes[9] & 0x7F));
    }
    double seconds = 0;
    int frames = 0;
    while (at + 4 <= bytes.size()) {
        const uint32_t header = bigEndian(bytes, at, 4);
        // Every frame starts with 11 set bits. Other bytes, such as a tag at the end, stop the sum
        // and keep what was counted; if they come first, frames is still 0 and the result is -1.
        if ((header & 0xFFE00000u) != 0xFFE00000u) {
            break;
        }
        const bool mpeg1 = (header >> 19 & 3) == 3;
        const int bitrate = (mpeg1 ? kBitrates : kBitrates2)[header >> 12 & 15];
        const int rate = (mpeg1 ? kRates : kRates2)[header >> 10 & 3];
        if ((header >> 17 & 3) != 1 || bitrate == 0 || rate == 0) {
            return -1;
        }
        const int samples = mpeg1 ? 1152 : 576;
        // Bytes in the frame, the header included, plus one if the padding bit is set. At 128
        // kbit/s and 44100 Hz that is 144 * 128 * 1000 / 44100 = 417 after rounding down, for 1152
        // / 44100 or about 0.026 seconds of sound. The rounding must stay, or the next header is
        // missed.
        const size_t length = samples / 8 * bitrate * 1000 / rate + (header >> 9 & 1);
        seconds += static_cast<double>(samples) / rate;
        at += length;
        ++frames;
    }
    return frames > 0 ? seconds : -1;
}

// The files the game's sound table names: short music loops and shorter effects, each its own
// sound, and each one the engine's audio player starts.
TEST(AssetTreeTest, MusicLoopsAndEffectsAreDistinctPlayableMp3Files) {
    struct Sound {
        std::string file;
        bool music;
    };
    std::vector<Sound> sounds;
    for (int bgm = 0; bgm < AudioManager::BGM_COUNT; ++bgm) {
        sounds.push_back({AudioManager::getBGMFileName(bgm), true});
    }
    for (int se = 0; se < AudioManager::SE_COUNT; ++se) {
        sounds.push_back({AudioManager::getSEFileName(se), false});
    }
    // SDL reads this when its audio starts, so it is set before the player is first fetched. The
    // dummy driver lets the test run on a machine without a sound device.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    BuiltAssets assets;
    engine::AudioPlayer* player = engine::AudioPlayer::getInstance();
    ASSERT_TRUE(player->isOpen());
    std::set<std::string> contents;
    for (const Sound& sound : sounds) {
        // Found the way the audio player finds it, through the "Sound" search path.
        ASSERT_FALSE(engine::FileUtils::getInstance()->fullPathForFilename(sound.file).empty())
            << sound.file << " is not found through the search paths";
        const std::string bytes = BuiltAssets::read("Sound/" + sound.file);
        const double seconds = mp3Seconds(bytes);
        // The lower limits also catch the -1 of a file that could not be measured.
        EXPECT_GE(seconds, sound.music ? 4.0 : 0.05) << sound.file;
        EXPECT_LE(seconds, sound.music ? 60.0 : 3.0) << sound.file;
        // The set holds whole file contents, so a copy under another name is found.
        EXPECT_TRUE(contents.insert(bytes).second) << sound.file << " repeats another file";
        if (sound.music) {
            player->playBackgroundMusic(sound.file, true);
            EXPECT_TRUE(player->isBackgroundMusicPlaying()) << sound.file;
            // Stopped each time, so that the next check cannot pass on music still running from
            // this file.
            player->stopBackgroundMusic();
        } else {
            EXPECT_GE(player->playEffect(sound.file), 0) << sound.file;
        }
    }
    engine::AudioPlayer::end();
}

TEST(AssetTreeTest, HeartArmatureHasItsThreeMovementsAndItsPictures) {
    const std::string text = BuiltAssets::read("ja/res/anim/HeartAnime/HeartAnime.ExportJson");
    rapidjson::Document armature;
    armature.Parse(text.c_str(), text.size());
    // Has to hold before any member is read, since operator[] needs an object.
    ASSERT_TRUE(armature.IsObject()) << "HeartAnime.ExportJson is missing or does not parse";
    EXPECT_STREQ(armature["format"].GetString(), "hamcage-armature");
    EXPECT_EQ(armature["version"].GetInt(), 1);
    EXPECT_STREQ(armature["name"].GetString(), "HeartAnime");

    std::set<std::string> images;
    for (const auto& image : armature["images"].GetObject()) {
        images.insert(image.name.GetString());
        const std::string picture =
            std::string("ja/res/anim/HeartAnime/") + image.value.GetString();
        EXPECT_TRUE(pngSize(BuiltAssets::read(picture)).valid) << picture;
    }
    std::set<std::string> bones;
    for (const auto& bone : armature["bones"].GetArray()) {
        bones.insert(bone["name"].GetString());
        // Bones name an image by its key in "images", not by its file, so that set is filled
        // first; the tracks below depend on the bone set in the same way.
        EXPECT_TRUE(images.count(bone["image"].GetString())) << bone["name"].GetString();
    }
    const rapidjson::Value& movements = armature["movements"];
    for (const char* name : {"heart1", "heart2", "heart3"}) {
        ASSERT_TRUE(movements.HasMember(name)) << name;
        const rapidjson::Value& movement = movements[name];
        const int duration = movement["duration"].GetInt();
        EXPECT_GT(duration, 0) << name;
        ASSERT_GT(movement["tracks"].MemberCount(), 0u) << name;
        for (const auto& track : movement["tracks"].GetObject()) {
            EXPECT_TRUE(bones.count(track.name.GetString())) << name;
            // Starts at -1 for each track so that a first key at frame 0 passes. Keys must then
            // rise strictly: 0, 10, 10 fails at the second 10. The last may fall on the duration
            // itself.
            int previous = -1;
            for (const auto& key : track.value.GetArray()) {
                const int frame = key["frame"].GetInt();
                EXPECT_GT(frame, previous) << name << " / " << track.name.GetString();
                EXPECT_LE(frame, duration) << name << " / " << track.name.GetString();
                previous = frame;
            }
        }
    }
}

TEST(AssetTreeTest, SharedClipAndPostPictureAreRealFiles) {
    const std::string movie = BuiltAssets::read("ja/res/Movie/hamu_movie.mp4");
    ASSERT_GT(movie.size(), 1000u) << "Movie/hamu_movie.mp4 is missing or empty";
    // An MP4 file opens with a box whose 4-byte size comes before its type, so "ftyp" stands at
    // offset 4. The size check above keeps this compare within the string.
    EXPECT_EQ(movie.compare(4, 4, "ftyp"), 0) << "not an MP4 file";
    EXPECT_NE(movie.find("moov"), std::string::npos);
    EXPECT_NE(movie.find("mdat"), std::string::npos);
    const PngSize post = pngSize(BuiltAssets::read("ja/res/Sns/sns_post_img.png"));
    EXPECT_TRUE(post.valid);
}

}  // namespace
