#pragma once

#include "engine/scene/Layer.h"

namespace tide7 {

class Scene;

// A full page of the ways to reach the maker, to be pushed as a scene.
class ContactScreen : public Layer {
public:
    static ContactScreen* create();
    static Scene* scene();

    bool init() override;
    // As the back button does.
    bool backPressed() override;

    void phoneFunc();
    void adviseFunc();
    void sinaFunc();
    void qqFunc() {}
    void weixinFunc() {}
    void backFunc();

private:
    void buildTitleBar();
    void buildRows(Node* page);
};

}  // namespace tide7
