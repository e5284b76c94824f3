/*
 * Takes the edition's switches from the host platform when the object is constructed, and gives
 * the game small calculations such as node rectangles, random draws, scores and level costs.
 * Several switches follow from the channel name, which isChannel compares. The save and read pairs
 * at the end pass two arrays of counters through saveInts and readInts.
 */
#include "util/Global.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "Interface.h"
#include "engine/core/Clock.h"
#include "engine/scene/Node.h"
#include "util/GameData.h"
#include "util/RandomValue.h"
#include "util/SavedInts.h"

namespace tide7 {

void Global::init() {
    reliefTime = wallclock::seconds();
    // The save has not been read yet, so this is the same for every player.
    laserMax = 75000 + 2500 * player().level;

    isTide7B = Interface::isSwitchOn("isTide7B");
    isYuenan = Interface::isSwitchOn("isYuenan");
    isMalaysia = Interface::isSwitchOn("isMalaysia");
    // Must come before the isChannel calls below, which compare this name.
    channel = Interface::callPlatformFunction("getChannel");
    isZhongDong = Interface::isSwitchOn("isZhongDong");

    const bool hasBossMode = isChannel({"pelora_dz", "pelora", "ios"});
    specialModesOn = hasBossMode || isTide7B;
    specialModeEnabled = {hasBossMode, false, false, false, true};
    mapFlags = {!isChannel({"vexaro", "vx-pelora", "marovin"}), !isChannel({"vexaro", "marovin"}), true, false, false};

    overseas = isChannel({"ios", "pelora_dz", "pelora", "sarnico", "vexaro", "vx-pelora", "marovin", "pendovx"});
    // Overseas, only the answer "0" turns this off.
    centiliShow = overseas && Interface::switchValue("isCentiliShow") != "0";
    giftCountdownOn = centiliShow;
    yangYearAllowed = centiliShow && !isChannel({"pelora", "ios"});
}

bool Global::isChannel(std::initializer_list<std::string_view> channels) const {
    return isOneOf(channel, channels);
}

Rect Global::createNodeRect(const Node* node) {
    if (!node || !node->isVisible()) return {};
    // An anchor between the edges counts as the middle.
    const auto share = [](float anchor) { return anchor <= 0 ? 0 : anchor >= 1 ? 1 : 0.5f; };
    // At scale 2, a node 100 wide at x 300 with anchor 0.3 is 200 wide; the anchor counts as 0.5,
    // so the rectangle starts at x 200.
    const Size size(node->width() * node->scaleX(), node->height() * node->scaleY());
    const Point offset(size.width * share(node->anchor().x), size.height * share(node->anchor().y));
    return {node->position() - offset, size};
}

int Global::getPropIndexByType(propType_ prop) {
    if (prop == propType_Bait) return 0;
    return prop >= propType_Clock && prop <= propType_Star ? prop : -1;
}

void Global::calculateActualScore() {
    // Adds onto the present wfScore, so each call counts the listed coins again. The 64-bit start
    // value makes the whole sum 64-bit, and it is narrowed only at the end.
    wfScore = saturateToInt(std::accumulate(worldFightCoins.begin(), worldFightCoins.end(), std::int64_t{wfScore}));
}

int Global::getDataMapid(int length, std::vector<int>& pool, bool limited) {
    constexpr int kLastBeginnerLevel = 9;
    constexpr int kBeginnerGroups = 12;
    if (length <= 0) return -1;
    if (pool.empty()) {
        // Up to level 9 a limited pool holds at most 12 entries. A new length or level takes
        // effect only once the pool has run empty.
        pool.resize(limited && player().level <= kLastBeginnerLevel ? std::min(length, kBeginnerGroups) : length);
        std::iota(pool.begin(), pool.end(), 0);
    }
    const int last = static_cast<int>(pool.size()) - 1;
    const auto drawn = pool.begin() + (last > 0 ? createRandomValueInt(0, last) : 0);
    const int value = *drawn;
    pool.erase(drawn);
    return value;
}

int Global::sysLevelExp() const {
    return levelAndNetPar[std::clamp<int>(player().level, 1, kMaxPlayerLevel) - 1];
}

float Global::getDegressionResult(float percent) {
    // A tangent from -45 to 45 degrees: 0 gives 0, 25 about 29, 50 gives 50 and 100 gives 100,
    // flattest in the middle.
    return 50 + 50 * std::tan(percent * 0.015707964f - 0.7853982f);
}

void Global::saveNotHitValue() {
    notHitJson = saveInts(DB_ID_NOT_HIT_COUNTS, notHitCount);
}

void Global::readNotHitValue(const std::string& text) {
    readInts(text, notHitCount);
}

void Global::saveSpeCannonTime() {
    speCannonTimesJson = saveInts(DB_ID_SPE_CANNON_TIMES, speCannonSeconds);
}

void Global::readSpeCannonTime(const std::string& text) {
    readInts(text, speCannonSeconds);
}

}  // namespace tide7
