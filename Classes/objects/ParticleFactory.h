#pragma once

#include "engine/render/ParticleSystem.h"

namespace tide7 {

// Makes the game's particle effects. Each is null when its file cannot be read.
class ParticleFactory {
public:
    // The battle.
    static ParticleSystem* getBulletParticle(int level);
    static ParticleSystem* getBombParticle(Point point);
    static ParticleSystem* getFishBombParticle();
    static ParticleSystem* getBubbleWave();
    static ParticleSystem* getFireParticle(Point point);
    static ParticleSystem* getStruggleParticle(Point point);
    static ParticleSystem* getBubble();

    // Props. Only the bait is put at the point; the caller places the others.
    static ParticleSystem* getBaitParticle(Point point);
    static ParticleSystem* getStarParticle(Point point = {});
    static ParticleSystem* getConchParticle(Point point = {});
    static ParticleSystem* getSeahorseParticle(Point point = {});

    // Rewards.
    static ParticleSystem* getBigCoinLeft(Point point);
    static ParticleSystem* getBigCoinMid(Point point);
    static ParticleSystem* getBigCoinRight(Point point);
    static ParticleSystem* getTaskAwardParticle();

    // These have no effect of their own.
    static ParticleSystem* getNet(int /*level*/) { return nullptr; }
    static ParticleSystem* getCoin() { return nullptr; }
    static ParticleSystem* getLucky() { return nullptr; }
    static ParticleSystem* getPetParticle() { return nullptr; }
};

}  // namespace tide7
