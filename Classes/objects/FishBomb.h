#pragma once

#include "engine/render/ParticleSystem.h"
#include "objects/Bullet.h"

namespace tide7 {

// A bomb or lightning bomb that a fish tows. Its own picture is the rope. The fish sets it off when it is caught.
class FishBomb : public Bullet {
public:
    static FishBomb* create(int kind);

    void initObj(int kind);
    // Keeps the spark on the end of the fuse.
    void setEmitterPos(bool flipped);
    // One flash of the glow.
    void createBgLight();

    // The lightning bomb has no spark.
    ParticleSystem* getEmitter() const { return emitter; }
    void setEmitter(ParticleSystem* spark) { emitter = spark; }
    Sprite* getLightSp() const { return lightSp; }
    void setLightSp(Sprite* glow) { lightSp = glow; }
    Sprite* getBombSp() const { return bombSp; }
    void setBombSp(Sprite* body) { bombSp = body; }

private:
    WeakPtr<ParticleSystem> emitter;
    WeakPtr<Sprite> lightSp;
    WeakPtr<Sprite> bombSp;
};

}  // namespace tide7
