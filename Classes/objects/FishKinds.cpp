#include "objects/FishKinds.h"

#include "Interface.h"
#include "util/Text.h"

namespace tide7 {
namespace {

constexpr FishLook kUnknownLook{{8, 1}};

constexpr auto kLooks = [] {
    std::array<FishLook, kFishKinds + 1> looks;
    looks[1] = looks[2] = looks[11] = {{4, 4}};
    looks[3] = looks[12] = looks[21] = {{8, 4}};
    looks[4] = {{8, 5}};
    looks[5] = {{7, 4}};
    looks[6] = looks[31] = {{7, 6}};
    looks[8] = {{7, 5}};
    looks[9] = {{8, 6, 6, 9}};
    looks[19] = {{6, 0}};
    looks[20] = {{7, 4}, {0.428f, 0.397f}, {114, 48}};
    looks[22] = {{8, 4}, {0.571f, 0.379f}, {120, 58}};
    looks[23] = {.frames = {8, 5, 0, 0, 5}, .frameSeconds = 0.2f};
    looks[25] = {{8, 5}, {0.331f, 0.658f}, {138, 114}};
    looks[27] = {{8, 6}, {0.517f, 0.468f}, {232, 58}};
    looks[28] = {{6, 4}};
    looks[29] = {{8, 6}, {0.37f, 0.322f}, {290, 50}};
    looks[30] = looks[32] = {{15, 9}, {0.352f, 0.293f}, {286, 38}};
    return looks;
}();

}  // namespace

const FishLook& fishLook(int kind) {
    return kind >= 1 && kind <= kFishKinds ? kLooks[kind] : kUnknownLook;
}

bool hostIsNewerThan(double version) {
    return toDouble(Interface::callPlatformFunction("getVersionNumber")) > version;
}

}  // namespace tide7
