/*
 * Emits, moves and draws particles. Each update() adds the new ones, advances them all and then
 * drops the dead. A particle stores its origin in the space that positionType selects, and its
 * offset from that origin apart from it; emitterOrigin() and draw() must agree on that space.
 * Values that change steadily over a life are kept as a Drift, a value with a rate per second.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace tide7 {
namespace {

constexpr std::uint8_t Color::*kChannels[] = {&Color::r, &Color::g, &Color::b, &Color::a};

// Without a variance no random number is drawn, so giving a setting one shifts the whole sequence
// of a seeded run.
float pick(ParticleSettings::Range range) {
    return range.variance == 0 ? range.value : range.value + range.variance * rng::signedUnit();
}

float pickChannel(const ParticleSettings::ColorRange& range, std::uint8_t Color::*channel) {
    const float value = pick({static_cast<float>(range.value.*channel), static_cast<float>(range.variance.*channel)});
    return std::clamp(value, 0.0f, 255.0f);
}

Point direction(float degrees) {
    return {std::cos(toRadians(degrees)), std::sin(toRadians(degrees))};
}

}  // namespace

ParticleSystem* ParticleSystem::create(std::string_view plistPath) {
    return make<ParticleSystem>(plistPath);
}

ParticleSystem* ParticleSystem::create(const ParticleSettings& settings) {
    return make<ParticleSystem>(settings);
}

ParticleSystem::ParticleSystem(std::string_view plistPath) {
    if (const ParticleSettings* settings = ParticleSettings::load(plistPath)) takeSettings(*settings);
}

ParticleSystem::ParticleSystem(const ParticleSettings& settings) {
    takeSettings(settings);
}

void ParticleSystem::takeSettings(const ParticleSettings& settings) {
    loaded_ = true;
    // A copy, as load() hands out settings that other systems share.
    settings_ = settings;
    if (!settings_.texture.empty()) setPicture(settings_.texture);
}

bool ParticleSystem::init() {
    return loaded_;
}

void ParticleSystem::setTexture(Texture* texture) {
    if (texture) texture_ = texture;
}

void ParticleSystem::setPicture(std::string_view path) {
    setTexture(TextureCache::instance()->load(path));
}

std::string ParticleSystem::shownPicture() const {
    return texture_ ? texture_->name() : "";
}

void ParticleSystem::restart() {
    particles_.clear();
    lastOrigin_.reset();
    elapsed_ = 0;
    particlesOwed_ = 0;
    emitting_ = true;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    // Forgets where the emitter was before it left the scene, or the next particles would be
    // strewn along the way from there.
    lastOrigin_.reset();
    schedule(&ParticleSystem::update);
}

void ParticleSystem::update(float dt) {
    if (emitting_) emit(dt);
    for (Particle& particle : particles_) move(particle, dt);
    std::erase_if(particles_, [](const Particle& particle) { return particle.timeLeft <= 0; });
    // Comes last, because onFinished() takes the node from its parent and nothing here may use it
    // afterwards.
    if (settings_.autoRemove && !emitting_ && particles_.empty()) onFinished();
}

void ParticleSystem::onFinished() {
    removeFromParent();
}

Point ParticleSystem::emitterOrigin() const {
    switch (settings_.positionType) {
        case ParticlePositionType::Free: return toWorld({});
        case ParticlePositionType::Relative: return toParentTransform().apply(Point());
        case ParticlePositionType::Grouped: break;
    }
    return {};
}

void ParticleSystem::emit(float dt) {
    const auto room = static_cast<float>(settings_.maxParticles - particleCount());
    // The fraction carries over: 50 a second for 0.05 seconds makes 2.5, so 2 are emitted and 0.5
    // stays owed. The cap at `room` keeps a full system from saving up a burst.
    particlesOwed_ = std::max(0.0f, std::min(particlesOwed_ + settings_.emissionRate * dt, room));
    const int count = static_cast<int>(particlesOwed_);
    particlesOwed_ -= static_cast<float>(count);

    // Spread along the way that the emitter came, so that a fast trail is no string of beads.
    const Point origin = emitterOrigin();
    // The first time there is no last origin, so the way is zero. With 4 particles they start 3/4,
    // 1/2, 1/4 and 0 of the way back; with none the loop does not run, so nothing is divided by 0.
    const Point way = origin - lastOrigin_.value_or(origin);
    for (int behind = count - 1; behind >= 0; --behind) {
        particles_.push_back(newParticle(origin - way * (static_cast<float>(behind) / static_cast<float>(count))));
    }
    lastOrigin_ = origin;

    elapsed_ += dt;
    // A negative duration never ends. The check follows the emission, so even a duration of 0 gets
    // one round.
    if (settings_.duration >= 0 && elapsed_ > settings_.duration) emitting_ = false;
}

ParticleSystem::Particle ParticleSystem::newParticle(Point origin) const {
    const ParticleSettings& s = settings_;
    Particle particle{.origin = origin, .timeLeft = pick(s.life)};
    // A braced list is evaluated in order, which keeps a seeded run the same under every compiler.
    const auto over = [life = particle.timeLeft](std::array<float, 2> ends) {
        // From 10 to 30 in a life of 2 seconds is a rate of 10. A particle without a life gets no
        // rate, and update() drops it in the same step.
        return Drift{ends[0], life > 0 ? (ends[1] - ends[0]) / life : 0};
    };
    particle.size = over({std::max(0.0f, pick(s.startSize)), std::max(0.0f, pick(s.endSize))});
    particle.spin = over({pick(s.startSpin), pick(s.endSpin)});
    for (std::size_t i = 0; i < particle.color.size(); ++i) {
        particle.color[i] = over({pickChannel(s.startColor, kChannels[i]), pickChannel(s.endColor, kChannels[i])});
    }
    // In Gravity mode this is the direction of launch; in Radius mode it is the place on the
    // circle, which then turns.
    particle.angle.value = pick(s.angle);
    if (s.mode == ParticleSettings::Mode::Gravity) {
        particle.offset = {pick({0, s.spread.x}), pick({0, s.spread.y})};
        particle.velocity = direction(particle.angle.value) * pick(s.speed);
        particle.radialAccel = pick(s.radialAccel);
        particle.tangentialAccel = pick(s.tangentialAccel);
    } else {
        particle.radius = over({pick(s.startRadius), pick(s.endRadius)});
        particle.angle.rate = pick(s.rotatePerSecond);
    }
    return particle;
}

void ParticleSystem::move(Particle& particle, float dt) const {
    particle.timeLeft -= dt;
    for (Drift* drift : {&particle.size, &particle.spin, &particle.angle, &particle.radius}) {
        drift->value += drift->rate * dt;
    }
    for (Drift& channel : particle.color) channel.value += channel.rate * dt;

    if (settings_.mode == ParticleSettings::Mode::Radius) {
        // The offset follows from angle and radius alone, so velocity and gravity play no part in
        // this mode.
        particle.offset = direction(particle.angle.value) * particle.radius.value;
        return;
    }
    Point acceleration = settings_.gravity;
    if (particle.radialAccel != 0 || particle.tangentialAccel != 0) {
        const Point outward = particle.offset.normalized();
        // The tangent is the outward direction turned a quarter anticlockwise: (1, 0) becomes (0,
        // 1).
        acceleration += outward * particle.radialAccel + Point(-outward.y, outward.x) * particle.tangentialAccel;
    }
    particle.velocity += acceleration * dt;
    particle.offset += particle.velocity * dt;
}

void ParticleSystem::draw(Renderer& renderer, const Affine& toWorld) {
    if (!texture_ || particles_.empty()) return;
    const Material material{texture_, nullptr, settings_.additive ? Blend::Additive : Blend::Normal};
    Affine originToWorld = toWorld;
    if (settings_.positionType == ParticlePositionType::Free) originToWorld = {};
    // Taking the node's own transform out of toWorld leaves that of its parent, in whose space the
    // origins are.
    if (settings_.positionType == ParticlePositionType::Relative)
        originToWorld = toWorld * toParentTransform().inverse();

    for (const Particle& particle : particles_) {
        // Keeps the emitter's rotation and scale but replaces its position, so offsets and sizes
        // follow the emitter even where origins do not.
        Affine emitter = toWorld;
        const Point origin = originToWorld.apply(particle.origin);
        emitter.tx = origin.x;
        emitter.ty = origin.y;
        // Spin is clockwise and direction() anticlockwise, hence the minus. The axis is as long as
        // the particle is large, which scales the unit square drawn below.
        const Point axis =
            (particle.spin.value == 0 ? Point(1, 0) : direction(-particle.spin.value)) * particle.size.value;
        const Affine toEmitter{axis.x, axis.y, -axis.y, axis.x, particle.offset.x, particle.offset.y};

        Color tint;
        for (std::size_t i = 0; i < particle.color.size(); ++i) {
            // A drift can overshoot its end in the last step, and a value outside the range must
            // not reach the cast.
            tint.*kChannels[i] = static_cast<std::uint8_t>(std::clamp(particle.color[i].value, 0.0f, 255.0f));
        }
        // The particle's alpha and the node's opacity multiply: 200 at an opacity of 128 gives
        // 100.
        renderer.drawRect(material, emitter * toEmitter, {-0.5f, -0.5f, 1, 1}, {0, 1, 1, -1},
                          premultiplied(tint, static_cast<std::uint8_t>(tint.a * opacity() / 255)));
    }
}

}  // namespace tide7
