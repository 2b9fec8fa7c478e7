/*
 * Writes the tables behind hamster draws and cage extensions, with values regular enough for a
 * test to work out the expected result. The prices in the file come from drawPrice and
 * drawInFreeSeeds, which tests can call too, so both sides follow one rule.
 */
#include "support/LotteryFixture.h"

#include <cstdio>
#include <vector>

#include "engine/platform/SettingsStore.h"
#include "game/data/DataTable.h"
#include "game/user/PossessingHamsterData.h"
#include "game/user/UserData.h"
#include "game/user/UserDataKeys.h"

namespace {

std::string rankedHamsterRow(int id) {
    char pictures[64];
    std::snprintf(pictures, sizeof pictures, "ham%02d_1.png,ham%02d_2.png", id, id);
    char icon[32];
    std::snprintf(icon, sizeof icon, "ham%02d_icon.png", id);
    // Integer division makes ranks of three: id 3 gives 2 / 3 + 1 = 1, id 4 gives 3 / 3 + 1 = 2,
    // and id 15 gives 5.
    const int rank = (id - 1) / 3 + 1;
    return std::to_string(id) + "\t" + std::to_string(id) + "\t" + icon + "\t" + pictures +
           "\t0.5\tKind" + std::to_string(id) + "\tHam" + std::to_string(id) + "\tCalm\tSeeds" +
           "\tSmall\t0\t" + std::to_string(rank) + "\t-";
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    return text;
}

}  // namespace

// With 0 owned a draw costs 100 free seeds and with 11 it costs 1200; with 12 it costs 3 gold
// seeds. The limit of 11 also stands in drawInFreeSeeds, and the two must change together.
int LotteryFixture::drawPrice(int owned) { return owned <= 11 ? 100 * (owned + 1) : owned - 9; }

bool LotteryFixture::drawInFreeSeeds(int owned) { return owned <= 11; }

void LotteryFixture::SetUp() {
    ShopFixture::SetUp();
    std::vector<std::string> hamsters;
    for (int id = 1; id <= 15; ++id) {
        hamsters.push_back(rankedHamsterRow(id));
    }
    writeDataFile("hamster_data_list.txt", joined(hamsters));
    // The last column holds the weights of ranks 1 to 5, which add up to 100.
    writeDataFile("ham_gacha_ratio_data.txt", "1\t1\t45\n2\t2\t28\n3\t3\t15\n4\t4\t8\n5\t5\t4\n");
    std::vector<std::string> prices;
    // Stops at 14 because a player with all fifteen hamsters has none left to draw. The row for 12
    // owned reads 13, 12, 1, 3.
    for (int owned = 0; owned <= 14; ++owned) {
        // The file stores "paid in charge seeds".
        prices.push_back(std::to_string(owned + 1) + "\t" + std::to_string(owned) + "\t" +
                         (drawInFreeSeeds(owned) ? "0" : "1") + "\t" +
                         std::to_string(drawPrice(owned)));
    }
    writeDataFile("ham_gacha_price_data.txt", joined(prices));
    // The doubled backslash puts a backslash and an n into the file, not a line break, so each
    // item stays on one line.
    writeDataFile(
        "master_item_data.txt",
        joined({itemRow(1, 0, "Chew", false, 40, 3), itemRow(2, 0, "Wheel", false, 100, 3),
                itemRow(3, 0, "Castle", true, 5, 1), itemRow(21, 1, "Seeds", false, 40, 0),
                itemRow(22, 1, "Pellets", false, 30, 99, "Crunchy\\nseeds"),
                itemRow(23, 1, "Berry", true, 3, 99), itemRow(31, 2, "Gold 3", false, 500, 0),
                itemRow(33, 2, "Seeds 500", true, 5, 0), itemRow(34, 3, "Old cage", false, 1, 1),
                itemRow(kFirstExtension, 3, "Bigger cage", false, 3000, 1, "Room for\\nfive more"),
                itemRow(kSecondExtension, 4, "Biggest cage", true, 30, 1, "Five\\nmore")}));
    writeDataFile("object_pos_data.txt",
                  joinLines({positionRow(1, 0, 0), positionRow(2, 1, 0), positionRow(3, 2, 0),
                             positionRow(4, 0, 1), positionRow(5, 1, 1), positionRow(6, 1, 2),
                             positionRow(7, 0, 2)}));
    reloadMasterData();
    rebuildUserData();
}

// Replaces the whole stored value, so hamsters owned before are gone unless listed again, and an
// empty list leaves none.
void LotteryFixture::setOwnedHamsters(const std::vector<int>& ids) const {
    // The store holds the owned hamsters as one text; the player data is read again from it.
    std::string text;
    for (int id : ids) {
        text += PossessingHamsterData::create(id)->toString() + "\n";
    }
    settings()->setStringForKey(UserDataKeys::POSSESSING_HAMSTER_DATA, text);
    rebuildUserData();
}
