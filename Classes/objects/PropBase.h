#pragma once

#include <string>

#include "engine/render/Sprite.h"

namespace tide7 {

// The icon of a prop that has been won. It waits in the middle of the HUD and then falls into its place.
class PropBase : public Sprite {
public:
    // The ids below these are the `propType_`s.
    static constexpr int kIdTorpedo = 6;
    static constexpr int kIdLightning = 7;
    static constexpr int kIdMermaid = 8;

    virtual void useProp() = 0;
    virtual void equipProp() = 0;

    // Chooses the picture and the place to fall to from the id.
    void initObj();
    void fall();
    void remove() { removeFromParent(); }

    void addProp(int count) { showNum = ownNum += count; }
    int getOwnNum() const { return ownNum; }
    void setOwnNum(int count) { ownNum = count; }
    int getShowNum() const { return showNum; }
    void setShowNum(int count) { showNum = count; }
    int getId() const { return id; }
    void setId(int value) { id = value; }
    const std::string& getImageName() const { return imgName; }
    void setImgName(const std::string& name) { imgName = name; }
    // In the HUD's space.
    Point getFallPos() const { return fallPos; }
    void setFallPos(Point point) { fallPos = point; }

private:
    int ownNum = 0;
    int showNum = 0;
    int id = 0;
    std::string imgName;
    Point fallPos;
};

// An icon that does nothing when it is used or equipped, with one shared instance for those who want it.
template <class T>
class PassiveProp : public PropBase {
public:
    static T* create() { return make<T>(); }
    static T* instance() {
        if (!shared) shared = create();
        return shared;
    }
    static void purge() { shared = nullptr; }

    void useProp() override {}
    void equipProp() override {}

private:
    static inline RefPtr<T> shared;
};

}  // namespace tide7
