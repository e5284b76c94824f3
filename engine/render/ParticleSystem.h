#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/ParticleSettings.h"
#include "engine/scene/Node.h"

namespace tide7 {

class Texture;

// Emits particles at its position and moves them on every step that it spends in the running scene.
class ParticleSystem : public Node {
public:
    // Null, and a report, when the file cannot be read.
    static ParticleSystem* create(std::string_view plistPath);
    // Default settings emit nothing.
    static ParticleSystem* create(const ParticleSettings& settings);

    // A subclass is made the same way: `make<Mine>(path)` is null when the file cannot be read.
    explicit ParticleSystem(std::string_view plistPath);
    explicit ParticleSystem(const ParticleSettings& settings);
    bool init() override;

    // This system's own copy: `settings().radialAccel.value = 100`.
    ParticleSettings& settings() { return settings_; }
    const ParticleSettings& settings() const { return settings_; }
    Texture* texture() const { return texture_; }
    // A picture that is absent leaves the present one.
    void setTexture(Texture* texture);
    void setPicture(std::string_view path);
    void setAdditive(bool additive) { settings_.additive = additive; }
    void setAutoRemove(bool autoRemove) { settings_.autoRemove = autoRemove; }
    void setPositionType(ParticlePositionType type) { settings_.positionType = type; }

    bool isEmitting() const { return emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Drops the living particles and starts again.
    void restart();

    virtual void update(float dt);
    void onEnter() override;
    std::string shownPicture() const override;

protected:
    // The last particle of a system that removes itself has died. Leaves the parent, with clean-up.
    virtual void onFinished();
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    // A value that changes at a steady rate.
    struct Drift {
        float value = 0;
        float rate = 0;
    };

    struct Particle {
        // Where the emitter was, in the space that the position type names, and the way gone from there.
        Point origin;
        Point offset;
        Point velocity;
        float timeLeft = 0;
        float radialAccel = 0;
        float tangentialAccel = 0;
        Drift size, spin, angle, radius;
        std::array<Drift, 4> color;
    };

    void takeSettings(const ParticleSettings& settings);
    Point emitterOrigin() const;
    void emit(float dt);
    Particle newParticle(Point origin) const;
    void move(Particle& particle, float dt) const;

    ParticleSettings settings_;
    RefPtr<Texture> texture_;
    std::vector<Particle> particles_;
    std::optional<Point> lastOrigin_;
    float elapsed_ = 0;
    float particlesOwed_ = 0;
    bool loaded_ = false;
    bool emitting_ = true;
};

}  // namespace tide7
