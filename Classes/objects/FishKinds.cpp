#include "objects/FishKinds.h"

#include "Interface.h"
#include "util/Text.h"

namespace tide7 {
namespace {

constexpr FishLook kUnknownLook{{8, 1}};

// By kind; 0 is none. Every kind is written out: GCC 12, from -O1 on, wrongly zeroes runs of untouched elements of a
// constant array of defaults that is then assigned to, and those fish had no frames.
constexpr std::array<FishLook, kFishKinds + 1> kLooks = {{
    {},
    {{4, 4}},
    {{4, 4}},
    {{8, 4}},
    {{8, 5}},
    {{7, 4}},
    {{7, 6}},
    {},
    {{7, 5}},
    {{8, 6, 6, 9}},
    {},
    {{4, 4}},
    {{8, 4}},
    {},
    {},
    {},
    {},
    {},
    {},
    {{6, 0}},
    {{7, 4}, {0.428f, 0.397f}, {114, 48}},
    {{8, 4}},
    {{8, 4}, {0.571f, 0.379f}, {120, 58}},
    {.frames = {8, 5, 0, 0, 5}, .frameSeconds = 0.2f},
    {},
    {{8, 5}, {0.331f, 0.658f}, {138, 114}},
    {},
    {{8, 6}, {0.517f, 0.468f}, {232, 58}},
    {{6, 4}},
    {{8, 6}, {0.37f, 0.322f}, {290, 50}},
    {{15, 9}, {0.352f, 0.293f}, {286, 38}},
    {{7, 6}},
    {{15, 9}, {0.352f, 0.293f}, {286, 38}},
}};

}  // namespace

const FishLook& fishLook(int kind) {
    return kind >= 1 && kind <= kFishKinds ? kLooks[kind] : kUnknownLook;
}

bool hostIsNewerThan(double version) {
    return toDouble(Interface::callPlatformFunction("getVersionNumber")) > version;
}

}  // namespace tide7
