/*
 * Turns particle files into ParticleSettings and keeps each result by its path for the life of the
 * cache. load() looks there first and calls read() for a new path; read() fills in defaults that
 * depend on other values, so the order of its steps matters.
 */
#include "engine/render/ParticleSettings.h"

#include <charconv>
#include <map>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Plist.h"
#include "engine/core/Ref.h"

namespace tide7 {
namespace {

constexpr float kMostParticles = 10000;

// Each key also stands for a second one with "Variance" at its end, such as "lifeVariance".
constexpr std::pair<const char*, ParticleSettings::Range ParticleSettings::*> kRanges[] = {
    {"life", &ParticleSettings::life},
    {"angle", &ParticleSettings::angle},
    {"startSize", &ParticleSettings::startSize},
    {"endSize", &ParticleSettings::endSize},
    {"startSpin", &ParticleSettings::startSpin},
    {"endSpin", &ParticleSettings::endSpin},
    {"speed", &ParticleSettings::speed},
    {"radialAccel", &ParticleSettings::radialAccel},
    {"tangentialAccel", &ParticleSettings::tangentialAccel},
    {"startRadius", &ParticleSettings::startRadius},
    {"endRadius", &ParticleSettings::endRadius},
    {"rotatePerSecond", &ParticleSettings::rotatePerSecond},
};

struct ParticleFiles : Singleton<ParticleFiles> {
    std::map<std::string, std::optional<ParticleSettings>, std::less<>> byPath;
};

// "#rrggbbaa" or "#rrggbb".
Color colorOf(std::string_view text, Color otherwise) {
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    if ((text.size() != 7 && text.size() != 9) || std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        return otherwise;
    }
    // Six digits leave out the alpha, which then comes from `otherwise`.
    if (text.size() == 7) bits = bits << 8 | otherwise.a;
    const auto byte = [bits](int shift) { return static_cast<std::uint8_t>(bits >> shift); };
    return {byte(24), byte(16), byte(8), byte(0)};
}

ParticleSettings::ColorRange colorRange(const Plist& file, const std::string& key, Color otherwise) {
    return {colorOf(file[key].text, otherwise), colorOf(file[key + "Variance"].text, kClear)};
}

std::optional<ParticleSettings> read(std::string_view path) {
    const auto plist = Plist::load(path);
    if (!plist) return std::nullopt;
    const Plist& file = *plist;
    const float maxParticles = file["maxParticles"].number();
    // Written as a negated range so that a NaN is refused as well, before the conversion to int
    // below.
    if (!(maxParticles >= 1 && maxParticles <= kMostParticles)) {
        reportMissing("readable particle file", path);
        return std::nullopt;
    }

    ParticleSettings settings;
    for (const auto& [key, range] : kRanges) {
        settings.*range = {file[key].number(), file[std::string(key) + "Variance"].number()};
    }
    // Asks for the key and not the value, since an end size of 0 is a valid wish: particles that
    // shrink to nothing. It must follow the loop, which has just written endSize.
    if (!file.has("endSize")) settings.endSize = settings.startSize;
    if (!file["texture"].text.empty()) {
        // The texture is relative to the file: "fx/fire.plist" and "spark.png" give
        // "fx/spark.png". Without a slash, rfind() + 1 wraps to 0 and the directory is empty.
        settings.texture = std::string(path.substr(0, path.rfind('/') + 1)) + file["texture"].text;
    }
    settings.maxParticles = static_cast<int>(maxParticles);
    settings.duration = file["duration"].number(ParticleSettings::kEndless);
    // By default the rate keeps the system full: 200 particles that live 2 seconds make 100 a
    // second.
    settings.emissionRate =
        file["emissionRate"].number(settings.life.value > 0 ? maxParticles / settings.life.value : 0);
    settings.additive = file["additive"].number() != 0;
    settings.autoRemove = file["autoRemove"].number() != 0;
    if (file["positionType"].text == "relative") settings.positionType = ParticlePositionType::Relative;
    if (file["positionType"].text == "grouped") settings.positionType = ParticlePositionType::Grouped;
    if (file["mode"].text == "radius") settings.mode = ParticleSettings::Mode::Radius;
    settings.spread = {file["spreadX"].number(), file["spreadY"].number()};
    settings.gravity = {file["gravityX"].number(), file["gravityY"].number()};
    settings.startColor = colorRange(file, "startColor", kWhite);
    settings.endColor = colorRange(file, "endColor", settings.startColor.value);
    return settings;
}

}  // namespace

const ParticleSettings* ParticleSettings::load(std::string_view path) {
    auto& files = ParticleFiles::instance()->byPath;
    auto found = files.find(path);
    // A failure is stored too, so a bad file is read and reported once. Adding to a std::map moves
    // no entries, so pointers handed out earlier stay valid.
    if (found == files.end()) found = files.emplace(path, read(path)).first;
    return found->second ? &*found->second : nullptr;
}

}  // namespace tide7
