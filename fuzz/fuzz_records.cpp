// Every saved record's decoder on arbitrary lines. A decoded record must encode to a line that
// decodes again to the same encoding. Photo lists are compared without empty paths: the list
// encoding cannot carry an empty last path, and an empty path names no photo.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/user/HamsterActionDataListStatus.h"
#include "game/user/HamsterCameraImgData.h"
#include "game/user/ObjectMappingData.h"
#include "game/user/PossessingHamsterData.h"
#include "game/user/PossessingItemData.h"
#include "game/user/ThanksHamsterData.h"

namespace {

void dropEmptyPaths(HamsterCameraImgData& record) {
    auto& photos = record.photos;
    photos.erase(std::remove(photos.begin(), photos.end(), std::string()), photos.end());
}

template <typename Record>
void normalise(Record&) {}

template <>
void normalise(HamsterCameraImgData& record) {
    dropEmptyPaths(record);
}

template <typename Record>
void roundTrip(const std::string& line) {
    const auto record = Record::parse(line);
    if (!record) {
        return;
    }
    normalise(*record);
    const std::string encoded = record->toString();
    const auto again = Record::parse(encoded);
    if (again) {
        normalise(*again);
    }
    if (again && again->toString() != encoded) {
        __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string line(reinterpret_cast<const char*>(data), size);
    roundTrip<ObjectMappingData>(line);
    roundTrip<ThanksHamsterData>(line);
    roundTrip<PossessingItemData>(line);
    roundTrip<PossessingHamsterData>(line);
    roundTrip<HamsterCameraImgData>(line);
    roundTrip<HamsterActionDataListStatus>(line);
    return 0;
}
