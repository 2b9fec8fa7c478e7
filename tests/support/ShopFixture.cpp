#include "support/ShopFixture.h"

#include "game/user/UserData.h"

void ShopFixture::SetUp() {
    ShellFixture::SetUp();
    writeDataFile(
        "master_item_data.txt",
        joinLines({itemRow(1, 0, "Chew", false, 40, 3), itemRow(2, 0, "Wheel", false, 100, 3),
                   itemRow(3, 0, "Castle", true, 5, 1), itemRow(21, 1, "Seeds", false, 40, 0),
                   itemRow(22, 1, "Pellets", false, 30, 99, "Crunchy\\nseeds"),
                   itemRow(23, 1, "Berry", true, 3, 99), itemRow(31, 2, "Gold 3", false, 500, 0),
                   itemRow(33, 2, "Seeds 500", true, 5, 0)}));
    writeDataFile("object_data.txt",
                  joinLines({"1\t1\t1\t0\tobj_1.png\t\t\t0.0", "2\t2\t2\t0\tobj_2.png\t\t\t0.0",
                             "3\t3\t1\t0\tobj_3.png\t\t\t0.0",
                             "21\t21\t0\t0\tbowl_a.png,bowl_b.png\t\t50\t0.0",
                             "22\t22\t0\t0\tbowl_a.png,bowl_b.png\t\t50\t0.0",
                             "23\t23\t0\t0\tbowl_a.png,bowl_b.png\t\t50\t0.0"}));
    writeDataFile("food_data.txt", joinLines({foodRow(21, 60), foodRow(22, 30), foodRow(23, 90)}));
    writeDataFile("shop_item_data.txt",
                  joinLines({"1\t1\t0\t0", "2\t2\t0\t0", "3\t3\t0\t0", "21\t21\t0\t0",
                             "22\t22\t0\t0", "23\t23\t0\t0", "31\t31\t0\t3", "33\t33\t500\t0"}));
    writeDataFile("possessing_item_data.txt", "");
    reloadMasterData();
    rebuildUserData();
}

std::string ShopFixture::itemRow(int itemNo, int kind, const std::string& name, bool chargeSeeds,
                                 int price, int maximum, const std::string& description) {
    return std::to_string(itemNo) + "\t" + std::to_string(itemNo) + "\t" + std::to_string(kind) +
           "\t" + name + "\t" + description + "\t" + (chargeSeeds ? "1" : "0") + "\t" +
           std::to_string(price) + "\titem_" + std::to_string(itemNo) + ".png\t" +
           std::to_string(maximum) + "\tx";
}

void ShopFixture::setSeeds(int freeSeeds, int chargeSeeds) const {
    user()->setFreeCoinNum(freeSeeds, true);
    user()->setChargeCoinNum(chargeSeeds, true);
}

void ShopFixture::setOwned(int itemNo, int count) const {
    const int now = user()->getPossessingItemNum(itemNo);
    user()->addPossessingItemNum(itemNo, count - now);
}
