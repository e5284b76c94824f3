/*
 * Creates particle systems from files and lays a few settings over what each file says. The
 * getters choose a file and describe their changes in a `Tweaks`, which `effect` applies after
 * loading. `burst` holds the settings shared by the bomb and fire effects. A failed load comes
 * back as null through every layer, so a getter that goes on to adjust the system tests it first.
 */
#include "objects/ParticleFactory.h"

#include <optional>

#include "engine/core/Log.h"
#include "util/GameData.h"
#include "util/ResourceUtil.h"

namespace tide7 {
namespace {

constexpr const char* kGlow = "particle_base.png";
constexpr const char* kTwinkle = "particle_twinklestar.png";

// What an effect sets beyond its file. What is left out stays as the file has it.
struct Tweaks {
    const char* picture = nullptr;
    // Unlike the other settings, this one is applied even when it is left out, so such a system is
    // put at the default point.
    Point position;
    // Three states are needed: empty keeps the file's blending, while false switches additive
    // blending off, as the star effect does.
    std::optional<bool> additive;
    // False does not switch automatic removal off; it only leaves that setting untouched.
    bool removesItself = false;
    std::optional<ParticlePositionType> positionType;
};

ParticleSystem* effect(std::string_view file, const Tweaks& tweaks = {}) {
    constexpr std::string_view kFolder = "particles/";
    // A file that cannot be loaded ends here, before any setting is touched.
    ParticleSystem* system = ParticleSystem::create(ResourceUtil::getParticlePath(kFolder, file));
    if (!system) return nullptr;
    if (tweaks.picture) system->setPicture(ResourceUtil::getParticlePath(kFolder, tweaks.picture));
    system->setPosition(tweaks.position);
    if (tweaks.additive) system->setAdditive(*tweaks.additive);
    if (tweaks.removesItself) system->setAutoRemove(true);
    if (tweaks.positionType) system->setPositionType(*tweaks.positionType);
    return system;
}

ParticleSystem* burst(std::string_view file, Point point) {
    // The effect removes itself, so a caller that keeps the pointer must allow for its node going
    // away.
    return effect(file, {.picture = kGlow, .position = point, .additive = true, .removesItself = true});
}

}  // namespace

ParticleSystem* ParticleFactory::getBulletParticle(int level) {
    // The level is padded to two digits: 3 reads `fire03.plist`, and 12 reads `fire12.plist`.
    return effect(format("fire%02d.plist", level), {.picture = kGlow, .additive = true});
}

ParticleSystem* ParticleFactory::getBombParticle(Point point) {
    // The level is the player's at the moment of the call, not that of the shot that led to the
    // burst.
    return burst(format("bomb%02d.plist", int{player().cannonLevel}), point);
}

ParticleSystem* ParticleFactory::getFishBombParticle() {
    return effect("fish_bomb.plist");
}

ParticleSystem* ParticleFactory::getBubbleWave() {
    return effect("bubble2.plist", {.picture = "bubble.png"});
}

ParticleSystem* ParticleFactory::getFireParticle(Point point) {
    ParticleSystem* fire = burst("fire.plist", point);
    // `Tweaks` has no field for this, so it is changed on the loaded system, and only for this one
    // effect.
    if (fire) fire->settings().radialAccel.value = 100;
    return fire;
}

ParticleSystem* ParticleFactory::getStruggleParticle(Point point) {
    ParticleSystem* foam = effect("struggle.plist", {.position = point, .additive = true});
    if (foam) foam->settings().startSize.value = 0.25f;
    return foam;
}

ParticleSystem* ParticleFactory::getBubble() {
    return effect("bubble.plist");
}

ParticleSystem* ParticleFactory::getBaitParticle(Point point) {
    return effect("Bait.plist", {.picture = "particle_waterdrop.png",
                                 .position = point,
                                 .additive = true,
                                 .removesItself = true,
                                 .positionType = ParticlePositionType::Free});
}

ParticleSystem* ParticleFactory::getStarParticle(Point /*point*/) {
    return effect("star.plist", {.picture = "particle_star.png", .additive = false});
}

ParticleSystem* ParticleFactory::getConchParticle(Point /*point*/) {
    return effect("conch.plist", {.picture = kTwinkle, .additive = true});
}

ParticleSystem* ParticleFactory::getSeahorseParticle(Point /*point*/) {
    return effect("seahorse.plist", {.picture = kGlow});
}

ParticleSystem* ParticleFactory::getBigCoinLeft(Point point) {
    // The three coin effects do not ask for automatic removal, unlike those made by `burst`.
    return effect("coin_left.plist", {.position = point});
}

ParticleSystem* ParticleFactory::getBigCoinMid(Point point) {
    return effect("coin_mid.plist", {.position = point});
}

ParticleSystem* ParticleFactory::getBigCoinRight(Point point) {
    return effect("coin_right.plist", {.position = point});
}

ParticleSystem* ParticleFactory::getTaskAwardParticle() {
    return effect("taskAward.plist", {.picture = kTwinkle, .positionType = ParticlePositionType::Relative});
}

}  // namespace tide7
