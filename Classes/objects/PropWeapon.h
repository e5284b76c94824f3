#pragma once

#include "objects/BulletFactory.h"

namespace tide7 {

// A weapon of which one at a time is armed. The armed one belongs to the node that shows it.
template <class T, BulletType Kind>
class PropWeapon : public Bullet {
public:
    // A bare one while none is armed.
    static T* instance() {
        if (!_instance) _instance = make<T>();
        return _instance;
    }
    // Takes the armed one out of the scene.
    static void purge() {
        if (_instance) _instance->removeFromParent();
        _instance = nullptr;
    }

    static inline WeakPtr<T> _instance;

protected:
    static constexpr int kBehindCannonZ = -10;

    static T* armNew() {
        purge();
        _instance = static_cast<T*>(BulletFactory::getBullet(Kind));
        return _instance;
    }
};

}  // namespace tide7
